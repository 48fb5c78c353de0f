// The turbocharger on the desk: dropping compressors and turbines on turbo groups and
// compressors on plenums, the lines to groups and plenums on the background, moving an inlet
// with its compressor, and the pop-up entries of turbo groups, compressors and turbines.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "Raton.h"
#include "model/Compresor.h"
#include "model/DepositoVolCte.h"
#include "model/EntradaCompresor.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Centro;

namespace {

constexpr QRgb kAzulMarino = qRgb(0, 0, 128) & 0xFFFFFF;
constexpr QRgb kGris = qRgb(128, 128, 128) & 0xFFFFFF;

class TurboDeskTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        MostrarPrincipal(3200, 2400);
    }
    void Arrastrar(TObjeto* s, TObjeto* t) { testsupport::Arrastrar(desk->pnlFondo, Centro(s), Centro(t)); }
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ui->ChooseMenuEntry(entrada);
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
    }
    QRgb Fondo(int x, int y) { return desk->imgFondo().pixel(x, y) & 0xFFFFFF; }
    std::size_t Instantaneas() const { return desk->PilaDeshacer.size(); }
};

TEST_F(TurboDeskTest, DroppingOnATurboGroupJoinsItAsOneUndoStepAndRedrawsTheLinks)
{
    auto* g1 = new TTurboGrupo(desk, 300, 100);
    auto* g2 = new TTurboGrupo(desk, 900, 100);
    auto* c = new TCompresor(desk, 600, 400, nullptr);
    auto* t = new TTurbina(desk, nullptr, 1200, 400, 0);
    desk->ActualizarDibujo();
    EXPECT_NE(Fondo(450, 100), kAzulMarino);

    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    Arrastrar(c, g1);
    Arrastrar(t, g2);
    EXPECT_EQ(c->ObtenerTurboGrupo(), g1);
    EXPECT_EQ(t->ObtenerTurboGrupo(), g2);
    EXPECT_TRUE(ui->boxes.empty()) << "no question for an element without a group";
    EXPECT_EQ(Instantaneas(), antes + 2);
    EXPECT_FALSE(desk->ProyectoGuardado);
    // The line goes up from the compressor and across into its group.
    EXPECT_EQ(Fondo(600, 250), kAzulMarino);
    EXPECT_EQ(Fondo(450, 100), kAzulMarino);

    // A group that has its compressor takes no other.
    auto* otro = new TCompresor(desk, 1500, 400, nullptr);
    Arrastrar(otro, g1);
    EXPECT_EQ(otro->ObtenerTurboGrupo(), nullptr);

    // Moving to another group asks first; No leaves it where it was.
    auto* g3 = new TTurboGrupo(desk, 1500, 100);
    ui->AnswerBoxes({IDNO, IDYES, IDYES});
    Arrastrar(c, g3);
    EXPECT_EQ(c->ObtenerTurboGrupo(), g1);
    Arrastrar(c, g3);
    // The old line across to the first group is gone from the background.
    EXPECT_NE(Fondo(450, 100), kAzulMarino);
    EXPECT_EQ(Fondo(1000, 100), kAzulMarino);
    Arrastrar(t, g1);
    ASSERT_EQ(ui->boxes.size(), 3u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(410));
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(405));
    EXPECT_EQ(ui->boxes[2].text, LoadStr(411));
    EXPECT_EQ(c->ObtenerTurboGrupo(), g3);
    EXPECT_EQ(t->ObtenerTurboGrupo(), g1);
    EXPECT_EQ(g2->ObtenerTurbina(), nullptr);
    EXPECT_EQ(Instantaneas(), antes + 4) << "a move answered No changes nothing and is no step";

    // With "View connections" off, no line to any group is drawn.
    principal->VerConexiones = false;
    desk->ActualizarDibujo();
    EXPECT_NE(Fondo(1000, 100), kAzulMarino);
    EXPECT_NE(Fondo(600, 250), kAzulMarino);
}

