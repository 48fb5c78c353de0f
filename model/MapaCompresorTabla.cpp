/*
 * Keeps the measured rows of a compressor map, answers questions about one speed or the whole
 * table, and carries the table to and from the record stream and a text file. The queries scan
 * Filas afresh on each call, with no cached result to keep up to date. Listing the speeds relies
 * on rows of equal speed standing together. The row edits and the text reader sort for this, while
 * AsignarFilas and Leer keep the order they are given, so OrdenarFilas has to follow them before
 * speeds are listed. Writing a file first runs the text through the same reader that loads it.
 */
#include "model/MapaCompresorTabla.h"

#include <algorithm>

#include "model/FicheroMapa.h"
#include "model/LecturaMapa.h"
#include "model/RangoValido.h"
#include "model/LecturaEscritura.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

constexpr int kErrorLectura = 7402;
constexpr int kErrorEscritura = 7403;
constexpr float kSinGasto = 999999.0f;

} // namespace

void TMapaCompresorTabla::AsignarCondicionesReferencia(float presion, float temperatura)
{
    PresionReferencia = presion;
    TemperaturaReferencia = temperatura;
}

void TMapaCompresorTabla::OrdenarFilas()
{
    // Exact comparison keeps the ordering consistent, which a tolerance would not: near values
    // could chain together without their ends being equal. Speeds and mass flows must not be NaN,
    // since std::stable_sort needs a strict weak ordering.
    std::stable_sort(Filas.begin(), Filas.end(), [](const stFilaMapaCompresorTabla& a, const stFilaMapaCompresorTabla& b) {
        if (a.Regimen != b.Regimen)
            return a.Regimen < b.Regimen;
        return a.Gasto < b.Gasto;
    });
}

// Takes the values without a range check; the column ranges are applied when the table passes
// through its text form.
void TMapaCompresorTabla::AnadirFila(float regimen, float gasto, float relCompresion, float rendimiento)
{
    Filas.push_back({regimen, gasto, relCompresion, rendimiento});
    OrdenarFilas();
}

void TMapaCompresorTabla::InsertarFila(std::int32_t posicion)
{
    // Clamps the position to the rows: with 3 rows, -2 becomes 0 and 7 becomes 3. As the sort
    // follows, the position only settles the order among rows whose speed and mass flow are both
    // 0.
    const std::size_t donde = std::min(static_cast<std::size_t>(std::max(posicion, 0)), Filas.size());
    Filas.insert(Filas.begin() + static_cast<std::ptrdiff_t>(donde), stFilaMapaCompresorTabla{});
    OrdenarFilas();
}

void TMapaCompresorTabla::BorrarFila(std::int32_t posicion)
{
    // The position counts in the order before the sort. The sort runs even when nothing is erased,
    // so rows left unsorted by AsignarFilas may move.
    if (posicion >= 0 && posicion < ContarFilas())
        Filas.erase(Filas.begin() + posicion);
    OrdenarFilas();
}

void TMapaCompresorTabla::AsignarFilas(std::vector<stFilaMapaCompresorTabla> filas) { Filas = std::move(filas); }

void TMapaCompresorTabla::ObtenerRegimenes(std::vector<float>& regimenes) const
{
    regimenes.clear();
    // Starting from 0 leaves out the leading rows of speed 0, such as those InsertarFila adds:
    // speeds 0, 0, 1000, 1000, 2000 give 1000, 2000. In unsorted rows a speed can be listed twice:
    // 1000, 2000, 1000 gives all three.
    float ultimo = 0;
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen != ultimo) {
            regimenes.push_back(f.Regimen);
            ultimo = f.Regimen;
        }
}

void TMapaCompresorTabla::ObtenerFilasRegimen(float regimen, std::vector<const stFilaMapaCompresorTabla*>& filas) const
{
    // The pointers lead into Filas itself, so they must not be kept across an insertion, removal,
    // sort or replacement of the rows.
    filas.clear();
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen == regimen)
            filas.push_back(&f);
}

