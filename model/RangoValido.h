#pragma once
// The values a quantity of an element's data can hold, in the units a dialog shows it: a grid
// refuses others where they are typed, and the case check refuses an element that holds one
// (from a file or an older project). An open end excludes its limit (a diameter is never 0);
// a marker is a value kept outside the range on purpose (-1 for "none" or "automatic").
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// How the case file writes a stored float: most reals with "%e" (seven significant digits), a
// few with "%f" (six decimals), a count with "%d" (whole numbers only). A value is judged as the
// file will hold it, the writer's text read back as the importer reads it, so that what a dialog
// takes and the check passes is what the file gets (1.0000001 is written as 1).
enum class TEscritura : std::uint8_t { Exponencial, Decimales, Entera };

// The largest whole number a float holds with every whole number below it (2^24): a count kept
// in a float is stored as typed up to there.
inline constexpr long double kMayorEnteroEnReal = 16777216.0L;

// The float the case file's text of guardado reads back as; none when that form cannot write it
// (an infinity or a NaN; for a count, a fraction or a number beyond what a float holds exactly).
inline std::optional<float> ValorEscrito(TEscritura escritura, float guardado)
{
    if (!std::isfinite(guardado))
        return std::nullopt;
    if (escritura == TEscritura::Entera) {
        if (std::trunc(guardado) != guardado || std::fabs(guardado) > kMayorEnteroEnReal)
            return std::nullopt;
        return guardado;
    }
    // The case writer's own conversions: printf's "%e" and "%f" are exact, rounding half to even,
    // as the standard library's are.
    char texto[64];
    const auto forma = escritura == TEscritura::Decimales ? std::chars_format::fixed : std::chars_format::scientific;
    const auto escrito = std::to_chars(texto, texto + sizeof texto, static_cast<double>(guardado), forma, 6);
    double leido = 0;
    std::from_chars(texto, escrito.ptr, leido);
    return static_cast<float>(leido);
}

// The float the case file's "%e" text of a stored real reads back as, the form of most of its
// reals: what a judgement that compares or combines values of the file reads, so that a network
// and its import are judged alike. A value the file cannot write (an infinity or a NaN, which
// the check refuses on its own) is given back as it is.
inline float RealEscrito(float guardado) { return ValorEscrito(TEscritura::Exponencial, guardado).value_or(guardado); }

struct stRangoValido {
    long double Minimo = -std::numeric_limits<long double>::infinity();
    bool MinimoAbierto = false;
    long double Maximo = std::numeric_limits<long double>::infinity();
    bool MaximoAbierto = false;
    std::optional<long double> Marca;
    // The message saying why the range is narrower than its quantity's (another row of the
    // element bounds it), 0 when it is not.
    int Motivo = 0;
    // How the case file writes a float of the row, and so what of it the range judges.
    TEscritura Escritura = TEscritura::Exponencial;

    bool Activo() const
    {
        return Minimo > -std::numeric_limits<long double>::infinity() ||
               Maximo < std::numeric_limits<long double>::infinity();
    }
    bool Admite(long double valor) const
    {
        if (Marca && valor == *Marca)
            return true;
        const bool sobreMinimo = MinimoAbierto ? valor > Minimo : valor >= Minimo;
        const bool bajoMaximo = MaximoAbierto ? valor < Maximo : valor <= Maximo;
        return sobreMinimo && bajoMaximo;
    }
};

