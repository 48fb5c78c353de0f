// The main window's library windows: the object library, created at its first use.
#include <cstdlib>
#include <ctime>

#include "shell/FrmCustomObjects.h"
#include "shell/FrmPrincipal.h"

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
