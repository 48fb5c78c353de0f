#include "runs/SalidaEjecucion.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <climits>
#include <exception>
#include <new>
#include <string_view>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/types.h>
#include <sys/stat.h>
#include <unistd.h>

#include "casefile/FicherosCaso.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "runs/ContenidoFichero.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"

namespace salidaejecucion {

namespace {

constexpr int kCasoPropio = 31000, kSolverPropio = 31001, kCarpeta = 31002, kSalidaAjena = 31003;
constexpr int kResultadosPropios = 31500, kCasoAjeno = 31501, kSolverAjeno = 31502, kDispositivo = 31503,
              kFifo = 31504, kSocket = 31505;
constexpr int kCasoEsSalidaAjena = 32100, kSolverEsSalidaAjena = 32101, kDeLaFila = 32102;
constexpr int kResultadosAjenos = 33100, kResultadosEsSalidaAjena = 33101, kProyecto = 33102, kCasoSuelto = 33103,
              kGrupo = 33104, kNoAbre = 33105, kNoAbreCierre = 33106, kCambiado = 33107;
constexpr int kElCaso = 32100, kSalidaNombrada = 34600, kNombradoPropio = 34601, kNombradoAjeno = 34602,
              kElFichero = 34603, kQueElCaso = 34604, kNombra = 34605, kIlegible = 34606;

// A descriptor closed when it goes, an exception on the way out included (a case file too
// large for the memory at hand fails its reading so).
class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Fd() const { return fd_; }
    // Hands the descriptor on, open.
    int Soltar() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool EsNulo(const struct stat& st)
{
    struct stat nulo {};
    return S_ISCHR(st.st_mode) && ::stat("/dev/null", &nulo) == 0 && S_ISCHR(nulo.st_mode) &&
           st.st_rdev == nulo.st_rdev;
}

// Why what stands at a path cannot take the console: a folder, a device other than the null
// device, a FIFO or a socket (each of them would be emptied, or a reader of it fed the console);
// "" for a plain file or the null device.
std::string MotivoModo(const struct stat& st, const std::string& ruta)
{
    if (S_ISREG(st.st_mode) || EsNulo(st))
        return {};
    const int mensaje = S_ISDIR(st.st_mode)                          ? kCarpeta
                        : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? kDispositivo
                        : S_ISFIFO(st.st_mode)                       ? kFifo
                                                                     : kSocket;
    return platform::LoadStr(mensaje) + platform::PathForMessage(ruta);
}

// The same for what a path names now; "" for nothing.
std::string MotivoTipo(const std::string& ruta)
{
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 ? MotivoModo(st, ruta) : std::string();
}

std::string Nodo(const struct stat& st)
{
    return "nodo " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::string Absoluta(const std::string& ruta)
{
    if (!ruta.empty() && ruta.front() == '/')
        return ruta;
    char actual[PATH_MAX];
    return getcwd(actual, sizeof actual) ? std::string(actual) + "/" + ruta : "/" + ruta;
}

// A path joined with one more part, a slash between them.
std::string Unir(const std::string& base, std::string_view parte)
{
    std::string unida;
    unida.reserve(base.size() + parte.size() + 1);
    unida = base;
    if (unida.empty() || unida.back() != '/')
        unida += '/';
    unida += parte;
    return unida;
}

// How many links realpath follows in one path before it gives up (ELOOP): the C library's
// bound on Linux.
constexpr int kMaximoEnlaces = 40;

// A place reached in a path's resolution: its real path (no link in it), and whether it is a
// folder.
struct stLugar {
    std::string real = "/";
    bool carpeta = true;
};

// The resolution of a path a part at a time, as realpath resolves it: a name is looked up once
// (a look-up the system bounds, however long the path written), "." and ".." need no look-up,
// and a link is read and its parts followed from where it stands (or from the root). Links count
// through the whole path, as realpath counts them, up to kMaximoEnlaces.
class TResolucion {
public:
    // Moves a place one part on; false, the place as it was, where realpath would fail.
    bool Avanzar(stLugar& lugar, std::string_view parte)
    {
        // "." and ".." are taken within a folder only; realpath takes the parent by the path.
        if (parte.empty() || parte == "." || parte == "..") {
            if (!lugar.carpeta)
                return false;
            if (parte == "..") {
                const std::size_t barra = lugar.real.find_last_of('/');
                lugar.real.erase(barra == 0 ? 1 : barra);
            }
            return true;
        }
        // realpath cannot look up a path the system would refuse as too long.
        if (lugar.real.size() + 1 + parte.size() >= PATH_MAX)
            return false;
        std::string ruta = Unir(lugar.real, parte);
        struct stat st {};
        if (::lstat(ruta.c_str(), &st) != 0)
            return false;
        if (S_ISLNK(st.st_mode))
            return SeguirEnlace(lugar, ruta);
        lugar.real = std::move(ruta);
        lugar.carpeta = S_ISDIR(st.st_mode);
        return true;
    }

private:
    bool SeguirEnlace(stLugar& lugar, const std::string& enlace)
    {
        if (++enlaces_ > kMaximoEnlaces)
            return false;
        char destino[PATH_MAX];
        const ssize_t n = ::readlink(enlace.c_str(), destino, sizeof destino);
        if (n <= 0 || n >= ssize_t(sizeof destino))
            return false;
        const std::string_view texto(destino, std::size_t(n));
        const bool absoluto = texto.front() == '/';
        stLugar desde = absoluto ? stLugar{} : lugar;
        for (std::size_t p = absoluto ? 1 : 0; p <= texto.size();) {
            const std::size_t barra = std::min(texto.find('/', p), texto.size());
            if (!Avanzar(desde, texto.substr(p, barra - p)))
                return false;
            p = barra + 1;
        }
        lugar = std::move(desde);
        return true;
    }

    int enlaces_ = 0;
};

// The path whose leading part that is there is replaced by its real path (links followed), the
// rest joined to it with "." and ".." taken out. The leading part is followed from the root, a
// part at a time, until a part cannot be resolved (realpath would fail on it, and on any longer
// leading part): a path of many parts takes time in proportion to them, where asking realpath
// for every leading part would take time in proportion to their square.
std::string RutaNormal(const std::string& ruta)
{
    const std::string absoluta = Absoluta(ruta);
    stLugar lugar;
    TResolucion resolucion;
    std::size_t desde = 1;
    while (desde <= absoluta.size()) {
        const std::size_t barra = std::min(absoluta.find('/', desde), absoluta.size());
        if (!resolucion.Avanzar(lugar, std::string_view(absoluta).substr(desde, barra - desde)))
            break;
        desde = barra + 1;
    }
    std::string base = std::move(lugar.real);
    // What the resolution did not reach, part by part.
    for (std::size_t p = desde; p <= absoluta.size();) {
        const std::size_t barra = std::min(absoluta.find('/', p), absoluta.size());
        const std::string_view parte = std::string_view(absoluta).substr(p, barra - p);
        p = barra + 1;
        if (parte.empty() || parte == ".")
            continue;
        if (parte == "..") {
            const std::size_t ultima = base.find_last_of('/');
            base.erase(ultima == 0 ? 1 : ultima);
            continue;
        }
        if (base.back() != '/')
            base += '/';
        base += parte;
    }
    return base;
}

} // namespace

std::string IdentidadFichero(const std::string& ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) == 0)
        return Nodo(st);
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

namespace {

// Reads the rest of an open file; false on an error, with errno.
bool LeerResto(int fd, std::string& texto)
{
    char trozo[65536];
    for (;;) {
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        if (n > 0)
            texto.append(trozo, std::size_t(n));
        else if (n == 0)
            return true;
        else if (errno != EINTR)
            return false;
    }
}

// A relative name within a folder ("": the current folder).
std::string EnCarpeta(const std::string& carpeta, const std::string& nombre)
{
    if (carpeta.empty())
        return nombre;
    return carpeta + (carpeta.back() == '/' ? "" : "/") + nombre;
}

// Adds a file to a list, named as IdentidadFichero names it.
void Anadir(std::vector<stFichero>& lista, const std::string& ruta) { lista.push_back({IdentidadFichero(ruta), ruta}); }

// Reads a case file that is a plain file for the files it names, into f.
void LeerNombrados(const std::string& caso, stFicherosCaso& f)
{
    if (AntesDeLeerCaso)
        AntesDeLeerCaso(caso);
    // Read now, as its solver would read it; never waiting for a writer should a FIFO stand
    // there by now.
    std::string texto;
    TDescriptor fd(::open(caso.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    bool leido = fd.Fd() >= 0;
    struct stat st {};
    if (leido && (::fstat(fd.Fd(), &st) != 0 || !S_ISREG(st.st_mode)))
        return;
    leido = leido && LeerResto(fd.Fd(), texto);
    const int error = errno;
    if (!leido) {
        f.ilegible = platform::LoadStr(kElCaso) + platform::PathForMessage(caso) + platform::LoadStr(kIlegible) +
                     std::strerror(error);
        return;
    }
    const stNombresCaso nombres = NombresCaso(std::move(texto));
    for (const std::string& tabla : nombres.Tablas)
        Anadir(f.nombrados, tabla);
    for (const stNombresCaso::stMatlab& m : nombres.Matlab) {
        if (!m.DirTrabajo.empty())
            Anadir(f.nombrados, m.DirTrabajo);
        // An M-file is named with or without its ".m", and its solver may add one; a relative
        // one may be sought in the work path too.
        std::vector<std::string> carpetas = {std::string()};
        if (!m.DirTrabajo.empty())
            carpetas.push_back(m.DirTrabajo);
        for (const std::string* fichero : {&m.Generador, &m.Matlab})
            for (const std::string& carpeta : carpetas)
                if (!fichero->empty() && (carpeta.empty() || fichero->front() != '/')) {
                    Anadir(f.nombrados, EnCarpeta(carpeta, *fichero));
                    Anadir(f.nombrados, EnCarpeta(carpeta, *fichero) + ".m");
                }
    }
}

} // namespace

std::function<void(const std::string&)> AntesDeLeerCaso;

stFicherosCaso FicherosCaso(const std::string& caso)
{
    stFicherosCaso f;
    f.identidad = IdentidadFichero(caso);
    for (const char* sufijo : TGestorCalculo::kSufijosResultados)
        Anadir(f.resultados, TGestorCalculo::NombreDerivado(caso, sufijo));
    struct stat st {};
    if (::stat(caso.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return f;
    // An exception on the way (the text of a case file too large for the memory at hand) leaves
    // what it names unknown; the judgements that need it raise the exception again.
    try {
        LeerNombrados(caso, f);
    } catch (...) {
        f.nombrados.clear();
        f.fallo = std::current_exception();
    }
    return f;
}

std::vector<stFicherosCaso> FicherosCasos(const std::vector<std::string>& casos)
{
    std::vector<stFicherosCaso> ficheros;
    for (const std::string& caso : casos)
        ficheros.push_back(FicherosCaso(caso));
    return ficheros;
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
            f.ficheros = FicherosCaso(g->FicheroDatos());
            if (!g->FicheroExe().empty())
                f.solver = IdentidadFichero(Programa(g->FicheroExe()));
            if (!g->FicheroSalida().empty() && !EsDispositivoNulo(g->FicheroSalida()))
                f.salida = IdentidadFichero(g->FicheroSalida());
            f.activa = g->EstaCalculando() || g->Pendiente() || g->SolverEnMarcha();
            filas.push_back(std::move(f));
        }
    return filas;
}

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio)
{
    return MotivoRechazo(salida, exe, casos, propio, Filas());
}

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio, const std::vector<stFila>& filas)
{
    return MotivoRechazo(salida, exe, casos, propio, filas, FicherosCasos(casos));
}

namespace {

using platform::LoadStr;
using platform::PathForMessage;

// Reads from the start of an open file until n bytes or its end; false on an error.
bool LeerInicio(int fd, std::uint64_t n, std::string& leido)
{
    leido.assign(std::size_t(n), '\0');
    std::size_t hecho = 0;
    while (hecho < leido.size()) {
        const ssize_t r = ::pread(fd, leido.data() + hecho, leido.size() - hecho, off_t(hecho));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (r == 0)
            break;
        hecho += std::size_t(r);
    }
    leido.resize(hecho);
    return true;
}

// Why the content of an open plain file shows it is no console, naming the path; "" when it does
// not, or cannot be read.
std::string MotivoContenido(int fd, const std::string& ruta)
{
    struct stat st {};
    std::string muestra;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !LeerInicio(fd, kMuestra, muestra))
        return {};
    const auto tamano = std::uint64_t(st.st_size);
    const TContenido contenido =
        ContenidoFichero(muestra, tamano, [fd, tamano](std::string& todo) { return LeerInicio(fd, tamano, todo); });
    const int mensaje = contenido == TContenido::Proyecto ? kProyecto
                        : contenido == TContenido::Caso   ? kCasoSuelto
                        : contenido == TContenido::Grupo  ? kGrupo
                                                          : 0;
    return mensaje ? LoadStr(mensaje) + PathForMessage(ruta) : std::string();
}

// What the judgement sees of an outlet: whether the console goes into a file (not none, nor the
// null device), why what stands there takes no console, the file as IdentidadFichero names it,
// and why its content shows it is no console.
struct stSalida {
    bool conFichero = false;
    std::string tipo, identidad, contenido;
};

stSalida DescribirRuta(const std::string& ruta)
{
    stSalida s;
    if (ruta.empty() || EsDispositivoNulo(ruta))
        return s;
    s.conFichero = true;
    s.identidad = IdentidadFichero(ruta);
    s.tipo = MotivoTipo(ruta);
    if (s.tipo.empty())
        if (const TDescriptor fd(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)); fd.Fd() >= 0)
            s.contenido = MotivoContenido(fd.Fd(), ruta);
    return s;
}

// The file of a list that is the one named so; null for none.
const stFichero* Buscar(const std::vector<stFichero>& lista, const std::string& identidad)
{
    const auto f = std::find_if(lista.begin(), lista.end(), [&](const stFichero& x) { return x.identidad == identidad; });
    return f == lista.end() ? nullptr : &*f;
}

// Why the outlet file names a file the run itself needs or writes; "" when it is none of them.
std::string MotivoPropio(const std::string& identidad, const std::string& exe, const std::vector<std::string>& casos,
                         const std::vector<stFicherosCaso>& propios)
{
    for (std::size_t i = 0; i < casos.size(); ++i)
        if (propios[i].identidad == identidad)
            return LoadStr(kCasoPropio) + PathForMessage(casos[i]);
    if (!exe.empty() && IdentidadFichero(Programa(exe)) == identidad)
        return LoadStr(kSolverPropio) + PathForMessage(exe);
    for (const stFicherosCaso& f : propios)
        if (const stFichero* r = Buscar(f.resultados, identidad))
            return LoadStr(kResultadosPropios) + PathForMessage(r->ruta);
    for (std::size_t i = 0; i < casos.size(); ++i)
        if (const stFichero* n = Buscar(propios[i].nombrados, identidad))
            return LoadStr(kSalidaNombrada) + PathForMessage(n->ruta) + LoadStr(kNombradoPropio) +
                   PathForMessage(casos[i]);
    return {};
}

// Why the outlet names a file another row needs, or one that other rows may write into; "".
std::string MotivoAjeno(const std::string& identidad, const TGestorCalculo* propio, const std::vector<stFila>& filas)
{
    for (const stFila& otra : filas) {
        if (otra.gestor == propio)
            continue;
        if (identidad == otra.ficheros.identidad)
            return LoadStr(kCasoAjeno) + PathForMessage(otra.datos);
        if (!otra.solver.empty() && identidad == otra.solver)
            return LoadStr(kSolverAjeno) + PathForMessage(otra.datos);
        if (Buscar(otra.ficheros.resultados, identidad))
            return LoadStr(kResultadosAjenos) + PathForMessage(otra.datos);
        if (const stFichero* n = Buscar(otra.ficheros.nombrados, identidad))
            return LoadStr(kSalidaNombrada) + PathForMessage(n->ruta) + LoadStr(kNombradoAjeno) +
                   PathForMessage(otra.datos);
        if (otra.activa && identidad == otra.salida)
            return LoadStr(kSalidaAjena) + PathForMessage(otra.datos);
    }
    return {};
}

// The same rule the other way: another row's start would replace one of this run's files.
std::string MotivoInverso(const std::string& exe, const std::vector<std::string>& casos, const TGestorCalculo* propio,
                          const std::vector<stFila>& filas, const std::vector<stFicherosCaso>& ficheros)
{
    // Each of the run's files with the message that names it.
    std::vector<std::pair<std::string, std::string>> propios;
    for (std::size_t i = 0; i < casos.size(); ++i)
        propios.emplace_back(ficheros[i].identidad, LoadStr(kCasoEsSalidaAjena) + PathForMessage(casos[i]));
    if (!exe.empty())
        propios.emplace_back(IdentidadFichero(Programa(exe)), LoadStr(kSolverEsSalidaAjena) + PathForMessage(exe));
    for (const stFicherosCaso& f : ficheros)
        for (const stFichero& r : f.resultados)
            propios.emplace_back(r.identidad, LoadStr(kResultadosEsSalidaAjena) + PathForMessage(r.ruta));
    for (std::size_t i = 0; i < casos.size(); ++i)
        for (const stFichero& n : ficheros[i].nombrados)
            propios.emplace_back(n.identidad, LoadStr(kElFichero) + PathForMessage(n.ruta) + LoadStr(kQueElCaso) +
                                                  PathForMessage(casos[i]) + LoadStr(kNombra));
    for (const stFila& otra : filas) {
        if (otra.gestor == propio || otra.salida.empty())
            continue;
        for (const auto& [identidad, texto] : propios)
            if (identidad == otra.salida)
                return texto + LoadStr(kDeLaFila) + PathForMessage(otra.datos);
    }
    return {};
}

std::string Motivo(const stSalida& s, const std::string& exe, const std::vector<std::string>& casos,
                   const TGestorCalculo* propio, const std::vector<stFila>& filas,
                   const std::vector<stFicherosCaso>& propios)
{
    // A case file its solver could not read either runs nothing; one whose names are not known
    // leaves the run's own files unknown.
    for (const stFicherosCaso& f : propios) {
        if (!f.ilegible.empty())
            return f.ilegible;
        if (f.fallo)
            std::rethrow_exception(f.fallo);
    }
    if (!s.tipo.empty())
        return s.tipo;
    if (s.conFichero) {
        if (std::string motivo = MotivoPropio(s.identidad, exe, casos, propios); !motivo.empty())
            return motivo;
        if (std::string motivo = MotivoAjeno(s.identidad, propio, filas); !motivo.empty())
            return motivo;
        // A file nobody's row names whose content is no console: a project, a case file, ...
        if (!s.contenido.empty())
            return s.contenido;
    }
    if (std::string motivo = MotivoInverso(exe, casos, propio, filas, propios); !motivo.empty())
        return motivo;
    // An outlet no other reason refuses may still be a file another row's case file names when
    // what that case file names is not known.
    if (s.conFichero)
        for (const stFila& otra : filas)
            if (otra.gestor != propio && otra.ficheros.fallo)
                std::rethrow_exception(otra.ficheros.fallo);
    return {};
}

std::string NoAbre(const std::string& ruta, const std::string& porque)
{
    return LoadStr(kNoAbre) + PathForMessage(ruta) + LoadStr(kNoAbreCierre) + porque;
}

// The folder part of a path and its last name ("." for a path that ends with a slash, which
// names a folder).
void Partir(const std::string& ruta, std::string& carpeta, std::string& nombre)
{
    const std::size_t barra = ruta.find_last_of('/');
    carpeta = barra == std::string::npos ? "." : barra == 0 ? "/" : ruta.substr(0, barra);
    nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    if (nombre.empty())
        nombre = ".";
}

// The path of an open folder as the system names it now, with a name in it.
std::string RutaEnCarpeta(int carpeta, const std::string& ruta, const std::string& nombre)
{
    char destino[PATH_MAX];
    const std::string enlace = "/proc/self/fd/" + std::to_string(carpeta);
    const ssize_t n = ::readlink(enlace.c_str(), destino, sizeof destino);
    if (n <= 0 || n >= ssize_t(sizeof destino) || destino[0] != '/')
        return RutaNormal(ruta);
    const std::string base(destino, std::size_t(n));
    return base + (base.back() == '/' ? "" : "/") + nombre;
}

bool MismoNodo(int fd, const struct stat& st)
{
    struct stat abierto {};
    return ::fstat(fd, &abierto) == 0 && abierto.st_dev == st.st_dev && abierto.st_ino == st.st_ino;
}

// PrepararSalida within the outlet's folder, held open as carpeta.
int PrepararEnCarpeta(int carpeta, const std::string& nombre, const std::string& ruta, const std::string& exe,
                      const std::vector<std::string>& casos, const TGestorCalculo* propio,
                      const std::vector<stFila>& filas, const std::vector<stFicherosCaso>& propios,
                      std::string& motivo)
{
    constexpr int kEscritura = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const char* n = nombre.c_str();
    stSalida s;
    s.conFichero = true;
    struct stat nombrado {};
    const bool hay = ::fstatat(carpeta, n, &nombrado, AT_SYMLINK_NOFOLLOW) == 0;
    if (!hay && errno != ENOENT) {
        motivo = NoAbre(ruta, std::strerror(errno));
        return -1;
    }
    // A plain file of one name is judged and then opened as it is; a link, or a plain file of
    // several names, is judged as what the path names and makes way for a new file.
    const bool unNombre = hay && S_ISREG(nombrado.st_mode) && nombrado.st_nlink == 1;
    const bool reemplazar = hay && !unNombre && (S_ISLNK(nombrado.st_mode) || S_ISREG(nombrado.st_mode));
    struct stat juzgado = nombrado;
    if (!hay || (reemplazar && ::fstatat(carpeta, n, &juzgado, 0) != 0)) {
        s.identidad = "ruta " + RutaEnCarpeta(carpeta, ruta, nombre);
    } else {
        s.identidad = Nodo(juzgado);
        s.tipo = MotivoModo(juzgado, ruta);
        const TDescriptor lectura(s.tipo.empty() ? ::openat(carpeta, n, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)
                                                 : -1);
        if (lectura.Fd() >= 0)
            s.contenido =
                MismoNodo(lectura.Fd(), juzgado) ? MotivoContenido(lectura.Fd(), ruta) : LoadStr(kCambiado);
    }
    motivo = Motivo(s, exe, casos, propio, filas, propios);
    if (!motivo.empty())
        return -1;
    if (unNombre) {
        TDescriptor fd(::openat(carpeta, n, kEscritura));
        if (fd.Fd() >= 0 && MismoNodo(fd.Fd(), nombrado))
            return fd.Soltar();
        motivo = NoAbre(ruta, fd.Fd() >= 0 ? LoadStr(kCambiado) : std::string(std::strerror(errno)));
        return -1;
    }
    if (reemplazar) {
        // Only the name judged goes, and before the solver runs.
        struct stat ahora {};
        const bool igual = ::fstatat(carpeta, n, &ahora, AT_SYMLINK_NOFOLLOW) == 0 &&
                           ahora.st_dev == nombrado.st_dev && ahora.st_ino == nombrado.st_ino;
        if (!igual || ::unlinkat(carpeta, n, 0) != 0) {
            motivo = NoAbre(ruta, igual ? std::string(std::strerror(errno)) : LoadStr(kCambiado));
            return -1;
        }
    }
    const int fd = ::openat(carpeta, n, kEscritura | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        // Something appeared there since it was judged: it is left alone.
        const int error = errno;
        struct stat ahora {};
        const std::string tipo =
            error == EEXIST && ::fstatat(carpeta, n, &ahora, 0) == 0 ? MotivoModo(ahora, ruta) : std::string();
        motivo = tipo.empty() ? NoAbre(ruta, error == EEXIST ? LoadStr(kCambiado) : std::strerror(error)) : tipo;
    }
    return fd;
}

} // namespace

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio, const std::vector<stFila>& filas,
                          const std::vector<stFicherosCaso>& propios)
{
    return Motivo(DescribirRuta(salida), exe, casos, propio, filas, propios);
}

