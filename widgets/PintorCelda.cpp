/*
 * Draws each cell from its text and binding record, and runs the line editor opened over a cell
 * being typed in. createEditor makes the editor and tells the grid, setEditorData fills it, and
 * setModelData hands a committed text to the grid instead of writing the model. The event filter
 * acts before Qt's own handling, so that Esc or a move to a discarding control closes the editor
 * without that hand-over.
 */
#include "widgets/PintorCelda.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include "widgets/AdvStringGrid.h"
#include "widgets/ColoresSistema.h"
#include "widgets/DescarteEdicion.h"
#include "widgets/ModeloRejilla.h"

using platform::ToQColor;

namespace {

void PintarTexto(QPainter* p, const QRect& rect, const QString& texto, bool centrado, QColor color)
{
    p->setPen(color);
    const int alineacion = Qt::TextWordWrap | Qt::AlignTop | (centrado ? Qt::AlignHCenter : Qt::AlignLeft);
    // One pixel is kept free on each side, so the text stays off the button's edges.
    p->drawText(rect.adjusted(1, 1, -1, -1), alineacion, texto);
}

// A raised button: button face, light edge top and left, shadow bottom and right.
void PintarBoton(QPainter* p, const QRect& rect)
{
    p->fillRect(rect, ToQColor(colores::clBtnFace));
    p->setPen(ToQColor(colores::clBtnHighlight));
    p->drawLine(rect.topLeft(), rect.topRight());
    p->drawLine(rect.topLeft(), rect.bottomLeft());
    // The shadow is drawn last and so takes the two corners it shares with the light edges.
    p->setPen(ToQColor(colores::clBtnShadow));
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    p->drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

TPintorCelda::TPintorCelda(TAdvStringGrid* rejilla) : QStyledItemDelegate(rejilla), rejilla_(rejilla) {}

void TPintorCelda::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TModeloRejilla& modelo = *rejilla_->modelo_;
    const int col = index.column(), fila = index.row();
    const TInfoCelda& info = modelo.Celda(col, fila).Info;
    const QString texto = modelo.Mostrar(col, fila);
    const bool cabecera = fila < rejilla_->FixedRows();
    const bool fija = modelo.EsFija(col, fila);
    // A disabled cell made current by code (the grid starts on (1, 1)) is not shown as selected.
    const bool actual = !fija && info.Habilitada && col == rejilla_->Col() && fila == rejilla_->Row();
    // The current cell is highlighted while the grid has no focus, and framed while it has.
    const bool enfocada = rejilla_->hasFocus();
    const bool resaltada = actual && !enfocada;

    // The view uses one painter for many cells, so font and pen are put back at the end.
    painter->save();
    painter->setFont(option.font);
    // A negative FixedColor means none was chosen, and the button face is used.
    const platform::TColor colorFija = rejilla_->FixedColor >= 0 ? rejilla_->FixedColor : colores::clBtnFace;
    QColor fondo = ToQColor(fija ? colorFija : resaltada ? colores::clHighlight : colores::clWindow);
    QColor tinta = ToQColor(resaltada ? colores::clHighlightText : colores::clWindowText);
    // Header rows stay blue even where the cell is disabled; fixed columns below them keep the
    // ordinary text colours.
    if (cabecera)
        tinta = ToQColor(platform::clBlue);
    else if (!info.Habilitada)
        tinta = ToQColor(colores::clInactiveCaption);
    // Red is for a value in use: a disabled cell stays grey whatever it holds.
    if (info.FueraDeLimites && info.Habilitada)
        fondo = ToQColor(platform::clRed);
    painter->fillRect(option.rect, fondo);
    PintarTexto(painter, option.rect, texto, cabecera, tinta);

    // The button covers the whole cell, red or highlighted background included, so the text is
    // drawn a second time on top of it.
    if (!info.ValorComun && !fija) {
        PintarBoton(painter, option.rect);
        PintarTexto(painter, option.rect, texto, false, ToQColor(colores::clInactiveCaption));
    }
    // Framed last, or the button of a differing cell would hide the dots. The outline of drawRect
    // reaches one pixel past the given width and height, hence the -1.
    if (actual && enfocada) {
        QPen punteado(ToQColor(colores::clWindowText));
        punteado.setStyle(Qt::DotLine);
        painter->setPen(punteado);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QWidget* TPintorCelda::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    rejilla_->EditorAbierto(editor, index.column(), index.row());
    return editor;
}

void TPintorCelda::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast holds because createEditor makes nothing but QLineEdit.
    static_cast<QLineEdit*>(editor)->setText(rejilla_->modelo_->Mostrar(index.column(), index.row()));
}

void TPintorCelda::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const int col = index.column(), fila = index.row();
    const std::string texto = rejilla_->modelo_->Leer(col, fila, static_cast<QLineEdit*>(editor)->text());
    rejilla_->EntregarTexto(editor, col, fila, texto);
}

bool TPintorCelda::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* editor = qobject_cast<QWidget*>(objeto);
    if (!editor)
        return QStyledItemDelegate::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
        // No commitData goes before this signal, so setModelData is not run and the cell keeps its
        // text.
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        // Given to the grid, which leaves it to its window, as Esc pressed outside an editor is.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent returns only once the event is handled, so a local event object is enough.
        QCoreApplication::sendEvent(rejilla_, &esc);
        return true;
    }
    // Tested before the base class sees the event, because its answer to lost focus is to commit
    // the text and close.
    if (evento->type() == QEvent::FocusOut &&
        (descarte::Descarta(QApplication::focusWidget()) || descarte::Descarta(editor->window()))) {
        emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        // False lets the editor still process its own loss of focus.
        return false;
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
