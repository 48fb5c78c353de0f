#pragma once
// The screen's table of cursors by slot number, as the class library keeps it: the main
// window registers the drag cursors in slots 6 to 10 and keeps the current tool's in slot 5.
#include <QCursor>

namespace platform {

QCursor ScreenCursor(int slot);
void SetScreenCursor(int slot, const QCursor& cursor);

} // namespace platform
