#include "viewers/TablaResultados.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/CurvaEnImagen.h"
#include "platform/CFormat.h"
#include "platform/Messages.h"
#include "model/MensajeFichero.h"

namespace {

constexpr std::size_t kLargoMaximoNombre = kLargoMaximoNombreTabla;
// The file is read in blocks of this size: a whole file of a hundred megabytes held at once
// costs more in fresh memory than the reading itself.
constexpr std::size_t kBloque = 1u << 20;

// What reading a value gave.
enum class TValor { Leido, Fin, Cortado, Invalido };

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A cursor over bytes held whole or read block by block from a file, moving as C formatted
// input moves through a file. A word or value is always whole in the block when it is read.
class TCursor {
public:
    TCursor(const char* datos, std::size_t n) : inicio_(datos), p_(datos), fin_(datos + n) {}
    TCursor(FILE* fichero, std::size_t tamano) : fichero_(fichero), porLeer_(tamano), bloque_(kBloque)
    {
        p_ = fin_ = bloque_.data();
    }

    // True when nothing is left, without skipping anything.
    bool Fin() { return p_ == fin_ && !Rellenar(); }
    bool ErrorLectura() const { return error_; }
    // The line the cursor stands in (counted from 1), and "Line n: " for it.
    std::size_t LineaActual() const
    {
        const char* inicio = fichero_ ? bloque_.data() : inicio_;
        return lineasPasadas_ + std::size_t(std::count(inicio, p_, '\n')) + 1;
    }
    std::string Donde() const { return EnLinea(LineaActual()); }
    // How many line breaks the white space before the value read last held.
    std::size_t Saltos() const { return saltos_; }
    // Whether the rest of the line holds nothing but white space (or the bytes end there).
    bool LineaAcabada()
    {
        for (std::size_t i = 0;;) {
            while (p_ + i != fin_ && Blanco(p_[i]) && p_[i] != '\n')
                ++i;
            if (p_ + i != fin_)
                return p_[i] == '\n';
            if (!Rellenar())
                return true;
        }
    }
    // The words from the cursor to the end of its line.
    std::size_t PalabrasHastaFinDeLinea()
    {
        std::size_t palabras = 0;
        for (std::size_t i = 0;;) {
            for (; p_ + i != fin_ && p_[i] != '\n'; ++i)
                if (!Blanco(p_[i]) && (i == 0 || Blanco(p_[i - 1])))
                    ++palabras;
            if (p_ + i != fin_ || !Rellenar())
                return palabras;
            palabras = 0;  // counted again over the longer block
            i = 0;
        }
    }
    // Why the last value was refused.
    const std::string& Motivo() const { return motivo_; }
    // Bytes not yet passed, as far as the file's size tells.
    std::size_t Resto() const { return std::size_t(fin_ - p_) + porLeer_; }

    void SaltarBlancos()
    {
        saltos_ = 0;
        do {
            for (; p_ != fin_ && Blanco(*p_); ++p_)
                saltos_ += *p_ == '\n';
        } while (p_ == fin_ && Rellenar());
    }

    // The next word (up to white space), left unread; empty at the end.
    std::string_view VerPalabra()
    {
        SaltarBlancos();
        std::size_t largo = 0;
        for (;;) {
            while (p_ + largo != fin_ && !Blanco(p_[largo]))
                ++largo;
            if (p_ + largo != fin_ || !Rellenar())
                return std::string_view(p_, largo);
        }
    }
    void Pasar(std::size_t n) { p_ += n; }

