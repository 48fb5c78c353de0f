#include "model/RegistroClases.h"

#include "model/NodoSimple.h"

void RegistrarClasesModelo()
{
    RegistrarNodosSimples();
}
