// The study window: its controls, the grid of study values, the number of cases, the filters,
// the constant-value assistant and closing. Generation and the interpolation assistant have
// files of their own.
#include "runs/FrmCrearEstudioParam.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Objeto.h"
#include "model/VarEstParametrico.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/DestinoEstudio.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

// Upper limit for the number of cases: the spin box takes it as its range, the constructor caps
// stored counts with it and txtNumEjecsExit clamps typed numbers to it.
constexpr int kMaxCasos = 300;

std::string CarpetaPersonal()
{
    // The slash is added because homePath() returns none, while DirTrabajo otherwise comes from
    // ExtractFilePath, whose result ends in a separator.
    return PathFromQ(QDir::homePath()) + "/";
}

// The case file's name without its folder and without a final ".VETRA" in any case, else
// without its last extension.
std::string NombreSinExtension(const std::string& fichero)
{
    const std::string nombre = ExtractFileName(fichero);
    const std::string extension = ".VETRA";
    // The size test must come first: for a name shorter than the extension the unsigned
    // subtraction would wrap and substr would throw. "caso.1.vetra" gives "caso.1" here, while
    // "caso.1.dat" falls through and also loses just ".dat".
    if (nombre.size() >= extension.size() && UpperCase(nombre.substr(nombre.size() - extension.size())) == extension)
        return nombre.substr(0, nombre.size() - extension.size());
    return ChangeFileExt(nombre, "");
}

// Going through a set drops duplicates and also sorts, by characters and not by number: "2", "10",
// "10" come back as "10", "2".
std::set<std::string> Distintos(const std::vector<std::string>& textos)
{
    return {textos.begin(), textos.end()};
}

// Puts the entry that means no restriction at index 0, ahead of the sorted texts. The filter tests
// rely on that position, as they read an index of 0 or less as everything passing.
void Rellenar(QComboBox* caja, const std::string& primero, const std::set<std::string>& textos)
{
    caja->clear();
    caja->addItem(ToQ(primero));
    for (const std::string& t : textos)
        caja->addItem(ToQ(t));
    caja->setCurrentIndex(0);
}

// The label is created empty; PonerTextos gives it its text once all controls exist.
QLabel* Etiqueta(QWidget* padre, QBoxLayout* fila)
{
    auto* l = new QLabel(padre);
    fila->addWidget(l);
    return l;
}

} // namespace

