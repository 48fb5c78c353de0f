#pragma once
// Paints the bound grid's cells (header rows, fixed, disabled, out-of-range and differing
// cells) and gives the line editor of text-edited cells, whose closing hands the text to the
// grid.
#include <QStyledItemDelegate>

class TAdvStringGrid;

class TPintorCelda : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TPintorCelda(TAdvStringGrid* rejilla);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // Esc, and the focus going to a control that discards edits (a dialog's Cancel), close the
    // editor without taking its text; Esc then goes on to the window, which a dialog closes on.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TAdvStringGrid* rejilla_;
};
