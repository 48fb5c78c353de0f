// The case file's control, results and external-calculation blocks, byte for byte, and the
// sensors-order report.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "TuboCaso.h"
#include "casefile/BloquesCaso.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

namespace {

using U = TUnionADepositoBase;
using Lineas = std::vector<std::string>;

// A desk, the elements a test puts on it, and the blocks written from it.
class EscrituraTest : public testsupport::UnDeskFixture {
protected:
    int x = 40;

    TEjecucion* Ejecucion() { return desk->BuscarObjetosPorTipo<TEjecucion>().at(0); }
    TNodoSimple* Nodo(std::int32_t numero, std::int16_t tipo = 10)
    {
        auto* n = new TNodoSimple(desk, x += 40, 400, tipo);
        n->NumId = numero;
        return n;
    }
    // A pipe 1 m long, by default between two new atmosphere ends.
    TTubo* Tubo(std::int32_t numero, TNodoBase* izquierdo = nullptr, TNodoBase* derecho = nullptr)
    {
        return testsupport::TuboCaso(desk, izquierdo ? izquierdo : Nodo(100 + 2 * numero),
                                     derecho ? derecho : Nodo(101 + 2 * numero), numero);
    }
    TDepositoVolCte* Deposito(std::int32_t numero)
    {
        auto* d = new TDepositoVolCte(desk, x += 80, 200);
        d->NumId = numero;
        return d;
    }
    TMotor* Motor(int cilindros)
    {
        auto* m = new TMotor4T(desk, 600, 60);
        for (int i = 0; i < cilindros; ++i)
            new TCilindro4T(desk, m, 0, 0);
        for (int i = 0; i < cilindros; ++i)
            m->Cilindros()[static_cast<std::size_t>(i)]->NumId = i + 1;
        return m;
    }
    static void Enlazar(TPuerto* entrada, TObjeto* fuente) { static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente); }
    TSensor* Sensor(std::int32_t numero, TObjeto* medido, std::uint8_t variable)
    {
        auto* s = new TSensor(desk, x += 80, 40);
        s->NumSensor = numero;
        s->TipoSensor = variable;
        if (medido)
            Enlazar(s->ObtenerPuertoEntrada(), medido);
        return s;
    }
    template <class T>
    T* Control(std::int32_t T::*numero, std::int32_t valor)
    {
        auto* c = new T(desk, x += 80, 120);
        c->*numero = valor;
        return c;
    }

    // The text one block function writes from the desk as it stands (gathered and sorted like
    // the writer does), with the context kept for the warnings and the report.
    std::string Bloque(void (*bloque)(stContextoEscritura&))
    {
        recogida_ = RecogerRed(*desk);
        OrdenarRecogida(recogida_);
        contexto_ = std::make_unique<stContextoEscritura>(*desk, recogida_, "/tmp/a.VETRA");
        bloque(*contexto_);
        return contexto_->Texto;
    }
    stContextoEscritura& Contexto() { return *contexto_; }

private:
    stRecogidaCaso recogida_;
    std::unique_ptr<stContextoEscritura> contexto_;
};

// A point or sensor position at a distance along a pipe, nothing selected.
template <class Punto>
Punto En(float distancia)
{
    Punto p{};
    p.Distancia = distancia;
    return p;
}

// The body of one results group of a block's text.
std::string Grupo(const std::string& texto, const std::string& etiqueta, const std::string& id)
{
    const std::string apertura = "<" + etiqueta + " id='" + id + "'>\n";
    const std::size_t inicio = texto.find(apertura);
    if (inicio == std::string::npos)
        return "(no group " + id + ")";
    const std::size_t cuerpo = inicio + apertura.size();
    return texto.substr(cuerpo, texto.find("</" + etiqueta + ">", cuerpo) - cuerpo);
}

// --- Sensors and controllers ------------------------------------------------------------------

TEST_F(EscrituraTest, SensoresPorPosicionConLoQueMiden)
{
    TTubo* tubo = Tubo(4);
    TDepositoVolCte* deposito = Deposito(7);
    TSensor* presion = Sensor(5, tubo, 2);
    presion->PosicionSensor = 0.25f;
    presion->ConstanteTiempo = 0.01f;
    presion->Ganancia = 1;
    TSensor* suelto = Sensor(2, nullptr, 0);
    suelto->ConstanteTiempo = 0.5f;
    suelto->Ganancia = 2;
    Sensor(9, deposito, 3);
    Sensor(12, Ejecucion(), 1);

    EXPECT_EQ(Bloque(bloquescaso::BloqueSSensores),
              "4\n"
              "<SENSOR id='1'>\n-1\n5.000000e-01 2.000000e+00\n</SENSOR>\n"
              "<SENSOR id='2'>\n1 1 4 2.500000e-01\n1.000000e-02 1.000000e+00\n</SENSOR>\n"
              "<SENSOR id='3'>\n2 2 7\n0.000000e+00 0.000000e+00\n</SENSOR>\n"
              "<SENSOR id='4'>\n0 0\n0.000000e+00 0.000000e+00\n</SENSOR>\n");
}