// Controls come first, then the variables, then the number of cases, and last the grid and lists
// that read both. VariablesEstudio holds plain pointers obtained from the objects, so these must
// stay valid while the window is in use.
TfrmCrearEstudioParam::TfrmCrearEstudioParam(QWidget* propietario, TDestinoEstudio& destino,
                                             const std::string& ficheroDatos, std::set<std::string>& ficherosGrupo,
                                             const std::vector<TObjeto*>& objetos)
    : QDialog(propietario), destino_(destino), ficheroDatos_(ficheroDatos), ficherosGrupo_(ficherosGrupo),
      objetos_(objetos)
{
    NombreProyecto = NombreSinExtension(ficheroDatos);
    DirTrabajo = ExtractFilePath(ficheroDatos);
    if (DirTrabajo.empty())
        DirTrabajo = CarpetaPersonal();
    CrearControles();
    PonerTextos();

    for (TObjeto* o : objetos_) {
        std::vector<stVarEstParametricoBase*> propias;
        o->ObtenerVariablesParametricas(propias);
        // A variable enters the study only when it is both marked as parametric and available. Its
        // owner goes into duenos_ in the same step, so both vectors share their indices and must
        // grow together.
        for (stVarEstParametricoBase* v : propias)
            if (v->Parametrico && v->Disponible) {
                v->SalvarValorActual();
                VariablesEstudio.push_back(v);
                duenos_.push_back(o);
            }
    }
    // With nothing to study the window still opens, but with its grid hidden and its bars
    // disabled. The return leaves the lists unfilled, and FormClose recognises this state by the
    // disabled tbSuperior.
    if (VariablesEstudio.empty()) {
        MessageBox(LoadStr(16001), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        sgSeleccion->Contenedor()->hide();
        for (QWidget* w : {tbSuperior, tbInferior, tbAsistenteValorCte, tbAsistenteFichInterpolacion})
            w->setEnabled(false);
        txtNumEjecs->setText("0");
        return;
    }
    // The longest list of values sets the number of cases, never below 1 nor above kMaxCasos:
    // counts of 2, 5 and 0 give 5, and a count of 400 gives 300.
    int casos = 1;
    for (stVarEstParametricoBase* v : VariablesEstudio)
        casos = std::max(casos, v->ContarValores());
    casos = std::min(casos, kMaxCasos);
    {
        // Without the blocker setValue would run udNumEjecsClick, which would resize the values
        // and write to the grid before RellenarRejilla has set it up.
        const QSignalBlocker bloqueo(udNumEjecs);
        udNumEjecs->setValue(casos);
    }
    txtNumEjecs->setText(ToQ(IntToStr(casos)));
    // Each variable must hold exactly one value per case, since the grid reads every case of every
    // row. Having to resize one counts as a change to the study, even if the user then edits
    // nothing.
    for (stVarEstParametricoBase* v : VariablesEstudio)
        if (v->ContarValores() != casos) {
            v->RedimensionarValores(casos);
            cambiado_ = true;
        }
    RellenarRejilla();

    std::vector<std::string> tipos;
    for (stVarEstParametricoBase* v : VariablesEstudio)
        tipos.push_back(LoadStr(v->IdTipoObjeto));
    Rellenar(cbTipo, LoadStr(16020), Distintos(tipos));
    // Called by hand because filling a list from code does not emit activated. It fills the
    // property list and, through cbVariableChange, the list of values.
    cbTipoChange();
    RellenarCasos();
    cbEjec->setCurrentIndex(0);
    RellenarEjes();
    RellenarEtiquetas();
}

void TfrmCrearEstudioParam::CrearControles()
{
    setObjectName("frmCrearEstudioParam");
    resize(900, 560);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(2);

    tbSuperior = new QWidget(this);
    auto* superior = new QHBoxLayout(tbSuperior);
    superior->setContentsMargins(4, 2, 4, 2);
    lblNumEjecs = Etiqueta(tbSuperior, superior);
    txtNumEjecs = new QLineEdit(tbSuperior);
    txtNumEjecs->setFixedWidth(50);
    superior->addWidget(txtNumEjecs);
    udNumEjecs = new QSpinBox(tbSuperior);
    // This range is what keeps NumeroCasos between 1 and kMaxCasos wherever it is called.
    udNumEjecs->setRange(1, kMaxCasos);
    udNumEjecs->setValue(1);
    // Just wide enough for the arrows: the number is read and typed in txtNumEjecs beside it, and
    // the two are kept in step by udNumEjecsClick and txtNumEjecsExit.
    udNumEjecs->setFixedWidth(22);
    udNumEjecs->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    superior->addWidget(udNumEjecs);
    cmdCrearArchivoVETRA = new QToolButton(tbSuperior);
    cmdCrearArchivoVETRA->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    superior->addWidget(cmdCrearArchivoVETRA);
    superior->addStretch();
    principal->addWidget(tbSuperior);

    sgSeleccion = new TAdvStringGrid(this);
    sgSeleccion->SetDefaultRowHeight(21);
    sgSeleccion->SetOptions(TAdvStringGrid::goEditing);
    principal->addWidget(sgSeleccion->Contenedor(), 1);

    tbInferior = new QWidget(this);
    auto* inferior = new QHBoxLayout(tbInferior);
    inferior->setContentsMargins(4, 2, 4, 2);
    lblTipo = Etiqueta(tbInferior, inferior);
    cbTipo = new QComboBox(tbInferior);
    inferior->addWidget(cbTipo);
    lblVariable = Etiqueta(tbInferior, inferior);
    cbVariable = new QComboBox(tbInferior);
    inferior->addWidget(cbVariable);
    lblEtiqueta = Etiqueta(tbInferior, inferior);
    cbEtiqueta = new QComboBox(tbInferior);
    cbEtiqueta->setEditable(true);
    cbEtiqueta->setCompleter(nullptr);
    inferior->addWidget(cbEtiqueta);
    lblEjec = Etiqueta(tbInferior, inferior);
    cbEjec = new QComboBox(tbInferior);
    inferior->addWidget(cbEjec);
    lblAsistente = Etiqueta(tbInferior, inferior);
    cmdAsistenteValorCte = new QToolButton(tbInferior);
    cmdAsistenteValorCte->setText("C");
    cmdAsistenteFichInterpolacion = new QToolButton(tbInferior);
    cmdAsistenteFichInterpolacion->setText("I");
    // A button group is exclusive by default, so checking one assistant unchecks the other. That
    // lets both buttons share cmdAsistenteValorCteClick.
    grupoAsistentes_ = new QButtonGroup(this);
    for (QToolButton* b : {cmdAsistenteValorCte, cmdAsistenteFichInterpolacion}) {
        b->setCheckable(true);
        grupoAsistentes_->addButton(b);
        inferior->addWidget(b);
    }
    cmdAsistenteValorCte->setChecked(true);
    inferior->addStretch();
    principal->addWidget(tbInferior);

    tbAsistenteValorCte = new QWidget(this);
    auto* constante = new QHBoxLayout(tbAsistenteValorCte);
    constante->setContentsMargins(4, 2, 4, 2);
    lblValor = Etiqueta(tbAsistenteValorCte, constante);
    cbValor = new QComboBox(tbAsistenteValorCte);
    cbValor->setEditable(true);
    // Qt's default completer fills in the rest of a listed entry while the user types: with "10"
    // in the list, typing "1" would turn into "10" and that would be the value applied.
    cbValor->setCompleter(nullptr);
    cbValor->setMinimumWidth(120);
    constante->addWidget(cbValor);
    cmdAplicarValorCte = new QPushButton(tbAsistenteValorCte);
    constante->addWidget(cmdAplicarValorCte);
    constante->addStretch();
    principal->addWidget(tbAsistenteValorCte);

    tbAsistenteFichInterpolacion = new QWidget(this);
    auto* interpolacion = new QHBoxLayout(tbAsistenteFichInterpolacion);
    interpolacion->setContentsMargins(4, 2, 4, 2);
    lblEjeX = Etiqueta(tbAsistenteFichInterpolacion, interpolacion);
    cmbEjeX = new QComboBox(tbAsistenteFichInterpolacion);
    interpolacion->addWidget(cmbEjeX);
    lblEjeY = Etiqueta(tbAsistenteFichInterpolacion, interpolacion);
    cmbEjeY = new QComboBox(tbAsistenteFichInterpolacion);
    interpolacion->addWidget(cmbEjeY);
    lblFichInterpolacion = Etiqueta(tbAsistenteFichInterpolacion, interpolacion);
    txtFichInterpolacion = new QLineEdit(tbAsistenteFichInterpolacion);
    txtFichInterpolacion->setReadOnly(true);
    interpolacion->addWidget(txtFichInterpolacion, 1);
    cmdSelecFichInterpolacion = new QPushButton("...", tbAsistenteFichInterpolacion);
    cmdSelecFichInterpolacion->setFixedWidth(28);
    interpolacion->addWidget(cmdSelecFichInterpolacion);
    cmdAplicarFichInterpolado = new QPushButton(tbAsistenteFichInterpolacion);
    cmdAplicarFichInterpolado->setEnabled(false);
    interpolacion->addWidget(cmdAplicarFichInterpolado);
    tbAsistenteFichInterpolacion->hide();
    principal->addWidget(tbAsistenteFichInterpolacion);

    // No button answers Return: pressed in the number of cases or the value box it would
    // otherwise press Apply and write that value over every case of every row shown.
    for (QPushButton* b : {cmdAplicarValorCte, cmdSelecFichInterpolacion, cmdAplicarFichInterpolado})
        b->setAutoDefault(false);

    auto* franja = new QWidget(this);
    franja->setFixedHeight(12);
    franja->setStyleSheet("background-color: #800000;");
    principal->addWidget(franja);

    // valueChanged also fires when code sets the value, hence the signal blockers around setValue
    // elsewhere. Connecting after the initial setValue keeps this handler quiet while the controls
    // are being built.
    connect(udNumEjecs, &QSpinBox::valueChanged, this, [this] { udNumEjecsClick(); });
    connect(txtNumEjecs, &QLineEdit::editingFinished, this, &TfrmCrearEstudioParam::txtNumEjecsExit);
    connect(cmdCrearArchivoVETRA, &QToolButton::clicked, this, &TfrmCrearEstudioParam::cmdCrearArchivoVETRAClick);
    // The handler takes no cell from the grid's call; it reads Col and Row itself, which is also
    // what lets FormClose call it directly for the current cell.
    sgSeleccion->OnExitCell = [this](TAdvStringGrid*) { sgSeleccionExitCell(); };
    // The lists are connected through activated, which only a user's choice emits. The handlers
    // refill and reset one another's lists, and with currentIndexChanged those changes would call
    // them again.
    connect(cbTipo, &QComboBox::activated, this, &TfrmCrearEstudioParam::cbTipoChange);
    connect(cbVariable, &QComboBox::activated, this, &TfrmCrearEstudioParam::cbVariableChange);
    connect(cbEjec, &QComboBox::activated, this, &TfrmCrearEstudioParam::cbVariableChange);
    connect(cbEtiqueta, &QComboBox::activated, this, &TfrmCrearEstudioParam::cbEtiquetaChange);
    connect(cmdAsistenteValorCte, &QToolButton::clicked, this, &TfrmCrearEstudioParam::cmdAsistenteValorCteClick);
    connect(cmdAsistenteFichInterpolacion, &QToolButton::clicked, this,
            &TfrmCrearEstudioParam::cmdAsistenteValorCteClick);
    connect(cmdAplicarValorCte, &QPushButton::clicked, this, &TfrmCrearEstudioParam::cmdAplicarValorCteClick);
    connect(cmdSelecFichInterpolacion, &QPushButton::clicked, this,
            &TfrmCrearEstudioParam::cmdSelecFichInterpolacionClick);
    connect(cmbEjeX, &QComboBox::activated, this, &TfrmCrearEstudioParam::cmbEjeXChange);
    connect(cmbEjeY, &QComboBox::activated, this, &TfrmCrearEstudioParam::cmbEjeXChange);
    connect(cmdAplicarFichInterpolado, &QPushButton::clicked, this,
            &TfrmCrearEstudioParam::cmdAplicarFichInterpoladoClick);
}

void TfrmCrearEstudioParam::PonerTextos()
{
    setWindowTitle(ToQ(LoadStr(16000)));
    // The pairs copy the label pointers, so this has to run after CrearControles.
    const std::pair<QLabel*, int> etiquetas[] = {
        {lblNumEjecs, 16005}, {lblTipo, 16002},   {lblVariable, 1100},          {lblEjec, 16004},
        {lblValor, 16023},    {lblEjeX, 16024},   {lblEjeY, 16025},             {lblFichInterpolacion, 16026},
        {lblAsistente, 16031}, {lblEtiqueta, 16034}};
    for (const auto& [etiqueta, mensaje] : etiquetas)
        etiqueta->setText(ToQ(LoadStr(mensaje)));
    cmdAplicarValorCte->setText(ToQ(LoadStr(16022)));
    cmdAplicarFichInterpolado->setText(ToQ(LoadStr(16022)));
    cmdAsistenteValorCte->setToolTip(ToQ(LoadStr(16032)));
    cmdAsistenteFichInterpolacion->setToolTip(ToQ(LoadStr(16033)));
}

int TfrmCrearEstudioParam::NumeroCasos() const { return udNumEjecs->value(); }

// Position 1 in the row's combo means included, matching the starting position that
// RellenarRejilla gives it from Parametrico.
bool TfrmCrearEstudioParam::Incluida(int fila) const { return sgSeleccion->ItemElegido(kColIncluir, fila) == 1; }

// Lays out one row per variable below the heading row, so variable i is always on row i + 1. The
// other methods convert between the two with that offset, and sorting or inserting rows would
// break them.
void TfrmCrearEstudioParam::RellenarRejilla()
{
    const int casos = NumeroCasos();
    sgSeleccion->SetFixedCols(4);
    sgSeleccion->SetFixedRows(1);
    sgSeleccion->SetRowCount(static_cast<int>(VariablesEstudio.size()) + 1);
    sgSeleccion->SetColCount(casos + kColPrimerCaso);
    // One heading for each column before the first case, in column order. The loop runs to
    // kColPrimerCaso, so a new column there needs its entry here or the loop reads past the array.
    const int cabeceras[] = {16002, 16003, 1100, 16006, 16017};
    for (int c = 0; c < kColPrimerCaso; ++c)
        sgSeleccion->SetCells(c, 0, LoadStr(cabeceras[c]));
    const std::vector<std::string> items = {LoadStr(3209), LoadStr(3210)};
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i) {
        stVarEstParametricoBase* v = VariablesEstudio[i];
        const int fila = static_cast<int>(i) + 1;
        // Type and number are written only on the first of consecutive rows of one object. The
        // number is compared by address, so two objects that happen to carry the same number still
        // get their own heading; the constructor adds variables object by object, which keeps
        // their rows together.
        const bool comoArriba = i > 0 && VariablesEstudio[i - 1]->IdTipoObjeto == v->IdTipoObjeto &&
                                VariablesEstudio[i - 1]->pNumObjeto == v->pNumObjeto;
        if (!comoArriba) {
            sgSeleccion->SetCells(kColTipo, fila, LoadStr(v->IdTipoObjeto));
            // A variable may have no object number; its cell is then left empty.
            sgSeleccion->SetCells(kColNumero, fila, v->pNumObjeto ? IntToStr(*v->pNumObjeto) : std::string());
        }
        sgSeleccion->SetCells(kColPropiedad, fila, LoadStr(v->IdNombre));
        sgSeleccion->SetCells(kColValorActual, fila, v->ObtenerTextoValorActual() + " (" + v->Texto + ")");
        sgSeleccion->AddCombo(kColIncluir, fila, &v->Parametrico, v->Parametrico ? 1 : 0, "", items);
        EscribirFilaValores(fila);
    }
    for (int k = 0; k < casos; ++k)
        sgSeleccion->SetCells(kColPrimerCaso + k, 0, LoadStr(16004) + IntToStr(k + 1));
    AjustarColumnas();
}

