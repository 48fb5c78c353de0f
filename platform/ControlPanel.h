#pragma once
// A widget that holds graphic controls in an explicit panel order (creation order; bringing
// a control to the front moves it to the end). It paints its background picture, then each
// visible control in order; hit-tests from the top; shows hints through the application's
// hint hook; and routes mouse, double-click and drag events to the handlers its owner binds.
// Drags follow the class library's rules: a drag begun on mouse-down starts once the mouse
// has moved by the drag threshold, every move asks the control under the mouse whether it
// accepts, the drop reaches the target in its own coordinates and the source then hears the
// end of the drag. The widget under the pointer decides where a drag is: over anything but
// this panel as it shows on screen (another panel, the palette, a part of the panel scrolled
// out of view) nothing accepts it and a release drops nothing. Esc cancels a drag.
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/FlatSet.h"
#include "platform/GraphicControl.h"

class QMenu;

namespace platform {

class DropTarget;

class ControlPanel : public QWidget {
    Q_OBJECT
public:
    explicit ControlPanel(QWidget* parent = nullptr);
    ~ControlPanel() override;

    static constexpr int kDragThreshold = 5;

    // The retained background picture, painted first at (0, 0).
    QImage& Background() { return background_; }

    const std::vector<GraphicControl*>& Controls() const { return controls_; }
    // Appends the controls made with the given kind, in panel order, as T (the class the owner
    // gives that kind). The panel keeps each control's kind beside it, so the controls
    // themselves are not looked at: on a panel of many thousands that walk stays in the cache.
    template <class T>
    void ControlsOfKind(int kind, std::vector<T*>& out) const
    {
        ForEachOfKind<T>(kind, [&out](T* c) { out.push_back(c); });
    }
    // From the control at position from on (the controls added since a count of from).
    template <class T, class F>
    void ForEachOfKind(int kind, F&& f, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < controls_.size(); ++i)
            if (kinds_[i] == kind)
                f(static_cast<T*>(controls_[i]));
    }
    // What changed the panel order other than adding a control at the end: controls removed,
    // and controls moved (MoveAfter, MoveToFront). While no control is removed, what was
    // counted over the panel in its order holds for every control but those moved since, and
    // a move shifts any other control's place by at most one.
    std::uint64_t Removals() const { return removals_; }
    std::uint64_t Moves() const { return moves_; }
    // The controls moved since Moves() was `since`, oldest first (a control moved twice is
    // named twice), or nullopt when the panel no longer remembers them all: it remembers the
    // last kMovesRemembered.
    static constexpr std::size_t kMovesRemembered = 1024;
    std::optional<std::span<const GraphicControl* const>> MovedSince(std::uint64_t since) const;
    // Whether the control is on the panel (it may have been destroyed meanwhile).
    bool Holds(const GraphicControl* control) const { return held_.contains(control); }
    // The topmost visible control whose bounds hold the point, or nullptr.
    GraphicControl* ControlAt(const QPoint& p) const;

    // The pop-up menu of the background, opened by a right click where no control is.
    QMenu* BackgroundPopupMenu = nullptr;
    // The control whose pop-up menu was opened last (nullptr for the background), as the
    // menu's commands read it; cleared when that control goes.
    GraphicControl* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(GraphicControl* control) { popupComponent_ = control; }
    // Opens the pop-up menu of a control, or of the background with nullptr, at a panel
    // point through the UI driver; nothing when it has none.
    void OpenPopup(GraphicControl* control, const QPoint& p);

    // The cursor shown over the background.
    void SetBackgroundCursor(const QCursor& cursor);

    // Background events (panel coordinates).
    std::function<void(MouseButton button, int shift, int x, int y)> OnBackgroundMouseDown;
    std::function<void(int shift, int x, int y)> OnBackgroundMouseMove;
    std::function<void(MouseButton button, int shift, int x, int y)> OnBackgroundMouseUp;
    std::function<void(DragSource* source, int x, int y, bool& accept)> OnBackgroundDragOver;
    std::function<void(DragSource* source, int x, int y)> OnBackgroundDragDrop;
    std::function<void(QKeyEvent* event)> OnKeyDown;

    // A drag that another widget runs (the object library's tree) asks the panel whether it
    // takes a drop at a screen point, and drops there; the panel's own drag is not touched.
    bool AcceptsExternalDrop(DragSource* source, const QPoint& global);
    void ExternalDrop(DragSource* source, const QPoint& global);
    bool DragActive() const { return dragging_; }

    // Fills info for a hint over the point and runs the application's hint hook; returns
    // whether a hint shows.
    bool PrepareHint(const QPoint& p, struct HintInfo& info);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class GraphicControl;
    // Marks an area of the panel for repainting. Past kMaxRepaintAreas areas before the next
    // paint the whole panel is marked instead: merging many areas into the region to repaint
    // costs far more than painting the panel once.
    void RepaintArea(const QRect& area);
    static constexpr int kMaxRepaintAreas = 64;
    void Add(GraphicControl* control);
    void Remove(GraphicControl* control);
    void MoveToFront(GraphicControl* control);
    void MoveAfter(GraphicControl* control, GraphicControl* anchor);
    void RequestDrag(GraphicControl* control, bool immediately);
    bool IsDragging(const GraphicControl* control) const { return dragging_ && dragSource_ == control; }

    // Asks the target under p whether it accepts the current drag; updates the cursor. Over
    // another window's drop target (a library tree) that target is asked and kept in external.
    bool DragOverAt(const QPoint& p, GraphicControl*& target, DropTarget** external = nullptr);
    // Asks the control under p, or the background, whether it takes a drop of source.
    bool Accepts(DragSource* source, const QPoint& p, GraphicControl*& target);
    void DropOn(GraphicControl* target, DragSource* source, const QPoint& p);
    void FinishDrag(const QPoint& p);
    // Ends the drag (or the drag waiting for the threshold) without a drop; the rest of the
    // mouse press then does nothing.
    void CancelDrag();
    // Whether this panel is what shows on screen under the point (panel coordinates).
    bool ShownUnder(const QPoint& p) const;
    // The drag's cursor, shown wherever the pointer is while the drag lasts.
    void ShowDragCursor(const QCursor& cursor);
    void HideDragCursor();
    void UpdateHoverCursor(const QPoint& p);

    QImage background_;
    std::vector<GraphicControl*> controls_;
    std::vector<int> kinds_;  // each control's kind, at its place in controls_
    FlatSet<const GraphicControl*> held_;  // the same controls, to look one up
    int repaintAreas_ = 0;  // areas marked since the last paint
    std::uint64_t removals_ = 0;
    std::uint64_t moves_ = 0;
    // The last moves, oldest first: moves_ - moved_.size() up to moves_.
    std::vector<const GraphicControl*> moved_;
    void NoteMove(const GraphicControl* control);
    QCursor backgroundCursor_;

    GraphicControl* captured_ = nullptr;   // control that got the mouse-down
    GraphicControl* popupComponent_ = nullptr;
    bool backgroundCaptured_ = false;
    GraphicControl* pendingDrag_ = nullptr;  // drag begun, threshold not yet passed
    QPoint pendingStart_;
    bool dragging_ = false;
    DragSource* dragSource_ = nullptr;
    GraphicControl* dragControl_ = nullptr;  // dragSource_ when it is a control of this panel
    bool dragCursorShown_ = false;
};

int ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
MouseButton ButtonFromQt(Qt::MouseButton button);

} // namespace platform
