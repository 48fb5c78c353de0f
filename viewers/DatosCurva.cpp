/*
 * Fills a curve with points taken from the text of a result file, in one of three ways chosen by
 * the curve's TipoFichero. Each way first finds the curve's columns or pipe by name, correcting
 * the stored positions in the curve, and only then adds points, so a name that is not found adds
 * none. Tables are read word by word through the lexer; the two space-time ways load the whole
 * text into a TResultadosEspacioTiempo and pick values from it. The outcome is told by the
 * returned code, with perdido and motivo as optional details.
 */
#include "viewers/DatosCurva.h"

#include <limits>
#include <vector>

#include "model/Curva.h"
#include "viewers/ResultadosEspacioTiempo.h"
#include "model/MensajeFichero.h"
#include "viewers/NombresEspacioTiempo.h"
#include "viewers/TablaResultados.h"

namespace {

using E = TLectorTexto::Estado;
using R = ResultadoDatosCurva;

// The columns bearing the curve's names become its columns; false, with the name gone, when one
// bears neither.
template <class Buscar>
bool TomarColumnas(TCurva& curva, Buscar buscar, std::string* perdido)
{
    // y is not looked for once x is missing, so perdido names the first of the two that failed.
    const std::int64_t x = buscar(curva.ColumnaX, curva.NombreX);
    const std::int64_t y = x == 0 ? 0 : buscar(curva.ColumnaY, curva.NombreY);
    if (x == 0 || y == 0) {
        if (perdido)
            *perdido = TLectorTexto::Recortar(x == 0 ? curva.NombreX : curva.NombreY);
        return false;
    }
    // Stored only when both are found; otherwise the curve keeps the positions it had.
    curva.ColumnaX = std::int32_t(x);
    curva.ColumnaY = std::int32_t(y);
    return true;
}

R LeerTabla(TLectorTexto& lector, TCurva& curva, std::string* perdido, std::string* motivo)
{
    std::vector<std::string> nombres;
    std::string palabra;
    for (;;) {
        if (lector.Palabra(palabra) != E::Leido)
            return R::SinColumna;  // no "*": no point
        if (palabra == "*")
            break;
        nombres.push_back(palabra);
    }
    const auto buscar = [&](std::int64_t guardada, const std::string& n) {
        return BuscarColumnaTabla(nombres, guardada, n);
    };
    if (!TomarColumnas(curva, buscar, perdido))
        return R::SinNombre;
    const std::int64_t columnas = std::int64_t(nombres.size());
    // A row ends at its line's end; one that holds another number of values than the header
    // names refuses the table. The last row cut short by the end of the file is left out.
    const auto distinta = [&](std::size_t linea, std::size_t valores) {
        if (motivo)
            *motivo = EnLinea(linea) + MotivoFilaDistinta(valores, nombres.size());
        return R::FilaDistinta;
    };
    // Points are held back until the reading ends, so that a row of the wrong length leaves the
    // curve without any. A value that cannot be read still lets the complete rows before it
    // through, together with Danado.
    std::vector<std::pair<float, float>> puntos;
    R resultado = R::Leidos;
    while (resultado == R::Leidos && !lector.FinTrasBlancos()) {
        float x = 0, y = 0;
        for (std::int64_t k = 1; k <= columnas && resultado == R::Leidos; ++k) {
            float v = 0;
            // The line ended before the row did. If more text follows, the table is refused: with
            // 3 names and a row of 2 values, k is 3 and 2 is reported. If only blanks remain, the
            // read below fails and the row is dropped.
            if (k > 1 && lector.FinDeLineaDelante()) {
                const std::size_t linea = lector.NumeroLinea(lector.Posicion());
                if (!lector.FinTrasBlancos())
                    return distinta(linea, std::size_t(k - 1));
            }
            if (lector.Real(v, true) != E::Leido)
                resultado = R::Danado;
            // Two separate tests, since one column may serve as both x and y.
            if (k == curva.ColumnaX)
                x = v;
            if (k == curva.ColumnaY)
                y = v;
        }
        if (resultado != R::Leidos)
            break;
        // Values left over on the line refuse the table too: 3 names and 5 values report 3 + 2 =
        // 5.
        if (!lector.FinDeLineaDelante())
            return distinta(lector.NumeroLinea(lector.Posicion()), nombres.size() + lector.PalabrasHastaFinDeLinea());
        puntos.emplace_back(x, y);
    }
    for (const auto& [x, y] : puntos)
        curva.AnadirPunto(x, y);
    return resultado;
}

// A space-time file read whole: false, why in motivo, when it is refused.
bool LeerEspacioTiempo(const std::string& texto, TResultadosEspacioTiempo& r, std::string* motivo)
{
    // Only Danada refuses the file; with any other outcome the caller goes on with what r holds.
    if (r.Leer(texto) != LecturaEspacioTiempo::Danada)
        return true;
    if (motivo)
        *motivo = r.Motivo();
    return false;
}

// The value at a 1-based position of a space-time row: 1 is the angle, 0 (which no value has)
// gives 0.
float ValorEspacioTiempo(const TResultadosEspacioTiempo& r, std::int32_t t, std::int64_t columna)
{
    // Position 2 is the first value, hence the shift by 2 to the 0-based index of Valor.
    return columna <= 0 ? 0.0f : columna == 1 ? r.Angulo(t) : r.Valor(t, columna - 2);
}

R LeerHistoria(const std::string& texto, TCurva& curva, std::string* perdido, std::string* motivo)
{
    TResultadosEspacioTiempo r;
    if (!LeerEspacioTiempo(texto, r, motivo))
        return R::Danado;
    const auto buscar = [&](std::int64_t guardada, const std::string& n) {
        const std::int64_t k = BuscarColumnaEspacioTiempo(r.Cabecera(), guardada, n);
        // The curve keeps its columns in 32 bits, so a position beyond that counts as not found.
        return k <= std::numeric_limits<std::int32_t>::max() ? k : 0;
    };
    if (!TomarColumnas(curva, buscar, perdido))
        return R::SinNombre;
    for (std::int32_t t = 0; t < r.Instantes(); ++t)
        curva.AnadirPunto(ValorEspacioTiempo(r, t, curva.ColumnaX), ValorEspacioTiempo(r, t, curva.ColumnaY));
    return R::Leidos;
}

// Here the curve's fields mean something else: ColumnaX is a 0-based instant and ColumnaY a pipe.
// Each point is a section's number and its value at that instant.
R LeerPerfil(const std::string& texto, TCurva& curva, std::string* perdido, std::string* motivo)
{
    TResultadosEspacioTiempo r;
    if (!LeerEspacioTiempo(texto, r, motivo))
        return R::Danado;
    const std::int32_t tubo = BuscarTuboEspacioTiempo(r.Cabecera(), curva.ColumnaY, curva.NombreY);
    if (tubo < 0) {
        if (perdido)
            *perdido = TLectorTexto::Recortar(curva.NombreY);
        return R::SinNombre;
    }
    curva.ColumnaY = tubo;
    const std::int32_t instante = curva.ColumnaX;
    // With 10 instants, 9 is the last accepted. ColumnaY has already been updated when this
    // returns.
    if (instante < 0 || std::int64_t(r.Instantes()) - 1 < instante)
        return R::SinColumna;
    // A pipe's values lie side by side: if its first index is 12, section 3 gives the point (3,
    // Valor(instante, 15)).
    for (std::int32_t k = 0; k < r.Secciones(tubo); ++k)
        curva.AnadirPunto(static_cast<float>(k), r.Valor(instante, r.IndiceTubo(tubo) + k));
    return R::Leidos;
}

} // namespace

