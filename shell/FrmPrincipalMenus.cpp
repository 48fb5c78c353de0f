// The main window's menu bar, built from a table: File, View, Window and Help with their
// entries, the recent-projects entries and the list of open windows.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>

#include "platform/Accelerators.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {

using T = TfrmPrincipal;

// Builds the main window's menu bar by walking a static table of rows from top to bottom. Each row
// makes a menu, an entry, a separator or the block of recent projects, and what it makes is stored
// in the window member the row points at, so later rows and other methods can reach it. A menu's
// row must therefore come before the rows that use it as parent. Shortcuts are added once the
// entries exist. After that, the File, View and Window menus bring their own state up to date each
// time they are about to open.
enum class TFila { Menu, Entrada, Separador, Recientes };

// One row of the menu bar. A menu goes in the menu bar (padre nullptr) or in another menu; an
// entry goes in its menu. An entry without a command is shown disabled: its work is not part
// of the program yet.
struct stFilaMenu {
    // Decides which other fields CrearMenus reads: a Recientes row uses only Padre, and a
    // separator only Padre and Accion.
    TFila Tipo;
    // A pointer to member, so the table can be built before any window exists; CrearMenus applies
    // it to its own window.
    QMenu* T::*Padre;
    const char* Nombre;
    // Zero is honoured for entries only; a menu row passes its number straight to Texto.
    int Mensaje;     // caption message; 0 takes Texto
    bool Puntos;     // "..." after the caption
    QMenu* T::*Menu;
    QAction* T::*Accion;
    void (T::*Orden)();
    const char* Texto = "";
    // A hidden entry is still created and stored, so AbrirFicheroArgumento can show it later.
    bool Oculta = false;
    bool Marcable = false;
};

stFilaMenu M(QMenu* T::*padre, const char* nombre, int mensaje, bool puntos, QMenu* T::*menu)
{
    return {TFila::Menu, padre, nombre, mensaje, puntos, menu, nullptr, nullptr};
}
stFilaMenu E(QMenu* T::*padre, const char* nombre, int mensaje, bool puntos, QAction* T::*accion,
             void (T::*orden)() = nullptr)
{
    return {TFila::Entrada, padre, nombre, mensaje, puntos, nullptr, accion, orden};
}
// An entry that can be checked.
stFilaMenu Marcable(stFilaMenu fila)
{
    // The row arrives as a copy, so this can wrap an E(...) call directly in the table.
    fila.Marcable = true;
    return fila;
}
// Pass accion only for a separator that must be shown and hidden later: CrearMenus starts such a
// separator hidden, and a plain one stays visible.
stFilaMenu Separador(QMenu* T::*padre, QAction* T::*accion = nullptr)
{
    return {TFila::Separador, padre, "", 0, false, nullptr, accion, nullptr};
}

