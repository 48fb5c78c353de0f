#pragma once
// Which of the pipes connected to a compressor is its rotor duct and which its stator duct,
// and the compressor's tip, hub and wheel radii and characteristic length. The two choices
// are list positions among the connected pipes, turned into the pipes' link ids on OK.
#include <cstdint>
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TCompresor;
class TTubo;

class TfrmDefinirRotorEstatorCompresor : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirRotorEstatorCompresor(TCompresor* compresor, QWidget* owner, bool* aceptado);

    TAdvStringGrid* sgDatos;

protected:
    void EscribirDatos() override;

private:
    TCompresor* compresor_;
    std::vector<TTubo*> tubos_;  // the connected pipes, in the node's order
    std::int32_t indiceRotor_ = 0;
    std::int32_t indiceEstator_ = 0;

    // The pipe list of a row, bound to the index, with the item of the pipe whose link id is
    // idActual chosen (item 0, "Not defined ", when no connected pipe has it).
    void EnlazarTubos(int fila, std::int32_t& indice, std::int32_t idActual, int nota);
    std::int32_t IdDe(std::int32_t indice) const;
};

// Opens the dialog on the compressor, owned by the desk; true when accepted.
bool DefinirRotorEstator(TCompresor* compresor, QWidget* owner);
