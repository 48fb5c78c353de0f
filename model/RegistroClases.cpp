#include "model/RegistroClases.h"

#include "model/Ejecucion.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"

void RegistrarClasesModelo()
{
    RegistrarNodosSimples();
    RegistrarTubos();
    RegistrarEjecucion();
}
