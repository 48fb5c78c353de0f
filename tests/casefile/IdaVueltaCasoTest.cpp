// Write -> import -> write of a case file gives the same bytes, for the kinds the importer
// builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "CasoCompleto.h"
#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "TuboCaso.h"
#include "casefile/ValidacionCaso.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/DiscoRotativo.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace {

// Builds engine and duct networks on a desk, writes them to a .VETRA case file, imports that file
// into a second desk and compares the bytes both desks write. IdaVuelta does the whole pass and
// hands back the imported desk, so a test can go on to check fields, links and numbering that
// equal bytes alone would not explain. Several tests then change the original desk and make a
// further pass over the same two file names. One test compares drawn pixels instead, and another
// looks at the order of lines inside the written file.
std::string Leer(const std::string& ruta)
{
    QFile f(platform::PathToQ(ruta));
    // Opened without QIODevice::Text, so line ends reach the comparison exactly as they stand on
    // disk. A file that cannot be opened gives the same empty string as an empty file; the caller
    // has to tell the two apart from a real text.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// The desk, the main window and the recorded message boxes come from the base fixture. GoogleTest
// builds a new fixture object for every test, so the temporary directory below is new for each of
// them too, while passes within one test share it.
class IdaVueltaCasoTest : public testsupport::UnDeskFixture {
protected:
    // Writes the desk's case file, imports it and writes the import: both files are the same.
    // Returns the imported desk, or null (the test failing with the import's refusal) when the
    // file written was not imported whole. The network is filled in first as a user fills what
    // new elements leave empty.
    TfrmDesk* IdaVuelta()
    {
        testsupport::LlenarCeros(*desk);
        // Comparing with an empty list, instead of asking for a count, makes a failure print the
        // messages themselves. The zeros must have been filled before this point, because a
        // network under test is expected to raise no message at all. The pass goes on after a
        // failure here, so the write and the import can still add their own evidence.
        EXPECT_EQ(std::vector<std::string>{}, TValidacionCaso(*desk).Validar().Mensajes());
        const std::string a = Ruta("a.VETRA"), b = Ruta("b.VETRA");
        EXPECT_EQ(0, desk->GuardarFicheroDatos(a));
        // Taken after the write and before the import, so that the failure text below quotes a box
        // only if the import itself raised one. With 1 box left by the write, cajas is 1; an
        // import that complains makes it 2, and back() is then the import's box.
        const std::size_t cajas = ui->boxes.size();
        auto* importado = new TfrmDesk(a, principal);
        // Done before the count is checked, so a desk whose import stopped short has been handed
        // to the main window as well by the time of the early return.
        principal->MostrarDesk(importado);
        // A cheap test of wholeness: an import that dropped an object gives another count. It says
        // nothing about which object or what it holds; the byte comparison does that. Callers must
        // assert that the result is not null before using it.
        if (importado->Objetos().size() != desk->Objetos().size()) {
            ADD_FAILURE() << "the case file written was not imported whole: "
                          << (ui->boxes.size() > cajas ? ui->boxes.back().text : "no box");
            return nullptr;
        }
        // The imported desk is written as it came, with no LlenarCeros before it. A value lost on
        // the way in therefore shows up as a difference between the files and is not covered up by
        // a default.
        EXPECT_EQ(0, importado->GuardarFicheroDatos(b));
        // Needed beside the comparison below, since two unreadable files would both be read as
        // empty strings and count as equal.
        EXPECT_FALSE(Leer(a).empty());
        // An expectation and not an assertion: the imported desk is still returned when the bytes
        // differ, and the caller's checks on single fields can then point to what was lost.
        EXPECT_EQ(Leer(a), Leer(b));
        return importado;
    }

    // Allows external calculation with Matlab files whose paths hold blanks; each write then
    // offers the sensors-order report, which the round trip declines twice.
    void PedirCalculoExterno()
    {
        // front() requires the desk to hold a TEjecucion. The tests never create one, they use the
        // one that the fixture's desk already has.
        auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
        // Filled by position, so the values depend on the order in which the members are declared.
        // This assignment replaces the whole structure: a test that wants another setting has to
        // change it after calling this method, as the engine test does.
        ejecucion->CalcExternos = {1, 1, 0, 0, 0, 0, 0.002f, 0, 4};
        ejecucion->DirTrabajo = "C:\\work dir\\";
        ejecucion->FicheroGenerador = "C:\\m files\\gen erator.m";
        // The import gives this path back without its extension: the turbocharger test expects it
        // to end in "my model". The working directory above comes back unchanged, final backslash
        // included.
        ejecucion->FicheroMatlab = "C:\\m files\\my model.m";
        // The two answers cover one IdaVuelta, the first for writing a.VETRA and the second for
        // writing b.VETRA. A test has to call this method again, or set its answers in another
        // way, before a further pass with external calculation.
        ui->AnswerBoxes({platform::IDNO, platform::IDNO});
    }
    // A sensor slot: selected, with its gain and time constant.
    template <class Slot>
    static void Elegir(Slot& s, float ganancia, float constante)
    {
        // Changes nothing but the slot. Where the owner has a SensoresDefinidos flag, the caller
        // must set it as well; a pipe has its sensors in a list instead, one entry for each
        // distance, and the caller pushes the entry.
        s.Activado = true;
        s.Ganancia = ganancia;
        s.ConstanteTiempo = constante;
    }

    std::string Ruta(const char* nombre) const { return platform::PathFromQ(dir.filePath(QString::fromLatin1(nombre))); }
    // QTemporaryDir removes the directory and what it holds when it is destroyed, so the files
    // live exactly as long as the fixture object of the test.
    QTemporaryDir dir;
};

// Pipes 1, 2 and 3 join nodes 1-2, 2-3 and 3-4 in one line, the third node being a pressure loss.
// Nodes and pipes are numbered in the order they are created, so a desk rebuilt by number keeps
// the order of this one.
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
    // The empty braces clear every flag, after which two are chosen. A request that mixes chosen
    // and unchosen flags makes a flag read from the wrong place visible.
    stResMediosTubo medio{};
    medio.Distancia = 0.5f;
    medio.TempGas = medio.Velocidad = true;
    t1->ResMedios.push_back(medio);
    stResInstantTubo instantaneo{};
    instantaneo.Distancia = 0.25f;
    instantaneo.Velocidad = true;
    t1->ResInstant.push_back(instantaneo);
    // Works together with ResET.Presion on the run settings further down: the pipe says that it
    // takes part, the run settings say which magnitude is asked for.
    t1->ObtenerResET = true;
    testsupport::TuboCaso(desk, union_, perdida, 2)->DatosGenerales.CoefFriccion = 1.5f;
    TTubo* t3 = testsupport::TuboCaso(desk, perdida, remanso, 3);
    // Gives pipe 3 one entry more than the helper gave it, so the file has to hold pipes with
    // differing numbers of stretches.
    t3->Tramos.push_back({0.5f, 0.04f});
    t3->ModeloCalculo = {0, 1, 4, 0.8f, 2.0f};
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->ResET.Presion = true;
    ejecucion->Resultados.IntervaloMuestreo = 0.001f;
    ejecucion->Datos.Ciclos = 0.5f;
    ejecucion->LineasLibres = {"first", "second line"};
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    // The text written by the original desk is kept for the end of the test. Comparing it with
    // c.VETRA checks the whole chain at once, from case file to imported desk, to project, to
    // reopened desk and back to case file.
    const std::string escritoA = Leer(Ruta("a.VETRA"));

    // Saved as a project and opened again, it still writes the same case file.
    const std::string proyecto = Ruta("a.pcs"), c = Ruta("c.VETRA");
    // Mind the two conventions: this call reports success with true, while GuardarFicheroDatos
    // reports it with 0. The constructor used next is the one that also imports case files; here
    // it gets the path of a project.
    ASSERT_TRUE(importado->GuardarFicheroPCS(proyecto));
    auto* reabierto = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(reabierto);
    ASSERT_EQ(0, reabierto->GuardarFicheroDatos(c));
    EXPECT_EQ(escritoA, Leer(c));
}

