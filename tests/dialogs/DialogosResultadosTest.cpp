// The result-request dialogs of the check-box form, walked through a table of every dialog:
// caption, box labels, and for each box that OK writes its own flag and no other; then the
// frame's grayed boxes, the switch-off rule, the family bindings and the desk's commands.
#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/results/FrmDefinirResInstant.h"
#include "dialogs/results/FrmDefinirResMedios.h"
#include "dialogs/results/FrmObtenerResEspacioTemporales.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Lamina.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using U = TUnionADepositoBase;

// A flag of an element, as the test reads it: one byte.
using Flag = std::function<void*(TObjeto*)>;
// Builds a Flag that casts the element to T and returns the address of the member written in expr,
// so expr can reach nested fields and indexed ones such as SelResMedios[0]. T also chooses which
// member is meant when a class and its base use the same name. The element must really be a T: the
// cast yields null otherwise, and nothing here checks it.
#define CAMPO(T, expr) Flag([](TObjeto* o) -> void* { return &(dynamic_cast<T*>(o)->expr); })

// Reads the flag through a byte pointer, so bool fields and std::uint8_t fields go through the
// same code. The field must be exactly one byte wide; a wider one would be read only in part.
// Callers compare with 1, not with "non-zero", so a box has to store exactly 1.
std::uint8_t Leer(const Flag& f, TObjeto* o) { return *static_cast<std::uint8_t*>(f(o)); }

// One expected box of a dialog. Its position in stCaso::Cajas is its index in the form's Cajas(),
// because the tests compare labels and click boxes by that index.
struct stCajaCaso {
    // Id of the string that the box must show as its text.
    int Etiqueta;
    Flag Campo;
    int Grupo = 0;
    // True for a box that asks for the results as a whole. It governs the variable boxes that
    // follow it, up to the next such box.
    bool Solicitud = false;
};

// One row of the dialog table: how to make an element, how to open its dialog, and what the form
// must show and write. Clase has to match the dialog's class name exactly, since the scripted
// answer is registered under it.
struct stCaso {
    const char* Clase;
    // Called anew for each answer, so each dialog starts from an element whose flags no earlier
    // answer has touched.
    std::function<TObjeto*(TDesk*)> Crear;
    std::function<bool(TObjeto*)> Abrir;  // the opener, with no other element
    // String id of the caption; when Numero is set, the element's number is joined after the text.
    int Titulo;
    std::function<std::int32_t(TObjeto*)> Numero;  // empty: no number
    std::vector<stCajaCaso> Cajas;
};

// R makes a request box and V a variable box. In a row they must be listed in form order with each
// request before its variables, since the walk looks backwards from a variable to find its
// request.
stCajaCaso R(int etiqueta, Flag f, int grupo = 0) { return {etiqueta, std::move(f), grupo, true}; }
stCajaCaso V(int etiqueta, Flag f, int grupo = 0) { return {etiqueta, std::move(f), grupo, false}; }

// Wraps the mean-results opener for T. The cast fixes the static type that overload resolution
// sees, and the empty braces mean that no other element is edited along with this one.
template <class T>
std::function<bool(TObjeto*)> Medios()
{
    return [](TObjeto* o) { return DefinirResMedios(dynamic_cast<T*>(o), {}); };
}
// The instantaneous counterpart of Medios. With T = U the table still expects the waste-gate or
// the reed dialog according to the element created, so those rows also check that the opener looks
// at the real type and not only at the pointer's.
template <class T>
std::function<bool(TObjeto*)> Instant()
{
    return [](TObjeto* o) { return DefinirResInstant(dynamic_cast<T*>(o), {}); };
}

// For the rows whose caption carries the general element number; rows with a numbering of their
// own supply another function.
std::int32_t Elemento(TObjeto* o) { return o->NumId; }
// A turbine's caption uses NumTurbina and not NumId. The static_cast is unchecked, so this belongs
// only in rows whose Crear makes a TTurbina.
std::int32_t NumeroTurbina(TObjeto* o) { return static_cast<TTurbina*>(o)->NumTurbina; }

// Boxes bound to the flags 0.. of a record of bytes, one label each.
template <class T, std::size_t N>
std::vector<stCajaCaso> Registro(std::array<std::uint8_t, N> T::*r, std::vector<int> etiquetas)
{
    // Labels are tied to flags by position, not by id: in the cylinder's mean results 4205 is the
    // fourth label and reads flag 3, and 4209 comes next and reads flag 4. Inserting a label in
    // the middle therefore shifts all the bindings after it.
    std::vector<stCajaCaso> v;
    // The bound is the number of labels, which must not exceed N, or the lambda would index past
    // the array. The lambda copies r and k, so each Flag keeps its own index after the loop ends.
    for (std::size_t k = 0; k < etiquetas.size(); ++k)
        v.push_back(V(etiquetas[k], [r, k](TObjeto* o) -> void* { return &(dynamic_cast<T*>(o)->*r)[k]; }));
    return v;
}
// Puts the request box at index 0 and the variables behind it, the order the walk relies on. With
// the 28 labels of the cylinder's mean results the row has 29 boxes, and flag k is box k + 1.
template <class C>
std::vector<stCajaCaso> Con(stCajaCaso solicitud, C variables)
{
    std::vector<stCajaCaso> v{std::move(solicitud)};
    v.insert(v.end(), variables.begin(), variables.end());
    return v;
}

// A connection on the border of a plenum of its own, where a right click finds it.
TObjeto* EnDeposito(TDesk* d)
{
    // The offset lives as long as the process, so each call places its two plenums 250 lower than
    // the last: y is 450 on the first call and 700 on the second. Without it, later connections
    // would lie on top of earlier ones and a click could find the wrong element.
    static int y = 0;
    y += 250;
    auto* p = new TDepositoVolCte(d, 1500, 200 + y);
    auto* s = new TDepositoVolCte(d, 1900, 200 + y);
    return new TNodoADeposito(d, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, s, p);
}
// A connection with no plenum at either end. That is enough when the opener is called directly;
// tests that click on the desk use EnDeposito instead.
TObjeto* Union(TDesk* d) { return new TNodoADeposito(d, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, nullptr); }

