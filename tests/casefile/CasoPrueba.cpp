/*
 * Composes the text of a small case file by joining string pieces, without parsing or checking any
 * of them. Componer wraps each field of CasoPrueba in its block's tags, in one fixed order, and
 * changes the line ends last. The free functions build bodies to put in those fields: Entrada and
 * Entradas for numbered entries, BloqueMedios and BloqueInstantaneos for the result groups, which
 * both go through Grupos. A test can therefore replace one field and keep the defaults of the
 * others.
 */
#include "CasoPrueba.h"

namespace testsupport {

namespace {
const char* const kGruposMedios[] = {"EN_TUBOS", "EN_CILINDROS", "EN_MOTOR", "EN_DEPOSITOS", "EN_TURBOGRUPOS",
                                     "EN_COMPRESORES", "EN_TURBINAS", "EN_UNIONES_A_DEPOSITO",
                                     "EN_COMPRESORES_DE_TORNILLO", "EN_VENTURIS", "EN_UNIONES_ENTRE_DEPOSITOS",
                                     "EN_SENSORES", "EN_CONTROLADORES"};
// The groups are written in this order, which differs from that of the mean results, so the two
// lists can't be merged.
const char* const kGruposInstantaneos[] = {
    "EN_CILINDROS", "EN_DEPOSITOS", "EN_TUBOS", "EN_VENTURIS", "EN_UNIONES_A_DEPOSITO", "EN_TURBOGRUPOS",
    "EN_COMPRESORES", "EN_TURBINAS", "EN_COMPRESORES_DE_TORNILLO", "EN_UNIONES_ENTRE_DEPOSITOS", "EN_WASTEGATES",
    "EN_LAMINAS", "EN_SENSORES", "EN_CONTROLADORES"};

template <class Ids>
std::string Grupos(const std::string& etiqueta, const Ids& ids, const std::map<std::string, std::string>& cuerpos)
{
    std::string t;
    // The list sets order and presence: a key of the map that isn't in it is ignored without
    // notice.
    for (const std::string id : ids) {
        const auto c = cuerpos.find(id);
        // A given body wins even when it is an empty string, which leaves an empty line between
        // the tags instead of the default "0".
        t += "<" + etiqueta + " id='" + id + "'>\n" + (c != cuerpos.end() ? c->second : id == "EN_TUBOS" ? "0\n0" : "0") +
             "\n</" + etiqueta + ">\n";
    }
    return t;
}
} // namespace

std::string Entrada(const std::string& etiqueta, int id, const std::string& cuerpo, const std::string& tipo)
{
    return "<" + etiqueta + " id='" + std::to_string(id) + "'" + (tipo.empty() ? "" : " type='" + tipo + "'") + ">\n" +
           cuerpo + "\n</" + etiqueta + ">\n";
}

std::string Entradas(const std::string& etiqueta, std::initializer_list<std::string> cuerpos)
{
    std::string t;
    int id = 0;
    // The increment comes first, so bodies "a" and "b" get ids 1 and 2.
    for (const std::string& c : cuerpos)
        t += Entrada(etiqueta, ++id, c);
    return t;
}

std::string BloqueMedios(const std::map<std::string, std::string>& grupos, const std::string& modo)
{
    return modo + "\n\n" + Grupos("RESULTADOS_MEDIOS", kGruposMedios, grupos);
}

std::string BloqueInstantaneos(const std::map<std::string, std::string>& grupos)
{
    return Grupos("RESULTADOS_INSTANTANEOS", kGruposInstantaneos, grupos);
}

std::string CasoPrueba::Componer() const
{
    auto bloque = [](const std::string& id, const std::string& nombre, const std::string& cuerpo) {
        std::string b = "<" + id + " id='" + nombre + "'>\n";
        // An empty body, as Motor has by default, puts the closing tag right under the opening
        // one, with no empty line between.
        if (!cuerpo.empty())
            b += cuerpo + "\n";
        return b + "</" + id + ">\n";
    };
    std::string t = "<?xml version=\"1.0\" encoding='iso-8859-1' ?>\n<VETRA>\n";
    t += bloque("BLOQUE_0", "NUMERO VERSION", Version);
    t += bloque("BLOQUE_I", "DATOS DE LA EJECUCION", Ejecucion);
    t += bloque("BLOQUE_II", "COMPOSICION ATMOSFERICA", Atmosfera);
    t += bloque("BLOQUE_III", "DATOS MOTOR", Motor);
    t += bloque("BLOQUE_IV", "TUBOS", Tubos);
    t += bloque("BLOQUE_V", "VALVULAS Y UNIONES", Uniones);
    t += bloque("BLOQUE_VI", "DEPOSITOS", Depositos);
    t += bloque("BLOQUE_VII", "TURBOCOMPRESOR", Turbo);
    t += bloque("BLOQUE_VIII", "NODOS", Nodos);
    t += bloque("BLOQUE_IX", "TURBOGRUPO", Turbogrupos) + "\n";
    t += bloque("BLOQUE_S", "SENSORES", Sensores);
    t += bloque("BLOQUE_C", "CONTROLADORES", Controladores);
    // The groups already end in a line end and the block adds its own, so an empty line precedes
    // the closing tag; another follows it.
    t += bloque("BLOQUE_X", "RESULTADOS MEDIOS", Medios) + "\n";
    t += bloque("BLOQUE_XI", "RESULTADOS INSTANTANEOS", Instantaneos) + "\n";
    t += bloque("BLOQUE_XII", "RESULTADOS ESPACIO-TEMPORALES", EspacioTemporales);
    t += bloque("BLOQUE_XIII", "RELACION COMPRESOR - CONDICION DE CONTORNO", Relacion);
    t += bloque("BLOQUE_XIV", "VARIABLES ACCESO A CALCULOS EXTERNOS", CalculosExternos);
    // The free text's lines, then the empty line the writer ends it with.
    t += "<BLOQUE_XV id='TEXTO ADICIONAL'>\n" + (Texto.empty() ? "" : Texto + "\n") + "\n</BLOQUE_XV>\n";
    // The places, when given, hold a line for each element; without them the file ends here.
    if (!Coordenadas.empty())
        t += "<COORDENADAS>\nCOORDENADAS\n" + Coordenadas + "\nQuarix Beta version 2.0.2\n</COORDENADAS>\n";
    t += "</VETRA>\n";
    // Converting the finished text also reaches the line ends inside the fields. They must hold
    // plain "\n": with FinLinea "\r\n", a field's own "\r\n" would become "\r\r\n".
    if (FinLinea != "\n") {
        std::string convertido;
        for (char c : t)
            convertido += c == '\n' ? FinLinea : std::string(1, c);
        return convertido;
    }
    return t;
}

} // namespace testsupport
