#pragma once
// The environment-variables dialog: the path of the solver's executable. The path goes back
// through the pointer only when the user presses OK.
#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDefinirVariablesEntorno : public QDialog {
    Q_OBJECT
public:
    TfrmDefinirVariablesEntorno(std::string* ficheroExe, bool* aceptado, QWidget* parent = nullptr);

    QLabel* lblArchivoExe;
    QLineEdit* txtArchivoExe;  // read-only; shows the path as display text
    QPushButton *cmdArchivoExe, *cmdAceptar, *cmdCancelar;

    void cmdArchivoExeClick();
    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    std::string* ficheroExe_;
    bool* aceptado_;
    std::string fichero_;  // the path shown, as the file system's bytes
};
