#pragma once
// A test's part that must run in a process of its own: this test program started again to run
// that test alone, with nothing of the tests before it (their runs, signals taken, the guardian,
// a program that is ending).
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <sys/types.h>
#include <utility>
#include <vector>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace testsupport {

// Marks every descriptor but the standard ones to be closed when a program is started: the
// solvers of the separate process must not hold the pipe by which the test learns that the
// process ended, or a run left running would keep the test waiting for good.
inline void NadaHeredado()
{
    DIR* d = opendir("/proc/self/fd");
    while (dirent* e = d ? readdir(d) : nullptr)
        if (const int f = std::atoi(e->d_name); f > 2)
            fcntl(f, F_SETFD, fcntl(f, F_GETFD) | FD_CLOEXEC);
    if (d)
        closedir(d);
}

// fork() as the tests make their processes. The machine may refuse one (its limit on processes,
// its memory): a -1 taken for a child's id would wait for any child (and the guardian never
// ends) or signal every process of the user, so a refusal fails the test at once with its
// reason instead.

// The fork the helpers below call; a test puts one that refuses in its place (ForkLimitado).
inline std::function<pid_t()>& ForkSistema()
{
    static std::function<pid_t()> f = [] { return ::fork(); };
    return f;
}

struct ForkRechazado : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// In the test's own process (or its separate one): the child's id, 0 in the child. A refusal
// raises ForkRechazado, which fails the test at once with the system's reason.
inline pid_t Bifurcar()
{
    const pid_t hijo = ForkSistema()();
    if (hijo < 0)
        throw ForkRechazado(std::string("fork() was refused: ") + std::strerror(errno));
    return hijo;
}

// The status of a forked child of the tests that could not fork in turn.
inline constexpr int kSinFork = 71;

// In a forked child of the tests: a refusal ends the child at once with the status kSinFork,
// having said so on standard error, so that whatever waits for the child sees it end. grupo: the
// child leads a process group of its own, whose processes end with it (they would hold what the
// test waits on).
inline pid_t BifurcarEnHijo(bool grupo = false)
{
    const pid_t hijo = ForkSistema()();
    if (hijo >= 0)
        return hijo;
    static const char kAviso[] = "fork() was refused in a forked child of the test\n";
    (void)!write(2, kAviso, sizeof kAviso - 1);
    if (grupo)
        kill(0, SIGKILL);
    _exit(kSinFork);
}

// While it lives, the helpers' fork succeeds permitidos times (in this process and its copies
// alike) and then is refused as a full machine refuses it.
class ForkLimitado {
public:
    explicit ForkLimitado(int permitidos)
        : anterior_(std::exchange(ForkSistema(), [this]() -> pid_t {
              if (permitidos_-- > 0)
                  return ::fork();
              errno = EAGAIN;
              return -1;
          })),
          permitidos_(permitidos)
    {
    }
    ~ForkLimitado() { ForkSistema() = std::move(anterior_); }
    ForkLimitado(const ForkLimitado&) = delete;
    ForkLimitado& operator=(const ForkLimitado&) = delete;

private:
    std::function<pid_t()> anterior_;
    int permitidos_;
};

// The variable by which the test's separate process learns the test's folder.
inline constexpr const char* kCarpetaCompartida = "QUARIX_PRUEBA_CARPETA";

// A file of the test's folder that the test and its separate process share: the process, which
// runs the test again from its start, finds the folder of the test that started it.
inline std::string Compartido(const QTemporaryDir& dir, const std::string& nombre)
{
    setenv(kCarpetaCompartida, QFile::encodeName(dir.path()).constData(), 0);
    return std::string(std::getenv(kCarpetaCompartida)) + "/" + nombre;
}

