// The desk's data commands of engines and cylinders.
#include "dialogs/data/FrmDefinirDatosCilindro.h"
#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/FrmDefinirLeyesQuemado.h"
#include "dialogs/data/FrmDefinirOrdenEncendido.h"
#include "model/Cilindro.h"
#include "model/Motor.h"
#include "platform/Messages.h"
#include "shell/FrmDesk.h"

namespace {
// Opens the engine under the menu with abrir; an accepted edit is an undo step described by the
// message.
template <class Abridor>
void EditarMotor(TfrmDesk& desk, TObjeto* objeto, int descripcion, Abridor abrir)
{
    auto* motor = dynamic_cast<TMotor*>(objeto);
    if (motor && abrir(motor, desk.VentanaDialogos()))
        desk.GuardarDeshacer(platform::LoadStr(descripcion));
}
} // namespace

void TfrmDesk::mnuDatosMotorClick()
{
    EditarMotor(*this, ObjetoMenu(), 350, [](TMotor* m, QWidget* v) { return DefinirDatos(m, v); });
}

void TfrmDesk::mnuDatosCilindroClick()
{
    DefinirDatosDe<TCilindro>(22323, [](auto* c, const auto& otros, QWidget* v) { return DefinirDatos(c, otros, v); });
}

void TfrmDesk::mnuDefinirOrdenEncendidoMotor4TClick()
{
    EditarMotor(*this, ObjetoMenu(), 357, [](TMotor* m, QWidget* v) { return DefinirOrdenEncendido(m, v); });
}

void TfrmDesk::mnuDefinirLeyesQuemadoMotorClick()
{
    EditarMotor(*this, ObjetoMenu(), 364, [](TMotor* m, QWidget* v) { return DefinirLeyesQuemado(m, v); });
}
