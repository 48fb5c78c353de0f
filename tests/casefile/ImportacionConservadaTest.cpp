// What the importer accepts, the desk keeps: a value the element's record cannot hold, a link
// its element refuses, a side that is no side or a place outside the drawing area is handled
// on the way in, so that the project saved from the imported desk opens as the same desk and
// writes the same case file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include <QFile>
#include <QTemporaryDir>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Lumbrera.h"
#include "model/Controlador.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Sensor.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::CasoPrueba;
using testsupport::Entrada;
using testsupport::Entradas;

namespace {

// What a desk shows of itself: its elements (kind, number, centre) and its case file.
struct stVista {
    std::vector<std::tuple<std::int16_t, std::int32_t, int, int>> Elementos;
    std::string Caso;
};

class ImportacionConservadaTest : public testsupport::DeskFixture {
protected:
    std::string Ruta(const char* nombre) const { return PathFromQ(dir.filePath(QString::fromUtf8(nombre))); }

    TfrmDesk* Importar(const std::string& texto)
    {
        return ImportarCaso(Ruta("caso.VETRA"), texto);
    }

    // The desk saved as a project and the project opened on a new desk.
    TfrmDesk* Reabrir(TfrmDesk* d)
    {
        const std::string f = Ruta("caso.PCS");
        EXPECT_TRUE(d->GuardarFicheroPCS(f));
        auto* abierto = new TfrmDesk(f, principal);
        principal->MostrarDesk(abierto);
        return abierto;
    }

    static stVista Vista(TfrmDesk* d)
    {
        stVista v;
        for (const TObjeto* o : d->Objetos())
            v.Elementos.emplace_back(o->TipoObjeto, o->NumId, o->Left() + o->Width() / 2, o->Top() + o->Height() / 2);
        std::sort(v.Elementos.begin(), v.Elementos.end());
        TGestorEscrituraFicheros escritor(*d);
        escritor.Comprobar();
        if (!escritor.HayErrores()) {
            escritor.Componer("caso.VETRA");
            v.Caso = escritor.Texto();
        }
        return v;
    }

    // Imported, saved and reopened: the same elements at the same places, the same case file.
    TfrmDesk* IdaYVuelta(const std::string& texto)
    {
        TfrmDesk* d = Importar(texto);
        const stVista importado = Vista(d);
        const stVista reabierto = Vista(Reabrir(d));
        EXPECT_EQ(importado.Elementos, reabierto.Elementos);
        EXPECT_EQ(importado.Caso, reabierto.Caso);
        return d;
    }

    // One plenum with one connection (node 1) that takes the single entry of block V, the
    // plenum and the connection placed as given.
    static CasoPrueba CasoConUnion(const std::string& entrada, const std::string& coordenadas)
    {
        CasoPrueba c;
        c.Uniones = "1\n" + Entrada("VALVULA", 1, entrada);
        c.Depositos = "1\n0\n0\n0\n" + Entrada("DEPOSITO", 1, "0\n0 1\n1.0e-03 1.0 25.0");
        c.Nodos = "1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "11\n1\n1\n1");
        c.Coordenadas = coordenadas;
        return c;
    }