TEST_F(EscrituraTest, ControladoresTablasYDecisoresSeNombranPorSuPosicion)
{
    TSensor* sA = Sensor(5, nullptr, 2);
    TSensor* sB = Sensor(1, nullptr, 2);
    TSensor* sC = Sensor(8, nullptr, 2);
    TSensor* sD = Sensor(9, nullptr, 2);
    auto* pid1 = Control(&TControlador::NumControlador, 3);
    auto* pid2 = Control(&TControlador::NumControlador, 1);
    auto* t1 = Control(&TTabla1D::NumTabla, 1);
    auto* t2 = Control(&TTabla1D::NumTabla, 4);
    auto* d1 = Control(&TDecisor::NumDecisor, 6);
    for (std::size_t i = 0; i < pid1->DatosPID.size(); ++i)
        pid1->DatosPID[i] = static_cast<float>(i + 1);
    Enlazar(pid1->ObtenerPuertoEntradaSensor(), sA->ObtenerPuertoSalida());
    Enlazar(pid1->ObtenerPuertoEntradaControlador(), t2->ObtenerPuertoSalida());
    t1->LeerDeFichero = 1;
    t1->Fichero = "tabla.txt";
    t1->Filas = {{9, 9}};  // not written: the solver reads the file
    Enlazar(t1->ObtenerPuertoEntrada(), sC->ObtenerPuertoSalida());
    t2->Filas = {{0, 1}, {2, 3}};
    t2->Periodo = 0.5f;
    t2->ModoInterpolacion = 1;
    d1->Objetivo = 1.5f;
    Enlazar(d1->ObtenerPuertoEntrada6(), pid1->ObtenerPuertoSalida());
    Enlazar(d1->ObtenerPuertoEntrada7(), pid2->ObtenerPuertoSalida());
    Enlazar(d1->ObtenerPuertoEntrada2(), t1->ObtenerPuertoSalida());
    Enlazar(d1->ObtenerPuertoEntradaSensor(), sD->ObtenerPuertoSalida());
    (void)sB;

    EXPECT_EQ(Bloque(bloquescaso::BloqueCControladores),
              "5\n"
              "<CONTROLADOR id='1'>\n1\n"
              "0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00\n"
              "0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00\n"
              "0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00\n"
              "0\n0\n</CONTROLADOR>\n"
              "<CONTROLADOR id='2'>\n1\n"
              "1.000000e+00 2.000000e+00 3.000000e+00 4.000000e+00 5.000000e+00\n"
              "6.000000e+00 7.000000e+00 8.000000e+00 9.000000e+00 1.000000e+01\n"
              "1.100000e+01 1.200000e+01 1.300000e+01 1.400000e+01\n"
              "4\n2\n</CONTROLADOR>\n"
              "<TABLA1D id='1'>\n2\n1\ntabla.txt\n0.000000e+00 0\n3\n</TABLA1D>\n"
              "<TABLA1D id='2'>\n2\n0\n2\n0.000000e+00 1.000000e+00\n2.000000e+00 3.000000e+00\n"
              "5.000000e-01 1\n0\n</TABLA1D>\n"
              "<DECISOR id='1'>\n3\n1.500000e+00\n2\n1\n3\n4\n</DECISOR>\n");
}

// --- Turbocharger -----------------------------------------------------------------------------

TEST_F(EscrituraTest, CompresoresPorNumeroConSusLimitesYMapas)
{
    auto* g = new TTurboGrupo(desk, 300, 40);
    // Own number 2: between a rotor and a stator pipe, with a table map.
    auto* dosTubos = new TCompresor(desk, 200, 300, nullptr);
    dosTubos->NumCompresor = 2;
    dosTubos->IdTuboRotor = Tubo(5, dosTubos)->IdTubo;
    dosTubos->IdTuboEstator = Tubo(6, nullptr, dosTubos)->IdTubo;
    dosTubos->RadioPunta = 0.03f;
    dosTubos->RadioCubo = 0.01f;
    dosTubos->RadioRodete = 0.025f;
    dosTubos->LongitudCaracteristica = 1.5f;
    dosTubos->TipoMapa = 1;
    dosTubos->MapaTabla->PresionReferencia = 1;
    dosTubos->MapaTabla->TemperaturaReferencia = 25;
    dosTubos->MapaTabla->Filas = {{1000, 0.1f, 1.2f, 0.7f}};
    // Own number 1: only its first plenum, with a curve map whose curves hold 3, 1 and 2
    // efficiency points.
    auto* simple = new TCompresor(desk, 100, 300, g);
    simple->NumCompresor = 1;
    simple->AsignarDeposito1(Deposito(3));
    TMapaCompresor& m = *simple->Mapa;
    m.PresionReferencia = 1;
    m.TemperaturaReferencia = 20;
    m.RegimenMinimo = 1000;
    m.RegimenMaximo = 3000;
    m.SaltoRegimen = 1000;
    m.GastoMinimo = 0.1f;
    m.GastoMaximo = 0.2f;
    m.IntervaloGasto = 0.1f;
    for (float regimen : {1000.0f, 2000.0f, 3000.0f}) {
        m.Curvas.push_back(std::make_unique<TCurvaRegCompresor>(2, 0.1f, 0.1f, regimen));
        m.Curvas.back()->Puntos[0].RelCompresion = regimen / 1000;
        m.Curvas.back()->Puntos[1].RelCompresion = 0.5f;
        m.Curvas.back()->GastoRc1 = 0.25f;
        m.Curvas.back()->GastoBombeo = 0.05f;
        m.Curvas.back()->RelCompresionBombeo = 2;
    }
    m.Curvas[0]->PuntosRendimiento = {{0.1f, 0.5f}, {0.15f, 0.6f}, {0.2f, 0.55f}};
    m.Curvas[1]->PuntosRendimiento = {{0.1f, 0.7f}};
    m.Curvas[2]->PuntosRendimiento = {{0.1f, 0.75f}, {0.2f, 0.8f}};
    // Own number 3: nothing bounds it.
    (new TCompresor(desk, 400, 300, nullptr))->NumCompresor = 3;

    const std::string curva = "2.500000e-01\n5.000000e-02 2.000000e+00\n";
    EXPECT_EQ(Bloque(bloquescaso::BloqueVIITurbocompresor),
              "3\n"
              "<COMPRESOR id='1'>\n0 1 3\n0\n"
              "1.000000e+00 2.000000e+01 1.000000e+03 3.000000e+03 1.000000e+03 1.000000e-01 2.000000e-01 "
              "1.000000e-01 3\n" +
                  curva + "1.000000e+00\n5.000000e-01\n"
                          "1.000000e-01 5.000000e-01\n1.500000e-01 6.000000e-01\n2.000000e-01 5.500000e-01\n\n" +
                  curva + "2.000000e+00\n5.000000e-01\n"
                          "1.000000e-01 7.000000e-01\n0.000000e+00 0.000000e+00\n0.000000e+00 0.000000e+00\n\n" +
                  curva + "3.000000e+00\n5.000000e-01\n"
                          "1.000000e-01 7.500000e-01\n2.000000e-01 8.000000e-01\n0.000000e+00 0.000000e+00\n\n"
                          "</COMPRESOR>\n"
                          "<COMPRESOR id='2'>\n2 5 6 0.030000 0.010000 0.025000 1.500000\n1\n"
                          "1.000000e+00 2.500000e+01 1\n1.000000e+03 1.000000e-01 1.200000e+00 7.000000e-01\n"
                          "</COMPRESOR>\n"
                          "<COMPRESOR id='3'>\n0 0\n0\n"
                          "0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 "
                          "0.000000e+00 0.000000e+00 0\n"
                          "</COMPRESOR>\n");
    // The relation block follows the same order; a compressor between two pipes has no line.
    EXPECT_EQ(Bloque(bloquescaso::BloqueXIIIRelacionCompresor), "2 3\n0\n");
}

