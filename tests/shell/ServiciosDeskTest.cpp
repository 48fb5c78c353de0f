// Services the desk gives its elements: fresh link ids, pipe numbers by link id, and the
// redraw without an element that is being destroyed.
#include <cstdlib>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"

using namespace platform;

namespace {

class ServiciosDeskTest : public testsupport::UnDeskFixture {};

TEST_F(ServiciosDeskTest, NewIdSkipsEveryLinkIdOnTheDesk)
{
    TTubo* tubo = new TTubo(desk, 200, 200, nullptr, nullptr);
    std::srand(1234);
    const std::int32_t primero = std::rand();
    const std::int32_t segundo = std::rand();
    ASSERT_NE(primero, segundo);

    std::srand(1234);
    EXPECT_EQ(desk->ObtenerNuevoIdTipo(), primero) << "a free number is taken as drawn";
    tubo->IdTubo = primero;
    std::srand(1234);
    EXPECT_EQ(desk->ObtenerNuevoIdTipo(), segundo) << "a pipe's link id is drawn again";
}

TEST_F(ServiciosDeskTest, PipeNumberByLinkId)
{
    TTubo* a = new TTubo(desk, 200, 200, nullptr, nullptr);
    TTubo* b = new TTubo(desk, 400, 200, nullptr, nullptr);
    a->NumId = 3;
    b->NumId = 8;
    b->IdTubo = a->IdTubo + 1;
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo), 3);
    EXPECT_EQ(desk->ObtenerNumeroTubo(b->IdTubo), 8);
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo + 2), -1);
    b->IdTubo = a->IdTubo;
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo), 3) << "the first pipe in panel order answers";
}

TEST_F(ServiciosDeskTest, DestroyedPipeDisappearsFromTheBackground)
{
    TNodoSimple* a = new TNodoSimple(desk, 100, 300, 1);
    TNodoSimple* b = new TNodoSimple(desk, 400, 300, 1);
    TTubo* tubo = new TTubo(desk, 0, 0, a, b);
    TTubo* otro = new TTubo(desk, 0, 0, b, a);
    desk->ActualizarDibujo();
    const QPoint enLinea(175, 301);  // on the lines, away from the symbols and arrows
    ASSERT_EQ(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black));
    delete tubo;
    EXPECT_EQ(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black)) << "the other pipe is drawn again";
    delete otro;
    EXPECT_NE(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black));
    EXPECT_EQ(a->ContarTubos(), 0);
    EXPECT_EQ(b->ContarTubos(), 0);
}

} // namespace
