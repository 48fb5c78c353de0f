#include "runs/ImagenesEstado.h"

#include <QPainter>
#include <QPixmap>

QIcon IconoEstado(int imagen)
{
    // A round lamp per state, drawn here: grey, green, red, yellow, blue, violet.
    static const QColor colores[] = {Qt::lightGray, QColor(0, 160, 0), QColor(200, 0, 0),
                                     QColor(230, 200, 0), QColor(0, 90, 200), QColor(150, 60, 170)};
    if (imagen < 0 || imagen > 5)
        return {};
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::black);
    pintor.setBrush(colores[imagen]);
    pintor.drawEllipse(2, 2, 11, 11);
    return QIcon(p);
}