TEST_F(EscrituraTest, PuntosDeRendimientoOrdenadosMarcanElProyectoSiCambian)
{
    auto* k = new TCompresor(desk, 100, 300, nullptr);
    k->NumCompresor = 1;
    k->Mapa->Curvas.push_back(std::make_unique<TCurvaRegCompresor>(0, 0.1f, 0.1f, 1000));
    auto& puntos = k->Mapa->Curvas[0]->PuntosRendimiento;
    for (bool desordenados : {false, true}) {
        puntos = {{0.1f, 0.5f}, {0.2f, 0.6f}};
        if (desordenados)
            std::swap(puntos[0], puntos[1]);
        desk->ProyectoGuardado = true;
        const std::string texto = Bloque(bloquescaso::BloqueVIITurbocompresor);
        EXPECT_NE(texto.find("1.000000e-01 5.000000e-01\n2.000000e-01 6.000000e-01\n"), std::string::npos);
        EXPECT_EQ(desk->ProyectoGuardado, !desordenados);
    }
}

TEST_F(EscrituraTest, TurboGruposEnOrdenDelDesk)
{
    // A group with its compressor and turbine (own numbers, turbine element number).
    auto grupo = [&](std::int32_t tipo, float regimen, std::int32_t compresor, std::int32_t turbina, std::int32_t id) {
        auto* g = new TTurboGrupo(desk, x += 200, 40);
        g->TipoCalculoRegimen = tipo;
        g->RegimenInicial = regimen;
        (new TCompresor(desk, x, 300, g))->NumCompresor = compresor;
        auto* t = new TTurbina(desk, g, 0, 0, 0);
        t->NumTurbina = turbina;
        t->NumId = id;
        return g;
    };
    grupo(0, 100000, 2, 3, 8)->MomentoInercia = 0.0001f;
    TTurboGrupo* fijo = grupo(1, 5000, 1, 4, 9);
    auto* pid = new TControlador(desk, 700, 40);
    fijo->AnadirEnlaceControlador(std::make_unique<stEnlaceControlador>(stEnlaceControlador{pid->ObtenerPuertoSalida(), 0}));

    EXPECT_EQ(Bloque(bloquescaso::BloqueIXTurboGrupo),
              "2\n"
              "<TURBOGRUPO id='1'>\n1.000000e+05 0 1.000000e-04 1 2 1 3 0\n8 </TURBOGRUPO>\n\n"
              "<TURBOGRUPO id='2'>\n5.000000e+03 1 1 1 1 4 1\n0 1\n9 </TURBOGRUPO>\n\n");
}

TEST_F(EscrituraTest, ResultadosDeTurbocompresor)
{
    auto* g1 = new TTurboGrupo(desk, 300, 40);
    auto* g2 = new TTurboGrupo(desk, 500, 40);
    g2->ResMediosPedidos = g2->ResMedios = true;
    g1->ResInstantPedidos = true;
    auto* k = new TCompresor(desk, 100, 300, g1);
    k->NumCompresor = 6;
    k->ResInstantPedidos = k->ResMediosPedidos = true;
    k->ResInstant[2] = k->ResInstant[6] = true;  // compression ratio, specific heat ratio
    k->ResMedios[1] = true;
    auto* t = new TTurbina(desk, g2, 0, 0, 0);
    t->NumTurbina = 4;
    t->ObtenerResInstant = t->ObtenerResMedios = true;
    t->ResInstant.RelacionExpansion = true;
    t->ResMedios.Trabajo = t->ResMedios.RelacionCinematica = true;

    const std::string medios = Bloque(bloquescaso::BloqueXResultadosMedios);
    EXPECT_EQ(Grupo(medios, "RESULTADOS_MEDIOS", "EN_TURBOGRUPOS"), "1\n2 1 0 \n");
    EXPECT_EQ(Grupo(medios, "RESULTADOS_MEDIOS", "EN_COMPRESORES"), "1\n6 1 1 \n");
    EXPECT_EQ(Grupo(medios, "RESULTADOS_MEDIOS", "EN_TURBINAS"), "1\n4 2 0 2 \n");
    const std::string instant = Bloque(bloquescaso::BloqueXIResultadosInstantaneos);
    EXPECT_EQ(Grupo(instant, "RESULTADOS_INSTANTANEOS", "EN_TURBOGRUPOS"), "1\n1 0 \n");
    EXPECT_EQ(Grupo(instant, "RESULTADOS_INSTANTANEOS", "EN_COMPRESORES"), "1\n6 2 0 6 \n");
    EXPECT_EQ(Grupo(instant, "RESULTADOS_INSTANTANEOS", "EN_TURBINAS"), "1\n4 1 5 \n");
}

