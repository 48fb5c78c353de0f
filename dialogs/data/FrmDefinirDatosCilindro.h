#pragma once
// A cylinder's controller links: for each link wired to the cylinder, which of its variables
// the control block drives. The cylinder's own data belong to its engine's dialog.
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TCilindro;

class TfrmDefinirDatosCilindro : public TfrmDatosBase {
    Q_OBJECT
public:
    // The other selected cylinders are not edited: only this cylinder's links are shown.
    TfrmDefinirDatosCilindro(TCilindro* cilindro, const std::vector<TCilindro*>* otros, bool* aceptado,
                             QWidget* parent = nullptr);

    TAdvStringGrid* sgVariablesControladas;
};

// Opens the dialog on the cylinder; true when OK changed a link's choice.
bool DefinirDatos(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre = nullptr);