std::int32_t TMapaCompresorTabla::ContarFilasRegimenMax() const
{
    std::vector<float> regimenes;
    ObtenerRegimenes(regimenes);
    std::int32_t maximo = 0;
    // Each count covers the whole table, so it holds even if a speed's rows are scattered. Sorted
    // rows that all have speed 0 give 0, because no speed is listed.
    for (float r : regimenes)
        maximo = std::max(maximo, static_cast<std::int32_t>(std::count_if(
                                      Filas.begin(), Filas.end(), [r](const auto& f) { return f.Regimen == r; })));
    return maximo;
}

float TMapaCompresorTabla::ObtenerGastoMaximo() const { return Maximo(&stFilaMapaCompresorTabla::Gasto); }

float TMapaCompresorTabla::ObtenerRelCompresionMaxima() const { return Maximo(&stFilaMapaCompresorTabla::RelCompresion); }

float TMapaCompresorTabla::ObtenerRendimientoMaximo() const { return Maximo(&stFilaMapaCompresorTabla::Rendimiento); }

// The member pointer picks the column, so the three public maxima share this loop. A column with
// only negative values gives 0.
float TMapaCompresorTabla::Maximo(float stFilaMapaCompresorTabla::*campo) const
{
    float maximo = 0;
    for (const stFilaMapaCompresorTabla& f : Filas)
        maximo = std::max(maximo, f.*campo);
    return maximo;
}

float TMapaCompresorTabla::ObtenerRendimientoMinimo() const
{
    // Rows of zeros count too: one freshly inserted row brings the minimum down to 0 if no
    // efficiency is negative.
    float minimo = 999999.0f;
    for (const stFilaMapaCompresorTabla& f : Filas)
        minimo = std::min(minimo, f.Rendimiento);
    return minimo;
}

float TMapaCompresorTabla::ObtenerRelCompresionMinima(float regimen) const
{
    float minimo = 99999.0f;
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen == regimen)
            minimo = std::min(minimo, f.RelCompresion);
    return minimo;
}

float TMapaCompresorTabla::ObtenerGastoRelCompresionUnidad(float regimen) const
{
    float gasto = 0;
    // The loop runs on after a match, so in sorted rows the largest mass flow wins: ratio 1 at
    // both 0.1 and 0.3 kg/s gives 0.3.
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen == regimen && f.RelCompresion == 1.0f)
            gasto = f.Gasto;
    return gasto;
}

bool TMapaCompresorTabla::ComprobarRelCompresionMinima() const
{
    std::vector<float> regimenes;
    ObtenerRegimenes(regimenes);
    // True when no speed is listed, as in an empty table. A speed whose smallest ratio is 0.98
    // fails just as one at 1.05 does.
    return std::all_of(regimenes.begin(), regimenes.end(),
                       [this](float r) { return ObtenerRelCompresionMinima(r) == 1.0f; });
}

stFilaMapaCompresorTabla TMapaCompresorTabla::ObtenerFilaGastoMinimo(float regimen) const
{
    stFilaMapaCompresorTabla fila{regimen, kSinGasto, 0, 0};
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen == regimen && f.Gasto < fila.Gasto)
            fila = f;
    return fila;
}

// ---------------------------------------------------------------------------------------------
// Stream form: the reference state, an int32 row count and the rows of 16 bytes.

void TMapaCompresorTabla::Leer(Stream& stream)
{
    // Everything is read into locals first, so an exception from the stream comes before any
    // member has changed.
    const float presion = stream.ReadFloat();
    const float temperatura = stream.ReadFloat();
    std::vector<stFilaMapaCompresorTabla> filas = LeerListaBloques<stFilaMapaCompresorTabla>(stream);
    AsignarCondicionesReferencia(presion, temperatura);
    Filas = std::move(filas);
}