TEST_F(EscrituraTest, SensoresDeTurboGruposYTurbinas)
{
    Ejecucion()->CalcExternos.PermitirCalcExternos = 1;
    new TTurboGrupo(desk, 300, 40);
    auto* g = new TTurboGrupo(desk, 500, 40);
    g->SensoresDefinidos = true;
    g->SensorRegimen = {true, 1.0f, 0.5f};
    auto* t = new TTurbina(desk, g, 0, 0, 0);
    t->NumTurbina = 2;
    t->NumId = 11;
    t->SensoresDefinidos = true;
    t->Sensores.Sensor[1] = {true, 2.0f, 0.0f};

    const std::string texto = Bloque(bloquescaso::BloqueXIVCalculosExternos);
    // The turbine is a plenum too, without plenum sensors.
    EXPECT_EQ(texto, "1\n0 0 0 0 0 0 0\n"
                     "0 0\n\n"
                     "1 1\n2 1  0 1.000000e+00 5.000000e-01\n\n"
                     "1 1\n2 1  1 2.000000e+00 0.000000e+00\n\n"
                     "\n");
    EXPECT_EQ(Contexto().InformeSensores,
              (Lineas{"SENSORS INFORMATION", "Turbocharger sensors number2 defined:", " Speed", "",
                      "Turbine sensors number11 defined:", "Blade speed ratio 2", ""}));
}

TEST_F(EscrituraTest, ActuadoresDeTurbinasDeGeometriaVariable)
{
    const std::string unaEntrada = "(**** NOT OPERATIONAL: TURBINE OF A SINGLE INLET ****)";
    auto* fija = new TTurbina(desk, nullptr, 100, 100, 0);
    fija->NumTurbina = 1;
    auto* simple = new TTurbina(desk, nullptr, 200, 100, 1);
    simple->NumTurbina = 3;
    simple->CrearUnionADeposito(34, U::kLadoIzquierdo, U::kUbicacionDeposito);  // its one stator
    auto* twin = new TTurbina(desk, nullptr, 300, 100, 1);
    twin->NumTurbina = 2;
    for (int i = 0; i < 2; ++i)
        twin->CrearUnionADeposito(34, U::kLadoIzquierdo, U::kUbicacionDeposito);
    ASSERT_EQ(twin->ContarEstatores(), 2);

    Bloque(bloquescaso::InformeActuadores);
    EXPECT_EQ(Contexto().InformeSensores,
              (Lineas{"ACTUATORS INFORMATION",
                      "Stator discharge coefficient turbine inlet 1: ON", "Rotor discharge coefficient turbine inlet 1: ON",
                      "Efficiency turbine inlet 1: ON", "Stator discharge coefficient turbine inlet 2: ON",
                      "Rotor discharge coefficient turbine inlet 2: ON", "Efficiency turbine inlet 2: ON",
                      "Stator discharge coefficient turbine inlet 1: ON", "Rotor discharge coefficient turbine inlet 1: ON",
                      "Efficiency turbine inlet 1: ON", "Stator discharge coefficient turbine inlet 2: ON" + unaEntrada,
                      "Rotor discharge coefficient turbine inlet 2: ON" + unaEntrada,
                      "Efficiency turbine inlet 2: ON" + unaEntrada, ""}));
}

// --- Mean results -----------------------------------------------------------------------------

TEST_F(EscrituraTest, ResultadosMediosSinPeticiones)
{
    EXPECT_EQ(Bloque(bloquescaso::BloqueXResultadosMedios),
              "0 \n\n"
              "<RESULTADOS_MEDIOS id='EN_TUBOS'>\n0\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_CILINDROS'>\n0\n</RESULTADOS_MEDIOS>\n"
              "<RESULTADOS_MEDIOS id='EN_MOTOR'>\n0\n</RESULTADOS_MEDIOS>\n"
              "<RESULTADOS_MEDIOS id='EN_DEPOSITOS'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_TURBOGRUPOS'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_COMPRESORES'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_TURBINAS'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_UNIONES_A_DEPOSITO'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_COMPRESORES_DE_TORNILLO'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_VENTURIS'>\n0\n</RESULTADOS_MEDIOS>\n\n"
              "<RESULTADOS_MEDIOS id='EN_UNIONES_ENTRE_DEPOSITOS'>\n0\n</RESULTADOS_MEDIOS>\n"
              "<RESULTADOS_MEDIOS id='EN_SENSORES'>\n0\n</RESULTADOS_MEDIOS>\n"
              "<RESULTADOS_MEDIOS id='EN_CONTROLADORES'>\n0\n</RESULTADOS_MEDIOS>\n");
    EXPECT_TRUE(Contexto().Errores.empty());
}

