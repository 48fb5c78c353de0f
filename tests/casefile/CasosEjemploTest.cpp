// Two whole networks written as solver case files and compared byte for byte with case files
// written by hand from the file's layout (tests/data/caso-*.VETRA). Every element carries its
// own distinctive values, so that a value written in another place, in another order or in
// another format shows as a differing line. Each file is then imported and written again, and
// saved as a project, reopened and written: both give the same bytes.
#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "Elementos.h"
#include "casefile/ValidacionCaso.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoTresUniones.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/MapaCompresor.h"
#include "model/MapaTurbina.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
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
#include "model/Venturi.h"
#include "platform/Text.h"


namespace {

using U = TUnionADepositoBase;

std::string LeerFichero(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::string linea;
    std::istringstream in(texto);
    while (std::getline(in, linea))
        lineas.push_back(linea);
    return lineas;
}

// Empty when both texts are equal; otherwise the first line that differs, both ways.
std::string PrimeraDiferencia(const std::string& esperado, const std::string& escrito)
{
    if (esperado == escrito)
        return {};
    const auto a = Lineas(esperado);
    const auto b = Lineas(escrito);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "<end of file>";
        const std::string y = i < b.size() ? b[i] : "<end of file>";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": expected [" + x + "] written [" + y + "]";
    }
    return "same lines, different line ends or last line end";
}

stComposicion Simplificada(float quemado, float combustible, float aire)
{
    stComposicion c{};
    c.GasQuemado = quemado;
    c.Combustible = combustible;
    c.AireFresco = aire;
    // Species fractions that the simplified model does not write: a value written from here
    // would show.
    c.O2 = 0.0125f;
    c.N2 = 0.0375f;
    return c;
}

TNodoSimple* Nodo(TfrmDesk* d, std::int32_t numero, std::int16_t tipo, int x, int y)
{
    auto* n = new TNodoSimple(d, x, y, tipo);
    n->NumId = numero;
    return n;
}

TTubo* Tubo(TfrmDesk* d, std::int32_t numero, TNodoBase* izquierdo, TNodoBase* derecho, int x = 0, int y = 0)
{
    auto* t = new TTubo(d, x, y, izquierdo, derecho);
    t->NumId = numero;
    return t;
}

// The values of a pipe of the network without an engine, in the order of the pipe line.
struct stTuboSinMotor {
    float Malla, Rugosidad, Diametro, TempPared, TempGas, Velocidad, CoefCalor, CoefFriccion;
    std::int32_t Intercooler;
};

TTubo* TuboSinMotor(TfrmDesk* d, std::int32_t n, TNodoBase* izquierdo, TNodoBase* derecho, const stTuboSinMotor& v,
                    const stModeloCalculoTubos& modelo, const stComposicion& composicion,
                    std::vector<stTramoTubo> tramos, int x = 0, int y = 0)
{
    auto* t = Tubo(d, n, izquierdo, derecho, x, y);
    auto& g = t->DatosGenerales;
    g = {};
    g.MallaEspacial = v.Malla;
    g.TipoConducto = 1;
    g.Rugosidad = v.Rugosidad;
    g.DiametroEntrada = v.Diametro;
    g.TempInicialPared = v.TempPared;
    g.TempInicialGas = v.TempGas;
    g.PresionInicial = 1.1f;
    g.VelocidadInicial = v.Velocidad;
    g.CoefTransmisionCalor = v.CoefCalor;
    g.CoefFriccion = v.CoefFriccion;
    g.NumConductosIntercooler = v.Intercooler;
    g.CalculoTempPared = 2;
    g.CoefConveccionExterna = 1.3f;
    g.EmisividadExterna = 0.35f;
    t->ModeloCalculo = modelo;
    t->CompInicial = composicion;
    t->Tramos = std::move(tramos);
    return t;
}

