// Ctrl+Z takes back one command: every command that changes the desk records its own undo step,
// so that one Ctrl+Z after it gives back the desk as it was just before it, byte for byte in the
// saved project, and a value typed before it stays.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"
#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/MapaCompresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/FormatoProyecto.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::Centro;

namespace {

// The plenum whose volume the user typed before each command; every other element a command
// needs is made by its row.
constexpr float kVolumenTecleado = 500.0f;

class PasosDeshacerTest : public testsupport::UnDeskFixture {
public:
    // The rows of the table below work on them.
    using UnDeskFixture::desk;
    using DeskFixture::ui;

    template <class T>
    T* Uno(std::size_t i = 0) const
    {
        const std::vector<T*> todos = desk->BuscarObjetosPorTipo<T>();
        return i < todos.size() ? todos[i] : nullptr;
    }
    std::vector<std::uint8_t> Proyecto() const
    {
        MemoryStream s;
        TFormatoProyecto(*desk).Escribir(s, true, 1, 1);
        return s.Bytes();
    }
    // A right click on the element and an entry of its pop-up.
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ASSERT_NE(o, nullptr) << entrada;
        ui->ChooseMenuEntry(entrada);
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
        ASSERT_FALSE(ui->entriesRun.empty()) << entrada << " did not run";
        EXPECT_EQ(ui->entriesRun.back(), entrada);
    }
    // The element-number dialog takes the number and OK.
    void ResponderNumero(int numero)
    {
        ui->OnDialog("TfrmDefinirNumId", [numero](QDialog* d) {
            auto* dialogo = static_cast<TfrmDefinirNumId*>(d);
            dialogo->sgDatos->TerminarEdicion(1, 1, std::to_string(numero));
            dialogo->cmdAceptarClick();
            return dialogo->result();
        });
    }
    void SoloSeleccionado(TObjeto* o)
    {
        desk->DeseleccionarTodo();
        o->AsignarSeleccionado(true);
    }
    TNodoSimple* Nodo(int x, int y, std::int16_t tipo = CodigoTipo::Ramificacion)
    {
        return new TNodoSimple(desk, x, y, tipo);
    }
    TTubo* Tubo(TNodoBase* a, TNodoBase* b)
    {
        const QPoint m = (Centro(a) + Centro(b)) / 2;
        return new TTubo(desk, m.x(), m.y(), a, b);
    }
    TDepositoVolCte* Deposito() const { return Uno<TDepositoVolCte>(); }
    // The branch node of a row (the others are pipe ends).
    TNodoSimple* Rama() const
    {
        for (TNodoSimple* n : desk->BuscarObjetosPorTipo<TNodoSimple>())
            if (n->TipoObjeto == CodigoTipo::Ramificacion)
                return n;
        return nullptr;
    }
    // The desk as a snapshot reads it back, in the order the project stream keeps, so that its
    // bytes can be compared with those of a desk undo read back.
    void ComoLoLeeUnaInstantanea()
    {
        desk->GuardarDeshacer(LoadStr(314));
        desk->GuardarDeshacer(LoadStr(314));
        desk->mnuDeshacerClick();
    }

    QTemporaryDir carpeta;
};

struct stOrden {
    const char* nombre;
    // Makes what the command works on (the desk already holds the run settings and the plenum).
    std::function<void(PasosDeshacerTest&)> preparar;
    // The command as the user gives it, on the elements as the desk holds them then.
    std::function<void(PasosDeshacerTest&)> ejecutar;
};

void PrintTo(const stOrden& o, std::ostream* os) { *os << o.nombre; }

using T = PasosDeshacerTest;

