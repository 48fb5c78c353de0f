/*
 * Builds the burn-law editor: a tree of transient laws, four chained phase boxes, a stepper for
 * the number of laws and two grids for the selected record. Selecting a node binds a grid to
 * fields inside the copied vectors, leaving a cell stores the value and refreshes the node's text,
 * and OK assigns the copies to the engine. The grids hold addresses into those vectors, so
 * Desenlazar has to run before they are resized or edited. enlazado_ tells which record is bound,
 * pulsada_ which box started a chain of changes, and construyendoArbol_ silences selection signals
 * while the tree is refilled.
 */
#include "dialogs/data/FrmDefinirLeyesQuemado.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/FrmGrafLeyQuemadoTrans.h"

using namespace platform;

namespace {

constexpr int kAnchoRejilla = 300;
constexpr int kAnchoValor = 60;
// Past this count the constructor shows a message but keeps the whole list; the four phase boxes
// can stand for no more.
constexpr int kMaxLeyesEstacionarias = 4;
constexpr int kMaxLeyesTransitorias = 100;
constexpr int kRolLey = Qt::UserRole;
// Index of the function inside its law, or -1 on a law's own node; kRolLey holds the law's index
// on both kinds of node.
constexpr int kRolFuncion = Qt::UserRole + 1;

// Order matters in both lists: entry i labels grid row i + 1 and also looks up that row's limits,
// so it must match the AddData calls in EnlazarGrupo and the field array in EnlazarWiebe.
const std::vector<int> kEtiquetasGrupo = {1715, 1716, 1724};
const std::vector<int> kEtiquetasWiebe = {1710, 1711, 1712, 1713, 1714};

std::string Valor(float v) { return FormatFloat("0.#####", v); }

} // namespace