// The free text comes back as typed, whatever it holds: blanks at both ends, empty first and
// last lines, tags of the file and its words. A line the case file could not give back (the end
// tag of the text's block, a line break) is refused by the check, naming the line, and nothing
// is written.
TEST_F(IdaVueltaCasoTest, FreeTextComesBackAsTypedOrIsRefusedNamingTheLine)
{
    // The smallest network the tests write, one pipe between two ends. Nothing but the free text
    // should then give the check a reason to complain.
    auto* izquierdo = new TNodoSimple(desk, 150, 200, 10);
    izquierdo->NumId = 1;
    auto* derecho = new TNodoSimple(desk, 350, 200, 10);
    derecho->NumId = 2;
    testsupport::TuboCaso(desk, izquierdo, derecho, 1);
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    // The expected reasons are loaded from the program's own string table, so a change of wording
    // there does not break the test.
    const std::string finDeBloque = platform::LoadStr(33413), salto = platform::LoadStr(33414);
    // Refused lines are counted from 1: for "first" followed by the end tag the answer is 2. The
    // tag counts only where a line begins with it. "x </BLOQUE_XV>" comes back as typed, whereas
    // leading blanks, an attribute or trailing words do not keep the line from being refused.
    const struct {
        std::vector<std::string> lineas;
        int linea;  // the line refused, 0 when the text comes back
        std::string porque;
    } casos[] = {
        {{"", "  blanks at both ends \t", "", "</VETRA>", "<COORDENADAS>", "COORDENADAS", "x </BLOQUE_XV>", "\xF1 <b>", ""},
         0, ""},
        {{""}, 0, ""},
        {{}, 0, ""},
        {{"first", "</BLOQUE_XV>"}, 2, finDeBloque},
        {{" \t</BLOQUE_XV id='x'> more"}, 1, finDeBloque},
        {{"a", "b\nc"}, 2, salto},
        {{"a\r"}, 1, salto},
    };
    for (const auto& c : casos) {
        // Names the case in a failure: the second line if there is one, otherwise the sole line,
        // or "no line" for an empty list. Testing for the empty list before taking element 0 is
        // what keeps that access valid.
        SCOPED_TRACE(c.lineas.size() > 1 ? c.lineas[1] : c.lineas.empty() ? "no line" : c.lineas[0]);
        ejecucion->LineasLibres = c.lineas;
        if (c.linea == 0) {
            TfrmDesk* importado = IdaVuelta();
            ASSERT_NE(importado, nullptr);
            // A list without lines and a list with one empty line are separate cases in the table,
            // and this comparison demands that they stay distinct after the import.
            EXPECT_EQ(importado->BuscarObjetosPorTipo<TEjecucion>().front()->LineasLibres, c.lineas);
            continue;
        }
        // A refused case cannot go through IdaVuelta, which expects a check without messages. The
        // zeros are filled here too, so that the one error asserted below can come from the free
        // text alone.
        testsupport::LlenarCeros(*desk);
        const std::vector<std::string> errores = TValidacionCaso(*desk).Validar().Errores;
        ASSERT_EQ(errores.size(), 1u);
        const std::string falta = platform::JoinNumber(platform::LoadStr(33412), c.linea, c.porque);
        // Only the end of the message is compared, whatever stands before it. For a message of 50
        // characters and an expected ending of 30, substr starts at 20. For a message of 10, min
        // gives 10 and the start is 0; without min the unsigned subtraction would wrap round and
        // substr would throw.
        EXPECT_EQ(errores[0].substr(errores[0].size() - std::min(errores[0].size(), falta.size())), falta);
    }
}

TEST_F(IdaVueltaCasoTest, PlenumsAndTheirConnectionsComeBackWithSharedDataTypes)
{
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.002f;
    deposito->Datos.PresionInicial = 1.25f;
    deposito->Datos.TempInicial = 35.0f;
    using U = TUnionADepositoBase;
    // CrearUnionADeposito returns the base type. The static_cast is not checked at run time, so
    // the class named in the cast must stay in step with the kTipo passed in the call.
    auto* entrada = static_cast<TNodoADeposito*>(deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0));
    entrada->NumId = 2;
    entrada->Datos = {0.8f, 0.7f, true, 0.045f, true};
    auto* salida = static_cast<TNodoADeposito*>(deposito->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, 0));
    salida->NumId = 3;
    // Copying makes both connections use one data type, which is later checked through equal
    // IdTipo values. The side of the plenum is not part of what is shared: the two must still
    // differ in Lado after the import.
    salida->CopiarDatos(entrada);
    auto* atmosfera = new TNodoSimple(desk, 150, 200, 10);
    atmosfera->NumId = 1;
    auto* variable = new TDepositoVolVariable(desk, 700, 300);
    // Plenums and nodes are numbered independently: this plenum is number 2, and so is the
    // connection called entrada. An import that mixed both series would join the wrong elements.
    variable->NumId = 2;
    variable->Datos.Volumen = 0.0f;
    variable->Datos.PresionInicial = 1.5f;
    variable->Datos.Carrera = 0.08f;
    variable->Datos.Desfase = 90.0f;
    variable->Datos.Regimen = 1500.0f;
    auto* cerrado = variable->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0);
    cerrado->NumId = 4;
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->Resultados.IntervaloMuestreo = 0.001f;
    ejecucion->ResET.Gasto = true;
    testsupport::TuboCaso(desk, atmosfera, entrada, 1);
    testsupport::TuboCaso(desk, salida, cerrado, 2);
    // Result requests: the plenum keeps its temperature flag before its pressure flag, the
    // file names pressure first; a request with nothing selected still comes back.
    deposito->ObtenerResMedios = true;
    deposito->ResMedios.Temperatura = true;
    variable->ObtenerResInstant = true;
    variable->ResInstant.Masa = variable->ResInstant.RelacionCalores = true;
    variable->ObtenerResET = true;
    entrada->ResMedios = {true, false, true};
    salida->ResInstant.Obtener = true;
    // A connection between the two plenums, named by its number in both groups.
    auto* entre = new TNodoADeposito(desk, U::kOrdenAlFinal, 0, U::kLadoDerecho, variable, deposito);
    entre->NumId = 5;
    entre->Datos = {0.6f, 0.55f, true, 0.02f, false};
    entre->ResMediosEntreDepositos = {true, true};
    entre->ResInstantEntreDepositos.Obtener = true;
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    const auto constantes = importado->BuscarObjetosPorTipo<TDepositoVolCte>();
    ASSERT_EQ(constantes.size(), 1u);
    // Exactly one of the two flags was set on the original. Reading them in the wrong order would
    // turn them round and make both this check and the next one fail.
    EXPECT_TRUE(constantes[0]->ResMedios.Temperatura);
    EXPECT_FALSE(constantes[0]->ResMedios.Presion);
    const auto uniones = importado->BuscarObjetosPorTipo<TNodoADeposito>();
    // The size is asserted because the indexes below rely on it. They follow the creation order: 0
    // is entrada, 1 is salida, 2 is the closed connection on the variable plenum and 3 is the one
    // between the two plenums.
    ASSERT_EQ(uniones.size(), 4u);
    EXPECT_EQ(uniones[0]->IdTipo, uniones[1]->IdTipo);
    EXPECT_TRUE(uniones[0]->Datos.RecuperacionEnergiaCinetica);
    // The diameter was typed in on entrada alone, so finding 0.045 on the second connection shows
    // that the shared data reached it.
    EXPECT_FLOAT_EQ(uniones[1]->Datos.DiametroReferencia, 0.045f);
    EXPECT_NE(uniones[0]->Lado, uniones[1]->Lado);
    const auto variables = importado->BuscarObjetosPorTipo<TDepositoVolVariable>();
    ASSERT_EQ(variables.size(), 1u);
    EXPECT_FLOAT_EQ(variables[0]->Datos.Desfase, 90.0f);
    EXPECT_TRUE(variables[0]->ObtenerResET);
    EXPECT_TRUE(uniones[1]->ResInstant.Obtener);
    EXPECT_TRUE(uniones[3]->ResMediosEntreDepositos.GastoMasico);
    EXPECT_TRUE(uniones[3]->ResInstantEntreDepositos.Obtener);
    // External calculation: a connection between the two plenums makes the connections'
    // section, where connection 2's mass flow sensor is its entry; plenum 2's sensors are on
    // with nothing selected.
    PedirCalculoExterno();
    entrada->SensoresDefinidos = true;
    Elegir(entrada->Sensores, 2.5f, 0.0625f);
    variable->SensoresDefinidos = true;
    desk->ActualizarDibujo();
    // A second pass from the original desk, now with sensors. The variable moves on to the new
    // desk, and pointers taken from the first import must not be used for what follows.
    importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    for (TNodoADeposito* u : importado->BuscarObjetosPorTipo<TNodoADeposito>()) {
        // Connection 3 shares the data of connection 2, yet it must come back without sensors:
        // those belong to the single connection and not to the shared data type.
        EXPECT_EQ(u->SensoresDefinidos, u->NumId == 2) << u->NumId;
        EXPECT_EQ(u->Sensores.Activado, u->NumId == 2) << u->NumId;
    }
    EXPECT_TRUE(importado->BuscarObjetosPorTipo<TDepositoVolVariable>().front()->SensoresDefinidos);
}

