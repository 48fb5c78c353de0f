// A compressor's curve map in a saved project: a header moved apart from the map's speed lines
// is saved and opened again with every value, or refused with a box while the map editor makes
// the lines again from it; a project of the test data opens and saves as it was.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include "ComparaBytes.h"
#include "DialogosFixture.h"
#include "FicherosMapa.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::BytesFichero;
using testsupport::BytesMapa;

namespace {

class MapaCompresorProyectoTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        compresor = new TCompresor(desk, 400, 300, nullptr);
        compresor->NumCompresor = 3;
        // Two speed lines of three grid points, measured, each with its efficiency points. The
        // lines reach from the surge point below every grid that the cases give to their mass
        // flow at ratio 1 beyond it, so that the map editor's surge rule leaves every ratio be.
        TMapaCompresor& m = *compresor->Mapa;
        m.IniciarMapa(1.01325f, 25.0f, 20000, 30000, 10000, 0.02f, 0.06f, 0.02f);
        const float ratios[2][3] = {{1.8f, 1.6f, 1.3f}, {2.4f, 2.1f, 1.7f}};
        for (int j = 0; j < 2; ++j) {
            TCurvaRegCompresor& l = *m.ObtenerCurva(j);
            l.GastoRc1 = 0.09f + 0.01f * float(j);
            l.GastoBombeo = 0;
            l.RelCompresionBombeo = 1.9f + 0.6f * float(j);
            for (int i = 0; i < 3; ++i)
                l.Puntos[std::size_t(i)].RelCompresion = ratios[j][i];
            l.PuntosRendimiento = {{0.02f, 0.65f + 0.05f * float(j)}, {0.04f, 0.7f}};
        }
    }
    std::string Fichero(const char* nombre) const { return PathFromQ(dir.filePath(QString::fromLatin1(nombre))); }
    // The project opened in a desk of its own; its compressor's map as the test holds it.
    TMapaCompresor Reabrir(const std::string& fichero)
    {
        auto* reabierto = new TfrmDesk(fichero, principal);
        principal->MostrarDesk(reabierto);
        const std::vector<TCompresor*> compresores = reabierto->BuscarObjetosPorTipo<TCompresor>();
        TMapaCompresor mapa;
        EXPECT_EQ(compresores.size(), 1u) << fichero;
        if (!compresores.empty())
            mapa = *compresores.front()->Mapa;
        delete reabierto;
        return mapa;
    }

    QTemporaryDir dir;
    TCompresor* compresor = nullptr;
};

// Each header value set apart from the lines to a value its row allows. Where the header still
// gives the lines and points the map holds, the project reopens with every value (the lines'
// speeds and mass flows follow the header, as they are not stored). Where it gives others, the
// record could not be read back: the save is refused with a box naming the compressor and the
// file keeps the last save; the map editor's OK makes the lines again from the header, keeping
// what each line measured where the new grid has room, and that map saves and reopens whole.
TEST_F(MapaCompresorProyectoTest, AHeaderMovedApartFromTheLinesReopensWithEveryValueOrIsRefused)
{
    using M = TMapaCompresor;
    const struct {
        const char* fila;
        float M::*campo;
        float valor;
        int lineas, puntos;  // what the moved header gives; 0 where it gives the map's own grid
    } casos[] = {
        {"reference pressure", &M::PresionReferencia, 2.5f, 0, 0},
        {"reference temperature", &M::TemperaturaReferencia, 40, 0, 0},
        {"minimum speed, two lines still", &M::RegimenMinimo, 15000, 0, 0},
        {"maximum speed, two lines still", &M::RegimenMaximo, 35000, 0, 0},
        {"minimum mass flow, three points still", &M::GastoMinimo, 0.025f, 0, 0},
        {"mass-flow interval, three points still", &M::IntervaloGasto, 0.025f, 0, 0},
        {"minimum speed, three lines", &M::RegimenMinimo, 10000, 3, 3},
        {"maximum speed, one line", &M::RegimenMaximo, 25000, 1, 3},
        {"speed step, three lines", &M::SaltoRegimen, 5000, 3, 3},
        {"minimum mass flow, four points", &M::GastoMinimo, 0, 2, 4},
        {"maximum mass flow, four points", &M::GastoMaximo, 0.08f, 2, 4},
        {"mass-flow interval, five points", &M::IntervaloGasto, 0.01f, 2, 5},
    };
    const TMapaCompresor original = *compresor->Mapa;
    const std::string proyecto = Fichero("red.PCS");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        *compresor->Mapa = original;
        ASSERT_TRUE(desk->GuardarFicheroPCS(proyecto));
        const std::vector<std::uint8_t> guardado = BytesFichero(proyecto);
        compresor->Mapa.get()->*c.campo = c.valor;
        if (c.lineas == 0) {
            const std::vector<std::uint8_t> mapa = BytesMapa(*compresor->Mapa);
            ASSERT_TRUE(desk->GuardarFicheroPCS(proyecto));
            const TMapaCompresor leido = Reabrir(proyecto);
            EXPECT_EQ(leido.*c.campo, c.valor);
            EXPECT_EQ(BytesMapa(leido), mapa);
            continue;
        }
        ui->ExpectBox("Compressor number 3: The speed and mass-flow ranges of its curve map give " +
                      std::to_string(c.lineas) + " speed lines of " + std::to_string(c.puntos) +
                      " points, while the map holds 2 speed lines of 3 points. Open its map and accept it to "
                      "make the lines again from the ranges.");
        EXPECT_FALSE(desk->GuardarFicheroPCS(proyecto));
        ui->CheckBoxes();
        EXPECT_EQ(BytesFichero(proyecto), guardado);

        Responder<TfrmDefinirMapaCompresor>([](TfrmDefinirMapaCompresor* e) { e->cmdAceptarClick(); });
        Elegir(compresor, "mnuMapaCompresor");
        const TMapaCompresor& m = *compresor->Mapa;
        ASSERT_EQ(m.ContarCurvas(), c.lineas);
        EXPECT_EQ(m.*c.campo, c.valor);
        for (int j = 0; j < c.lineas; ++j) {
            const TCurvaRegCompresor& l = *m.ObtenerCurva(j);
            ASSERT_EQ(int(l.Puntos.size()), c.puntos);
            const TCurvaRegCompresor* antes = j < original.ContarCurvas() ? original.ObtenerCurva(j) : nullptr;
            EXPECT_EQ(l.GastoRc1, antes ? antes->GastoRc1 : 0) << j;
            EXPECT_EQ(l.RelCompresionBombeo, antes ? antes->RelCompresionBombeo : 0) << j;
            EXPECT_EQ(l.PuntosRendimiento.size(), antes ? antes->PuntosRendimiento.size() : 0u) << j;
            for (int i = 0; i < c.puntos; ++i) {
                const bool medido = antes && i < int(antes->Puntos.size());
                EXPECT_EQ(l.Puntos[std::size_t(i)].RelCompresion, medido ? antes->Puntos[std::size_t(i)].RelCompresion : 0)
                    << j << " " << i;
            }
        }
        const std::vector<std::uint8_t> mapa = BytesMapa(m);
        ASSERT_TRUE(desk->GuardarFicheroPCS(proyecto));
        EXPECT_EQ(BytesMapa(Reabrir(proyecto)), mapa);
    }
}