// The expected behaviour of the dialogs, one row each. Boxes follow the form's order, which is not
// always the record's: for the Venturi, label 22106 writes flag 2 and 22107 writes flag 1. A box
// added to a form needs its entry at the same position here, or labels and flags after it stop
// matching.
std::vector<stCaso> Casos()
{
    return {
        {"TfrmDefinirResMediosTabla1D", [](TDesk* d) { auto* t = new TTabla1D(d, 500, 100); t->NumTabla = 3; return t; },
         Medios<TTabla1D>(), 24400, [](TObjeto* o) { return dynamic_cast<TTabla1D*>(o)->NumTabla; },
         {R(24401, CAMPO(TTabla1D, ResMedios)), V(24402, CAMPO(TTabla1D, ResMediosSalida))}},
        {"TfrmDefinirResMediosSensor", [](TDesk* d) { auto* s = new TSensor(d, 500, 100); s->NumSensor = 4; return s; },
         Medios<TSensor>(), 24200, [](TObjeto* o) { return dynamic_cast<TSensor*>(o)->NumSensor; },
         {R(24201, CAMPO(TSensor, ResMedios)), V(24202, CAMPO(TSensor, ResMediosSalida)),
          V(24203, CAMPO(TSensor, ResMediosEntrada))}},
        {"TfrmDefinirResMediosUnionADepositoBase", Union, Medios<U>(), 4500, Elemento,
         {R(4501, CAMPO(U, ResMedios.Obtener)), V(4502, CAMPO(U, ResMedios.CoefDescargaEntrada)),
          V(4503, CAMPO(U, ResMedios.CoefDescargaSalida))}},
        {"TfrmDefinirResMediosTurboGrupo", [](TDesk* d) { return new TTurboGrupo(d, 300, 100); },
         Medios<TTurboGrupo>(), 4400, {},
         {R(4401, CAMPO(TTurboGrupo, ResMediosPedidos)), V(4402, CAMPO(TTurboGrupo, ResMedios))}},
        {"TfrmDefinirResMediosTurbina", [](TDesk* d) { return new TTurbina(d, nullptr, 300, 300, 0); },
         Medios<TTurbina>(), 13600, NumeroTurbina,
         {R(13605, CAMPO(TTurbina, ObtenerResMedios)), V(13601, CAMPO(TTurbina, ResMedios.Trabajo)),
          V(13602, CAMPO(TTurbina, ResMedios.Rendimiento)), V(13608, CAMPO(TTurbina, ResMedios.RelacionCinematica)),
          V(13609, CAMPO(TTurbina, ResMedios.GastoCorregido)), V(13610, CAMPO(TTurbina, ResMedios.RegimenCorregido)),
          V(13611, CAMPO(TTurbina, ResMedios.RelacionExpansion))}},
        {"TfrmDefinirResMediosDecisor", [](TDesk* d) { auto* x = new TDecisor(d, 500, 300); x->NumDecisor = 2; return x; },
         Medios<TDecisor>(), 24500, [](TObjeto* o) { return dynamic_cast<TDecisor*>(o)->NumDecisor; },
         {R(24501, CAMPO(TDecisor, ResMedios)), V(24502, CAMPO(TDecisor, ResMediosSalida))}},
        {"TfrmDefinirResMediosControlador", [](TDesk* d) { auto* c = new TControlador(d, 600, 600); c->NumControlador = 5; return c; },
         Medios<TControlador>(), 24300, [](TObjeto* o) { return dynamic_cast<TControlador*>(o)->NumControlador; },
         {R(24301, CAMPO(TControlador, ResMedios)), V(24302, CAMPO(TControlador, SelResMedios[0])),
          V(24303, CAMPO(TControlador, SelResMedios[1])), V(24304, CAMPO(TControlador, SelResMedios[2])),
          V(24305, CAMPO(TControlador, SelResMedios[3])), V(24306, CAMPO(TControlador, SelResMedios[4])),
          V(24307, CAMPO(TControlador, SelResMedios[5]))}},
        {"TfrmDefinirResMediosCompresorTornillo", [](TDesk* d) { return new TCompresorTornillo(d, 50, 50); },
         Medios<TCompresorTornillo>(), 11400, Elemento,
         {R(11401, CAMPO(TCompresorTornillo, ResMediosPedidos)),
          V(11402, CAMPO(TCompresorTornillo, ResMedios.PotenciaConsumida)),
          V(11403, CAMPO(TCompresorTornillo, ResMedios.GastoSuministrado)),
          V(11404, CAMPO(TCompresorTornillo, ResMedios.PresionSalida))}},
        // Pressure first, although it is the record's second flag.
        {"TfrmDefinirResMediosDepositoVolVariable", [](TDesk* d) { return new TDepositoVolVariable(d, 100, 100); },
         Medios<TDepositoVolVariable>(), 13900, Elemento,
         {R(13901, CAMPO(TDepositoVolVariable, ObtenerResMedios)),
          V(13902, CAMPO(TDepositoVolVariable, ResMedios.Presion)),
          V(13903, CAMPO(TDepositoVolVariable, ResMedios.Temperatura)),
          V(13906, CAMPO(TDepositoVolVariable, ResMedios.FraccionMasicaEspecies))}},
        {"TfrmDefinirResMediosDepositoVolCteBase", [](TDesk* d) { return new TDepositoVolCte(d, 200, 200); },
         Medios<TDepositoVolCteBase>(), 13900, Elemento,
         {R(13901, CAMPO(TDepositoVolCteBase, ObtenerResMedios)),
          V(13902, CAMPO(TDepositoVolCteBase, ResMedios.Presion)),
          V(13903, CAMPO(TDepositoVolCteBase, ResMedios.Temperatura)),
          V(13906, CAMPO(TDepositoVolCteBase, ResMedios.FraccionMasicaEspecies))}},
        {"TfrmDefinirResMediosVenturi", [](TDesk* d) { return new TVenturi(d, 300, 300); }, Medios<TVenturi>(), 22100,
         Elemento,
         {R(22101, CAMPO(TVenturi, ObtenerResMedios)), V(22105, CAMPO(TVenturi, ResMedios[0])),
          V(22106, CAMPO(TVenturi, ResMedios[2])), V(22107, CAMPO(TVenturi, ResMedios[1])),
          V(22108, CAMPO(TVenturi, ResMedios[3])), V(22109, CAMPO(TVenturi, ResMedios[6])),
          V(22110, CAMPO(TVenturi, ResMedios[7])), V(22111, CAMPO(TVenturi, ResMedios[4])),
          V(22112, CAMPO(TVenturi, ResMedios[5]))}},
        {"TfrmDefinirResMediosUnionEntreDepositos", Union,
         [](TObjeto* o) { return DefinirResMediosUnionEntreDepositos(dynamic_cast<U*>(o), {}); }, 22500, Elemento,
         {R(22501, CAMPO(U, ResMediosEntreDepositos.Obtener)), V(22502, CAMPO(U, ResMediosEntreDepositos.GastoMasico))}},
        {"TfrmDefinirResMediosCompresor", [](TDesk* d) { auto* c = new TCompresor(d, 100, 300, nullptr); c->NumCompresor = 7; return c; },
         Medios<TCompresor>(), 13700, [](TObjeto* o) { return dynamic_cast<TCompresor*>(o)->NumCompresor; },
         {R(13701, CAMPO(TCompresor, ResMediosPedidos)), V(13702, CAMPO(TCompresor, ResMedios[0])),
          V(13703, CAMPO(TCompresor, ResMedios[1])), V(13704, CAMPO(TCompresor, ResMedios[2])),
          V(13705, CAMPO(TCompresor, ResMedios[3])), V(13706, CAMPO(TCompresor, ResMedios[4])),
          V(13707, CAMPO(TCompresor, ResMedios[5]))}},
        // Flags 16 to 18 are the head's wall temperatures, labelled as the piston's.
        {"TfrmDefinirResMediosCilindros", [](TDesk* d) { return new TCilindro4T(d, nullptr, 400, 400); },
         Medios<TCilindro>(), 4200, Elemento,
         Con(R(4201, CAMPO(TCilindro, ObtenerResMedios)),
             Registro(&TCilindro::ResMedios, {4202, 4203, 4204, 4205, 4209, 4210, 4211, 4212, 4213, 4214,
                                              4221, 4222, 4223, 4224, 4225, 4226, 4227, 4228, 4229, 4218,
                                              4230, 4231, 4232, 4233, 4234, 4235, 4236, 4237}))},

        {"TfrmDefinirResInstantCompresorTornillo",
         [](TDesk* d) { auto* c = new TCompresorTornillo(d, 50, 50); c->NumId = 7; return c; },
         Instant<TCompresorTornillo>(), 11500, Elemento,
         {R(11501, CAMPO(TCompresorTornillo, ResInstantPedidos)),
          V(11502, CAMPO(TCompresorTornillo, ResInstant.PotenciaConsumida)),
          V(11503, CAMPO(TCompresorTornillo, ResInstant.GastoSuministrado)),
          V(11504, CAMPO(TCompresorTornillo, ResInstant.PresionSalida))}},
        // The record keeps efficiency, power, ratio; the form shows the ratio first.
        {"TfrmDefinirResInstantCompresor", [](TDesk* d) { auto* c = new TCompresor(d, 100, 300, nullptr); c->NumCompresor = 7; return c; },
         Instant<TCompresor>(), 5700, [](TObjeto* o) { return dynamic_cast<TCompresor*>(o)->NumCompresor; },
         {R(5701, CAMPO(TCompresor, ResInstantPedidos)), V(5704, CAMPO(TCompresor, ResInstant[2])),
          V(5702, CAMPO(TCompresor, ResInstant[0])), V(5703, CAMPO(TCompresor, ResInstant[1])),
          V(5705, CAMPO(TCompresor, ResInstant[3])), V(5706, CAMPO(TCompresor, ResInstant[4])),
          V(5707, CAMPO(TCompresor, ResInstant[5])), V(5708, CAMPO(TCompresor, ResInstant[6]))}},
        {"TfrmDefinirResInstantDepositoVolCteBase", [](TDesk* d) { return new TDepositoVolCte(d, 200, 200); },
         Instant<TDepositoVolCteBase>(), 5400, Elemento,
         {R(5401, CAMPO(TDepositoVolCteBase, ObtenerResInstant)), V(5402, CAMPO(TDepositoVolCteBase, ResInstant.Presion)),
          V(5405, CAMPO(TDepositoVolCteBase, ResInstant.Temperatura)),
          V(5406, CAMPO(TDepositoVolCteBase, ResInstant.Volumen)), V(5407, CAMPO(TDepositoVolCteBase, ResInstant.Masa)),
          V(5409, CAMPO(TDepositoVolCteBase, ResInstant.FraccionMasicaEspecies)),
          V(5410, CAMPO(TDepositoVolCteBase, ResInstant.RelacionCalores))}},
        {"TfrmDefinirResInstantDepositoVolVariable", [](TDesk* d) { return new TDepositoVolVariable(d, 100, 100); },
         Instant<TDepositoVolVariable>(), 5400, Elemento,
         {R(5401, CAMPO(TDepositoVolVariable, ObtenerResInstant)),
          V(5402, CAMPO(TDepositoVolVariable, ResInstant.Presion)),
          V(5405, CAMPO(TDepositoVolVariable, ResInstant.Temperatura)),
          V(5406, CAMPO(TDepositoVolVariable, ResInstant.Volumen)),
          V(5407, CAMPO(TDepositoVolVariable, ResInstant.Masa)),
          V(5409, CAMPO(TDepositoVolVariable, ResInstant.FraccionMasicaEspecies)),
          V(5410, CAMPO(TDepositoVolVariable, ResInstant.RelacionCalores))}},
        {"TfrmDefinirResInstantTurbina", [](TDesk* d) { return new TTurbina(d, nullptr, 300, 300, 0); },
         Instant<TTurbina>(), 5500, NumeroTurbina,
         {R(5501, CAMPO(TTurbina, ObtenerResInstant)), V(5502, CAMPO(TTurbina, ResInstant.Potencia)),
          V(5503, CAMPO(TTurbina, ResInstant.Rendimiento)), V(5511, CAMPO(TTurbina, ResInstant.RelacionCinematica)),
          V(5512, CAMPO(TTurbina, ResInstant.GastoCorregido)), V(5513, CAMPO(TTurbina, ResInstant.RegimenCorregido)),
          V(5514, CAMPO(TTurbina, ResInstant.RelacionExpansion))}},
        {"TfrmDefinirResInstantVenturi", [](TDesk* d) { return new TVenturi(d, 300, 300); }, Instant<TVenturi>(), 5600,
         Elemento,
         {R(5601, CAMPO(TVenturi, ObtenerResInstant)), V(5605, CAMPO(TVenturi, ResInstant[0])),
          V(5606, CAMPO(TVenturi, ResInstant[2])), V(5607, CAMPO(TVenturi, ResInstant[1])),
          V(5608, CAMPO(TVenturi, ResInstant[3])), V(5609, CAMPO(TVenturi, ResInstant[6])),
          V(5610, CAMPO(TVenturi, ResInstant[7])), V(5611, CAMPO(TVenturi, ResInstant[4])),
          V(5612, CAMPO(TVenturi, ResInstant[5]))}},
        {"TfrmDefinirResInstantUnionADepositoBase", Union, Instant<U>(), 5800, Elemento,
         {R(5801, CAMPO(U, ResInstant.Obtener)), V(5802, CAMPO(U, ResInstant.CoefDescargaEntrada)),
          V(5803, CAMPO(U, ResInstant.CoefDescargaSalida))}},
        {"TfrmDefinirResInstantUnionEntreDepositos", Union,
         [](TObjeto* o) { return DefinirResInstantUnionEntreDepositos(dynamic_cast<U*>(o), {}); }, 22600, Elemento,
         {R(22601, CAMPO(U, ResInstantEntreDepositos.Obtener)), V(22602, CAMPO(U, ResInstantEntreDepositos.GastoMasico))}},
        {"TfrmDefinirResInstantValvulaWasteGate",
         [](TDesk* d) { return new TValvulaWasteGate(d, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, nullptr); },
         Instant<U>(), 5900, Elemento,
         {R(5901, CAMPO(TValvulaWasteGate, ResInstantWasteGate.Obtener)),
          V(5902, CAMPO(TValvulaWasteGate, ResInstantWasteGate.Levantamiento)),
          R(5801, CAMPO(U, ResInstant.Obtener), 1), V(10303, CAMPO(U, ResInstant.CoefDescargaEntrada), 1),
          V(10304, CAMPO(U, ResInstant.CoefDescargaSalida), 1)}},
        {"TfrmDefinirResInstantLamina",
         [](TDesk* d) { return new TLamina(d, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, nullptr); },
         Instant<U>(), 10300, Elemento,
         {R(10301, CAMPO(TLamina, ResInstantLamina.Obtener)), V(10302, CAMPO(TLamina, ResInstantLamina.Levantamiento)),
          R(5801, CAMPO(U, ResInstant.Obtener), 1), V(10303, CAMPO(U, ResInstant.CoefDescargaEntrada), 1),
          V(10304, CAMPO(U, ResInstant.CoefDescargaSalida), 1)}},
        {"TfrmDefinirResInstantTurboGrupo", [](TDesk* d) { return new TTurboGrupo(d, 300, 100); },
         Instant<TTurboGrupo>(), 13800, {},
         {R(13801, CAMPO(TTurboGrupo, ResInstantPedidos)), V(13802, CAMPO(TTurboGrupo, ResInstant))}},
        {"TfrmDefinirResInstantControlador", [](TDesk* d) { auto* c = new TControlador(d, 600, 600); c->NumControlador = 5; return c; },
         Instant<TControlador>(), 23800, [](TObjeto* o) { return dynamic_cast<TControlador*>(o)->NumControlador; },
         {R(23801, CAMPO(TControlador, ResInstant)), V(23802, CAMPO(TControlador, SelResInstant[0])),
          V(23803, CAMPO(TControlador, SelResInstant[1])), V(23804, CAMPO(TControlador, SelResInstant[2])),
          V(23805, CAMPO(TControlador, SelResInstant[3])), V(23806, CAMPO(TControlador, SelResInstant[4])),
          V(23807, CAMPO(TControlador, SelResInstant[5]))}},
        {"TfrmDefinirResInstantTabla1D", [](TDesk* d) { auto* t = new TTabla1D(d, 500, 100); t->NumTabla = 3; return t; },
         Instant<TTabla1D>(), 23900, [](TObjeto* o) { return dynamic_cast<TTabla1D*>(o)->NumTabla; },
         {R(23901, CAMPO(TTabla1D, ResInstant)), V(23902, CAMPO(TTabla1D, ResInstantSalida))}},
        {"TfrmDefinirResInstantDecisor", [](TDesk* d) { auto* x = new TDecisor(d, 500, 300); x->NumDecisor = 2; return x; },
         Instant<TDecisor>(), 24000, [](TObjeto* o) { return dynamic_cast<TDecisor*>(o)->NumDecisor; },
         {R(24001, CAMPO(TDecisor, ResInstant)), V(24002, CAMPO(TDecisor, ResInstantSalida))}},
        {"TfrmDefinirResInstantSensor", [](TDesk* d) { auto* s = new TSensor(d, 500, 100); s->NumSensor = 4; return s; },
         Instant<TSensor>(), 24100, [](TObjeto* o) { return dynamic_cast<TSensor*>(o)->NumSensor; },
         {R(24101, CAMPO(TSensor, ResInstant)), V(24102, CAMPO(TSensor, ResInstantSalida)),
          V(24103, CAMPO(TSensor, ResInstantEntrada))}},
        {"TfrmDefinirResInstantCilindros", [](TDesk* d) { return new TCilindro4T(d, nullptr, 400, 400); },
         Instant<TCilindro>(), 5200, Elemento,
         Con(R(5201, CAMPO(TCilindro, ObtenerResInstant)),
             Registro(&TCilindro::ResInstant, {5202, 5203, 5204, 5205, 5206, 5207, 5208, 5209, 5210, 5211, 5212,
                                               5213, 5218, 5219, 5214, 4221, 4222, 4223, 4224, 4225, 4226, 4227,
                                               4228, 4229, 5220, 5224, 5223, 5225, 5226, 5227}))},
        {"TfrmObtenerResEspacioTemporalesTubo",
         [](TDesk* d) { return new TTubo(d, 0, 0, new TNodoSimple(d, 100, 600, 1), new TNodoSimple(d, 300, 600, 1)); },
         [](TObjeto* o) { return DefinirResEspacioTemporales(dynamic_cast<TTubo*>(o), {}); }, 4600, {},
         {R(4601, CAMPO(TTubo, ObtenerResET))}},
        {"TfrmObtenerResEspacioTemporalesDepositoBase", [](TDesk* d) { return new TCilindro4T(d, nullptr, 400, 400); },
         [](TObjeto* o) { return DefinirResEspacioTemporales(dynamic_cast<TDepositoBase*>(o), {}); }, 4600, {},
         {R(4601, CAMPO(TDepositoBase, ObtenerResET))}},
    };
}

