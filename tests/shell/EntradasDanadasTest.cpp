// Damaged project files are refused at once, without undefined behaviour and without leaving an
// element linked to one that does not list it: positions far outside the desk, a pipe whose
// end node is full, engine records that claim millions of laws. The inputs are the corpus's
// failing inputs, which the fuzzing harnesses replay as well.
#include <QFile>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

std::string Entrada(const std::string& nombre) { return std::string(QUARIX_TEST_DATA_DIR "/corpus/") + nombre; }

std::vector<std::uint8_t> Bytes(const std::string& fichero)
{
    QFile f(QString::fromStdString(fichero));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = f.readAll();
    return {datos.begin(), datos.end()};
}

using EntradasDanadasTest = testsupport::UnDeskFixture;

TEST_F(EntradasDanadasTest, PlacesFarOutsideTheDeskRefuseTheProject)
{
    // A node whose stored centre x is INT_MIN; a pipe whose stored centre y is INT_MIN. No desk
    // places an element there: the box names the record and the place, and nothing is read.
    const std::string esperado = JoinNumber(LoadStr(33528), TObjeto::kCoordenadaMaxima, LoadStr(33529));
    for (const char* nombre : {"fallo-nodo-x-int-min.PCS", "fallo-tubo-y-int-min.PCS"}) {
        TfrmDesk* d = NuevoDesk();
        const std::size_t antes = d->Objetos().size();
        ui->boxes.clear();
        ui->ExpectBoxStartingWith(Entrada(nombre) + "\n" + LoadStr(32700));
        EXPECT_FALSE(d->LeerObjetosPCS(Entrada(nombre), 1, 1, false)) << nombre;
        ASSERT_EQ(ui->boxes.size(), 1u) << nombre;
        const std::string& caja = ui->boxes[0].text;
        EXPECT_EQ(caja.substr(caja.size() - esperado.size()), esperado) << caja;
        EXPECT_NE(caja.find(LoadStr(33517)), std::string::npos) << "the box names the record: " << caja;
        EXPECT_EQ(d->Objetos().size(), antes) << nombre;
    }
}

TEST_F(EntradasDanadasTest, PipeRefusedByAFullNodeRefusesTheProject)
{
    // No writer gives a node more pipes than it takes: the stream is refused whole, at the
    // second pipe's node keys, and the desk keeps what it held.
    const std::size_t antes = desk->Objetos().size();
    ui->ExpectBoxStartingWith(Entrada("fallo-tubo-nodo-lleno.PCS") + "\n" + LoadStr(32700));
    EXPECT_FALSE(desk->LeerObjetosPCS(Entrada("fallo-tubo-nodo-lleno.PCS"), 1, 1, false));
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_NE(ui->boxes[0].text.find(LoadStr(32708)), std::string::npos) << ui->boxes[0].text;
    EXPECT_EQ(desk->Objetos().size(), antes);
    EXPECT_TRUE(desk->BuscarObjetosPorTipo<TTubo>().empty());
}

TEST_F(EntradasDanadasTest, EngineClaimingMillionsOfLawsIsAReadError)
{
    // The small file claims five million laws; the large one pads the file with as many bytes
    // as it claims laws, which an unconsumed count used to accept at 20 bytes of memory each.
    std::vector<std::uint8_t> grande = Bytes(Entrada("fallo-motor-millones-leyes.PCS"));
    ASSERT_FALSE(grande.empty());
    std::vector<std::uint8_t> pequeno = grande;
    grande.resize(grande.size() + 5'000'000);
    for (std::vector<std::uint8_t>* bytes : {&pequeno, &grande}) {
        TfrmDesk* d = NuevoDesk();
        ui->ExpectBoxStartingWith("");
        MemoryStream datos(*bytes);
        EXPECT_FALSE(d->LeerDatosPCS(datos, 1, 1, false));
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(400));
        EXPECT_TRUE(d->BuscarObjetosPorTipo<TMotor>().empty()) << "the refused engine is not kept";
        ui->boxes.clear();
    }
}

} // namespace
