#pragma once
// The sensor request dialogs that stand on the sensor-grid form, one named class per element
// kind, and their openers; none lays the elements out afterwards.
#include <vector>

#include "dialogs/results/RejillaSensores.h"

class TCilindro;
class TDepositoBase;
class TMotor;
class TNodoADeposito;
class TTurboGrupo;
class TTurbina;
class TVenturi;

class TfrmDefinirSensoresNodoADeposito : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};
class TfrmDefinirSensoresMotor : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};
class TfrmDefinirSensoresVenturi : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};
class TfrmDefinirSensoresTurboGrupo : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};
class TfrmDefinirSensoresTurbina : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};
class TfrmDefinirSensoresDepositoBase : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};
class TfrmDefinirSensoresCilindro : public TfrmRejillaSensores {
    Q_OBJECT
public:
    using TfrmRejillaSensores::TfrmRejillaSensores;
};

bool DefinirSensores(TNodoADeposito* u, const std::vector<TNodoADeposito*>& otros, QWidget* padre = nullptr);
// The engine alone; a request left without variables is switched off with a message.
bool DefinirSensores(TMotor* motor, QWidget* padre = nullptr);
// The venturi's, turbine's and cylinder's own sensors, not the plenum ones they inherit.
bool DefinirSensores(TVenturi* venturi, const std::vector<TVenturi*>& otros, QWidget* padre = nullptr);
bool DefinirSensores(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre = nullptr);
bool DefinirSensores(TTurbina* turbina, const std::vector<TTurbina*>& otros, QWidget* padre = nullptr);
// The plenum-level sensors of any plenum kind (turbines, venturis and cylinders included).
bool DefinirSensores(TDepositoBase* deposito, const std::vector<TDepositoBase*>& otros, QWidget* padre = nullptr);
bool DefinirSensores(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre = nullptr);
