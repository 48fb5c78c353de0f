// libFuzzer's entry for one harness, chosen when the harness program is built.
#include "Entradas.h"

// Before the first input: what the harness builds once, so that no input pays for it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Preparar(fuzz::QUARIX_HARNESS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    return fuzz::QUARIX_HARNESS(datos, tamano);
}
