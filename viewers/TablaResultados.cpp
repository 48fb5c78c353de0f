#include "viewers/TablaResultados.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/stat.h>

#include "model/CurvaEnImagen.h"
#include "platform/CFormat.h"

namespace {

constexpr std::size_t kLargoMaximoNombre = 255;

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A cursor over the bytes, moving as C formatted input moves through a file.
class TCursor {
public:
    TCursor(const char* datos, std::size_t n) : p_(datos), fin_(datos + n) {}

    bool Fin() const { return p_ == fin_; }
    const char* Posicion() const { return p_; }
    void Volver(const char* p) { p_ = p; }

    void SaltarBlancos()
    {
        while (p_ != fin_ && Blanco(*p_))
            ++p_;
    }

    // The next word (up to white space); false at the end of the bytes.
    bool Palabra(std::string_view& palabra)
    {
        SaltarBlancos();
        if (p_ == fin_)
            return false;
        const char* inicio = p_;
        while (p_ != fin_ && !Blanco(*p_))
            ++p_;
        palabra = std::string_view(inicio, std::size_t(p_ - inicio));
        return true;
    }

    // The next value as "%f" reads it (optional sign, digits, point, exponent): false when
    // there is none or it is not a finite float.
    bool Real(float& valor)
    {
        SaltarBlancos();
        const char* inicio = p_;
        if (inicio != fin_ && *inicio == '+' && inicio + 1 != fin_ && inicio[1] != '-' && inicio[1] != '+')
            ++inicio;
        const auto r = std::from_chars(inicio, fin_, valor, std::chars_format::general);
        if (r.ptr == inicio)
            return false;
        if (r.ec == std::errc::result_out_of_range && !FueraDeRango(inicio, r.ptr, valor))
            return false;
        if (!std::isfinite(valor))
            return false;
        p_ = r.ptr;
        return true;
    }

private:
    // A value beyond float's range: an underflow reads as the C library reads it (zero or a
    // denormal), an overflow is no finite number.
    static bool FueraDeRango(const char* inicio, const char* fin, float& valor)
    {
        const std::string texto(inicio, fin);
        char* resto = nullptr;
        valor = strtof_l(texto.c_str(), &resto, platform::CLocale());
        return std::isfinite(valor);
    }

    const char* p_;
    const char* fin_;
};

// The header: names up to "*" or up to the first value, which is left to be read again.
bool LeerCabecera(TCursor& cursor, std::vector<std::string>& nombres)
{
    const char* trasUltimoNombre = cursor.Posicion();
    std::string_view palabra;
    while (cursor.Palabra(palabra)) {
        if (palabra == "*")
            return !nombres.empty();
        if (EsNumeroReal(std::string(palabra))) {
            cursor.Volver(trasUltimoNombre);
            return !nombres.empty();
        }
        if (palabra.size() > kLargoMaximoNombre)
            return false;
        nombres.emplace_back(palabra);
        trasUltimoNombre = cursor.Posicion();
    }
    return false;  // the bytes end before the header is closed
}

// Room for the rows the rest of the bytes can hold at the size of the first row, so that the
// columns do not grow by doubling; trimmed at the end when the guess was well off.
void ReservarFilas(std::vector<std::vector<float>>& valores, std::size_t bytesFila, std::size_t resto)
{
    const std::size_t filas = resto / (bytesFila ? bytesFila : 1) + 16;
    for (auto& columna : valores)
        columna.reserve(filas + filas / 16);
}

bool LeerFilas(TCursor& cursor, const char* fin, std::vector<std::vector<float>>& valores)
{
    bool primera = true;
    while (!cursor.Fin()) {
        const char* inicioFila = cursor.Posicion();
        for (auto& columna : valores) {
            float v;
            if (!cursor.Real(v))
                return false;
            columna.push_back(v);
        }
        if (primera) {
            primera = false;
            ReservarFilas(valores, std::size_t(cursor.Posicion() - inicioFila), std::size_t(fin - cursor.Posicion()));
        }
    }
    for (auto& columna : valores)
        if (columna.capacity() > columna.size() + columna.size() / 4 + 16)
            columna.shrink_to_fit();
    return true;
}

} // namespace

ResultadoTabla LeerTablaResultados(const char* datos, std::size_t n, stTablaResultados& tabla)
{
    tabla.Nombres.clear();
    tabla.Valores.clear();
    TCursor cursor(datos, n);
    if (LeerCabecera(cursor, tabla.Nombres)) {
        tabla.Valores.resize(tabla.Nombres.size());
        if (LeerFilas(cursor, datos + n, tabla.Valores))
            return ResultadoTabla::Leida;
    }
    tabla.Nombres.clear();
    tabla.Valores.clear();
    return ResultadoTabla::Invalida;
}

bool LeerBytesFichero(const std::string& fichero, std::string& bytes)
{
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    if (!f)
        return false;
    // A folder opens too, and reports no size that could be trusted.
    struct stat estado;
    if (fstat(fileno(f.get()), &estado) != 0 || !S_ISREG(estado.st_mode))
        return false;
    bytes.clear();
    bytes.reserve(std::size_t(estado.st_size));
    char bloque[1 << 16];
    for (;;) {
        const std::size_t leidos = std::fread(bloque, 1, sizeof bloque, f.get());
        bytes.append(bloque, leidos);
        if (leidos < sizeof bloque)
            return !std::ferror(f.get());
    }
}

ResultadoTabla LeerFicheroTablaResultados(const std::string& fichero, stTablaResultados& tabla)
{
    tabla.Fichero = fichero;
    std::string bytes;
    if (!LeerBytesFichero(fichero, bytes)) {
        tabla.Nombres.clear();
        tabla.Valores.clear();
        return ResultadoTabla::NoAbre;
    }
    return LeerTablaResultados(bytes.data(), bytes.size(), tabla);
}

std::string TextoTablaResultados(const std::vector<std::string>& cabeceras,
                                 const std::vector<const std::vector<float>*>& columnas, std::size_t filas)
{
    std::string texto;
    for (const std::string& cabecera : cabeceras)
        texto += cabecera + "  ";
    texto += "\n*";
    for (std::size_t m = 0; m < filas; ++m) {
        texto += '\n';
        for (std::size_t k = 0; k < columnas.size(); ++k) {
            if (k)
                texto += "  ";
            texto += platform::CFormat("%f", double((*columnas[k])[m]));
        }
    }
    return texto;
}
