// A sweep that finds what a user would find changing a case file by hand, one small change at a
// time, over the example case files (an engine, a network without one, a directional union with
// a decisor) and over a network of every element kind built in code (CasoCompleto.h). Four kinds
// of change (VariantesCaso.h): an integer changed to 0, to one more and one less and to the
// numbers that stand beside it on its line or in its place on like lines (the ids of entry tags
// and the numbers of their types too, in the built file); an entry of a counted list repeated
// with its count raised; two numbers of a line swapped; a line deleted. Each variant must be
// - refused in one box naming a line, with nothing of it left on the desk; or
// - taken, and refused by the check before anything is written, naming the element (the file
//   reached the desk as it is: a value out of its list, a network the engine cannot run); or
// - taken, and written back so that every difference from the variant is one of the importer's
//   normalisations below, each harmless for the reason it gives and allowed only where it says.
// A difference that is none of them fails, naming the line and the change.
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "CasoCompleto.h"
#include "DeskFixture.h"
#include "VariantesCaso.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/GestorLecturaFicheros.h"

using namespace platform;
using namespace barrido;

namespace {

// What the importer makes of a file on purpose, and why the file written back says the same.
enum class TNormalizacion {
    // A real given in another form ("0" for a real, a real moved by the change) is written in the
    // writer's form: the same number. Only on the lines the change gave, or for an integer that
    // the change has read as a real.
    Real,
    // A tag's type is written from the element it opens (a node's code decides its kind): the
    // reader never reads those types' texts. Not for the types that carry a number (a turbine's,
    // a venturi's, a directional union's), which the reader judges.
    Etiqueta,
    // A flag the format reads as "any value but 0" (the engine's presence, the engine's entry
    // of the mean results) is written 1: the same meaning.
    Bandera,
    // A result entry's codes are written in ascending order, each once (a code named twice
    // selects its variable once): the same variables. Only on the entry lines of the mean and
    // instantaneous result groups.
    Codigos,
    // The space-time variables likewise, with their count: only on their own line, the last of
    // the block, and on the block's first line, their count.
    CodigosET,
    // A connection on a volume is drawn on its volume's border, its place and its order along
    // the side written from the drawing (the three roles of a three-way plenum from its line,
    // sides included): the place lines of connections are never read back as places.
    LugarUnion,
    // A node that is no connection has no side and no order: written 0, never read.
    NodoSinLado,
    // An element placed where its box leaves the drawing area is brought into it (with what
    // hangs on it), and a network reaching out of the area is moved in whole, as a project
    // reopened would be: the network is the same, drawn within the area.
    Area,
    // An empty line, outside the free text, is written where the writer puts one, and so is the
    // one the writer ends the free text with: the reader drops them before it reads, values
    // being separated by blanks and line ends alike.
    LineaVacia,
    // The XML declaration that heads the file is written when the file lacks it: the reader
    // leaves it out of what it reads.
    Declaracion,
    // The program's version line that ends the places is written as this program writes it:
    // the reader takes it only for the end of the places.
    Version,
    // Values written on other lines than the file gave them, around the change only, the same
    // words in the same order (each the same number at most): the reader takes the values as
    // words, line ends separating them as blanks do, wherever the format does not ask for a
    // line of values of its own (which it checks).
    Renglones,
    // The points of a turbine map's curve are written ordered by speed, then expansion ratio,
    // and a compressor map's efficiency points by mass flow, as the writer orders every map for
    // the solver (the compressor's map keeps them so): the same points.
    PuntosOrdenados,
    // The entries of a mean or instantaneous result group, and the elements of a space-time
    // list, are written in the writer's order (by number, or the desk's): the same requests,
    // and the solver's result files name what each column holds (a monitored curve finds its
    // column by that name). Only the whole group's entries, each as it was.
    EntradasReordenadas,
};
constexpr const char* kNombres[] = {"a real in the writer's form", "a tag's type", "a flag written 1",
                                    "codes sorted, each once", "space-time codes sorted, each once",
                                    "a connection drawn on its volume", "a node without side",
                                    "brought into the area", "an empty line", "the XML declaration",
                                    "the version line", "values on other lines", "map points sorted",
                                    "result entries in the writer's order"};

// The desk's drawing area, 2400 by 1600 pixels at 100 %, and how near its edges a place brings
// its element into it.
constexpr std::int64_t kAnchoArea = 2400, kAltoArea = 1600, kMargen = 100;

std::string Leer(const char* nombre)
{
    QFile f(QString::fromLatin1(QUARIX_TEST_DATA_DIR "/") + QString::fromLatin1(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll().toStdString();
}

bool MismoReal(const std::string& a, const std::string& b)
{
    char* fa = nullptr;
    char* fb = nullptr;
    const float x = std::strtof(a.c_str(), &fa);
    const float y = std::strtof(b.c_str(), &fb);
    return *fa == '\0' && *fb == '\0' && !a.empty() && !b.empty() && x == y;
}

// The variant's text as lines, with the block and the innermost tag of each, the lines the
// change gave, and what the nodes block says of each node: whether it is a connection, and
// whether it is one of a three-way plenum's.
struct stJuicio {
    const stVariante* V = nullptr;
    std::vector<std::string> Lineas, Bloques;
    std::vector<stContexto> Contextos;
    std::vector<bool> Cambiadas;
    std::vector<bool> Conexion, TresVias;  // by node, from 0
};

// Reads, in the nodes block, each node's code (the first value after its tag) and number, and in
// the plenums block the connections a three-way plenum's line names.
void LeerNodos(stJuicio& v)
{
    std::set<std::int64_t> tresVias;
    for (std::size_t i = 0; i < v.Lineas.size(); ++i) {
        const std::string& l = v.Lineas[i];
        if (l.rfind("<NODO ", 0) == 0 && i + 1 < v.Lineas.size()) {
            const std::vector<std::string> p = Palabras(v.Lineas[i + 1]);
            const std::int64_t codigo = !p.empty() && EsEntero(p[0]) ? std::stoll(p[0]) : -1;
            v.Conexion.push_back(codigo == 7 || codigo == 8 || codigo == 11 || codigo == 16);
        }
        if (l.find("type='Venturi ") != std::string::npos || l.find("type='Union direccional ") != std::string::npos)
            for (std::size_t k = i + 1; k < v.Lineas.size() && v.Lineas[k].rfind("</DEPOSITO>", 0) != 0; ++k) {
                const std::vector<std::string> p = Palabras(v.Lineas[k]);
                if (p.size() >= 7 && std::all_of(p.begin(), p.begin() + 4, EsEntero))
                    for (std::size_t j = 1; j < 4; ++j)
                        tresVias.insert(std::stoll(p[j]));
            }
    }
    v.TresVias.assign(v.Conexion.size(), false);
    for (std::size_t n = 0; n < v.TresVias.size(); ++n)
        v.TresVias[n] = tresVias.count(std::int64_t(n) + 1) > 0;
}

// The flags the format reads as "any value but 0": the engine's presence (the first word of the
// run's second line) and the engine's entry of the mean results.
bool EsBandera(const stJuicio& v, std::size_t i)
{
    return i >= 2 && ((v.Lineas[i - 2].rfind("<BLOQUE_I ", 0) == 0 && v.V->Columna == 0) ||
                      (v.Lineas[i - 1].find("id='EN_MOTOR'") != std::string::npos && v.V->Columna == 0));
}

// The codes of a list, ascending, each once.
std::vector<std::string> Ordenados(std::vector<std::string>::const_iterator desde,
                                   std::vector<std::string>::const_iterator hasta)
{
    std::set<std::int64_t> codigos;
    for (auto w = desde; w != hasta; ++w)
        if (EsEntero(*w))
            codigos.insert(std::stoll(*w));
    std::vector<std::string> ordenados;
    for (std::int64_t c : codigos)
        ordenados.push_back(std::to_string(c));
    return ordenados;
}

// A result entry's line: within a mean or instantaneous group, after the group's count; the
// engine's group has no count, its line is its entry.
bool LineaDeResultado(const stJuicio& v, std::size_t i)
{
    const stContexto& c = v.Contextos[i];
    const bool motor = v.Lineas[c.Apertura].find("'EN_MOTOR'") != std::string::npos;
    return c.Etiqueta.rfind("<RESULTADOS_", 0) == 0 && i >= c.Apertura + (motor ? 1 : 2);
}

// The space-time block's count line (its first) or codes line (its last but empty ones).
bool LineaEspacioTemporal(const stJuicio& v, std::size_t i)
{
    if (v.Bloques[i] != "BLOQUE_XII")
        return false;
    if (i > 0 && v.Lineas[i - 1].rfind("<BLOQUE_XII", 0) == 0)
        return true;
    std::size_t j = i + 1;
    while (j < v.Lineas.size() && Palabras(v.Lineas[j]).empty())
        ++j;
    return j < v.Lineas.size() && v.Lineas[j].rfind("</BLOQUE_XII>", 0) == 0;
}

// The entries of the result group opened at line apertura (each its lines joined), from the
// line after its count(s) to its closing tag [desde, hasta); none for a group that is not one
// of counted entries. A pipes' group counts its pipes and their points: a mean entry is its
// pipe's line, its points' count and its points, an instantaneous entry its pipe's line (with
// its count and first point) and the rest of its points.
std::vector<std::string> EntradasDeGrupo(const std::vector<std::string>& lineas, std::size_t apertura,
                                         std::size_t& desde, std::size_t& hasta)
{
    const std::string& tag = lineas[apertura];
    if (tag.rfind("<RESULTADOS_", 0) != 0 || tag.find("'EN_MOTOR'") != std::string::npos)
        return {};
    const bool tubos = tag.find("'EN_TUBOS'") != std::string::npos;
    const bool medios = tag.rfind("<RESULTADOS_MEDIOS", 0) == 0;
    desde = std::min(apertura + (tubos ? 3 : 2), lineas.size());
    hasta = desde;
    while (hasta < lineas.size() && lineas[hasta].rfind("</", 0) != 0)
        ++hasta;
    auto numero = [](const std::string& l, std::size_t palabra) -> std::size_t {
        const std::vector<std::string> p = Palabras(l);
        return palabra < p.size() && EsEntero(p[palabra]) ? std::size_t(std::max(0LL, std::stoll(p[palabra]))) : 0;
    };
    std::vector<std::string> entradas;
    for (std::size_t k = desde; k < hasta;) {
        std::size_t cuantas = 1;
        if (tubos && medios)
            cuantas = 2 + (k + 1 < hasta ? numero(lineas[k + 1], 0) : 0);
        else if (tubos)
            cuantas = std::max<std::size_t>(numero(lineas[k], 1), 1);
        std::string entrada;
        for (std::size_t n = 0; n < cuantas && k < hasta; ++n, ++k)
            entrada += lineas[k] + "\n";
        entradas.push_back(entrada);
    }
    return entradas;
}

// Whether line i of the variant stands among a result group's entries, or is one of the
// space-time lists of elements (the three lines after the block's counts), that the written
// file holds whole in another order (j the written line that stands where i does).
bool EntradasReordenadas(const stJuicio& v, std::size_t i, const std::vector<std::string>& w, std::size_t j)
{
    if (v.Bloques[i] == "BLOQUE_XII") {
        std::size_t apertura = i;
        while (apertura > 0 && v.Lineas[apertura].rfind("<BLOQUE_XII", 0) != 0)
            --apertura;
        if (i < apertura + 3 || i > apertura + 5)
            return false;
        std::vector<std::string> a = Palabras(v.Lineas[i]), b = Palabras(w[j]);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b && std::all_of(a.begin(), a.end(), EsEntero);
    }
    const std::size_t apertura = v.Contextos[i].Apertura;
    std::size_t desde = 0, hasta = 0, d = 0, h = 0;
    std::vector<std::string> leidas = EntradasDeGrupo(v.Lineas, apertura, desde, hasta);
    if (leidas.empty() || i < desde || i >= hasta || j < i - apertura || w[j - (i - apertura)] != v.Lineas[apertura])
        return false;
    std::vector<std::string> escritas = EntradasDeGrupo(w, j - (i - apertura), d, h);
    std::sort(leidas.begin(), leidas.end());
    std::sort(escritas.begin(), escritas.end());
    return h - d == hasta - desde && leidas == escritas;
}

// Explains the difference of a tag line, or says why it cannot: only a type that carries no
// number may differ.
bool ExplicarEtiqueta(const std::string& leida, const std::string& escrita, std::set<TNormalizacion>& usadas,
                      std::string& porque)
{
    const auto tipo = [](const std::string& l) {
        const std::size_t t = l.find(" type='");
        return t == std::string::npos ? std::string() : l.substr(t);
    };
    const auto sinTipo = [&](const std::string& l) { return l.substr(0, l.size() - tipo(l).size()); };
    const std::string t = tipo(leida);
    if (sinTipo(leida) == sinTipo(escrita) && t.find_first_of("0123456789") == std::string::npos) {
        usadas.insert(TNormalizacion::Etiqueta);
        return true;
    }
    porque = "a tag written otherwise";
    return false;
}

// Explains the difference of a place line, or says why it cannot.
bool ExplicarLugar(const stJuicio& v, const std::vector<std::string>& a, const std::vector<std::string>& b,
                   std::size_t nodo, bool area, std::set<TNormalizacion>& usadas, std::string& porque)
{
    const bool conexion = a.size() == 4 && nodo < v.Conexion.size() && v.Conexion[nodo];
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] == b[k])
            continue;
        if ((k < 2 || k == 3) && conexion)
            usadas.insert(TNormalizacion::LugarUnion);
        else if (k < 2 && area)
            usadas.insert(TNormalizacion::Area);
        else if (k == 2 && conexion && v.TresVias[nodo])
            usadas.insert(TNormalizacion::LugarUnion);
        else if (k >= 2 && !conexion && b[k] == "0")
            usadas.insert(TNormalizacion::NodoSinLado);
        else {
            porque = "place word " + std::to_string(k) + " written otherwise";
            return false;
        }
    }
    return true;
}

