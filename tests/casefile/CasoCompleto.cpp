/*
 * Builds one engine network on a desk, with many kinds of element joined by pipes and control
 * links, and writes it out as case-file text. CasoCompleto runs a builder whose sections go in a
 * fixed order, since each takes up plenums, valves, compressors or pipes that earlier ones left in
 * the builder's fields. Shared counters give the numbers, and much of the data is derived from
 * them, so moving a creation call changes the values of what follows. Once the network stands,
 * results and sensors are requested and the desk is shuffled. TextoCasoCompleto then checks a desk
 * and returns its text.
 */
#include "CasoCompleto.h"

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "FilasLimitadasPrueba.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoTresUniones.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/DiscoRotativo.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Lamina.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoCalcExterno.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/UiDriver.h"

namespace testsupport {

namespace {

using U = TUnionADepositoBase;

// The detailed species with fuel, exact binary fractions whose sum is 1; k shifts oxygen into
// nitrogen so that elements differ.
stComposicion Composicion(int k)
{
    // Value-initialised, so a species not set below stays at zero. The amount that k adds to O2 is
    // taken from N2, which keeps the sum at exactly 1: k = 0 gives 0.125 and 0.7509765625, k = 3
    // gives 0.3125 and 0.5634765625. The pattern repeats every four, so k = 1 and k = 5 are equal.
    stComposicion c{};
    c.O2 = 0.125f + 0.0625f * static_cast<float>(k % 4);
    c.CO2 = 0.0625f;
    c.H2O = 0.03125f;
    c.HC = 0.0078125f;
    c.Hollin = 0.00390625f;
    c.NOx = 0.001953125f;
    c.CO = 0.0009765625f;
    c.Combustible = 0.015625f;
    c.N2 = 0.7509765625f - 0.0625f * static_cast<float>(k % 4);
    return c;
}

// Sets a sensor slot on with its gain and time constant.
template <class Slot>
void Elegir(Slot& s, float ganancia, float constante)
{
    // A template because the sensor slots of pipes, plenums, cylinders and the rest need not be of
    // one type; a type with these three members is enough. Slots that are never passed here keep
    // the state they had.
    s.Activado = true;
    s.Ganancia = ganancia;
    s.ConstanteTiempo = constante;
}

// The link is made from the receiving end: the input port is told its source. The cast is
// unchecked, so entrada must really be an input port. The source may be a measured element, as for
// the sensors, or an output port, as for controllers and tables.
void Enlazar(TPuerto* entrada, TObjeto* fuente) { static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente); }

// The builder: numbers every node, plenum and pipe in the order it makes them, and places the
// elements on a grid so that none stands on another.
class TConstructor {
public:
    // The desk is held as a plain pointer and must outlive the builder.
    explicit TConstructor(TfrmDesk* desk) : d_(desk) {}

    void Construir();

private:
    // The next free place of the nodes' grid: rows of fourteen, 110 pixels apart, from
    // (200, 250); the volumes and the control elements stand below it.
    std::pair<int, int> Lugar()
    {
        // Fills a row from left to right and then drops down: place 0 is (200, 250), place 13 is
        // (1630, 250) and place 14 starts the second row at (200, 360).
        const int x = 200 + 110 * (lugar_ % 14), y = 250 + 110 * (lugar_ / 14);
        ++lugar_;
        return {x, y};
    }
    template <class N>
    N* Nodo(N* n)
    {
        // Numbers start at 1 and follow the order of the calls. Everything that counts as a node
        // must pass through here exactly once, because a second pass would give it a new number
        // and leave a gap.
        n->NumId = ++nodos_;
        return n;
    }
    TNodoSimple* Simple(std::int16_t tipo)
    {
        // Takes the grid place first and the number second. Only free-standing nodes use a grid
        // place; valves and connections that hang on a volume are numbered without one.
        const auto [x, y] = Lugar();
        return Nodo(new TNodoSimple(d_, x, y, tipo));
    }
    template <class D>
    D* Deposito(D* dep, float volumen)
    {
        // Raised before the data below are derived, so the first volume already counts as 1.
        dep->NumId = ++depositos_;
        // The qualified name reaches the Datos of the constant-volume base even where D declares a
        // Datos of its own, which would hide it. The branch is chosen at compile time, so the one
        // not taken need not return the same type, or even compile for that D.
        auto& datos = [dep]() -> auto& {
            if constexpr (std::is_base_of_v<TDepositoVolCteBase, D>)
                return dep->TDepositoVolCteBase::Datos;
            else
                return dep->Datos;
        }();
        datos.Volumen = volumen;
        // Pressure and temperature grow with the volume's number, which keeps the volumes
        // distinct: the filter, number 1, gets 1.125 and 25, and the exhaust plenum, number 3,
        // gets 1.375 and 35.
        datos.PresionInicial = 1.0f + 0.125f * static_cast<float>(depositos_);
        datos.TempInicial = 20.0f + 5.0f * static_cast<float>(depositos_);
        dep->CompInicial = Composicion(depositos_);
        return dep;
    }
    TNodoADeposito* Conexion(TDepositoBase* dep, std::uint8_t lado)
    {
        // The volume creates the union itself. The static_cast relies on the type asked for being
        // that of TNodoADeposito, so the two must be changed together.
        auto* u = Nodo(static_cast<TNodoADeposito*>(dep->CrearUnionADeposito(TNodoADeposito::kTipo, lado, 0)));
        // Reads the counter after Nodo has raised it, so the first two values follow the node's
        // own number: the filter's inlet is node 6 and gets 0.66 and 0.56.
        u->Datos = {0.6f + 0.01f * static_cast<float>(nodos_), 0.5f + 0.01f * static_cast<float>(nodos_), false, 0.0f,
                    false};
        return u;
    }
    // A pipe of the duct type: intake pipes keep a constant wall temperature, the others are
    // computed with their own wall layers (ports from the cylinder head when culata).
    TTubo* Tubo(TNodoBase* izquierdo, TNodoBase* derecho, std::int8_t tipo = 1, bool culata = false);

    void Motor();
    void Admision();
    void Escape();
    void GruposTurbo();
    void Volumenes();
    void Controles();
    void Resultados();
    void CalculosExternos();
    void Desordenar();

    // Not owned; every element is constructed with it, and the builder later finds elements again
    // by searching it.
    TfrmDesk* d_;
    // Counts grid places, apart from nodos_, because nodes attached to volumes take a number but
    // no place.
    int lugar_ = 0;
    // The last number given of each kind, 0 meaning none yet. Construir ends with 12 volumes and
    // 31 pipes.
    std::int32_t nodos_ = 0, depositos_ = 0, tubos_ = 0;

