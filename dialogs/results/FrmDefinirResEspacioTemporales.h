#pragma once
// The run's space-time request: a request box and six variable boxes, enabled while the request
// box is checked. OK stores every box, and switches off a request left without variables with
// a message; Cancel stores nothing.
#include <QCheckBox>
#include <array>

#include "dialogs/data/DialogoDatos.h"
#include "model/Ejecucion.h"

class QLabel;

class TfrmDefinirResEspacioTemporales : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirResEspacioTemporales(stResETEjecucion* resEspacioTemporales, bool* obtenerResEspacioTemporales,
                                    bool* aceptado, QWidget* parent = nullptr);

    QCheckBox* chkObtenerResEspacioTemporales;
    QLabel* pnlVariables;
    std::array<QCheckBox*, 6> Variables{};  // in record order

    void chkObtenerResEspacioTemporalesClick();

protected:
    void EscribirDatos() override;

private:
    stResETEjecucion* res_;
    bool* obtener_;
};

bool DefinirResEspacioTemporales(TEjecucion* ejecucion, QWidget* padre = nullptr);
