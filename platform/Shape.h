#pragma once
// A rectangle outline drawn by its panel over the other controls: the rubber band of a
// selection. Clear inside, dotted black frame.
#include "platform/GraphicControl.h"

namespace platform {

class Shape : public GraphicControl {
public:
    explicit Shape(ControlPanel* parent);
    void Paint(QPainter& painter) override;
};

} // namespace platform
