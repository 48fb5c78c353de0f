// An exception raised while an event is handled is shown under the application's title with
// the error icon, and the program goes on.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

#include "ScriptedUiDriver.h"
#include "platform/Exception.h"
#include "platform/UiDriver.h"

namespace {

TEST(GuardedApplicationTest, UnaExcepcionDeUnManejadorSeMuestraYElProgramaSigue)
{
    testsupport::ScriptedUiDriver ui;
    QPushButton boton("Go");
    int veces = 0;
    QObject::connect(&boton, &QPushButton::clicked, [&] {
        if (++veces == 1)
            throw platform::Exception("The value is out of range");
        throw std::runtime_error("bad allocation");
    });
    boton.show();
    ui.ExpectBox("The value is out of range");
    QTest::mouseClick(&boton, Qt::LeftButton);
    ui.ExpectBox("bad allocation");
    QTest::mouseClick(&boton, Qt::LeftButton);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].caption, "Quarix");
    EXPECT_EQ(ui.boxes[0].flags & platform::MB_ICONERROR, platform::MB_ICONERROR);
    EXPECT_EQ(veces, 2);
}

} // namespace
