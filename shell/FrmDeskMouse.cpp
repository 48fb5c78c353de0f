// Editing the network with the mouse and the arrow keys: selecting by click and rubber band,
// creating elements with the current tool, zooming, moving the selection and drawing pipes
// by dropping one node on another.
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <unordered_set>

#include "model/Cilindro.h"
#include "model/DepositoBase.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/UnionADepositoBase.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "platform/Resources.h"
#include "platform/Shape.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {

constexpr std::int16_t kNodoIndefinido = 24;

QCursor CursorArrastreDefecto() { return QCursor(Qt::DragMoveCursor); }

} // namespace

void TfrmDesk::EnlazarEventosObjeto(TObjeto* objeto)
{
    objeto->OnMouseDown = [this](GraphicControl* s, MouseButton b, int shift, int x, int y) {
        imgPlantillaMouseDown(s, b, shift, x, y);
    };
    objeto->OnDragOver = [this](GraphicControl* s, DragSource* source, int x, int y, bool& aceptar) {
        imgPlantillaDragOver(s, source, x, y, aceptar);
    };
    objeto->OnDragDrop = [this](GraphicControl* s, DragSource* source, int x, int y) {
        imgPlantillaDragDrop(s, source, x, y);
    };
    objeto->OnEndDrag = [this](GraphicControl* s, DragSource* target, bool aceptado) {
        imgPlantillaEndDrag(s, target, aceptado);
    };
    objeto->OnDblClick = [this](GraphicControl* s) { imgPlantillaDblClick(s); };
}

void TfrmDesk::imgPlantillaMouseDown(GraphicControl* sender, MouseButton boton, int shift, int x, int y)
{
    auto* objeto = dynamic_cast<TObjeto*>(sender);
    if (!objeto)
        return;
    if (boton == MouseButton::Left || boton == MouseButton::Right) {
        if (shift & ssShift) {
            objeto->AsignarSeleccionado(!objeto->Seleccionado);
        } else if (!objeto->Seleccionado) {
            DeseleccionarTodo();
            objeto->AsignarSeleccionado(true);
        }
    }
    if (boton == MouseButton::Left && !(shift & ssDouble)) {
        ArrastreX = x;
        ArrastreY = y;
        objeto->DragCursor = CursorArrastreDefecto();
        objeto->BeginDrag(false);
    }
}

namespace {

// Which drop a dragged element S would make on a target T, by the first rule whose classes
// match. Only rules whose classes exist are here; anything else is refused.
enum class TReglaArrastre { Ninguna, MismoObjeto, Nodos, UnionDeposito, CilindroMotor };

TReglaArrastre ReglaArrastre(TObjeto* s, TObjeto* t)
{
    // Elements of two desks never meet: no element may refer to one of another desk.
    if (!s || !t || s->Desk != t->Desk)
        return TReglaArrastre::Ninguna;
    if (s == t)
        return TReglaArrastre::MismoObjeto;
    if (dynamic_cast<TNodoBase*>(s) && dynamic_cast<TNodoBase*>(t))
        return TReglaArrastre::Nodos;
    if (dynamic_cast<TUnionADepositoBase*>(s) && dynamic_cast<TDepositoBase*>(t))
        return TReglaArrastre::UnionDeposito;
    if ((dynamic_cast<TCilindro4T*>(s) && dynamic_cast<TMotor4T*>(t)) ||
        (dynamic_cast<TCilindro2T*>(s) && dynamic_cast<TMotor2T*>(t)))
        return TReglaArrastre::CilindroMotor;
    return TReglaArrastre::Ninguna;
}

} // namespace

void TfrmDesk::imgPlantillaDragOver(GraphicControl* sender, DragSource* source, int, int, bool& aceptar)
{
    auto* t = dynamic_cast<TObjeto*>(sender);
    auto* s = dynamic_cast<TObjeto*>(source);
    aceptar = false;
    switch (ReglaArrastre(s, t)) {
    case TReglaArrastre::MismoObjeto:
        aceptar = !dynamic_cast<TTubo*>(s);
        break;
    case TReglaArrastre::Nodos: {
        auto* ns = static_cast<TNodoBase*>(s);
        auto* nt = static_cast<TNodoBase*>(t);
        aceptar = !nt->EstaCompleto() &&
                  (!ns->EstaCompleto() || (ns->TipoObjeto == kNodoIndefinido && nt->TipoObjeto != kNodoIndefinido));
        if (aceptar)
            s->DragCursor = LoadCursorResource(ns->TipoObjeto == kNodoIndefinido ? "ASIGNAR_INDEF" : "CREAR_TUBO");
        break;
    }
    case TReglaArrastre::UnionDeposito: {
        auto* u = static_cast<TUnionADepositoBase*>(s);
        auto* d = static_cast<TDepositoBase*>(t);
        TDepositoBase* principal = u->ObtenerDepositoPrincipal();
        // Moving a connection from one volume to another goes through the owner dialog, which
        // is not part of the program yet: such a drop is refused rather than doing nothing.
        aceptar = d->EsUnionPermitida(u) && (!principal || principal == d);
        if (aceptar)
            s->DragCursor = LoadCursorResource(principal == d ? "MOVER_UNION" : "ADD_UNION");
        break;
    }
    case TReglaArrastre::CilindroMotor:
        aceptar = static_cast<TCilindro*>(s)->ObtenerMotor() != static_cast<TMotor*>(t);
        if (aceptar)
            s->DragCursor = LoadCursorResource("ADD_UNION");
        break;
    case TReglaArrastre::Ninguna:
        break;
    }
}

