// Where the results viewers open: beside the active window when the screen has room, else in
// the top right corner of its work area, never past the screen.
#include <gtest/gtest.h>

#include "viewers/ColocacionVisor.h"

TEST(ColocacionVisor, BesideTheActiveWindowOrInTheTopRightOfItsWorkArea)
{
    const QRect pantalla(0, 0, 1600, 1000);
    const QSize marco(520, 400);
    struct Caso {
        const char* nombre;
        QRect activa, trabajo;
        QPoint esperada;
    };
    const Caso casos[] = {
        {"room on the right", QRect(100, 50, 800, 600), QRect(104, 130, 792, 500), QPoint(900, 50)},
        {"room on the left only", QRect(700, 50, 800, 600), QRect(704, 130, 792, 500), QPoint(180, 50)},
        {"a window filling the screen", QRect(0, 0, 1600, 1000), QRect(0, 90, 1600, 880), QPoint(1080, 90)},
        {"kept on the screen", QRect(200, 800, 1000, 200), QRect(204, 850, 992, 100), QPoint(676, 600)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(PosicionJunto(pantalla, c.activa, c.trabajo, marco), c.esperada);
    }
}