// Returns a 1-based position, 0 for none. The stored position wins while it still bears the name,
// which matters when names repeat: in a, b, b a stored 3 for b stays 3, while a stored 1 gives 2,
// the first match.
std::int64_t BuscarColumnaTabla(const std::vector<std::string>& nombres, std::int64_t guardada,
                                const std::string& nombre)
{
    const std::string buscado = TLectorTexto::Recortar(nombre);
    if (buscado.empty())
        return 0;
    if (guardada >= 1 && guardada <= std::int64_t(nombres.size()) && nombres[std::size_t(guardada - 1)] == buscado)
        return guardada;
    for (std::size_t k = 0; k < nombres.size(); ++k)
        if (nombres[k] == buscado)
            return std::int64_t(k) + 1;
    return 0;
}

ResultadoDatosCurva LeerPuntosCurva(const std::string& texto, TCurva& curva, std::string* perdido,
                                    std::string* motivo)
{
    TLectorTexto lector(texto);
    // An unknown type returns with the curve untouched.
    switch (curva.TipoFichero) {
    case 1: return LeerTabla(lector, curva, perdido, motivo);
    case 2: return LeerHistoria(texto, curva, perdido, motivo);
    case 4: return LeerPerfil(texto, curva, perdido, motivo);
    default: return R::TipoDesconocido;
    }
}
