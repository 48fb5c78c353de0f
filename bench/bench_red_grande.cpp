// Large desks: the editing steps a user takes on a network of 1,000, 5,000 and 20,000 elements,
// with the main window shown and its repaint included, as in the program. The network repeats
// one cell: a chain of simple nodes and pipes, a plenum with two connections and their pipes,
// and an engine with two cylinders, each with a valve and its pipe.
#include <QApplication>
#include <QTemporaryDir>
#include <map>

#include "BenchPrograma.h"

#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

using U = TUnionADepositoBase;

// One cell of 27 elements with its top left corner at (x, y).
void Celda(TDesk* desk, int x, int y)
{
    std::vector<TNodoSimple*> cadena;
    for (int i = 0; i < 6; ++i)
        cadena.push_back(new TNodoSimple(desk, x + 20 + 40 * i, y + 20, i == 0 ? 10 : i == 5 ? 16 : 0));
    for (std::size_t i = 0; i + 1 < cadena.size(); ++i)
        new TTubo(desk, 0, 0, cadena[i], cadena[i + 1]);

    auto* deposito = new TDepositoVolCte(desk, x + 60, y + 90);
    for (std::uint8_t lado : {U::kLadoIzquierdo, U::kLadoDerecho}) {
        TUnionADepositoBase* u = deposito->CrearUnionADeposito(3, lado, U::kUbicacionDeposito);
        auto* extremo = new TNodoSimple(desk, x + (lado == U::kLadoIzquierdo ? 10 : 120), y + 130, 10);
        new TTubo(desk, 0, 0, u, extremo);
    }

    auto* motor = new TMotor4T(desk, x + 200, y + 70);
    for (int i = 0; i < 2; ++i) {
        auto* cilindro = new TCilindro4T(desk, motor, 0, 0);
        TUnionADepositoBase* v = cilindro->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionAdmision);
        auto* extremo = new TNodoSimple(desk, cilindro->Left() + cilindro->Width() + 60, cilindro->Top() + 20, 12);
        new TTubo(desk, 0, 0, v, extremo);
    }
}

// The project file of a network of about n elements, made once per size.
struct Redes {
    TfrmPrincipal* principal = nullptr;
    QTemporaryDir dir;
    std::map<int, std::string> ficheros;

    Redes()
    {
        principal = new TfrmPrincipal;
        principal->setGeometry(0, 0, 1280, 960);
        principal->show();
        QCoreApplication::removePostedEvents(principal, QEvent::MetaCall);
        principal->activateWindow();
        QCoreApplication::processEvents();
    }
    ~Redes() { delete principal; }

    const std::string& Fichero(int n)
    {
        auto it = ficheros.find(n);
        if (it != ficheros.end())
            return it->second;
        auto* desk = new TfrmDesk(principal);
        // Cells on a grid over the drawing area, laid over one another once it is full.
        const int columnas = (desk->RangoHorizontal() - 340) / 300, filas = (desk->RangoVertical() - 300) / 260;
        for (int i = 0; static_cast<int>(desk->Objetos().size()) < n; ++i) {
            const int k = i % (columnas * filas), capa = i / (columnas * filas);
            Celda(desk, 10 + 300 * (k % columnas) + 7 * (capa % 5), 10 + 260 * (k / columnas) + 5 * (capa % 7));
        }
        const std::string fichero = dir.filePath(QString("red%1.pcs").arg(n)).toStdString();
        desk->EscribirObjetosPCS(fichero, true, 1, 1);
        desk->EdicionActiva = false;
        delete desk;
        return ficheros[n] = fichero;
    }

    // Opens the network of about n elements on a new desk, shown as the program shows it.
    TfrmDesk* Abrir(int n)
    {
        auto* desk = new TfrmDesk(Fichero(n), principal);
        principal->MostrarDesk(desk);
        QCoreApplication::processEvents();
        return desk;
    }
    void Cerrar(TfrmDesk* desk)
    {
        delete desk;
        QCoreApplication::processEvents();
    }
    static void SeleccionarTodo(TfrmDesk* desk)
    {
        for (TObjeto* o : desk->Objetos())
            o->AsignarSeleccionado(true);
    }
};

Redes* redes = nullptr;

// The repaint the user waits for after a step.
void Repintar() { QCoreApplication::processEvents(); }

// Runs paso on a freshly opened desk each time; preparar runs untimed before it.
template <class Preparar, class Paso>
void EnDeskNuevo(benchmark::State& state, Preparar preparar, Paso paso)
{
    const int n = static_cast<int>(state.range(0));
    redes->Fichero(n);
    for (auto _ : state) {
        state.PauseTiming();
        TfrmDesk* desk = redes->Abrir(n);
        preparar(desk);
        // The repaint the preparation asks for comes before the step, as in the program.
        Repintar();
        state.ResumeTiming();
        paso(desk);
        Repintar();
        state.PauseTiming();
        redes->Cerrar(desk);
        state.ResumeTiming();
    }
}

