// The desk's Edit group: undo snapshots and undo, copy, paste and delete.
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "model/ServiciosControl.h"
#include "model/FormatoProyecto.h"
#include "platform/Accelerators.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/PanelSinRepintar.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {
constexpr std::size_t kMaxInstantaneas = 11;
}

void TfrmDesk::CrearMenuEdicion()
{
    mnuEdicion = new QMenu(ToQ(LoadStr(303)), this);
    mnuEdicion->setObjectName("mnuEdicion");
    auto entrada = [this](const char* nombre, int mensaje) {
        QAction* a = mnuEdicion->addAction(ToQ(LoadStr(mensaje)));
        a->setObjectName(nombre);
        return a;
    };
    mnuDeshacer = entrada("mnuDeshacer", 375);
    mnuCopiar = entrada("mnuCopiar", 304);
    mnuPegar = entrada("mnuPegar", 305);
    mnuBorrar = entrada("mnuBorrar", 306);
    mnuNumerarObjetos = entrada("mnuNumerarObjetos", 354);
    AssignAccelerators(mnuEdicion);
    connect(mnuEdicion, &QMenu::aboutToShow, this, &TfrmDesk::mnuEdicionClick);
    connect(mnuDeshacer, &QAction::triggered, this, &TfrmDesk::mnuDeshacerClick);
    connect(mnuCopiar, &QAction::triggered, this, &TfrmDesk::mnuCopiarClick);
    connect(mnuPegar, &QAction::triggered, this, &TfrmDesk::mnuPegarClick);
    connect(mnuBorrar, &QAction::triggered, this, &TfrmDesk::mnuBorrarClick);
    connect(mnuNumerarObjetos, &QAction::triggered, this, &TfrmDesk::mnuNumerarObjetosClick);

    // Hidden twins that carry the shortcuts whatever the state of the visible entries. The
    // main window holds those of its active desk (HabilitarAtajos), so that they answer
    // wherever the keyboard is in it: the menu bar keeps it after a menu is closed with Esc.
    // They answer only there: a window of its own (the object library floating over the main
    // window, a viewer) keeps its keys, so a Delete pressed in the library never deletes
    // the desk's elements.
    auto oculta = [this](const char* nombre, const QKeySequence& tecla, void (TfrmDesk::*orden)()) {
        auto* a = new QAction(this);
        a->setObjectName(nombre);
        a->setShortcut(tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, orden);
        return a;
    };
    mnuDeshacerOculto = oculta("mnuDeshacerOculto", QKeySequence(Qt::CTRL | Qt::Key_Z), &TfrmDesk::mnuDeshacerClick);
    mnuCopiarOculto = oculta("mnuCopiarOculto", QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmDesk::mnuCopiarClick);
    mnuPegarOculto = oculta("mnuPegarOculto", QKeySequence(Qt::CTRL | Qt::Key_V), &TfrmDesk::mnuPegarClick);
    mnuBorrarOculto = oculta("mnuBorrarOculto", QKeySequence(Qt::Key_Delete), &TfrmDesk::mnuBorrarClick);
}

std::string TfrmDesk::NuevoFicheroDeshacer() const
{
    // Names come from the same random numbers as the link ids, after this run's mark, so that a
    // later start clears them if this run is killed; a name already on disk (another desk's)
    // or held by this stack is drawn again.
    for (;;) {
        const std::string fichero = principal_->FicheroPropio(IntToStr(ObtenerNuevoIdTipo()) + ".tmp");
        if (FileExists(fichero))
            continue;
        bool usado = false;
        for (const stDatosUndo& d : PilaDeshacer)
            usado = usado || d.Fichero == fichero;
        if (!usado)
            return fichero;
    }
}

