// The graph-window chooser.
#include "GraficaFixture.h"
#include "TituloEntero.h"

#include <QLineEdit>
#include <QTreeWidget>

#include "viewers/FrmDefinirVentanaGrafica.h"

using platform::LoadStr;

// A caption counts only where "Graphic", in that exact case, starts the text or follows a blank: "
// graphic9" and "xGraphic7" give -1. When the word is there but what follows is not a plain
// number, as in " Graphic2b" or " Graphic", the result is 0. A rejected match does not end the
// search, so "xGraphic7 Graphic8" gives 8.
TEST(ElegirVentana, NumberOfACaption)
{
    const std::vector<std::pair<std::string, long long>> casos{
        {" Graphic1", 1},  {" Graphic3", 3},  {" Graphic2b", 0},  {"Graphic5", 5},       {" graphic9", -1},
        {"x Graphic12", 12}, {" Graphic", 0}, {"xGraphic7", -1}, {"xGraphic7 Graphic8", 8}};
    for (const auto& [caption, n] : casos)
        EXPECT_EQ(TfrmDefinirVentanaGrafica::NumeroDeVentana(caption), n) << caption;
}

TEST_F(GraficaTest, ChooserOffersANewWindowNamedAfterTheHighestNumber)
{
    TfrmGrafVectorResults* ventana = nullptr;
    {
        // With no graph windows open, the list holds just the new-window row. The inner scope
        // destroys this chooser before the windows below are added.
        TfrmDefinirVentanaGrafica d(ventana, &area);
        ASSERT_EQ(d.ListView1->topLevelItemCount(), 1);
        EXPECT_EQ(d.ListView1->topLevelItem(0)->text(0).toStdString(), LoadStr(10701));
        EXPECT_EQ(d.txtNombreVentana->text().toStdString(), "Graphic1") << "no blank before the name";
        EXPECT_TRUE(d.txtNombreVentana->isEnabled());
    }
    Ventana(" Graphic1");
    auto* tres = Ventana(" Graphic3");
    Ventana(" Graphic2b");
    Ventana("xGraphic5");
    TfrmDefinirVentanaGrafica d(ventana, &area);
    ASSERT_EQ(d.ListView1->topLevelItemCount(), 5);
    // The captions yield 1, 3, 0 and -1; the highest is 3, so the name offered is 3 + 1. Counting
    // windows would give Graphic5 instead.
    EXPECT_EQ(d.txtNombreVentana->text().toStdString(), "Graphic4");
    // Row 0 is the new-window entry and windows follow in creation order, so row 2 is " Graphic3".
    // An existing window can't be renamed here, hence the disabled name box.
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(2));
    EXPECT_FALSE(d.txtNombreVentana->isEnabled());
    d.ListView1DblClick();
    // The chooser writes through the caller's pointer, already set while the dialog still exists.
    EXPECT_EQ(ventana, tres);
}

TEST_F(GraficaTest, ChooserCancelLeavesThePointerAndAcceptCreatesTheNamedWindow)
{
    auto* existente = Ventana(" Graphic1");
    TfrmGrafVectorResults* ventana = existente;
    ui.OnDialog("TfrmDefinirVentanaGrafica", [](QDialog* d) {
        // Selecting the new-window row first shows that cancelling creates nothing even with that
        // choice made.
        static_cast<TfrmDefinirVentanaGrafica*>(d)->ListView1->setCurrentItem(
            static_cast<TfrmDefinirVentanaGrafica*>(d)->ListView1->topLevelItem(0));
        static_cast<TfrmDefinirVentanaGrafica*>(d)->cmdCancelarClick();
        return int(platform::mrCancel);
    });
    EXPECT_FALSE(DefinirVentanaGrafica(ventana, &area));
    EXPECT_EQ(ventana, existente);
    EXPECT_EQ(area.subWindowList().size(), 1);

    ui.OnDialog("TfrmDefinirVentanaGrafica", [](QDialog* d) {
        auto* e = static_cast<TfrmDefinirVentanaGrafica*>(d);
        e->ListView1->setCurrentItem(e->ListView1->topLevelItem(0));
        // An emptied name is still accepted: the window is created with an empty caption, not the
        // suggested one.
        e->txtNombreVentana->clear();
        e->cmdAceptarClick();
        return int(platform::mrOk);
    });
    EXPECT_TRUE(DefinirVentanaGrafica(ventana, &area));
    ASSERT_NE(ventana, existente);
    EXPECT_EQ(ventana->Caption(), "");
    EXPECT_EQ(area.subWindowList().size(), 2);
}

// The chooser opens wide enough for its whole title, as the other result dialogs do.
TEST_F(GraficaTest, ChooserShowsItsWholeTitle)
{
    TfrmGrafVectorResults* ventana = nullptr;
    TfrmDefinirVentanaGrafica d(ventana, &area);
    d.show();
    testsupport::ComprobarTituloEntero(d);
    EXPECT_GE(d.width(), 209) << "never narrower than its form";
}
