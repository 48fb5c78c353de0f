/*
 * Declares check-box dialogs that add no members of their own: they inherit the constructors of
 * TfrmDialogoCajas and get their contents from the table their opener supplies. Except for the
 * union between plenums, the openers are overloads of one name, so the pointer types at the call
 * decide which request is edited.
 */
#pragma once
// The mean-result request dialogs that stand on the check-box form, one named class per
// element kind, and their openers. Each opener edits the element and the other selected
// elements of its class and returns whether the user accepted.
#include <vector>

#include "dialogs/results/DialogoCajas.h"

// Forward declarations are enough because the openers take pointers only. A caller that passes a
// turbine or venturi as TDepositoVolCteBase needs the model header, since the conversion to a base
// requires the complete class.
class TCilindro;
class TCompresor;
class TCompresorTornillo;
class TControlador;
class TDecisor;
class TDepositoVolCteBase;
class TDepositoVolVariable;
class TSensor;
class TTabla1D;
class TTurbina;
class TTurboGrupo;
class TUnionADepositoBase;
class TVenturi;

// Q_OBJECT gives this class, like the ones below, its own Qt meta-object, so className() and
// qobject_cast tell apart forms that otherwise behave alike. It also means moc must process this
// header.
class TfrmDefinirResMediosTabla1D : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosSensor : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
// Form of the connection's first request; TfrmDefinirResMediosUnionEntreDepositos serves the
// second one of the same class.
class TfrmDefinirResMediosUnionADepositoBase : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosTurboGrupo : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
// Form of the turbine's own variables; its plenum variables open in
// TfrmDefinirResMediosDepositoVolCteBase.
class TfrmDefinirResMediosTurbina : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosDecisor : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosControlador : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosCompresorTornillo : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosDepositoVolVariable : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
// One form for the whole constant-volume family, whatever the dynamic class of the element.
class TfrmDefinirResMediosDepositoVolCteBase : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosVenturi : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
// Kept apart from the other union form so that the two requests of one connection have distinct
// class names.
class TfrmDefinirResMediosUnionEntreDepositos : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosCompresor : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};
class TfrmDefinirResMediosCilindros : public TfrmDialogoCajas {
    Q_OBJECT
public:
    using TfrmDialogoCajas::TfrmDialogoCajas;
};

// The default parent is given only here; the definitions must not repeat it.
bool DefinirResMedios(TTabla1D* tabla, const std::vector<TTabla1D*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TSensor* sensor, const std::vector<TSensor*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros, QWidget* padre = nullptr);
// Lays out the clicked group only.
bool DefinirResMedios(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre = nullptr);
// Chosen when both arguments are typed as turbines; the base-typed overload below edits a
// different set of flags.
bool DefinirResMedios(TTurbina* turbina, const std::vector<TTurbina*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TDecisor* decisor, const std::vector<TDecisor*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TControlador* pid, const std::vector<TControlador*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TCompresorTornillo* c, const std::vector<TCompresorTornillo*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TDepositoVolVariable* d, const std::vector<TDepositoVolVariable*>& otros,
                      QWidget* padre = nullptr);
// The plenum request of the whole constant-volume family (turbines and venturis included).
bool DefinirResMedios(TDepositoVolCteBase* d, const std::vector<TDepositoVolCteBase*>& otros,
                      QWidget* padre = nullptr);
// Like the turbine, the venturi has this request besides the plenum one, and the two are stored
// separately.
bool DefinirResMedios(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TCompresor* compresor, const std::vector<TCompresor*>& otros, QWidget* padre = nullptr);
bool DefinirResMedios(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre = nullptr);
// The connection's second request, as a union between two plenums; lays out nothing.
bool DefinirResMediosUnionEntreDepositos(TUnionADepositoBase* u, const std::vector<TUnionADepositoBase*>& otros,
                                         QWidget* padre = nullptr);
