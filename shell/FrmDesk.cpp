#include "shell/FrmDesk.h"

#include <QCloseEvent>
#include <algorithm>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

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
} // namespace

TfrmDesk::TfrmDesk(TfrmPrincipal* principal) : QMdiSubWindow(nullptr), principal_(principal)
{
    FormCreate();
    ++ContadorProyectosNuevos;
    NombreFicheroPCS = "unnamed" + IntToStr(ContadorProyectosNuevos) + ".pcs";
    NombreFicheroDatos = ChangeFileExt(NombreFicheroPCS, ".VETRA");
    AsignarTitulo();
    ProyectoGuardado = true;
}

TfrmDesk::TfrmDesk(const std::string& fichero, TfrmPrincipal* principal) : QMdiSubWindow(nullptr), principal_(principal)
{
    FormCreate();
    if (UpperCase(ExtractFileExt(fichero)) == ".PCS") {
        NombreFicheroPCS = fichero;
        NombreFicheroDatos = ChangeFileExt(fichero, ".VETRA");
    } else {
        NombreFicheroDatos = fichero;
        NombreFicheroPCS = ChangeFileExt(fichero, ".PCS");
    }
    AsignarTitulo();
    ProyectoGuardado = true;
}

TfrmDesk::~TfrmDesk()
{
    // Elements destroyed with the window delete their pipes instead of leaving free ends.
    EdicionActiva = false;
    // Last first; a node may take its pipes with it, so the panel is looked at afresh each time.
    for (;;) {
        const std::vector<GraphicControl*>& controles = pnlFondo->Controls();
        auto it = std::find_if(controles.rbegin(), controles.rend(),
                               [](GraphicControl* c) { return dynamic_cast<TObjeto*>(c) != nullptr; });
        if (it == controles.rend())
            break;
        delete *it;
    }
    delete shpRecuadroSeleccion;
}

bool TfrmDesk::PuedeAbrir(const std::string&)
{
    // Neither project files nor solver case files can be read onto a desk yet.
    return false;
}

void TfrmDesk::FormCreate()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Desk");
    setWindowIcon(QIcon(QPixmap(1, 1)));
    scrFondo = new QScrollArea(this);
    scrFondo->setObjectName("scrFondo");
    scrFondo->setWidgetResizable(false);
    scrFondo->setBackgroundRole(QPalette::Dark);
    pnlFondo = new ControlPanel;
    pnlFondo->setObjectName("pnlFondo");
    scrFondo->setWidget(pnlFondo);
    setWidget(scrFondo);

    EdicionActiva = true;
    HerramientaActual = 999;
    RecuadroActivo = false;
    PorcentajeZoom = 100;
    if (principal_->IsLittle)
        pnlFondo->resize(kRangoPequenoH, kRangoPequenoV);
    else
        pnlFondo->resize(kRangoNormalH, kRangoNormalV);
    DesplazamientoPegadoX = DesplazamientoPegadoY = 0;
    ModoResultadosET = false;

    pnlFondo->setFocusPolicy(Qt::ClickFocus);
    shpRecuadroSeleccion = new Shape(pnlFondo);
    shpRecuadroSeleccion->SetVisible(false);

    pnlFondo->OnBackgroundMouseDown = [this](MouseButton b, int shift, int x, int y) { imgFondoMouseDown(b, shift, x, y); };
    pnlFondo->OnBackgroundMouseMove = [this](int shift, int x, int y) { imgFondoMouseMove(shift, x, y); };
    pnlFondo->OnBackgroundMouseUp = [this](MouseButton b, int shift, int x, int y) { imgFondoMouseUp(b, shift, x, y); };
    pnlFondo->OnBackgroundDragOver = [this](DragSource* s, int x, int y, bool& aceptar) { imgFondoDragOver(s, x, y, aceptar); };
    pnlFondo->OnBackgroundDragDrop = [this](DragSource* s, int x, int y) { imgFondoDragDrop(s, x, y); };
    pnlFondo->OnKeyDown = [this](QKeyEvent* e) {
        if (!FormKeyDown(e->key()))
            e->ignore();
    };
}

void TfrmDesk::AsignarTitulo()
{
    const std::string nombre = ExtractFileName(NombreFicheroPCS);
    setWindowTitle(ToQ(UpperCase(ChangeFileExt(nombre, ""))));
}

Canvas& TfrmDesk::LienzoFondo()
{
    if (!lienzoFondo_)
        lienzoFondo_ = std::make_unique<Canvas>(&imgFondo());
    return *lienzoFondo_;
}

int TfrmDesk::RangoHorizontal() const { return pnlFondo->width(); }
int TfrmDesk::RangoVertical() const { return pnlFondo->height(); }

std::vector<TObjeto*> TfrmDesk::Objetos() const { return BuscarObjetosPorTipo<TObjeto>(); }

std::int32_t TfrmDesk::ObtenerOrdinalObjeto(const TObjeto* objeto) const
{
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

void TfrmDesk::FormShow() { ActualizarDibujo(); }

void TfrmDesk::FormActivate()
{
    principal_->SeleccionarHerramienta(HerramientaActual);
    principal_->cmdZoomMas->setEnabled(PorcentajeZoom < 100);
    principal_->cmdZoomMenos->setEnabled(PorcentajeZoom > 20);
    principal_->pcTools->setEnabled(!ModoResultadosET);
}

void TfrmDesk::FormDeactivate() {}

bool TfrmDesk::FormCloseQuery()
{
    if (ProyectoGuardado)
        return true;
    const std::string nombre = UpperCase(ChangeFileExt(ExtractFileName(NombreFicheroPCS), ""));
    switch (MessageBox(LoadStr(310) + nombre + "?", LoadStr(311), MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL)) {
    case IDNO:
        return true;
    case IDYES:
        // Saving a project is not available yet, so the desk stays open with its changes.
        return false;
    default:
        return false;
    }
}

void TfrmDesk::FormClose()
{
    principal_->pcTools->setEnabled(true);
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
    for (TObjeto* o : Objetos())
        if (o->Seleccionado)
            o->AsignarSeleccionado(false);
}
