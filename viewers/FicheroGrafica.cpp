/*
 * Turns a graph window's contents into line-based text and reads such text back. Plain records
 * stand between text and curves, so nothing here touches a window or a disk. Writing and reading
 * follow one order (caption, curve count, four lines for each curve, axis block), and a change to
 * one side needs the same change in the other. The graph reader fills a local result and hands it
 * over only once the last line is accepted.
 */
#include "viewers/FicheroGrafica.h"

#include <algorithm>

#include "model/Curva.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "model/MensajeFichero.h"

bool TipoGuardable(std::int32_t tipo) { return tipo == 1 || tipo == 2 || tipo == 4; }

stRegistroCurva RegistroDe(const TCurva& curva)
{
    // The braces fill stRegistroCurva by position, so this order must stay that of its fields.
    return {curva.ColumnaX, curva.ColumnaY, curva.Fichero, curva.NombreX, curva.NombreY,
            curva.EjeY,     static_cast<std::int32_t>(curva.Color), curva.TipoFichero};
}

// The caller owns the curve returned.
TCurva* CurvaDe(const stRegistroCurva& r)
{
    auto* curva = new TCurva;
    curva->ColumnaX = r.ColumnaX;
    curva->ColumnaY = r.ColumnaY;
    curva->Fichero = r.Fichero;
    curva->NombreX = r.NombreX;
    curva->NombreY = r.NombreY;
    curva->EjeY = r.EjeY;
    curva->Color = r.Color;
    curva->TipoFichero = r.TipoFichero;
    return curva;
}

bool LineaGuardable(const std::string& texto)
{
    // Through uint8_t a byte above 0x7f, as in an accented UTF-8 letter, stays large; as a signed
    // char it would be negative and count as a control character.
    return std::none_of(texto.begin(), texto.end(), [](char c) { return std::uint8_t(c) < 0x20 || c == 0x7f; });
}

bool TomarLineaGuardable(TLectorTexto& lector, std::string& texto, bool separador)
{
    const std::size_t inicio = lector.Posicion();
    std::string linea;
    if (!lector.TomarLinea(linea))
        return false;
    // Just one blank goes, so a path that itself begins with a blank keeps it.
    if (separador && !linea.empty() && (linea.front() == ' ' || linea.front() == '\t'))
        linea.erase(0, 1);
    if (!LineaGuardable(linea))
        return lector.RechazarEnLinea(inicio, CitaDeFichero(linea) + platform::LoadStr(kMensajeLineaConControl));
    texto = std::move(linea);
    return true;
}

std::string TextoFicheroGrafica(const std::string& caption, const std::vector<stRegistroCurva>& curvas,
                                const EjesGrafica& ejes)
{
    std::string s = caption + "\n" + std::to_string(curvas.size()) + "\n";
    for (const stRegistroCurva& c : curvas) {
        // The path comes last on its line because it may hold blanks: the reader takes the rest of
        // the line for it.
        s += std::to_string(c.ColumnaX) + " " + std::to_string(c.ColumnaY) + " " + c.Fichero + "\n";
        s += c.NombreX + "\n" + c.NombreY + "\n";
        s += std::to_string(c.EjeY) + " " + std::to_string(c.Color) + " " + std::to_string(c.TipoFichero) + "\n";
    }
    return s + TextoBloqueEjes(ejes);
}

namespace {

bool LeerCurva(TLectorTexto& l, stRegistroCurva& r)
{
    // Read at full width and narrowed after the checks: a kind of 257 cut to eight bits first
    // would pass as 1.
    std::int32_t eje = 0, tipo = 0;
    if (!l.TomarEntero(r.ColumnaX, 0) || !l.TomarEntero(r.ColumnaY, 0))
        return false;
    // The path is the rest of the line after the blank that follows the Y column, kept whole:
    // a name may begin or end with blanks.
    if (!TomarLineaGuardable(l, r.Fichero, true) || !l.TomarLinea(r.NombreX, true) || !l.TomarLinea(r.NombreY, true))
        return false;
    if (!l.TomarEntero(eje, 0, 1) || !l.TomarEntero(r.Color, 0, kMaximoColor))
        return false;
    const std::size_t inicio = l.Posicion();
    if (!l.TomarEntero(tipo))
        return false;
    if (!TipoGuardable(tipo))
        return l.RechazarPalabra(std::to_string(tipo), inicio, platform::LoadStr(kMensajeTipoGrafica));
    r.EjeY = static_cast<std::uint8_t>(eje);
    r.TipoFichero = static_cast<std::uint8_t>(tipo);
    return l.TomarFinDeLinea();
}

} // namespace

bool LeerFicheroGrafica(const std::string& texto, stFicheroGrafica& f, std::string* motivo)
{
    TLectorTexto l(texto);
    l.PorLineas = true;
    stFicheroGrafica leido;
    leido.Ejes = f.Ejes;
    std::int32_t cuenta = 0;
    bool bien = TomarLineaGuardable(l, leido.Caption) && l.TomarCuenta(cuenta) && l.TomarFinDeLinea();
    for (std::int32_t i = 0; bien && i < cuenta; ++i) {
        stRegistroCurva r;
        bien = LeerCurva(l, r);
        leido.Curvas.push_back(std::move(r));
    }
    if (bien && LeerBloqueEjes(l, leido.Ejes, true)) {
        f = std::move(leido);
        return true;
    }
    if (motivo)
        *motivo = l.Motivo();
    return false;
}

std::string DescribirCurva(const TCurva& c)
{
    using platform::LoadStr;
    return LoadStr(10206) + ": " + TextoDeFichero(c.NombreX) + "\n" + LoadStr(10207) + ": " +
           TextoDeFichero(c.NombreY) + "\n" + LoadStr(10208) + ": " + platform::PathForMessage(c.Fichero) + "\n";
}

// Unlike LeerFicheroGrafica this fills r as it goes, so after a failure r may hold a new caption
// beside its old axes. The axis block need not end the text, and the caller can read on after it.
bool LeerRegistroVentana(TLectorTexto& lector, stRegistroVentana& r, std::int32_t maximoTag)
{
    lector.PorLineas = true;
    return lector.TomarInicioDeLinea() && TomarLineaGuardable(lector, r.Caption) &&
           lector.TomarEntero(r.Tag, 0, maximoTag) &&
           lector.TomarFinDeLinea() && LeerBloqueEjes(lector, r.Ejes);
}
