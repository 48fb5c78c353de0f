#pragma once
// Program-wide settings of the class library's application object that the program uses:
// the title and the hint behaviour, with the hook that runs before any hint is shown.
#include <functional>
#include <string>

#include "platform/Color.h"

class QWidget;

namespace platform {

class GraphicControl;

// What a hint is about to show; the hint hook may change the text and the colour.
struct HintInfo {
    GraphicControl* control = nullptr;  // the graphic control under the mouse, if any
    QWidget* widget = nullptr;          // the widget under the mouse
    std::string hint;                   // the text to show
    TColor color = MakeColor(255, 255, 225);
};

class Application {
public:
    static Application& Instance();

    std::string Title;
    bool ShowHint = true;
    int HintPause = 500;       // ms before a hint shows
    int HintHidePause = 2500;  // ms a hint stays up
    // Runs before a hint is shown; canShow may be cleared to suppress it.
    std::function<void(std::string& hint, bool& canShow, HintInfo& info)> OnShowHint;

    // Gives the hint hook its say and returns whether the hint shows; info carries the text
    // and colour to show.
    bool PrepareHint(HintInfo& info);
};

} // namespace platform
