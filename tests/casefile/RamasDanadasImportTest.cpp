// The importer's damaged-file branches, block by block: every count of every block replaced by
// a letter, a negative number and a number larger than the file, and every block cut short,
// each gives one box naming the file and the line under the import caption and an empty desk.
// A block's values are read from that block alone.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "casefile/GestorLecturaFicheros.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::CasoPrueba;
using testsupport::Entrada;
using testsupport::Entradas;

namespace {

// The blocks whose text a damage replaces, with their tags and the positions of the values of
// the base case that are settings or flags rather than counts: those are damaged only by a
// letter (the run's first values and its engine flag, the output mode and the engine entry of
// the mean results, the external-calculation permission).
struct Bloque {
    const char* etiqueta;
    std::string CasoPrueba::*texto;
    std::set<std::size_t> ajustes = {};
};
const Bloque kBloques[] = {
    {"BLOQUE_I", &CasoPrueba::Ejecucion, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"BLOQUE_II", &CasoPrueba::Atmosfera, {0, 1}},
    {"BLOQUE_IV", &CasoPrueba::Tubos},
    {"BLOQUE_V", &CasoPrueba::Uniones},
    {"BLOQUE_VI", &CasoPrueba::Depositos},
    {"BLOQUE_VII", &CasoPrueba::Turbo},
    {"BLOQUE_VIII", &CasoPrueba::Nodos},
    {"BLOQUE_IX", &CasoPrueba::Turbogrupos},
    {"BLOQUE_S", &CasoPrueba::Sensores},
    {"BLOQUE_C", &CasoPrueba::Controladores},
    {"BLOQUE_X", &CasoPrueba::Medios, {0, 4}},
    {"BLOQUE_XI", &CasoPrueba::Instantaneos},
    {"BLOQUE_XII", &CasoPrueba::EspacioTemporales},
    {"BLOQUE_XIV", &CasoPrueba::CalculosExternos, {0}},
};

// The words of a block's text: its values and its tags, a tag whole.
std::vector<std::string> Valores(const std::string& texto)
{
    std::istringstream in(texto);
    std::vector<std::string> v;
    for (std::string s; in >> s;) {
        if (s[0] == '<')
            while (s.back() != '>') {
                std::string resto;
                in >> resto;
                s += " " + resto;
            }
        v.push_back(s);
    }
    return v;
}

bool EsEtiqueta(const std::string& palabra) { return palabra[0] == '<'; }

std::string Unir(const std::vector<std::string>& valores)
{
    std::string t;
    for (const std::string& v : valores)
        t += v + "\n";
    return t;
}

class RamasDanadasImportTest : public testsupport::DeskFixture {
protected:
    std::string Fichero() const { return PathFromQ(dir.filePath("caso.VETRA")); }
    // Opens the text as a case file; returns the number of elements on the new desk.
    std::size_t Importar(const std::string& texto)
    {
        const QString f = dir.filePath("caso.VETRA");
        QFile q(f);
        EXPECT_TRUE(q.open(QIODevice::WriteOnly));
        q.write(texto.data(), static_cast<qint64>(texto.size()));
        q.close();
        auto* d = new TfrmDesk(PathFromQ(f), principal);
        principal->MostrarDesk(d);
        const std::size_t n = d->Objetos().size();
        d->CerrarSinPreguntar();
        return n;
    }
    // The text gives one box naming the file and a line, and a desk that holds nothing of it.
    void Danado(const std::string& texto, const std::string& que)
    {
        SCOPED_TRACE(que);
        ui->boxes.clear();
        ui->ExpectBoxStartingWith(Fichero() + "\nLine ");
        EXPECT_EQ(Importar(texto), 0u);
        ui->CheckBoxes();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(6400));
    }

    QTemporaryDir dir;
};

