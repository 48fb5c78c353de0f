#include "widgets/PageControl.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <utility>

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabPosition(QTabWidget::South);
    connect(this, &QTabWidget::currentChanged, this, &TPageControl::Cambio);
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
