#include "platform/GraphicControl.h"

#include <QPainter>

#include "platform/ControlPanel.h"

namespace platform {

GraphicControl::GraphicControl(ControlPanel* parent, int kind) : parent_(parent), kind_(kind)
{
    if (parent_)
        parent_->Add(this);
}

GraphicControl::~GraphicControl()
{
    if (parent_) {
        parent_->RepaintArea(BoundsRect());
        parent_->Remove(this);
    }
}

void GraphicControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    const QRect old = BoundsRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (parent_ && visible_) {
        parent_->RepaintArea(old);
        parent_->RepaintArea(BoundsRect());
    }
}

void GraphicControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (parent_)
        parent_->RepaintArea(BoundsRect());
}

void GraphicControl::Invalidate()
{
    if (parent_ && visible_)
        parent_->RepaintArea(BoundsRect());
}

void GraphicControl::BringToFront()
{
    if (parent_)
        parent_->MoveToFront(this);
}

void GraphicControl::PlaceAfter(GraphicControl* anchor)
{
    if (parent_)
        parent_->MoveAfter(this, anchor);
}

void GraphicControl::BeginDrag(bool immediately)
{
    if (parent_)
        parent_->RequestDrag(this, immediately);
}

bool GraphicControl::Dragging() const { return parent_ && parent_->IsDragging(this); }

void GraphicControl::Paint(QPainter& painter)
{
    if (picture_.isNull())
        return;
    const int w = std::min(width_, picture_.width());
    const int h = std::min(height_, picture_.height());
    painter.drawImage(QPoint(left_, top_), picture_, QRect(0, 0, w, h));
}

} // namespace platform
