#pragma once
// The space-time request of pipes and of plenums (cylinders included): one box for the
// right-clicked element and the other selected elements of its class. OK writes the box into
// every flag unless it is left grayed; nothing is switched off.
#include <vector>

#include "dialogs/results/DialogoCajas.h"

class TDepositoBase;
class TTubo;

class TfrmObtenerResEspacioTemporalesTubo : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};

class TfrmObtenerResEspacioTemporalesDepositoBase : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};

bool DefinirResEspacioTemporales(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre = nullptr);
bool DefinirResEspacioTemporales(TDepositoBase* deposito, const std::vector<TDepositoBase*>& otros,
                                 QWidget* padre = nullptr);