const stOrden kOrdenes[] = {
    // The commands that recorded no step of their own.
    {"Edit > Numerate",
     [](T& t) { t.Tubo(t.Nodo(100, 600), t.Nodo(400, 600)); },
     [](T& t) { t.desk->mnuNumerarObjetos->trigger(); }},
    {"deleting the run settings", [](T&) {},
     [](T& t) { t.Elegir(t.Uno<TEjecucion>(), "mnuEliminarEjecucion"); }},
    {"a node's number given by hand", [](T& t) { t.Nodo(100, 600); },
     [](T& t) {
         t.ResponderNumero(7);
         t.Elegir(t.Uno<TNodoSimple>(), "mnuDefinirNumIdNodoBase");
     }},
    {"a sensor's own number", [](T& t) { new TSensor(t.desk, 200, 900); },
     [](T& t) {
         t.ResponderNumero(7);
         t.Elegir(t.Uno<TSensor>(), "mnuDefinirNumIdSensor");
     }},
    {"a compressor's own number", [](T& t) { new TCompresor(t.desk, 700, 600, nullptr); },
     [](T& t) {
         t.ResponderNumero(7);
         t.Elegir(t.Uno<TCompresor>(), "mnuDefinirNumIdCompresor");
     }},
    {"a turbine's own number", [](T& t) { new TTurbina(t.desk, nullptr, 900, 300, 0); },
     [](T& t) {
         t.ResponderNumero(7);
         t.Elegir(t.Uno<TTurbina>(), "mnuDefinirNumIdTurbina");
     }},
    {"a venturi's own number", [](T& t) { CrearObjetoPorTipo(t.desk, TVenturi::kTipo, 1200, 300); },
     [](T& t) {
         t.ResponderNumero(7);
         t.Elegir(t.Uno<TVenturi>(), "mnuDefinirNumIdVenturi");
     }},
    {"a screw compressor's own number",
     [](T& t) { CrearObjetoPorTipo(t.desk, TCompresorTornillo::kTipo, 1200, 700); },
     [](T& t) {
         t.ResponderNumero(7);
         t.Elegir(t.Uno<TCompresorTornillo>(), "mnuDefinirNumIdCompresorTornillo");
     }},
    {"an input port disconnected",
     [](T& t) {
         auto* s = new TSensor(t.desk, 200, 900);
         auto* c = new TControlador(t.desk, 500, 900);
         dynamic_cast<TPuertoEntrada*>(c->ObtenerPuertoEntradaSensor())->AsignarPuertoSalida(s->ObtenerPuertoSalida());
     },
     [](T& t) { t.Elegir(t.Uno<TControlador>()->ObtenerPuertoEntradaSensor(), "mnuDesacoplarPuerto"); }},
    {"a controller link removed",
     [](T& t) {
         auto* c = new TControlador(t.desk, 500, 900);
         (new TTurboGrupo(t.desk, 700, 300))->AnadirControlador(0, c->ObtenerPuertoSalida());
     },
     [](T& t) { t.Elegir(t.Uno<TTurboGrupo>(), "mnuDesacoplarControladoresTurboGrupo_0"); }},
    {"a cylinder dropped on an engine",
     [](T& t) {
         new TMotor4T(t.desk, 700, 300);
         new TCilindro4T(t.desk, nullptr, 700, 700);
     },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TCilindro>(), t.Uno<TMotor>())); }},
    {"a controller's output dropped on a turbo group",
     [](T& t) {
         new TControlador(t.desk, 500, 900);
         new TTurboGrupo(t.desk, 700, 300);
     },
     [](T& t) {
         EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TControlador>()->ObtenerPuertoSalida(), t.Uno<TTurboGrupo>()));
     }},
    {"a sensor wired to a controller",
     [](T& t) {
         new TSensor(t.desk, 200, 900);
         new TControlador(t.desk, 500, 900);
     },
     [](T& t) {
         EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TSensor>()->ObtenerPuertoSalida(),
                                         t.Uno<TControlador>()->ObtenerPuertoEntradaSensor()));
     }},
    {"a compressor dropped on a turbo group",
     [](T& t) {
         new TCompresor(t.desk, 700, 600, nullptr);
         new TTurboGrupo(t.desk, 700, 300);
     },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TCompresor>(), t.Uno<TTurboGrupo>())); }},
    {"a turbine dropped on a turbo group",
     [](T& t) {
         new TTurbina(t.desk, nullptr, 900, 300, 0);
         new TTurboGrupo(t.desk, 700, 600);
     },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TTurbina>(), t.Uno<TTurboGrupo>())); }},
    {"a compressor dropped on a plenum", [](T& t) { new TCompresor(t.desk, 700, 600, nullptr); },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TCompresor>(), t.Deposito())); }},
    {"a free pipe end dropped on a node",
     [](T& t) {
         new TTubo(t.desk, 400, 600, nullptr, nullptr);
         t.Nodo(700, 600);
     },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TTubo>()->NodoIzquierdo, t.Rama())); }},
    // The commands that recorded their step already.
    {"a pipe drawn from node to node",
     [](T& t) {
         t.Nodo(100, 600);
         t.Nodo(400, 600);
     },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TNodoSimple>(0), t.Uno<TNodoSimple>(1))); }},
    {"a connection dropped on a plenum",
     [](T& t) {
         auto* u = new TNodoADeposito(t.desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
         u->CentrarEnPunto(700, 700);
         u->Recolocar();
     },
     [](T& t) { EXPECT_TRUE(testsupport::Soltar(t.desk, t.Uno<TNodoADeposito>(), t.Deposito())); }},
    {"Edit > Paste", [](T& t) { t.Nodo(100, 600); },
     [](T& t) {
         t.SoloSeleccionado(t.Uno<TNodoSimple>());
         t.desk->mnuCopiarClick();
         t.desk->mnuPegarClick();
     }},
    {"a library object dropped", [](T& t) { t.Nodo(100, 600); },
     [](T& t) {
         const std::string fichero = PathFromQ(t.carpeta.filePath(QStringLiteral("objeto.PCS")));
         t.SoloSeleccionado(t.Uno<TNodoSimple>());
         t.desk->EscribirObjetosPCS(fichero, false, -9999, -9999);
         testsupport::SoltarObjetoBiblioteca(t.desk, fichero, 800, 800);
     }},
    {"Edit > Erase", [](T& t) { t.Nodo(100, 600); },
     [](T& t) {
         t.SoloSeleccionado(t.Uno<TNodoSimple>());
         t.desk->mnuBorrarClick();
     }},
    {"an arrow key moving the selection", [](T& t) { t.Nodo(100, 600); },
     [](T& t) {
         t.SoloSeleccionado(t.Uno<TNodoSimple>());
         EXPECT_TRUE(t.desk->FormKeyDown(Qt::Key_Right));
     }},
    {"nodes aligned",
     [](T& t) {
         t.Nodo(100, 600);
         t.Nodo(400, 700);
     },
     [](T& t) {
         t.SoloSeleccionado(t.Uno<TNodoSimple>(0));
         t.Uno<TNodoSimple>(1)->AsignarSeleccionado(true);
         t.Elegir(t.Uno<TNodoSimple>(0), "mnuAlinearIzqNodos");
     }},
    {"an element placed with a palette tool", [](T&) {},
     [](T& t) {
         t.desk->HerramientaActual = CodigoTipo::Ramificacion;
         t.desk->imgFondoMouseDown(MouseButton::Left, 0, 900, 700);
     }},
    {"the engine's Numerate",
     [](T& t) {
         auto* motor = new TMotor4T(t.desk, 700, 300);
         new TCilindro4T(t.desk, motor, 700, 700);
     },
     [](T& t) { t.Elegir(t.Uno<TMotor>(), "mnuNumerar"); }},
};

