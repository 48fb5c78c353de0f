#pragma once
// The venturi's flow data: the inlet/throat section ratio, the evolution efficiency and the
// heat loss, for one venturi or several. Every OK reports acceptance.
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TVenturi;

class TfrmDefinirDatosVenturi : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosVenturi(TVenturi* venturi, bool* aceptado, const std::vector<TVenturi*>& otros,
                            QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;
};

// Opens the dialog on the venturi and the other selected venturis; true when accepted.
bool DefinirDatos(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre = nullptr);