    // The next value as "%f" reads it (optional sign, digits, point, exponent): Leido, or Fin
    // when nothing but white space is left, Cortado when the bytes end inside a number ("2.5e",
    // "-"), Invalido when it is no number or not a finite float (Motivo says why).
    TValor Real(float& valor)
    {
        // The usual value lies whole in the block and ends at a blank: parsed where it stands,
        // without looking for the end of its word first. Whatever from_chars reads of it is then
        // what it reads of the word alone, since no number holds a blank. Anything else (a
        // leading '+', a value cut by the block's end or glued to what follows, out of range,
        // not finite, no number at all) is read the careful way.
        const char* p = p_;
        std::size_t saltos = 0;
        for (; p != fin_ && Blanco(*p); ++p)
            saltos += *p == '\n';
        if (p != fin_) {
            const auto r = std::from_chars(p, fin_, valor, std::chars_format::general);
            if (r.ec == std::errc() && r.ptr != fin_ && Blanco(*r.ptr) && std::isfinite(valor)) {
                p_ = r.ptr;
                saltos_ = saltos;
                return TValor::Leido;
            }
        }
        return RealPalabra(valor);
    }

private:
    // A value read from its whole word.
    TValor RealPalabra(float& valor)
    {
        const std::string_view palabra = VerPalabra();
        if (palabra.empty())
            return TValor::Fin;
        // A word that reaches the end of the bytes may be a number cut inside.
        const bool ultima = palabra.data() + palabra.size() == fin_;
        const char* inicio = palabra.data();
        const char* hasta = inicio + palabra.size();
        if (inicio != hasta && *inicio == '+' && inicio + 1 != hasta && inicio[1] != '-' && inicio[1] != '+')
            ++inicio;
        const auto r = std::from_chars(inicio, hasta, valor, std::chars_format::general);
        if (ultima && r.ptr != hasta && EsComienzoDeNumero(palabra))
            return TValor::Cortado;
        if (r.ptr == inicio)
            return Rechazar(palabra, " is not a number.");
        if (r.ec == std::errc::result_out_of_range && !FueraDeRango(inicio, r.ptr, valor))
            return Rechazar(palabra, " is beyond what a 32-bit float holds.");
        if (!std::isfinite(valor))
            return Rechazar(palabra, " is not a finite number.");
        p_ = r.ptr;
        return TValor::Leido;
    }

    TValor Rechazar(std::string_view palabra, const char* porque)
    {
        motivo_ = Donde() + CitaDeFichero(palabra) + porque;
        return TValor::Invalido;
    }

    // A value beyond float's range: an underflow reads as the C library reads it (zero or a
    // denormal), an overflow is no finite number.
    static bool FueraDeRango(const char* inicio, const char* fin, float& valor)
    {
        const std::string texto(inicio, fin);
        char* resto = nullptr;
        valor = strtof_l(texto.c_str(), &resto, platform::CLocale());
        return std::isfinite(valor);
    }

    // Keeps the unread bytes and reads more behind them (a longer block when they fill it);
    // false when nothing more came.
    bool Rellenar()
    {
        if (!fichero_ || error_)
            return false;
        lineasPasadas_ += std::size_t(std::count(static_cast<const char*>(bloque_.data()), p_, '\n'));
        const std::size_t quedan = std::size_t(fin_ - p_);
        std::memmove(bloque_.data(), p_, quedan);
        if (quedan == bloque_.size())
            bloque_.resize(bloque_.size() * 2);
        const std::size_t leidos = std::fread(bloque_.data() + quedan, 1, bloque_.size() - quedan, fichero_);
        error_ = std::ferror(fichero_) != 0;
        porLeer_ -= std::min(porLeer_, leidos);
        p_ = bloque_.data();
        fin_ = p_ + quedan + leidos;
        return leidos > 0 && !error_;
    }