class TablaPasosDeshacer : public PasosDeshacerTest, public ::testing::WithParamInterface<stOrden> {};

TEST_P(TablaPasosDeshacer, OneCtrlZGivesBackTheDeskAsItWasJustBeforeTheCommand)
{
    const stOrden& orden = GetParam();
    new TDepositoVolCte(desk, 300, 300);
    orden.preparar(*this);
    ComoLoLeeUnaInstantanea();
    // The plenum's volume typed, as its data dialog records it.
    Deposito()->Datos.Volumen = kVolumenTecleado;
    desk->GuardarDeshacer(LoadStr(325));

    const std::vector<std::uint8_t> antes = Proyecto();
    const std::size_t pasos = desk->PilaDeshacer.size();
    orden.ejecutar(*this);
    ASSERT_NE(Proyecto(), antes) << "the command changes the desk";
    EXPECT_EQ(desk->PilaDeshacer.size(), pasos + 1) << "one step of its own";

    desk->mnuDeshacerOculto->trigger();
    EXPECT_EQ(Proyecto(), antes);
    ASSERT_NE(Deposito(), nullptr);
    EXPECT_EQ(Deposito()->Datos.Volumen, kVolumenTecleado);
}

INSTANTIATE_TEST_SUITE_P(Ordenes, TablaPasosDeshacer, ::testing::ValuesIn(kOrdenes));