    // This pointer and the ones below stay null, and the lists empty, until the section that makes
    // the element has run. They do not own what they point to.
    TMotor4T* motor_ = nullptr;
    std::vector<TCilindro*> cilindros_;
    std::vector<TValvula*> admisiones_, escapes_;
    // Filled by different sections: filtro_ and admision_ in Admision, escape_ in Escape, camara_
    // in GruposTurbo and remanso_ in Volumenes.
    TDepositoVolCte *filtro_ = nullptr, *admision_ = nullptr, *escape_ = nullptr, *camara_ = nullptr,
                    *remanso_ = nullptr;
    TDepositoVolVariable* variable_ = nullptr;
    TValvulaMariposa* mariposa_ = nullptr;
    std::vector<TValvulaWasteGate*> wasteGates_;
    std::vector<TLamina*> laminas_;
    // conexiones_ holds only the intake plenum's two runner connections. Other connections made by
    // Conexion are not kept, so they get no result requests or sensors later.
    std::vector<TNodoADeposito*> entreDepositos_, conexiones_;
    std::vector<TTurboGrupo*> grupos_;
    std::vector<TCompresor*> compresores_;
    std::vector<TTurbina*> turbinas_;
    std::vector<TCompresorTornillo*> tornillos_;
    std::vector<TVenturi*> venturis_;
    TUnionDireccional* direccional_ = nullptr;
    // In order of creation, so index i holds the pipe numbered i + 1 until Desordenar swaps two of
    // the numbers. Later sections pick pipes by this index, which ties them to the order of the
    // Tubo calls.
    std::vector<TTubo*> listaTubos_;
    // In order of creation. Entry 1 is the sensor that Desordenar deletes, so it must not be used
    // after that; a fresh search of the desk gives the current sensors.
    std::vector<TSensor*> sensores_;
    std::vector<TControlador*> pids_;
    // Kept only so that Desordenar can select it for deletion; not to be used afterwards.
    TControlador* pidBorrado_ = nullptr;
};

TTubo* TConstructor::Tubo(TNodoBase* izquierdo, TNodoBase* derecho, std::int8_t tipo, bool culata)
{
    // Both end nodes must exist already. The position is given as 0, 0, unlike that of the nodes.
    auto* t = new TTubo(d_, 0, 0, izquierdo, derecho);
    t->NumId = ++tubos_;
    // The pipe's number as a float, from which most of the values below are derived so that the
    // pipes differ: pipe 4 gets a roughness of 0.02 and an initial wall temperature of 24.
    const float x = static_cast<float>(tubos_);
    auto& g = t->DatosGenerales;
    g = {};
    g.MallaEspacial = 0.01f;
    g.TipoConducto = tipo;
    g.Rugosidad = 0.005f * x;
    g.DiametroEntrada = 0.04f;
    g.TempInicialPared = 20.0f + x;
    g.TempInicialGas = 25.0f + x;
    // By duct type: 1 starts at 1.0, 4 at 1.25, 3 at 1.75 and the remaining type, 2, at 1.5. The
    // value for type 1 is provisional, since Construir replaces it when the compressor map can be
    // read.
    g.PresionInicial = tipo == 1 ? 1.0f : tipo == 4 ? 1.25f : tipo == 3 ? 1.75f : 1.5f;
    g.VelocidadInicial = 0.5f * x;
    g.CoefTransmisionCalor = 1.0f + 0.01f * x;
    g.CoefFriccion = 1.0f - 0.01f * x;
    g.NumConductosIntercooler = 1;
    // Type 1 gets 2, the constant wall temperature; the others alternate with their number, so
    // pipe 4 gets 0 and pipe 5 gets 1. The test for wall layers below depends on this value.
    g.CalculoTempPared = tipo == 1 ? 2 : tubos_ % 2;
    g.TipoRefrigerante = tubos_ % 2;
    g.TempAguaRefrigeracion = 80.0f + x;
    g.CoefConveccionExterna = 1.5f;
    g.EmisividadExterna = 0.5f;
    g.DatosDeCulata = culata;
    // The three remainders cycle the model options from pipe to pipe, repeating every six: pipe 5
    // gets 2, 1 and 5, pipe 6 gets 0, 0 and 0.
    t->ModeloCalculo = {tubos_ % 3, tubos_ % 2, tubos_ % 6, 0.5f, 1.5f};
    t->CompInicial = Composicion(tubos_);
    t->Tramos = {{0.5f, 0.04f}};
    // Pipes with an even number have two sections, the odd ones a single section.
    if (tubos_ % 2 == 0)
        t->Tramos.push_back({0.25f, 0.04f});
    // Layers are given only where the wall is computed and does not come from the cylinder head.
    // Of the two intake runners, pipe 2 is a head port and gets none, while pipe 3 gets all three.
    if (g.CalculoTempPared != 2 && !culata)
        t->Capas = {{1, 0, 0.002f, 7800.0f, 460.0f, 45.0f + x, 0.3f, 0.6f},
                    {0, 1, 0.003f, 1.2f, 1005.0f, 0.03f, 0.0f, 0.0f},
                    {0, 0, 0.001f, 2700.0f, 900.0f, 200.0f, 0.0f, 0.65f}};
    // The list position is what later sections use to find the pipe, so the pipe must be added
    // here, once, in the order of numbering.
    listaTubos_.push_back(t);
    return t;
}

// A four-stroke engine of two cylinders, each with an intake and an exhaust cam valve; the
// valves of a kind share their data.
void TConstructor::Motor()
{
    // The desk must already hold its run settings object: nothing here creates one, and at(0)
    // throws std::out_of_range if the search finds none.
    auto* ejecucion = d_->BuscarObjetosPorTipo<TEjecucion>().at(0);
    ejecucion->CentrarEnPunto(150, 150);
    ejecucion->Datos = {12.0f, 0.995f, 24.5f, 2, 1, 0, 1, 0};
    ejecucion->CompInicial = Composicion(1);
    ejecucion->Resultados = {0.5f, 0, 0};
    ejecucion->LineasLibres = {"Red de todos los elementos", "segunda linea"};

    motor_ = new TMotor4T(d_, 700, 120);
    stDatosMotor& m = motor_->Datos;
    m.RegimenInicial = 2250.0f;
    m.PresionCierreAdmision = 1.35f;
    m.MasaCierreAdmision = 0.00055f;
    m.PresionCierreEscape = 1.45f;
    m.PresionCierreEscapeImpuesta = 1;
    m.CondicionFuncionamiento = 2;
    m.CiclosSinInerciaTermica = 3;
    m.TempAguaRefrigeracion = 88.0f;
    m.MasaCombustible = 0.000025f;
    m.RendimientoCombustion = 0.98f;
    m.PoderCalorifico = 42500000.0f;
    m.DensidadCombustible = 830.0f;
    m.CalculoTempPared = 1;
    m.LongitudBiela = 0.145f;
    m.Carrera = 0.086f;
    m.Diametro = 0.08f;
    m.RelacionCompresion = 17.5f;
    m.ParMaximaPotencia = 185.0f;
    motor_->PerdidasVehiculo.MasaVehiculo = 1200.0f;
    motor_->PerdidasVehiculo.AreaFrontal = 2.1f;
    motor_->CompInicial = {Composicion(3), 1};
    motor_->LeyesQuemado = {{1.5f, 6.9f, 0.9f, 45.0f, -8.0f}, {0.8f, 6.9f, 0.1f, 70.0f, 10.0f}};
    // Two entries here and two laws below, each law made of two rows like LeyesQuemado. The lists
    // are kept at the same length, entry by entry.
    motor_->DatosLeyesQuemadoTrans = {{0.0006f, 0.00002f, 2000.0f}, {0.0008f, 0.00003f, 3000.0f}};
    motor_->LeyesQuemadoTrans = {{{1.5f, 6.9f, 0.9f, 45.0f, -8.0f}, {0.8f, 6.9f, 0.1f, 70.0f, 10.0f}},
                                 {{1.6f, 6.9f, 0.85f, 50.0f, -10.0f}, {0.9f, 6.9f, 0.15f, 75.0f, 12.0f}}};
    for (int i = 0; i < 2; ++i) {
        cilindros_.push_back(new TCilindro4T(d_, motor_, 600 + 200 * i, 750));
        cilindros_.back()->NumId = i + 1;
    }
    // The cylinders exist before any valve is made, and the valves are numbered cylinder by
    // cylinder: nodes 1 and 2 are the intake and exhaust of the first, 3 and 4 those of the
    // second.
    for (int i = 0; i < 2; ++i) {
        admisiones_.push_back(Nodo(static_cast<TValvula*>(
            cilindros_[i]->CrearUnionADeposito(TValvula::kTipo, U::kLadoIzquierdo, U::kUbicacionAdmision))));
        escapes_.push_back(Nodo(static_cast<TValvula*>(
            cilindros_[i]->CrearUnionADeposito(TValvula::kTipo, U::kLadoDerecho, U::kUbicacionEscape))));
    }
    TValvula* va = admisiones_[0];
    va->Datos = {0.04f, 340.0f, 0.031f, 20.0f, 2.0f, 1, 1800.0f, 0.5f};
    va->Levantamientos = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 3.5f, 2.5f, 1.5f, 0.25f};
    va->CoefFlujo = {{0.1f, 0.12f, 0.25f}, {0.35f, 0.33f, 0.25f}, {0.55f, 0.5f, 0.25f}};
    TValvula* ve = escapes_[0];
    ve->Datos = {0.04f, 120.0f, 0.026f, 22.0f, 3.0f, 0, 1500.0f, 0.75f};
    ve->Levantamientos = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 2.75f, 2.25f, 1.25f, 0.75f};
    ve->CoefFlujo = {{0.2f, 0.22f, 0.125f}, {0.45f, 0.4f, 0.125f}};
    // Called after the first valve of each kind has been filled in, so that the data passed on are
    // complete.
    admisiones_[1]->CopiarDatos(va);
    escapes_[1]->CopiarDatos(ve);
    motor_->DesfaseConstante = true;
    motor_->AsignarOrdenEncendido({1, 2});
}

