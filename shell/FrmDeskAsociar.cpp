// "Associate to...": a connection takes the data of another of its class, chosen in the
// data-copy dialog, and passes it on to the other selected connections of its kind.
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "shell/FrmBiblioteca.h"
#include "shell/FrmDesk.h"

using namespace platform;

void TfrmDesk::mnuAsociarAUnionADepositoBaseClick()
{
    auto* pulsada = dynamic_cast<TUnionADepositoBase*>(ObjetoMenu());
    if (!pulsada)
        return;
    bool aceptado = false;
    {
        TfrmBiblioteca dialogo(this, &aceptado, pulsada, this);
        Ui().ShowModal(&dialogo);
    }
    if (!aceptado)
        return;
    std::vector<TUnionADepositoBase*> otras;
    BuscarObjetosPorTipoExcepto<TUnionADepositoBase>(otras, true, true, pulsada);
    for (TUnionADepositoBase* u : otras)
        if (u->TipoObjeto == pulsada->TipoObjeto)
            u->CopiarDatos(pulsada);
    GuardarDeshacer(LoadStr(368));
}
