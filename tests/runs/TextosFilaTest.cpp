// What a run's row says while it goes on: the solver's texts read as its console does, the
// waiting text goes once data comes, the refusal to close names what frees the window.
#include <QTreeWidget>
#include <iterator>
#include <string>
#include <vector>

#include "EjecucionesFixture.h"

using testsupport::EjecucionesFixture;

// Texts the solver sends read as its console does: valid UTF-8 as UTF-8, other bytes as Latin-1,
// in the observations and their tooltip alike.
TEST_F(EjecucionesFixture, SolverTextsReadAsTheConsoleDoes)
{
    const QString esperado = QString::fromUtf8("Solver started 25 \u00B0C a\u00F1o");
    const std::string textos[] = {"Solver started 25 \xC2\xB0" "C a\xC3\xB1o", "Solver started 25 \xB0" "C a\xF1o"};
    for (int i = 0; i < int(std::size(textos)); ++i) {
        ventana->AddEjecucion(exe, Caso("t" + std::to_string(i) + ".VETRA", {"connect", "message " + textos[i], "hang"}),
                              "");
        TGestorCalculo* g = Fila(i);
        g->Lanzar();
        const QTreeWidgetItem* fila = ventana->ListView1->topLevelItem(i);
        EXPECT_TRUE(Esperar([&] {
            g->MostrarTextosPendientes();
            return fila->text(TfrmControlEjecuciones::kColObservaciones) == esperado;
        })) << i << ": " << fila->text(TfrmControlEjecuciones::kColObservaciones).toStdString();
        EXPECT_EQ(fila->toolTip(TfrmControlEjecuciones::kColObservaciones), esperado) << i;
        g->Detener();
    }
}

// The text that says the run waits for the solver's data goes with the first progress; a
// message the solver sent before stays.
TEST_F(EjecucionesFixture, WaitingTextGoesOnceProgressComes)
{
    const struct stCaso {
        std::vector<std::string> guion;
        std::string observaciones;
    } casos[] = {
        {{"connect", "progress 10", "hang"}, ""},
        {{"connect", "message hola", "progress 10", "hang"}, "hola"},
    };
    for (int i = 0; i < int(std::size(casos)); ++i) {
        ventana->AddEjecucion(exe, Caso("w" + std::to_string(i) + ".VETRA", casos[i].guion), "");
        TGestorCalculo* g = Fila(i);
        g->Lanzar();
        EXPECT_EQ(Texto(i, TfrmControlEjecuciones::kColObservaciones), platform::LoadStr(10865)) << i;
        ASSERT_TRUE(Esperar([&] { return g->UltimoPorcentaje() == 10; })) << i;
        g->MostrarTextosPendientes();
        EXPECT_EQ(Texto(i, TfrmControlEjecuciones::kColObservaciones), casos[i].observaciones) << i;
        g->Detener();
    }
}

// A window with a running run is not closed, and says to stop the runs (a running row cannot be
// deleted); once they are stopped it closes.
TEST_F(EjecucionesFixture, RefusalToCloseNamesWhatFreesTheWindow)
{
    ventana->AddEjecucion(exe, Caso("c.VETRA", {"hang"}), "");
    Fila(0)->Lanzar();
    ui->ExpectBox(platform::LoadStr(TfrmControlEjecuciones::kMensajeCierreRechazado));
    EXPECT_FALSE(ventana->FormCloseQuery());
    ui->CheckBoxes();
    EXPECT_NE(platform::LoadStr(TfrmControlEjecuciones::kMensajeCierreRechazado).find("Stop"), std::string::npos);
    ventana->cmdPararTodoClick();
    EXPECT_TRUE(ventana->FormCloseQuery());
}
