#pragma once
// The waste-gate valve's data, for one valve or several: the control pipe, chosen among the
// desk's pipes by their numbers, where the actuation pressure is taken, and the actuator's
// sizes, spring and actuation type. The distance from the control pipe's left end lies on that
// pipe: a pipe chosen bounds it at once.
#include <cstdint>
#include <vector>

#include "dialogs/data/FrmDatosUnion.h"

class TTubo;
class TValvulaWasteGate;

class TfrmDefinirDatosValvulaWasteGate : public TfrmDatosUnion {
    Q_OBJECT
public:
    // tubos: the desk's pipes in panel order, the choices of row 1 after "Not defined".
    TfrmDefinirDatosValvulaWasteGate(TValvulaWasteGate* valvula, bool* aceptado, const std::vector<TTubo*>& tubos,
                                     const std::vector<TValvulaWasteGate*>& otras, QWidget* parent = nullptr);

protected:
    // Each valve's chosen position becomes its control pipe's link id, 0 for "Not defined".
    void EscribirDatos() override;

private:
    std::vector<TTubo*> tubos_;
    std::vector<TValvulaWasteGate*> valvulas_;
    // The position chosen in row 1 for each valve, in the order of valvulas_: 0 "Not defined",
    // k the k-th pipe.
    std::vector<std::int32_t> indices_;

    void EnlazarTuboControl();
    // The distance row takes a point of the control pipe the grid shows for every valve (its
    // own when the valves' pipes differ and the user left them): the shortest of those pipes.
    void AcotarDistancia();
};

// Opens the dialog on the valve and the other waste-gate valves, offering the pipes of the
// valve's desk; true when accepted.
bool DefinirDatos(TValvulaWasteGate* valvula, const std::vector<TValvulaWasteGate*>& otras, QWidget* padre = nullptr);
