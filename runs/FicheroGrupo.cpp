#include "runs/FicheroGrupo.h"

#include <cstdint>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "runs/SalidaEjecucion.h"

namespace {

constexpr int kMensajeSaltoLinea = 31005;

class TLector {
public:
    explicit TLector(const std::string& b) : b_(b) {}
    // A decimal integer after white space; false when none stands there.
    bool Entero(long long& valor)
    {
        while (p_ < b_.size() && std::uint8_t(b_[p_]) <= ' ')
            ++p_;
        std::size_t q = p_;
        bool negativo = false;
        if (q < b_.size() && (b_[q] == '-' || b_[q] == '+'))
            negativo = b_[q++] == '-';
        const std::size_t cifras = q;
        long long v = 0;
        while (q < b_.size() && b_[q] >= '0' && b_[q] <= '9') {
            if (v > 100000000000LL)
                return false;
            v = v * 10 + (b_[q++] - '0');
        }
        if (q == cifras)
            return false;
        p_ = q;
        valor = negativo ? -v : v;
        return true;
    }
    // The rest of the current line as it stands, blanks included, without the line break
    // (LF or CRLF); tras: one blank that separates it from what went before is left out.
    // False at the end of the bytes, and for a line that holds a carriage return inside, which
    // no path written here holds.
    bool Linea(std::string& linea, bool tras = false)
    {
        if (p_ >= b_.size())
            return false;
        if (tras && b_[p_] == ' ')
            ++p_;
        std::size_t fin = b_.find('\n', p_);
        if (fin == std::string::npos)
            fin = b_.size();
        linea = b_.substr(p_, fin - p_);
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        p_ = fin + 1;
        return linea.find('\r') == std::string::npos;
    }

private:
    const std::string& b_;
    std::size_t p_ = 0;
};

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

std::vector<stEjecucion> TFicheroGrupo::Leer(const std::string& bytes)
{
    std::vector<stEjecucion> ejecuciones;
    TLector lector(bytes);
    long long n = 0;
    if (!lector.Entero(n))
        return ejecuciones;
    // The count sizes nothing: each run is read whole before it is kept.
    for (long long i = 0; i < n; ++i) {
        long long marca = 0;
        stEjecucion e;
        if (!lector.Entero(marca) || !lector.Linea(e.Exe, true) || !lector.Linea(e.Datos))
            break;
        if (marca == 1 && !lector.Linea(e.Salida))
            break;
        ejecuciones.push_back(std::move(e));
    }
    return ejecuciones;
}
