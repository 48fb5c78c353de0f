// The main window's library windows, each created at its first use: the object library and
// the object inspector.
#include <cstdlib>
#include <ctime>

#include "shell/FrmBibliotecaAplicacion.h"
#include "shell/FrmCustomObjects.h"
#include "shell/FrmPrincipal.h"

// Keeps one object library and one object inspector per main window. The show commands and the
// refresh calls go through the same two getters, so whichever comes first creates the window and
// later calls reuse the pointer held in the field. Each creation also reseeds std::rand with the
// current time.
void TfrmPrincipal::InicializarAleatorio() { std::srand(unsigned(std::time(nullptr))); }

TfrmCustomObjects* TfrmPrincipal::BibliotecaObjetos()
{
    if (!frmCustomObjects) {
        frmCustomObjects = new TfrmCustomObjects(this);
        InicializarAleatorio();
    }
    return frmCustomObjects;
}

void TfrmPrincipal::mnuVerCustomObjectsManagerClick()
{
    BibliotecaObjetos()->show();
    frmCustomObjects->raise();
}

void TfrmPrincipal::ActualizarBibliotecaObjetos() { BibliotecaObjetos()->LlenarArboles(); }

// The desk counts only when the window is created here; an existing window is returned with the
// desk it already has.
TfrmBibliotecaAplicacion* TfrmPrincipal::BibliotecaAplicacion(TfrmDesk* desk)
{
    if (!frmBibliotecaAplicacion) {
        frmBibliotecaAplicacion = new TfrmBibliotecaAplicacion(this, desk);
        InicializarAleatorio();
    }
    return frmBibliotecaAplicacion;
}

void TfrmPrincipal::mnuBibliotecaAplicacionClick()
{
    // DeskActivo may give nullptr, so the inspector can be created with no desk.
    BibliotecaAplicacion(DeskActivo())->show();
    frmBibliotecaAplicacion->raise();
}

// AsignarDesk is what moves an existing inspector to another desk, since the getter ignores its
// argument by then.
void TfrmPrincipal::ActualizarBibliotecaAplicacion(TfrmDesk* desk) { BibliotecaAplicacion(desk)->AsignarDesk(desk); }
