// Steps of the check on the engine and the run settings: cylinders and firing order, the
// features that need the run's permission for external calculations, the Matlab paths, the
// additional text, cycles without thermal inertia, the results output, the actuators that need
// an engine and the engine's reference duct. The results sampling interval is one of the run
// settings' limited rows, the torque at the power peak one of the engine's.
#include <algorithm>
#include <utility>

#include "casefile/TextoCaso.h"
#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Tubo.h"

using namespace textosvalidacion;

namespace {

constexpr std::int32_t kPermitido = 1;
constexpr std::int32_t kNoPermitido = 0;
constexpr std::int16_t kMotor2T = 26;
constexpr int kLineaTexto = 33412;     // "Line "
constexpr int kFinDeBloque = 33413;    // " of the additional text is the end tag of its block: ..."
constexpr int kSaltoDeLinea = 33414;   // " of the additional text holds a line break, ..."

// Whether the firing order names each attached cylinder exactly once.
bool OrdenEncendidoCompleto(const TMotor& motor)
{
    const auto& orden = motor.OrdenEncendido;
    if (orden.size() != motor.Cilindros().size())
        return false;
    return std::all_of(motor.Cilindros().begin(), motor.Cilindros().end(), [&](const TCilindro* c) {
        return std::count(orden.begin(), orden.end(), c->IdCilindro) == 1;
    });
}

// The number of the pipe with that link id; -1 when no pipe has it.
std::int32_t NumeroTubo(const std::vector<TTubo*>& tubos, std::int32_t idTubo)
{
    for (const TTubo* t : tubos)
        if (t->IdTubo == idTubo)
            return t->NumId;
    return -1;
}

} // namespace

// The firing order is purged of cylinders that no longer exist (the one change the check
// makes). An order that does not then hold every cylinder once, the empty one included, is an
// error of its own; only a complete order is asked for its first cylinder.
void TValidacionCaso::MotorYOrdenEncendido()
{
    TMotor* m = r_.Motor;
    if (!m)
        return;
    m->PurgarOrdenEncendido();
    if (m->ContarCilindros() == 0)
        ErrorDe(*m, M(6319));
    else if (!OrdenEncendidoCompleto(*m))
        ErrorDe(*m, M(30981));
    else if (m->ObtenerCilindroOrdenEncendido(0)->NumId != 1)
        ErrorDe(*m, M(6320));
    if (m->ContarCilindros() >= 2 && !m->DesfaseConstante) {
        const auto& cilindros = m->Cilindros();
        const auto primero = std::find_if(cilindros.begin(), cilindros.end(),
                                          [](const TCilindro* c) { return c->NumId == 1; });
        if (primero != cilindros.end() && (*primero)->Desfase != 0)
            ErrorDe(*m, M(6321));
    }
}

void TValidacionCaso::PermisosCalcExternos()
{
    const TEjecucion* e = r_.Ejecucion;
    if (!e)
        return;
    const std::int32_t permitidos = e->CalcExternos.PermitirCalcExternos;
    if (permitidos == kNoPermitido && r_.HayNodoCalcExterno)
        Error(M(6322));
    if (permitidos == kNoPermitido && r_.NumExtremosCalcExterno > 0)
        Error(M(13406));
    if (permitidos == kNoPermitido && r_.Motor && r_.Motor->Datos.CondicionFuncionamiento == 3)
        Error(M(6378));
    if (permitidos == kPermitido && e->CalcExternos.LeyLiberacionCalorExterna == 1 && r_.Motor &&
        r_.Motor->TipoObjeto == kMotor2T)
        Error(M(6399));
}

void TValidacionCaso::RutasMatlab()
{
    TEjecucion* e = r_.Ejecucion;
    if (!e || e->CalcExternos.PermitirMatlab != kPermitido)
        return;
    for (auto [ruta, nombre] : {std::pair{&e->DirTrabajo, 6175}, std::pair{&e->FicheroGenerador, 6123},
                                std::pair{&e->FicheroMatlab, 6125}})
        if (ruta->empty())
            ErrorDe(*e, platform::Trim(M(nombre)) + " " + platform::Trim(M(6379)));
}

// A line of the additional text is written as it is: one the importer would take for the end
// of the text's block, or that holds a line break, would not read back as typed, and is refused
// naming the line (from 1).
void TValidacionCaso::TextoAdicional()
{
    TEjecucion* e = r_.Ejecucion;
    if (!e)
        return;
    for (std::size_t i = 0; i < e->LineasLibres.size(); ++i) {
        const TLineaLibre linea = ComprobarLineaLibre(e->LineasLibres[i]);
        if (linea != TLineaLibre::Legible)
            ErrorDe(*e, Junto(M(kLineaTexto), static_cast<std::int64_t>(i) + 1,
                              M(linea == TLineaLibre::FinDeBloque ? kFinDeBloque : kSaltoDeLinea)));
    }
}

// Cycles out of their range are refused with the limited rows of their element; the error names
// the engine. The run's cycles are compared as the case file holds them.
void TValidacionCaso::CiclosSinInercia()
{
    if (!r_.Motor || !r_.Ejecucion)
        return;
    const stFilasLimitadas deEjecucion = r_.Ejecucion->FilasLimitadas();
    const stFilasLimitadas deMotor = r_.Motor->FilasLimitadas();
    const stFilaLimitada* ciclos = deEjecucion.Buscar(6103);
    const stFilaLimitada* sinInercia = deMotor.Buscar(1633);
    if ((ciclos && ciclos->FueraDeRango()) || (sinInercia && sinInercia->FueraDeRango()))
        return;
    const std::int32_t condicion = r_.Motor->Datos.CondicionFuncionamiento;
    const float ciclosEscritos = ValorEscrito(ciclos ? ciclos->Rango.Escritura : TEscritura::Exponencial,
                                              r_.Ejecucion->Datos.Ciclos)
                                     .value_or(r_.Ejecucion->Datos.Ciclos);
    if (condicion >= 1 && condicion <= 3 &&
        static_cast<double>(r_.Motor->Datos.CiclosSinInerciaTermica) > ciclosEscritos)
        ErrorDe(*r_.Motor, M(13429));
}

void TValidacionCaso::SalidaActuadoresYTuboReferencia()
{
    if (TEjecucion* e = r_.Ejecucion) {
        const std::int32_t modo = e->Resultados.ModoSalida;
        if (!r_.Motor && modo > 0)
            ErrorDe(*e, M(30985));
        if (modo == 1 || modo == 2)
            ErrorDe(*e, M(13456));
        const bool permitidos = e->CalcExternos.PermitirCalcExternos == kPermitido;
        if (permitidos && e->CalcExternos.ActuadorMasaInyectada == 1 && !r_.Motor)
            ErrorDe(*e, M(6382));
        if (permitidos && e->CalcExternos.ActuadorCoefsTransmisionCalor == 1 && !r_.Motor)
            ErrorDe(*e, M(13408));
    }
    if (r_.Motor && NumeroTubo(r_.Tubos, r_.Motor->Datos.IdTuboRendVolumetrico) <= 0)
        ErrorDe(*r_.Motor, M(30980));
}