void Tamanos(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_BorrarTodo(benchmark::State& state)
{
    EnDeskNuevo(state, Redes::SeleccionarTodo, [](TfrmDesk* d) { d->mnuBorrarClick(); });
}
BENCHMARK(BM_BorrarTodo)->Apply(Tamanos);

void BM_PegarCopiaDeTodo(benchmark::State& state)
{
    EnDeskNuevo(
        state,
        [](TfrmDesk* d) {
            Redes::SeleccionarTodo(d);
            d->mnuCopiarClick();
        },
        [](TfrmDesk* d) { d->mnuPegarClick(); });
}
BENCHMARK(BM_PegarCopiaDeTodo)->Apply(Tamanos);

void BM_Deshacer(benchmark::State& state)
{
    EnDeskNuevo(
        state, [](TfrmDesk* d) { d->GuardarDeshacer(platform::LoadStr(317)); },
        [](TfrmDesk* d) { d->mnuDeshacerClick(); });
}
BENCHMARK(BM_Deshacer)->Apply(Tamanos);

void BM_Abrir(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::string fichero = redes->Fichero(n);
    for (auto _ : state) {
        auto* desk = new TfrmDesk(fichero, redes->principal);
        redes->principal->MostrarDesk(desk);
        Repintar();
        state.PauseTiming();
        redes->Cerrar(desk);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Abrir)->Apply(Tamanos);

// Steps timed on one desk, opened once.
template <class Paso>
void EnDesk(benchmark::State& state, Paso paso)
{
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        paso(desk, i++);
        Repintar();
    }
    redes->Cerrar(desk);
}

void BM_ZoomIdaYVuelta(benchmark::State& state)
{
    EnDesk(state, [](TfrmDesk* d, int) {
        d->CambiarZoom(CodigoTipo::ZoomMenos, 500, 400);
        d->CambiarZoom(CodigoTipo::ZoomMenos, 400, 320);
        d->CambiarZoom(CodigoTipo::ZoomMas, 200, 160);
        d->CambiarZoom(CodigoTipo::ZoomMas, 400, 320);
    });
}
BENCHMARK(BM_ZoomIdaYVuelta)->Apply(Tamanos);

void BM_MoverDiezPorCiento(benchmark::State& state)
{
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)));
    const std::vector<TObjeto*> objetos = desk->Objetos();
    for (std::size_t i = 0; i < objetos.size(); i += 10)
        objetos[i]->AsignarSeleccionado(true);
    Repintar();
    bool derecha = true;
    for (auto _ : state) {
        desk->FormKeyDown(derecha ? Qt::Key_Right : Qt::Key_Left);
        Repintar();
        derecha = !derecha;
    }
    redes->Cerrar(desk);
}
BENCHMARK(BM_MoverDiezPorCiento)->Apply(Tamanos);

// A function of its own, so that an instruction count can tell it from the snapshot that
// opening the desk takes.
[[gnu::noinline]] void TomarInstantanea(TfrmDesk* d) { d->GuardarDeshacer(platform::LoadStr(317)); }

void BM_Instantanea(benchmark::State& state)
{
    EnDesk(state, [](TfrmDesk* d, int) { TomarInstantanea(d); });
}
BENCHMARK(BM_Instantanea)->Apply(Tamanos);

void BM_Guardar(benchmark::State& state)
{
    EnDesk(state, [](TfrmDesk* d, int) { d->GuardarFicheroPCS(d->NombreFicheroPCS + ".copia.pcs"); });
}
BENCHMARK(BM_Guardar)->Apply(Tamanos);

void BM_CopiarTodo(benchmark::State& state)
{
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)));
    Redes::SeleccionarTodo(desk);
    for (auto _ : state) {
        desk->mnuCopiarClick();
        Repintar();
    }
    redes->Cerrar(desk);
}
BENCHMARK(BM_CopiarTodo)->Apply(Tamanos);

void BM_CrearElemento(benchmark::State& state)
{
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A click on the background with the atmosphere end's tool, as the palette leaves it.
        desk->HerramientaActual = 10;
        desk->imgFondoMouseDown(platform::MouseButton::Left, 0, 2200, 1500);
        Repintar();
        state.PauseTiming();
        desk->EdicionActiva = false;
        delete desk->Objetos().back();
        desk->EdicionActiva = true;
        state.ResumeTiming();
    }
    redes->Cerrar(desk);
}
BENCHMARK(BM_CrearElemento)->Apply(Tamanos);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, redes); }