// A word of the variant written as the same number in the writer's form: on a line the change
// gave, or an integer the change made a real of (a value read with another meaning).
bool MismoRealPermitido(const stJuicio& v, std::size_t i, const std::string& a, const std::string& b)
{
    return MismoReal(a, b) && (v.Cambiadas[i] || EsEntero(a));
}

// Whether the line stands among the points of a turbine map's curve or a compressor map's
// efficiency points, and the written file holds the same points there in its own order.
bool PuntosOrdenados(const stJuicio& v, std::size_t i, const std::vector<std::string>& w, std::size_t j)
{
    const stContexto& c = v.Contextos[i];
    const bool turbina = v.Lineas[c.Apertura].find(" type='Turbina ") != std::string::npos;
    const std::size_t ancho = turbina ? 4 : c.Etiqueta == "<COMPRESOR" ? 2 : 0;
    auto punto = [ancho](const std::string& l) {
        const std::vector<std::string> p = Palabras(l);
        return ancho > 0 && p.size() == ancho &&
               std::none_of(p.begin(), p.end(), [](const std::string& x) { return EsEntero(x) || !MismoReal(x, x); });
    };
    if (!punto(v.Lineas[i]))
        return false;
    std::size_t desde = i, hasta = i + 1;
    while (desde > c.Apertura && punto(v.Lineas[desde - 1]))
        --desde;
    while (hasta < v.Lineas.size() && punto(v.Lineas[hasta]))
        ++hasta;
    if (j < i - desde || j + (hasta - i) > w.size())
        return false;
    std::vector<std::string> leidos(v.Lineas.begin() + std::ptrdiff_t(desde), v.Lineas.begin() + std::ptrdiff_t(hasta));
    std::vector<std::string> escritos(w.begin() + std::ptrdiff_t(j - (i - desde)), w.begin() + std::ptrdiff_t(j + (hasta - i)));
    std::sort(leidos.begin(), leidos.end());
    std::sort(escritos.begin(), escritos.end());
    return leidos == escritos;
}

