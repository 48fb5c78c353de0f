// Every number the case file gets is one the engine can have, whatever its source: an infinity
// or a NaN in a project reopened or in a library object dropped on a desk is refused by the
// check, naming the element and the row, and the desk's dialog shows the cell red; one the check
// did not see stops the writer itself. A point along a pipe lies on it, as the case file holds
// both. A turbine map's rack positions, a 1-D table's points and a map's reference temperature
// hold what their quantities hold. Whatever is refused leaves no file.
//
// What the reader of a project or a library object and the dialogs make of such values is what
// these tests look at; the kinds' rows themselves are walked by FilasLimitadasTest.
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "MapaCompresorPrueba.h"
#include "TuboCaso.h"
#include "casefile/NombresElementos.h"
#include "casefile/ValidacionCaso.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/ValvulaWasteGate.h"
#include "platform/CFormat.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr float kInfinito = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

std::string Etiqueta(int mensaje) { return Trim(LoadStr(mensaje)); }

// A network the check passes: atmosphere end 1, pipe 1, the union of two pipes 2, pipe 2, and
// the connection 3 to plenum 1.
struct stRed {
    TTubo* Tubo1;
    TNodoSimple* Union;
    TTubo* Tubo2;
    TDepositoVolCte* Deposito;
};

stRed Red(TfrmDesk* desk)
{
    TEjecucion* e = desk->BuscarObjetosPorTipo<TEjecucion>().at(0);
    e->Resultados.IntervaloMuestreo = 1;
    e->Datos.PresionAmbiente = 1;
    e->Datos.Ciclos = 1;
    auto* extremo = new TNodoSimple(desk, 100, 300, 10);
    extremo->NumId = 1;
    auto* union_ = new TNodoSimple(desk, 250, 300, 0);
    union_->AsignarMaxTubos();
    union_->NumId = 2;
    auto* deposito = new TDepositoVolCte(desk, 500, 300);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.001f;
    TUnionADepositoBase* conexion = deposito->CrearUnionADeposito(
        TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho, TUnionADepositoBase::kUbicacionDeposito);
    conexion->NumId = 3;
    TTubo* tubo1 = testsupport::TuboCaso(desk, extremo, union_, 1);
    TTubo* tubo2 = testsupport::TuboCaso(desk, union_, conexion, 2);
    testsupport::LlenarCeros(*desk);
    return {tubo1, union_, tubo2, deposito};
}

class NumerosCasoTest : public testsupport::DeskFixture {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            lista += FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText()) + "\n";
            if (alMostrar)
                alMostrar();
            return mrOk;
        });
    }
    std::string Ruta(const char* nombre) const { return PathFromQ(dir.filePath(QString::fromUtf8(nombre))); }

    // Writes the desk's case file: its result, and the lines of the message window that say an
    // element holds values it cannot have (each once, sorted).
    int Escribir(TfrmDesk* d, std::set<std::string>& valores, bool preguntando = false)
    {
        lista.clear();
        QFile::remove(dir.filePath("caso.VETRA"));
        // Asked for the file's name, as Save > Data file asks; or given it, as a study gives it.
        if (preguntando)
            ui->AnswerSaveFile(Ruta("caso.VETRA"));
        const int resultado = d->GuardarFicheroDatos(preguntando ? std::string() : Ruta("caso.VETRA"));
        valores.clear();
        for (const QString& l : ToQ(lista).split(QLatin1Char('\n')))
            if (l.contains(QStringLiteral("holds values it cannot have")))
                valores.insert(FromQ(l.trimmed().remove(0, l.trimmed().startsWith(QStringLiteral("- ")) ? 2 : 0)));
        return resultado;
    }
    bool Escrito() const { return QFile::exists(dir.filePath("caso.VETRA")); }

    std::string lista;
    std::function<void()> alMostrar;
    QTemporaryDir dir;
};

