// The case check and the case writer judge a network as its case file holds it: values a float's
// step from where a judgement turns, which the file writes at the other side or at the limit
// itself, give the network and the network imported from its file the same lines, and the import
// writes the same file. A map whose speeds the file writes alike is refused, since it would come
// back as another map.
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CasoCompleto.h"
#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "TuboCaso.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "model/Compresor.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "model/NodoSimple.h"
#include "model/RangoValido.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/Valvula.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace {

using Lista = std::vector<std::string>;

float Siguiente(float v) { return std::nextafter(v, INFINITY); }
float Anterior(float v) { return std::nextafter(v, -INFINITY); }

// Small networks: Base() is the smallest one the check passes (the run settings and an intake
// pipe 1 m long between two atmosphere ends); Completo() the network of every kind.
struct Red {
    TfrmDesk* desk;
    TTubo* tubo = nullptr;
    int x = 40;

    TEjecucion* Ejecucion() const { return desk->BuscarObjetosPorTipo<TEjecucion>().at(0); }
    TNodoSimple* Nodo(std::int32_t numero)
    {
        auto* n = new TNodoSimple(desk, x += 40, 400, 10);
        n->NumId = numero;
        return n;
    }
    TTubo* Tubo(TNodoBase* izquierdo, TNodoBase* derecho, std::int32_t numero)
    {
        return testsupport::TuboCaso(desk, izquierdo, derecho, numero);
    }
    void Base()
    {
        Ejecucion()->Resultados.IntervaloMuestreo = 1;
        Ejecucion()->Datos.PresionAmbiente = 1;
        Ejecucion()->Datos.Ciclos = 1;
        tubo = Tubo(Nodo(1), Nodo(2), 1);
    }
    // An intercooler pipe with a mesh of 0.125 m: as many nodes as eight times its length.
    void Intercooler(float longitud)
    {
        Base();
        tubo->DatosGenerales.NumConductosIntercooler = 2;
        tubo->DatosGenerales.MallaEspacial = 0.125f;
        tubo->Tramos = {{longitud, 0.05f}};
    }
    // Mean and instantaneous results at that distance along the 1 m pipe.
    void PuntoResultados(float distancia)
    {
        Base();
        tubo->ResMedios.push_back({});
        tubo->ResMedios.back().Distancia = distancia;
        tubo->ResMedios.back().Presion = true;
        tubo->ResInstant.push_back({});
        tubo->ResInstant.back().Distancia = distancia;
        tubo->ResInstant.back().Presion = true;
    }
    // A cam valve of that diameter on a plenum, at the left end of the pipe, whose inlet is
    // 50 mm wide.
    void Valvula(float diametro)
    {
        Base();
        auto* deposito = new TDepositoVolCte(desk, 300, 200);
        deposito->NumId = 1;
        using U = TUnionADepositoBase;
        auto* valvula =
            static_cast<TValvula*>(deposito->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionDeposito));
        valvula->NumId = 3;
        valvula->Datos.Diametro = diametro;
        Tubo(valvula, Nodo(4), 2);
    }
    // A second intake pipe, after the first, at that initial pressure; the first is at 1 bar.
    void DosAdmisiones(float presion)
    {
        Base();
        tubo->DatosGenerales.PresionInicial = 1.0f;
        auto* union_ = static_cast<TNodoSimple*>(tubo->NodoDerecho);
        union_->TipoObjeto = 0;
        union_->AsignarMaxTubos();
        Tubo(union_, Nodo(3), 2)->DatosGenerales.PresionInicial = presion;
    }

    void Completo() { testsupport::CasoCompleto(desk); }
    // Of the network of every kind: the curve-map compressor on a plenum, with one pipe; the
    // table-map one; the map turbine.
    TCompresor* CompresorCurvas() const
    {
        for (TCompresor* c : desk->BuscarObjetosPorTipo<TCompresor>())
            if (c->TipoMapa == 0 && c->ObtenerDeposito1() && c->ContarTubos() == 1)
                return c;
        return nullptr;
    }
    TCompresor* CompresorTabla() const
    {
        for (TCompresor* c : desk->BuscarObjetosPorTipo<TCompresor>())
            if (c->TipoMapa == 1)
                return c;
        return nullptr;
    }
    TTurbina* TurbinaMapa() const
    {
        for (TTurbina* t : desk->BuscarObjetosPorTipo<TTurbina>())
            if (t->Tipo == 2)
                return t;
        return nullptr;
    }
    // The curve-map compressor's duct at that initial pressure, beside the compressor's pressure
    // (its map's 1.6 times an ambient pressure of 1 bar).
    void DuctoCompresor(const std::function<float(float)>& presion)
    {
        Completo();
        Ejecucion()->Datos.PresionAmbiente = 1.0f;
        TCompresor* c = CompresorCurvas();
        ASSERT_NE(c, nullptr);
        const float mapa = c->InterpolarMapaARegimen() * Ejecucion()->Datos.PresionAmbiente;
        ASSERT_EQ(mapa, 1.6f);
        c->ObtenerTubo(0)->DatosGenerales.PresionInicial = presion(mapa);
    }
    // The table map's rows.
    void Tabla(std::vector<stFilaMapaCompresorTabla> filas)
    {
        Completo();
        ASSERT_NE(CompresorTabla(), nullptr);
        CompresorTabla()->MapaTabla->AsignarFilas(std::move(filas));
    }
    // The first curve of the map turbine with these points.
    void PuntosTurbina(std::vector<stPtoLinRendTurbina> puntos)
    {
        Completo();
        ASSERT_NE(TurbinaMapa(), nullptr);
        TurbinaMapa()->Mapa->Curvas.at(0)->Puntos = std::move(puntos);
    }
};