TEST_F(EscrituraTest, ResultadosMediosPedidos)
{
    Ejecucion()->Resultados.ModoSalida = 3;
    Ejecucion()->Resultados.CiclosMuestreoTransitorio = 5;
    TTubo* t2 = Tubo(2);
    auto medio = En<stResMediosTubo>(0.5f);
    medio.TempGas = medio.Gasto = true;
    t2->ResMedios = {medio, En<stResMediosTubo>(1.5f)};
    TTubo* t1 = Tubo(1);
    t1->ResMedios = {En<stResMediosTubo>(1.0f)};
    t1->ResMedios[0].FraccionesMasicas = true;
    TDepositoVolCte* d = Deposito(7);
    d->ObtenerResMedios = true;
    d->ResMedios = {false, true, true};  // temperature off, pressure and species on
    U* u = d->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito);
    u->NumId = 12;
    u->ResMedios = {true, false, true};
    Deposito(3)->ObtenerResMedios = true;
    auto* tornilloA = new TCompresorTornillo(desk, 500, 500);
    tornilloA->NumId = 20;
    tornilloA->ResMediosPedidos = true;
    tornilloA->ResMedios.PresionSalida = true;
    (new TCompresorTornillo(desk, 560, 500))->NumId = 10;
    Sensor(4, nullptr, 2);
    TSensor* s8 = Sensor(8, nullptr, 2);
    s8->ResMedios = s8->ResMediosEntrada = true;
    for (std::int32_t n : {1, 2, 3}) {
        auto* pid = Control(&TControlador::NumControlador, n);
        if (n == 2) {
            pid->ResMedios = true;
            pid->SelResMedios[0] = pid->SelResMedios[5] = true;
        }
    }
    Control(&TTabla1D::NumTabla, 1);
    auto* t = Control(&TTabla1D::NumTabla, 2);
    t->ResMedios = t->ResMediosSalida = true;
    Control(&TDecisor::NumDecisor, 1)->ResMedios = true;

    const std::string texto = Bloque(bloquescaso::BloqueXResultadosMedios);
    const std::string medios = "RESULTADOS_MEDIOS";
    EXPECT_EQ(texto.substr(0, 6), "3 5 \n\n");
    EXPECT_EQ(Grupo(texto, medios, "EN_TUBOS"),
              "2\n3\n1\n1\n1.000000e+00 1 9 \n2\n2\n5.000000e-01 2 0 3 \n1.500000e+00 0 \n");
    EXPECT_EQ(Grupo(texto, medios, "EN_DEPOSITOS"), "2\n3 0 \n7 2 0 2 \n");
    EXPECT_EQ(Grupo(texto, medios, "EN_COMPRESORES_DE_TORNILLO"), "1\n2 1 2 \n");
    EXPECT_EQ(Grupo(texto, medios, "EN_UNIONES_A_DEPOSITO"), "1\n12 1 1 \n");
    EXPECT_EQ(Grupo(texto, medios, "EN_SENSORES"), "1\n2 1 1 \n");
    EXPECT_EQ(Grupo(texto, medios, "EN_CONTROLADORES"), "3\n2 2 0 5 \n5 1 0 \n6 0 \n");
    // Only the point beyond the 1 m pipe warns; the one at its end does not.
    EXPECT_EQ(Contexto().Errores, Lineas{"Duct number 2 has mean results defined outside length of the duct."});
}

TEST_F(EscrituraTest, MotorYCilindrosConResultadosMedios)
{
    TMotor* m = Motor(2);
    m->ResMediosPedidos = true;
    m->ResMedios[0] = m->ResMedios[27] = 1;
    m->Cilindros()[1]->ObtenerResMedios = true;
    m->Cilindros()[1]->ResMedios[kResMediosRendVolumetrico] = 1;
    const std::string texto = Bloque(bloquescaso::BloqueXResultadosMedios);
    EXPECT_EQ(Grupo(texto, "RESULTADOS_MEDIOS", "EN_MOTOR"), "1 2 0 27 \n");
    EXPECT_EQ(Grupo(texto, "RESULTADOS_MEDIOS", "EN_CILINDROS"), "1\n2 1 27 \n");
}

// --- Instantaneous and space-time results ------------------------------------------------------

TEST_F(EscrituraTest, ResultadosInstantaneos)
{
    TTubo* t = Tubo(3);
    auto a = En<stResInstantTubo>(0.2f);
    a.Presion = a.RelacionCalores = true;
    t->ResInstant = {a, En<stResInstantTubo>(1.4f)};
    TDepositoVolCte* d = Deposito(7);
    auto* lamina = static_cast<TLamina*>(d->CrearUnionADeposito(TLamina::kTipo, U::kLadoDerecho, U::kUbicacionDeposito));
    lamina->NumId = 17;
    lamina->ResInstantLamina = {true, true};
    U* entre = d->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito);
    Deposito(8)->AgregarUnionSecundaria(entre);
    entre->NumId = 21;
    entre->ResInstantEntreDepositos = {true, true};

    const std::string texto = Bloque(bloquescaso::BloqueXIResultadosInstantaneos);
    const std::string instant = "RESULTADOS_INSTANTANEOS";
    EXPECT_EQ(Grupo(texto, instant, "EN_TUBOS"), "1\n2\n3 2 2.000000e-01 2 0 14 \n1.400000e+00 0 \n");
    EXPECT_EQ(Grupo(texto, instant, "EN_LAMINAS"), "1\n17 1 0 \n");
    EXPECT_EQ(Grupo(texto, instant, "EN_UNIONES_A_DEPOSITO"), "0\n");
    EXPECT_EQ(Grupo(texto, instant, "EN_UNIONES_ENTRE_DEPOSITOS"), "1\n21 1 0 \n");
    EXPECT_EQ(Contexto().Errores,
              Lineas{"Duct number 3 has instantaneous results defined outside the length of the duct."});
    // Group order and the empty lines between them.
    const std::string cierre = "</RESULTADOS_INSTANTANEOS>\n";
    std::string vacias;
    for (std::size_t p = texto.find(cierre); p != std::string::npos; p = texto.find(cierre, p + 1))
        vacias += texto.compare(p + cierre.size(), 1, "\n") == 0 ? 'B' : '-';
    EXPECT_EQ(vacias, "BBBBB-BBBBB---");
    EXPECT_EQ(texto.find("<RESULTADOS_INSTANTANEOS id='EN_CILINDROS'>"), 0u);
}

