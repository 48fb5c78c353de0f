/*
 * Shows the dialog that settles what a parametric study writes, case by case, together with its
 * solver and working folder. The grid is bound to the caller's name lists and two check boxes to
 * its flags, while typing, templates and choosers work on the widgets. OK reads the widgets, makes
 * its checks in turn and copies the settings back once none refuses, so a refusal or a cancel
 * leaves the caller's settings as they were.
 */
#include "runs/FrmDefinirInfoEstudioParam.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/VarEstParametrico.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/SalidaEjecucion.h"
#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

// The dialog keeps references, not copies: variables, flags, paths and both name lists must
// outlive it, and the lists must not be resized while it is open, since the grid is given the
// addresses of their strings. The case count comes from nombresCasos, and ficherosSalida is
// indexed with the same k, so it needs at least as many entries.
TfrmDefinirInfoEstudioParam::TfrmDefinirInfoEstudioParam(
    QWidget* propietario, const std::vector<stVarEstParametricoBase*>& variables, bool& aceptado,
    bool& crearSubdirectorios, bool& crearArchivosPCS, std::string& dirTrabajo,
    std::vector<std::string>& ficherosSalida, std::vector<std::string>& nombresCasos, std::string& ficheroExe)
    : QDialog(propietario), variables_(variables), aceptado_(aceptado), dirTrabajo_(dirTrabajo),
      ficheroExe_(ficheroExe), casos_(static_cast<int>(nombresCasos.size()))
{
    setObjectName("frmDefinirInfoEstudioParam");
    setWindowTitle(ToQ(LoadStr(17000)));
    resize(556, 486);
    auto* principal = new QVBoxLayout(this);

    gbComponerNombre = new QGroupBox(ToQ(LoadStr(17008)), this);
    auto* componer = new QGridLayout(gbComponerNombre);
    lblPlantilla = new QLabel(ToQ(LoadStr(17009)), gbComponerNombre);
    txtPlantilla = new QLineEdit(gbComponerNombre);
    cmdAplicarPlantilla = new QPushButton(ToQ(LoadStr(17011)), gbComponerNombre);
    chkArchivoSalida = new TAdvCheckBox(gbComponerNombre);
    chkArchivoSalida->setText(ToQ(LoadStr(17012)));
    lblComponerCon = new QLabel(ToQ(LoadStr(17010)), gbComponerNombre);
    cmbComponerCon = new QComboBox(gbComponerNombre);
    cmdComponerCon = new QPushButton(ToQ(LoadStr(17011)), gbComponerNombre);
    componer->addWidget(lblPlantilla, 0, 0);
    componer->addWidget(txtPlantilla, 0, 1);
    componer->addWidget(cmdAplicarPlantilla, 0, 2);
    componer->addWidget(chkArchivoSalida, 0, 3);
    componer->addWidget(lblComponerCon, 1, 0);
    componer->addWidget(cmbComponerCon, 1, 1);
    componer->addWidget(cmdComponerCon, 1, 2);
    principal->addWidget(gbComponerNombre);

    sgDatos = new TAdvStringGrid(this);
    sgDatos->SetDefaultRowHeight(21);
    sgDatos->SetOptions(TAdvStringGrid::goEditing | TAdvStringGrid::goTabs);
    sgDatos->SetColCount(3);
    sgDatos->SetRowCount(casos_ + 1);
    sgDatos->SetFixedRows(1);
    sgDatos->SetFixedCols(1);
    sgDatos->SetColWidth(1, 200);
    sgDatos->SetColWidth(2, 200);
    sgDatos->SetColWidth(0, 556 - 2 * 200 - 3 - 20);
    sgDatos->SetCells(0, 0, LoadStr(1100));
    sgDatos->SetCells(1, 0, LoadStr(17002));
    sgDatos->SetCells(2, 0, LoadStr(17003));
    // Row 0 holds the titles, so case k sits in row k + 1: with 3 cases the grid has 4 rows and
    // the last case, k = 2, is in row 3. The handlers below count rows, from 1.
    for (int k = 0; k < casos_; ++k) {
        sgDatos->SetCells(0, k + 1, LoadStr(17001) + IntToStr(k));
        sgDatos->AddData(1, k + 1, &nombresCasos[std::size_t(k)], "");
        sgDatos->AddData(2, k + 1, &ficherosSalida[std::size_t(k)], "");
    }
    principal->addWidget(sgDatos->Contenedor(), 1);

    auto* rutas = new QGridLayout;
    lblArchivoExe = new QLabel(ToQ(LoadStr(17004)), this);
    txtArchivoExe = new QLineEdit(PathToQ(ficheroExe), this);
    txtArchivoExe->setReadOnly(true);
    cmdSelecArchivoExe = new QPushButton("...", this);
    lblDirTrabajo = new QLabel(ToQ(LoadStr(17005)), this);
    txtDirTrabajo = new QLineEdit(PathToQ(dirTrabajo), this);
    txtDirTrabajo->setReadOnly(true);
    cmdSelecDirTrabajo = new QPushButton("...", this);
    rutas->addWidget(lblArchivoExe, 0, 0);
    rutas->addWidget(txtArchivoExe, 0, 1);
    rutas->addWidget(cmdSelecArchivoExe, 0, 2);
    rutas->addWidget(lblDirTrabajo, 1, 0);
    rutas->addWidget(txtDirTrabajo, 1, 1);
    rutas->addWidget(cmdSelecDirTrabajo, 1, 2);
    principal->addLayout(rutas);

    chkCrearArchivosPCS = new TAdvCheckBox(this);
    chkCrearArchivosPCS->AddData(&crearArchivosPCS, LoadStr(16013));
    chkCrearSubdirectorios = new TAdvCheckBox(this);
    chkCrearSubdirectorios->AddData(&crearSubdirectorios, LoadStr(16014));
    principal->addWidget(chkCrearArchivosPCS);
    principal->addWidget(chkCrearSubdirectorios);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    // No button answers Return: in any box it would otherwise apply the template, which an
    // empty one turns into names emptied.
    for (QPushButton* b : {cmdAplicarPlantilla, cmdComponerCon, cmdSelecArchivoExe, cmdSelecDirTrabajo, cmdAceptar,
                           cmdCancelar})
        b->setAutoDefault(false);
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    principal->addLayout(botones);

    // Added in the order of variables_, so that an index in the chooser is also the index a
    // template field uses; sorting this list would make the fields point at other variables.
    for (const stVarEstParametricoBase* v : variables_)
        cmbComponerCon->addItem(ToQ(NombreVariableEstudio(v)));
    cmbComponerCon->setCurrentIndex(0);

    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDefinirInfoEstudioParam::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDefinirInfoEstudioParam::cmdCancelarClick);
    connect(cmdSelecArchivoExe, &QPushButton::clicked, this, &TfrmDefinirInfoEstudioParam::cmdSelecArchivoExeClick);
    connect(cmdSelecDirTrabajo, &QPushButton::clicked, this, &TfrmDefinirInfoEstudioParam::cmdSelecDirTrabajoClick);
    connect(cmdAplicarPlantilla, &QPushButton::clicked, this,
            &TfrmDefinirInfoEstudioParam::cmdAplicarPlantillaClick);
    connect(cmdComponerCon, &QPushButton::clicked, this, &TfrmDefinirInfoEstudioParam::cmdComponerConClick);
}

