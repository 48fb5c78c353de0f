// Large desks: the editing steps a user takes on a network of 1,000, 5,000 and 20,000 elements,
// with the main window shown and its repaint included, as in the program. The network repeats
// one cell: a chain of simple nodes and pipes, a plenum with two connections and their pipes,
// and an engine with two cylinders, each with a valve and its pipe. Each step runs on the
// network unnumbered (numerada = 0) and numbered (numerada = 1): nodes, plenums, pipes and
// cylinders each numbered from 1, as the engine's numbering numbers them, so that every element
// writes a number of its own. The import of a case file runs against opening the project of
// the same network.
//
// With --pico-memoria the program instead reports the peak memory of a program that opens one
// network of 20,000 elements, unnumbered and numbered, and of one with a new empty project: each
// in a process of its own (the program run again with --abrir-desk), so that nothing made before
// counts.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sys/resource.h>

#include "BenchPrograma.h"
#include "CasoRejilla.h"

#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/NodoSimple.h"
#include "model/Sensor.h"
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

// Each kind numbered from 1 in the order of the network.
void Numerar(TfrmDesk* desk)
{
    std::int32_t nodos = 0, depositos = 0, tubos = 0, cilindros = 0;
    for (TObjeto* o : desk->Objetos()) {
        if (dynamic_cast<TNodoBase*>(o))
            o->AsignarNumero(++nodos);
        else if (dynamic_cast<TCilindro*>(o))
            o->AsignarNumero(++cilindros);
        else if (dynamic_cast<TDepositoBase*>(o))
            o->AsignarNumero(++depositos);
        else if (dynamic_cast<TTubo*>(o))
            o->AsignarNumero(++tubos);
    }
}

// The project file of a network of about n elements, made once per size.
struct Redes {
    TfrmPrincipal* principal = nullptr;
    QTemporaryDir dir;
    std::map<std::pair<int, bool>, std::string> ficheros;
    std::map<int, std::pair<std::string, std::string>> casos;

    Redes()
    {
        // The networks' files are kept in the folder QUARIX_RED_GRANDE_DIR names, to open them
        // in the program.
        if (const QByteArray carpeta = qgetenv("QUARIX_RED_GRANDE_DIR"); !carpeta.isEmpty())
            destino = QString::fromLocal8Bit(carpeta);
        principal = new TfrmPrincipal;
        principal->setGeometry(0, 0, 1280, 960);
        principal->show();
        QCoreApplication::removePostedEvents(principal, QEvent::MetaCall);
        principal->activateWindow();
        QCoreApplication::processEvents();
    }
    ~Redes()
    {
        delete principal;
        if (!destino.isEmpty())
            for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
                QFile::copy(dir.filePath(f), QDir(destino).filePath(f));
    }
    QString destino;

    const std::string& Fichero(int n, bool numerada)
    {
        auto it = ficheros.find({n, numerada});
        if (it != ficheros.end())
            return it->second;
        auto* desk = new TfrmDesk(principal);
        // Cells on a grid over the drawing area, laid over one another once it is full.
        const int columnas = (desk->RangoHorizontal() - 340) / 300, filas = (desk->RangoVertical() - 300) / 260;
        for (int i = 0; static_cast<int>(desk->Objetos().size()) < n; ++i) {
            const int k = i % (columnas * filas), capa = i / (columnas * filas);
            Celda(desk, 10 + 300 * (k % columnas) + 7 * (capa % 5), 10 + 260 * (k / columnas) + 5 * (capa % 7));
        }
        if (numerada)
            Numerar(desk);
        const std::string fichero = dir.filePath(QString("red%1-%2.pcs").arg(n).arg(numerada)).toStdString();
        desk->EscribirObjetosPCS(fichero, true, 1, 1);
        desk->EdicionActiva = false;
        delete desk;
        return ficheros[{n, numerada}] = fichero;
    }

    // The case file of a network of about n elements and the project of the network it
    // opens as.
    const std::pair<std::string, std::string>& Caso(int n)
    {
        auto it = casos.find(n);
        if (it != casos.end())
            return it->second;
        const std::string caso = dir.filePath(QString("caso%1.VETRA").arg(n)).toStdString();
        QFile f(QString::fromStdString(caso));
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray::fromStdString(TextoCasoRejilla(n, true))) < 0)
            std::abort();
        f.close();
        auto* desk = new TfrmDesk(caso, principal);
        // Every tenth pipe's sensor and controller made it onto the desk.
        const auto objetos = desk->Objetos();
        const auto tubos = std::count_if(objetos.begin(), objetos.end(), [](TObjeto* o) { return dynamic_cast<TTubo*>(o); });
        const auto sensores = std::count_if(objetos.begin(), objetos.end(), [](TObjeto* o) { return dynamic_cast<TSensor*>(o); });
        const auto pid = std::count_if(objetos.begin(), objetos.end(), [](TObjeto* o) { return dynamic_cast<TControlador*>(o); });
        if (sensores != tubos / 10 || pid != sensores) {
            std::fputs("the case file's sensors and controllers did not all import\n", stderr);
            std::abort();
        }
        const std::string proyecto = dir.filePath(QString("caso%1.pcs").arg(n)).toStdString();
        desk->EscribirObjetosPCS(proyecto, true, 1, 1);
        desk->EdicionActiva = false;
        delete desk;
        return casos[n] = {caso, proyecto};
    }

    // Opens the network of about n elements on a new desk, shown as the program shows it.
    TfrmDesk* Abrir(int n, bool numerada)
    {
        auto* desk = new TfrmDesk(Fichero(n, numerada), principal);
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
    const bool numerada = state.range(1) != 0;
    redes->Fichero(n, numerada);
    for (auto _ : state) {
        state.PauseTiming();
        TfrmDesk* desk = redes->Abrir(n, numerada);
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
    b->ArgNames({"n", "numerada"})
        ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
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
    const std::string fichero = redes->Fichero(n, state.range(1) != 0);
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
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)), state.range(1) != 0);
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
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)), state.range(1) != 0);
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
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)), state.range(1) != 0);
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
    TfrmDesk* desk = redes->Abrir(static_cast<int>(state.range(0)), state.range(1) != 0);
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

