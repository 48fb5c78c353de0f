/*
 * Keeps a control's bounds and its picture, and hands repaints, panel order and drags to the
 * parent panel when there is one. The picture is built late, in a fixed order: a base image, a
 * promised fill written into it, then an overlay. Paint goes through DrawOverlayNow and draws base
 * and overlay separately, so the base can stay shared; MergeOverlay takes the same path and then
 * writes the overlay into the picture. Setting a picture or a fill repaints nothing by itself:
 * Invalidate does that.
 */
#include "platform/GraphicControl.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/ControlPanel.h"
#include "platform/Pixeles.h"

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
        // Both areas are repainted: the old one would otherwise keep showing the control where it
        // no longer is.
        parent_->RepaintArea(old);
        parent_->RepaintArea(BoundsRect());
    }
}

void GraphicControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    // Invalidate would not do here: it skips hidden controls, and a control just hidden must have
    // its area repainted too.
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

void GraphicControl::SetPicture(const QImage& base, const QImage& overlay, QPoint at)
{
    // A fill promised for the former picture must not reach the new one, and -1 makes
    // KeyApartFromFills give the new picture's own key.
    pendingFill_.reset();
    keyWithFills_ = -1;
    picture_ = base;
    overlay_ = overlay;
    overlayAt_ = at;
    overlayToDraw_ = false;
}

void GraphicControl::SetPictureWithOverlayToDraw(const QImage& base, QPoint at)
{
    pendingFill_.reset();
    keyWithFills_ = -1;
    picture_ = base;
    overlay_ = QImage();
    overlayAt_ = at;
    overlayToDraw_ = true;
}

void GraphicControl::SetPendingFill(std::shared_ptr<const std::vector<FillRun>> runs, QRgb rgb)
{
    const qint64 key = picture_.cacheKey();
    // Say the picture's key is 100 at the first promise: both keys become 100. Writing the fill
    // makes the picture's key 101 and keyWithFills_ follows, so the next promise finds them equal
    // and keyBeforeFills_ stays 100.
    if (key != keyWithFills_)
        keyBeforeFills_ = key;
    keyWithFills_ = key;
    pendingFill_ = std::move(runs);
    pendingRgb_ = rgb;
}

void GraphicControl::ApplyPendingFill() const
{
    if (!pendingFill_)
        return;
    const std::shared_ptr<const std::vector<FillRun>> runs = std::move(pendingFill_);
    pendingFill_.reset();
    // The key before writing tells whether anything else changed the picture meanwhile; only
    // when nothing did are the fills still all that changed it.
    const bool onlyFills = picture_.cacheKey() == keyWithFills_;
    const QImage::Format f = picture_.format();
    if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) {
        // The non-const bits() first detaches the picture from any image it shares pixels with, so
        // other controls showing the same base keep their colour.
        uchar* bits = picture_.bits();
        const qsizetype stride = picture_.bytesPerLine();
        const QRect rect = picture_.rect();
        for (const FillRun& r : *runs) {
            // Runs are clipped to the picture: in one 10 pixels wide, a run from 7 to 12 writes
            // pixels 7 to 9.
            const int x1 = std::max(r.x1, 0), x2 = std::min(r.x2, rect.width());
            if (r.y >= 0 && r.y < rect.height() && x1 < x2)
                FillPixels(reinterpret_cast<QRgb*>(bits + r.y * stride) + x1, x2 - x1, pendingRgb_);
        }
    }
    keyWithFills_ = onlyFills ? picture_.cacheKey() : -1;
}

void GraphicControl::DrawOverlayNow() const
{
    ApplyPendingFill();
    if (!overlayToDraw_)
        return;
    // Cleared before the call, so a DrawOverlay that asks for the picture or overlay does not
    // start itself again.
    overlayToDraw_ = false;
    overlay_ = DrawOverlay();
}

void GraphicControl::MergeOverlay() const
{
    DrawOverlayNow();
    if (overlay_.isNull())
        return;
    const QRect area = QRect(overlayAt_, overlay_.size()) & picture_.rect();
    if (!area.isEmpty() && overlay_.format() == picture_.format() && overlay_.depth() == 32) {
        // Row by row, as the pixels are: scanLine gives the picture a buffer of its own first.
        const std::size_t bytes = static_cast<std::size_t>(area.width()) * 4;
        // Columns of the overlay left of the picture are skipped: with the overlay at x = -2, area
        // starts at 0 and dx is 2.
        const int dx = area.left() - overlayAt_.x();
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::memcpy(picture_.scanLine(y) + std::size_t(area.left()) * 4,
                        overlay_.constScanLine(y - overlayAt_.y()) + std::size_t(dx) * 4, bytes);
    } else if (!area.isEmpty()) {
        QPainter painter(&picture_);
        // Source mode replaces the pixels, alpha included, as the row copy above does.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(overlayAt_, overlay_);
    }
    overlay_ = QImage();
}

void GraphicControl::Paint(QPainter& painter)
{
    DrawOverlayNow();  // the promised fill first
    if (picture_.isNull())
        return;
    const int w = std::min(width_, picture_.width());
    const int h = std::min(height_, picture_.height());
    painter.drawImage(QPoint(left_, top_), picture_, QRect(0, 0, w, h));
    if (overlay_.isNull())
        return;
    // In the picture's pixels; the overlay's own start at overlayAt_. An overlay 20 wide at x = 30
    // in a control 40 wide shows its columns 0 to 9.
    const QRect area = QRect(overlayAt_, overlay_.size()) & QRect(0, 0, w, h);
    if (!area.isEmpty())
        painter.drawImage(QPoint(left_, top_) + area.topLeft(), overlay_, area.translated(-overlayAt_));
}

} // namespace platform
