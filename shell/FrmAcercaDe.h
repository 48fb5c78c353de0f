#pragma once
// The about window: the program's version and its notice.
#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmAcercaDe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAcercaDe(QWidget* owner = nullptr);

    // "major.minor.release" from the message table.
    static std::string Version();

    QLabel* lblVersion;
    QLabel* lblCodigoVersion;
    QPlainTextEdit* memAviso;
    QPushButton* BitBtn1;

    void BitBtn1Click();
};
