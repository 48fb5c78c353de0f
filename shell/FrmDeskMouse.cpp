// Editing the network with the mouse and the arrow keys: selecting by click and rubber band,
// creating elements with the current tool, zooming, moving the selection and drawing pipes
// by dropping one node on another.
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/ReglasArrastre.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "platform/Resources.h"
#include "platform/Shape.h"
#include "shell/FrmDesk.h"
#include "shell/PanelSinRepintar.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {

QCursor CursorArrastreDefecto() { return QCursor(Qt::DragMoveCursor); }

} // namespace

void TfrmDesk::EnlazarEventosObjeto(TObjeto* objeto)
{
    if (borrandoSeleccion_)
        nuevosAlBorrar_.push_back(objeto);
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

// Two elements of different desks never meet: no element may refer to one of another desk.
bool MismoDesk(const TObjeto* s, const TObjeto* t) { return s && t && s->Desk == t->Desk; }

} // namespace

void TfrmDesk::imgPlantillaDragOver(GraphicControl* sender, DragSource* source, int, int, bool& aceptar)
{
    auto* t = dynamic_cast<TObjeto*>(sender);
    auto* s = dynamic_cast<TObjeto*>(source);
    aceptar = false;
    if (!MismoDesk(s, t) || ModoResultadosET)
        return;
    if (s == t) {
        aceptar = s->SeMueveArrastrando();
        return;
    }
    const stReglaArrastre* regla = BuscarReglaArrastre(s, t);
    const char* cursor = regla ? regla->Acepta(s, t) : nullptr;
    aceptar = cursor != nullptr;
    if (aceptar && *cursor)
        s->DragCursor = LoadCursorResource(cursor);
}

void TfrmDesk::imgPlantillaDragDrop(GraphicControl* sender, DragSource* source, int x, int y)
{
    auto* t = dynamic_cast<TObjeto*>(sender);
    auto* s = dynamic_cast<TObjeto*>(source);
    if (!MismoDesk(s, t) || ModoResultadosET)
        return;
    if (s == t) {
        if (s->SeMueveArrastrando())
            MoverSeleccion(x - ArrastreX, y - ArrastreY, false);
        return;
    }
    const stReglaArrastre* regla = BuscarReglaArrastre(s, t);
    if (!regla || !regla->Acepta(s, t))
        return;
    const stResultadoSoltar resultado = regla->Soltar(s, t, x, y);
    if (!resultado.Cambio)
        return;
    // A dragged element that goes when its drag ends (a pipe end moved to another node) is no
    // part of the network the step holds.
    if (resultado.AlTerminarArrastre)
        pasoAlTerminarArrastre_ = resultado.Instantanea;
    else
        GuardarDeshacer(LoadStr(resultado.Instantanea));
}

void TfrmDesk::imgPlantillaEndDrag(GraphicControl* sender, DragSource*, bool)
{
    auto* objeto = dynamic_cast<TObjeto*>(sender);
    if (!objeto)
        return;
    objeto->DragCursor = CursorArrastreDefecto();
    if (objeto->RetirarTrasArrastre())
        delete objeto;
    if (const int paso = std::exchange(pasoAlTerminarArrastre_, 0))
        GuardarDeshacer(LoadStr(paso));
}

void TfrmDesk::imgPlantillaDblClick(GraphicControl* sender)
{
    QMenu* menu = sender->PopupMenu;
    if (!menu)
        return;
    pnlFondo->SetPopupComponent(sender);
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
    if (HerramientaActual == CodigoTipo::Seleccion) {
        RecuadroActivo = true;
        RecuadroOrigenX = x;
        RecuadroOrigenY = y;
        RecuadroIzquierda = RecuadroArriba = RecuadroDerecha = RecuadroAbajo = 0;
        if (!(shift & ssShift))
            DeseleccionarTodo();
        return;
    }
    DeseleccionarTodo();
    if (HerramientaActual == CodigoTipo::ZoomMas || HerramientaActual == CodigoTipo::ZoomMenos) {
        CambiarZoom(HerramientaActual, x, y);
        return;
    }
    // An unrecognised code is reported by the creation itself, and the tool stays.
    if (!CrearObjetoPorTipo(this, HerramientaActual, x, y))
        return;
    GuardarDeshacer(LoadStr(314));
    if (!(shift & ssShift))
        principal_->SeleccionarHerramienta(CodigoTipo::Seleccion);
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
    // An object of the library's tree; a group carries no file.
    if (!source->DraggedFile().empty()) {
        aceptar = true;
        return;
    }
    auto* s = dynamic_cast<TObjeto*>(source);
    if (s && s->Desk == this) {
        s->DragCursor = CursorArrastreDefecto();
        aceptar = true;
    }
}

void TfrmDesk::imgFondoDragDrop(DragSource* source, int x, int y)
{
    // Nothing lands on a desk that shows space-time results.
    if (ModoResultadosET)
        return;
    const std::string objeto = source->DraggedFile();
    if (!objeto.empty()) {
        // A library object is read as a paste, so only the dropped copy ends selected; the
        // reader reports its own errors. An object refused adds nothing and the selection
        // stays as it was, with no step saved.
        bool leido = false;
        {
            TPanelSinRepintar sinRepintar(pnlFondo);
            const std::vector<TObjeto*> seleccion = Seleccion();
            DeseleccionarAntesDelRedibujo();
            leido = LeerObjetosPCS(objeto, x, y, true);
            if (!leido)
                for (TObjeto* o : seleccion)
                    o->AsignarSeleccionado(true);
        }
        if (leido)
            GuardarDeshacer(LoadStr(318));
        return;
    }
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
        // An element placed by another (a connection on its volume) goes with it; when that one
        // is selected too, it moves in its own turn.
        TObjeto* portador = o->Portador();
        if (!portador)
            mover(o);
        else if (!portador->Seleccionado)
            mover(portador);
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
    // The hidden elements of a desk that shows space-time results do not move.
    if (ModoResultadosET)
        return true;
    std::vector<TObjeto*> seleccion;
    BuscarObjetosPorTipo<TObjeto>(seleccion, true, true);
    if (seleccion.empty())
        return true;
    TObjeto* s = seleccion.front();
    ArrastreX = ArrastreY = 0;
    imgFondoDragDrop(s, s->Left() + dx, s->Top() + dy);
    return true;
}
