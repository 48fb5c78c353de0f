// The test programs' own check that no test leaves a process behind (ProcesosPrueba.h): a test
// that leaves a stopped child, or an orphan (a grandchild whose parent ended, which passes to the
// test program as a child subreaper), fails, naming each, and each is ended. Seen from outside:
// this test program started again to run this one test, which then leaves both, and whose output
// and end the test reads.
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "ProcesoAparte.h"
#include "ProcesosPrueba.h"
#include "runs/Descendencia.h"

extern char** environ;

namespace {

using testsupport::Bifurcar;
using testsupport::BifurcarEnHijo;
using testsupport::ProcesoAcabado;

// Set in the test program started again: the file it writes the ids of what it leaves to.
constexpr const char* kDejar = "QUARIX_PRUEBA_DEJAR";
// How long the program started again may take, its start-up included; past that it is ended and
// the test fails (it only keeps a program that hangs from holding the suite).
constexpr int kEsperaProgramaMs = 120000;

// The test's part in the program started again: leaves a child stopped, and an orphan, and
// writes their ids to the file, each as soon as it is known (the test ends whatever is left of
// them, should something here fail).
void Dejar(const char* fichero)
{
    // Neither ends by itself: nothing to wait for.
    testsupport::EsperaProcesosDeEstaPrueba(0);
    std::ofstream ids(fichero);
    const pid_t detenido = Bifurcar();
    if (detenido == 0) {
        raise(SIGSTOP);
        // Let go on, it would still stay: only its end ends it.
        for (;;)
            pause();
    }
    ids << detenido << std::endl;
    int estado = 0;
    ASSERT_EQ(waitpid(detenido, &estado, WUNTRACED), detenido);
    ASSERT_TRUE(WIFSTOPPED(estado));
    int tubo[2];
    ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
    const pid_t padre = Bifurcar();
    if (padre == 0) {
        const pid_t nieto = BifurcarEnHijo();
        if (nieto == 0)
            for (;;)
                pause();
        _exit(write(tubo[1], &nieto, sizeof nieto) == ssize_t(sizeof nieto) ? 0 : 1);
    }
    close(tubo[1]);
    pid_t huerfano = 0;
    const bool leido = read(tubo[0], &huerfano, sizeof huerfano) == ssize_t(sizeof huerfano);
    close(tubo[0]);
    ASSERT_TRUE(leido && huerfano > 0);
    ids << huerfano << std::endl;
    ASSERT_EQ(waitpid(padre, &estado, 0), padre);
    // Its parent has ended (and was reaped): it is this program's child now.
    descendencia::stLineaEstado e;
    ASSERT_TRUE(descendencia::LeerEstado(huerfano, e));
    ASSERT_EQ(e.padre, getpid()) << "the orphan did not pass to the test program";
}

std::string Leer(const std::string& fichero)
{
    std::ifstream f(fichero);
    std::stringstream texto;
    texto << f.rdbuf();
    return texto.str();
}

// The processes a report of what a test left names ("... running (now ended): pid (state)
// command; pid (state) command"), with their state letters.
std::map<pid_t, char> Nombrados(const std::string& salida, const std::string& quien)
{
    std::map<pid_t, char> nombrados;
    const std::string inicio = quien + " left ";
    const std::string lista = " running (now ended): ";
    for (std::size_t desde = salida.find(inicio); desde != std::string::npos; desde = salida.find(inicio, desde + 1)) {
        const std::size_t fin = salida.find('\n', desde);
        const std::string linea = salida.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
        const std::size_t l = linea.find(lista);
        if (l == std::string::npos)
            continue;
        for (std::size_t p = l + lista.size(); p != std::string::npos && p < linea.size();) {
            long pid = 0;
            char estado = '\0';
            if (std::sscanf(linea.c_str() + p, "%ld (%c)", &pid, &estado) == 2)
                nombrados[pid_t(pid)] = estado;
            p = linea.find("; ", p);
            if (p != std::string::npos)
                p += 2;
        }
    }
    return nombrados;
}

} // namespace

TEST(ProcesosPruebaTest, TestLeavingAStoppedChildAndAnOrphanFailsNamingThemAndEndsThem)
{
    if (const char* fichero = std::getenv(kDejar)) {
        Dejar(fichero);
        return;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string pids = dir.filePath("pids").toStdString();
    const std::string salida = dir.filePath("salida").toStdString();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string nombre = std::string(info->test_suite_name()) + "." + info->name();

    // This program, to run this test alone; its environment without GoogleTest's settings (a
    // shard of the suite would run none of it, an output file is this program's).
    char programa[4096];
    const ssize_t largo = readlink("/proc/self/exe", programa, sizeof programa - 1);
    ASSERT_GT(largo, 0) << std::strerror(errno);
    programa[largo] = '\0';
    std::vector<std::string> argumentos = {programa, "--gtest_filter=" + nombre};
    std::vector<std::string> entorno = {std::string(kDejar) + "=" + pids};
    for (char** v = environ; *v; ++v)
        if (std::strncmp(*v, "GTEST_", 6) != 0)
            entorno.emplace_back(*v);
    std::vector<char*> argv, envp;
    for (std::string& a : argumentos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& v : entorno)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    const pid_t hijo = Bifurcar();
    if (hijo == 0) {
        const int f = open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (f < 0 || dup2(f, 1) < 0 || dup2(f, 2) < 0)
            _exit(126);
        execve(programa, argv.data(), envp.data());
        _exit(127);
    }
    int estado = 0;
    pid_t acabado = 0;
    for (int ms = 0; (acabado = waitpid(hijo, &estado, WNOHANG)) == 0 && ms < kEsperaProgramaMs; ms += 10)
        usleep(10000);
    if (acabado == 0) {
        kill(hijo, SIGKILL);
        waitpid(hijo, &estado, 0);
        FAIL() << "the test program started again did not end in " << kEsperaProgramaMs / 1000 << " s:\n"
               << Leer(salida);
    }
    const std::string texto = Leer(salida);
    std::vector<pid_t> dejados;
    std::istringstream lista(Leer(pids));
    for (long pid = 0; lista >> pid;)
        dejados.push_back(pid_t(pid));
    // None is left: not ended, each would have passed to this program (or, an orphan of a program
    // that is no child subreaper, to the system), and is ended here.
    for (const pid_t pid : dejados) {
        const bool fin = pid > 0 && ProcesoAcabado(pid);
        if (!fin && pid > 0) {
            kill(pid, SIGCONT);
            kill(pid, SIGKILL);
        }
        EXPECT_TRUE(fin) << "process " << pid << " that the test left was not ended";
    }
    ASSERT_EQ(dejados.size(), 2u) << "the test started again did not leave its processes:\n" << texto;
    const pid_t detenido = dejados[0], huerfano = dejados[1];

    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) != 0) << "the program did not fail:\n" << texto;
    EXPECT_NE(texto.find("[  FAILED  ] " + nombre), std::string::npos) << "the test did not fail:\n" << texto;
    const std::map<pid_t, char> nombrados = Nombrados(texto, "the test");
    EXPECT_EQ(nombrados.count(detenido), 1u) << "the stopped child " << detenido << " was not named:\n" << texto;
    if (nombrados.count(detenido)) {
        EXPECT_EQ(nombrados.at(detenido), 'T') << texto;
    }
    EXPECT_EQ(nombrados.count(huerfano), 1u) << "the orphan " << huerfano << " was not named:\n" << texto;
}