// A stored float's place in the range, as the case file holds it, shown times the factor; a
// marker is compared as the float it is stored as (a marker of -1 shown in mm is stored as
// -0.001f, which times 1000 is not quite -1).
inline bool EnRangoGuardado(const stRangoValido& rango, long double factor, float guardado)
{
    if (rango.Marca && guardado == static_cast<float>(*rango.Marca / factor))
        return true;
    const std::optional<float> escrito = ValorEscrito(rango.Escritura, guardado);
    return escrito && rango.Admite(static_cast<long double>(*escrito) * factor);
}
// A float that is 0 or of a float's full precision: an infinity, a NaN or a denormal is what an
// overflow or an underflow left, never the quantity.
inline bool RealEntero(float valor) { return std::isfinite(valor) && (valor == 0 || std::isnormal(valor)); }
// A stored value a limited row admits: in range as above, and for a float a value of full
// precision, stored and as the case file holds it.
inline bool AdmiteGuardado(const stRangoValido& rango, long double factor, float guardado)
{
    const std::optional<float> escrito = ValorEscrito(rango.Escritura, guardado);
    return RealEntero(guardado) && (!escrito || RealEntero(*escrito)) && EnRangoGuardado(rango, factor, guardado);
}
inline bool AdmiteGuardado(const stRangoValido& rango, long double factor, std::int32_t guardado)
{
    return rango.Admite(static_cast<long double>(guardado) * factor);
}
// The value the case file holds of a stored value the row admits, in stored units (what a
// relation with another row reads); none when the row does not admit it.
inline std::optional<long double> ValorAdmitidoEscrito(const stRangoValido& rango, long double factor, float guardado)
{
    if (!AdmiteGuardado(rango, factor, guardado))
        return std::nullopt;
    const std::optional<float> escrito = ValorEscrito(rango.Escritura, guardado);
    return static_cast<long double>(escrito ? *escrito : guardado);
}
inline std::optional<long double> ValorAdmitidoEscrito(const stRangoValido& rango, long double factor,
                                                       std::int32_t guardado)
{
    return AdmiteGuardado(rango, factor, guardado) ? std::optional<long double>(guardado) : std::nullopt;
}

inline stRangoValido RangoEntre(long double minimo, long double maximo)
{
    stRangoValido rango;
    rango.Minimo = minimo;
    rango.Maximo = maximo;
    return rango;
}
inline stRangoValido MayorQue(long double minimo)
{
    stRangoValido rango = RangoEntre(minimo, std::numeric_limits<long double>::infinity());
    rango.MinimoAbierto = true;
    return rango;
}
// Above minimo and at most maximo.
inline stRangoValido SobreYHasta(long double minimo, long double maximo)
{
    stRangoValido rango = RangoEntre(minimo, maximo);
    rango.MinimoAbierto = true;
    return rango;
}
// The range with a lower end of its own raised to minimo where minimo lies higher (or as high,
// and the new end is open); the same for an upper end lowered to maximo.
inline stRangoValido ConMinimo(stRangoValido rango, long double minimo, bool abierto)
{
    if (minimo > rango.Minimo || (minimo == rango.Minimo && abierto)) {
        rango.Minimo = minimo;
        rango.MinimoAbierto = abierto;
    }
    return rango;
}
inline stRangoValido ConMaximo(stRangoValido rango, long double maximo, bool abierto)
{
    if (maximo < rango.Maximo || (maximo == rango.Maximo && abierto)) {
        rango.Maximo = maximo;
        rango.MaximoAbierto = abierto;
    }
    return rango;
}
// Whether no value lies within the range (its marker aside).
inline bool Vacio(const stRangoValido& rango)
{
    return rango.Minimo > rango.Maximo ||
           (rango.Minimo == rango.Maximo && (rango.MinimoAbierto || rango.MaximoAbierto));
}
inline stRangoValido ConMarca(stRangoValido rango, long double marca)
{
    rango.Marca = marca;
    return rango;
}
// The range of a row the case file writes in that form ("%f", or "%d" for a count kept in a
// float, which then takes whole numbers only).
inline stRangoValido EscritoComo(stRangoValido rango, TEscritura escritura)
{
    rango.Escritura = escritura;
    return rango;
}

