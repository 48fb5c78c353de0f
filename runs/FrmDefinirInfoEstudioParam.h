#pragma once
// TfrmDefinirInfoEstudioParam: the study's output settings, asked before anything is written:
// per case the project name (the base name of its files) and the output file the run group
// file names, names built from a template that can hold study values, the solver executable,
// the working folder and the two options (a project file per case, a folder per case). It
// edits the study's settings in place and writes them back only on OK.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAdvCheckBox;
class TAdvStringGrid;
struct stVarEstParametricoBase;

// What the study would write as the dialog holds it: per case its project name and output file
// name, the working folder as shown, and the two options.
struct stSalidasEstudio {
    std::vector<std::string> Nombres, Salidas;
    std::string DirTrabajo;
    bool Subdirectorios = false, ArchivosPCS = false;
};
// Why those files cannot be written ("" when they can).
using TComprobarSalidas = std::function<std::string(const stSalidasEstudio&)>;

class TfrmDefinirInfoEstudioParam : public QDialog {
    Q_OBJECT
public:
    TfrmDefinirInfoEstudioParam(QWidget* propietario, const std::vector<stVarEstParametricoBase*>& variables,
                                bool& aceptado, bool& crearSubdirectorios, bool& crearArchivosPCS,
                                std::string& dirTrabajo, std::vector<std::string>& ficherosSalida,
                                std::vector<std::string>& nombresCasos, std::string& ficheroExe);

    QGroupBox* gbComponerNombre;
    QLabel *lblPlantilla, *lblComponerCon, *lblArchivoExe, *lblDirTrabajo;
    QLineEdit *txtPlantilla, *txtArchivoExe, *txtDirTrabajo;
    QPushButton *cmdAplicarPlantilla, *cmdComponerCon, *cmdSelecArchivoExe, *cmdSelecDirTrabajo;
    QComboBox* cmbComponerCon;
    TAdvCheckBox *chkArchivoSalida, *chkCrearArchivosPCS, *chkCrearSubdirectorios;
    TAdvStringGrid* sgDatos;
    QPushButton *cmdAceptar, *cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();
    void cmdSelecArchivoExeClick();
    void cmdSelecDirTrabajoClick();
    void cmdAplicarPlantillaClick();
    void cmdComponerConClick();

    // The name the template gives case row k (from 1).
    std::string NombreDePlantilla(const std::string& plantilla, int k) const;

    // The refusal of a name that holds a line break.
    static constexpr int kMensajeSaltoLinea = 31004;
    // Looks at what OK would have the study write; OK is refused with its answer.
    TComprobarSalidas ComprobarSalidas;

private:
    const std::vector<stVarEstParametricoBase*>& variables_;
    bool& aceptado_;
    std::string& dirTrabajo_;
    std::string& ficheroExe_;
    int casos_;
};

// A study variable as the study's choosers list it: kind, " - ", element number, " - ",
// property name.
std::string NombreVariableEstudio(const stVarEstParametricoBase* v);

// Opens the dialog modally over propietario; true when the user accepted it.
bool DefinirInfoEstudio(QWidget* propietario, const std::vector<stVarEstParametricoBase*>& variables,
                        bool& crearSubdirectorios, bool& crearArchivosPCS, std::string& dirTrabajo,
                        std::vector<std::string>& ficherosSalida, std::vector<std::string>& nombresCasos,
                        std::string& ficheroExe, TComprobarSalidas comprobar = {});
