/*
 * Paints the last image given to it over black and forwards mouse and size events to whichever
 * callbacks the owner has set; an unset one is skipped.
 */
#include "viewers/ImagenGrafica.h"

#include <QMouseEvent>
#include <QPainter>

TImagenGrafica::TImagenGrafica(QWidget* parent) : QWidget(parent)
{
    // Promises Qt that paintEvent covers every pixel, which its black fill does even where the
    // image is smaller than the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    setAutoFillBackground(true);
}

void TImagenGrafica::MostrarImagen(const QImage& imagen)
{
    imagen_ = imagen;
    update();
}

void TImagenGrafica::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, imagen_);
}

void TImagenGrafica::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown)
        OnMouseDown(e->button(), false, e->position().toPoint().x(), e->position().toPoint().y());
}

void TImagenGrafica::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt sends a normal press before this event, so a double click calls OnMouseDown twice, first
    // with false, then with true.
    if (OnMouseDown)
        OnMouseDown(e->button(), true, e->position().toPoint().x(), e->position().toPoint().y());
}

void TImagenGrafica::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove)
        OnMouseMove(e->buttons(), e->position().toPoint().x(), e->position().toPoint().y());
}

void TImagenGrafica::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnMouseUp)
        OnMouseUp(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
}

void TImagenGrafica::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (OnResize)
        OnResize();
}
