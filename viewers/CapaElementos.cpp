/*
 * Flattens a list of overlapping elements into runs of background pixels and replays those runs
 * each frame. Dibujar asks Vigente whether the stored runs still fit the elements and the
 * background, has Construir make them again if not, and then writes them with the frame's colours.
 * The runs name elements by their index in the list and pixels by their offset in the image, so a
 * change in the list's order or in the image's layout makes them useless. The kept pixels carry no
 * position of their own: they must be read in the order of the runs.
 */
#include "viewers/CapaElementos.h"

#include <algorithm>
#include <limits>

#include "model/Objeto.h"
#include "platform/Canvas.h"
#include "platform/Pixeles.h"

using namespace platform;

namespace {

// Formats with one QRgb a pixel. The premultiplied one will do for the background because the
// layer writes opaque pixels only, which are the same in both alpha forms.
bool De32Bits(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// What a pixel of the background is left by the last element over it.
constexpr std::int32_t kNinguno = -2, kFijo = -1;

} // namespace

TCapaElementos::stOrigen TCapaElementos::Origen(const stElemento& e)
{
    return {e.objeto, e.objeto->RectanguloSobreFondo(), e.objeto->KeyApartFromFills(), e.relleno,
            e.relleno ? e.relleno->tramos.get() : nullptr};
}

// Colours are left out of the comparison because Dibujar applies them afresh each frame. The
// stored pointers are only compared, never followed.
bool TCapaElementos::Vigente(const std::vector<stElemento>& elementos, Canvas& fondo) const
{
    const QImage& imagen = *fondo.Image();
    // Each of these fixes what an offset means or which pixels may be drawn: with another row
    // length, the same offset would fall on another pixel.
    if (!construida_ || elementos.size() != origen_.size() || imagen.size() != tamano_ ||
        imagen.format() != formato_ || imagen.bytesPerLine() != paso_ || fondo.Drawable() != dibujable_ || !fondo.Draws())
        return false;
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const stElemento& e = elementos[i];
        const stOrigen& o = origen_[i];
        if (e.objeto != o.objeto || e.relleno != o.relleno || e.objeto->KeyApartFromFills() != o.clave ||
            e.objeto->RectanguloSobreFondo() != o.rectangulo ||
            (e.relleno && (!e.relleno->usable || e.relleno->tramos.get() != o.tramos)))
            return false;
    }
    return true;
}

