#pragma once
// The directional union's flow data: per inlet the maximum outlet discharge coefficient, the
// cut-off speed and the end speed, for one union or several.
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TUnionDireccional;

class TfrmDefinirDatosUnionDireccional : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosUnionDireccional(TUnionDireccional* union_, bool* aceptado,
                                     const std::vector<TUnionDireccional*>& otras, QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;
};

// Opens the dialog on the union and the other selected directional unions; true when accepted.
bool DefinirDatos(TUnionDireccional* union_, const std::vector<TUnionDireccional*>& otras, QWidget* padre = nullptr);
