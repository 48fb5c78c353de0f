// A stand-in for the solver, for the tests and the benchmarks. Started as "<program> <case>",
// it writes its arguments to <case>.argv and then runs <case>.script, one command a line (a fork
// the machine refuses ends it, or its child that asked, with the exit code 71 and the line
// "fork() was refused" on its console):
//   out TEXT            writes TEXT and a line break to standard output
//   outbytes N          writes N bytes 'x' to standard output in one write
//   outhex HEX          writes the bytes written in hexadecimal to standard output in one write
//   outlines N          writes the lines "line 1" to "line N" to standard output
//   outmb N             writes N MB of numbered lines of 100 bytes to standard output
//   connect             connects to the socket named by QUARIX_PIPE (retrying up to 5 s); an
//                       earlier connection stays open
//   connect-child       a forked child connects, sends "NUEVOMENSAJE" and "intruso", and exits
//   disconnect          closes the connection
//   send WORD [zero]    sends WORD as one message, with a final zero byte when asked
//   progress P          sends PROCESOTRANSCURRIDO and P as a 4-byte little-endian float
//   message [TEXT]      sends NUEVOMENSAJE and TEXT (an empty message when there is none)
//   raw [HEX]           sends the bytes written in hexadecimal as one message (none: empty)
//   connect-silent-child a forked child connects, writes its process id to <case>.child and
//                       waits for ever without a word
//   descendants N MS    N forked children connect at once, each sends the message
//                       "descendant K: first", then after MS milliseconds "descendant K:
//                       second", and exits; waits for them all
//   stay-descendants N  N forked children each connect on a connection of their own, send
//                       "NUEVOMENSAJE" and "descendant K", and stay connected for good; waits
//                       until every one has sent (or failed to)
//   leave N K [GATE]    leaves N forked children behind, without waiting for them: the first K
//                       move to a process group of their own (setpgid) and start there one
//                       child more, which stays silent; each of the N, once the file GATE exists
//                       (at once without one), connects on a connection of its own, sends
//                       "NUEVOMENSAJE" and "left K", appends the line "K" to <case>.left once
//                       both were sent, and stays connected for good
//   spawn KIND N        leaves N descendants behind, each appending its process id to <case>.pids
//                       and staying for good, and waits until every one has written it. KIND:
//                       child (a plain child), group (in a process group of its own), session (in
//                       a session of its own), daemon (a session of its own, then a second fork
//                       whose middle process ends: an orphan that leads nothing), bare (a session
//                       of its own, with a child in a process group of its own that runs this
//                       program again on <case>.bare, which only hangs, with no environment at
//                       all: it too appends its id), retitle (a session of its own, then a new
//                       title written over its arguments and environment, as setproctitle does:
//                       its mark is gone), envexec (runs this program again with no environment
//                       at all, which then makes a session of its own), reexec (runs this program
//                       again under the name "worker", which then makes a session of its own and
//                       writes a new title over its arguments and environment, as a Perl
//                       wrapper's "POSIX::setsid(); $0 = 'worker'" does), user (a session of its
//                       own and a new title, and then the user "nobody" (65534), which only root
//                       may become: a process its parent's user may not signal)
//   hop GATE            leaves behind a hopper: a child that runs this program again on
//                       <case>.hop with no environment at all, there "hopper GATE"; waits until it
//                       runs
//   hopper GATE         hops for as long as the file GATE exists: each hop makes a session of its
//                       own, forks and exits at once, without pause, its child going on
//   stopper LEVEL GATE  leaves behind a descendant in a session of its own that, for as long as
//                       the file GATE exists, stops (SIGSTOP) every millisecond the solver's
//                       ancestor LEVEL steps up (1: its parent, 2: its parent's parent), and
//                       appends its own id to <case>.pids; waits until it has stopped it once
//   limits              writes its soft and hard limits on open descriptors to <case>.limits
//   signals             writes to <case>.signals how it was given the signals of a broken pipe
//                       and of a file past its size limit: "PIPE default XFSZ default" (or
//                       "ignored", or "handled"); then the line "blocked" and the numbers of the
//                       signals it started with held back, and the line "parent-death" and the
//                       signal it gets when its parent ends (0 for none)
//   burst N             sends N progress messages going from 0 to 99, and writes to <case>.times
//                       the steady clock's nanoseconds when the first and the last were sent
//   med-header NAMES... writes the mean results file's header and "*" (replacing the file)
//   ins-header NAMES... the same for the instantaneous results file
//   med-row WORDS...    appends a row to the mean results file (no final line break)
//   ins-row WORDS...    the same for the instantaneous results file
//   med-stream N EVERY [MS]  writes the mean results file as a solver does, through a buffered
//                       stream: the header "TIME P1" and "*" (announced at once), and N rows
//                       "i/100 5000+i" (each behind a line break); every EVERY
//                       rows it sends FICHRESMEDIOSACTUALIZADO and its progress (without flushing
//                       the stream) and waits MS; the file is closed after the last row
//   wait-file PATH      waits until the file PATH exists
//   sleep MS            waits
//   exit CODE           ends with that exit code
//   crash               ends by a segmentation fault signal
//   kill SIGNAL         ends by that signal
//   setsid              makes a session of its own
//   retitle             writes the title "[kworker/u8:3]" over its arguments and environment
//   tell FD             writes one byte to the descriptor FD and closes it
//   hang                waits for ever
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