// A network without an engine: an atmosphere end feeds plenum 1 through pipe 1; pipe 2 takes
// the plenum's outlet to the inlet of a venturi (plenum 2), whose outlet goes through pipe 3
// to a union of two pipes and on through pipe 4 to a stagnation end; the venturi's side duct
// (pipe 5) ends closed.
void RedSinMotor(TfrmDesk* d)
{
    auto* ejecucion = d->BuscarObjetosPorTipo<TEjecucion>().at(0);
    ejecucion->CentrarEnPunto(60, 40);
    ejecucion->Datos = {0.75f, 1.013f, 21.5f, 1, 1, 1, 0, 1};
    ejecucion->CompInicial = Simplificada(0.125f, 0.0625f, 0.8125f);
    ejecucion->Resultados = {0.00025f, 0, 0};
    ejecucion->ResET = {true, false, false, true, false, false};
    ejecucion->LineasLibres = {"Caso sin motor", "Presi\xf3n de remanso 1.75 bar"};

    auto* deposito = new TDepositoVolCte(d, 300, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.0025f;
    deposito->Datos.PresionInicial = 1.25f;
    deposito->Datos.TempInicial = 35.5f;
    deposito->CompInicial = Simplificada(0.375f, 0.125f, 0.5f);
    deposito->ObtenerResMedios = true;
    deposito->ResMedios.Presion = true;
    deposito->ResMedios.FraccionMasicaEspecies = true;
    deposito->ObtenerResInstant = true;
    deposito->ResInstant.Temperatura = true;
    deposito->ResInstant.Masa = true;

    auto* venturi = new TVenturi(d, 600, 200);
    venturi->NumId = 2;
    venturi->AsignarNumId(1);
    venturi->Datos = {2.5f, 0.875f, 0.0625f};
    venturi->TDepositoVolCteBase::Datos.Volumen = 0.00075f;
    venturi->TDepositoVolCteBase::Datos.PresionInicial = 1.125f;
    venturi->TDepositoVolCteBase::Datos.TempInicial = 28.25f;
    venturi->CompInicial = Simplificada(0.25f, 0.25f, 0.5f);
    venturi->ObtenerResMedios = true;
    venturi->ResMedios[1] = 1;  // inlet speed
    venturi->ResMedios[4] = 1;  // throat pressure
    venturi->ObtenerResET = true;
    TDepositoTresUniones::CrearUniones(d, venturi);

    auto* atmosfera = Nodo(d, 1, 10, 100, 200);
    atmosfera->Datos.CoefPerdidas = 0.85f;
    auto* remanso = Nodo(d, 2, 12, 1000, 200);
    remanso->Datos = {0.9f, 1.75f, 45.5f, 1, 0.5f, 12.5f};
    remanso->CompInicial = Simplificada(0.5f, 0.25f, 0.25f);
    auto* cerrado = Nodo(d, 3, 16, 600, 400);
    auto* entradaDeposito = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0);
    entradaDeposito->NumId = 4;
    auto* salidaDeposito = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, 0);
    salidaDeposito->NumId = 5;
    salidaDeposito->ResMedios = {true, false, true};
    venturi->ObtenerUnionEntrada()->NumId = 6;
    venturi->ObtenerUnionSalida()->NumId = 7;
    venturi->ObtenerUnionLateral()->NumId = 8;
    auto* union2 = Nodo(d, 9, 0, 800, 200);
    union2->Datos = {1.0f, 1.0f, 20.0f, 0, 2.5f, 16.25f};

    auto datos = [](TUnionADepositoBase* u) { return &static_cast<TNodoADeposito*>(u)->Datos; };
    *datos(entradaDeposito) = {0.8f, 0.7f, true, 0.045f, true};
    *datos(salidaDeposito) = {0.95f, 0.65f, false, 0.03f, false};
    *datos(venturi->ObtenerUnionEntrada()) = {0.92f, 0.88f, true, 0.04f, false};
    *datos(venturi->ObtenerUnionSalida()) = {0.75f, 0.6f, false, 0.0f, false};
    *datos(venturi->ObtenerUnionLateral()) = {0.55f, 0.45f, true, 0.012f, false};

    // Without an engine every pipe is an intake pipe with a constant wall temperature (the check
    // refuses others), so the wall data stay out of the file; they carry values all the same.
    // Pipe 1: two sections, FCT.
    auto* t1 = TuboSinMotor(d, 1, atmosfera, entradaDeposito, {0.02f, 0.015f, 0.05f, 30.5f, 22.5f, 2.5f, 1.1f, 0.9f, 1},
                            {0, 1, 4, 0.85f, 2.0f}, Simplificada(0.0f, 0.0625f, 0.9375f), {{0.4f, 0.05f}, {0.35f, 0.06f}});
    t1->DatosGenerales.TipoRefrigerante = 1;
    t1->DatosGenerales.TempAguaRefrigeracion = 85.5f;
    t1->Capas = {{1, 0, 0.002f, 7850.0f, 460.0f, 45.0f, 0.3f, 0.4f}};
    // Pipe 2: CE-SE, two mean-result points.
    auto* t2 = TuboSinMotor(d, 2, salidaDeposito, venturi->ObtenerUnionEntrada(),
                            {0.015f, 0.02f, 0.045f, 120.0f, 150.0f, 0.0f, 1.2f, 1.05f, 1}, {1, 0, 0, 0.75f, 1.5f},
                            Simplificada(0.25f, 0.125f, 0.625f), {{0.6f, 0.045f}});
    t2->ResMedios = {{0.15f, false, true, false, true, false, false, false, false, false, false, {}},
                     {0.3f, true, false, false, false, false, false, false, false, false, false, {}}};
    // Pipe 3: three intercooler ducts, three sections, drawn at a place of its own, TVD.
    auto* t3 = TuboSinMotor(d, 3, venturi->ObtenerUnionSalida(), union2,
                            {0.025f, 0.01f, 0.04f, 25.0f, 26.0f, -1.5f, 1.0f, 1.0f, 3}, {2, 1, 3, 0.95f, 2.0f},
                            Simplificada(0.5f, 0.0f, 0.5f), {{0.2f, 0.04f}, {0.25f, 0.042f}, {0.3f, 0.038f}}, 700, 260);
    t3->ObtenerResET = true;
    // Pipe 4: Lax-Wendroff without correction, an instantaneous-result point.
    auto* t4 = TuboSinMotor(d, 4, union2, remanso, {0.01f, 0.005f, 0.038f, 40.0f, 41.5f, 3.0f, 0.95f, 1.15f, 1},
                            {0, 0, 2, 0.9f, 2.0f}, Simplificada(0.125f, 0.125f, 0.75f), {{0.5f, 0.038f}});
    t4->ResInstant = {{0.05f, true, false, false, false, false, false, false, false, true, false, false, false,
                       false, false, true, 0}};
    t4->ObtenerResET = true;
    // Pipe 5: the venturi's side duct.
    TuboSinMotor(d, 5, venturi->ObtenerUnionLateral(), cerrado, {0.005f, 0.03f, 0.012f, 60.0f, 65.0f, 0.0f, 1.0f, 1.0f, 1},
                 {2, 0, 0, 0.8f, 2.0f}, Simplificada(0.0f, 0.0f, 1.0f), {{0.15f, 0.012f}});
    d->ActualizarDibujo();
}