struct Caso {
    const char* nombre;
    std::function<void(Red&)> construir;
    // The check's lines, then the writer's warnings; the network is written when they hold no
    // error.
    Lista esperados;
};

const std::string kIntercooler = "WARNING: Duct number 1 has fewer than 10 calculation nodes, which may lead to "
                                 "important errors in the heat transfer calculation.";
const std::string kCono = "WARNING: Duct number 1 exceeds the maximum angle allowed for cones.";
const std::string kValvula = "WARNING: Valve number 3 has a diameter that is not consistent with the diameter "
                             "assigned to the duct connected to it.";
const std::string kPresiones = "WARNING: There are ducts with heat transfer type Intake pipes with different initial "
                               "gas pressures.";
const std::string kRelacionMinima =
    "ERROR: Compressor number 1: Minimum compression ratio for every speed must be 1, please check the input data.";

std::string Presion(const char* valor)
{
    return std::string("WARNING: Compressor number 2: Improper initial pressure in the duct fixed to it. \n "
                       "Compressor pressure for the initial speed (bar):") +
           valor;
}

// Each judgement a float's step from where it turns, the file holding the value at the limit
// (nothing said), and a value the file holds past the limit (said), so that the judgement is
// seen to turn.
const std::vector<Caso>& CasosJuicios()
{
    static const std::vector<Caso> casos = {
        {"a cone held a float's step over 10 degrees, written at exactly 10",
         [](Red& r) {
             r.Base();
             ASSERT_TRUE(testsupport::ConoEscritoDeDiezGrados(r.tubo, true));
             ASSERT_GT(r.tubo->ObtenerAnguloMaximoCono(), 10.0f);
             ASSERT_EQ(r.tubo->ObtenerAnguloMaximoConoEscrito(), 10.0f);
         },
         {}},
        {"a cone written a digit over 10 degrees",
         [](Red& r) {
             r.Base();
             ASSERT_TRUE(testsupport::ConoEscritoDeDiezGrados(r.tubo));
             r.tubo->Tramos[0].DiametroSalida = RealEscrito(r.tubo->Tramos[0].DiametroSalida + 1e-7f);
         },
         {kCono}},
        {"an intercooler pipe a float's step under 10 nodes, written at exactly 10",
         [](Red& r) { r.Intercooler(Anterior(1.25f)); }, {}},
        {"an intercooler pipe written a digit under 10 nodes",
         [](Red& r) { r.Intercooler(1.249999f); }, {kIntercooler}},
        {"result points a float's step beyond the pipe's end, written at its end",
         [](Red& r) { r.PuntoResultados(Siguiente(1.0f)); }, {}},
        {"a cam valve a float's step wider than its pipe, written alike",
         [](Red& r) { r.Valvula(Siguiente(0.05f)); }, {}},
        {"a cam valve written a digit wider than its pipe",
         [](Red& r) { r.Valvula(0.05000001f); }, {kValvula}},
        {"two intake pipes at pressures a float's step apart, written alike",
         [](Red& r) { r.DosAdmisiones(Siguiente(1.0f)); }, {}},
        {"two intake pipes at pressures written a digit apart",
         [](Red& r) { r.DosAdmisiones(1.000001f); }, {kPresiones}},
        {"a compressor's duct a float's step over its pressure + 0.1 bar, written at it",
         [](Red& r) { r.DuctoCompresor([](float p) { return Siguiente(p + 0.1f); }); }, {kPresiones}},
        {"a compressor's map a float's step over 1.6, written at it, and its duct 0.1 bar under",
         [](Red& r) {
             r.DuctoCompresor([](float p) { return p - 0.1f; });
             for (const auto& linea : r.CompresorCurvas()->Mapa->Curvas)
                 linea->RelCompresionBombeo = Siguiente(1.6f);
         },
         {kPresiones}},
        {"a compressor's duct written a digit over its pressure + 0.1 bar",
         [](Red& r) { r.DuctoCompresor([](float p) { return p + 0.100001f; }); },
         {Presion("1.6"), kPresiones}},
        // The curve map the compressor keeps beside its table is not in the file: the table
        // gives the compressor's pressure nothing, as it does to the compressor imported.
        {"a compressor using its table map beside a curve map",
         [](Red& r) {
             r.Completo();
             TCompresor* c = r.CompresorCurvas();
             ASSERT_NE(c, nullptr);
             c->TipoMapa = 1;
             c->MapaTabla->AsignarFilas({{1000.0f, 0.0f, 1.0f, 0.5f}, {1000.0f, 0.1f, 1.3f, 0.6f}});
         },
         {Presion("0")}},
        {"a table map whose smallest ratio is a float's step over 1, written as 1",
         [](Red& r) {
             r.Tabla({{1000.0f, 0.0f, Siguiente(1.0f), 0.5f},
                      {1000.0f, 0.1f, 1.3f, 0.6f},
                      {2000.0f, 0.0f, 1.0f, 0.5f},
                      {2000.0f, 0.2f, 1.6f, 0.7f}});
         },
         {}},
        {"a table map whose smallest ratio is written a digit over 1",
         [](Red& r) {
             r.Tabla({{1000.0f, 0.0f, 1.000001f, 0.5f},
                      {1000.0f, 0.1f, 1.3f, 0.6f},
                      {2000.0f, 0.0f, 1.0f, 0.5f},
                      {2000.0f, 0.2f, 1.6f, 0.7f}});
         },
         {kRelacionMinima}},
    };
    return casos;
}