std::string MotivoExcepcion(const std::exception_ptr& excepcion)
{
    try {
        std::rethrow_exception(excepcion);
    } catch (const std::bad_alloc&) {
        return LoadStr(TGestorCalculo::kMensajeSinMemoria);
    } catch (const platform::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return LoadStr(TGestorCalculo::kMensajeErrorDesconocido);
    }
}

std::string Juzgar(const std::function<std::string()>& juicio)
{
    try {
        return juicio();
    } catch (...) {
        return MotivoExcepcion(std::current_exception());
    }
}

int PrepararSalida(const std::string& ruta, const std::string& exe, const std::vector<std::string>& casos,
                   const TGestorCalculo* propio, std::string& motivo)
{
    const std::vector<stFila> filas = Filas();
    const std::vector<stFicherosCaso> propios = FicherosCasos(casos);
    motivo.clear();
    // The console nobody wants is no file: it is written into as it is.
    if (ruta.empty() || EsDispositivoNulo(ruta)) {
        motivo = Motivo(stSalida{}, exe, casos, propio, filas, propios);
        if (!motivo.empty() || ruta.empty())
            return -1;
        std::string error;
        const int fd = AbrirSalida(ruta, error);
        if (fd < 0)
            motivo = NoAbre(ruta, error);
        return fd;
    }
    std::string carpeta, nombre;
    Partir(ruta, carpeta, nombre);
    const TDescriptor abierta(::open(carpeta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (abierta.Fd() < 0) {
        const int error = errno;
        motivo = MotivoRechazo(ruta, exe, casos, propio, filas, propios);
        if (motivo.empty())
            motivo = NoAbre(ruta, std::strerror(error));
        return -1;
    }
    return PrepararEnCarpeta(abierta.Fd(), nombre, ruta, exe, casos, propio, filas, propios, motivo);
}

bool VaciarSalida(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    return !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) == 0;
}

} // namespace salidaejecucion
