/*
 * Keeps one cursor for each slot number in a single shared map and answers with the arrow for a
 * slot never set.
 */
#include "platform/Screen.h"

#include <map>

namespace platform {

namespace {
std::map<int, QCursor>& Cursors()
{
    static std::map<int, QCursor> cursors;
    return cursors;
}
} // namespace

QCursor ScreenCursor(int slot)
{
    auto it = Cursors().find(slot);
    return it == Cursors().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void SetScreenCursor(int slot, const QCursor& cursor) { Cursors()[slot] = cursor; }

} // namespace platform
