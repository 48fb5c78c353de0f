#include "runs/SalidaEjecucion.h"

#include <QFile>
#include <QStandardPaths>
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

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio)
{
    using platform::LoadStr;
    using platform::PathForMessage;
    if (salida.empty())
        return {};
    if (std::string tipo = MotivoTipo(salida); !tipo.empty())
        return tipo;
    // The console nobody wants: every run may write into it.
    if (EsDispositivoNulo(salida))
        return {};
    const std::string identidad = IdentidadFichero(salida);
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
    for (const TfrmControlEjecuciones* ventana : TfrmControlEjecuciones::Abiertas())
        for (int fila = 0; fila < ventana->Filas(); ++fila) {
            const TGestorCalculo* otro = ventana->Gestor(fila);
            if (otro == propio || !(otro->EstaCalculando() || otro->Pendiente()))
                continue;
            const std::string& datos = otro->FicheroDatos();
            if (!otro->FicheroSalida().empty() && IdentidadFichero(otro->FicheroSalida()) == identidad)
                return LoadStr(kSalidaAjena) + PathForMessage(datos);
            if (IdentidadFichero(datos) == identidad)
                return LoadStr(kCasoAjeno) + PathForMessage(datos);
            if (!otro->FicheroExe().empty() && IdentidadFichero(Programa(otro->FicheroExe())) == identidad)
                return LoadStr(kSolverAjeno) + PathForMessage(datos);
        }
    return {};
}

} // namespace salidaejecucion
