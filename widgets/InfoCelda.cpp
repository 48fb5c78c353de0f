#include "widgets/InfoCelda.h"

#include <QComboBox>
#include <QPushButton>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

const char* const kTipoNoReconocido = "Tipo de dato no reconocido";

// A bool field is compared and read as the byte it is, whatever that byte holds.
std::uint8_t Byte(const bool* b)
{
    std::uint8_t v;
    std::memcpy(&v, b, 1);
    return v;
}

// The item index a list variable holds, read at the variable's own width.
std::int32_t LeerIndice(const TPunteroDato& dato)
{
    if (auto p = std::get_if<std::int32_t*>(&dato))
        return **p;
    if (auto p = std::get_if<std::uint8_t*>(&dato))
        return **p;
    if (auto p = std::get_if<bool*>(&dato))
        return Byte(*p) != 0 ? 1 : 0;
    return 0;
}

// How a typed text would be stored: not a number of the cell's kind, a stored value out of
// range, one in range that the case file would hold out of it, one a float cannot keep (too
// large, or too small and not 0), or a value to take.
enum class TLectura { NoNumero, FueraDeRango, FueraDeRangoEscrito, FueraDeTamano, FueraDeEntero, Valida };

// A typed real as the variable would hold it, checked as the case check reads it: the stored
// float as the case file writes it, times the factor, so that a value the float or the file's
// text rounds out of range is refused (escrito: what the file would hold, in stored units). A
// float that overflowed to an infinity, or a 0 that a value too small for a float became (the
// one rule of platform::FloatKeeps), or a denormal keeps only part of what was typed, and is
// refused whatever the range (and said so: the range alone would not tell why 1e-50 is no value
// above 0). A row the file writes as a whole number takes a whole number the float keeps as typed.
TLectura LeerReal(const std::string& texto, long double factor, const stRangoValido& rango, float& guardado,
                  float& escrito)
{
    long double tecleado;
    bool cero = false;
    if (!TryStrToFloat(texto, tecleado, &cero) || !std::isfinite(tecleado))
        return TLectura::NoNumero;
    const long double cociente = tecleado / factor;
    // Converting a value beyond the float's range is undefined: it is the infinity it overflows to.
    if (std::fabs(cociente) > FLT_MAX)
        guardado = cociente < 0 ? -HUGE_VALF : HUGE_VALF;
    else
        guardado = static_cast<float>(cociente);
    const bool entera = rango.Escritura == TEscritura::Entera;
    if (entera && cociente != static_cast<long double>(guardado))
        return TLectura::FueraDeRango;
    if (!(FloatKeeps(guardado, cero) && RealEntero(guardado)))
        return TLectura::FueraDeTamano;
    const std::optional<float> leido = ValorEscrito(rango.Escritura, guardado);
    if (leido && !RealEntero(*leido))
        return TLectura::FueraDeTamano;
    escrito = leido.value_or(guardado);
    if (EnRangoGuardado(rango, factor, guardado))
        return TLectura::Valida;
    const bool guardadoDentro = leido && rango.Admite(static_cast<long double>(guardado) * factor);
    return guardadoDentro ? TLectura::FueraDeRangoEscrito : TLectura::FueraDeRango;
}

// The file's integers are 32-bit: a whole number beyond them is out of range, not a text that
// is no number.
TLectura LeerEntero(const std::string& texto, const stRangoValido& rango, std::int32_t& guardado)
{
    if (!TryStrToInt(texto, guardado)) {
        // Decimal digits after the blanks and the sign the conversion takes: too many of them.
        std::size_t cifras = texto.find_first_not_of(" \t");
        if (cifras != std::string::npos && (texto[cifras] == '+' || texto[cifras] == '-'))
            ++cifras;
        const bool entero = cifras < texto.size() &&
                            texto.find_first_not_of("0123456789", cifras) == std::string::npos;
        return entero ? TLectura::FueraDeEntero : TLectura::NoNumero;
    }
    return rango.Admite(guardado) ? TLectura::Valida : TLectura::FueraDeRango;
}

// The range an integer cell takes: the file's integers hold no more.
stRangoValido RangoEntero(const stRangoValido& rango)
{
    return ConMaximo(ConMinimo(rango, std::numeric_limits<std::int32_t>::min(), false),
                     std::numeric_limits<std::int32_t>::max(), false);
}