// Explains the difference of the variant's line i from the written line j, or says why it
// cannot.
bool Explicar(const stJuicio& v, std::size_t i, const std::vector<std::string>& w, std::size_t j, std::size_t nodo,
              bool area, std::set<TNormalizacion>& usadas, std::string& porque)
{
    const std::string &leida = v.Lineas[i], &escrita = w[j];
    const std::vector<std::string> a = Palabras(leida), b = Palabras(escrita);
    auto usar = [&usadas](TNormalizacion n) {
        usadas.insert(n);
        return true;
    };
    if (!leida.empty() && leida[0] == '<')
        return ExplicarEtiqueta(leida, escrita, usadas, porque);
    if (v.Bloques[i] == "COORDENADAS" && a.size() == b.size() && (a.size() == 2 || a.size() == 4))
        return ExplicarLugar(v, a, b, nodo, area, usadas, porque);
    if (a.size() == b.size()) {
        bool real = true;
        for (std::size_t k = 0; k < a.size() && real; ++k)
            real = a[k] == b[k] || MismoRealPermitido(v, i, a[k], b[k]);
        if (real)
            return usar(TNormalizacion::Real);
        // The word changed, non-zero, written 1, where the format reads a flag so.
        bool bandera = v.V->Clase == TClase::Entero && i == v.V->Linea;
        for (std::size_t k = 0; k < a.size() && bandera; ++k)
            bandera = k == v.V->Columna ? EsEntero(a[k]) && std::stoll(a[k]) != 0 && b[k] == "1" : a[k] == b[k];
        if (bandera && EsBandera(v, i))
            return usar(TNormalizacion::Bandera);
        if (PuntosOrdenados(v, i, w, j))
            return usar(TNormalizacion::PuntosOrdenados);
    }
    if ((LineaDeResultado(v, i) || v.Bloques[i] == "BLOQUE_XII") && EntradasReordenadas(v, i, w, j))
        return usar(TNormalizacion::EntradasReordenadas);
    // A result entry's code list ending the line: its count, then its codes.
    for (std::size_t k = 0; LineaDeResultado(v, i) && k < a.size() && k < b.size() && (k == 0 || a[k - 1] == b[k - 1]);
         ++k) {
        if (!EsEntero(a[k]) || !EsEntero(b[k]) || std::stoll(a[k]) < 0 ||
            std::size_t(std::stoll(a[k])) + k + 1 != a.size() || std::size_t(std::stoll(b[k])) + k + 1 != b.size())
            continue;
        if (std::vector<std::string>(b.begin() + std::ptrdiff_t(k) + 1, b.end()) ==
            Ordenados(a.begin() + std::ptrdiff_t(k) + 1, a.end()))
            return usar(TNormalizacion::Codigos);
    }
    // The space-time variables: their codes alone on the last line of the block, their count the
    // block's first value.
    if (LineaEspacioTemporal(v, i) && std::all_of(a.begin(), a.end(), EsEntero) &&
        std::all_of(b.begin(), b.end(), EsEntero)) {
        const bool cuenta = a.size() == 1 && b.size() == 1 && v.Lineas[i - 1].rfind("<BLOQUE_XII", 0) == 0;
        if (b == Ordenados(a.begin(), a.end()) || cuenta)
            return usar(TNormalizacion::CodigosET);
    }
    porque = "written otherwise";
    return false;
}

