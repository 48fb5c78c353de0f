// The importer's damaged-file branches, block by block: every count of every block replaced by
// a letter, a negative number and a number larger than the file, and every block cut short,
// each gives the one "damaged" box under the import caption and a desk that holds at most the
// run settings. The tags are not read: a missing closing tag changes nothing.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::CasoPrueba;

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

std::vector<std::string> Valores(const std::string& texto)
{
    std::istringstream in(texto);
    std::vector<std::string> v;
    for (std::string s; in >> s;)
        v.push_back(s);
    return v;
}

std::string Unir(const std::vector<std::string>& valores)
{
    std::string t;
    for (const std::string& v : valores)
        t += v + "\n";
    return t;
}

class RamasDanadasImportTest : public testsupport::DeskFixture {
protected:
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
    // The text gives exactly the damaged-file box, and a desk with at most the run settings.
    void Danado(const std::string& texto, const std::string& que)
    {
        SCOPED_TRACE(que);
        ui->boxes.clear();
        ui->ExpectBox(LoadStr(6454));
        EXPECT_LE(Importar(texto), 1u);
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
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const bool ajuste = b.ajustes.count(i) == 1;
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
// reads cleanly (two pipes name ends that do not exist, which only the building reports):
// every value its pipe and node blocks read as a number, replaced by a letter, is a damaged
// file, reported instead.
TEST_F(RamasDanadasImportTest, EveryValueOfThePipeAndNodeBlocksReplacedByALetter)
{
    CasoPrueba base;
    base.Tubos = "4\n"
                 "1 2 2 1 1.0e-05 3.0e+02 2.5e+01 1.2e+00 0.0e+00 \n 1 1.1e+00 0.9e+00 \n2.0e-01 8.0e-01\n"
                 "1.0e-02 0\n0 1 4 5.0e-01\n4.0e-02 1.0e-01 5.0e-02 2.0e-01 6.0e-02 \n"
                 "1.0e+00 5.0e-01 1 8.0e+01\n1\n1 0 7.8e+03 4.6e+02 4.5e+01 2.0e-03 5.0e-01 6.0e-01\n"
                 "2 9 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n2 9.0e-01\n3.0e-02 \n"
                 "2 3 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n1 3.0e+00 7.0e-01\n3.0e-02 \n"
                 "7 8 0 1 0 0 0 1 0 \n 0 1 1 \n0 1\n1.0e-02 2\n2 9.0e-01\n3.0e-02 ";
    base.Nodos = "3\n3\n0\n0\n0\n0\n0\n0\n0\n0\n3\n6\n1.0e+00 2.0e+00\n0\n1.0e+00";
    base.Coordenadas = "\n\n100 100 0 0\n300 100 0 0\n500 100 0 0\n\n0 0\n0 0\n600 400\n0 0\n\n50 50\n";
    ui->ExpectBox(LoadStr(6456) + " 2, 4");
    ASSERT_EQ(Importar(base.Componer()), 6u);
    ui->CheckBoxes();
    for (std::string CasoPrueba::*texto : {&CasoPrueba::Tubos, &CasoPrueba::Nodos}) {
        const std::vector<std::string> valores = Valores(base.*texto);
        for (std::size_t i = 0; i < valores.size(); ++i) {
            CasoPrueba caso = base;
            std::vector<std::string> cambiados = valores;
            cambiados[i] = "x";
            caso.*texto = Unir(cambiados);
            const std::string que = (texto == &CasoPrueba::Tubos ? "pipe value " : "node value ") + std::to_string(i);
            SCOPED_TRACE(que);
            ui->boxes.clear();
            ui->ExpectBox(LoadStr(6454));
            Importar(caso.Componer());
            ui->CheckBoxes();
            EXPECT_EQ(ui->boxes.size(), 1u);
        }
    }
}

TEST_F(RamasDanadasImportTest, AMissingClosingTagChangesNothing)
{
    for (const Bloque& b : kBloques) {
        SCOPED_TRACE(b.etiqueta);
        std::string texto = CasoPrueba().Componer();
        const std::string cierre = std::string("</") + b.etiqueta + ">\n";
        texto.erase(texto.find(cierre), cierre.size());
        EXPECT_EQ(Importar(texto), 1u);
        EXPECT_TRUE(ui->boxes.empty());
    }
}

} // namespace
