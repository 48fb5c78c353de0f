#pragma once
// The EGR valve's data, for one valve or several: the open valve's discharge coefficient and
// the increase of angle for closing, which the valve holds as the difference between the end
// and the start of each of its two opening events.
#include <deque>
#include <utility>
#include <vector>

#include "dialogs/data/FrmDatosUnion.h"

class TValvulaEGR;

class TfrmDefinirDatosValvulaEGR : public TfrmDatosUnion {
    Q_OBJECT
public:
    TfrmDefinirDatosValvulaEGR(TValvulaEGR* valvula, bool* aceptado, const std::vector<TValvulaEGR*>& otras,
                               QWidget* parent = nullptr);

protected:
    // Each valve's two events end at their start plus the valve's increase.
    void EscribirDatos() override;

private:
    // Each edited valve's increase, in the order the grid binds them; a deque keeps the bound
    // values where they are.
    std::deque<std::pair<TValvulaEGR*, float>> incrementos_;
    float* Incremento(TValvulaEGR& valvula);
};

// Opens the dialog on the valve and the other EGR valves; true when accepted.
bool DefinirDatos(TValvulaEGR* valvula, const std::vector<TValvulaEGR*>& otras, QWidget* padre = nullptr);
