#include "runs/LectorResMonitorizados.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Curva.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "viewers/TablaResultados.h"

namespace {

std::string Nombre(const std::string& fichero) { return "\"" + platform::PathForMessage(fichero) + "\""; }

// The first piece of a line read alone.
constexpr std::size_t kPiezaLinea = 256;

// A result file open for reading: a regular file, opened without waiting (a FIFO would hold
// the window in open for good), closed when it goes.
class TDescriptor {
public:
    explicit TDescriptor(const std::string& fichero)
        : fichero_(fichero), f_(open(fichero.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
    {
        if (f_ < 0)
            throw platform::Exception("Cannot open file " + Nombre(fichero));
        if (fstat(f_, &st_) != 0) {
            close(f_);
            throw platform::Exception("Cannot read file " + Nombre(fichero));
        }
        if (!S_ISREG(st_.st_mode)) {
            close(f_);
            throw platform::Exception("The file " + Nombre(fichero) + " is not a regular file");
        }
    }
    ~TDescriptor() { close(f_); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    const struct stat& Estado() const { return st_; }

    // The bytes from desde up to hasta (fewer when the file ends first), or up to the first
    // line break when primeraLinea. A line is read in pieces that double from a small one, so
    // that what is read beyond its end stays below its own length (a line of a few bytes read
    // at each turn of small bounds would otherwise cost a whole block each).
    std::string Leer(long long desde, long long hasta, bool primeraLinea = false) const
    {
        std::string bytes;
        char bloque[65536];
        std::size_t pieza = primeraLinea ? kPiezaLinea : sizeof bloque;
        while (desde + (long long)bytes.size() < hasta) {
            const std::size_t pedir =
                std::size_t(std::min<long long>((long long)pieza, hasta - desde - (long long)bytes.size()));
            pieza = std::min(pieza * 2, sizeof bloque);
            const ssize_t n = pread(f_, bloque, pedir, off_t(desde) + off_t(bytes.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw platform::Exception("Cannot read file " + Nombre(fichero_));
            if (n == 0)
                break;
            bytes.append(bloque, std::size_t(n));
            if (primeraLinea && std::memchr(bloque, '\n', std::size_t(n)))
                break;
        }
        return bytes;
    }

private:
    std::string fichero_;
    int f_;
    struct stat st_{};
};

// A line without its line break and a CR before it.
std::string_view SinFinal(std::string_view linea)
{
    if (!linea.empty() && linea.back() == '\r')
        linea.remove_suffix(1);
    return linea;
}

// The lines of the bytes that a line break ends, at most maximo of them, each without its line
// break; consumido: the bytes up to the last line break taken.
std::vector<std::string_view> Lineas(std::string_view bytes, std::size_t maximo, std::size_t& consumido)
{
    std::vector<std::string_view> lineas;
    consumido = 0;
    while (lineas.size() < maximo) {
        const std::size_t fin = bytes.find('\n', consumido);
        if (fin == std::string_view::npos)
            break;
        lineas.push_back(SinFinal(bytes.substr(consumido, fin - consumido)));
        consumido = fin + 1;
    }
    return lineas;
}

} // namespace

std::vector<std::string> TLectorResMonitorizados::Palabras(std::string_view linea)
{
    std::vector<std::string> palabras;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && std::uint8_t(linea[i]) <= ' ')
            ++i;
        if (i >= linea.size())
            break;
        std::string palabra;
        while (i < linea.size() && std::uint8_t(linea[i]) > ' ') {
            if (linea[i] == '"') {
                const std::size_t cierre = linea.find('"', i + 1);
                const std::size_t fin = cierre == std::string_view::npos ? linea.size() : cierre;
                palabra += linea.substr(i + 1, fin - i - 1);
                i = fin == linea.size() ? fin : fin + 1;
            } else {
                palabra += linea[i++];
            }
        }
        palabras.push_back(std::move(palabra));
    }
    return palabras;
}

std::string TLectorResMonitorizados::Cita(std::string_view texto)
{
    // Control bytes would lay the message out or mark a path in it: they show as '?'.
    std::string cita(texto.substr(0, kMaxCita));
    for (char& c : cita)
        if (std::uint8_t(c) < ' ')
            c = '?';
    return texto.size() > kMaxCita ? cita + "..." : cita;
}

float TLectorResMonitorizados::Numero(std::string_view palabra)
{
    const std::string texto(palabra);
    char* fin = nullptr;
    const float v = strtof_l(texto.c_str(), &fin, platform::CLocale());
    // Read straight into a float: a value beyond its range comes out infinite and is refused.
    if (texto.empty() || fin != texto.c_str() + texto.size() || !std::isfinite(v))
        throw platform::EConvertError("'" + Cita(texto) + "' is not a valid floating point value");
    return v;
}

std::optional<std::vector<std::string>> TLectorResMonitorizados::LeerCabecera(const std::string& fichero,
                                                                              bool cerrado)
{
    const TDescriptor f(fichero);
    const long long tamano = f.Estado().st_size;
    const std::string bytes = f.Leer(0, std::min<long long>(tamano, (long long)kMaxLectura), true);
    const std::size_t salto = bytes.find('\n');
    if (salto == std::string::npos && tamano > (long long)kMaxLectura)
        throw platform::Exception("Line 1 of " + Nombre(fichero) + " is longer than " +
                                  std::to_string(kMaxLectura >> 20) + " MB");
    // The solver may still be writing the first line.
    if (salto == std::string::npos && !cerrado)
        return std::nullopt;
    return Palabras(SinFinal(std::string_view(bytes).substr(0, salto)));
}

void TLectorResMonitorizados::AsignarLimites(std::size_t bytes, std::size_t puntos)
{
    bytesPorTurno_ = std::max<std::size_t>(1, bytes);
    puntosPorTurno_ = std::max<std::size_t>(1, puntos);
}

void TLectorResMonitorizados::Reiniciar()
{
    desplazamiento_ = 0;
    lineas_ = 0;
    estrella_ = false;
    columnasCabecera_ = 0;
    inicio_.clear();
    final_.clear();
}

void TLectorResMonitorizados::Actualizar(const std::string& fichero, const std::vector<TCurva*>& curvas,
                                         bool cerrado)
{
    bytesLeidos_ = 0;
    quedaPorLeer_ = false;
    const TDescriptor f(fichero);
    const struct stat& st = f.Estado();
    // Another file in its place, or the same one written again, shorter or with other bytes
    // where it was read: read from the start.
    const bool mismo = st.st_dev == dispositivo_ && st.st_ino == nodo_ && st.st_size >= desplazamiento_ &&
                       f.Leer(0, (long long)inicio_.size()) == inicio_ &&
                       f.Leer(desplazamiento_ - (long long)final_.size(), desplazamiento_) == final_;
    if (!mismo) {
        Reiniciar();
        dispositivo_ = st.st_dev;
        nodo_ = st.st_ino;
    }
    long long desde = desplazamiento_, lineaBase = lineas_;
    if (lineas_ >= 2) {
        const long long primera = estrella_ ? 2 : 1;
        for (const TCurva* c : curvas)
            if (primera + c->ContarPuntos() < lineas_) {
                desde = 0;
                lineaBase = 0;
                break;
            }
    }
    // What the file held when it was opened, up to the turn's bytes, or up to the end of the
    // first line when that is longer (kMaxLectura at most).
    const long long tamano = st.st_size;
    long long hasta = std::min<long long>(tamano, desde + (long long)bytesPorTurno_);
    std::string bytes = f.Leer(desde, hasta);
    // The turn's points: as many lines as give each curve its share; a line longer than the
    // turn's bytes is read alone.
    std::size_t maximo = std::max<std::size_t>(1, puntosPorTurno_ / std::max<std::size_t>(1, curvas.size()));
    if (bytes.find('\n') == std::string::npos && hasta < tamano) {
        maximo = 1;
        bytes += f.Leer(hasta, std::min<long long>(tamano, desde + (long long)kMaxLectura), true);
        hasta = desde + (long long)bytes.size();
        if (bytes.find('\n') == std::string::npos && hasta < tamano)
            throw platform::Exception("Line " + std::to_string(lineaBase + 1) + " of " + Nombre(fichero) +
                                      " is longer than " + std::to_string(kMaxLectura >> 20) + " MB");
    }
    bytesLeidos_ = bytes.size();
    std::size_t consumido = 0;
    std::vector<std::string_view> lineas = Lineas(bytes, maximo, consumido);
    const bool cortado = lineas.size() == maximo && consumido < bytes.size();
    quedaPorLeer_ = cortado || hasta < tamano;
    // The last line of a file no one writes any more counts without its line break.
    const std::string_view resto = std::string_view(bytes).substr(consumido);
    const bool conResto = cerrado && !quedaPorLeer_ && !resto.empty();
    if (lineaBase <= 1 && lineaBase + (long long)lineas.size() >= 2)
        estrella_ = lineas[std::size_t(1 - lineaBase)] == "*";
    // The bytes the next update checks: the first and the last of what is now read.
    if (desde == 0) {
        inicio_.clear();
        final_.clear();
    }
    const std::string_view leido(bytes.data(), consumido);
    if (inicio_.size() < kBloqueComprobado)
        inicio_.append(leido.substr(0, kBloqueComprobado - inicio_.size()));
    if (leido.size() >= kBloqueComprobado) {
        final_.assign(leido.substr(leido.size() - kBloqueComprobado));
    } else {
        final_.append(leido);
        if (final_.size() > kBloqueComprobado)
            final_.erase(0, final_.size() - kBloqueComprobado);
    }
    desplazamiento_ = desde + (long long)consumido;
    lineas_ = lineaBase + (long long)lineas.size();
    if (lineaBase == 0 && !lineas.empty())
        columnasCabecera_ = Palabras(lineas[0]).size();
    if (conResto)
        lineas.push_back(SinFinal(resto));

    const long long total = lineaBase + (long long)lineas.size();
    long long primera = 1;
    if (total >= 2)
        primera = (lineaBase <= 1 ? lineas[std::size_t(1 - lineaBase)] == "*" : estrella_) ? 2 : 1;
    // The last line of a file no one writes any more, without its line break, that does not
    // hold a whole row is what a solver stopped while it wrote leaves behind: it is left out,
    // as a live run leaves it.
    if (conResto && total - 1 >= primera && FilaCortada(lineas.back(), columnasCabecera_))
        lineas.pop_back();
    AnadirFilas(fichero, curvas, lineas, lineaBase, primera);
}

bool TLectorResMonitorizados::FilaCortada(std::string_view linea, std::size_t columnas)
{
    const std::vector<std::string> p = Palabras(linea);
    if (p.size() < columnas || p.empty())
        return true;
    try {
        Numero(p.back());
        return false;
    } catch (const platform::EConvertError&) {
        return ComienzoDeNumero(p.back());
    }
}

bool TLectorResMonitorizados::ComienzoDeNumero(std::string_view palabra) { return EsComienzoDeNumero(palabra); }

void TLectorResMonitorizados::AnadirFilas(const std::string& fichero, const std::vector<TCurva*>& curvas,
                                          const std::vector<std::string_view>& lineas, long long lineaBase,
                                          long long primera)
{
    const long long total = lineaBase + (long long)lineas.size();
    // The row each curve takes first.
    std::vector<long long> desde(curvas.size());
    long long primeraFila = total;
    for (std::size_t k = 0; k < curvas.size(); ++k) {
        desde[k] = std::max(primera + curvas[k]->ContarPuntos(), lineaBase);
        primeraFila = std::min(primeraFila, desde[k]);
    }
    // Every row is taken by every curve that lacks it before any point is appended: a row at
    // fault ends the points of all the curves at the row before it, so that each holds the same
    // whole rows. Each row is split once, however many curves take it.
    std::vector<std::vector<std::pair<float, float>>> puntos(curvas.size());
    std::exception_ptr error;
    for (long long g = primeraFila; g < total && !error; ++g) {
        const std::vector<std::string> p = Palabras(lineas[std::size_t(g - lineaBase)]);
        // An error names the file and the line (the header is line 1).
        const std::string donde = "Line " + std::to_string(g + 1) + " of " + Nombre(fichero) + ": ";
        std::vector<std::pair<float, float>> fila;
        try {
            if (p.size() != columnasCabecera_)
                throw platform::Exception(donde + MotivoFilaDistinta(p.size(), columnasCabecera_));
            for (std::size_t k = 0; k < curvas.size(); ++k) {
                if (g < desde[k])
                    continue;
                const TCurva* c = curvas[k];
                for (const int columna : {c->ColumnaY, c->ColumnaX})
                    if (columna < 1 || std::size_t(columna) > p.size())
                        throw platform::Exception(donde + "the row has " + std::to_string(p.size()) +
                                                  (p.size() == 1 ? " value" : " values") + ", no column " +
                                                  std::to_string(columna));
                try {
                    const float y = Numero(p[std::size_t(c->ColumnaY) - 1]);
                    const float x = Numero(p[std::size_t(c->ColumnaX) - 1]);
                    fila.emplace_back(x, y);
                } catch (const platform::EConvertError& e) {
                    throw platform::EConvertError(donde + e.Message());
                }
            }
        } catch (const platform::Exception&) {
            error = std::current_exception();
            break;
        }
        std::size_t i = 0;
        for (std::size_t k = 0; k < curvas.size(); ++k)
            if (g >= desde[k])
                puntos[k].push_back(fila[i++]);
    }
    for (std::size_t k = 0; k < curvas.size(); ++k)
        for (const auto& [x, y] : puntos[k])
            curvas[k]->AnadirPunto(x, y);
    if (error)
        std::rethrow_exception(error);
}