// The quantities of the elements' data, each with what it can hold: 0 is kept where it means
// "none" and left out where the quantity cannot be nothing or the engine divides by it.
namespace magnitud {
inline const stRangoValido kNoNegativa = RangoEntre(0.0L, std::numeric_limits<long double>::infinity());
inline const stRangoValido kPositiva = MayorQue(0.0L);
// Lengths of something that must be there (a pipe section, a stroke, a mesh step, a wall).
inline const stRangoValido kLongitud = kPositiva;
// Distances and sizes that may be 0 (a roughness, a bowl that is not there).
inline const stRangoValido kDistancia = kNoNegativa;
inline const stRangoValido kDiametro = kPositiva;
// A size an element keeps at 0 while it is not given (a reference diameter, the sizes of a
// model the element does not use): never negative.
inline const stRangoValido kMedidaOpcional = kNoNegativa;
inline const stRangoValido kArea = kPositiva;
inline const stRangoValido kVolumen = kPositiva;
inline const stRangoValido kEspesor = kPositiva;
// A mass that may be left out of a sum (a transmission's, a connecting rod's): never negative.
inline const stRangoValido kMasa = kNoNegativa;
// A mass a force is divided by, or that something always holds (a valve's moving parts, the
// gas a cylinder traps): above 0.
inline const stRangoValido kMasaPropia = kPositiva;
inline const stRangoValido kPresionAbsoluta = kPositiva;
inline const stRangoValido kRegimenMotor = kPositiva;
inline const stRangoValido kCuenta = RangoEntre(1.0L, std::numeric_limits<long double>::infinity());
// Numbers of cycles or of anything counted that may be none.
inline const stRangoValido kCuentaOpcional = kNoNegativa;
// Mass fractions of a gas, and a share of a whole: none of it to all of it.
inline const stRangoValido kFraccionMasica = RangoEntre(0.0L, 1.0L);
inline const stRangoValido kParte = RangoEntre(0.0L, 1.0L);
// Discharge and flow coefficients: the flow through the reference area, at most all of it; 0
// for none (a closed passage).
inline const stRangoValido kCoefDescarga = RangoEntre(0.0L, 1.0L);
// Emissivities: a surface radiates at most as a black body does, and 0 is one that does not.
inline const stRangoValido kEmisividad = RangoEntre(0.0L, 1.0L);
// An efficiency the engine multiplies by (the heat a fuel gives, a turbine's work): at most all
// of it, 0 for nothing.
inline const stRangoValido kRendimiento = RangoEntre(0.0L, 1.0L);
// An efficiency the engine divides by (a gear box's, a compressor's): above 0 and at most 1.
inline const stRangoValido kRendimientoDivisor = SobreYHasta(0.0L, 1.0L);
inline const stRangoValido kRelacionCompresion = MayorQue(1.0L);
// A compression ratio a compressor's map measured: at least 1 (the ratio a speed line reaches at
// its largest mass flow), or 0 for a grid point the line does not reach.
inline const stRangoValido kRelacionCompresionMapa = ConMarca(RangoEntre(1.0L, std::numeric_limits<long double>::infinity()), 0.0L);
// A ratio the engine divides by (a gear box's ratio): above 0.
inline const stRangoValido kRelacion = kPositiva;
// An expansion ratio a turbine's map measured: the inlet's pressure over the outlet's, at least 1
// (a turbine expands the gas), and never 0, since every point of a turbine's map is measured and
// the engine divides by it.
inline const stRangoValido kRelacionExpansionMapa = RangoEntre(1.0L, std::numeric_limits<long double>::infinity());
// The mass flow of a compressor map's efficiency point: above 0, since the case file and the map
// file drop a pair of mass flow 0 as the padding of a shorter speed line.
inline const stRangoValido kGastoPuntoRendimiento = kPositiva;
// A Courant number above 1 makes the explicit schemes unstable.
inline const stRangoValido kNumeroCourant = SobreYHasta(0.0L, 1.0L);
// A road's slope in degrees: it climbs or falls, at most straight up or down.
inline const stRangoValido kPendiente = RangoEntre(-90.0L, 90.0L);
// Properties of a material, a gas or a fuel (a density, a conductivity, a specific heat, a
// heating power, an elastic modulus): whatever holds them has them, never 0.
inline const stRangoValido kPropiedadMaterial = kPositiva;
// Times, time constants, lifts, rotational speeds and inertias that may be 0.
inline const stRangoValido kTiempo = kNoNegativa;
inline const stRangoValido kLevantamiento = kNoNegativa;
inline const stRangoValido kVelocidadGiro = kNoNegativa;
inline const stRangoValido kInercia = kNoNegativa;
// A position of a turbine's rack, as a share of its travel from one stop to the other, in %.
inline const stRangoValido kPosicionRack = RangoEntre(0.0L, 100.0L);
// A step that divides a range into intervals (an angle step, a sampling interval): never 0.
inline const stRangoValido kPaso = kPositiva;
// Absolute zero in degrees Celsius, as the float nearest -273.15 holds it: that float lies just
// above -273.15, so -273.15 typed is refused as absolute zero itself.
inline constexpr long double kCeroAbsolutoC = static_cast<float>(-273.15L);
// In degrees Celsius: an absolute temperature is above absolute zero (the gas laws divide by it).
inline const stRangoValido kTemperaturaC = MayorQue(kCeroAbsolutoC);
} // namespace magnitud
