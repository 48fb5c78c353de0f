/*
 * Estimates the title's room from Qt's font and style metrics alone.
 */
#include "platform/WindowTitle.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace platform {

int WholeTitleWidth(const QWidget& window)
{
    QFont letra = window.font();
    letra.setBold(true);
    const int boton = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // A 200 pixel title with a 30 pixel bar gives 200 + 120 + 32 = 352.
    return QFontMetrics(letra).horizontalAdvance(window.windowTitle()) + 4 * boton + 32;
}

} // namespace platform
