#pragma once
// The check of the study variables an element hands out: each one bound to its field and to
// the element's number, named, typed and scaled as the study dialog shows it, and not yet
// chosen for a study.
#include <cstdint>
#include <vector>

#include "model/VarEstParametrico.h"

class TObjeto;

namespace testsupport {

struct VariableEsperada {
    const stVarEstParametrico<float>* variable;
    const float* campo;  // the bound field
    int nombre;          // message of the name with its unit
    int decimales;
    float factor;
};

// Who owns the variables: the element, the message naming its kind, and the data-type id the
// variables carry (null for all but the connections to plenums).
struct DuenoVariables {
    TObjeto* objeto;
    int tipoObjeto;
    const std::int32_t* entero = nullptr;
};

// One variable as handed out.
void ExpectVariableEstudio(const stVarEstParametricoBase* dada, const VariableEsperada& esperada,
                           const DuenoVariables& dueno);
// Every variable the element hands out, in order.
void ExpectVariablesEstudio(const DuenoVariables& dueno, const std::vector<VariableEsperada>& esperadas);

} // namespace testsupport