// Fixture of the check-box dialogs. It adds one helper that plays a whole dialog, from creating
// the element to the answer, so the table walk needs no code per dialog.
class DialogosResultadosTest : public testsupport::DialogosFixture {
protected:
    // Opens the case's dialog on a new element, clicks the boxes given by index and answers OK
    // (or Cancel); returns the element.
    TObjeto* Responder(const stCaso& c, const std::vector<std::size_t>& marcar, bool aceptar,
                       std::vector<std::string>* etiquetas = nullptr, std::string* titulo = nullptr)
    {
        // A new element per call keeps the runs independent: a flag set by one answer cannot make
        // a later check pass.
        TObjeto* o = c.Crear(desk);
        // The answer has to be registered before the opener runs, because the dialog is answered
        // while c.Abrir is still executing. That is also why capturing by reference works here:
        // the captured variables are still in scope when the handler runs.
        ui->OnDialog(c.Clase, [&](QDialog* d) {
            // The cast proves that the dialog uses the common check-box form. ASSERT_NE cannot be
            // used, since it returns without a value and this lambda returns an int; the code
            // therefore records the failure and leaves with 0, the value of QDialog::Rejected.
            auto* f = dynamic_cast<TfrmDialogoCajas*>(d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            // Caption and labels are read before any click, so they describe the form as it
            // opened. Both pointers are optional, and labels are appended to whatever the vector
            // already holds.
            if (titulo)
                *titulo = FromQ(f->windowTitle());
            if (etiquetas)
                for (TAdvCheckBox* caja : f->Cajas())
                    etiquetas->push_back(FromQ(caja->text()));
            // The order of the indices matters: a variable box is disabled until its request is
            // checked, and Qt ignores click() on a disabled button. The request's index must
            // therefore come first.
            for (std::size_t i : marcar)
                f->Cajas()[i]->click();
            aceptar ? f->cmdAceptarClick() : f->cmdCancelarClick();
            // Hands back the result set by the button's handler, so the opener sees the same
            // answer a user would have given.
            return d->result();
        });
        // The opener returns true on OK and false on Cancel. The check is not fatal, so the caller
        // still gets the element and can compare its flags.
        EXPECT_EQ(c.Abrir(o), aceptar);
        return o;
    }
};

// Every dialog: caption, labels in order; each variable box with its request box checked
// writes its own flag only; Cancel after the same clicks writes nothing.
TEST_F(DialogosResultadosTest, CadaDialogoEscribeSuBandera)
{
    // The table is a temporary, but the range-for keeps it alive for the whole loop, so the
    // references to its rows stay valid.
    for (const stCaso& c : Casos()) {
        // Adds the dialog's class name to each failure below, which otherwise would not tell which
        // row of the table it came from.
        SCOPED_TRACE(c.Clase);
        std::vector<std::string> etiquetas;
        std::string titulo;
        // The first pass answers OK without touching a box. It collects the caption and labels and
        // also shows that an untouched form on a new element writes nothing.
        TObjeto* o = Responder(c, {}, true, &etiquetas, &titulo);
        // An empty std::function converts to false, which selects the caption without a number.
        // The number comes from the element just opened: the compressor rows set NumCompresor to
        // 7, so their captions must end in 7.
        EXPECT_EQ(titulo, c.Numero ? JoinNumber(LoadStr(c.Titulo), c.Numero(o)) : LoadStr(c.Titulo));
        // Fatal on purpose, since the loop below indexes the labels by the table's size. A
        // mismatch ends the whole test, and the rows after it are not walked.
        ASSERT_EQ(etiquetas.size(), c.Cajas.size());
        for (std::size_t i = 0; i < c.Cajas.size(); ++i)
            EXPECT_EQ(etiquetas[i], LoadStr(c.Cajas[i].Etiqueta)) << i;
        // Starting from 0 is what gives the later checks their meaning: a 1 found afterwards can
        // only have been written by the dialog.
        for (const stCajaCaso& b : c.Cajas)
            EXPECT_EQ(Leer(b.Campo, o), 0);

        for (std::size_t k = 0; k < c.Cajas.size(); ++k) {
            // A request box gets no turn of its own when there are variables, because a request
            // left without variables is switched off on OK. It is exercised together with each of
            // its variables instead. In the space-time forms of one box the request is all there
            // is, so it is tested directly.
            if (c.Cajas[k].Solicitud && c.Cajas.size() > 1)
                continue;
            // Finds the last request at or before box k. The waste-gate row is request, variable,
            // request, variable, variable: for k = 1 the result is 0, and for k = 4 it is 2.
            std::size_t solicitud = 0;
            for (std::size_t i = 0; i <= k; ++i)
                if (c.Cajas[i].Solicitud)
                    solicitud = i;
            // When the box is itself the request, it is listed once; a second click would uncheck
            // it again.
            const std::vector<std::size_t> marcar =
                solicitud == k ? std::vector<std::size_t>{k} : std::vector<std::size_t>{solicitud, k};
            // The same clicks are given to two separate elements, one cancelled and one accepted,
            // so any difference between them comes from the answer alone.
            TObjeto* cancelado = Responder(c, marcar, false);
            TObjeto* e = Responder(c, marcar, true);
            for (std::size_t i = 0; i < c.Cajas.size(); ++i) {
                // Exactly two flags may be 1, or one in a form of a single box. In the waste-gate
                // row with k = 4 these are flags 2 and 4, while 0, 1 and 3 must stay 0. A box
                // bound to a neighbour's flag fails twice: on the flag it should have set and on
                // the one it did set.
                const bool esperada = i == k || i == solicitud;
                EXPECT_EQ(Leer(c.Cajas[i].Campo, e), esperada ? 1 : 0) << "box " << k << " flag " << i;
                EXPECT_EQ(Leer(c.Cajas[i].Campo, cancelado), 0) << "box " << k << " flag " << i;
            }
        }
    }
    // The clicks above give each checked request one variable, so no warning has reason to appear
    // in the whole walk.
    EXPECT_TRUE(ui->boxes.empty());
    // The table compares captions with LoadStr itself and so would accept any text. These two
    // literals pin the actual strings, including the leading space and the number joined without a
    // space.
    EXPECT_EQ(LoadStr(11500) + "7", " Defining instantaneous screw compressor results7");
    EXPECT_EQ(LoadStr(24400) + "3", "Defining mean results of Table 1D number3");
    // The head's wall temperatures read as the piston's.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(LoadStr(4227 + k), LoadStr(4224 + k));
}

// The clicked table E (request 1; variables 1, 0) and another F (0; 1, 1) share one sensor
// dialog of two variables: the request box grayed and the variables enabled, variable 0 checked,
// variable 1 grayed; OK untouched leaves both as they were. Alone with no variable, E loses its
// request silently.
TEST_F(DialogosResultadosTest, CajasGrisesYApagado)
{
    auto* e = new TSensor(desk, 500, 100);
    auto* f = new TSensor(desk, 700, 100);
    e->ResMedios = true;
    e->ResMediosSalida = true;
    f->ResMediosSalida = f->ResMediosEntrada = true;
    ui->OnDialog("TfrmDefinirResMediosSensor", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDialogoCajas*>(d);
        TAdvCheckBox* solicitud = dlg->Caja("chkObtenerResMedios");
        // The two sensors disagree on the request, 1 against 0, and the box shows that as grayed.
        EXPECT_TRUE(solicitud->Grayed());
        // A grayed request counts as on for this purpose: at least one of the elements has it, so
        // the variables must remain editable.
        EXPECT_TRUE(dlg->Caja("chkSalida")->isEnabled());
        EXPECT_EQ(dlg->Caja("chkSalida")->checkState(), Qt::Checked);
        EXPECT_TRUE(dlg->Caja("chkEntrada")->Grayed());
        dlg->cmdAceptarClick();
        return d->result();
    });
    EXPECT_TRUE(DefinirResMedios(e, {f}));
    // Grayed boxes write nothing and the checked one writes the value both already had. The second
    // sensor also shows that having variables does not turn its request on.
    EXPECT_TRUE(e->ResMedios && e->ResMediosSalida && !e->ResMediosEntrada);
    EXPECT_TRUE(!f->ResMedios && f->ResMediosSalida && f->ResMediosEntrada);