// The base case imports without a box: the damages below are what the boxes come from.
TEST_F(RamasDanadasImportTest, EveryValueOfEveryBlockDamaged)
{
    ASSERT_EQ(Importar(CasoPrueba().Componer()), 1u);
    ASSERT_TRUE(ui->boxes.empty());
    int probados = 0;
    for (const Bloque& b : kBloques) {
        const std::vector<std::string> valores = Valores(CasoPrueba().*b.texto);
        std::size_t valor = 0;  // the place of the value among the values, tags left out
        for (std::size_t i = 0; i < valores.size(); ++i) {
            if (EsEtiqueta(valores[i]))
                continue;
            const bool ajuste = b.ajustes.count(valor++) == 1;
            for (const char* malo : {"x", "-1", "2000000000"}) {
                if (ajuste && std::string(malo) != "x")
                    continue;
                CasoPrueba caso;
                std::vector<std::string> cambiados = valores;
                cambiados[i] = malo;
                caso.*b.texto = Unir(cambiados);
                Danado(caso.Componer(), std::string(b.etiqueta) + " value " + std::to_string(i) + " = " + malo);
                ++probados;
            }
        }
    }
    EXPECT_GE(probados, 100);
}

// Each block cut after one of its values: the next value is missing.
TEST_F(RamasDanadasImportTest, EveryBlockCutShort)
{
    for (const Bloque& b : kBloques) {
        CasoPrueba caso;
        std::vector<std::string> valores = Valores(caso.*b.texto);
        ASSERT_FALSE(valores.empty()) << b.etiqueta;
        valores.pop_back();
        caso.*b.texto = Unir(valores);
        const std::string texto = caso.Componer();
        // Everything after the block goes with it, so that no later value fills the gap.
        Danado(texto.substr(0, texto.find(std::string("</") + b.etiqueta + ">")), b.etiqueta);
    }
}

// A case with pipes of one and two sections, a wall layer and three nodes, whose base import
// reads cleanly: every value its pipe and node blocks read as a number, replaced by a letter,
// is a damaged file, reported instead.
TEST_F(RamasDanadasImportTest, EveryValueOfThePipeAndNodeBlocksReplacedByALetter)
{
    CasoPrueba base;
    base.Tubos = "2\n" +
                 Entradas("TUBO",
                          {"1 2 2 1 1.0e-05 3.0e+02 2.5e+01 1.2e+00 0.0e+00 \n 1 1.1e+00 0.9e+00 \n2.0e-01 8.0e-01\n"
                           "1.0e-02 0\n0 1 4 5.0e-01\n4.0e-02 1.0e-01 5.0e-02 2.0e-01 6.0e-02 \n"
                           "1.0e+00 5.0e-01 1 8.0e+01\n1\n1 0 7.8e+03 4.6e+02 4.5e+01 2.0e-03 5.0e-01 6.0e-01",
                           "2 3 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n1 3.0e+00 7.0e-01\n3.0e-02 "});
    base.Nodos = "3\n3\n0\n0\n0\n0\n0\n0\n0\n0\n" + Entradas("NODO", {"3", "6\n1.0e+00 2.0e+00", "0\n1.0e+00"});
    base.Coordenadas = "\n\n100 100 0 0\n300 100 0 0\n500 100 0 0\n\n0 0\n600 400\n\n50 50\n";
    ASSERT_EQ(Importar(base.Componer()), 6u);
    ASSERT_TRUE(ui->boxes.empty());
    for (std::string CasoPrueba::*texto : {&CasoPrueba::Tubos, &CasoPrueba::Nodos}) {
        const std::vector<std::string> valores = Valores(base.*texto);
        for (std::size_t i = 0; i < valores.size(); ++i) {
            if (EsEtiqueta(valores[i]))
                continue;
            CasoPrueba caso = base;
            std::vector<std::string> cambiados = valores;
            cambiados[i] = "x";
            caso.*texto = Unir(cambiados);
            const std::string que = (texto == &CasoPrueba::Tubos ? "pipe value " : "node value ") + std::to_string(i);
            SCOPED_TRACE(que);
            ui->boxes.clear();
            ui->ExpectBoxEndingWith(LoadStr(6454));
            Importar(caso.Componer());
            ui->CheckBoxes();
            EXPECT_EQ(ui->boxes.size(), 1u);
        }
    }
}