// Copies the template and replaces each field, a '#' and up to three characters that read as a
// variable's index, with that variable's value for the case. For "caso#001_b" and k = 3, the '#'
// is followed by "001", so variables_[1] gives its value at index 2 (rows count from 1, values
// from 0); if that is "2.5", the result is "caso2.5_b".
std::string TfrmDefinirInfoEstudioParam::NombreDePlantilla(const std::string& plantilla, int k) const
{
    std::string nombre;
    for (std::size_t p = 0; p < plantilla.size(); ++p) {
        if (plantilla[p] != '#') {
            nombre += plantilla[p];
            continue;
        }
        const std::string cifras = plantilla.substr(p + 1, 3);
        std::int32_t i = -1;
        // A field that names no study variable is copied as typed.
        if (!TryStrToInt(cifras, i) || i < 0 || i >= static_cast<std::int32_t>(variables_.size())) {
            // Just the '#' is copied and p stays on it, so the next turns read the following
            // characters afresh: in "##001" the first '#' is kept and "#001" still works as a
            // field.
            nombre += '#';
            continue;
        }
        nombre += variables_[std::size_t(i)]->ObtenerTextoValor(k - 1);
        p += cifras.size();
    }
    return nombre;
}

// Overwrites both columns in all the case rows, names typed by hand included. With the output box
// unticked the second column is emptied, not left as it was.
void TfrmDefinirInfoEstudioParam::cmdAplicarPlantillaClick()
{
    const std::string plantilla = FromQ(txtPlantilla->text());
    for (int k = 1; k <= casos_; ++k) {
        const std::string nombre = NombreDePlantilla(plantilla, k);
        sgDatos->SetCells(1, k, nombre);
        sgDatos->SetCells(2, k, chkArchivoSalida->isChecked() ? nombre : std::string());
    }
}

void TfrmDefinirInfoEstudioParam::cmdComponerConClick()
{
    // currentIndex is -1 when there is no variable to choose, and max turns that into 0. The index
    // is padded to three digits because NombreDePlantilla reads three characters: 1 becomes
    // "#001", so a digit typed after it stays plain text.
    const int i = std::max(cmbComponerCon->currentIndex(), 0);
    txtPlantilla->setText(txtPlantilla->text() + ToQ("#" + FormatFloat("000", i)));
}