    QTemporaryDir dir;
};

// Turbine rotors, stators and ports belong on a turbine or a cylinder: on a plain plenum the
// file is damaged and refused whole.
TEST_F(ImportacionConservadaTest, AConnectionItsVolumeDoesNotTakeIsADamagedFile)
{
    struct Caso {
        const char* que;
        const char* entrada;
        bool tomada;
    } casos[] = {
        {"turbine rotor", "8 0.8 0.7 0.03", false},
        {"turbine stator", "7 0.8 0.7 0.03", false},
        {"port", "4 1 2 3 4 5 6 0", false},
        {"node to plenum", "0 1.0 1.0 0", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string texto = CasoConUnion(c.entrada, "\n400 300\n\n500 300 1 1\n\n\n50 50\n").Componer();
        if (!c.tomada) {
            ui->ExpectBoxEndingWith(LoadStr(6454));
            EXPECT_TRUE(Importar(texto)->Objetos().empty());
            ui->CheckBoxes();
            continue;
        }
        TfrmDesk* d = IdaYVuelta(texto);
        const auto depositos = d->BuscarObjetosPorTipo<TDepositoVolCte>();
        ASSERT_EQ(depositos.size(), 1u);
        const auto uniones = d->BuscarObjetosPorTipo<TUnionADepositoBase>();
        ASSERT_EQ(uniones.size(), 1u);
        EXPECT_EQ(uniones[0]->ObtenerDepositoPrincipal(), depositos[0]);
    }
}

// A side is the left (1) or the right (0) border: anything else is one damaged-file error,
// not a box at every layout of the plenum.
TEST_F(ImportacionConservadaTest, ASideOtherThanLeftOrRightIsADamagedFile)
{
    for (const char* lado : {"0", "1", "2", "-1", "256"}) {
        SCOPED_TRACE(lado);
        const bool valido = std::string(lado) == "0" || std::string(lado) == "1";
        if (!valido)
            ui->ExpectBoxEndingWith(LoadStr(6454));
        TfrmDesk* d = IdaYVuelta(
            CasoConUnion("0 1.0 1.0 0", std::string("\n400 300\n\n500 300 ") + lado + " 1\n\n\n50 50\n").Componer());
        ui->CheckBoxes();
        EXPECT_EQ(d->BuscarObjetosPorTipo<TUnionADepositoBase>().size(), valido ? 1u : 0u);
    }
}

// A rack position is kept in the turbine's record as a float and read back as an integer:
// one that does not come back the same is a damaged file, and nothing is replaced.
TEST_F(ImportacionConservadaTest, ARackPositionTheRecordCannotKeepIsADamagedFile)
{
    QFile f(QStringLiteral(QUARIX_TEST_DATA_DIR "/corpus/project-loses-elements-turbine-rack.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::string base = f.readAll().toStdString();
    // The turbine, the run settings and the turbo group each have their place.
    const std::string lugares = "COORDENADAS\n\n\n50 50\n";
    ASSERT_NE(base.find(lugares), std::string::npos);
    base.replace(base.find(lugares), lugares.size(), "COORDENADAS\n\n200 200\n\n50 50\n100 300\n");
    const std::string marca = " 2147483647 ";
    ASSERT_NE(base.find(marca), std::string::npos);
    struct Caso {
        const char* rack;
        bool valido;
    } casos[] = {{"2147483647", false}, {"16777217", false}, {"-2147483647", false},
                 {"16777216", true},    {"-2147483648", true}, {"15", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rack);
        std::string texto = base;
        texto.replace(texto.find(marca), marca.size(), std::string(" ") + c.rack + " ");
        if (!c.valido)
            ui->ExpectBoxEndingWith(LoadStr(6454));
        TfrmDesk* d = IdaYVuelta(texto);
        ui->CheckBoxes();
        const auto turbinas = d->BuscarObjetosPorTipo<TTurbina>();
        ASSERT_EQ(turbinas.size(), c.valido ? 1u : 0u);
        if (c.valido) {
            EXPECT_EQ(turbinas[0]->Mapa->Curvas.front()->PosicionRack, std::stoi(c.rack));
        }
    }
}

// n values of 1, each followed by a blank.
std::string Unos(int n)
{
    std::string t;
    for (int i = 0; i < n; ++i)
        t += "1 ";
    return t;
}

// A run with a four-stroke engine of n cylinders and the ACT combustion model, whose
// injection system has the given number of nozzle orifices; with two cylinders, the phasing
// value, then two numbers (a firing order when the phasing is constant, phase angles when it
// is not).
CasoPrueba CasoMotor(int cilindros, const std::string& orificios, const std::string& desfase = "1")
{
    CasoPrueba c;
    c.Ejecucion = "0 1.0 2.0 1.013 25.0 0 0\n1 0 0 0\n0";
    c.Motor = "1 0.5\n" + std::to_string(cilindros) + "\n1000 1 0.0001 0\n0 1\n0\n0 0.001\n" + Unos(3) + "0\n" +
              Unos(21) + "\n0\n" + Unos(19) + Unos(4) + "\n<DATOS_ACT>\n" + orificios + " " + Unos(11) +
              "\n0\n</DATOS_ACT>\n" + (cilindros >= 2 ? desfase + " 1 2\n" : "") + "0\n" + (cilindros >= 2 ? "0\n0\n" : "");
    return c;
}

// Two closed ends joined by a pipe of the duct type, with its cylinder-head flag when the
// type is a port, and a wall at constant temperature: nothing more is read for it.
CasoPrueba CasoTubo(const std::string& tipo, const std::string& culata = "")
{
    CasoPrueba c;
    c.Tubos = "1\n" + Entrada("TUBO", 1, "1 2 0 1 0 0 0 1 0 \n " + tipo + " 1 1 \n0 1\n1.0e-02 2\n2 9.0e-01\n3.0e-02 " + culata);
    c.Nodos = "2\n2\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"3", "3"});
    return c;
}

// A PID controller, control number 1, that drives the links of the other cases.
const std::string kControlador = "1\n" + Entrada("CONTROLADOR", 1, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 0");

// A turbo group with a turbine on plenum 1 (turbine own number 1), whose data follow the
// turbine type and wheel diameter; the group has the given controller links.
CasoPrueba CasoTurbina(const std::string& datos, const std::string& enlacesGrupo = "0")
{
    CasoPrueba c;
    c.Depositos = "1\n1\n0\n0\n" + Entrada("DEPOSITO", 1, "2\n1\n0 1\n1e-3 1 20\n" + datos + "\n1.0", "Turbina 1");
    c.Turbogrupos = "1\n" + Entrada("TURBOGRUPO", 1, "1.0e+05 1 0 0 1 1 " + enlacesGrupo + "\n1");
    c.Controladores = kControlador;
    return c;
}

// A link's driven variable as the file carries it.
std::int64_t PrimerEnlace(const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces)
{
    return enlaces.empty() ? -1000 : enlaces.front()->Variable;
}

// Every integer the importer reads into a field narrower than the file's 32-bit integers (a
// byte, a small integer, a yes/no or a float) is kept only when the field holds it exactly:
// the values at the edges of the field are kept and written back, the values just past them
// are a damaged file, not a changed value with another sign in the next case file written.
TEST_F(ImportacionConservadaTest, AnIntegerItsFieldCannotHoldExactlyIsADamagedFile)
{
    using Leer = std::function<std::int64_t(TfrmDesk*)>;
    struct Caso {
        const char* campo;
        std::function<CasoPrueba(const std::string&)> caso;
        std::vector<const char*> dentro, fuera;
        Leer leer;  // the value the desk keeps, as the file writes it
    };
    auto primero = [](auto lista) { return lista.empty() ? nullptr : lista.front(); };
    const Caso casos[] = {
        {"nozzle orifices (float)", [](const std::string& v) { return CasoMotor(0, v); },
         {"16777216", "-16777216", "3"}, {"16777217", "-16777217", "2147483647"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TMotor>())->SistemaInyeccion.NumOrificios); }},
        {"cylinder phasing (yes/no)", [](const std::string& v) { return CasoMotor(2, "3", v); },
         {"0", "1"}, {"2", "256", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TMotor>())->DesfaseConstante); }},
        {"duct type (signed byte)", [](const std::string& v) { return CasoTubo(v); },
         {"127", "-128"}, {"128", "255", "-129"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TTubo>())->DatosGenerales.TipoConducto); }},
        {"cylinder-head flag (yes/no)", [](const std::string& v) { return CasoTubo("3", v); },
         {"0", "1"}, {"2", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TTubo>())->DatosGenerales.DatosDeCulata); }},
        {"reference diameter active (yes/no)", [](const std::string& v) { return CasoConUnion("0 1.0 1.0 " + v, ""); },
         {"0"}, {"2", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TNodoADeposito>())->Datos.DiametroReferenciaActivo); }},
        {"cam valve speed control (byte)",
         [](const std::string& v) { return CasoConUnion("1 0.03 0 2.0 10.0 0.031 0.0 0 1.0 " + v + " 0", ""); },
         {"2", "255"}, {"257", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TValvula>())->Datos.ControlVelocidad); }},
        {"waste-gate actuation (byte)",
         [](const std::string& v) { return CasoConUnion("6 0 " + Unos(11) + v, ""); },
         {"0", "255"}, {"256", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TValvulaWasteGate>())->Datos.TipoActuacion); }},
        {"variable-volume speed control (byte)",
         [](const std::string& v) {
             CasoPrueba c;
             c.Depositos = "1\n0\n0\n0\n" + Entrada("DEPOSITO", 1, "1\n0 1\n1.0 20.0 " + Unos(6) + v);
             return c;
         },
         {"2", "255"}, {"257", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TDepositoVolVariable>())->Datos.ControlRegimen); }},
        {"turbine type (byte)", [](const std::string& v) { return CasoTurbina(v + " 0.04"); },
         {"1", "255"}, {"257", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TTurbina>())->Tipo); }},
        {"turbine efficiency method (byte)", [](const std::string& v) { return CasoTurbina("0 0.04 " + v); },
         {"0", "255"}, {"256", "-1"},
         [&](TfrmDesk* d) { return std::int64_t(primero(d->BuscarObjetosPorTipo<TTurbina>())->Datos.ModoRendimiento); }},
        {"turbine link variable (byte)", [](const std::string& v) { return CasoTurbina("2 0.04 1 1 1 1 0 1 " + v + " 1"); },
         {"0", "255"}, {"256", "-1"},
         [&](TfrmDesk* d) { return PrimerEnlace(primero(d->BuscarObjetosPorTipo<TTurbina>())->ObtenerControladores()); }},
        {"turbo group link variable (byte)", [](const std::string& v) { return CasoTurbina("1 0.04", "1 " + v + " 1"); },
         {"0", "255"}, {"256", "-1"},
         [&](TfrmDesk* d) { return PrimerEnlace(primero(d->BuscarObjetosPorTipo<TTurboGrupo>())->ObtenerControladores()); }},
        // The sensed variable is written as a signed byte less one.
        {"sensed variable (signed byte, less one)",
         [](const std::string& v) {
             CasoPrueba c;
             c.Sensores = "1\n" + Entrada("SENSOR", 1, "0 " + v + "\n0.01 1.5");
             return c;
         },
         {"126", "-129"}, {"127", "-130", "254"},
         [&](TfrmDesk* d) { return std::int64_t(std::int8_t(primero(d->BuscarObjetosPorTipo<TSensor>())->TipoSensor)) - 1; }},
    };
    for (const Caso& c : casos) {
        for (const char* v : c.dentro) {
            SCOPED_TRACE(std::string(c.campo) + " = " + v + " (kept)");
            ui->boxes.clear();
            TfrmDesk* d = IdaYVuelta(c.caso(v).Componer());
            // A file refused leaves nothing to look at.
            ASSERT_TRUE(ui->boxes.empty()) << ui->boxes.front().text;
            EXPECT_EQ(c.leer(d), std::stoll(v));
        }
        for (const char* v : c.fuera) {
            SCOPED_TRACE(std::string(c.campo) + " = " + v + " (refused)");
            ui->boxes.clear();
            ui->ExpectBoxEndingWith(LoadStr(6454));
            Importar(c.caso(v).Componer());
            ui->CheckBoxes();
        }
    }
}