// Air from an atmosphere end into the filter plenum, whose compressor delivers through the
// throttle valve into the intake plenum; two runners to the intake valves. A connection
// between the filter and a second plenum, which joins the variable-volume plenum by another.
void TConstructor::Admision()
{
    // The first two volumes, numbers 1 and 2. The connections that join the filter and the
    // variable-volume plenum to a further plenum are made in Volumenes, once those volumes exist.
    filtro_ = Deposito(new TDepositoVolCte(d_, 300, 900), 0.002f);
    admision_ = Deposito(new TDepositoVolCte(d_, 500, 900), 0.003f);
    auto* aire = Simple(10);
    aire->Datos.CoefPerdidas = 0.95f;
    auto* entradaFiltro = Conexion(filtro_, U::kLadoIzquierdo);
    Tubo(aire, entradaFiltro);
    // Attached to the intake plenum only. Its upstream pipe is added by GruposTurbo, when the
    // first compressor has been made.
    mariposa_ = Nodo(new TValvulaMariposa(d_, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, admision_));
    mariposa_->Levantamientos = {{0.0f, 0.05f, 0.04f}, {5.0f, 0.45f, 0.4f}, {10.0f, 0.85f, 0.8f}};
    mariposa_->DiametroReferencia = 0.055f;
    mariposa_->LevantamientoInicial = 3.5f;
    for (int i = 0; i < 2; ++i) {
        auto* ramal = Conexion(admision_, U::kLadoDerecho);
        conexiones_.push_back(ramal);
        // Only the first runner takes its wall data from the cylinder head, so the pair covers
        // both cases: pipe 2 without wall layers and pipe 3 with them.
        Tubo(ramal, admisiones_[i], 4, i == 0);
    }
}

// The exhaust valves into the exhaust plenum through ports; two waste-gates to atmosphere
// ends, and the plenum's outlet to the first turbine.
void TConstructor::Escape()
{
    escape_ = Deposito(new TDepositoVolCte(d_, 900, 900), 0.004f);
    // Each pass makes the plenum connection and then the pipe, giving pipes 4 and 5 with duct type
    // 3.
    for (int i = 0; i < 2; ++i)
        Tubo(escapes_[i], Conexion(escape_, U::kLadoIzquierdo), 3);
    for (int i = 0; i < 2; ++i) {
        auto* w = Nodo(new TValvulaWasteGate(d_, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, escape_));
        // The two gates differ in control pressure, 1.8 and 1.9, and in actuation type, 0 and 1.
        // The pipe that controls each one is assigned in Construir, once all the pipes have been
        // made.
        w->Datos.PresionControl = 1.8f + 0.1f * static_cast<float>(i);
        w->Datos.Diametro = 0.02f;
        w->Datos.TipoActuacion = static_cast<std::uint8_t>(i);
        wasteGates_.push_back(w);
        auto* fin = Simple(10);
        fin->Datos.CoefPerdidas = 0.7f;
        Tubo(w, fin, 2);
    }
}

