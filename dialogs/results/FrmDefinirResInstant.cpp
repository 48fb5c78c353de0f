/*
 * Describes in constant tables which instantaneous results can be requested for each kind of model
 * element, and opens the matching check-box dialog. An opener hands its table, the clicked element
 * and the other selected ones to AbrirDialogoCajas, which turns the table's accessors into flag
 * pointers and runs the dialog on them. The static types of the arguments pick the overload; the
 * opener for connections also looks at the run-time class. An accessor must return the address of
 * a flag inside the element, because the dialog writes through it later. No table sets Apagar, so
 * the switch-off rule holds for all of them.
 */
#include "dialogs/results/FrmDefinirResInstant.h"

#include "dialogs/results/TablasCajas.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Lamina.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/UnionADepositoBase.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"

using namespace tablascajas;

namespace {

// A table reads as caption message, caption number, then groups; a group reads as panel, request
// box, variable boxes and group boxes. The empty braces that close the group make ResolverCajas
// add the single box gbVariablesDisponibles. The variables need lambdas because their flags sit
// inside the nested ResInstant record, which one pointer to member cannot reach; the request flag
// is a direct member.
const stTablaCajas<TCompresorTornillo> kTornillo{11500, NumeroElemento<TCompresorTornillo>(),
    {{"pnlVariables", {"chkObtenerResInstant", 11501, Campo(&TCompresorTornillo::ResInstantPedidos)},
      {{"chkPotencia", 11502, [](TCompresorTornillo& c) { return &c.ResInstant.PotenciaConsumida; }},
       {"chkGasto", 11503, [](TCompresorTornillo& c) { return &c.ResInstant.GastoSuministrado; }},
       {"chkPresionSalida", 11504, [](TCompresorTornillo& c) { return &c.ResInstant.PresionSalida; }}}, {}}}};

// The record keeps efficiency, power and compression ratio first; the form shows the ratio
// first.
const stTablaCajas<TCompresor> kCompresor{5700, NumeroPropio(&TCompresor::NumCompresor),
    {{"pnlVariables", {"chkObtenerResInstant", 5701, Campo(&TCompresor::ResInstantPedidos)},
      {{"chkRelCompresion", 5704, Posicion(&TCompresor::ResInstant, 2)},
       {"chkRendimiento", 5702, Posicion(&TCompresor::ResInstant, 0)},
       {"chkTrabajo", 5703, Posicion(&TCompresor::ResInstant, 1)},
       {"chkGasto", 5705, Posicion(&TCompresor::ResInstant, 3)},
       {"chkGastoCorregido", 5706, Posicion(&TCompresor::ResInstant, 4)},
       {"chkRegimenCorregido", 5707, Posicion(&TCompresor::ResInstant, 5)},
       {"chkGamma", 5708, Posicion(&TCompresor::ResInstant, 6)}}, {}}}};

// Builds the same table for any class D that has these members. The lambdas look the names up in D
// itself, and data members are not virtual, so with a base class as D a field of the same name
// declared again in a derived class is left untouched.
template <class D>
stTablaCajas<D> TablaDeposito()
{
    return {5400, NumeroElemento<D>(),
            {{"pnlVariables", {"chkObtenerResInstant", 5401, [](D& d) { return &d.ObtenerResInstant; }},
              {{"chkPresion", 5402, [](D& d) { return &d.ResInstant.Presion; }},
               {"chkTemperatura", 5405, [](D& d) { return &d.ResInstant.Temperatura; }},
               {"chkVolumen", 5406, [](D& d) { return &d.ResInstant.Volumen; }},
               {"chkMasa", 5407, [](D& d) { return &d.ResInstant.Masa; }},
               {"chkFraccionMasica", 5409, [](D& d) { return &d.ResInstant.FraccionMasicaEspecies; }},
               {"chkGamma", 5410, [](D& d) { return &d.ResInstant.RelacionCalores; }}}, {}}}};
}
// Bound through the family base: a turbine or venturi edits its plenum request here.
const stTablaCajas<TDepositoVolCteBase> kDepositoVolCteBase = TablaDeposito<TDepositoVolCteBase>();
// Needs its own instantiation: the accessors take a D&, and AbrirDialogoCajas accepts a table only
// for exactly the element type it is given.
const stTablaCajas<TDepositoVolVariable> kDepositoVolVariable = TablaDeposito<TDepositoVolVariable>();

// The turbine's own request, not the plenum one it inherits.
const stTablaCajas<TTurbina> kTurbina{5500, NumeroPropio(&TTurbina::NumTurbina),
    {{"pnlVariables", {"chkObtenerResInstant", 5501, Campo(&TTurbina::ObtenerResInstant)},
      {{"chkTrabajo", 5502, [](TTurbina& t) { return &t.ResInstant.Potencia; }},
       {"chkRendimiento", 5503, [](TTurbina& t) { return &t.ResInstant.Rendimiento; }},
       {"chkRelacionCinematica", 5511, [](TTurbina& t) { return &t.ResInstant.RelacionCinematica; }},
       {"chkGastoCorregido", 5512, [](TTurbina& t) { return &t.ResInstant.GastoCorregido; }},
       {"chkRegimenCorregido", 5513, [](TTurbina& t) { return &t.ResInstant.RegimenCorregido; }},
       {"chkRelacionExpansion", 5514, [](TTurbina& t) { return &t.ResInstant.RelacionExpansion; }}}, {}}}};

// The second argument of Posicion is the place in the record, and the last number of an entry is
// the index of its group box in the list at the end. So chkNumMachGarganta binds position 5 and
// goes into box 2, gbGarganta. The form order differs from the record order, so positions 0 to 7
// each appear once but not in sequence; a moved entry must keep its position number.
const stTablaCajas<TVenturi> kVenturi{5600, NumeroElemento<TVenturi>(),
    {{"pnlVariables", {"chkObtenerResInstant", 5601, Campo(&TVenturi::ObtenerResInstant)},
      {{"chkPresionEntrada", 5605, Posicion(&TVenturi::ResInstant, 0), 0},
       {"chkNumMachEntrada", 5606, Posicion(&TVenturi::ResInstant, 2), 0},
       {"chkVelocidadEntrada", 5607, Posicion(&TVenturi::ResInstant, 1), 0},
       {"chkGastoEntrada", 5608, Posicion(&TVenturi::ResInstant, 3), 0},
       {"chkVelocidadTuboLateral", 5609, Posicion(&TVenturi::ResInstant, 6), 1},
       {"chkGastoTuboLateral", 5610, Posicion(&TVenturi::ResInstant, 7), 1},
       {"chkPresionGarganta", 5611, Posicion(&TVenturi::ResInstant, 4), 2},
       {"chkNumMachGarganta", 5612, Posicion(&TVenturi::ResInstant, 5), 2}},
      {{"gbEntradaVenturi", 5602}, {"gbTuboLateral", 5603}, {"gbGarganta", 5604}}}}};

// The connection's own request as a group of any table over a connection class.
template <class U>
stGrupoCajas<U> GrupoUnion(const char* panel, const char* caja, int entrada, int salida)
{
    // The request label is fixed at 5801, while the variable labels come from the caller: 5802 and
    // 5803 for a plain connection, 10303 and 10304 for the two valve classes. Taking U& instead of
    // the base class lets the group stand in a table next to groups that bind members found only
    // in U. The closing empty braces ask for the default group box.
    return {panel, {caja, 5801, [](U& u) { return &u.ResInstant.Obtener; }},
            {{"chkCoefDescargaEntrada", entrada, [](U& u) { return &u.ResInstant.CoefDescargaEntrada; }},
             {"chkCoefDescargaSalida", salida, [](U& u) { return &u.ResInstant.CoefDescargaSalida; }}}, {}};
}

// Works for any connection, since it binds only what the base class offers. The opener falls back
// on it when the clicked element is neither a TValvulaWasteGate nor a TLamina.
const stTablaCajas<TUnionADepositoBase> kUnion{5800, NumeroElemento<TUnionADepositoBase>(),
    {GrupoUnion<TUnionADepositoBase>("pnlVariables", "chkObtenerResInstant", 5802, 5803)}};

// Binds ResInstantEntreDepositos, a record apart from the ResInstant of kUnion, so accepting one
// dialog leaves the other request as it was.
const stTablaCajas<TUnionADepositoBase> kUnionEntreDepositos{22600, NumeroElemento<TUnionADepositoBase>(),
    {{"pnlVariables",
      {"chkObtenerResInstant", 22601, [](TUnionADepositoBase& u) { return &u.ResInstantEntreDepositos.Obtener; }},
      {{"chkGastoMasico", 22602, [](TUnionADepositoBase& u) { return &u.ResInstantEntreDepositos.GastoMasico; }}}, {}}}};

// The valve's own request above, its request as a connection below.
const stTablaCajas<TValvulaWasteGate> kWasteGate{5900, NumeroElemento<TValvulaWasteGate>(),
    {{"pnlVariables1",
      {"chkObtenerResInstantValvula", 5901, [](TValvulaWasteGate& w) { return &w.ResInstantWasteGate.Obtener; }},
      {{"chkLevValvula", 5902, [](TValvulaWasteGate& w) { return &w.ResInstantWasteGate.Levantamiento; }}},
      {{"gbVariablesValvula", 0}}},
     GrupoUnion<TValvulaWasteGate>("pnlVariables2", "chkObtenerResInstantUnion", 10303, 10304)}};

// Two groups as in kWasteGate, each with its own request flag, so switching one off for lack of
// variables does not touch the other. The first group names its group box gbVariablesLamina; the
// second gets gbVariablesDisponibles from ResolverCajas, which keeps the object names distinct.
const stTablaCajas<TLamina> kLamina{10300, NumeroElemento<TLamina>(),
    {{"pnlVariables1",
      {"chkObtenerResInstantLamina", 10301, [](TLamina& l) { return &l.ResInstantLamina.Obtener; }},
      {{"chkLevantamiento", 10302, [](TLamina& l) { return &l.ResInstantLamina.Levantamiento; }}},
      {{"gbVariablesLamina", 0}}},
     GrupoUnion<TLamina>("pnlVariables2", "chkObtenerResInstantUnion", 10303, 10304)}};

// The empty braces leave Numero without a function. ResolverCajas tests for that before calling
// it, since calling an empty std::function throws, and the caption stays as the message alone.
// ResInstant is a single flag here, the only variable, and ResInstantPedidos is the request.
const stTablaCajas<TTurboGrupo> kTurboGrupo{13800, {},
    {{"pnlVariables", {"chkObtenerResInstant", 13801, Campo(&TTurboGrupo::ResInstantPedidos)},
      {{"chkRegimenTurbo", 13802, Campo(&TTurboGrupo::ResInstant)}}, {}}}};

// ResInstant is the request flag in this class, and the variables are in SelResInstant. In
// TCompresor the name ResInstant stands for the record of variables instead, so entries cannot be
// copied between the tables by name.
const stTablaCajas<TControlador> kControlador{23800, NumeroPropio(&TControlador::NumControlador),
    {{"pnlVariables", {"chkObtenerResInstant", 23801, Campo(&TControlador::ResInstant)},
      {{"chkSalida", 23802, Posicion(&TControlador::SelResInstant, 0)},
       {"chkError", 23803, Posicion(&TControlador::SelResInstant, 1)},
       {"chkSalidaProporcional", 23804, Posicion(&TControlador::SelResInstant, 2)},
       {"chkSalidaIntegral", 23805, Posicion(&TControlador::SelResInstant, 3)},
       {"chkSalidaDerivada", 23806, Posicion(&TControlador::SelResInstant, 4)},
       {"chkSalidaFiltrada", 23807, Posicion(&TControlador::SelResInstant, 5)}}, {}}}};

// The request is ResInstant and its only variable has a member of its own, so Campo is enough for
// both.
const stTablaCajas<TTabla1D> kTabla1D{23900, NumeroPropio(&TTabla1D::NumTabla),
    {{"pnlVariables", {"chkObtenerResInstant", 23901, Campo(&TTabla1D::ResInstant)},
      {{"chkSalida", 23902, Campo(&TTabla1D::ResInstantSalida)}}, {}}}};

// With one variable, the request survives OK only together with it: chkObtenerResInstant checked
// and chkSalida clear ends with the request switched off.
const stTablaCajas<TDecisor> kDecisor{24000, NumeroPropio(&TDecisor::NumDecisor),
    {{"pnlVariables", {"chkObtenerResInstant", 24001, Campo(&TDecisor::ResInstant)},
      {{"chkSalida", 24002, Campo(&TDecisor::ResInstantSalida)}}, {}}}};

// Either variable is enough to keep the request on. With chkEntrada checked and chkSalida clear,
// OK leaves ResInstant set.
const stTablaCajas<TSensor> kSensor{24100, NumeroPropio(&TSensor::NumSensor),
    {{"pnlVariables", {"chkObtenerResInstant", 24101, Campo(&TSensor::ResInstant)},
      {{"chkSalida", 24102, Campo(&TSensor::ResInstantSalida)},
       {"chkEntrada", 24103, Campo(&TSensor::ResInstantEntrada)}}, {}}}};

// Thirty boxes in two columns: the left fifteen, then the right fifteen, in record order.
const stTablaCajas<TCilindro> kCilindro{5200, NumeroElemento<TCilindro>(),
    {{"pnlVariables", {"chkObtenerResInstant", 5201, Campo(&TCilindro::ObtenerResInstant)},
      EnOrden<TCilindro>(&TCilindro::ResInstant,
                         {{"chkPresion", 5202}, {"chkTemperatura", 5203}, {"chkMomAngularValvEsc", 5204},
                          {"chkMomAngularValvAdm", 5205}, {"chkFlujoMasValvEsc", 5206},
                          {"chkFlujoMasValvAdm", 5207}, {"chkNumMachValvEsc", 5208},
                          {"chkNumMachValvAdm", 5209}, {"chkSecEfectValvEsc", 5210},
                          {"chkSecEfectValvAdm", 5211}, {"chkMasa", 5212}, {"chkVolumen", 5213},
                          {"chkMf", 5218}, {"chkFQL", 5219}, {"chkCoefPelicula", 5214},
                          {"chkTemperaturaInternaParedCIL", 4221}, {"chkTemperaturaIntermediaParedCIL", 4222},
                          {"chkTemperaturaExternaParedCIL", 4223}, {"chkTemperaturaInternaParedPIS", 4224},
                          {"chkTemperaturaIntermediaParedPIS", 4225}, {"chkTemperaturaExternaParedPIS", 4226},
                          {"chkTemperaturaInternaParedCUL", 4227}, {"chkTemperaturaIntermediaParedCUL", 4228},
                          {"chkTemperaturaExternaParedCUL", 4229}, {"chkNIT", 5220},
                          {"chkParInstantaneo", 5224}, {"chkGastoCortocircuito", 5223},
                          {"chkGastoBlowBy", 5225}, {"chkFraccionMasica", 5226}, {"chkGamma", 5227}}), {}}}};

// The other selected connections of the valve's own class; the rest of the list is left alone.
template <class V>
std::vector<V*> DeSuClase(const std::vector<TUnionADepositoBase*>& otros)
{
    // A dynamic_cast to a pointer gives null for an object of another class, and those entries are
    // dropped; the rest keep their order. The result has to be a list of V* because the accessors
    // of the valve tables take a V&. An empty result is fine: the dialog then edits the clicked
    // valve alone.
    std::vector<V*> propios;
    for (TUnionADepositoBase* u : otros)
        if (auto* v = dynamic_cast<V*>(u))
            propios.push_back(v);
    return propios;
}

} // namespace

