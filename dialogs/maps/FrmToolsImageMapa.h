#pragma once
// The small floating tool window that zooms the picture of the map-from-picture window: zoom
// in and zoom out. It floats centred over its owner's top edge and stays above it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QPushButton;
class TfrmDefinirMapaCompDeImagen;

class TfrmToolsImageMapa : public QWidget {
    Q_OBJECT
public:
    explicit TfrmToolsImageMapa(TfrmDefinirMapaCompDeImagen* owner);

    // Where the tool goes for an owner's frame: centred horizontally over it, straddling its
    // top edge (halves truncated toward zero).
    static QPoint Posicion(const QRect& dueno, const QSize& herramienta);
    // Placed again over the owner (it moved).
    void Colocar();

    QPushButton* cmdZoomMas;
    QPushButton* cmdZoomMenos;
    void cmdZoomMasClick();
    void cmdZoomMenosClick();

private:
    TfrmDefinirMapaCompDeImagen* owner_;
};