void TfrmDefinirInfoEstudioParam::cmdSelecArchivoExeClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(10901) + "...";
    peticion.filter = LoadStr(10902);
    peticion.fileName = PathFromQ(txtArchivoExe->text());
    // The solver here is not an ".exe": the chooser starts on all files.
    peticion.filterIndex = 1;
    std::vector<std::string> ficheros;
    if (OpenFileDialog(peticion, ficheros) && !ficheros.empty())
        txtArchivoExe->setText(PathToQ(ficheros[0]));
}

void TfrmDefinirInfoEstudioParam::cmdSelecDirTrabajoClick()
{
    std::string carpeta = dirTrabajo_;
    if (!Ui().SelectDirectory(LoadStr(17005), carpeta))
        return;
    // Trailing slashes are dropped, "/datos/estudio/" becoming "/datos/estudio", but the last
    // character left is kept so that the root "/" does not turn into an empty path.
    while (carpeta.size() > 1 && carpeta.back() == '/')
        carpeta.pop_back();
    txtDirTrabajo->setText(PathToQ(carpeta));
}

void TfrmDefinirInfoEstudioParam::cmdAceptarClick()
{
    // A value refused as it is taken from the open editor keeps the dialog open on its cell.
    if (!sgDatos->TomarEdicion())
        return;
    for (int k = 1; k <= casos_; ++k)
        if (sgDatos->Cells(1, k).empty()) {
            MessageBox(LoadStr(17006), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
            return;
        }
    // Filled from the widgets, as the caller's variables still hold the old settings at this
    // point. The last two values are both bool, so swapping them would still compile: the folder
    // per case comes first, the project file second.
    stSalidasEstudio salidas{{}, {}, PathFromQ(txtDirTrabajo->text()), chkCrearSubdirectorios->isChecked(),
                             chkCrearArchivosPCS->isChecked()};
    for (int k = 1; k <= casos_; ++k) {
        salidas.Nombres.push_back(sgDatos->Cells(1, k));
        salidas.Salidas.push_back(sgDatos->Cells(2, k));
        // A run group file keeps one path a line.
        for (const std::string* nombre : {&salidas.Nombres.back(), &salidas.Salidas.back()})
            if (salidaejecucion::TieneSaltoLinea(*nombre)) {
                MessageBox(LoadStr(kMensajeSaltoLinea) + PathForMessage(*nombre), LoadStr(401),
                           MB_ICONERROR | MB_TASKMODAL);
                return;
            }
    }
    // With no function set there is no further check. It runs after the names have passed the
    // tests above and sees all the cases together; an answer that is not empty is shown as it
    // stands and keeps the dialog open.
    if (ComprobarSalidas)
        if (const std::string motivo = ComprobarSalidas(salidas); !motivo.empty()) {
            MessageBox(motivo, LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
            return;
        }
    dirTrabajo_ = PathFromQ(txtDirTrabajo->text());
    ficheroExe_ = PathFromQ(txtArchivoExe->text());
    sgDatos->RecoverData();
    chkCrearArchivosPCS->RecoverData();
    chkCrearSubdirectorios->RecoverData();
    aceptado_ = true;
    accept();
}

void TfrmDefinirInfoEstudioParam::cmdCancelarClick()
{
    aceptado_ = false;
    reject();
}

// Needs a non-null v. A variable without an element number keeps both separators, with nothing
// between them, so the kind stays first and the property last.
std::string NombreVariableEstudio(const stVarEstParametricoBase* v)
{
    return LoadStr(v->IdTipoObjeto) + " - " + (v->pNumObjeto ? IntToStr(*v->pNumObjeto) : std::string()) + " - " +
           LoadStr(v->IdNombre);
}

bool DefinirInfoEstudio(QWidget* propietario, const std::vector<stVarEstParametricoBase*>& variables,
                        bool& crearSubdirectorios, bool& crearArchivosPCS, std::string& dirTrabajo,
                        std::vector<std::string>& ficherosSalida, std::vector<std::string>& nombresCasos,
                        std::string& ficheroExe, TComprobarSalidas comprobar)
{
    // Starts false, so a dialog closed without either button also counts as not accepted.
    bool aceptado = false;
    TfrmDefinirInfoEstudioParam dialogo(propietario, variables, aceptado, crearSubdirectorios, crearArchivosPCS,
                                        dirTrabajo, ficherosSalida, nombresCasos, ficheroExe);
    // Has to be set before ShowModal, since OK can be pressed from then on.
    dialogo.ComprobarSalidas = std::move(comprobar);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