// The lines of a file that the reader leaves out, which the writer writes whatever the file
// gave: the XML declaration, empty lines (outside the free text, but for the one the writer
// ends the free text with) and the program's version line ending the places.
TNormalizacion Omitida(const std::vector<std::string>& lineas, const std::vector<std::string>& bloques, std::size_t i,
                       bool& omitida)
{
    const std::string& l = lineas[i];
    const bool vacia = Palabras(l).empty();
    const bool finTexto = i + 1 < lineas.size() && lineas[i + 1].rfind("</BLOQUE_XV>", 0) == 0;
    omitida = true;
    if (i == 0 && l.rfind("<?xml ", 0) == 0)
        return TNormalizacion::Declaracion;
    if (vacia && (bloques[i] != "BLOQUE_XV" || finTexto))
        return TNormalizacion::LineaVacia;
    if (bloques[i] == "COORDENADAS" && !vacia && l != "COORDENADAS" && !std::strchr("<+-0123456789", l[0]))
        return TNormalizacion::Version;
    omitida = false;
    return TNormalizacion::Real;
}

// The lines compared: every line, or all but those the reader leaves out, counted by kind.
std::vector<std::size_t> Comparadas(const std::vector<std::string>& lineas, bool reducidas,
                                    std::map<TNormalizacion, int>& omitidas)
{
    const std::vector<std::string> bloques = Bloques(lineas);
    std::vector<std::size_t> comparadas;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        bool omitida = false;
        const TNormalizacion n = reducidas ? Omitida(lineas, bloques, i, omitida) : TNormalizacion::Real;
        if (omitida)
            ++omitidas[n];
        else
            comparadas.push_back(i);
    }
    return comparadas;
}