// Takes a grid row, not a variable index, so the first valid value is 1. It asks for a value for
// each of NumeroCasos cases, so the variable must have been resized to that count beforehand.
void TfrmCrearEstudioParam::EscribirFilaValores(int fila)
{
    stVarEstParametricoBase* v = VariablesEstudio[static_cast<std::size_t>(fila - 1)];
    for (int k = 0; k < NumeroCasos(); ++k)
        sgSeleccion->SetCells(kColPrimerCaso + k, fila, v->ObtenerTextoValor(k));
}

void TfrmCrearEstudioParam::AjustarColumnas()
{
    const QFontMetrics medida = sgSeleccion->fontMetrics();
    // Fits the descriptive columns to their widest text, heading included, with two spaces on each
    // side. The include column and the cases keep their width.
    for (int c = 0; c < kColIncluir; ++c) {
        int ancho = 0;
        for (int f = 0; f < sgSeleccion->RowCount(); ++f)
            ancho = std::max(ancho, medida.horizontalAdvance(ToQ("  " + sgSeleccion->Cells(c, f) + "  ")));
        sgSeleccion->SetColWidth(c, ancho);
    }
    cbTipo->setMinimumWidth(sgSeleccion->ColWidth(kColTipo) + 20);
    cbVariable->setMinimumWidth(sgSeleccion->ColWidth(kColPropiedad) + 20);
}

