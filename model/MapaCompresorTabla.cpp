#include "model/MapaCompresorTabla.h"

#include <algorithm>

#include "model/FicheroMapa.h"
#include "model/LecturaEscritura.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

constexpr int kErrorLectura = 7402;
constexpr int kErrorEscritura = 7403;
constexpr float kSinGasto = 999999.0f;
constexpr int kFilas = 31169;  // "rows", in "3 of 5 rows" of a file read short

} // namespace

void TMapaCompresorTabla::AsignarCondicionesReferencia(float presion, float temperatura)
{
    PresionReferencia = presion;
    TemperaturaReferencia = temperatura;
}

void TMapaCompresorTabla::OrdenarFilas()
{
    std::stable_sort(Filas.begin(), Filas.end(), [](const stFilaMapaCompresorTabla& a, const stFilaMapaCompresorTabla& b) {
        if (a.Regimen != b.Regimen)
            return a.Regimen < b.Regimen;
        return a.Gasto < b.Gasto;
    });
}

void TMapaCompresorTabla::AnadirFila(float regimen, float gasto, float relCompresion, float rendimiento)
{
    Filas.push_back({regimen, gasto, relCompresion, rendimiento});
    OrdenarFilas();
}

void TMapaCompresorTabla::InsertarFila(std::int32_t posicion)
{
    const std::size_t donde = std::min(static_cast<std::size_t>(std::max(posicion, 0)), Filas.size());
    Filas.insert(Filas.begin() + static_cast<std::ptrdiff_t>(donde), stFilaMapaCompresorTabla{});
    OrdenarFilas();
}

void TMapaCompresorTabla::BorrarFila(std::int32_t posicion)
{
    if (posicion >= 0 && posicion < ContarFilas())
        Filas.erase(Filas.begin() + posicion);
    OrdenarFilas();
}

void TMapaCompresorTabla::AsignarFilas(std::vector<stFilaMapaCompresorTabla> filas) { Filas = std::move(filas); }

void TMapaCompresorTabla::ObtenerRegimenes(std::vector<float>& regimenes) const
{
    regimenes.clear();
    float ultimo = 0;
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen != ultimo) {
            regimenes.push_back(f.Regimen);
            ultimo = f.Regimen;
        }
}

void TMapaCompresorTabla::ObtenerFilasRegimen(float regimen, std::vector<const stFilaMapaCompresorTabla*>& filas) const
{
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
    for (float r : regimenes)
        maximo = std::max(maximo, static_cast<std::int32_t>(std::count_if(
                                      Filas.begin(), Filas.end(), [r](const auto& f) { return f.Regimen == r; })));
    return maximo;
}

float TMapaCompresorTabla::ObtenerGastoMaximo() const { return Maximo(&stFilaMapaCompresorTabla::Gasto); }

float TMapaCompresorTabla::ObtenerRelCompresionMaxima() const { return Maximo(&stFilaMapaCompresorTabla::RelCompresion); }

float TMapaCompresorTabla::ObtenerRendimientoMaximo() const { return Maximo(&stFilaMapaCompresorTabla::Rendimiento); }

float TMapaCompresorTabla::Maximo(float stFilaMapaCompresorTabla::*campo) const
{
    float maximo = 0;
    for (const stFilaMapaCompresorTabla& f : Filas)
        maximo = std::max(maximo, f.*campo);
    return maximo;
}

float TMapaCompresorTabla::ObtenerRendimientoMinimo() const
{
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
    for (const stFilaMapaCompresorTabla& f : Filas)
        if (f.Regimen == regimen && f.RelCompresion == 1.0f)
            gasto = f.Gasto;
    return gasto;
}

bool TMapaCompresorTabla::ComprobarRelCompresionMinima() const
{
    std::vector<float> regimenes;
    ObtenerRegimenes(regimenes);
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
    const float presion = stream.ReadFloat();
    const float temperatura = stream.ReadFloat();
    std::vector<stFilaMapaCompresorTabla> filas = LeerListaBloques<stFilaMapaCompresorTabla>(stream);
    AsignarCondicionesReferencia(presion, temperatura);
    Filas = std::move(filas);
}

void TMapaCompresorTabla::Escribir(Stream& stream) const
{
    stream.WriteFloat(PresionReferencia);
    stream.WriteFloat(TemperaturaReferencia);
    EscribirListaBloques(stream, Filas);
}

// ---------------------------------------------------------------------------------------------
// Table file

namespace {

// The reference state and the row count must be whole (a table read from less would silently
// replace the user's rows with nothing); of the announced rows, those present and complete
// are taken, and faltas says how many of them the file held. False on any error.
bool LeerTextoTabla(TLectorNumeros& lector, TMapaCompresorTabla& tabla, TFaltasMapa& faltas)
{
    using Estado = TLectorNumeros::Estado;
    float presion = 0, temperatura = 0;
    std::int32_t n = 0;
    if (lector.Real(presion) != Estado::Leido || lector.Real(temperatura) != Estado::Leido ||
        lector.Entero(n) != Estado::Leido || n < 0)
        return false;
    tabla.AsignarCondicionesReferencia(presion, temperatura);
    if (lector.CabenEnTexto(std::int64_t(n) * 4))
        tabla.Filas.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        stFilaMapaCompresorTabla f;
        if (lector.Real(f.Regimen) != Estado::Leido || lector.Real(f.Gasto) != Estado::Leido ||
            lector.Real(f.RelCompresion) != Estado::Leido || lector.Real(f.Rendimiento) != Estado::Leido)
            break;
        tabla.Filas.push_back(f);
    }
    if (tabla.ContarFilas() < n)
        faltas.push_back(LeidosDe(tabla.ContarFilas(), n, kFilas));
    tabla.OrdenarFilas();
    return !lector.Fallo();
}

} // namespace

bool TMapaCompresorTabla::LeerFichero(const std::string& fichero)
{
    return LeerFicheroMapa(fichero, *this, LeerTextoTabla, kErrorLectura);
}

std::string TMapaCompresorTabla::TextoFichero() const
{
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
    return EscribirFicheroMapa(fichero, TextoFichero(), kErrorEscritura);
}
