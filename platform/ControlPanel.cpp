/*
 * Keeps a panel's lightweight controls in one list ordered from bottom to top, paints them in that
 * order, and turns the widget's mouse, key and tooltip events into calls on the handlers of the
 * topmost control under the pointer, or of the background when there is none. A press sets a
 * capture that steers later moves and the release. A drag is first pending, then active, and ends
 * in a drop or a cancel, which reports back to its source. Handlers may destroy controls at any
 * step, so Remove clears the pointers that the event code keeps and that code checks again after
 * calling out.
 */
#include "platform/ControlPanel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/Application.h"
#include "platform/DragTree.h"
#include "platform/UiDriver.h"

namespace platform {

// Builds the shift set from the modifiers and from the buttons still down, so Shift with the left
// button held gives ssShift | ssLeft. In a release event Qt has already taken out the button that
// came up, so handlers learn of that one from their button argument.
int ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ssShift;
    if (modifiers & Qt::AltModifier) shift |= ssAlt;
    if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
}

// Every button other than right and middle, the extra side buttons included, counts as left.
MouseButton ButtonFromQt(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is down, and the hover cursor and the
    // button-less OnMouseMove calls would stop.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the area before painting, so paintEvent must cover all of it; its first
    // fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ControlPanel::~ControlPanel()
{
    // Controls still held are owned elsewhere (the desk destroys its elements first); make
    // sure none of them calls back into a panel that is gone.
    for (GraphicControl* c : controls_)
        c->parent_ = nullptr;
    // The override cursor belongs to the whole application and would stay on after the panel is
    // gone.
    HideDragCursor();
}

// The new control goes to the end of the list, which is the top. kinds_ holds its kind at the same
// index, so every change of order or length must be made to both lists.
void ControlPanel::Add(GraphicControl* control)
{
    controls_.push_back(control);
    kinds_.push_back(control->kind_);
    held_.insert(control);
}

// Controls are looked for from the top: those just made, moved to the front or destroyed
// last first are found at once however many the panel holds.
static std::vector<GraphicControl*>::iterator FindFromTop(std::vector<GraphicControl*>& controls,
                                                         const GraphicControl* control)
{
    // A reverse iterator's base() is one place past the element it names, hence the step back.
    // With {A, B, C} and B sought, base() is at index 2 and prev gives index 1.
    auto it = std::find(controls.rbegin(), controls.rend(), control);
    return it == controls.rend() ? controls.end() : std::prev(it.base());
}

// Forgets the control wherever the panel points to it. The pointer is only compared here, never
// followed. The event methods rely on this: after a handler returns, a cleared captured_ or
// dragControl_ tells them that the control is gone.
void ControlPanel::Remove(GraphicControl* control)
{
    if (auto it = FindFromTop(controls_, control); it != controls_.end()) {
        // The index is worked out from `it`, so this has to come before the erase from controls_
        // that invalidates it.
        kinds_.erase(kinds_.begin() + (it - controls_.begin()));
        controls_.erase(it);
        ++removals_;
    }
    held_.erase(control);
    if (captured_ == control)
        captured_ = nullptr;
    if (popupComponent_ == control)
        popupComponent_ = nullptr;
    if (pendingDrag_ == control)
        pendingDrag_ = nullptr;
    // A drag whose source goes away ends here without OnEndDrag, as there is no longer a control
    // to tell.
    if (dragControl_ == control) {
        dragControl_ = nullptr;
        dragSource_ = nullptr;
        dragging_ = false;
        HideDragCursor();
    }
}

// moves_ counts every move while moved_ keeps only the latest ones, emptied when it reaches
// kMovesRemembered. Remove leaves moved_ alone, so an entry may name a control that has left the
// panel.
void ControlPanel::NoteMove(const GraphicControl* control)
{
    if (moved_.size() == kMovesRemembered)
        moved_.clear();
    moved_.push_back(control);
    ++moves_;
}

// The controls moved since the count stood at `since`, oldest first, or nothing when some of them
// are no longer remembered. With moves_ 10 and 3 entries kept, since 8 gives the last 2, since 10
// an empty span and since 6 nullopt. The span looks into moved_ and holds only until the next move
// is noted.
std::optional<std::span<const GraphicControl* const>> ControlPanel::MovedSince(std::uint64_t since) const
{
    // The first test keeps the unsigned subtraction in the second from wrapping round.
    if (since > moves_ || moves_ - since > moved_.size())
        return std::nullopt;
    return std::span<const GraphicControl* const>(moved_).last(moves_ - since);
}

// Moves the control at `from` to stand at `to`, the others keeping their order.
template <class V>
static void MoveElement(V& v, std::ptrdiff_t from, std::ptrdiff_t to)
{
    // Rotates only the stretch between the two places. In {A, B, C, D}, from 0 to 2 gives {B, C,
    // A, D}, and from 3 to 1 gives {A, D, B, C}.
    if (from < to)
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

// Puts the control directly above the anchor. Nothing happens when either is not in the panel.
void ControlPanel::MoveAfter(GraphicControl* control, GraphicControl* anchor)
{
    if (control == anchor)
        return;
    // Both are looked for from the top, where a control just made and the element it joins
    // usually are.
    const auto it = FindFromTop(controls_, control), at = FindFromTop(controls_, anchor);
    if (it == controls_.end() || at == controls_.end())
        return;
    // `to` is the index once the control has been lifted out. A control from above lands one past
    // the anchor; one from below leaves a gap that shifts the anchor down, so it takes the
    // anchor's old index. In {A, B, C, D}, D after A goes from 3 to 1, A after C from 0 to 2, and
    // B after A is 1 to 1, no move.
    const std::ptrdiff_t from = it - controls_.begin(), to = (at - controls_.begin()) + (it > at ? 1 : 0);
    if (from != to) {
        MoveElement(controls_, from, to);
        MoveElement(kinds_, from, to);
        NoteMove(control);
    }
    control->Invalidate();
}

// The front is the end of the list. A control already there returns early, with no move noted and
// no repaint.
void ControlPanel::MoveToFront(GraphicControl* control)
{
    auto it = FindFromTop(controls_, control);
    if (it == controls_.end() || it + 1 == controls_.end())
        return;
    const std::ptrdiff_t from = it - controls_.begin(), to = std::ptrdiff_t(controls_.size()) - 1;
    MoveElement(controls_, from, to);
    MoveElement(kinds_, from, to);
    NoteMove(control);
    control->Invalidate();
}

// The topmost visible control wins whether or not it has handlers, so it hides from the mouse
// whatever lies below it. Null means the background.
GraphicControl* ControlPanel::ControlAt(const QPoint& p) const
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        GraphicControl* c = *it;
        if (c->Visible() && c->BoundsRect().contains(p))
            return c;
    }
    return nullptr;
}

