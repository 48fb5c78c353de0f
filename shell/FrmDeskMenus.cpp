// The desk's pop-up menus: built from the menu table, captioned from the message table, and
// the services their opening handlers and commands share (the clicked element, enabling,
// controller-link submenus, aligning, manual numbers, select all).
#include <QAction>
#include <QMenu>

#include "dialogs/desk/FrmDefinirTexto.h"
#include "model/Ejecucion.h"
#include "model/EnlacesControlador.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/MenusDesk.h"

using namespace platform;

namespace {
// Dynamic property that records whether an entry can work at all. CrearMenusContextuales sets it
// once and Habilitar reads it, so an opening rule cannot enable an entry that has no handler.
const char* const kDisponible = "disponible";
constexpr int kDesacoplarControl = 13048;  // "Decouple control connection"
}

// Fills menus_ and entradas_, which Menu and Entrada search, so it has to run before any handler
// looks up an entry. Entry names are keys across all the menus: a repeated name would replace the
// earlier action in entradas_.
void TfrmDesk::CrearMenusContextuales()
{
    for (const stMenuDesk& m : TablaMenusDesk()) {
        auto* menu = new QMenu(this);
        menu->setObjectName(m.Nombre);
        menus_[m.Menu] = menu;
        if (m.AlAbrir)
            connect(menu, &QMenu::aboutToShow, this, m.AlAbrir);
        // The submenu that entries marked EnSubmenu join. If none has been created yet in this
        // menu, such an entry goes into the menu itself.
        QMenu* submenu = nullptr;
        for (const stEntradaMenu& e : m.Entradas) {
            QMenu* destino = e.EnSubmenu && submenu ? submenu : menu;
            QAction* a = nullptr;
            if (e.Submenu) {
                auto* sub = new QMenu(destino);
                sub->setObjectName(QString(e.Nombre) + "Menu");
                a = destino->addMenu(sub);
                if (e.Orden)
                    connect(sub, &QMenu::aboutToShow, this, e.Orden);
                // A submenu nested in another is not remembered, so the EnSubmenu entries after it
                // still join the outer one.
                if (!e.EnSubmenu)
                    submenu = sub;
            } else if (e.Titulo == 0) {
                a = destino->addSeparator();
            } else {
                a = destino->addAction(QString());
                if (e.Orden)
                    connect(a, &QAction::triggered, this, e.Orden);
            }
            a->setObjectName(e.Nombre);
            // A submenu counts as available even without an opening handler; a plain entry without
            // a command starts grey and stays so.
            a->setProperty(kDisponible, e.Submenu || e.Orden != nullptr);
            a->setEnabled(a->property(kDisponible).toBool());
            if (e.Regla == TReglaEntrada::Defecto)
                menu->setDefaultAction(a);
            entradas_[e.Nombre] = a;
        }
    }
    // "Rigid" shows whether the clicked pipe is rigid.
    Entrada("mnuRigido")->setCheckable(true);
    Entrada("mnuRigido")->setChecked(true);
    pnlFondo->BackgroundPopupMenu = Menu(TMenuDesk::Fondo);
    // The captions come last because CargarTextosMenus uses the result of Entrada without a null
    // check, so the actions must already be registered.
    CargarTextosMenus();
}

void TfrmDesk::CargarTextosMenus()
{
    for (const stMenuDesk& m : TablaMenusDesk())
        for (const stEntradaMenu& e : m.Entradas)
            if (e.Titulo != 0)
                Entrada(e.Nombre)->setText(ToQ(LoadStr(e.Titulo)));
    // Set after the loop so that it replaces any caption the table gave this entry. The same
    // message, without the dots, names the undo step of the command.
    Entrada("mnuDefinirTextoAdicionalEjecucion")->setText(ToQ(LoadStr(396) + "..."));
}

QMenu* TfrmDesk::Menu(TMenuDesk menu) const
{
    auto it = menus_.find(menu);
    return it == menus_.end() ? nullptr : it->second;
}

QMenu* TfrmDesk::MenuContextual(TMenuDesk menu) const { return Menu(menu); }

QAction* TfrmDesk::Entrada(const std::string& nombre) const
{
    auto it = entradas_.find(nombre);
    return it == entradas_.end() ? nullptr : it->second;
}

// Null when nothing was clicked or the clicked component is not a TObjeto, so the handlers test
// the result before using it.
TObjeto* TfrmDesk::ObjetoMenu() const { return dynamic_cast<TObjeto*>(pnlFondo->PopupComponent()); }