// Points outside the drawing area are brought to its edge, as the project reader brings
// stored centres; an element whose centre is inside but nearer the edge than half its size is
// moved until it lies whole within the area. A point well inside stays where it is.
// An injection pulse names the control elements that drive its angle and its mass: 0 is none,
// a control element the file holds drives it, any other number refuses the file at its line.
TEST_F(ImportacionConservadaTest, AnInjectionPulsesControlElementsAreOnesTheFileHolds)
{
    for (const char* control : {"0", "1", "2"}) {
        SCOPED_TRACE(control);
        CasoPrueba caso = CasoMotor(0, "3");
        const std::string sinPulsos = "\n0\n</DATOS_ACT>";
        ASSERT_NE(caso.Motor.find(sinPulsos), std::string::npos);
        caso.Motor.replace(caso.Motor.find(sinPulsos), sinPulsos.size(),
                           std::string("\n1\n10.0 0.5 0 ") + control + "\n</DATOS_ACT>");
        caso.Controladores = kControlador;
        const bool tomado = std::string(control) != "2";
        if (!tomado)
            ui->ExpectBoxEndingWith("control element 2" + LoadStr(34100));
        TfrmDesk* d = Importar(caso.Componer());
        ui->CheckBoxes();
        const auto motores = d->BuscarObjetosPorTipo<TMotor>();
        ASSERT_EQ(motores.size(), tomado ? 1u : 0u);
        if (!tomado)
            continue;
        ASSERT_EQ(motores[0]->PulsosInyeccion.size(), 1u);
        const stDatosPulsoInyeccionMotor& p = motores[0]->PulsosInyeccion[0];
        EXPECT_EQ(p.ControladorAngulo, nullptr);
        const auto pid = d->BuscarObjetosPorTipo<TControlador>();
        ASSERT_EQ(pid.size(), 1u);
        const TObjeto* salida = pid[0]->ObtenerPuertoSalida();
        EXPECT_EQ(p.ControladorMasa, std::string(control) == "1" ? salida : nullptr);
    }
}

