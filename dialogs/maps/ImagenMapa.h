#pragma once
// The picture of the map-from-picture window: stretched over its whole extent, with a cross
// cursor; a mouse press anywhere on it reports the point.
#include <QImage>
#include <QWidget>
#include <functional>

class TImagenMapa : public QWidget {
    Q_OBJECT
public:
    explicit TImagenMapa(QWidget* parent = nullptr);

    void AsignarImagen(const QImage* imagen);
    std::function<void(int x, int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const QImage* imagen_ = nullptr;
};
