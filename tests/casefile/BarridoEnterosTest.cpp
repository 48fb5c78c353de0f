// A sweep that finds what a user would find changing one number of a case file: every integer
// of the example case files (an engine, a network without one, a directional union with a
// decisor) changed, one at a time, to 0, to one more and one less, and to the numbers that stand
// beside it on its line or in its place on like lines of its block (the numbers of other
// elements of its kind). Each variant must be
// - refused in one box naming a line, with nothing of it left on the desk; or
// - taken, and refused by the check before anything is written, naming the element (the file
//   reached the desk as it is: a value out of its list, a network the engine cannot run); or
// - taken, and written back so that every difference from the variant is one of the importer's
//   normalisations below, each harmless for the reason it gives.
// A difference that is none of them fails, naming the line and the word changed.
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "casefile/GestorLecturaFicheros.h"

using namespace platform;

namespace {

// What the importer makes of a file on purpose, and why the file written back says the same.
enum class TNormalizacion {
    // A real given as "0" is written "0.000000e+00": the same number, in the writer's form.
    Real,
    // A tag's type is written from the element it opens (a node's code decides its kind): the
    // reader never reads tags' texts.
    Etiqueta,
    // A flag the format reads as "any value but 0" (the engine's presence, the engine's entry
    // of the mean results) is written 1: the same meaning.
    Bandera,
    // A result entry's codes are written in ascending order, each once (a code named twice
    // selects its variable once): the same variables.
    Codigos,
    // The space-time variables likewise, with their count.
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
};
constexpr const char* kNombres[] = {"a real in the writer's form", "a tag's type", "a flag written 1",
                                    "codes sorted, each once", "space-time codes sorted, each once",
                                    "a connection drawn on its volume", "a node without side", "brought into the area"};

std::string Leer(const char* nombre)
{
    QFile f(QString::fromLatin1(QUARIX_TEST_DATA_DIR "/") + QString::fromLatin1(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll().toStdString();
}

std::vector<std::string> Lineas(const std::string& texto)
{
    std::vector<std::string> lineas;
    std::size_t desde = 0;
    while (desde < texto.size()) {
        const std::size_t fin = texto.find('\n', desde);
        lineas.push_back(texto.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde));
        if (fin == std::string::npos)
            break;
        desde = fin + 1;
    }
    return lineas;
}

// Where each word of a line begins, and how long it is.
std::vector<std::pair<std::size_t, std::size_t>> Tramos(const std::string& linea)
{
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::vector<std::pair<std::size_t, std::size_t>> tramos;
    for (std::size_t i = 0; i < linea.size();) {
        if (blanco(linea[i])) {
            ++i;
            continue;
        }
        std::size_t f = i;
        while (f < linea.size() && !blanco(linea[f]))
            ++f;
        tramos.emplace_back(i, f - i);
        i = f;
    }
    return tramos;
}

std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> palabras;
    for (const auto& [desde, largo] : Tramos(linea))
        palabras.push_back(linea.substr(desde, largo));
    return palabras;
}

bool EsEntero(const std::string& w)
{
    const std::size_t i = !w.empty() && (w[0] == '-' || w[0] == '+') ? 1 : 0;
    return i < w.size() && w.size() - i <= 9 &&
           std::all_of(w.begin() + std::ptrdiff_t(i), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool MismoReal(const std::string& a, const std::string& b)
{
    char* fa = nullptr;
    char* fb = nullptr;
    const float x = std::strtof(a.c_str(), &fa);
    const float y = std::strtof(b.c_str(), &fb);
    return *fa == '\0' && *fb == '\0' && !a.empty() && !b.empty() && x == y;
}

// The block each line stands in (its opening tag's name), and whether it is a tag line.
std::vector<std::string> Bloques(const std::vector<std::string>& lineas)
{
    std::vector<std::string> bloques;
    std::string bloque;
    for (const std::string& l : lineas) {
        for (std::size_t a = l.find('<'); a != std::string::npos; a = l.find('<', a + 1)) {
            const std::string etiqueta = l.substr(a + 1, l.find_first_of(" >", a) - a - 1);
            if (etiqueta.rfind("BLOQUE_", 0) == 0 || etiqueta == "COORDENADAS")
                bloque = etiqueta;
        }
        bloques.push_back(bloque);
    }
    return bloques;
}

// A word of a line that is wholly an integer, outside the tags and the free text.
struct stEntero {
    std::size_t Linea;  // from 0
    std::size_t Desde, Largo;
    std::int64_t Valor;
    std::size_t Columna;   // its place among the line's words
    std::size_t Palabras;  // the line's words
    std::string Bloque;
};

std::vector<stEntero> Enteros(const std::vector<std::string>& lineas)
{
    const std::vector<std::string> bloques = Bloques(lineas);
    std::vector<stEntero> enteros;
    for (std::size_t n = 0; n < lineas.size(); ++n) {
        if (bloques[n] == "BLOQUE_XV")
            continue;
        std::string l = lineas[n];
        for (std::size_t a = l.find('<'); a != std::string::npos; a = l.find('<', a)) {
            const std::size_t b = l.find('>', a);
            std::fill(l.begin() + std::ptrdiff_t(a), b == std::string::npos ? l.end() : l.begin() + std::ptrdiff_t(b) + 1,
                      ' ');
        }
        std::vector<stEntero> linea;
        const auto tramos = Tramos(l);
        for (std::size_t columna = 0; columna < tramos.size(); ++columna) {
            const auto [desde, largo] = tramos[columna];
            const std::string w = l.substr(desde, largo);
            if (EsEntero(w))
                linea.push_back({n, desde, largo, std::stoll(w), columna, tramos.size(), bloques[n]});
        }
        enteros.insert(enteros.end(), linea.begin(), linea.end());
    }
    return enteros;
}

// The values an integer is changed to: 0, one more, one less, and up to three others that stand
// beside it on its line or in its place on the lines of its block that hold as many words, the
// nearest first.
std::vector<std::int64_t> Cambios(const stEntero& e, const std::vector<stEntero>& todos)
{
    std::set<std::int64_t> vistos = {e.Valor};
    std::vector<std::int64_t> cambios;
    auto anadir = [&](std::int64_t v) {
        if (vistos.insert(v).second)
            cambios.push_back(v);
    };
    for (std::int64_t v : {std::int64_t{0}, e.Valor + 1, e.Valor - 1})
        anadir(v);
    std::set<std::int64_t> otros;
    for (const stEntero& o : todos)
        if (o.Linea == e.Linea || (o.Bloque == e.Bloque && o.Columna == e.Columna && o.Palabras == e.Palabras))
            otros.insert(o.Valor);
    std::vector<std::int64_t> cerca;
    for (std::int64_t v : otros)
        if (!vistos.count(v))
            cerca.push_back(v);
    std::stable_sort(cerca.begin(), cerca.end(), [&e](std::int64_t a, std::int64_t b) {
        return std::llabs(a - e.Valor) < std::llabs(b - e.Valor);
    });
    for (std::size_t i = 0; i < cerca.size() && i < 3; ++i)
        anadir(cerca[i]);
    return cambios;
}

// The variant's text as lines, with the block of each, the word changed, and what the nodes
// block says of each node: whether it is a connection, and whether it is one of a three-way
// plenum's.
struct stVariante {
    std::vector<std::string> Lineas, Bloques;
    std::size_t Linea = 0, Columna = 0;
    std::vector<bool> Conexion, TresVias;  // by node, from 0
};

// Reads, in the nodes block, each node's code (the first value after its tag) and number, and in
// the plenums block the connections a three-way plenum's line names.
void LeerNodos(stVariante& v)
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
bool EsBandera(const stVariante& v, std::size_t i)
{
    return i >= 2 && ((v.Lineas[i - 2].rfind("<BLOQUE_I ", 0) == 0 && v.Columna == 0) ||
                      (v.Lineas[i - 1].find("id='EN_MOTOR'") != std::string::npos && v.Columna == 0));
}

// Explains the difference of one line, or says why it cannot.
bool Explicar(const stVariante& v, std::size_t i, const std::string& escrita, std::size_t nodo, bool area,
              std::set<TNormalizacion>& usadas, std::string& porque)
{
    const std::string& leida = v.Lineas[i];
    const std::vector<std::string> a = Palabras(leida), b = Palabras(escrita);
    auto usar = [&usadas](TNormalizacion n) {
        usadas.insert(n);
        return true;
    };
    // A tag: only its type.
    if (!leida.empty() && leida[0] == '<') {
        const auto sinTipo = [](const std::string& l) {
            const std::size_t t = l.find(" type='");
            return t == std::string::npos ? l : l.substr(0, t);
        };
        if (sinTipo(leida) == sinTipo(escrita))
            return usar(TNormalizacion::Etiqueta);
        porque = "a tag written otherwise";
        return false;
    }
    // The places.
    if (v.Bloques[i] == "COORDENADAS" && a.size() == b.size() && (a.size() == 2 || a.size() == 4)) {
        const bool conexion = a.size() == 4 && nodo < v.Conexion.size() && v.Conexion[nodo];
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k] == b[k])
                continue;
            if (k < 2 && conexion)
                usar(TNormalizacion::LugarUnion);
            else if (k < 2 && area)
                usar(TNormalizacion::Area);
            else if (k == 3 && conexion)
                usar(TNormalizacion::LugarUnion);
            else if (k == 2 && conexion && v.TresVias[nodo])
                usar(TNormalizacion::LugarUnion);
            else if (k >= 2 && !conexion && b[k] == "0")
                usar(TNormalizacion::NodoSinLado);
            else {
                porque = "place word " + std::to_string(k) + " written otherwise";
                return false;
            }
        }
        return true;
    }
    if (a.size() == b.size()) {
        bool real = true;
        for (std::size_t k = 0; k < a.size() && real; ++k)
            real = a[k] == b[k] || MismoReal(a[k], b[k]);
        if (real)
            return usar(TNormalizacion::Real);
        // The word changed, non-zero, written 1, where the format reads a flag so.
        bool bandera = i == v.Linea;
        for (std::size_t k = 0; k < a.size() && bandera; ++k)
            bandera = k == v.Columna ? EsEntero(a[k]) && std::stoll(a[k]) != 0 && b[k] == "1" : a[k] == b[k];
        if (bandera && EsBandera(v, i))
            return usar(TNormalizacion::Bandera);
    }
    // A code list ending the line: its count, then its codes.
    for (std::size_t k = 0; k < a.size() && k < b.size() && (k == 0 || a[k - 1] == b[k - 1]); ++k) {
        if (!EsEntero(a[k]) || !EsEntero(b[k]) || std::stoll(a[k]) < 0 ||
            std::size_t(std::stoll(a[k])) + k + 1 != a.size() || std::size_t(std::stoll(b[k])) + k + 1 != b.size())
            continue;
        std::set<std::int64_t> codigos;
        for (std::size_t j = k + 1; j < a.size(); ++j)
            if (EsEntero(a[j]))
                codigos.insert(std::stoll(a[j]));
        std::vector<std::string> ordenados;
        for (std::int64_t c : codigos)
            ordenados.push_back(std::to_string(c));
        if (std::vector<std::string>(b.begin() + std::ptrdiff_t(k) + 1, b.end()) == ordenados)
            return usar(TNormalizacion::Codigos);
    }
    // The space-time variables: their codes alone on the last line of the block, their count the
    // block's first value.
    if (v.Bloques[i] == "BLOQUE_XII" && std::all_of(a.begin(), a.end(), EsEntero) &&
        std::all_of(b.begin(), b.end(), EsEntero)) {
        std::set<std::int64_t> codigos;
        for (const std::string& c : a)
            codigos.insert(std::stoll(c));
        std::vector<std::string> ordenados;
        for (std::int64_t c : codigos)
            ordenados.push_back(std::to_string(c));
        const bool cuenta = a.size() == 1 && b.size() == 1 && i > 0 && v.Lineas[i - 1].rfind("<BLOQUE_XII", 0) == 0;
        if (b == ordenados || cuenta)
            return usar(TNormalizacion::CodigosET);
    }
    porque = "written otherwise";
    return false;
}

