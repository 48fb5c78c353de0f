#include "runs/FicheroGrupo.h"

#include <QByteArray>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "runs/SalidaEjecucion.h"
#include "viewers/MensajeFichero.h"

namespace {

constexpr int kMensajeSaltoLinea = 31005;
constexpr int kNoAbre = 10013;
// Where and why a reading stopped, and what it loaded.
constexpr int kDanado = 31800, kSinCuenta = 31801, kCuentaNoNumero = 31802, kCuentaNegativa = 31803,
              kFaltanEjecuciones = 31804, kMarca = 31805, kSinCaso = 31806, kSinSalida = 31807, kCortada = 31808,
              kRetorno = 31809, kSobra = 31810, kCargadas = 31811, kDe = 31812, kNinguna = 31813;

enum class Lectura { Leida, Falta, Cortada, Retorno };

bool Blanco(char c) { return std::uint8_t(c) <= ' '; }

class TLector {
public:
    explicit TLector(const std::string& b) : b_(b) {}
    // The line the reader stands on, counted from 1.
    std::size_t Linea() const { return linea_; }
    // Skips blanks and control characters, line breaks included; true when the bytes end there.
    bool FinTrasBlancos()
    {
        for (; p_ < b_.size() && Blanco(b_[p_]); ++p_)
            linea_ += b_[p_] == '\n';
        return p_ >= b_.size();
    }
    // The word the reader stands on: the bytes up to the next blank or control character.
    std::string Palabra()
    {
        const std::size_t q = p_;
        while (p_ < b_.size() && !Blanco(b_[p_]))
            ++p_;
        return b_.substr(q, p_ - q);
    }
    // The rest of the current line as it stands, blanks included, without its line break (LF or
    // CRLF); tras: one blank that separates it from what went before is left out. Falta where a
    // line should begin and the bytes end; Cortada when they end before the line's break;
    // Retorno for a line that holds a carriage return inside, which no path written here holds.
    // The reader goes to the next line only after a line read.
    Lectura Linea(std::string& linea, bool tras = false)
    {
        if (p_ >= b_.size() && (p_ == 0 || b_[p_ - 1] == '\n'))
            return Lectura::Falta;
        if (tras && p_ < b_.size() && b_[p_] == ' ')
            ++p_;
        const std::size_t fin = b_.find('\n', p_);
        if (fin == std::string::npos)
            return Lectura::Cortada;
        linea = b_.substr(p_, fin - p_);
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.find('\r') != std::string::npos)
            return Lectura::Retorno;
        p_ = fin + 1;
        ++linea_;
        return Lectura::Leida;
    }

private:
    const std::string& b_;
    std::size_t p_ = 0;
    std::size_t linea_ = 1;
};

// A whole word that is a decimal integer, with an optional sign; a value beyond 64 bits is
// held as the largest one, which no file holds as many runs of.
bool Entero(const std::string& palabra, long long& valor)
{
    std::size_t i = palabra.empty() || (palabra[0] != '-' && palabra[0] != '+') ? 0 : 1;
    if (i == palabra.size())
        return false;
    long long v = 0;
    for (; i < palabra.size(); ++i) {
        if (palabra[i] < '0' || palabra[i] > '9')
            return false;
        v = v > (INT64_MAX - 9) / 10 ? INT64_MAX : v * 10 + (palabra[i] - '0');
    }
    valor = palabra[0] == '-' ? -v : v;
    return true;
}

// Bytes of the file quoted in a message: those that are no text as escapes, a long run cut.
std::string Cita(const std::string& bytes)
{
    constexpr std::size_t kMaxCita = 40;
    const std::string cita = bytes.size() > kMaxCita ? bytes.substr(0, kMaxCita) + "..." : bytes;
    return "\"" + TextoDeFichero(cita) + "\".";
}

} // namespace

