/*
 * Draws a picture it does not own, so the image must stay alive until another or null replaces it.
 * Presses are reported in widget coordinates, not picture pixels, even with no picture set.
 */
#include "dialogs/maps/ImagenMapa.h"

#include <QMouseEvent>
#include <QPainter>

TImagenMapa::TImagenMapa(QWidget* parent) : QWidget(parent)
{
    setObjectName("Image1");
    setCursor(Qt::CrossCursor);
}

void TImagenMapa::AsignarImagen(const QImage* imagen)
{
    imagen_ = imagen;
    update();
}

void TImagenMapa::paintEvent(QPaintEvent*)
{
    if (!imagen_)
        return;
    QPainter pintor(this);
    pintor.drawImage(rect(), *imagen_);
}

void TImagenMapa::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}