void TfrmDesk::GuardarDeshacer(const std::string& descripcion)
{
    // Whatever happens to the snapshot, the project has changed.
    ProyectoGuardado = false;
    cambioSinPaso_ = false;
    stDatosUndo instantanea{NuevoFicheroDeshacer(), descripcion, {}};
    // Written over the last snapshot, from its start: the buffer already has about the size
    // the records need, so they are copied into place instead of growing it a field at a time,
    // and its bytes are not cleared first (a pass over megabytes of a large network's memory);
    // what the new snapshot does not reach is cut.
    MemoryStream datos(std::move(memoriaInstantanea_));
    try {
        TFormatoProyecto(*this).Escribir(datos, true, 1, 1);
        datos.SetSize(datos.Position());
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    try {
        // The snapshot goes with the desk, so it is not forced to the disk.
        SaveFile(instantanea.Fichero, datos.Bytes(), Durability::WorkingFile);
    } catch (const Exception& e) {
        // The step is kept in memory, so undo still goes back one change at a time; the user
        // hears of it once, not at every edit.
        if (!avisoDeshacerEnMemoria_)
            MessageBox(LoadStr(24900) + "\n" + e.Message(), LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
        avisoDeshacerEnMemoria_ = true;
        instantanea.Fichero.clear();
        instantanea.Datos = datos.Bytes();
    }
    memoriaInstantanea_ = datos.TakeBytes();
    if (PilaDeshacer.size() >= kMaxInstantaneas) {
        if (FileExists(PilaDeshacer.front().Fichero))
            DeleteFile(PilaDeshacer.front().Fichero);
        PilaDeshacer.erase(PilaDeshacer.begin());
    }
    PilaDeshacer.push_back(std::move(instantanea));
    ActualizarBotonDeshacer();
    principal_->ActualizarBibliotecaAplicacion(this);
}

void TfrmDesk::GuardarDeshacerSiCambiado(const std::string& descripcion)
{
    if (cambioSinPaso_)
        GuardarDeshacer(descripcion);
}

bool TfrmDesk::LeerInstantanea(const stDatosUndo& instantanea)
{
    if (instantanea.Fichero.empty()) {
        MemoryStream datos(instantanea.Datos);
        return LeerDatosPCS(datos, 1, 1, false, false);
    }
    return LeerObjetosPCS(instantanea.Fichero, 1, 1, false, false);
}

void TfrmDesk::ActualizarBotonDeshacer()
{
    if (principal_->DeskActivo() == this)
        principal_->cmdDeshacer->setEnabled(PilaDeshacer.size() > 1);
}

int TfrmDesk::BorrarObjetos(bool soloSeleccionados)
{
    int borrados = 0;
    // Last first. Destroying an element can destroy others (a node takes or frees its pipes)
    // and add new ones at the end (the free ends of pipes), which are never selected: a
    // selection is looked for further down from the place of the last one destroyed, all
    // the elements afresh from the top.
    const std::vector<platform::GraphicControl*>& controles = pnlFondo->Controls();
    std::size_t hasta = controles.size();
    for (;;) {
        TObjeto* victima = nullptr;
        hasta = soloSeleccionados ? std::min(hasta, controles.size()) : controles.size();
        while (hasta > 0) {
            auto* o = dynamic_cast<TObjeto*>(controles[--hasta]);
            // An element that belongs to another (a block's port) is erased only with it.
            if (o && (!soloSeleccionados || (o->Seleccionado && !o->Contenedor()))) {
                victima = o;
                break;
            }
        }
        if (!victima)
            return borrados;
        delete victima;
        ++borrados;
    }
}

std::vector<TObjeto*> TfrmDesk::Seleccion() const
{
    std::vector<TObjeto*> seleccion;
    for (TObjeto* o : Objetos())
        if (o->Seleccionado)
            seleccion.push_back(o);
    return seleccion;
}

void TfrmDesk::VaciarDesk()
{
    EdicionActiva = false;
    BorrarObjetos(false);
    DibujarFondo();
    EdicionActiva = true;
    // The ids are gathered afresh from what is read next.
    idsEnlace_.clear();
    idsEnlaceReunidos_ = false;
}

void TfrmDesk::mnuDeshacerClick()
{
    // While the desk shows space-time results its network stays as the viewer found it.
    if (ModoResultadosET)
        return;
    if (PilaDeshacer.size() < 2)
        return;
    const stDatosUndo& anterior = PilaDeshacer[PilaDeshacer.size() - 2];
    if (!anterior.Fichero.empty() ? FileExists(anterior.Fichero) : !anterior.Datos.empty()) {
        VaciarDesk();
        if (!LeerInstantanea(anterior)) {
            // The earlier state cannot be read back: the current one is restored and the
            // history stays as it was. The desk is now what the last step holds, so a change
            // made since without a step of its own is gone with the rest.
            VaciarDesk();
            LeerInstantanea(PilaDeshacer.back());
            DeseleccionarTodo();
            cambioSinPaso_ = false;
            return;
        }
        if (FileExists(PilaDeshacer.back().Fichero))
            DeleteFile(PilaDeshacer.back().Fichero);
        DeseleccionarTodo();
        ProyectoGuardado = false;
        cambioSinPaso_ = false;
    }
    PilaDeshacer.pop_back();
    ActualizarBotonDeshacer();
    principal_->ActualizarBibliotecaAplicacion(this);
}

void TfrmDesk::mnuEdicionClick()
{
    bool haySeleccion = false;
    for (TObjeto* o : Objetos())
        haySeleccion = haySeleccion || o->Seleccionado;
    mnuCopiar->setEnabled(haySeleccion);
    mnuBorrar->setEnabled(haySeleccion && !ModoResultadosET);
    mnuPegar->setEnabled(FileExists(principal_->FicheroCopyPaste) && !ModoResultadosET);
    mnuDeshacer->setEnabled(PilaDeshacer.size() > 1 && !ModoResultadosET);
    mnuDeshacer->setText(ToQ(LoadStr(375) + " "));
    AssignAccelerators(mnuEdicion);
}

void TfrmDesk::mnuCopiarClick()
{
    try {
        EscribirObjetosPCS(principal_->FicheroCopyPaste, false, 1, 1);
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    DesplazamientoPegadoX = DesplazamientoPegadoY = 0;
}

void TfrmDesk::mnuPegarClick()
{
    if (ModoResultadosET)
        return;
    if (!FileExists(principal_->FicheroCopyPaste))
        return;
    DesplazamientoPegadoX += 10;
    DesplazamientoPegadoY += 10;
    // Reading the copy ends with a redraw of the network, whatever the reading meets; the
    // panel is repainted once, after it.
    bool pegado = false;
    {
        TPanelSinRepintar sinRepintar(pnlFondo);
        const std::vector<TObjeto*> seleccion = Seleccion();
        DeseleccionarAntesDelRedibujo();
        pegado = LeerObjetosPCS(principal_->FicheroCopyPaste, DesplazamientoPegadoX, DesplazamientoPegadoY, true);
        if (!pegado)
            for (TObjeto* o : seleccion)
                o->AsignarSeleccionado(true);
    }
    // A copy that was refused changed nothing: no step, and the next paste lands where this
    // one would have.
    if (!pegado) {
        DesplazamientoPegadoX -= 10;
        DesplazamientoPegadoY -= 10;
        return;
    }
    GuardarDeshacer(LoadStr(355));
}

void TfrmDesk::mnuBorrarClick()
{
    if (ModoResultadosET)
        return;
    // The redraw that destroyed pipes and volumes ask for is made once, when every element of
    // the selection is gone (the background's drawing carries the pen it leaves into the next
    // one, so it is still made).
    borrandoSeleccion_ = true;
    redibujoPendiente_ = false;
    std::vector<const TObjeto*> referidos;
    for (TObjeto* o : Objetos()) {
        referidos.clear();
        o->ObjetosReferidos(referidos);
        for (const TObjeto* r : referidos)
            referentes_[r].push_back(o);
    }
    const int borrados = BorrarObjetos(true);
    borrandoSeleccion_ = false;
    referentes_.clear();
    nuevosAlBorrar_.clear();
    if (redibujoPendiente_)
        ActualizarDibujo();
    if (borrados > 0)
        GuardarDeshacer(LoadStr(356));
    ActualizarDibujo();
    // The common numbers of controllers, 1-D tables and decisors may have changed.
    RecolocarControles(*this);
}

void TfrmDesk::BorrarFicherosDeshacer()
{
    for (const stDatosUndo& d : PilaDeshacer)
        if (FileExists(d.Fichero))
            DeleteFile(d.Fichero);
}