void ControlPanel::SetBackgroundCursor(const QCursor& cursor)
{
    backgroundCursor_ = cursor;
    // During a drag the drag's own cursor is showing; FinishDrag and CancelDrag set the hover
    // cursor when it ends.
    if (!dragging_)
        UpdateHoverCursor(mapFromGlobal(QCursor::pos()));
}

// Passes on the first kMaxRepaintAreas areas one by one, then asks once for the whole panel. Later
// calls only count, as that request already covers them, until paintEvent sets the count back to
// zero.
void ControlPanel::RepaintArea(const QRect& area)
{
    if (repaintAreas_ < kMaxRepaintAreas)
        update(area);
    else if (repaintAreas_ == kMaxRepaintAreas)
        update();
    ++repaintAreas_;
}

void ControlPanel::paintEvent(QPaintEvent* event)
{
    repaintAreas_ = 0;
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, palette().window());
    // The same rectangle serves as source and target, so the image stays fixed to the panel's
    // top-left corner and the window colour remains where it does not reach.
    if (!background_.isNull())
        painter.drawImage(area.topLeft(), background_, area);
    // A control paints only inside its bounds and leaves the painter as it found it, and the
    // painter is already held to the area being painted: no clip of its own per control.
    for (GraphicControl* c : controls_)
        if (c->Visible() && c->BoundsRect().intersects(area))
            c->Paint(painter);
}

// An immediate drag is active at once, though its cursor first shows with the next mouse move.
// Otherwise the drag waits in pendingDrag_ until mouseMoveEvent sees the pointer go far enough
// from pendingStart_.
void ControlPanel::RequestDrag(GraphicControl* control, bool immediately)
{
    if (immediately) {
        pendingDrag_ = nullptr;
        dragging_ = true;
        dragSource_ = control;
        dragControl_ = control;
    } else {
        pendingDrag_ = control;
        pendingStart_ = mapFromGlobal(QCursor::pos());
    }
}