const std::vector<stFilaMenu>& FilasMenu()
{
    // Row order is both screen order and creation order. mnuGuardarProyecto, for example, has to
    // be made before the save entries that name it as parent.
    static const std::vector<stFilaMenu> filas = {
        M(nullptr, "mnuArchivo", 100, false, &T::mnuArchivo),
        E(&T::mnuArchivo, "mnuNuevoProyecto", 101, false, &T::mnuNuevoProyecto, &T::mnuNuevoProyectoClick),
        E(&T::mnuArchivo, "mnuAbrirProyecto", 102, true, &T::mnuAbrirProyecto, &T::mnuAbrirProyectoClick),
        E(&T::mnuArchivo, "mnuCerrarProyecto", 103, false, &T::mnuCerrarProyecto, &T::mnuCerrarProyectoClick),
        M(&T::mnuArchivo, "mnuGuardarProyecto", 378, true, &T::mnuGuardarProyecto),
        E(&T::mnuGuardarProyecto, "mnuGuardarArchivoPreproceso1", 377, true, &T::mnuGuardarArchivoPreproceso1,
          &T::mnuGuardarArchivoPreproceso1Click),
        E(&T::mnuGuardarProyecto, "mnuGuardarArchivoDatos1", 376, true, &T::mnuGuardarArchivoDatos1,
          &T::mnuGuardarArchivoDatos1Click),
        E(&T::mnuGuardarProyecto, "mnuGuardarAmbosArchivos", 379, true, &T::mnuGuardarAmbosArchivos,
          &T::mnuGuardarAmbosArchivosClick),
        // Shown with /BETA on the command line only.
        {TFila::Entrada, &T::mnuGuardarProyecto, "mnuArchivoVETRABeta", 0, false, nullptr, &T::mnuArchivoVETRABeta,
         nullptr, "Archivo VETRA Beta", true},
        Separador(&T::mnuArchivo),
        E(&T::mnuArchivo, "mnuExportarVistaActual", 302, true, &T::mnuExportarVistaActual,
          &T::mnuExportarVistaActualClick),
        E(&T::mnuArchivo, "mnuCrearEstudioParametrico", 160, true, &T::mnuCrearEstudioParametrico,
          &T::mnuCrearEstudioParametricoClick),
        E(&T::mnuArchivo, "mnuAbrirArchivoResInstant", 312, true, &T::mnuAbrirArchivoResInstant,
          &T::mnuAbrirArchivoResInstantClick),
        E(&T::mnuArchivo, "mnuAbrirArchivoResEspacioTemporales", 313, true, &T::mnuAbrirArchivoResEspacioTemporales,
          &T::mnuAbrirArchivoResEspacioTemporalesClick),
        E(&T::mnuArchivo, "mnuGestionResDominioFrecuencia", 138, true, &T::mnuGestionResDominioFrecuencia,
          &T::mnuGestionResDominioFrecuenciaClick),
        Separador(&T::mnuArchivo),
        {TFila::Recientes, &T::mnuArchivo, "", 0, false, nullptr, nullptr, nullptr},
        Separador(&T::mnuArchivo, &T::N6),
        E(&T::mnuArchivo, "mnuSalir", 104, false, &T::mnuSalir, &T::mnuSalirClick),

        M(nullptr, "mnuVer", 105, false, &T::mnuVer),
        E(&T::mnuVer, "mnuVerCustomObjectsManager", 106, false, &T::mnuVerCustomObjectsManager,
          &T::mnuVerCustomObjectsManagerClick),
        E(&T::mnuVer, "mnuVerControlEjecuciones", 137, false, &T::mnuVerControlEjecuciones,
          &T::mnuVerControlEjecucionesClick),
        Marcable(E(&T::mnuVer, "mnuVerPanelPrincipal", 107, false, &T::mnuVerPanelPrincipal,
                   &T::mnuVerPanelPrincipalClick)),
        Marcable(E(&T::mnuVer, "mnuVerConexiones", 159, false, &T::mnuVerConexiones, &T::mnuVerConexionesClick)),
        E(&T::mnuVer, "mnuBibliotecaAplicacion", 164, false, &T::mnuBibliotecaAplicacion,
          &T::mnuBibliotecaAplicacionClick),
        E(&T::mnuVer, "mnuDefinirEntorno", 139, true, &T::mnuDefinirEntorno, &T::mnuDefinirEntornoClick),
        E(&T::mnuVer, "mnuDefinirVariablesEntorno", 175, true, &T::mnuDefinirVariablesEntorno,
          &T::mnuDefinirVariablesEntornoClick),

        M(nullptr, "mnuVentana", 133, false, &T::mnuVentana),
        E(&T::mnuVentana, "mnuCascada", 134, false, &T::mnuCascada, &T::mnuCascadaClick),
        E(&T::mnuVentana, "mnuMosaico", 135, false, &T::mnuMosaico, &T::mnuMosaicoClick),

        M(nullptr, "mnuAyuda", 170, false, &T::mnuAyuda),
        E(&T::mnuAyuda, "mnuAyudaOnline", 171, false, &T::mnuAyudaOnline, &T::mnuAyudaOnlineClick),
        E(&T::mnuAyuda, "mnuNotificarBug", 172, false, &T::mnuNotificarBug, &T::mnuNotificarBugClick),
        E(&T::mnuAyuda, "mnuAcercaDe", 173, false, &T::mnuAcercaDe, &T::mnuAcercaDeClick),
    };
    return filas;
}

} // namespace

QString TfrmPrincipal::Texto(int mensaje, bool puntos) { return ToQ(LoadStr(mensaje) + (puntos ? "..." : "")); }

