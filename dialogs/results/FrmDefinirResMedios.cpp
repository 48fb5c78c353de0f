/*
 * Binds the check boxes of the mean-result dialogs to the request flags kept in the model
 * elements. Each constant table lists the box names, their message numbers and an accessor that
 * returns the address of the flag behind the box. The openers at the end hand AbrirDialogoCajas a
 * table, the clicked element, the other selected ones, the parent widget and a last list naming
 * the elements to lay out. The tables hold no editing state, and the dialog class, given as
 * template argument, decides only which named form is created. Which request is edited therefore
 * depends on the static type of the pointers passed in.
 */
#include "dialogs/results/FrmDefinirResMedios.h"

#include "dialogs/results/TablasCajas.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/UnionADepositoBase.h"
#include "model/Venturi.h"

using namespace tablascajas;

namespace {

// The tables share one shape: a first message number, an optional numbering accessor, then one
// panel with its request box, its variable boxes and its group boxes. Here the group list is the
// empty last brace, so the boxes belong to no group. A flag must be bound to the box whose meaning
// it stores, since nothing but this pairing links the two. In this class ResMedios is the request
// itself and ResMediosSalida the single variable.
const stTablaCajas<TTabla1D> kTabla1D{24400, NumeroPropio(&TTabla1D::NumTabla),
    {{"pnlVariables", {"chkObtenerResMedios", 24401, Campo(&TTabla1D::ResMedios)},
      {{"chkSalida", 24402, Campo(&TTabla1D::ResMediosSalida)}}, {}}}};

// The flags are separate bool members, so each box names its member directly and the row order
// only affects the form: output comes before input here.
const stTablaCajas<TSensor> kSensor{24200, NumeroPropio(&TSensor::NumSensor),
    {{"pnlVariables", {"chkObtenerResMedios", 24201, Campo(&TSensor::ResMedios)},
      {{"chkSalida", 24202, Campo(&TSensor::ResMediosSalida)},
       {"chkEntrada", 24203, Campo(&TSensor::ResMediosEntrada)}}, {}}}};

// The flags sit inside the nested ResMedios record. C++ has no pointer to a member of a member, so
// lambdas return their addresses where Campo could not. The same connection class has a second
// record, bound by kUnionEntreDepositos.
const stTablaCajas<TUnionADepositoBase> kUnion{4500, NumeroElemento<TUnionADepositoBase>(),
    {{"pnlVariables", {"chkObtenerResMedios", 4501, [](TUnionADepositoBase& u) { return &u.ResMedios.Obtener; }},
      {{"chkCoefDescargaEntrada", 4502, [](TUnionADepositoBase& u) { return &u.ResMedios.CoefDescargaEntrada; }},
       {"chkCoefDescargaSalida", 4503, [](TUnionADepositoBase& u) { return &u.ResMedios.CoefDescargaSalida; }}}, {}}}};

// The member names swap roles compared with kTabla1D: here ResMediosPedidos is the request and
// ResMedios is the turbo speed variable. Binding them by analogy with the other tables would store
// the request in the variable's flag.
const stTablaCajas<TTurboGrupo> kTurboGrupo{4400, {},
    {{"pnlVariables", {"chkObtenerResMedios", 4401, Campo(&TTurboGrupo::ResMediosPedidos)},
      {{"chkRegimenTurbo", 4402, Campo(&TTurboGrupo::ResMedios)}}, {}}}};

// The turbine's own request, not the plenum one it inherits.
const stTablaCajas<TTurbina> kTurbina{13600, NumeroPropio(&TTurbina::NumTurbina),
    {{"pnlVariables", {"chkObtenerResMedios", 13605, Campo(&TTurbina::ObtenerResMedios)},
      {{"chkTrabajo", 13601, [](TTurbina& t) { return &t.ResMedios.Trabajo; }},
       {"chkRendimiento", 13602, [](TTurbina& t) { return &t.ResMedios.Rendimiento; }},
       {"chkRelacionCinematica", 13608, [](TTurbina& t) { return &t.ResMedios.RelacionCinematica; }},
       {"chkGastoCorregido", 13609, [](TTurbina& t) { return &t.ResMedios.GastoCorregido; }},
       {"chkRegimenCorregido", 13610, [](TTurbina& t) { return &t.ResMedios.RegimenCorregido; }},
       {"chkRelacionExpansion", 13611, [](TTurbina& t) { return &t.ResMedios.RelacionExpansion; }}}, {}}}};

// As in kTabla1D, ResMedios is the request flag and the output variable has a member of its own.
const stTablaCajas<TDecisor> kDecisor{24500, NumeroPropio(&TDecisor::NumDecisor),
    {{"pnlVariables", {"chkObtenerResMedios", 24501, Campo(&TDecisor::ResMedios)},
      {{"chkSalida", 24502, Campo(&TDecisor::ResMediosSalida)}}, {}}}};

// The request is the plain member ResMedios, while the variables live in the indexed SelResMedios.
// Message numbers follow the index as 24302 + i, so the derivative output at index 4 uses 24306.
// Moving a row is harmless as long as its index moves with it.
const stTablaCajas<TControlador> kControlador{24300, NumeroPropio(&TControlador::NumControlador),
    {{"pnlVariables", {"chkObtenerResMedios", 24301, Campo(&TControlador::ResMedios)},
      {{"chkSalida", 24302, Posicion(&TControlador::SelResMedios, 0)},
       {"chkError", 24303, Posicion(&TControlador::SelResMedios, 1)},
       {"chkSalidaProporcional", 24304, Posicion(&TControlador::SelResMedios, 2)},
       {"chkSalidaIntegral", 24305, Posicion(&TControlador::SelResMedios, 3)},
       {"chkSalidaDerivada", 24306, Posicion(&TControlador::SelResMedios, 4)},
       {"chkSalidaFiltrada", 24307, Posicion(&TControlador::SelResMedios, 5)}}, {}}}};

// ResMediosPedidos is the request here and ResMedios the record of three variable flags, hence one
// Campo and three lambdas.
const stTablaCajas<TCompresorTornillo> kTornillo{11400, NumeroElemento<TCompresorTornillo>(),
    {{"pnlVariables", {"chkObtenerResMedios", 11401, Campo(&TCompresorTornillo::ResMediosPedidos)},
      {{"chkPotencia", 11402, [](TCompresorTornillo& c) { return &c.ResMedios.PotenciaConsumida; }},
       {"chkGasto", 11403, [](TCompresorTornillo& c) { return &c.ResMedios.GastoSuministrado; }},
       {"chkPresionSalida", 11404, [](TCompresorTornillo& c) { return &c.ResMedios.PresionSalida; }}}, {}}}};

// Pressure first on the form, although it is the record's second flag.
template <class D>
stTablaCajas<D> TablaDeposito()
{
    // The lambdas are compiled for D, so d.ResMedios and d.ObtenerResMedios are looked up in D
    // itself and not in the object's dynamic class. That is what lets the base instantiation reach
    // the plenum fields of a turbine or venturi that declares members with the same names. Message
    // numbers are not consecutive: 13903 is followed by 13906.
    return {13900, NumeroElemento<D>(),
            {{"pnlVariables", {"chkObtenerResMedios", 13901, [](D& d) { return &d.ObtenerResMedios; }},
              {{"chkPresion", 13902, [](D& d) { return &d.ResMedios.Presion; }},
               {"chkTemperatura", 13903, [](D& d) { return &d.ResMedios.Temperatura; }},
               {"chkFraccionMasica", 13906, [](D& d) { return &d.ResMedios.FraccionMasicaEspecies; }}}, {}}}};
}
// Same boxes and messages as the constant-volume table below, so a change in TablaDeposito shows
// in both dialogs.
const stTablaCajas<TDepositoVolVariable> kDepositoVolVariable = TablaDeposito<TDepositoVolVariable>();
// Bound through the family base: a turbine or venturi edits its plenum request here.
const stTablaCajas<TDepositoVolCteBase> kDepositoVolCteBase = TablaDeposito<TDepositoVolCteBase>();

// The venturi's own request, in three group boxes: inlet, side duct, throat.
const stTablaCajas<TVenturi> kVenturi{22100, NumeroElemento<TVenturi>(),
    {{"pnlVariables", {"chkObtenerResMedios", 22101, Campo(&TVenturi::ObtenerResMedios)},
      {{"chkPresionEntrada", 22105, Posicion(&TVenturi::ResMedios, 0), 0},
       {"chkNumMachEntrada", 22106, Posicion(&TVenturi::ResMedios, 2), 0},
       {"chkVelocidadEntrada", 22107, Posicion(&TVenturi::ResMedios, 1), 0},
       {"chkGastoEntrada", 22108, Posicion(&TVenturi::ResMedios, 3), 0},
       {"chkVelocidadTuboLateral", 22109, Posicion(&TVenturi::ResMedios, 6), 1},
       {"chkGastoTuboLateral", 22110, Posicion(&TVenturi::ResMedios, 7), 1},
       {"chkPresionGarganta", 22111, Posicion(&TVenturi::ResMedios, 4), 2},
       {"chkNumMachGarganta", 22112, Posicion(&TVenturi::ResMedios, 5), 2}},
      {{"gbEntradaVenturi", 22102}, {"gbTuboLateral", 22103}, {"gbGarganta", 22104}}}}};

// Uses the record ResMediosEntreDepositos of the same class that kUnion serves through ResMedios.
// The two requests have separate Obtener flags, so switching one on leaves the other alone.
const stTablaCajas<TUnionADepositoBase> kUnionEntreDepositos{22500, NumeroElemento<TUnionADepositoBase>(),
    {{"pnlVariables",
      {"chkObtenerResMedios", 22501, [](TUnionADepositoBase& u) { return &u.ResMediosEntreDepositos.Obtener; }},
      {{"chkGastoMasico", 22502, [](TUnionADepositoBase& u) { return &u.ResMediosEntreDepositos.GastoMasico; }}}, {}}}};

// Flags are addressed by index and the messages run in step, 13702 + index: chkGasto has index 3
// and message 13705. The request flag is ResMediosPedidos, outside that array.
const stTablaCajas<TCompresor> kCompresor{13700, NumeroPropio(&TCompresor::NumCompresor),
    {{"pnlVariables", {"chkObtenerResMedios", 13701, Campo(&TCompresor::ResMediosPedidos)},
      {{"chkTrabajo", 13702, Posicion(&TCompresor::ResMedios, 0)},
       {"chkRendimiento", 13703, Posicion(&TCompresor::ResMedios, 1)},
       {"chkRelCompresion", 13704, Posicion(&TCompresor::ResMedios, 2)},
       {"chkGasto", 13705, Posicion(&TCompresor::ResMedios, 3)},
       {"chkGastoCorregido", 13706, Posicion(&TCompresor::ResMedios, 4)},
       {"chkRegimenCorregido", 13707, Posicion(&TCompresor::ResMedios, 5)}}, {}}}};

// Flags 16 to 18 are the cylinder head's wall temperatures (their messages read as the
// piston's).
const stTablaCajas<TCilindro> kCilindro{4200, NumeroElemento<TCilindro>(),
    {{"pnlVariables", {"chkObtenerResMedios", 4201, Campo(&TCilindro::ObtenerResMedios)},
      EnOrden<TCilindro>(&TCilindro::ResMedios,
                         {{"chkWneto", 4202}, {"chkPMneta", 4203}, {"chkWbombeo", 4204}, {"chkPMbombeo", 4205},
                          {"chkQlibCombustion", 4209}, {"chkQtransCil", 4210}, {"chkQtransCul", 4211},
                          {"chkQtransPis", 4212}, {"chkPMI", 4213}, {"chkMasaAtrapada", 4214},
                          {"chkTemperaturaInternaParedCIL", 4221}, {"chkTemperaturaIntermediaParedCIL", 4222},
                          {"chkTemperaturaExternaParedCIL", 4223}, {"chkTemperaturaInternaParedPIS", 4224},
                          {"chkTemperaturaIntermediaParedPIS", 4225}, {"chkTemperaturaExternaParedPIS", 4226},
                          {"chkTemperaturaInternaParedCUL", 4227}, {"chkTemperaturaIntermediaParedCUL", 4228},
                          {"chkTemperaturaExternaParedCUL", 4229}, {"chkNITmedio", 4218},
                          {"chkAFRcalculado", 4230}, {"chkMasaBlowBy", 4231}, {"chkMasaAdmision", 4232},
                          {"chkMasaEscape", 4233}, {"chkMasaCortocircuito", 4234},
                          {"chkTemperaturaMedia", 4235}, {"chkSwirl", 4236},
                          {"chkRendimientoVolumetrico", 4237}}), {}}}};

} // namespace