    // A click on the grayed box checks it, and OK sets it in both.
    ui->OnDialog("TfrmDefinirResMediosSensor", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDialogoCajas*>(d);
        // Only this box is touched. The request box is still grayed, as the sensors still differ
        // there, and is again left as it is.
        dlg->Caja("chkEntrada")->click();
        EXPECT_EQ(dlg->Caja("chkEntrada")->checkState(), Qt::Checked);
        dlg->cmdAceptarClick();
        return d->result();
    });
    EXPECT_TRUE(DefinirResMedios(e, {f}));
    EXPECT_TRUE(e->ResMediosEntrada && f->ResMediosEntrada);

    // Leaves the first sensor with its request on and nothing to report, the state that OK has to
    // clean up.
    e->ResMediosSalida = e->ResMediosEntrada = false;
    ui->OnDialog("TfrmDefinirResMediosSensor", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDialogoCajas*>(d);
        // With a single element there is nothing to disagree about, so a box shows that element's
        // plain value.
        EXPECT_FALSE(dlg->Caja("chkSalida")->Grayed());
        dlg->cmdAceptarClick();
        return d->result();
    });
    // The second sensor is no longer in the list; only the first is edited and loses its request.
    EXPECT_TRUE(DefinirResMedios(e, {}));
    EXPECT_FALSE(e->ResMedios);
    EXPECT_TRUE(ui->boxes.empty());
}

