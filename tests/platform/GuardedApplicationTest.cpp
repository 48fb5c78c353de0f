// An exception raised while an event is handled is shown under the application's title with
// the error icon, and the program goes on.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>
#include <stdexcept>

#include "ScriptedUiDriver.h"
#include "platform/Exception.h"
#include "platform/UiDriver.h"

namespace {

// Raises the program's exception on its first event and a standard one on its second.
class Lanzador : public QObject {
public:
    int veces = 0;
    bool event(QEvent* e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        if (++veces == 1)
            throw platform::Exception("The value is out of range");
        throw std::runtime_error("bad allocation");
    }
};

TEST(GuardedApplicationTest, UnaExcepcionDeUnManejadorSeMuestraYElProgramaSigue)
{
    testsupport::ScriptedUiDriver ui;
    Lanzador lanzador;
    ui.ExpectBox("The value is out of range");
    QEvent primero(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&lanzador, &primero));
    ui.ExpectBox("bad allocation");
    QEvent segundo(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&lanzador, &segundo));
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].caption, "Quarix");
    EXPECT_EQ(ui.boxes[0].flags & platform::MB_ICONERROR, platform::MB_ICONERROR);
    EXPECT_EQ(lanzador.veces, 2);
}

} // namespace