// As in the other openers, the element and the entries of the list must not be null, because
// ResolverCajas dereferences them to collect the flags. An empty list is allowed and gives one
// flag per box. The model headers above are needed here, since Elementos can convert to TObjeto*
// only from a complete class.
bool DefinirResInstant(TCompresorTornillo* c, const std::vector<TCompresorTornillo*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantCompresorTornillo>(kTornillo, c, otros, padre, Elementos(c, otros));
}

bool DefinirResInstant(TCompresor* compresor, const std::vector<TCompresor*>& otros, QWidget* padre)
{
    // Only the dialog class is named explicitly. The element type is deduced from the table, the
    // element and the list, and all three must agree exactly.
    return AbrirDialogoCajas<TfrmDefinirResInstantCompresor>(kCompresor, compresor, otros, padre,
                                                             Elementos(compresor, otros));
}

bool DefinirResInstant(TDepositoVolCteBase* d, const std::vector<TDepositoVolCteBase*>& otros, QWidget* padre)
{
    // Passing a turbine here means passing it as a TDepositoVolCteBase*, with a list of that same
    // type, because a vector of derived pointers does not convert. That choice of types is what
    // selects the plenum request.
    return AbrirDialogoCajas<TfrmDefinirResInstantDepositoVolCteBase>(kDepositoVolCteBase, d, otros, padre,
                                                                      Elementos(d, otros));
}

