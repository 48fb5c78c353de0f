// The external-calculation block of the case file: the run's external-calculation settings,
// the Matlab files and, when external calculation is allowed, the sensor entries of each kind.
#include <algorithm>
#include <cstddef>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Cilindro.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/TurboGrupo.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {
constexpr int kVariablesSeleccionadas = 34135;  // "variables its entries select"

// An entry's selected variables: their count, then code, gain and time constant each. A code
// outside the kind's n slots raises the kind's error; each code is given to nombrar, which
// notes it as named once in its entry (its values would replace those of a code named before).
// Gives the count.
template <class Slot, class Nombrar>
std::int32_t LeerSenales(TLectorCaso& lector, Slot* celdas, std::size_t n, int error, Nombrar nombrar)
{
    const std::int32_t items = lector.Cuenta(3);
    for (std::int32_t i = 0; i < items; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || static_cast<std::size_t>(codigo) >= n)
            throw platform::Exception(platform::LoadStr(error));
        nombrar(codigo);
        Slot& s = celdas[codigo];
        s.Activado = true;
        s.Ganancia = lector.Real();
        s.ConstanteTiempo = lector.Real();
    }
    return items;
}

// A section of identified entries: the total of the variables its entries select, the entry
// count, then per entry its identifier (leerId, which judges it) and its variables read into a
// record that starts from the kind's defaults (leer, which gives how many it selects). The
// total is judged by total (its line, the value and the variables read).
template <class R, class Id, class Leer, class Total>
void LeerSeccion(TLectorCaso& lector, std::vector<std::pair<std::int32_t, R>>& entradas, const R& defecto, Id leerId,
                 Leer leer, Total total)
{
    const std::int32_t variables = lector.Entero();
    const std::size_t linea = lector.LineaActual();
    entradas.assign(static_cast<std::size_t>(lector.Cuenta(2)), {0, defecto});
    std::size_t leidas = 0;
    for (auto& [id, registro] : entradas) {
        id = leerId();
        leidas += static_cast<std::size_t>(leer(registro));
    }
    total(linea, variables, leidas);
}

// The entries of a kind whose identifier is id, in file order.
template <class R, class F>
void ConId(const std::vector<std::pair<std::int32_t, R>>& entradas, std::int32_t id, F f)
{
    for (const auto& [n, registro] : entradas)
        if (n == id)
            f(registro);
}
} // namespace

void TGestorLecturaFicheros::LeerCalculosExternos(TLectorCaso& lector)
{
    stCalcExternosEjecucion& x = ejecucion_->CalcExternos;
    x.PermitirCalcExternos = lector.Entero();
    if (x.PermitirCalcExternos != 1)
        return;
    x.PermitirMatlab = lector.Entero();
    x.ActuadorSistemaInyeccion = lector.Entero();
    x.ActuadorMasaInyectada = lector.Entero();
    x.LeyLiberacionCalorExterna = lector.Entero();
    x.ActuadorCoefsTransmisionCalor = lector.Entero();
    x.ActuadorFraccionMasicaCierreEscape = lector.Entero();
    x.NumVariablesGrafica = lector.Entero();
    if (x.PermitirMatlab == 1) {
        x.PeriodoMuestreo = lector.Real();
        // The work path and both M-file paths are whole lines: a path may hold blanks.
        std::string resto;
        if (!lector.Linea(resto) || !lector.Linea(ejecucion_->DirTrabajo) ||
            !lector.Linea(ejecucion_->FicheroGenerador) || !lector.Linea(ejecucion_->FicheroMatlab))
            TLectorCaso::Danado();
    }
    LeerSensoresCalcExternos(lector);
}

