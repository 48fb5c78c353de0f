#include "runs/SalidaEjecucion.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"

namespace salidaejecucion {

namespace {

constexpr int kCasoPropio = 31000, kSolverPropio = 31001, kCarpeta = 31002, kSalidaAjena = 31003;
constexpr int kResultadosPropios = 31500, kCasoAjeno = 31501, kSolverAjeno = 31502, kDispositivo = 31503,
              kFifo = 31504, kSocket = 31505;
constexpr int kCasoEsSalidaAjena = 32100, kSolverEsSalidaAjena = 32101, kDeLaFila = 32102;

bool EsNulo(const struct stat& st)
{
    struct stat nulo {};
    return S_ISCHR(st.st_mode) && ::stat("/dev/null", &nulo) == 0 && S_ISCHR(nulo.st_mode) &&
           st.st_rdev == nulo.st_rdev;
}

// Why what stands at a path cannot take the console: a folder, a device other than the null
// device, a FIFO or a socket (each of them would be deleted, or a reader of it fed the console);
// "" for a plain file, the null device or nothing.
std::string MotivoTipo(const std::string& ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0 || S_ISREG(st.st_mode) || EsNulo(st))
        return {};
    const int mensaje = S_ISDIR(st.st_mode)                          ? kCarpeta
                        : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? kDispositivo
                        : S_ISFIFO(st.st_mode)                       ? kFifo
                                                                     : kSocket;
    return platform::LoadStr(mensaje) + platform::PathForMessage(ruta);
}

std::string Absoluta(const std::string& ruta)
{
    if (!ruta.empty() && ruta.front() == '/')
        return ruta;
    char actual[PATH_MAX];
    return getcwd(actual, sizeof actual) ? std::string(actual) + "/" + ruta : "/" + ruta;
}

// The path whose leading part that is there is replaced by its real path (links followed), the
// rest joined to it with "." and ".." taken out.
std::string RutaNormal(const std::string& ruta)
{
    std::string cabeza = Absoluta(ruta);
    std::vector<std::string> resto;
    std::string base = "/";
    while (!cabeza.empty() && cabeza != "/") {
        if (char* real = ::realpath(cabeza.c_str(), nullptr)) {
            base = real;
            std::free(real);
            break;
        }
        const std::size_t barra = cabeza.find_last_of('/');
        resto.insert(resto.begin(), cabeza.substr(barra + 1));
        cabeza.erase(barra == 0 ? 1 : barra);
    }
    for (const std::string& parte : resto) {
        if (parte.empty() || parte == ".")
            continue;
        if (parte == "..") {
            const std::size_t barra = base.find_last_of('/');
            base.erase(barra == 0 ? 1 : barra);
            continue;
        }
        base += (base.back() == '/' ? "" : "/") + parte;
    }
    return base;
}

} // namespace

std::string IdentidadFichero(const std::string& ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) == 0)
        return "nodo " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    return "ruta " + RutaNormal(ruta);
}

bool MismoFichero(const std::string& a, const std::string& b) { return IdentidadFichero(a) == IdentidadFichero(b); }

std::string Programa(const std::string& exe)
{
    if (exe.find('/') != std::string::npos)
        return exe;
    const QString hallado = QStandardPaths::findExecutable(QFile::decodeName(QByteArray::fromStdString(exe)));
    return hallado.isEmpty() ? exe : QFile::encodeName(hallado).toStdString();
}

bool TieneSaltoLinea(const std::string& ruta) { return ruta.find_first_of("\r\n") != std::string::npos; }

bool TieneControl(const std::string& ruta)
{
    return std::any_of(ruta.begin(), ruta.end(), [](char c) { return std::uint8_t(c) < 0x20 || c == 0x7f; });
}

bool EsDispositivoNulo(const std::string& ruta)
{
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 && EsNulo(st);
}

bool BorrarSalida(const std::string& ruta)
{
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return false;
    return ::unlink(ruta.c_str()) == 0 || errno == ENOENT;
}

int AbrirSalida(const std::string& ruta, std::string& error)
{
    constexpr int kModo = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    if (EsDispositivoNulo(ruta)) {
        // Neither made nor truncated; and a node put in its place meanwhile is not written to.
        fd = ::open(ruta.c_str(), kModo | O_NONBLOCK);
        struct stat st {};
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !EsNulo(st))) {
            ::close(fd);
            fd = -1;
            errno = EEXIST;
        }
    } else {
        fd = ::open(ruta.c_str(), kModo | O_CREAT | O_EXCL, 0666);
    }
    if (fd >= 0)
        return fd;
    const int codigo = errno;
    const std::string tipo = codigo == EEXIST ? MotivoTipo(ruta) : std::string();
    error = tipo.empty() ? std::strerror(codigo) : tipo;
    return -1;
}