// Every request switched off by the same boxes: the grayed request box keeps each element's
// own flag; the rule then clears the one left without variables, element by element.
TEST_F(DialogosResultadosTest, ApagadoElementoAElemento)
{
    auto* a = new TTabla1D(desk, 500, 100);
    auto* b = new TTabla1D(desk, 700, 100);
    a->ResMedios = true;
    a->ResMediosSalida = true;
    b->ResMedios = false;
    // The tables differ in both flags, so both boxes open grayed and an untouched OK has to keep
    // two different states apart.
    ui->OnDialog("TfrmDefinirResMediosTabla1D", [](QDialog* d) {
        static_cast<TfrmDialogoCajas*>(d)->cmdAceptarClick();
        return d->result();
    });
    EXPECT_TRUE(DefinirResMedios(a, {b}));
    EXPECT_TRUE(a->ResMedios && a->ResMediosSalida);
    EXPECT_FALSE(b->ResMedios);
    // Unchecking the request clears it everywhere and keeps the variables.
    ui->OnDialog("TfrmDefinirResMediosTabla1D", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDialogoCajas*>(d);
        dlg->Caja("chkObtenerResMedios")->click();  // grayed -> checked
        dlg->Caja("chkObtenerResMedios")->click();  // -> unchecked
        // Disabling a variable box does not clear its flag: the check after OK still finds the
        // first table's variable set, so switching the request on again would bring it back.
        EXPECT_FALSE(dlg->Caja("chkSalida")->isEnabled());
        dlg->cmdAceptarClick();
        return d->result();
    });
    EXPECT_TRUE(DefinirResMedios(a, {b}));
    EXPECT_FALSE(a->ResMedios || b->ResMedios);
    EXPECT_TRUE(a->ResMediosSalida);
}