// A number as a message shows it: plainly, or with its exponent when it is very large or small;
// a whole number (a count's end) whole.
std::string NumeroMensaje(long double v)
{
    const long double a = std::fabs(v);
    if (std::trunc(v) == v && a < 1e10L)
        return FormatFloat("0", v);
    return FormatFloat(a != 0 && (a < 1e-3L || a >= 1e6L) ? "0.###E+00" : "0.##", v);
}

// What the case file would hold, in shown units: the seven significant digits it writes.
std::string NumeroEscrito(long double v)
{
    char texto[64];
    const auto r = std::to_chars(texto, texto + sizeof texto, static_cast<double>(v), std::chars_format::general, 7);
    double leido = 0;
    std::from_chars(texto, r.ptr, leido);
    const long double redondeado = leido;
    const long double a = std::fabs(redondeado);
    return FormatFloat(a != 0 && (a < 1e-3L || a >= 1e7L) ? "0.######E+00" : "0.######", redondeado);
}

// "between a and b", "greater than a and at most b", "at least a", ...; for a row the file writes
// as a whole number kept in a float, "a whole number ..." within what the float keeps whole.
std::string Regla(const stRangoValido& rango)
{
    if (rango.Escritura == TEscritura::Entera) {
        stRangoValido entera = ConMaximo(ConMinimo(rango, -kMayorEnteroEnReal, false), kMayorEnteroEnReal, false);
        entera.Escritura = TEscritura::Exponencial;
        return "a whole number " + Regla(entera);
    }
    const bool conMinimo = rango.Minimo > -std::numeric_limits<long double>::infinity();
    const bool conMaximo = rango.Maximo < std::numeric_limits<long double>::infinity();
    const std::string desde = (rango.MinimoAbierto ? "greater than " : "at least ") + NumeroMensaje(rango.Minimo);
    const std::string hasta = (rango.MaximoAbierto ? "less than " : "at most ") + NumeroMensaje(rango.Maximo);
    if (conMinimo && conMaximo)
        return rango.MinimoAbierto || rango.MaximoAbierto
                   ? desde + " and " + hasta
                   : "between " + NumeroMensaje(rango.Minimo) + " and " + NumeroMensaje(rango.Maximo);
    return conMinimo ? desde : hasta;
}

// What a cell of the range takes, given that its float keeps whole only 0 and the sizes between
// its least and greatest normal values (times the factor): 0 where the range has it, then the
// part of the range on each side of 0 that a float keeps ("of a size between" when the two
// parts mirror each other), and the marker.
std::string QueAdmite(const stRangoValido& rango, long double factor)
{
    const long double f = std::fabs(factor);
    const long double menor = FLT_MIN * f, mayor = FLT_MAX * f;
    const stRangoValido positiva = ConMaximo(ConMinimo(rango, menor, false), mayor, false);
    const stRangoValido negativa = ConMaximo(ConMinimo(rango, -mayor, false), -menor, false);
    std::vector<std::string> partes;
    if (rango.Admite(0) && (!rango.Marca || *rango.Marca != 0))
        partes.push_back("0");
    const bool espejo = !Vacio(positiva) && !Vacio(negativa) && positiva.Minimo == -negativa.Maximo &&
                        positiva.Maximo == -negativa.Minimo && !positiva.MinimoAbierto && !positiva.MaximoAbierto &&
                        !negativa.MinimoAbierto && !negativa.MaximoAbierto;
    if (espejo) {
        partes.push_back("of a size between " + NumeroMensaje(positiva.Minimo) + " and " +
                         NumeroMensaje(positiva.Maximo));
    } else {
        for (const stRangoValido* parte : {&negativa, &positiva})
            if (!Vacio(*parte))
                partes.push_back(Regla(*parte));
    }
    if (rango.Marca)
        partes.push_back(NumeroMensaje(*rango.Marca));
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i)
        texto += (i == 0 ? "" : i + 1 == partes.size() ? " or " : ", ") + partes[i];
    return texto;
}

std::string ConMotivo(const stRangoValido& rango, const std::string& texto)
{
    return rango.Motivo ? texto + " (" + LoadStr(rango.Motivo) + ")" : texto;
}

// "t is out of range: ..." for a value a stored float cannot keep, in shown units: what the
// range takes of what a float keeps.
std::string MensajeFueraDeTamano(const stRangoValido& rango, long double factor, const std::string& texto)
{
    return texto + " is out of range: the value must be " + ConMotivo(rango, QueAdmite(rango, factor)) + ".";
}

