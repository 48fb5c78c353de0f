#pragma once
// The picture of a plot window: shows an image at its top-left corner and hands its mouse
// presses, moves and releases (with double clicks) and its resizes to its owner.
#include <QImage>
#include <QWidget>
#include <functional>

class TImagenGrafica : public QWidget {
    Q_OBJECT
public:
    explicit TImagenGrafica(QWidget* parent = nullptr);

    void MostrarImagen(const QImage& imagen);
    const QImage& Imagen() const { return imagen_; }

    std::function<void(Qt::MouseButton boton, bool doble, int x, int y)> OnMouseDown;
    std::function<void(Qt::MouseButtons botones, int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton boton, int x, int y)> OnMouseUp;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QImage imagen_;
};