// A header moved in the file, so that it gives a line more or a line fewer than the record
// holds: the project is refused whole, the box naming the file and the byte, and nothing of it
// is opened.
TEST_F(MapaCompresorProyectoTest, AHeaderMovedInTheFileRefusesTheProjectWhole)
{
    const std::string proyecto = Fichero("red.PCS"), danado = Fichero("danado.PCS");
    ASSERT_TRUE(desk->GuardarFicheroPCS(proyecto));
    const std::vector<std::uint8_t> guardado = BytesFichero(proyecto);
    const float velocidades[] = {20000, 30000, 10000};
    const auto* desde = reinterpret_cast<const std::uint8_t*>(velocidades);
    const auto maximo = std::search(guardado.begin(), guardado.end(), desde, desde + sizeof velocidades) + 4;
    ASSERT_LT(maximo, guardado.end());
    for (const float valor : {40000.0f, 25000.0f}) {
        SCOPED_TRACE(valor);
        std::vector<std::uint8_t> bytes = guardado;
        std::memcpy(&bytes[std::size_t(maximo - guardado.begin())], &valor, sizeof valor);
        QFile f(PathToQ(danado));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())), qint64(bytes.size()));
        f.close();
        ui->ExpectBoxStartingWith(danado + "\nByte ");
        auto* abierto = new TfrmDesk(danado, principal);
        ui->CheckBoxes();
        EXPECT_TRUE(abierto->Objetos().empty());
        delete abierto;
    }
}

// The turbocharged engine of the test data, its compressor's map of two measured speed lines as
// the library object stores it: it opens with that map's form unchanged, and the project saved
// from it opens and saves again to the same bytes.
TEST_F(MapaCompresorProyectoTest, TheTestDataEngineOpensAndSavesAsItWas)
{
    const std::string objeto = std::string(QUARIX_TEST_DATA_DIR) + "/corpus/objeto-biblioteca-motor.PCS";
    const std::vector<std::uint8_t> almacenado = BytesFichero(objeto);
    const std::string proyecto = Fichero("motor.PCS");
    auto* abierto = new TfrmDesk(objeto, principal);
    principal->MostrarDesk(abierto);
    const std::vector<TCompresor*> compresores = abierto->BuscarObjetosPorTipo<TCompresor>();
    ASSERT_EQ(compresores.size(), 1u);
    ASSERT_EQ(compresores[0]->Mapa->ContarCurvas(), 2);
    const std::vector<std::uint8_t> mapa = BytesMapa(*compresores[0]->Mapa);
    EXPECT_NE(std::search(almacenado.begin(), almacenado.end(), mapa.begin(), mapa.end()), almacenado.end());
    ASSERT_TRUE(abierto->GuardarFicheroPCS(proyecto));
    delete abierto;
    const std::vector<std::uint8_t> guardado = BytesFichero(proyecto);
    auto* reabierto = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(reabierto);
    ASSERT_TRUE(reabierto->GuardarFicheroPCS(proyecto));
    delete reabierto;
    EXPECT_EQ(BytesFichero(proyecto), guardado);
}

} // namespace