// The detailed species with fuel, all fractions exact binary values whose sum is exactly 1;
// k shifts oxygen into nitrogen so that elements differ.
stComposicion Extendida(int k)
{
    stComposicion c{};
    c.O2 = 0.125f + 0.0625f * static_cast<float>(k);
    c.CO2 = 0.0625f;
    c.H2O = 0.03125f;
    c.HC = 0.0078125f;
    c.Hollin = 0.00390625f;
    c.NOx = 0.001953125f;
    c.CO = 0.0009765625f;
    c.Combustible = 0.015625f;
    c.N2 = 0.7509765625f - 0.0625f * static_cast<float>(k);
    // Fractions of the simplified model, not written with detailed species.
    c.GasQuemado = 0.3f;
    c.AireFresco = 0.7f;
    return c;
}

// A pipe of the engine network; its values follow from its number so that every pipe differs.
TTubo* TuboMotor(TfrmDesk* d, std::int32_t n, TNodoBase* izquierdo, TNodoBase* derecho, std::int8_t tipo,
                 std::int32_t calculo)
{
    auto* t = Tubo(d, n, izquierdo, derecho);
    const double x = n;
    auto& g = t->DatosGenerales;
    g = {};
    g.MallaEspacial = static_cast<float>(0.01 + 0.001 * x);
    g.TipoConducto = tipo;
    g.Rugosidad = static_cast<float>(0.005 * x);
    g.DiametroEntrada = static_cast<float>(0.03 + 0.001 * x);
    g.TempInicialPared = static_cast<float>(20 + 10 * x);
    g.TempInicialGas = static_cast<float>(25 + 10 * x);
    // Intake pipes start at the pressure the compressor's map gives at the group's starting speed.
    g.PresionInicial = tipo == 1 ? 1.84f : tipo == 4 ? 1.25f : tipo == 3 ? 1.7f : 1.6f;
    g.VelocidadInicial = static_cast<float>(0.5 * x);
    g.CoefTransmisionCalor = static_cast<float>(1 + 0.01 * x);
    g.CoefFriccion = static_cast<float>(1 - 0.01 * x);
    g.NumConductosIntercooler = 1;
    g.CalculoTempPared = calculo;
    g.TipoRefrigerante = 0;
    g.TempAguaRefrigeracion = static_cast<float>(80 + x);
    g.CoefConveccionExterna = static_cast<float>(1.5 + 0.1 * x);
    g.EmisividadExterna = static_cast<float>(0.5 + 0.01 * x);
    t->ModeloCalculo = {n % 3, n % 2, n % 6, static_cast<float>(0.5 + 0.02 * x), static_cast<float>(1.5 + 0.1 * x)};
    t->CompInicial = Extendida(n % 3);
    t->Tramos = {{static_cast<float>(0.1 + 0.01 * x), static_cast<float>(0.03 + 0.001 * x)}};
    if (n % 2 == 0)
        t->Tramos.push_back({0.05f, static_cast<float>(0.032 + 0.001 * x)});
    if (calculo != 2)
        t->Capas = {{1, 0, 0.002f, 7800.0f, 460.0f, static_cast<float>(45 + x), 0.3f, 0.6f}};
    return t;
}

TNodoADeposito* Conexion(TDepositoBase* d, std::int32_t numero, std::uint8_t lado,
                         std::uint8_t ubicacion = U::kUbicacionDeposito)
{
    auto* u = static_cast<TNodoADeposito*>(d->CrearUnionADeposito(TNodoADeposito::kTipo, lado, ubicacion));
    u->NumId = numero;
    u->Datos = {static_cast<float>(0.6 + 0.01 * numero), static_cast<float>(0.5 + 0.01 * numero), false, 0.0f, false};
    return u;
}

TDepositoVolCte* Deposito(TfrmDesk* d, std::int32_t numero, int x, int y)
{
    auto* dep = new TDepositoVolCte(d, x, y);
    dep->NumId = numero;
    dep->Datos.Volumen = static_cast<float>(0.001 * numero);
    dep->Datos.PresionInicial = static_cast<float>(1 + 0.1 * numero);
    dep->Datos.TempInicial = static_cast<float>(20 + 15 * numero);
    dep->CompInicial = Extendida(numero % 3);
    return dep;
}

