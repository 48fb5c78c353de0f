#pragma once
// TfrmDefinirInfoEstudioParam: the study's output settings, asked before anything is written:
// per case the project name (the base name of its files) and the output file the run group
// file names, names built from a template that can hold study values, the solver executable,
// the working folder and the two options (a project file per case, a folder per case). It
// edits the study's settings in place and writes them back only on OK.
#include <QDialog>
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
                        std::string& ficheroExe);
