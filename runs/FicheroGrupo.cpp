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
#include "model/MensajeFichero.h"

namespace {

constexpr int kMensajeSaltoLinea = 31005, kMensajeControl = 32108, kMensajeSinCaso = 32109;
constexpr int kNoAbre = 10013;
// Where and why a file is damaged.
constexpr int kDanado = 31800, kSinCuenta = 31801, kCuentaNoNumero = 31802, kCuentaNegativa = 31803,
              kFaltanEjecuciones = 31804, kMarca = 31805, kSinCaso = 31806, kSinSalida = 31807, kCortada = 31808,
              kRetorno = 31809, kSobra = 31810, kNinguna = 31813;
constexpr int kFinales = 32103, kControl = 32104, kCasoVacio = 32105, kSalidaVacia = 32106, kSinBlanco = 32107;

// The file's lines one after another, each without its line break. Every line ends as the first
// one does, with a line break alone or with a carriage return and a line break: the writer ends
// them all alike, and a line that ends otherwise lost or gained a byte.
class TLineas {
public:
    explicit TLineas(const std::string& b) : b_(b)
    {
        const std::size_t fin = b.find('\n');
        crlf_ = fin != std::string::npos && fin > 0 && b[fin - 1] == '\r';
    }
    // The number of the line the next reading takes, from 1.
    std::size_t Siguiente() const { return leidas_ + 1; }
    // The last line read.
    std::size_t Ultima() const { return leidas_; }
    bool Fin() const { return p_ >= b_.size(); }
    // Reads the next line: 0, or why it cannot be read (falta: where the bytes end before it;
    // a line without its line break was cut, and what it holds may be cut short).
    int Leer(std::string& linea, int falta)
    {
        if (Fin())
            return falta;
        const std::size_t fin = b_.find('\n', p_);
        if (fin == std::string::npos)
            return kCortada;
        linea = b_.substr(p_, fin - p_);
        const bool retorno = !linea.empty() && linea.back() == '\r';
        if (retorno != crlf_)
            return kFinales;
        if (retorno)
            linea.pop_back();
        p_ = fin + 1;
        ++leidas_;
        return 0;
    }

private:
    const std::string& b_;
    bool crlf_ = false;
    std::size_t p_ = 0;
    std::size_t leidas_ = 0;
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

// The line without the blanks at either end.
std::string SinBlancos(const std::string& linea)
{
    const std::size_t inicio = linea.find_first_not_of(' ');
    return inicio == std::string::npos ? std::string() : linea.substr(inicio, linea.find_last_not_of(' ') + 1 - inicio);
}

} // namespace

std::string TFicheroGrupo::Escribir(const std::vector<stEjecucion>& ejecuciones)
{
    using platform::LoadStr;
    using platform::PathForMessage;
    for (const stEjecucion& e : ejecuciones) {
        if (e.Datos.empty())
            throw platform::Exception(LoadStr(kMensajeSinCaso));
        for (const std::string* ruta : {&e.Exe, &e.Datos, &e.Salida}) {
            if (salidaejecucion::TieneSaltoLinea(*ruta))
                throw platform::Exception(LoadStr(kMensajeSaltoLinea) + PathForMessage(*ruta));
            if (salidaejecucion::TieneControl(*ruta))
                throw platform::Exception(LoadStr(kMensajeControl) + PathForMessage(*ruta));
        }
    }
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
    TLineas lineas(bytes);
    // The file is refused whole: no run of it is kept.
    const auto parar = [&g](std::size_t linea, int mensaje, const std::string* cita = nullptr) {
        g.Ejecuciones.clear();
        g.Linea = linea;
        g.Motivo = platform::LoadStr(mensaje) + (cita ? CitaDeFichero(*cita) + "." : std::string());
        return g;
    };
    // The next line, where the format asks for one; false once the reading stopped.
    const auto leer = [&](std::string& linea, int falta) {
        const int motivo = lineas.Leer(linea, falta);
        if (motivo != 0)
            parar(lineas.Siguiente(), motivo);
        return motivo == 0;
    };
    // A path as it stands on its line, blanks included: no control character, and not empty
    // where the run must have the file (vacia).
    const auto ruta = [&](const std::string& texto, int vacia) {
        if (texto.find('\r') != std::string::npos)
            parar(lineas.Ultima(), kRetorno);
        else if (salidaejecucion::TieneControl(texto))
            parar(lineas.Ultima(), kControl, &texto);
        else if (vacia != 0 && texto.empty())
            parar(lineas.Ultima(), vacia);
        return g.Linea == 0;
    };
    std::string linea;
    if (!leer(linea, kSinCuenta))
        return g;
    // The count stands alone on its line, blanks around it.
    const std::string cuenta = SinBlancos(linea);
    long long n = 0;
    if (!Entero(cuenta, n))
        return parar(lineas.Ultima(), kCuentaNoNumero, &cuenta);
    if (n < 0)
        return parar(lineas.Ultima(), kCuentaNegativa, &cuenta);
    // The count sizes nothing: each run is read whole before it is kept.
    for (long long i = 0; i < n; ++i) {
        // The flag, one blank and the solver's path.
        if (!leer(linea, kFaltanEjecuciones))
            return g;
        const std::string marca = linea.substr(0, linea.find(' '));
        if (marca != "0" && marca != "1")
            return parar(lineas.Ultima(), kMarca, &marca);
        if (linea.size() < 2)
            return parar(lineas.Ultima(), kSinBlanco);
        stEjecucion e;
        e.Exe = linea.substr(2);
        if (!ruta(e.Exe, 0) || !leer(e.Datos, kSinCaso) || !ruta(e.Datos, kCasoVacio))
            return g;
        if (marca == "1" && (!leer(e.Salida, kSinSalida) || !ruta(e.Salida, kSalidaVacia)))
            return g;
        g.Ejecuciones.push_back(std::move(e));
    }
    // The file ends with the last run's line break: a line more, even an empty one, is a path
    // cut short or moved by a line break.
    if (!lineas.Fin())
        return parar(lineas.Siguiente(), kSobra);
    return g;
}

std::vector<stEjecucion> TFicheroGrupo::Cargar(const std::string& fichero, std::string& informe)
{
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
    if (g.Linea > 0)
        informe = MensajeFichero(fichero, platform::JoinNumber(LoadStr(kDanado), static_cast<long long>(g.Linea),
                                                               ": " + g.Motivo) +
                                              "\n" + LoadStr(kNinguna));
    return std::move(g.Ejecuciones);
}