// The plenum dialog opened on a plenum with a turbine also selected edits the turbine's plenum
// request (bound through the family base) and leaves the turbine's own request alone.
TEST_F(DialogosResultadosTest, DepositoConTurbinaEditaSuPeticionDeDeposito)
{
    auto* p = new TDepositoVolCte(desk, 200, 200);
    auto* t = new TTurbina(desk, nullptr, 600, 300, 0);
    // The turbine has members with the same names as its plenum base. Through a TTurbina pointer
    // these lines set the turbine's own request; the base's flags are untouched and start off.
    t->ObtenerResMedios = true;
    t->ResMedios.Trabajo = true;
    t->ResMedios.Rendimiento = true;
    // Both elements must be selected, because the command is given on the plenum alone and reaches
    // the turbine through the selection.
    p->AsignarSeleccionado(true);
    t->AsignarSeleccionado(true);
    ui->OnDialog("TfrmDefinirResMediosDepositoVolCteBase", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDialogoCajas*>(d);
        EXPECT_EQ(dlg->Cajas()[1]->objectName(), "chkPresion");
        // The request is clicked before the pressure box, which is disabled until then. Both
        // plenum-level requests are off at this point, so one click checks the box.
        dlg->Caja("chkObtenerResMedios")->click();
        dlg->Caja("chkPresion")->click();
        dlg->cmdAceptarClick();
        return d->result();
    });
    // The entry has to be chosen in advance, since the right click below opens the context menu
    // and the dialog before it returns.
    ui->ChooseMenuEntry("mnuResMediosDepositoVolCteBase");
    QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, testsupport::Centro(p));
    // Reading through the base type is what reaches the plenum-level flags; the same names on t
    // give the turbine's own.
    const TDepositoVolCteBase& plenoTurbina = *t;
    EXPECT_TRUE(plenoTurbina.ObtenerResMedios && plenoTurbina.ResMedios.Presion);
    EXPECT_FALSE(plenoTurbina.ResMedios.Temperatura);
    EXPECT_TRUE(p->ObtenerResMedios && p->ResMedios.Presion);
    EXPECT_TRUE(t->ObtenerResMedios && t->ResMedios.Trabajo && t->ResMedios.Rendimiento);
    EXPECT_FALSE(t->ResMedios.RelacionCinematica);
    // OK through the desk also saves an undo step, under the text of the plenum's command.
    EXPECT_EQ(UltimaInstantanea(), LoadStr(395));
}