void TfrmCrearEstudioParam::RellenarCasos()
{
    const int elegido = cbEjec->currentIndex();
    cbEjec->clear();
    cbEjec->addItem(ToQ(LoadStr(16021)));
    for (int k = 1; k <= NumeroCasos(); ++k)
        cbEjec->addItem(ToQ(IntToStr(k)));
    // The chosen case is kept by position when it still exists. With case 5 chosen and the number
    // of cases cut to 3, the list has 4 entries, so index 5 is out of range and the choice goes
    // back to all cases.
    cbEjec->setCurrentIndex(elegido >= 0 && elegido < cbEjec->count() ? elegido : 0);
}

void TfrmCrearEstudioParam::RellenarEjes()
{
    // The axis lists keep the order of VariablesEstudio and are neither sorted nor stripped of
    // duplicates, so an entry's index is also its variable's index.
    for (QComboBox* eje : {cmbEjeX, cmbEjeY}) {
        eje->clear();
        for (stVarEstParametricoBase* v : VariablesEstudio) {
            const QString texto = ToQ(NombreVariableEstudio(v));
            eje->addItem(texto);
            const int ancho = eje->fontMetrics().horizontalAdvance(texto);
            // The minimum width only grows, with 20 pixels to spare: a text 150 wide sets 170, and
            // a later one of 160 leaves it alone.
            if (eje->minimumWidth() < ancho)
                eje->setMinimumWidth(ancho + 20);
        }
        eje->setCurrentIndex(0);
    }
    txtFichInterpolacion->clear();
    cmdAplicarFichInterpolado->setEnabled(false);
}

