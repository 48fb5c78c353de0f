#pragma once
// A valid curve map for a compressor in tests and benchmarks: two speed lines, 1000 and
// 2000 rpm, two mass-flow points each, with the given surge compression ratios.
#include <memory>

#include "model/MapaCompresor.h"

namespace testsupport {

inline void MapaDosLineas(TMapaCompresor& m, float bombeo1000, float bombeo2000)
{
    m.RegimenMinimo = 1000;
    m.RegimenMaximo = 2000;
    m.SaltoRegimen = 1000;
    // Mass flows 0.1 and 0.2: the header gives the two points each line holds.
    m.GastoMinimo = 0.1f;
    m.GastoMaximo = 0.2f;
    m.IntervaloGasto = 0.1f;
    m.PuntosPorCurva = 2;
    for (float regimen : {1000.0f, 2000.0f}) {
        m.Curvas.push_back(std::make_unique<TCurvaRegCompresor>(2, 0.1f, 0.1f, regimen));
        m.Curvas.back()->RelCompresionBombeo = regimen == 1000.0f ? bombeo1000 : bombeo2000;
    }
}

} // namespace testsupport
