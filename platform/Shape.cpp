#include "platform/Shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(ControlPanel* parent) : GraphicControl(parent)
{
    ShowHint = false;
}

void Shape::Paint(QPainter& painter)
{
    if (Width() <= 0 || Height() <= 0)
        return;
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    pen.setWidth(1);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The frame lies on the outermost pixels of the bounds, as a one-pixel pen does.
    painter.drawRect(Left(), Top(), Width() - 1, Height() - 1);
    painter.restore();
}

} // namespace platform