// Three turbo groups. The first: a curve-map compressor on the filter plenum, a map turbine
// fed by the exhaust plenum. The second: a table-map compressor between two plenums, a
// twin-entry fixed-geometry turbine. The third: a curve-map compressor between two pipes, a
// variable-geometry turbine.
void TConstructor::GruposTurbo()
{
    for (int i = 0; i < 3; ++i)
        grupos_.push_back(new TTurboGrupo(d_, 1300 + 150 * i, 150));
    // The second group differs from the others: it sets a speed calculation type of 1 and leaves
    // its moment of inertia at the default.
    grupos_[0]->RegimenInicial = 120000.0f;
    grupos_[0]->MomentoInercia = 0.00012f;
    grupos_[1]->RegimenInicial = 90000.0f;
    grupos_[1]->TipoCalculoRegimen = 1;
    grupos_[2]->RegimenInicial = 120000.0f;
    grupos_[2]->MomentoInercia = 0.0001f;

    // Compressors, by their own numbers.
    for (int i = 0; i < 3; ++i) {
        const auto [x, y] = Lugar();
        // A compressor carries two numbers, its node number from Nodo and its own number among
        // compressors, 1 to 3. Desordenar later swaps two of the latter.
        auto* c = Nodo(new TCompresor(d_, x, y, grupos_[std::size_t(i)]));
        c->AsignarNumId(i + 1);
        compresores_.push_back(c);
    }
    // Shared by the first and third compressors. IniciarMapa has to come before the loop, which
    // fills in the curves and points that the map holds after it.
    auto curvas = [](TCompresor* c) {
        c->TipoMapa = 0;
        c->Mapa->IniciarMapa(1.0f, 25.0f, 100000.0f, 140000.0f, 40000.0f, 0.125f, 0.375f, 0.125f);
        for (const auto& linea : c->Mapa->Curvas) {
            linea->GastoRc1 = 0.5f;
            linea->GastoBombeo = 0.1f;
            linea->RelCompresionBombeo = 1.6f;
            // Pressure ratios fall by an exact 0.125 from point to point: 1.5, 1.375, 1.25 and so
            // on, for as many points as the curve has.
            for (std::size_t k = 0; k < linea->Puntos.size(); ++k)
                linea->Puntos[k].RelCompresion = 1.5f - 0.125f * static_cast<float>(k);
            linea->PuntosRendimiento = {{0.125f, 0.62f}, {0.25f, 0.7f}};
        }
    };
    curvas(compresores_[0]);
    compresores_[0]->AsignarDeposito1(filtro_);
    Tubo(compresores_[0], mariposa_);
    // This compressor stays without plenums until Volumenes, because the two it stands between
    // have not been made yet.
    compresores_[1]->TipoMapa = 1;
    compresores_[1]->MapaTabla->AsignarCondicionesReferencia(1.0f, 25.0f);
    compresores_[1]->MapaTabla->AsignarFilas({{1000.0f, 0.0f, 1.0f, 0.5f},
                                               {1000.0f, 0.1f, 1.3f, 0.6f},
                                               {2000.0f, 0.0f, 1.0f, 0.5f},
                                               {2000.0f, 0.2f, 1.6f, 0.7f}});
    curvas(compresores_[2]);
    compresores_[2]->RadioPunta = 0.02f;
    compresores_[2]->RadioCubo = 0.008f;
    compresores_[2]->RadioRodete = 0.025f;
    compresores_[2]->LongitudCaracteristica = 0.03f;
    const auto [xe, ye] = Lugar();
    auto* estatica = Nodo(new TEntradaPresionEstatica(d_, xe, ye));
    estatica->Puntos = {{0.0f, 1.0f, 20.0f}, {0.5f, 1.25f, 25.0f}};
    estatica->CompInicial = Composicion(2);
    const auto [xp, yp] = Lugar();
    auto* pulso = Nodo(new TNodoPulsoPresion(d_, xp, yp));
    pulso->Puntos = {{0.0f, 0.0f, 1.0f}, {0.01f, 0.25f, 1.0f}, {0.02f, 0.0f, 1.0f}};
    pulso->CompInicial = Composicion(3);
    // The third compressor has no plenum on either side, so it is told its inlet and outlet pipes
    // by their identifiers. Tubo returns the new pipe, which lets its IdTubo be read in the same
    // statement.
    compresores_[2]->IdTuboRotor = Tubo(estatica, compresores_[2])->IdTubo;
    compresores_[2]->IdTuboEstator = Tubo(compresores_[2], pulso)->IdTubo;

    // Turbines, by their own numbers.
    const std::uint8_t tipos[] = {2, 0, 1};
    for (int i = 0; i < 3; ++i) {
        // Turbines are volumes too, so Deposito numbers them 4 to 6 and sets their base data;
        // AsignarNumId then gives their own numbers, 1 to 3.
        auto* t = Deposito(new TTurbina(d_, grupos_[std::size_t(i)], 1500 + 200 * i, 900, tipos[i]), 0.0008f);
        t->AsignarNumId(i + 1);
        t->Datos.DiametroRodete = 0.045f;
        t->CoefsAjusteRend = {1.0f + 0.05f * static_cast<float>(i)};
        turbinas_.push_back(t);
    }
    TTurbina* mapa = turbinas_[0];
    mapa->Datos.DiametroSalida = 0.04f;
    mapa->Datos.DiametroTuerca = 0.012f;
    mapa->Datos.DiametroEntrada = 0.035f;
    mapa->Datos.AnguloCritico = 72.5f;
    mapa->Datos.NumPuntosRack = 2;
    mapa->Datos.PosicionRackInicial = 40.0f;
    // The number of curves, the loop bound and NumPuntosRack must agree; all are 2.
    mapa->Mapa->CrearCurvas(2);
    for (int c = 0; c < 2; ++c) {
        auto& curva = *mapa->Mapa->Curvas[std::size_t(c)];
        // Rack positions 20 and 60, with angles 15.5 and 35.5. The initial position of 40 set
        // above falls midway between the curves rather than on one of them.
        curva.PosicionRack = 20 + 40 * c;
        curva.Angulo = 15.5f + 20.0f * static_cast<float>(c);
        curva.Puntos = {{60.0f, 1.5f, 0.8f, 0.6f}, {60.0f, 2.0f, 1.0f, 0.65f}};
    }
    turbinas_[1]->Datos.ModoRendimiento = 1;
    turbinas_[1]->RendFijo = {0.6f, 0.9f, 0.72f};
    // Each call creates a new union on the turbine. Calling it twice with the stator type is what
    // gives the second turbine its two entries.
    auto unionTurbina = [&](TTurbina* t, std::int16_t tipo, std::uint8_t lado) {
        auto* u = Nodo(static_cast<TUnionTurbina*>(t->CrearUnionADeposito(tipo, lado, 0)));
        u->Datos = {0.82f, 0.78f, 0.036f};
        return u;
    };
    Tubo(Conexion(escape_, U::kLadoDerecho), unionTurbina(mapa, TEstatorTurbina::kTipo, U::kLadoIzquierdo), 2);
    auto* anecoico = Simple(15);
    Tubo(unionTurbina(mapa, TRotorTurbina::kTipo, U::kLadoDerecho), anecoico, 2);
    // The twin-entry turbine: one stator fed from a reservoir end, one from the second exhaust
    // chamber; its rotor to an atmosphere end.
    auto* deposito = Simple(12);
    deposito->Datos = {0.9f, 1.75f, 45.5f, 1, 0.5f, 12.5f};
    deposito->CompInicial = Composicion(1);
    Tubo(deposito, unionTurbina(turbinas_[1], TEstatorTurbina::kTipo, U::kLadoIzquierdo), 2);
    // Volume 7, made here because it feeds the second stator. Volumenes later hangs the reed
    // valves, the disc and the external-calculation node on it.
    camara_ = Deposito(new TDepositoVolCte(d_, 1200, 900), 0.001f);
    Tubo(Conexion(camara_, U::kLadoDerecho), unionTurbina(turbinas_[1], TEstatorTurbina::kTipo, U::kLadoIzquierdo), 2);
    auto* salida = Simple(10);
    salida->Datos.CoefPerdidas = 0.8f;
    Tubo(unionTurbina(turbinas_[1], TRotorTurbina::kTipo, U::kLadoDerecho), salida, 2);
    // The variable-geometry turbine: from an external connection, its rotor through a laminar
    // and a turbulent pressure loss to a reservoir end.
    auto* externa = Simple(58);
    externa->NumConexionExterna = 3;
    Tubo(externa, unionTurbina(turbinas_[2], TEstatorTurbina::kTipo, U::kLadoIzquierdo), 2);
    const auto [xl, yl] = Lugar();
    auto* laminar = Nodo(new TNodoPerdidaPresion(d_, xl, yl, TNodoPerdidaPresion::kTipoLaminar));
    laminar->CoefPerdida = 2.5f;
    const auto [xt, yt] = Lugar();
    auto* turbulenta = Nodo(new TNodoPerdidaPresion(d_, xt, yt, TNodoPerdidaPresion::kTipoTurbulenta));
    turbulenta->CoefPerdida = 3.5f;
    auto* final = Simple(12);
    final->Datos = {0.95f, 1.5f, 35.5f, 0, 0.5f, 12.5f};
    final->CompInicial = Composicion(2);
    Tubo(unionTurbina(turbinas_[2], TRotorTurbina::kTipo, U::kLadoDerecho), laminar, 2);
    Tubo(laminar, turbulenta, 2);
    Tubo(turbulenta, final, 2);
}

