// The desk's data commands of the control blocks and the run settings.
#include "dialogs/data/FrmDefinirDatosControlador.h"
#include "dialogs/data/FrmDefinirDatosDecisor.h"
#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirDatosSensor.h"
#include "dialogs/data/FrmDefinirDatosTabla1D.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Ejecucion.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "shell/FrmDesk.h"

namespace {
// The openers of the blocks' dialogs, one overload for each kind.
const auto kAbrir = [](auto* bloque, const auto& otros, QWidget* v) { return DefinirDatos(bloque, otros, v); };
} // namespace

void TfrmDesk::mnuDatosSensorClick() { DefinirDatosDe<TSensor>(22305, kAbrir); }

void TfrmDesk::mnuDatosControladorClick() { DefinirDatosDe<TControlador>(22306, kAbrir); }

void TfrmDesk::mnuDatosTabla1DClick() { DefinirDatosDe<TTabla1D>(22311, kAbrir); }

void TfrmDesk::mnuDatosDecisorClick() { DefinirDatosDe<TDecisor>(22312, kAbrir); }

// The method can be copied into every pipe of the desk, selected or not.
void TfrmDesk::mnuDefinirEjecucionClick()
{
    auto* ejecucion = dynamic_cast<TEjecucion*>(ObjetoMenu());
    if (ejecucion && DefinirDatos(ejecucion, BuscarObjetosPorTipo<TTubo>(), VentanaDialogos()))
        GuardarDeshacer(platform::LoadStr(353));
}