TEST_F(IdaVueltaCasoTest, SensorsAndControlElementsComeBackWithTheirLinks)
{
    // Joins an input port to its source. A sensor's source is the measured object itself, any
    // other element's source here is an output port. The cast is unchecked, so the first argument
    // has to be an input port.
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
    // Sensor i measures medidos[i] and gets type i + 1: 1 for the run settings, 2 for the pipe, 3
    // for the plenum. The gains are 2, 3 and 4 and the time constants 0.01, 0.02 and 0.03, so that
    // data attached to the wrong sensor cannot look right.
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
    // Gives 0.5, 1.0, 1.5 and so on, a different number in each place, which makes a shifted or
    // skipped value change the second file.
    for (std::size_t i = 0; i < pid->DatosPID.size(); ++i)
        pid->DatosPID[i] = 0.5f * static_cast<float>(i + 1);
    auto* filas = new TTabla1D(desk, 200, 650);
    filas->Filas = {{0.0f, 1.0f}, {2.0f, 3.5f}};
    filas->Periodo = 0.2f;
    filas->ModoInterpolacion = 2;
    auto* deFichero = new TTabla1D(desk, 300, 650);
    deFichero->LeerDeFichero = 1;
    // The blanks in the path matter: a reader that cut the text at the first blank would bring
    // back only "C:\datos".
    deFichero->Fichero = "C:\\datos de ensayo\\ley.txt";
    auto* decisor = new TDecisor(desk, 400, 650);
    decisor->Objetivo = 1.75f;
    enlazar(pid->ObtenerPuertoEntradaSensor(), sensores[1]->ObtenerPuertoSalida());
    enlazar(pid->ObtenerPuertoEntradaControlador(), decisor->ObtenerPuertoSalida());
    enlazar(filas->ObtenerPuertoEntrada(), sensores[0]->ObtenerPuertoSalida());
    enlazar(deFichero->ObtenerPuertoEntrada(), sensores[0]->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntradaSensor(), sensores[2]->ObtenerPuertoSalida());
    // The PID controller and the decisor feed each other. Whichever of them an import builds
    // first, one link names an element that does not exist yet, so links can be completed only
    // after both are there.
    enlazar(decisor->ObtenerPuertoEntrada6(), pid->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada7(), deFichero->ObtenerPuertoSalida());
    enlazar(decisor->ObtenerPuertoEntrada2(), filas->ObtenerPuertoSalida());
    // Result requests: the second table is control number 1 + 2 = 3, the decisor 4.
    sensores[1]->ResMedios = sensores[1]->ResMediosEntrada = true;
    sensores[2]->ResInstant = sensores[2]->ResInstantSalida = true;
    pid->ResMedios = true;
    pid->SelResMedios[4] = true;
    deFichero->ResInstant = deFichero->ResInstantSalida = true;
    decisor->ResMedios = true;
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    // The reverse of enlazar: it returns what an input port is joined to. The expected values
    // below are taken from the imported desk, so a link that led to an object of the original desk
    // would fail.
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
    EXPECT_TRUE(t[1]->ResInstantSalida);
    // The first table was given no request, and the decisor only one of its two. Checking the
    // flags that should be off shows that requests did not spread to a neighbour or to the next
    // column.
    EXPECT_FALSE(t[0]->ResInstant);
    EXPECT_TRUE(d[0]->ResMedios);
    EXPECT_FALSE(d[0]->ResMediosSalida);
}