void TMapaCompresorTabla::Escribir(Stream& stream) const
{
    // Leer takes the fields in this same order; a change to one needs the same change in the
    // other.
    stream.WriteFloat(PresionReferencia);
    stream.WriteFloat(TemperaturaReferencia);
    EscribirListaBloques(stream, Filas);
}

// ---------------------------------------------------------------------------------------------
// Table file

namespace {

// The table file as the program writes it: a line with the reference pressure and temperature
// and the row count, then a line per row (speed, mass flow, compression ratio, efficiency), each
// value in its column's range; the rows fill the count exactly and the whole text is the table.
bool LeerLineasTabla(TLectorTexto& l, TMapaCompresorTabla& tabla)
{
    using namespace magnitud;
    // A refusal partway can leave tabla with new reference values and some rows, and rows are
    // appended without clearing, so tabla must arrive empty and be one the caller can discard.
    SaltarLineasVacias(l);
    float presion = 0, temperatura = 0;
    std::int32_t n = 0;
    if (!TomarValorMapa(l, presion, kPresionAbsoluta) || !TomarValorMapa(l, temperatura, kTemperaturaC) ||
        !l.TomarCuenta(n) || !l.TomarFinDeLinea())
        return false;
    tabla.AsignarCondicionesReferencia(presion, temperatura);
    // The rows grow as they are read, with no space reserved from n, so a huge count in a short
    // file costs no memory before the missing row is refused.
    for (std::int32_t i = 0; i < n; ++i) {
        stFilaMapaCompresorTabla f;
        if (!TomarValorMapa(l, f.Regimen, kVelocidadGiro) || !TomarValorMapa(l, f.Gasto, kNoNegativa) ||
            !TomarValorMapa(l, f.RelCompresion, kRelacionCompresionMapa) ||
            !TomarValorMapa(l, f.Rendimiento, kRendimientoDivisor) || !l.TomarFinDeLinea())
            return false;
        tabla.Filas.push_back(f);
    }
    if (!TomarFinDeMapa(l))
        return false;
    // The file may list its rows in any order; those equal in speed and mass flow keep the file's
    // order.
    tabla.OrdenarFilas();
    return true;
}

} // namespace

bool TMapaCompresorTabla::LeerTexto(const std::string& texto, std::string* motivo)
{
    return LeerTextoMapa(texto, *this, LeerLineasTabla, motivo);
}

bool TMapaCompresorTabla::LeerFichero(const std::string& fichero)
{
    std::string texto, motivo;
    // The text is parsed only if it could be obtained, so motivo comes from the step that failed.
    if (TextoFicheroMapa(fichero, texto, motivo) && LeerTexto(texto, &motivo))
        return true;
    AvisarMapaRechazado(fichero, kErrorLectura, motivo);
    return false;
}

std::string TMapaCompresorTabla::TextoFichero() const
{
    // The fields follow the order LeerLineasTabla expects, and the row count must equal the lines
    // written after it.
    const auto f = [](float v) { return ValorMapa(v, CFormat("%f", double(v))); };
    std::string texto = ValorMapa(PresionReferencia, CFormat("%0.5f", double(PresionReferencia))) + " ";
    texto += ValorMapa(TemperaturaReferencia, CFormat("%0.3f", double(TemperaturaReferencia))) + " ";
    texto += CFormat("%d\n", ContarFilas());
    for (const stFilaMapaCompresorTabla& r : Filas)
        texto += f(r.Regimen) + " " + f(r.Gasto) + " " + f(r.RelCompresion) + " " + f(r.Rendimiento) + "\n";
    return texto;
}

bool TMapaCompresorTabla::EscribirFichero(const std::string& fichero) const
{
    const std::string texto = TextoFichero();
    TMapaCompresorTabla leida;
    std::string motivo;
    // Reading into a separate table leaves this one untouched and finds values outside their
    // column's range before the file is written.
    const bool legible = leida.LeerTexto(texto, &motivo);
    return EscribirMapaLegible(fichero, texto, legible, motivo, kErrorEscritura);
}