// The line (from 1) of the text where the first occurrence of what begins.
std::size_t LineaDe(const std::string& texto, const std::string& que, std::size_t desde = 0)
{
    const std::size_t pos = texto.find(que, desde);
    EXPECT_NE(pos, std::string::npos) << que;
    return static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(pos), '\n')) + 1;
}

std::size_t Lineas(const std::string& texto)
{
    return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + (texto.back() == '\n' ? 0 : 1);
}

// A block whose closing tag is missing is begun and not finished: the file is refused at the
// next block's opening tag, naming both lines.
TEST_F(RamasDanadasImportTest, AMissingClosingTagIsRefusedNamingTheLine)
{
    const std::string base = CasoPrueba().Componer();
    for (const Bloque& b : kBloques) {
        SCOPED_TRACE(b.etiqueta);
        std::string texto = base;
        const std::string cierre = std::string("</") + b.etiqueta + ">\n";
        const std::size_t pos = texto.find(cierre);
        texto.erase(pos, cierre.size());
        const std::size_t siguiente = texto.find("<", pos);
        const std::string nombre = texto.substr(siguiente, texto.find_first_of(" >", siguiente) - siguiente) + ">";
        ui->ExpectBox(Fichero() + "\nLine " + std::to_string(LineaDe(texto, "<", pos)) +
                      ": the block <" + b.etiqueta + "> begun at line " +
                      std::to_string(LineaDe(texto, std::string("<") + b.etiqueta + " ")) + " is not finished where " +
                      nombre + " begins.");
        EXPECT_EQ(Importar(texto), 0u);
        ui->CheckBoxes();
    }
}