// Two screw compressors feed a union of two pipes and a branch, which feeds the first venturi;
// the venturis in line feed the directional union, whose outlet passes a reed valve into the
// second exhaust chamber. That chamber has a second reed valve, a rotary disc and an
// external-calculation node; a second plenum joins the filter by a connection between the
// two, and the variable-volume plenum by another; the second compressor lies between those two.
void TConstructor::Volumenes()
{
    for (int i = 0; i < 2; ++i) {
        const auto [x, y] = Lugar();
        auto* t = Nodo(new TCompresorTornillo(d_, x, y));
        // As with the compressors, a number of its own, 1 or 2, besides the node number given by
        // Nodo.
        t->AsignarNumId(i + 1);
        t->Datos.ControlRegimen = i;
        t->Datos.Regimen = 3000.0f;
        t->Datos.RelacionRegimen = 1.5f;
        t->Datos.PresionEntrada = 1.0f;
        t->Datos.TemperaturaEntrada = 25.0f;
        t->Datos.C1 = 0.1f * static_cast<float>(i + 1);
        t->Datos.E6 = 0.5f;
        t->CompInicial = Composicion(i);
        tornillos_.push_back(t);
    }
    auto* unionTubos = Simple(0);
    unionTubos->Datos.EspesorPared = 2.5f;
    unionTubos->Datos.Conductancia = 16.25f;
    auto* ramificacion = Simple(1);
    // Three pipes meet at the branch: one from the first screw compressor by way of the union, one
    // straight from the second, and the one to the first venturi made further down.
    Tubo(tornillos_[0], unionTubos);
    Tubo(unionTubos, ramificacion);
    Tubo(tornillos_[1], ramificacion);
    for (int i = 0; i < 2; ++i) {
        auto* v = Deposito(new TVenturi(d_, 300 + 300 * i, 1100), 0.00075f);
        v->AsignarNumId(i + 1);
        v->Datos = {2.5f, 0.875f, 0.0625f};
        // The three unions must be created before they can be obtained and numbered. Nodo is
        // called on each because CrearUniones does not go through the builder's counter.
        TDepositoTresUniones::CrearUniones(d_, v);
        Nodo(v->ObtenerUnionEntrada());
        Nodo(v->ObtenerUnionLateral());
        Nodo(v->ObtenerUnionSalida());
        venturis_.push_back(v);
    }
    direccional_ = Deposito(new TUnionDireccional(d_, 900, 1100), 0.0005f);
    direccional_->Datos = {0.85f, 12.5f, 40.0f, 0.75f, 15.0f, 45.5f};
    TDepositoTresUniones::CrearUniones(d_, direccional_);
    Nodo(direccional_->ObtenerUnionEntrada1());
    Nodo(direccional_->ObtenerUnionEntrada2());
    Nodo(direccional_->ObtenerUnionSalida());
    Tubo(ramificacion, venturis_[0]->ObtenerUnionEntrada());
    // Of the first venturi's two outlets, the side one runs to an end node and the main one feeds
    // the second venturi. Both outlets of the second go to the two inlets of the directional
    // union.
    Tubo(venturis_[0]->ObtenerUnionLateral(), Simple(16));
    Tubo(venturis_[0]->ObtenerUnionSalida(), venturis_[1]->ObtenerUnionEntrada());
    Tubo(venturis_[1]->ObtenerUnionSalida(), direccional_->ObtenerUnionEntrada1());
    Tubo(venturis_[1]->ObtenerUnionLateral(), direccional_->ObtenerUnionEntrada2());

    for (int i = 0; i < 2; ++i) {
        // Both reed valves stand on the same side of the chamber but differ in model, 1 and 2, and
        // in opening direction, 0 and 1. The first receives the directional union's outlet, the
        // second a pipe to an atmosphere end.
        auto* l = Nodo(static_cast<TLamina*>(camara_->CrearUnionADeposito(TLamina::kTipo, U::kLadoIzquierdo, 0)));
        l->Datos.TipoModelo = i + 1;
        l->Datos.DensidadPetalo = 1900.0f;
        l->Datos.NumeroPetalos = 4;
        l->Datos.LongitudSalidaReal = 0.02f;
        l->Datos.DireccionApertura = i;
        l->CdEntrantes = {0.1f, 0.2f, 0.3f};
        l->CdSalientes = {0.4f, 0.5f};
        laminas_.push_back(l);
    }
    Tubo(direccional_->ObtenerUnionSalida(), laminas_[0]);
    Tubo(laminas_[1], Simple(10));
    auto* disco = Nodo(static_cast<TDiscoRotativo*>(camara_->CrearUnionADeposito(TDiscoRotativo::kTipo, U::kLadoDerecho, 0)));
    disco->Datos.DiametroReferencia = 0.03f;
    disco->Datos.ControlVelocidad = 1;
    disco->Datos.RelacionVelocidad = 0.5f;
    disco->CoefDescarga = {{0.0f, 0.0f, 0.0f}, {90.0f, 0.6f, 0.55f}, {180.0f, 0.0f, 0.0f}};
    Tubo(disco, Simple(15), 2);
    auto* externo = Nodo(static_cast<TNodoCalcExterno*>(
        camara_->CrearUnionADeposito(TNodoCalcExterno::kTipo, U::kLadoDerecho, 0)));
    externo->Datos = {0.8f, 0.7f, 0.1f};
    auto* extremo = Simple(40);
    extremo->Datos = {0.9f, 1.25f, 30.0f, 0, 0.0f, 0.0f};
    extremo->CompInicial = Composicion(0);
    Tubo(externo, extremo, 2);

    // The second compressor between two plenums, and the connections between plenums.
    remanso_ = Deposito(new TDepositoVolCte(d_, 1200, 1100), 0.005f);
    variable_ = Deposito(new TDepositoVolVariable(d_, 1500, 1100), 0.0f);
    variable_->Datos.LongitudBiela = 0.145f;
    variable_->Datos.Carrera = 0.08f;
    variable_->Datos.Diametro = 0.07f;
    variable_->Datos.RelacionCompresion = 8.0f;
    variable_->Datos.Desfase = 90.0f;
    variable_->Datos.ControlRegimen = 1;
    variable_->Datos.RelacionRegimen = 0.5f;
    // Completes the second compressor, whose plenums now exist: remanso_ on one side and the
    // variable-volume plenum on the other.
    compresores_[1]->AsignarDeposito1(remanso_);
    compresores_[1]->AsignarDeposito2(variable_);
    // The list type is spelled out because the two pointers have different types, from which a
    // plain braced list could not deduce a common one. It yields one connection from the filter to
    // remanso_ and one from the variable-volume plenum to remanso_.
    for (TDepositoBase* otro : std::initializer_list<TDepositoBase*>{filtro_, variable_}) {
        // Constructed directly instead of through Conexion, since this union needs a plenum at
        // each end. They go in their own list because they take a separate set of results.
        auto* u = Nodo(new TNodoADeposito(d_, U::kOrdenAlFinal, 0, U::kLadoDerecho, otro, remanso_));
        u->Datos = {0.6f, 0.55f, true, 0.02f, false};
        entreDepositos_.push_back(u);
    }
}

