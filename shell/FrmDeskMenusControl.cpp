// Pop-up commands of the control blocks and their ports: the sensor's own number, deleting
// blocks, disconnecting an input port.
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/ServiciosControl.h"
#include "model/Tabla1D.h"
#include "shell/FrmDesk.h"

void TfrmDesk::mnuDefinirNumIdSensorClick()
{
    auto* sensor = dynamic_cast<TSensor*>(ObjetoMenu());
    if (sensor && sensor->AsignarNumId(-9999))
        GuardarDeshacer(platform::LoadStr(kNumeroManual));
}

void TfrmDesk::mnuEliminarSensorClick() { EliminarSeleccionados<TSensor>(22307); }

// Deleting a controller, 1-D table or decisor renumbers those left in the common numbering.
void TfrmDesk::mnuEliminarControladorClick()
{
    EliminarSeleccionados<TControlador>(22308);
    RecolocarControles(*this);
}

void TfrmDesk::mnuEliminarTabla1DClick()
{
    EliminarSeleccionados<TTabla1D>(22309);
    RecolocarControles(*this);
}

void TfrmDesk::mnuEliminarDecisorClick()
{
    EliminarSeleccionados<TDecisor>(22310);
    RecolocarControles(*this);
}

void TfrmDesk::mnuDesacoplarPuertoClick()
{
    // The redraw takes the old line away.
    auto* puerto = dynamic_cast<TPuertoEntrada*>(ObjetoMenu());
    if (!puerto || !puerto->PuertoSalida)
        return;
    puerto->AsignarPuertoSalida(nullptr);
    GuardarDeshacer(platform::LoadStr(13048));
    ActualizarDibujo();
}
