// The desk's data commands of plenums and venturis. The connections' kinds of this family
// (reed valve, rotary disc, port, throttle valve) open through the connections' own command.
#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolVariable.h"
#include "dialogs/data/FrmDefinirDatosVenturi.h"
#include "model/Venturi.h"
#include "shell/FrmDesk.h"

// Every member of the constant-volume family is edited as a plenum, together with the other
// selected members of the family.
void TfrmDesk::mnuDefinirDepositoVolCteBaseClick()
{
    DefinirDatosDe<TDepositoVolCteBase>(325, [](auto* d, const auto& otros, QWidget* v) {
        return DefinirDatos(d, otros, v);
    });
}

void TfrmDesk::mnuDefinirDepositoVolVariableClick()
{
    DefinirDatosDe<TDepositoVolVariable>(325, [](auto* d, const auto& otros, QWidget* v) {
        return DefinirDatos(d, otros, v);
    });
}

void TfrmDesk::mnuDatosVenturiClick()
{
    DefinirDatosDe<TVenturi>(336, [](auto* v, const auto& otros, QWidget* w) { return DefinirDatos(v, otros, w); });
}