// The waste-gate dialog binds only the waste-gates of the list and switches each request off
// against its own record; a node-to-plenum connection in the list is left alone.
TEST_F(DialogosResultadosTest, WasteGateSoloSuClase)
{
    // This one keeps all its flags off, so it differs from the second waste-gate in both requests
    // and both boxes open grayed.
    auto* w = new TValvulaWasteGate(desk, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, nullptr);
    auto* w2 = new TValvulaWasteGate(desk, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, nullptr);
    auto* n = static_cast<TNodoADeposito*>(Union(desk));
    w2->ResInstant.Obtener = true;  // no coefficient: switched off
    w2->ResInstantWasteGate.Obtener = true;
    w2->ResInstantWasteGate.Levantamiento = true;
    n->ResInstant.Obtener = true;  // no coefficient either, but not edited
    ui->OnDialog("TfrmDefinirResInstantValvulaWasteGate", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDialogoCajas*>(d);
        EXPECT_TRUE(dlg->Caja("chkObtenerResInstantValvula")->Grayed());
        EXPECT_TRUE(dlg->Caja("chkObtenerResInstantUnion")->Grayed());
        EXPECT_NE(dlg->findChild<QLabel*>("pnlVariables1"), nullptr);
        EXPECT_NE(dlg->findChild<QLabel*>("pnlVariables2"), nullptr);
        dlg->cmdAceptarClick();
        return d->result();
    });
    // The list mixes two classes, so it is spelled out as a vector of pointers to their common
    // base.
    EXPECT_TRUE(DefinirResInstant(w, std::vector<U*>{n, w2}));
    // The grayed box keeps the request at first, and the switch-off rule then clears it because
    // neither discharge coefficient is set. The lift request, judged by its own variable, stays
    // on.
    EXPECT_FALSE(w2->ResInstant.Obtener);
    EXPECT_TRUE(w2->ResInstantWasteGate.Obtener);
    EXPECT_TRUE(n->ResInstant.Obtener);
}