void TfrmCrearEstudioParam::RellenarEtiquetas()
{
    std::vector<std::string> etiquetas;
    for (stVarEstParametricoBase* v : VariablesEstudio)
        etiquetas.push_back(v->Texto);
    Rellenar(cbEtiqueta, LoadStr(16020), Distintos(etiquetas));
}

// ---------------------------------------------------------------------------------------
// Number of cases

TfrmCrearEstudioParam::~TfrmCrearEstudioParam()
{
    // The number box that has the keyboard loses it as the base class hides the window, after
    // this window's own part is gone: it must not reach it then.
    disconnect(txtNumEjecs, nullptr, this, nullptr);
}

void TfrmCrearEstudioParam::txtNumEjecsExit()
{
    std::int32_t n = 0;
    // Text that is not an integer is put back to the number in force, and the cases stay
    // untouched.
    if (!TryStrToInt(FromQ(txtNumEjecs->text()), n)) {
        MessageBox(LoadStr(16007), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        txtNumEjecs->setText(ToQ(IntToStr(NumeroCasos())));
        return;
    }
    {
        // The signal is blocked and udNumEjecsClick called directly so that it runs once in every
        // case. Typing 500 with 300 cases already set clamps to 300, the spin box sees no change
        // and would emit nothing, and the text would go on showing 500.
        const QSignalBlocker bloqueo(udNumEjecs);
        udNumEjecs->setValue(std::clamp(n, 1, kMaxCasos));
    }
    udNumEjecsClick();
}

// Brings everything that depends on the number of cases into line with the spin box: the text, the
// grid's columns, each variable's values and the list of cases. Running it again with the same
// number changes no value.
void TfrmCrearEstudioParam::udNumEjecsClick()
{
    const int casos = NumeroCasos();
    txtNumEjecs->setText(ToQ(IntToStr(casos)));
    if (VariablesEstudio.empty())
        return;
    sgSeleccion->SetColCount(casos + kColPrimerCaso);
    for (int k = 0; k < casos; ++k)
        sgSeleccion->SetCells(kColPrimerCaso + k, 0, LoadStr(16004) + IntToStr(k + 1));
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i) {
        // Only a variable whose count differs is resized, so confirming the same number does not
        // mark the study as changed.
        if (VariablesEstudio[i]->ContarValores() != casos) {
            VariablesEstudio[i]->RedimensionarValores(casos);
            cambiado_ = true;
        }
        EscribirFilaValores(static_cast<int>(i) + 1);
    }
    RellenarCasos();
}

