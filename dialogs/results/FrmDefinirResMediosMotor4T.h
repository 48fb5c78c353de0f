#pragma once
// The engine's mean-result request (both engine kinds, one engine only): a request box and 28
// variable boxes, enabled while the request box is checked. OK stores every box, and switches
// off a request left without variables with a message; Cancel stores nothing.
#include <QCheckBox>
#include <array>
#include <cstdint>

#include "dialogs/data/DialogoDatos.h"

class QLabel;
class TMotor;

class TfrmDefinirResMediosMotor4T : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirResMediosMotor4T(std::array<std::uint8_t, 28>* resMedios, bool* obtenerResMedios, bool* aceptado,
                                QWidget* parent = nullptr);

    QCheckBox* chkObtenerResMedios;
    QLabel* pnlVariables;
    std::array<QCheckBox*, 28> Variables{};  // in record order

    void chkObtenerResMediosClick();

protected:
    void EscribirDatos() override;

private:
    std::array<std::uint8_t, 28>* resMedios_;
    bool* obtener_;
};

bool DefinirResMedios(TMotor* motor, QWidget* padre = nullptr);
