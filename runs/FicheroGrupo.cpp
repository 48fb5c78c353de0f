#include "runs/FicheroGrupo.h"

#include <cstdint>

namespace {

// Blanks and control characters go from both ends.
std::string Recortar(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && std::uint8_t(s[a]) <= ' ')
        ++a;
    while (b > a && std::uint8_t(s[b - 1]) <= ' ')
        --b;
    return s.substr(a, b - a);
}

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
    // The rest of the current line; false at the end of the bytes.
    bool Linea(std::string& linea)
    {
        if (p_ >= b_.size())
            return false;
        std::size_t fin = b_.find('\n', p_);
        if (fin == std::string::npos)
            fin = b_.size();
        linea = Recortar(b_.substr(p_, fin - p_));
        p_ = fin + 1;
        return true;
    }

private:
    const std::string& b_;
    std::size_t p_ = 0;
};

} // namespace

std::string TFicheroGrupo::Escribir(const std::vector<stEjecucion>& ejecuciones)
{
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
        if (!lector.Entero(marca) || !lector.Linea(e.Exe) || !lector.Linea(e.Datos))
            break;
        if (marca == 1 && !lector.Linea(e.Salida))
            break;
        ejecuciones.push_back(std::move(e));
    }
    return ejecuciones;
}
