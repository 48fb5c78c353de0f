// Write -> import -> write of a case file gives the same bytes, for the kinds the importer
// builds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DeskFixture.h"
#include "TuboCaso.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/ValidacionCaso.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "platform/Text.h"

namespace {

std::string Leer(const std::string& ruta)
{
    QFile f(platform::PathToQ(ruta));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

class IdaVueltaCasoTest : public testsupport::UnDeskFixture {
protected:
    // Writes the desk's case file, imports it and writes the import: both files are the same.
    // Returns the imported desk.
    TfrmDesk* IdaVuelta()
    {
        EXPECT_EQ(std::vector<std::string>{}, TValidacionCaso(*desk).Validar().Mensajes());
        const std::string a = Ruta("a.VETRA"), b = Ruta("b.VETRA");
        EXPECT_EQ(0, TGestorEscrituraFicheros(*desk).EscribirFichero(a));
        auto* importado = new TfrmDesk(a, principal);
        principal->MostrarDesk(importado);
        EXPECT_EQ(importado->Objetos().size(), desk->Objetos().size());
        EXPECT_EQ(0, TGestorEscrituraFicheros(*importado).EscribirFichero(b));
        EXPECT_FALSE(Leer(a).empty());
        EXPECT_EQ(Leer(a), Leer(b));
        return importado;
    }

    std::string Ruta(const char* nombre) const { return platform::PathFromQ(dir.filePath(QString::fromLatin1(nombre))); }
    QTemporaryDir dir;
};

TEST_F(IdaVueltaCasoTest, NodesPipesAndResultRequestsComeBackByteForByte)
{
    auto* atmosfera = new TNodoSimple(desk, 150, 200, 10);
    atmosfera->NumId = 1;
    auto* union_ = new TNodoSimple(desk, 350, 200, 0);
    union_->NumId = 2;
    auto* perdida = new TNodoPerdidaPresion(desk, 550, 200, 17);
    perdida->NumId = 3;
    perdida->CoefPerdida = 2.5f;
    auto* remanso = new TNodoSimple(desk, 750, 260, 12);
    remanso->NumId = 4;
    remanso->Datos.Presion = 1.5f;
    remanso->Datos.Temperatura = 30.0f;
    TTubo* t1 = testsupport::TuboCaso(desk, atmosfera, union_, 1);
    stResMediosTubo medio{};
    medio.Distancia = 0.5f;
    medio.TempGas = medio.Velocidad = true;
    t1->ResMedios.push_back(medio);
    stResInstantTubo instantaneo{};
    instantaneo.Distancia = 0.25f;
    instantaneo.Velocidad = true;
    t1->ResInstant.push_back(instantaneo);
    t1->ObtenerResET = true;
    testsupport::TuboCaso(desk, union_, perdida, 2)->DatosGenerales.CoefFriccion = 1.5f;
    TTubo* t3 = testsupport::TuboCaso(desk, perdida, remanso, 3);
    t3->Tramos.push_back({0.5f, 0.04f});
    t3->ModeloCalculo = {0, 1, 4, 0.8f, 2.0f};
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->ResET.Presion = true;
    ejecucion->Resultados.IntervaloMuestreo = 0.001f;
    ejecucion->Datos.Ciclos = 0.5f;
    // Free-text lines come back without leading blanks, so none are given here.
    ejecucion->LineasLibres = {"first", "second line"};
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    const std::string escritoA = Leer(Ruta("a.VETRA"));

    // Saved as a project and opened again, it still writes the same case file.
    const std::string proyecto = Ruta("a.pcs"), c = Ruta("c.VETRA");
    ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
    auto* reabierto = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(reabierto);
    ASSERT_EQ(0, TGestorEscrituraFicheros(*reabierto).EscribirFichero(c));
    EXPECT_EQ(escritoA, Leer(c));
}

TEST_F(IdaVueltaCasoTest, PlenumsAndTheirConnectionsComeBackWithSharedDataTypes)
{
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.002f;
    deposito->Datos.PresionInicial = 1.25f;
    deposito->Datos.TempInicial = 35.0f;
    using U = TUnionADepositoBase;
    auto* entrada = static_cast<TNodoADeposito*>(deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0));
    entrada->NumId = 2;
    entrada->Datos = {0.8f, 0.7f, true, 0.045f, true};
    auto* salida = static_cast<TNodoADeposito*>(deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, 0));
    salida->NumId = 3;
    salida->CopiarDatos(entrada);
    auto* atmosfera = new TNodoSimple(desk, 150, 200, 10);
    atmosfera->NumId = 1;
    auto* variable = new TDepositoVolVariable(desk, 700, 300);
    variable->NumId = 2;
    variable->Datos.Volumen = 0.0f;
    variable->Datos.PresionInicial = 1.5f;
    variable->Datos.Carrera = 0.08f;
    variable->Datos.Desfase = 90.0f;
    variable->Datos.Regimen = 1500.0f;
    auto* cerrado = variable->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0);
    cerrado->NumId = 4;
    desk->BuscarObjetosPorTipo<TEjecucion>().front()->Resultados.IntervaloMuestreo = 0.001f;
    testsupport::TuboCaso(desk, atmosfera, entrada, 1);
    testsupport::TuboCaso(desk, salida, cerrado, 2);
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    const auto uniones = importado->BuscarObjetosPorTipo<TNodoADeposito>();
    ASSERT_EQ(uniones.size(), 3u);
    EXPECT_EQ(uniones[0]->IdTipo, uniones[1]->IdTipo);
    EXPECT_TRUE(uniones[0]->Datos.RecuperacionEnergiaCinetica);
    EXPECT_FLOAT_EQ(uniones[1]->Datos.DiametroReferencia, 0.045f);
    EXPECT_NE(uniones[0]->Lado, uniones[1]->Lado);
    const auto variables = importado->BuscarObjetosPorTipo<TDepositoVolVariable>();
    ASSERT_EQ(variables.size(), 1u);
    EXPECT_FLOAT_EQ(variables[0]->Datos.Desfase, 90.0f);
}

