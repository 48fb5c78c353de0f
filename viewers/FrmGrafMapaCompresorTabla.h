#pragma once
// The plot of a table compressor map: compression ratio against mass flow above, efficiency
// against mass flow below, one line per corrected speed.
#include "viewers/FrmPlot.h"
#include "viewers/MarcoPlot.h"

class TImagenGrafica;
class TMapaCompresorTabla;

class TfrmGrafMapaCompresorTabla : public TfrmPlot {
    Q_OBJECT
public:
    explicit TfrmGrafMapaCompresorTabla(const TMapaCompresorTabla* mapa, QWidget* parent = nullptr);

    TImagenGrafica* Image1;
    TImagenGrafica* Image2;

    // The frames of the two plots: axes, ranges and ticks.
    stMarcoPlot MarcoRelCompresion() const;
    stMarcoPlot MarcoRendimiento() const;
    void DibujarMapaRelCompresion(QImage& bitmap);
    void DibujarMapaRendimiento(QImage& bitmap);

protected:
    void DibujarPlot(int indice, QImage& bitmap) override;

private:
    const TMapaCompresorTabla* mapa_;
};

// Shows the plot of a table map modally when it has rows.
void MostrarMapaCompresorTabla(const TMapaCompresorTabla& mapa, QWidget* parent = nullptr);
