#pragma once
// Axes set by hand that hold a given float in their reals as the axis dialog would accept them,
// and the check that axes read back hold the very bits that were written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RealesExactos.h"
#include "viewers/EjesGrafica.h"

namespace testsupport {

// X runs from the value to its neighbouring float, one step; the left Y axis from minus its
// magnitude to 0 and the right one from 0 to its magnitude, one step of its magnitude each.
// Every shown range is its tick range.
inline void EjesConReal(EjesGrafica& ejes, float valor)
{
    const float mayor = std::numeric_limits<float>::max();
    const float magnitud = std::fabs(valor);
    stEjeGrafica& x = ejes[kEjeX];
    x.Desde = valor == mayor ? std::nextafter(valor, 0.0f) : valor;
    x.Hasta = valor == mayor ? valor : std::nextafter(valor, mayor);
    x.Paso = x.Hasta - x.Desde;
    ejes[kEjeY1].Desde = -magnitud;
    ejes[kEjeY1].Hasta = 0;
    ejes[kEjeY2].Desde = 0;
    ejes[kEjeY2].Hasta = magnitud;
    for (stEjeGrafica* y : {&ejes[kEjeY1], &ejes[kEjeY2]})
        y->Paso = magnitud;
    for (stEjeGrafica& e : ejes) {
        e.Automatico = false;
        e.MostrarRangoMarcas();
    }
}

inline void ComprobarMismosBits(const EjesGrafica& leidos, const EjesGrafica& escritos)
{
    for (std::size_t i = 0; i < leidos.size(); ++i) {
        const stEjeGrafica &l = leidos[i], &e = escritos[i];
        const float pares[][2] = {{l.Minimo, e.Minimo}, {l.Maximo, e.Maximo}, {l.Desde, e.Desde},
                                  {l.Hasta, e.Hasta},   {l.Paso, e.Paso}};
        for (const auto& [leido, escrito] : pares)
            EXPECT_EQ(Bits(leido), Bits(escrito)) << "axis " << i << ": " << Describir(leido) << " for "
                                                  << Describir(escrito);
    }
}

} // namespace testsupport