TEST_F(TurboDeskTest, DroppingACompressorOnPlenumsTakesTheFreeSide)
{
    auto* c = new TCompresor(desk, 600, 400, nullptr);
    auto* p1 = new TDepositoVolCte(desk, 300, 400);
    auto* p2 = new TDepositoVolCte(desk, 900, 400);
    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    Arrastrar(c, p1);
    EXPECT_EQ(c->ObtenerDeposito1(), p1);
    EXPECT_EQ(p1->Compresor, c);
    Arrastrar(c, p2);
    EXPECT_EQ(c->ObtenerDeposito2(), p2);
    EXPECT_EQ(c->MaxTubos, 0);
    EXPECT_EQ(Instantaneas(), antes + 2);
    EXPECT_FALSE(desk->ProyectoGuardado);
    // The grey lines to both plenums.
    EXPECT_EQ(Fondo(450, 400), kGris);
    EXPECT_EQ(Fondo(750, 400), kGris);
    // Both sides taken: refused. A compressor with an inlet is refused too.
    auto* p3 = new TDepositoVolCte(desk, 600, 700);
    Arrastrar(c, p3);
    EXPECT_EQ(p3->Compresor, nullptr);
    auto* conEntrada = new TCompresor(desk, 1200, 700, nullptr);
    new TEntradaCompresor(desk, 0, 0, conEntrada);
    Arrastrar(conEntrada, p3);
    EXPECT_EQ(conEntrada->ObtenerDeposito1(), nullptr);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(TurboDeskTest, AnInletMovesWithItsCompressor)
{
    auto* c = new TCompresor(desk, 600, 400, nullptr);
    auto* e = new TEntradaCompresor(desk, 0, 0, c);
    const QPoint antes = Centro(c);
    desk->DeseleccionarTodo();
    e->AsignarSeleccionado(true);
    QTest::keyClick(desk->pnlFondo, Qt::Key_Down);
    EXPECT_EQ(Centro(c), antes + QPoint(0, 1));
    EXPECT_EQ(e->Left() + e->Width(), c->Left());
    EXPECT_EQ(e->Top(), c->Top());
}

TEST_F(TurboDeskTest, CompressorSubmenuDecouplesAndInvertsItsPlenums)
{
    auto* c = new TCompresor(desk, 600, 400, nullptr);
    auto* p = new TDepositoVolCte(desk, 300, 400);
    // Without plenums the plenum commands are hidden; without a group decoupling is disabled.
    Elegir(c, "mnuInvertirDepositosCompresor");
    Elegir(c, "mnuDesacoplarCompresorDeTurboGrupo");
    EXPECT_EQ(ui->entriesRefused.size(), 2u);

    c->AsignarDeposito1(p);
    Elegir(c, "mnuInvertirDepositosCompresor");
    EXPECT_EQ(c->ObtenerDeposito1(), nullptr);
    EXPECT_EQ(c->ObtenerDeposito2(), p);
    EXPECT_EQ(p->Compresor, c);
    EXPECT_EQ(c->MaxTubos, 0);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(13042));

    Elegir(c, "mnuDesacoplarCompresorDeDepositos");
    EXPECT_EQ(c->ObtenerDeposito2(), nullptr);
    EXPECT_EQ(p->Compresor, nullptr);
    EXPECT_EQ(c->MaxTubos, 2);

    // From the plenum's side.
    c->AsignarDeposito2(p);
    Elegir(p, "mnuDesacoplarCompresorDeDeposito");
    EXPECT_EQ(c->ObtenerDeposito2(), nullptr);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(13043));

    auto* g = new TTurboGrupo(desk, 600, 100);
    c->AsignarTurboGrupo(g);
    Elegir(c, "mnuDesacoplarCompresorDeTurboGrupo");
    EXPECT_EQ(c->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(g->ObtenerCompresor(), nullptr);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(398));
    // The map entry opens the map editor (cancelled here: an unanswered dialog).
    Elegir(c, "mnuMapaCompresor");
    EXPECT_EQ(ui->entriesRun.back(), "mnuMapaCompresor");
    ASSERT_FALSE(ui->dialogs.empty());
    EXPECT_EQ(ui->dialogs.back(), "TfrmDefinirMapaCompresor");
}

TEST_F(TurboDeskTest, TurbineAndTurboGroupEntries)
{
    auto* g = new TTurboGrupo(desk, 600, 100);
    auto* t = new TTurbina(desk, g, 0, 0, 0);
    auto* c = new TCompresor(desk, 0, 0, g);
    auto* controlador = new TControlador(desk, 1000, 600);
    t->AnadirControlador(TTurbina::kVariableRack, static_cast<TObjeto*>(controlador->ObtenerPuertoSalida()));

    // The plenum pop-up on a turbine leaves the turbine's submenu only.
    Elegir(t, "mnuDesacoplarTurbinaDeTurboGrupo");
    EXPECT_TRUE(desk->Entrada("mnuTurbina")->isVisible());
    EXPECT_FALSE(desk->Entrada("mnuDepositoVolCte")->isVisible());
    EXPECT_FALSE(desk->Entrada("mnuCrearUnionDepositoVolCte")->isEnabled());
    EXPECT_EQ(t->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(g->ObtenerTurbina(), nullptr);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(389));
    QMenu* enlaces = desk->Entrada("mnuDesacoplarControladoresTurbina")->menu();
    ASSERT_NE(enlaces, nullptr);
    EXPECT_EQ(enlaces->actions().size(), 1);

    // Deleting the group leaves its compressor without one.
    Elegir(g, "mnuEliminarTurboGrupo");
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TTurboGrupo>().size(), 0u);
    EXPECT_EQ(c->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(351));
    EXPECT_EQ(ui->entriesRefused.size(), 0u);
}

} // namespace
