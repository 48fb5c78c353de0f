#pragma once
// The turbo group's data (speed calculation, initial speed, inertia), for one group or several,
// and which variable each controller link of the group drives. The inertia is given for a
// variable speed.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "widgets/PageControl.h"

class TTurboGrupo;

class TfrmDefinirDatosTurboGrupo : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosTurboGrupo(TTurboGrupo* grupo, bool* aceptado, const std::vector<TTurboGrupo*>& otros,
                               QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsControl;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgVariablesControladas;
};

// Opens the dialog on the group and the other selected turbo groups; true when accepted.
bool DefinirDatos(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre = nullptr);