// ---------------------------------------------------------------------------------------
// Editing

void TfrmCrearEstudioParam::sgSeleccionExitCell()
{
    const int col = sgSeleccion->Col(), fila = sgSeleccion->Row();
    // Leaves out the heading row and positions outside the list, which have no variable behind
    // them.
    if (fila < 1 || fila > static_cast<int>(VariablesEstudio.size()))
        return;
    stVarEstParametricoBase* v = VariablesEstudio[static_cast<std::size_t>(fila - 1)];
    if (col >= kColPrimerCaso) {
        const int indice = col - kColPrimerCaso;
        const std::string texto = sgSeleccion->Cells(col, fila);
        // A cell left showing its value's text was not typed in: the value stays as held, which
        // its shown decimals may round (0.0004 shows as 0).
        if (texto == v->ObtenerTextoValor(indice))
            return;
        long double valor = 0;
        std::string motivo;
        // The parsed number is not used: this only checks that the text is a number.
        // AsignarTextoValor converts the text itself, and can still throw.
        if (TryStrToFloat(texto, valor)) {
            try {
                const std::optional<float> antes = v->ObtenerValor(indice);
                v->AsignarTextoValor(indice, texto);
                cambiado_ = cambiado_ || v->ObtenerValor(indice) != antes;
                // Shows the value as the variable now writes it, which may differ from what was
                // typed. The list of values is then rebuilt to offer it.
                sgSeleccion->SetCells(col, fila, v->ObtenerTextoValor(indice));
                cbVariableChange();
                return;
            } catch (const EConvertError& e) {
                // A number a float cannot hold: the box says why.
                motivo = "\n" + e.Message();
            }
        }
        MessageBox(LoadStr(16007) + motivo, LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        sgSeleccion->SetCells(col, fila, v->ObtenerTextoValor(indice));
    } else if (col == kColIncluir) {
        // The row's cells follow its include combo, except the combo itself, which must stay
        // enabled so that the row can be included again.
        const bool si = Incluida(fila);
        for (int c = 0; c < sgSeleccion->ColCount(); ++c)
            if (c != kColIncluir)
                sgSeleccion->SetCellEnabled(c, fila, si);
    }
}

// ---------------------------------------------------------------------------------------
// Filters

void TfrmCrearEstudioParam::ATodos(QComboBox* caja, bool habilitada)
{
    // Setting the index from code does not emit activated, so resetting one filter does not start
    // the handler of another.
    caja->setCurrentIndex(0);
    caja->setEnabled(habilitada);
}

bool TfrmCrearEstudioParam::PasaTipoYPropiedad(const stVarEstParametricoBase* v) const
{
    // The comparison is by shown text, not by identifier, because the lists hold distinct texts:
    // two identifiers with the same text are a single choice.
    return (cbTipo->currentIndex() <= 0 || LoadStr(v->IdTipoObjeto) == FromQ(cbTipo->currentText())) &&
           (cbVariable->currentIndex() <= 0 || LoadStr(v->IdNombre) == FromQ(cbVariable->currentText()));
}

bool TfrmCrearEstudioParam::PasaEtiqueta(const stVarEstParametricoBase* v) const
{
    return cbEtiqueta->currentIndex() <= 0 || v->Texto == FromQ(cbEtiqueta->currentText());
}

bool TfrmCrearEstudioParam::PasaCaso(int indice) const
{
    // Cases are numbered from 1 in the list and from 0 in the values, so choosing "3" lets only
    // index 2 through.
    return cbEjec->currentIndex() <= 0 || FromQ(cbEjec->currentText()) == IntToStr(indice + 1);
}

void TfrmCrearEstudioParam::cbTipoChange()
{
    std::vector<std::string> propiedades;
    const bool todos = cbTipo->currentIndex() <= 0;
    for (stVarEstParametricoBase* v : VariablesEstudio)
        if (todos || LoadStr(v->IdTipoObjeto) == FromQ(cbTipo->currentText()))
            propiedades.push_back(LoadStr(v->IdNombre));
    // The property list is narrowed to the chosen type and returns to its first entry. This must
    // precede cbVariableChange, which filters by the property selected at that moment.
    Rellenar(cbVariable, LoadStr(16021), Distintos(propiedades));
    ATodos(cbEtiqueta, todos);
    cbVariableChange();
}

void TfrmCrearEstudioParam::cbVariableChange()
{
    // Kept before the list is cleared, since clearing also wipes the typed text. It is restored
    // below whether or not it is still among the values.
    const QString recordado = cbValor->currentText();
    // The text for the current value is offered along with the numbers; cmdAplicarValorCteClick
    // recognises it by comparing with this same string. Distintos sorts it among them, so its
    // position is not fixed.
    std::vector<std::string> valores = {LoadStr(16006)};
    for (stVarEstParametricoBase* v : VariablesEstudio)
        if (PasaTipoYPropiedad(v))
            for (int k = 0; k < v->ContarValores(); ++k)
                valores.push_back(v->ObtenerTextoValor(k));
    cbValor->clear();
    for (const std::string& t : Distintos(valores))
        cbValor->addItem(ToQ(t));
    const int donde = cbValor->findText(recordado);
    if (donde >= 0)
        cbValor->setCurrentIndex(donde);
    else
        cbValor->setCurrentText(recordado);
    if (cbTipo->currentIndex() <= 0 && cbVariable->currentIndex() <= 0) {
        // The label is reset only when it was disabled. This method also runs after a cell is
        // edited and after an assistant is applied, and resetting it each time would lose the
        // label the user had chosen.
        if (!cbEtiqueta->isEnabled())
            ATodos(cbEtiqueta, true);
    } else {
        // Type and property on one side and label on the other exclude each other: choosing either
        // of the first two returns the label to all and disables it. cbEtiquetaChange does the
        // reverse.
        ATodos(cbEtiqueta, false);
    }
}

void TfrmCrearEstudioParam::cbEtiquetaChange()
{
    const bool todas = cbEtiqueta->currentIndex() <= 0;
    ATodos(cbTipo, todas);
    ATodos(cbVariable, todas);
}

// ---------------------------------------------------------------------------------------
// Assistants

void TfrmCrearEstudioParam::cmdAsistenteValorCteClick()
{
    const bool constante = cmdAsistenteValorCte->isChecked();
    tbAsistenteValorCte->setVisible(constante);
    tbAsistenteFichInterpolacion->setVisible(!constante && cmdAsistenteFichInterpolacion->isChecked());
}

// Calls valor for each case of each included row that passes the filters, and returns the cells
// that got no value, with the reason. The label filter counts only with conEtiqueta. One rejected
// cell does not stop the rest.
std::vector<TfrmCrearEstudioParam::stValorRechazado>
TfrmCrearEstudioParam::AplicarAsistente(bool conEtiqueta, const TValorAsistente& valor)
{
    std::vector<stValorRechazado> rechazados;
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i) {
        stVarEstParametricoBase* v = VariablesEstudio[i];
        const int fila = static_cast<int>(i) + 1;
        if (!Incluida(fila) || !PasaTipoYPropiedad(v) || (conEtiqueta && !PasaEtiqueta(v)))
            continue;
        for (int k = 0; k < v->ContarValores(); ++k) {
            if (!PasaCaso(k))
                continue;
            // A value the assistant cannot give, or one a float cannot hold, leaves the cell as
            // it was.
            std::string error;
            try {
                // Changed as held, not as shown: a value finer than the row's decimals counts.
                const std::optional<float> antes = v->ObtenerValor(k);
                // A false result and an EConvertError end in the same place, the rejected list;
                // the first brings its text in error, the second in the exception.
                if (valor(v, k, error)) {
                    cambiado_ = cambiado_ || v->ObtenerValor(k) != antes;
                    sgSeleccion->SetCells(kColPrimerCaso + k, fila, v->ObtenerTextoValor(k));
                    continue;
                }
            } catch (const EConvertError& e) {
                error = e.Message();
            }
            rechazados.push_back({v, k, error});
        }
    }
    // Done once after the loop, so the value list is rebuilt from the final values and not for
    // each cell.
    cbVariableChange();
    return rechazados;
}