// Sensors on the run settings, a pipe, the intake plenum and the engine; two PID controllers,
// a table of rows and one read from a file, and a decisor between them; the links.
void TConstructor::Controles()
{
    // A PID controller placed first and deleted once the network stands: the others keep the
    // ordinals they were made with, 2 and 3.
    pidBorrado_ = new TControlador(d_, 600, 1300);
    // Read in step with tipos: run settings with type 1, the second pipe with 2, the intake plenum
    // with 3 and the engine with 6. The two arrays must keep the same order and length.
    TObjeto* medidos[] = {d_->BuscarObjetosPorTipo<TEjecucion>().at(0), listaTubos_.at(1), admision_, motor_};
    const std::uint8_t tipos[] = {1, 2, 3, 6};
    std::vector<TSensor*>& sensores = sensores_;
    for (int i = 0; i < 4; ++i) {
        auto* s = new TSensor(d_, 200 + 100 * i, 1300);
        s->TipoSensor = tipos[i];
        s->ConstanteTiempo = 0.01f * static_cast<float>(i + 1);
        s->Ganancia = 1.5f + static_cast<float>(i);
        Enlazar(s->ObtenerPuertoEntrada(), medidos[i]);
        sensores.push_back(s);
    }
    sensores[1]->PosicionSensor = 0.125f;
    TControlador* pids[2];
    for (int i = 0; i < 2; ++i) {
        pids[i] = new TControlador(d_, 700 + 100 * i, 1300);
        pids[i]->DatosPID = {0.5f, 0.05f, 0.005f, 0.6f, 0.06f, 0.006f, 0.25f, 0.3f, 1.0f, 0.0f, 0.01f, 0.02f, 1.5f,
                             1.8f + static_cast<float>(i)};
        // Shifted by one: the first controller reads sensor 1, on the pipe, and the second reads
        // sensor 2, on the plenum. Sensors 0 and 3 are left for the tables and the decisor.
        Enlazar(pids[i]->ObtenerPuertoEntradaSensor(), sensores[std::size_t(i + 1)]->ObtenerPuertoSalida());
        pids_.push_back(pids[i]);
    }
    auto* filas = new TTabla1D(d_, 900, 1300);
    filas->Filas = {{0.0f, 0.1f}, {50.0f, 0.5f}, {100.0f, 0.9f}};
    filas->Periodo = 0.05f;
    filas->ModoInterpolacion = 1;
    Enlazar(filas->ObtenerPuertoEntrada(), sensores[0]->ObtenerPuertoSalida());
    auto* fichero = new TTabla1D(d_, 1000, 1300);
    fichero->LeerDeFichero = 1;
    fichero->Fichero = "C:\\datos de ensayo\\ley.txt";
    fichero->Periodo = 0.025f;
    fichero->ModoInterpolacion = 2;
    Enlazar(fichero->ObtenerPuertoEntrada(), sensores[3]->ObtenerPuertoSalida());
    auto* decisor = new TDecisor(d_, 1100, 1300);
    decisor->Objetivo = 1.25f;
    Enlazar(decisor->ObtenerPuertoEntradaSensor(), sensores[3]->ObtenerPuertoSalida());
    // The decisor gathers the first PID controller and both tables, and its output goes to the
    // second PID controller. The chain therefore runs one way, with the second controller last and
    // no loop among them.
    Enlazar(decisor->ObtenerPuertoEntrada6(), pids[0]->ObtenerPuertoSalida());
    Enlazar(decisor->ObtenerPuertoEntrada7(), filas->ObtenerPuertoSalida());
    Enlazar(decisor->ObtenerPuertoEntrada2(), fichero->ObtenerPuertoSalida());
    Enlazar(pids[1]->ObtenerPuertoEntradaControlador(), decisor->ObtenerPuertoSalida());

    // One output may drive several elements: the table of rows sets the engine speed and the first
    // intake valve's lift, and the first PID controller the injection pressure and the second
    // cylinder's fuel mass.
    motor_->AnadirControlador(TMotor::kVariableRegimen, filas->ObtenerPuertoSalida());
    motor_->AnadirControlador(TMotor::kVariablePresionInyeccion, pids[0]->ObtenerPuertoSalida());
    cilindros_[1]->AnadirControlador(TCilindro::kVariableMasaCombustible, pids[0]->ObtenerPuertoSalida());
    admisiones_[0]->AnadirControlador(TValvula::kVariableLevantamiento, filas->ObtenerPuertoSalida());
    admisiones_[0]->AnadirControlador(TValvula::kVariableDuracion, pids[1]->ObtenerPuertoSalida());
    mariposa_->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, decisor->ObtenerPuertoSalida());
    turbinas_[0]->AnadirControlador(TTurbina::kVariableRack, pids[1]->ObtenerPuertoSalida());
    grupos_[1]->AnadirControlador(TTurboGrupo::kVariableRegimen, fichero->ObtenerPuertoSalida());

    // Their result requests.
    for (TSensor* s : {sensores[1], sensores[2]})
        s->ResMedios = s->ResMediosEntrada = s->ResMediosSalida = true;
    for (TSensor* s : {sensores[0], sensores[3]})
        s->ResInstant = s->ResInstantEntrada = s->ResInstantSalida = true;
    for (TControlador* p : pids) {
        p->ResMedios = p->ResInstant = true;
        p->SelResMedios = {true, false, true, true, false, false};
        p->SelResInstant = {false, true, false, true, true, false};
    }
    filas->ResMedios = filas->ResMediosSalida = true;
    fichero->ResInstant = fichero->ResInstantSalida = true;
    decisor->ResMedios = decisor->ResMediosSalida = true;
    decisor->ResInstant = decisor->ResInstantSalida = true;
}

