#pragma once
// The swirl valve's data, for one valve or several: the full-open discharge coefficient and the
// fuel per stroke that opens and that closes the valve, shown in mg and kept in kg. OK also
// copies both fuel thresholds into their second fields in every edited valve.
#include <vector>

#include "dialogs/data/FrmDatosUnion.h"

class TValvulaSwirl;

class TfrmDefinirDatosValvulaSwirl : public TfrmDatosUnion {
    Q_OBJECT
public:
    TfrmDefinirDatosValvulaSwirl(TValvulaSwirl* valvula, bool* aceptado, const std::vector<TValvulaSwirl*>& otras,
                                 QWidget* parent = nullptr);

protected:
    void EscribirDatos() override;

private:
    std::vector<TValvulaSwirl*> valvulas_;
};

// Opens the dialog on the valve and the other swirl valves; true when accepted.
bool DefinirDatos(TValvulaSwirl* valvula, const std::vector<TValvulaSwirl*>& otras, QWidget* padre = nullptr);