// A small case with nodes, free text and places, and damaged variants of it: each is refused
// whole, the box naming the file, the line and why, and the new desk holds nothing of it. The
// free text and the places are optional: left out, the case still imports.
TEST_F(RamasDanadasImportTest, DamagedVariantsAreRefusedNamingTheLine)
{
    CasoPrueba base;
    base.Nodos = "4\n3\n0\n0\n1\n0\n0\n0\n0\n0\n" +
                 Entradas("NODO", {"1\n1.500000e+00 3.000000e+01 1.000000e+00 0\n2.500000e-01 7.500000e-01",
                                   "10\n2.000000e+00", "0\n5.000000e-01", "3"});
    base.Texto = "first line\nsecond";
    base.Coordenadas = "\n\n300 200 0 0\n400 210 0 0\n500 220 0 0\n600 230 0 0\n\n\n70 80\n";
    const std::string t = base.Componer();
    ASSERT_EQ(Importar(t), 5u);
    ASSERT_TRUE(ui->boxes.empty());

    auto cambiado = [&t](const std::string& que, const std::string& por) {
        std::string c = t;
        return c.replace(c.find(que), que.size(), por);
    };
    auto hasta = [&t](const std::string& que, std::size_t mas) { return t.substr(0, t.find(que) + mas); };
    const std::string danado = LoadStr(6454);
    const std::string trasNodos = "\" follows the last value of the block <BLOQUE_VIII>.";
    const std::string xiv = hasta("<BLOQUE_XIV", std::string("<BLOQUE_XIV id='VARIABLES ACCESO A CALCULOS EXTERNOS'>\n").size());
    const std::string texto = hasta("second", 3);
    const std::string lugares = hasta("500 220", 4);
    const std::string cero = cambiado("4\n3\n0\n0\n1", "0\n3\n0\n0\n1");
    const std::string menos = cambiado("4\n3\n0\n0\n1", "-1\n3\n0\n0\n1");
    const std::string lejos = cambiado("4\n3\n0\n0\n1", "9999\n3\n0\n0\n1");
    const std::string partido = cambiado("1.500000e+00 3", "1.500000e +00 3");
    const std::string cola = t + "0 0\n";
    const std::string enorme = cambiado("2.000000e+00", "2.500000e+90");
    const std::string sinFin = cambiado("</COORDENADAS>\n</VETRA>\n", "</COORDENADAS>\n");
    const std::string unPuntoMas = cambiado("70 80\n", "70 80\n1 2\n");
    const std::string versionFuera = cambiado("1102\n</BLOQUE_0>\n", "</BLOQUE_0>\n1102\n");
    const struct {
        const char* que;
        std::string texto;
        std::size_t linea;
        std::string porque;
    } casos[] = {
        {"cut in the last block", xiv, Lineas(xiv), "the block <BLOQUE_XIV> begun at line " + std::to_string(Lineas(xiv)) + " is not finished where the file ends."},
        {"cut in the free text", texto, Lineas(texto), "the block <BLOQUE_XV> begun at line " + std::to_string(LineaDe(t, "<BLOQUE_XV")) + " is not finished where the file ends."},
        {"cut in the places", lugares, Lineas(lugares), "the block <COORDENADAS> begun at line " + std::to_string(LineaDe(t, "<COORDENADAS>")) + " is not finished where the file ends."},
        {"no end of the file", sinFin, Lineas(sinFin), "the block <VETRA> begun at line 2 is not finished where the file ends."},
        {"a node count of 0", cero, LineaDe(cero, "<NODO id='1'>"), "\"<NODO id='1'>" + trasNodos},
        {"a node count of -1", menos, LineaDe(menos, "-1\n"), danado},
        {"a node count past the end", lejos, LineaDe(lejos, "9999\n"), danado},
        {"a number split by a blank", partido, LineaDe(partido, "1.500000e +00"), danado},
        {"a place more than the elements", unPuntoMas, LineaDe(unPuntoMas, "1 2\n"), "\"1\" follows the place of the last element."},
        {"the version outside its block", versionFuera, LineaDe(versionFuera, "1102"), "the block <BLOQUE_0> was expected here."},
        {"text after the end", cola, Lineas(cola), "\"0 0\" follows the end of the file."},
        {"2.5e+90 in a float field", enorme, LineaDe(enorme, "2.500000e+90"), "\"2.500000e+90\" is not a number a 32-bit float holds."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ui->boxes.clear();
        ui->ExpectBox(Fichero() + "\nLine " + std::to_string(c.linea) + ": " + c.porque);
        EXPECT_EQ(Importar(c.texto), 0u);
        ui->CheckBoxes();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(6400));
    }

    // Left out, the free text and the places leave the defaults; the file still ends with its
    // end tag.
    const std::string sinLugares = t.substr(0, t.find("<COORDENADAS>")) + "</VETRA>\n";
    const std::string sinTexto = t.substr(0, t.find("<BLOQUE_XV")) + "</VETRA>\n";
    for (const std::string& opcional : {sinLugares, sinTexto}) {
        ui->boxes.clear();
        EXPECT_EQ(Importar(opcional), 5u);
        EXPECT_TRUE(ui->boxes.empty());
    }
}

// The example case with an engine cut after each of its last 340 bytes (its external
// calculation, free text, places and end): every cut is refused with its line, and only the
// file that lacks no more than its last line end is taken.
TEST_F(RamasDanadasImportTest, EveryCutOfTheExampleCaseEndIsRefused)
{
    QFile f(QStringLiteral(QUARIX_TEST_DATA_DIR "/caso-motor.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string entero = f.readAll().toStdString();
    ASSERT_GT(entero.size(), 340u);
    TfrmDesk* desk = NuevoDesk();
    const std::size_t antes = desk->Objetos().size();
    int tomados = 0;
    for (std::size_t corte = entero.size() - 340; corte < entero.size(); ++corte) {
        SCOPED_TRACE(corte);
        const bool completo = corte == entero.size() - 1;
        if (!completo)
            ui->ExpectBoxStartingWith("Line ");
        const bool tomado = TGestorLecturaFicheros::Importar(entero.substr(0, corte), desk);
        ui->CheckBoxes();
        EXPECT_EQ(tomado, completo);
        if (!tomado) {
            EXPECT_EQ(desk->Objetos().size(), antes);
        }
        tomados += tomado;
    }
    EXPECT_EQ(tomados, 1);
}

} // namespace