// Answers for a drag that began elsewhere, with the point in screen coordinates. A panel covered
// by another window at that point refuses.
bool ControlPanel::AcceptsExternalDrop(DragSource* source, const QPoint& global)
{
    GraphicControl* target = nullptr;
    const QPoint p = mapFromGlobal(global);
    return ShownUnder(p) && Accepts(source, p, target);
}

// Asks the handlers again, both to find the target and because their answer may have changed since
// the last move.
void ControlPanel::ExternalDrop(DragSource* source, const QPoint& global)
{
    GraphicControl* target = nullptr;
    const QPoint p = mapFromGlobal(global);
    if (ShownUnder(p) && Accepts(source, p, target))
        DropOn(target, source, p);
}

void ControlPanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int shift = ShiftFromQt(event->modifiers(), event->buttons());
    const MouseButton button = ButtonFromQt(event->button());
    setFocus(Qt::MouseFocusReason);
    GraphicControl* c = ControlAt(p);
    // Set before the handler runs, so that Remove can clear it if the handler destroys the
    // control.
    captured_ = c;
    backgroundCaptured_ = (c == nullptr);
    if (c) {
        pendingStart_ = p;
        if (c->OnMouseDown)
            c->OnMouseDown(c, button, shift, p.x() - c->Left(), p.y() - c->Top());
        // The handler may have begun a drag; its start point is where the button went down.
        if (pendingDrag_)
            pendingStart_ = p;
    } else if (OnBackgroundMouseDown) {
        OnBackgroundMouseDown(button, shift, p.x(), p.y());
    }
}

// True when the panel or one of its child widgets is what the application shows at p; a window
// lying over the panel makes it false.
bool ControlPanel::ShownUnder(const QPoint& p) const
{
    const QWidget* under = QApplication::widgetAt(mapToGlobal(p));
    return under && (under == this || isAncestorOf(under));
}

// Qt stacks override cursors. Only the first call of a drag pushes one and later calls replace it,
// so a single restore in HideDragCursor undoes them all.
void ControlPanel::ShowDragCursor(const QCursor& cursor)
{
    // The mouse is grabbed by this panel while the button is down, wherever the pointer is:
    // the drag's cursor is shown application-wide, as the class library's drag did.
    if (dragCursorShown_) {
        QApplication::changeOverrideCursor(cursor);
    } else {
        QApplication::setOverrideCursor(cursor);
        dragCursorShown_ = true;
    }
}

void ControlPanel::HideDragCursor()
{
    if (dragCursorShown_)
        QApplication::restoreOverrideCursor();
    dragCursorShown_ = false;
}

// Refusal is the default: a control without OnDragOver refuses, and the background behind it is
// not asked. The target is set even when the answer is no.
bool ControlPanel::Accepts(DragSource* source, const QPoint& p, GraphicControl*& target)
{
    bool accept = false;
    target = ControlAt(p);
    if (target) {
        if (target->OnDragOver)
            target->OnDragOver(target, source, p.x() - target->Left(), p.y() - target->Top(), accept);
    } else if (OnBackgroundDragOver) {
        OnBackgroundDragOver(source, p.x(), p.y(), accept);
    }
    return accept;
}

void ControlPanel::DropOn(GraphicControl* target, DragSource* source, const QPoint& p)
{
    if (target) {
        if (target->OnDragDrop)
            target->OnDragDrop(target, source, p.x() - target->Left(), p.y() - target->Top());
    } else if (OnBackgroundDragDrop) {
        OnBackgroundDragDrop(source, p.x(), p.y());
    }
}

// Asks whatever lies under p, this panel first and then another drop target, and shows the
// matching cursor. `external` may be set although the drop is refused, so callers must look at the
// result too.
bool ControlPanel::DragOverAt(const QPoint& p, GraphicControl*& target, DropTarget** external)
{
    target = nullptr;
    bool accept = false;
    if (external)
        *external = nullptr;
    if (ShownUnder(p)) {
        accept = Accepts(dragSource_, p, target);
    } else if (DropTarget* otro = DropTargetAt(mapToGlobal(p))) {
        accept = otro->AcceptsDrop(dragSource_, mapToGlobal(p));
        if (external)
            *external = otro;
    }
    // dragControl_ is read only now, after the handlers, because one of them may have destroyed
    // the source; the plain copy cursor then stands in.
    if (!accept)
        ShowDragCursor(QCursor(Qt::ForbiddenCursor));
    else
        ShowDragCursor(dragControl_ ? dragControl_->DragCursor : QCursor(Qt::DragCopyCursor));
    return accept;
}

void ControlPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int shift = ShiftFromQt(event->modifiers(), event->buttons());
    if (pendingDrag_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint d = p - pendingStart_;
        // Movement along either axis is enough, in either direction. The event that crosses the
        // threshold goes on below as the first drag move.
        if (std::abs(d.x()) >= kDragThreshold || std::abs(d.y()) >= kDragThreshold) {
            dragging_ = true;
            dragSource_ = pendingDrag_;
            dragControl_ = pendingDrag_;
            pendingDrag_ = nullptr;
        }
    }
    if (dragging_) {
        GraphicControl* target = nullptr;
        DragOverAt(p, target);
        return;
    }
    // The control that took the press hears the moves even outside its bounds, so its coordinates
    // may be negative or beyond its size.
    if (captured_ && (event->buttons() != Qt::NoButton)) {
        if (captured_->OnMouseMove)
            captured_->OnMouseMove(captured_, shift, p.x() - captured_->Left(), p.y() - captured_->Top());
        return;
    }
    UpdateHoverCursor(p);
    // A press that began on the background stays with it, even while the pointer passes over
    // controls.
    GraphicControl* c = (event->buttons() != Qt::NoButton && backgroundCaptured_) ? nullptr : ControlAt(p);
    if (c) {
        if (c->OnMouseMove)
            c->OnMouseMove(c, shift, p.x() - c->Left(), p.y() - c->Top());
    } else if (OnBackgroundMouseMove) {
        OnBackgroundMouseMove(shift, p.x(), p.y());
    }
}

void ControlPanel::FinishDrag(const QPoint& p)
{
    GraphicControl* target = nullptr;
    DropTarget* external = nullptr;
    // Asks afresh at the point of release, since the last move may have been elsewhere.
    const bool accepted = DragOverAt(p, target, &external);
    // Copies are kept because the drop can lead to Remove, which clears both fields.
    DragSource* source = dragSource_;
    GraphicControl* sourceControl = dragControl_;
    // The drop may ask a question: the drag's cursor goes first.
    HideDragCursor();
    if (accepted && external)
        external->Drop(source, mapToGlobal(p));
    else if (accepted)
        DropOn(target, source, p);
    // The drop may have destroyed the target; look it up again before reporting it.
    if (target && std::find(controls_.begin(), controls_.end(), target) == controls_.end())
        target = nullptr;
    // The drag is over before OnEndDrag runs, but dragControl_ stays until the comparison below
    // has used it. A drop accepted by the background or by another target reports a null target
    // with accepted true.
    dragging_ = false;
    dragSource_ = nullptr;
    // The source may have been destroyed by the drop; Remove() then cleared dragControl_.
    if (dragControl_ == sourceControl && sourceControl && sourceControl->OnEndDrag)
        sourceControl->OnEndDrag(sourceControl, accepted ? target : nullptr, accepted);
    dragControl_ = nullptr;
    UpdateHoverCursor(p);
}

void ControlPanel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int shift = ShiftFromQt(event->modifiers(), event->buttons());
    const MouseButton button = ButtonFromQt(event->button());
    // A release that ends a drag reaches neither OnMouseUp nor the pop-up menu.
    if (dragging_) {
        FinishDrag(p);
        captured_ = nullptr;
        backgroundCaptured_ = false;
        return;
    }
    if (pendingDrag_) {
        // The mouse went up before the drag threshold: no drag, but the source hears the end.
        GraphicControl* source = pendingDrag_;
        pendingDrag_ = nullptr;
        if (source->OnEndDrag)
            source->OnEndDrag(source, nullptr, false);
    }
    // Read after OnEndDrag, which may have destroyed the control and so cleared captured_. The
    // fields are then reset before any handler runs, so a handler that opens a dialog leaves no
    // stale capture behind.
    GraphicControl* c = captured_;
    const bool background = backgroundCaptured_;
    captured_ = nullptr;
    backgroundCaptured_ = false;
    if (c) {
        if (c->OnMouseUp)
            c->OnMouseUp(c, button, shift, p.x() - c->Left(), p.y() - c->Top());
    } else if (background && OnBackgroundMouseUp) {
        OnBackgroundMouseUp(button, shift, p.x(), p.y());
    }
    // A right click opens the pop-up of what it went down on, as the class library did once
    // the button came up; the mouse-up handler may have destroyed the control.
    if (button == MouseButton::Right) {
        if (c && std::find(controls_.begin(), controls_.end(), c) != controls_.end())
            OpenPopup(c, p);
        else if (background)
            OpenPopup(nullptr, p);
    }
}