struct CasoET {
    const char* nombre;
    std::array<bool, 6> variables;  // pressure, temperature, speed, mass flow, species, species flow
    bool elementos;                 // a cylinder, plenum 7 and pipes 5 and 2 selected
    const char* esperado;
};

TEST_F(EscrituraTest, ResultadosEspacioTemporales)
{
    const CasoET casos[] = {
        {"sin variables no lista elementos", {}, true, "0\n"},
        {"variables sin elementos", {false, true, false, true, false, false}, false, "2\n0 0 0\n\n\n\n1 3 \n\n"},
        {"todo", {true, false, false, false, false, true}, true, "2\n1 1 2\n1 \n7 \n2 5 \n0 5 \n\n"},
    };
    TTubo* t5 = Tubo(5);
    TTubo* t2 = Tubo(2);
    TDepositoVolCte* d = Deposito(7);
    Deposito(3);
    TCilindro* c = Motor(1)->Cilindros()[0];
    for (const CasoET& caso : casos) {
        const auto& v = caso.variables;
        Ejecucion()->ResET = {v[0], v[1], v[2], v[3], v[4], v[5]};
        t5->ObtenerResET = t2->ObtenerResET = d->ObtenerResET = c->ObtenerResET = caso.elementos;
        EXPECT_EQ(Bloque(bloquescaso::BloqueXIIResultadosET), caso.esperado) << caso.nombre;
    }
}

TEST_F(EscrituraTest, VenturisYWasteGatesPorSuPosicion)
{
    Ejecucion()->CalcExternos.PermitirCalcExternos = 1;
    auto* v9 = new TVenturi(desk, 300, 300);
    v9->NumId = 9;
    v9->ObtenerResMedios = v9->ObtenerResInstant = true;
    v9->ResMedios[1] = v9->ResMedios[2] = 1;  // inlet speed, inlet Mach number
    v9->ResInstant[7] = 1;                    // side-duct flow
    v9->SensoresDefinidos = true;
    v9->Sensores.Sensor[3] = {true, 1.0f, 0.0f};
    (new TVenturi(desk, 400, 300))->NumId = 4;
    TDepositoVolCte* d = Deposito(2);
    auto waste = [&](std::int32_t numero) {
        U* w = d->CrearUnionADeposito(TValvulaWasteGate::kTipo, U::kLadoDerecho, U::kUbicacionDeposito);
        w->NumId = numero;
        return static_cast<TValvulaWasteGate*>(w);
    };
    TValvulaWasteGate* pedida = waste(31);
    pedida->ResInstantWasteGate = {true, true};
    waste(30);
    Deposito(5)->AgregarUnionSecundaria(waste(20));  // joins two plenums: not counted

    EXPECT_EQ(Grupo(Bloque(bloquescaso::BloqueXResultadosMedios), "RESULTADOS_MEDIOS", "EN_VENTURIS"), "1\n2 2 2 4 \n");
    const std::string instant = Bloque(bloquescaso::BloqueXIResultadosInstantaneos);
    EXPECT_EQ(Grupo(instant, "RESULTADOS_INSTANTANEOS", "EN_VENTURIS"), "1\n2 1 7 \n");
    EXPECT_EQ(Grupo(instant, "RESULTADOS_INSTANTANEOS", "EN_WASTEGATES"), "1\n2 1 0 \n");
    EXPECT_EQ(Bloque(bloquescaso::BloqueXIVCalculosExternos),
              "1\n0 0 0 0 0 0 0\n"
              "0 0\n\n"
              "1 1\n2 1  3 1.000000e+00 0.000000e+00\n\n"
              "0 0\n\n"  // connections: one joins two plenums, none has sensors
              "\n");
    EXPECT_EQ(Contexto().InformeSensores,
              (Lineas{"SENSORS INFORMATION", "Venturi sensors number9 defined:", "Lateral duct speed", ""}));
}

// --- External calculation and the report --------------------------------------------------------

TEST_F(EscrituraTest, CalculosExternosNoPermitidos)
{
    TTubo* t = Tubo(2);
    t->Sensores.push_back(En<stSensoresTubo>(0.1f));
    EXPECT_EQ(Bloque(bloquescaso::BloqueXIVCalculosExternos), "0\n\n");
    EXPECT_TRUE(Contexto().InformeSensores.empty());
}

TEST_F(EscrituraTest, SensoresDeTubosYDepositos)
{
    auto& x = Ejecucion()->CalcExternos;
    x.PermitirCalcExternos = 1;
    x.ActuadorSistemaInyeccion = 1;
    x.NumVariablesGrafica = 3;
    TTubo* t = Tubo(2);
    auto s = En<stSensoresTubo>(0.1205f);
    s.Sensores[0] = {true, {}, 2.0f, 0.01f};
    s.Sensores[15] = {true, {}, 1.0f, 0.0f};
    t->Sensores = {s};
    Tubo(1);
    Deposito(7)->SensoresDefinidos = true;
    Deposito(3);
    // The report keeps the file's '.' whatever separator the user's locale shows.
    platform::SetDecimalSeparator(',');
    const std::string texto = Bloque(bloquescaso::BloqueXIVCalculosExternos);
    platform::SetDecimalSeparator('.');

    EXPECT_EQ(texto,
              "1\n0 1 0 0 0 0 3\n"
              "2 1\n2 1.205000e-01 2  0 2.000000e+00 1.000000e-02 15 1.000000e+00 0.000000e+00\n\n"
              "0 1\n7 0 \n\n"
              "\n");
    EXPECT_EQ(Contexto().InformeSensores,
              (Lineas{"SENSORS INFORMATION", "Duct sensors number2 and distance120.5Defined mm:", "Pressure",
                      "Fuel mass fraction", "", "Deposit sensors number 7 defined:", ""}));
}