bool DefinirResInstant(TDepositoVolVariable* d, const std::vector<TDepositoVolVariable*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantDepositoVolVariable>(kDepositoVolVariable, d, otros, padre,
                                                                       Elementos(d, otros));
}

bool DefinirResInstant(TTurbina* turbina, const std::vector<TTurbina*>& otros, QWidget* padre)
{
    // Reached with a TTurbina* and a list of TTurbina*; kTurbina then binds the turbine's own
    // flags.
    return AbrirDialogoCajas<TfrmDefinirResInstantTurbina>(kTurbina, turbina, otros, padre, Elementos(turbina, otros));
}

bool DefinirResInstant(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantVenturi>(kVenturi, venturi, otros, padre, Elementos(venturi, otros));
}

bool DefinirResInstant(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros, QWidget* padre)
{
    // The run-time class decides the dialog, as callers may hold the valve as a plain connection.
    // If a waste-gate valve is clicked with another one, a TLamina and a plain connection
    // selected, propios holds one valve: each box binds two flags, and two elements are passed for
    // layout.
    if (auto* w = dynamic_cast<TValvulaWasteGate*>(u)) {
        const auto propios = DeSuClase<TValvulaWasteGate>(otros);
        return AbrirDialogoCajas<TfrmDefinirResInstantValvulaWasteGate>(kWasteGate, w, propios, padre,
                                                                        Elementos(w, propios));
    }
    // Filtered like the case above, so both the flags bound and the elements laid out are limited
    // to TLamina objects.
    if (auto* l = dynamic_cast<TLamina*>(u)) {
        const auto propios = DeSuClase<TLamina>(otros);
        return AbrirDialogoCajas<TfrmDefinirResInstantLamina>(kLamina, l, propios, padre, Elementos(l, propios));
    }
    // Here the list is not filtered. Valves among the other selected elements take part through
    // the connection request they inherit, and their own valve request is left alone.
    return AbrirDialogoCajas<TfrmDefinirResInstantUnionADepositoBase>(kUnion, u, otros, padre, Elementos(u, otros));
}

