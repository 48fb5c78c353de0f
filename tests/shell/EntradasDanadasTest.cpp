// Damaged project files open at once, without undefined behaviour and without leaving an
// element linked to one that does not list it: positions far outside the desk, a pipe whose
// end node is full, engine records that claim millions of laws. The inputs are the corpus's
// failing inputs, which the fuzzing harnesses replay as well.
#include <QFile>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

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

// Every pipe's end nodes list it, and every node lists only pipes that name it.
void ComprobarEnlaces(TfrmDesk* desk)
{
    for (TTubo* t : desk->BuscarObjetosPorTipo<TTubo>()) {
        for (TNodoBase* n : {t->NodoIzquierdo, t->NodoDerecho}) {
            ASSERT_NE(n, nullptr);
            const std::vector<TTubo*>& lista = n->Tubos();
            EXPECT_EQ(std::count(lista.begin(), lista.end(), t), 1);
        }
    }
    for (TNodoBase* n : desk->BuscarObjetosPorTipo<TNodoBase>())
        for (TTubo* t : n->Tubos())
            EXPECT_TRUE(t->NodoIzquierdo == n || t->NodoDerecho == n);
}

TEST_F(EntradasDanadasTest, PositionsFarOutsideAreBroughtIntoTheDrawingArea)
{
    // A node whose stored centre x is INT_MIN; a pipe whose stored centre y is INT_MIN.
    for (const char* nombre : {"fallo-nodo-x-int-min.PCS", "fallo-tubo-y-int-min.PCS"}) {
        TfrmDesk* d = NuevoDesk();
        ASSERT_TRUE(d->LeerObjetosPCS(Entrada(nombre), 1, 1, false)) << nombre;
        for (TObjeto* o : d->Objetos()) {
            const QPoint c = testsupport::Centro(o);
            EXPECT_TRUE(c.x() >= 0 && c.x() <= d->RangoHorizontal() && c.y() >= 0 && c.y() <= d->RangoVertical())
                << nombre << ": " << c.x() << ", " << c.y();
        }
        ComprobarEnlaces(d);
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
