#pragma once
// A picture kept as its distinct rows and, for each row, which of them it is. The desk's empty
// background (fill, grid, frame and margins) has a handful of distinct rows however tall it
// is, so it is kept in a few kilobytes instead of a copy of the whole picture, and put back
// row by row as fast as a copy.
#include <QImage>
#include <cstdint>
#include <vector>

class TFondoPorFilas {
public:
    // Keeps image (32 bits a pixel); an image of another format is not kept.
    void Guardar(const QImage& imagen);
    // Writes the kept picture over image; false, and image untouched, when none is kept or
    // image is not of its size and format.
    bool Restaurar(QImage& imagen) const;
    // Bytes held.
    std::size_t Bytes() const;

private:
    int ancho_ = 0, alto_ = 0;
    QImage::Format formato_ = QImage::Format_Invalid;
    std::vector<std::uint32_t> filas_;   // the distinct rows, one after another
    std::vector<std::uint32_t> indice_;  // for each row of the picture, its distinct row
};
