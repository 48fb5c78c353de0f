/*
 * Builds small engine networks on a desk, runs TValidacionCaso on them and compares the messages
 * that come back with the ones expected. Red supplies the building steps, and the table in Casos()
 * pairs a lambda that spoils a network in one respect with the lines this must or must not give.
 * One test walks that table; it builds on a new desk, fills in zeros unless the case forbids it,
 * validates and compares. Two further tests check what validating leaves behind on the desk and
 * what the user sees when the case file is written. Base() has to run before the helpers that read
 * the run settings or the first pipe, as these pointers are null until then.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "MapaCompresorPrueba.h"
#include "TuboCaso.h"
#include "casefile/ValidacionCaso.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/EntradaCompresor.h"
#include "model/FormatoProyecto.h"
#include "model/Motor.h"
#include "model/DepositoTresUniones.h"
#include "model/NodoADeposito.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "model/Valvula.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

namespace {

using U = TUnionADepositoBase;
using Lista = std::vector<std::string>;

// Builds small networks on a desk. Base() is the smallest network the check passes: the run
// settings (with a sampling interval and the air at 1 bar) and two atmosphere ends joined by an
// intake pipe with a constant wall temperature.
struct Red {
    // Red holds plain pointers and deletes nothing. They are valid as long as the desk and its
    // elements are, so a Red must not be used after its desk has been deleted.
    TfrmDesk* desk;
    // Null until Base() has run. Motor() and Capas() go through tubo, and several cases write to
    // ejecucion directly, so a lambda calls Base() first.
    TEjecucion* ejecucion = nullptr;
    TTubo* tubo = nullptr;
    // Running horizontal position for new elements. The helpers add their step before using it, so
    // the first node lands at 80, the next at 120, and elements do not pile up on one spot.
    int x = 40;

    // Makes an end node of the given kind. The kinds used here are 10 for an atmosphere end, 0 for
    // a union of pipes, 1 for a branch and 40 for an external-calculation end.
    TNodoSimple* Nodo(std::int32_t numero, std::int16_t tipo = 10)
    {
        auto* n = new TNodoSimple(desk, x += 40, 400, tipo);
        n->NumId = numero;
        return n;
    }
    // The order of the two nodes matters: a valve at the left end is judged against the inlet
    // diameter of the pipe, one at the right end against the diameter of the last section.
    TTubo* Tubo(TNodoBase* izquierdo, TNodoBase* derecho, std::int32_t numero)
    {
        return testsupport::TuboCaso(desk, izquierdo, derecho, numero);
    }
    void Base()
    {
        // A new desk already holds one set of run settings, which is why this looks it up instead
        // of creating it. With none on the desk, at(0) would throw.
        ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().at(0);
        ejecucion->Resultados.IntervaloMuestreo = 1;
        ejecucion->Datos.PresionAmbiente = 1;
        ejecucion->Datos.Ciclos = 1;
        // C++ leaves open which of the two nodes is made first, so tell them apart by their
        // numbers or through the pipe's left and right ends, not by their position.
        tubo = Tubo(Nodo(1), Nodo(2), 1);
    }
    // An engine with its cylinders numbered 1 to n in attachment order, ready to pass.
    TMotor* Motor(int cilindros)
    {
        // Needs the pipe made by Base(), which becomes the reference duct for volumetric
        // efficiency; without a reference duct the check reports an error. The torque is positive
        // for the same reason: a negative one is refused as a value.
        auto* m = new TMotor4T(desk, 600, 60);
        m->Datos.ParMaximaPotencia = 200;
        m->AsignarTuboRendVolumetrico(tubo->IdTubo);
        for (int i = 0; i < cilindros; ++i)
            new TCilindro4T(desk, m, 0, 0);
        // The cylinders are numbered by walking the engine's own list, so Cilindro(m, 0) has
        // number 1 and Cilindro(m, 1) number 2. Cases that need another numbering overwrite it
        // afterwards.
        for (int i = 0; i < cilindros; ++i)
            m->Cilindros()[static_cast<std::size_t>(i)]->NumId = i + 1;
        return m;
    }
    // Makes an end node a union of two pipes, so that a pipe can go on from it.
    static void Union(TNodoBase* n)
    {
        // The kind is set first, because the call below takes no argument and can only go by what
        // the node already holds. The cast is unchecked, so the node must really be a TNodoSimple.
        // Call this before joining the second pipe to the node.
        n->TipoObjeto = 0;
        static_cast<TNodoSimple*>(n)->AsignarMaxTubos();
    }
    // The pipe with an engine on the desk and a wall temperature with thermal inertia, so
    // that only its wall layers are judged: S solid, F fluid, lower case for the main layer,
    // - a solid layer of negative density.
    void Capas(const char* capas)
    {
        // The engine is there because a network without one must have constant wall temperature,
        // and that error would hide what the case is about. An empty string leaves the pipe with
        // no layers at all.
        Base();
        Motor(1);
        tubo->DatosGenerales.CalculoTempPared = 0;
        for (const char* c = capas; *c; ++c) {
            // A '-' is neither f nor F, so it becomes a solid layer that is not the main one. For
            // example "sFS" gives a main solid layer, a fluid one and a solid one, in that order
            // from the first layer on.
            const bool fluida = *c == 'F' || *c == 'f';
            const float densidad = *c == '-' ? -7800.0f : 7800.0f;
            // The first two values are the main-layer and fluid flags. The remaining ones are
            // alike for all layers except the density, so only that can make a value fault.
            tubo->Capas.push_back({*c == 's' || *c == 'f', fluida, 0.001f, densidad, 460, 50, 0, 0});
        }
    }
    TCilindro* Cilindro(TMotor* m, int i) { return m->Cilindros().at(static_cast<std::size_t>(i)); }
    // Connections of the given kinds at the intake of a volume, numbered from numero on (left
    // unnumbered with 0).
    void Uniones(TDepositoBase* d, std::initializer_list<std::int16_t> tipos, std::int32_t numero = 0)
    {
        // With a start number the connections count up from it: {20, 3} from 5 gives 5 and 6. With
        // 0 they all stay at 0, which the check reports as objects without numbers, so cases doing
        // this look for lines among others.
        for (std::int16_t t : tipos)
            d->CrearUnionADeposito(t, U::kLadoDerecho, U::kUbicacionAdmision)->NumId = numero ? numero++ : 0;
    }
    static void Enlazar(TPuerto* entrada, TObjeto* fuente)
    {
        // The cast is unchecked, so the first argument has to be an input port. The source may be
        // a measured element, as for a sensor, or the output port of another element, as for a
        // controller.
        static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente);
    }
    TSensor* Sensor(TObjeto* medido, std::uint8_t variable)
    {
        // The variable codes used by the cases are 2 for pressure, 3 for temperature, 4 for mass
        // flow and 6 for speed. NumId is not set here, and a null element leaves the input
        // unwired, which the check reports.
        auto* s = new TSensor(desk, x += 80, 40);
        s->TipoSensor = variable;
        if (medido)
            Enlazar(s->ObtenerPuertoEntrada(), medido);
        return s;
    }
    // A connection of kind T at the plenum location of d.
    template <class T>
    T* EnDeposito(TDepositoBase* d, std::uint8_t lado = U::kLadoDerecho)
    {
        // Any T used here must take its constructor arguments in this order, ending with the
        // plenum it hangs on. The new connection has no number until the case sets one.
        return new T(desk, U::kOrdenAlFinal, U::kUbicacionDeposito, lado, nullptr, d);
    }
    // A variable-speed turbo group with inertia, at the given initial speed.
    TTurboGrupo* TurboGrupo(float regimen = 1250)
    {
        // The inertia has to be above 0, since a group of variable speed is refused without it.
        // The default speed of 1250 rpm lies between the two map speeds that Compresor() sets up,
        // so a pressure can be interpolated.
        auto* g = new TTurboGrupo(desk, x += 80, 40);
        g->MomentoInercia = 1e-4f;
        g->RegimenInicial = regimen;
        return g;
    }
    // A compressor of the group (or of none) with a valid curve map whose surge compression
    // ratio is 1.5 at 1000 rpm and 2.5 at 2000 rpm.
    TCompresor* Compresor(TTurboGrupo* g, std::int32_t propio, std::int32_t numero)
    {
        // A compressor has two numbers. The own number is the one the compressor messages name and
        // check for gaps and repeats; NumId is its number as a node and must not clash with the
        // other nodes of the case.
        auto* c = new TCompresor(desk, x += 40, 300, g);
        c->NumCompresor = propio;
        c->NumId = numero;
        testsupport::MapaDosLineas(*c->Mapa, 1.5f, 2.5f);
        return c;
    }
    // A turbine of the group, its own number also its plenum number, with its stators (34)
    // and rotors (35).
    TTurbina* Turbina(TTurboGrupo* g, std::int32_t propio, std::uint8_t tipo, int estatores, int rotores)
    {
        // Type 0 is a turbine of fixed geometry, type 1 one of variable geometry, which the check
        // treats as externally calculated. One stator and one rotor make a complete turbine. The
        // connections made here stay unnumbered, so the list also holds other lines.
        auto* t = new TTurbina(desk, g, 0, 0, tipo);
        t->NumTurbina = propio;
        t->NumId = propio;
        for (int i = 0; i < estatores; ++i)
            t->CrearUnionADeposito(34, U::kLadoIzquierdo, U::kUbicacionDeposito);
        for (int i = 0; i < rotores; ++i)
            t->CrearUnionADeposito(35, U::kLadoDerecho, U::kUbicacionDeposito);
        return t;
    }
    TDepositoVolCte* Deposito(std::int32_t numero)
    {
        auto* d = new TDepositoVolCte(desk, x += 80, 200);
        d->NumId = numero;
        return d;
    }
};

// Exacta also proves that nothing else was said, so it suits networks with a single fault.
// Contiene is for networks whose construction brings side messages, such as unnumbered
// connections.
enum class Modo {
    Exacta,   // the whole list, in order
    Contiene  // these lines, in this order, among others
};

// The table fills this struct by position, so a new field belongs at the end with a default, or
// the existing rows would shift. The absent lines are checked in both modes.
struct Caso {
    const char* nombre;
    std::function<void(Red&)> construir;
    Lista esperados;
    Modo modo = Modo::Exacta;
    Lista ausentes = {};
    // The network filled in as a user fills what new elements leave empty, the zeros their
    // dialogs show red (the values check has its own table, FilasLimitadasTest); false keeps
    // the zeros the case sets.
    bool llenar = true;
};

const std::string kUnionSinTubos = "ERROR: Node number 3 does not have the required minimum number of ducts.";

// These four texts are shared by a case that expects the line and one that forbids it. If the
// wording changes, change it here: an outdated text would let the forbidding case pass without
// testing anything.
const char* const kEscapes =
    "ERROR: The maximum number of connections to deposits in the exhaust line is 9. The limit has been exceeded.";
const char* const kExtremosExternos =
    "ERROR: The maximum number of externally calculated connections is 9. This limit has been exceeded.";
const char* const kTornillos = "ERROR: The maximum number of screw compressors is 9. This limit has been exceeded.";
const char* const kRamas = "ERROR: The maximum number of branches is 9. The limit has been exceeded.";

// An engine in the operating condition with its cycles without thermal inertia, and the run's
// cycles.
void Inercia(Red& r, std::int32_t condicion, std::int32_t sinInercia, float ciclos)
{
    // The condition decides whether the two cycle counts are compared. With 1 or 2, 5 against 5.0
    // passes and 6 against 5.5 fails; with 0, the steady state, even 9 against 5.0 passes.
    r.Base();
    TMotor* m = r.Motor(1);
    m->Datos.CondicionFuncionamiento = condicion;
    m->Datos.CiclosSinInerciaTermica = sinInercia;
    r.ejecucion->Datos.Ciclos = ciclos;
}
// An intercooler pipe of the given length with a 0.125 m mesh: length / mesh nodes, exactly.
void Intercooler(Red& r, float longitud)
{
    // The mesh is a power of two, so the divisions have no rounding: 1.25 / 0.125 is exactly 10
    // and 1.125 / 0.125 exactly 9. A mesh of 0.1 could not put a length reliably on the limit.
    r.Base();
    r.tubo->DatosGenerales.NumConductosIntercooler = 2;
    r.tubo->DatosGenerales.MallaEspacial = 0.125f;
    r.tubo->Tramos = {{longitud, 0.05f}};
}
void Escapes(Red& r, int n)
{
    // The second cylinder has one connection of its own to show that the limit counts per
    // cylinder. With n = 9 the engine has ten exhaust connections in total and the limit line must
    // still be absent.
    r.Base();
    TMotor* m = r.Motor(2);
    for (int i = 0; i < n; ++i)
        r.Cilindro(m, 0)->CrearUnionADeposito(3, U::kLadoDerecho, U::kUbicacionEscape)->NumId = 10 + i;
    r.Cilindro(m, 1)->CrearUnionADeposito(3, U::kLadoDerecho, U::kUbicacionEscape)->NumId = 30;
}
// n pipes, each with an external-calculation end, external calculations allowed.
void ExtremosExternos(Red& r, int n)
{
    // The permission is given so that the count of the ends is what is judged, not their presence.
    // Nodes take 10 + 2i and 11 + 2i and pipes 2 + i, which for n = 10 means nodes 10 to 29 and
    // pipes 2 to 11, clear of those in Base().
    r.Base();
    r.ejecucion->CalcExternos.PermitirCalcExternos = 1;
    for (int i = 0; i < n; ++i)
        r.Tubo(r.Nodo(10 + 2 * i, 40), r.Nodo(11 + 2 * i), 2 + i);
}
void Tornillos(Red& r, int n)
{
    // Numbers start at 10 to stay clear of nodes 1 and 2 from Base(). The compressors get no
    // pipes, so these cases look only for the limit line among others.
    r.Base();
    for (int i = 0; i < n; ++i)
        (new TCompresorTornillo(r.desk, 50 + 40 * i, 600))->NumId = 10 + i;
}
void Ramas(Red& r, int n)
{
    // Nodes of kind 1 without pipes are enough to reach the limit: 99 of them must not give the
    // line and 100 must. What else is said about nodes without pipes is left open by the mode of
    // these cases.
    r.Base();
    for (int i = 0; i < n; ++i)
        r.Nodo(10 + i, 1);
}

// The table is built on the first call and kept. The lambdas run later, once for each walk over
// the table, so they must take everything they build on from the Red they are given.
const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos = {
        {"only the run settings", [](Red&) {},
         {"ERROR: Incorrect number of pipes.", "ERROR: Incorrect number of nodes."}},
        {"the smallest network", [](Red& r) { r.Base(); }, {}},
        {"no run settings",
         [](Red& r) {
             // Deleting the settings takes them off the desk, which leaves a count of 0 where the
             // check wants exactly 1. The pointer in Red is invalid from here on, so nothing may
             // follow that reads it.
             r.Base();
             delete r.ejecucion;
         },
         {"ERROR: Incorrect number of executions."}},
        {"two run settings",
         [](Red& r) {
             r.Base();
             (new TEjecucion(r.desk, 400, 40))->Resultados.IntervaloMuestreo = 1;
         },
         {"ERROR: Incorrect number of executions."}},
        {"nine cylinders",
         [](Red& r) {
             // Nine is the last count that passes. The list must be empty, so this also shows that
             // the engine made by Motor() brings no message of its own.
             r.Base();
             r.Motor(9);
         },
         {}},
        {"ten cylinders",
         [](Red& r) {
             r.Base();
             r.Motor(10);
         },
         {"ERROR: The maximum number of cylinders is 9. It has exceeded this limit."}},
        {"ten intake connections on one cylinder",
         [](Red& r) {
             // The connections are kept unnumbered and the cylinders differ, both of which add
             // lines; the case asks only that the limit line is among them.
             r.Base();
             TMotor* m = r.Motor(2);
             r.Uniones(r.Cilindro(m, 0), {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
             r.Uniones(r.Cilindro(m, 1), {3});
         },
         {"ERROR: The maximum number of connections to deposits in the intake system is 9. The limit has been "
          "exceeded."},
         Modo::Contiene},
        {"nine intake connections on each of two cylinders",
         [](Red& r) {
             // Eighteen connections in total, but nine on each cylinder, so the limit line must
             // not appear. The expected line about missing numbers shows that the check did get as
             // far as reporting on this network.
             r.Base();
             TMotor* m = r.Motor(2);
             for (int i = 0; i < 2; ++i)
                 r.Uniones(r.Cilindro(m, i), {3, 3, 3, 3, 3, 3, 3, 3, 3});
         },
         {"ERROR: There are objects without numbers."}, Modo::Contiene,
         {"ERROR: The maximum number of connections to deposits in the intake system is 9. The limit has been "
          "exceeded."}},
        {"pipes numbered 1, 2, 2, 5",
         [](Red& r) {
             // Extends the network into a chain. Each round turns the last end into a union and
             // adds a pipe to a new end, so nodes run 1 to 5 without gaps and only the pipe
             // numbers 1, 2, 2, 5 are at fault.
             r.Base();
             TNodoBase* a = r.tubo->NodoDerecho;
             for (std::int32_t numero : {2, 2, 5}) {
                 TNodoBase* b = r.Nodo(a->NumId + 1, 10);
                 // An atmosphere end is the end of one pipe. It must become a union before the
                 // next pipe is joined to it.
                 Red::Union(a);
                 r.Tubo(a, b, numero);
                 a = b;
             }
         },
         {"ERROR: There are several ducts with number 2", "ERROR: There is no duct with number 3",
          "ERROR: There is no duct with number 4"}},
        // Two pipes that share a number and a fault read alike: the line is said once, beside the
        // number said twice.
        {"two pipes numbered 2 without sections",
         [](Red& r) {
             r.Base();
             r.tubo->NumId = 2;
             r.tubo->Tramos.clear();
             TNodoBase* a = r.tubo->NodoDerecho;
             Red::Union(a);
             r.Tubo(a, r.Nodo(3), 2)->Tramos.clear();
         },
         {"ERROR: Duct number 2 has not defined strecht.", "ERROR: There is no duct with number 1",
          "ERROR: There are several ducts with number 2"}},
        {"an unnumbered pipe",
         [](Red& r) {
             // The exact list matters here: a pipe without a number gives the one line, and no
             // second line saying that there is no duct with number 1.
             r.Base();
             r.tubo->NumId = 0;
         },
         {"ERROR: There are objects without numbers."}},
        // After a pipe numbered 2 by hand, an unnumbered pipe counts with the number Edit >
        // Numerate gives it keeping the numbers given (1), not with the one it gives numbering
        // everything again (2): the numbers leave no gap and none is said twice.
        {"a pipe numbered 2 by hand before an unnumbered one",
         [](Red& r) {
             r.Base();
             r.tubo->NumId = 2;
             TNodoBase* a = r.tubo->NodoDerecho;
             Red::Union(a);
             r.Tubo(a, r.Nodo(3), 0);
         },
         {"ERROR: There are objects without numbers."}},
        {"cylinders with the same connection kinds in another order",
         [](Red& r) {
             // Both cylinders have one connection of kind 3 and one of kind 20, yet the error is
             // expected. The kinds are compared place by place: 3 against 20 already differs.
             r.Base();
             TMotor* m = r.Motor(2);
             r.Uniones(r.Cilindro(m, 0), {3, 20});
             r.Uniones(r.Cilindro(m, 1), {20, 3});
         },
         {"ERROR: All cylinders must have the same connections type."}, Modo::Contiene},
        {"cylinders that differ only by an external-calculation node",
         [](Red& r) {
             r.Base();
             TMotor* m = r.Motor(2);
             r.Uniones(r.Cilindro(m, 0), {3, 20});
             r.Uniones(r.Cilindro(m, 1), {3, 20});
             // Kind 38 now stands where the other cylinder has kind 3. The comparison must take
             // the two as alike, so the line about different connections is absent, while the
             // external node itself is reported because external calculations are not allowed.
             r.Cilindro(m, 1)->Uniones()[0]->TipoObjeto = 38;
         },
         {"ERROR: It is impossible to define unions to deposit if the access to external calculations is not "
          "allowed."},
         Modo::Contiene, {"ERROR: All cylinders must have the same connections type."}},
        {"the five kinds a case file cannot hold, made in the reverse order",
         [](Red& r) {
             // The elements are created in the opposite order to the expected lines, from the
             // injection end to the compressor inlet. Messages that merely followed creation order
             // would fail here.
             r.Base();
             new TNodoExtremoInyeccion(r.desk, 100, 200);
             new TNodoHibrido(r.desk, 150, 200);
             TDepositoVolCte* deposito = r.Deposito(1);
             r.EnDeposito<TValvulaEGR>(deposito);
             r.EnDeposito<TValvulaSwirl>(deposito);
             new TEntradaCompresor(r.desk, 200, 300, nullptr);
         },
         {"ERROR: The file can not be saved because it contains at least one inlet to compressor",
          "ERROR: The file can not be saved because it contains at least one Swirl valve",
          "ERROR: The file can not be saved because it contains at least one EGR valve",
          "ERROR: The file can not be saved because it contains at least one hybrid connection.",
          "ERROR: The file can not be saved because it contains at least one end of injection"},
         Modo::Contiene},
        {"an unnumbered pipe and a compressor with own number 0",
         [](Red& r) {
             // The line about missing numbers is expected twice, once for the pipe and once for
             // the compressor whose own number is 0. EnOrden needs two separate occurrences for
             // that. The own number 0 also leaves number 1 unused.
             r.Base();
             r.tubo->NumId = 0;
             r.Compresor(r.TurboGrupo(), 0, 3);
         },
         {"ERROR: There are objects without numbers.", "ERROR: There are objects without numbers.",
          "ERROR: There is no compressor with number 1"},
         Modo::Contiene},
        {"group 1's turbine without stator and with two rotors",
         [](Red& r) {
             // The compressor is there so that the turbine is the only incomplete part of the
             // group. Its type is 0, so the line about external calculations must be absent too.
             r.Base();
             TTurboGrupo* g = r.TurboGrupo();
             r.Compresor(g, 1, 3);
             r.Turbina(g, 1, 0, 0, 2);
         },
         {"ERROR: Turbocharger number 1: No inlet defined (stator connection) for the turbine.",
          "ERROR: Turbocharger number 1: Incorrect number of outlets (rotor connection) in the turbine."},
         Modo::Contiene,
         {"ERROR: Turbocharger number 1 has not any compressor assigned.",
          "ERROR: Turbocharger number 1: Impossible to define the turbine as externally calculated if the access to "
          "external calculations is not allowed."}},
        {"a variable-geometry turbine with three stators, external calculations not allowed",
         [](Red& r) {
             // Group 1 is complete and acts as a control: none of the turbine lines may name it.
             // In group 2, three stators break the limit of two, the single rotor is right, and
             // type 1 needs the external calculations that are switched off.
             r.Base();
             r.ejecucion->CalcExternos.PermitirCalcExternos = 0;
             TTurboGrupo* completo = r.TurboGrupo();  // group 1, with a fixed-geometry turbine
             r.Compresor(completo, 1, 3);
             r.Turbina(completo, 1, 0, 1, 1);
             TTurboGrupo* g = r.TurboGrupo();
             r.Compresor(g, 2, 4);
             r.Turbina(g, 2, 1, 3, 1);
         },
         {"ERROR: Turbocharger number 2: It has been defined more than two inlets (stator connections) in the turbine.",
          "ERROR: Turbocharger number 2: Impossible to define the turbine as externally calculated if the access to "
          "external calculations is not allowed."},
         Modo::Contiene,
         {"ERROR: Turbocharger number 2: No inlet defined (stator connection) for the turbine.",
          "ERROR: Turbocharger number 2: Incorrect number of outlets (rotor connection) in the turbine.",
          "ERROR: Turbocharger number 1: It has been defined more than two inlets (stator connections) in the turbine.",
          "ERROR: Turbocharger number 1: Incorrect number of outlets (rotor connection) in the turbine."}},
        {"empty turbo groups: two of variable speed without inertia, one of fixed speed",
         [](Red& r) {
             // Inertia counts only where the speed is calculated: group 1 has 0 and group 3 has
             // -1, both refused, while group 2 has 0 at fixed speed and is accepted. Filling in
             // zeros is switched off, since it would remove the fault of group 1.
             r.Base();
             for (int i = 0; i < 3; ++i)
                 r.TurboGrupo()->MomentoInercia = 0;
             r.desk->BuscarObjetosPorTipo<TTurboGrupo>().at(1)->TipoCalculoRegimen = 1;
             r.desk->BuscarObjetosPorTipo<TTurboGrupo>().at(2)->MomentoInercia = -1;
         },
         {"ERROR: Turbocharger number 1 has not any turbine assigned.",
          "ERROR: Turbocharger number 1 has not any compressor assigned.",
          "ERROR: Turbocharger number 2 has not any turbine assigned.",
          "ERROR: Turbocharger number 2 has not any compressor assigned.",
          "ERROR: Turbocharger number 3 has not any turbine assigned.",
          "ERROR: Turbocharger number 3 has not any compressor assigned.",
          "ERROR: Turbocharger number 1 holds values it cannot have: Turbogroup inertia momentum (kgm2)",
          "ERROR: Turbocharger number 3 holds values it cannot have: Turbogroup inertia momentum (kgm2)"},
         Modo::Exacta,
         {},
         false},
        {"compressor numbering interleaved with each compressor's map tests",
         [](Red& r) {
             // The own numbers are 3, 1 and 3 in order of creation, but the lines are expected by
             // ascending number: the map of 1, the missing 2, the map of the first 3, then the
             // repeated 3 and the pipes of the second.
             r.Base();
             TTurboGrupo* g = r.TurboGrupo();
             TCompresor* tabla = r.Compresor(g, 3, 5);
             tabla->MapaTabla->Filas = {{1000, 0.1f, 1.2f, 0.7f}};  // its least ratio is not 1
             tabla->TipoMapa = 1;  // without two pipes
             // No map at all: a speed step below 0, which filling in what is left at 0 keeps.
             auto* sinMapa = new TCompresor(r.desk, 100, 300, r.TurboGrupo());
             // Made directly and not with Compresor(), which would give it a valid curve map.
             sinMapa->NumCompresor = 1;
             sinMapa->Mapa->SaltoRegimen = -1;
             TCompresor* mismo = r.Compresor(r.TurboGrupo(), 3, 4);
             // Rotor and stator hold the same pipe identifier, which is what the last expected
             // line reports. The value need not belong to a pipe on the desk for this comparison.
             mismo->IdTuboRotor = mismo->IdTuboEstator = 7;
             mismo->Mapa->SaltoRegimen = 0;  // an invalid curve map, but table rows
             mismo->MapaTabla->Filas = {{1000, 0.1f, 1.0f, 0.7f}};
         },
         {"ERROR: Compressor number 1 has no map defined.", "ERROR: There is no compressor with number 2",
          "ERROR: Compressor number 3: Minimum compression ratio for every speed must be 1, please check the input data.",
          "ERROR: There are several compressors with number 3",
          "ERROR: Compressor number 3 has the same duct as rotor and stator."},
         Modo::Contiene,
         {"ERROR: Compressor number 3 has no map defined.",
          "ERROR: Compressor number 3: SAE compressor map format can only be used if the compressor input is connected "
          "to a volume."}},
        {"compressor links and pipes",
         [](Red& r) {
             // Compressors 1 and 2 are at fault. 3 and 4 have allowed sets of links and appear
             // only among the absent lines, so a check that refused too much would fail here as
             // well.
             r.Base();
             TDepositoVolCte* deposito = r.Deposito(1);
             // 1: an inlet and two pipes, neither chosen as rotor or stator, table map.
             TCompresor* c1 = r.Compresor(r.TurboGrupo(), 1, 3);
             new TEntradaCompresor(r.desk, 0, 0, c1);
             r.Tubo(r.Nodo(10), c1, 2);
             r.Tubo(c1, r.Nodo(11), 3);
             c1->TipoMapa = 1;
             // 2: a second plenum alone, which no bounds case takes.
             r.Compresor(r.TurboGrupo(), 2, 4)->AsignarDeposito2(deposito);
             // 3: rotor and stator pipes.
             TCompresor* c3 = r.Compresor(r.TurboGrupo(), 3, 5);
             // The fields take the identifier of the pipe, not its number. The rotor pipe ends at
             // the compressor and the stator pipe starts from it, and the two must be different
             // pipes.
             c3->IdTuboRotor = r.Tubo(r.Nodo(12), c3, 4)->IdTubo;
             c3->IdTuboEstator = r.Tubo(c3, r.Nodo(13), 5)->IdTubo;
             // 4: a first plenum and one pipe.
             TCompresor* c4 = r.Compresor(r.TurboGrupo(), 4, 6);
             c4->AsignarDeposito1(deposito);
             r.Tubo(r.Nodo(14), c4, 6);
         },
         {"ERROR: Compressor number 1 is not a correct type. Check it.",
          "ERROR: Compressor number 1 has rotor duct or stator duct not defined.",
          "ERROR: Compressor number 1: SAE compressor map format can only be used if the compressor input is connected "
          "to a volume.",
          "ERROR: Compressor number 2 is not a correct type. Check it."},
         Modo::Contiene,
         {"ERROR: Compressor number 3 is not a correct type. Check it.",
          "ERROR: Compressor number 3 has rotor duct or stator duct not defined.",
          "ERROR: Compressor number 4 is not a correct type. Check it.",
          "ERROR: Compressor number 4 has rotor duct or stator duct not defined."}},
        {"compressors without pipes: between two plenums, on one",
         [](Red& r) {
             // Plenums can take the place of pipes: compressor 1 has one on each side and needs no
             // pipe, while compressor 2 has one on a single side and still lacks a pipe on the
             // other.
             r.Base();
             TDepositoVolCte* a = r.Deposito(1);
             TCompresor* dos = r.Compresor(r.TurboGrupo(), 1, 3);
             dos->AsignarDeposito1(a);
             dos->AsignarDeposito2(r.Deposito(2));
             r.Compresor(r.TurboGrupo(), 2, 4)->AsignarDeposito1(a);
         },
         {"ERROR: Compressor number 2 does not have the required minimum number of ducts."}, Modo::Contiene,
         {"ERROR: Compressor number 1 does not have the required minimum number of ducts."}},
        {"turbine numbering",
         [](Red& r) {
             // The own numbers 3, 1, 3 leave 2 unused and repeat 3. The turbines belong to no
             // group, since only their numbering is asked about.
             r.Base();
             for (std::int32_t propio : {3, 1, 3})
                 (new TTurbina(r.desk, nullptr, r.x += 80, 100, 0))->NumTurbina = propio;
         },
         {"ERROR: There is no turbine with number 2", "ERROR: There are several turbines with number 3"},
         Modo::Contiene},
        {"the pipe of a group's compressor against the map pressure at the initial speed",
         [](Red& r) {
             // At 1250 rpm the map gives 1.5 + 250 / 1000 x (2.5 - 1.5) = 1.75, which at 1 bar
             // ambient is 1.75 bar. A pipe at 1.0 bar is warned about, while 1.65 and 1.85 are
             // close enough. At 3000 rpm, beyond the last map speed of 2000, the pressure reported
             // is 0.
             r.Base();
             r.ejecucion->Datos.PresionAmbiente = 1;
             const struct {
                 float regimen, presion;
             } grupos[] = {{1250, 1.0f}, {3000, 1.0f}, {1250, 1.75f - 0.1f}, {1250, 1.75f + 0.1f}};
             std::int32_t propio = 1;
             for (const auto& g : grupos) {
                 // The number formulas keep everything distinct: for own number 1 the compressor
                 // is node 3, its pipe ends at node 4 and the pipe is number 2; for own number 4
                 // these are 9, 10 and 5.
                 TCompresor* c = r.Compresor(r.TurboGrupo(g.regimen), propio, 1 + 2 * propio);
                 r.Tubo(c, r.Nodo(2 + 2 * propio), 1 + propio)->DatosGenerales.PresionInicial = g.presion;
                 ++propio;
             }
         },
         {"WARNING: Compressor number 1: Improper initial pressure in the duct fixed to it. \n Compressor pressure "
          "for the initial speed (bar):1.75",
          "WARNING: Compressor number 2: Improper initial pressure in the duct fixed to it. \n Compressor pressure "
          "for the initial speed (bar):0"},
         Modo::Contiene,
         {"WARNING: Compressor number 3: Improper initial pressure in the duct fixed to it. \n Compressor pressure "
          "for the initial speed (bar):1.75",
          "WARNING: Compressor number 4: Improper initial pressure in the duct fixed to it. \n Compressor pressure "
          "for the initial speed (bar):1.75"}},
        {"venturis and directional unions without their connections, or with four",
         [](Red& r) {
             // Three states are covered: no connection, which gives one line for each missing
             // place; three made by CrearUniones, which is right (venturi 5); and those three plus
             // one more, which gives the line about too many and none about missing places.
             r.Base();
             (new TVenturi(r.desk, r.x += 80, 100))->NumId = 1;
             auto* completo = new TVenturi(r.desk, r.x += 80, 100);
             completo->NumId = 2;
             TDepositoTresUniones::CrearUniones(r.desk, completo);
             completo->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito);
             auto* tres = new TVenturi(r.desk, r.x += 80, 100);
             tres->NumId = 5;
             TDepositoTresUniones::CrearUniones(r.desk, tres);
             (new TUnionDireccional(r.desk, r.x += 80, 100))->NumId = 3;
             auto* direccional = new TUnionDireccional(r.desk, r.x += 80, 100);
             direccional->NumId = 4;
             TDepositoTresUniones::CrearUniones(r.desk, direccional);
             direccional->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito);
         },
         {"ERROR: Venturi number 1 has no inlet connection.",
          "ERROR: Venturi number 1 has no outlet connection.",
          "ERROR: Venturi number 1 has no side connection.",
          "ERROR: Venturi number 2 has more than three connections to plenums.",
          "ERROR: Directional union number 3 has no connection at inlet 1.",
          "ERROR: Directional union number 3 has no connection at inlet 2.",
          "ERROR: Directional union number 3 has no outlet connection.",
          "ERROR: Directional union number 4 has more than three connections to plenums."},
         Modo::Contiene,
         {"ERROR: Venturi number 1 has more than three connections to plenums.",
          "ERROR: Venturi number 5 has more than three connections to plenums.",
          "ERROR: Venturi number 2 has no inlet connection.",
          "ERROR: Directional union number 3 has more than three connections to plenums.",
          "ERROR: Directional union number 4 has no connection at inlet 1."}},
        {"a waste-gate without its intake duct, and one whose duct is gone",
         [](Red& r) {
             // Three valves on one plenum: the first has no control pipe chosen, the second names
             // an identifier no pipe on the desk has, and the third names the pipe of Base(). The
             // second shows that a value other than 0 is not enough; the pipe must be found.
             r.Base();
             TDepositoVolCte* deposito = r.Deposito(1);
             auto* sinTubo = r.EnDeposito<TValvulaWasteGate>(deposito);
             sinTubo->NumId = 3;
             r.Tubo(r.Nodo(4), sinTubo, 2);
             auto* tuboBorrado = r.EnDeposito<TValvulaWasteGate>(deposito);
             tuboBorrado->NumId = 5;
             r.Tubo(r.Nodo(6), tuboBorrado, 3);
             tuboBorrado->Datos.IdTuboControl = 999;
             auto* bien = r.EnDeposito<TValvulaWasteGate>(deposito);
             bien->NumId = 7;
             r.Tubo(r.Nodo(8), bien, 4);
             bien->Datos.IdTuboControl = r.tubo->IdTubo;
         },
         {"ERROR: Waste-gate valve number 3 has no intake duct assigned.",
          "ERROR: Waste-gate valve number 5 has no intake duct assigned."},
         Modo::Contiene},
        {"a cone warning of a late step before an early error",
         [](Red& r) {
             // One section, 1 m long, that widens to a diameter of 1 m, far too steep for a cone.
             // The second run settings cause an error, and although the cone is examined later,
             // its warning has to come first in the list.
             r.Base();
             r.tubo->Tramos = {{1.0f, 1.0f}};
             (new TEjecucion(r.desk, 400, 40))->Resultados.IntervaloMuestreo = 1;
         },
         {"WARNING: Duct number 1 exceeds the maximum angle allowed for cones.",
          "ERROR: Incorrect number of executions."}},
        {"a cone warning names the pipe by its number",
         [](Red& r) {
             // The pipe made first is renumbered 2 and the one made second is 1. Only the steep
             // pipe may be named, and by its number, not by its place on the desk.
             r.Base();
             r.tubo->NumId = 2;
             r.tubo->Tramos = {{1.0f, 1.0f}};
             TNodoBase* a = r.tubo->NodoDerecho;
             Red::Union(a);
             r.Tubo(a, r.Nodo(3), 1);
         },
         {"WARNING: Duct number 2 exceeds the maximum angle allowed for cones."}},
        {"a cone of exactly 10 degrees",
         [](Red& r) {
             r.Base();
             // These asserts leave the lambda, not the test, so a failure is recorded and the
             // network is still validated. They make sure that the angle is exactly the limit;
             // otherwise the case would not show that 10 degrees itself is allowed.
             ASSERT_TRUE(testsupport::ConoEscritoDeDiezGrados(r.tubo));
             ASSERT_EQ(r.tubo->ObtenerAnguloMaximoCono(), 10.0f);
         },
         {}},
        {"a pipe of negative diameter and length",
         [](Red& r) {
             r.Base();
             // Two impossible values of one pipe are expected in a single line, with the fields
             // separated by a semicolon. Lengths are stored in metres, but the fields are named
             // with the unit the user sees.
             r.tubo->DatosGenerales.DiametroEntrada = -0.04f;
             r.tubo->Tramos = {{-0.5f, 0.04f}};
         },
         {"ERROR: Duct number 1 holds values it cannot have: Inlet diameter (mm); Length (mm)"},
         Modo::Contiene},
        {"a plenum of negative volume, a run below absolute zero and an engine of negative bore",
         [](Red& r) {
             // -274 is just under absolute zero, which is -273.15 degrees. The expected order is
             // run settings, plenum, engine. In the text, the degree sign and the C are separate
             // literals because the hexadecimal escape would otherwise take the C as one more
             // digit.
             r.Base();
             r.ejecucion->Datos.TemperaturaAmbiente = -274;
             auto* d = new TDepositoVolCte(r.desk, 300, 250);
             d->NumId = 4;
             d->Datos.Volumen = -1e-3f;
             TMotor* m = r.Motor(1);
             m->NumId = 1;
             m->Datos.Diametro = -0.08f;
         },
         {"ERROR: The run settings holds values it cannot have: Ambient temperature (\xb0" "C)",
          "ERROR: Plenum number 4 holds values it cannot have: Plenum volume (cm3)",
          "ERROR: The engine holds values it cannot have: Cylinder diameter (mm)"},
         Modo::Contiene},
        {"a sensor numbered 0 sensing a pipe's pressure", [](Red& r) {
             // The empty list shows that a sensor whose NumId was not set is not counted among the
             // objects without numbers, unlike a pipe or a node.
             r.Base();
             r.Sensor(r.tubo, 2);
         },
         {}},
        {"a sensor sensing a pipe's speed, named by its own number",
         [](Red& r) {
             // The line says sensor number 1 although NumId was never set, so sensors are named by
             // a number of their own.
             r.Base();
             r.Sensor(r.tubo, 6);
         },
         {"ERROR: Sensor number 1 senses a variable its element cannot deliver."}},
        {"a sensor sensing a cylinder's temperature",
         [](Red& r) {
             // Which variables are allowed depends on the element sensed: a cylinder can deliver
             // its temperature, here, but not a mass flow, as the next case shows.
             r.Base();
             r.Sensor(r.Cilindro(r.Motor(1), 0), 3);
         },
         {}},
        {"a sensor sensing a cylinder's mass flow",
         [](Red& r) {
             r.Base();
             r.Sensor(r.Cilindro(r.Motor(1), 0), 4);
         },
         {"ERROR: Sensor number 1 senses a variable its element cannot deliver."}},
        {"a sensor wired to nothing",
         [](Red& r) {
             r.Base();
             r.Sensor(nullptr, 2);
         },
         {"ERROR: Sensor number 1 is not connected to any element. Please connect it or remove it."}},
        {"a controller whose sensor input is not wired",
         [](Red& r) {
             // The first controller is wired to the sensor and stays unmentioned although its
             // output goes nowhere. The second has no input, and only that makes it unused.
             r.Base();
             TSensor* s = r.Sensor(r.tubo, 2);
             auto* pid = new TControlador(r.desk, 300, 150);
             r.Enlazar(pid->ObtenerPuertoEntradaSensor(), s->ObtenerPuertoSalida());
             new TControlador(r.desk, 400, 150);
         },
         {"WARNING: PID number 2 is not being used. Check the input data."}},
        {"a 1-D table reading from a file without name",
         [](Red& r) {
             // Two separate faults: nothing uses the table, which is a warning, and it wants a
             // file without naming one, which is an error. Warnings come first in the list.
             r.Base();
             auto* t = new TTabla1D(r.desk, 300, 150);
             t->LeerDeFichero = 1;
         },
         {"WARNING: Table 1D number 1 is not being used. Check the input data.",
          "ERROR: Table 1D number 1 reads its rows from a file, but no file name is given. Check the input data."}},
        {"simplified species 0.7 and 0.3",
         [](Red& r) {
             // With the simplified species the fuel is not a fraction of its own, so the 0.5 must
             // be left out: 0.7 + 0.3 gives 1. Counted in, the sum would be 1.5.
             r.Base();
             r.tubo->CompInicial.GasQuemado = 0.7f;
             r.tubo->CompInicial.AireFresco = 0.3f;
             r.tubo->CompInicial.Combustible = 0.5f;
         },
         {}},
        {"simplified species 0.7 and 0.29999",
         [](Red& r) {
             // The sum is 0.99999. Being short by 0.00001 is already too much, so the tolerance
             // only absorbs rounding.
             r.Base();
             r.tubo->CompInicial.GasQuemado = 0.7f;
             r.tubo->CompInicial.AireFresco = 0.29999f;
         },
         {"ERROR: Duct number 1: Total mass fraction must sum 1."}},
        {"an atmosphere of burnt gas, fuel and fresh air summing 0.875",
         [](Red& r) {
             // Fuel species 1 makes the fuel count: 0 + 0.0625 + 0.8125 = 0.875. The fractions are
             // sums of powers of two, so rounding has no part in the result; the next case adds
             // 0.125 of burnt gas and reaches exactly 1.
             r.Base();
             r.ejecucion->Datos.EspecieCombustible = 1;
             r.ejecucion->CompInicial.GasQuemado = 0.0f;
             r.ejecucion->CompInicial.Combustible = 0.0625f;
             r.ejecucion->CompInicial.AireFresco = 0.8125f;
         },
         {"ERROR: The run settings: Total mass fraction must sum 1."}},
        {"an atmosphere of burnt gas, fuel and fresh air summing 1",
         [](Red& r) {
             r.Base();
             r.ejecucion->Datos.EspecieCombustible = 1;
             r.ejecucion->CompInicial.GasQuemado = 0.125f;
             r.ejecucion->CompInicial.Combustible = 0.0625f;
             r.ejecucion->CompInicial.AireFresco = 0.8125f;
         },
         {}},
        // The settings as the case file reads them: the fuel species for any value but 0 (its
        // fraction is written), the simplified species for any value but 1.
        {"fuel species 2: the fuel's fraction counts",
         [](Red& r) {
             // The fresh air alone already makes 1, so the error appears only because the fuel's
             // 0.5 is added.
             r.Base();
             r.ejecucion->Datos.EspecieCombustible = 2;
             r.tubo->CompInicial.AireFresco = 1.0f;
             r.tubo->CompInicial.Combustible = 0.5f;
         },
         {"ERROR: Duct number 1: Total mass fraction must sum 1."}},
        {"species calculation 2: the simplified fractions are each a fraction",
         [](Red& r) {
             // The two fractions add up to 1, so the sum alone would not reveal them. The case
             // shows that each one is also held to its own range.
             r.Base();
             r.ejecucion->Datos.CalculoEspecies = 2;
             r.tubo->CompInicial.GasQuemado = -0.5f;
             r.tubo->CompInicial.AireFresco = 1.5f;
         },
         {"ERROR: Duct number 1 holds values it cannot have: Burnt gas mass fraction; Fresh air mass fraction"}},
        {"compositions: the engine, plenums, nodes, then pipes",
         [](Red& r) {
             // The faults are set from the pipe back to the engine, the reverse of the expected
             // order, so the lines must follow the order of the check and not that of creation or
             // change.
             r.Base();
             r.tubo->CompInicial.AireFresco = 0.5f;
             r.tubo->NodoDerecho->NumId = 2;
             static_cast<TNodoSimple*>(r.tubo->NodoDerecho)->CompInicial.AireFresco = 0.5f;
             auto* deposito = new TDepositoVolCte(r.desk, 300, 200);
             deposito->NumId = 1;
             deposito->CompInicial.AireFresco = 0.5f;
             r.Motor(1)->CompInicial.Composicion.AireFresco = 0.5f;
         },
         {"ERROR: The engine: Total mass fraction must sum 1.",
          "ERROR: Plenum number 1: Total mass fraction must sum 1.",
          "ERROR: Node number 2: Total mass fraction must sum 1.",
          "ERROR: Duct number 1: Total mass fraction must sum 1."}},
        {"an isolated union of two pipes",
         [](Red& r) {
             // Kind 0 joins two pipes and this node has none. As the list is exact, the node is
             // reported once, and not again as a node without connection.
             r.Base();
             r.Nodo(3, 0);
         },
         {kUnionSinTubos}},
        {"cam valves on a plenum whose diameters differ from their pipes'",
         [](Red& r) {
             // Each valve has a diameter of 0.03. Valve 3 is at the left end and meets the inlet
             // of 0.04: warning. Valve 5 is at the right end and meets the outlet of 0.03: none.
             // Valve 7 meets an outlet of 0.04: warning. Comparing with the other end would turn
             // all three results around.
             r.Base();
             auto* deposito = new TDepositoVolCte(r.desk, 300, 200);
             deposito->NumId = 1;
             const struct {
                 std::int32_t numero;
                 bool izquierdo;
                 float entrada, salida;
             } valvulas[] = {{3, true, 0.04f, 0.03f}, {5, false, 0.04f, 0.03f}, {7, false, 0.03f, 0.04f}};
             for (const auto& v : valvulas) {
                 auto* valvula = static_cast<TValvula*>(deposito->CrearUnionADeposito(20, U::kLadoDerecho, 0));
                 valvula->NumId = v.numero;
                 valvula->Datos.Diametro = 0.03f;
                 // The three pipes share number 2, which brings lines about repeated numbers; the
                 // case looks only at the valve lines among them.
                 TTubo* t = v.izquierdo ? r.Tubo(valvula, r.Nodo(10 + v.numero), 2) : r.Tubo(r.Nodo(10 + v.numero), valvula, 2);
                 t->DatosGenerales.DiametroEntrada = v.entrada;
                 t->Tramos = {{1.0f, v.salida}};
             }
         },
         {"WARNING: Valve number 3 has a diameter that is not consistent with the diameter assigned to the duct "
          "connected to it.",
          "WARNING: Valve number 7 has a diameter that is not consistent with the diameter assigned to the duct "
          "connected to it."},
         Modo::Contiene,
         {"WARNING: Valve number 5 has a diameter that is not consistent with the diameter assigned to the duct "
          "connected to it."}},
        {"a firing order that starts with cylinder 2",
         [](Red& r) {
             // With two cylinders, reversing the order puts number 2 first. The order still names
             // each cylinder once, so only the rule about the first one is broken.
             r.Base();
             TMotor* m = r.Motor(2);
             std::reverse(m->OrdenEncendido.begin(), m->OrdenEncendido.end());
         },
         {"ERROR: The engine: The first cylinder defined in ignition order must be cylinder number 1."}},
        {"an empty firing order",
         [](Red& r) {
             r.Base();
             r.Motor(2)->OrdenEncendido.clear();
         },
         {"ERROR: The engine: The specified ignition order is not valid."}},
        {"a firing order that names one cylinder twice",
         [](Red& r) {
             // The order keeps its length of two, equal to the number of cylinders, so comparing
             // lengths would not notice that one cylinder is named twice and the other is left
             // out.
             r.Base();
             TMotor* m = r.Motor(2);
             m->OrdenEncendido[1] = m->OrdenEncendido[0];
         },
         {"ERROR: The engine: The specified ignition order is not valid."}},
        {"user phases: cylinder number 1, attached second, with a phase",
         [](Red& r) {
             // The rule follows the cylinder's number, not its place in the engine: number 1 is
             // attached second here and must have no phase. The firing order is reversed so that
             // it still starts with number 1 and adds no line of its own.
             r.Base();
             TMotor* m = r.Motor(2);
             m->DesfaseConstante = false;
             r.Cilindro(m, 0)->NumId = 2;
             r.Cilindro(m, 1)->NumId = 1;
             r.Cilindro(m, 1)->Desfase = 180;
             std::reverse(m->OrdenEncendido.begin(), m->OrdenEncendido.end());
         },
         {"ERROR: The engine: The phase shift defined for the cylinder number 1 is not correct."}},
        {"user phases: the cylinder attached first has number 1 and no phase",
         [](Red& r) {
             // The counterpart of the case above: the phase of 180 belongs to cylinder number 2,
             // where it is allowed.
             r.Base();
             TMotor* m = r.Motor(2);
             m->DesfaseConstante = false;
             r.Cilindro(m, 1)->Desfase = 180;
         },
         {}},
        {"a connection on a cylinder at the plenum location",
         [](Red& r) {
             // The connection is made at the intake and its location overwritten afterwards, which
             // puts a cylinder connection at a place meant for plenums.
             r.Base();
             TMotor* m = r.Motor(1);
             r.Uniones(r.Cilindro(m, 0), {3}, 3);
             r.Cilindro(m, 0)->Uniones()[0]->Ubicacion = U::kUbicacionDeposito;
         },
         {"ERROR: Connection to plenum number 3 has an invalid location."}, Modo::Contiene},
        {"Matlab allowed with three empty paths",
         [](Red& r) {
             // The three paths are judged separately, so three empty ones give three lines and not
             // just the first.
             r.Base();
             r.ejecucion->CalcExternos.PermitirMatlab = 1;
             r.ejecucion->DirTrabajo.clear();
             r.ejecucion->FicheroGenerador.clear();
             r.ejecucion->FicheroMatlab.clear();
         },
         {"ERROR: The run settings: Matlab work path not valid",
          "ERROR: The run settings: Generator Mfile of the WorkSpace not valid",
          "ERROR: The run settings: Matlab Mfile file not valid"}},
        {"initial pressures by duct type, types outside 1 to 5 left out (a type outside 0 to 4 refused)",
         [](Red& r) {
             // Initial pressures are compared between pipes of one type: the two of type 2 have
             // 1.0 and 2.0 and give the warning, while types 0 and 6 give none. There is no
             // engine, so all four added pipes are also refused as not being intake pipes, and
             // type 6 is refused as a value too.
             r.Base();
             TNodoBase* a = r.tubo->NodoDerecho;
             const struct {
                 std::int8_t tipo;
                 float presion;
             } tubos[] = {{2, 1.0f}, {2, 2.0f}, {0, 3.0f}, {6, 3.0f}};
             std::int32_t numero = 2;
             for (const auto& t : tubos) {
                 Red::Union(a);
                 TNodoBase* b = r.Nodo(numero + 1, 10);
                 // The number moves on only here, after the node above has used it: the first
                 // round makes node 3 and pipe 2, the last one node 6 and pipe 5.
                 TTubo* tubo = r.Tubo(a, b, numero++);
                 tubo->DatosGenerales.TipoConducto = t.tipo;
                 tubo->DatosGenerales.PresionInicial = t.presion;
                 a = b;
             }
         },
         {"WARNING: There are ducts with heat transfer type Exhaust pipes with different initial gas pressures.",
          "ERROR: Duct number 2 must be defined for intake and with wall "
          "temperature calculation type = Constant in calculations without engine.",
          "ERROR: Duct number 3 must be defined for intake and with wall "
          "temperature calculation type = Constant in calculations without engine.",
          "ERROR: Duct number 4 must be defined for intake and with wall "
          "temperature calculation type = Constant in calculations without engine.",
          "ERROR: Duct number 5 must be defined for intake and with wall "
          "temperature calculation type = Constant in calculations without engine.",
          "ERROR: Duct number 5 holds values it cannot have: Duct type: 6"}},
        {"wall layers: no wall layers", [](Red& r) { r.Capas(""); }, {"ERROR: Duct number 1: A principal layer is not defined", "ERROR: Duct number 1 has at least one fluid layer that is not between solid layers"}},
        {"wall layers: main solid, fluid, solid", [](Red& r) { r.Capas("sFS"); }, {}},
        {"wall layers: a fluid first layer", [](Red& r) { r.Capas("FsS"); }, {"ERROR: Duct number 1 has at least one fluid layer that is not between solid layers"}},
        {"wall layers: two fluid layers in a row", [](Red& r) { r.Capas("sFFS"); }, {"ERROR: Duct number 1 has at least one fluid layer that is not between solid layers"}},
        {"wall layers: a fluid last layer", [](Red& r) { r.Capas("sF"); }, {"ERROR: Duct number 1 has at least one fluid layer that is not between solid layers"}},
        {"wall layers: a main fluid layer", [](Red& r) { r.Capas("SfS"); }, {"ERROR: Duct number 1 has at least one layer defined as principal and fluid"}},
        {"wall layers: a solid layer of negative density",
         [](Red& r) {
             // A main solid layer followed by a solid one of density -7800. The arrangement is
             // valid, so the density is the only thing left to report.
             r.Capas("s-");
         },
         {"ERROR: Duct number 1 holds values it cannot have: Material density (kg/m3)"}},
        {"an exhaust pipe without engine",
         [](Red& r) {
             r.Base();
             r.tubo->DatosGenerales.TipoConducto = 2;
         },
         {"ERROR: Duct number 1 must be defined for intake and with wall "
          "temperature calculation type = Constant in calculations without engine."}},
        {"a cam valve driven by the engine speed without engine",
         [](Red& r) {
             // The valve sits at the left end of its pipe, so its diameter has to agree with the
             // pipe's inlet. Otherwise a diameter warning would join the exact list.
             r.Base();
             auto* deposito = new TDepositoVolCte(r.desk, 300, 200);
             deposito->NumId = 1;
             auto* v = static_cast<TValvula*>(deposito->CrearUnionADeposito(20, U::kLadoDerecho, 0));
             v->Datos.ControlVelocidad = 1;
             v->Datos.Diametro = 0.05f;
             v->NumId = 3;
             r.Tubo(v, r.Nodo(4), 2);
         },
         {"WARNING: Valve number 3 has engine speed control and there is not any engine difined."}},
        {"a connection between two plenums without reference diameter",
         [](Red& r) {
             // The connection is created on the first plenum and then added to the second as well;
             // being shared by two plenums is what calls for a reference diameter.
             r.Base();
             auto* a = new TDepositoVolCte(r.desk, 300, 200);
             auto* b = new TDepositoVolCte(r.desk, 500, 200);
             a->NumId = 1;
             b->NumId = 2;
             TUnionADepositoBase* u = a->CrearUnionADeposito(3, U::kLadoDerecho, 0);
             u->NumId = 3;
             b->AgregarUnionSecundaria(u);
         },
         {"ERROR: Connection to plenum number 3: The  'Activate reference diameter' has the value NO"}},
        {"instantaneous results without a sampling interval",
         [](Red& r) {
             // Undoes the interval that Base() had set. Filling in zeros is switched off for this
             // case, because it would replace the 0 that is being tested.
             r.Base();
             r.ejecucion->Resultados.IntervaloMuestreo = 0;
             r.tubo->ResInstant.push_back({});
         },
         {"ERROR: The run settings holds values it cannot have: Sampling interval for results calculation (CAD or s)"},
         Modo::Exacta,
         {},
         false},
        {"output mode 2 without engine, and an external-calculation end",
         [](Red& r) {
             // One wrong output mode gives two lines, as a result that needs an engine and as a
             // screen mode outside 0 and 3. The external end is a separate fault, and its line
             // comes before those of the run settings.
             r.Base();
             r.ejecucion->Resultados.ModoSalida = 2;
             r.tubo->NodoDerecho->TipoObjeto = 40;
         },
         {"ERROR: Unable to define externally calculated connections if the access to external calculations is not "
          "allowed.",
          "ERROR: The run settings: The outlet of results chosen is not valid for calculations without engine.",
          "ERROR: The run settings: The results output mode by screen is not valid. It must be 0 or 3."}},
        {"an engine without cylinders or reference duct, and a negative torque",
         [](Red& r) {
             // Three faults of one engine, each with its own line: no cylinders, no reference duct
             // (identifier 0) and a negative torque. The impossible value is reported last.
             r.Base();
             TMotor* m = r.Motor(0);
             m->Datos.ParMaximaPotencia = -185;
             m->AsignarTuboRendVolumetrico(0);
         },
         {"ERROR: The engine: The number of cylinders is not correct.",
          "ERROR: The engine has not assigned a reference duct for volumetric efficiency.",
          "ERROR: The engine holds values it cannot have: Torque to maximum power (Nm)"}},
        {"a cylinder without engine and a connection without plenum",
         [](Red& r) {
             // Both elements are created with a null owner. The check has to name them and must
             // not follow the missing engine or plenum.
             r.Base();
             (new TCilindro4T(r.desk, nullptr, 300, 200))->NumId = 1;
             auto* u = new TNodoADeposito(r.desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, nullptr);
             u->NumId = 4;
             r.Tubo(u, r.Nodo(3), 2);
         },
         {"ERROR: Connection to plenum number 4 has no plenum assigned.",
          "ERROR: Cylinder number 1 is attached to no engine."}},
        {"a laminar pressure loss with one pipe",
         [](Red& r) {
             r.Base();
             auto* perdida = new TNodoPerdidaPresion(r.desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
             perdida->NumId = 3;
             r.Tubo(perdida, r.Nodo(4), 2);
         },
         {"ERROR: Node number 3 does not have the required minimum number of ducts."}},
        {"an intercooler pipe without mesh",
         [](Red& r) {
             // With a mesh of 0 there is no number of calculation nodes to work out, so only the
             // value is reported and no warning about too few nodes follows. Filling in zeros is
             // off to keep the 0.
             r.Base();
             r.tubo->DatosGenerales.NumConductosIntercooler = 2;
             r.tubo->DatosGenerales.MallaEspacial = 0;
         },
         {"ERROR: Duct number 1 holds values it cannot have: Spatial mesh (m)"},
         Modo::Exacta,
         {},
         false},
        {"an intercooler pipe with a negative mesh",
         [](Red& r) {
             r.Base();
             r.tubo->DatosGenerales.NumConductosIntercooler = 2;
             r.tubo->DatosGenerales.MallaEspacial = -0.1f;
         },
         {"ERROR: Duct number 1 holds values it cannot have: Spatial mesh (m)"}},
        {"an intercooler pipe of 0.5 m with a 0.1 m mesh",
         [](Red& r) {
             // 0.5 / 0.1 gives about 5 nodes, well under the 10 wanted, so rounding in the
             // division does not matter here.
             r.Base();
             r.tubo->DatosGenerales.NumConductosIntercooler = 2;
             r.tubo->DatosGenerales.MallaEspacial = 0.1f;
             r.tubo->Tramos = {{0.5f, 0.05f}};
         },
         {"WARNING: Duct number 1 has fewer than 10 calculation nodes, which may lead to important errors in the heat "
          "transfer calculation."}},
        {"99 plenums",
         [](Red& r) {
             // 99 plenums, numbered without gaps, must pass in silence; the next case adds one
             // more and must be refused.
             r.Base();
             for (int i = 1; i <= 99; ++i)
                 (new TDepositoVolCte(r.desk, 50 + 7 * i, 500))->NumId = i;
         },
         {}},
        {"100 plenums",
         [](Red& r) {
             r.Base();
             for (int i = 1; i <= 100; ++i)
                 (new TDepositoVolCte(r.desk, 50 + 7 * i, 500))->NumId = i;
         },
         {"ERROR: The maximum number of volume is 9. It has exceeded this limit."}},
        // The edges of the limits and comparisons: the value at the edge passes, one step
        // beyond it fails.
        {"cycles without thermal inertia equal to the run's cycles",
         [](Red& r) { Inercia(r, 1, 5, 5.0f); }, {}},
        {"cycles without thermal inertia one above the run's cycles",
         [](Red& r) { Inercia(r, 2, 6, 5.5f); },
         {"ERROR: The engine: The number of cycles defined without thermal inertia is greater than the total number "
          "of execution cycles. Check the input data."}},
        // The run's cycles as the case file holds them: 4.9999996 is written as 5.
        {"cycles without thermal inertia equal to the run's cycles as written",
         [](Red& r) { Inercia(r, 1, 5, 4.9999996f); }, {}},
        {"cycles without thermal inertia above the run's cycles as written",
         [](Red& r) { Inercia(r, 1, 5, 4.999999f); },
         {"ERROR: The engine: The number of cycles defined without thermal inertia is greater than the total number "
          "of execution cycles. Check the input data."}},
        // A negative number of cycles is one fault, said once, naming the run settings.
        {"-12 cycles with a transient engine",
         [](Red& r) { Inercia(r, 1, 5, -12.0f); },
         {"ERROR: The run settings holds values it cannot have: Number of engine cycles or simulation duration (s)"}},
        {"-12 cycles with a steady engine",
         [](Red& r) { Inercia(r, 0, 5, -12.0f); },
         {"ERROR: The run settings holds values it cannot have: Number of engine cycles or simulation duration (s)"}},
        {"-1 cycles without thermal inertia with a transient engine",
         [](Red& r) { Inercia(r, 1, -1, 5.0f); },
         {"ERROR: The engine holds values it cannot have: Number of cycles without thermal inertia"}},
        {"cycles without thermal inertia above the run's in steady state",
         [](Red& r) { Inercia(r, 0, 9, 5.0f); }, {}},
        // The sampling interval divides the run: 0 or below is one fault, with results asked
        // or not.
        {"a negative sampling interval without instantaneous results",
         [](Red& r) {
             // Filling in zeros leaves a negative value alone, so the -1 reaches the check. No
             // instantaneous results are asked for, and the interval is refused all the same.
             r.Base();
             r.ejecucion->Resultados.IntervaloMuestreo = -1;
         },
         {"ERROR: The run settings holds values it cannot have: Sampling interval for results calculation (CAD or s)"}},
        // A point left beyond its pipe after the pipe was shortened names its list, its
        // distance and the pipe's length; two lists, two parts of the one error.
        {"a mean-results and a sensor point beyond a pipe of 1 m",
         [](Red& r) {
             // Distances are stored in metres and reported in millimetres: 1.5 becomes 1500, 1.25
             // becomes 1250 and the pipe length of 1.0 becomes 1000. The expected order is mean
             // results first, then sensors.
             r.Base();
             r.tubo->Tramos = {{1.0f, 0.05f}};
             r.tubo->ResMedios.push_back({});
             r.tubo->ResMedios.back().Distancia = 1.5f;
             r.tubo->Sensores.push_back({});
             r.tubo->Sensores.back().Distancia = 1.25f;
         },
         {"ERROR: Duct number 1 holds values it cannot have: Distance (mm) in the mean results list: 1500, the "
          "pipe's length being 1000; Distance (mm) in the sensors list: 1250, the pipe's length being 1000"}},
        {"an intercooler pipe of exactly 10 calculation nodes",
         [](Red& r) { Intercooler(r, 1.25f); }, {}},
        {"an intercooler pipe of 9 calculation nodes",
         [](Red& r) { Intercooler(r, 1.125f); },
         {"WARNING: Duct number 1 has fewer than 10 calculation nodes, which may lead to important errors in the heat "
          "transfer calculation."}},
        {"nine exhaust connections on one cylinder",
         [](Red& r) { Escapes(r, 9); }, {}, Modo::Contiene, {kEscapes}},
        {"ten exhaust connections on one cylinder",
         [](Red& r) { Escapes(r, 10); }, {kEscapes}, Modo::Contiene},
        {"nine external-calculation ends", [](Red& r) { ExtremosExternos(r, 9); }, {}, Modo::Contiene,
         {kExtremosExternos}},
        {"ten external-calculation ends", [](Red& r) { ExtremosExternos(r, 10); }, {kExtremosExternos},
         Modo::Contiene},
        {"nine screw compressors", [](Red& r) { Tornillos(r, 9); }, {}, Modo::Contiene, {kTornillos}},
        {"ten screw compressors", [](Red& r) { Tornillos(r, 10); }, {kTornillos}, Modo::Contiene},
        {"99 branches", [](Red& r) { Ramas(r, 99); }, {}, Modo::Contiene, {kRamas}},
        {"100 branches", [](Red& r) { Ramas(r, 100); }, {kRamas}, Modo::Contiene},
        {"two engines",
         [](Red& r) {
             // The second engine has no cylinders and shares the reference duct of the first. Only
             // the count of engines is asked for, so other lines may stand beside it.
             r.Base();
             r.Motor(1);
             r.Motor(0);
         },
         {"ERROR: Incorrect number of engines."}, Modo::Contiene},
    };
    return casos;
}

// Whether the lines appear in the list in this order, others between them allowed.
bool EnOrden(const Lista& lista, const Lista& lineas)
{
    // The position only moves forward, so order is checked as well as presence. An empty set of
    // lines is accepted at once; cases that expect nothing in this mode rest on their absent lines
    // alone.
    auto it = lista.begin();
    for (const std::string& l : lineas) {
        it = std::find(it, lista.end(), l);
        if (it == lista.end())
            return false;
        // Steps past the line just found, so that a line expected twice must really occur twice:
        // [A, A] is found in [A, B, A] but not in [A, B].
        ++it;
    }
    return true;
}

std::string Unir(const Lista& lista)
{
    // Puts each message in brackets on its own line for the failure text, so that stray spaces or
    // line breaks inside a message can be seen.
    std::string texto;
    for (const std::string& l : lista)
        texto += "  [" + l + "]\n";
    return texto;
}

class ValidacionCasoTest : public testsupport::DeskFixture {};

// Runs each case on a desk of its own, so that elements and numbers of one network cannot reach
// the next. The checks do not stop the test, which lets one run report all failing cases, each
// under its name.
TEST_F(ValidacionCasoTest, EachSmallNetworkGivesItsMessages)
{
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nombre);
        TfrmDesk* desk = NuevoDesk();
        Red red{desk};
        caso.construir(red);
        // Must come after building and before validating. Elements start with fields at 0 that the
        // check refuses, and without this step those lines would crowd the exact lists.
        if (caso.llenar)
            testsupport::LlenarCeros(*desk);
        const Lista mensajes = TValidacionCaso(*desk).Validar().Mensajes();
        if (caso.modo == Modo::Exacta) {
            EXPECT_EQ(mensajes, caso.esperados) << Unir(mensajes);
        } else {
            EXPECT_TRUE(EnOrden(mensajes, caso.esperados)) << Unir(mensajes);
        }
        // An exact list already rules these out; the loop matters for the cases that accept other
        // lines around the expected ones.
        for (const std::string& ausente : caso.ausentes)
            EXPECT_EQ(std::count(mensajes.begin(), mensajes.end(), ausente), 0) << ausente;
        // From here on the pointers in red are invalid; it goes out of scope right after this
        // line.
        delete desk;
    }
}

// Writes the project into memory and returns its bytes, to serve as a snapshot. The arguments are
// the same at each call, so two snapshots differ only when something that is saved has changed.
std::vector<std::uint8_t> Proyecto(TfrmDesk* desk)
{
    platform::MemoryStream stream;
    TFormatoProyecto(*desk).Escribir(stream, true, 0, 0);
    return stream.Bytes();
}

// A network with something for every step to read, and a firing order that still names a
// cylinder that is gone: the check drops that entry and changes nothing else.
TEST_F(ValidacionCasoTest, TheCheckChangesNothingButTheFiringOrdersPurge)
{
    TfrmDesk* desk = NuevoDesk();
    Red r{desk};
    r.Base();
    TMotor* m = r.Motor(3);
    // Only the first cylinder gets connections, so the cylinders do not match. Such faults are
    // wanted here: they lead the check through its reporting paths, where it must not alter
    // anything either.
    r.Uniones(r.Cilindro(m, 0), {20, 3}, 5);
    TSensor* s = r.Sensor(r.tubo, 2);
    r.Enlazar((new TControlador(desk, 300, 150))->ObtenerPuertoEntradaSensor(), s->ObtenerPuertoSalida());
    new TTabla1D(desk, 400, 150);
    auto* deposito = new TDepositoVolCte(desk, 300, 250);
    r.Uniones(deposito, {3, 20}, 9);
    // A single layer that is both main and fluid, with no thickness or density. The wall
    // calculation set below makes the check look at it.
    r.tubo->Capas = {{1, 1, 0, 0, 0, 0, 0, 0}};
    r.tubo->DatosGenerales.CalculoTempPared = 0;
    r.tubo->DatosGenerales.NumConductosIntercooler = 2;
    // Writing a project purges the order too, so the lost entry goes in after the snapshot.
    const std::vector<std::int32_t> orden = m->OrdenEncendido;
    const std::vector<std::uint8_t> antes = Proyecto(desk);
    // Goes in between valid entries and names no existing cylinder. Purging must take out just
    // this one and keep the order of the rest.
    m->OrdenEncendido.insert(m->OrdenEncendido.begin() + 1, 123456789);

    const stResultadoValidacion resultado = TValidacionCaso(*desk).Validar();
    EXPECT_TRUE(resultado.HayErrores());
    // This has to be compared before the next line: writing the project purges the order as well
    // and would hide a check that had left the entry in place.
    EXPECT_EQ(m->OrdenEncendido, orden);
    EXPECT_EQ(Proyecto(desk), antes);
}

// Writing the case file shows the check's warnings, then its errors, in the message-list window
// under "Error exporting archive data", or "Warnings exporting archive data" when it lists only
// warnings; with nothing to say no window opens. Warnings alone refuse nothing, an error refuses
// the write.
TEST_F(ValidacionCasoTest, TheMessagesAreShownInTheMessageListWindow)
{
    // Filled in by the handler below each time a window opens, so they hold the texts of the
    // latest one. They must outlive the handler's use, which captures them by reference.
    std::string lista, titulo;
    ui->OnDialog("TfrmMostrarMensaje", [&](QDialog* d) {
        auto* m = static_cast<TfrmMostrarMensaje*>(d);
        lista = platform::FromQ(m->reMensaje->toPlainText());
        titulo = platform::FromQ(m->windowTitle());
        return platform::mrOk;
    });
    QTemporaryDir dir;
    const std::string ruta = platform::PathFromQ(dir.filePath("caso.VETRA"));
    TfrmDesk* desk = NuevoDesk();
    Red r{desk};
    r.Base();
    // The return value is 0 when the file was written and 1 when it was refused.
    EXPECT_EQ(desk->GuardarFicheroDatos(ruta), 0);
    EXPECT_TRUE(ui->dialogs.empty());

    r.tubo->Tramos = {{1.0f, 1.0f}};
    // The file from the write before is removed, so that finding it afterwards proves that this
    // write made it.
    QFile::remove(dir.filePath("caso.VETRA"));
    EXPECT_EQ(desk->GuardarFicheroDatos(ruta), 0) << "warnings alone refuse nothing";
    EXPECT_TRUE(QFile::exists(dir.filePath("caso.VETRA")));
    // An assert, because the title compared next is only meaningful if the window did open, and
    // exactly once.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(titulo, "Warnings exporting archive data") << "the file is written";

    // The steep section stays in place, so this write has a warning as well as an error to show,
    // and the error decides.
    r.tubo->NumId = 0;
    QFile::remove(dir.filePath("caso.VETRA"));
    EXPECT_EQ(desk->GuardarFicheroDatos(ruta), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("caso.VETRA")));
    // The pipe, now not numbered, is named by the number the numbering would give it.
    const std::string aviso = "WARNING: Duct number 0 (not numbered yet: Edit > Numerate gives it number 1) exceeds "
                              "the maximum angle allowed for cones.";
    // If the warning were missing, find would return npos, the largest value, and the comparison
    // would fail; so this line also proves that the warning is there. A missing error line would
    // let it pass, which is why the next line looks for that one separately.
    EXPECT_LT(lista.find(aviso), lista.find("ERROR: There are objects without numbers.")) << lista;
    EXPECT_NE(lista.find("ERROR: There are objects without numbers."), std::string::npos) << lista;
    // The count runs over the whole test: one window for the warnings and one for the refusal.
    EXPECT_EQ(ui->dialogs.size(), 2u);
    EXPECT_EQ(titulo, platform::LoadStr(6300)) << "the file is refused";
}

} // namespace
