#pragma once
// The run's result settings: sampling interval, output mode (a list of four modes) and the
// cycles between instantaneous result files in mode 3, whose cell is enabled only while the
// mode list shows mode 3. A stored mode outside the list keeps its value: its cell shows it
// without a list and the cycles cell stays disabled.
#include <cstdint>

#include "dialogs/data/DialogoDatos.h"
#include "model/Ejecucion.h"

class TfrmDefinirResEjecucion : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirResEjecucion(stResultadosEjecucion* resEjecucion, bool* aceptado, QWidget* parent = nullptr);

    TAdvStringGrid* sgResultados;

    void sgResultadosExitCell();
};

bool DefinirResultados(TEjecucion* ejecucion, QWidget* padre = nullptr);
