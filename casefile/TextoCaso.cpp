#include "casefile/TextoCaso.h"

#include <algorithm>
#include <cstring>

#include "model/MensajeFichero.h"
#include "platform/Messages.h"

namespace {
constexpr int kMensajeBloque = 32800;          // "the block "
constexpr int kMensajeComenzado = 32801;       // " begun at line "
constexpr int kMensajeSinFinAlFinal = 32802;   // " is not finished where the file ends."
constexpr int kMensajeSinFinDonde = 32803;     // " is not finished where "
constexpr int kMensajeComienza = 32804;        // " begins."
constexpr int kMensajeCierraNada = 32805;      // " closes no block begun before it."
constexpr int kMensajeTrasFin = 32806;         // " follows the end of the file."
constexpr int kMensajeLineaCompartida = 32807; // " shares its line with other text."
constexpr int kMensajeFueraDeSitio = 32817;    // " is not in its place here."
constexpr int kMensajeEtiqueta = 32818;        // "the tag "

// A tag line of the file's frame: its name (without "<", "/" and ">") and whether it closes.
struct stEtiqueta {
    std::string_view Nombre;
    bool Cierre = false;
    bool Sola = false;  // nothing but blanks follows its ">" on the line
};

// Whether the line (its leading blanks gone) starts with a tag of the frame: <VETRA>,
// <COORDENADAS>, <BLOQUE_...> or the closing tag of one.
bool EtiquetaMarco(std::string_view linea, stEtiqueta& e)
{
    if (linea.empty() || linea[0] != '<')
        return false;
    std::size_t i = 1;
    e.Cierre = i < linea.size() && linea[i] == '/';
    if (e.Cierre)
        ++i;
    std::size_t fin = i;
    while (fin < linea.size() && linea[fin] != ' ' && linea[fin] != '\t' && linea[fin] != '>')
        ++fin;
    e.Nombre = linea.substr(i, fin - i);
    if (e.Nombre != "VETRA" && e.Nombre != "COORDENADAS" && e.Nombre.substr(0, 7) != "BLOQUE_")
        return false;
    const std::size_t cierre = linea.find('>', fin);
    e.Sola = cierre != std::string_view::npos &&
             linea.find_first_not_of(" \t\r", cierre + 1) == std::string_view::npos;
    return true;
}

std::string Etiqueta(std::string_view nombre, bool cierre = false)
{
    return std::string(cierre ? "</" : "<") + std::string(nombre) + ">";
}

// Follows the frame's tags line by line and keeps the first fault.
class TMarco {
public:
    explicit TMarco(TTextoCaso& t) : t_(t) {}

    // The tag line numero; lineas is the number of clean lines before it.
    void Etiqueta(const stEtiqueta& e, std::size_t numero, std::size_t lineas)
    {
        using platform::LoadStr;
        if (cerrado_) {
            Falla(numero, CitaDeFichero(::Etiqueta(e.Nombre, e.Cierre)) + LoadStr(kMensajeTrasFin));
            return;
        }
        if (!e.Sola) {
            Falla(numero, LoadStr(kMensajeEtiqueta) + ::Etiqueta(e.Nombre, e.Cierre) + LoadStr(kMensajeLineaCompartida));
            return;
        }
        if (!e.Cierre) {
            if (abierto_) {
                const TTextoCaso::stBloque& b = t_.Bloques.back();
                Falla(numero, LoadStr(kMensajeBloque) + ::Etiqueta(b.Nombre) + LoadStr(kMensajeComenzado) +
                                  std::to_string(b.LineaApertura) + LoadStr(kMensajeSinFinDonde) +
                                  ::Etiqueta(e.Nombre) + LoadStr(kMensajeComienza));
                return;
            }
            if (e.Nombre == "VETRA") {
                if (lineaVetra_ != 0 || !t_.Bloques.empty())
                    Falla(numero, LoadStr(kMensajeEtiqueta) + ::Etiqueta(e.Nombre) + LoadStr(kMensajeFueraDeSitio));
                lineaVetra_ = numero;
                return;
            }
            TTextoCaso::stBloque b;
            b.Nombre = std::string(e.Nombre);
            b.Desde = lineas;
            b.LineaApertura = numero;
            t_.Bloques.push_back(std::move(b));
            abierto_ = true;
            return;
        }
        if (abierto_ && t_.Bloques.back().Nombre == e.Nombre) {
            t_.Bloques.back().Hasta = lineas;
            t_.Bloques.back().LineaCierre = numero;
            abierto_ = false;
        } else if (!abierto_ && e.Nombre == "VETRA" && lineaVetra_ != 0) {
            cerrado_ = true;
        } else {
            Falla(numero, LoadStr(kMensajeEtiqueta) + ::Etiqueta(e.Nombre, true) + LoadStr(kMensajeCierraNada));
        }
    }
    // A line of text: after the file's end it is a fault.
    void Texto(std::string_view linea, std::size_t numero)
    {
        if (cerrado_)
            Falla(numero, CitaDeFichero(linea) + platform::LoadStr(kMensajeTrasFin));
    }
    // Whether the lines read now lie in the free text, where only its closing tag is a tag of
    // the frame.
    bool EnTextoLibre() const { return abierto_ && t_.Bloques.back().Nombre == "BLOQUE_XV"; }
    void Terminar(std::size_t lineas)
    {
        using platform::LoadStr;
        const std::size_t ultima = std::max<std::size_t>(t_.LineasFuente, 1);
        if (abierto_) {
            TTextoCaso::stBloque& b = t_.Bloques.back();
            b.Hasta = lineas;
            Falla(ultima, LoadStr(kMensajeBloque) + ::Etiqueta(b.Nombre) + LoadStr(kMensajeComenzado) +
                              std::to_string(b.LineaApertura) + LoadStr(kMensajeSinFinAlFinal));
        } else if (lineaVetra_ != 0 && !cerrado_) {
            Falla(ultima, LoadStr(kMensajeBloque) + ::Etiqueta("VETRA") + LoadStr(kMensajeComenzado) +
                              std::to_string(lineaVetra_) + LoadStr(kMensajeSinFinAlFinal));
        }
    }

private:
    void Falla(std::size_t linea, std::string motivo)
    {
        if (t_.Fallo.Linea == 0)
            t_.Fallo = {linea, std::move(motivo)};
    }