TEST_F(ImportacionConservadaTest, PlacesAreBroughtIntoTheAreaSoReopeningMovesNothing)
{
    CasoPrueba caso = CasoConUnion("0 1.0 1.0 0", "");
    caso.Nodos = "5\n3\n0\n1\n1\n0\n0\n0\n0\n0\n" +
                 Entradas("NODO", {"11\n1\n1\n1", "1\n1.5 30.0 1.0 0\n0.25 0.75", "10\n2.0", "0\n0.5", "3"});
    caso.Coordenadas = "\n40 40\n\n500 300 1 1\n10 10 0 0\n-500 210 0 0\n99999 220 0 0\n300 200 0 0\n\n\n600 -40\n";
    TfrmDesk* d = IdaYVuelta(caso.Componer());
    const int ancho = d->RangoHorizontal(), alto = d->RangoVertical();
    ASSERT_GE(d->Objetos().size(), 6u);
    bool quieto = false;
    for (const TObjeto* o : d->Objetos()) {
        EXPECT_GE(o->Left(), 0) << o->TipoObjeto << " " << o->NumId;
        EXPECT_GE(o->Top(), 0) << o->TipoObjeto << " " << o->NumId;
        EXPECT_LE(o->Left() + o->Width(), ancho) << o->TipoObjeto << " " << o->NumId;
        EXPECT_LE(o->Top() + o->Height(), alto) << o->TipoObjeto << " " << o->NumId;
        quieto = quieto || (o->Left() + o->Width() / 2 == 300 && o->Top() + o->Height() / 2 == 200);
    }
    EXPECT_TRUE(quieto) << "the node at (300, 200) moved";
}

