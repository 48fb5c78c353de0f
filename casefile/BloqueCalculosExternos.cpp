// The external-calculation block of the case file.
#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Ejecucion.h"

void TGestorLecturaFicheros::LeerCalculosExternos(TLectorCaso& lector)
{
    ejecucion_->CalcExternos.PermitirCalcExternos = lector.Entero();
    if (ejecucion_->CalcExternos.PermitirCalcExternos == 1)
        NoImportable("BLOQUE_XIV");
}
