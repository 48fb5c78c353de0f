#pragma once
// The message-list window: shows a list of error and warning lines under a caption until
// the user closes it.
#include <QDialog>
#include <string>
#include <vector>

class QPushButton;
class QTextEdit;

class TfrmMostrarMensaje : public QDialog {
    Q_OBJECT
public:
    TfrmMostrarMensaje(const std::vector<std::string>& lineas, const std::string& titulo,
                       QWidget* parent = nullptr);

    QTextEdit* reMensaje;
    QPushButton* cmdAceptar;

    void cmdAceptarClick();
};
