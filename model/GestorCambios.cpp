/*
 * Delivers or drops, slot by slot, the values waiting for their new fields.
 */
#include "model/GestorCambios.h"

void TGestorCambios::Aplicar()
{
    CambioEntero.Aplicar();
    for (Cambio<bool>& c : CambiosBool)
        c.Aplicar();
    CambioReal1.Aplicar();
    CambioReal2.Aplicar();
    CambioBool.Aplicar();
    CambioReal3.Aplicar();
}

// Aplicar leaves a slot lacking a value or destinations unemptied, so its leftover pointers stay
// until this runs.
void TGestorCambios::Reiniciar()
{
    CambioEntero.Reiniciar();
    for (Cambio<bool>& c : CambiosBool)
        c.Reiniciar();
    CambioReal1.Reiniciar();
    CambioReal2.Reiniciar();
    CambioBool.Reiniciar();
    CambioReal3.Reiniciar();
}
