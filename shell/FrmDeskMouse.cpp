// Mouse handling of the desk: clicks on elements and on the background.
#include "shell/FrmDesk.h"

#include "model/TiposObjeto.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

void TfrmDesk::EnlazarEventosObjeto(TObjeto* objeto)
{
    objeto->OnMouseDown = [this](GraphicControl* s, MouseButton b, int shift, int x, int y) {
        imgPlantillaMouseDown(s, b, shift, x, y);
    };
}

void TfrmDesk::imgPlantillaMouseDown(GraphicControl* sender, MouseButton, int shift, int, int)
{
    auto* objeto = dynamic_cast<TObjeto*>(sender);
    if (!objeto)
        return;
    if (shift & ssShift) {
        objeto->AsignarSeleccionado(!objeto->Seleccionado);
    } else if (!objeto->Seleccionado) {
        DeseleccionarTodo();
        objeto->AsignarSeleccionado(true);
    }
}

void TfrmDesk::imgFondoMouseDown(MouseButton boton, int shift, int x, int y)
{
    if (x > RangoHorizontal() || y > RangoVertical() || boton != MouseButton::Left)
        return;
    if (HerramientaActual == 999) {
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
    if (!(shift & ssShift))
        principal_->SeleccionarHerramienta(999);
}