    FILE* fichero_ = nullptr;
    std::size_t porLeer_ = 0;
    std::vector<char> bloque_;
    bool error_ = false;
    // The bytes held whole; line breaks passed in the blocks read before the current one.
    const char* inicio_ = nullptr;
    std::size_t lineasPasadas_ = 0;
    std::size_t saltos_ = 0;
    std::string motivo_;
    const char* p_;
    const char* fin_;
};

// The header: names up to "*" or up to the first value, which is left to be read as one; false,
// and why in error, when it is no header.
bool LeerCabecera(TCursor& cursor, std::vector<std::string>& nombres, std::string& error)
{
    for (;;) {
        const std::string_view palabra = cursor.VerPalabra();
        if (palabra.empty()) {
            error = cursor.Donde() + "the file ends before its column names are closed by \"*\" or a value.";
            return false;
        }
        const bool cierre = palabra == "*";
        if (cierre || EsNumeroReal(std::string(palabra))) {
            if (nombres.empty())
                error = cursor.Donde() + "the file holds no column names.";
            cursor.Pasar(cierre ? 1 : 0);
            return !nombres.empty();
        }
        if (palabra.size() > kLargoMaximoNombre) {
            error = cursor.Donde() + "a column name is longer than " + std::to_string(kLargoMaximoNombre) +
                    " characters.";
            return false;
        }
        nombres.emplace_back(palabra);
        cursor.Pasar(palabra.size());
    }
}

// Room for the rows the rest of the bytes can hold at the size of the first row, so that the
// columns do not grow by doubling; trimmed at the end when the guess was well off.
void ReservarFilas(std::vector<ColumnaTabla>& valores, std::size_t bytesFila, std::size_t resto)
{
    const std::size_t filas = resto / (bytesFila ? bytesFila : 1) + 16;
    for (auto& columna : valores)
        columna.reserve(filas + filas / 16);
}

// Fresh memory costs a page fault the first time each of its pages is written, and on a virtual
// machine that is a third of the reading. Asking the system to make the next stretch of every
// column's reserved memory writable in one call costs far less. A stretch at a time, so that a
// reservation guessed too large is never made resident as a whole. Returns the row at which to
// ask again (none when the reservation is used up).
constexpr std::size_t kFilasPorTramo = std::size_t(1) << 16;

std::size_t PrepararTramo(std::vector<ColumnaTabla>& valores, std::size_t desde)
{
    const std::size_t hasta = std::min(desde + kFilasPorTramo, valores.front().capacity());
    if (hasta <= desde)
        return std::size_t(-1);
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t pagina = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (auto& columna : valores) {
        if (columna.capacity() < hasta)
            continue;
        // Whole pages of this column only, never a neighbour's memory.
        const std::uintptr_t inicio = (std::uintptr_t(columna.data() + desde) + pagina - 1) & ~(pagina - 1);
        const std::uintptr_t fin = std::uintptr_t(columna.data() + hasta) & ~(pagina - 1);
        if (fin > inicio)
            madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_POPULATE_WRITE);  // a hint: failure changes nothing
    }
#endif
    return hasta;
}

// The rows, each on a line of its own holding one value per column; false, and why in error, at
// a value that is no number or a row that holds another number of values. Bytes that end inside
// a row (a solver stopped while it wrote it) end the table at the row before: the cut row is
// left out, whatever white space or part of a number it ends with.
bool LeerFilas(TCursor& cursor, std::vector<ColumnaTabla>& valores, std::string& error)
{
    const auto distinta = [&](std::size_t linea, std::size_t leidos) {
        error = EnLinea(linea) + MotivoFilaDistinta(leidos, valores.size());
        return false;
    };
    bool primera = true;
    std::size_t preparar = 1;  // the row count at which to prepare the next stretch
    bool cortada = false;
    while (!cortada && !cursor.Fin()) {
        if (valores.front().size() == preparar)
            preparar = PrepararTramo(valores, preparar);
        const std::size_t antes = cursor.Resto();
        for (std::size_t c = 0; c < valores.size() && !cortada; ++c) {
            float v;
            switch (cursor.Real(v)) {
            case TValor::Leido:
                // A row ends at its line's end: a value on a later line means the row was short.
                if (c > 0 && cursor.Saltos() > 0)
                    return distinta(cursor.LineaActual() - cursor.Saltos(), c);
                valores[c].push_back(v);
                if (c + 1 == valores.size() && !cursor.LineaAcabada())
                    return distinta(cursor.LineaActual(), valores.size() + cursor.PalabrasHastaFinDeLinea());
                break;
            case TValor::Invalido:
                error = cursor.Motivo();
                return false;
            case TValor::Fin:
            case TValor::Cortado:
                for (std::size_t d = 0; d < c; ++d)
                    valores[d].pop_back();
                cortada = true;
                break;
            }
        }
        if (primera && !cortada) {
            primera = false;
            ReservarFilas(valores, antes - cursor.Resto(), cursor.Resto());
        }
    }
    for (auto& columna : valores)
        if (columna.capacity() > columna.size() + columna.size() / 4 + 16)
            columna.shrink_to_fit();
    return true;
}

