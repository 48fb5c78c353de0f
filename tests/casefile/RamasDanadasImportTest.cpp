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
#include <tuple>
#include <vector>

#include "CasoCompleto.h"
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

// The text with line n (from 1), which must read antes, made despues; nullptr deletes it.
std::string Cambiado(const std::string& t, std::size_t n, const std::string& antes, const char* despues)
{
    std::size_t inicio = 0;
    for (std::size_t i = 1; i < n; ++i)
        inicio = t.find('\n', inicio) + 1;
    const std::size_t fin = t.find('\n', inicio);
    EXPECT_EQ(t.substr(inicio, fin - inicio), antes) << "line " << n;
    std::string c = t;
    if (despues)
        return c.replace(inicio, fin - inicio, despues);
    return c.erase(inicio, fin - inicio + 1);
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
        {"a place more than the elements", unPuntoMas, LineaDe(unPuntoMas, "70 80\n"),
         "the coordinates section gives 2 places, on lines " + std::to_string(LineaDe(unPuntoMas, "70 80\n")) + " to " +
             std::to_string(LineaDe(unPuntoMas, "1 2\n")) +
             ", where the run settings, the engine, the turbo groups and the control elements number 1: each element "
             "has its place on a line of its own."},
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

// The example case files, each with one number changed (or one line of its places deleted or
// doubled, or an entry added with its count): a number naming an element the file does not
// hold, of each kind the file names by number, a count that is not what it counts, a number
// named twice where the format pairs numbers one to one, and what the file says twice in two
// ways, are refused at the line that holds it, one box and no desk; the value "none" where the
// format gives one, and every element the files name, are taken.
TEST_F(RamasDanadasImportTest, ChangedNumbersOfTheExampleCasesAreRefusedNamingTheLine)
{
    auto leer = [](const char* nombre) {
        QFile f(QString::fromLatin1(QUARIX_TEST_DATA_DIR "/") + QString::fromLatin1(nombre));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
        return f.readAll().toStdString();
    };
    const std::string motor = leer("caso-motor.VETRA"), sinMotor = leer("caso-sin-motor.VETRA"),
                      direccional = leer("caso-direccional.VETRA");
    const auto cambiado = Cambiado;
    const std::string noHay = LoadStr(34100);
    auto cuenta = [](const char* leida, const char* que, const char* hay) {
        return std::string("\"") + leida + "\" counts the " + que + ", but the file holds " + hay + " of them.";
    };
    const std::string nodos = "of the nodes block";
    auto dosVeces = [](const std::string& que) { return que + " is named twice here: each is named once in its list."; };
    auto yaEn = [](const std::string& que, std::size_t linea) {
        return que + " is named here and at line " + std::to_string(linea) + " already: each is named once in its list.";
    };
    auto lugares = [](std::size_t hay, std::size_t desde, const std::string& donde, std::size_t cuantos) {
        return "the coordinates section gives " + std::to_string(hay) + " places, on lines " + std::to_string(desde) +
               " to " + std::to_string(desde + hay - 1) + ", where " + donde + " number " + std::to_string(cuantos) +
               ": each element has its place on a line of its own.";
    };
    auto lineaDe = [](const std::string& t, const char* que) { return LineaDe(t, que); };
    auto entrada = [](const std::string& leido, int lugar, const std::string& bloque) {
        return leido + " numbers this entry, but it is entry " + std::to_string(lugar) + " of the " + bloque + ".";
    };
    auto tipo = [](const std::string& leido, const std::string& escrito) {
        return "\"" + leido + "\" is the type of this tag, but this entry's is \"" + escrito +
               "\": a turbine's, a venturi's or a directional union's tag gives its number as its entry does.";
    };
    auto medio = [](const std::string& leido, const std::string& calculado) {
        return "\"" + leido + "\" is this valve's mean swirl coefficient, but its lifts and swirl table give \"" +
               calculado + "\": the file gives the mean they work out, to the rounding of their printed digits.";
    };
    const char* tablaConstante = "2.500000e-01 2.500000e-01 2.500000e-01 ";
    const char* tablaCreciente = "1.000000e-01 3.000000e-01 6.000000e-01 ";
    const char* levantamientos = "5.000000e-01 1.000000e+00 1.500000e+00 2.000000e+00 2.500000e+00 3.000000e+00 "
                                 "3.500000e+00 4.000000e+00 3.500000e+00 2.500000e+00 ";
    const char* levantamientoEditado = "5.000000e+00 1.000000e+00 1.500000e+00 2.000000e+00 2.500000e+00 "
                                       "3.000000e+00 3.500000e+00 4.000000e+00 3.500000e+00 2.500000e+00 ";
    const struct {
        const std::string* texto;
        std::size_t linea;
        const char* antes;
        const char* despues;
        std::string porque;     // empty: taken
        std::size_t nombrada;  // the line the box names, when not the line changed
        // A second line changed with it (an entry added with its count).
        std::size_t linea2 = 0;
        const char* antes2 = nullptr;
        const char* despues2 = nullptr;
    } casos[] = {
        // Control links: the engine's, a cylinder's, a throttle valve's, a turbine's; the inputs
        // of a PID controller, a 1-D table and a decisor; the turbo group's compressor and plenum.
        // A link names a control element: 0 is none, which the writer gives as no link at all.
        {&motor, 50, "0 2", "0 7", "control element 7" + noHay, 0},
        {&motor, 50, "0 2", "0 0", "control element 0" + noHay, 0},
        {&motor, 216, "0 1", "0 0", "control element 0" + noHay, 0},
        {&motor, 305, "0 1", "0 0", "control element 0" + noHay, 0},
        {&direccional, 200, "1", "4", "control element 4" + noHay, 0},
        {&direccional, 203, "2", "3", "sensor 3" + noHay, 0},
        {&motor, 54, "0 1", "0 3", "control element 3" + noHay, 0},
        {&motor, 216, "0 1", "0 7", "control element 7" + noHay, 0},
        {&motor, 305, "0 1", "0 9", "control element 9" + noHay, 0},
        {&motor, 513, "1", "7", "sensor 7" + noHay, 0},
        {&motor, 523, "2", "3", "sensor 3" + noHay, 0},
        {&motor, 489, "1.200000e+05 0 1.200000e-04 1 1 1 1 0", "1.200000e+05 0 1.200000e-04 1 7 1 1 0",
         "compressor 7" + noHay, 0},
        {&motor, 490, "4 </TURBOGRUPO>", "9 </TURBOGRUPO>", "plenum 9" + noHay, 0},
        // What else picks an element by number: the sensors' pipe and plenum, the engine's pipe,
        // the firing order, a connection's cylinder and plenum, a compressor's plenum, a
        // venturi's connection.
        {&motor, 497, "1 1 2 1.250000e-01", "1 1 99 1.250000e-01", "pipe 99" + noHay, 0},
        {&motor, 501, "2 2 2", "2 2 9", "plenum 9" + noHay, 0},
        {&motor, 23, "0 2.500000e-05 9.800000e-01 4.250000e+07 8.300000e+02 2",
         "0 2.500000e-05 9.800000e-01 4.250000e+07 8.300000e+02 99", "pipe 99" + noHay, 0},
        {&motor, 48, "1 1 3 4 2 ", "1 1 3 9 2 ", "cylinder 9" + noHay, 0},
        {&motor, 398, "1", "9", "cylinder 9" + noHay, 0},
        {&motor, 362, "1", "9", "plenum 9" + noHay, 0},
        {&motor, 313, "0 1 1", "0 1 9", "plenum 9" + noHay, 0},
        {&sinMotor, 106, "2 6 7 8 2.500000e+00 8.750000e-01 6.250000e-02", "2 6 7 9 2.500000e+00 8.750000e-01 6.250000e-02",
         "connection 9" + noHay, 0},
        // Numbers the format pairs one to one, named twice: a venturi's and a directional union's
        // connections, the firing order, a compressor's own number and its turbo group's; every
        // entry of the connections block named by a node, each node giving its own number.
        {&sinMotor, 106, "2 6 7 8 2.500000e+00 8.750000e-01 6.250000e-02", "2 7 7 8 2.500000e+00 8.750000e-01 6.250000e-02",
         dosVeces("connection 7"), 0},
        {&direccional, 101, "2 6 7 8 8.500000e-01 1.250000e+01 4.000000e+01 7.500000e-01 1.500000e+01 4.550000e+01",
         "2 6 8 8 8.500000e-01 1.250000e+01 4.000000e+01 7.500000e-01 1.500000e+01 4.550000e+01", dosVeces("connection 8"), 0},
        {&direccional, 101, "2 6 7 8 8.500000e-01 1.250000e+01 4.000000e+01 7.500000e-01 1.500000e+01 4.550000e+01",
         "2 6 7 4 8.500000e-01 1.250000e+01 4.000000e+01 7.500000e-01 1.500000e+01 4.550000e+01",
         "connection 4 is named here, but it is not on this plenum (plenum 2): the line names the three connections of its own plenum.", 0},
        {&sinMotor, 106, "2 6 7 8 2.500000e+00 8.750000e-01 6.250000e-02", "1 6 7 8 2.500000e+00 8.750000e-01 6.250000e-02",
         "\"1\" names the plenum of this line, but it stands in the entry of plenum 2.", 0},
        {&sinMotor, 103, "1", "2", "\"2\" numbers this venturi, but it is venturi 1 of the plenums block.", 0},
        {&motor, 48, "1 1 3 4 2 ", "1 1 3 4 3 ", dosVeces("cylinder 3"), 0},
        {&motor, 357, "1", "2", "compressor 2 belongs to no turbo group: the turbo group at line 489 names compressor 1.", 0},
        {&motor, 369, "2", "1", "the entry 2 of the connections block is named by no connection node: its data would be lost.",
         lineaDe(motor, "<VALVULA id='2'")},
        {&sinMotor, 146, "5", "4", "the entry 5 of the connections block is named by no connection node: its data would be lost.",
         lineaDe(sinMotor, "<VALVULA id='5'")},
        {&motor, 367, "5", "4", "\"4\" numbers the connection of node 5: a connection node gives its own number.", 0},
        // With a damaged value after it, the fault noted at the earlier line is the one named.
        {&motor, 490, "4 </TURBOGRUPO>", "x </TURBOGRUPO>",
         "\"4\" numbers the connection of node 5: a connection node gives its own number.", 367, 367, "5", "4"},
        // What the file says twice: a turbine's case code and its stator connections, its own
        // number and its turbo group's.
        {&motor, 290, "2", "3", "\"3\" is the code of a twin-entry turbine, with two stator connections or more, but this one has 1.", 0},
        {&motor, 291, "1", "2", "\"2\" numbers this turbine, but the turbo group at line 489 numbers it 1.", 0},
        // Mean results of every kind the files request.
        {&motor, 532, "11", "99", "pipe 99" + noHay, 0},
        {&motor, 539, "2 2 4 27 ", "9 2 4 27 ", "cylinder 9" + noHay, 0},
        {&motor, 550, "1 1 0 ", "2 1 0 ", "turbo group 2" + noHay, 0},
        {&motor, 555, "1 1 2 ", "7 1 2 ", "compressor 7" + noHay, 0},
        {&motor, 560, "1 2 1 5 ", "9 2 1 5 ", "turbine 9" + noHay, 0},
        {&motor, 580, "2 1 1 ", "3 1 1 ", "sensor 3" + noHay, 0},
        {&motor, 584, "1 2 0 3 ", "3 1 0 ", "control element 3" + noHay, 0},
        {&sinMotor, 201, "1 2 0 2 ", "9 2 0 2 ", "plenum 9" + noHay, 0},
        {&sinMotor, 218, "5 1 1 ", "9 1 1 ", "connection 9" + noHay, 0},
        {&sinMotor, 227, "1 2 1 4 ", "2 2 1 4 ", "venturi 2" + noHay, 0},
        // Instantaneous results: a connection names a connection node, not another node.
        {&motor, 591, "4 3 0 13 29 ", "5 3 0 13 29 ", "cylinder 5" + noHay, 0},
        {&motor, 596, "2 1 0 ", "9 1 0 ", "plenum 9" + noHay, 0},
        {&motor, 610, "5 1 0 ", "1 1 0 ", "connection 1" + noHay, 0},
        {&motor, 623, "1 1 0 ", "9 1 0 ", "turbine 9" + noHay, 0},
        {&motor, 646, "2 1 0 ", "9 1 0 ", "control element 9" + noHay, 0},
        {&sinMotor, 254, "4 1 5.000000e-02 3 0 8 14 ", "9 1 5.000000e-02 3 0 8 14 ", "pipe 9" + noHay, 0},
        // Space-time lists; a count that is not its list's leaves its line short.
        {&sinMotor, 303, "2 ", "3 ", "plenum 3" + noHay, 0},
        {&sinMotor, 304, "3 4 ", "9 4 ", "pipe 9" + noHay, 0},
        {&sinMotor, 304, "3 4 ", "0 4 ", "pipe 0" + noHay, 0},
        {&sinMotor, 301, "0 1 2", "0 0 2", LoadStr(33406), 303},
        // An element named twice in one group, each group of every results block.
        {&sinMotor, 201, "1 2 0 2 ", "1 2 0 2 \n1 1 1", yaEn("plenum 1", 201), 202, 200, "1", "2"},
        {&motor, 596, "2 1 0 ", "2 1 0 \n2 1 1", yaEn("plenum 2", 596), 597, 595, "1", "2"},
        {&motor, 539, "2 2 4 27 ", "2 2 4 27 \n2 1 4", yaEn("cylinder 2", 539), 540, 538, "1", "2"},
        {&sinMotor, 303, "2 ", "2 2 ", dosVeces("plenum 2"), 0, 301, "0 1 2", "0 2 2"},
        // The counts of the plenums, nodes and turbo group blocks.
        {&motor, 271, "1", "2", cuenta("2", "turbines of the plenums block", "1"), 0},
        {&motor, 272, "0", "1", cuenta("1", "venturis of the plenums block", "0"), 0},
        {&motor, 273, "0", "1", cuenta("1", "directional unions of the plenums block", "0"), 0},
        {&sinMotor, 94, "1", "0", cuenta("0", "venturis of the plenums block", "1"), 0},
        {&motor, 338, "2", "3", cuenta("3", ("simple nodes " + nodos).c_str(), "2"), 0},
        {&motor, 339, "0", "1", cuenta("1", ("pressure-pulse nodes " + nodos).c_str(), "0"), 0},
        {&motor, 340, "21", "1", cuenta("1", ("connections on a plenum or a cylinder " + nodos).c_str(), "21"), 0},
        {&motor, 340, "21", "91", cuenta("91", ("connections on a plenum or a cylinder " + nodos).c_str(), "21"), 0},
        {&motor, 341, "0", "1", cuenta("1", ("pressure-loss nodes " + nodos).c_str(), "0"), 0},
        {&motor, 342, "0", "1", cuenta("1", ("screw compressors " + nodos).c_str(), "0"), 0},
        {&motor, 343, "0", "1", cuenta("1", ("injection ends " + nodos).c_str(), "0"), 0},
        {&motor, 344, "0", "1", cuenta("1", ("connections between plenums " + nodos).c_str(), "0"), 0},
        {&motor, 345, "0", "1", cuenta("1", ("compressor inlets " + nodos).c_str(), "0"), 0},
        {&motor, 346, "0", "1", cuenta("1", ("static-pressure inlets " + nodos).c_str(), "0"), 0},
        {&sinMotor, 115, "4", "3", cuenta("3", ("simple nodes " + nodos).c_str(), "4"), 0},
        {&motor, 489, "1.200000e+05 0 1.200000e-04 1 1 1 1 0", "1.200000e+05 0 1.200000e-04 0 1 1 1 0",
         cuenta("0", "compressors of the turbo group", "1"), 0},
        // A place deleted or doubled, which would move every later element to its neighbour's
        // place, is refused at the first place of its part, naming its lines; a place line that
        // holds too many values or a word that is no number, at its line.
        {&motor, 667, "600 350", nullptr, lugares(3, 666, "the cylinders", 4), 666},
        {&motor, 667, "600 350", "600 350\n600 350", lugares(5, 666, "the cylinders", 4), 666},
        {&sinMotor, 326, "1000 200 0 0", nullptr, lugares(8, 325, "the nodes", 9), 325},
        {&sinMotor, 326, "1000 200 0 0", "1000 200 0 0\n1000 200 0 0", lugares(10, 325, "the nodes", 9), 325},
        {&motor, 716, "1100 60", nullptr,
         lugares(6, 714, "the run settings, the engine, the turbo groups and the control elements", 7), 714},
        {&sinMotor, 325, "100 200 0 0", "100 200 0 0 5", "\"5\"" + LoadStr(33405), 0},
        {&sinMotor, 322, "300 200", "300x 200", LoadStr(6454), 0},
        // An entry's tag numbers it by its place in its block, a turbine's, a venturi's and a
        // directional union's in its type as its entry does.
        {&motor, 71, "<TUBO id='2'>", "<TUBO id='3'>", entrada("\"3\"", 2, "pipes block"), 0},
        {&motor, 71, "<TUBO id='2'>", "<TUBO id='2x'>", entrada("\"2x\"", 2, "pipes block"), 0},
        {&motor, 219, "<VALVULA id='3' type='Nodo a deposito'>", "<VALVULA id='0' type='Nodo a deposito'>",
         entrada("\"0\"", 3, "connections block"), 0},
        {&motor, 284, "<DEPOSITO id='3' type='Volumen constante'>", "<DEPOSITO id='x' type='Volumen constante'>",
         entrada("\"x\"", 3, "plenums block"), 0},
        {&motor, 284, "<DEPOSITO id='3' type='Volumen constante'>", "<DEPOSITO type='Volumen constante'>",
         entrada("\"\"", 3, "plenums block"), 0},
        {&motor, 312, "<COMPRESOR id='1'>", "<COMPRESOR id='2'>", entrada("\"2\"", 1, "turbocompressor block"), 0},
        {&motor, 359, "<NODO id='4' type='UNION A DEPOSITO'>", "<NODO id='5' type='UNION A DEPOSITO'>",
         entrada("\"5\"", 4, "nodes block"), 0},
        {&motor, 488, "<TURBOGRUPO id='1'>", "<TURBOGRUPO id='2'>", entrada("\"2\"", 1, "turbo group block"), 0},
        {&motor, 500, "<SENSOR id='2'>", "<SENSOR id='1'>", entrada("\"1\"", 2, "sensors block"), 0},
        {&motor, 507, "<CONTROLADOR id='1'>", "<CONTROLADOR id='2'>",
         "\"2\" numbers this PID controller, but it is PID controller 1 of the controllers block.", 0},
        {&motor, 515, "<TABLA1D id='1'>", "<TABLA1D id='-1'>",
         "\"-1\" numbers this 1-D table, but it is 1-D table 1 of the controllers block.", 0},
        {&direccional, 197, "<DECISOR id='1'>", "<DECISOR id='3'>",
         "\"3\" numbers this decisor, but it is decisor 1 of the controllers block.", 0},
        {&motor, 34, "<FQL id='1'>", "<FQL id='2'>", "\"2\" numbers this law, but it is law 1 of the heat release laws.", 0},
        {&motor, 289, "<DEPOSITO id='4' type='Turbina 1'>", "<DEPOSITO id='4' type='Turbina 2'>",
         tipo("Turbina 2", "Turbina 1"), 0},
        {&sinMotor, 101, "<DEPOSITO id='2' type='Venturi 1'>", "<DEPOSITO id='2' type='Venturi 2'>",
         tipo("Venturi 2", "Venturi 1"), 0},
        {&direccional, 97, "<DEPOSITO id='2' type='Union direccional 2'>", "<DEPOSITO id='2' type='Union direccional'>",
         tipo("Union direccional", "Union direccional 2"), 0},
        // A heat release law with fewer Wiebe functions than the first.
        {&motor, 42, "2", "1",
         "\"1\" counts this law's Wiebe functions, but the first law has 2: every law has one for each phase of the "
         "combustion, as many as the first.",
         0, 44, "9.000000e-01 6.900000e+00 1.500000e-01 7.500000e+01 1.200000e+01", nullptr},
        // ... and with more.
        {&motor, 42, "2", "3",
         "\"3\" counts this law's Wiebe functions, but the first law has 2: every law has one for each phase of the "
         "combustion, as many as the first.",
         0, 44, "9.000000e-01 6.900000e+00 1.500000e-01 7.500000e+01 1.200000e+01",
         "9.000000e-01 6.900000e+00 1.500000e-01 7.500000e+01 1.200000e+01\n"
         "1.000000e+00 6.900000e+00 5.000000e-02 9.000000e+01 2.000000e+01"},
        // A cam valve's mean swirl coefficient, which its lifts and swirl table give to the
        // rounding of their printed digits: a mean a few units off in its last digit, as a writer
        // working from values held with more digits gives, is taken; one further off is refused,
        // as is one whose lift was edited by hand (past the table's end, where the swirl is 0).
        {&motor, 225, "2.500000e-01", "3.000000e-01", medio("3.000000e-01", "2.500000e-01"), 0},
        {&motor, 225, "2.500000e-01", "3.437502e-01", "", 0, 231, tablaConstante, tablaCreciente},
        {&motor, 225, "2.500000e-01", "3.437520e-01", medio("3.437520e-01", "3.437500e-01"), 0, 231, tablaConstante,
         tablaCreciente},
        {&motor, 226, levantamientos, levantamientoEditado, medio("2.500000e-01", "2.291667e-01"), 225},
        // "None" is taken: an unlinked PID input.
        {&motor, 513, "1", "0", "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.linea) + ": " + (c.despues ? c.despues : "deleted"));
        // The entry's line first: the count's, before it, keeps its number.
        std::string texto = cambiado(*c.texto, c.linea, c.antes, c.despues);
        if (c.linea2 != 0)
            texto = cambiado(texto, c.linea2, c.antes2, c.despues2);
        ui->boxes.clear();
        if (c.porque.empty()) {
            EXPECT_GT(Importar(texto), 0u);
            ui->CheckBoxes();
            continue;
        }
        ui->ExpectBox(Fichero() + "\nLine " + std::to_string(c.nombrada ? c.nombrada : c.linea) + ": " + c.porque);
        EXPECT_EQ(Importar(texto), 0u);
        ui->CheckBoxes();
        EXPECT_EQ(ui->boxes.size(), 1u);
        if (!ui->boxes.empty()) {
            EXPECT_EQ(ui->boxes[0].caption, LoadStr(6400));
        }
    }
    // Unchanged, both are taken.
    for (const std::string* t : {&motor, &sinMotor}) {
        ui->boxes.clear();
        EXPECT_GT(Importar(*t), 0u);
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

// The network of every element kind, with a number changed where the examples hold nothing
// like it: a variable named twice in an entry of each external-calculation section (each code
// carries its own gain and time constant, which the second would replace), a cylinder named
// twice in the cylinders section, a screw compressor's own number that is not its place, two
// turbo groups numbering one turbine, and a twin-entry turbine's code. Each is refused at its
// line naming what it disagrees with; the file itself, a twin-entry turbine on its two stator
// connections included, is taken.
TEST_F(RamasDanadasImportTest, ValuesNamedTwiceAndOwnNumbersOfEveryKindAreRefusedNamingTheLine)
{
    TfrmDesk* red = NuevoDesk();
    testsupport::CasoCompleto(red);
    const std::string completo = testsupport::TextoCasoCompleto(red, *ui);
    ASSERT_FALSE(completo.empty());
    red->CerrarSinPreguntar();
    ui->boxes.clear();
    ASSERT_GT(Importar(completo), 0u);
    ASSERT_TRUE(ui->boxes.empty()) << ui->boxes[0].text;
    const std::size_t xiv = LineaDe(completo, "<BLOQUE_XIV");
    const std::size_t grupo3 = LineaDe(completo, "<TURBOGRUPO id='3'>");
    auto dosVeces = [](int codigo) {
        return "variable code " + std::to_string(codigo) + " is named twice here: each is named once in its list.";
    };
    auto tornillo = [](const char* leido, int lugar) {
        return std::string("\"") + leido + "\" numbers this screw compressor, but it is screw compressor " +
               std::to_string(lugar) + " of the nodes block.";
    };
    const std::string x1 = "1.000000e-03 2.000000e-01", x2 = "2.500000e+00 6.250000e-02";
    auto despues = [](const std::string& que, const std::string& anterior) {
        return que + " stands after " + anterior +
               ": this list goes in ascending order, the order in which its signals reach the external calculation.";
    };
    const struct {
        std::size_t linea;
        std::string antes, despues;
        std::string porque;
        // Further lines changed with it.
        std::vector<std::tuple<std::size_t, std::string, std::string>> otras = {};
        std::size_t nombrada = 0;  // the line the box names, when not the line changed
    } casos[] = {
        // Each external-calculation section: pipes, plenums, turbo groups, turbines, cylinders,
        // venturis, the engine, the connections between plenums.
        {xiv + 9, "2 1.250000e-01 2  0 1.500000e+00 0.000000e+00 15 2.000000e+00 5.000000e-01",
         "2 1.250000e-01 2  0 1.500000e+00 0.000000e+00 0 2.000000e+00 5.000000e-01", dosVeces(0)},
        {xiv + 14, "1 2  0 3.000000e+00 1.000000e-02 13 1.000000e+00 2.000000e-02",
         "1 2  13 3.000000e+00 1.000000e-02 13 1.000000e+00 2.000000e-02", dosVeces(13)},
        {xiv + 18, "2 1  0 " + x1, "2 2  0 " + x1 + " 0 " + x1, dosVeces(0), {{xiv + 17, "2 2", "3 2"}}},
        {xiv + 22, "3 2  0 5.000000e-01 2.500000e-01 1 7.500000e-01 1.250000e-01",
         "3 2  1 5.000000e-01 2.500000e-01 1 7.500000e-01 1.250000e-01", dosVeces(1)},
        {xiv + 26, "2 2  0 1.000000e+00 1.000000e-03 3 5.000000e+00 1.000000e-01",
         "2 2  3 1.000000e+00 1.000000e-03 3 5.000000e+00 1.000000e-01", dosVeces(3)},
        {xiv + 30, "2 2  2 4.000000e+00 1.250000e-01 5 4.500000e+00 0.000000e+00",
         "2 2  2 4.000000e+00 1.250000e-01 2 4.500000e+00 0.000000e+00", dosVeces(2)},
        {xiv + 33, "2  0 2.000000e+00 0.000000e+00 2 2.500000e+00 5.000000e-02",
         "2  0 2.000000e+00 0.000000e+00 0 2.500000e+00 5.000000e-02", dosVeces(0)},
        {xiv + 35, "58 1  0 " + x2, "58 2  0 " + x2 + " 0 " + x2, dosVeces(0), {{xiv + 34, "2 2", "3 2"}}},
        // A turbine and a connection named twice in their sections: one entry's signals would
        // replace the other's.
        {xiv + 23, "2 2  0 5.000000e-01 2.500000e-01 1 7.500000e-01 1.250000e-01",
         "3 2  0 5.000000e-01 2.500000e-01 1 7.500000e-01 1.250000e-01",
         "turbine 3 is named here and at line " + std::to_string(xiv + 22) + " already: each is named once in its list."},
        {xiv + 36, "14 1  0 " + x2, "58 1  0 " + x2,
         "node-to-plenum connection 58 is named here and at line " + std::to_string(xiv + 35) +
             " already: each is named once in its list."},
        // A cylinder named twice in its section.
        {xiv + 27, "1 2  0 1.000000e+00 1.000000e-03 3 5.000000e+00 1.000000e-01",
         "2 2  0 1.000000e+00 1.000000e-03 3 5.000000e+00 1.000000e-01",
         "cylinder 2 is named here and at line " + std::to_string(xiv + 26) + " already: each is named once in its list."},
        // A screw compressor is numbered by its place among the screw compressors.
        {LineaDe(completo, "<NODO id='37'") + 2, "1", "0", tornillo("0", 1)},
        {LineaDe(completo, "<NODO id='37'") + 2, "1", "-1", tornillo("-1", 1)},
        {LineaDe(completo, "<NODO id='37'") + 2, "1", "2", tornillo("2", 1)},
        {LineaDe(completo, "<NODO id='38'") + 2, "2", "3", tornillo("3", 2)},
        // Two turbo groups numbering turbine 1, the second turbine's plenum saying so too.
        {LineaDe(completo, "<TURBOGRUPO id='2'>") + 1, "9.000000e+04 1 1 1 1 2 1", "9.000000e+04 1 1 1 1 1 1",
         "turbine 1 is named here and at line " + std::to_string(LineaDe(completo, "<TURBOGRUPO id='1'>") + 1) +
             " already: each is named once in its list.",
         {{LineaDe(completo, "<DEPOSITO id='5'"), "<DEPOSITO id='5' type='Turbina 2'>", "<DEPOSITO id='5' type='Turbina 1'>"},
          {LineaDe(completo, "<DEPOSITO id='5'") + 2, "2", "1"}}},
        // A turbo group added by hand (with its place) naming the compressor of another.
        {LineaDe(completo, "\n1300 150\n", completo.find("<COORDENADAS>")) + 1, "1300 150", "1300 150\n1250 150",
         "compressor 2 is named here and at line " + std::to_string(grupo3 + 1) +
             " already: each is named once in its list.",
         {{grupo3 + 2, "4 </TURBOGRUPO>",
           "4 </TURBOGRUPO>\n<TURBOGRUPO id='4'>\n1.200000e+05 0 1.000000e-04 1 2 0 0 0\n0 </TURBOGRUPO>"},
          {LineaDe(completo, "<BLOQUE_IX") + 1, "3", "4"}},
         grupo3 + 4},
        // The sections the writer keeps in ascending order (pipes, plenums, turbo groups), and an
        // entry's variables, given in another: the order in which the signals reach the
        // external calculation.
        {xiv + 9, "2 1.250000e-01 2  0 1.500000e+00 0.000000e+00 15 2.000000e+00 5.000000e-01",
         "3 1.250000e-01 2  0 1.500000e+00 0.000000e+00 15 2.000000e+00 5.000000e-01", despues("pipe 2", "pipe 3"),
         {}, xiv + 10},
        {xiv + 14, "1 2  0 3.000000e+00 1.000000e-02 13 1.000000e+00 2.000000e-02",
         "3 2  0 3.000000e+00 1.000000e-02 13 1.000000e+00 2.000000e-02", despues("plenum 2", "plenum 3"), {}, xiv + 15},
        {xiv + 19, "3 1  0 " + x1, "1 1  0 " + x1, despues("turbo group 1", "turbo group 2")},
        {xiv + 30, "2 2  2 4.000000e+00 1.250000e-01 5 4.500000e+00 0.000000e+00",
         "2 2  5 4.500000e+00 0.000000e+00 2 4.000000e+00 1.250000e-01",
         despues("variable code 2", "variable code 5")},
        // The connections section in an order no desk gives with the connections block's: the
        // data of connection 58's entry come first there.
        {xiv + 35, "58 1  0 " + x2, "14 1  0 " + x2,
         "node-to-plenum connection 14 is named here before node-to-plenum connection 58, whose data the connections "
         "block gives first: no desk lists its connections so.",
         {{xiv + 36, "14 1  0 " + x2, "58 1  0 " + x2}}},
        // The twin-entry turbine's code: its two stator connections make it twin-entry.
        {LineaDe(completo, "<DEPOSITO id='5'") + 1, "3", "2",
         "\"2\" is the code of a turbine with fewer than two stator connections, but this one has 2."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.linea) + ": " + c.despues);
        std::string texto = Cambiado(completo, c.linea, c.antes, c.despues.c_str());
        for (const auto& [linea, antes, despues] : c.otras)
            texto = Cambiado(texto, linea, antes, despues.c_str());
        ui->boxes.clear();
        ui->ExpectBox(Fichero() + "\nLine " + std::to_string(c.nombrada ? c.nombrada : c.linea) + ": " + c.porque);
        EXPECT_EQ(Importar(texto), 0u);
        ui->CheckBoxes();
    }
}

} // namespace
