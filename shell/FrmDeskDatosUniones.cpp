// The desk's data commands of the connections to volumes.
#include <algorithm>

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

bool TfrmDesk::DefinirDatosTipoUnion(TUnionADepositoBase* unionDeposito,
                                     const std::vector<TUnionADepositoBase*>& mismoTipo, QWidget* ventana)
{
    // The windows that ask keep their lists while the desk changes: only what is still on it
    // is touched.
    const std::vector<TObjeto*> objetos = Objetos();
    auto enDesk = [&objetos](const TObjeto* o) { return std::find(objetos.begin(), objetos.end(), o) != objetos.end(); };
    if (!unionDeposito || !enDesk(unionDeposito))
        return false;
    if (!DefinirDatos(unionDeposito, {}, ventana))
        return false;
    for (TUnionADepositoBase* u : mismoTipo)
        if (u != unionDeposito && enDesk(u))
            u->CopiarDatos(unionDeposito);
    // Changed data is an undo step like any other, so that undo takes it back and the
    // snapshots keep matching the network.
    GuardarDeshacer(platform::LoadStr(367));
    return true;
}