std::string TFicheroGrupo::Escribir(const std::vector<stEjecucion>& ejecuciones)
{
    for (const stEjecucion& e : ejecuciones)
        for (const std::string* ruta : {&e.Exe, &e.Datos, &e.Salida})
            if (salidaejecucion::TieneSaltoLinea(*ruta))
                throw platform::Exception(platform::LoadStr(kMensajeSaltoLinea) + platform::PathForMessage(*ruta));
    std::string s = std::to_string(ejecuciones.size()) + "\n";
    for (const stEjecucion& e : ejecuciones) {
        s += (e.Salida.empty() ? "0 " : "1 ") + e.Exe + "\n" + e.Datos + "\n";
        if (!e.Salida.empty())
            s += e.Salida + "\n";
    }
    return s;
}

stGrupoLeido TFicheroGrupo::Leer(const std::string& bytes)
{
    stGrupoLeido g;
    TLector l(bytes);
    const auto parar = [&g](std::size_t linea, int mensaje, const std::string& cita = {}) {
        g.Linea = linea;
        g.Motivo = platform::LoadStr(mensaje) + (cita.empty() ? std::string() : Cita(cita));
        return g;
    };
    // One path line of a run; false, with where and why, when it is damaged or missing.
    const auto ruta = [&](std::string& destino, bool tras, int falta) {
        switch (l.Linea(destino, tras)) {
        case Lectura::Leida:
            return true;
        case Lectura::Falta:
            parar(l.Linea(), falta);
            return false;
        case Lectura::Cortada:
            parar(l.Linea(), kCortada);
            return false;
        case Lectura::Retorno:
            parar(l.Linea(), kRetorno);
            return false;
        }
        return false;
    };
    if (l.FinTrasBlancos())
        return parar(l.Linea(), kSinCuenta);
    const std::size_t lineaCuenta = l.Linea();
    std::string linea;
    const Lectura leida = l.Linea(linea);
    if (leida == Lectura::Cortada || leida == Lectura::Retorno)
        return parar(lineaCuenta, leida == Lectura::Cortada ? kCortada : kRetorno);
    // The count stands alone on its line.
    const std::string cuenta = platform::Trim(linea);
    long long n = 0;
    if (!Entero(cuenta, n))
        return parar(lineaCuenta, kCuentaNoNumero, cuenta);
    if (n < 0)
        return parar(lineaCuenta, kCuentaNegativa, cuenta);
    g.Anunciadas = cuenta;
    // The count sizes nothing: each run is read whole before it is kept.
    for (long long i = 0; i < n; ++i) {
        if (l.FinTrasBlancos())
            return parar(l.Linea(), kFaltanEjecuciones);
        const std::size_t lineaMarca = l.Linea();
        const std::string palabra = l.Palabra();
        long long marca = 0;
        if (!Entero(palabra, marca) || (marca != 0 && marca != 1))
            return parar(lineaMarca, kMarca, palabra);
        stEjecucion e;
        if (!ruta(e.Exe, true, kSinCaso) || !ruta(e.Datos, false, kSinCaso) ||
            (marca == 1 && !ruta(e.Salida, false, kSinSalida)))
            return g;
        g.Ejecuciones.push_back(std::move(e));
    }
    if (!l.FinTrasBlancos())
        return parar(l.Linea(), kSobra);
    return g;
}

std::vector<stEjecucion> TFicheroGrupo::Cargar(const std::string& fichero, std::string& informe)
{
    using platform::JoinNumber;
    using platform::LoadStr;
    informe.clear();
    QByteArray bytes;
    errno = 0;
    if (!platform::ReadWholeFile(fichero, bytes)) {
        const int error = errno;
        informe = MensajeFichero(fichero, platform::Trim(LoadStr(kNoAbre)) +
                                              (error ? std::string(": ") + std::strerror(error) : std::string()));
        return {};
    }
    stGrupoLeido g = Leer(bytes.toStdString());
    if (g.Linea > 0) {
        const std::string cargadas =
            g.Anunciadas.empty()
                ? LoadStr(kNinguna)
                : JoinNumber(JoinNumber(LoadStr(kCargadas), static_cast<long long>(g.Ejecuciones.size()), LoadStr(kDe)),
                             g.Anunciadas, ".");
        informe = MensajeFichero(
            fichero, JoinNumber(LoadStr(kDanado), static_cast<long long>(g.Linea), ": " + g.Motivo) + "\n" + cargadas);
    }
    return std::move(g.Ejecuciones);
}
