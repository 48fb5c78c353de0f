#pragma once
// A tree whose items are dragged through the program's drag controller rather than Qt's drag
// and drop: an item drag starts once the mouse has moved by the drag threshold; while it lasts
// the widget under the pointer decides where it is: a control panel (a desk) is asked through
// its drag-over handlers and takes the drop in its own coordinates; a drag tree (this one or
// another) is asked through its OnDragOver. Drags from a control panel reach a drag tree the
// same way (see DropTarget).
#include <QPoint>
#include <QTreeWidget>
#include <functional>
#include <string>

#include "platform/GraphicControl.h"

namespace platform {

class ControlPanel;

// A widget other than a control panel that takes drops from the drag controller.
class DropTarget {
public:
    // Whether a drop of source at the screen point would be taken.
    virtual bool AcceptsDrop(DragSource* source, const QPoint& global) = 0;
    virtual void Drop(DragSource* source, const QPoint& global) = 0;

protected:
    ~DropTarget() = default;
};

// The drop target shown under a screen point (the widget there or one of its parents), or
// nullptr.
DropTarget* DropTargetAt(const QPoint& global);
// The control panel shown under a screen point, or nullptr.
ControlPanel* PanelAt(const QPoint& global);

class DragTree : public QTreeWidget, public DragSource, public DropTarget {
    Q_OBJECT
public:
    explicit DragTree(QWidget* parent = nullptr);

    // The file the item carries (an object of the library), as the file system's bytes; ""
    // for none. Kept in the item's data.
    static std::string ItemFile(const QTreeWidgetItem* item);
    static void SetItemFile(QTreeWidgetItem* item, const std::string& file);
    // The file of the item being dragged (the selected one).
    std::string DraggedFile() const override;

    // Drag-over and drop on this tree; item is the item under the pointer, or nullptr.
    std::function<void(DragSource* source, QTreeWidgetItem* item, bool& accept)> OnDragOver;
    std::function<void(DragSource* source, QTreeWidgetItem* item)> OnDragDrop;

    bool AcceptsDrop(DragSource* source, const QPoint& global) override;
    void Drop(DragSource* source, const QPoint& global) override;
    bool Dragging() const { return dragging_; }
    // An item's caption is being edited in place.
    bool Editing() const { return state() == EditingState; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* ItemAtGlobal(const QPoint& global) const;
    // Asks what is under the screen point; shows the cursor; with drop, drops when accepted.
    bool DragTo(const QPoint& global, bool drop);
    void EndDrag();

    bool pressed_ = false;
    QPoint start_;
    bool dragging_ = false;
    bool cursorShown_ = false;
};

} // namespace platform