void TGestorLecturaFicheros::LeerSensoresCalcExternos(TLectorCaso& lector)
{
    // Each element once in its section; a pipe has an entry for each of its sensors. The
    // sections the writer keeps in ascending order (pipes, plenums, turbo groups) are read so;
    // the others list their elements in the order of the desk written from, which the import
    // gives its desk.
    auto id = [this, &lector](TNombrado clase, bool ascendente = false) {
        return [this, &lector, clase, ascendente, lista = clase == TNombrado::Tubo ? 0 : NuevoAmbito(),
                anterior = std::int32_t{0}]() mutable {
            const std::int32_t numero = LeerNombre(lector, clase, false, lista);
            if (ascendente)
                EnOrden(clase, numero, anterior, lector.LineaActual());
            return numero;
        };
    };
    auto total = [this](std::size_t linea, std::int32_t variables, std::size_t leidas) {
        ComprobarCuenta(linea, variables, leidas, kVariablesSeleccionadas);
    };
    // Each entry's variables, each named once in it, in ascending code as the writer gives
    // them: the order in which their signals reach the external calculation.
    auto codigos = [this, &lector] {
        return [this, &lector, lista = NuevoAmbito(), anterior = std::int32_t{0}](std::int32_t codigo) mutable {
            Nombrar(TNombrado::Variable, codigo, lector.LineaActual(), false, lista);
            EnOrden(TNombrado::Variable, codigo, anterior, lector.LineaActual());
        };
    };
    if (!tubos_.empty()) {
        stSensoresTubo defecto{};
        for (stSensorTubo& s : defecto.Sensores)
            s.Ganancia = 1;
        LeerSeccion(lector, sensoresTubo_, defecto, id(TNombrado::Tubo, true), [&lector, &codigos](stSensoresTubo& r) {
            r.Distancia = lector.Real();
            return LeerSenales(lector, r.Sensores, std::size(r.Sensores), 6424, codigos());
        }, total);
    }
    if (!depositos_.empty())
        LeerSeccion(lector, sensoresDeposito_, stSensoresDepositoBase{}, id(TNombrado::Deposito, true),
                    [&lector, &codigos](stSensoresDepositoBase& r) {
                        return LeerSenales(lector, r.Sensor.data(), r.Sensor.size(), 6423, codigos());
                    }, total);
    if (!turboGrupos_.empty())
        LeerSeccion(lector, sensoresTurboGrupo_, stSensor{}, id(TNombrado::TurboGrupo, true),
                    [&lector, &codigos](stSensor& r) { return LeerSenales(lector, &r, 1, 6454, codigos()); }, total);
    if (!turbinas_.empty())
        LeerSeccion(lector, sensoresTurbina_, stSensoresTurbina{}, id(TNombrado::Turbina),
                    [&lector, &codigos](stSensoresTurbina& r) {
                        return LeerSenales(lector, r.Sensor.data(), r.Sensor.size(), 6446, codigos());
                    }, total);
    if (motorPresente_) {
        const std::int32_t variables = lector.Entero();
        const std::size_t linea = lector.LineaActual();
        const std::int32_t n = lector.Cuenta(2);
        std::size_t leidas = 0;
        const std::size_t lista = NuevoAmbito();
        std::vector<std::int32_t> numeros;
        for (std::int32_t i = 0; i < n; ++i) {
            TCilindro* c = CilindroEnPosicion(lector, lista);
            numeros.push_back(c->NumId);
            const std::int32_t senales = LeerSenales(lector, c->Sensores.data(), c->Sensores.size(), 6422, codigos());
            c->SensoresDefinidos = senales > 0;
            leidas += static_cast<std::size_t>(senales);
        }
        AnotarLista(TOrdenado::Cilindro, true, std::move(numeros));
        total(linea, variables, leidas);
    }
    if (!venturis_.empty())
        LeerSeccion(lector, sensoresVenturi_, stSensoresVenturi{}, id(TNombrado::Venturi),
                    [&lector, &codigos](stSensoresVenturi& r) {
                        return LeerSenales(lector, r.Sensor.data(), r.Sensor.size(), 6425, codigos());
                    }, total);
    if (motor_)
        motor_->SensoresDefinidos =
            LeerSenales(lector, motor_->Sensores.data(), motor_->Sensores.size(), 6421, codigos()) > 0;
    if (std::any_of(unionesNodo_.begin(), unionesNodo_.end(), [](const stUnionNodo& u) { return u.EntreDepositos; }))
        LeerSeccion(lector, sensoresUnion_, stSensoresNodoADeposito{},
                    [&lector, this, leer = id(TNombrado::NodoADeposito)]() mutable {
                        const std::int32_t numero = leer();
                        lineasSensoresUnion_.push_back(lector.LineaActual());
                        return numero;
                    },
                    [&lector, &codigos](stSensoresNodoADeposito& r) {
                        return LeerSenales(lector, &r, 1, 6447, codigos());
                    }, total);
}

void TGestorLecturaFicheros::AsignarSensoresCalcExternos()
{
    // The desk is walked only when pipes or connections have sensors to take.
    if (!sensoresTubo_.empty() || !sensoresUnion_.empty())
        for (TObjeto* o : desk_->Objetos()) {
            if (auto* t = dynamic_cast<TTubo*>(o))
                ConId(sensoresTubo_, t->NumId, [t](const stSensoresTubo& r) { t->Sensores.push_back(r); });
            else if (auto* u = dynamic_cast<TNodoADeposito*>(o))
                ConId(sensoresUnion_, u->NumId, [u](const stSensoresNodoADeposito& r) {
                    u->SensoresDefinidos = true;
                    u->Sensores = r;
                });
        }
    for (TDepositoBase* d : depositosCreados_) {
        ConId(sensoresDeposito_, d->NumId, [d](const stSensoresDepositoBase& r) {
            d->SensoresDefinidos = true;
            d->Sensores = r;
        });
        if (auto* t = dynamic_cast<TTurbina*>(d))
            ConId(sensoresTurbina_, t->NumTurbina, [t](const stSensoresTurbina& r) {
                t->SensoresDefinidos = true;
                t->Sensores = r;
            });
    }
    // A venturi is named by its place among the venturis of the plenums block.
    for (std::size_t k = 0; k < venturis_.size(); ++k) {
        const std::int32_t deposito = venturis_[k].Deposito;
        if (deposito < 1 || static_cast<std::size_t>(deposito) > depositosCreados_.size())
            continue;
        if (auto* v = dynamic_cast<TVenturi*>(depositosCreados_[static_cast<std::size_t>(deposito) - 1]))
            ConId(sensoresVenturi_, static_cast<std::int32_t>(k) + 1, [v](const stSensoresVenturi& r) {
                v->SensoresDefinidos = true;
                v->Sensores = r;
            });
    }
    // A turbo group is named by its place in the turbo group block; its entry enables its
    // sensors, with the speed variable only when the entry lists it.
    for (std::size_t k = 0; k < gruposCreados_.size(); ++k)
        ConId(sensoresTurboGrupo_, static_cast<std::int32_t>(k) + 1, [g = gruposCreados_[k]](const stSensor& r) {
            g->SensoresDefinidos = true;
            g->SensorRegimen = r;
        });
}
