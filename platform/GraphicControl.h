#pragma once
// A lightweight control painted by its ControlPanel: bounds, a picture drawn at its natural
// size, a hint, a pop-up menu and the mouse and drag events its owner binds. The desk's
// elements are graphic controls, not widgets, so that thousands of them stay cheap.
#include <QCursor>
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;
class QPainter;

namespace platform {

class ControlPanel;

enum class MouseButton { Left, Right, Middle };

// Shift-state flags of mouse events.
enum ShiftFlags : int {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
    ssLeft = 0x8,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};

// Anything that can be dragged onto a panel: graphic controls, and outside sources such as
// the object library's tree.
class DragSource {
public:
    virtual ~DragSource() = default;
    // The file a dragged item carries (an object of the library), "" for none.
    virtual std::string DraggedFile() const { return {}; }
};

class GraphicControl : public DragSource {
public:
    // kind is a number the owner gives its controls so that the panel can pick out those of one
    // kind in panel order without looking at each control (ControlPanel::ControlsOfKind).
    explicit GraphicControl(ControlPanel* parent, int kind = 0);
    ~GraphicControl() override;
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;

    ControlPanel* Parent() const { return parent_; }
    int Kind() const { return kind_; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return QRect(left_, top_, width_, height_); }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // The control's picture, drawn at (Left, Top) at its own size and clipped to the bounds.
    // An overlay set with SetPicture is first merged into a picture of the control's own.
    QImage& Picture()
    {
        MergeOverlay();
        return picture_;
    }
    const QImage& Picture() const
    {
        MergeOverlay();
        return picture_;
    }
    // Runs of the picture's pixels, x1..x2-1 of row y, promised one colour: they are written
    // the first time the picture is needed (asked for, painted, or its overlay drawn), so that
    // controls recoloured again and again that nobody looks at meanwhile are not written at
    // every colour. A later promise, or a new picture, replaces it.
    struct FillRun {
        int y, x1, x2;
    };
    void SetPendingFill(std::shared_ptr<const std::vector<FillRun>> runs, QRgb rgb);
    // A key that stays while only promised fills change the picture (written or not), and
    // changes, as the picture's cache key does, when anything else does.
    qint64 KeyApartFromFills() const { return picture_.cacheKey() == keyWithFills_ ? keyBeforeFills_ : picture_.cacheKey(); }
    // Shows base, shared and not copied, with overlay drawn over it from `at` (in the picture's
    // pixels): controls whose pictures differ from a common one in a small part keep only
    // that part of their own until their picture is asked for.
    void SetPicture(const QImage& base, const QImage& overlay = QImage(), QPoint at = QPoint());
    // Shows base, shared, with an overlay from `at` that DrawOverlay draws only once it is
    // needed: when the control is painted, or its picture or overlay is asked for. Of
    // thousands of controls drawn again, only those on screen then draw their overlays.
    void SetPictureWithOverlayToDraw(const QImage& base, QPoint at);
    bool HasOverlay() const { return overlayToDraw_ || !overlay_.isNull(); }
    // Whether the overlay is still to be drawn.
    bool OverlayToDraw() const { return overlayToDraw_; }
    const QImage& Overlay() const
    {
        DrawOverlayNow();
        return overlay_;
    }
    QPoint OverlayAt() const { return overlayAt_; }
    // The picture shown under the overlay, as it is, without merging the overlay into it.
    const QImage& PictureUnderOverlay() const
    {
        ApplyPendingFill();
        return picture_;
    }
    // Repaints the control's area after its picture or bounds changed.
    void Invalidate();

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }
    bool ShowHint = true;

    QMenu* PopupMenu = nullptr;
    QCursor DragCursor = QCursor(Qt::DragMoveCursor);
    QCursor Cursor = QCursor(Qt::ArrowCursor);

    // Moves the control to the end of the panel order (painted last, hit first).
    void BringToFront();
    // Moves the control in the panel order to just after another control of the same panel.
    void PlaceAfter(GraphicControl* anchor);

    // Starts a drag of this control: immediately, or once the mouse moves past the drag
    // threshold. Called from a mouse-down handler.
    void BeginDrag(bool immediately);
    bool Dragging() const;

    // Events, bound by the owner. Coordinates are in the control's own pixels.
    std::function<void(GraphicControl* sender, MouseButton button, int shift, int x, int y)> OnMouseDown;
    std::function<void(GraphicControl* sender, int shift, int x, int y)> OnMouseMove;
    std::function<void(GraphicControl* sender, MouseButton button, int shift, int x, int y)> OnMouseUp;
    std::function<void(GraphicControl* sender, DragSource* source, int x, int y, bool& accept)> OnDragOver;
    std::function<void(GraphicControl* sender, DragSource* source, int x, int y)> OnDragDrop;
    // target is the control dropped on, nullptr for the background or when the drag was refused
    // or never started; accepted tells whether a drop took place.
    std::function<void(GraphicControl* sender, DragSource* target, bool accepted)> OnEndDrag;
    std::function<void(GraphicControl* sender)> OnDblClick;

    // Paints the control inside its bounds only, leaving the painter's state as it found it
    // (the panel paints all its controls with one painter and no clip of their own).
    virtual void Paint(QPainter& painter);

protected:
    // The overlay SetPictureWithOverlayToDraw promised, drawn over PictureUnderOverlay() as it
    // is; called once, when the overlay is first needed.
    virtual QImage DrawOverlay() const { return {}; }

private:
    friend class ControlPanel;
    ControlPanel* parent_;
    int kind_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    void MergeOverlay() const;
    void DrawOverlayNow() const;
    void ApplyPendingFill() const;
    // Merging the overlay, or drawing the one promised, leaves the picture as it looks, so a
    // const control may do it.
    mutable QImage picture_;
    mutable QImage overlay_;
    mutable bool overlayToDraw_ = false;
    QPoint overlayAt_;
    // The fill promised and not yet written; the key the picture had before the fills began,
    // and the one it has while nothing but the fills has changed it (-1: none).
    mutable std::shared_ptr<const std::vector<FillRun>> pendingFill_;
    QRgb pendingRgb_ = 0;
    qint64 keyBeforeFills_ = -1;
    mutable qint64 keyWithFills_ = -1;
    std::string hint_;
};

} // namespace platform