// Two turbochargers in line without engine: compressor 2 draws from plenum 1 into a venturi
// (plenum 2) whose outlet and side duct meet again in a directional union (plenum 3); the union
// feeds the stator of turbine A (plenum 4), whose rotor feeds the stator of turbine B (plenum
// 5), which exhausts to the atmosphere. Compressor 1 sits between a rotor pipe from the
// atmosphere and a stator pipe to a closed end. The turbines' own numbers run opposite to
// their plenums (A is 2, B is 1), and so do the compressors'. A sensor on pipe 2 feeds a PID controller driving turbine A's rack, and a 1-D
// table driving the speed of turbo group 1.
TEST_F(IdaVueltaCasoTest, TurbochargersVenturiAndDirectionalUnionComeBackWithTheirOwnData)
{
    using U = TUnionADepositoBase;
    // Fills what the plenum kinds have in common, with values that follow from the number: plenum
    // 2 starts at 1.2 and 22, plenum 5 at 1.5 and 25. It returns the base pointer, which the
    // caller casts back to the class just created.
    auto deposito = [this](TDepositoVolCteBase* d, std::int32_t n, float volumen) {
        d->NumId = n;
        d->Datos.Volumen = volumen;
        d->Datos.PresionInicial = 1.0f + 0.1f * static_cast<float>(n);
        d->Datos.TempInicial = 20.0f + static_cast<float>(n);
        return d;
    };
    std::int32_t nodo = 0;
    // Hands out the next node number. The numbers therefore depend on the order of the calls,
    // which has to match the order in which the connections are created.
    auto conexion = [&nodo](TUnionADepositoBase* u) {
        u->NumId = ++nodo;
        return u;
    };
    auto* filtro = deposito(new TDepositoVolCte(desk, 200, 100), 1, 0.002f);
    auto* venturi = static_cast<TVenturi*>(deposito(new TVenturi(desk, 400, 100), 2, 0.001f));
    venturi->Datos = {2.5f, 0.875f, 0.0625f};
    auto* direccional = static_cast<TUnionDireccional*>(deposito(new TUnionDireccional(desk, 600, 100), 3, 0.0015f));
    direccional->Datos = {0.9f, 10.0f, 20.0f, 0.8f, 15.0f, 25.0f};
    auto* grupo1 = new TTurboGrupo(desk, 800, 300);
    grupo1->RegimenInicial = 90000.0f;
    grupo1->MomentoInercia = 0.0001f;
    auto* grupo2 = new TTurboGrupo(desk, 1000, 300);
    grupo2->RegimenInicial = 120000.0f;
    grupo2->TipoCalculoRegimen = 1;
    // The last constructor argument is the kind of turbine, 2 here and 0 for turbine B; it is
    // checked after the import as Tipo.
    auto* turbinaA = static_cast<TTurbina*>(deposito(new TTurbina(desk, grupo1, 800, 100, 2), 4, 0.0008f));
    turbinaA->NumTurbina = 2;
    turbinaA->Datos.DiametroRodete = 0.045f;
    turbinaA->Datos.DiametroSalida = 0.04f;
    turbinaA->Datos.AnguloCritico = 60.0f;
    turbinaA->Datos.PosicionRackInicial = 0.5f;
    turbinaA->CoefsAjusteRend = {1.05f};
    // The curves must exist before the loop indexes them. It gives them rack positions 0 and 1 and
    // angles 20 and 40 over the same points. NumPuntosRack, set after the loop, has to agree with
    // this count of 2.
    turbinaA->Mapa->CrearCurvas(2);
    for (int c = 0; c < 2; ++c) {
        turbinaA->Mapa->Curvas[static_cast<std::size_t>(c)]->PosicionRack = c;
        turbinaA->Mapa->Curvas[static_cast<std::size_t>(c)]->Angulo = 20.0f * static_cast<float>(c + 1);
        turbinaA->Mapa->Curvas[static_cast<std::size_t>(c)]->Puntos = {{10.0f, 1.5f, 0.1f, 0.6f}, {20.0f, 2.0f, 0.2f, 0.7f}};
    }
    turbinaA->Datos.NumPuntosRack = 2;
    auto* turbinaB = static_cast<TTurbina*>(deposito(new TTurbina(desk, grupo2, 1000, 100, 0), 5, 0.0006f));
    turbinaB->NumTurbina = 1;
    turbinaB->Datos.DiametroRodete = 0.035f;
    turbinaB->Datos.ModoRendimiento = 1;
    turbinaB->RendFijo = {0.6f, 0.9f, 0.72f};
    turbinaB->CoefsAjusteRend = {0.95f};

    auto* atmosfera = new TNodoSimple(desk, 50, 100, 10);
    atmosfera->NumId = ++nodo;
    U* entradaFiltro = conexion(filtro->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0));
    auto* compresor2 = new TCompresor(desk, 300, 200, grupo1);
    compresor2->NumId = ++nodo;
    compresor2->NumCompresor = 2;
    compresor2->AsignarDeposito1(filtro);
    // This compressor uses the map given as rows, the other one keeps the default type 0 and fills
    // Mapa with curves. Both ways of describing a map thus stand in one file, and the import must
    // give each compressor its own.
    compresor2->TipoMapa = 1;
    compresor2->MapaTabla->AsignarCondicionesReferencia(1.0f, 25.0f);
    compresor2->MapaTabla->AsignarFilas({{1000.0f, 0.0f, 1.0f, 0.5f},
                                         {1000.0f, 0.1f, 1.3f, 0.6f},
                                         {2000.0f, 0.0f, 1.0f, 0.5f},
                                         {2000.0f, 0.2f, 1.6f, 0.7f}});
    auto* compresor1 = new TCompresor(desk, 300, 400, grupo2);
    compresor1->NumId = 4;
    compresor1->NumCompresor = 1;
    // Must run before the loop, which fills the curves of this map. Curvas[1] is then given a
    // third efficiency point while the others keep two, so the number of points has to be read
    // curve by curve.
    compresor1->Mapa->IniciarMapa(1.0f, 20.0f, 1000.0f, 3000.0f, 1000.0f, 0.0f, 0.2f, 0.1f);
    for (const auto& curva : compresor1->Mapa->Curvas) {
        curva->GastoRc1 = 0.25f;
        curva->GastoBombeo = 0.05f;
        curva->RelCompresionBombeo = 1.8f;
        for (std::size_t i = 0; i < curva->Puntos.size(); ++i)
            curva->Puntos[i].RelCompresion = 1.2f + 0.1f * static_cast<float>(i);
        curva->PuntosRendimiento = {{0.05f, 0.6f}, {0.15f, 0.7f}};
    }
    compresor1->Mapa->Curvas[1]->PuntosRendimiento.push_back({0.2f, 0.65f});
    // Compressor 1 got its number 4 as a literal, without touching the counter. This step brings
    // the counter from 3 to 4, so that the closed end becomes 5 and the intake atmosphere 6.
    // Without it the closed end would also be 4.
    ++nodo;
    compresor1->RadioPunta = 0.02f;
    compresor1->RadioCubo = 0.008f;
    compresor1->RadioRodete = 0.025f;
    compresor1->LongitudCaracteristica = 0.03f;
    auto* cerrado = new TNodoSimple(desk, 450, 400, 16);
    cerrado->NumId = ++nodo;
    auto* atmosferaAdmision = new TNodoSimple(desk, 50, 400, 10);
    atmosferaAdmision->NumId = ++nodo;
    // Block V lists the connections' data in the desk's order, the nodes block by number: both
    // follow creation here, so that the file written from the import is the same.
    TDepositoTresUniones::CrearUniones(desk, venturi);
    TDepositoTresUniones::CrearUniones(desk, direccional);
    // The connections exist only after CrearUniones. The calls give 7, 8 and 9 to the venturi's
    // inlet, side duct and outlet, then 10, 11 and 12 to those of the directional union.
    conexion(venturi->ObtenerUnionEntrada());
    conexion(venturi->ObtenerUnionLateral());
    conexion(venturi->ObtenerUnionSalida());
    conexion(direccional->ObtenerUnionEntrada1());
    conexion(direccional->ObtenerUnionEntrada2());
    conexion(direccional->ObtenerUnionSalida());
    // Creates a stator or rotor connection, numbers it and derives its second value from the
    // first: 0.82 gives 0.77. The distinct first values, 0.82, 0.74, 0.86 and 0.7, tell the four
    // connections apart.
    auto turbina = [&](TTurbina* t, std::int16_t tipo, std::uint8_t lado, float cd) {
        auto* u = static_cast<TUnionTurbina*>(conexion(t->CrearUnionADeposito(tipo, lado, 0)));
        u->Datos = {cd, cd - 0.05f, 0.03f};
        return u;
    };
    U* estatorA = turbina(turbinaA, TEstatorTurbina::kTipo, U::kLadoIzquierdo, 0.82f);
    U* rotorA = turbina(turbinaA, TRotorTurbina::kTipo, U::kLadoDerecho, 0.74f);
    U* estatorB = turbina(turbinaB, TEstatorTurbina::kTipo, U::kLadoIzquierdo, 0.86f);
    U* rotorB = turbina(turbinaB, TRotorTurbina::kTipo, U::kLadoDerecho, 0.7f);
    auto* escape = new TNodoSimple(desk, 1200, 100, 10);
    escape->NumId = ++nodo;

    std::int32_t t = 0;
    TTubo* t2 = nullptr;
    // The place in this list decides the pipe number, from 1 to 9. The tests for 2, 8 and 9 in the
    // loop body, and the numbers expected after the import, rely on it; a pair inserted in the
    // middle would shift them all.
    for (auto [a, b] : std::vector<std::pair<TNodoBase*, TNodoBase*>>{
             {atmosfera, entradaFiltro}, {compresor2, venturi->ObtenerUnionEntrada()},
             {venturi->ObtenerUnionSalida(), direccional->ObtenerUnionEntrada1()},
             {venturi->ObtenerUnionLateral(), direccional->ObtenerUnionEntrada2()},
             {direccional->ObtenerUnionSalida(), estatorA}, {rotorA, estatorB}, {rotorB, escape},
             {atmosferaAdmision, compresor1}, {compresor1, cerrado}}) {
        TTubo* tubo = testsupport::TuboCaso(desk, a, b, ++t);
        // Each compressor's delivery pressure is 0 (its group's speed lies beyond its map): the
        // ducts hold a pressure within 0.1 bar of it, so that no warning comes.
        tubo->DatosGenerales.PresionInicial = 0.05f;
        if (t == 2)
            t2 = tubo;
        // Compressors refer to their pipes by IdTubo, not by the pipe number. The identifier is
        // known only once the pipe exists, which is why it is assigned inside this loop.
        if (t == 8)
            compresor1->IdTuboRotor = tubo->IdTubo;
        if (t == 9)
            compresor1->IdTuboEstator = tubo->IdTubo;
    }
    auto enlazar = [](TPuerto* entrada, TObjeto* fuente) { static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente); };
    auto* sensor = new TSensor(desk, 100, 600);
    sensor->TipoSensor = 2;
    enlazar(sensor->ObtenerPuertoEntrada(), t2);
    auto* pid = new TControlador(desk, 200, 600);
    pid->DatosPID[13] = 2.0f;
    enlazar(pid->ObtenerPuertoEntradaSensor(), sensor->ObtenerPuertoSalida());
    auto* tabla = new TTabla1D(desk, 300, 600);
    tabla->Filas = {{0.0f, 80000.0f}, {1.0f, 95000.0f}};
    enlazar(tabla->ObtenerPuertoEntrada(), sensor->ObtenerPuertoSalida());
    turbinaA->AnadirControlador(TTurbina::kVariableRack, pid->ObtenerPuertoSalida());
    grupo1->AnadirControlador(TTurboGrupo::kVariableRegimen, tabla->ObtenerPuertoSalida());
    desk->BuscarObjetosPorTipo<TEjecucion>().front()->Resultados.IntervaloMuestreo = 0.001f;
    // Result requests, turbines and compressors by their own numbers, turbo groups and the
    // venturi by position; the venturi and the compressor keep their flags in another order
    // than the file's codes.
    turbinaA->ObtenerResMedios = true;
    turbinaA->ResMedios.RelacionCinematica = true;
    turbinaB->ObtenerResInstant = true;
    turbinaB->ResInstant.Potencia = turbinaB->ResInstant.RelacionExpansion = true;
    venturi->ObtenerResMedios = true;
    venturi->ResMedios[4] = 1;
    venturi->ObtenerResInstant = true;
    venturi->ResInstant[1] = venturi->ResInstant[7] = 1;
    compresor2->ResInstantPedidos = true;
    compresor2->ResInstant[2] = compresor2->ResInstant[5] = true;
    compresor1->ResMediosPedidos = true;
    compresor1->ResMedios[5] = true;
    grupo2->ResMediosPedidos = grupo2->ResMedios = true;
    grupo1->ResInstantPedidos = grupo1->ResInstant = true;
    filtro->ObtenerResInstant = true;
    filtro->ResInstant.Presion = true;
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    // Each turbine keeps its own data on its own plenum, with its group and its link.
    std::map<std::int32_t, TTurbina*> turbinas;
    // Keyed by plenum number, 4 for turbine A and 5 for B, so the checks do not depend on the
    // order in which the import lists them. Indexing a std::map with an absent key inserts a null
    // pointer; the assertion on both pointers catches that before they are used.
    for (TTurbina* x : importado->BuscarObjetosPorTipo<TTurbina>())
        turbinas[x->NumId] = x;
    ASSERT_EQ(turbinas.size(), 2u);
    TTurbina* a = turbinas[4];
    TTurbina* b = turbinas[5];
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->NumTurbina, 2);
    EXPECT_EQ(a->Tipo, 2);
    EXPECT_FLOAT_EQ(a->Datos.DiametroRodete, 0.045f);
    EXPECT_EQ(a->Mapa->ContarCurvas(), 2);
    ASSERT_EQ(a->ObtenerControladores().size(), 1u);
    EXPECT_EQ(a->ObtenerControladores()[0]->Puerto, importado->BuscarObjetosPorTipo<TControlador>().at(0)->ObtenerPuertoSalida());
    EXPECT_EQ(b->NumTurbina, 1);
    EXPECT_EQ(b->Tipo, 0);
    EXPECT_FLOAT_EQ(b->RendFijo.RendimientoMax, 0.72f);
    EXPECT_NE(a->ObtenerTurboGrupo(), b->ObtenerTurboGrupo());
    EXPECT_TRUE(a->ResMedios.RelacionCinematica);
    EXPECT_TRUE(b->ResInstant.RelacionExpansion);
    // Average results were requested on group 2 alone, the group of turbine B. Reaching the flag
    // through the turbine checks both the request and the link between turbine and group.
    EXPECT_TRUE(b->ObtenerTurboGrupo()->ResMediosPedidos);
    const auto venturis = importado->BuscarObjetosPorTipo<TVenturi>();
    ASSERT_EQ(venturis.size(), 1u);
    // The whole set of eight flags is compared, not just positions 1 and 7 that were set, so a
    // flag that turned up in another position fails too.
    EXPECT_EQ(venturis[0]->ResInstant, (stResVenturi{0, 1, 0, 0, 0, 0, 0, 1}));
    for (TCompresor* k : importado->BuscarObjetosPorTipo<TCompresor>()) {
        EXPECT_EQ(k->TipoMapa, k->NumCompresor == 2 ? 1 : 0) << k->NumCompresor;
        EXPECT_EQ(k->ResInstant[2], k->NumCompresor == 2) << k->NumCompresor;
    }
    // The rotor and stator pipes are the imported pipes 8 and 9.
    std::map<std::int32_t, std::int32_t> numeroTubo;
    // An imported pipe need not have the IdTubo of the original one. The map translates the
    // identifiers of the imported desk to pipe numbers, which are what the file keeps, and the
    // compressor's two references are compared through it.
    for (TTubo* x : importado->BuscarObjetosPorTipo<TTubo>())
        numeroTubo[x->IdTubo] = x->NumId;
    for (TCompresor* k : importado->BuscarObjetosPorTipo<TCompresor>())
        if (k->NumCompresor == 1) {
            EXPECT_EQ(numeroTubo[k->IdTuboRotor], 8);
            EXPECT_EQ(numeroTubo[k->IdTuboEstator], 9);
        }
    // External calculation over the same network: pipe sensors at two positions, a plenum, a
    // turbine, a venturi and the second turbo group; the first group's sensors are on with
    // nothing selected, which the file keeps as an entry of its own.
    PedirCalculoExterno();
    stSensoresTubo enTubo{};
    enTubo.Distancia = 0.25f;
    Elegir(enTubo.Sensores[15], 2.0f, 0.5f);
    t2->Sensores.push_back(enTubo);
    // The same variable is used again after push_back has copied it. Slot 15 stays selected, so
    // the entry at 0.75 holds slots 0 and 15, whereas the one at 0.25 holds slot 15 alone.
    enTubo.Distancia = 0.75f;
    Elegir(enTubo.Sensores[0], 1.5f, 0.0f);
    t2->Sensores.push_back(enTubo);
    filtro->SensoresDefinidos = true;
    Elegir(filtro->Sensores.Sensor[13], 3.0f, 0.01f);
    turbinaA->SensoresDefinidos = true;
    Elegir(turbinaA->Sensores.Sensor[1], 0.5f, 0.25f);
    venturi->SensoresDefinidos = true;
    Elegir(venturi->Sensores.Sensor[5], 4.0f, 0.125f);
    grupo1->SensoresDefinidos = true;
    grupo2->SensoresDefinidos = true;
    Elegir(grupo2->SensorRegimen, 0.001f, 0.2f);
    importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    const auto ejecucion = importado->BuscarObjetosPorTipo<TEjecucion>().front();
    EXPECT_EQ(ejecucion->FicheroMatlab, "C:\\m files\\my model");
    EXPECT_EQ(ejecucion->DirTrabajo, "C:\\work dir\\");
    // Two entries are expected on pipe 2, one for each distance, and none on any other pipe.
    for (TTubo* x : importado->BuscarObjetosPorTipo<TTubo>())
        EXPECT_EQ(x->Sensores.size(), x->NumId == 2 ? 2u : 0u) << x->NumId;
    for (TVenturi* v : importado->BuscarObjetosPorTipo<TVenturi>()) {
        EXPECT_TRUE(v->SensoresDefinidos);
        EXPECT_TRUE(v->Sensores.Sensor[5].Activado);
        EXPECT_FLOAT_EQ(v->Sensores.Sensor[5].Ganancia, 4.0f);
    }
}

