// The case importer: the tag-free text, the reader's checks, the frame's errors and what a
// successful import leaves on the desk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <QDir>
#include <QTemporaryDir>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "casefile/TextoCaso.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "model/Venturi.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::BloqueInstantaneos;
using testsupport::BloqueMedios;
using testsupport::CasoPrueba;
using testsupport::Entrada;
using testsupport::Entradas;

namespace {

// The lines keep their tags, for the reader follows them; the free text keeps its lines whole.
TEST(TextoCasoTest, LinesKeepTheirTagsAndTheFreeTextItsLinesAsTheyAre)
{
    // The prologue, the blank lines and the BLOQUE_I tags leave no line behind, and blanks before
    // a value go, so "\t3 </X>" comes out as "3 </X>". Inside BLOQUE_XV the rule changes: "  free
    // <b> " keeps its outer blanks and its <b>, and the empty line after it still counts as a
    // line. Only the carriage return is dropped there.
    const TTextoCaso t = LimpiarTexto("<?xml version=\"1.0\" ?>\n   \n\r\n<BLOQUE_I id='A'>\r\n 1 2\r\n \t \n"
                                      "<X id='1'>\n\t3 </X>\n</BLOQUE_I>\n<BLOQUE_XV id='B'>\r\n  free <b> \r\n\n"
                                      "</BLOQUE_XV>\n");
    std::vector<std::string> lineas;
    for (std::size_t i = 0; i < t.Cuantas(); ++i)
        lineas.emplace_back(t.Linea(i));
    EXPECT_EQ(lineas, (std::vector<std::string>{"1 2", "<X id='1'>", "3 </X>", "  free <b> ", ""}));
    // Lines count from 1, so a fault line of 0 means the cleaning met no fault. The reason is
    // printed beside it in case there is one.
    EXPECT_EQ(t.Fallo.Linea, 0u) << t.Fallo.Motivo;
}

// Reals are read as strtod reads them in the C locale, whichever way the reader takes.
TEST(LectorCasoTest, RealsReadAsTheCLibraryReadsThem)
{
    // The refused forms are those strtod would read only in part or not at all: "1.5x" gives it
    // 1.5 and leaves the x, "+-5" gives it nothing. 3.402823e+38 lies just under the largest float
    // and -3.5e+38 just beyond it on the other side; 1e39 still fits a double, so the range must
    // be checked against the float.
    struct Caso {
        const char* valor;
        bool valido;
    } casos[] = {
        {"1.500000e+00", true}, {"+2", true},    {"-3.25", true}, {"2.5E-3", true},   {"0x1p3", true},
        {"7", true},            {"+-5", false},  {"1.5x", false}, {"--1", false},     {"+", false},
        {".", false},           {"e5", false},
        // What a float cannot hold is no value of the file.
        {"1e39", false},        {"1e400", false}, {"-3.5e+38", false}, {"inf", false},  {"nan", false},
        {"3.402823e+38", true},
    };
    for (const Caso& c : casos) {
        TTextoCaso texto = LimpiarTexto(std::string(c.valor) + "\n");
        TLectorCaso lector(std::move(texto));
        if (!c.valido) {
            EXPECT_THROW(lector.Real(), Exception) << c.valor;
            continue;
        }
        // The expected value goes through a double and is then narrowed, and the reader has to end
        // on the same float by whatever path it takes.
        const float esperado = static_cast<float>(std::strtod(c.valor, nullptr));
        const float leido = lector.Real();
        // Comparing the bytes asks for the same last bit and the same sign of zero, which a
        // comparison within a tolerance would let pass.
        EXPECT_EQ(std::memcmp(&leido, &esperado, sizeof leido), 0) << c.valor << " read " << leido;
    }
}

// An integer read goes into a field only when the field's type holds it exactly; otherwise
// the file is damaged.
TEST(LectorCasoTest, IntegersGoOnlyIntoFieldsThatHoldThemExactly)
{
    // Entero gives back something that converts to the type of the field it is put into, and that
    // conversion does the check. The casts to void in the refused cases are therefore not idle:
    // without converting, 256 is a good 32-bit integer and nothing would throw. A plain cast would
    // turn 256 into 0 and -1 into 255 for a byte. For float the limit is exactness, not range:
    // 16777216 is 2 to the 24th and fits, 16777217 would round, and so would 2147483647, which a
    // double holds.
    enum class Byte : std::uint8_t {};
    struct Caso {
        const char* valor;
        std::function<void(TLectorCaso&)> leer;
        bool cabe;
    } casos[] = {
        {"-2147483648", [](TLectorCaso& l) { EXPECT_EQ(std::int32_t(l.Entero()), INT32_MIN); }, true},
        {"255", [](TLectorCaso& l) { EXPECT_EQ(std::uint8_t(l.Entero()), 255); }, true},
        {"256", [](TLectorCaso& l) { (void)std::uint8_t(l.Entero()); }, false},
        {"-1", [](TLectorCaso& l) { (void)std::uint8_t(l.Entero()); }, false},
        {"-128", [](TLectorCaso& l) { EXPECT_EQ(std::int8_t(l.Entero()), -128); }, true},
        {"128", [](TLectorCaso& l) { (void)std::int8_t(l.Entero()); }, false},
        {"-32769", [](TLectorCaso& l) { (void)std::int16_t(l.Entero()); }, false},
        {"1", [](TLectorCaso& l) { EXPECT_TRUE(bool(l.Entero())); }, true},
        {"2", [](TLectorCaso& l) { (void)bool(l.Entero()); }, false},
        {"255", [](TLectorCaso& l) { EXPECT_EQ(Byte(l.Entero()), Byte{255}); }, true},
        {"256", [](TLectorCaso& l) { (void)Byte(l.Entero()); }, false},
        {"-16777216", [](TLectorCaso& l) { EXPECT_EQ(float(l.Entero()), -16777216.0f); }, true},
        {"16777217", [](TLectorCaso& l) { (void)float(l.Entero()); }, false},
        {"2147483647", [](TLectorCaso& l) { (void)float(l.Entero()); }, false},
        {"2147483647", [](TLectorCaso& l) { EXPECT_EQ(double(l.Entero()), 2147483647.0); }, true},
        // One added on the way: the sum must fit.
        {"127", [](TLectorCaso& l) { (void)std::int8_t(l.Entero() + 1); }, false},
        {"2147483647", [](TLectorCaso& l) { EXPECT_EQ(std::int64_t(l.Entero() + 1), 2147483648); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        // A fresh reader for each case, since a reader moves along its text as it reads.
        TLectorCaso lector(LimpiarTexto(std::string(c.valor) + "\n"));
        if (c.cabe)
            c.leer(lector);
        else
            EXPECT_THROW(c.leer(lector), Exception);
    }
}

// What the reader refuses, or nothing when it takes the text.
std::string Rechazo(const std::string& texto, const std::function<void(TLectorCaso&)>& leer, std::size_t* linea = nullptr)
{
    // The reader is made outside the try, so only what is thrown while leer runs counts as a
    // refusal. An exception from cleaning the text or from building the reader would leave this
    // function and fail the test that called it.
    TLectorCaso lector(LimpiarTexto(texto));
    try {
        leer(lector);
    } catch (const Exception& e) {
        // The line is taken while the reader still stands where it refused. It is written only on
        // a refusal: after a text that is taken, the caller's variable keeps the value it had.
        if (linea)
            *linea = lector.LineaActual();
        return e.what();
    }
    return {};
}

// A tag is a word of its own where the format puts it: taken there, refused anywhere else, and
// never read as a value or joined to one.
TEST(LectorCasoTest, TagsAreWordsOfTheirOwnTakenWhereTheyStand)
{
    // Abrir with a name alone takes the tag whatever attributes it carries, which is why the same
    // lambda serves <X>, <X id='1'> and a tag with a type of two words. The cases that give it an
    // id as well demand that id, in single or double quotes.
    auto entrada = [](TLectorCaso& l) {
        l.Abrir("X");
        EXPECT_EQ(std::int32_t(l.Entero()), 5);
        l.Cerrar("X");
    };
    // An empty rechazo means the text is taken. The texts of refusal differ by what the reader was
    // after: a tag it wanted and did not find, a value where a tag stands, or a word that is no
    // proper tag. With "<X> 5" the text runs out, so there is no word to quote and the message
    // ends in "here".
    const struct {
        const char* texto;
        std::function<void(TLectorCaso&)> leer;
        std::string rechazo;
    } casos[] = {
        {"<X id='1'> 5 </X>", entrada, ""},
        {"<X id='1' type='a b'>\n5\n</X >", entrada, ""},
        {"<X id=\"B\"> 5", [](TLectorCaso& l) { l.Abrir("X", "B"); }, ""},
        {"<X id='A'> 5", [](TLectorCaso& l) { l.Abrir("X", "B"); },
         "the tag <X id='B'> was expected where \"<X id='A'>\" stands."},
        {"5 </X>", entrada, "the tag <X> was expected where \"5\" stands."},
        {"<XY> 5", entrada, "the tag <X> was expected where \"<XY>\" stands."},
        {"<X> 5 <X>", entrada, "the tag </X> was expected where \"<X>\" stands."},
        {"<X> 5", entrada, "the tag </X> was expected here."},
        {"<X> <X> 5", entrada, "the tag \"<X>\" stands where a value was expected."},
        {"<X> </X>", entrada, "the tag \"</X>\" stands where a value was expected."},
        {"<X> 5</X>", entrada, "\"5</X>\" joins a tag to other text without a blank between them."},
        {"<X>5 </X>", entrada, "\"<X>5\" joins a tag to other text without a blank between them."},
        {"<X> 5 </X>9", entrada, "\"</X>9\" joins a tag to other text without a blank between them."},
        {"<X id='1' 5\n</X>", entrada, "the tag \"<X id='1' 5\" is not closed on its line."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Rechazo(c.texto, c.leer), c.rechazo);
    }
}

// A line of values holds all the values read as one, and nothing after them.
TEST(LectorCasoTest, ALineOfValuesHoldsItsValuesAndNothingMore)
{
    auto cuentaYEntrada = [](TLectorCaso& l) {
        l.LineaDeValores([&] { l.Cuenta(); });
        l.LineaDeValores([&] {
            l.Entero();
            l.Entero();
        });
    };
    const struct {
        const char* texto;
        std::string rechazo;
        std::size_t linea;
    } casos[] = {
        {"1\n2 3\n", "", 0},
        {"1 2 3\n", "\"2\" stands where its line should end.", 1},
        {"1\n1\n2 3\n", "the line ends where a value was expected.", 2},
        {"1\n2 3 4\n", "\"4\" stands where its line should end.", 2},
        {"1\n2 3 </X>\n", "\"</X>\" stands where its line should end.", 2},
        {"1\n2\n", "the line ends where a value was expected.", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Set back to 0 for each case, because Rechazo leaves it alone when the text is taken and
        // the first case expects that 0.
        std::size_t linea = 0;
        EXPECT_EQ(Rechazo(c.texto, cuentaYEntrada, &linea), c.rechazo);
        EXPECT_EQ(linea, c.linea);
    }
}

// Each test composes a case with CasoPrueba, changes the blocks it is about, and imports it from a
// file in a directory of its own. Errors show up as message boxes, which the fixture's ui
// collects, and results as the objects on the desk that Importar returns. An expected box has to
// be announced with EsperarError before the import, for it comes up while Importar runs. Boxes are
// matched by how their text ends, so a table may hold just the tail of a message.
class ImportacionCasoTest : public testsupport::DeskFixture {
protected:
    std::string Fichero(const std::string& nombre) const { return PathFromQ(dir.filePath(QString::fromUtf8(nombre))); }

    // Writes the case text to a file of the given name and opens it as a desk.
    TfrmDesk* Importar(const std::string& texto, const std::string& nombre = "caso.VETRA")
    {
        return ImportarCaso(Fichero(nombre), texto);
    }

    // One box under "Error: import data file" with the text given.
    void EsperarError(const std::string& texto) { ui->ExpectBoxEndingWith(texto); }

    // The case file places elements by their centre while the desk's objects hold their left and
    // top edges, so the tests compare centres and need not know how wide an element is drawn.
    static int CentroX(const TObjeto* o) { return o->Left() + o->Width() / 2; }
    static int CentroY(const TObjeto* o) { return o->Top() + o->Height() / 2; }

    // The kinds in the order the desk holds them, which the tests compare whole: the run (25)
    // comes first, then the nodes in file order. These numbers are the desk's own and not the
    // file's node codes: file code 10, for instance, appears here as 18.
    static std::vector<std::int16_t> Tipos(TfrmDesk* d)
    {
        std::vector<std::int16_t> tipos;
        for (TObjeto* o : d->Objetos())
            tipos.push_back(o->TipoObjeto);
        return tipos;
    }

    // Made anew for each test and removed with its files when the fixture goes, so no case file of
    // one test is there for the next.
    QTemporaryDir dir;
};

TEST_F(ImportacionCasoTest, VersionsOtherThanTheCurrentAreRefusedWithAnEmptyDesk)
{
    // 1101 and 1103 stand on either side of the version accepted and get different texts, 6434 and
    // 6435. A version that is not a number, or an empty one, gets the text of the lower number.
    struct Caso {
        const char* version;
        int mensaje;
    } casos[] = {{"1101", 6434}, {"1103", 6435}, {"abc", 6434}, {"", 6434}};
    for (const Caso& c : casos) {
        CasoPrueba caso;
        caso.Version = c.version;
        EsperarError(LoadStr(c.mensaje));
        TfrmDesk* d = Importar(caso.Componer());
        // Without this stop, back() on an empty list of boxes would be undefined behaviour when no
        // box came up.
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(6400)) << c.version;
        EXPECT_TRUE(d->Objetos().empty()) << c.version;
    }
}

TEST_F(ImportacionCasoTest, NodesAreBuiltNumberedPlacedAndTheDeskIsNamedAfterTheFile)
{
    CasoPrueba caso;
    // The nodes block opens with the total and then one count for each of nine kinds. Here 4 is
    // the total, 3 the simple nodes and 1, in the fifth place, the pressure-loss node. The four
    // entries must match these counts, so a test that adds a node changes them too.
    caso.Nodos = "4\n3\n0\n0\n1\n0\n0\n0\n0\n0\n" +
                 Entradas("NODO", {"1\n1.500000e+00 3.000000e+01 1.000000e+00 0\n2.500000e-01 7.500000e-01",
                                   "10\n2.000000e+00", "0\n5.000000e-01", "3"});
    caso.Texto = "  first line\nsecond";
    // Each section keeps its place even when it has nothing to list: two empty lines, the four
    // nodes, an empty line, the pipes (none here), another empty line, and last the centre of the
    // run, 70 80. Dropping an empty line would shift the sections after it.
    caso.Coordenadas = "\n\n300 200 0 0\n400 210 0 0\n500 220 0 0\n600 230 0 0\n\n\n70 80\n";
    // Taken before the import, so that the comparison further down shows whether the import left a
    // working file in the current directory.
    const QStringList antes = QDir::current().entryList(QDir::Files);
    TfrmDesk* d = Importar(caso.Componer(), "mi caso.vetra");

    // The title is the file's name in capitals without its extension, and the extension is
    // accepted in small letters.
    EXPECT_EQ(d->windowTitle(), "MI CASO");
    // The whole import is one entry in the undo stack, not one for each element built.
    EXPECT_EQ(d->PilaDeshacer.size(), 1u);
    EXPECT_EQ(d->PilaDeshacer.back().Descripcion, LoadStr(314));
    // QTemporaryDir gives an empty path when it could not make its directory, and QDir reads an
    // empty path as the current directory. The listing that follows means something only when this
    // holds.
    EXPECT_EQ(dir.path().isEmpty(), false);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"mi caso.vetra"});
    EXPECT_EQ(QDir::current().entryList(QDir::Files), antes);

    EXPECT_EQ(Tipos(d), (std::vector<std::int16_t>{25, 12, 18, 10, 16}));
    const auto ejecucion = d->BuscarObjetosPorTipo<TEjecucion>();
    ASSERT_EQ(ejecucion.size(), 1u);
    // The test sets neither the cycles nor the ambient pressure: both come from the text
    // CasoPrueba writes by default, so a change to those defaults has to be carried over here.
    EXPECT_FLOAT_EQ(ejecucion[0]->Datos.Ciclos, 2.0f);
    EXPECT_FLOAT_EQ(ejecucion[0]->Datos.PresionAmbiente, 1.013f);
    EXPECT_EQ(ejecucion[0]->LineasLibres, (std::vector<std::string>{"  first line", "second"}));
    EXPECT_EQ(CentroX(ejecucion[0]), 70);

    const auto nodos = d->BuscarObjetosPorTipo<TNodoSimple>();
    ASSERT_EQ(nodos.size(), 3u);
    // NumId is a node's place among all the nodes of the file, not among those of its kind. The
    // pressure-loss node is the second entry, so the three simple nodes are 1, 3 and 4.
    EXPECT_EQ(nodos[0]->NumId, 1);
    EXPECT_FLOAT_EQ(nodos[0]->Datos.Presion, 1.5f);
    EXPECT_FLOAT_EQ(nodos[0]->Datos.Temperatura, 30.0f);
    EXPECT_FLOAT_EQ(nodos[0]->CompInicial.GasQuemado, 0.25f);
    EXPECT_FLOAT_EQ(nodos[0]->CompInicial.AireFresco, 0.75f);
    EXPECT_EQ(CentroX(nodos[0]), 300);
    EXPECT_EQ(CentroY(nodos[0]), 200);
    EXPECT_EQ(nodos[1]->NumId, 3);
    EXPECT_FLOAT_EQ(nodos[1]->Datos.CoefPerdidas, 0.5f);
    EXPECT_EQ(nodos[2]->NumId, 4);
    EXPECT_EQ(CentroX(nodos[2]), 600);
    const auto perdidas = d->BuscarObjetosPorTipo<TNodoPerdidaPresion>();
    ASSERT_EQ(perdidas.size(), 1u);
    EXPECT_EQ(perdidas[0]->NumId, 2);
    EXPECT_FLOAT_EQ(perdidas[0]->CoefPerdida, 2.0f);
}

TEST_F(ImportacionCasoTest, AnUnknownNodeCodeRefusesTheFileWhole)
{
    CasoPrueba caso;
    // The first entry is sound and only code 19 is unknown. The desk must still end up with
    // nothing on it, neither that first node nor the run.
    caso.Nodos = "2\n2\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"3", "19"});
    EsperarError(LoadStr(6444));
    TfrmDesk* d = Importar(caso.Componer());
    EXPECT_TRUE(Tipos(d).empty());
}

// Each damaged file gives one box under 6400 and a desk that holds nothing of it.
TEST_F(ImportacionCasoTest, DamagedFilesGiveOneErrorAndAUsableDesk)
{
    // Text 6454 is the general one for a damaged file, shared by several of the cases. The others
    // expect a text that says which count or which block is wrong.
    const std::string danado = LoadStr(6454);
    struct Caso {
        const char* que;
        std::function<void(CasoPrueba&)> cambio;
        std::string error;
    } casos[] = {
        {"negative count", [](CasoPrueba& c) { c.Nodos = "-1\n0\n0\n0\n0\n0\n0\n0\n0\n0"; }, danado},
        {"count larger than the file", [](CasoPrueba& c) { c.Nodos = "2000000000\n0\n0\n0\n0\n0\n0\n0\n0\n0"; }, danado},
        {"more simple nodes than announced",
         [](CasoPrueba& c) { c.Nodos = "2\n1\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"3", "3"}); },
         "\"1\" counts the simple nodes of the nodes block, but the file holds 2 of them."},
        {"a node with no record of its kind",
         [](CasoPrueba& c) { c.Nodos = "2\n1\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"3", "5\n0\n0 1"}); },
         "\"0\" counts the pressure-pulse nodes of the nodes block, but the file holds 1 of them."},
        {"a connection position past the end of block V",
         [](CasoPrueba& c) {
             // Everything but the position is in order, so nothing else can cause the refusal: the
             // connections block holds one valve, and the 2 that ends the node's record points one
             // past it.
             c.Uniones = "1\n" + Entrada("VALVULA", 1, "0\n1.0 1.0 0");
             c.Depositos = "1\n0\n0\n0\n" + Entrada("DEPOSITO", 1, "0\n0 1\n1.0e-03 1.0 25.0");
             c.Nodos = "1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "11\n1\n1\n2");
         },
         danado},
        {"an integer out of 32 bits", [](CasoPrueba& c) { c.Nodos = "4294967297\n0\n0\n0\n0\n0\n0\n0\n0\n0"; }, danado},
        {"a letter for a number", [](CasoPrueba& c) { c.Atmosfera = "0.0 x"; }, danado},
        {"cut in the middle of a block",
         [](CasoPrueba& c) { c.Nodos = "1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "1\n1.5"); },
         " is not finished where the file ends."},
        {"a turbo group with two compressors",
         [](CasoPrueba& c) { c.Turbogrupos = "1\n" + Entrada("TURBOGRUPO", 1, "1.0e+05 1 2 1 1 1 0 0"); }, LoadStr(6441)},
        {"a compressor map whose grid exceeds the file",
         [](CasoPrueba& c) { c.Turbo = "1\n" + Entrada("COMPRESOR", 1, "0 0\n0\n1 20 0 1e9 1 0 1 1e-6 0"); }, danado},
        {"a turbine map with a negative curve count",
         [](CasoPrueba& c) {
             // The record is well formed up to the -1 that ends it, which stands where the number
             // of curves is read.
             c.Depositos = "1\n1\n0\n0\n" + Entrada("DEPOSITO", 1, "2\n1\n0 1\n1e-3 1 20\n2\n0.04\n0 0 0 0\n-1", "Turbina 1");
         },
         danado},
    };
    for (const Caso& c : casos) {
        CasoPrueba caso;
        c.cambio(caso);
        std::string texto = caso.Componer();
        // This case can only be made from the finished text, for Componer writes every block
        // closed. Cutting just before the closing tag leaves the nodes block open. The node's
        // record is too short as well, yet the error expected is the one for the unfinished block.
        if (std::string(c.que) == "cut in the middle of a block")
            texto = texto.substr(0, texto.find("</BLOQUE_VIII>"));
        EsperarError(c.error);
        TfrmDesk* d = Importar(texto);
        ASSERT_FALSE(ui->boxes.empty()) << c.que;
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(6400)) << c.que;
        EXPECT_TRUE(d->Objetos().empty()) << c.que;
        // Emptied so that the next case's check for a box, and the caption it reads from the last
        // one, cannot be met by the box of this case.
        ui->boxes.clear();
    }
}

// A turbo group's links take the control element of their reference.
TEST_F(ImportacionCasoTest, TurboGroupLinksResolveToTheirController)
{
    CasoPrueba caso;
    caso.Turbogrupos = "1\n" + Entrada("TURBOGRUPO", 1, "1.0e+05 1 0 0 0 0 1\n0 1\n0");
    // The fourteen values run from 1 to 14 over lines of five, five and four. Checking that the
    // last, at index 13, is 14 shows that none was skipped or read twice on the way.
    caso.Controladores = "1\n" + Entrada("CONTROLADOR", 1, "1\n1 2 3 4 5\n6 7 8 9 10\n11 12 13 14\n0\n0");
    TfrmDesk* d = Importar(caso.Componer());
    const auto grupos = d->BuscarObjetosPorTipo<TTurboGrupo>();
    const auto pid = d->BuscarObjetosPorTipo<TControlador>();
    ASSERT_EQ(grupos.size(), 1u);
    ASSERT_EQ(pid.size(), 1u);
    EXPECT_FLOAT_EQ(pid[0]->DatosPID[13], 14.0f);
    ASSERT_EQ(grupos[0]->ObtenerControladores().size(), 1u);
    // The link has to hold the very port of the controller built from this file, so the two
    // pointers are compared.
    EXPECT_EQ(grupos[0]->ObtenerControladores()[0]->Puerto, pid[0]->ObtenerPuertoSalida());
    EXPECT_FLOAT_EQ(grupos[0]->RegimenInicial, 1.0e+05f);
}

TEST_F(ImportacionCasoTest, CrLfLineEndsAndLongFreeTextLinesReadAlike)
{
    CasoPrueba caso;
    caso.Nodos = "1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "0\n7.500000e-01");
    // With " end" the line has 5004 characters. It must come back whole in a single piece, so
    // neither a cut nor a break at some buffer's length goes unnoticed.
    const std::string larga(5000, 'x');
    caso.Texto = larga + " end";
    caso.Coordenadas = "\n\n321 123 0 0\n\n\n50 50\n";
    // Componer then ends its lines with CR LF. A carriage return left on a line would show as an
    // extra character at the end of the free text, or spoil the number that closes a line, such as
    // 7.500000e-01.
    caso.FinLinea = "\r\n";
    TfrmDesk* d = Importar(caso.Componer());
    const auto nodos = d->BuscarObjetosPorTipo<TNodoSimple>();
    ASSERT_EQ(nodos.size(), 1u);
    EXPECT_FLOAT_EQ(nodos[0]->Datos.CoefPerdidas, 0.75f);
    EXPECT_EQ(CentroX(nodos[0]), 321);
    const auto ejecucion = d->BuscarObjetosPorTipo<TEjecucion>();
    ASSERT_EQ(ejecucion.size(), 1u);
    EXPECT_EQ(ejecucion[0]->LineasLibres, (std::vector<std::string>{larga + " end"}));
}

TEST_F(ImportacionCasoTest, PipesJoinTheirNodesWithTheirData)
{
    CasoPrueba caso;
    // The two records differ in what they hold. The first names nodes 1 and 2 and two segments, so
    // a length and an outlet diameter for each follow its entry diameter of 0.04, and one wall
    // layer ends it. The second has no segments and stops after its entry diameter. Their method
    // lines differ too: "0 1 4 5.0e-01" fills SubModelo, VarianteFCT and NumeroCourant, "1 3.0e+00
    // 7.0e-01" sets Metodo to 1 and fills ParametroCESE.
    caso.Tubos = "2\n" +
                 Entradas("TUBO",
                          {"1 2 2 1 1.0e-05 3.0e+02 2.5e+01 1.2e+00 0.0e+00 \n 1 1.1e+00 0.9e+00 \n2.0e-01 8.0e-01\n"
                           "1.0e-02 0\n0 1 4 5.0e-01\n4.0e-02 1.0e-01 5.0e-02 2.0e-01 6.0e-02 \n"
                           "1.0e+00 5.0e-01 1 8.0e+01\n1\n1 0 7.8e+03 4.6e+02 4.5e+01 2.0e-03 5.0e-01 6.0e-01",
                           "2 3 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n1 3.0e+00 7.0e-01\n3.0e-02 "});
    caso.Nodos = "3\n3\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"3", "6\n1.0e+00 2.0e+00", "0\n1.0e+00"});
    caso.Coordenadas = "\n\n100 100 0 0\n300 100 0 0\n500 100 0 0\n\n0 0\n600 400\n\n50 50\n";
    TfrmDesk* d = Importar(caso.Componer());
    const auto nodos = d->BuscarObjetosPorTipo<TNodoSimple>();
    const auto tubos = d->BuscarObjetosPorTipo<TTubo>();
    ASSERT_EQ(nodos.size(), 3u);
    ASSERT_EQ(tubos.size(), 2u);

    const TTubo* t = tubos[0];
    EXPECT_EQ(t->NumId, 1);
    // Compared as pointers: a pipe refers to the node objects on the desk. The middle node is the
    // right end of the first pipe and the left end of the second.
    EXPECT_EQ(t->NodoIzquierdo, nodos[0]);
    EXPECT_EQ(t->NodoDerecho, nodos[1]);
    EXPECT_TRUE(t->Rigido);
    EXPECT_EQ(t->DatosGenerales.TipoConducto, 1);
    EXPECT_FLOAT_EQ(t->DatosGenerales.TempInicialPared, 300.0f);
    EXPECT_FLOAT_EQ(t->DatosGenerales.PresionInicial, 1.2f);
    EXPECT_FLOAT_EQ(t->DatosGenerales.CoefFriccion, 0.9f);
    EXPECT_FLOAT_EQ(t->DatosGenerales.TempAguaRefrigeracion, 80.0f);
    EXPECT_EQ(t->DatosGenerales.TipoRefrigerante, 1);
    EXPECT_FLOAT_EQ(t->DatosGenerales.DiametroEntrada, 0.04f);
    EXPECT_FLOAT_EQ(t->CompInicial.AireFresco, 0.8f);
    EXPECT_EQ(t->ModeloCalculo.SubModelo, 1);
    EXPECT_EQ(t->ModeloCalculo.VarianteFCT, 4);
    EXPECT_FLOAT_EQ(t->ModeloCalculo.NumeroCourant, 0.5f);
    ASSERT_EQ(t->Tramos.size(), 2u);
    EXPECT_FLOAT_EQ(t->Tramos[1].DiametroSalida, 0.06f);
    ASSERT_EQ(t->Capas.size(), 1u);
    EXPECT_FLOAT_EQ(t->Capas[0].Densidad, 7800.0f);
    EXPECT_FLOAT_EQ(t->Capas[0].Espesor, 0.002f);

    const TTubo* u = tubos[1];
    EXPECT_EQ(u->NumId, 2);
    EXPECT_EQ(u->NodoIzquierdo, nodos[1]);
    EXPECT_EQ(u->NodoDerecho, nodos[2]);
    EXPECT_FALSE(u->Rigido);
    // This is the pipe's own place from the coordinates. The middle between its nodes, at 300 and
    // 500, would be 400.
    EXPECT_EQ(CentroX(u), 600);
    EXPECT_EQ(u->ModeloCalculo.Metodo, 1);
    EXPECT_FLOAT_EQ(u->ModeloCalculo.ParametroCESE, 3.0f);
    EXPECT_TRUE(u->Capas.empty());
}

TEST_F(ImportacionCasoTest, EveryNodeKindTakesItsRecordAndAScrewCompressorItsPlace)
{
    CasoPrueba caso;
    caso.Nodos = "5\n0\n1\n0\n1\n1\n1\n0\n0\n1\n" +
                 Entradas("NODO", {"5\n2\n0.0 1.0e-01 1.0 1.0e-03 2.0e-01 1.0 \n\n3.0e-01 7.0e-01",
                                   "13\n1\n0\n3.0e+03\n1 2 3 4 5 6 7 8 9 10 11 12 13 14\n4.0e-01 6.0e-01",
                                   "14\n1.0e-03 5.0e+01 1.0e+01 2.0e+01\n5.0e-01 5.0e-01",
                                   "18\n1\n0.0 2.0e+00 3.0e+02 \n\n1.0e-01 9.0e-01", "10\n4.0e+00"});
    // The screw compressor is numbered and named by its place among the screw compressors.
    caso.Medios = BloqueMedios({{"EN_COMPRESORES_DE_TORNILLO", "1\n1 1 2"}});
    caso.Instantaneos = BloqueInstantaneos({{"EN_COMPRESORES_DE_TORNILLO", "1\n1 0"}});
    TfrmDesk* d = Importar(caso.Componer());
    EXPECT_EQ(Tipos(d), (std::vector<std::int16_t>{25, 36, 39, 21, 44, 18}));

    const auto pulsos = d->BuscarObjetosPorTipo<TNodoPulsoPresion>();
    ASSERT_EQ(pulsos.size(), 1u);
    // Each point of this record takes three numbers, all written on one line: 0.0 1.0e-01 1.0 and
    // then 1.0e-03 2.0e-01 1.0. The relative pressure is the middle one, so the second point has
    // 0.2.
    ASSERT_EQ(pulsos[0]->Puntos.size(), 2u);
    EXPECT_FLOAT_EQ(pulsos[0]->Puntos[1].PresionRelativa, 0.2f);
    EXPECT_FLOAT_EQ(pulsos[0]->CompInicial.GasQuemado, 0.3f);
    const auto tornillos = d->BuscarObjetosPorTipo<TCompresorTornillo>();
    ASSERT_EQ(tornillos.size(), 1u);
    // The screw compressor has two numbers: 1 among the screw compressors and 2 among the nodes.
    // The result entry "1 1 2" uses the first of them: compressor 1, one variable, code 2, which
    // sets PresionSalida. Read as a node number, that 1 would name the pressure pulse.
    EXPECT_EQ(tornillos[0]->NumCompresor, 1);
    EXPECT_EQ(tornillos[0]->NumId, 2);
    EXPECT_FLOAT_EQ(tornillos[0]->Datos.Regimen, 3000.0f);
    EXPECT_FLOAT_EQ(tornillos[0]->Datos.PresionEntrada, 1.0f);
    EXPECT_FLOAT_EQ(tornillos[0]->Datos.E6, 14.0f);
    EXPECT_TRUE(tornillos[0]->ResMediosPedidos);
    EXPECT_TRUE(tornillos[0]->ResMedios.PresionSalida);
    EXPECT_FALSE(tornillos[0]->ResMedios.PotenciaConsumida);
    // The entry "1 0" asks for compressor 1 with no variables. The request itself is kept although
    // every variable stays off.
    EXPECT_TRUE(tornillos[0]->ResInstantPedidos);
    EXPECT_FALSE(tornillos[0]->ResInstant.GastoSuministrado);
    const auto inyeccion = d->BuscarObjetosPorTipo<TNodoExtremoInyeccion>();
    ASSERT_EQ(inyeccion.size(), 1u);
    EXPECT_FLOAT_EQ(inyeccion[0]->DatosInyeccion.DuracionInyeccion, 20.0f);
    const auto entradas = d->BuscarObjetosPorTipo<TEntradaPresionEstatica>();
    ASSERT_EQ(entradas.size(), 1u);
    ASSERT_EQ(entradas[0]->Puntos.size(), 1u);
    EXPECT_FLOAT_EQ(entradas[0]->Puntos[0].Temperatura, 300.0f);
    EXPECT_FLOAT_EQ(entradas[0]->CompInicial.AireFresco, 0.9f);
    const auto perdidas = d->BuscarObjetosPorTipo<TNodoPerdidaPresion>();
    ASSERT_EQ(perdidas.size(), 1u);
    EXPECT_FLOAT_EQ(perdidas[0]->CoefPerdida, 4.0f);
}

// Two unions joined by pipe 1, which the result blocks name.
CasoPrueba CasoConTubo()
{
    // The case has to import without an error as it stands, for the tests that use it change a
    // block or two and take the refusal to come from that change. Anything added here reaches all
    // of them.
    CasoPrueba caso;
    caso.Tubos = "1\n" + Entrada("TUBO", 1, "1 2 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n2 9.0e-01\n3.0e-02 ");
    caso.Nodos = "2\n2\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"6\n1 1", "6\n1 1"});
    return caso;
}

// The line (from 1) where the first occurrence of what stands in the text.
std::size_t LineaDe(const std::string& texto, const std::string& que)
{
    const std::size_t pos = texto.find(que);
    EXPECT_NE(pos, std::string::npos) << que;
    return static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(pos), '\n')) + 1;
}

// A fault met while building an element refuses the file at the line of the entry it was built
// from, a box the element would have shown included, and the desk keeps nothing of the file.
TEST_F(ImportacionCasoTest, FaultsMetWhileBuildingRefuseTheFileAtTheirEntry)
{
    // The rest of a pipe's record after its two node numbers. Each case puts its own pair in
    // front, such as "1 9" or "2 2", so the pair is all that differs.
    const std::string tubo = " 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n2 9.0e-01\n3.0e-02 ";
    const std::string atmosferas = "2\n2\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"0\n1.0", "0\n1.0"});
    const struct {
        const char* que;
        std::function<void(CasoPrueba&)> cambio;
        const char* entrada;  // where the entry refused opens, or the line refused
        std::string porque;
    } casos[] = {
        {"a duct joining a node the file does not hold",
         [&](CasoPrueba& c) { c.Tubos = "1\n" + Entrada("TUBO", 1, "1 9" + tubo); }, "<TUBO id='1'>",
         "the duct joins node 9, which is not among the nodes of the file."},
        {"a duct with both ends on one node", [&](CasoPrueba& c) { c.Tubos = "1\n" + Entrada("TUBO", 1, "2 2" + tubo); },
         "<TUBO id='1'>", LoadStr(32708)},
        {"a duct on a node with no room for it",
         [&](CasoPrueba& c) {
             // A node of kind 0 has room for one duct. Pipe 1 takes up both nodes, so the refusal
             // falls on pipe 2, although its record is the same as the first one's.
             c.Nodos = atmosferas;
             c.Tubos = "2\n" + Entradas("TUBO", {"1 2" + tubo, "1 2" + tubo});
         },
         "<TUBO id='2'>", LoadStr(32708)},
        {"a venturi's line naming another plenum",
         [](CasoPrueba& c) { c.Depositos = "1\n0\n1\n0\n" + Entrada("DEPOSITO", 1, "4\n1\n0 1\n1e-3 1 20\n7 0 0 0 1 1 0", "Venturi 1"); },
         "7 0 0 0", "\"7\"" + LoadStr(34159) + "1."},
        {"a turbine no turbo group names",
         [](CasoPrueba& c) { c.Depositos = "1\n1\n0\n0\n" + Entrada("DEPOSITO", 1, "2\n1\n0 1\n1e-3 1 20\n0 0.04 0\n1.0", "Turbina 1"); },
         "<DEPOSITO id='1' type='Turbina 1'>", LoadStr(34185)},
        {"a second inlet of one compressor, which the compressor refuses with a box",
         [](CasoPrueba& c) {
             // Nodes 2 and 3 are both inlets of the one compressor. Node 2 is taken and node 3
             // finds the place occupied, so the line reported is that of node 3. The text is the
             // one the compressor would show in a box of its own, and it has to arrive within the
             // import's single error.
             c.Turbo = "1\n" + Entrada("COMPRESOR", 1, "0 0\n1\n1.0 25.0\n2\n1000 0 1 0.5\n2000 0.1 1.3 0.6");
             c.Turbogrupos = "1\n" + Entrada("TURBOGRUPO", 1, "1.0e+05 1 1 3 0 0 0\n0");
             c.Nodos = "3\n0\n0\n0\n0\n0\n0\n0\n2\n0\n" + Entradas("NODO", {"17\n3", "15\n3", "15\n3"});
             c.Relacion = "1";
         },
         "<NODO id='3'>", LoadStr(7404)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CasoPrueba caso = CasoConTubo();
        c.cambio(caso);
        const std::string texto = caso.Componer();
        // The line is counted in the text as written to the file, so tags and empty lines count
        // although the cleaning drops some of them. The reader has to keep track of the original
        // lines for this number to agree.
        EsperarError("Line " + std::to_string(LineaDe(texto, c.entrada)) + ": " + c.porque);
        TfrmDesk* d = Importar(texto);
        ui->CheckBoxes();
        EXPECT_TRUE(d->Objetos().empty());
    }
}

TEST_F(ImportacionCasoTest, ResultRequestsReachTheRunAndThePipes)
{
    CasoPrueba caso = CasoConTubo();
    // The pipes' group reads: one pipe, two points in all, pipe 1, its two points. The first, at
    // 0.1, asks for two variables by the codes 0 and 9, which turn on TempGas and
    // FraccionesMasicas; the second, at 0.2, asks for none but is kept as a point. The "3 5 "
    // given apart becomes the run's output mode and its sampling cycles.
    caso.Medios = BloqueMedios({{"EN_TUBOS", "1\n2\n1\n2\n1.0e-01 2 0 9 \n2.0e-01 0 "}}, "3 5 ");
    caso.Instantaneos = BloqueInstantaneos({{"EN_TUBOS", "1\n1\n1 1 5.0e-02 1 14 "}});
    // Two variables, then the lengths of three lists, the last being the pipes'. The two empty
    // lists still take a line each; then come pipe 1 and the codes 1 and 5, which set Temperatura
    // and GastoEspecies on the run. The pipe only learns that it is among those asked for.
    caso.EspacioTemporales = "2\n0 0 1\n\n\n1 \n1 5 \n";
    TfrmDesk* d = Importar(caso.Componer());
    const auto ejecucion = d->BuscarObjetosPorTipo<TEjecucion>();
    ASSERT_EQ(ejecucion.size(), 1u);
    EXPECT_EQ(ejecucion[0]->Resultados.ModoSalida, 3);
    EXPECT_EQ(ejecucion[0]->Resultados.CiclosMuestreoTransitorio, 5);
    EXPECT_TRUE(ejecucion[0]->ObtenerResET);
    EXPECT_TRUE(ejecucion[0]->ResET.Temperatura);
    EXPECT_TRUE(ejecucion[0]->ResET.GastoEspecies);
    EXPECT_FALSE(ejecucion[0]->ResET.Presion);

    const auto tubos = d->BuscarObjetosPorTipo<TTubo>();
    ASSERT_EQ(tubos.size(), 1u);
    const TTubo* t = tubos[0];
    ASSERT_EQ(t->ResMedios.size(), 2u);
    EXPECT_FLOAT_EQ(t->ResMedios[0].Distancia, 0.1f);
    EXPECT_TRUE(t->ResMedios[0].TempGas);
    EXPECT_TRUE(t->ResMedios[0].FraccionesMasicas);
    EXPECT_FALSE(t->ResMedios[0].Presion);
    EXPECT_FALSE(t->ResMedios[1].TempGas);
    ASSERT_EQ(t->ResInstant.size(), 1u);
    EXPECT_TRUE(t->ResInstant[0].RelacionCalores);
    EXPECT_FALSE(t->ResInstant[0].Presion);
    EXPECT_TRUE(t->ObtenerResET);
}

TEST_F(ImportacionCasoTest, UnknownResultCodesAndRequestsForKindsNotBuiltAreImportErrors)
{
    struct Caso {
        const char* que;
        std::function<void(CasoPrueba&)> cambio;
        std::string error;
    } casos[] = {
        {"mean pipe code 10", [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_TUBOS", "1\n1\n1\n1\n1.0e-01 1 10 "}}); },
         LoadStr(6408)},
        {"space-time code 6", [](CasoPrueba& c) { c.EspacioTemporales = "1\n0 0 0\n6"; }, LoadStr(6426)},
        // The point total of the pipes' group is the sum of their point counts.
        {"a mean point total above the points",
         [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_TUBOS", "1\n3\n1\n2\n1.0e-01 0 \n2.0e-01 0 "}}); },
         LoadStr(33408)},
        {"an instantaneous point total below the points",
         [](CasoPrueba& c) { c.Instantaneos = BloqueInstantaneos({{"EN_TUBOS", "1\n1\n1 2 5.0e-02 0 \n6.0e-02 0 "}}); },
         LoadStr(33408)},
        // Each group stands in its place, named by its id.
        {"a group left out",
         [](CasoPrueba& c) {
             // This must be exactly what the block holds for a group with no entries. If the two
             // drift apart, find gives npos and erase throws std::out_of_range, so the case cannot
             // quietly run with the group still in place.
             const std::string grupo = "<RESULTADOS_MEDIOS id='EN_VENTURIS'>\n0\n</RESULTADOS_MEDIOS>\n";
             c.Medios.erase(c.Medios.find(grupo), grupo.size());
         },
         // (a word quoted from the file is cut after 40 bytes)
         "the tag <RESULTADOS_MEDIOS id='EN_VENTURIS'> was expected where \"<RESULTADOS_MEDIOS "
         "id='EN_UNIONES_ENTRE_...\" stands."},
        {"mean plenum code 3", [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_DEPOSITOS", "1\n1 1 3"}}); }, LoadStr(6437)},
        {"mean venturi code 8", [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_VENTURIS", "1\n1 1 8"}}); }, LoadStr(6445)},
        {"mean table code 1 after no controller", [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_CONTROLADORES", "1\n1 1 1"}}); },
         LoadStr(6453)},
        {"a mean turbo group that block IX does not hold", [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_TURBOGRUPOS", "1\n1 1 0"}}); },
         "turbo group 1" + LoadStr(34100)},
        {"instantaneous compressor code 7", [](CasoPrueba& c) { c.Instantaneos = BloqueInstantaneos({{"EN_COMPRESORES", "1\n1 1 7"}}); },
         LoadStr(6418)},
        {"waste-gate code 1", [](CasoPrueba& c) { c.Instantaneos = BloqueInstantaneos({{"EN_WASTEGATES", "1\n1 1 1"}}); }, LoadStr(6420)},
        {"instantaneous PID code 6", [](CasoPrueba& c) { c.Instantaneos = BloqueInstantaneos({{"EN_CONTROLADORES", "1\n1 1 6"}}); },
         LoadStr(6451)},
        {"an unknown compressor bound", [](CasoPrueba& c) { c.Turbo = "1\n" + Entrada("COMPRESOR", 1, "3\n0 0 0"); },
         LoadStr(6459) + " 3"},
        {"an unknown compressor map kind", [](CasoPrueba& c) { c.Turbo = "1\n" + Entrada("COMPRESOR", 1, "0 0\n2 0"); },
         LoadStr(6459) + " 2"},
        {"an unknown kind in block C",
         [](CasoPrueba& c) { c.Controladores = "1\n" + Entrada("CONTROLADOR", 1, "4 0"); }, LoadStr(6458) + " 4"},
        {"a kind in block C its tag does not open",
         [](CasoPrueba& c) { c.Controladores = "1\n" + Entrada("DECISOR", 1, "2\n0\n2\n0 0\n1.0 0\n0"); },
         "\"2\"" + LoadStr(33407)},
        {"an unknown sensor location", [](CasoPrueba& c) { c.Sensores = "1\n" + Entrada("SENSOR", 1, "5 1\n0 1"); },
         LoadStr(6457) + " 5"},
        {"pipe sensor code 16", [](CasoPrueba& c) { c.CalculosExternos = "1\n0 0 0 0 0 0 0\n1 1\n1 0.5 1 16 1 0"; },
         LoadStr(6424)},
        {"a sensor on pipe 2 of 1", [](CasoPrueba& c) { c.CalculosExternos = "1\n0 0 0 0 0 0 0\n1 1\n2 0.5 1 0 1 0"; },
         "pipe 2" + LoadStr(34100)},
        {"a sensor section's variable total that is not its entries'",
         [](CasoPrueba& c) { c.CalculosExternos = "1\n0 0 0 0 0 0 0\n2 1\n1 0.5 1 0 1 0"; },
         "\"2\" counts the variables its entries select, but the file holds 1 of them."},
        {"pipe sensors cut short", [](CasoPrueba& c) { c.CalculosExternos = "1\n0 0 0 0 0 0 0\n1 1\n1 0.5 2 3 1 0"; },
         LoadStr(6454)},
    };
    for (const Caso& c : casos) {
        CasoPrueba caso = CasoConTubo();
        c.cambio(caso);
        EsperarError(c.error);
        TfrmDesk* d = Importar(caso.Componer());
        // The run counts among the objects too, so an empty list shows that a fault in a result or
        // control block, met after sound nodes and pipes, still leaves nothing on the desk.
        EXPECT_TRUE(Tipos(d).empty()) << c.que;
    }
}

// A result entry naming an element the file does not hold (a connection 9, a sensor 3, a
// plenum 4) refuses the file at its line; the pipe the file holds is taken.
TEST_F(ImportacionCasoTest, ResultEntriesNamingNoElementAreRefusedAtTheirLine)
{
    const struct {
        std::function<void(CasoPrueba&)> cambio;
        std::string linea, porque;
    } casos[] = {
        {[](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_UNIONES_A_DEPOSITO", "1\n9 2 0 1"}}); }, "9 2 0 1",
         "connection 9"},
        {[](CasoPrueba& c) { c.Instantaneos = BloqueInstantaneos({{"EN_SENSORES", "1\n3 1 0"}}); }, "3 1 0", "sensor 3"},
        {[](CasoPrueba& c) { c.EspacioTemporales = "1\n0 1 0\n\n4 \n\n0 \n"; }, "4 \n", "plenum 4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.porque);
        CasoPrueba caso = CasoConTubo();
        c.cambio(caso);
        const std::string texto = caso.Componer();
        // The message is put together from the line, the element's kind and number, and text
        // 34100, which is the same for every kind of element.
        EsperarError("Line " + std::to_string(LineaDe(texto, c.linea)) + ": " + c.porque + LoadStr(34100));
        EXPECT_TRUE(Tipos(Importar(texto)).empty());
        ui->CheckBoxes();
    }
    // The counterpart of the refused cases: the same sort of space-time list, now naming pipe 1,
    // which the file holds. The boxes are emptied before this import so that finding none
    // afterwards speaks for it alone.
    CasoPrueba caso = CasoConTubo();
    caso.EspacioTemporales = "1\n0 0 1\n\n\n1 \n0 \n";
    ui->boxes.clear();
    TfrmDesk* d = Importar(caso.Componer());
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_TRUE(d->BuscarObjetosPorTipo<TTubo>().at(0)->ObtenerResET);
}

// Where each element of a list is named once (a result group, a space-time list, an
// external-calculation section), an element named twice is refused at its second line, naming
// the first: the later entry would replace what the earlier asks. A pipe's sensors are entries
// of their own: one pipe in two entries is two sensors.
TEST_F(ImportacionCasoTest, AnElementNamedTwiceInOneListIsRefusedNamingBothLines)
{
    // The repeated plenum has to be one the file holds. Without this block the first mention would
    // already be refused as naming no element, and the repetition would never be reached.
    auto conDeposito = [] {
        CasoPrueba c = CasoConTubo();
        c.Depositos = "1\n0\n0\n0\n" + Entrada("DEPOSITO", 1, "0\n0 1\n1e-3 1 20");
        return c;
    };
    const std::string externos = "1\n0 0 0 0 0 0 0\n";
    const struct {
        const char* que;
        std::function<void(CasoPrueba&)> cambio;
        std::string antes;  // what stands just before the second name's line
        std::size_t primera;  // the first name's line, counted back from the second's (0: the same)
        std::string porque;
    } casos[] = {
        {"mean plenums", [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_DEPOSITOS", "2\n1 1 0\n1 1 1"}}); }, "1 1 0\n", 1,
         "plenum 1"},
        {"instantaneous plenums",
         [](CasoPrueba& c) { c.Instantaneos = BloqueInstantaneos({{"EN_DEPOSITOS", "2\n1 1 0\n1 1 2"}}); }, "1 1 0\n", 1,
         "plenum 1"},
        {"mean pipes",
         [](CasoPrueba& c) { c.Medios = BloqueMedios({{"EN_TUBOS", "2\n2\n1\n1\n1.0e-01 1 0 \n1\n1\n2.0e-01 1 1 "}}); },
         "1.0e-01 1 0 \n", 3, "pipe 1"},
        {"space-time plenums", [](CasoPrueba& c) { c.EspacioTemporales = "1\n0 2 0\n\n1 1 \n\n0 \n"; }, "0 2 0\n\n", 0,
         "plenum 1"},
        {"external-calculation plenums",
         [&](CasoPrueba& c) { c.CalculosExternos = externos + "0 0\n\n0 2\n1 0\n1 0\n"; }, "0 2\n1 0\n", 1, "plenum 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        CasoPrueba caso = conDeposito();
        c.cambio(caso);
        const std::string texto = caso.Componer();
        // From the line where antes begins, its line ends lead to the second name. "1 1 0\n" has
        // one, so the second name is on the next line. "0 2 0\n\n" has two: it skips the empty
        // list and lands on "1 1 ", where both names share a line and primera is 0.
        const std::size_t segunda = LineaDe(texto, c.antes) + static_cast<std::size_t>(std::count(c.antes.begin(), c.antes.end(), '\n'));
        // Two names on one line get the single text 34150; otherwise the number of the first line
        // goes between 34151 and 34152. For the mean pipes the first name is three lines back, as
        // the pipe's number, its point count and its point take a line each.
        EsperarError("Line " + std::to_string(segunda) + ": " + c.porque +
                     (c.primera == 0 ? LoadStr(34150)
                                     : LoadStr(34151) + std::to_string(segunda - c.primera) + LoadStr(34152)));
        EXPECT_TRUE(Tipos(Importar(texto)).empty());
        ui->CheckBoxes();
    }
    CasoPrueba caso = conDeposito();
    // The section opens with the number of variables and then the number of entries, here 2 and 2:
    // each of the two entries on pipe 1, at 0.25 and at 0.75, selects one variable.
    caso.CalculosExternos = externos + "2 2\n1 2.5e-01 1 0 1 0\n1 7.5e-01 1 1 1 0\n\n0 0\n";
    ui->boxes.clear();
    TfrmDesk* d = Importar(caso.Componer());
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(d->BuscarObjetosPorTipo<TTubo>().at(0)->Sensores.size(), 2u);
}

TEST_F(ImportacionCasoTest, CaseFilesCanBeOpenedLikeProjects)
{
    // Through the Open dialog, then again from the recent list.
    CasoPrueba caso;
    caso.Nodos = "1\n1\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "3");
    Importar(caso.Componer(), "abierto.VETRA");
    const std::string f = Fichero("abierto.VETRA");
    for (int vez = 0; vez < 2; ++vez) {
        // The order of the passes matters. The first opens the file through the dialog and finds
        // it at the front of the recent list, and the second depends on that when it clicks the
        // first recent entry.
        if (vez == 0) {
            // The answer is set before the click, for the dialog asks for it while the click is
            // being handled.
            ui->AnswerOpenFile({f});
            principal->mnuAbrirProyectoClick();
        } else {
            principal->mnuArchivoClick();
            principal->mnuProyecto1Click(principal->mnuProyecto1);
        }
        TfrmDesk* d = principal->DeskActivo();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->NombreFicheroDatos, f) << vez;
        EXPECT_EQ(d->BuscarObjetosPorTipo<TNodoSimple>().size(), 1u) << vez;
        EXPECT_EQ(principal->ProyectosRecientes.front(), f) << vez;
    }

    // Only the last extension decides, in capitals or small letters, so b.vetra.bak is refused.
    // The question is about the name alone: none of these files is written first.
    for (const char* f : {"a.VETRA", "/x/b.vetra", "c.pcs"})
        EXPECT_TRUE(TfrmDesk::PuedeAbrir(f)) << f;
    for (const char* f : {"a.txt", "b.vetra.bak", "c"})
        EXPECT_FALSE(TfrmDesk::PuedeAbrir(f)) << f;
}

} // namespace
