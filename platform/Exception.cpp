/*
 * Wraps a loader's error in the trail text once; the help context marks it, so outer levels pass
 * the text on unchanged.
 */
#include "platform/Exception.h"

#include "platform/Messages.h"

namespace platform {

void RaiseWithTrail(const Exception& caught, int displayNameMessage)
{
    if (caught.HelpContext() == kTrailHelpContext)
        throw Exception(caught.Message(), kTrailHelpContext, caught.Cause());
    throw Exception(LoadStr(6600) + LoadStr(displayNameMessage) + LoadStr(6601) + caught.Message() + "\n",
                    kTrailHelpContext, caught.Cause());
}

} // namespace platform
