/*
 * Finds the texts of a window that are drawn cut, by comparing the size the font gives a text with
 * the room the style leaves for it. TextosCortados walks the visible child widgets and hands each
 * to the helper for its class; the helper works out size, room and alignment, and Comprobar
 * decides and adds a line to the shared cortados list. Grids go through CabecerasCortadas, which
 * works cell by cell and can be called alone. Geometry is read as it stands, so the window must be
 * shown and its layouts settled before the call.
 */
#include "TextosEnteros.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>

#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

namespace testsupport {

namespace {

// The part of the widget in view, in its own coordinates: its rectangle cut by every parent up
// to its window (a scroll area's viewport, a group box, a page).
QRect EnVista(const QWidget* w)
{
    QRect r = w->rect();
    // Each step moves r into the parent's coordinates before cutting it there. A widget 100 wide
    // at x 50 in a parent 120 wide keeps 50 to 119, returned as 0 to 69 in its own coordinates.
    // One wholly outside a parent ends as an empty rectangle, which contains no text.
    for (const QWidget* a = w; !a->isWindow() && a->parentWidget(); a = a->parentWidget()) {
        r.translate(a->pos());
        r &= a->parentWidget()->rect();
    }
    return r.translated(-w->mapTo(w->window(), QPoint(0, 0)));
}

std::string Nombre(const QWidget* w, const QString& texto)
{
    return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " \"" +
           platform::FromQ(texto) + "\"";
}

std::string Tamano(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// The text of size necesario drawn in espacio with the alignment: whole in the room and in view.
// Texts are measured without their leading and trailing blanks, which draw nothing.
void Comprobar(std::vector<std::string>& cortados, const QWidget* w, const QString& texto, QSize necesario,
               const QRect& espacio, Qt::Alignment alineacion)
{
    // The text's own rectangle is tested against the view, not the widget's. With 70 of 100 pixels
    // in view, a 60-pixel text passes aligned left (0 to 59) and fails aligned right (40 to 99).
    const QRect dibujo = QStyle::alignedRect(w->layoutDirection(), alineacion, necesario, espacio);
    const QRect vista = EnVista(w);
    if (necesario.width() > espacio.width() || necesario.height() > espacio.height())
        cortados.push_back(Nombre(w, texto) + ": needs " + Tamano(necesario) + ", has " + Tamano(espacio.size()));
    else if (!vista.contains(dibujo))
        cortados.push_back(Nombre(w, texto) + ": cut from view, in view " + Tamano(vista.size()) + " of " +
                           Tamano(w->size()));
}

void Etiqueta(std::vector<std::string>& cortados, const QLabel* l)
{
    const QString texto = l->text();
    // Rich text is left out because plain font metrics would measure its tags as if they were
    // drawn.
    if (texto.isEmpty() || Qt::mightBeRichText(texto))
        return;
    // contentsRect does not take off the label's own margin, so it is removed here on each side.
    const QRect espacio = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm = l->fontMetrics();
    QSize necesario;
    if (l->wordWrap()) {
        int palabra = 0;
        for (const QString& p : texto.split(' ', Qt::SkipEmptyParts))
            palabra = std::max(palabra, fm.horizontalAdvance(p));
        const QRect envuelto = fm.boundingRect(QRect(0, 0, espacio.width(), 1 << 20), Qt::TextWordWrap, texto);
        // The wrapped width is capped at the room, so only a word that cannot be broken fails on
        // width: in 80 pixels a 95-pixel word does. Too many lines show up in the height, which
        // the tall measuring rectangle leaves unbounded.
        necesario = QSize(std::max(palabra, std::min(envuelto.width(), espacio.width())), envuelto.height());
    } else {
        necesario = fm.size(0, texto.trimmed());
    }
    Comprobar(cortados, l, texto, necesario, espacio, l->alignment());
}

void Boton(std::vector<std::string>& cortados, const QAbstractButton* b)
{
    const QString texto = b->text();
    if (texto.isEmpty())
        return;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = texto;
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    // TextShowMnemonic keeps the ampersand of a shortcut out of the measure, as it is not drawn.
    QSize necesario = b->fontMetrics().size(Qt::TextShowMnemonic, texto.trimmed());
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        // The contents rectangle leaves out the box or circle, so only the room beside it counts.
        const auto elemento = qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents
                                                                : QStyle::SE_RadioButtonContents;
        Comprobar(cortados, b, texto, necesario, b->style()->subElementRect(elemento, &o, b),
                  Qt::AlignLeft | Qt::AlignVCenter);
    } else if (qobject_cast<const QPushButton*>(b)) {
        // Icon and text share the contents rectangle: a 16-pixel icon adds 20 to the width needed.
        if (!o.icon.isNull())
            necesario.rwidth() += o.iconSize.width() + 4;
        Comprobar(cortados, b, texto, necesario, b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b),
                  Qt::AlignCenter);
    }
}

void Marco(std::vector<std::string>& cortados, const QGroupBox* g)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.textAlignment = g->alignment();
    // The style places the title from these fields; initStyleOption is protected in QGroupBox, so
    // they are filled by hand.
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QSize necesario = g->fontMetrics().size(Qt::TextShowMnemonic, g->title().trimmed());
    // The style's title rectangle may run past the box, so it is cut to it: a title of 130 pixels
    // starting at x 8 in a box 100 wide has room for 92.
    Comprobar(cortados, g, g->title(), necesario, titulo & g->rect(), Qt::AlignCenter);
}