void TfrmDesk::AbrirMenuContextual(TObjeto* objeto)
{
    // Opens at the middle of the element: with Left 100 and Width 40, x is 120.
    pnlFondo->OpenPopup(objeto, QPoint(objeto->Left() + objeto->Width() / 2, objeto->Top() + objeto->Height() / 2));
}

void TfrmDesk::Habilitar(const char* entrada, bool regla)
{
    // The name must exist in the menu table, since the action is used unchecked. A true rule is
    // not enough: the entry must also be available.
    QAction* a = Entrada(entrada);
    a->setEnabled(regla && a->property(kDisponible).toBool());
}

void TfrmDesk::Mostrar(const char* entrada, bool visible) { Entrada(entrada)->setVisible(visible); }

void TfrmDesk::ConstruirSubmenuControladores(const char* entrada,
                                             const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces,
                                             int primerTexto, std::function<void(TObjeto*, std::int32_t)> desacoplar)
{
    QMenu* submenu = Entrada(entrada)->menu();
    // The list is rebuilt from the current links; clearing it also deletes the old actions that
    // the submenu owns, and their connections with them.
    submenu->clear();
    for (std::size_t i = 0; i < enlaces.size(); ++i) {
        // A link whose port is not resolved names no control element: it is left out.
        const std::optional<std::string> texto = TextoEnlaceControlador(*enlaces[i], primerTexto);
        if (!texto)
            continue;
        QAction* a = submenu->addAction(ToQ(*texto));
        a->setObjectName(QString("%1_%2").arg(entrada).arg(i));
        // The index in the full list is kept, not the position in the submenu: if link 1 of three
        // is left out, the two entries carry 0 and 2, which is what desacoplar expects.
        a->setData(static_cast<int>(i));
        // The command runs after this method has returned, so desacoplar is captured by copy and
        // the clicked element is looked up again at that moment.
        connect(a, &QAction::triggered, this, [this, a, desacoplar] {
            if (TObjeto* o = ObjetoMenu()) {
                desacoplar(o, a->data().toInt());
                GuardarDeshacer(LoadStr(kDesacoplarControl));
            }
        });
    }
}

void TfrmDesk::AlinearObjetos(bool arriba, std::int32_t valor)
{
    std::vector<TObjeto*> objetos;
    BuscarObjetosPorTipo<TObjeto>(objetos, true, true);
    for (TObjeto* o : objetos) {
        if (arriba)
            o->SetTop(valor);
        else
            o->SetLeft(valor);
        o->Recolocar();
    }
    // Without selected elements no undo step is recorded.
    if (!objetos.empty())
        GuardarDeshacer(LoadStr(371));
    ActualizarDibujo();
}

void TfrmDesk::mnuAlinearIzqClick()
{
    if (TObjeto* o = ObjetoMenu())
        AlinearObjetos(false, o->Left());
}

void TfrmDesk::mnuAlinearSupClick()
{
    if (TObjeto* o = ObjetoMenu())
        AlinearObjetos(true, o->Top());
}

void TfrmDesk::mnuDefinirNumIdClick()
{
    if (TObjeto* o = ObjetoMenu(); o && o->AsignarNumero(-9999))
        GuardarDeshacer(LoadStr(kNumeroManual));
}

void TfrmDesk::mnuSoloPulsadoPopup()
{
    // Clearing comes first, so that the clicked element ends up as the sole selection.
    DeseleccionarTodo();
    if (TObjeto* o = ObjetoMenu())
        o->AsignarSeleccionado(true);
}

void TfrmDesk::mnuFondoPopup() { Habilitar("mnuSeleccionarTodo", !ModoResultadosET); }

void TfrmDesk::mnuSeleccionarTodoClick()
{
    for (TObjeto* o : Objetos())
        o->AsignarSeleccionado(true);
}

void TfrmDesk::mnuDefinirTextoAdicionalEjecucionClick()
{
    auto* ejecucion = dynamic_cast<TEjecucion*>(ObjetoMenu());
    // The dialog gets the address of the lines and edits them in place; the undo step depends on
    // its answer.
    if (ejecucion && DefinirTexto(&ejecucion->LineasLibres, this))
        GuardarDeshacer(LoadStr(396));
}

void TfrmDesk::mnuEliminarEjecucionClick()
{
    if (auto* ejecucion = dynamic_cast<TEjecucion*>(ObjetoMenu())) {
        delete ejecucion;
        GuardarDeshacer(LoadStr(356));
    }
}