// The words of a line as the reader takes them, a tag being one word, appended to fichas.
void Fichas(const std::string& linea, std::vector<std::string>& fichas)
{
    for (std::size_t i = 0; i < linea.size();) {
        if (linea[i] == ' ' || linea[i] == '\t' || linea[i] == '\r') {
            ++i;
            continue;
        }
        const std::size_t cierre = linea[i] == '<' ? linea.find('>', i) : std::string::npos;
        std::size_t f = cierre != std::string::npos ? cierre + 1 : linea.find_first_of(" \t\r", i);
        if (f == std::string::npos)
            f = linea.size();
        fichas.push_back(linea.substr(i, f - i));
        i = f;
    }
}

// Lines that differ otherwise, the variant's a[desde, hastaA) and the written file's
// b[desde, hastaB): they must hold the same words in the same order (each the same number in the
// writer's form at most), and begin at most a few lines after a line the change gave (a count
// changed moves the values after it).
bool MismasPalabras(const stJuicio& v, const std::vector<std::string>& w, const std::vector<std::size_t>& a,
                    const std::vector<std::size_t>& b, std::size_t desde, std::size_t hastaA, std::size_t hastaB,
                    std::set<TNormalizacion>& usadas)
{
    constexpr std::size_t kCerca = 8;
    const std::size_t inicio = desde < hastaA ? a[desde] : v.Lineas.size();
    const std::size_t fin = desde < hastaA ? a[hastaA - 1] + 1 : inicio;
    bool cambiada = false;
    for (std::size_t i = inicio > kCerca ? inicio - kCerca : 0; i < fin && i < v.Lineas.size(); ++i)
        cambiada = cambiada || v.Cambiadas[i];
    std::vector<std::string> leidas, escritas;
    for (std::size_t k = desde; k < hastaA; ++k)
        Fichas(v.Lineas[a[k]], leidas);
    for (std::size_t k = desde; k < hastaB; ++k)
        Fichas(w[b[k]], escritas);
    if (!cambiada || leidas.size() != escritas.size())
        return false;
    std::set<TNormalizacion> tambien;
    std::string porque;
    for (std::size_t k = 0; k < leidas.size(); ++k)
        if (leidas[k] != escritas[k] && !MismoReal(leidas[k], escritas[k]) &&
            !(leidas[k][0] == '<' && ExplicarEtiqueta(leidas[k], escritas[k], tambien, porque)))
            return false;
    usadas.insert(tambien.begin(), tambien.end());
    usadas.insert(TNormalizacion::Renglones);
    return true;
}