TEST_F(IdaVueltaCasoTest, SensorsAndControlElementsComeBackWithTheirLinks)
{
    auto enlazar = [](TPuerto* entrada, TObjeto* fuente) { static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente); };
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.002f;
    auto* entrada = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
    entrada->NumId = 2;
    auto* atmosfera = new TNodoSimple(desk, 150, 200, 10);
    atmosfera->NumId = 1;
    TTubo* tubo = testsupport::TuboCaso(desk, atmosfera, entrada, 1);
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->Resultados.IntervaloMuestreo = 0.001f;

    // Sensors on the run settings, the pipe and the plenum.
    TObjeto* medidos[] = {ejecucion, tubo, deposito};
    std::vector<TSensor*> sensores;
    for (int i = 0; i < 3; ++i) {
        auto* s = new TSensor(desk, 100 + 80 * i, 500);
        s->TipoSensor = static_cast<std::uint8_t>(i + 1);
        s->ConstanteTiempo = 0.01f * (i + 1);
        s->Ganancia = 2.0f + i;
        enlazar(s->ObtenerPuertoEntrada(), medidos[i]);
        sensores.push_back(s);
    }
    sensores[1]->PosicionSensor = 0.3f;
    auto* pid = new TControlador(desk, 100, 650);
    for (std::size_t i = 0; i < pid->DatosPID.size(); ++i)
        pid->DatosPID[i] = 0.5f * static_cast<float>(i + 1);
    auto* filas = new TTabla1D(desk, 200, 650);
    filas->Filas = {{0.0f, 1.0f}, {2.0f, 3.5f}};
    filas->Periodo = 0.2f;
    filas->ModoInterpolacion = 2;
    auto* deFichero = new TTabla1D(desk, 300, 650);
    deFichero->LeerDeFichero = 1;
    deFichero->Fichero = "C:\\datos de ensayo\\ley.txt";
    auto* decisor = new TDecisor(desk, 400, 650);
    decisor->Objetivo = 1.75f;
    enlazar(pid->ObtenerPuertoEntradaSensor(), sensores[1]->ObtenerPuertoSalida());
    enlazar(pid->ObtenerPuertoEntradaControlador(), decisor->ObtenerPuertoSalida());
    enlazar(filas->ObtenerPuertoEntrada(), sensores[0]->ObtenerPuertoSalida());
    enlazar(deFichero->ObtenerPuertoEntrada(), sensores[0]->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntradaSensor(), sensores[2]->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada6(), pid->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada7(), deFichero->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada2(), filas->ObtenerPuertoSalida());
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    auto fuente = [](TPuerto* p) { return static_cast<TPuertoEntrada*>(p)->PuertoSalida; };
    const auto s = importado->BuscarObjetosPorTipo<TSensor>();
    const auto c = importado->BuscarObjetosPorTipo<TControlador>();
    const auto t = importado->BuscarObjetosPorTipo<TTabla1D>();
    const auto d = importado->BuscarObjetosPorTipo<TDecisor>();
    ASSERT_EQ(s.size(), 3u);
    ASSERT_EQ(c.size(), 1u);
    ASSERT_EQ(t.size(), 2u);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(fuente(s[0]->ObtenerPuertoEntrada()), importado->BuscarObjetosPorTipo<TEjecucion>().front());
    EXPECT_EQ(fuente(s[1]->ObtenerPuertoEntrada()), importado->BuscarObjetosPorTipo<TTubo>().front());
    EXPECT_EQ(fuente(s[2]->ObtenerPuertoEntrada()), importado->BuscarObjetosPorTipo<TDepositoVolCte>().front());
    EXPECT_EQ(fuente(c[0]->ObtenerPuertoEntradaSensor()), s[1]->ObtenerPuertoSalida());
    EXPECT_EQ(fuente(c[0]->ObtenerPuertoEntradaControlador()), d[0]->ObtenerPuertoSalida());
    EXPECT_EQ(fuente(d[0]->ObtenerPuertoEntrada7()), t[1]->ObtenerPuertoSalida());
    EXPECT_EQ(t[1]->Fichero, deFichero->Fichero);
    EXPECT_FLOAT_EQ(s[1]->PosicionSensor, 0.3f);
}

} // namespace
