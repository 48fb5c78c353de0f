/*
 * Holds a list of study values beside a pointer to one float field of an element, and moves values
 * between the two as shown text, as raw floats or through a stream. The base struct handles the
 * labels and the optional bound integer and gives empty answers about values; the template, built
 * here for float, overrides those answers. Vincular has to come first, since pValor is null until
 * then and the field cannot be reached. List, field and saved copy stay in stored units; Factor
 * enters only where text is made or read. SalvarValorActual has to precede RestaurarValorActual,
 * which writes the saved copy back without asking whether one was taken.
 */
#include "model/VarEstParametrico.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/FilasLimitadas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

// ---------------------------------------------------------------------------------------
// stVarEstParametricoBase

int stVarEstParametricoBase::ContarValores() { return 0; }
void stVarEstParametricoBase::AgregarValor(float) {}
void stVarEstParametricoBase::RedimensionarValores(int) {}
std::string stVarEstParametricoBase::ObtenerTextoValor(int) { return {}; }
void stVarEstParametricoBase::AsignarTextoValor(int, const std::string&) {}
std::string stVarEstParametricoBase::ObtenerTextoValorSalvado() { return {}; }
std::string stVarEstParametricoBase::ObtenerTextoValorActual() { return {}; }
void stVarEstParametricoBase::AsignarTextoValorActual(const std::string&) {}
void stVarEstParametricoBase::AsignarValorActual(int) {}
void stVarEstParametricoBase::TomarValorActual(int) {}
std::optional<float> stVarEstParametricoBase::ObtenerValor(int) { return std::nullopt; }
std::optional<float> stVarEstParametricoBase::ObtenerValorActual() { return std::nullopt; }
std::optional<float> stVarEstParametricoBase::ObtenerValorSalvado() { return std::nullopt; }
std::string stVarEstParametricoBase::MotivoNoEscribible(int, const stFilasLimitadas&) { return {}; }

// With no integer bound the answer is 0, which a caller cannot tell from a bound integer that
// holds 0.
std::int32_t stVarEstParametricoBase::ObtenerEntero()
{
    return pEntero ? *pEntero : 0;
}

void stVarEstParametricoBase::AsignarEntero(std::int32_t valor)
{
    if (pEntero)
        *pEntero = valor;
}

void stVarEstParametricoBase::SalvarValorActual()
{
    if (pEntero)
        EnteroSalvado = *pEntero;
}

void stVarEstParametricoBase::RestaurarValorActual()
{
    if (pEntero)
        *pEntero = EnteroSalvado;
}

// Sets labels and pointers only. Texto, EnteroSalvado and the template's list and saved value keep
// what they held, so a variable can be bound again without losing its study.
void stVarEstParametricoBase::Inicializar(bool parametrico, const std::int32_t* numObjeto, std::int32_t* entero,
                                          std::int32_t idNombre, std::int32_t idTipoObjeto,
                                          std::int32_t decimales, float factor)
{
    Parametrico = parametrico;
    pNumObjeto = numObjeto;
    pEntero = entero;
    IdNombre = idNombre;
    IdTipoObjeto = idTipoObjeto;
    Decimales = decimales;
    Factor = factor;
    Disponible = true;
}

std::string stVarEstParametricoBase::FormatearValor(float valor) const
{
    // "0." then one optional digit per decimal, so trailing zeros never show; with no
    // decimals the lone point shows nothing and the value is rounded to a whole number.
    // The product of two floats is exact in extended precision, so nothing is lost before
    // the rounding to the shown digits.
    const std::string patron = "0." + std::string(static_cast<std::size_t>(std::max(Decimales, 0)), '#');
    // With Decimales 3 and Factor 1000, a stored 0.0125 becomes 12.5 and the pattern "0.###" shows
    // "12.5".
    return platform::FormatFloat(patron, static_cast<long double>(valor) * static_cast<long double>(Factor));
}

