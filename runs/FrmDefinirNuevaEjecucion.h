#pragma once
// TfrmDefinirNuevaEjecucion: the dialog that defines new runs: one solver executable, one or
// more case files and an optional output file. The caller owns the data it fills.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDefinirNuevaEjecucion : public QDialog {
    Q_OBJECT
public:
    TfrmDefinirNuevaEjecucion(std::string* exe, bool* aceptado, std::string* salida, std::vector<std::string>* casos,
                              QWidget* parent = nullptr);

    void cmdAceptarClick();
    void cmdCancelarClick();
    void cmdArchivoExeClick();
    void cmdArchivoDatosClick();
    void cmdArchivoSalidaClick();

    QPushButton *cmdAceptar, *cmdCancelar;
    QLineEdit *txtArchivoExe, *txtArchivoDatos, *txtArchivoSalida;
    QPushButton *cmdArchivoExe, *cmdArchivoDatos, *cmdArchivoSalida;
    QLabel *lblArchivoExe, *lblArchivoDatos, *lblArchivoSalida;

private:
    std::string* exe_;
    bool* aceptado_;
    std::string* salida_;
    std::vector<std::string>* casos_;
};

// Opens the dialog; true when OK was pressed.
bool DefinirNuevaEjecucion(std::string& exe, std::string& salida, std::vector<std::string>& casos);
