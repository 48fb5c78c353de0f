/*
 * Replaces the tree's own drag and drop with callbacks: the owner supplies the dragged data,
 * judges whether it may land and handles the drop, and Qt moves no rows by itself.
 */
#include "viewers/ListaCurvas.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>

TListaCurvas::TListaCurvas(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QStringList TListaCurvas::mimeTypes() const { return {kTipoArrastre}; }

void TListaCurvas::startDrag(Qt::DropActions)
{
    if (!DatosArrastre || selectedItems().isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(DatosArrastre());
    // Copy only, and the base startDrag is not called, so no row is removed from the source list
    // after the drop.
    drag->exec(Qt::CopyAction);
}

void TListaCurvas::dragEnterEvent(QDragEnterEvent* e)
{
    if (OnDragOver && OnDragOver(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TListaCurvas::dragMoveEvent(QDragMoveEvent* e)
{
    if (OnDragOver && OnDragOver(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TListaCurvas::dropEvent(QDropEvent* e)
{
    // Asked again at the drop itself, so OnDragDrop runs only for data accepted at that moment.
    if (!OnDragOver || !OnDragOver(e->mimeData())) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    if (OnDragDrop)
        OnDragDrop(e->mimeData());
}
