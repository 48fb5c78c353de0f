// Pages with their tabs at the bottom, and a page change that the page being left can refuse.
#include <QLabel>
#include <QTabBar>
#include <gtest/gtest.h>

#include "widgets/PageControl.h"

namespace {

class PageControlTest : public ::testing::Test {
protected:
    TPageControl paginas;
    QWidget* datos = new QLabel("data");
    QWidget* mapa = new QLabel("map");
    QWidget* control = new QLabel("control");
    std::vector<int> dejadas;
    int cambios = 0;
    bool permitir = true;

    void SetUp() override
    {
        paginas.addTab(datos, "Data");
        paginas.addTab(mapa, "Map");
        paginas.addTab(control, "Control");
        paginas.OnChanging = [this](int desde) {
            dejadas.push_back(desde);
            return permitir;
        };
        paginas.OnChange = [this] { ++cambios; };
    }
};

TEST_F(PageControlTest, LasPestanasVanAbajo) { EXPECT_EQ(paginas.tabPosition(), QTabWidget::South); }

TEST_F(PageControlTest, UnCambioRechazadoVuelveALaPaginaSinAvisarAMasNadie)
{
    permitir = false;
    EXPECT_FALSE(paginas.SeleccionarPagina(1));
    EXPECT_EQ(paginas.currentIndex(), 0);
    EXPECT_EQ(dejadas, std::vector<int>{0});
    EXPECT_EQ(cambios, 0);

    permitir = true;
    EXPECT_TRUE(paginas.SeleccionarPagina(2));
    EXPECT_EQ(paginas.currentWidget(), control);
    EXPECT_EQ(dejadas, (std::vector<int>{0, 0}));
    EXPECT_EQ(cambios, 1);

    // A click on the tab bar takes the same path.
    paginas.tabBar()->setCurrentIndex(1);
    EXPECT_EQ(dejadas.back(), 2);
    EXPECT_EQ(cambios, 2);
}

TEST_F(PageControlTest, LosCambiosPorCodigoNoLlamanALosManejadores)
{
    paginas.SetActivePage(mapa);
    paginas.SetPaginaVisible(mapa, false);
    EXPECT_FALSE(paginas.PaginaVisible(mapa));
    EXPECT_NE(paginas.currentWidget(), mapa);
    EXPECT_TRUE(dejadas.empty());
    EXPECT_EQ(cambios, 0);
    EXPECT_FALSE(paginas.SeleccionarPagina(1));  // a hidden page cannot be chosen

    // The next change by the user is told the page really left.
    const int ahora = paginas.currentIndex();
    const int otra = ahora == 0 ? 2 : 0;
    EXPECT_TRUE(paginas.SeleccionarPagina(otra));
    EXPECT_EQ(dejadas, std::vector<int>{ahora});
}

} // namespace