// Speeds a float's step apart, which the file writes alike, and speeds a digit apart, which it
// writes apart: the rows of one line are listed so that the file's reading, sorting them by speed
// as written and then mass flow (or expansion ratio), would mix them.
const std::vector<Caso>& CasosRegimenes()
{
    static const std::vector<Caso> casos = {
        {"table map speed lines a float's step apart",
         [](Red& r) {
             r.Tabla({{1000.0f, 0.0f, 1.0f, 0.5f},
                      {1000.0f, 0.1f, 1.3f, 0.6f},
                      {Siguiente(1000.0f), 0.05f, 1.0f, 0.55f},
                      {Siguiente(1000.0f), 0.15f, 1.2f, 0.65f},
                      {2000.0f, 0.0f, 1.0f, 0.5f},
                      {2000.0f, 0.2f, 1.6f, 0.7f}});
         },
         {"ERROR: Compressor number 1 has speed lines on its map that the case file writes alike: lines 1, 2 "
          "(1000, 1000.00006 rpm) are written as 1000 rpm, and would be read back as one line. Give the speeds no "
          "more than seven significant digits."}},
        {"table map speed lines a digit apart",
         [](Red& r) {
             r.Tabla({{1000.0f, 0.0f, 1.0f, 0.5f},
                      {1000.0f, 0.1f, 1.3f, 0.6f},
                      {1000.001f, 0.05f, 1.0f, 0.55f},
                      {1000.001f, 0.15f, 1.2f, 0.65f},
                      {2000.0f, 0.0f, 1.0f, 0.5f},
                      {2000.0f, 0.2f, 1.6f, 0.7f}});
         },
         {}},
        {"map turbine points at speeds a float's step apart",
         [](Red& r) { r.PuntosTurbina({{60.0f, 2.0f, 1.0f, 0.65f}, {Siguiente(60.0f), 1.5f, 0.8f, 0.6f}}); },
         {"ERROR: Turbine number 3 has points of speeds on its map that the case file writes alike: on the curve 1 "
          "(rack position 20), the speeds 60, 60.000004 are written as 60, and would be read back as points of one "
          "speed. Give the speeds no more than seven significant digits."}},
        {"map turbine points at speeds a digit apart",
         [](Red& r) { r.PuntosTurbina({{60.0f, 2.0f, 1.0f, 0.65f}, {60.00001f, 1.5f, 0.8f, 0.6f}}); }, {}},
    };
    return casos;
}

