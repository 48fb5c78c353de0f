#pragma once
// The plot of a compressor map given as speed lines: compression ratio against mass flow,
// with the surge line and the efficiency points.
#include "viewers/FrmPlot.h"

class TImagenGrafica;
class TMapaCompresor;

class TfrmGrafMapaCompresor : public TfrmPlot {
    Q_OBJECT
public:
    explicit TfrmGrafMapaCompresor(const TMapaCompresor* mapa, QWidget* parent = nullptr);

    TImagenGrafica* Image1;

    void DibujarMapa(QImage& bitmap);

protected:
    void DibujarPlot(int indice, QImage& bitmap) override;

private:
    const TMapaCompresor* mapa_;
};

// Shows the plot of a map modally when the map is valid.
void MostrarMapaCompresor(const TMapaCompresor& mapa, QWidget* parent = nullptr);