// The lists are copied before the controls exist, because CrearControles reads the size of
// DatosTrans for the stepper's range. The boxes are ticked while pulsada_ is null, so their
// handlers just enable or disable the next box and leave the copies alone.
TfrmDefinirLeyesQuemado::TfrmDefinirLeyesQuemado(TMotor* motor, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), LeyesEst(motor->LeyesQuemado),
      DatosTrans(motor->DatosLeyesQuemadoTrans), LeyesTrans(motor->LeyesQuemadoTrans), motor_(motor),
      limites_(motor->FilasLimitadas())
{
    setWindowTitle(ToQ(LoadStr(1700)));
    CrearControles();
    PrepararRejilla(sgGrupoLeyQuemado, kEtiquetasGrupo);
    PrepararRejilla(sgLeyQuemado, kEtiquetasWiebe);

    const std::size_t l = LeyesEst.size();
    // The count alone identifies the phases, as they are chosen along a fixed chain: 3 functions
    // tick diffusion, premixed and late diffusion and leave pilot clear.
    chkDifusion->setChecked(l >= 1);
    chkPremezclada->setChecked(l >= 2);
    chkDifusionTardia->setChecked(l >= 3);
    chkPiloto->setChecked(l >= 4);
    if (l > kMaxLeyesEstacionarias)
        MessageBox(LoadStr(1800), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    // A box that stays clear emits no toggled signal, so its handler did not run and the enabling
    // is set here. With 2 functions, late diffusion ends up enabled and pilot disabled.
    chkPremezclada->setEnabled(chkDifusion->isChecked());
    chkDifusionTardia->setEnabled(chkPremezclada->isChecked());
    chkPiloto->setEnabled(chkDifusionTardia->isChecked());

    AsignarNumeroLeyes(static_cast<int>(DatosTrans.size()));
    MostrarLeyesTransitorias();
    MostrarLeyesEstacionarias();
    Disposicion();
}

void TfrmDefinirLeyesQuemado::CrearControles()
{
    gbTransitorio = new QGroupBox(ToQ(LoadStr(1701)));
    tvLeyesQuemadoTrans = new QTreeWidget(gbTransitorio);
    tvLeyesQuemadoTrans->setObjectName("tvLeyesQuemadoTrans");
    tvLeyesQuemadoTrans->setHeaderHidden(true);
    tvLeyesQuemadoTrans->setIndentation(35);
    // Long node texts scroll rather than being cut.
    tvLeyesQuemadoTrans->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvLeyesQuemadoTrans->header()->setStretchLastSection(false);
    tvLeyesQuemadoTrans->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvLeyesQuemadoTrans->installEventFilter(this);
    // Clearing and refilling the tree can change its current item; the flag keeps those changes
    // from binding a grid to a half-built tree.
    connect(tvLeyesQuemadoTrans, &QTreeWidget::currentItemChanged, this, [this] {
        if (!construyendoArbol_)
            tvLeyesQuemadoTransChange();
    });

    GroupBox2 = new QGroupBox;
    chkPiloto = new QCheckBox(ToQ(LoadStr(1703)), GroupBox2);
    chkPremezclada = new QCheckBox(ToQ(LoadStr(1704)), GroupBox2);
    chkDifusion = new QCheckBox(ToQ(LoadStr(1705)), GroupBox2);
    chkDifusionTardia = new QCheckBox(ToQ(LoadStr(1706)), GroupBox2);
    EnlazarCaja(chkPiloto, &TfrmDefinirLeyesQuemado::chkPilotoClick);
    EnlazarCaja(chkPremezclada, &TfrmDefinirLeyesQuemado::chkPremezcladaClick);
    EnlazarCaja(chkDifusion, &TfrmDefinirLeyesQuemado::chkDifusionClick);
    EnlazarCaja(chkDifusionTardia, &TfrmDefinirLeyesQuemado::chkDifusionTardiaClick);

    gbNumLeyesTrans = new QGroupBox(ToQ(LoadStr(1707)));
    udNumLeyesTrans = new QSpinBox(gbNumLeyesTrans);
    // The maximum grows with a longer stored list, since QSpinBox clamps its value: 120 laws under
    // a maximum of 100 would show as 100, and a step down would then cut the list to 99.
    udNumLeyesTrans->setRange(0, std::max<int>(kMaxLeyesTransitorias, static_cast<int>(DatosTrans.size())));
    // The number is stepped, never typed: the box's text is the read-only edit showing it.
    txtNumLeyesTrans = udNumLeyesTrans->findChild<QLineEdit*>();
    txtNumLeyesTrans->setReadOnly(true);
    connect(udNumLeyesTrans, &QSpinBox::valueChanged, this, &TfrmDefinirLeyesQuemado::udNumLeyesTransClick);

    GroupBox1 = new QGroupBox;
    sgGrupoLeyQuemado = new TAdvStringGrid(GroupBox1);
    sgLeyQuemado = new TAdvStringGrid(GroupBox1);
    sgGrupoLeyQuemado->OnExitCell = [this](TAdvStringGrid*) { sgGrupoLeyQuemadoExitCell(); };
    sgLeyQuemado->OnExitCell = [this](TAdvStringGrid*) { sgLeyQuemadoExitCell(); };
    // The buttons show with their node.
    cmdVerGrupoFQL = new QPushButton(ToQ(LoadStr(1708)));
    cmdVerFQL = new QPushButton(ToQ(LoadStr(1708)));
    cmdVerGrupoFQL->setObjectName("cmdVerGrupoFQL");
    cmdVerFQL->setObjectName("cmdVerFQL");
    // Buttons in a QDialog are auto-default, so without this Enter could open a plot.
    for (QPushButton* b : {cmdVerGrupoFQL, cmdVerFQL})
        b->setAutoDefault(false);
    connect(cmdVerGrupoFQL, &QPushButton::clicked, this, &TfrmDefinirLeyesQuemado::cmdVerGrupoFQLClick);
    connect(cmdVerFQL, &QPushButton::clicked, this, &TfrmDefinirLeyesQuemado::cmdVerFQLClick);

    // This frame belongs to the dialog but to none of the layouts in Disposicion. Its tree is
    // still refilled along with the visible one.
    gbEstacionario = new QGroupBox(ToQ(LoadStr(1702)), this);
    tvLeyesQuemadoEst = new QTreeWidget(gbEstacionario);
    tvLeyesQuemadoEst->setHeaderHidden(true);
    gbEstacionario->hide();
}

// The group boxes and plot buttons were created without a parent; adding them to these layouts
// gives them one, and with it the owner that deletes them.
void TfrmDefinirLeyesQuemado::Disposicion()
{
    auto* arbol = new QVBoxLayout(gbTransitorio);
    arbol->addWidget(tvLeyesQuemadoTrans);
    auto* fases = new QVBoxLayout(GroupBox2);
    for (QCheckBox* c : {chkPiloto, chkPremezclada, chkDifusion, chkDifusionTardia})
        fases->addWidget(c);
    auto* numero = new QHBoxLayout(gbNumLeyesTrans);
    numero->addWidget(udNumLeyesTrans);
    numero->addStretch();
    auto* rejillas = new QVBoxLayout(GroupBox1);
    rejillas->addWidget(sgGrupoLeyQuemado->Contenedor());
    rejillas->addWidget(sgLeyQuemado->Contenedor());
    rejillas->addWidget(cmdVerGrupoFQL);
    rejillas->addWidget(cmdVerFQL);
    rejillas->addStretch();

    auto* derecha = new QVBoxLayout;
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(GroupBox2);
    arriba->addWidget(gbNumLeyesTrans);
    derecha->addLayout(arriba);
    derecha->addWidget(GroupBox1, 1);
    auto* contenido = new QWidget;
    auto* capas = new QHBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    gbTransitorio->setMinimumSize(320, 400);
    capas->addWidget(gbTransitorio, 1);
    capas->addLayout(derecha);
    Disponer(contenido);
}

void TfrmDefinirLeyesQuemado::EnlazarCaja(QCheckBox* caja, void (TfrmDefinirLeyesQuemado::*manejador)())
{
    // Pressed by the mouse or the space key: the box being clicked.
    connect(caja, &QCheckBox::pressed, this, [this, caja] { pulsada_ = caja; });
    // toggled also fires when code changes a box, and it does so inside setChecked: a handler that
    // unticks another box runs that box's handler to its end before going on. pulsada_ is what
    // tells a click from a change by code.
    connect(caja, &QCheckBox::toggled, this, [this, manejador] { (this->*manejador)(); });
}

void TfrmDefinirLeyesQuemado::PrepararRejilla(TAdvStringGrid* sg, const std::vector<int>& etiquetas)
{
    sg->SetRowCount(1);  // the rows' bindings go with them
    PrepararRejillaPropiedades(*sg, static_cast<int>(etiquetas.size()), kAnchoValor, kAnchoRejilla);
    for (std::size_t i = 0; i < etiquetas.size(); ++i)
        EtiquetarFila(sg, static_cast<int>(i) + 1, etiquetas[i]);
    AjustarAltoRejilla(*sg);
}

void TfrmDefinirLeyesQuemado::Desenlazar()
{
    // The node is forgotten before the grids are reset: should the reset raise OnExitCell, the
    // handlers find no bound node and return without touching a record.
    enlazado_ = {};
    PrepararRejilla(sgGrupoLeyQuemado, kEtiquetasGrupo);
    PrepararRejilla(sgLeyQuemado, kEtiquetasWiebe);
    for (QWidget* w : {sgGrupoLeyQuemado->Contenedor(), sgLeyQuemado->Contenedor(),
                       static_cast<QWidget*>(cmdVerGrupoFQL), static_cast<QWidget*>(cmdVerFQL)})
        w->hide();
}

// The factors 1000 and 1000000 are the ones TextoLey multiplies by, so a cell and its node's text
// use the same scale. Change them in both places together.
void TfrmDefinirLeyesQuemado::EnlazarGrupo(stDatosLeyQuemadoTrans& datos)
{
    sgGrupoLeyQuemado->AddData(1, 1, &datos.Ma, "0.#####", "", 1000.0L);
    sgGrupoLeyQuemado->AddData(1, 2, &datos.Mf, "0.#####", "", 1000000.0L);
    sgGrupoLeyQuemado->AddData(1, 3, &datos.Regimen, "0.###", "", 1.0L);
    for (std::size_t i = 0; i < kEtiquetasGrupo.size(); ++i)
        sgGrupoLeyQuemado->AsignarRango(1, int(i) + 1, RangoDe(limites_, kEtiquetasGrupo[i]));
}

void TfrmDefinirLeyesQuemado::EnlazarWiebe(stLeyQuemado& ley)
{
    float* campos[] = {&ley.m, &ley.C, &ley.Beta, &ley.IncrAlfa, &ley.Alfa0};
    for (int i = 0; i < 5; ++i) {
        sgLeyQuemado->AddData(1, i + 1, campos[i], "0.#####", "", 1.0L);
        sgLeyQuemado->AsignarRango(1, i + 1, RangoDe(limites_, kEtiquetasWiebe[std::size_t(i)]));
    }
}

// posicion counts from 0 but is shown from 1. The record at 0 with Ma 0.0005, Mf 0.00002 and
// Regimen 1500 gives the numbers 1, 0.5, 20 and 1500.
std::string TfrmDefinirLeyesQuemado::TextoLey(std::size_t posicion, const stDatosLeyQuemadoTrans& datos)
{
    return IntToStr(static_cast<long long>(posicion) + 1) + LoadStr(1717) + LoadStr(1715) + " = " +
           FormatFloat("0.###", datos.Ma * 1000.0L) + " - " + LoadStr(1716) + " = " +
           FormatFloat("0.###", datos.Mf * 1000000.0L) + " - " + LoadStr(1724) + " = " +
           FormatFloat("0.###", datos.Regimen);
}

std::string TfrmDefinirLeyesQuemado::TextoWiebe(const stLeyQuemado& ley)
{
    return LoadStr(1718) + Valor(ley.m) + "; " + LoadStr(1719) + Valor(ley.C) + "; " + LoadStr(1720) + Valor(ley.Beta) +
           "; " + LoadStr(1721) + Valor(ley.IncrAlfa) + "; " + LoadStr(1722) + Valor(ley.Alfa0);
}

// Rebuilds the nodes from the copies, so that the indices they carry fit the lists again after an
// insert or erase. The old items are deleted, and pointers to them end here.
void TfrmDefinirLeyesQuemado::MostrarLeyesTransitorias()
{
    construyendoArbol_ = true;
    tvLeyesQuemadoTrans->hide();
    tvLeyesQuemadoTrans->clear();
    const QIcon icono = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    for (std::size_t i = 0; i < DatosTrans.size(); ++i) {
        auto* ley = new QTreeWidgetItem(tvLeyesQuemadoTrans, {ToQ(TextoLey(i, DatosTrans[i]))});
        ley->setIcon(0, icono);
        ley->setData(0, kRolLey, static_cast<int>(i));
        ley->setData(0, kRolFuncion, -1);
        // A record can lack its list of functions; it still gets a node, without children.
        if (i >= LeyesTrans.size())
            continue;
        for (std::size_t j = 0; j < LeyesTrans[i].size(); ++j) {
            auto* funcion = new QTreeWidgetItem(ley, {ToQ(TextoWiebe(LeyesTrans[i][j]))});
            funcion->setData(0, kRolLey, static_cast<int>(i));
            funcion->setData(0, kRolFuncion, static_cast<int>(j));
        }
    }
    tvLeyesQuemadoTrans->expandAll();
    tvLeyesQuemadoTrans->show();
    construyendoArbol_ = false;
    // Selection signals were ignored during the rebuild, so the binding is settled here: a current
    // item is bound anew, and without one the grids stay hidden.
    if (tvLeyesQuemadoTrans->currentItem())
        tvLeyesQuemadoTransChange();
    else
        Desenlazar();
}

void TfrmDefinirLeyesQuemado::MostrarLeyesEstacionarias()
{
    tvLeyesQuemadoEst->clear();
    auto* raiz = new QTreeWidgetItem(tvLeyesQuemadoEst, {ToQ(LoadStr(1723))});
    for (const stLeyQuemado& ley : LeyesEst)
        new QTreeWidgetItem(raiz, {ToQ(TextoWiebe(ley))});
    tvLeyesQuemadoEst->expandAll();
}

// Unbinding comes first, so each early return leaves both grids empty and hidden. enlazado_ is set
// last, once a grid really is bound to a record that exists.
void TfrmDefinirLeyesQuemado::tvLeyesQuemadoTransChange()
{
    Desenlazar();
    const QTreeWidgetItem* nodo = tvLeyesQuemadoTrans->currentItem();
    if (!nodo)
        return;
    const int ley = nodo->data(0, kRolLey).toInt();
    const int funcion = nodo->data(0, kRolFuncion).toInt();
    if (ley < 0 || static_cast<std::size_t>(ley) >= DatosTrans.size())
        return;
    const auto l = static_cast<std::size_t>(ley);
    if (funcion < 0) {
        EnlazarGrupo(DatosTrans[l]);
        sgGrupoLeyQuemado->Contenedor()->show();
        cmdVerGrupoFQL->show();
    } else if (l < LeyesTrans.size() && static_cast<std::size_t>(funcion) < LeyesTrans[l].size()) {
        EnlazarWiebe(LeyesTrans[l][static_cast<std::size_t>(funcion)]);
        sgLeyQuemado->Contenedor()->show();
        cmdVerFQL->show();
    } else {
        return;
    }
    enlazado_ = {ley, funcion};
}

void TfrmDefinirLeyesQuemado::cmdVerGrupoFQLClick()
{
    // With nothing bound, Ley is -1 and the cast yields a huge index; it goes unused, because the
    // test on the int ends the call first.
    const auto ley = static_cast<std::size_t>(enlazado_.Ley);
    if (enlazado_.Ley < 0 || enlazado_.Funcion >= 0 || ley >= LeyesTrans.size())
        return;
    MostrarLeyesQuemado(enlazado_.Ley + 1, LeyesTrans[ley], this);
}

void TfrmDefinirLeyesQuemado::cmdVerFQLClick()
{
    const auto ley = static_cast<std::size_t>(enlazado_.Ley);
    const auto funcion = static_cast<std::size_t>(enlazado_.Funcion);
    if (enlazado_.Ley < 0 || enlazado_.Funcion < 0 || ley >= LeyesTrans.size() || funcion >= LeyesTrans[ley].size())
        return;
    // The plot takes a list of functions, so the single one is wrapped in a list of its own, with
    // its number counted from 1 within the law.
    MostrarLeyesQuemado(enlazado_.Funcion + 1, {LeyesTrans[ley][funcion]}, this);
}

// Nodes are created in list order, so an index into the lists is also a position in the tree. With
// nothing bound, topLevelItem(-1) gives null, which is returned.
QTreeWidgetItem* TfrmDefinirLeyesQuemado::NodoEnlazado() const
{
    QTreeWidgetItem* ley = tvLeyesQuemadoTrans->topLevelItem(enlazado_.Ley);
    if (!ley || enlazado_.Funcion < 0)
        return ley;
    return ley->child(enlazado_.Funcion);
}

void TfrmDefinirLeyesQuemado::sgGrupoLeyQuemadoExitCell()
{
    if (enlazado_.Ley < 0 || enlazado_.Funcion >= 0)
        return;
    // Comes before the text is built, because the text is read from the record and not from the
    // cell; in the other order the node would show the previous value.
    sgGrupoLeyQuemado->RecoverData();
    const auto l = static_cast<std::size_t>(enlazado_.Ley);
    if (QTreeWidgetItem* nodo = NodoEnlazado())
        nodo->setText(0, ToQ(TextoLey(l, DatosTrans[l])));
}

void TfrmDefinirLeyesQuemado::sgLeyQuemadoExitCell()
{
    if (enlazado_.Ley < 0 || enlazado_.Funcion < 0)
        return;
    sgLeyQuemado->RecoverData();
    // The indices need no check: enlazado_ is set after they were tested and is cleared before the
    // lists change.
    const stLeyQuemado& ley =
        LeyesTrans[static_cast<std::size_t>(enlazado_.Ley)][static_cast<std::size_t>(enlazado_.Funcion)];
    if (QTreeWidgetItem* nodo = NodoEnlazado())
        nodo->setText(0, ToQ(TextoWiebe(ley)));
}

// Phases ----------------------------------------------------------------------------------

int TfrmDefinirLeyesQuemado::FasesMarcadas() const
{
    int n = 0;
    for (const QCheckBox* c : {chkPiloto, chkPremezclada, chkDifusion, chkDifusionTardia})
        n += c->isChecked() ? 1 : 0;
    return n;
}

// Unticking diffusion with all four phases on nests the handlers: pilot drops the first function,
// late diffusion the last, premixed the first, and diffusion removes the one left. Each handler
// ends here, but pulsada_ matches just the box clicked, so the trees are rebuilt once, after the
// whole chain.
void TfrmDefinirLeyesQuemado::TerminarFase(QCheckBox* caja)
{
    if (pulsada_ != caja)
        return;
    MostrarLeyesTransitorias();
    MostrarLeyesEstacionarias();
    pulsada_ = nullptr;
}

// Pilot and premixed go in at the front and late diffusion at the end, which keeps the combustion
// order: diffusion; premixed, diffusion; premixed, diffusion, late; pilot, premixed, diffusion,
// late.
void TfrmDefinirLeyesQuemado::InsertarFuncion(bool alPrincipio)
{
    auto insertar = [alPrincipio](std::vector<stLeyQuemado>& leyes) {
        leyes.insert(alPrincipio ? leyes.begin() : leyes.end(), stLeyQuemado{});
    };
    insertar(LeyesEst);
    for (auto& leyes : LeyesTrans)
        insertar(leyes);
}

// Goes by position, not by phase: the first function is the premixed one only when pilot has
// already been removed. The handlers therefore untick the later boxes of the chain before they
// call this.
void TfrmDefinirLeyesQuemado::QuitarFuncion(bool primera)
{
    auto quitar = [primera](std::vector<stLeyQuemado>& leyes) {
        if (!leyes.empty())
            leyes.erase(primera ? leyes.begin() : leyes.end() - 1);
    };
    quitar(LeyesEst);
    for (auto& leyes : LeyesTrans)
        quitar(leyes);
}

void TfrmDefinirLeyesQuemado::chkDifusionClick()
{
    chkPremezclada->setEnabled(chkDifusion->isChecked());
    if (!pulsada_)
        return;
    Desenlazar();
    if (chkDifusion->isChecked()) {
        // The steady list alone is tested. When it is empty, each transient law is replaced, not
        // extended, by a single zero function.
        if (LeyesEst.empty()) {
            LeyesEst.assign(1, stLeyQuemado{});
            for (auto& leyes : LeyesTrans)
                leyes.assign(1, stLeyQuemado{});
        }
    } else {
        // Must precede the erase below: the premixed handler takes its function off the front,
        // which leaves the diffusion function first in each transient law.
        chkPremezclada->setChecked(false);
        LeyesEst.clear();
        for (auto& leyes : LeyesTrans)
            if (!leyes.empty())
                leyes.erase(leyes.begin());
    }
    TerminarFase(chkDifusion);
}

void TfrmDefinirLeyesQuemado::chkPremezcladaClick()
{
    chkDifusionTardia->setEnabled(chkPremezclada->isChecked());
    if (!pulsada_)
        return;
    Desenlazar();
    if (chkPremezclada->isChecked()) {
        // The steady law's length decides for the transient laws too, so they gain a function
        // together or not at all.
        if (LeyesEst.size() < 2)
            InsertarFuncion(true);
    } else {
        chkDifusionTardia->setChecked(false);
        QuitarFuncion(true);
    }
    TerminarFase(chkPremezclada);
}

void TfrmDefinirLeyesQuemado::chkDifusionTardiaClick()
{
    chkPiloto->setEnabled(chkDifusionTardia->isChecked());
    if (!pulsada_)
        return;
    Desenlazar();
    if (chkDifusionTardia->isChecked()) {
        if (LeyesEst.size() < 3)
            InsertarFuncion(false);
    } else {
        // A pilot kept without late diffusion would break the chain: the 3 functions left would be
        // read back on the next opening as diffusion, premixed and late diffusion.
        chkPiloto->setChecked(false);
        QuitarFuncion(false);
    }
    TerminarFase(chkDifusionTardia);
}

void TfrmDefinirLeyesQuemado::chkPilotoClick()
{
    if (!pulsada_)
        return;
    Desenlazar();
    if (chkPiloto->isChecked()) {
        if (LeyesEst.size() < 4)
            InsertarFuncion(true);
    } else {
        QuitarFuncion(true);
    }
    TerminarFase(chkPiloto);
}

// Number of laws and Delete -----------------------------------------------------------------

void TfrmDefinirLeyesQuemado::AsignarNumeroLeyes(int numero)
{
    // Without the blocker, valueChanged would enter udNumLeyesTransClick, which resizes the lists
    // to the box's value; here the box follows the lists instead.
    const QSignalBlocker bloqueo(udNumLeyesTrans);
    udNumLeyesTrans->setValue(numero);
}

void TfrmDefinirLeyesQuemado::udNumLeyesTransClick()
{
    Desenlazar();
    const std::size_t antes = DatosTrans.size();
    const auto ahora = static_cast<std::size_t>(udNumLeyesTrans->value());
    DatosTrans.resize(ahora);
    LeyesTrans.resize(ahora);
    // New laws get one zero function per ticked phase. With diffusion and premixed ticked,
    // stepping from 3 to 4 gives the law at index 3 two functions. On a step down the loop does
    // not run, and the resize has dropped the last law.
    for (std::size_t i = antes; i < ahora; ++i)
        LeyesTrans[i].assign(static_cast<std::size_t>(FasesMarcadas()), stLeyQuemado{});
    MostrarLeyesTransitorias();
}

void TfrmDefinirLeyesQuemado::tvLeyesQuemadoTransKeyDown(int tecla)
{
    const QTreeWidgetItem* nodo = tvLeyesQuemadoTrans->currentItem();
    if (tecla != Qt::Key_Delete || !nodo)
        return;
    Desenlazar();
    // nodo is still valid, since Desenlazar resets the grids and leaves the tree alone; the
    // rebuild at the end deletes it.
    const int ley = nodo->data(0, kRolLey).toInt();
    // A function's node has no children, so Delete on one removes nothing and goes on to the
    // rebuild.
    if (nodo->childCount() > 0 && ley >= 0 && static_cast<std::size_t>(ley) < DatosTrans.size()) {
        DatosTrans.erase(DatosTrans.begin() + ley);
        // Both lists lose the same index, or the laws after it would pair with another law's
        // functions. Deleting index 1 of 5 turns the third law into number 2.
        if (static_cast<std::size_t>(ley) < LeyesTrans.size())
            LeyesTrans.erase(LeyesTrans.begin() + ley);
        AsignarNumeroLeyes(static_cast<int>(DatosTrans.size()));
    }
    MostrarLeyesTransitorias();
}

bool TfrmDefinirLeyesQuemado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == tvLeyesQuemadoTrans) {
        // Both events are observed before the base class decides whether they go on to the tree.
        // Regaining the focus binds the current node again.
        if (evento->type() == QEvent::KeyPress)
            tvLeyesQuemadoTransKeyDown(static_cast<QKeyEvent*>(evento)->key());
        else if (evento->type() == QEvent::FocusIn)
            tvLeyesQuemadoTransChange();
    }
    return TfrmDatosBase::eventFilter(objeto, evento);
}

