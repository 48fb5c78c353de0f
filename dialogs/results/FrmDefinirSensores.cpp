/*
 * Connects the sensor dialogs to the model. Each table gives the message numbers, the flag that
 * says whether sensors are defined and an accessor to the first sensor of the element. Abrir has
 * ResolverSensores combine a table with the concrete elements, shows the resulting form modally
 * and reports whether it was accepted.
 */
#include "dialogs/results/FrmDefinirSensores.h"

#include "dialogs/results/TablasCajas.h"
#include "model/Cilindro.h"
#include "model/DepositoBase.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/Venturi.h"
#include "platform/UiDriver.h"

using namespace tablascajas;

namespace {

// There is a single sensor, so its address serves as an array of one, matching the one pair of
// messages. More pairs would reach past it.
const stTablaSensores<TNodoADeposito> kNodoADeposito{
    22400, NumeroElemento<TNodoADeposito>(), 22401, false, 8, {{22402, 22403}},
    Campo(&TNodoADeposito::SensoresDefinidos), [](TNodoADeposito& u) { return &u.Sensores; }};

// Three message pairs for the engine's sensors, in the order of the array; the pair's position is
// the sensor's index.
const stTablaSensores<TMotor> kMotor{
    4700, {}, 4701, true, 4, {{4702, 4706}, {4703, 4707}, {4704, 4708}},
    Campo(&TMotor::SensoresDefinidos), [](TMotor& m) { return m.Sensores.data(); }, true};

// The array is nested inside the Sensores record, so the accessor goes through Sensor to its first
// entry.
const stTablaSensores<TVenturi> kVenturi{
    4800, NumeroElemento<TVenturi>(), 4801, true, 7,
    {{4802, 4808}, {4803, 4809}, {4804, 4810}, {4805, 4811}, {4806, 4812}, {4807, 4813}},
    Campo(&TVenturi::SensoresDefinidos), [](TVenturi& v) { return v.Sensores.Sensor.data(); }};

// SensorRegimen is one object, again treated as an array of one.
const stTablaSensores<TTurboGrupo> kTurboGrupo{
    11100, {}, 11101, true, 8, {{11102, 11103}},
    Campo(&TTurboGrupo::SensoresDefinidos), [](TTurboGrupo& g) { return &g.SensorRegimen; }};

// Names TTurbina's own fields; the plenum sensors of the same turbine are reached through
// kDeposito.
const stTablaSensores<TTurbina> kTurbina{
    22200, NumeroPropio(&TTurbina::NumTurbina), 22201, false, 8, {{22202, 22203}, {22204, 22205}},
    Campo(&TTurbina::SensoresDefinidos), [](TTurbina& t) { return t.Sensores.Sensor.data(); }};

// Bound through the family base: the plenum-level fields, which turbines, venturis and
// cylinders hide with their own.
const stTablaSensores<TDepositoBase> kDeposito{
    5100, NumeroElemento<TDepositoBase>(), 5101, false, 8,
    {{5102, 5103}, {5104, 5105}, {5106, 5118}, {5107, 5119}, {5108, 5120}, {5109, 5121}, {5110, 5122},
     {5111, 5123}, {5112, 5124}, {5113, 5125}, {5114, 5126}, {5115, 5127}, {5116, 5128}, {5117, 5129}},
    Campo(&TDepositoBase::SensoresDefinidos), [](TDepositoBase& d) { return d.Sensores.Sensor.data(); }};

// Within each pair the second number is the first plus 2, but the pairs are not consecutive: 4903
// is followed by 4906.
const stTablaSensores<TCilindro> kCilindro{
    4900, NumeroElemento<TCilindro>(), 4901, true, 4, {{4902, 4904}, {4903, 4905}, {4906, 4908}, {4907, 4909}},
    Campo(&TCilindro::SensoresDefinidos), [](TCilindro& c) { return c.Sensores.data(); }};

// T is deduced from the table and the element alike, so both must name exactly the same class. The
// element is dereferenced and must not be null.
template <class Dialogo, class T>
bool Abrir(const stTablaSensores<T>& tabla, T* elemento, const std::vector<T*>& otros, QWidget* padre)
{
    // Stays false unless the dialog sets it, so leaving without accepting returns false.
    bool aceptado = false;
    Dialogo dialogo(ResolverSensores(tabla, *elemento, otros), &aceptado, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}

} // namespace

bool DefinirSensores(TNodoADeposito* u, const std::vector<TNodoADeposito*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirSensoresNodoADeposito>(kNodoADeposito, u, otros, padre);
}

bool DefinirSensores(TMotor* motor, QWidget* padre)
{
    // The engine has no companions to edit, and the empty braces become an empty vector once T is
    // known from the other arguments.
    return Abrir<TfrmDefinirSensoresMotor>(kMotor, motor, {}, padre);
}

bool DefinirSensores(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirSensoresVenturi>(kVenturi, venturi, otros, padre);
}

bool DefinirSensores(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirSensoresTurboGrupo>(kTurboGrupo, grupo, otros, padre);
}

bool DefinirSensores(TTurbina* turbina, const std::vector<TTurbina*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirSensoresTurbina>(kTurbina, turbina, otros, padre);
}

// In kDeposito the first two of the 14 pairs hold neighbouring numbers, as 5102 and 5103; from
// 5106 on the second is the first plus 12, as 5106 and 5118.
bool DefinirSensores(TDepositoBase* deposito, const std::vector<TDepositoBase*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirSensoresDepositoBase>(kDeposito, deposito, otros, padre);
}

bool DefinirSensores(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre)
{
    return Abrir<TfrmDefinirSensoresCilindro>(kCilindro, cilindro, otros, padre);
}