float stVarEstParametricoBase::ConvertirTexto(const std::string& texto) const
{
    long double tecleado = 0;
    bool cero = false;
    if (!platform::TryStrToFloat(texto, tecleado, &cero))
        platform::StrToFloat(texto);  // raises the conversion's own error
    // Undoes FormatearValor: with Factor 1000 a typed 12.5 is stored as 0.0125. The range checks
    // below therefore judge the stored value, not the typed one.
    const long double cociente = tecleado / static_cast<long double>(Factor);
    // A value from the largest float up to half a step above it rounds to it; beyond that it
    // would overflow (converting it is undefined), and a value that is not 0 but below the
    // smallest normal float keeps only part of its digits or none.
    const long double limite = static_cast<long double>(FLT_MAX) + std::ldexp(1.0L, FLT_MAX_EXP - FLT_MANT_DIG - 1);
    // The half step is 2^103, as neighbouring floats near FLT_MAX lie 2^104 apart. The comparison
    // is strict because a value exactly on the limit would round up to infinity. A NaN fails it as
    // well and ends as infinity instead of being cast.
    const float valor = std::fabs(cociente) < limite ? static_cast<float>(cociente) : HUGE_VALF;
    // The flag cero goes along because a typed 1e-60 also turns into 0 as a float, and the float
    // alone cannot show that the text was not 0. The test valor != 0 is needed since isnormal is
    // false for 0, which is a valid entry; 1e-40 is refused as subnormal.
    if (!platform::FloatKeeps(valor, cero) || (valor != 0 && !std::isnormal(valor)))
        throw platform::EConvertError(TextoFueraDeTamano(texto));
    return valor;
}

std::string stVarEstParametricoBase::TextoFueraDeTamano(const std::string& texto) const
{
    // Sizes are magnitudes, so the sign of Factor is dropped. They are given in shown units: with
    // Factor 1000 the smallest reads 1.175E-35 and the largest 3.403E+41.
    const long double f = std::fabs(static_cast<long double>(Factor));
    return texto + platform::LoadStr(kMensajeFueraDeTamano) + platform::FormatFloat("0.###E+00", FLT_MIN * f) +
           platform::LoadStr(kMensajeFueraDeTamano + 1) + platform::FormatFloat("0.###E+00", FLT_MAX * f) + ".";
}

// ---------------------------------------------------------------------------------------
// stVarEstParametrico<T>

template <typename T>
int stVarEstParametrico<T>::ContarValores()
{
    return static_cast<int>(Valores.size());
}

template <typename T>
void stVarEstParametrico<T>::AgregarValor(float valor)
{
    // Taken in stored units and unchecked; MotivoNoEscribible is where an unusable value is found
    // out.
    Valores.push_back(valor);
}

template <typename T>
void stVarEstParametrico<T>::RedimensionarValores(int n)
{
    // A negative n counts as 0; cast directly to size_t it would ask for an enormous list.
    Valores.resize(static_cast<std::size_t>(std::max(n, 0)), T(0));
}

template <typename T>
std::string stVarEstParametrico<T>::ObtenerTextoValor(int indice)
{
    if (indice < 0 || indice >= ContarValores())
        return {};
    return FormatearValor(Valores[static_cast<std::size_t>(indice)]);
}

template <typename T>
void stVarEstParametrico<T>::AsignarTextoValor(int indice, const std::string& texto)
{
    // Converted first: a text that is not a number raises and leaves the value as it was.
    // The callers keep the index below the count; anything else is ignored.
    const T valor = ConvertirTexto(texto);
    if (indice >= 0 && indice < ContarValores())
        Valores[static_cast<std::size_t>(indice)] = valor;
}

// Formats the saved copy without looking at pValor, so before a save it gives the text of the
// initial 0. ObtenerValorSalvado is the one that tells an unbound variable apart.
template <typename T>
std::string stVarEstParametrico<T>::ObtenerTextoValorSalvado()
{
    return FormatearValor(ValorSalvado);
}

template <typename T>
std::string stVarEstParametrico<T>::ObtenerTextoValorActual()
{
    return pValor ? FormatearValor(*pValor) : std::string();
}

template <typename T>
void stVarEstParametrico<T>::AsignarTextoValorActual(const std::string& texto)
{
    // Converted before the pointer is tested, so a bad text raises even when no field is bound,
    // and a bound field keeps its value.
    const T valor = ConvertirTexto(texto);
    if (pValor)
        *pValor = valor;
}

// Overwrites the field without saving it; its earlier value can be brought back only if
// SalvarValorActual ran before.
template <typename T>
void stVarEstParametrico<T>::AsignarValorActual(int indice)
{
    if (pValor && indice >= 0 && indice < ContarValores())
        *pValor = Valores[static_cast<std::size_t>(indice)];
}

// Fills a place that already exists and never lengthens the list; AgregarValor or
// RedimensionarValores has to make the place first.
template <typename T>
void stVarEstParametrico<T>::TomarValorActual(int indice)
{
    if (pValor && indice >= 0 && indice < ContarValores())
        Valores[static_cast<std::size_t>(indice)] = *pValor;
}

template <typename T>
std::optional<float> stVarEstParametrico<T>::ObtenerValor(int indice)
{
    if (indice < 0 || indice >= ContarValores())
        return std::nullopt;
    return Valores[static_cast<std::size_t>(indice)];
}