// A point at either end of the integers lies far outside the drawing area: the element comes
// to the nearest edges, as from any other point outside the area, its box worked out from the
// point without overflowing.
TEST_F(ImportacionConservadaTest, PointsAtTheEndsOfTheIntegersComeToTheNearestEdges)
{
    struct Caso {
        const char* x;
        const char* y;
        bool izquierda, arriba;
    } casos[] = {{"-2147483648", "-2147483648", true, true},
                 {"2147483647", "2147483647", false, false},
                 {"-2147483647", "2147483646", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        CasoPrueba caso;
        caso.Nodos = "1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "3");
        caso.Coordenadas = std::string("\n") + c.x + " " + c.y + " 1 1\n50 50\n";
        TfrmDesk* d = IdaYVuelta(caso.Componer());
        const auto nodos = d->BuscarObjetosPorTipo<TNodoSimple>();
        ASSERT_EQ(nodos.size(), 1u);
        const TObjeto* n = nodos[0];
        EXPECT_EQ(c.izquierda ? n->Left() : n->Left() + n->Width(), c.izquierda ? 0 : d->RangoHorizontal());
        EXPECT_EQ(c.arriba ? n->Top() : n->Top() + n->Height(), c.arriba ? 0 : d->RangoVertical());
    }
}

} // namespace
