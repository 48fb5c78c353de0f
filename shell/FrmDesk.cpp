#include "shell/FrmDesk.h"

#include <QAction>
#include <QMdiArea>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "casefile/GestorLecturaFicheros.h"
#include "model/Ejecucion.h"
#include "model/TiposObjeto.h"
#include "platform/Accelerators.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Shape.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

std::int32_t TfrmDesk::ContadorProyectosNuevos = 0;

namespace {
constexpr int kRangoNormalH = 2400, kRangoNormalV = 1600;
constexpr int kRangoPequenoH = 1200, kRangoPequenoV = 800;

// The project's name as the desk shows it: the file's name without folder and extension,
// upper-cased in whatever script it is written.
QString NombreMostrado(const std::string& fichero)
{
    return PathToQ(ChangeFileExt(ExtractFileName(fichero), "")).toUpper();
}

// The Menu key and Shift+F10 open the pop-up of the first selected element in desk order, as a
// right click on it would, brought into view first; returns whether the key was one of them.
bool TeclaMenuContextual(TfrmDesk& desk, int tecla, Qt::KeyboardModifiers modificadores)
{
    const Qt::KeyboardModifiers teclas = modificadores & ~Qt::KeypadModifier;
    if (!(tecla == Qt::Key_Menu && teclas == Qt::NoModifier) && !(tecla == Qt::Key_F10 && teclas == Qt::ShiftModifier))
        return false;
    for (TObjeto* o : desk.Objetos())
        if (o->Seleccionado && o->Visible() && o->PopupMenu) {
            desk.scrFondo->ensureVisible(o->Left() + o->Width() / 2, o->Top() + o->Height() / 2);
            desk.AbrirMenuContextual(o);
            break;
        }
    return true;
}
} // namespace

TfrmDesk::TfrmDesk(TfrmPrincipal* principal) : QMdiSubWindow(nullptr), principal_(principal)
{
    FormCreate();
    ++ContadorProyectosNuevos;
    NombreFicheroPCS = "unnamed" + IntToStr(ContadorProyectosNuevos) + ".pcs";
    NombreFicheroDatos = ChangeFileExt(NombreFicheroPCS, ".VETRA");
    AsignarTitulo();
    new TEjecucion(this, 50, 35);
    GuardarDeshacer(LoadStr(314));
    ProyectoGuardado = true;
}

TfrmDesk::TfrmDesk(const std::string& fichero, TfrmPrincipal* principal) : QMdiSubWindow(nullptr), principal_(principal)
{
    FormCreate();
    if (UpperCase(ExtractFileExt(fichero)) == ".PCS") {
        NombreFicheroPCS = fichero;
        NombreFicheroDatos = ChangeFileExt(fichero, ".VETRA");
        abierto_ = LeerObjetosPCS(fichero, 1, 1, false, false);
        DeseleccionarTodo();
    } else {
        // Any other file is a solver case file: the importer builds its network here. A file
        // refused opens no desk, as a refused project does: an empty desk named after it could
        // be saved over the project beside it.
        NombreFicheroDatos = fichero;
        NombreFicheroPCS = ChangeFileExt(fichero, ".PCS");
        abierto_ = TGestorLecturaFicheros(fichero, this).Importado();
    }
    AsignarTitulo();
    GuardarDeshacer(LoadStr(314));
    ProyectoGuardado = true;
}

TfrmDesk::~TfrmDesk()
{
    // Elements destroyed with the window delete their pipes instead of leaving free ends.
    EdicionActiva = false;
    BorrarObjetos(false);
    delete shpRecuadroSeleccion;
    // The history goes with the desk (not with its close query, which a later desk may cancel).
    BorrarFicherosDeshacer();
}

bool TfrmDesk::PuedeAbrir(const std::string& fichero)
{
    // Project files open; solver case files are imported.
    const std::string extension = UpperCase(ExtractFileExt(fichero));
    return extension == ".PCS" || extension == ".VETRA";
}

