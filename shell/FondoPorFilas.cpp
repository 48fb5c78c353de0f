/*
 * Stores a 32-bit picture as a table of its distinct rows plus one table index for each picture
 * row, and copies it back from there. Guardar builds both vectors, finding repeated rows by hash
 * and then by comparing pixels; Restaurar only reads them. The stored format doubles as the sign
 * that a picture is held: Format_Invalid means none.
 */
#include "shell/FondoPorFilas.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

bool De32Bits(QImage::Format f)
{
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

std::size_t Hash(const std::uint32_t* fila, int ancho)
{
    std::size_t h = 14695981039346656037ull;
    for (int x = 0; x < ancho; ++x)
        h = (h ^ fila[x]) * 1099511628211ull;
    return h;
}

} // namespace

void TFondoPorFilas::Guardar(const QImage& imagen)
{
    // The old picture is dropped before the new one is checked, so a null image or one of another
    // format leaves nothing kept.
    filas_.clear();
    indice_.clear();
    ancho_ = alto_ = 0;
    formato_ = QImage::Format_Invalid;
    if (imagen.isNull() || !De32Bits(imagen.format()))
        return;
    const int ancho = imagen.width();
    // The distinct rows found so far, by the hash of their pixels.
    std::unordered_multimap<std::size_t, std::uint32_t> vistas;
    indice_.reserve(std::size_t(imagen.height()));
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const std::uint32_t*>(imagen.constScanLine(y));
        const std::size_t h = Hash(fila, ancho);
        // A new row takes the next free number: with rows 4 pixels wide and 8 pixels stored, that
        // is 2.
        std::uint32_t cual = std::uint32_t(filas_.size() / std::size_t(std::max(ancho, 1)));
        bool encontrada = false;
        // Equal hashes only propose a row; the pixels decide, so a collision cannot merge two
        // different rows.
        for (auto [it, fin] = vistas.equal_range(h); it != fin && !encontrada; ++it)
            if (std::memcmp(filas_.data() + std::size_t(it->second) * std::size_t(ancho), fila,
                            std::size_t(ancho) * sizeof(std::uint32_t)) == 0) {
                cual = it->second;
                encontrada = true;
            }
        if (!encontrada) {
            filas_.insert(filas_.end(), fila, fila + ancho);
            vistas.emplace(h, cual);
        }
        indice_.push_back(cual);
    }
    filas_.shrink_to_fit();
    ancho_ = ancho;
    alto_ = imagen.height();
    formato_ = imagen.format();
}

bool TFondoPorFilas::Restaurar(QImage& imagen) const
{
    if (formato_ == QImage::Format_Invalid || imagen.width() != ancho_ || imagen.height() != alto_ ||
        imagen.format() != formato_)
        return false;
    const std::size_t bytes = std::size_t(ancho_) * sizeof(std::uint32_t);
    // bits() detaches an image that shares its pixels, so it is called only once the checks above
    // have passed.
    uchar* destino = imagen.bits();
    const qsizetype paso = imagen.bytesPerLine();
    for (int y = 0; y < alto_; ++y)
        std::memcpy(destino + y * paso, filas_.data() + std::size_t(indice_[std::size_t(y)]) * std::size_t(ancho_), bytes);
    return true;
}

std::size_t TFondoPorFilas::Bytes() const
{
    return filas_.capacity() * sizeof(std::uint32_t) + indice_.capacity() * sizeof(std::uint32_t);
}
