#pragma once
// The range of each limited row's quantity, with the reason it holds what it holds, written here
// apart from the kinds' own rows (TObjeto::FilasLimitadas), so that a row given a range of the
// wrong kind (a compression ratio taken as any positive number, an efficiency the engine divides
// by as any fraction) fails the tests that walk the rows; and the values at each edge of a range:
// just outside it, on it and just inside.
#include <optional>
#include <string>
#include <vector>

#include "model/RangoValido.h"

namespace testsupport {

// A limited row's quantity: the range it holds, in the units its dialogs show, and why.
struct stFilaEsperada {
    int Etiqueta;
    stRangoValido Rango;
    const char* Motivo;
};

// Every limited row the table names, once per label, and the one of a label (null for none).
const std::vector<stFilaEsperada>& FilasEsperadas();
const stFilaEsperada* FilaEsperada(int etiqueta);

// The range of the quantity of the row with that label (a label names one quantity in every
// kind), in the units its dialogs show; the points along a pipe and a sensor's place on it lie
// within the pipe's length, given in metres. None for a label the table does not name.
std::optional<stRangoValido> RangoEsperado(int etiqueta, long double longitudTubo);

struct stBorde {
    long double Valor;  // as shown
    bool Dentro;
};

// At each end the range has: a step outside, the end itself and a step inside (a thousandth of
// the end's size, at least a thousandth; 1 for a row of integers or of whole numbers).
std::vector<stBorde> Bordes(const stRangoValido& rango, bool entero);

// The same ends, marker and written form.
bool MismoRango(const stRangoValido& a, const stRangoValido& b);
// "(1, inf)", "[0, 1]", "[1, inf) whole".
std::string TextoRango(const stRangoValido& rango);

} // namespace testsupport