void TfrmPrincipal::CrearMenus()
{
    for (const stFilaMenu& fila : FilasMenu()) {
        // A null parent stands for the menu bar and is valid for Menu rows only; the other kinds
        // use padre without a test.
        QMenu* padre = fila.Padre ? this->*fila.Padre : nullptr;
        switch (fila.Tipo) {
        case TFila::Menu: {
            QMenu* menu = padre ? padre->addMenu(Texto(fila.Mensaje, fila.Puntos))
                                : menuBar()->addMenu(Texto(fila.Mensaje, fila.Puntos));
            menu->setObjectName(fila.Nombre);
            // From here on, rows that name this member as Padre find the new menu.
            this->*fila.Menu = menu;
            break;
        }
        case TFila::Entrada: {
            QAction* a = padre->addAction(fila.Mensaje ? Texto(fila.Mensaje, fila.Puntos) : QString(fila.Texto));
            a->setObjectName(fila.Nombre);
            a->setVisible(!fila.Oculta);
            a->setCheckable(fila.Marcable);
            if (fila.Orden)
                connect(a, &QAction::triggered, this, fila.Orden);
            else
                a->setEnabled(false);
            this->*fila.Accion = a;
            break;
        }
        case TFila::Separador: {
            // The action is kept only when the row names a member for it, as the N6 row does.
            QAction* a = padre->addSeparator();
            if (fila.Accion) {
                // Shown only while there is a recent project.
                a->setVisible(false);
                this->*fila.Accion = a;
            }
            break;
        }
        case TFila::Recientes:
            // Called in table order, so the recent entries land between the two separators around
            // this row.
            CrearEntradasRecientes(padre);
            break;
        }
    }
    // Works because the row was wrapped in Marcable: Qt ignores setChecked on an action that is
    // not checkable.
    mnuVerPanelPrincipal->setChecked(true);
    // Enabled by the File menu's opening when a desk is active.
    mnuGuardarProyecto->setEnabled(false);

    // aboutToShow comes just before a menu appears, so the handlers can read the current state at
    // that moment.
    connect(mnuArchivo, &QMenu::aboutToShow, this, &TfrmPrincipal::mnuArchivoClick);
    connect(mnuVer, &QMenu::aboutToShow, this, &TfrmPrincipal::mnuVerClick);
    connect(mnuVentana, &QMenu::aboutToShow, this, &TfrmPrincipal::mnuVentanaClick);

    // Keyboard access: a letter for every menu and entry, and F10 opens the first menu.
    AssignAccelerators(menuBar());
    for (QMenu* menu : {mnuArchivo, mnuVer, mnuVentana, mnuAyuda})
        AssignAccelerators(menu);
    // Added to the window and to no menu: the key works, but no entry is seen.
    auto* f10 = new QAction(this);
    f10->setObjectName("mnuTeclaF10");
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    connect(f10, &QAction::triggered, this, [this] { menuBar()->setActiveAction(mnuArchivo->menuAction()); });
    addAction(f10);
    // Must follow the table loop, because it sets shortcuts on entries made there.
    CrearAtajos();
}

void TfrmPrincipal::CrearAtajos()
{
    // The desktop's usual keys for commands the program has: new, open, save (as the tool
    // bar's Save button), quit, and the zoom steps of the active desk.
    mnuNuevoProyecto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // Set on the menu entry itself, so the key runs the same slot as a click.
    mnuAbrirProyecto->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSalir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // For keys without a menu entry of their own: the window owns the action, and addAction is
    // what makes its shortcuts live.
    auto atajo = [this](const char* nombre, std::initializer_list<QKeySequence> teclas, auto orden) {
        auto* a = new QAction(this);
        a->setObjectName(nombre);
        a->setShortcuts(QList<QKeySequence>(teclas));
        connect(a, &QAction::triggered, this, orden);
        addAction(a);
        return a;
    };
    // The Save button's state is read at each key press, so the key does nothing while the button
    // is disabled.
    atajo("mnuTeclaGuardar", {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] {
        if (cmdGuardarArchivoPreproceso->isEnabled())
            mnuGuardarAmbosArchivosClick();
    });
    // Two keys for one step: where plus is typed with Shift on the equals key, Ctrl with that key
    // alone arrives as Equal.
    atajo("mnuTeclaZoomMas", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] {
        if (TfrmDesk* desk = DeskActivo())
            desk->PasoZoomCentro(true);
    });
    atajo("mnuTeclaZoomMenos", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] {
        if (TfrmDesk* desk = DeskActivo())
            desk->PasoZoomCentro(false);
    });
}