TEST_F(EscrituraTest, MatlabCilindrosMotorYUniones)
{
    TEjecucion* e = Ejecucion();
    e->CalcExternos.PermitirCalcExternos = 1;
    e->CalcExternos.PermitirMatlab = 1;
    e->CalcExternos.PeriodoMuestreo = 0.002f;
    e->DirTrabajo = "C:\\work dir\\";
    e->FicheroGenerador = "C:\\gen.d\\gen.m";
    e->FicheroMatlab = "C:\\mat.d\\mat";
    TMotor* m = Motor(2);
    TCilindro* c2 = m->Cilindros()[1];
    c2->SensoresDefinidos = true;
    c2->Sensores[3] = {true, 1.0f, 0.0f};
    m->Sensores[1] = {true, 1.0f, 0.5f};
    TDepositoVolCte* d1 = Deposito(1);
    auto* u = static_cast<TNodoADeposito*>(
        d1->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito));
    u->NumId = 30;
    u->SensoresDefinidos = true;
    u->Sensores = {true, 3.0f, 0.25f};
    // The connections section is there because some connection joins two plenums.
    auto* entre = static_cast<TNodoADeposito*>(
        d1->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito));
    Deposito(2)->AgregarUnionSecundaria(entre);

    EXPECT_EQ(Bloque(bloquescaso::BloqueXIVCalculosExternos),
              "1\n1 0 0 0 0 0 0\n2.000000e-03\nC:\\work dir\\\nC:\\gen.d\\gen\nC:\\mat.d\\mat\n\n"
              "0 0\n\n"                                // plenums, none with sensors
              "1 1\n2 1  3 1.000000e+00 0.000000e+00\n\n"  // cylinders
              "1  1 1.000000e+00 5.000000e-01\n"       // engine
              "1 1\n30 1  0 3.000000e+00 2.500000e-01\n\n"
              "\n");
    EXPECT_EQ(Contexto().InformeSensores,
              (Lineas{"SENSORS INFORMATION", "Cylinder sensors number 2 defined:", "AFR", "",
                      "Defined engine sensors:", "Engine speed", "",
                      "Sensors of the connection to deposit number30 defined:", "Mass flow", ""}));
}

TEST_F(EscrituraTest, InformeDeActuadores)
{
    EXPECT_EQ((Bloque(bloquescaso::InformeActuadores), Contexto().InformeSensores),
              (Lineas{"ACTUATORS INFORMATION", ""}));

    auto& x = Ejecucion()->CalcExternos;
    x.ActuadorMasaInyectada = x.ActuadorSistemaInyeccion = x.ActuadorCoefsTransmisionCalor = 1;
    x.LeyLiberacionCalorExterna = 1;
    Motor(3);
    Nodo(9, 40);
    Nodo(4, 40);
    TDepositoVolCte* d = Deposito(1);
    std::vector<U*> nodos;
    for (int i = 0; i < 3; ++i) {
        nodos.push_back(d->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, U::kUbicacionDeposito));
        nodos.back()->TipoObjeto = 38;
        nodos.back()->NumId = 50 + i;
    }
    nodos[0]->IdTipo = 7;
    nodos[1]->IdTipo = 8;
    nodos[2]->IdTipo = 7;  // shares the first one's data
    EXPECT_EQ((Bloque(bloquescaso::InformeActuadores), Contexto().InformeSensores),
              (Lineas{"ACTUATORS INFORMATION",
                      "Connection external calculation number4associated to1\xBA connection external calculation defined.",
                      "Connection external calculation number9associated to2\xBA connection external calculation defined.",
                      "External node calculation number50Associated with1to define external calculation connection.",
                      "External node calculation number51Associated with2to define external calculation connection.",
                      "External node calculation number52Associated with1to define external calculation connection.",
                      "Fuel mass: ON (Number of cylinders:3)", "Duration and start of injection: ON",
                      "Heat transfer coefficients in the intake process: ON",
                      "Heat transfer coefficients in exhaust process: ON", "FQL control: ON", ""}));
}

// --- The whole writer -------------------------------------------------------------------------

class EscritorTest : public EscrituraTest {
protected:
    QTemporaryDir dir;
    std::string caso = Ruta("a.VETRA");
    std::vector<std::pair<std::string, std::string>> ventanas;  // caption, text
    // For each window: how many message boxes came before it, and whether the case file was
    // there while it showed.
    std::vector<std::pair<std::size_t, bool>> momentos;

