// The study-variable selection dialog, opened from the elements' pop-up entries: the rows, the
// Include choice and its label, several elements at once, and the undo step.
#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "runs/FrmSelVarEstudioParam.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

using S = TfrmSelVarEstudioParam;

class SeleccionVariablesTest : public testsupport::DialogosFixture {
protected:
    TTubo* Tubo(int x) { return new TTubo(desk, x, 300, nullptr, nullptr); }
    // The pipe's rows: inlet diameter, length, outlet diameter, initial wall temperature, ...
    static constexpr int kFilaLongitud = 2, kFilaTemp = 4;
    void Abrir(TTubo* t, std::function<void(S*)> manejar)
    {
        Responder<S>(std::move(manejar));
        Elegir(t, "mnuDefinirVariablesEstParametricoTubo");
    }
};

} // namespace

// With three pipes selected, Yes on the clicked pipe's row switches the same property of all
// three, with its label, in one undo step.
TEST_F(SeleccionVariablesTest, OkSwitchesThePropertyOfEverySelectedPipe)
{
    TTubo* a = Tubo(200);
    TTubo* b = Tubo(400);
    TTubo* c = Tubo(600);
    Seleccionar({a, b, c});
    const std::size_t antes = Instantaneas();
    Abrir(b, [](S* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), LoadStr(15001));
        EXPECT_EQ(d->sgSeleccion->Cells(S::kColPropiedad, kFilaTemp), LoadStr(2804));
        EXPECT_FALSE(d->sgSeleccion->EstaHabilitada(S::kColIncluir, kFilaLongitud)) << "a pipe without sections";
        EXPECT_FALSE(d->sgSeleccion->EstaHabilitada(S::kColEtiqueta, kFilaTemp));
        d->sgSeleccion->SeleccionarCelda(S::kColIncluir, kFilaTemp);
        d->sgSeleccion->ElegirEnLista(S::kColIncluir, kFilaTemp, 1);
        EXPECT_TRUE(d->sgSeleccion->EstaHabilitada(S::kColEtiqueta, kFilaTemp));
        d->sgSeleccion->SetCells(S::kColEtiqueta, kFilaTemp, "hot");
        d->cmdAceptarClick();
    });
    for (TTubo* t : {a, b, c}) {
        EXPECT_TRUE(t->VarTempInicialPared.Parametrico);
        EXPECT_EQ(t->VarTempInicialPared.Texto, "hot");
        EXPECT_FALSE(t->VarDiametroEntrada.Parametrico);
    }
    ASSERT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(399));
}

// Switching Yes to "No " empties the label, and OK stores the empty label; Cancel changes
// nothing and leaves no undo step.
TEST_F(SeleccionVariablesTest, NoEmptiesTheLabelAndCancelKeepsEverything)
{
    TTubo* t = Tubo(300);
    t->VarTempInicialPared.Parametrico = true;
    t->VarTempInicialPared.Texto = "A";
    const std::size_t antes = Instantaneas();
    Abrir(t, [](S* d) {
        d->sgSeleccion->SeleccionarCelda(S::kColIncluir, kFilaTemp);
        d->sgSeleccion->ElegirEnLista(S::kColIncluir, kFilaTemp, 0);
        EXPECT_EQ(d->sgSeleccion->Cells(S::kColEtiqueta, kFilaTemp), "");
        d->cmdCancelarClick();
    });
    EXPECT_TRUE(t->VarTempInicialPared.Parametrico);
    EXPECT_EQ(t->VarTempInicialPared.Texto, "A");
    EXPECT_EQ(Instantaneas(), antes);

    Abrir(t, [](S* d) {
        d->sgSeleccion->SeleccionarCelda(S::kColIncluir, kFilaTemp);
        d->sgSeleccion->ElegirEnLista(S::kColIncluir, kFilaTemp, 0);
        d->cmdAceptarClick();
    });
    EXPECT_FALSE(t->VarTempInicialPared.Parametrico);
    EXPECT_EQ(t->VarTempInicialPared.Texto, "");
    EXPECT_EQ(Instantaneas(), antes + 1);
}

// The directional union has no study variables here: its entry stays disabled.
TEST_F(SeleccionVariablesTest, TheDirectionalUnionsEntryStaysDisabled)
{
    EXPECT_FALSE(desk->Entrada("mnuDefinirVariablesEstParametricoUnionDirec")->isEnabled());
    EXPECT_TRUE(desk->Entrada("mnuDefinirVariablesEstParametricoTubo")->isEnabled());
}