void TfrmDesk::FormCreate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Desk");
    scrFondo = new QScrollArea(this);
    scrFondo->setObjectName("scrFondo");
    scrFondo->setWidgetResizable(false);
    scrFondo->setBackgroundRole(QPalette::Dark);
    pnlFondo = new ControlPanel;
    pnlFondo->setObjectName("pnlFondo");
    scrFondo->setWidget(pnlFondo);
    setWidget(scrFondo);

    EdicionActiva = true;
    HerramientaActual = CodigoTipo::Seleccion;
    RecuadroActivo = false;
    PorcentajeZoom = 100;
    if (principal_->IsLittle)
        pnlFondo->resize(kRangoPequenoH, kRangoPequenoV);
    else
        pnlFondo->resize(kRangoNormalH, kRangoNormalV);
    DesplazamientoPegadoX = DesplazamientoPegadoY = 0;
    ModoResultadosET = false;

    CrearMenuEdicion();
    CrearMenusContextuales();
    pnlFondo->setFocusPolicy(Qt::ClickFocus);
    scrFondo->viewport()->installEventFilter(this);
    shpRecuadroSeleccion = new Shape(pnlFondo);
    shpRecuadroSeleccion->SetVisible(false);

    pnlFondo->OnBackgroundMouseDown = [this](MouseButton b, int shift, int x, int y) { imgFondoMouseDown(b, shift, x, y); };
    pnlFondo->OnBackgroundMouseMove = [this](int shift, int x, int y) { imgFondoMouseMove(shift, x, y); };
    pnlFondo->OnBackgroundMouseUp = [this](MouseButton b, int shift, int x, int y) { imgFondoMouseUp(b, shift, x, y); };
    pnlFondo->OnBackgroundDragOver = [this](DragSource* s, int x, int y, bool& aceptar) { imgFondoDragOver(s, x, y, aceptar); };
    pnlFondo->OnBackgroundDragDrop = [this](DragSource* s, int x, int y) { imgFondoDragDrop(s, x, y); };
    pnlFondo->OnKeyDown = [this](QKeyEvent* e) {
        if (!TeclaMenuContextual(*this, e->key(), e->modifiers()) && !FormKeyDown(e->key()))
            e->ignore();
    };
}

void TfrmDesk::AsignarTitulo()
{
    setWindowTitle(NombreMostrado(NombreFicheroPCS));
}

Canvas& TfrmDesk::LienzoFondo()
{
    // Whoever takes the canvas may draw on the background.
    fondoDeRedibujo_ = false;
    if (!lienzoFondo_)
        lienzoFondo_ = std::make_unique<Canvas>(&imgFondo());
    return *lienzoFondo_;
}

int TfrmDesk::RangoHorizontal() const { return pnlFondo->width(); }
int TfrmDesk::RangoVertical() const { return pnlFondo->height(); }

std::vector<TObjeto*> TfrmDesk::Objetos() const { return BuscarObjetosPorTipo<TObjeto>(); }

void TfrmDesk::FijarOrdinales(bool fijar) const
{
    ordinalesFijos_ = fijar;
    ordinales_.clear();
    cuentas_.clear();
    desordenados_.clear();
    ordinalesContados_ = 0;
    bajasContadas_ = pnlFondo->Removals();
    movimientosContados_ = pnlFondo->Moves();
}

