#pragma once
// The elements of a desk in space-time mode drawn on its background as one layer. Drawn one
// after another, each over its whole rectangle, thousands of elements that overlap write
// every pixel of the background several times, and read every picture whole. What the last
// of them leaves is worked out once instead: runs along the background's rows, each either
// the fill of one element (whose colour changes from frame to frame) or pixels that stay, kept
// one after another. A frame then writes each covered pixel once, and reads only the pixels
// that stay. The layer is worked out again whenever any element, its place or its picture
// (fills apart) has changed.
#include <QImage>
#include <QRect>
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "viewers/RellenosElementos.h"

namespace platform {
class Canvas;
}
class TObjeto;

class TCapaElementos {
public:
    struct stElemento {
        TObjeto* objeto;
        // What is known of its fill, coloured in color; null for an element drawn as it is.
        const TRellenosElementos::stRelleno* relleno;
        platform::TColor color;
    };
    // Leaves the background as drawing each element in turn (DibujarSobreFondo) leaves it, the
    // fills coloured by Colorear with nothing changing them since. False, with nothing drawn,
    // when the elements cannot be drawn as a layer (a picture not of 32-bit pixels, or whose
    // fill is not known): then each is to be drawn on its own.
    bool Dibujar(const std::vector<stElemento>& elementos, platform::Canvas& fondo);

private:
    // What the layer was worked out from, for each element.
    struct stOrigen {
        const TObjeto* objeto;
        QRect rectangulo;
        qint64 clave;
        const TRellenosElementos::stRelleno* relleno;
        const void* tramos;  // the runs of its fill that were known then
    };
    // A run of pixels from offset (in pixels from the picture's first) on: the fill of the
    // element numbered relleno (in the list), or, when relleno is -1, the next n pixels kept.
    struct stTramo {
        std::int64_t desde;
        std::int32_t n;
        std::int32_t relleno;
    };
    static stOrigen Origen(const stElemento& e);
    bool Vigente(const std::vector<stElemento>& elementos, platform::Canvas& fondo) const;
    bool Construir(const std::vector<stElemento>& elementos, platform::Canvas& fondo);

    bool construida_ = false;
    std::vector<stOrigen> origen_;
    QSize tamano_;
    QImage::Format formato_ = QImage::Format_Invalid;
    qsizetype paso_ = 0;
    QRect dibujable_;
    std::vector<stTramo> tramos_;
    std::vector<QRgb> pixeles_;
    std::vector<QRgb> colores_;  // for each element, its fill's colour in this frame
};
