/*
 * Runs mouse drags that begin on a tree item and answers drags that arrive over the tree. A left
 * press on an item arms the drag, movement past the threshold starts it, and further moves ask the
 * widget under the pointer whether it accepts. Release ends the drag state first, then asks again
 * with dropping allowed; Esc ends it with no drop.
 */
#include "platform/DragTree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ControlPanel.h"

namespace platform {

namespace {
constexpr int kRolFichero = Qt::UserRole + 1;

template <typename T>
T* BajoPunto(const QPoint& global)
{
    // The deepest widget is often a child, such as a tree's viewport, so the search climbs its
    // parents.
    for (QWidget* w = QApplication::widgetAt(global); w; w = w->parentWidget())
        if (auto* t = dynamic_cast<T*>(w))
            return t;
    return nullptr;
}
} // namespace

DropTarget* DropTargetAt(const QPoint& global) { return BajoPunto<DropTarget>(global); }
ControlPanel* PanelAt(const QPoint& global) { return BajoPunto<ControlPanel>(global); }

DragTree::DragTree(QWidget* parent) : QTreeWidget(parent) { setDragEnabled(false); }

std::string DragTree::ItemFile(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    // Kept as bytes, not text, so a name that is not valid text survives the round trip.
    const QByteArray bytes = item->data(0, kRolFichero).toByteArray();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void DragTree::SetItemFile(QTreeWidgetItem* item, const std::string& file)
{
    item->setData(0, kRolFichero, QByteArray(file.data(), qsizetype(file.size())));
}

std::string DragTree::DraggedFile() const { return ItemFile(currentItem()); }

QTreeWidgetItem* DragTree::ItemAtGlobal(const QPoint& global) const
{
    // itemAt expects viewport coordinates, not those of the tree's frame.
    return itemAt(viewport()->mapFromGlobal(global));
}

bool DragTree::AcceptsDrop(DragSource* source, const QPoint& global)
{
    // Refusal is the default when no handler is bound or the handler leaves accept alone.
    bool accept = false;
    if (OnDragOver)
        OnDragOver(source, ItemAtGlobal(global), accept);
    return accept;
}

void DragTree::Drop(DragSource* source, const QPoint& global)
{
    // DragTo has already asked by now, so OnDragOver runs twice on a release over a tree and must
    // tolerate that.
    if (AcceptsDrop(source, global) && OnDragDrop)
        OnDragDrop(source, ItemAtGlobal(global));
}

void DragTree::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because it makes the pressed item current, and DraggedFile reads
    // the current item.
    QTreeWidget::mousePressEvent(event);
    pressed_ = event->button() == Qt::LeftButton && itemAt(event->position().toPoint());
    start_ = event->position().toPoint();
}

void DragTree::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (pressed_ && !dragging_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint d = p - start_;
        // Either axis alone is enough: with a threshold of 5, a move of (5, 0) starts the drag and
        // (4, 4) does not.
        dragging_ = std::abs(d.x()) >= ControlPanel::kDragThreshold || std::abs(d.y()) >= ControlPanel::kDragThreshold;
    }
    if (dragging_)
        DragTo(viewport()->mapToGlobal(p), false);
    else
        QTreeWidget::mouseMoveEvent(event);
}

void DragTree::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_) {
        const QPoint global = viewport()->mapToGlobal(event->position().toPoint());
        // Ended before the drop, so handlers run by the drop find Dragging() false and the normal
        // cursor back.
        EndDrag();
        DragTo(global, true);
        return;
    }
    pressed_ = false;
    QTreeWidget::mouseReleaseEvent(event);
}

void DragTree::keyPressEvent(QKeyEvent* event)
{
    if (dragging_ && event->key() == Qt::Key_Escape) {
        EndDrag();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

bool DragTree::DragTo(const QPoint& global, bool drop)
{
    bool accept = false;
    // A panel anywhere up the parent chain wins over a drop target nested inside it.
    if (ControlPanel* panel = PanelAt(global)) {
        accept = panel->AcceptsExternalDrop(this, global);
        if (drop && accept)
            panel->ExternalDrop(this, global);
    } else if (DropTarget* target = DropTargetAt(global)) {
        accept = target->AcceptsDrop(this, global);
        if (drop && accept)
            target->Drop(this, global);
    }
    // A drop leaves the cursor alone: EndDrag has already restored it, and one set here would stay
    // on.
    if (drop)
        return accept;
    const QCursor cursor(accept ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
    // Override cursors stack, so later moves replace the top one and EndDrag's single restore is
    // enough.
    if (cursorShown_)
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
    cursorShown_ = true;
    return accept;
}

void DragTree::EndDrag()
{
    dragging_ = false;
    pressed_ = false;
    if (cursorShown_)
        QApplication::restoreOverrideCursor();
    cursorShown_ = false;
}

} // namespace platform