// An edited text that is no number of the cell's kind; a cell left empty (or blank) is told
// that it needs a value, rather than shown an empty text before the message.
std::string MensajeNoValido(const std::string& texto, const char* tipo)
{
    const std::string motivo = std::string(" is not a valid ") + tipo + " value.";
    if (texto.find_first_not_of(" \t") == std::string::npos)
        return "A value is needed: an empty cell" + motivo;
    return texto + motivo;
}

std::string MensajeRecuperar(int col, int fila, const char* tipo)
{
    return "Data in Col: " + IntToStr(col) + " - Row: " + IntToStr(fila) + " is not a valid " + tipo +
           " value.";
}

// The range's rule, its marker and why it is narrower than its quantity's.
std::string ReglaConMarca(const stRangoValido& rango)
{
    std::string regla = Regla(rango);
    if (rango.Marca)
        regla += " or " + NumeroMensaje(*rango.Marca);
    return ConMotivo(rango, regla);
}

} // namespace

std::string MensajeFueraDeRango(const stRangoValido& rango, const std::string& texto)
{
    return texto + " is out of range: the value must be " + ReglaConMarca(rango) + ".";
}

std::string MensajeFueraDeRangoEscrito(const stRangoValido& rango, const std::string& texto, long double escrito)
{
    return texto + " is out of range: the case file would hold it as " + NumeroEscrito(escrito) +
           ", and the value must be " + ReglaConMarca(rango) + ".";
}

void TInfoCelda::LiberarEditores()
{
    // Later, not now: the list being released may be the one whose signal is running.
    if (Combo)
        Combo->deleteLater();
    if (Boton)
        Boton->deleteLater();
    Combo = nullptr;
    Boton = nullptr;
}

void TInfoCelda::Enlazar(std::int32_t tipo, TPunteroDato dato, const std::string& nota, bool comun)
{
    LiberarEditores();
    Tipo = tipo;
    Dato = dato;
    SoloNombre = false;
    Nota = nota;
    Formato.clear();
    Factor = 1.0L;
    ValorComun = comun;
    Forzada = false;
    TextoMostrado.clear();
    SubDatos.clear();
    Selector = TSelector::Ninguno;
    DialogoAbrir = {};
}

void TInfoCelda::AsignarDatoEntero(std::int32_t* dato, const std::string& nota, bool comun)
{
    Enlazar(tcEntero, dato, nota, comun);
    ComprobarDato();
}

void TInfoCelda::AsignarDatoReal(float* dato, const std::string& formato, bool comun, long double factor,
                                 const std::string& nota)
{
    Enlazar(tcReal, dato, nota, comun);
    Formato = formato;
    Factor = factor;
    ComprobarDato();
}

void TInfoCelda::AsignarDatoTexto(std::string* dato, const std::string& nota, bool comun)
{
    Enlazar(tcTexto, dato, nota, comun);
}

void TInfoCelda::AsignarDatoFichero(std::string* dato, const std::string& nota, bool soloNombre,
                                    QPushButton* boton,
                                    const std::optional<FileDialogRequest>& dialogo, bool comun)
{
    AsignarDatoTexto(dato, nota, comun);
    Boton = boton;
    SoloNombre = soloNombre;
    Selector = dialogo ? TSelector::Fichero : TSelector::Carpeta;
    if (dialogo)
        DialogoAbrir = *dialogo;
}

void TInfoCelda::AsignarDatoCombo(QComboBox* combo, TPunteroDato dato, bool comun, const std::string& nota)
{
    Enlazar(tcLista, dato, nota, comun);
    Combo = combo;
}

void TInfoCelda::AsignarDatoBool(QComboBox* combo, bool* dato, bool comun, const std::string& nota)
{
    Enlazar(tcSiNo, dato, nota, comun);
    Combo = combo;
}

void TInfoCelda::Desenlazar()
{
    Enlazar(tcTexto, std::monostate{}, {}, true);
    FueraDeLimites = false;
}

std::string TInfoCelda::TextoDe(const TPunteroDato& dato) const
{
    switch (Tipo) {
    case tcEntero:
        if (auto p = std::get_if<std::int32_t*>(&dato))
            return IntToStr(**p);
        return {};
    case tcReal:
        if (auto p = std::get_if<float*>(&dato))
            return FormatFloat(Formato, static_cast<long double>(**p) * Factor);
        return {};
    case tcTexto:
        if (auto p = std::get_if<std::string*>(&dato))
            return **p;
        return {};
    default:
        return {};
    }
}

