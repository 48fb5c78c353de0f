// A start's child process: what it prints and how it ends are heard, and a child that does not
// run its program (stopped or held before it) fails its start within its limit, the window going
// on meanwhile, and is ended.
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "runs/GruposEjecucion.h"
#include "runs/ProcesoHijo.h"

using testsupport::EjecucionesFixture;

namespace {

// Ends this process with a note on its standard error, which fails its test, unless it is let go
// (destroyed) within limiteMs: a start that held the window's thread for good would otherwise
// hold the test for good.
class TVigia {
public:
    TVigia(int limiteMs, std::string que)
        : hilo_([this, limiteMs, que = std::move(que)] {
              std::unique_lock<std::mutex> l(m_);
              if (!cv_.wait_for(l, std::chrono::milliseconds(limiteMs), [this] { return soltado_; })) {
                  std::fprintf(stderr, "%s: the window's thread was still held after %d ms\n", que.c_str(), limiteMs);
                  std::fflush(stderr);
                  _exit(3);
              }
          })
    {
    }
    ~TVigia()
    {
        {
            const std::lock_guard<std::mutex> l(m_);
            soltado_ = true;
        }
        cv_.notify_one();
        hilo_.join();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool soltado_ = false;
    std::thread hilo_;
};

// The record of the children held before their program. Only the first child of a case is held,
// and writes its id there: the record's offset is shared by every copy of the test that holds it.
int registro = -1;

bool PrimeroDelRegistro()
{
    if (lseek(registro, 0, SEEK_CUR) != 0)
        return false;
    char texto[16];
    std::size_t n = sizeof texto;
    texto[--n] = '\n';
    for (pid_t v = getpid(); v > 0; v /= 10)
        texto[--n] = char('0' + v % 10);
    return write(registro, texto + n, sizeof texto - n) == ssize_t(sizeof texto - n);
}

void Detenerse()
{
    if (PrimeroDelRegistro())
        raise(SIGSTOP);
}

void Bloquearse()
{
    if (PrimeroDelRegistro())
        for (;;)
            pause();
}

} // namespace

// A child's output reaches the program whole, and how it ended is told: by itself with its
// status, or by a signal with its number; a program that cannot run says why.
TEST_F(EjecucionesFixture, ChildOutputAndEndAreHeard)
{
    struct stCaso {
        std::vector<std::string> argumentos;
        int error;
        std::string salida;
        bool senal;
        int codigo;
    } casos[] = {
        {{"/bin/sh", "-c", "printf 'one\\ntwo'; exit 3"}, 0, "one\ntwo", false, 3},
        {{"/bin/sh", "-c", "printf x; exit 0"}, 0, "x", false, 0},
        {{"/bin/sh", "-c", "printf y; kill -9 $$"}, 0, "y", true, SIGKILL},
        {{dir.filePath("none").toStdString()}, ENOENT, "", false, 0},
    };
    for (stCaso& c : casos) {
        const std::string cual = c.argumentos.back();
        std::vector<char*> argv;
        for (std::string& a : c.argumentos)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        TProcesoHijo p;
        ASSERT_EQ(p.Arrancar(argv.data(), environ, [] {}), "") << cual;
        int error = -1;
        EXPECT_EQ(p.EsperarEjecucion(20000, error), c.error == 0) << cual;
        EXPECT_EQ(error, c.error) << cual;
        p.Seguir();
        ASSERT_TRUE(Esperar([&] { return !p.EnMarcha(); })) << cual;
        if (c.error != 0)
            continue;
        EXPECT_EQ(p.readAll().toStdString(), c.salida) << cual;
        EXPECT_EQ(p.PorSenal(), c.senal) << cual;
        EXPECT_EQ(p.Codigo(), c.codigo) << cual;
    }
}

// A start whose child does not run its program (stopped, or held, before it runs it), with or
// without the run's holder, fails within its limit (shortened here), the window going on
// meanwhile: the row and the console say why, the child is ended, and the queue goes on to its
// next run. A start that waited for it for good would be caught by the watch on the window's
// thread, which ends the test's process, failing the test.
TEST_F(EjecucionesFixture, ChildThatDoesNotRunItsProgramFailsItsStartWithinItsLimit)
{
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    struct stCaso {
        const char* nombre;
        TProcesoHijo::TEnHijo retener;
        bool custodio;
    } casos[] = {{"stopped, alone", &Detenerse, false},
                 {"held, alone", &Bloquearse, false},
                 {"stopped, under a holder", &Detenerse, true},
                 {"held, under a holder", &Bloquearse, true}};
    // Named before the separate process runs, which then finds the same files.
    std::vector<std::string> registros;
    for (const stCaso& c : casos)
        registros.push_back(testsupport::Compartido(dir, "held " + std::string(c.nombre)));
    testsupport::EnProcesoAparte(dir, [&] {
        TProcesoHijo::EsperaEjecucionMs = 1000;
        const std::string custodio = gruposejecucion::ProgramaCustodio();
        ASSERT_FALSE(custodio.empty());
        const std::string motivo = platform::LoadStr(10818) + ": " +
                                   platform::LoadStr(TGestorCalculo::kMensajeSinEjecutar) + "1" +
                                   platform::LoadStr(TGestorCalculo::kMensajeSinEjecutar + 1);
        for (std::size_t i = 0; i < std::size(casos); ++i) {
            const stCaso& c = casos[i];
            const TVigia vigia(120000, c.nombre);
            gruposejecucion::AsignarCustodio(c.custodio ? custodio : std::string());
            registro = open(registros[i].c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ASSERT_GE(registro, 0) << c.nombre;
            delete ventana;
            ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
            ventana->AddEjecucion(exe, Caso("r" + std::to_string(i) + ".VETRA", {"hang"}), "");
            ventana->AddEjecucion(exe, Caso("s" + std::to_string(i) + ".VETRA", {"exit 0"}), "");
            bool dentro = false, respondio = false;
            QTimer::singleShot(0, [&] { respondio = dentro; });
            TProcesoHijo::AntesDeEjecutar = c.retener;
            dentro = true;
            ventana->cmdEjecutarClick();
            dentro = false;
            TProcesoHijo::AntesDeEjecutar = nullptr;
            const std::vector<pid_t> retenido = Pids(registros[i]);
            ASSERT_EQ(retenido.size(), 1u) << c.nombre;
            EXPECT_TRUE(respondio) << c.nombre << ": the window did not go on while the start waited";
            EXPECT_FALSE(Fila(0)->EstaCalculando()) << c.nombre;
            EXPECT_NE(Consola(Fila(0)).find(platform::LoadStr(TGestorCalculo::kMensajeArranqueFallido) + motivo + "\n"),
                      std::string::npos)
                << c.nombre << ": " << Consola(Fila(0));
            EXPECT_TRUE(Esperar([&] { return Texto(0, obs) == motivo; })) << c.nombre << ": " << Texto(0, obs);
            EXPECT_TRUE(NingunoQueda(retenido)) << c.nombre << ": the child was left";
            EXPECT_TRUE(Esperar([&] { return Terminada(1) && Texto(1, obs) == platform::LoadStr(10867); }))
                << c.nombre << ": the queue did not go on: " << Texto(1, obs);
            close(registro);
        }
    });
    for (const std::string& r : registros)
        EXPECT_TRUE(NingunoQueda(Pids(r))) << r;
}
