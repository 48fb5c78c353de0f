// The desk's data commands of the connections to volumes.
#include "dialogs/data/DefinirDatosUnion.h"
#include "model/UnionADepositoBase.h"
#include "shell/FrmDesk.h"

// The clicked connection's class picks the dialog, which takes the selected connections of
// that class.
void TfrmDesk::mnuDefinirDatosUnionADepositoBaseClick()
{
    DefinirDatosDe<TUnionADepositoBase>(367, [](auto* u, const auto& otras, QWidget* v) {
        return DefinirDatos(u, otras, v);
    });
}
