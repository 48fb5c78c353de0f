// Solver runs with the stand-in solver and real sockets, waited for with a blocking event loop
// as the program waits.
// - A burst of progress messages followed by TERMINAR through a run-control window, against
//   the same solver's messages through a bare SOCK_SEQPACKET socket read by a plain loop:
//   messages a second from the first one sent to the end applied (goals: at least 10,000 for
//   10,000 messages; at least 50,000 for 200,000 messages and within 5 times the bare socket),
//   the delay from the burst's last message to the end applied (goal 50 ms), and the longest
//   the event loop went without a turn (goal 50 ms).
// - One update of 20 monitored curves after one new row of the mean file, on files of 100 and
//   of 100,000 rows (goal 10 ms, the same on both), and the graph window's redraw of those
//   curves apart.
// - The start command up to a running child (goal 50 ms).
// - A run's start (the start command up to a running solver) and its end (the solver's exit up
//   to the run ended, its processes ended with it), under the run's holder and started alone as
//   runs were before the holder: each with the holder no more than 10 ms above without it, and
//   their ratios.
// - A solver that announces 200 new headers and updates of a 16 MB mean file followed by one
//   curve as fast as it can and exits, leaving what the window has not read yet: the longest
//   the event loop went without a turn from the start to the run's end (goal about 50 ms), and
//   the time to the end.
// - A flood of connections from an outsider for two seconds while the solver, a second in,
//   connects and reports its end: the longest the event loop went without a turn (goal: about
//   one batch of connections taken, 8 ms; at most 50 ms), the connections made, and whether the
//   solver was heard (1).
// - Stop all on 10 held runs, each beside a hopper (a descendant that forks and exits at once,
//   a session of its own at each hop), whose holders take seconds to answer (kept stopped for
//   two seconds from the click on): the longest the event loop went without a turn from the
//   click until every run's processes had ended (goal: no pause over 100 ms), the click itself,
//   and the time until every row said so.
// - The end of 260 runs by their sessions and marks, as the runs' guardian ends those of a
//   killed program: each run a solver leading a session of its own, with its mark, and a
//   descendant in a session of its own that only the mark ties to the run (520 processes). One
//   look over the processes for every run at once (arg 0, the guardian's way; goal: none left
//   after 10 s at a load of 40 on 8 cores; about 0.1 s was seen at a load of 10 on 8 cores)
//   against a look per run (arg 1, how the guardian ended them before: about 5 s there).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "BenchPrograma.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "runs/CanalMensajes.h"
#include "runs/Descendencia.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"
#include "runs/GruposEjecucion.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

void Escribir(const std::string& ruta, const std::string& texto, bool anadir = false)
{
    QFile f(QString::fromStdString(ruta));
    f.open(anadir ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.data(), qint64(texto.size()));
}

long long AhoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Ejecuciones {
    QTemporaryDir dir;
    std::string exe = QUARIX_SOLVER_SIMULADO;
    TfrmControlEjecuciones ventana{nullptr, &exe, 10000};
    QMdiArea area;

    std::string Caso(const std::string& nombre, const std::string& guion)
    {
        const std::string ruta = dir.filePath(QString::fromStdString(nombre)).toStdString();
        Escribir(ruta, "caso\n");
        Escribir(ruta + ".script", guion);
        return ruta;
    }
};

Ejecuciones* ejecuciones = nullptr;

// The steady clock's nanoseconds when the solver sent its burst's first and last message.
std::pair<long long, long long> TiemposEnvio(const std::string& caso)
{
    QFile f(QString::fromStdString(caso + ".times"));
    long long primero = 0, ultimo = 0;
    if (f.open(QIODevice::ReadOnly))
        std::sscanf(f.readAll().constData(), "%lld %lld", &primero, &ultimo);
    return {primero, ultimo};
}

// Runs a blocking event loop until the condition holds, looking every millisecond; gives the
// moment it held and the longest time between two turns of the loop.
struct Espera {
    long long fin = 0;
    long long hueco = 0;
};
Espera EsperarBloqueando(const std::function<bool()>& condicion)
{
    Espera e;
    QEventLoop bucle;
    QTimer reloj;
    reloj.setTimerType(Qt::PreciseTimer);
    long long anterior = AhoraNs();
    QObject::connect(&reloj, &QTimer::timeout, &bucle, [&] {
        const long long ahora = AhoraNs();
        e.hueco = std::max(e.hueco, ahora - anterior);
        anterior = ahora;
        if (condicion()) {
            e.fin = ahora;
            bucle.quit();
        }
    });
    reloj.start(1);
    bucle.exec();
    return e;
}