ResultadoTabla Leer(TCursor& cursor, stTablaResultados& tabla, std::string* motivo)
{
    tabla.Nombres.clear();
    tabla.Valores.clear();
    std::string error;
    if (LeerCabecera(cursor, tabla.Nombres, error)) {
        tabla.Valores.resize(tabla.Nombres.size());
        if (LeerFilas(cursor, tabla.Valores, error) && !cursor.ErrorLectura())
            return ResultadoTabla::Leida;
    }
    const bool fallo = cursor.ErrorLectura();
    tabla.Nombres.clear();
    tabla.Valores.clear();
    if (motivo)
        *motivo = fallo ? std::string() : error;
    return fallo ? ResultadoTabla::NoAbre : ResultadoTabla::Invalida;
}

} // namespace

bool EsComienzoDeNumero(std::string_view palabra)
{
    std::size_t i = 0;
    const auto digitos = [&] {
        std::size_t n = 0;
        for (; i < palabra.size() && palabra[i] >= '0' && palabra[i] <= '9'; ++i)
            ++n;
        return n;
    };
    if (i < palabra.size() && (palabra[i] == '+' || palabra[i] == '-'))
        ++i;
    std::size_t mantisa = digitos();
    if (i < palabra.size() && palabra[i] == '.') {
        ++i;
        mantisa += digitos();
    }
    if (mantisa > 0 && i < palabra.size() && (palabra[i] == 'e' || palabra[i] == 'E')) {
        ++i;
        if (i < palabra.size() && (palabra[i] == '+' || palabra[i] == '-'))
            ++i;
        digitos();
    }
    return i == palabra.size();
}

ResultadoTabla LeerTablaResultados(const char* datos, std::size_t n, stTablaResultados& tabla, std::string* motivo)
{
    TCursor cursor(datos, n);
    return Leer(cursor, tabla, motivo);
}

ResultadoTabla LeerFicheroTablaResultados(const std::string& fichero, stTablaResultados& tabla, std::string* motivo)
{
    tabla.Fichero = fichero;
    tabla.Nombres.clear();
    tabla.Valores.clear();
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(fichero.c_str(), "rb"), &std::fclose);
    // A folder opens too; only a plain file holds a table.
    struct stat estado;
    if (!f || fstat(fileno(f.get()), &estado) != 0 || !S_ISREG(estado.st_mode))
        return ResultadoTabla::NoAbre;
    TCursor cursor(f.get(), std::size_t(estado.st_size));
    return Leer(cursor, tabla, motivo);
}

std::string TextoTablaResultados(const std::vector<std::string>& cabeceras,
                                 const std::vector<const ColumnaTabla*>& columnas, std::size_t filas)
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
            texto += platform::ShortestFloat((*columnas[k])[m]);
        }
    }
    return texto;
}

std::string CabeceraDeNombre(const std::string& nombre)
{
    std::string cabecera;
    bool enBlanco = false;
    for (const char c : nombre) {
        if (Blanco(c)) {
            enBlanco = true;
            continue;
        }
        if (enBlanco && !cabecera.empty())
            cabecera += '_';
        enBlanco = false;
        cabecera += c;
    }
    cabecera.resize(std::min(cabecera.size(), kLargoMaximoNombreTabla));
    if (cabecera.empty() || cabecera == "*" || EsNumeroReal(cabecera)) {
        cabecera = "_" + cabecera;
        cabecera.resize(std::min(cabecera.size(), kLargoMaximoNombreTabla));
    }
    return cabecera;
}

std::string MotivoFilaDistinta(std::size_t valores, std::size_t columnas)
{
    using platform::LoadStr;
    return LoadStr(kMensajeFilaDistinta) + std::to_string(columnas) + LoadStr(kMensajeFilaDistinta + 1) +
           std::to_string(valores) + LoadStr(kMensajeFilaDistinta + 2);
}
