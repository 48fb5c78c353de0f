#pragma once
// Whether a window shows its whole title: the window manager draws it, often in bold, beside the
// window's buttons (about as wide as the title bar is high) and cuts what does not fit.
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/Text.h"

namespace testsupport {

inline void ComprobarTituloEntero(const QWidget& ventana)
{
    QFont negrita = ventana.font();
    negrita.setBold(true);
    const int titulo = QFontMetrics(negrita).horizontalAdvance(ventana.windowTitle());
    const int botones = 3 * ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &ventana);
    EXPECT_GT(titulo, 0);
    EXPECT_GE(ventana.width(), titulo + botones) << platform::FromQ(ventana.windowTitle());
}

} // namespace testsupport