void ControlPanel::OpenPopup(GraphicControl* control, const QPoint& p)
{
    QMenu* menu = control ? control->PopupMenu : BackgroundPopupMenu;
    if (!menu)
        return;
    // Set before the menu opens, so its commands can tell which control they are for; null stands
    // for the background.
    popupComponent_ = control;
    Ui().PopupMenu(menu, mapToGlobal(p));
}

// Qt sends this in place of the second press, so the press is handled here too: OnMouseDown with
// ssDouble added, then OnDblClick. The capture is set for the release that follows.
void ControlPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int shift = ShiftFromQt(event->modifiers(), event->buttons()) | ssDouble;
    const MouseButton button = ButtonFromQt(event->button());
    GraphicControl* c = ControlAt(p);
    captured_ = c;
    backgroundCaptured_ = (c == nullptr);
    if (c) {
        if (c->OnMouseDown)
            c->OnMouseDown(c, button, shift, p.x() - c->Left(), p.y() - c->Top());
        // The double-click handler may destroy the control; look it up again.
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end() && c->OnDblClick)
            c->OnDblClick(c);
    } else if (OnBackgroundMouseDown) {
        OnBackgroundMouseDown(button, shift, p.x(), p.y());
    }
}

void ControlPanel::CancelDrag()
{
    // Chosen before the fields are cleared. The handler is called last, when the panel is already
    // out of the drag. With no drag under way this is null and only the state is reset.
    GraphicControl* source = dragging_ ? dragControl_ : pendingDrag_;
    dragging_ = false;
    dragSource_ = nullptr;
    dragControl_ = nullptr;
    pendingDrag_ = nullptr;
    captured_ = nullptr;
    backgroundCaptured_ = false;
    HideDragCursor();
    if (source && source->OnEndDrag)
        source->OnEndDrag(source, nullptr, false);
    UpdateHoverCursor(mapFromGlobal(QCursor::pos()));
}

// Escape is taken only while a drag is pending or active. Otherwise OnKeyDown, when set, gets the
// key instead of QWidget's own handling.
void ControlPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (dragging_ || pendingDrag_)) {
        CancelDrag();
        return;
    }
    if (OnKeyDown)
        OnKeyDown(event);
    else
        QWidget::keyPressEvent(event);
}

void ControlPanel::UpdateHoverCursor(const QPoint& p)
{
    // A pointer off the panel is over none of its controls (the walk would visit them all);
    // the move that brings it back sets the cursor again.
    GraphicControl* c = rect().contains(p) ? ControlAt(p) : nullptr;
    setCursor(c ? c->Cursor : backgroundCursor_);
}

// Only the topmost control is asked, so one without ShowHint also hides the hint of a control
// below it. The application has the last word on whether a hint appears.
bool ControlPanel::PrepareHint(const QPoint& p, HintInfo& info)
{
    GraphicControl* c = ControlAt(p);
    if (!c || !c->ShowHint)
        return false;
    info.control = c;
    info.widget = this;
    info.hint = c->Hint();
    return Application::Instance().PrepareHint(info);
}

bool ControlPanel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        HintInfo info;
        if (PrepareHint(help->pos(), info)) {
            QPalette pal = QToolTip::palette();
            pal.setColor(QPalette::ToolTipBase, ToQColor(info.color));
            QToolTip::setPalette(pal);
            // Qt hides the tip when the pointer leaves the rectangle given here, the control's
            // bounds, or when the hide pause has run out.
            QToolTip::showText(help->globalPos(), QString::fromLatin1(info.hint.c_str()), this,
                               info.control->BoundsRect(), Application::Instance().HintHidePause);
        } else {
            QToolTip::hideText();
            // Ignoring the event lets Qt offer it to the parent widget.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace platform
