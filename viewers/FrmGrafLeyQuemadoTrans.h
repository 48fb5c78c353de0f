#pragma once
// The plot of heat-release laws of the Wiebe form: the rate of heat release against crank
// angle, one curve per law and the thicker curve of their sum.
#include <vector>

#include "model/Motor.h"
#include "viewers/FrmPlot.h"

class TImagenGrafica;

struct PuntodFQL {
    float Angulo = 0;
    float dFQL = 0;
};

class TfrmGrafLeyQuemadoTrans : public TfrmPlot {
    Q_OBJECT
public:
    // The caption is the number followed by " ª Heat release laws ".
    TfrmGrafLeyQuemadoTrans(int numero, std::vector<stLeyQuemado> leyes, QWidget* parent = nullptr);

    TImagenGrafica* Image1;
    std::vector<stLeyQuemado> Leyes;

    void DibujarLeyes(QImage& bitmap, std::vector<stLeyQuemado> leyes);

    // The angle range of the laws (each starting at -Alfa0) and their curves of 100 points,
    // weighted by Beta, and the curve of their sum.
    static void CalcularCurvas(std::vector<stLeyQuemado> leyes, float& xmin, float& xmax,
                               std::vector<std::vector<PuntodFQL>>& curvas, std::vector<PuntodFQL>& suma);

protected:
    void DibujarPlot(int indice, QImage& bitmap) override;
};

// Shows the plot of the laws modally; numero (1-based) names the group or law in the caption.
void MostrarLeyesQuemado(int numero, const std::vector<stLeyQuemado>& leyes, QWidget* parent = nullptr);