// The pattern for the openers below: the table and the dialog class are fixed here, and Elementos
// joins the clicked element and the others into the list to lay out.
bool DefinirResMedios(TTabla1D* tabla, const std::vector<TTabla1D*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosTabla1D>(kTabla1D, tabla, otros, padre, Elementos(tabla, otros));
}

bool DefinirResMedios(TSensor* sensor, const std::vector<TSensor*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosSensor>(kSensor, sensor, otros, padre, Elementos(sensor, otros));
}

// Edits the connection's first request. The request between two plenums takes the same parameter
// types, so it could not be another overload and has its own function name.
bool DefinirResMedios(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosUnionADepositoBase>(kUnion, u, otros, padre, Elementos(u, otros));
}

bool DefinirResMedios(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre)
{
    // The other groups still reach the dialog through otros; only the last list is cut down to the
    // clicked group.
    return AbrirDialogoCajas<TfrmDefinirResMediosTurboGrupo>(kTurboGrupo, grupo, otros, padre, {grupo});
}

// Reaches the turbine's own request. For its plenum request both arguments must be of the base
// type: a vector of TTurbina* does not convert to a vector of TDepositoVolCteBase*, so the caller
// has to build a new one.
bool DefinirResMedios(TTurbina* turbina, const std::vector<TTurbina*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosTurbina>(kTurbina, turbina, otros, padre, Elementos(turbina, otros));
}