void TfrmDesk::imgPlantillaDragDrop(GraphicControl* sender, DragSource* source, int x, int y)
{
    auto* t = dynamic_cast<TObjeto*>(sender);
    auto* s = dynamic_cast<TObjeto*>(source);
    switch (ReglaArrastre(s, t)) {
    case TReglaArrastre::MismoObjeto:
        MoverSeleccion(x - ArrastreX, y - ArrastreY, false);
        break;
    case TReglaArrastre::Nodos: {
        auto* ns = static_cast<TNodoBase*>(s);
        auto* nt = static_cast<TNodoBase*>(t);
        if (ns->EstaCompleto() && ns->TipoObjeto == kNodoIndefinido && !nt->EstaCompleto() &&
            nt->TipoObjeto != kNodoIndefinido) {
            // The free pipe end moves to the target; the emptied node goes when its drag ends.
            ns->TransferirTubos(nt);
            ns->SetVisible(false);
            ActualizarDibujo();
            GuardarDeshacer(LoadStr(315));
        } else {
            auto* tubo = new TTubo(this, 0, 0, ns, nt);
            tubo->Recolocar();
            GuardarDeshacer(LoadStr(316));
        }
        break;
    }
    case TReglaArrastre::UnionDeposito: {
        auto* u = static_cast<TUnionADepositoBase*>(s);
        auto* d = static_cast<TDepositoBase*>(t);
        if (u->ObtenerDepositoPrincipal() == d) {
            if (d->MoverUnion(u, x, y)) {
                ActualizarDibujo();
                GuardarDeshacer(LoadStr(387));
            }
        } else if (!u->ObtenerDepositoPrincipal()) {
            d->AgregarUnion(u);
            ActualizarDibujo();
            GuardarDeshacer(LoadStr(387));
        }
        break;
    }
    case TReglaArrastre::CilindroMotor: {
        auto* cilindro = static_cast<TCilindro*>(s);
        if (cilindro->ObtenerMotor() &&
            MessageBox(LoadStr(412), LoadStr(405), MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) == IDNO)
            break;
        // The cylinder stays where it was dropped; the placing point is not used here.
        static_cast<TMotor*>(t)->AnadirCilindro(cilindro);
        // No undo snapshot for this link, but the project has changed all the same.
        ProyectoGuardado = false;
        break;
    }
    case TReglaArrastre::Ninguna:
        break;
    }
}

void TfrmDesk::imgPlantillaEndDrag(GraphicControl* sender, DragSource*, bool)
{
    auto* nodo = dynamic_cast<TNodoBase*>(sender);
    if (!nodo)
        return;
    nodo->DragCursor = CursorArrastreDefecto();
    if (!nodo->Visible())
        delete nodo;
}

void TfrmDesk::imgPlantillaDblClick(GraphicControl* sender)
{
    QMenu* menu = sender->PopupMenu;
    if (!menu)
        return;
    // The menu's opening handler sets which entries are enabled and which is the default.
    emit menu->aboutToShow();
    QAction* elegida = nullptr;
    for (QAction* a : menu->actions()) {
        if (a == menu->defaultAction()) {
            elegida = a;
            break;
        }
        if (QMenu* sub = a->menu(); sub && sub->defaultAction()) {
            elegida = sub->defaultAction();
            break;
        }
    }
    if (elegida)
        elegida->trigger();
}

void TfrmDesk::imgFondoMouseDown(MouseButton boton, int shift, int x, int y)
{
    if (x > RangoHorizontal() || y > RangoVertical() || boton != MouseButton::Left)
        return;
    if (HerramientaActual == 999) {
        RecuadroActivo = true;
        RecuadroOrigenX = x;
        RecuadroOrigenY = y;
        RecuadroIzquierda = RecuadroArriba = RecuadroDerecha = RecuadroAbajo = 0;
        if (!(shift & ssShift))
            DeseleccionarTodo();
        return;
    }
    DeseleccionarTodo();
    if (HerramientaActual == 7 || HerramientaActual == 8) {
        CambiarZoom(HerramientaActual, x, y);
        return;
    }
    // An unrecognised code is reported by the creation itself, and the tool stays.
    if (!CrearObjetoPorTipo(this, HerramientaActual, x, y))
        return;
    GuardarDeshacer(LoadStr(314));
    if (!(shift & ssShift))
        principal_->SeleccionarHerramienta(999);
}