// Every results group for two elements or more, with several codes where the kind has them.
void TConstructor::Resultados()
{
    auto* ejecucion = d_->BuscarObjetosPorTipo<TEjecucion>().at(0);
    ejecucion->ResET = {true, true, false, true, false, true};
    for (TTubo* t : {listaTubos_.at(0), listaTubos_.at(1)}) {
        // Two entries for each pipe, differing in their first value and in their flags. The
        // entries must follow the member order of the structure, as nothing but position tells the
        // flags apart.
        t->ResMedios = {{0.125f, true, false, true, false, false, false, false, false, false, true, {}},
                        {0.25f, false, true, false, true, false, false, false, false, false, false, {}}};
        t->ResInstant = {{0.05f, true, false, false, true, false, false, false, false, true, false, false, false,
                          false, false, true, 0},
                         {0.2f, false, true, false, false, false, false, true, false, false, false, false, false,
                          false, true, false, 0}};
        t->ObtenerResET = true;
    }
    for (TCilindro* c : cilindros_) {
        c->ObtenerResMedios = c->ObtenerResInstant = c->ObtenerResET = true;
        // Selections are entries set to 1 in an array indexed by result code; the flags above
        // switch the groups on, and these choose what each one holds.
        c->ResMedios[kResMediosTrabajoNeto] = c->ResMedios[kResMediosCalorLiberado] =
            c->ResMedios[kResMediosRendVolumetrico] = 1;
        c->ResInstant[kResInstantPresion] = c->ResInstant[kResInstantMasa] = c->ResInstant[kResInstantGamma] = 1;
    }
    motor_->ResMediosPedidos = true;
    motor_->ResMedios[0] = motor_->ResMedios[5] = motor_->ResMedios[17] = 1;
    for (TDepositoVolCte* p : {filtro_, admision_}) {
        p->ObtenerResMedios = p->ObtenerResInstant = p->ObtenerResET = true;
        p->ResMedios.Presion = p->ResMedios.FraccionMasicaEspecies = true;
        p->ResInstant.Temperatura = p->ResInstant.Masa = p->ResInstant.RelacionCalores = true;
    }
    variable_->ObtenerResMedios = variable_->ObtenerResInstant = true;
    variable_->ResMedios.Temperatura = variable_->ResMedios.Presion = true;
    variable_->ResInstant.Volumen = variable_->ResInstant.Presion = true;
    // The second group is left out, so a group without requests stands between two that have them.
    for (TTurboGrupo* g : {grupos_[0], grupos_[2]})
        g->ResMedios = g->ResMediosPedidos = g->ResInstant = g->ResInstantPedidos = true;
    for (TCompresor* c : compresores_) {
        c->ResMediosPedidos = c->ResInstantPedidos = true;
        c->ResMedios = {true, false, true, false, false, true};
        c->ResInstant = {false, true, true, false, false, true, false};
    }
    for (TTurbina* t : turbinas_) {
        t->ObtenerResMedios = t->ObtenerResInstant = true;
        t->ResMedios.Rendimiento = t->ResMedios.RelacionExpansion = t->ResMedios.Trabajo = true;
        t->ResInstant.Potencia = t->ResInstant.GastoCorregido = true;
    }
    // These are the two intake runner connections. The connections between plenums are handled
    // separately below, through different members.
    for (TNodoADeposito* u : conexiones_) {
        u->ResMedios = {true, true, true};
        u->ResInstant = {true, true, false};
    }
    for (TCompresorTornillo* t : tornillos_) {
        t->ResMediosPedidos = t->ResInstantPedidos = true;
        t->ResMedios = {true, false, true};
        t->ResInstant = {false, true, true};
    }
    for (TVenturi* v : venturis_) {
        v->ObtenerResMedios = v->ObtenerResInstant = true;
        v->ResMedios[1] = v->ResMedios[4] = v->ResMedios[6] = 1;
        v->ResInstant[0] = v->ResInstant[7] = 1;
    }
    for (TNodoADeposito* u : entreDepositos_) {
        u->ResMediosEntreDepositos = {true, true};
        u->ResInstantEntreDepositos = {true, true};
    }
    for (TValvulaWasteGate* w : wasteGates_)
        w->ResInstantWasteGate = {true, true};
    for (TLamina* l : laminas_)
        l->ResInstantLamina = {true, true};
}

// External calculation with its files, and the sensors of every section.
void TConstructor::CalculosExternos()
{
    auto* ejecucion = d_->BuscarObjetosPorTipo<TEjecucion>().at(0);
    ejecucion->CalcExternos = {1, 1, 0, 1, 0, 0, 0.002f, 0, 4};
    ejecucion->DirTrabajo = "C:\\work dir\\";
    ejecucion->FicheroGenerador = "C:\\m files\\gen erator.m";
    ejecucion->FicheroMatlab = "C:\\m files\\my model.m";
    // One local structure is reused for three measuring points, and each push_back stores its
    // state at that moment.
    stSensoresTubo enTubo{};
    enTubo.Distancia = 0.125f;
    Elegir(enTubo.Sensores[0], 1.5f, 0.0f);
    Elegir(enTubo.Sensores[15], 2.0f, 0.5f);
    listaTubos_.at(1)->Sensores.push_back(enTubo);
    // Slots 0 and 15 are still on from the first point, so this second point of the same pipe
    // carries three sensors: 0, 3 and 15.
    enTubo.Distancia = 0.375f;
    Elegir(enTubo.Sensores[3], 0.5f, 0.25f);
    listaTubos_.at(1)->Sensores.push_back(enTubo);
    // Cleared before moving to another pipe; without this the new point would also carry slots 0,
    // 3 and 15.
    enTubo = {};
    enTubo.Distancia = 0.25f;
    Elegir(enTubo.Sensores[1], 3.0f, 0.0f);
    Elegir(enTubo.Sensores[2], 3.5f, 0.125f);
    listaTubos_.at(2)->Sensores.push_back(enTubo);
    for (TDepositoVolCte* p : {filtro_, admision_}) {
        p->SensoresDefinidos = true;
        Elegir(p->Sensores.Sensor[0], 3.0f, 0.01f);
        Elegir(p->Sensores.Sensor[13], 1.0f, 0.02f);
    }
    for (TTurboGrupo* g : {grupos_[0], grupos_[1]}) {
        g->SensoresDefinidos = true;
        Elegir(g->SensorRegimen, 0.001f, 0.2f);
    }
    // The third turbine gets no sensors on purpose of the order set in Desordenar, which places it
    // between these two.
    for (TTurbina* t : {turbinas_[0], turbinas_[1]}) {
        t->SensoresDefinidos = true;
        Elegir(t->Sensores.Sensor[0], 0.5f, 0.25f);
        Elegir(t->Sensores.Sensor[1], 0.75f, 0.125f);
    }
    for (TCilindro* c : cilindros_) {
        c->SensoresDefinidos = true;
        Elegir(c->Sensores[0], 1.0f, 0.001f);
        Elegir(c->Sensores[3], 5.0f, 0.1f);
    }
    for (TVenturi* v : venturis_) {
        v->SensoresDefinidos = true;
        Elegir(v->Sensores.Sensor[2], 4.0f, 0.125f);
        Elegir(v->Sensores.Sensor[5], 4.5f, 0.0f);
    }
    motor_->SensoresDefinidos = true;
    Elegir(motor_->Sensores[0], 2.0f, 0.0f);
    Elegir(motor_->Sensores[2], 2.5f, 0.05f);
    // One connection of each sort. A connection has a single sensor slot, which is why Sensores is
    // passed whole instead of by index.
    for (TNodoADeposito* u : {conexiones_[0], entreDepositos_[0]}) {
        u->SensoresDefinidos = true;
        Elegir(u->Sensores, 2.5f, 0.0625f);
    }
}

