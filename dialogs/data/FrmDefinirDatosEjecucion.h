#pragma once
// The run settings: duration, ambient state, gas and species models, external calculations
// and their Matlab files, the numerical method offered to the pipes (with its Courant number
// presets, copied into every pipe on request) and the atmosphere's composition. The pages and
// grids shown follow the choices made in the lists.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "widgets/PageControl.h"

class QCheckBox;
class TEjecucion;
class TTubo;

class TfrmDefinirDatosEjecucion : public TfrmDatosBase {
    Q_OBJECT
public:
    // tubos: the pipes that take the numerical method when the propagate box is ticked.
    TfrmDefinirDatosEjecucion(TEjecucion* ejecucion, const std::vector<TTubo*>& tubos, bool* aceptado,
                              QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    QWidget* tsCalcExternos;
    QWidget* tsDatosMatlab;
    QWidget* tsModeloCalculoTubos;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgCalcExternos;
    TAdvStringGrid* sgControlMatlab;
    TAdvStringGrid* sgModeloPrincipal;
    TAdvStringGrid* sgSubModelo1;
    TAdvStringGrid* sgSubModelo2;
    TAdvStringGrid* sgParametroCESE;
    TAdvStringGrid* sgCompAtmosferica;
    QCheckBox* cbPropagarCambios;

    // The rules, run when a cell of their grids changes.
    // External-calculation and Matlab tabs, the fuel list, the composition rows.
    void sgDatosExitCell();
    // The Matlab tab.
    void sgCalcExternosExitCell();
    // Only from the method row: which lower grids show, and the Courant preset.
    void sgModeloPrincipalExitCell();
    // The second sub-model grid, bound afresh under FCT, and the Courant preset.
    void sgSubModelo1ExitCell();
    // Under FCT, the Courant preset of the variant.
    void sgSubModelo2ExitCell();

protected:
    void EscribirDatos() override;

private:
    TEjecucion* ejecucion_;
    std::vector<TTubo*> tubos_;

    void ConstruirPaginaMetodo();
    void ReglaMetodo();
};

// Opens the dialog on the run settings; true when accepted. The pipes take the numerical
// method when the user asks for it.
bool DefinirDatos(TEjecucion* ejecucion, const std::vector<TTubo*>& tubos, QWidget* padre = nullptr);
