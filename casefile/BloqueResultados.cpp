// The result blocks of the case file (mean, instantaneous and space-time results), as far as
// the elements built by this importer take them.
#include <algorithm>
#include <array>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Ejecucion.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {
constexpr std::array<bool stResMediosTubo::*, 10> kMediosTubo = {
    &stResMediosTubo::TempGas,          &stResMediosTubo::Presion,
    &stResMediosTubo::Velocidad,        &stResMediosTubo::Gasto,
    &stResMediosTubo::TempParedInterna, &stResMediosTubo::TempParedIntermedia,
    &stResMediosTubo::TempParedExterna, &stResMediosTubo::NITMedio,
    &stResMediosTubo::CoefTransmisionInterna, &stResMediosTubo::FraccionesMasicas};
constexpr std::array<bool stResInstantTubo::*, 15> kInstantTubo = {
    &stResInstantTubo::Presion,           &stResInstantTubo::Velocidad,
    &stResInstantTubo::TempGas,           &stResInstantTubo::Gasto,
    &stResInstantTubo::VelocidadGasAdelante, &stResInstantTubo::VelocidadGasAtras,
    &stResInstantTubo::OndaPresionAdelante,  &stResInstantTubo::OndaPresionAtras,
    &stResInstantTubo::NIT,               &stResInstantTubo::TempParedInterna,
    &stResInstantTubo::TempParedIntermedia, &stResInstantTubo::TempParedExterna,
    &stResInstantTubo::CoefTransmisionInterna, &stResInstantTubo::FraccionesMasicas,
    &stResInstantTubo::RelacionCalores};
constexpr std::array<bool stResETEjecucion::*, 6> kVariablesET = {
    &stResETEjecucion::Presion,  &stResETEjecucion::Temperatura,
    &stResETEjecucion::Velocidad, &stResETEjecucion::Gasto,
    &stResETEjecucion::FraccionMasicaEspecies, &stResETEjecucion::GastoEspecies};

// Reads n codes and sets the selection of each; a code outside the table raises the error.
template <class R, std::size_t N>
void LeerCodigos(TLectorCaso& lector, R& registro, const std::array<bool R::*, N>& tabla, int error)
{
    const std::int32_t n = lector.Cuenta();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || static_cast<std::size_t>(codigo) >= N)
            throw platform::Exception(platform::LoadStr(error));
        registro.*tabla[static_cast<std::size_t>(codigo)] = true;
    }
}

// The pipes' result points of a block: the pipe count, the point total, then per pipe its
// number, its point count and its points (position, then the codes).
template <class R, std::size_t N>
void LeerPuntosTubo(TLectorCaso& lector, std::vector<std::pair<std::int32_t, R>>& puntos,
                    const std::array<bool R::*, N>& tabla, int error)
{
    const std::int32_t tubos = lector.Cuenta(2);
    std::int32_t quedan = lector.Cuenta(2);
    for (std::int32_t t = 0; t < tubos; ++t) {
        const std::int32_t numero = lector.Entero();
        const std::int32_t k = lector.Cuenta(2);
        if (k > quedan)
            TLectorCaso::Danado();
        quedan -= k;
        for (std::int32_t i = 0; i < k; ++i) {
            R punto{};
            punto.Distancia = lector.Real();
            LeerCodigos(lector, punto, tabla, error);
            puntos.push_back({numero, punto});
        }
    }
}
} // namespace

void TGestorLecturaFicheros::LeerResultadosMedios(TLectorCaso& lector)
{
    stResultadosEjecucion& r = ejecucion_->Resultados;
    r.ModoSalida = lector.Entero();
    if (r.ModoSalida == 3)
        r.CiclosMuestreoTransitorio = lector.Entero();
    LeerPuntosTubo(lector, resMediosTubo_, kMediosTubo, 6408);
    // Cylinders, then the engine's single entry, then the groups of plenums, turbo groups,
    // compressors, turbines, connections, screw compressors, venturis, unions between
    // plenums, sensors and controllers: none of the latter is built here yet.
    LeerResMediosMotor(lector);
    for (int grupo = 4; grupo <= 13; ++grupo)
        if (lector.Cuenta() != 0)
            NoImportable("BLOQUE_X");
}

void TGestorLecturaFicheros::LeerResultadosInstantaneos(TLectorCaso& lector)
{
    // Cylinders and plenums come before the pipes; eleven groups of other kinds after them.
    LeerResInstantCilindros(lector);
    if (lector.Cuenta() != 0)
        NoImportable("BLOQUE_XI");
    LeerPuntosTubo(lector, resInstantTubo_, kInstantTubo, 6415);
    for (int grupo = 4; grupo <= 14; ++grupo)
        if (lector.Cuenta() != 0)
            NoImportable("BLOQUE_XI");
}

void TGestorLecturaFicheros::LeerResultadosET(TLectorCaso& lector)
{
    const std::int32_t variables = lector.Cuenta();
    ejecucion_->ObtenerResET = variables > 0;
    if (variables == 0)
        return;
    const std::int32_t cilindros = lector.Cuenta();
    const std::int32_t depositos = lector.Cuenta();
    const std::int32_t tubos = lector.Cuenta();
    LeerResETCilindros(lector, cilindros);
    if (depositos != 0)
        NoImportable("BLOQUE_XII");
    tubosET_.resize(static_cast<std::size_t>(tubos));
    for (std::int32_t& t : tubosET_)
        t = lector.Entero();
    // The variables the file names are set; the others keep the run's values.
    for (std::int32_t i = 0; i < variables; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || static_cast<std::size_t>(codigo) >= kVariablesET.size())
            throw platform::Exception(platform::LoadStr(6426));
        ejecucion_->ResET.*kVariablesET[static_cast<std::size_t>(codigo)] = true;
    }
}

void TGestorLecturaFicheros::AsignarResultadosTubo(TTubo* tubo) const
{
    for (const auto& [numero, punto] : resMediosTubo_)
        if (numero == tubo->NumId)
            tubo->ResMedios.push_back(punto);
    for (const auto& [numero, punto] : resInstantTubo_)
        if (numero == tubo->NumId)
            tubo->ResInstant.push_back(punto);
    if (std::find(tubosET_.begin(), tubosET_.end(), tubo->NumId) != tubosET_.end())
        tubo->ObtenerResET = true;
}
