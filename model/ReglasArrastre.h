#pragma once
// The drop rules of the desk: what happens when one element is dragged onto another. Each
// element kind registers the rules in which it takes part; the desk tries them in the order of
// their numbers and the first whose kinds match decides, whether the drop is accepted or not.
// Two elements of different desks never meet: the desk refuses such drops before asking.
#include <cstdint>

class TObjeto;

// What a drop changed: nothing, or the network, which is then one undo step described by the
// message Instantanea; with AlTerminarArrastre the dragged element goes when its drag ends (an
// emptied node), and the step is recorded then, without it.
struct stResultadoSoltar {
    bool Cambio = false;
    int Instantanea = 0;
    bool AlTerminarArrastre = false;
};

// The description of the undo step of a drop that links two elements ("Connect objects ").
constexpr int kPasoEnlazar = 31151;

struct stReglaArrastre {
    int Numero;                                // rules are tried in this order
    bool (*EsOrigen)(const TObjeto* s);        // the kind of the dragged element
    bool (*EsDestino)(const TObjeto* t);       // the kind of the element under the mouse
    // Whether the drop would be accepted: the drag cursor to show ("" for the class library's
    // own), or nullptr when refused.
    const char* (*Acepta)(TObjeto* s, TObjeto* t);
    // Performs an accepted drop at (x, y), in the target's coordinates.
    stResultadoSoltar (*Soltar)(TObjeto* s, TObjeto* t, int x, int y);
};

// Whether the element is of class T (or derived): the kind tests of the rules.
template <class T>
bool EsDeClase(const TObjeto* o)
{
    return dynamic_cast<const T*>(o) != nullptr;
}

// Adds a rule; a rule already registered is not added twice.
void RegistrarReglaArrastre(const stReglaArrastre& regla);

// The first rule whose kinds match the dragged element and the one under the mouse, or nullptr.
const stReglaArrastre* BuscarReglaArrastre(const TObjeto* s, const TObjeto* t);