// A pipe's free end dropped on a node leaves its emptied node until the drag ends: the step is
// recorded once it is gone, so that undoing the next command does not bring it back.
TEST_F(PasosDeshacerTest, AStepHoldsNoElementThatGoesWhenItsDragEnds)
{
    new TTubo(desk, 400, 600, nullptr, nullptr);
    Nodo(700, 600);
    ComoLoLeeUnaInstantanea();
    TNodoBase* libre = Uno<TTubo>()->NodoIzquierdo;
    ASSERT_TRUE(testsupport::Soltar(desk, libre, Rama()));
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoSimple>().size(), 2u);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(315));
    const std::vector<std::uint8_t> conectado = Proyecto();

    SoloSeleccionado(Uno<TTubo>());
    EXPECT_TRUE(desk->FormKeyDown(Qt::Key_Down));
    desk->mnuDeshacerOculto->trigger();
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoSimple>().size(), 2u);
    EXPECT_EQ(Proyecto(), conectado);
}

// The two commands a user met: a plenum's volume typed in its dialog, then Edit > Numerate and
// Ctrl+Z; the run settings' cycles typed, then the run settings deleted and Ctrl+Z. Each time
// Ctrl+Z takes back the last command and the value typed stays.
TEST_F(PasosDeshacerTest, AValueTypedInADialogStaysWhenTheNextCommandIsUndone)
{
    new TDepositoVolCte(desk, 300, 300);
    const auto teclear = [this](const char* dialogo, auto* tipo, int fila, const char* texto) {
        ui->OnDialog(dialogo, [fila, texto](QDialog* q) {
            auto* d = static_cast<std::remove_pointer_t<decltype(tipo)>*>(q);
            d->sgDatos->SeleccionarCelda(1, fila);
            EXPECT_TRUE(d->sgDatos->TerminarEdicion(1, fila, texto));
            d->cmdAceptarClick();
            return d->result();
        });
    };
    teclear("TfrmDefinirDatosDepositoVolCte", static_cast<TfrmDefinirDatosDepositoVolCte*>(nullptr), 1, "500");
    Elegir(Deposito(), "mnuDefinirDepositoVolCteBase");
    const float volumen = Deposito()->Datos.Volumen;
    ASSERT_NE(volumen, 0.0f);
    desk->mnuNumerarObjetos->trigger();
    ASSERT_EQ(Deposito()->NumId, 1);
    desk->mnuDeshacerOculto->trigger();
    EXPECT_EQ(Deposito()->NumId, 0) << "unnumbered again";
    EXPECT_EQ(Deposito()->Datos.Volumen, volumen);

    teclear("TfrmDefinirDatosEjecucion", static_cast<TfrmDefinirDatosEjecucion*>(nullptr), 2, "33");
    Elegir(Uno<TEjecucion>(), "mnuDefinirEjecucion");
    ASSERT_EQ(Uno<TEjecucion>()->Datos.Ciclos, 33.0f);
    Elegir(Uno<TEjecucion>(), "mnuEliminarEjecucion");
    ASSERT_EQ(Uno<TEjecucion>(), nullptr);
    desk->mnuDeshacerOculto->trigger();
    ASSERT_NE(Uno<TEjecucion>(), nullptr) << "the run settings are back";
    EXPECT_EQ(Uno<TEjecucion>()->Datos.Ciclos, 33.0f);
    EXPECT_EQ(Deposito()->Datos.Volumen, volumen);
}

