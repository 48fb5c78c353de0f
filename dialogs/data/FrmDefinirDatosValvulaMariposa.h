#pragma once
// The throttle valve's data: reference diameter and initial lift for one valve or several;
// when a single valve is edited, its lift table of inflow and outflow discharge coefficients,
// grown and shrunk a row at a time; and the variable each of the first valve's controller
// links drives. OK reports acceptance when it changed a valve's data or the table was grown or
// shrunk.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/GrupoPuntos.h"
#include "model/ValvulaMariposa.h"
#include "widgets/PageControl.h"

class TfrmDefinirDatosValvulaMariposa : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosValvulaMariposa(TValvulaMariposa* valvula, bool* aceptado,
                                    const std::vector<TValvulaMariposa*>& otras, QWidget* parent = nullptr);
    ~TfrmDefinirDatosValvulaMariposa() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsLevantamiento;
    QWidget* tsControl;
    TAdvStringGrid* sgDatos;
    QGroupBox* gbLevantamientos;
    TAdvStringGrid* sgLevantamientos;
    QPushButton* cmdEliminar;
    QPushButton* cmdAddCoefFlujo;
    TAdvStringGrid* sgVariablesControladas;

    void cmdAddCoefFlujoClick() { levantamientos_->Agregar(); }
    void cmdEliminarClick() { levantamientos_->Eliminar(); }

protected:
    void EscribirDatos() override;

private:
    TValvulaMariposa* valvula_;
    std::vector<stLevantamientoValvulaMariposa> tabla_;
    std::unique_ptr<TGrupoPuntos> levantamientos_;
};

// Opens the dialog on the valve and the other selected throttle valves; true when accepted.
bool DefinirDatos(TValvulaMariposa* valvula, const std::vector<TValvulaMariposa*>& otras, QWidget* padre = nullptr);