class BarridoEnterosTest : public testsupport::DeskFixture {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        // The writer asks whether to save the sensors' report: no.
        ui->answerEveryBox = mrNo;
        // An empty desk, as an import opens one: without the run settings of a new project.
        desk = NuevoDesk();
        desk->DescartarObjetosNuevos({});
    }

    enum class TResultado { Rechazado, Escrito, Comprobacion, Otro };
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
    // fallos.
    void Comparar(const stVariante& v, const std::string& escrito, std::set<TNormalizacion>& usadas,
                  std::vector<std::string>& fallos)
    {
        const std::vector<std::string> w = Lineas(escrito);
        if (w.size() != v.Lineas.size()) {
            fallos.push_back("written with " + std::to_string(w.size()) + " lines, not " +
                             std::to_string(v.Lineas.size()));
            return;
        }
        // A place near the area's edge brings the drawing in.
        bool area = false;
        if (v.Bloques[v.Linea] == "COORDENADAS") {
            const std::vector<std::string> p = Palabras(v.Lineas[v.Linea]);
            for (std::size_t k = 0; k < 2 && k < p.size(); ++k)
                area = area || (EsEntero(p[k]) && std::stoll(p[k]) < 100);
        }
        std::size_t nodo = 0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            const bool lineaNodo = v.Bloques[i] == "COORDENADAS" && Palabras(v.Lineas[i]).size() == 4;
            std::string porque;
            if (w[i] != v.Lineas[i] && !Explicar(v, i, w[i], nodo, area, usadas, porque))
                fallos.push_back("line " + std::to_string(i + 1) + " [" + v.Lineas[i] + "] written [" + w[i] + "]: " +
                                 porque);
            nodo += lineaNodo;
        }
    }

    void Barrer(const char* nombre)
    {
        const std::string original = Leer(nombre);
        const std::vector<std::string> lineas = Lineas(original);
        const std::vector<stEntero> enteros = Enteros(lineas);
        std::string escrito, porque;
        ASSERT_EQ(Juzgar(original, escrito, porque), TResultado::Escrito) << porque;
        ASSERT_EQ(escrito, original);
        std::map<TResultado, int> cuentas;
        std::set<TNormalizacion> usadas;
        for (const stEntero& e : enteros)
            for (const std::int64_t nuevo : Cambios(e, enteros)) {
                stVariante v;
                v.Lineas = lineas;
                v.Lineas[e.Linea].replace(e.Desde, e.Largo, std::to_string(nuevo));
                v.Bloques = Bloques(v.Lineas);
                v.Linea = e.Linea;
                v.Columna = e.Columna;
                std::string texto;
                for (const std::string& l : v.Lineas)
                    texto += l + "\n";
                if (original.back() != '\n')
                    texto.pop_back();
                const std::string donde = std::string(nombre) + " line " + std::to_string(e.Linea + 1) + " [" +
                                          lineas[e.Linea] + "] word " + std::to_string(e.Columna) + " made " +
                                          std::to_string(nuevo);
                escrito.clear();
                porque.clear();
                const TResultado r = Juzgar(texto, escrito, porque);
                ++cuentas[r];
                if (r == TResultado::Otro) {
                    ADD_FAILURE() << donde << ": neither refused naming a line nor taken: " << porque;
                    continue;
                }
                if (r == TResultado::Escrito && escrito != texto) {
                    LeerNodos(v);
                    std::vector<std::string> fallos;
                    Comparar(v, escrito, usadas, fallos);
                    for (const std::string& f : fallos)
                        ADD_FAILURE() << donde << ": " << f;
                }
            }
        std::string vistas;
        for (TNormalizacion n : usadas)
            vistas += std::string(" ") + kNombres[static_cast<int>(n)] + ";";
        std::printf("%s: %d refused, %d refused by the check, %d written back; normalisations seen:%s\n", nombre,
                    cuentas[TResultado::Rechazado], cuentas[TResultado::Comprobacion], cuentas[TResultado::Escrito],
                    vistas.c_str());
    }

    TfrmDesk* desk = nullptr;
};

TEST_F(BarridoEnterosTest, EveryIntegerOfTheEngineCase) { Barrer("caso-motor.VETRA"); }
TEST_F(BarridoEnterosTest, EveryIntegerOfTheCaseWithoutEngine) { Barrer("caso-sin-motor.VETRA"); }
TEST_F(BarridoEnterosTest, EveryIntegerOfTheDirectionalUnionCase) { Barrer("caso-direccional.VETRA"); }

} // namespace
