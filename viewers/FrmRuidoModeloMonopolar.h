#pragma once
// The monopole noise estimate: per frequency of a spectrum, the sound pressure level that the
// outlet, treated as a monopole source, radiates to a measuring point,
// p = f |U| A rho / (4 r), SPL = 20 log10(p / 2e-5), 0 when p = 0.
// The user gives the ambient density and the distance (typed in millimetres); Calculate fills
// the caller's result vector and closes; Cancel leaves it empty.
#include <QDialog>
#include <vector>

class QPushButton;
class TAdvStringGrid;

class TfrmRuidoModeloMonopolar : public QDialog {
    Q_OBJECT
public:
    // resultado is emptied now and filled, one level a frequency, by a calculation that ends
    // well. diametro: the outlet diameter in m.
    TfrmRuidoModeloMonopolar(std::vector<float>& resultado, std::vector<float> parteImaginaria,
                             std::vector<float> parteReal, std::vector<float> frecuencia, float diametro,
                             QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;
    QPushButton *cmdCalcular, *cmdCancelar;

    void cmdCalcularClick();
    void cmdCancelarClick();

    float Area() const { return area_; }
    float Densidad() const { return densidad_; }
    float Distancia() const { return distancia_; }

private:
    float distancia_ = 0.0f;
    float densidad_ = 1.12f;
    float area_ = 0.0f;
    std::vector<float>& resultado_;
    std::vector<float> frecuencia_;
    std::vector<float> parteReal_;
    std::vector<float> parteImaginaria_;
};