    void SetUp() override
    {
        EscrituraTest::SetUp();
        ui->OnDialog("TfrmMostrarMensaje", [&](QDialog* d) {
            auto* m = static_cast<TfrmMostrarMensaje*>(d);
            ventanas.emplace_back(platform::FromQ(m->windowTitle()), platform::FromQ(m->reMensaje->toPlainText()));
            momentos.emplace_back(ui->boxes.size(), QFile::exists(platform::PathToQ(caso)));
            return platform::mrOk;
        });
    }
    std::string Ruta(const std::string& nombre) const { return platform::PathFromQ(dir.filePath(QString::fromStdString(nombre))); }
    // The smallest network the check passes: two atmosphere ends joined by pipe 1.
    TTubo* RedMinima()
    {
        Ejecucion()->Resultados.IntervaloMuestreo = 1;
        Ejecucion()->Datos.PresionAmbiente = 1;
        Ejecucion()->Datos.Ciclos = 1;
        return Tubo(1, Nodo(1), Nodo(2));
    }
    // Filled in first as a user fills what new elements leave empty.
    int Escribir()
    {
        testsupport::LlenarCeros(*desk);
        return desk->GuardarFicheroDatos(caso);
    }
    static std::string Leer(const std::string& ruta)
    {
        QFile f(platform::PathToQ(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(missing)");
    }
};

// A point beyond the pipe's end is refused by the check, as its dialog refuses it: the list
// names the pipe, the point's list, its distance and the pipe's length, and nothing is written.
TEST_F(EscritorTest, PuntoFueraDelTuboLoRechazaLaComprobacion)
{
    RedMinima()->ResMedios = {En<stResMediosTubo>(1.5f)};
    EXPECT_EQ(Escribir(), 1);
    ASSERT_EQ(ventanas.size(), 1u);
    EXPECT_EQ(ventanas[0].first, "Error exporting archive data");
    EXPECT_EQ(ventanas[0].second, "- ERROR: Duct number 1 holds values it cannot have: Distance (mm) in the mean "
                                  "results list: 1500, the pipe's length being 1000");
    EXPECT_EQ(Leer(caso), "(missing)");
}

// A point at the very end of a pipe whose length has more digits than the case file writes: the
// file holds both with seven digits, the point no further than the length, and so does the check.
TEST_F(EscritorTest, UnPuntoAlFinalDelTuboSeJuzgaComoLoGuardaElFichero)
{
    TTubo* t = RedMinima();
    t->Tramos = {{1.2345678f, t->Tramos.front().DiametroSalida}};
    t->ResMedios = {En<stResMediosTubo>(1.2345678f)};
    EXPECT_EQ(Escribir(), 0);
    EXPECT_TRUE(ventanas.empty());
    EXPECT_NE(Leer(caso).find("1.234568e+00"), std::string::npos);
}

// The check's list shows before anything is asked or written.
TEST_F(EscritorTest, CadaListaSeMuestraEnSuMomento)
{
    TTubo* t = RedMinima();
    t->Tramos = {{1.0f, 1.0f}};  // a cone too steep: a warning of the check
    Ejecucion()->CalcExternos.PermitirCalcExternos = 1;
    ui->AnswerBoxes({platform::IDNO});

    EXPECT_EQ(Escribir(), 0);
    ASSERT_EQ(ventanas.size(), 1u);
    EXPECT_EQ(ventanas[0].first, "Warnings exporting archive data");
    EXPECT_EQ(ventanas[0].second.rfind("- WARNING: ", 0), 0u) << ventanas[0].second;
    EXPECT_EQ(momentos, (std::vector<std::pair<std::size_t, bool>>{{0, false}}));
    EXPECT_NE(Leer(caso).find("</VETRA>"), std::string::npos);
}

TEST_F(EscritorTest, InformeGuardadoEnUtf8YAbiertoEnElVisor)
{
    TTubo* t = RedMinima();
    Ejecucion()->CalcExternos.PermitirCalcExternos = 1;
    auto s = En<stSensoresTubo>(0.1205f);
    s.Sensores[0] = {true, {}, 1.0f, 0.0f};
    t->Sensores = {s};
    const std::string informe = Ruta("informe.txt");
    ui->AnswerBoxes({platform::IDYES});
    ui->AnswerSaveFile(informe);

    EXPECT_EQ(Escribir(), 0);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "Do you want to save the information of sensors order?");
    EXPECT_EQ(ui->boxes[0].caption, "Sensors information");
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].defaultExtension, "TXT");
    EXPECT_TRUE(ui->fileRequests[0].overwritePrompt);
    EXPECT_EQ(Leer(informe), "ACTUATORS INFORMATION\n\nSENSORS INFORMATION\n"
                             "Duct sensors number1 and distance120.5Defined mm:\nPressure\n\n");
    EXPECT_EQ(ui->documentsOpened, std::vector<std::string>{informe});
    EXPECT_NE(Leer(caso).find("</VETRA>"), std::string::npos);
}

TEST_F(EscritorTest, InformeQueNoSePuedeGuardarSeMuestraYElCasoSeEscribe)
{
    RedMinima();
    Ejecucion()->CalcExternos.PermitirCalcExternos = 1;
    platform::SaveFile(caso, std::vector<std::uint8_t>(10, 'v'));
    // The report's name is a folder: it cannot be replaced by a file.
    const std::string informe = Ruta("informe.txt");
    ASSERT_TRUE(QDir().mkpath(platform::PathToQ(informe)));
    ui->AnswerBoxes({platform::IDYES, platform::IDOK});
    ui->AnswerSaveFile(informe);

    EXPECT_EQ(Escribir(), 0);
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[1].caption, "Error ");
    EXPECT_TRUE(ui->documentsOpened.empty());
    EXPECT_TRUE(QFileInfo(platform::PathToQ(informe)).isDir());
    const std::string texto = Leer(caso);
    EXPECT_EQ(texto.rfind("<?xml", 0), 0u) << texto;
    EXPECT_NE(texto.find("</VETRA>"), std::string::npos);
}

TEST_F(EscritorTest, InformeRehusadoNoPideFichero)
{
    RedMinima();
    Ejecucion()->CalcExternos.PermitirCalcExternos = 1;
    ui->AnswerBoxes({platform::IDNO});
    EXPECT_EQ(Escribir(), 0);
    EXPECT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(ui->fileRequests.empty());
    EXPECT_NE(Leer(caso).find("</VETRA>"), std::string::npos);
}

} // namespace

