/*
 * Keeps the single settings object and lets its hook veto or rewrite a hint.
 */
#include "platform/Application.h"

namespace platform {

Application& Application::Instance()
{
    static Application app;
    return app;
}

bool Application::PrepareHint(HintInfo& info)
{
    if (!ShowHint)
        return false;
    bool canShow = true;
    if (OnShowHint)
        OnShowHint(info.hint, canShow, info);
    // A hook that empties the text also suppresses the hint.
    return canShow && !info.hint.empty();
}

} // namespace platform
