// Pages with their tabs at the bottom, and a page change that the page being left can refuse.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "widgets/AdvStringGrid.h"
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

struct CasoTeclaPagina {
    const char* nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    int pagina;  // shown afterwards, from the first
};

// The page keys, pressed in a grid of the first page (which moves its cell on Tab): the next
// or the previous shown page, round the ends, past a hidden one; a refused change stays.
TEST_F(PageControlTest, LasTeclasDePaginaCambianDePaginaDesdeDentroDeUnaRejilla)
{
    auto* sg = new TAdvStringGrid;
    sg->SetColCount(3);
    sg->SetRowCount(3);
    paginas.insertTab(0, sg->Contenedor(), "Grid");
    paginas.setCurrentIndex(0);
    paginas.SetPaginaVisible(datos, false);  // pages: Grid, (Data), Map, Control
    paginas.show();
    paginas.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&paginas));
    const CasoTeclaPagina casos[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 2},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 2},
        {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {"Ctrl+Shift+Tab as Tab", Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 3},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 3},
        {"PgDn alone", Qt::Key_PageDown, Qt::NoModifier, 0},
        {"Tab alone", Qt::Key_Tab, Qt::NoModifier, 0},
    };
    for (const CasoTeclaPagina& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        paginas.SetActivePage(0);
        sg->setFocus();
        ASSERT_TRUE(sg->hasFocus());
        dejadas.clear();
        QTest::keyClick(sg, caso.tecla, caso.modificadores);
        EXPECT_EQ(paginas.currentIndex(), caso.pagina);
        // Chosen as the user's click on its tab is: the page left was told.
        EXPECT_EQ(dejadas, caso.pagina ? std::vector<int>{0} : std::vector<int>{});
    }
    // Twice round from the tab bar, where the focus may go as its page hides.
    paginas.SetActivePage(0);
    paginas.tabBar()->setFocus();
    QTest::keyClick(paginas.tabBar(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(paginas.currentIndex(), 3);
    // The page being left can refuse.
    permitir = false;
    sg->setFocus();
    paginas.SetActivePage(0);
    QTest::keyClick(sg, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(paginas.currentIndex(), 0);
}

// In a window whose only pages they are, the page keys work from its other controls too (a
// dialog's buttons, the area its pages scroll in); with two page controls, only from inside one.
TEST(PaginasEnVentanaTest, LasTeclasDePaginaValenEnTodaLaVentanaDeSusUnicasPaginas)
{
    QWidget ventana;
    auto* capas = new QVBoxLayout(&ventana);
    auto* paginas = new TPageControl;
    paginas->addTab(new QLineEdit, "A");
    paginas->addTab(new QLineEdit, "B");
    auto* fuera = new QLineEdit;
    capas->addWidget(paginas);
    capas->addWidget(fuera);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    fuera->setFocus();
    QTest::keyClick(fuera, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(paginas->currentIndex(), 1);

    auto* otras = new TPageControl;
    otras->addTab(new QLineEdit, "C");
    otras->addTab(new QLineEdit, "D");
    capas->addWidget(otras);
    otras->show();
    QTest::keyClick(fuera, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(otras->currentIndex(), 0);
    QTest::keyClick(otras->widget(0), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(otras->currentIndex(), 1);
}

} // namespace
