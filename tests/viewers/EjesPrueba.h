#pragma once
// Checks and commands the axis tests share: that an axis, as last laid out, labels its ticks
// truthfully; a rubber-band zoom; the pixel of a value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <QToolButton>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/MarcasEje.h"

inline int DecimalesDe(const std::string& texto)
{
    const std::size_t punto = texto.find('.');
    return punto == std::string::npos ? 0 : int(texto.size() - punto - 1);
}

// At least two labelled ticks, one step apart; each label read back lies within a hundredth of
// a step of its tick, and all are what one format writes. With propias, the ticks are the axis's
// own: from its tick-from, one step apart, all of them, labelled or not.
inline void ComprobarEje(const TfrmGrafVectorResults* v, int indice, bool propias)
{
    const stMarcasEje& marcas = v->Maqueta[std::size_t(indice)];
    const stEjeGrafica& eje = v->Ejes[std::size_t(indice)];
    for (std::size_t k = 1; k < marcas.Marcas.size(); ++k)
        EXPECT_LT(std::fabs(marcas.Marcas[k].Valor - marcas.Marcas[k - 1].Valor - marcas.Paso),
                  std::fabs(marcas.Paso) / 100)
            << "ticks one step apart";
    const long double escala = std::pow(10.0L, eje.Exponente);
    int etiquetadas = 0, decimales = 0;
    for (const stMarca& m : marcas.Marcas)
        if (!m.Texto.empty()) {
            ++etiquetadas;
            decimales = std::max(decimales, DecimalesDe(m.Texto));
        }
    EXPECT_GE(etiquetadas, 2);
    for (const stMarca& m : marcas.Marcas) {
        if (m.Texto.empty())
            continue;
        SCOPED_TRACE(m.Texto);
        long double leido = 0;
        ASSERT_TRUE(platform::TryStrToFloat(m.Texto, leido));
        EXPECT_LT(std::fabs(leido / escala - m.Valor), std::fabs(marcas.Paso) / 100);
        EXPECT_EQ(m.Texto, platform::FormatFloat(FormatoDecimales(decimales), m.Valor * escala)) << "one format";
    }
    if (propias) {
        ASSERT_EQ(marcas.Marcas.size(), 11u);
        for (std::size_t k = 0; k < marcas.Marcas.size(); ++k)
            EXPECT_EQ(marcas.Marcas[k].Valor, double(eje.Desde) + double(k) * double(eje.Paso));
    }
}

inline std::vector<std::string> Etiquetas(const std::vector<stMarca>& marcas)
{
    std::vector<std::string> textos;
    for (const stMarca& m : marcas)
        textos.push_back(m.Texto);
    return textos;
}

inline bool VecinasDistintas(const std::vector<std::string>& textos)
{
    for (std::size_t i = 1; i < textos.size(); ++i)
        if (textos[i] == textos[i - 1])
            return false;
    return true;
}

// A rubber band of the given kind over pixels x0..x1 by y0..y1 of the picture.
inline void Zoom(TfrmGrafVectorResults* v, std::uint8_t tipo, int x0, int y0, int x1, int y1)
{
    QToolButton* boton = tipo == 0 ? v->cmdZoomMas : tipo == 1 ? v->cmdZoomX : v->cmdZoomY;
    boton->setChecked(true);
    if (tipo == 0)
        v->cmdZoomMasClick();
    else if (tipo == 1)
        v->cmdZoomXClick();
    else
        v->cmdZoomYClick();
    v->Image1MouseDown(Qt::LeftButton, false, x0, y0);
    v->Image1MouseMove(Qt::LeftButton, x1, y1);
    v->Image1MouseUp(Qt::LeftButton, x1, y1);
}

// The pixel of value on an axis of the last drawing.
inline int PixelX(const TfrmGrafVectorResults* v, double valor)
{
    const stEjeGrafica& e = v->Ejes[kEjeX];
    return int(v->L + (valor - e.Minimo) * (v->R - v->L) / (double(e.Maximo) - e.Minimo));
}
inline int PixelY(const TfrmGrafVectorResults* v, double valor)
{
    const stEjeGrafica& e = v->Ejes[kEjeY1];
    return int(v->B + (valor - e.Minimo) * (v->T - v->B) / (double(e.Maximo) - e.Minimo));
}