void Informar(benchmark::State& state, double mensajes, double porSegundo, double retraso, double hueco)
{
    state.counters["mensajes"] = mensajes;
    state.counters["mensajes_s"] = porSegundo;
    state.counters["retraso_ms"] = retraso;
    state.counters["hueco_ms"] = hueco;
}

// The burst through a run of the run-control window; the argument counts messages (a progress
// report is two of them).
void BM_RafagaVentana(benchmark::State& state)
{
    const long long mensajes = state.range(0);
    const std::string caso = ejecuciones->Caso("rafaga" + std::to_string(mensajes) + ".VETRA",
                                               "connect\nburst " + std::to_string(mensajes / 2) + "\nsend TERMINAR\n");
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, caso, "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    double porSegundo = 0, retraso = 0, hueco = 0;
    for (auto _ : state) {
        const long long inicio = AhoraNs();
        g->Lanzar();
        const Espera e = EsperarBloqueando([g] { return !g->EstaCalculando(); });
        const auto [primero, ultimo] = TiemposEnvio(caso);
        state.SetIterationTime(double(e.fin - inicio) * 1e-9);
        porSegundo = std::max(porSegundo, double(mensajes + 1) / (double(e.fin - primero) * 1e-9));
        retraso = std::max(retraso, double(e.fin - ultimo) * 1e-6);
        hueco = std::max(hueco, double(e.hueco) * 1e-6);
    }
    Informar(state, double(mensajes + 1), porSegundo, retraso, hueco);
}
BENCHMARK(BM_RafagaVentana)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same solver's burst through a bare socket read by a plain loop.
void BM_RafagaSocketDesnudo(benchmark::State& state)
{
    const long long mensajes = state.range(0);
    const std::string caso = ejecuciones->Caso("desnudo" + std::to_string(mensajes) + ".VETRA",
                                               "connect\nburst " + std::to_string(mensajes / 2) + "\nsend TERMINAR\n");
    const std::string ruta = ejecuciones->dir.filePath("desnudo.sock").toStdString();
    double porSegundo = 0;
    for (auto _ : state) {
        const int escucha = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
        unlink(ruta.c_str());
        bind(escucha, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion));
        listen(escucha, 1);
        QProcess solver;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QUARIX_PIPE", QString::fromStdString(ruta));
        solver.setProcessEnvironment(entorno);
        const long long inicio = AhoraNs();
        solver.start(QString::fromStdString(ejecuciones->exe), {QString::fromStdString(caso)});
        const int conexion = accept(escucha, nullptr, nullptr);
        static char buffer[65536];
        long long recibidos = 0;
        for (;;) {
            const ssize_t n = recv(conexion, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            ++recibidos;
            if (n >= 8 && std::memcmp(buffer, "TERMINAR", 8) == 0)
                break;
        }
        const long long fin = AhoraNs();
        close(conexion);
        close(escucha);
        solver.waitForFinished(-1);
        const auto [primero, ultimo] = TiemposEnvio(caso);
        (void)ultimo;
        state.SetIterationTime(double(fin - inicio) * 1e-9);
        porSegundo = std::max(porSegundo, double(recibidos) / (double(fin - primero) * 1e-9));
    }
    Informar(state, double(mensajes + 1), porSegundo, 0, 0);
}
BENCHMARK(BM_RafagaSocketDesnudo)
    ->Arg(10000)
    ->Arg(200000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A run following 20 curves of a mean file of the given rows.
struct Medios {
    TGestorCalculo* g = nullptr;
    TfrmGrafVectorResults* grafica = nullptr;
    int fila = 0;

    explicit Medios(int filas)
    {
        const std::string caso = ejecuciones->Caso("medios" + std::to_string(filas) + ".VETRA", "hang\n");
        ejecuciones->ventana.AddEjecucion(ejecuciones->exe, caso, "");
        g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
        std::string texto = "TIME";
        for (int c = 1; c <= 20; ++c)
            texto += " V" + std::to_string(c);
        texto += "\n*";
        for (fila = 0; fila < filas; ++fila)
            texto += Fila();
        Escribir(g->ResMediosMonitorizados.Fichero, texto);
        grafica = new TfrmGrafVectorResults(&ejecuciones->area);
        for (int c = 1; c <= 20; ++c) {
            auto* curva = new TCurva;
            curva->NombreX = "TIME";
            curva->NombreY = "V" + std::to_string(c);
            curva->AsignarGestorCalculo(g);
            grafica->AddCurva(curva);
            g->ResMediosMonitorizados.Curvas.push_back(curva);
        }
        g->ActualizarVentanasGraficas();
        g->LeerCabeceraResMedios();
        Leer();
    }
    // Asks for the new rows and runs the event loop until they are read.
    void Leer()
    {
        g->ActualizarResMedios();
        while (g->LeyendoResMedios())
            QCoreApplication::processEvents();
    }
    ~Medios() { delete grafica; }
    std::string Fila() const
    {
        std::string nueva = "\n" + std::to_string(fila * 0.001);
        for (int c = 1; c <= 20; ++c)
            nueva += " " + std::to_string(c + fila * 0.01);
        return nueva;
    }
    void NuevaFila()
    {
        Escribir(g->ResMediosMonitorizados.Fichero, Fila(), true);
        ++fila;
    }
};

void BM_ActualizarMedios20Curvas(benchmark::State& state)
{
    Medios m(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        m.NuevaFila();
        state.ResumeTiming();
        m.Leer();
    }
    state.counters["puntos"] = double(m.g->ResMediosMonitorizados.Curvas.front()->ContarPuntos());
}
BENCHMARK(BM_ActualizarMedios20Curvas)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

// The graph window's full redraw of those curves, which the program makes at most at the
// screen's rate while they grow.
void BM_RedibujoGrafica20Curvas(benchmark::State& state)
{
    Medios m(int(state.range(0)));
    for (auto _ : state)
        m.grafica->ActualizarGrafica();
}
BENCHMARK(BM_RedibujoGrafica20Curvas)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ArranqueHastaHijo(benchmark::State& state)
{
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, ejecuciones->Caso("arranque.VETRA", "hang\n"), "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    for (auto _ : state) {
        g->Lanzar();
        state.PauseTiming();
        if (g->PidHijo() <= 0)
            state.SkipWithError("the child did not start");
        g->Detener();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArranqueHastaHijo)->Unit(benchmark::kMillisecond)->Iterations(30);

// Each iteration starts and ends one run with its holder and one without, in turn, so that both
// meet the same machine.
void BM_ArranqueYFinConCustodio(benchmark::State& state)
{
    const std::string custodio = platform::ProgramDir() + "QuarixGuardian";
    const std::string caso = ejecuciones->Caso("custodio.VETRA", "burst 0\nexit 0\n");
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, caso, "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    // Milliseconds in all: start and end, with the holder and without.
    double arranque[2] = {}, fin[2] = {};
    for (auto _ : state) {
        for (const bool conCustodio : {true, false}) {
            gruposejecucion::AsignarCustodio(conCustodio ? custodio : std::string());
            const long long inicio = AhoraNs();
            g->Lanzar();
            arranque[conCustodio] += double(AhoraNs() - inicio) * 1e-6;
            if ((g->PidCustodio() > 0) != conCustodio)
                state.SkipWithError("the run did not start as asked");
            const Espera e = EsperarBloqueando([g] { return !g->EstaCalculando(); });
            fin[conCustodio] += double(e.fin - TiemposEnvio(caso).second) * 1e-6;
        }
    }
    gruposejecucion::AsignarCustodio({});
    const double n = double(state.iterations());
    state.counters["arranque_con_ms"] = arranque[1] / n;
    state.counters["arranque_sin_ms"] = arranque[0] / n;
    state.counters["arranque_mas_ms"] = (arranque[1] - arranque[0]) / n;
    state.counters["arranque_razon"] = arranque[1] / arranque[0];
    state.counters["fin_con_ms"] = fin[1] / n;
    state.counters["fin_sin_ms"] = fin[0] / n;
    state.counters["fin_mas_ms"] = (fin[1] - fin[0]) / n;
    state.counters["fin_razon"] = fin[1] / fin[0];
}
BENCHMARK(BM_ArranqueYFinConCustodio)->Unit(benchmark::kMillisecond)->Iterations(30);

// Header and update pairs on a large mean file (the arguments: pairs, MB), many of them left
// unread at the solver's end.
void BM_FinConMensajesPendientes(benchmark::State& state)
{
    const int pares = int(state.range(0));
    std::string guion = "connect\n";
    for (int i = 0; i < pares; ++i)
        guion += "send CABECERARESMEDIOSACTUALIZADA\nsend FICHRESMEDIOSACTUALIZADO\n";
    guion += "progress 100\n";
    const std::string caso = ejecuciones->Caso("pendientes.VETRA", guion);
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, caso, "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    std::string texto = "TIME V1 V2 V3 V4 V5 V6 V7 V8 V9 V10\n*";
    for (int fila = 0; texto.size() < (std::size_t(state.range(1)) << 20); ++fila) {
        texto += "\n" + std::to_string(fila * 0.001);
        for (int c = 1; c <= 10; ++c)
            texto += " " + std::to_string(c + fila * 0.01);
    }
    Escribir(g->ResMediosMonitorizados.Fichero, texto);
    auto* grafica = new TfrmGrafVectorResults(&ejecuciones->area);
    auto* curva = new TCurva;
    curva->NombreX = "TIME";
    curva->NombreY = "V1";
    curva->AsignarGestorCalculo(g);
    grafica->AddCurva(curva);
    g->ResMediosMonitorizados.Curvas.push_back(curva);
    g->ActualizarVentanasGraficas();
    double hueco = 0, fin = 0;
    for (auto _ : state) {
        // A curve left with points would ask whether to keep them.
        curva->BorrarPuntos();
        const long long inicio = AhoraNs();
        g->Lanzar();
        const Espera e = EsperarBloqueando([g] { return !g->EstaCalculando(); });
        hueco = std::max(hueco, double(e.hueco) * 1e-6);
        fin = std::max(fin, double(e.fin - inicio) * 1e-6);
    }
    state.counters["hueco_ms"] = hueco;
    state.counters["fin_ms"] = fin;
    state.counters["completo"] = g->Imagen() == TGestorCalculo::kCompleto;
    delete grafica;
}
BENCHMARK(BM_FinConMensajesPendientes)->Args({200, 1})->Args({200, 16})->Unit(benchmark::kMillisecond)->Iterations(3);

// An outsider connecting as fast as it can while the solver reports.
void BM_InundacionConexiones(benchmark::State& state)
{
    const std::string caso =
        ejecuciones->Caso("inundacion.VETRA", "sleep 1000\nconnect\nprogress 100\nsend TERMINAR\nhang\n");
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, caso, "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    double conexiones = 0, hueco = 0, oido = 1;
    for (auto _ : state) {
        g->Lanzar();
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        std::strncpy(direccion.sun_path, g->RutaCanal().c_str(), sizeof(direccion.sun_path) - 1);
        std::atomic<bool> terminado{false};
        std::atomic<long long> hechas{0};
        std::thread intruso([&] {
            const long long hasta = AhoraNs() + 2000000000LL;
            while (AhoraNs() < hasta) {
                const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
                if (connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0)
                    ++hechas;
                close(s);
            }
            terminado = true;
        });
        long long limite = 0;
        const Espera e = EsperarBloqueando([&] {
            if (!terminado)
                return false;
            if (!limite)
                limite = AhoraNs() + 10000000000LL;
            return !g->EstaCalculando() || AhoraNs() > limite;
        });
        intruso.join();
        conexiones = std::max(conexiones, double(hechas));
        hueco = std::max(hueco, double(e.hueco) * 1e-6);
        if (g->EstaCalculando() || g->Imagen() != TGestorCalculo::kCompleto)
            oido = 0;
        g->Detener();
    }
    state.counters["conexiones"] = conexiones;
    state.counters["hueco_ms"] = hueco;
    state.counters["oido"] = oido;
}
BENCHMARK(BM_InundacionConexiones)->Unit(benchmark::kMillisecond)->Iterations(3);

// Stop all while the holders cannot answer for a while.
void BM_PararTodoConCustodiosLentos(benchmark::State& state)
{
    constexpr int kEjecuciones = 10;
    constexpr long long kRetencionNs = 2000000000LL;
    gruposejecucion::AsignarCustodio(platform::ProgramDir() + "QuarixGuardian");
    const std::string puerta = ejecuciones->dir.filePath("gate").toStdString();
    Escribir(puerta, "");
    TfrmControlEjecuciones ventana(nullptr, &ejecuciones->exe, 10000);
    for (int i = 0; i < kEjecuciones; ++i)
        ventana.AddEjecucion(ejecuciones->exe,
                             ejecuciones->Caso("lentos" + std::to_string(i) + ".VETRA",
                                               "hop " + puerta + "\nout hopping\nhang\n"),
                             "");
    const auto consola = [](const TGestorCalculo* g) {
        std::string texto;
        for (const std::string& trozo : g->SalidaConsola())
            texto += trozo;
        return texto;
    };
    double hueco = 0, clic = 0, fin = 0;
    for (auto _ : state) {
        std::vector<pid_t> custodios;
        for (int i = 0; i < kEjecuciones; ++i) {
            TGestorCalculo* g = ventana.Gestor(i);
            g->Lanzar();
            custodios.push_back(pid_t(g->PidCustodio()));
            custodios.push_back(pid_t(g->PidCustodioInterno()));
        }
        EsperarBloqueando([&] {
            for (int i = 0; i < kEjecuciones; ++i)
                if (consola(ventana.Gestor(i)).find("hopping") == std::string::npos)
                    return false;
            return true;
        });
        // The holders stay stopped for a while, whatever lets them go on meanwhile.
        for (const pid_t p : custodios)
            kill(p, SIGSTOP);
        std::thread retener([&] {
            const long long hasta = AhoraNs() + kRetencionNs;
            while (AhoraNs() < hasta) {
                for (const pid_t p : custodios)
                    kill(p, SIGSTOP);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            for (const pid_t p : custodios)
                kill(p, SIGCONT);
        });
        long long inicio = 0;
        QTimer::singleShot(5, [&] {
            inicio = AhoraNs();
            ventana.cmdPararTodoClick();
            clic = std::max(clic, double(AhoraNs() - inicio) * 1e-6);
        });
        const std::string detenida = platform::LoadStr(TGestorCalculo::kMensajeDetenida);
        const Espera e = EsperarBloqueando([&] {
            if (!inicio)
                return false;
            for (int i = 0; i < kEjecuciones; ++i)
                if (ventana.ListView1->topLevelItem(i)->text(TfrmControlEjecuciones::kColObservaciones).toStdString() !=
                    detenida)
                    return false;
            return true;
        });
        retener.join();
        hueco = std::max(hueco, double(e.hueco) * 1e-6);
        fin = std::max(fin, double(e.fin - inicio) * 1e-6);
        state.SetIterationTime(double(e.fin - inicio) * 1e-9);
    }
    std::remove(puerta.c_str());
    gruposejecucion::AsignarCustodio({});
    state.counters["hueco_ms"] = hueco;
    state.counters["clic_ms"] = clic;
    state.counters["fin_ms"] = fin;
}
BENCHMARK(BM_PararTodoConCustodiosLentos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs ended by their sessions and marks: all of them in each look, or a look per run.
void BM_TerminarEjecucionesPorSesionYMarca(benchmark::State& state)
{
    constexpr int kEjecuciones = 260;
    const bool porEjecucion = state.range(0) != 0;
    const std::string variable = std::string(TCanalMensajes::kVariableEntorno) + "=";
    std::vector<std::string> entornoBase;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, variable.c_str(), variable.size()) != 0)
            entornoBase.emplace_back(*e);
    double quedaron = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<gruposejecucion::stRed> redes;
        std::vector<std::string> casos;
        for (int i = 0; i < kEjecuciones; ++i) {
            casos.push_back(ejecuciones->Caso("marca" + std::to_string(i) + ".VETRA", "spawn session 1\nhang\n"));
            std::remove((casos.back() + ".pids").c_str());
            std::vector<std::string> entorno = entornoBase;
            entorno.push_back(variable + casos.back());
            std::vector<char*> envp;
            for (std::string& e : entorno)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            char* argv[] = {ejecuciones->exe.data(), casos.back().data(), nullptr};
            posix_spawnattr_t atributos;
            posix_spawnattr_init(&atributos);
            posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID);
            pid_t solver = 0;
            posix_spawn(&solver, ejecuciones->exe.c_str(), nullptr, &atributos, argv, envp.data());
            posix_spawnattr_destroy(&atributos);
            redes.push_back({solver, entorno.back()});
        }
        std::vector<pid_t> procesos;
        for (int i = 0; i < kEjecuciones; ++i) {
            QFile f(QString::fromStdString(casos[std::size_t(i)] + ".pids"));
            while (!f.exists() || f.size() == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            f.open(QIODevice::ReadOnly);
            procesos.push_back(pid_t(std::atol(f.readAll().constData())));
            procesos.push_back(redes[std::size_t(i)].sesion);
        }
        state.ResumeTiming();
        if (porEjecucion)
            for (const gruposejecucion::stRed& r : redes)
                gruposejecucion::TerminarSesion(r.sesion, r.marca);
        else
            gruposejecucion::TerminarEjecuciones(redes);
        state.PauseTiming();
        // The solvers are this program's children: reaped, once the rest has had a moment to end.
        for (const gruposejecucion::stRed& r : redes)
            waitpid(r.sesion, nullptr, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        int vivos = 0;
        for (const pid_t p : procesos) {
            descendencia::stLineaEstado e;
            vivos += descendencia::LeerEstado(p, e) && descendencia::Vivo(e);
        }
        quedaron = std::max(quedaron, double(vivos));
        for (const pid_t p : procesos)
            kill(p, SIGKILL);
        state.ResumeTiming();
    }
    state.counters["quedaron"] = quedaron;
}
BENCHMARK(BM_TerminarEjecucionesPorSesionYMarca)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, ejecuciones); }
