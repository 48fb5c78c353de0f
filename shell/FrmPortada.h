#pragma once
// The splash window shown at start for three seconds.
#include <QDialog>

class QLabel;
class QTimer;

class TfrmPortada : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPortada(QWidget* owner);

    QLabel* imgPortada[3];
    QLabel* lblVersion;
    QLabel* lblIdioma;
    QTimer* Timer1;

    void Timer1Timer();
};