bool TCapaElementos::Construir(const std::vector<stElemento>& elementos, Canvas& fondo)
{
    // Cleared first, so that a refusal further down leaves no layer and the next call tries again.
    construida_ = false;
    origen_.clear();
    tramos_.clear();
    pixeles_.clear();
    QImage& imagen = *fondo.Image();
    const QRect dibujable = fondo.Drawable();
    // Offsets are counted in whole pixels, so a row has to be a multiple of 4 bytes long.
    if (!fondo.Draws() || !De32Bits(imagen.format()) || imagen.bytesPerLine() % 4 != 0)
        return false;
    // Pictures of 32-bit pixels, read as they are; fills known. Only what lies on what may be
    // drawn is drawn.
    QRect cubierto;
    for (const stElemento& e : elementos) {
        const QRect r = e.objeto->RectanguloSobreFondo();
        if (r.isEmpty() || e.objeto->PictureUnderOverlay().isNull())
            continue;
        const QImage::Format f = e.objeto->Picture().format();
        if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32) ||
            (e.relleno && (!e.relleno->usable || !e.relleno->tramos)))
            return false;
        cubierto |= r & dibujable;
    }
    // Working it out takes 8 bytes a covered pixel for a moment: beyond 16 million pixels the
    // elements are drawn one by one instead.
    if (elementos.size() > std::size_t(std::numeric_limits<std::int32_t>::max()) ||
        std::int64_t(std::max(cubierto.width(), 0)) * std::max(cubierto.height(), 0) > (std::int64_t(1) << 24))
        return false;
    // For each covered pixel, what the last element over it leaves: the element's fill, or a
    // pixel of its own. A picture is stretched as StretchDraw does: each pixel takes the one
    // under its centre.
    const std::size_t ancho = std::size_t(std::max(cubierto.width(), 0)), alto = std::size_t(std::max(cubierto.height(), 0));
    std::vector<std::int32_t> dueno(ancho * alto, kNinguno);
    std::vector<QRgb> valor(ancho * alto);
    std::vector<char> relleno;
    // Runs in drawing order, so a later element overwrites what an earlier one left in dueno and
    // valor.
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const stElemento& e = elementos[i];
        const QRect r = e.objeto->RectanguloSobreFondo();
        const QRect visible = r & dibujable;
        if (visible.isEmpty() || e.objeto->PictureUnderOverlay().isNull())
            continue;
        const QImage& dibujo = e.objeto->Picture();
        const long long sw = dibujo.width(), sh = dibujo.height(), dw = r.width(), dh = r.height();
        // A mask the size of the element's own picture, 1 where a fill run passes. The runs are
        // clipped to the picture, with x2 exclusive, so no index falls outside the mask.
        relleno.assign(std::size_t(sw * sh), 0);
        if (e.relleno)
            for (const GraphicControl::FillRun& t : *e.relleno->tramos)
                for (int x = std::max(t.x1, 0); t.y >= 0 && t.y < sh && x < std::min<long long>(t.x2, sw); ++x)
                    relleno[std::size_t(t.y * sw + x)] = 1;
        for (int y = visible.top(); y <= visible.bottom(); ++y) {
            // Measured from the top of the whole rectangle, not of its visible part, so that
            // clipping does not shift the picture. A picture of 4 rows shown in 2 takes rows 1 * 4
            // / 4 = 1 and 3 * 4 / 4 = 3; one of 2 rows shown in 4 takes 0, 0, 1, 1.
            const long long sy = (2 * (y - r.top()) + 1LL) * sh / (2 * dh);
            const auto* de = reinterpret_cast<const QRgb*>(dibujo.constScanLine(int(sy)));
            std::int32_t* d = dueno.data() + std::size_t(y - cubierto.top()) * ancho;
            QRgb* v = valor.data() + std::size_t(y - cubierto.top()) * ancho;
            for (int x = visible.left(); x <= visible.right(); ++x) {
                const long long sx = (2 * (x - r.left()) + 1LL) * sw / (2 * dw);
                const std::size_t k = std::size_t(x - cubierto.left());
                d[k] = relleno[std::size_t(sy * sw + sx)] ? std::int32_t(i) : kFijo;
                // Alpha is forced to opaque, since Dibujar copies these pixels without blending.
                v[k] = 0xff000000u | de[sx];
            }
        }
    }
    const qsizetype paso = imagen.bytesPerLine() / 4;
    for (std::size_t y = 0; y < alto; ++y) {
        const std::int64_t fila = std::int64_t(cubierto.top() + int(y)) * paso + cubierto.left();
        // Joins neighbours with the same owner, within one row. Owners 0 0 -1 -1 -2 3 give a run
        // of 2 for element 0, a run of 2 kept pixels, nothing for the uncovered pixel and a run of
        // 1 for element 3.
        for (std::size_t x = 0; x < ancho;) {
            const std::int32_t d = dueno[y * ancho + x];
            std::size_t fin = x + 1;
            while (fin < ancho && dueno[y * ancho + fin] == d)
                ++fin;
            if (d == kFijo)
                pixeles_.insert(pixeles_.end(), valor.begin() + std::ptrdiff_t(y * ancho + x), valor.begin() + std::ptrdiff_t(y * ancho + fin));
            if (d != kNinguno)
                tramos_.push_back({fila + std::int64_t(x), std::int32_t(fin - x), d == kFijo ? -1 : d});
            x = fin;
        }
    }
    tramos_.shrink_to_fit();
    pixeles_.shrink_to_fit();
    // Elements that were skipped are recorded too, so that origen_ matches the list index by index
    // in Vigente.
    for (const stElemento& e : elementos)
        origen_.push_back(Origen(e));
    tamano_ = imagen.size();
    formato_ = imagen.format();
    paso_ = imagen.bytesPerLine();
    dibujable_ = dibujable;
    // Set last, once the runs and all that Vigente compares are in place.
    construida_ = true;
    return true;
}

bool TCapaElementos::Dibujar(const std::vector<stElemento>& elementos, Canvas& fondo)
{
    if (!Vigente(elementos, fondo) && !Construir(elementos, fondo))
        return false;
    colores_.resize(elementos.size());
    for (std::size_t i = 0; i < elementos.size(); ++i)
        colores_[i] = qRgb(RedOf(elementos[i].color), GreenOf(elementos[i].color), BlueOf(elementos[i].color));
    QRgb* pixeles = reinterpret_cast<QRgb*>(fondo.Image()->bits());
    // Moves on only at runs of kept pixels, by their length, which matches the order in which
    // Construir stored them.
    const QRgb* fijos = pixeles_.data();
    for (const stTramo& t : tramos_) {
        if (t.relleno >= 0) {
            FillPixels(pixeles + t.desde, t.n, colores_[std::size_t(t.relleno)]);
        } else {
            CopyOpaquePixels(pixeles + t.desde, fijos, t.n);
            fijos += t.n;
        }
    }
    // Called for every element, even one with no run in the layer, and only after the pixels are
    // written.
    for (const stElemento& e : elementos)
        e.objeto->MostrarSobreFondo();
    return true;
}