void Pestanas(std::vector<std::string>& cortados, const QTabBar* t)
{
    const int margen = t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, t);
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i))
            continue;
        const QSize texto = t->fontMetrics().size(Qt::TextShowMnemonic, t->tabText(i).trimmed());
        const QRect pestana = t->tabRect(i);
        // The tab is cut to the bar, so one pushed past its end loses room: a tab 90 wide at x 250
        // in a bar of 300 has 50. The style's horizontal padding counts as part of the need.
        Comprobar(cortados, t, t->tabText(i), texto + QSize(margen, 0), pestana & t->rect(), Qt::AlignCenter);
    }
}

// A row label the grid's own rows have scrolled out of its viewport, there to be scrolled to.
bool RodadaFuera(const TAdvStringGrid* sg, const QRect& celda)
{
    // A maximum above 0 means there are rows to scroll to. A cell only partly outside counts as
    // scrolled out too.
    return sg->verticalScrollBar()->maximum() > 0 && !sg->viewport()->rect().contains(celda);
}

} // namespace

std::vector<std::string> CabecerasCortadas(TAdvStringGrid* sg)
{
    std::vector<std::string> cortados;
    const QFontMetrics fm = sg->fontMetrics();
    // Kept in viewport coordinates, the same ones visualRect uses below, so the two can be
    // compared directly.
    const QRect vista = EnVista(sg->viewport());
    for (int c = 0; c < sg->ColCount(); ++c)
        for (int f = 0; f < sg->RowCount(); ++f) {
            const QString texto = platform::ToQ(sg->Cells(c, f));
            // Only fixed cells go on: a cell is skipped when both its row and its column are past
            // the fixed ones. Columns of width 0 show nothing.
            if ((f >= sg->FixedRows() && c >= sg->FixedCols()) || texto.isEmpty() || sg->ColWidth(c) <= 0)
                continue;
            // Drawn one pixel inside the cell, wrapped at blanks.
            const int ancho = sg->ColWidth(c) - 2;
            int palabra = 0;
            for (const QString& p : texto.split(' ', Qt::SkipEmptyParts))
                palabra = std::max(palabra, fm.horizontalAdvance(p));
            // The width is kept at 1 or more, since a column 1 pixel wide makes ancho -1.
            const int alto = fm.boundingRect(QRect(0, 0, std::max(ancho, 1), 1 << 20), Qt::TextWordWrap, texto).height();
            const QString donde = "cell (" + QString::number(c) + ", " + QString::number(f) + ")";
            if (palabra > ancho || alto > sg->RowHeight(f) - 2)
                cortados.push_back(Nombre(sg, texto) + " " + platform::FromQ(donde) + ": needs " +
                                   Tamano({palabra, alto}) + ", has " + Tamano({ancho, sg->RowHeight(f) - 2}));
            else if (f < sg->FixedRows() || !RodadaFuera(sg, sg->visualRect(sg->model()->index(f, c))))
                if (!vista.contains(sg->visualRect(sg->model()->index(f, c))))
                    cortados.push_back(Nombre(sg, texto) + " " + platform::FromQ(donde) + ": cut from view");
        }
    return cortados;
}

std::vector<std::string> TextosCortados(QWidget* ventana)
{
    std::vector<std::string> cortados;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        // Leaves out the pages of a tab widget that are not on top; a caller has to bring each
        // page forward and call again to cover them.
        if (!w->isVisibleTo(ventana))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            Etiqueta(cortados, l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            Boton(cortados, b);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            Marco(cortados, g);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            Pestanas(cortados, t);
        // Covers the fixed cells, which are painted by the grid and are not child widgets the walk
        // could find.
        if (auto* sg = qobject_cast<TAdvStringGrid*>(w)) {
            const std::vector<std::string> c = CabecerasCortadas(sg);
            cortados.insert(cortados.end(), c.begin(), c.end());
        }
    }
    return cortados;
}

} // namespace testsupport