TEST_F(IdaVueltaCasoTest, AnEngineWithItsCylindersAndValvesComesBackByteForByte)
{
    using U = TUnionADepositoBase;
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->Resultados.IntervaloMuestreo = 0.5f;
    ejecucion->Datos.Ciclos = 10.0f;
    auto* motor = new TMotor4T(desk, 700, 60);
    stDatosMotor& m = motor->Datos;
    m.RegimenInicial = 2250.0f;
    m.CondicionFuncionamiento = 2;
    m.CiclosSinInerciaTermica = 3;
    m.TipoMotor = 1;
    m.DosadoRelativo = 0.85f;
    m.PresionCierreEscapeImpuesta = 1;
    m.PresionCierreEscape = 1.45f;
    m.Carrera = 0.086f;
    m.Diametro = 0.08f;
    m.RelacionCompresion = 10.5f;
    m.CoefDeformacion = 0.0003f;
    m.ParMaximaPotencia = 185.0f;
    motor->PerdidasVehiculo.MasaVehiculo = 1200.0f;
    motor->PerdidasVehiculo.AreaFrontal = 2.1f;
    // The two lists run in parallel: entry 0 of this one belongs to law 0 of the next, entry 1 to
    // law 1. A change in the length of one needs the same change in the other.
    motor->DatosLeyesQuemadoTrans = {{0.0006f, 0.00002f, 2000.0f}, {0.0008f, 0.00003f, 3000.0f}};
    motor->LeyesQuemadoTrans = {{{1.5f, 6.9f, 0.9f, 45.0f, -8.0f}, {0.8f, 6.9f, 0.1f, 70.0f, 10.0f}},
                                {{1.6f, 6.9f, 0.85f, 50.0f, -10.0f}, {0.9f, 6.9f, 0.15f, 75.0f, 12.0f}}};
    motor->LeyesQuemado = motor->LeyesQuemadoTrans[0];
    motor->ResMediosPedidos = true;
    motor->ResMedios[17] = 1;
    std::vector<TCilindro*> cilindros;
    std::vector<TValvula*> admisiones, escapes;
    auto* colector = new TDepositoVolCte(desk, 500, 600);
    colector->NumId = 1;
    colector->Datos.Volumen = 0.003f;
    colector->Datos.PresionInicial = 1.1f;
    colector->Datos.TempInicial = 300.0f;
    std::int32_t nodo = 0;
    // Cylinders and valves are created together here, but the valves get their numbers later, in
    // the loop that lays the pipes. Index i stands for the same cylinder in all three vectors,
    // whose number is i + 1.
    for (int i = 0; i < 3; ++i) {
        cilindros.push_back(new TCilindro4T(desk, motor, 400 + 120 * i, 300));
        cilindros.back()->NumId = i + 1;
        admisiones.push_back(static_cast<TValvula*>(
            cilindros[i]->CrearUnionADeposito(TValvula::kTipo, U::kLadoIzquierdo, U::kUbicacionAdmision)));
        escapes.push_back(static_cast<TValvula*>(
            cilindros[i]->CrearUnionADeposito(TValvula::kTipo, U::kLadoDerecho, U::kUbicacionEscape)));
    }
    TValvula* va = admisiones[0];
    va->Datos = {0.03f, 340.0f, 0.031f, 2.0f, 2.0f, 1, 1800.0f, 0.5f};
    va->Levantamientos = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 3.5f, 2.5f, 1.5f, 0.25f};
    va->CoefFlujo = {{0.1f, 0.12f, 0.25f}, {0.35f, 0.33f, 0.25f}, {0.55f, 0.5f, 0.25f}};
    TValvula* ve = escapes[0];
    ve->Datos = {0.027f, 120.0f, 0.026f, 22.0f, 3.0f, 0, 1500.0f, 0.75f};
    ve->Levantamientos = {0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 2.75f, 2.25f, 1.25f, 0.75f};
    ve->CoefFlujo = {{0.2f, 0.22f, 0.125f}, {0.45f, 0.4f, 0.125f}};
    // Cylinders 2 and 3 take over the valve data of cylinder 1, so the file has one set for the
    // intake valves and one for the exhaust valves. The lifts and coefficients of the two sets
    // differ in number as well as in value.
    for (int i = 1; i < 3; ++i) {
        admisiones[i]->CopiarDatos(va);
        escapes[i]->CopiarDatos(ve);
    }
    // The cylinders' intake valves from atmosphere ends, their exhaust valves into a plenum
    // whose outlet passes a throttle valve and a waste-gate valve to two more ends.
    std::int32_t tubo = 0;
    // Each turn uses four node numbers and two pipe numbers. Cylinder 2 gets nodes 5 to 8 and
    // pipes 3 and 4. The loop ends at node 12 and pipe 6, so the throttle valve becomes 13, the
    // waste gate 14 and their pipes 7 and 8.
    for (int i = 0; i < 3; ++i) {
        auto* aire = new TNodoSimple(desk, 100, 100 + 80 * i, 10);
        aire->NumId = ++nodo;
        admisiones[i]->NumId = ++nodo;
        escapes[i]->NumId = ++nodo;
        auto* entrada = static_cast<TNodoADeposito*>(
            colector->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0));
        entrada->NumId = ++nodo;
        testsupport::TuboCaso(desk, aire, admisiones[i], ++tubo);
        testsupport::TuboCaso(desk, escapes[i], entrada, ++tubo);
    }
    // The null stands where the connection between two plenums, in the plenum test, passes one of
    // them. The valve thus belongs to the exhaust plenum alone, and its other side is free for a
    // pipe.
    auto* mariposa = new TValvulaMariposa(desk, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, colector);
    mariposa->Levantamientos = {{0.0f, 0.05f, 0.04f}, {5.0f, 0.45f, 0.4f}};
    mariposa->DiametroReferencia = 0.055f;
    mariposa->LevantamientoInicial = 3.5f;
    auto* wasteGate = new TValvulaWasteGate(desk, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, colector);
    wasteGate->Datos.PresionControl = 1.8f;
    wasteGate->Datos.Diametro = 0.02f;
    wasteGate->Datos.TipoActuacion = 1;
    mariposa->NumId = ++nodo;
    wasteGate->NumId = ++nodo;
    auto* salida = new TNodoSimple(desk, 900, 600, 10);
    salida->NumId = ++nodo;
    auto* salida2 = new TNodoSimple(desk, 900, 700, 10);
    salida2->NumId = ++nodo;
    TTubo* escape = testsupport::TuboCaso(desk, mariposa, salida, ++tubo);
    testsupport::TuboCaso(desk, wasteGate, salida2, ++tubo);
    // The waste gate and the engine both point to pipe 7 by its identifier, so these calls have to
    // come after the pipe has been created.
    wasteGate->AsignarTuboControl(escape->IdTubo);
    motor->AsignarTuboRendVolumetrico(escape->IdTubo);
    motor->DesfaseConstante = true;
    motor->AsignarOrdenEncendido({1, 3, 2});
    cilindros[1]->ObtenerResMedios = true;
    cilindros[1]->ResMedios[kResMediosRendVolumetrico] = 1;
    cilindros[2]->ObtenerResInstant = true;
    cilindros[2]->ResInstant[kResInstantGamma] = 1;
    cilindros[0]->ObtenerResET = true;
    ejecucion->ResET.Presion = true;
    wasteGate->ResInstantWasteGate = {true, true};
    mariposa->ResMedios.Obtener = true;
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    const auto motores = importado->BuscarObjetosPorTipo<TMotor>();
    ASSERT_EQ(motores.size(), 1u);
    ASSERT_EQ(motores[0]->ContarCilindros(), 3);
    // Positions in the firing order count from 0. The order 1, 3, 2 has cylinder 3 at position 1;
    // an import that fell back on the natural order would give 2.
    EXPECT_EQ(motores[0]->ObtenerCilindroOrdenEncendido(1)->NumId, 3);
    const auto valvulas = importado->BuscarObjetosPorTipo<TValvula>();
    ASSERT_EQ(valvulas.size(), 6u);
    for (const TValvula* v : valvulas) {
        EXPECT_EQ(v->ObtenerDepositoPrincipal() != nullptr, true);
        // The exhaust plenum holds connections as well. The cast makes sure that every one of the
        // six valves hangs on a cylinder and not on that plenum.
        EXPECT_NE(dynamic_cast<TCilindro*>(v->ObtenerDepositoPrincipal()), nullptr);
    }
    const auto wasteGates = importado->BuscarObjetosPorTipo<TValvulaWasteGate>();
    ASSERT_EQ(wasteGates.size(), 1u);
    EXPECT_NE(wasteGates[0]->Datos.IdTuboControl, 0);
    EXPECT_TRUE(wasteGates[0]->ResInstantWasteGate.Levantamiento);
    // Controller links of the cam and throttle valves: a table drawn before two PID
    // controllers (the file numbers PIDs first, so desk order and file number differ). The
    // intake valve data of cylinders 1 and 3 follow the table, cylinder 2's own copy of them
    // follows the second PID, the throttle valve the first.
    auto enlazar = [](TPuerto* entrada, TObjeto* fuente) { static_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente); };
    auto* sensor = new TSensor(desk, 100, 700);
    sensor->TipoSensor = 2;
    enlazar(sensor->ObtenerPuertoEntrada(), escape);
    auto* tabla = new TTabla1D(desk, 200, 700);
    tabla->Filas = {{0.0f, 1.0f}, {1.0f, 2.0f}};
    enlazar(tabla->ObtenerPuertoEntrada(), sensor->ObtenerPuertoSalida());
    TControlador* pids[2];
    for (int i = 0; i < 2; ++i) {
        pids[i] = new TControlador(desk, 300 + 100 * i, 700);
        // The values 10 and 11 serve as marks: the helper that describes a link reads this entry
        // to tell which of the two controllers came back.
        pids[i]->DatosPID[13] = 10.0f + i;
        enlazar(pids[i]->ObtenerPuertoEntradaSensor(), sensor->ObtenerPuertoSalida());
    }
    // After the copy this valve shares the data type of cylinder 1. It needs its own identifier
    // before it gets a link of its own, because links go with the shared data: cylinder 3 is never
    // given one here, yet it is expected back with the table that drives cylinder 1.
    admisiones[1]->IdTipo = desk->ObtenerNuevoIdTipo();
    va->AnadirControlador(TValvula::kVariableLevantamiento, tabla->ObtenerPuertoSalida());
    admisiones[1]->AnadirControlador(TValvula::kVariableAngulo, pids[1]->ObtenerPuertoSalida());
    mariposa->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, pids[0]->ObtenerPuertoSalida());
    desk->ActualizarDibujo();
    importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    // The one link of an element: its variable and the kind and PID gain of what drives it.
    auto enlace = [](const auto& enlaces) -> std::tuple<int, std::string, float> {
        // Any count other than one is turned into a tuple with -1 and the count as text. A wrong
        // number of links thus shows in the failure message, and element 0 is never read from an
        // empty list.
        if (enlaces.size() != 1u)
            return {-1, "links: " + std::to_string(enlaces.size()), 0.0f};
        const auto* puerto = dynamic_cast<const TPuerto*>(enlaces[0]->Puerto);
        const TControlQuarix* p = puerto ? puerto->Propietario : nullptr;
        if (const auto* pid = dynamic_cast<const TControlador*>(p))
            return {enlaces[0]->Variable, "pid", pid->DatosPID[13]};
        return {enlaces[0]->Variable, dynamic_cast<const TTabla1D*>(p) ? "table" : "other", 0.0f};
    };
    std::map<std::int32_t, std::tuple<int, std::string, float>> admision;
    for (const TValvula* v : importado->BuscarObjetosPorTipo<TValvula>()) {
        const auto* ci = dynamic_cast<const TCilindro*>(v->ObtenerDepositoPrincipal());
        ASSERT_NE(ci, nullptr);
        if (v->Ubicacion == U::kUbicacionAdmision)
            admision[ci->NumId] = enlace(v->ObtenerControladores());
        else
            EXPECT_TRUE(v->ObtenerControladores().empty()) << ci->NumId;
    }
    using E = std::tuple<int, std::string, float>;
    // Comparing the whole map also checks that there is an entry for each of the three cylinders
    // and no more. The gain 11 identifies the second controller; the throttle valve below must
    // show 10, that of the first.
    EXPECT_EQ(admision, (std::map<std::int32_t, E>{{1, E{TValvula::kVariableLevantamiento, "table", 0.0f}},
                                                   {2, E{TValvula::kVariableAngulo, "pid", 11.0f}},
                                                   {3, E{TValvula::kVariableLevantamiento, "table", 0.0f}}}));
    const auto mariposas = importado->BuscarObjetosPorTipo<TValvulaMariposa>();
    ASSERT_EQ(mariposas.size(), 1u);
    EXPECT_EQ(enlace(mariposas[0]->ObtenerControladores()), (E{TValvulaMariposa::kVariableLevantamiento, "pid", 10.0f}));
    // External calculation without Matlab: the engine's and two cylinders' sensors.
    PedirCalculoExterno();
    // Has to follow PedirCalculoExterno, which fills CalcExternos as a whole and would set this
    // member back to its own value.
    ejecucion->CalcExternos.PermitirMatlab = 0;
    ejecucion->CalcExternos.ActuadorMasaInyectada = 1;
    ejecucion->CalcExternos.LeyLiberacionCalorExterna = 1;
    motor->SensoresDefinidos = true;
    Elegir(motor->Sensores[2], 2.0f, 0.0f);
    cilindros[2]->SensoresDefinidos = true;
    Elegir(cilindros[2]->Sensores[0], 1.0f, 0.001f);
    Elegir(cilindros[2]->Sensores[3], 5.0f, 0.1f);
    cilindros[0]->SensoresDefinidos = true;
    Elegir(cilindros[0]->Sensores[1], 0.5f, 0.0f);
    importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    // Sensors were switched on at indexes 0 and 2, that is cylinders 1 and 3; cylinder 2 must come
    // back without them.
    for (TCilindro* ci : importado->BuscarObjetosPorTipo<TCilindro>())
        EXPECT_EQ(ci->SensoresDefinidos, ci->NumId != 2) << ci->NumId;
    EXPECT_TRUE(importado->BuscarObjetosPorTipo<TMotor>().front()->Sensores[2].Activado);
}