// The same values in a pipe's, a union's and a plenum's fields, a free row among them, reach a
// desk from a project saved and reopened and from a library object dropped on a desk: each
// element gets its line naming its rows, no file is written, and the pipe's dialog shows the
// cells red.
TEST_F(NumerosCasoTest, AnInfinityOrANaNFromAProjectOrTheLibraryIsRefusedNamingElementAndRow)
{
    TfrmDesk* origen = NuevoDesk();
    const stRed red = Red(origen);
    std::set<std::string> valores;
    ASSERT_EQ(Escribir(origen, valores), 0) << lista;
    red.Tubo1->DatosGenerales.TempInicialGas = kNaN;
    red.Tubo1->DatosGenerales.VelocidadInicial = kInfinito;
    red.Union->Datos.EspesorPared = -kInfinito;
    red.Deposito->Datos.TempInicial = kNaN;
    const std::string biblioteca = Ruta("red.PCS");
    origen->DeseleccionarTodo();
    for (TObjeto* o : {static_cast<TObjeto*>(red.Tubo1), static_cast<TObjeto*>(red.Tubo2),
                       static_cast<TObjeto*>(red.Union), static_cast<TObjeto*>(red.Deposito)})
        o->AsignarSeleccionado(true);
    for (TNodoBase* n : {red.Tubo1->NodoIzquierdo, red.Tubo2->NodoDerecho})
        n->AsignarSeleccionado(true);
    origen->EscribirObjetosPCS(biblioteca, false, -9999, -9999);

    struct stFuente {
        const char* nombre;
        std::function<TfrmDesk*()> desk;
    };
    const stFuente fuentes[] = {
        {"the project saved and reopened",
         [&] {
             const std::string proyecto = Ruta("red.PCS2.PCS");
             EXPECT_TRUE(origen->GuardarFicheroPCS(proyecto));
             auto* d = new TfrmDesk(proyecto, principal);
             principal->MostrarDesk(d);
             return d;
         }},
        {"the network dropped from the library on a new project",
         [&] {
             TfrmDesk* d = NuevoDesk();
             Red(d);  // its run settings, and a network of its own beside
             for (TObjeto* o : d->Objetos())
                 if (!dynamic_cast<TEjecucion*>(o))
                     o->NumId += 10;
             testsupport::SoltarObjetoBiblioteca(d, biblioteca, 900, 900);
             return d;
         }},
    };
    for (const stFuente& fuente : fuentes) {
        SCOPED_TRACE(fuente.nombre);
        TfrmDesk* d = fuente.desk();
        // The elements holding the values, by what they hold.
        TTubo* tubo = nullptr;
        TNodoSimple* union_ = nullptr;
        TDepositoVolCte* deposito = nullptr;
        for (TObjeto* o : d->Objetos()) {
            if (auto* t = dynamic_cast<TTubo*>(o); t && std::isinf(t->DatosGenerales.VelocidadInicial))
                tubo = t;
            if (auto* n = dynamic_cast<TNodoSimple*>(o); n && std::isinf(n->Datos.EspesorPared))
                union_ = n;
            if (auto* p = dynamic_cast<TDepositoVolCte*>(o); p && std::isnan(p->Datos.TempInicial))
                deposito = p;
        }
        ASSERT_TRUE(tubo && union_ && deposito) << "the values arrived";
        EXPECT_EQ(Escribir(d, valores), 1);
        EXPECT_FALSE(Escrito());
        // Each element named as every line of the check names it.
        TValidacionCaso validacion(*d);
        validacion.Validar();
        const TNombresElementos nombres(validacion.Recogida());
        const auto linea = [&nombres](TObjeto& o, const std::string& filas) {
            return "ERROR: " + nombres.Nombre(o) + " holds values it cannot have: " + filas;
        };
        EXPECT_EQ(valores, (std::set<std::string>{
                               linea(*tubo, Etiqueta(2805) + "; " + Etiqueta(2843)),
                               linea(*union_, Etiqueta(22010)),
                               linea(*deposito, Etiqueta(2602)),
                           }))
            << lista;
        // The pipe's dialog shows both cells red.
        int rojas = 0;
        ui->OnDialog("TfrmDefinirDatosTubo", [&](QDialog* dialogo) {
            for (TAdvStringGrid* sg : dialogo->findChildren<TAdvStringGrid*>())
                for (int etiqueta : {2805, 2843})
                    if (const int fila = FilaEtiquetada(*sg, etiqueta); fila >= 0)
                        rojas += sg->EstaFueraDeLimites(1, fila);
            return mrCancel;
        });
        ui->ChooseMenuEntry("mnuDefinirTubo");
        d->AbrirMenuContextual(tubo);
        EXPECT_EQ(rojas, 2);
    }
}

