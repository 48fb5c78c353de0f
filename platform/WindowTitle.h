#pragma once
// The room a window's title needs on its title bar.
class QWidget;

namespace platform {

// The width at which a window shows its whole title: the window manager draws the title, often
// in bold, beside the window's icon and its buttons, each about as wide as the title bar is
// high, and cuts what does not fit. Windows and dialogs open at least this wide.
int WholeTitleWidth(const QWidget& window);

} // namespace platform