// OK ----------------------------------------------------------------------------------------

// The laws are stored whatever their Betas; a law whose Betas do not sum to 1 is pointed out.
void TfrmDefinirLeyesQuemado::EscribirDatos()
{
    // The bound grid writes into the copies, so this has to happen before they are assigned; a
    // value recovered later would not reach the engine.
    if (enlazado_.Ley >= 0)
        (enlazado_.Funcion < 0 ? sgGrupoLeyQuemado : sgLeyQuemado)->RecoverData();
    motor_->LeyesQuemado = LeyesEst;
    motor_->DatosLeyesQuemadoTrans = DatosTrans;
    motor_->LeyesQuemadoTrans = LeyesTrans;
    for (std::size_t i = 0; i < LeyesTrans.size(); ++i) {
        float suma = 0.0f;
        for (const stLeyQuemado& ley : LeyesTrans[i])
            suma += ley.Beta;
        // The margin of a millionth absorbs float rounding in the sum. Betas of 0.2, 0.3 and 0.4
        // give 0.9 and a warning, and so does a law without functions, whose sum is 0.
        if (suma < 0.999999f || suma > 1.000001f)
            MessageBox(LoadStr(1802) + IntToStr(static_cast<long long>(i) + 1) + LoadStr(1803) +
                           FormatFloat("0.#######", suma),
                       LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
    }
}

bool DefinirLeyesQuemado(TMotor* motor, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirLeyesQuemado dialogo(motor, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
