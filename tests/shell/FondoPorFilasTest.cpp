// The kept background puts back the very picture it kept, and keeps a gridded background in a
// small part of the picture's memory.
#include "shell/FondoPorFilas.h"

#include <gtest/gtest.h>

namespace {

// A background as the desk draws it: fill, grid every d pixels, frame and grey margins.
QImage Fondo(int ancho, int alto, int d)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    for (int y = 0; y < alto - 10; ++y)
        for (int x = 0; x < ancho - 10; ++x)
            if (x % d == 0 || y % d == 0)
                imagen.setPixel(x, y, qRgb(192, 192, 192));
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            if (x >= ancho - 10 || y >= alto - 10)
                imagen.setPixel(x, y, qRgb(128, 128, 128));
    return imagen;
}

TEST(FondoPorFilas, PutsBackThePictureItKept)
{
    QImage rayada(300, 200, QImage::Format_RGB32);  // every row different
    for (int y = 0; y < rayada.height(); ++y)
        for (int x = 0; x < rayada.width(); ++x)
            rayada.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    for (const QImage& original : {Fondo(1200, 900, 20), rayada}) {
        TFondoPorFilas fondo;
        fondo.Guardar(original);
        QImage destino(original.size(), original.format());
        destino.fill(Qt::black);
        ASSERT_TRUE(fondo.Restaurar(destino));
        EXPECT_EQ(destino, original);
    }
    TFondoPorFilas fondo;
    fondo.Guardar(Fondo(1200, 900, 20));
    EXPECT_LT(fondo.Bytes(), std::size_t(1200 * 900 * 4 / 50));
}

TEST(FondoPorFilas, LeavesAPictureOfAnotherSizeOrFormatAsItIs)
{
    TFondoPorFilas fondo;
    QImage sinGuardar(10, 10, QImage::Format_RGB32);
    sinGuardar.fill(Qt::black);
    const QImage antes = sinGuardar;
    EXPECT_FALSE(fondo.Restaurar(sinGuardar));
    fondo.Guardar(Fondo(100, 80, 10));
    QImage otra[] = {QImage(100, 81, QImage::Format_RGB32), QImage(100, 80, QImage::Format_RGB888)};
    for (QImage& imagen : otra) {
        imagen.fill(Qt::black);
        const QImage copia = imagen.copy();
        EXPECT_FALSE(fondo.Restaurar(imagen));
        EXPECT_EQ(imagen, copia);
    }
    EXPECT_EQ(sinGuardar, antes);
}

} // namespace
