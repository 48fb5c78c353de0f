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
// An entry's selected variables: their count, then code, gain and time constant each. A code
// outside the kind's n slots raises the kind's error. Gives the count.
template <class Slot>
std::int32_t LeerSenales(TLectorCaso& lector, Slot* celdas, std::size_t n, int error)
{
    const std::int32_t items = lector.Cuenta(3);
    for (std::int32_t i = 0; i < items; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || static_cast<std::size_t>(codigo) >= n)
            throw platform::Exception(platform::LoadStr(error));
        Slot& s = celdas[codigo];
        s.Activado = true;
        s.Ganancia = lector.Real();
        s.ConstanteTiempo = lector.Real();
    }
    return items;
}

// A section of identified entries: the total of variables (not used), the entry count, then
// per entry its identifier and its variables read into a record that starts from the kind's
// defaults. An identifier that is a position must lie within the n elements of its list
// (n = 0: an own number, taken as it is).
template <class R, class Leer>
void LeerSeccion(TLectorCaso& lector, std::vector<std::pair<std::int32_t, R>>& entradas, const R& defecto,
                 std::size_t n, Leer leer)
{
    lector.Entero();
    entradas.assign(static_cast<std::size_t>(lector.Cuenta(2)), {0, defecto});
    for (auto& [id, registro] : entradas) {
        id = n > 0 ? lector.Posicion(static_cast<std::int32_t>(n)) : lector.Entero();
        leer(registro);
    }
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
    if (!tubos_.empty()) {
        stSensoresTubo defecto{};
        for (stSensorTubo& s : defecto.Sensores)
            s.Ganancia = 1;
        LeerSeccion(lector, sensoresTubo_, defecto, tubos_.size(), [&lector](stSensoresTubo& r) {
            r.Distancia = lector.Real();
            LeerSenales(lector, r.Sensores, std::size(r.Sensores), 6424);
        });
    }
    if (!depositos_.empty())
        LeerSeccion(lector, sensoresDeposito_, stSensoresDepositoBase{}, depositos_.size(), [&lector](stSensoresDepositoBase& r) {
            LeerSenales(lector, r.Sensor.data(), r.Sensor.size(), 6423);
        });
    if (!turboGrupos_.empty())
        LeerSeccion(lector, sensoresTurboGrupo_, stSensor{}, turboGrupos_.size(), [&lector](stSensor& r) {
            LeerSenales(lector, &r, 1, 6454);
        });
    if (!turbinas_.empty())
        LeerSeccion(lector, sensoresTurbina_, stSensoresTurbina{}, 0, [&lector](stSensoresTurbina& r) {
            LeerSenales(lector, r.Sensor.data(), r.Sensor.size(), 6446);
        });
    if (motorPresente_) {
        lector.Entero();
        const std::int32_t n = lector.Cuenta(2);
        for (std::int32_t i = 0; i < n; ++i) {
            TCilindro* c = CilindroEnPosicion(lector);
            c->SensoresDefinidos = LeerSenales(lector, c->Sensores.data(), c->Sensores.size(), 6422) > 0;
        }
    }
    if (!venturis_.empty())
        LeerSeccion(lector, sensoresVenturi_, stSensoresVenturi{}, venturis_.size(), [&lector](stSensoresVenturi& r) {
            LeerSenales(lector, r.Sensor.data(), r.Sensor.size(), 6425);
        });
    if (motor_)
        motor_->SensoresDefinidos = LeerSenales(lector, motor_->Sensores.data(), motor_->Sensores.size(), 6421) > 0;
    if (std::any_of(unionesNodo_.begin(), unionesNodo_.end(), [](const stUnionNodo& u) { return u.EntreDepositos; }))
        LeerSeccion(lector, sensoresUnion_, stSensoresNodoADeposito{}, codigosNodo_.size(), [&lector](stSensoresNodoADeposito& r) {
            LeerSenales(lector, &r, 1, 6447);
        });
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