std::string TInfoCelda::ObtenerTexto() const
{
    if (!Enlazada())
        return {};
    switch (Tipo) {
    case tcEntero:
    case tcReal:
    case tcTexto:
        return TextoDe(Dato);
    case tcLista:
    case tcSiNo:
        return Combo ? FromQ(Combo->currentText()) : std::string();
    default:
        ShowMessage(kTipoNoReconocido);
        return {};
    }
}

// The range state of the stored value, read as the case check reads it (times the factor, not
// the text the pattern rounds it to); a stored value outside what the cell accepts (from a
// file) is only coloured. An infinity or a NaN is no value of any row, a free one too.
void TInfoCelda::ComprobarDato()
{
    if (auto p = std::get_if<std::int32_t*>(&Dato); p && Tipo == tcEntero)
        ComprobarLimites(**p);
    else if (auto q = std::get_if<float*>(&Dato); q && Tipo == tcReal)
        FueraDeLimites = Rango.Activo() ? !AdmiteGuardado(Rango, Factor, **q)
                                        : !std::isfinite(**q) || !Rango.Admite(**q * Factor);
}

void TInfoCelda::ComprobarTexto(const std::string& texto)
{
    if (texto == TextoMostrado) {
        ComprobarDato();
    } else if (Tipo == tcEntero) {
        std::int32_t entero = 0;
        FueraDeLimites = LeerEntero(texto, Rango, entero) != TLectura::Valida;
    } else if (Tipo == tcReal) {
        float real = 0, escrito = 0;
        FueraDeLimites = LeerReal(texto, Factor, Rango, real, escrito) != TLectura::Valida;
    }
}

// valor: as stored, times the factor for a real.
void TInfoCelda::ComprobarLimites(long double valor) { FueraDeLimites = !Rango.Admite(valor); }

// valor: the value as stored, an integer or the float, whichever the cell holds.
bool TInfoCelda::Convertir(const std::string& texto, long double& valor, const std::string& mensajeInvalido)
{
    TLectura lectura;
    float escrito = 0;
    if (Tipo == tcEntero) {
        std::int32_t entero = 0;
        lectura = LeerEntero(texto, Rango, entero);
        valor = entero;
    } else {
        float real = 0;
        lectura = LeerReal(texto, Factor, Rango, real, escrito);
        valor = real;
    }
    switch (lectura) {
    case TLectura::Valida:
        return true;
    case TLectura::NoNumero:
        ShowMessage(mensajeInvalido);
        return false;
    case TLectura::FueraDeRango:
        ShowMessage(MensajeFueraDeRango(Rango, texto));
        return false;
    case TLectura::FueraDeEntero:
        ShowMessage(MensajeFueraDeRango(RangoEntero(Rango), texto));
        return false;
    case TLectura::FueraDeRangoEscrito:
        ShowMessage(MensajeFueraDeRangoEscrito(Rango, texto, static_cast<long double>(escrito) * Factor));
        return false;
    case TLectura::FueraDeTamano:
        ShowMessage(MensajeFueraDeTamano(Rango, Factor, texto));
        return false;
    }
    return false;
}

std::string TInfoCelda::Validar(const std::string& texto, const std::string& anterior)
{
    switch (Tipo) {
    case tcEntero:
    case tcReal: {
        long double valor;
        if (Convertir(texto, valor, MensajeNoValido(texto, Tipo == tcEntero ? "integer" : "float"))) {
            FueraDeLimites = false;  // taken: within the range
            return texto;
        }
        // The cell shows what it held before: the stored value, or a text taken earlier.
        ComprobarTexto(anterior);
        return anterior;
    }
    case tcTexto:
    case tcLista:
    case tcSiNo:
        return texto;
    default:
        ShowMessage(kTipoNoReconocido);
        return {};
    }
}

std::string TInfoCelda::MostrarDato()
{
    TextoMostrado = ObtenerTexto();
    return TextoMostrado;
}

void TInfoCelda::RecuperarDato(const std::string& texto, bool* modificado, int col, int fila)
{
    if (!Enlazada() || !ValorComun || (texto.empty() && Tipo != tcTexto))
        return;
    Escribir(texto, modificado, col, fila);
}

namespace {
template <class T>
void EscribirEnTodas(T* principal, const std::vector<void*>& subDatos, const T& valor)
{
    *principal = valor;
    for (void* sub : subDatos)
        *static_cast<T*>(sub) = valor;
}
} // namespace

