#pragma once
// The sensors' data: the measured quantity, checked on OK against the element wired to each
// sensor's input, the time constant, the gain and the position along a measured pipe, for one
// sensor or several.
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TSensor;

class TfrmDefinirDatosSensor : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosSensor(TSensor* sensor, bool* aceptado, const std::vector<TSensor*>& otros,
                           QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;

protected:
    // The quantity check: a refused quantity shows its box, puts the list back on
    // "Undefined" and keeps the dialog open.
    bool PuedeAceptar() override;

private:
    std::vector<TSensor*> sensores_;  // the first, then the others
};

// Opens the dialog on the sensor and the other selected sensors; true when accepted.
bool DefinirDatos(TSensor* sensor, const std::vector<TSensor*>& otros, QWidget* padre = nullptr);