bool DefinirResInstantUnionEntreDepositos(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros,
                                          QWidget* padre)
{
    // The empty list at the end is the set of elements to lay out. The class of the connection is
    // not examined, so valves get this same dialog.
    return AbrirDialogoCajas<TfrmDefinirResInstantUnionEntreDepositos>(kUnionEntreDepositos, u, otros, padre, {});
}

bool DefinirResInstant(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre)
{
    // The flags of all the selected groups are still bound and written; only the layout list is
    // cut down to the clicked one.
    return AbrirDialogoCajas<TfrmDefinirResInstantTurboGrupo>(kTurboGrupo, grupo, otros, padre, {grupo});
}

bool DefinirResInstant(TControlador* pid, const std::vector<TControlador*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantControlador>(kControlador, pid, otros, padre, Elementos(pid, otros));
}

bool DefinirResInstant(TTabla1D* tabla, const std::vector<TTabla1D*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantTabla1D>(kTabla1D, tabla, otros, padre, Elementos(tabla, otros));
}

bool DefinirResInstant(TDecisor* decisor, const std::vector<TDecisor*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantDecisor>(kDecisor, decisor, otros, padre, Elementos(decisor, otros));
}

bool DefinirResInstant(TSensor* sensor, const std::vector<TSensor*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResInstantSensor>(kSensor, sensor, otros, padre, Elementos(sensor, otros));
}

bool DefinirResInstant(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre)
{
    // The entries of kCilindro give only a name and a label, so their place in the list ties them
    // to the record. An entry added or moved there shifts the flags of those after it, even though
    // the labels would still look right.
    return AbrirDialogoCajas<TfrmDefinirResInstantCilindros>(kCilindro, cilindro, otros, padre,
                                                             Elementos(cilindro, otros));
}