int canal = -1;
// The program's arguments as it was started, whose memory the environment's strings follow.
int argcPrograma = 0;
char** argvPrograma = nullptr;

// The descriptor a descendant that runs this program again tells its parent by that it is
// ready ("tell").
constexpr int kDescriptorListo = 9;

// fork(), whose refusal by the machine ends this program (or the child of it that asked) at
// once, saying so on its console, rather than leaving a -1 to be waited for as a child.
constexpr int kSinFork = 71;
pid_t Bifurcar()
{
    const pid_t hijo = fork();
    if (hijo >= 0)
        return hijo;
    static const char kAviso[] = "fork() was refused\n";
    (void)!write(1, kAviso, sizeof kAviso - 1);
    _exit(kSinFork);
}

int Conectar()
{
    const char* ruta = std::getenv("QUARIX_PIPE");
    if (!ruta)
        return -1;
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta, sizeof(direccion.sun_path) - 1);
    for (int intento = 0; intento < 100; ++intento) {
        const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0)
            return s;
        if (s >= 0)
            close(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

long long Ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Escribir(const std::string& bytes)
{
    for (std::size_t hecho = 0; hecho < bytes.size();) {
        const ssize_t n = write(1, bytes.data() + hecho, bytes.size() - hecho);
        if (n <= 0)
            return;
        hecho += std::size_t(n);
    }
}

// Lines "line 1" up to "line N", each filled with dots up to width bytes when width is given.
void EscribirLineas(long long n, std::size_t ancho)
{
    std::string bloque;
    for (long long i = 1; i <= n; ++i) {
        std::string l = "line " + std::to_string(i);
        if (l.size() + 1 < ancho)
            l.append(ancho - 1 - l.size(), '.');
        bloque += l + "\n";
        if (bloque.size() >= 65536) {
            Escribir(bloque);
            bloque.clear();
        }
    }
    Escribir(bloque);
}

void Enviar(int s, const std::string& bytes)
{
    if (s >= 0)
        send(s, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Flotante(float p)
{
    std::uint32_t u;
    std::memcpy(&u, &p, 4);
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((u >> (8 * i)) & 0xFF);
    return b;
}

void Progreso(float p)
{
    Enviar(canal, "PROCESOTRANSCURRIDO");
    Enviar(canal, Flotante(p));
}

// Rows written as a solver writes them: the stream's buffer reaches the file in blocks that
// end anywhere inside a row, and the announcements do not wait for it.
void FlujoMedios(const std::string& fichero, long long n, long long cada, int pausaMs)
{
    std::FILE* f = std::fopen(fichero.c_str(), "w");
    if (!f)
        return;
    std::fputs("TIME P1\n*", f);
    Enviar(canal, "CABECERARESMEDIOSACTUALIZADA");
    for (long long i = 0; i < n; ++i) {
        std::fprintf(f, "\n%.2f %lld", double(i) / 100.0, 5000 + i);
        if (cada > 0 && (i + 1) % cada == 0) {
            Enviar(canal, "FICHRESMEDIOSACTUALIZADO");
            Progreso(100.0f * float(i + 1) / float(n));
            std::this_thread::sleep_for(std::chrono::milliseconds(pausaMs));
        }
    }
    std::fclose(f);
}

std::string Hex(const std::string& h)
{
    std::string b;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2)
        b += char(std::stoi(h.substr(i, 2), nullptr, 16));
    return b;
}

// The case path without its final ".VETRA" (any case), else without its last extension.
std::string Base(const std::string& caso)
{
    const std::size_t barra = caso.find_last_of('/');
    const std::size_t punto = caso.find_last_of('.');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        return caso;
    return caso.substr(0, punto);
}

std::string Resto(std::istringstream& linea)
{
    std::string resto;
    std::getline(linea, resto);
    if (!resto.empty() && resto[0] == ' ')
        resto.erase(0, 1);
    return resto;
}

void Cabecera(const std::string& fichero, const std::string& nombres)
{
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    f << nombres << "\n*";
}

void Fila(const std::string& fichero, const std::string& palabras)
{
    std::ofstream f(fichero, std::ios::binary | std::ios::app);
    f << "\n" << palabras;
}

// A child that connects and stays, silent, after the solver ends.
void HijoCallado(const std::string& caso)
{
    const pid_t hijo = Bifurcar();
    if (hijo == 0) {
        const int s = Conectar();
        std::ofstream(caso + ".child", std::ios::binary) << getpid() << "\n";
        for (;;)
            pause();
        (void)s;
    }
}

// Children that each speak on a connection of their own, all at about the same time.
void Descendientes(int n, int ms)
{
    std::vector<pid_t> hijos;
    for (int k = 1; k <= n; ++k) {
        const pid_t hijo = Bifurcar();
        if (hijo == 0) {
            const int s = Conectar();
            const std::string texto = "descendant " + std::to_string(k) + ": ";
            Enviar(s, "NUEVOMENSAJE");
            Enviar(s, texto + "first");
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            Enviar(s, "NUEVOMENSAJE");
            Enviar(s, texto + "second");
            _exit(0);
        }
        hijos.push_back(hijo);
    }
    for (const pid_t h : hijos)
        waitpid(h, nullptr, 0);
}

// Children that each say one text on a connection of their own and stay connected.
void DescendientesQueSeQuedan(int n)
{
    int listos[2];
    if (pipe(listos) != 0)
        return;
    for (int k = 1; k <= n; ++k) {
        const pid_t hijo = Bifurcar();
        if (hijo == 0) {
            close(listos[0]);
            const int s = Conectar();
            Enviar(s, "NUEVOMENSAJE");
            Enviar(s, "descendant " + std::to_string(k));
            (void)!write(listos[1], "x", 1);
            close(listos[1]);
            for (;;)
                pause();
        }
    }
    close(listos[1]);
    char c;
    for (int k = 0; k < n && read(listos[0], &c, 1) == 1; ++k) {
    }
    close(listos[0]);
}

// Children left behind: see "leave" above.
void Dejar(const std::string& caso, int n, int propios, const std::string& puerta)
{
    const std::string hechos = caso + ".left";
    for (int k = 1; k <= n; ++k) {
        const std::string texto = "left " + std::to_string(k), linea = std::to_string(k) + "\n";
        const pid_t hijo = Bifurcar();
        if (hijo != 0)
            continue;
        if (canal >= 0)
            close(canal);
        if (k <= propios) {
            setpgid(0, 0);
            if (Bifurcar() == 0)
                for (;;)
                    pause();
        }
        while (!puerta.empty() && access(puerta.c_str(), F_OK) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const int s = Conectar();
        if (s >= 0 && send(s, "NUEVOMENSAJE", 12, MSG_NOSIGNAL) == 12 &&
            send(s, texto.data(), texto.size(), MSG_NOSIGNAL) == ssize_t(texto.size())) {
            const int f = open(hechos.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
            (void)!write(f, linea.data(), linea.size());
            close(f);
        }
        for (;;)
            pause();
    }
}

// A new title over the arguments and the environment, as setproctitle does: the memory they
// take from the first argument to the end of the last environment string.
void Retitular()
{
    if (argcPrograma < 1)
        return;
    char* inicio = argvPrograma[0];
    char* fin = argvPrograma[argcPrograma - 1] + std::strlen(argvPrograma[argcPrograma - 1]) + 1;
    for (char** e = environ; *e; ++e)
        if (*e >= fin && *e < fin + 65536)
            fin = std::max(fin, *e + std::strlen(*e) + 1);
    std::memset(inicio, 0, std::size_t(fin - inicio));
    std::strncpy(inicio, "[kworker/u8:3]", std::size_t(fin - inicio) - 1);
}

// The script of a descendant that runs this program again: its commands, then it tells
// kDescriptorListo that it is ready, and hangs.
void GuionReejecutado(const std::string& caso, const std::string& sufijo, const std::string& guion)
{
    std::ofstream(caso + "." + sufijo + ".script", std::ios::binary)
        << guion << "tell " << kDescriptorListo << "\nhang\n";
}

// Runs this program again on <case>.<suffix> (GuionReejecutado), under the name given and with
// the environment given.
void Reejecutar(const std::string& caso, const std::string& sufijo, const char* nombre, char** entorno, int listo)
{
    const std::string otro = caso + "." + sufijo;
    dup2(listo, kDescriptorListo);
    char* argv[] = {const_cast<char*>(nombre), const_cast<char*>(otro.c_str()), nullptr};
    execve("/proc/self/exe", argv, entorno);
    _exit(127);
}

// Appends the process's id to the file, as one line written at once.
void AnotarPid(const std::string& fichero)
{
    const std::string linea = std::to_string(getpid()) + "\n";
    const int f = open(fichero.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    (void)!write(f, linea.data(), linea.size());
    close(f);
}

// Descendants left behind: see "spawn" above.
void Escapar(const std::string& caso, const std::string& tipo, int n)
{
    const std::string pids = caso + ".pids";
    if (tipo == "bare")
        std::ofstream(caso + ".bare.script", std::ios::binary) << "hang\n";
    if (tipo == "envexec")
        GuionReejecutado(caso, "envexec", "setsid\n");
    if (tipo == "reexec")
        GuionReejecutado(caso, "reexec", "setsid\nretitle\n");
    int listos[2];
    if (pipe2(listos, O_CLOEXEC) != 0)
        return;
    std::vector<pid_t> hijos;
    for (int k = 0; k < n; ++k) {
        const pid_t hijo = Bifurcar();
        if (hijo != 0) {
            hijos.push_back(hijo);
            continue;
        }
        close(listos[0]);
        if (canal >= 0)
            close(canal);
        if (tipo == "group")
            setpgid(0, 0);
        else if (tipo != "child" && tipo != "envexec" && tipo != "reexec")
            setsid();
        if (tipo == "daemon" && Bifurcar() != 0)
            _exit(0);
        if (tipo == "retitle" || tipo == "user")
            Retitular();
        AnotarPid(pids);
        if (tipo == "user" && setuid(65534) != 0)
            _exit(1);
        if (tipo == "envexec") {
            char* nada[] = {nullptr};
            Reejecutar(caso, "envexec", "SolverSimulado", nada, listos[1]);
        }
        if (tipo == "reexec")
            Reejecutar(caso, "reexec", "worker", environ, listos[1]);
        if (tipo == "bare" && Bifurcar() == 0) {
            // A group of its own too: only its session ties it to the run.
            setpgid(0, 0);
            AnotarPid(pids);
            (void)!write(listos[1], "x", 1);
            const std::string bare = caso + ".bare";
            char* argv[] = {const_cast<char*>("SolverSimulado"), const_cast<char*>(bare.c_str()), nullptr};
            char* envp[] = {nullptr};
            execve("/proc/self/exe", argv, envp);
            _exit(127);
        }
        (void)!write(listos[1], "x", 1);
        for (;;)
            pause();
    }
    close(listos[1]);
    const int esperados = n * (tipo == "bare" ? 2 : 1);
    char c;
    for (int k = 0; k < esperados && read(listos[0], &c, 1) == 1; ++k) {
    }
    close(listos[0]);
    // A daemon's middle processes have ended: they are reaped, not left as zombies.
    if (tipo == "daemon")
        for (const pid_t h : hijos)
            waitpid(h, nullptr, 0);
}

// The hopper: see "hop" above. A hop that cannot fork ends the hopper.
[[noreturn]] void Saltar(const std::string& puerta)
{
    for (;;) {
        if (access(puerta.c_str(), F_OK) != 0)
            _exit(0);
        setsid();
        if (fork() != 0)
            _exit(0);
    }
}

// The parent of a process, as its stat line gives it; 0 when it cannot be read.
pid_t PadreDe(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    std::getline(f, linea);
    const std::size_t cierre = linea.rfind(')');
    if (cierre == std::string::npos)
        return 0;
    std::istringstream resto(linea.substr(cierre + 1));
    std::string estado;
    long padre = 0;
    resto >> estado >> padre;
    return pid_t(padre);
}

// Runs cuerpo(ready) in a forked descendant, which tells ready once it is under way, and waits
// until it does (or ends).
template <class F>
void DejarUno(F&& cuerpo)
{
    int listo[2];
    if (pipe2(listo, O_CLOEXEC) != 0)
        return;
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(listo[0]);
        if (canal >= 0)
            close(canal);
        cuerpo(listo[1]);
        _exit(0);
    }
    close(listo[1]);
    char c;
    if (hijo > 0)
        (void)!read(listo[0], &c, 1);
    close(listo[0]);
}

// How a signal was given to this program.
const char* Disposicion(int senal)
{
    struct sigaction a{};
    sigaction(senal, nullptr, &a);
    return a.sa_handler == SIG_DFL ? "default" : a.sa_handler == SIG_IGN ? "ignored" : "handled";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    argcPrograma = argc;
    argvPrograma = argv;
    const std::string caso = argv[1];
    {
        std::ofstream argumentos(caso + ".argv", std::ios::binary);
        for (int i = 1; i < argc; ++i)
            argumentos << argv[i] << "\n";
    }
    std::ifstream guion(caso + ".script");
    const std::string base = Base(caso);
    std::string texto;
    while (std::getline(guion, texto)) {
        std::istringstream linea(texto);
        std::string orden;
        linea >> orden;
        if (orden == "out") {
            const std::string t = Resto(linea) + "\n";
            (void)!write(1, t.data(), t.size());
        } else if (orden == "outbytes") {
            int n = 0;
            linea >> n;
            const std::string t(std::size_t(n), 'x');
            (void)!write(1, t.data(), t.size());
        } else if (orden == "outhex") {
            std::string h;
            linea >> h;
            Escribir(Hex(h));
        } else if (orden == "outlines") {
            long long n = 0;
            linea >> n;
            EscribirLineas(n, 0);
        } else if (orden == "outmb") {
            long long n = 0;
            linea >> n;
            EscribirLineas(n * 1000000 / 100, 100);
        } else if (orden == "connect") {
            canal = Conectar();
        } else if (orden == "connect-child") {
            const pid_t hijo = Bifurcar();
            if (hijo == 0) {
                const int s = Conectar();
                Enviar(s, "NUEVOMENSAJE");
                Enviar(s, "intruso");
                _exit(0);
            }
            waitpid(hijo, nullptr, 0);
        } else if (orden == "send") {
            std::string palabra, cero;
            linea >> palabra >> cero;
            if (cero == "zero")
                palabra += '\0';
            Enviar(canal, palabra);
        } else if (orden == "progress") {
            float p = 0;
            linea >> p;
            Progreso(p);
        } else if (orden == "message") {
            Enviar(canal, "NUEVOMENSAJE");
            Enviar(canal, Resto(linea));
        } else if (orden == "raw") {
            std::string h;
            linea >> h;
            Enviar(canal, Hex(h));
        } else if (orden == "disconnect") {
            if (canal >= 0)
                close(canal);
            canal = -1;
        } else if (orden == "connect-silent-child") {
            HijoCallado(caso);
        } else if (orden == "descendants") {
            int n = 0, ms = 0;
            linea >> n >> ms;
            Descendientes(n, ms);
        } else if (orden == "stay-descendants") {
            int n = 0;
            linea >> n;
            DescendientesQueSeQuedan(n);
        } else if (orden == "leave") {
            int n = 0, propios = 0;
            std::string puerta;
            linea >> n >> propios >> puerta;
            Dejar(caso, n, propios, puerta);
        } else if (orden == "spawn") {
            std::string tipo;
            int n = 0;
            linea >> tipo >> n;
            Escapar(caso, tipo, n);
        } else if (orden == "hop") {
            std::ofstream(caso + ".hop.script", std::ios::binary) << "tell " << kDescriptorListo << "\nhopper "
                                                                   << Resto(linea) << "\n";
            DejarUno([&](int listo) {
                char* nada[] = {nullptr};
                Reejecutar(caso, "hop", "SolverSimulado", nada, listo);
            });
        } else if (orden == "hopper") {
            Saltar(Resto(linea));
        } else if (orden == "stopper") {
            int nivel = 0;
            std::string puerta;
            linea >> nivel >> puerta;
            pid_t objetivo = getpid();
            for (int i = 0; i < nivel; ++i)
                objetivo = PadreDe(objetivo);
            const std::string pids = caso + ".pids";
            DejarUno([&](int listo) {
                setsid();
                AnotarPid(pids);
                for (bool primero = true; objetivo > 1 && access(puerta.c_str(), F_OK) == 0; primero = false) {
                    kill(objetivo, SIGSTOP);
                    if (primero) {
                        (void)!write(listo, "x", 1);
                        close(listo);
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        } else if (orden == "signals") {
            std::ofstream f(caso + ".signals", std::ios::binary);
            f << "PIPE " << Disposicion(SIGPIPE) << " XFSZ " << Disposicion(SIGXFSZ) << "\nblocked";
            sigset_t retenidas;
            sigprocmask(SIG_SETMASK, nullptr, &retenidas);
            for (int senal = 1; senal < NSIG; ++senal)
                if (sigismember(&retenidas, senal) == 1)
                    f << " " << senal;
            int alMorirPadre = 0;
            prctl(PR_GET_PDEATHSIG, &alMorirPadre);
            f << "\nparent-death " << alMorirPadre << "\n";
        } else if (orden == "limits") {
            rlimit l{};
            getrlimit(RLIMIT_NOFILE, &l);
            std::ofstream(caso + ".limits", std::ios::binary) << l.rlim_cur << " " << l.rlim_max << "\n";
        } else if (orden == "burst") {
            int n = 0;
            linea >> n;
            const long long primero = Ahora();
            for (int i = 0; i < n; ++i)
                Progreso(99.0f * float(i) / float(n));
            const long long ultimo = Ahora();
            std::ofstream(caso + ".times", std::ios::binary) << primero << " " << ultimo << "\n";
        } else if (orden == "med-header") {
            Cabecera(base + "MED.DAT", Resto(linea));
        } else if (orden == "ins-header") {
            Cabecera(base + "INS.DAT", Resto(linea));
        } else if (orden == "med-row") {
            Fila(base + "MED.DAT", Resto(linea));
        } else if (orden == "ins-row") {
            Fila(base + "INS.DAT", Resto(linea));
        } else if (orden == "med-stream") {
            long long n = 0, cada = 0;
            int pausa = 0;
            linea >> n >> cada >> pausa;
            FlujoMedios(base + "MED.DAT", n, cada, pausa);
        } else if (orden == "wait-file") {
            const std::string fichero = Resto(linea);
            while (access(fichero.c_str(), F_OK) != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } else if (orden == "sleep") {
            int ms = 0;
            linea >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else if (orden == "exit") {
            int codigo = 0;
            linea >> codigo;
            return codigo;
        } else if (orden == "crash") {
            std::raise(SIGSEGV);
        } else if (orden == "kill") {
            int senal = 0;
            linea >> senal;
            kill(getpid(), senal);
            pause();
        } else if (orden == "setsid") {
            setsid();
        } else if (orden == "retitle") {
            Retitular();
        } else if (orden == "tell") {
            int f = -1;
            linea >> f;
            (void)!write(f, "x", 1);
            close(f);
        } else if (orden == "hang") {
            for (;;)
                pause();
        }
    }
    return 0;
}