// Two commands change the desk on the way: saving the case file puts a compressor map's
// efficiency points in order, and a parametric study gives every variable as many values as it
// has cases. Each is one step of its own when it changed something, none when it did not.
TEST_F(PasosDeshacerTest, ACaseSaveThatSortedAMapIsOneUndoStep)
{
    desk = ImportarCaso(PathFromQ(carpeta.filePath(QStringLiteral("motor.VETRA"))), testsupport::CasoMotorCon());
    const std::string caso = PathFromQ(carpeta.filePath(QStringLiteral("escrito.VETRA")));
    for (bool desordenados : {false, true}) {
        SCOPED_TRACE(desordenados ? "points out of order" : "points in order");
        TCompresor* c = Uno<TCompresor>();
        std::vector<stPtoLinRendCompresor>& puntos = c->Mapa->Curvas.front()->PuntosRendimiento;
        ASSERT_GE(puntos.size(), 2u);
        if (desordenados)
            std::swap(puntos[0], puntos[1]);
        // A value typed before the save.
        Uno<TTubo>()->DatosGenerales.PresionInicial = 1.85f;
        desk->GuardarDeshacer(LoadStr(328));
        const std::size_t pasos = desk->PilaDeshacer.size();
        ui->AnswerSaveFile(caso);
        ASSERT_EQ(desk->GuardarFicheroDatos(""), 0);
        EXPECT_LT(puntos[0].Gasto, puntos[1].Gasto);
        EXPECT_EQ(desk->PilaDeshacer.size(), pasos + (desordenados ? 1 : 0));
        if (desordenados) {
            EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(352));
            desk->mnuDeshacerOculto->trigger();
            EXPECT_EQ(Uno<TTubo>()->DatosGenerales.PresionInicial, 1.85f);
        }
    }
}

// A change made without a step of its own (a case written for a run or a study puts a
// compressor map's points in order) goes with the last step at Ctrl+Z, also when the state
// before it cannot be read back and the desk is put back as the last step holds it: the next
// case save then records no step that changes nothing.
TEST_F(PasosDeshacerTest, CtrlZTakesAChangeWithoutAStepOfItsOwnWithTheLastStep)
{
    const std::string caso = PathFromQ(carpeta.filePath(QStringLiteral("escrito.VETRA")));
    for (const bool legible : {true, false}) {
        SCOPED_TRACE(legible ? "the state before read back" : "the state before unreadable");
        Nodo(100, 600);
        desk->GuardarDeshacer(LoadStr(314));
        if (!legible) {
            const std::string fichero = desk->PilaDeshacer[desk->PilaDeshacer.size() - 2].Fichero;
            QFile anterior(PathToQ(fichero));
            ASSERT_TRUE(anterior.open(QIODevice::WriteOnly | QIODevice::Truncate));
            anterior.write("x");
            // The one byte holds no element count.
            ui->ExpectBox(fichero + "\n" + LoadStr(32700) + "1: " + LoadStr(33519));
        }
        desk->MarcarCambiado();
        const std::vector<std::uint8_t> ultimoPaso = Proyecto();
        const std::size_t pasos = desk->PilaDeshacer.size();
        desk->mnuDeshacerOculto->trigger();
        ASSERT_EQ(desk->PilaDeshacer.size(), legible ? pasos - 1 : pasos);
        if (!legible) {
            EXPECT_TRUE(Proyecto() == ultimoPaso);
        }

        ui->AnswerSaveFile(caso);
        desk->GuardarFicheroDatos("");
        EXPECT_EQ(desk->PilaDeshacer.size(), legible ? pasos - 1 : pasos) << "no step that changes nothing";
        ui->CheckBoxes();
    }
}

TEST_F(PasosDeshacerTest, AStudyThatGaveItsVariablesTheirValuesIsOneUndoStep)
{
    TTubo* tubo = Tubo(Nodo(100, 600), Nodo(400, 600));
    ComoLoLeeUnaInstantanea();
    tubo = Uno<TTubo>();
    tubo->VarTempInicialPared.Parametrico = true;
    tubo->VarTempInicialPared.Valores = {310, 320};
    tubo->VarDiametroEntrada.Parametrico = true;
    tubo->VarDiametroEntrada.Valores = {0.05f};
    desk->GuardarDeshacer(LoadStr(399));
    const std::vector<std::uint8_t> antes = Proyecto();
    const std::size_t pasos = desk->PilaDeshacer.size();
    ui->OnDialog("TfrmCrearEstudioParam", [](QDialog* d) {
        d->reject();
        return d->result();
    });
    desk->CrearEstudioParametrico("");
    EXPECT_EQ(Uno<TTubo>()->VarDiametroEntrada.ContarValores(), 2) << "as many values as cases";
    ASSERT_EQ(desk->PilaDeshacer.size(), pasos + 1);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(399));
    desk->mnuDeshacerOculto->trigger();
    EXPECT_EQ(Proyecto(), antes);

    desk->CrearEstudioParametrico("");
    desk->CrearEstudioParametrico("");
    EXPECT_EQ(desk->PilaDeshacer.size(), pasos + 1) << "a study that changed nothing is no step";
}

} // namespace
