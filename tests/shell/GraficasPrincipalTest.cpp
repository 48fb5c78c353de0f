// The main window's graph button: the chooser, and the window it yields shown in the area.
#include <QMdiArea>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "platform/Messages.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"

// Clicks the graph button twice on a real main window: with no handler set for the chooser it ends
// as a cancel and the area stays empty, and with a handler that accepts it one active subwindow
// appears.
TEST(GraficasPrincipal, TheGraphButtonShowsTheChosenWindow)
{
    testsupport::BorrarConfiguracion();
    testsupport::ScriptedUiDriver ui;
    TfrmPrincipal principal;
    EXPECT_TRUE(principal.cmdMostrarVentanaGrafica->isEnabled());
    principal.cmdMostrarVentanaGrafica->click();
    EXPECT_EQ(ui.dialogs, (std::vector<std::string>{"TfrmDefinirVentanaGrafica"}));
    EXPECT_TRUE(principal.mdiArea->subWindowList().isEmpty()) << "cancelled: no window";
    ui.OnDialog("TfrmDefinirVentanaGrafica", [](QDialog* d) {
        static_cast<TfrmDefinirVentanaGrafica*>(d)->cmdAceptarClick();
        return int(platform::mrOk);
    });
    principal.cmdMostrarVentanaGrafica->click();
    // An ASSERT, because front() below must not be called on an empty list.
    ASSERT_EQ(principal.mdiArea->subWindowList().size(), 1);
    // The cast gives null for a window of another class, which the next check catches.
    auto* ventana = qobject_cast<TfrmGrafVectorResults*>(principal.mdiArea->subWindowList().front());
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->Caption(), "Graphic1");
    EXPECT_EQ(principal.mdiArea->activeSubWindow(), ventana);
}