// Runs cuerpo in a process of its own: this test program started again to run this test alone,
// up to here, then cuerpo, then (unless a check of cuerpo failed there) terminar, then exit(),
// with status 0 unless a check failed. (A forked copy of this process would hold none of the
// threads it may have by now.) The test fails unless the process ends as final says (by
// default, exit() with status 0), and shows the checks that failed, which the process writes on
// its standard error, the one the test reads. The process leaves nothing behind: its folder
// goes before terminar.
inline void EnProcesoAparte(QTemporaryDir& propia, const std::function<void()>& cuerpo,
                            const std::function<bool(int)>& final = ::testing::ExitedWithCode(0),
                            const std::function<void()>& terminar = {})
{
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            NadaHeredado();
            ::testing::TestPartResultArray fallos;
            {
                const ::testing::ScopedFakeTestPartResultReporter captura(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallos);
                cuerpo();
            }
            for (int i = 0; i < fallos.size(); ++i) {
                const ::testing::TestPartResult& r = fallos.GetTestPartResult(i);
                std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "", r.line_number(), r.message());
            }
            propia.remove();
            if (fallos.size() == 0 && terminar)
                terminar();
            std::exit(fallos.size() > 0 ? 1 : 0);
        },
        final, "");
    GTEST_FLAG_SET(death_test_style, estilo);
    unsetenv(kCarpetaCompartida);
}

// The state letter of a process from /proc ('\0' when there is none), with its process group
// and its session.
inline char EstadoProceso(pid_t proceso, pid_t* grupo = nullptr, pid_t* sesion = nullptr)
{
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "/proc/%d/stat", int(proceso));
    std::FILE* f = std::fopen(ruta, "r");
    if (!f)
        return '\0';
    char texto[512] = {};
    const std::size_t n = std::fread(texto, 1, sizeof texto - 1, f);
    std::fclose(f);
    const std::string linea(texto, n);
    const std::size_t cierre = linea.rfind(')');
    char estado = '\0';
    int padre = 0, g = 0, s = 0;
    if (cierre == std::string::npos ||
        std::sscanf(linea.c_str() + cierre + 1, " %c %d %d %d", &estado, &padre, &g, &s) != 4)
        return '\0';
    if (grupo)
        *grupo = pid_t(g);
    if (sesion)
        *sesion = pid_t(s);
    return estado;
}

// True once a process has ended: it is gone or a zombie.
inline bool ProcesoAcabado(pid_t proceso)
{
    const char e = EstadoProceso(proceso);
    return e == '\0' || e == 'Z' || e == 'X';
}

// True once every one of the processes has ended (it is gone or a zombie), within limiteMs.
inline bool AcabanEn(const std::vector<pid_t>& pids, int limiteMs)
{
    for (int ms = 0;; ms += 5) {
        bool todos = true;
        for (const pid_t pid : pids)
            todos = todos && ProcesoAcabado(pid);
        if (todos)
            return true;
        if (ms >= limiteMs)
            return false;
        usleep(5000);
    }
}

// The processes alive (a zombie has ended) whose command line holds one of the texts: a run's
// processes by its case path, which its holders, its solver and every copy the solver forks
// carry, whatever their ids (a process that forks and exits at once has a new one each time).
inline std::vector<pid_t> ProcesosCon(const std::vector<std::string>& textos)
{
    std::vector<pid_t> hallados;
    DIR* d = opendir("/proc");
    while (dirent* e = d ? readdir(d) : nullptr) {
        char* fin = nullptr;
        const long pid = std::strtol(e->d_name, &fin, 10);
        if (pid <= 0 || *fin != '\0' || pid == getpid())
            continue;
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "/proc/%ld/cmdline", pid);
        std::FILE* f = std::fopen(ruta, "rb");
        if (!f)
            continue;
        std::string linea;
        char bloque[4096];
        for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;)
            linea.append(bloque, n);
        std::fclose(f);
        for (const std::string& t : textos)
            if (!t.empty() && linea.find(t) != std::string::npos && !ProcesoAcabado(pid_t(pid))) {
                hallados.push_back(pid_t(pid));
                break;
            }
    }
    if (d)
        closedir(d);
    return hallados;
}

// The process ids a file holds, one a line.
inline std::vector<pid_t> PidsDe(const std::string& fichero)
{
    std::vector<pid_t> pids;
    QFile f(QFile::decodeName(QByteArray::fromStdString(fichero)));
    if (!f.open(QIODevice::ReadOnly))
        return pids;
    std::istringstream texto(f.readAll().toStdString());
    for (long pid = 0; texto >> pid;)
        pids.push_back(pid_t(pid));
    return pids;
}

} // namespace testsupport
