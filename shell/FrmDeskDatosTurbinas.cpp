// The desk's data commands of turbines and compressors.
#include "dialogs/data/FrmDefinirDatosTurbina.h"
#include "dialogs/data/FrmDefinirRotorEstatorCompresor.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "shell/FrmDesk.h"

// The turbine's drawing shows its type: the desk is drawn again after an accepted edit.
void TfrmDesk::mnuDatosTurbinaClick()
{
    bool aceptado = false;
    DefinirDatosDe<TTurbina>(335, [&aceptado](auto* t, const auto& otras, QWidget* v) {
        aceptado = DefinirDatos(t, otras, v);
        return aceptado;
    });
    if (aceptado)
        ActualizarDibujo();
}

// The map belongs to the clicked compressor alone: it becomes the only element selected.
void TfrmDesk::mnuMapaCompresorClick()
{
    auto* compresor = dynamic_cast<TCompresor*>(ObjetoMenu());
    if (!compresor)
        return;
    DeseleccionarTodo();
    compresor->AsignarSeleccionado(true);
    if (DefinirMapa(*compresor))
        GuardarDeshacer(platform::LoadStr(352));
}

void TfrmDesk::mnuDefinirRotorEstatorCompresorClick()
{
    auto* compresor = dynamic_cast<TCompresor*>(ObjetoMenu());
    if (compresor && DefinirRotorEstator(compresor, this))
        GuardarDeshacer(platform::LoadStr(13044));
}
