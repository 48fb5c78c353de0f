// The main window's graph tool button.
#include <QMdiArea>

#include "shell/FrmPrincipal.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"

// Lets the chooser set the window pointer, then shows and activates that window; a false result
// leaves everything as it was.
void TfrmPrincipal::cmdMostrarVentanaGraficaClick()
{
    TfrmGrafVectorResults* ventana = nullptr;
    if (!DefinirVentanaGrafica(ventana, mdiArea, this))
        return;
    ventana->show();
    mdiArea->setActiveSubWindow(ventana);
}
