#pragma once
// The pipe's data on six pages: general data, geometry, heat transfer to the outside, wall
// layers, the solver's numerical method and the initial gas composition. The grids edit the
// pipe and, one value for all, the other selected pipes; the sections, the wall layers and the
// cylinder-head box belong to the edited pipe alone and exist only when it is edited alone.
//
// The numerical-method grids edit a copy of the pipe's method block, so that the resets the
// rules make (a TVD pipe's sub-model, the sub-model 2 under Lax-Wendroff without correction)
// reach the pipe at OK with the grids' values, and Cancel leaves the pipe as it was.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/TablaCapasTubo.h"
#include "dialogs/data/TablaPuntos.h"
#include "model/Tubo.h"
#include "widgets/PageControl.h"

class TfrmDefinirDatosTubo : public TfrmDatosBase {
    Q_OBJECT
public:
    // The method and composition blocks are the pipe's own (tubo->ModeloCalculo and
    // tubo->CompInicial when the opener passes them).
    TfrmDefinirDatosTubo(TTubo* tubo, bool* aceptado, const std::vector<TTubo*>& otros,
                         stModeloCalculoTubos* modeloCalculo, stCompInicialTubo* compInicial,
                         QWidget* parent = nullptr);
    ~TfrmDefinirDatosTubo() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsTramos;
    QWidget* tsTransmisionCalor;
    QWidget* tsCapas;
    QWidget* tsModeloCalculoTubos;
    QWidget* tsCompInicial;

    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgDiametroInicial;
    QGroupBox* gbTramos;
    TAdvStringGrid* sgTramos;
    QPushButton* cmdAddTramo;
    QPushButton* cmdEliminar;
    TAdvStringGrid* sgTransmisionCalor;
    QLabel* lbInstrucciones;
    QGroupBox* gbCapas;
    TAdvStringGrid* sgCapas;
    QPushButton* cmdAddCapa;
    QPushButton* cmdEliminarCapa;
    QCheckBox* cbObtenerDatosCulata;
    TAdvStringGrid* sgModeloPrincipal;
    TAdvStringGrid* sgSubModelo1;
    TAdvStringGrid* sgSubModelo2;
    TAdvStringGrid* sgParametroCESE;
    TAdvStringGrid* sgCompInicial;

    // The rules, as the grids' events run them.
    void sgDatosEnter();
    void sgDatosExitCell();
    void sgTransmisionCalorExitCell();
    void sgModeloPrincipalExitCell();
    void sgSubModelo1ExitCell();
    void sgSubModelo2ExitCell();
    void sgCapasExitCell();
    // Greys the rows and the layers' column out of use for the choices the grids show.
    void HabilitarEnUso();
    void PageControl1Change();
    void cmdAddTramoClick();
    void cmdEliminarClick();
    void cmdAddCapaClick();
    void cmdEliminarCapaClick();

    // The composition presets, written into the composition grid as typed values.
    void AsignarComposicionAdmision();
    void AsignarComposicionEscape();
    void AsignarComposicionAireFresco();

    // What the dialog edits besides the pipe's own fields.
    const stModeloCalculoTubos& ModeloEditado() const { return modelo_; }
    const std::vector<stTramoTubo>& TramosEditados() const { return tramos_; }
    const std::vector<stCapaTubo>& CapasEditadas() const { return capas_; }

protected:
    void EscribirDatos() override;

private:
    TTubo* tubo_;
    // The pipe's limited rows: ranges, and the rows its choices put in use.
    stFilasLimitadas limites_;
    std::vector<TTubo*> otros_;
    stModeloCalculoTubos* modeloTubo_;
    stCompInicialTubo* compInicial_;
    stModeloCalculoTubos modelo_;
    std::vector<stTramoTubo> tramos_;
    std::vector<stCapaTubo> capas_;
    int tipoConductoRecordado_ = -1;
    std::unique_ptr<TTablaPuntos> tablaTramos_;
    std::unique_ptr<TTablaCapasTubo> tablaCapas_;

    void CrearPaginas();
    void PrepararDatos();
    void PrepararGeometria();
    void PrepararTransmisionCalor();
    void PrepararCapas();
    void PrepararModeloCalculo();
    void PrepararComposicion();
    void PonerCourant(const std::string& texto);
    void EnlazarSubModelo2();
};

// Opens the pipe's data dialog on the pipe and the other selected pipes; when accepted, the
// pipe and every other one are laid out again. True when accepted.
bool DefinirDatos(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre = nullptr);