// A value the check did not see (changed while its window was open) reaching the writer stops
// it: the error names what the file would hold and where, no file is written and the desk does
// not take the file as written.
TEST_F(NumerosCasoTest, TheWriterItselfRefusesANumberThatIsNone)
{
    TfrmDesk* d = NuevoDesk();
    const stRed red = Red(d);
    new TControlador(d, 700, 100);  // a controller whose input is not wired: a warning, a window
    std::set<std::string> valores;
    for (float valor : {kInfinito, kNaN}) {
        red.Tubo2->DatosGenerales.VelocidadInicial = 0;
        alMostrar = [&] { red.Tubo2->DatosGenerales.VelocidadInicial = valor; };
        ui->ExpectBox("The case file has not been written: it would hold " + CFormat("%e", double(valor)) +
                      ", which is no number, in <BLOQUE_IV id='TUBOS'> <TUBO id='2'>.");
        EXPECT_EQ(Escribir(d, valores, true), 1);
        ui->CheckBoxes();
        EXPECT_FALSE(Escrito());
        EXPECT_FALSE(d->TextoEstado.contains(ToQ(LoadStr(30000)))) << "never said written";
    }
    alMostrar = nullptr;
    red.Tubo2->DatosGenerales.VelocidadInicial = 0;
    EXPECT_EQ(Escribir(d, valores, true), 0);
    EXPECT_TRUE(Escrito());
    EXPECT_TRUE(d->TextoEstado.contains(ToQ(LoadStr(30000))));
}

// A waste-gate's distance from its control pipe's left end, a control sensor's position on the
// pipe it measures and a pipe's external-calculation sensors lie on that pipe, as the case file
// holds both: at 0 and at the pipe's length they pass; just past it, or once the pipe is
// shortened below the value, the check refuses the element, naming the pipe. The line gives the
// value with the digits that tell it from the pipe's end (0.1700001 on a pipe 0.17 long, not
// 0.17), in the row's units.
TEST_F(NumerosCasoTest, APositionAlongAPipeLiesOnIt)
{
    TfrmDesk* d = NuevoDesk();
    const stRed red = Red(d);
    TTubo* tubo = red.Tubo1;  // 1 m long
    auto* valvula = static_cast<TValvulaWasteGate*>(red.Deposito->CrearUnionADeposito(
        TValvulaWasteGate::kTipo, TUnionADepositoBase::kLadoIzquierdo, TUnionADepositoBase::kUbicacionDeposito));
    valvula->NumId = 4;
    auto* extremo = new TNodoSimple(d, 700, 500, 10);
    extremo->NumId = 5;
    testsupport::TuboCaso(d, extremo, valvula, 3);
    valvula->AsignarTuboControl(tubo->IdTubo);
    auto* sensor = new TSensor(d, 300, 60);
    sensor->TipoSensor = 2;
    static_cast<TPuertoEntrada*>(sensor->ObtenerPuertoEntrada())->AsignarPuertoSalida(tubo);
    tubo->Sensores.push_back({});
    testsupport::LlenarCeros(*d);

    struct stPosicion {
        const char* nombre;
        float* campo;
        std::function<std::string(const std::string& valor, const std::string& largo)> linea;
        long double factor;
    };
    const stPosicion posiciones[] = {
        {"waste-gate", &valvula->Datos.DistanciaExtremoIzquierdo,
         [](const std::string& v, const std::string& l) {
             return "Waste-gate valve number 4 holds values it cannot have: " + Etiqueta(3502) + ": " + v +
                    ", not on Duct number 1, which is " + l + " long";
         },
         1000},
        {"control sensor", &sensor->PosicionSensor,
         [](const std::string& v, const std::string& l) {
             return "Sensor number 1 holds values it cannot have: " + Etiqueta(23113) + ": " + v +
                    ", not on Duct number 1, which is " + l + " long";
         },
         1},
        {"pipe's sensor", &tubo->Sensores.front().Distancia,
         [](const std::string& v, const std::string& l) {
             return "Duct number 1 holds values it cannot have: " + Etiqueta(5008) + " in the sensors list: " + v +
                    ", the pipe's length being " + l;
         },
         1000},
    };
    struct stCaso {
        const char* nombre;
        float metros;
        float largo;  // the pipe's length, in m
        bool refusado;
        // The line's value and length, in m and in mm.
        const char* enMetros[2];
        const char* enMilimetros[2];
    };
    const stCaso casos[] = {
        {"at the left end", 0, 1, false, {}, {}},
        {"at the right end", 1, 1, false, {}, {}},
        {"just past it", 1.000001f, 1, true, {"1.000001", "1"}, {"1000.001", "1000"}},
        {"just past a pipe 0.17 long", 0.1700001f, 0.17f, true, {"0.1700001", "0.17"}, {"170.0001", "170"}},
        {"before it", -0.001f, 1, true, {"-0.001", "1"}, {"-1", "1000"}},
        {"a millionth before it", -0.000001f, 1, true, {"-0.000001", "1"}, {"-0.001", "1000"}},
        {"on a pipe shortened below it", 0.8f, 0.5f, true, {"0.8", "0.5"}, {"800", "500"}},
    };
    for (const stPosicion& p : posiciones)
        for (const stCaso& c : casos) {
            SCOPED_TRACE(std::string(p.nombre) + " " + c.nombre);
            tubo->Tramos = {{c.largo, 0.05f}};
            *p.campo = c.metros;
            std::set<std::string> esperado;
            const char* const* textos = p.factor == 1 ? c.enMetros : c.enMilimetros;
            if (c.refusado)
                esperado.insert("ERROR: " + p.linea(textos[0], textos[1]));
            std::set<std::string> valores;
            EXPECT_EQ(Escribir(d, valores), c.refusado ? 1 : 0) << lista;
            EXPECT_EQ(Escrito(), !c.refusado);
            EXPECT_EQ(valores, esperado) << lista;
            *p.campo = 0;
        }
}