    TTextoCaso& t_;
    bool abierto_ = false;
    bool cerrado_ = false;
    std::size_t lineaVetra_ = 0;
};

// The declaration "<?xml ... ?>" that heads the file.
bool EsDeclaracion(std::string_view linea)
{
    const std::size_t fin = linea.find_last_not_of(" \t\r");
    return linea.substr(0, 5) == "<?xml" && fin != std::string_view::npos && fin >= 6 && linea.substr(fin - 1, 2) == "?>";
}

bool EsBlanco(char c) { return c == ' ' || c == '\t'; }
} // namespace

TTextoCaso LimpiarTexto(std::string bruto)
{
    // Cleaned in place: a line never grows, so what is written stays behind what is still to
    // be read, and a large file is not copied.
    TTextoCaso texto;
    TMarco marco(texto);
    std::string& t = bruto;
    const std::size_t total = t.size();
    std::size_t escrito = 0, inicio = 0, numero = 0;
    bool primera = true;  // no line but empty ones before: the declaration may stand here
    while (inicio < total) {
        ++numero;
        std::size_t fin = t.find('\n', inicio);
        if (fin == std::string::npos)
            fin = total;
        std::size_t hasta = fin;
        if (hasta > inicio && t[hasta - 1] == '\r')
            --hasta;
        const bool libre = marco.EnTextoLibre();
        const std::size_t desde = inicio;
        while (inicio < hasta && EsBlanco(t[inicio]))
            ++inicio;
        const std::string_view resto = std::string_view(t).substr(inicio, hasta - inicio);
        stEtiqueta etiqueta;
        // Within the free text only the end of its block is a tag of the frame.
        if (EtiquetaMarco(resto, etiqueta) && (!libre || (etiqueta.Cierre && etiqueta.Nombre == "BLOQUE_XV"))) {
            marco.Etiqueta(etiqueta, numero, texto.Fines.size());
            primera = false;
        } else if (libre || resto.find_first_not_of(" \t\r") != std::string_view::npos) {
            const bool declaracion = primera && EsDeclaracion(resto);
            primera = false;
            if (!declaracion) {
                // A line of the free text is kept whole, as it was typed.
                const std::size_t desdeLinea = libre ? desde : inicio;
                const std::size_t largo = hasta - desdeLinea;
                const std::size_t comienzo = escrito;
                std::memmove(t.data() + escrito, t.data() + desdeLinea, largo);
                escrito += largo;
                marco.Texto(std::string_view(t).substr(comienzo, largo), numero);
                texto.Fines.push_back(escrito);
                texto.Origen.push_back(numero);
            }
        }
        inicio = fin + 1;
    }
    texto.LineasFuente = numero;
    marco.Terminar(texto.Fines.size());
    t.resize(escrito);
    texto.Texto = std::move(t);
    return texto;
}

TLineaLibre ComprobarLineaLibre(std::string_view linea)
{
    if (linea.find_first_of("\r\n") != std::string_view::npos)
        return TLineaLibre::SaltoDeLinea;
    std::size_t i = 0;
    while (i < linea.size() && EsBlanco(linea[i]))
        ++i;
    stEtiqueta etiqueta;
    if (EtiquetaMarco(linea.substr(i), etiqueta) && etiqueta.Cierre && etiqueta.Nombre == "BLOQUE_XV")
        return TLineaLibre::FinDeBloque;
    return TLineaLibre::Legible;
}
