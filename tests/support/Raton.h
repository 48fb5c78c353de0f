#pragma once
// Mouse gestures on a desk's panel, through the panel's own event path.
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Drags with the left button from one panel point to another, through an intermediate point so
// that the drag threshold is passed before the target is reached.
inline void Arrastrar(QWidget* panel, QPoint desde, QPoint hasta, Qt::KeyboardModifiers teclas = {})
{
    QTest::mousePress(panel, Qt::LeftButton, teclas, desde);
    QTest::mouseMove(panel, desde + QPoint(6, 6));
    QTest::mouseMove(panel, hasta);
    QTest::mouseRelease(panel, Qt::LeftButton, teclas, hasta);
}

} // namespace testsupport
