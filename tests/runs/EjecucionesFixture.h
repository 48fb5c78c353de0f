#pragma once
// Runs of the stand-in solver in a run-control window: a temporary folder for the cases and
// their scripts, a scripted UI, and waiting by running the event loop up to a generous limit.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <csignal>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "ProcesoAparte.h"
#include "ProcesosPrueba.h"
#include "ScriptedUiDriver.h"
#include "platform/Messages.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"

namespace testsupport {

inline const std::string kSolver = QUARIX_SOLVER_SIMULADO;

// A client socket connected to a path; -1 when it cannot be. Without waiting, a client is not
// blocked when the listening queue is full: -1 then. Only calls the system (a forked child of
// the tests may call it).
inline int Conectar(const std::string& ruta, bool sinEsperar = false)
{
    const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | (sinEsperar ? SOCK_NONBLOCK : 0), 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0)
        return s;
    if (s >= 0)
        close(s);
    return -1;
}

// The session this process's own clients are in, to give a channel. A process started in a PID
// namespace whose session leader lives outside it sees its session as 0, which names none: it
// then leads a session of its own (it leads no process group, so it may). 0 when it cannot.
inline pid_t SesionPropia()
{
    if (const pid_t sesion = getsid(0); sesion > 0)
        return sesion;
    const pid_t propia = setsid();
    return propia > 0 ? propia : 0;
}

// Called by a forked child of the tests first: it is ended with this process, so that a test
// that fails before ending it leaves nothing running (nor holding the test's output open).
inline void AcabarConLaPrueba(pid_t prueba)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != prueba)
        _exit(0);
}

// Sends one message whole.
inline bool Enviar(int s, const std::string& m)
{
    return send(s, m.data(), m.size(), MSG_NOSIGNAL) == ssize_t(m.size());
}

// The kinds of descendants the stand-in solver leaves behind ("spawn"), and how many processes
// each leaves: a plain child, one in a process group of its own, one in a session of its own, a
// daemon's double fork (a session of its own, then an orphan that leads nothing), and a session
// of its own with a child that cleared its whole environment (in a process group of its own).
struct stDescendencia {
    const char* tipo;
    int procesos;
};
inline constexpr stDescendencia kDescendencias[] = {
    {"child", 1}, {"group", 1}, {"session", 1}, {"daemon", 1}, {"bare", 2}};

// The shapes of descendants that only their descent ties to their run ("spawn", each with how
// many the solver leaves): a session of its own with a new title written over its arguments
// and environment (its mark gone), an exec with no environment followed by a session of its
// own, a daemon's double fork, 200 plain children, and a re-exec under a new name that then makes
// a session of its own and a new title (as a Perl wrapper does). The run's session and mark
// reach none of the first, the second and the last.
struct stForma {
    const char* tipo;
    int cuantos;
};
inline constexpr stForma kFormas[] = {{"retitle", 3}, {"envexec", 3}, {"daemon", 3}, {"child", 200}, {"reexec", 3}};

class EjecucionesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui = std::make_unique<ScriptedUiDriver>();
        exe = kSolver;
        ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
    }
    void TearDown() override
    {
        delete ventana;
        ui.reset();
    }
    // A case file with its script; returns the case's path.
    std::string Caso(const std::string& nombre, const std::vector<std::string>& guion)
    {
        const std::string ruta = dir.filePath(QString::fromStdString(nombre)).toStdString();
        Escribir(ruta, "caso\n");
        std::string texto;
        for (const std::string& l : guion)
            texto += l + "\n";
        Escribir(ruta + ".script", texto);
        return ruta;
    }
    static void Escribir(const std::string& ruta, const std::string& texto)
    {
        QFile f(QString::fromStdString(ruta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.data(), qint64(texto.size()));
    }
    static std::string Leer(const std::string& ruta)
    {
        QFile f(QString::fromStdString(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<none>");
    }
    // Takes a step at a time until the condition holds; false when the limit passed first.
    static bool Repetir(const std::function<bool()>& condicion, int limiteMs, const std::function<void()>& paso)
    {
        QElapsedTimer reloj;
        reloj.start();
        while (!condicion()) {
            if (reloj.elapsed() > limiteMs)
                return false;
            paso();
        }
        return true;
    }
    // Runs the event loop until the condition holds; false when the limit passed first.
    static bool Esperar(const std::function<bool()>& condicion, int limiteMs = 20000)
    {
        return Repetir(condicion, limiteMs, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    }
    // Holds the GUI thread, with no event handled, until the condition holds; false when the
    // limit passed first. What the window would have done meanwhile waits.
    static bool Retener(const std::function<bool()>& condicion, int limiteMs = 20000)
    {
        return Repetir(condicion, limiteMs, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    }
    // The state letter of a process from /proc ('\0' when there is none), with its process group
    // and its session.
    static char Estado(pid_t proceso, pid_t* grupo = nullptr, pid_t* sesion = nullptr)
    {
        return EstadoProceso(proceso, grupo, sesion);
    }
    // True once a process has ended: it is gone or a zombie.
    static bool Acabado(pid_t proceso) { return ProcesoAcabado(proceso); }
    // The processes of a process group, or of a session, that have not ended, as /proc gives
    // them.
    static int VivosDelGrupo(pid_t grupo) { return Vivos(grupo, false); }
    static int VivosDeLaSesion(pid_t sesion) { return Vivos(sesion, true); }
    static int Vivos(pid_t id, bool sesion)
    {
        int vivos = 0;
        DIR* d = opendir("/proc");
        while (dirent* e = d ? readdir(d) : nullptr) {
            char* fin = nullptr;
            const long pid = std::strtol(e->d_name, &fin, 10);
            pid_t g = 0, s = 0;
            if (pid > 0 && *fin == '\0' && !Acabado(pid_t(pid)) && Estado(pid_t(pid), &g, &s))
                vivos += (sesion ? s : g) == id;
        }
        if (d)
            closedir(d);
        return vivos;
    }
    // The process ids a file holds, one a line.
    static std::vector<pid_t> Pids(const std::string& fichero) { return PidsDe(fichero); }
    // How many of the processes have not ended.
    static int VivosDe(const std::vector<pid_t>& pids)
    {
        int vivos = 0;
        for (const pid_t pid : pids)
            vivos += !Acabado(pid);
        return vivos;
    }
    // True once none of the processes is left. The wait goes on as long as they keep ending (many
    // runs ended at once take long on a slow or busy machine, each ending a look at every
    // process), and gives up once none of them has ended within the usual limit, or after a
    // bound; those left then are ended, so that a failing test leaves nothing running.
    static bool NingunoQueda(const std::vector<pid_t>& pids)
    {
        constexpr qint64 kLimiteMs = 600000;
        QElapsedTimer reloj;
        reloj.start();
        for (int vivos = VivosDe(pids); vivos > 0; vivos = VivosDe(pids))
            if (reloj.elapsed() > kLimiteMs || !Esperar([&] { return VivosDe(pids) < vivos; }))
                break;
        if (VivosDe(pids) == 0)
            return true;
        for (const pid_t pid : pids)
            if (!Acabado(pid))
                kill(pid, SIGKILL);
        return false;
    }
    // The console's kept text, the program's notes among it.
    static std::string Consola(const TGestorCalculo* g)
    {
        std::string texto;
        for (const std::string& trozo : g->SalidaConsola())
            texto += trozo;
        return texto;
    }
    // An executable shell script with these lines after its first.
    std::string Guion(const std::string& nombre, const std::string& lineas)
    {
        const std::string ruta = dir.filePath(QString::fromStdString(nombre)).toStdString();
        Escribir(ruta, "#!/bin/sh\n" + lineas);
        QFile::setPermissions(QString::fromStdString(ruta), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return ruta;
    }
    TGestorCalculo* Fila(int i) const { return ventana->Gestor(i); }
    std::string Texto(int fila, int columna) const
    {
        return ventana->ListView1->topLevelItem(fila)->text(columna).toLatin1().toStdString();
    }
    bool Terminada(int i) const { return !Fila(i)->EstaCalculando(); }

    QTemporaryDir dir;
    std::unique_ptr<ScriptedUiDriver> ui;
    std::string exe;
    TfrmControlEjecuciones* ventana = nullptr;
};

} // namespace testsupport