bool DefinirResMedios(TDecisor* decisor, const std::vector<TDecisor*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosDecisor>(kDecisor, decisor, otros, padre, Elementos(decisor, otros));
}

bool DefinirResMedios(TControlador* pid, const std::vector<TControlador*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosControlador>(kControlador, pid, otros, padre, Elementos(pid, otros));
}

bool DefinirResMedios(TCompresorTornillo* c, const std::vector<TCompresorTornillo*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosCompresorTornillo>(kTornillo, c, otros, padre, Elementos(c, otros));
}

bool DefinirResMedios(TDepositoVolVariable* d, const std::vector<TDepositoVolVariable*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosDepositoVolVariable>(kDepositoVolVariable, d, otros, padre,
                                                                      Elementos(d, otros));
}

// The vector type selects this overload even when the first argument is a turbine or venturi
// pointer, because that pointer converts to the base and the vector does not.
bool DefinirResMedios(TDepositoVolCteBase* d, const std::vector<TDepositoVolCteBase*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosDepositoVolCteBase>(kDepositoVolCteBase, d, otros, padre,
                                                                     Elementos(d, otros));
}

// In kVenturi the rows follow the form and the indices follow the record, so they differ: inlet
// Mach number is index 2 but comes before inlet speed, index 1, and the side duct's 6 and 7 come
// before the throat's 4 and 5. The number closing each row is the position of its group box, 0 to
// 2.
bool DefinirResMedios(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosVenturi>(kVenturi, venturi, otros, padre, Elementos(venturi, otros));
}

bool DefinirResMedios(TCompresor* compresor, const std::vector<TCompresor*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosCompresor>(kCompresor, compresor, otros, padre,
                                                            Elementos(compresor, otros));
}

// In kCilindro the position in the name list is the flag index, so a name inserted in the middle
// would shift the flags of the names after it. Message numbers give no hint of the index:
// chkNITmedio is flag 19 with message 4218, between neighbours with 4229 and 4230.
bool DefinirResMedios(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre)
{
    return AbrirDialogoCajas<TfrmDefinirResMediosCilindros>(kCilindro, cilindro, otros, padre,
                                                            Elementos(cilindro, otros));
}

bool DefinirResMediosUnionEntreDepositos(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros,
                                         QWidget* padre)
{
    // The empty list is what keeps any element from being laid out, although otros is still
    // edited.
    return AbrirDialogoCajas<TfrmDefinirResMediosUnionEntreDepositos>(kUnionEntreDepositos, u, otros, padre, {});
}
