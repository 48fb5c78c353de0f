#pragma once
// One element driven by a control output, as the control elements list them: the element and
// the variable driven.
#include <string>

struct stParTextos {
    std::string TextoObjeto;
    std::string TextoVariable;
};
