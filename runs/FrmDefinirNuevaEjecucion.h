#pragma once
// TfrmDefinirNuevaEjecucion: the dialog that defines new runs: one solver executable, one or
// more case files and an optional output file. The caller owns the data it fills.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfrmDefinirNuevaEjecucion : public QDialog {
    Q_OBJECT
public:
    // The refusal of a path that holds a line break.
    static constexpr int kMensajeSaltoLinea = 31004;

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
    // The output file each run will write, when several runs would share the one chosen.
    QPlainTextEdit* txtNombresSalida;

private:
    void MostrarNombresSalida();

    std::string* exe_;
    bool* aceptado_;
    std::string* salida_;
    std::vector<std::string>* casos_;
};

// The names of the chosen case files as the dialog's box shows them: one name alone, several
// each in quotes with a blank between them.
QString NombresCasos(const std::vector<std::string>& casos);
// The output file of each case: the chosen file itself for one case (or none, or the null
// device, which every run may write into), else the file's name with the case's name added
// before its extension ("out.txt" with "/c/a.VETRA" gives "out_a.txt"), a number added where two
// cases have the same name.
std::vector<std::string> NombresSalida(const std::string& salida, const std::vector<std::string>& casos);

// Opens the dialog; true when OK was pressed.
bool DefinirNuevaEjecucion(std::string& exe, std::string& salida, std::vector<std::string>& casos);
