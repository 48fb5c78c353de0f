#include "widgets/PageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <utility>

namespace {
// +1 for the next page, -1 for the one before, 0 for any other key.
int SentidoDePagina(const QKeyEvent& tecla)
{
    const Qt::KeyboardModifiers m = tecla.modifiers() & ~Qt::KeypadModifier;
    if (m == Qt::ControlModifier && (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_PageDown))
        return 1;
    if (m == Qt::ControlModifier && tecla.key() == Qt::Key_PageUp)
        return -1;
    // Shift+Tab comes as Backtab, with or without the Shift still said.
    if ((m == (Qt::ControlModifier | Qt::ShiftModifier) && (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab)) ||
        (m == Qt::ControlModifier && tecla.key() == Qt::Key_Backtab))
        return -1;
    return 0;
}

// The page control nearest above the widget, or null.
TPageControl* PaginasDe(QObject* objeto)
{
    for (auto* w = qobject_cast<QWidget*>(objeto); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (auto* paginas = qobject_cast<TPageControl*>(w))
            return paginas;
    return nullptr;
}

// Whether a key pressed in the widget goes to these pages: it is on them, or elsewhere in their
// window (its buttons, the area that scrolls them) when they are the window's only pages.
bool Alcanza(QObject* objeto, TPageControl* paginas)
{
    if (TPageControl* cercanas = PaginasDe(objeto))
        return cercanas == paginas;
    auto* w = qobject_cast<QWidget*>(objeto);
    return w && w->window() == paginas->window() && paginas->isVisible() &&
           w->window()->findChildren<TPageControl*>().size() == 1;
}

// Ctrl+Tab and Ctrl+PgDn (Ctrl+Shift+Tab and Ctrl+PgUp back): the next shown page, round to
// the first, chosen as the user's choice of its tab, so that the page left may refuse.
void PasarPagina(TPageControl& paginas, bool adelante)
{
    const int cuantas = paginas.count();
    for (int paso = 1; paso < cuantas; ++paso) {
        const int indice = ((paginas.currentIndex() + (adelante ? paso : -paso)) % cuantas + cuantas) % cuantas;
        if (paginas.isTabVisible(indice) && paginas.isTabEnabled(indice)) {
            paginas.SeleccionarPagina(indice);
            return;
        }
    }
}

// Watches every key of the application for the page keys pressed inside its page control.
class TTeclasPagina : public QObject {
public:
    explicit TTeclasPagina(TPageControl* paginas) : QObject(paginas), paginas_(paginas) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
            return false;
        const int sentido = SentidoDePagina(static_cast<const QKeyEvent&>(*evento));
        if (sentido == 0 || paginas_->count() < 2 || !Alcanza(objeto, paginas_))
            return false;
        if (evento->type() == QEvent::ShortcutOverride) {
            // Kept from the window's shortcuts, so that the key press comes here.
            evento->accept();
            return true;
        }
        PasarPagina(*paginas_, sentido > 0);
        return true;
    }

private:
    TPageControl* paginas_;
};
} // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabPosition(QTabWidget::South);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::Cambio);
    // The page keys pressed anywhere on the pages (or in their window), before the control that has the focus (a
    // grid moves its cell on Ctrl+Tab) takes them.
    qApp->installEventFilter(new TTeclasPagina(this));
}

void TPageControl::Cambio(int indice)
{
    const int desde = anterior_;
    if (porCodigo_ || desde < 0 || desde == indice) {
        anterior_ = indice;
        return;
    }
    if (OnChanging && !OnChanging(desde)) {
        const QSignalBlocker bloqueo(this);
        setCurrentIndex(desde);
        return;
    }
    anterior_ = indice;
    if (OnChange)
        OnChange();
}

void TPageControl::SetActivePage(QWidget* pagina) { SetActivePage(indexOf(pagina)); }

void TPageControl::SetActivePage(int indice)
{
    const bool antes = std::exchange(porCodigo_, true);
    setCurrentIndex(indice);
    porCodigo_ = antes;
    anterior_ = currentIndex();
}

void TPageControl::SetPaginaVisible(QWidget* pagina, bool visible) { SetPaginaVisible(indexOf(pagina), visible); }

void TPageControl::SetPaginaVisible(int indice, bool visible)
{
    if (indice < 0 || indice >= count())
        return;
    const bool antes = std::exchange(porCodigo_, true);
    setTabVisible(indice, visible);
    porCodigo_ = antes;
    anterior_ = currentIndex();
}

bool TPageControl::PaginaVisible(QWidget* pagina) const
{
    const int i = indexOf(pagina);
    return i >= 0 && isTabVisible(i);
}

bool TPageControl::SeleccionarPagina(int indice)
{
    if (indice < 0 || indice >= count() || !isTabVisible(indice))
        return false;
    setCurrentIndex(indice);
    return currentIndex() == indice;
}


QSize TPageControl::sizeHint() const
{
    QSize tamano = QTabWidget::sizeHint();
    tamano.setWidth(std::max(tamano.width(), tabBar()->sizeHint().width() + 4));
    return tamano;
}
