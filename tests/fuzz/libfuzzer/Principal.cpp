// libFuzzer's entry for one harness, chosen when the harness program is built.
#include "Entradas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    return fuzz::QUARIX_HARNESS(datos, tamano);
}
