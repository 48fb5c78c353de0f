#pragma once
// The instantaneous-result request dialogs that stand on the check-box form, one named class
// per element kind, and their openers. Each opener edits the element and the other selected
// elements of its class and returns whether the user accepted.
#include <vector>

#include "dialogs/results/DialogoCajas.h"

class TCilindro;
class TCompresor;
class TCompresorTornillo;
class TControlador;
class TDecisor;
class TDepositoVolCteBase;
class TDepositoVolVariable;
class TLamina;
class TSensor;
class TTabla1D;
class TTurbina;
class TTurboGrupo;
class TUnionADepositoBase;
class TValvulaWasteGate;
class TVenturi;

class TfrmDefinirResInstantCompresorTornillo : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantCompresor : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantDepositoVolCteBase : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantDepositoVolVariable : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantTurbina : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantVenturi : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantUnionADepositoBase : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantUnionEntreDepositos : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantValvulaWasteGate : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantLamina : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantTurboGrupo : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantControlador : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantTabla1D : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantDecisor : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantSensor : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResInstantCilindros : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};

bool DefinirResInstant(TCompresorTornillo* c, const std::vector<TCompresorTornillo*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TCompresor* compresor, const std::vector<TCompresor*>& otros, QWidget* padre = nullptr);
// The plenum request of the whole constant-volume family (turbines and venturis included).
bool DefinirResInstant(TDepositoVolCteBase* d, const std::vector<TDepositoVolCteBase*>& otros,
                       QWidget* padre = nullptr);
bool DefinirResInstant(TDepositoVolVariable* d, const std::vector<TDepositoVolVariable*>& otros,
                       QWidget* padre = nullptr);
bool DefinirResInstant(TTurbina* turbina, const std::vector<TTurbina*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre = nullptr);
// Waste-gate and reed valves open their own dialog, which binds only the other selected
// connections of their own class.
bool DefinirResInstant(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros,
                       QWidget* padre = nullptr);
// The connection's second request, as a union between two plenums; lays out nothing.
bool DefinirResInstantUnionEntreDepositos(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros,
                                          QWidget* padre = nullptr);
// Lays out the clicked group only.
bool DefinirResInstant(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TControlador* pid, const std::vector<TControlador*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TTabla1D* tabla, const std::vector<TTabla1D*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TDecisor* decisor, const std::vector<TDecisor*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TSensor* sensor, const std::vector<TSensor*>& otros, QWidget* padre = nullptr);
bool DefinirResInstant(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre = nullptr);
