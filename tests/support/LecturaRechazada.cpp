/*
 * Runs a read that must throw platform::Exception, then checks its message, its help context and
 * the desk's control count.
 */
#include "LecturaRechazada.h"

#include <gtest/gtest.h>

#include "platform/ControlPanel.h"
#include "platform/Exception.h"
#include "shell/FrmDesk.h"

namespace testsupport {

void ExpectRechazado(TfrmDesk* desk, const std::function<void()>& leer, const std::string& esperado, Traza traza)
{
    // Taken before the read because the desk may already hold controls.
    const std::size_t antes = desk->pnlFondo->Controls().size();
    try {
        leer();
        ADD_FAILURE() << "the record was read";
    } catch (const platform::Exception& e) {
        // For Cabeza, rfind from position 0 matches only a message that begins with esperado.
        if (traza == Traza::Completa)
            EXPECT_EQ(e.Message(), esperado);
        else
            EXPECT_EQ(e.Message().rfind(esperado, 0), 0u) << e.Message();
        EXPECT_EQ(e.HelpContext(), platform::kTrailHelpContext);
    }
    EXPECT_EQ(desk->pnlFondo->Controls().size(), antes) << "a refused element does not stay on the desk";
}

} // namespace testsupport
