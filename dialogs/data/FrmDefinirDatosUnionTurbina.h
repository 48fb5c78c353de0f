#pragma once
// The data of a turbine's connections, its rotor and its stators, for one connection or
// several of the same kind: inlet and outlet discharge coefficients and the reference
// diameter. One design, two dialogs that differ in their messages.
#include <vector>

#include "dialogs/data/FrmDatosUnion.h"

class TEstatorTurbina;
class TRotorTurbina;
class TUnionTurbina;

class TfrmDefinirDatosUnionTurbina : public TfrmDatosUnion {
    Q_OBJECT
public:
    // The grid's design name; the same grid as sgDatos.
    TAdvStringGrid* sgDeTurbinaFija;

protected:
    // titulo: the caption's message; the labels follow it at +3 to +5, the notes at +6 to +8.
    TfrmDefinirDatosUnionTurbina(int titulo, TUnionTurbina* primera, bool* aceptado,
                                 const std::vector<TUnionTurbina*>& otras, QWidget* parent);
};

class TfrmDefinirDatosRotorTurbina : public TfrmDefinirDatosUnionTurbina {
    Q_OBJECT
public:
    TfrmDefinirDatosRotorTurbina(TRotorTurbina* rotor, bool* aceptado, const std::vector<TRotorTurbina*>& otros,
                                 QWidget* parent = nullptr);
};

class TfrmDefinirDatosEstatorTurbina : public TfrmDefinirDatosUnionTurbina {
    Q_OBJECT
public:
    TfrmDefinirDatosEstatorTurbina(TEstatorTurbina* estator, bool* aceptado, const std::vector<TEstatorTurbina*>& otros,
                                   QWidget* parent = nullptr);
};

// Open the dialog on the connection and the others of its kind; true when accepted.
bool DefinirDatos(TRotorTurbina* rotor, const std::vector<TRotorTurbina*>& otros, QWidget* padre = nullptr);
bool DefinirDatos(TEstatorTurbina* estator, const std::vector<TEstatorTurbina*>& otros, QWidget* padre = nullptr);