template <typename T>
std::optional<float> stVarEstParametrico<T>::ObtenerValorActual()
{
    return pValor ? std::optional<float>(*pValor) : std::nullopt;
}

template <typename T>
std::optional<float> stVarEstParametrico<T>::ObtenerValorSalvado()
{
    return pValor ? std::optional<float>(ValorSalvado) : std::nullopt;
}

// A value has to pass twice, as held in the list and as read back from the text the case file
// would carry, because a float that is sound in memory can lose its digits in the written form.
template <typename T>
std::string stVarEstParametrico<T>::MotivoNoEscribible(int indice, const stFilasLimitadas& filas)
{
    if (indice < 0 || indice >= ContarValores())
        return {};
    // Most rows are written with "%e"; the row that limits the field says when it is not.
    TEscritura escritura = TEscritura::Exponencial;
    // The row is recognised by address: one of its fields must be the very float that pValor
    // points to. The search does not stop at a match, so the last matching row decides; without a
    // match the exponential form stays.
    for (const stFilaLimitada& f : filas.Filas)
        for (const TCampoLimitado& campo : f.Campos)
            if (const auto* p = std::get_if<float*>(&campo); p && *p == pValor)
                escritura = f.Rango.Escritura;
    const T valor = Valores[static_cast<std::size_t>(indice)];
    // An empty result from ValorEscrito counts as a failure, just like a written value that does
    // not pass RealEntero.
    const std::optional<float> escrito = ValorEscrito(escritura, valor);
    if (RealEntero(valor) && escrito && RealEntero(*escrito))
        return {};
    // Shown in the user's units but not through FormatearValor, whose few decimals would turn a
    // refused 1e-40 into "0".
    return TextoFueraDeTamano(platform::FloatToStr(static_cast<long double>(valor) * static_cast<long double>(Factor)));
}

// There is one saved copy, so a second save replaces the first. The integer is saved along with
// the field so that both can be restored together.
template <typename T>
void stVarEstParametrico<T>::SalvarValorActual()
{
    stVarEstParametricoBase::SalvarValorActual();
    if (pValor)
        ValorSalvado = *pValor;
}

template <typename T>
void stVarEstParametrico<T>::RestaurarValorActual()
{
    stVarEstParametricoBase::RestaurarValorActual();
    if (pValor)
        *pValor = ValorSalvado;
}

template <typename T>
void stVarEstParametrico<T>::Vincular(bool parametrico, T* valor, const std::int32_t* numObjeto,
                                      std::int32_t* entero, std::int32_t idNombre,
                                      std::int32_t idTipoObjeto, std::int32_t decimales, float factor)
{
    Inicializar(parametrico, numObjeto, entero, idNombre, idTipoObjeto, decimales, factor);
    // A raw pointer into the element, which has to outlive its use here. A plain copy of the
    // variable would still point at the first element's field until Vincular is called on the
    // copy.
    pValor = valor;
}

// Values go out in stored units and Factor is not written, so changing a variable's Factor changes
// how saved studies are shown, not what they hold.
template <typename T>
void stVarEstParametrico<T>::GuardarValores(platform::Stream& stream) const
{
    stream.WriteBool(Parametrico);
    stream.WriteInt32(static_cast<std::int32_t>(Valores.size()));
    for (const T valor : Valores)
        stream.WriteFloat(valor);
}

template <typename T>
void stVarEstParametrico<T>::LeerValores(platform::Stream& stream)
{
    Parametrico = stream.ReadBool();
    const std::int32_t cuenta = stream.ReadInt32();
    // Has to stay ahead of the reserve, which would otherwise request memory for whatever count a
    // damaged file gives.
    stream.CheckCount(cuenta, sizeof(float));
    // Room is added to what is already there: reading 3 values into a list of 2 leaves 5. A read
    // that raises midway leaves the earlier ones in the list.
    Valores.reserve(Valores.size() + static_cast<std::size_t>(cuenta));
    for (std::int32_t i = 0; i < cuenta; ++i)
        Valores.push_back(stream.ReadFloat());
}

template <typename T>
void stVarEstParametrico<T>::GuardarTexto(platform::Stream& stream) const
{
    stream.WriteString(Texto);
}

template <typename T>
void stVarEstParametrico<T>::LeerTexto(platform::Stream& stream)
{
    // Emptied first, so a label that cannot be read leaves none behind.
    Texto.clear();
    Texto = stream.ReadString();  // checks the length against the bytes left
}

// The member bodies live only in this source, and the header's extern template declaration makes
// other sources rely on this instance.
template struct stVarEstParametrico<float>;
