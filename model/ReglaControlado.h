#pragma once
// Drop rule 10, which each kind that control outputs drive registers for itself: an output
// port of a controller, 1-D table or decisor dropped on the element, or the element dropped on
// the port, links them (variable 0) while the element takes another controller.
#include "model/Puerto.h"
#include "model/ReglasArrastre.h"

namespace reglacontrolado {

// The driven element of the pair and the output port, whichever was dragged.
template <class T>
std::pair<T*, TObjeto*> ElementoYSalida(TObjeto* s, TObjeto* t)
{
    if (auto* e = dynamic_cast<T*>(s))
        return {e, t};
    return {dynamic_cast<T*>(t), s};
}

template <class T>
const char* Acepta(TObjeto* s, TObjeto* t)
{
    return ElementoYSalida<T>(s, t).first->TieneControladores() ? nullptr : "ADD_UNION";
}

template <class T>
stResultadoSoltar Soltar(TObjeto* s, TObjeto* t, int, int)
{
    const auto [elemento, salida] = ElementoYSalida<T>(s, t);
    if (elemento->TieneControladores())
        return {};
    elemento->AnadirControlador(0, salida);
    return {true, kPasoEnlazar};
}

} // namespace reglacontrolado

template <class T>
void RegistrarReglasControlado()
{
    using EsClase = bool (*)(const TObjeto*);
    for (EsClase salida : {EsDeClase<TPuertoSalidaControlador>, EsDeClase<TPuertoSalidaTabla1D>,
                           EsDeClase<TPuertoSalidaDecisor>}) {
        RegistrarReglaArrastre({10, salida, EsDeClase<T>, reglacontrolado::Acepta<T>, reglacontrolado::Soltar<T>});
        RegistrarReglaArrastre({10, EsDeClase<T>, salida, reglacontrolado::Acepta<T>, reglacontrolado::Soltar<T>});
    }
}