class JuicioEscritoTest : public testsupport::DeskFixture {
protected:
    // The check's lines and the writer's warnings for the desk, and the file it writes (empty
    // when the check refuses it).
    struct stJuicio {
        Lista lineas;
        std::string texto;
    };
    static stJuicio Juzgar(TfrmDesk* desk)
    {
        TGestorEscrituraFicheros escritor(*desk);
        stJuicio juicio{escritor.Comprobar().Lineas, {}};
        if (escritor.HayErrores())
            return juicio;
        const Lista avisos = escritor.Componer("caso.VETRA").Lineas;
        juicio.lineas.insert(juicio.lineas.end(), avisos.begin(), avisos.end());
        juicio.texto = escritor.Texto();
        return juicio;
    }

    // Each network gets its lines; one written is imported, and the import gets the same lines and
    // writes the same file.
    void JuzgarComoSuFichero(const std::vector<Caso>& casos)
    {
        // The sensors-order report the writer offers for the network of every kind: no.
        ui->answerEveryBox = platform::IDNO;
        const std::string fichero = platform::PathFromQ(dir.filePath("caso.VETRA"));
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nombre);
            TfrmDesk* desk = NuevoDesk();
            Red red{desk};
            caso.construir(red);
            testsupport::LlenarCeros(*desk);
            const stJuicio original = Juzgar(desk);
            EXPECT_EQ(original.lineas, caso.esperados);
            if (!original.texto.empty()) {
                TfrmDesk* importado = ImportarCaso(fichero, original.texto);
                ASSERT_EQ(importado->Objetos().size(), desk->Objetos().size());
                const stJuicio deImportado = Juzgar(importado);
                EXPECT_EQ(deImportado.lineas, original.lineas);
                EXPECT_EQ(deImportado.texto, original.texto);
                delete importado;
            }
            delete desk;
        }
    }

    QTemporaryDir dir;
};

TEST_F(JuicioEscritoTest, ANetworkAndItsImportAreJudgedAlike) { JuzgarComoSuFichero(CasosJuicios()); }

TEST_F(JuicioEscritoTest, MapSpeedsTheFileWritesAlikeAreRefusedAndOthersComeBackInOrder)
{
    JuzgarComoSuFichero(CasosRegimenes());
}

} // namespace