void TfrmDesk::ContarOrdinales() const
{
    const std::size_t controles = pnlFondo->Controls().size();
    const auto movidos = pnlFondo->MovedSince(movimientosContados_);
    std::size_t desde = 0;
    const bool deNuevo = pnlFondo->Removals() != bajasContadas_ || !movidos || controles < ordinalesContados_;
    if (deNuevo) {
        ordinales_.clear();
        cuentas_.clear();
        desordenados_.clear();
        bajasContadas_ = pnlFondo->Removals();
    } else {
        // Each move shifts the controls not moved by at most one place: those added since the
        // count stand no earlier than this. The controls counted already that stand there
        // keep their ordinals.
        desde = ordinalesContados_ - std::min(ordinalesContados_, movidos->size());
    }
    auto contar = [this](const TObjeto* o) {
        if (auto [it, nuevo] = ordinales_.try_emplace(o, 0); nuevo)
            it->second = ++cuentas_[o->TipoObjeto];
    };
    pnlFondo->ForEachOfKind<TObjeto>(TObjeto::kClaseControl, contar, desde);
    if (!deNuevo)
        // A moved element may have been added since and moved into the part counted; its
        // ordinal and those of its type are counted again when asked.
        for (const platform::GraphicControl* c : *movidos)
            if (c->Kind() == TObjeto::kClaseControl) {
                const auto* o = static_cast<const TObjeto*>(c);
                contar(o);
                if (std::find(desordenados_.begin(), desordenados_.end(), o->TipoObjeto) == desordenados_.end())
                    desordenados_.push_back(o->TipoObjeto);
            }
    ordinalesContados_ = controles;
    movimientosContados_ = pnlFondo->Moves();
}

void TfrmDesk::OrdenarTipo(std::int16_t tipo) const
{
    const auto it = std::find(desordenados_.begin(), desordenados_.end(), tipo);
    if (it == desordenados_.end())
        return;
    desordenados_.erase(it);
    std::int32_t ordinal = 0;
    pnlFondo->ForEachOfKind<TObjeto>(TObjeto::kClaseControl, [this, tipo, &ordinal](const TObjeto* o) {
        if (o->TipoObjeto == tipo)
            ordinales_[o] = ++ordinal;
    });
}

std::int32_t TfrmDesk::ContarObjetosDeTipo(std::int16_t tipo) const
{
    if (ordinalesFijos_) {
        ContarOrdinales();
        const auto it = cuentas_.find(tipo);
        return it == cuentas_.end() ? 0 : it->second;
    }
    std::int32_t cuenta = 0;
    pnlFondo->ForEachOfKind<TObjeto>(TObjeto::kClaseControl, [&cuenta, tipo](const TObjeto* o) {
        cuenta += o->TipoObjeto == tipo;
    });
    return cuenta;
}