// A turbocharged four-cylinder engine: air from an atmosphere end (pipe 1) into a filter
// plenum (1), from which the compressor delivers through pipe 2 to the throttle valve on the
// intake plenum (2); four runners (pipes 3 to 6) to the cylinders' intake valves, four
// exhaust ports (pipes 7 to 10) to the exhaust plenum (3), pipe 11 to the turbine's stator and
// pipe 12 from its rotor to a second atmosphere end. A sensor on pipe 2 feeds the controller,
// which drives the throttle valve, the turbine's rack and the fuel mass of cylinder 3; a sensor
// on the intake plenum feeds the 1-D table, which drives the engine speed.
void RedMotor(TfrmDesk* d)
{
    auto* ejecucion = d->BuscarObjetosPorTipo<TEjecucion>().at(0);
    ejecucion->CentrarEnPunto(60, 40);
    ejecucion->Datos = {12.0f, 0.995f, 24.5f, 2, 1, 0, 1, 0};
    ejecucion->CompInicial = Extendida(1);
    ejecucion->Resultados = {0.5f, 0, 0};
    ejecucion->LineasLibres = {"Motor de cuatro cilindros"};

    auto* motor = new TMotor4T(d, 700, 60);
    auto* grupo = new TTurboGrupo(d, 1100, 60);
    auto* sensorTubo = new TSensor(d, 100, 700);
    auto* sensorDeposito = new TSensor(d, 200, 700);
    auto* controlador = new TControlador(d, 300, 700);
    auto* tabla = new TTabla1D(d, 400, 700);
    auto* filtro = Deposito(d, 1, 200, 200);
    auto* admision = Deposito(d, 2, 600, 200);
    auto* escape = Deposito(d, 3, 600, 500);
    auto* turbina = new TTurbina(d, grupo, 900, 500, 2);
    turbina->NumId = 4;
    turbina->AsignarNumId(1);
    turbina->TDepositoVolCteBase::Datos.Volumen = 0.0008f;
    turbina->TDepositoVolCteBase::Datos.PresionInicial = 1.9f;
    turbina->TDepositoVolCteBase::Datos.TempInicial = 450.0f;
    turbina->CompInicial = Extendida(2);
    std::vector<TCilindro*> cilindros;
    for (int i = 0; i < 4; ++i) {
        cilindros.push_back(new TCilindro4T(d, motor, 500 + 100 * i, 350));
        motor->AnadirCilindro(cilindros.back());
        cilindros.back()->NumId = i + 1;
    }
    auto* compresor = new TCompresor(d, 300, 100, grupo);
    compresor->NumId = 3;
    compresor->AsignarNumId(1);
    compresor->AsignarDeposito1(filtro);

    auto* aire = Nodo(d, 1, 10, 60, 200);
    aire->Datos.CoefPerdidas = 0.95f;
    auto* salida = Nodo(d, 2, 10, 1100, 500);
    salida->Datos.CoefPerdidas = 0.7f;
    auto* entradaFiltro = Conexion(filtro, 4, U::kLadoIzquierdo);
    auto* mariposa = new TValvulaMariposa(d, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, admision);
    mariposa->NumId = 5;
    mariposa->Levantamientos = {{0.0f, 0.05f, 0.04f}, {5.0f, 0.45f, 0.4f}, {10.0f, 0.85f, 0.8f}};
    mariposa->DiametroReferencia = 0.055f;
    mariposa->LevantamientoInicial = 3.5f;
    mariposa->ResInstant = {true, true, false};
    std::vector<TNodoADeposito*> ramales, colectores;
    std::vector<TValvula*> admisiones, escapes;
    for (int i = 0; i < 4; ++i) {
        ramales.push_back(Conexion(admision, 6 + i, U::kLadoDerecho));
        ramales.back()->IdTipo = ramales.front()->IdTipo;
        admisiones.push_back(static_cast<TValvula*>(
            cilindros[i]->CrearUnionADeposito(TValvula::kTipo, U::kLadoIzquierdo, U::kUbicacionAdmision)));
        admisiones.back()->NumId = 10 + i;
        escapes.push_back(static_cast<TValvula*>(
            cilindros[i]->CrearUnionADeposito(TValvula::kTipo, U::kLadoDerecho, U::kUbicacionEscape)));
        escapes.back()->NumId = 14 + i;
        colectores.push_back(Conexion(escape, 18 + i, U::kLadoIzquierdo));
        colectores.back()->IdTipo = colectores.front()->IdTipo;
    }
    for (int i = 1; i < 4; ++i) {
        admisiones[i]->IdTipo = admisiones[0]->IdTipo;
        escapes[i]->IdTipo = escapes[0]->IdTipo;
    }
    TValvula* va = admisiones[0];
    va->Datos = {0.03f, 340.0f, 0.031f, 20.0f, 2.0f, 1, 1800.0f, 0.5f};
    va->Levantamientos = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 3.5f, 2.5f, 1.5f, 0.25f};
    va->CoefFlujo = {{0.1f, 0.12f, 0.25f}, {0.35f, 0.33f, 0.25f}, {0.55f, 0.5f, 0.25f}};
    TValvula* ve = escapes[0];
    ve->Datos = {0.027f, 120.0f, 0.026f, 22.0f, 3.0f, 0, 1500.0f, 0.75f};
    ve->Levantamientos = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 2.75f, 2.25f, 1.25f, 0.75f};
    ve->CoefFlujo = {{0.2f, 0.22f, 0.125f}, {0.45f, 0.4f, 0.125f}};
    auto* salidaEscape = Conexion(escape, 22, U::kLadoDerecho);
    auto* estator = static_cast<TEstatorTurbina*>(
        turbina->CrearUnionADeposito(TEstatorTurbina::kTipo, U::kLadoIzquierdo, 0));
    estator->NumId = 23;
    estator->Datos = {0.82f, 0.78f, 0.036f};
    auto* rotor = static_cast<TRotorTurbina*>(turbina->CrearUnionADeposito(TRotorTurbina::kTipo, U::kLadoDerecho, 0));
    rotor->NumId = 24;
    rotor->Datos = {0.74f, 0.71f, 0.041f};

    auto* t1 = TuboMotor(d, 1, aire, entradaFiltro, 1, 1);
    t1->DatosGenerales.TipoRefrigerante = 1;
    auto* t2 = TuboMotor(d, 2, compresor, mariposa, 1, 2);
    // Runners are intake ports; the first takes its wall from the engine's cylinder head.
    for (int i = 0; i < 4; ++i)
        TuboMotor(d, 3 + i, ramales[i], admisiones[i], 4, 0)->DatosGenerales.DatosDeCulata = i == 0;
    for (int i = 0; i < 4; ++i)
        TuboMotor(d, 7 + i, escapes[i], colectores[i], 3, 0);
    auto* t11 = TuboMotor(d, 11, salidaEscape, estator, 2, 0);
    t11->ResMedios = {{0.05f, false, false, false, false, true, true, true, false, false, false, {}}};
    auto* t12 = TuboMotor(d, 12, rotor, salida, 2, 0);
    t12->Capas = {{0, 0, 0.0015f, 7900.0f, 470.0f, 16.0f, 0.35f, 0.0f},
                  {0, 1, 0.004f, 1.2f, 1005.0f, 0.03f, 0.0f, 0.0f},
                  {1, 0, 0.001f, 2700.0f, 900.0f, 200.0f, 0.0f, 0.65f}};

    // The engine.
    auto& m = motor->Datos;
    m.RegimenInicial = 2250.0f;
    m.PresionCierreAdmision = 1.35f;
    m.MasaCierreAdmision = 0.00055f;
    m.PresionCierreEscape = 1.45f;
    m.CondicionFuncionamiento = 1;
    m.CiclosSinInerciaTermica = 3;
    m.TempAguaRefrigeracion = 88.0f;
    m.MasaCombustible = 0.000025f;
    m.DosadoRelativo = 0.65f;
    m.RendimientoCombustion = 0.98f;
    m.PoderCalorifico = 42500000.0f;
    m.DensidadCombustible = 830.0f;
    m.TipoMotor = 0;
    m.AreaPiston = 0.0045f;
    m.TempPiston = 245.0f;
    m.AreaCulata = 0.0052f;
    m.TempCulata = 215.0f;
    m.TempCilindro = 165.0f;
    m.CoefAjusteAdmision = 1.05f;
    m.CoefAjusteEscape = 0.95f;
    m.EspesorCilindro = 0.007f;
    m.ConductividadCilindro = 52.0f;
    m.DensidadCilindro = 7200.0f;
    m.CalorEspecificoCilindro = 460.0f;
    m.EspesorPiston = 0.012f;
    m.ConductividadPiston = 150.0f;
    m.DensidadPiston = 2700.0f;
    m.CalorEspecificoPiston = 900.0f;
    m.EspesorCulata = 0.009f;
    m.ConductividadCulata = 120.0f;
    m.DensidadCulata = 2750.0f;
    m.CalorEspecificoCulata = 910.0f;
    m.LongitudBiela = 0.145f;
    m.Carrera = 0.086f;
    m.Diametro = 0.08f;
    m.RelacionCompresion = 17.5f;
    m.DiametroBowl = 0.042f;
    m.AlturaBowl = 0.015f;
    m.CW1 = 2.28f;
    m.CW2 = 0.308f;
    m.Xpe = 0.65f;
    m.DistanciaValvulas = 0.028f;
    m.CalculoTempPared = 1;
    m.ParMaximaPotencia = 185.0f;
    m.CoefBlowBy = 0.7f;
    m.PresionCierreEscapeImpuesta = 1;
    m.CalculoEGR = 0;
    m.ModeloCombustion = 0;
    m.SeccionBlowBy = 1.5e-7f;
    m.Excentricidad = 0.0005f;
    m.DiametroBulon = 0.026f;
    m.AlturaPiston = 0.06f;
    m.MasaBiela = 0.55f;
    m.MasaPiston = 0.48f;
    m.ModuloElasticidad = 2.1e11f;
    m.CoefDeformacion = 0.0003f;
    motor->AsignarTuboRendVolumetrico(t2->IdTubo);
    motor->PerdidasVehiculo.K0 = 0.35f;
    motor->PerdidasVehiculo.K1 = 0.0045f;
    motor->PerdidasVehiculo.K2 = 0.00012f;
    motor->PerdidasVehiculo.K3 = 0.0000015f;
    motor->CompInicial = {Extendida(3), 1};
    motor->LeyesQuemado = {{1.5f, 6.9f, 0.9f, 45.0f, -8.0f}, {0.8f, 6.9f, 0.1f, 70.0f, 10.0f}};
    motor->DatosLeyesQuemadoTrans = {{0.0006f, 0.00002f, 2000.0f}, {0.0008f, 0.00003f, 3000.0f}};
    motor->LeyesQuemadoTrans = {
        {{1.5f, 6.9f, 0.9f, 45.0f, -8.0f}, {0.8f, 6.9f, 0.1f, 70.0f, 10.0f}},
        {{1.6f, 6.9f, 0.85f, 50.0f, -10.0f}, {0.9f, 6.9f, 0.15f, 75.0f, 12.0f}}};
    motor->DesfaseConstante = true;
    motor->AsignarOrdenEncendido({1, 3, 4, 2});
    motor->ResMediosPedidos = true;
    motor->ResMedios[0] = 1;
    motor->ResMedios[17] = 1;
    cilindros[1]->ObtenerResMedios = true;
    cilindros[1]->ResMedios[kResMediosCalorLiberado] = 1;
    cilindros[1]->ResMedios[kResMediosRendVolumetrico] = 1;
    cilindros[3]->ObtenerResInstant = true;
    cilindros[3]->ResInstant[kResInstantPresion] = 1;
    cilindros[3]->ResInstant[kResInstantLeyLiberacionCalor] = 1;
    cilindros[3]->ResInstant[kResInstantGamma] = 1;
    admision->ObtenerResInstant = true;
    admision->ResInstant.Presion = true;

    // The turbo group, its turbine map and its compressor's curve map.
    grupo->TipoCalculoRegimen = 0;
    grupo->RegimenInicial = 120000.0f;
    grupo->MomentoInercia = 0.00012f;
    grupo->ResMedios = true;
    grupo->ResMediosPedidos = true;
    grupo->ResInstant = true;
    grupo->ResInstantPedidos = true;
    turbina->Datos.DiametroRodete = 0.045f;
    turbina->Datos.DiametroSalida = 0.04f;
    turbina->Datos.DiametroTuerca = 0.012f;
    turbina->Datos.DiametroEntrada = 0.035f;
    turbina->Datos.AnguloCritico = 72.5f;
    turbina->Datos.NumPuntosRack = 2;
    turbina->Datos.PosicionRackInicial = 40.0f;
    turbina->CoefsAjusteRend = {1.08f};
    turbina->Mapa->CrearCurvas(2);
    turbina->Mapa->Curvas[0]->PosicionRack = 20;
    turbina->Mapa->Curvas[0]->Angulo = 15.5f;
    turbina->Mapa->Curvas[0]->Puntos = {{60.0f, 1.5f, 0.8f, 0.6f}, {60.0f, 2.0f, 1.0f, 0.65f}};
    turbina->Mapa->Curvas[1]->PosicionRack = 60;
    turbina->Mapa->Curvas[1]->Angulo = 35.0f;
    turbina->Mapa->Curvas[1]->Puntos = {{80.0f, 2.5f, 1.3f, 0.68f}, {80.0f, 1.8f, 1.1f, 0.62f}};
    turbina->ObtenerResMedios = true;
    turbina->ResMedios.Rendimiento = true;
    turbina->ResMedios.RelacionExpansion = true;
    turbina->ObtenerResInstant = true;
    turbina->ResInstant.Potencia = true;
    compresor->TipoMapa = 0;
    compresor->Mapa->IniciarMapa(1.0f, 25.0f, 100000.0f, 140000.0f, 40000.0f, 0.125f, 0.375f, 0.125f);
    // Each speed line: mass flow at ratio 1, surge point, the ratios of the three grid points and
    // the efficiency points (the second line's out of order: the writer puts them in order).
    auto curva = [&](int i, float gastoRc1, float gastoBombeo, float relBombeo, std::array<float, 3> relaciones,
                     std::vector<stPtoLinRendCompresor> rendimientos) {
        TCurvaRegCompresor& c = *compresor->Mapa->Curvas.at(static_cast<std::size_t>(i));
        c.GastoRc1 = gastoRc1;
        c.GastoBombeo = gastoBombeo;
        c.RelCompresionBombeo = relBombeo;
        for (std::size_t k = 0; k < relaciones.size(); ++k)
            c.Puntos.at(k).RelCompresion = relaciones[k];
        c.PuntosRendimiento = std::move(rendimientos);
    };
    curva(0, 0.5f, 0.1f, 1.6f, {1.55f, 1.45f, 1.25f}, {{0.125f, 0.62f}, {0.25f, 0.7f}, {0.375f, 0.66f}});
    curva(1, 0.625f, 0.15f, 2.1f, {2.05f, 1.95f, 1.7f}, {{0.375f, 0.68f}, {0.25f, 0.72f}});
    compresor->ResMediosPedidos = true;
    compresor->ResMedios[2] = true;

    // Sensors, controller and table.
    auto enlazar = [](TPuerto* entrada, TObjeto* fuente) {
        static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente);
    };
    sensorTubo->TipoSensor = 2;
    sensorTubo->PosicionSensor = 0.125f;
    sensorTubo->ConstanteTiempo = 0.01f;
    sensorTubo->Ganancia = 1.5f;
    enlazar(sensorTubo->ObtenerPuertoEntrada(), t2);
    sensorDeposito->TipoSensor = 3;
    sensorDeposito->ConstanteTiempo = 0.02f;
    sensorDeposito->Ganancia = 0.8f;
    sensorDeposito->ResMedios = true;
    sensorDeposito->ResMediosEntrada = true;
    enlazar(sensorDeposito->ObtenerPuertoEntrada(), admision);
    controlador->DatosPID = {0.5f, 0.05f, 0.005f, 0.6f, 0.06f, 0.006f, 0.25f, 0.3f, 1.0f, 0.0f, 0.01f, 0.02f, 1.5f, 1.8f};
    controlador->ResMedios = true;
    controlador->SelResMedios[0] = true;
    controlador->SelResMedios[3] = true;
    enlazar(controlador->ObtenerPuertoEntradaSensor(), sensorTubo->ObtenerPuertoSalida());
    tabla->Filas = {{0.0f, 0.1f}, {50.0f, 0.5f}, {100.0f, 0.9f}};
    tabla->Periodo = 0.05f;
    tabla->ModoInterpolacion = 1;
    tabla->ResInstant = true;
    tabla->ResInstantSalida = true;
    enlazar(tabla->ObtenerPuertoEntrada(), sensorDeposito->ObtenerPuertoSalida());
    mariposa->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, controlador->ObtenerPuertoSalida());
    turbina->AnadirControlador(TTurbina::kVariableRack, controlador->ObtenerPuertoSalida());
    cilindros[2]->AnadirControlador(TCilindro::kVariableMasaCombustible, controlador->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariableRegimen, tabla->ObtenerPuertoSalida());
    d->ActualizarDibujo();
}