void TfrmCrearEstudioParam::cmdAplicarValorCteClick()
{
    const std::string texto = FromQ(cbValor->currentText());
    // Decided before parsing, because the current-value text is not a number and would be refused
    // as one.
    const bool actual = texto == LoadStr(16006);
    long double numero = 0;
    if (!actual && !TryStrToFloat(texto, numero)) {
        MessageBox(LoadStr(16007), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        cbValor->setCurrentText("0");
        return;
    }
    // A number some selected row's float cannot hold is refused before anything changes.
    if (!actual)
        for (std::size_t i = 0; i < VariablesEstudio.size(); ++i) {
            const stVarEstParametricoBase* v = VariablesEstudio[i];
            if (!Incluida(static_cast<int>(i) + 1) || !PasaTipoYPropiedad(v) || !PasaEtiqueta(v))
                continue;
            try {
                // Called for its exception alone; the result is dropped. Going through all
                // selected rows first means that a number one row refuses is not left written in
                // the rows before it.
                v->ConvertirTexto(texto);
            } catch (const EConvertError& e) {
                MessageBox(LoadStr(16007) + "\n" + e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
                return;
            }
        }
    // The current value is taken as the element holds it, not as its shown text rounds it.
    AplicarAsistente(true, [&](stVarEstParametricoBase* v, int k, std::string&) {
        // The current value is taken separately by each variable, so rows may end up with
        // different values, whereas a typed number is the same for all of them.
        if (actual)
            v->TomarValorActual(k);
        else
            v->AsignarTextoValor(k, texto);
        return true;
    });
}

// ---------------------------------------------------------------------------------------
// Closing

void TfrmCrearEstudioParam::reject()
{
    // QDialog sends both Escape and the window's close button through reject, so the closing work
    // runs for either. It comes first, while the window is still open to ask its question.
    FormClose();
    QDialog::reject();
}

void TfrmCrearEstudioParam::FormClose()
{
    if (!tbSuperior->isEnabled())
        return;
    // The cell being edited may not have been left yet; this takes its text before the study is
    // judged changed or not.
    sgSeleccionExitCell();
    bool algunaFuera = false;
    for (int f = 1; f <= static_cast<int>(VariablesEstudio.size()); ++f)
        algunaFuera = algunaFuera || !Incluida(f);
    // The question is asked only when some row has been excluded. Modificado is read after
    // RecoverData, and only on a Yes; any other answer leaves that step out.
    if (algunaFuera &&
        MessageBox(LoadStr(16018), LoadStr(16019), MB_ICONQUESTION | MB_YESNO | MB_TASKMODAL) == IDYES) {
        sgSeleccion->RecoverData();
        cambiado_ = cambiado_ || sgSeleccion->Modificado;
    }
    // The destination is told once, at closing, whatever the number of edits, and not at all when
    // no stored value or count changed and nothing was recovered from the grid.
    if (cambiado_)
        destino_.MarcarCambiado();
}