std::int32_t TfrmDesk::ObtenerOrdinalObjeto(const TObjeto* objeto) const
{
    if (ordinalesFijos_) {
        ContarOrdinales();
        OrdenarTipo(objeto->TipoObjeto);
        if (const auto it = ordinales_.find(objeto); it != ordinales_.end())
            return it->second;
    }
    std::int32_t cuenta = 0;
    for (TObjeto* o : Objetos()) {
        if (o->TipoObjeto != objeto->TipoObjeto)
            continue;
        ++cuenta;
        if (o == objeto)
            return cuenta;
    }
    MessageBox(LoadStr(402), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    return cuenta;
}

void TfrmDesk::FormShow()
{
    // A desk just read has its network redrawn already; a repeat that would begin with the
    // state the first one began with draws the same picture, so it is left out.
    if (fondoDeRedibujo_ && lienzoFondo_ && EstadoDe(*lienzoFondo_) == estadoInicioRedibujo_)
        return;
    ActualizarDibujo();
}

TfrmDesk::stEstadoLienzo TfrmDesk::EstadoDe(const Canvas& c)
{
    return {c.Pen.Color, c.Pen.Width, c.Pen.Style, c.Brush.Style};
}

void TfrmDesk::FormActivate()
{
    principal_->SeleccionarHerramienta(HerramientaActual);
    principal_->cmdZoomMas->setEnabled(PorcentajeZoom < 100);
    principal_->cmdZoomMenos->setEnabled(PorcentajeZoom > 20);
    principal_->pcTools->setEnabled(!ModoResultadosET);
    principal_->cmdDeshacer->setEnabled(PilaDeshacer.size() > 1);
    principal_->cmdGuardarArchivoPreproceso->setEnabled(true);
    principal_->ActualizarBibliotecaAplicacion(this);
    principal_->MostrarEstado(TextoEstado);
    // The desk's Edit group joins the main window's menu bar, before the Window group.
    principal_->menuBar()->insertMenu(principal_->mnuVentana->menuAction(), mnuEdicion);
    AssignAccelerators(principal_->menuBar());
    HabilitarAtajos(true);
}

void TfrmDesk::FormDeactivate()
{
    principal_->cmdGuardarArchivoPreproceso->setEnabled(false);
    principal_->menuBar()->removeAction(mnuEdicion->menuAction());
    HabilitarAtajos(false);
}

void TfrmDesk::HabilitarAtajos(bool habilitar)
{
    // A key of a desk's own window would answer only while the keyboard is inside the desk.
    for (QAction* a : {mnuDeshacerOculto, mnuCopiarOculto, mnuPegarOculto, mnuBorrarOculto}) {
        if (habilitar)
            principal_->addAction(a);
        else
            principal_->removeAction(a);
    }
}

bool TfrmDesk::FormCloseQuery()
{
    if (ProyectoGuardado)
        return true;
    // The question names this desk: it is brought forward first, so the user sees which.
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
    const std::string nombre = PathForMessage(PathFromQ(NombreMostrado(NombreFicheroPCS)));
    switch (MessageBox(LoadStr(310) + nombre + "?", LoadStr(311), MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL)) {
    case IDNO:
        return true;
    case IDYES:
        return GuardarFicheroPCS("");
    default:
        return false;
    }
}

void TfrmDesk::FormClose()
{
    principal_->cmdGuardarArchivoPreproceso->setEnabled(false);
    principal_->pcTools->setEnabled(true);
    principal_->cmdDeshacer->setEnabled(false);
    principal_->menuBar()->removeAction(mnuEdicion->menuAction());
}

void TfrmDesk::CerrarSinPreguntar()
{
    cerrarSinPreguntar_ = true;
    close();
}

void TfrmDesk::closeEvent(QCloseEvent* event)
{
    if (!cerrarSinPreguntar_ && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QMdiSubWindow::closeEvent(event);
}

void TfrmDesk::DeseleccionarTodo()
{
    // Elements whose pictures can show again what they had before the marks are not drawn.
    // A pipe so deselected does not draw its lines again either (the background has them, in
    // pens it sets itself); but the background's next drawing starts with the pen the last
    // drawing left, so of each run of them the last one still draws, before the next element
    // that may draw on the background and at the end.
    TObjeto* pendiente = nullptr;
    for (TObjeto* o : Objetos()) {
        if (!o->Seleccionado)
            continue;
        if (o->SeleccionSoloEnSuImagen() && o->QuitarSeleccionSinDibujar())
            continue;
        if (o->RedibujadoEnteroPorLaRed() && o->QuitarSeleccionSinDibujar()) {
            pendiente = o;
            continue;
        }
        if (!o->SeleccionSoloEnSuImagen()) {
            if (pendiente)
                pendiente->Recolocar();
            pendiente = nullptr;
        }
        o->AsignarSeleccionado(false);
    }
    if (pendiente)
        pendiente->Recolocar();
}

void TfrmDesk::DeseleccionarAntesDelRedibujo()
{
    // Elements that the redraw draws whole again are only marked. The background's next
    // drawing starts with the pen the last drawing left, so of each run of them the last one
    // still draws, before the next element that draws itself.
    TObjeto* pendiente = nullptr;
    for (TObjeto* o : Objetos()) {
        if (!o->Seleccionado)
            continue;
        // Its picture alone is drawn again, and it draws nothing on the background.
        if (o->ImagenRedibujadaPorLaRed()) {
            o->Seleccionado = false;
            continue;
        }
        if (o->RedibujadoEnteroPorLaRed()) {
            o->Seleccionado = false;
            pendiente = o;
            continue;
        }
        if (pendiente)
            pendiente->Recolocar();
        pendiente = nullptr;
        o->AsignarSeleccionado(false);
    }
    if (pendiente)
        pendiente->Recolocar();
}

