#include "model/FilasComposicion.h"

#include "model/Desk.h"
#include "model/Ejecucion.h"

namespace {

// The labels of the species' list rows in the run settings' dialog.
constexpr int kCalculoEspecies = 6146;
constexpr int kEspecieCombustible = 6195;
constexpr std::int32_t kEspeciesDetalladas = 1;

enum class TEspecie { Detallada, Combustible, Simplificada };

struct stFraccion {
    int Etiqueta;
    float stComposicion::*Campo;
    TEspecie Especie;
};

const stFraccion kFracciones[] = {
    {19000, &stComposicion::O2, TEspecie::Detallada},
    {19001, &stComposicion::CO2, TEspecie::Detallada},
    {19002, &stComposicion::H2O, TEspecie::Detallada},
    {19003, &stComposicion::HC, TEspecie::Detallada},
    {19004, &stComposicion::Hollin, TEspecie::Detallada},
    {19005, &stComposicion::NOx, TEspecie::Detallada},
    {19006, &stComposicion::CO, TEspecie::Detallada},
    {6199, &stComposicion::Combustible, TEspecie::Combustible},
    {19007, &stComposicion::N2, TEspecie::Detallada},
    {19016, &stComposicion::GasQuemado, TEspecie::Simplificada},
    {19017, &stComposicion::AireFresco, TEspecie::Simplificada},
};

// The desk's first run settings, whose species the composition pages follow.
TEjecucion* Ejecucion(const TDesk& desk)
{
    for (TObjeto* o : desk.Objetos())
        if (auto* e = dynamic_cast<TEjecucion*>(o))
            return e;
    return nullptr;
}

} // namespace

void AnadirFilasComposicion(stFilasLimitadas& filas, stComposicion& composicion, const TDesk& desk)
{
    TEjecucion* e = Ejecucion(desk);
    for (const stFraccion& fr : kFracciones) {
        stFilaLimitada& f = filas.Fila(fr.Etiqueta, composicion.*fr.Campo, magnitud::kFraccionMasica);
        // Without run settings the pages follow a new run settings' choices: simplified
        // species, no fuel.
        if (!e) {
            f.SoloSi(fr.Especie == TEspecie::Simplificada);
            continue;
        }
        // As the case file reads the settings: the species are the extended ones for 1 and the
        // simplified ones for any other value; the fuel counts for any value but 0.
        switch (fr.Especie) {
        case TEspecie::Detallada: f.Si(kCalculoEspecies, e->Datos.CalculoEspecies, {kEspeciesDetalladas}); break;
        case TEspecie::Combustible: f.SiNinguno(kEspecieCombustible, e->Datos.EspecieCombustible, {0}); break;
        case TEspecie::Simplificada: f.SiNinguno(kCalculoEspecies, e->Datos.CalculoEspecies, {kEspeciesDetalladas}); break;
        }
    }
}

stFilasLimitadas FilasComposicion(stComposicion& composicion, const TDesk& desk)
{
    stFilasLimitadas filas;
    AnadirFilasComposicion(filas, composicion, desk);
    return filas;
}
