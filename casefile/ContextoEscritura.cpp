/*
 * Appends formatted text to the case file's growing text and turns model objects into the numbers
 * by which the file refers to them. The numbers come from maps filled on first use from the lists
 * in R and not refreshed once filled, so those lists must be complete and in their final order
 * before the first lookup. The controller list builds on these lookups, the composition line on
 * the run settings.
 */
#include "casefile/ContextoEscritura.h"

#include "casefile/FormatoCaso.h"

#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Ejecucion.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"

void stContextoEscritura::Printf(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatearCasoV(Texto, fmt, args);
    va_end(args);
}

void stContextoEscritura::IndexarControles() const
{
    if (indexado_)
        return;
    indexado_ = true;
    // The three calls share n without a reset, so with 2 controllers and 3 tables the first table
    // is 3 and the first decisor 6.
    std::int32_t n = 0;
    auto numerar = [&](const auto& lista) {
        for (const auto* elemento : lista)
            controles_[elemento] = ++n;
    };
    numerar(R.Controladores);
    numerar(R.Tablas1D);
    numerar(R.Decisores);
    std::int32_t s = 0;
    for (const TSensor* sensor : R.Sensores)
        sensores_[sensor] = ++s;
}

std::int32_t stContextoEscritura::NumeroControlPuerto(const TObjeto* puerto) const
{
    // A null pointer and an object that is not a port both leave the cast null and give 0.
    const auto* p = dynamic_cast<const TPuerto*>(puerto);
    return p ? NumeroControl(p->Propietario) : 0;
}

std::int32_t stContextoEscritura::NumeroTubo(std::int32_t idTubo) const
{
    if (numerosTubo_.empty())
        for (const TTubo* t : R.Tubos)
            numerosTubo_.emplace(t->IdTubo, t->NumId);
    const auto it = numerosTubo_.find(idTubo);
    return it == numerosTubo_.end() ? -1 : it->second;
}

bool stContextoEscritura::EspeciesExtendidas() const { return R.Ejecucion && R.Ejecucion->Datos.CalculoEspecies == 1; }
bool stContextoEscritura::ConCombustible() const { return R.Ejecucion && R.Ejecucion->Datos.EspecieCombustible != 0; }

void stContextoEscritura::Composicion(const stComposicion& y)
{
    auto d = [](float v) { return static_cast<double>(v); };
    // The extended form has 8 values, or 9 with fuel; the short one 2, or 3 with fuel. Without run
    // settings both tests are false, which gives the short form without fuel.
    if (EspeciesExtendidas()) {
        Printf("%e %e %e %e %e %e %e ", d(y.O2), d(y.CO2), d(y.H2O), d(y.HC), d(y.Hollin), d(y.NOx), d(y.CO));
        if (ConCombustible())
            Printf("%e ", d(y.Combustible));
        Printf("%e\n", d(y.N2));
    } else {
        Printf("%e ", d(y.GasQuemado));
        if (ConCombustible())
            Printf("%e ", d(y.Combustible));
        Printf("%e\n", d(y.AireFresco));
    }
}

std::int32_t stContextoEscritura::ContarControladores(
    const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces) const
{
    // The test is the one ListaControladores applies to each link, a non-zero number, so the count
    // it writes first matches the lines that follow.
    std::int32_t n = 0;
    for (const auto& e : enlaces)
        n += NumeroControlPuerto(e->Puerto) != 0;
    return n;
}

void stContextoEscritura::ListaControladores(const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces)
{
    Printf("%d\n", ContarControladores(enlaces));
    for (const auto& e : enlaces)
        if (const std::int32_t numero = NumeroControlPuerto(e->Puerto))
            Printf("%d %d\n", e->Variable, numero);
}

std::int32_t stContextoEscritura::NumeroControl(const TObjeto* objeto) const
{
    IndexarControles();
    const auto it = controles_.find(objeto);
    return it == controles_.end() ? 0 : it->second;
}

std::int32_t stContextoEscritura::NumeroSensor(const TObjeto* objeto) const
{
    IndexarControles();
    const auto it = sensores_.find(objeto);
    return it == sensores_.end() ? 0 : it->second;
}