// The last node whose centre shows it, not another element lying over it.
TObjeto* UltimoNodo(TfrmDesk* d)
{
    const std::vector<TObjeto*> objetos = d->Objetos();
    for (auto it = objetos.rbegin(); it != objetos.rend(); ++it)
        if (dynamic_cast<TNodoSimple*>(*it) &&
            d->pnlFondo->ControlAt(QPoint((*it)->Left() + (*it)->Width() / 2, (*it)->Top() + (*it)->Height() / 2)) == *it)
            return *it;
    std::fputs("no node shows at its centre\n", stderr);
    std::abort();
}

// A click on the one element left out of a selection of all the others: every other element is
// deselected and drawn again.
void BM_ClicQueDeselecciona(benchmark::State& state)
{
    EnDeskNuevo(
        state,
        [](TfrmDesk* d) {
            Redes::SeleccionarTodo(d);
            UltimoNodo(d)->AsignarSeleccionado(false);
        },
        [](TfrmDesk* d) {
            TObjeto* nodo = UltimoNodo(d);
            const QPointF en(nodo->Left() + nodo->Width() / 2, nodo->Top() + nodo->Height() / 2);
            const QPointF global = d->pnlFondo->mapToGlobal(en);
            QMouseEvent pulsar(QEvent::MouseButtonPress, en, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(d->pnlFondo, &pulsar);
            QMouseEvent soltar(QEvent::MouseButtonRelease, en, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(d->pnlFondo, &soltar);
            const auto objetos = d->Objetos();
            if (!nodo->Seleccionado ||
                std::count_if(objetos.begin(), objetos.end(), [](TObjeto* o) { return o->Seleccionado; }) != 1) {
                std::fputs("the click did not leave the clicked element alone selected\n", stderr);
                std::abort();
            }
        });
}
BENCHMARK(BM_ClicQueDeselecciona)->Apply(Tamanos);

// Importing the case file of a network of about n elements (every element numbered, a sensor
// and a PID controller on every tenth pipe), against opening the project of the same network.
template <bool kCaso>
void AbrirCasoOProyecto(benchmark::State& state)
{
    const auto& [caso, proyecto] = redes->Caso(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* desk = new TfrmDesk(kCaso ? caso : proyecto, redes->principal);
        redes->principal->MostrarDesk(desk);
        Repintar();
        state.PauseTiming();
        redes->Cerrar(desk);
        state.ResumeTiming();
    }
}
void BM_ImportarCaso(benchmark::State& state) { AbrirCasoOProyecto<true>(state); }
void BM_AbrirProyectoDelCaso(benchmark::State& state) { AbrirCasoOProyecto<false>(state); }
void TamanosCaso(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(5000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_ImportarCaso)->Apply(TamanosCaso);
BENCHMARK(BM_AbrirProyectoDelCaso)->Apply(TamanosCaso);

// The process's peak resident memory so far, in MB.
double PicoMemoriaMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Opens the project (a new empty one when fichero is empty) as the program opens it, shows it,
// and prints the peak memory.
int AbrirYMedir(const std::string& fichero)
{
    auto* desk = fichero.empty() ? new TfrmDesk(redes->principal) : new TfrmDesk(fichero, redes->principal);
    redes->principal->MostrarDesk(desk);
    for (int i = 0; i < 10; ++i)
        Repintar();
    std::printf("%.1f\n", PicoMemoriaMB());
    return 0;
}

int MedirPicosDeMemoria(const char* programa)
{
    auto medir = [programa](const std::string& fichero) {
        QProcess p;
        p.start(QString::fromLocal8Bit(programa), {"--abrir-desk", QString::fromStdString(fichero)});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            std::abort();
        return p.readAllStandardOutput().trimmed().toStdString();
    };
    std::printf("peak memory, new empty project:          %s MB\n", medir("").c_str());
    for (const bool numerada : {false, true})
        std::printf("peak memory, 20,000 elements, numbered %d: %s MB\n", numerada,
                    medir(redes->Fichero(20000, numerada)).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string opcion = argv[i];
        if (opcion == "--pico-memoria")
            return EjecutarBenchmarks(argc, argv, redes, [&] { return MedirPicosDeMemoria(argv[0]); });
        if (opcion == "--abrir-desk" && i + 1 < argc)
            return EjecutarBenchmarks(argc, argv, redes, [&] { return AbrirYMedir(argv[i + 1]); });
    }
    return EjecutarBenchmarks(argc, argv, redes);
}