// A turbine map's rack position is a share of the rack's travel, a 1-D table's points are
// numbers, a compressor map's reference temperature an absolute temperature: beyond them the
// check refuses the element naming the row, and nothing is written.
TEST_F(NumerosCasoTest, RackPositionsTablePointsAndReferenceTemperaturesHoldTheirQuantities)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    auto* grupo = new TTurboGrupo(d, 700, 60);
    auto* turbina = new TTurbina(d, grupo, 800, 500, 2);
    turbina->NumTurbina = 1;
    turbina->NumId = 2;
    turbina->Mapa->CrearCurvas(1);
    turbina->Mapa->Curvas[0]->Puntos = {{60, 1.5f, 0.8f, 0.6f}};
    auto* tabla = new TTabla1D(d, 300, 60);
    auto* compresor = new TCompresor(d, 900, 60, grupo);
    compresor->NumCompresor = 1;
    compresor->NumId = 6;
    testsupport::MapaDosLineas(*compresor->Mapa, 1.5f, 2.5f);
    testsupport::LlenarCeros(*d);
    struct stCaso {
        const char* nombre;
        std::function<void()> poner;
        std::string cabeza, fila;
        bool refusada;
    };
    const std::string turbinaDe = "ERROR: Turbine number 1 holds values it cannot have: ";
    const std::string tablaDe = "ERROR: Table 1D number 1 holds values it cannot have: ";
    const std::string compresorDe = "ERROR: Compressor number 1 holds values it cannot have: ";
    const auto rack = [&](std::int32_t posicion) { return [&, posicion] { turbina->Mapa->Curvas[0]->PosicionRack = posicion; }; };
    const stCaso casos[] = {
        {"a map's rack position at 100", rack(100), turbinaDe, Etiqueta(3133), false},
        {"a map's rack position at 2093", rack(2093), turbinaDe, Etiqueta(3133), true},
        {"a map's rack position at -20", rack(-20), turbinaDe, Etiqueta(3133), true},
        {"a table's points", [&] { tabla->Filas = {{-1e30f, 0}, {1, -2}}; }, tablaDe, "X", false},
        {"a table point at infinity", [&] { tabla->Filas = {{0, 0}, {1, kInfinito}}; }, tablaDe, "Y", true},
        {"a table point at no number", [&] { tabla->Filas = {{kNaN, 0}, {1, 2}}; }, tablaDe, "X", true},
        {"a reference temperature of 25", [&] { compresor->Mapa->TemperaturaReferencia = 25; }, compresorDe,
         Etiqueta(13205), false},
        {"a reference temperature at absolute zero", [&] { compresor->Mapa->TemperaturaReferencia = -273.15f; },
         compresorDe, Etiqueta(13205), true},
    };
    for (const stCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.poner();
        std::set<std::string> valores;
        const int resultado = Escribir(d, valores);
        const bool nombrada = std::any_of(valores.begin(), valores.end(), [&](const std::string& l) {
            return l.rfind(caso.cabeza, 0) == 0 && l.find(caso.fila, caso.cabeza.size()) != std::string::npos;
        });
        EXPECT_EQ(nombrada, caso.refusada) << lista;
        if (caso.refusada) {
            EXPECT_EQ(resultado, 1);
            EXPECT_FALSE(Escrito());
        }
        turbina->Mapa->Curvas[0]->PosicionRack = 50;
        tabla->Filas.clear();
        compresor->Mapa->TemperaturaReferencia = 25;
    }
}

} // namespace