// The desk after an import shows the same panel and background pixels as the project file of
// the same network opened on a desk: numbered pipes, straight and bent, between numbered ends
// and junctions.
TEST_F(IdaVueltaCasoTest, AnImportedDeskLooksLikeTheSameNetworkOpenedAsAProject)
{
    // A chain of nodes 1 to 6 joined by pipes 1 to 5. The ends lie at heights 100 and 160 by
    // turns, so the straight pipes slope, and the last node, at i = 4, is of kind 10 like the
    // first.
    TNodoBase* anterior = new TNodoSimple(desk, 80, 100, 10);
    anterior->NumId = 1;
    for (int i = 0; i < 5; ++i) {
        TNodoBase* siguiente = new TNodoSimple(desk, 200 + 130 * i, 100 + 60 * (i % 2), i == 4 ? 10 : 0);
        siguiente->NumId = i + 2;
        testsupport::TuboCaso(desk, anterior, siguiente, i + 1);
        anterior = siguiente;
    }
    auto* a = new TNodoSimple(desk, 150, 400, 10);
    auto* b = new TNodoSimple(desk, 650, 420, 10);
    a->NumId = 7;
    b->NumId = 8;
    TTubo* curvo = testsupport::TuboCaso(desk, a, b, 6);
    curvo->Rigido = false;
    // The ends lie at (150, 400) and (650, 420), so a straight pipe would pass x = 400 at height
    // 410. Centring it at 330 bends it by 80 pixels, enough to show in the picture.
    curvo->CentrarEnPunto(400, 330);
    desk->BuscarObjetosPorTipo<TEjecucion>().front()->Resultados.IntervaloMuestreo = 0.001f;
    desk->ActualizarDibujo();
    testsupport::LlenarCeros(*desk);
    // The steps of IdaVuelta are written out here because no second case file is wanted: what
    // counts is the look of the imported desk.
    EXPECT_EQ(std::vector<std::string>{}, TValidacionCaso(*desk).Validar().Mensajes());
    const std::string caso = Ruta("c.VETRA"), proyecto = Ruta("c.pcs");
    ASSERT_EQ(0, desk->GuardarFicheroDatos(caso));
    auto* importado = new TfrmDesk(caso, principal);
    principal->MostrarDesk(importado);
    ASSERT_EQ(importado->Objetos().size(), desk->Objetos().size());
    for (const TTubo* t : importado->BuscarObjetosPorTipo<TTubo>())
        EXPECT_EQ(t->Rigido, t->NumId != 6) << t->NumId;
    // The project is written from the imported desk, not from the original. Both desks compared
    // below then hold the same objects and differ only in the way they were opened.
    importado->EscribirObjetosPCS(proyecto, true, 1, 1);
    auto* abierto = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(abierto);
    ASSERT_EQ(abierto->Objetos().size(), importado->Objetos().size());
    // Both grabs are brought to one pixel format first, since QImage treats pictures of different
    // formats as different even where they look alike.
    auto pixeles = [](TfrmDesk* d) { return d->pnlFondo->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // Two null images would compare equal, so the background has to exist before the comparison
    // means anything.
    EXPECT_FALSE(importado->imgFondo().isNull());
    EXPECT_TRUE(importado->imgFondo() == abierto->imgFondo()) << "background";
    EXPECT_TRUE(pixeles(importado) == pixeles(abierto)) << "panel";
}

// A one-cylinder two-stroke engine with the injection model: an intake port and an exhaust
// rotary disc on the cylinder, a reed valve into the crankcase plenum.
TEST_F(IdaVueltaCasoTest, ATwoStrokeEngineWithPortsDiscAndReedValveComesBackByteForByte)
{
    using U = TUnionADepositoBase;
    auto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    ejecucion->Resultados.IntervaloMuestreo = 0.5f;
    ejecucion->Datos.Ciclos = 10.0f;
    auto* motor = new TMotor2T(desk, 700, 60);
    stDatosMotor& m = motor->Datos;
    m.ModeloCombustion = 1;
    m.ConstanteMezcla = 0.75f;
    m.TipoMotor = 0;
    m.MasaCombustible = 0.000025f;
    m.ParMaximaPotencia = 60.0f;
    m.Carrera = 0.05f;
    m.Diametro = 0.05f;
    // The whole numbers at the end run from 1 to 8 without repeating, so two of them exchanged on
    // reading would change the file.
    motor->SistemaInyeccion = {6.0f, 0.00014f, 0.7f, 1200.0f, 1, 2, 3, 4, 5, 6, 7, 8};
    motor->PulsosInyeccion = {{-10.0f, 0.25f, nullptr, nullptr}, {5.0f, 0.75f, nullptr, nullptr}};
    auto* cilindro = new TCilindro2T(desk, motor, 400, 300);
    cilindro->NumId = 1;
    auto* carter = new TDepositoVolCte(desk, 200, 300);
    carter->NumId = 1;
    carter->Datos.Volumen = 0.0005f;
    carter->Datos.PresionInicial = 1.0f;
    carter->Datos.TempInicial = 25.0f;
    auto* aire = new TNodoSimple(desk, 50, 300, 10);
    aire->NumId = 1;
    auto* lamina = static_cast<TLamina*>(carter->CrearUnionADeposito(TLamina::kTipo, U::kLadoIzquierdo, 0));
    lamina->NumId = 2;
    lamina->Datos.TipoModelo = 2;
    lamina->Datos.DensidadPetalo = 1900.0f;
    lamina->Datos.NumeroPetalos = 4;
    lamina->Datos.LongitudSalidaReal = 0.02f;
    lamina->Datos.DireccionApertura = 0;
    // Three coefficients one way and one the other: the lists differ in length, so each needs its
    // own count in the file.
    lamina->CdEntrantes = {0.1f, 0.2f, 0.3f};
    lamina->CdSalientes = {0.4f};
    auto* salidaCarter = static_cast<TNodoADeposito*>(carter->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoDerecho, 0));
    salidaCarter->NumId = 3;
    auto* lumbrera = static_cast<TLumbrera*>(
        cilindro->CrearUnionADeposito(TLumbrera::kTipo, U::kLadoIzquierdo, U::kUbicacionAdmision));
    lumbrera->NumId = 4;
    lumbrera->Datos = {0.02f, 0.03f, 0.004f, 0.005f, 0.01f, 0.035f};
    lumbrera->CoefDescarga = {{0.0f, 0.1f, 0.2f}, {0.01f, 0.5f, 0.6f}};
    auto* disco = static_cast<TDiscoRotativo*>(
        cilindro->CrearUnionADeposito(TDiscoRotativo::kTipo, U::kLadoDerecho, U::kUbicacionEscape));
    disco->NumId = 5;
    disco->Datos.DiametroReferencia = 0.03f;
    disco->Datos.ControlVelocidad = 1;
    disco->Datos.RelacionVelocidad = 0.5f;
    disco->CoefDescarga = {{0.0f, 0.0f, 0.0f}, {90.0f, 0.6f, 0.55f}, {180.0f, 0.0f, 0.0f}};
    auto* salida = new TNodoSimple(desk, 700, 300, 10);
    salida->NumId = 6;
    testsupport::TuboCaso(desk, aire, lamina, 1);
    testsupport::TuboCaso(desk, salidaCarter, lumbrera, 2);
    testsupport::TuboCaso(desk, disco, salida, 3)->DatosGenerales.TipoConducto = 2;
    // Index 1 is the second pipe created, the one from the crankcase plenum to the intake port.
    // The call needs the pipes laid above, and at() throws if there is no second one.
    motor->AsignarTuboRendVolumetrico(desk->BuscarObjetosPorTipo<TTubo>().at(1)->IdTubo);
    lamina->ResInstantLamina = {true, true};
    desk->BuscarObjetosPorTipo<TEjecucion>().front()->Resultados.IntervaloMuestreo = 0.001f;
    desk->ActualizarDibujo();

    TfrmDesk* importado = IdaVuelta();
    ASSERT_NE(importado, nullptr);
    // Searching for TMotor2T and not for TMotor makes the test fail if the engine came back as
    // another kind.
    const auto motores = importado->BuscarObjetosPorTipo<TMotor2T>();
    ASSERT_EQ(motores.size(), 1u);
    EXPECT_EQ(motores[0]->PulsosInyeccion.size(), 2u);
    const auto discos = importado->BuscarObjetosPorTipo<TDiscoRotativo>();
    ASSERT_EQ(discos.size(), 1u);
    EXPECT_EQ(discos[0]->Ubicacion, U::kUbicacionEscape);
    // The crankcase is a plenum with connections too; the cast shows that the disc returned to the
    // cylinder.
    EXPECT_NE(dynamic_cast<TCilindro2T*>(discos[0]->ObtenerDepositoPrincipal()), nullptr);
    const auto laminas = importado->BuscarObjetosPorTipo<TLamina>();
    ASSERT_EQ(laminas.size(), 1u);
    EXPECT_TRUE(laminas[0]->ResInstantLamina.Levantamiento);
}

} // namespace