// Where the lines compared differ in number: the run between the lines alike at both ends.
bool MismasPalabras(const stJuicio& v, const std::vector<std::string>& w, const std::vector<std::size_t>& a,
                    const std::vector<std::size_t>& b, std::set<TNormalizacion>& usadas, std::string& porque)
{
    std::size_t p = 0, s = 0;
    while (p < a.size() && p < b.size() && v.Lineas[a[p]] == w[b[p]])
        ++p;
    while (s < a.size() - p && s < b.size() - p && v.Lineas[a[a.size() - 1 - s]] == w[b[b.size() - 1 - s]])
        ++s;
    porque = "written with " + std::to_string(b.size()) + " lines compared, not " + std::to_string(a.size()) +
             ", from line " + std::to_string(p < a.size() ? a[p] + 1 : v.Lineas.size()) + " [" +
             (p < a.size() ? v.Lineas[a[p]] : "") + "] written [" + (p < b.size() ? w[b[p]] : "") + "]";
    return MismasPalabras(v, w, a, b, p, a.size() - s, b.size() - s, usadas);
}

// The first line where two texts differ, both ways.
std::string PrimeraDiferencia(const std::string& a, const std::string& b)
{
    const std::vector<std::string> x = Lineas(a), y = Lineas(b);
    std::size_t i = 0;
    while (i < x.size() && i < y.size() && x[i] == y[i])
        ++i;
    return "line " + std::to_string(i + 1) + " [" + (i < x.size() ? x[i] : "") + "] written again [" +
           (i < y.size() ? y[i] : "") + "]";
}

// Whether the change put an element's place near the drawing area's edges, which brings the
// drawing in.
bool CercaDelBorde(const stJuicio& v)
{
    if (v.V->Linea >= v.Lineas.size() || v.Bloques[v.V->Linea] != "COORDENADAS")
        return false;
    const std::vector<std::string> p = Palabras(v.Lineas[v.V->Linea]);
    bool cerca = false;
    for (std::size_t k = 0; k < 2 && k < p.size(); ++k)
        cerca = cerca || (EsEntero(p[k]) && (std::stoll(p[k]) < kMargen ||
                                             std::stoll(p[k]) > (k == 0 ? kAnchoArea : kAltoArea) - kMargen));
    return cerca;
}

// The variant's lines a and the written file's lines b, as many, compared one by one: each
// difference explained alone, or a run of them as values on other lines; the unexplained ones
// in fallos.
void CompararLineas(const stJuicio& v, const std::vector<std::string>& w, const std::vector<std::size_t>& a,
                    const std::vector<std::size_t>& b, std::set<TNormalizacion>& usadas,
                    std::vector<std::string>& fallos)
{
    const bool area = CercaDelBorde(v);
    std::map<std::size_t, std::string> sinExplicar;
    std::size_t nodo = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const std::size_t i = a[k];
        const bool lineaNodo = v.Bloques[i] == "COORDENADAS" && Palabras(v.Lineas[i]).size() == 4;
        std::string porque;
        if (w[b[k]] != v.Lineas[i] && !Explicar(v, i, w, b[k], nodo, area, usadas, porque))
            sinExplicar[k] =
                "line " + std::to_string(i + 1) + " [" + v.Lineas[i] + "] written [" + w[b[k]] + "]: " + porque;
        nodo += lineaNodo;
    }
    for (auto r = sinExplicar.begin(); r != sinExplicar.end();) {
        auto fin = std::next(r);
        while (fin != sinExplicar.end() && fin->first == std::prev(fin)->first + 1)
            ++fin;
        const std::size_t hasta = std::prev(fin)->first + 1;
        if (!MismasPalabras(v, w, a, b, r->first, hasta, hasta, usadas))
            for (; r != fin; ++r)
                fallos.push_back(r->second);
        r = fin;
    }
}

// What became of a variant.
enum class TResultado { Rechazado, Comprobacion, Escrito, Otro };

struct stBarrido {
    const char* Nombre;
    const char* Fichero;  // null: the network built in code
    TClase Clase;
    std::size_t Paso;
};

void PrintTo(const stBarrido& b, std::ostream* os)
{
    *os << b.Nombre << ", " << kNombresClase[static_cast<int>(b.Clase)] << ", stride " << b.Paso;
}