// The desk a user makes over time: elements of every kind stand in another order than their
// numbers (each kind's lists in the case file come in the desk's order), some renumbered, a
// sensor pasted and linked in place of the one copied, which is deleted, and a PID controller
// deleted. A turbine that no external-calculation section names stands between two that one
// names.
void TConstructor::Desordenar()
{
    // Clears the selection first, so that the menu commands that follow act on exactly the objects
    // listed.
    auto seleccionar = [this](std::initializer_list<TObjeto*> objetos) {
        d_->DeseleccionarTodo();
        for (TObjeto* o : objetos)
            o->AsignarSeleccionado(true);
    };
    // The sensor on the second pipe, copied and pasted; the copy measures the same and feeds
    // the controller, and the sensor copied goes.
    TSensor* copiado = sensores_.at(1);
    seleccionar({copiado});
    d_->mnuCopiarClick();
    d_->mnuPegarClick();
    // Relies on the pasted sensor being the last of its type in the desk's order, so it must be
    // fetched before anything is reordered.
    TSensor* pegado = d_->BuscarObjetosPorTipo<TSensor>().back();
    pegado->CentrarEnPunto(300, 1400);
    Enlazar(pegado->ObtenerPuertoEntrada(), listaTubos_.at(1));
    // The controller is moved to the new sensor before the old one is deleted, so that its input
    // no longer refers to the old one when that goes.
    Enlazar(pids_.at(0)->ObtenerPuertoEntradaSensor(), pegado->ObtenerPuertoSalida());
    seleccionar({copiado, pidBorrado_});
    d_->mnuBorrarClick();
    d_->DeseleccionarTodo();

    // Numbers given again: two compressors and two turbines swap their own numbers, two pipes and
    // two connections of different data their numbers.
    std::swap(compresores_.at(0)->NumCompresor, compresores_.at(1)->NumCompresor);
    std::swap(turbinas_.at(0)->NumTurbina, turbinas_.at(2)->NumTurbina);
    // Pipes 3 and 6 swap, as do nodes 8 and 14. Only NumId changes hands; the IdTubo values given
    // to the compressor, the engine and the waste-gates are untouched.
    std::swap(listaTubos_.at(2)->NumId, listaTubos_.at(5)->NumId);
    std::swap(conexiones_.at(0)->NumId, wasteGates_.at(1)->NumId);

    // Each kind in another order than it was made in: backwards, the turbines first, third,
    // second (the first and second have external-calculation sensors, the third none).
    auto alFinal = [](auto lista, std::initializer_list<std::size_t> orden) {
        for (std::size_t i : orden)
            lista.at(i)->BringToFront();
    };
    // Brings the last object forward first, so A, B, C ends as C, B, A. The list is a copy taken
    // before the moves, so reordering the desk does not disturb the loop.
    auto alReves = [](auto lista) {
        for (auto o = lista.rbegin(); o != lista.rend(); ++o)
            (*o)->BringToFront();
    };
    alFinal(turbinas_, {0, 2, 1});
    // Searches by the base class, so valves, connections, waste-gates and other unions to volumes
    // are reversed together as one list.
    alReves(d_->BuscarObjetosPorTipo<TUnionADepositoBase>());
    alReves(d_->BuscarObjetosPorTipo<TCilindro>());
    alReves(d_->BuscarObjetosPorTipo<TVenturi>());
    alReves(d_->BuscarObjetosPorTipo<TCompresor>());
    alReves(d_->BuscarObjetosPorTipo<TCompresorTornillo>());
    // Searched afresh instead of using sensores_, which still holds the deleted sensor and lacks
    // the pasted one.
    alReves(d_->BuscarObjetosPorTipo<TSensor>());
    alReves(d_->BuscarObjetosPorTipo<TControlador>());
    alReves(d_->BuscarObjetosPorTipo<TTabla1D>());
    alReves(d_->BuscarObjetosPorTipo<TTurboGrupo>());
}

void TConstructor::Construir()
{
    // The order is binding: the valves come before their pipes, the filter, throttle and exhaust
    // plenum before the turbo groups, and the second exhaust chamber and compressors before
    // Volumenes.
    Motor();
    Admision();
    Escape();
    GruposTurbo();
    Volumenes();
    // Pipe references wait until here, when every pipe has been made. The gates take them
    // crosswise, the first gate the second pipe and the second gate the first.
    motor_->AsignarTuboRendVolumetrico(listaTubos_.at(0)->IdTubo);
    wasteGates_[0]->AsignarTuboControl(listaTubos_.at(1)->IdTubo);
    wasteGates_[1]->AsignarTuboControl(listaTubos_.at(0)->IdTubo);
    // Intake pipes start at the pressure the compressors' maps give at their groups' speed.
    const float presion = compresores_[0]->InterpolarMapaARegimen() * 0.995f;
    // Overwrites the 1.0 that Tubo gave to type 1 pipes, all with the one value from the first
    // compressor. It can only run after GruposTurbo has filled that compressor's map and its
    // group's speed.
    for (TTubo* t : listaTubos_)
        if (t->DatosGenerales.TipoConducto == 1)
            t->DatosGenerales.PresionInicial = presion;
    Controles();
    Resultados();
    CalculosExternos();
    // Comes after the sections that use the builder's lists, since it deletes two of the objects
    // they point to and changes numbers.
    Desordenar();
    d_->ActualizarDibujo();
    LlenarCeros(*d_);
}

} // namespace

// The builder is a temporary that deletes nothing, so the elements stay with the desk when it
// goes.
void CasoCompleto(TfrmDesk* desk) { TConstructor(desk).Construir(); }

// Checks first and composes only when there are no errors; an empty string tells the caller that
// the check failed.
std::string TextoCasoCompleto(TfrmDesk* desk, ScriptedUiDriver& ui)
{
    TGestorEscrituraFicheros escritor(*desk);
    escritor.Comprobar();
    if (escritor.HayErrores())
        return {};
    // Saved so that the caller's scripted answer, or the lack of one, is put back after composing.
    // The early return above leaves it untouched, and the check itself still runs under the
    // caller's setting.
    const std::optional<int> antes = ui.answerEveryBox;
    // While the text is being composed, message boxes shown through this driver are answered with
    // No.
    ui.answerEveryBox = platform::IDNO;
    escritor.Componer("completo.VETRA");
    ui.answerEveryBox = antes;
    return escritor.Texto();
}

} // namespace testsupport