namespace {

// The external-calculation sections of turbines, cylinders, venturis and connections list their
// elements in the order of the desk written from, the order in which their signals reach the
// external calculation: a desk that holds them in another order than their numbers is written,
// imported and written again byte for byte, each section in its order. (Every turbine has its
// entry, with no variable for the one that had none.) The two connections between plenums
// share their data, which the connections block gives once, where the first of them stands; the
// intake plenum's connection with sensors stands between them.
TEST_F(IdaVueltaCasoTest, ExternalCalculationSignalsKeepTheDesksOrder)
{
    testsupport::CasoCompleto(desk);
    for (TTurbina* t : desk->BuscarObjetosPorTipo<TTurbina>())
        t->SensoresDefinidos = true;
    std::vector<TNodoADeposito*> entre;
    TNodoADeposito* medida = nullptr;
    // The else belongs to the inner if. A connection with a second plenum goes into the list
    // whether it has sensors or not; among the rest, one with sensors is kept in medida, the last
    // found if there are several.
    for (TNodoADeposito* u : desk->BuscarObjetosPorTipo<TNodoADeposito>())
        if (u->ObtenerDepositoSecundario())
            entre.push_back(u);
        else if (u->SensoresDefinidos)
            medida = u;
    ASSERT_EQ(entre.size(), 2u);
    ASSERT_NE(medida, nullptr);
    // The first between plenums on the desk takes the second's data.
    entre[0]->CopiarDatos(entre[1]);
    entre[0]->SensoresDefinidos = true;
    // Copying the data does not bring the sensors along, so the flag and the slots are passed on
    // separately. Both connections then have the same sensor values and their lines in the file
    // differ by number only.
    entre[0]->Sensores = entre[1]->Sensores;
    // Returns the first element that meets the condition, or null. The list is taken by value, but
    // its elements are pointers to objects of the desk, so the result remains valid after the copy
    // is gone.
    auto primero = [](auto lista, auto cual) -> TObjeto* {
        const auto e = std::find_if(lista.begin(), lista.end(), cual);
        return e == lista.end() ? nullptr : *e;
    };
    const auto venturis = desk->BuscarObjetosPorTipo<TVenturi>();
    TObjeto* delante[] = {
        primero(desk->BuscarObjetosPorTipo<TTurbina>(), [](const TTurbina* t) { return t->NumTurbina == 2; }),
        primero(desk->BuscarObjetosPorTipo<TCilindro>(), [](const TCilindro* c) { return c->NumId == 1; }),
        primero(venturis, [&](const TVenturi* v) {
            // Picks the venturi with the lowest number by comparing it with all of them, without
            // relying on which numbers the prepared network uses.
            return std::all_of(venturis.begin(), venturis.end(), [v](const TVenturi* o) { return v->NumId <= o->NumId; });
        }),
        medida,
        entre[1],
    };
    for (TObjeto* o : delante) {
        ASSERT_NE(o, nullptr);
        // Moves the object to the end of the desk's order. With turbines 2 and 3, bringing 2 to
        // the front leaves 3 ahead of it. The sequence of the list matters for the connections:
        // medida first and entre[1] after it give entre[0], medida, entre[1].
        o->BringToFront();
    }
    ui->answerEveryBox = platform::IDNO;
    ASSERT_NE(IdaVuelta(), nullptr);
    // Each section in the desk's order: turbine 3 before 2, cylinder and venturi 2 before 1, the
    // connections between plenums on both sides of the other.
    const std::string texto = Leer(Ruta("a.VETRA"));
    // The newline at the start ties the number to the beginning of a line; without it, the text
    // for connection 2 would also be found inside a line for connection 12.
    auto linea = [](const TObjeto* u) { return "\n" + std::to_string(u->NumId) + " 1  0 2.500000e+00"; };
    const std::pair<std::string, std::string> pares[] = {
        {"\n3 2  0 5.000000e-01 2.500000e-01", "\n2 2  0 5.000000e-01 2.500000e-01"},
        {"\n2 2  0 1.000000e+00 1.000000e-03", "\n1 2  0 1.000000e+00 1.000000e-03"},
        {"\n2 2  2 4.000000e+00 1.250000e-01", "\n1 2  2 4.000000e+00 1.250000e-01"},
        {linea(entre[0]), linea(medida)},
        {linea(medida), linea(entre[1])}};
    for (const auto& [antes, despues] : pares) {
        // A search without result gives npos, the largest value. Asserting first reports a missing
        // line by its text and not as a puzzling comparison of positions. The last two pairs
        // together check the order of three lines.
        ASSERT_NE(texto.find(antes), std::string::npos) << antes;
        EXPECT_LT(texto.find(antes), texto.find(despues)) << antes;
    }
}

} // namespace