class BarridoCasoTest : public testsupport::DeskFixture, public ::testing::WithParamInterface<stBarrido> {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        const stBarrido& b = GetParam();
        if (b.Fichero) {
            original = Leer(b.Fichero);
        } else {
            TfrmDesk* red = NuevoDesk();
            testsupport::CasoCompleto(red);
            original = testsupport::TextoCasoCompleto(red, *ui);
            ASSERT_FALSE(original.empty()) << "the built network fails the case check";
            red->DescartarObjetosNuevos({});
        }
        // The writer asks whether to save the sensors' report: no.
        ui->answerEveryBox = mrNo;
        // An empty desk, as an import opens one: without the run settings of a new project.
        desk = NuevoDesk();
        desk->DescartarObjetosNuevos({});
    }

    // Imports the text into the desk and, taken, checks and writes it back into escrito.
    TResultado Juzgar(const std::string& texto, std::string& escrito, std::string& porque)
    {
        ui->boxes.clear();
        const bool tomado = TGestorLecturaFicheros::Importar(texto, desk);
        if (!tomado) {
            porque = ui->boxes.empty() ? "no box" : ui->boxes[0].text;
            const bool bien = ui->boxes.size() == 1 && porque.rfind("Line ", 0) == 0 && desk->Objetos().empty();
            ui->boxes.clear();
            return bien ? TResultado::Rechazado : TResultado::Otro;
        }
        TResultado r = TResultado::Escrito;
        if (!ui->boxes.empty()) {
            porque = "a box when taken: " + ui->boxes[0].text;
            r = TResultado::Otro;
        } else {
            TGestorEscrituraFicheros escritor(*desk);
            const stMensajesCaso m = escritor.Comprobar();
            if (escritor.HayErrores()) {
                r = TResultado::Comprobacion;
                for (const std::string& l : m.Lineas)
                    porque += l + " ";
            } else {
                escritor.Componer("barrido.VETRA");
                escrito = escritor.Texto();
            }
        }
        desk->DescartarObjetosNuevos({});
        ui->boxes.clear();
        return r;
    }

    // Every difference of the written file from the variant, explained; the unexplained ones in
    // fallos. Where the line counts differ, the lines the reader leaves out are left out of the
    // comparison too.
    void Comparar(const stJuicio& v, const std::string& escrito, std::set<TNormalizacion>& usadas,
                  std::vector<std::string>& fallos)
    {
        const std::vector<std::string> w = Lineas(escrito);
        const bool reducidas = w.size() != v.Lineas.size();
        std::map<TNormalizacion, int> leidas, escritas;
        const std::vector<std::size_t> a = Comparadas(v.Lineas, reducidas, leidas),
                                       b = Comparadas(w, reducidas, escritas);
        for (const auto& [n, cuantas] : escritas)
            if (leidas[n] != cuantas)
                usadas.insert(n);
        for (const auto& [n, cuantas] : leidas)
            if (escritas[n] != cuantas)
                usadas.insert(n);
        if (a.size() != b.size()) {
            std::string porque;
            if (!MismasPalabras(v, w, a, b, usadas, porque))
                fallos.push_back(porque);
            return;
        }
        CompararLineas(v, w, a, b, usadas, fallos);
    }

    // Judges one variant of the file's lines: counts its outcome, adds the faults it shows.
    void JuzgarVariante(const std::vector<std::string>& lineas, const stVariante& variante,
                        std::map<TResultado, int>& cuentas, std::set<TNormalizacion>& usadas)
    {
        stJuicio v;
        v.V = &variante;
        v.Lineas = variante.Aplicar(lineas, &v.Cambiadas);
        std::string texto;
        for (const std::string& l : v.Lineas)
            texto += l + "\n";
        if (original.back() != '\n')
            texto.pop_back();
        const std::string donde = std::string(GetParam().Nombre) + " " + variante.Descripcion;
        std::string escrito, porque;
        const TResultado r = Juzgar(texto, escrito, porque);
        ++cuentas[r];
        if (r == TResultado::Otro)
            ADD_FAILURE() << donde << ": neither refused naming a line nor taken: " << porque;
        if (r != TResultado::Escrito || escrito == texto)
            return;
        v.Bloques = Bloques(v.Lineas);
        v.Contextos = Contextos(v.Lineas);
        LeerNodos(v);
        std::vector<std::string> fallos;
        std::set<TNormalizacion> propias;
        Comparar(v, escrito, propias, fallos);
        usadas.insert(propias.begin(), propias.end());
        for (const std::string& f : fallos)
            ADD_FAILURE() << donde << ": " << f;
        // A drawing the importer made anew from a change to the plenums' lines (a three-way
        // plenum's connections in another order) is the writer's: the file written reads back as
        // it was written.
        const bool dibujo = bloquesOriginal[std::min(variante.Linea, lineas.size() - 1)] == "BLOQUE_VI" &&
                            (propias.count(TNormalizacion::LugarUnion) || propias.count(TNormalizacion::Area));
        std::string otra;
        if (fallos.empty() && dibujo && (Juzgar(escrito, otra, porque) != TResultado::Escrito || otra != escrito))
            ADD_FAILURE() << donde << ": the file written does not come back as it was written: "
                          << (otra.empty() ? porque : PrimeraDiferencia(escrito, otra));
    }

    void Barrer()
    {
        const stBarrido& b = GetParam();
        const std::vector<std::string> lineas = Lineas(original);
        bloquesOriginal = Bloques(lineas);
        std::string escrito, porque;
        ASSERT_EQ(Juzgar(original, escrito, porque), TResultado::Escrito) << porque;
        ASSERT_EQ(escrito, original) << "the file does not come back byte for byte";
        stPasos pasos{0, 0, 0, 0, b.Fichero == nullptr};
        std::array<std::size_t*, kClases> paso = {&pasos.Enteros, &pasos.Repeticiones, &pasos.Intercambios,
                                                  &pasos.Borrados};
        *paso[static_cast<int>(b.Clase)] = b.Paso;
        std::map<TResultado, int> cuentas;
        std::set<TNormalizacion> usadas;
        for (const stVariante& variante : Variantes(lineas, pasos))
            JuzgarVariante(lineas, variante, cuentas, usadas);
        std::string vistas;
        for (TNormalizacion n : usadas)
            vistas += std::string(" ") + kNombres[static_cast<int>(n)] + ";";
        std::printf("%s, %s (stride %zu): %d refused, %d refused by the check, %d written back, %d otherwise; "
                    "normalisations seen:%s\n",
                    b.Nombre, kNombresClase[static_cast<int>(b.Clase)], b.Paso, cuentas[TResultado::Rechazado],
                    cuentas[TResultado::Comprobacion], cuentas[TResultado::Escrito], cuentas[TResultado::Otro],
                    vistas.c_str());
    }

    std::string original;
    std::vector<std::string> bloquesOriginal;
    TfrmDesk* desk = nullptr;
};