// Three pipes, two with the space-time request: a grayed box; OK untouched keeps each flag,
// checking it sets all three.
TEST_F(DialogosResultadosTest, EspacioTemporalTresTubos)
{
    // Each pipe gets two nodes of its own 100 apart. With x at 100, 400 and 700 the pipes do not
    // share or overlap nodes.
    auto tubo = [this](int x) {
        return new TTubo(desk, 0, 0, new TNodoSimple(desk, x, 600, 1), new TNodoSimple(desk, x + 100, 600, 1));
    };
    TTubo* a = tubo(100);
    TTubo* b = tubo(400);
    TTubo* c = tubo(700);
    a->ObtenerResET = b->ObtenerResET = true;
    // The untouched pass comes first because it must leave the mixed state, two on and one off,
    // that the second pass needs to open with a grayed box.
    for (bool marcar : {false, true}) {
        ui->OnDialog("TfrmObtenerResEspacioTemporalesTubo", [marcar](QDialog* d) {
            auto* dlg = static_cast<TfrmDialogoCajas*>(d);
            EXPECT_TRUE(dlg->Caja("chkObtenerResEspacioTemporales")->Grayed());
            if (marcar)
                dlg->Caja("chkObtenerResEspacioTemporales")->click();
            dlg->cmdAceptarClick();
            return d->result();
        });
        EXPECT_TRUE(DefinirResEspacioTemporales(a, {b, c}));
        // This form has no variables, so the switch-off rule does not apply and the requests
        // survive an OK by themselves.
        EXPECT_TRUE(a->ObtenerResET && b->ObtenerResET);
        EXPECT_EQ(c->ObtenerResET, marcar);
        // Restores the mix even if the check above has just failed, so the second pass is still
        // judged on its own.
        if (!marcar)
            c->ObtenerResET = false;
    }
}

// The entries switched on, each through the desk: OK saves one undo step under its text,
// Cancel saves none; the directional union's sensors and instantaneous entries stay off.
TEST_F(DialogosResultadosTest, OrdenesDelDesk)
{
    // Ties a menu entry to the dialog it must open, an element to click on and the string id of
    // the undo text.
    struct stOrden {
        const char* Entrada;
        const char* Clase;
        std::function<TObjeto*(TDesk*)> Crear;
        int Descripcion;
    };
    // Connections come from EnDeposito because these commands start with a click on the desk,
    // which has to find the element.
    const std::vector<stOrden> ordenes = {
        {"mnuResMediosTabla1D", "TfrmDefinirResMediosTabla1D", [](TDesk* d) { return new TTabla1D(d, 500, 100); }, 22321},
        {"mnuResInstantDecisor", "TfrmDefinirResInstantDecisor", [](TDesk* d) { return new TDecisor(d, 500, 300); }, 22317},
        {"mnuResMediosCilindro", "TfrmDefinirResMediosCilindros", [](TDesk* d) { return new TCilindro4T(d, nullptr, 400, 400); }, 342},
        {"mnuResInstantCilindro", "TfrmDefinirResInstantCilindros", [](TDesk* d) { return new TCilindro4T(d, nullptr, 400, 400); }, 341},
        {"mnuResEspacioTemporalesCilindro", "TfrmObtenerResEspacioTemporalesDepositoBase", [](TDesk* d) { return new TCilindro4T(d, nullptr, 400, 400); }, 343},
        {"mnuResMediosUnionADepositoBase", "TfrmDefinirResMediosUnionADepositoBase", EnDeposito, 369},
        {"mnuResInstantUnionEntreDepositos", "TfrmDefinirResInstantUnionEntreDepositos", EnDeposito, 22303},
        {"mnuResMediosVenturi", "TfrmDefinirResMediosVenturi", [](TDesk* d) { return new TVenturi(d, 900, 900); }, 372},
        {"mnuResInstantTurboGrupo", "TfrmDefinirResInstantTurboGrupo", [](TDesk* d) { return new TTurboGrupo(d, 300, 100); }, 394},
        {"mnuResInstantDepositoVolVariable", "TfrmDefinirResInstantDepositoVolVariable", [](TDesk* d) { return new TDepositoVolVariable(d, 100, 100); }, 321},
        {"mnuResMediosCompresorTornillo", "TfrmDefinirResMediosCompresorTornillo", [](TDesk* d) { return new TCompresorTornillo(d, 50, 50); }, 384},
    };
    for (const stOrden& o : ordenes) {
        SCOPED_TRACE(o.Entrada);
        TObjeto* e = o.Crear(desk);
        // Cancel is tried first, on the same element. No box is clicked in either pass, so the
        // undo step depends on the answer OK and not on whether a value changed.
        for (bool aceptar : {false, true}) {
            // Clearing before counting leaves room for the new step; on a full stack a push would
            // not raise the count, and the comparison below would fail.
            desk->PilaDeshacer.clear();  // the stack keeps a bounded number of steps
            const std::size_t antes = Instantaneas();
            ui->OnDialog(o.Clase, [aceptar](QDialog* d) {
                auto* dlg = static_cast<TfrmDialogoCajas*>(d);
                aceptar ? dlg->cmdAceptarClick() : dlg->cmdCancelarClick();
                return d->result();
            });
            Elegir(e, o.Entrada);
            // Fatal, because back() on an empty list is undefined; the list is empty when the
            // first entry opens no dialog.
            ASSERT_FALSE(ui->dialogs.empty());
            EXPECT_EQ(ui->dialogs.back(), o.Clase);
            EXPECT_EQ(Instantaneas(), antes + (aceptar ? 1 : 0));
            if (aceptar) {
                EXPECT_EQ(UltimaInstantanea(), LoadStr(o.Descripcion));
            }
        }
    }
    // These entries are checked on the menu item itself, without opening a dialog, since a
    // disabled entry cannot be chosen.
    for (const char* apagada : {"mnuDefinirSensoresUnionDirec", "mnuResultadosInstantaneosUnionDirec"})
        EXPECT_FALSE(desk->Entrada(apagada)->isEnabled()) << apagada;
}

} // namespace
