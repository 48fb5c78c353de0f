#pragma once
// The element-number dialog: one integer cell bound to an element's number (or to the own
// number of compressors, screw compressors, sensors, turbines and venturis), which takes a number
// from 1 up to what the case file's integer holds.
#include <cstdint>

#include "dialogs/data/DialogoDatos.h"

class TfrmDefinirNumId : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirNumId(std::int32_t* numero, bool* aceptado, QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;
};

// The element-number dialog on a number field, modal over padre: true when the user accepted
// (the field then holds what was typed), false when cancelled (the field is unchanged).
bool AsignarNumero(std::int32_t* numero, QWidget* padre = nullptr);