// A network without an engine around a directional union, whose plenum's outlet is a throttle
// valve that a decisor drives: the decisor chooses between a PID controller and a 1-D table by
// comparing what a sensor on the union reads with its target.
void RedDireccional(TfrmDesk* d)
{
    auto* ejecucion = d->BuscarObjetosPorTipo<TEjecucion>().at(0);
    ejecucion->CentrarEnPunto(60, 40);
    ejecucion->Datos = {0.5f, 1.013f, 18.5f, 1, 1, 1, 0, 1};
    ejecucion->CompInicial = Simplificada(0.125f, 0.0625f, 0.8125f);
    ejecucion->Resultados = {0.0005f, 0, 0};
    ejecucion->LineasLibres = {"Union direccional"};

    auto* deposito = new TDepositoVolCte(d, 300, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.002f;
    deposito->Datos.PresionInicial = 1.5f;
    deposito->Datos.TempInicial = 30.5f;
    deposito->CompInicial = Simplificada(0.25f, 0.125f, 0.625f);
    auto* direccional = new TUnionDireccional(d, 600, 200);
    direccional->NumId = 2;
    direccional->Datos = {0.85f, 12.5f, 40.0f, 0.75f, 15.0f, 45.5f};
    direccional->TDepositoVolCteBase::Datos.Volumen = 0.0005f;
    direccional->TDepositoVolCteBase::Datos.PresionInicial = 1.25f;
    direccional->TDepositoVolCteBase::Datos.TempInicial = 27.5f;
    direccional->CompInicial = Simplificada(0.375f, 0.125f, 0.5f);
    direccional->ObtenerResMedios = true;
    direccional->ResMedios.Presion = true;
    direccional->ResMedios.Temperatura = true;
    TDepositoTresUniones::CrearUniones(d, direccional);

    auto* atmosfera = Nodo(d, 1, 10, 100, 200);
    atmosfera->Datos.CoefPerdidas = 0.9f;
    auto* remanso = Nodo(d, 2, 12, 1000, 200);
    remanso->Datos = {0.95f, 1.5f, 35.5f, 1, 0.5f, 12.5f};
    remanso->CompInicial = Simplificada(0.5f, 0.25f, 0.25f);
    auto* segundaEntrada = Nodo(d, 3, 10, 450, 400);
    segundaEntrada->Datos.CoefPerdidas = 0.8f;
    auto* entradaDeposito = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0);
    entradaDeposito->NumId = 4;
    auto* mariposa = new TValvulaMariposa(d, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, deposito);
    mariposa->NumId = 5;
    mariposa->Levantamientos = {{0.0f, 0.1f, 0.08f}, {8.0f, 0.7f, 0.65f}};
    mariposa->DiametroReferencia = 0.04f;
    mariposa->LevantamientoInicial = 2.5f;
    direccional->ObtenerUnionEntrada1()->NumId = 6;
    direccional->ObtenerUnionEntrada2()->NumId = 7;
    direccional->ObtenerUnionSalida()->NumId = 8;
    auto datos = [](TUnionADepositoBase* u) { return &static_cast<TNodoADeposito*>(u)->Datos; };
    *datos(entradaDeposito) = {0.8f, 0.7f, true, 0.045f, false};
    *datos(direccional->ObtenerUnionEntrada1()) = {0.9f, 0.85f, false, 0.0f, false};
    *datos(direccional->ObtenerUnionEntrada2()) = {0.6f, 0.55f, true, 0.02f, false};
    *datos(direccional->ObtenerUnionSalida()) = {0.7f, 0.65f, false, 0.0f, true};

    TuboSinMotor(d, 1, atmosfera, entradaDeposito, {0.02f, 0.015f, 0.05f, 30.5f, 22.5f, 1.5f, 1.1f, 0.9f, 1},
                 {0, 1, 4, 0.85f, 2.0f}, Simplificada(0.0f, 0.0625f, 0.9375f), {{0.4f, 0.05f}});
    auto* t2 = TuboSinMotor(d, 2, mariposa, direccional->ObtenerUnionEntrada1(),
                            {0.015f, 0.02f, 0.045f, 40.0f, 35.0f, 0.0f, 1.2f, 1.05f, 1}, {1, 0, 0, 0.75f, 1.5f},
                            Simplificada(0.25f, 0.125f, 0.625f), {{0.6f, 0.045f}});
    TuboSinMotor(d, 3, segundaEntrada, direccional->ObtenerUnionEntrada2(),
                 {0.01f, 0.01f, 0.03f, 25.0f, 26.0f, -0.5f, 1.0f, 1.0f, 1}, {2, 1, 3, 0.95f, 2.0f},
                 Simplificada(0.5f, 0.0f, 0.5f), {{0.35f, 0.03f}});
    TuboSinMotor(d, 4, direccional->ObtenerUnionSalida(), remanso, {0.01f, 0.005f, 0.055f, 45.0f, 41.5f, 2.0f, 0.95f, 1.15f, 1},
                 {0, 0, 2, 0.9f, 2.0f}, Simplificada(0.125f, 0.125f, 0.75f), {{0.5f, 0.055f}});

    // The controls: a sensor on pipe 2 feeds the controller, one on the union the table and the
    // decisor's choice; the decisor drives the throttle valve.
    auto enlazar = [](TPuerto* entrada, TObjeto* fuente) {
        static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente);
    };
    auto* sensorTubo = new TSensor(d, 100, 700);
    sensorTubo->TipoSensor = 2;
    sensorTubo->PosicionSensor = 0.25f;
    sensorTubo->ConstanteTiempo = 0.01f;
    sensorTubo->Ganancia = 1.25f;
    enlazar(sensorTubo->ObtenerPuertoEntrada(), t2);
    auto* sensorUnion = new TSensor(d, 200, 700);
    sensorUnion->TipoSensor = 3;
    sensorUnion->ConstanteTiempo = 0.02f;
    sensorUnion->Ganancia = 0.75f;
    sensorUnion->ResInstant = true;
    sensorUnion->ResInstantSalida = true;
    enlazar(sensorUnion->ObtenerPuertoEntrada(), direccional);
    auto* controlador = new TControlador(d, 300, 700);
    controlador->DatosPID = {0.5f, 0.05f, 0.005f, 0.6f, 0.06f, 0.006f, 0.25f, 0.3f, 1.0f, 0.0f, 0.01f, 0.02f, 1.5f, 1.8f};
    enlazar(controlador->ObtenerPuertoEntradaSensor(), sensorTubo->ObtenerPuertoSalida());
    auto* tabla = new TTabla1D(d, 400, 700);
    tabla->Filas = {{0.0f, 0.2f}, {2.0f, 0.8f}};
    tabla->Periodo = 0.025f;
    enlazar(tabla->ObtenerPuertoEntrada(), sensorUnion->ObtenerPuertoSalida());
    auto* decisor = new TDecisor(d, 500, 700);
    decisor->Objetivo = 1.25f;
    decisor->ResMedios = true;
    decisor->ResMediosSalida = true;
    enlazar(decisor->ObtenerPuertoEntradaSensor(), sensorUnion->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada6(), controlador->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada7(), tabla->ObtenerPuertoSalida());
    mariposa->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, decisor->ObtenerPuertoSalida());
    d->ActualizarDibujo();
}

