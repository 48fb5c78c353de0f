// Steps of the check on single elements' data: initial pressures of pipes, cam valve
// diameters and speed control, pipe geometry, mesh, wall layers and intercooler settings and
// the reference diameters of plenum connections. A turbocharger's inertia is one of its limited
// rows.
#include <array>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Compresor.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "model/Valvula.h"
#include "model/ValvulaWasteGate.h"

using namespace textosvalidacion;

namespace {

constexpr std::int32_t kTempParedConstante = 2;
constexpr std::int8_t kConductoAdmision = 1;
constexpr std::int8_t kConductoEscape = 2;

// The numbers of the cam valves on plenums (with a pipe) that meet the condition, as
// "3, 7"; empty when none does.
template <class Condicion>
std::string NumerosValvulas(const std::vector<TUnionADepositoBase*>& uniones, Condicion condicion)
{
    std::string texto;
    for (TUnionADepositoBase* u : uniones) {
        const auto* v = dynamic_cast<const TValvula*>(u);
        if (v && v->ContarTubos() > 0 && condicion(*v))
            texto += N(v->NumId) + ", ";
    }
    if (!texto.empty())
        texto.resize(texto.size() - 2);
    return texto;
}

} // namespace

void TValidacionCaso::PresionCompresores()
{
    if (!r_.Ejecucion)
        return;
    for (const TTurboGrupo* g : r_.TurboGrupos) {
        const TCompresor* c = g->ObtenerCompresor();
        if (!c || c->ContarTubos() == 0)
            continue;
        const float presion = c->InterpolarMapaARegimen() * r_.Ejecucion->Datos.PresionAmbiente;
        const float inicial = c->ObtenerTubo(0)->DatosGenerales.PresionInicial;
        if (inicial < presion - 0.1f || inicial > presion + 0.1f)
            Aviso(Junto(M(6372), c->NumCompresor, M(13412)) + platform::FormatFloat("0.###", presion));
    }
}

// The first pipe of each duct type sets the type's pressure; a pipe of the same type with
// another one marks the type. Duct types outside 1 to 5 have no slot and are not compared.
void TValidacionCaso::PresionPorTipoConducto()
{
    constexpr float kSinReferencia = 9999.0f;
    std::array<float, 5> referencia;
    referencia.fill(kSinReferencia);
    std::array<bool, 5> distinta{};
    for (const TTubo* t : r_.Tubos) {
        const int s = t->DatosGenerales.TipoConducto - 1;
        if (s < 0 || s >= static_cast<int>(referencia.size()))
            continue;
        const auto i = static_cast<std::size_t>(s);
        if (referencia[i] == kSinReferencia)
            referencia[i] = t->DatosGenerales.PresionInicial;
        else if (referencia[i] != t->DatosGenerales.PresionInicial)
            distinta[i] = true;
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (distinta[i])
            Aviso(M(6328) + M(2822 + static_cast<int>(i)) + M(6329));
}

void TValidacionCaso::DiametroValvulas()
{
    const std::string numeros = NumerosValvulas(r_.UnionesDeposito, [](const TValvula& v) {
        const TTubo* t = v.ObtenerTubo(0);
        const float d = t->NodoIzquierdo == &v ? t->DatosGenerales.DiametroEntrada : t->ObtenerDiametroDerecho();
        return d != v.Datos.Diametro;
    });
    if (!numeros.empty())
        Aviso(Junto(M(13427), numeros, M(13428)) + "\n");
}

void TValidacionCaso::ControlVelocidadValvulas()
{
    const bool sinMotor = r_.Motor == nullptr;
    const std::string numeros = NumerosValvulas(
        r_.UnionesDeposito, [sinMotor](const TValvula& v) { return v.Datos.ControlVelocidad == 1 && sinMotor; });
    if (!numeros.empty())
        Aviso(Junto(M(13427), numeros, M(13442)) + "\n");
}

void TValidacionCaso::ComprobarTubos()
{
    for (std::size_t i = 0; i < r_.Tubos.size(); ++i) {
        const TTubo* t = r_.Tubos[i];
        const stGFDatosTubo& d = t->DatosGenerales;
        const auto posicion = static_cast<std::int64_t>(i + 1);
        if (t->ObtenerAnguloMaximoCono() > 10.0f)
            Aviso(Junto(M(6383), posicion));
        if (!r_.Motor && (d.TipoConducto != kConductoAdmision || d.CalculoTempPared != kTempParedConstante))
            Error(Junto(M(6398), posicion));
        if ((d.TipoConducto == kConductoAdmision || d.TipoConducto == kConductoEscape) &&
            d.CalculoTempPared != kTempParedConstante)
            CapasPared(t);
    }
}

// The layers from the inner one out: one main layer, not fluid; every fluid layer between
// two solid ones. A layer's material properties are the pipe's limited rows.
void TValidacionCaso::CapasPared(const TTubo* tubo)
{
    bool principal = false, principalFluida = false, fluidaMalColocada = false;
    const stCapaTubo* anterior = nullptr;
    for (const stCapaTubo& c : tubo->Capas) {
        principal |= c.Principal == 1;
        principalFluida |= c.Principal == 1 && c.Fluida == 1;
        fluidaMalColocada |= c.Fluida == 1 && (!anterior || anterior->Fluida != 0);
        anterior = &c;
    }
    const bool ultimaSolida = anterior && anterior->Fluida == 0;
    if (!principal)
        Error(Junto(M(6318), tubo->NumId, M(13459)));
    if (principalFluida)
        Error(Junto(M(6318), tubo->NumId, M(13458)));
    if (fluidaMalColocada || !ultimaSolida)
        Error(Junto(M(6318), tubo->NumId, M(13460)));
}

// A pipe whose mesh is not positive already has its error, and no node count.
void TValidacionCaso::NodosCalculoIntercooler()
{
    for (const TTubo* t : r_.TubosIntercooler) {
        const float malla = t->DatosGenerales.MallaEspacial;
        if (malla > 0 && t->ObtenerLongitud() / malla < 10)
            Aviso(Junto(M(13419), t->NumId, M(13420)));
    }
}

// An active reference diameter is one of the connection's limited rows; a connection between
// two plenums needs one.
void TValidacionCaso::DiametrosReferencia()
{
    for (const TUnionADepositoBase* u : r_.UnionesEntreDepositos)
        if (const auto* n = dynamic_cast<const TNodoADeposito*>(u))
            if (!n->Datos.DiametroReferenciaActivo)
                Error(Junto(M(13425), n->NumId, M(13455)));
    // The case file names a waste-gate's control pipe by its number: a valve without one
    // would stop the writing half way.
    for (const TUnionADepositoBase* u : r_.UnionesDistintas)
        if (const auto* w = dynamic_cast<const TValvulaWasteGate*>(u)) {
            const std::int32_t id = w->Datos.IdTuboControl;
            if (id == 0 || desk_.ObtenerNumeroTubo(id) <= 0)
                Error(M(6324));
        }
}