std::vector<stFila> Filas()
{
    std::vector<stFila> filas;
    for (const TfrmControlEjecuciones* ventana : TfrmControlEjecuciones::Abiertas())
        for (int i = 0; i < ventana->Filas(); ++i) {
            const TGestorCalculo* g = ventana->Gestor(i);
            stFila f;
            f.gestor = g;
            f.datos = g->FicheroDatos();
            f.caso = IdentidadFichero(g->FicheroDatos());
            if (!g->FicheroExe().empty())
                f.solver = IdentidadFichero(Programa(g->FicheroExe()));
            if (!g->FicheroSalida().empty() && !EsDispositivoNulo(g->FicheroSalida()))
                f.salida = IdentidadFichero(g->FicheroSalida());
            f.activa = g->EstaCalculando() || g->Pendiente();
            filas.push_back(std::move(f));
        }
    return filas;
}

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio)
{
    return MotivoRechazo(salida, exe, casos, propio, Filas());
}

namespace {

// Why the outlet file names a file the run itself needs or writes, or is no file to write the
// console into; "" when it is none of them.
std::string MotivoPropio(const std::string& identidad, const std::string& exe, const std::vector<std::string>& casos)
{
    using platform::LoadStr;
    using platform::PathForMessage;
    for (const std::string& caso : casos)
        if (IdentidadFichero(caso) == identidad)
            return LoadStr(kCasoPropio) + PathForMessage(caso);
    if (!exe.empty() && IdentidadFichero(Programa(exe)) == identidad)
        return LoadStr(kSolverPropio) + PathForMessage(exe);
    for (const std::string& caso : casos)
        for (const char* sufijo : TGestorCalculo::kSufijosResultados)
            if (const std::string resultados = TGestorCalculo::NombreDerivado(caso, sufijo);
                IdentidadFichero(resultados) == identidad)
                return LoadStr(kResultadosPropios) + PathForMessage(resultados);
    return {};
}

} // namespace

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio, const std::vector<stFila>& filas)
{
    using platform::LoadStr;
    using platform::PathForMessage;
    // The console nobody wants is no file: every run may write into it.
    const bool conSalida = !salida.empty() && !EsDispositivoNulo(salida);
    if (!salida.empty())
        if (std::string tipo = MotivoTipo(salida); !tipo.empty())
            return tipo;
    const std::string identidad = conSalida ? IdentidadFichero(salida) : std::string();
    if (conSalida)
        if (std::string motivo = MotivoPropio(identidad, exe, casos); !motivo.empty())
            return motivo;
    // The files any other row needs, whatever its state; another's outlet only while it may
    // write into it.
    if (conSalida)
        for (const stFila& otra : filas) {
            if (otra.gestor == propio)
                continue;
            if (identidad == otra.caso)
                return LoadStr(kCasoAjeno) + PathForMessage(otra.datos);
            if (!otra.solver.empty() && identidad == otra.solver)
                return LoadStr(kSolverAjeno) + PathForMessage(otra.datos);
            if (otra.activa && identidad == otra.salida)
                return LoadStr(kSalidaAjena) + PathForMessage(otra.datos);
        }
    // The same rule the other way: another row's start would replace this run's files.
    std::vector<std::string> propios;
    for (const std::string& caso : casos)
        propios.push_back(IdentidadFichero(caso));
    const std::string solver = exe.empty() ? std::string() : IdentidadFichero(Programa(exe));
    for (const stFila& otra : filas) {
        if (otra.gestor == propio || otra.salida.empty())
            continue;
        const std::string ajena = LoadStr(kDeLaFila) + PathForMessage(otra.datos);
        for (std::size_t i = 0; i < casos.size(); ++i)
            if (propios[i] == otra.salida)
                return LoadStr(kCasoEsSalidaAjena) + PathForMessage(casos[i]) + ajena;
        if (!solver.empty() && solver == otra.salida)
            return LoadStr(kSolverEsSalidaAjena) + PathForMessage(exe) + ajena;
    }
    return {};
}

} // namespace salidaejecucion