void TfrmDesk::imgFondoMouseMove(int, int x, int y)
{
    if (!RecuadroActivo)
        return;
    RecuadroIzquierda = std::min(RecuadroOrigenX, x);
    RecuadroDerecha = std::max(RecuadroOrigenX, x);
    RecuadroArriba = std::min(RecuadroOrigenY, y);
    RecuadroAbajo = std::max(RecuadroOrigenY, y);
    shpRecuadroSeleccion->SetVisible(true);
    shpRecuadroSeleccion->BringToFront();
    shpRecuadroSeleccion->SetBounds(RecuadroIzquierda, RecuadroArriba, RecuadroDerecha - RecuadroIzquierda,
                                    RecuadroAbajo - RecuadroArriba);
}

void TfrmDesk::imgFondoMouseUp(MouseButton, int, int, int)
{
    if (!RecuadroActivo)
        return;
    RecuadroActivo = false;
    shpRecuadroSeleccion->SetVisible(false);
    if (RecuadroIzquierda != RecuadroDerecha && RecuadroArriba != RecuadroAbajo)
        for (TObjeto* o : Objetos())
            o->SeleccionarPorRectangulo(RecuadroIzquierda, RecuadroArriba, RecuadroDerecha, RecuadroAbajo);
}

void TfrmDesk::imgFondoDragOver(DragSource* source, int, int, bool& aceptar)
{
    aceptar = false;
    if (ModoResultadosET)
        return;
    auto* s = dynamic_cast<TObjeto*>(source);
    if (s && s->Desk == this) {
        s->DragCursor = CursorArrastreDefecto();
        aceptar = true;
    }
}

void TfrmDesk::imgFondoDragDrop(DragSource* source, int x, int y)
{
    auto* s = dynamic_cast<TObjeto*>(source);
    if (!s || s->Desk != this)
        return;
    // The point where the element was grabbed lands on the drop point.
    MoverSeleccion(x - ArrastreX - s->Left(), y - ArrastreY - s->Top(), true);
}

void TfrmDesk::MoverSeleccion(int dx, int dy, bool)
{
    std::vector<TObjeto*> seleccion;
    BuscarObjetosPorTipo<TObjeto>(seleccion, true, true);
    int izquierda = 35000, arriba = 35000, derecha = 0, abajo = 0;
    for (TObjeto* o : seleccion) {
        izquierda = std::min(izquierda, o->Left());
        arriba = std::min(arriba, o->Top());
        derecha = std::max(derecha, o->Left() + o->Width());
        abajo = std::max(abajo, o->Top() + o->Height());
    }
    if (izquierda + dx < 0)
        dx = -izquierda;
    if (derecha + dx > RangoHorizontal())
        dx = RangoHorizontal() - derecha;
    if (arriba + dy < 0)
        dy = -arriba;
    if (abajo + dy > RangoVertical())
        dy = RangoVertical() - abajo;

    // Each element moves once, even when several selected elements would carry it along.
    std::unordered_set<TObjeto*> movidos;
    auto mover = [&](TObjeto* o) {
        if (!movidos.insert(o).second)
            return;
        o->SetBounds(o->Left() + dx, o->Top() + dy, o->Width(), o->Height());
        o->Recolocar();
    };
    for (TObjeto* o : seleccion) {
        if (auto* u = dynamic_cast<TUnionADepositoBase*>(o)) {
            // A connection on a volume goes with its volume, which places it on its border.
            TDepositoBase* principal = u->ObtenerDepositoPrincipal();
            if (!principal)
                mover(o);
            else if (!principal->Seleccionado)
                mover(principal);
            continue;
        }
        mover(o);
    }
    GuardarDeshacer(LoadStr(317));
    ActualizarDibujo();
}

bool TfrmDesk::FormKeyDown(int tecla)
{
    int dx = 0, dy = 0;
    switch (tecla) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
    }
    std::vector<TObjeto*> seleccion;
    BuscarObjetosPorTipo<TObjeto>(seleccion, true, true);
    if (seleccion.empty())
        return true;
    TObjeto* s = seleccion.front();
    ArrastreX = ArrastreY = 0;
    imgFondoDragDrop(s, s->Left() + dx, s->Top() + dy);
    return true;
}
