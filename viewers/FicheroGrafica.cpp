#include "viewers/FicheroGrafica.h"

#include "model/Curva.h"

bool TipoGuardable(std::uint8_t tipo) { return tipo == 1 || tipo == 2 || tipo == 4; }

stRegistroCurva RegistroDe(const TCurva& curva)
{
    return {curva.ColumnaX, curva.ColumnaY, curva.Fichero, curva.NombreX, curva.NombreY,
            curva.EjeY,     static_cast<std::int32_t>(curva.Color), curva.TipoFichero};
}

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

std::string LineaGuardable(std::string caption)
{
    for (char& c : caption)
        if (c == '\r' || c == '\n')
            c = ' ';
    return caption;
}

std::string TextoFicheroGrafica(const std::string& caption, const std::vector<stRegistroCurva>& curvas,
                                const EjesGrafica& ejes)
{
    std::string s = LineaGuardable(caption) + "\n" + std::to_string(curvas.size()) + "\n";
    for (const stRegistroCurva& c : curvas) {
        s += std::to_string(c.ColumnaX) + " " + std::to_string(c.ColumnaY) + " " + c.Fichero + "\n";
        s += c.NombreX + "\n" + c.NombreY + "\n";
        s += std::to_string(c.EjeY) + " " + std::to_string(c.Color) + " " + std::to_string(c.TipoFichero) + "\n";
    }
    return s + TextoBloqueEjes(ejes);
}

bool TLectorGrafica::LeerCabecera(std::string& caption, std::int32_t& cuenta)
{
    std::int32_t n = 0;
    if (!lector_.Linea(caption) || lector_.EnteroPalabra(n) != TLectorTexto::Estado::Leido || n < 0)
        return false;
    // The count sizes nothing: the records are read one by one until the text runs out.
    cuenta = n;
    return true;
}

bool TLectorGrafica::LeerCurva(stRegistroCurva& r)
{
    using E = TLectorTexto::Estado;
    std::int32_t eje = 0, tipo = 0;
    if (lector_.EnteroPalabra(r.ColumnaX) != E::Leido || lector_.EnteroPalabra(r.ColumnaY) != E::Leido)
        return false;
    // The path is the rest of the line after the blank that follows the Y column, kept whole:
    // a name may begin or end with blanks.
    if (!lector_.Linea(r.Fichero) || !lector_.LineaRecortada(r.NombreX) || !lector_.LineaRecortada(r.NombreY))
        return false;
    if (!r.Fichero.empty() && (r.Fichero.front() == ' ' || r.Fichero.front() == '\t'))
        r.Fichero.erase(0, 1);
    if (lector_.EnteroPalabra(eje) != E::Leido || lector_.EnteroPalabra(r.Color) != E::Leido ||
        lector_.EnteroPalabra(tipo) != E::Leido)
        return false;
    r.EjeY = static_cast<std::uint8_t>(eje);
    r.TipoFichero = static_cast<std::uint8_t>(tipo);
    return true;
}

bool LeerRegistroVentana(TLectorTexto& lector, stRegistroVentana& r)
{
    if (!lector.Linea(r.Caption))
        return false;
    if (r.Caption.empty() && !lector.Linea(r.Caption))
        return false;
    return lector.EnteroPalabra(r.Tag) == TLectorTexto::Estado::Leido && LeerBloqueEjes(lector, r.Ejes);
}
