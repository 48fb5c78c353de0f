#include "ProcesosPrueba.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "runs/CierreEjecucion.h"
#include "runs/Descendencia.h"
#include "runs/Guardian.h"

namespace testsupport {

namespace {

// The process that runs the tests; a forked copy of it asks nothing. (A test's separate process,
// this program started again, ends in the middle of its test: what it leaves passes to the
// program that started it, which counts it at the test's end.)
pid_t programa = 0;
// How long the end of the test under way waits for what it started to end by itself.
int esperaPrueba = kEsperaProcesosMs;

std::string Orden(pid_t pid)
{
    char ruta[48];
    descendencia::RutaProceso(pid, "cmdline", ruta);
    std::string orden;
    if (std::FILE* f = std::fopen(ruta, "rb")) {
        char bloque[512];
        const std::size_t n = std::fread(bloque, 1, sizeof bloque, f);
        std::fclose(f);
        orden.assign(bloque, n);
    }
    while (!orden.empty() && orden.back() == '\0')
        orden.pop_back();
    std::replace(orden.begin(), orden.end(), '\0', ' ');
    return orden;
}

// Reaps the program's children that have ended, the guardian aside (its own code reaps it), once
// no run's ending is under way (an ending reaps its own child; it hears of one reaped here as of
// one whose status is not known). Orphans of what the tests started end as its children.
void RecogerAcabados()
{
    if (TCierreEjecucion::EnCurso() > 0)
        return;
    DIR* d = opendir("/proc");
    while (const dirent* entrada = d ? readdir(d) : nullptr) {
        char* fin = nullptr;
        const long pid = std::strtol(entrada->d_name, &fin, 10);
        descendencia::stLineaEstado e;
        if (pid > 0 && *fin == '\0' && pid_t(pid) != guardian::Pid() && descendencia::LeerEstado(pid_t(pid), e) &&
            e.padre == getpid() && !descendencia::Vivo(e))
            waitpid(pid_t(pid), nullptr, WNOHANG);
    }
    if (d)
        closedir(d);
}

// Waits, the event loop going on, until nothing the test started is left or the limit passed.
bool EsperarNinguno(int limiteMs)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!ProcesosDeLaPrueba().empty() || TCierreEjecucion::EnCurso() > 0) {
        if (reloj.elapsed() > limiteMs)
            return false;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Whatever is left is ended and named.
void Exigir(const char* cuando, int limiteMs = kEsperaProcesosMs)
{
    if (EsperarNinguno(limiteMs)) {
        RecogerAcabados();
        return;
    }
    const std::vector<stProcesoPrueba> quedan = AcabarProcesosDeLaPrueba();
    RecogerAcabados();
    if (!quedan.empty())
        ADD_FAILURE() << cuando << " left " << quedan.size() << " process(es) running (now ended): "
                      << Describir(quedan);
}

class TVigilancia : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (getpid() == programa)
            Exigir("the test", std::exchange(esperaPrueba, kEsperaProcesosMs));
    }
};

class TFinal : public ::testing::Environment {
    void TearDown() override
    {
        if (getpid() != programa)
            return;
        // The guardian lives as long as the program: let go, it ends the runs it still holds
        // and itself, and is counted from then on like everything else.
        guardian::Soltar();
        Exigir("the test program");
    }
};

} // namespace

void VigilarProcesos()
{
    programa = getpid();
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
        std::perror("the test program cannot hold its descendants (PR_SET_CHILD_SUBREAPER)");
    // Appended after the default printer, it hears of a test's end before the printer does, so
    // that a failure it adds is the test's.
    ::testing::UnitTest::GetInstance()->listeners().Append(new TVigilancia);
    ::testing::AddGlobalTestEnvironment(new TFinal);
}

void EsperaProcesosDeEstaPrueba(int limiteMs) { esperaPrueba = limiteMs; }

std::vector<stProcesoPrueba> ProcesosDeLaPrueba()
{
    std::vector<stProcesoPrueba> procesos;
    const pid_t guardianPid = guardian::Pid();
    for (const descendencia::stProceso& p : descendencia::Vivos(getpid())) {
        descendencia::stLineaEstado e;
        if (p.pid == guardianPid || !descendencia::LeerEstado(p.pid, e) || !descendencia::Vivo(e))
            continue;
        procesos.push_back({p.pid, e.estado, Orden(p.pid)});
    }
    std::sort(procesos.begin(), procesos.end(),
              [](const stProcesoPrueba& a, const stProcesoPrueba& b) { return a.pid < b.pid; });
    return procesos;
}

std::vector<stProcesoPrueba> AcabarProcesosDeLaPrueba(int limiteMs)
{
    const std::vector<stProcesoPrueba> hallados = ProcesosDeLaPrueba();
    QElapsedTimer reloj;
    reloj.start();
    // A process may start another while it is ended: looked for again until none is left.
    for (std::vector<stProcesoPrueba> vivos = hallados; !vivos.empty() && reloj.elapsed() <= limiteMs;
         vivos = ProcesosDeLaPrueba()) {
        for (const stProcesoPrueba& p : vivos) {
            kill(p.pid, SIGCONT);
            kill(p.pid, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return hallados;
}

std::string Describir(const std::vector<stProcesoPrueba>& procesos)
{
    std::string texto;
    for (const stProcesoPrueba& p : procesos) {
        if (!texto.empty())
            texto += "; ";
        texto += std::to_string(p.pid) + " (" + std::string(1, p.estado ? p.estado : '?') + ") " + p.orden;
    }
    return texto;
}

} // namespace testsupport