TEST_P(BarridoCasoTest, EveryVariantIsRefusedNamingALineOrComesBackAsItWasChanged) { Barrer(); }

// The strides keep the suite's time within bounds under the sanitizers: the example files are
// swept whole for their integers and repeated entries, over every fourth line alike for the
// other kinds; the built file, twice their size together, over every n-th line alike.
constexpr stBarrido kBarridos[] = {
    {"EngineCase", "caso-motor.VETRA", TClase::Entero, 1},
    {"CaseWithoutEngine", "caso-sin-motor.VETRA", TClase::Entero, 1},
    {"DirectionalUnionCase", "caso-direccional.VETRA", TClase::Entero, 1},
    {"EngineCase", "caso-motor.VETRA", TClase::Repeticion, 1},
    {"CaseWithoutEngine", "caso-sin-motor.VETRA", TClase::Repeticion, 1},
    {"DirectionalUnionCase", "caso-direccional.VETRA", TClase::Repeticion, 1},
    {"EngineCase", "caso-motor.VETRA", TClase::Intercambio, 4},
    {"CaseWithoutEngine", "caso-sin-motor.VETRA", TClase::Intercambio, 4},
    {"DirectionalUnionCase", "caso-direccional.VETRA", TClase::Intercambio, 4},
    {"EngineCase", "caso-motor.VETRA", TClase::Borrado, 4},
    {"CaseWithoutEngine", "caso-sin-motor.VETRA", TClase::Borrado, 4},
    {"DirectionalUnionCase", "caso-direccional.VETRA", TClase::Borrado, 4},
    {"BuiltCase", nullptr, TClase::Entero, 24},
    {"BuiltCase", nullptr, TClase::Repeticion, 6},
    {"BuiltCase", nullptr, TClase::Intercambio, 16},
    {"BuiltCase", nullptr, TClase::Borrado, 16},
};

std::string NombreBarrido(const ::testing::TestParamInfo<stBarrido>& info)
{
    constexpr const char* kClase[] = {"IntegersChanged", "EntriesRepeated", "NumbersSwapped", "LinesDeleted"};
    return std::string(info.param.Nombre) + "_" + kClase[static_cast<int>(info.param.Clase)];
}

INSTANTIATE_TEST_SUITE_P(Ficheros, BarridoCasoTest, ::testing::ValuesIn(kBarridos), NombreBarrido);

} // namespace
