#include "viewers/ColocacionVisor.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint PosicionJunto(const QRect& pantalla, const QRect& activa, const QRect& trabajo, const QSize& marco)
{
    QPoint p;
    if (pantalla.right() - activa.right() >= marco.width())
        p = QPoint(activa.right() + 1, activa.top());
    else if (activa.left() - pantalla.left() >= marco.width())
        p = QPoint(activa.left() - marco.width(), activa.top());
    else
        p = QPoint(trabajo.right() + 1 - marco.width(), trabajo.top());
    p.setX(std::max(pantalla.left(), std::min(p.x(), pantalla.right() + 1 - marco.width())));
    p.setY(std::max(pantalla.top(), std::min(p.y(), pantalla.bottom() + 1 - marco.height())));
    return p;
}

namespace {

// The part of a window left to its documents: the main window's document area, under its menus
// and tool bars (its central part when it has none); any other window's client area.
QRect AreaDeTrabajo(const QWidget* ventana)
{
    if (const auto* principal = qobject_cast<const QMainWindow*>(ventana)) {
        const QWidget* area = principal->findChild<QMdiArea*>();
        if (!area)
            area = principal->centralWidget();
        if (area)
            return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    }
    return ventana->geometry();
}

} // namespace

void ColocarJuntoAActiva(QWidget* visor)
{
    QWidget* activa = QApplication::activeWindow();
    if (!activa || activa == visor || !activa->isVisible())
        activa = visor->parentWidget() ? visor->parentWidget()->window() : nullptr;
    if (!activa || !activa->isVisible())
        return;
    const QScreen* pantalla = activa->screen();
    if (!pantalla)
        return;
    // The viewer has no frame yet: it will get one like the active window's.
    const QSize bordes = activa->frameGeometry().size() - activa->geometry().size();
    visor->move(PosicionJunto(pantalla->availableGeometry(), activa->frameGeometry(), AreaDeTrabajo(activa),
                              visor->size().expandedTo(visor->minimumSizeHint()) + bordes));
}