void TInfoCelda::Escribir(const std::string& texto, bool* modificado, int col, int fila)
{
    switch (Tipo) {
    case tcEntero: {
        std::int32_t* principal = std::get<std::int32_t*>(Dato);
        const std::int32_t antes = *principal;
        std::int32_t valor = antes;
        if (texto != TextoMostrado) {
            long double leido;
            if (!Convertir(texto, leido, MensajeRecuperar(col, fila, "integer")))
                return;
            valor = static_cast<std::int32_t>(leido);
        } else if (!Forzada) {
            return;  // not edited
        }
        EscribirEnTodas(principal, SubDatos, valor);
        TextoMostrado = texto;
        if (*principal != antes)
            *modificado = true;
        return;
    }
    case tcReal: {
        float* principal = std::get<float*>(Dato);
        const float antes = *principal;
        float nuevo = antes;
        if (texto != TextoMostrado) {
            // What was typed, through the factor in extended precision; the pattern only shows it.
            long double leido;
            if (!Convertir(texto, leido, MensajeRecuperar(col, fila, "float")))
                return;
            nuevo = static_cast<float>(leido);
        } else if (!Forzada) {
            return;  // not edited: every element keeps its own value
        }
        EscribirEnTodas(principal, SubDatos, nuevo);
        // The text now stands for what is stored: committed again, it writes nothing more.
        TextoMostrado = texto;
        if (*principal != antes)
            *modificado = true;
        return;
    }
    case tcTexto: {
        std::string* principal = std::get<std::string*>(Dato);
        const std::string antes = *principal;
        EscribirEnTodas(principal, SubDatos, texto);
        if (*principal != antes)
            *modificado = true;
        return;
    }
    case tcLista: {
        const std::int32_t indice = Combo ? Combo->currentIndex() : -1;
        const std::int32_t antes = LeerIndice(Dato);
        if (auto p = std::get_if<std::int32_t*>(&Dato))
            EscribirEnTodas(*p, SubDatos, indice);
        else if (auto p = std::get_if<std::uint8_t*>(&Dato))
            EscribirEnTodas(*p, SubDatos, static_cast<std::uint8_t>(indice));
        else if (auto p = std::get_if<bool*>(&Dato))
            EscribirEnTodas(*p, SubDatos, indice == 1);
        if (LeerIndice(Dato) != antes)
            *modificado = true;
        return;
    }
    case tcSiNo: {
        bool* principal = std::get<bool*>(Dato);
        const std::uint8_t antes = Byte(principal);
        EscribirEnTodas(principal, SubDatos, Combo && Combo->currentIndex() == 1);
        if (Byte(principal) != antes)
            *modificado = true;
        return;
    }
    default:
        ShowMessage(kTipoNoReconocido);
    }
}

bool TInfoCelda::AgregarSubDato(TPunteroDato dato, std::int32_t tipo)
{
    // A list of another width is another type too.
    if (tipo != Tipo || dato.index() != Dato.index()) {
        ShowMessage("Imposible agregar referencia a subdato. El tipo de subdato no es compatible con el "
                    "tipo de dato principal.");
        return false;
    }
    SubDatos.push_back(std::visit([](auto p) -> void* {
        if constexpr (std::is_same_v<decltype(p), std::monostate>)
            return nullptr;
        else
            return p;
    }, dato));
    if (!ValorComun)
        return false;
    bool igual;
    switch (Tipo) {
    case tcLista:
        igual = LeerIndice(dato) == LeerIndice(Dato);
        break;
    case tcSiNo: {
        auto p = std::get_if<bool*>(&dato);
        auto q = std::get_if<bool*>(&Dato);
        igual = p && q && Byte(*p) == Byte(*q);
        break;
    }
    case tcReal: {
        // Reals as they show, so that values that differ only beyond the digits shown count
        // as equal; equal values need no formatting.
        auto p = std::get_if<float*>(&dato);
        auto q = std::get_if<float*>(&Dato);
        igual = p && q && (**p == **q || TextoDe(dato) == TextoDe(Dato));
        break;
    }
    default:
        igual = TextoDe(dato) == TextoDe(Dato);
    }
    if (igual)
        return false;
    ValorComun = false;
    return true;
}

// Limits are a range like any other: one rule refuses what lies outside.
void TInfoCelda::AsignarLimites(float minimo, float maximo)
{
    ConLimites = true;
    Minimo = minimo;
    Maximo = maximo;
    AsignarRango(RangoEntre(minimo, maximo));
}

void TInfoCelda::AsignarRango(const stRangoValido& rango)
{
    Rango = rango;
    ComprobarDato();
}