class CasosEjemploTest : public testsupport::UnDeskFixture {
protected:
    // Every element of the imported desk looks as the element it was written from: same kind,
    // place and size, and the same picture (badges, numbers and labels included).
    void CompararDibujos(const TfrmDesk& importado)
    {
        // The networks here are built by setting fields, so their own pictures are drawn again
        // first; the imported desk must show its final state by itself.
        for (TObjeto* o : desk->Objetos())
            o->Recolocar();
        std::map<std::tuple<std::int16_t, int, int, int, int>, const TObjeto*> leidos;
        for (const TObjeto* o : importado.Objetos())
            leidos[{o->TipoObjeto, o->Left(), o->Top(), o->Width(), o->Height()}] = o;
        for (const TObjeto* o : desk->Objetos()) {
            const auto it = leidos.find({o->TipoObjeto, o->Left(), o->Top(), o->Width(), o->Height()});
            if (it == leidos.end()) {
                ADD_FAILURE() << "no imported element of type " << o->TipoObjeto << " at " << o->Left() << ", "
                              << o->Top();
                continue;
            }
            EXPECT_TRUE(it->second->Picture() == o->Picture())
                << "type " << o->TipoObjeto << " at " << o->Left() << ", " << o->Top() << " looks different";
        }
    }

    // Writes the desk's case file and compares it with the hand-written one of that name.
    void Comparar(const char* esperado)
    {
        const std::string esperadoTexto = LeerFichero(std::string(QUARIX_TEST_DATA_DIR) + "/" + esperado);
        ASSERT_FALSE(esperadoTexto.empty()) << esperado;
        // Filled in as a user fills what new elements leave empty, the network passes the check:
        // no message window comes before the writing.
        testsupport::LlenarCeros(*desk);
        EXPECT_EQ(std::vector<std::string>{}, TValidacionCaso(*desk).Validar().Mensajes());
        QTemporaryDir dir;
        const std::string ruta = platform::PathFromQ(dir.filePath(QString::fromLatin1(esperado)));
        ASSERT_EQ(0, desk->GuardarFicheroDatos(ruta));
        const std::string escrito = LeerFichero(ruta);
        EXPECT_EQ("", PrimeraDiferencia(esperadoTexto, escrito)) << esperado;

        // The written file imported and written again gives the same bytes, and so does the
        // import saved as a project, opened again and written.
        auto* importado = new TfrmDesk(ruta, principal);
        principal->MostrarDesk(importado);
        EXPECT_EQ(importado->Objetos().size(), desk->Objetos().size()) << esperado;
        const std::string otra = platform::PathFromQ(dir.filePath(QStringLiteral("importado.VETRA")));
        ASSERT_EQ(0, importado->GuardarFicheroDatos(otra));
        EXPECT_EQ("", PrimeraDiferencia(esperadoTexto, LeerFichero(otra))) << esperado << " imported";
        CompararDibujos(*importado);
        const std::string proyecto = platform::PathFromQ(dir.filePath(QStringLiteral("importado.pcs")));
        ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
        auto* reabierto = new TfrmDesk(proyecto, principal);
        principal->MostrarDesk(reabierto);
        const std::string tercera = platform::PathFromQ(dir.filePath(QStringLiteral("reabierto.VETRA")));
        ASSERT_EQ(0, reabierto->GuardarFicheroDatos(tercera));
        EXPECT_EQ("", PrimeraDiferencia(esperadoTexto, LeerFichero(tercera))) << esperado << " reopened";
    }
};

TEST_F(CasosEjemploTest, ATurbochargedEngineIsWrittenAsTheHandWrittenFileAndComesBackByteForByte)
{
    RedMotor(desk);
    Comparar("caso-motor.VETRA");
}

TEST_F(CasosEjemploTest, ANetworkWithoutAnEngineIsWrittenAsTheHandWrittenFileAndComesBackByteForByte)
{
    RedSinMotor(desk);
    Comparar("caso-sin-motor.VETRA");
}

TEST_F(CasosEjemploTest, ANetworkWithADirectionalUnionAndADecisorIsWrittenAsTheHandWrittenFileAndComesBackByteForByte)
{
    RedDireccional(desk);
    Comparar("caso-direccional.VETRA");
}

} // namespace