void TfrmPrincipal::CrearEntradasRecientes(QMenu* menu)
{
    // Addresses of the members, so the loop can fill them. The position here is the index into
    // ProyectosRecientes, and kNumRecientes must not exceed this list.
    QAction** recientes[] = {&mnuProyecto1, &mnuProyecto2, &mnuProyecto3, &mnuProyecto4};
    for (int i = 0; i < kNumRecientes; ++i) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString("mnuProyecto%1").arg(i + 1));
        a->setVisible(false);
        ExcludeFromAccelerators(a);
        // The signal does not say which action sent it, so the lambda passes the action and
        // mnuProyecto1Click looks up its index.
        connect(a, &QAction::triggered, this, [this, a] { mnuProyecto1Click(a); });
        *recientes[i] = a;
    }
}

void TfrmPrincipal::mnuVentanaClick()
{
    // The frame's window menu: Cascade and Mosaic, then the open child windows.
    const auto acciones = mnuVentana->actions();
    // Iterates over a copy of the list, so removing entries does not disturb the loop. The old
    // separator goes too, since just the two fixed entries are spared.
    for (QAction* a : acciones)
        if (a != mnuCascada && a != mnuMosaico)
            mnuVentana->removeAction(a), a->deleteLater();
    // By default the list comes in creation order, so a window's number does not change when
    // another one is activated.
    const auto ventanas = mdiArea->subWindowList();
    if (!ventanas.isEmpty())
        mnuVentana->addSeparator();
    int numero = 0;
    for (QMdiSubWindow* w : ventanas) {
        // Numbered as the class library numbers its window list: "&1 NAME".
        ++numero;
        // A single & would mark a shortcut letter: a title "A&B" becomes "A&&B" and shows as
        // "A&B".
        const QString titulo = w->windowTitle().replace('&', "&&");
        // The second window, titled X, gives "&2 X"; from the tenth on, the title stands alone.
        // The title is filled in last, so a % inside it is not taken for a marker.
        QAction* a = mnuVentana->addAction(numero <= 9 ? QString("&%1 %2").arg(numero).arg(titulo) : titulo);
        ExcludeFromAccelerators(a);
        a->setCheckable(true);
        a->setChecked(w == mdiArea->activeSubWindow());
        // The raw pointer w comes from the list read at this opening; the next opening replaces
        // the entry.
        connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
    }
}

void TfrmPrincipal::mnuArchivoClick()
{
    // Null when no child window is active, and also when the active one is not a TfrmDesk.
    TfrmDesk* desk = DeskActivo();
    mnuCerrarProyecto->setEnabled(desk != nullptr);
    mnuGuardarProyecto->setEnabled(desk != nullptr);
    mnuExportarVistaActual->setEnabled(desk != nullptr);
    mnuCrearEstudioParametrico->setEnabled(desk != nullptr);
    // The null test comes first, so ModoResultadosET is read only when there is a desk.
    mnuAbrirArchivoResEspacioTemporales->setEnabled(desk != nullptr && !desk->ModoResultadosET);
    QAction* entradas[] = {mnuProyecto1, mnuProyecto2, mnuProyecto3, mnuProyecto4};
    bool alguna = false;
    for (int i = 0; i < kNumRecientes; ++i) {
        const std::string& nombre = ProyectosRecientes[std::size_t(i)];
        entradas[i]->setText(PathToQ(nombre).replace('&', "&&"));
        // An empty name marks a free slot. With only the first slot filled, mnuProyecto1 and N6
        // show; with none filled, all of them stay hidden.
        entradas[i]->setVisible(!nombre.empty());
        alguna = alguna || !nombre.empty();
    }
    N6->setVisible(alguna);
}

void TfrmPrincipal::mnuVerClick()
{
    // Read again at each opening, because a click flips the check mark by itself whatever the
    // panel then does.
    mnuVerPanelPrincipal->setChecked(pnlPrincipal->isVisible());
    mnuVerConexiones->setChecked(VerConexiones);
}

