#pragma once
// The values a quantity of an element's data can hold, in the units a dialog shows it: a grid
// refuses others where they are typed, and the case check refuses an element that holds one
// (from a file or an older project). An open end excludes its limit (a diameter is never 0);
// a marker is a value kept outside the range on purpose (-1 for "none" or "automatic").
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

struct stRangoValido {
    long double Minimo = -std::numeric_limits<long double>::infinity();
    bool MinimoAbierto = false;
    long double Maximo = std::numeric_limits<long double>::infinity();
    bool MaximoAbierto = false;
    std::optional<long double> Marca;
    // The message saying why the range is narrower than its quantity's (another row of the
    // element bounds it), 0 when it is not.
    int Motivo = 0;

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

// A stored float's place in the range, shown times the factor; a marker is compared as the float
// it is stored as (a marker of -1 shown in mm is stored as -0.001f, which times 1000 is not
// quite -1).
inline bool EnRangoGuardado(const stRangoValido& rango, long double factor, float guardado)
{
    if (rango.Marca && guardado == static_cast<float>(*rango.Marca / factor))
        return true;
    return rango.Admite(static_cast<long double>(guardado) * factor);
}
// A stored value a limited row admits: in range as above, and for a float a finite value that is
// 0 or of a float's full precision (an infinity, a NaN or a denormal is what an overflow or an
// underflow left, never the quantity).
inline bool AdmiteGuardado(const stRangoValido& rango, long double factor, float guardado)
{
    const bool entero = std::isfinite(guardado) && (guardado == 0 || std::isnormal(guardado));
    return entero && EnRangoGuardado(rango, factor, guardado);
}
inline bool AdmiteGuardado(const stRangoValido& rango, long double factor, std::int32_t guardado)
{
    return rango.Admite(static_cast<long double>(guardado) * factor);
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

// The quantities of the elements' data, each with what it can hold.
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
inline const stRangoValido kMasa = kNoNegativa;
inline const stRangoValido kPresionAbsoluta = kPositiva;
inline const stRangoValido kRegimenMotor = kPositiva;
inline const stRangoValido kCuenta = RangoEntre(1.0L, std::numeric_limits<long double>::infinity());
// Numbers of cycles or of anything counted that may be none.
inline const stRangoValido kCuentaOpcional = kNoNegativa;
// Fractions and efficiencies.
inline const stRangoValido kFraccion = RangoEntre(0.0L, 1.0L);
// Discharge and flow coefficients: the flow through the reference area, at most all of it.
inline const stRangoValido kCoefDescarga = kFraccion;
inline const stRangoValido kRelacionCompresion = MayorQue(1.0L);
// A Courant number above 1 makes the explicit schemes unstable.
inline const stRangoValido kNumeroCourant = SobreYHasta(0.0L, 1.0L);
// A road's slope in degrees: it climbs or falls, at most straight up or down.
inline const stRangoValido kPendiente = RangoEntre(-90.0L, 90.0L);
// Properties of a material or a fuel (density, conductivity, specific heat, heating power).
inline const stRangoValido kPropiedad = kNoNegativa;
// Times, time constants, lifts, rotational speeds and inertias.
inline const stRangoValido kTiempo = kNoNegativa;
inline const stRangoValido kLevantamiento = kNoNegativa;
inline const stRangoValido kVelocidadGiro = kNoNegativa;
inline const stRangoValido kInercia = kNoNegativa;
// A step that divides a range into intervals (an angle step, a sampling interval): never 0.
inline const stRangoValido kPaso = kPositiva;
// In degrees Celsius: not below absolute zero.
inline const stRangoValido kTemperaturaC = RangoEntre(-273.15L, std::numeric_limits<long double>::infinity());
} // namespace magnitud
