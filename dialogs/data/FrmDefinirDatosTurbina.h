#pragma once
// The turbine's data: its type, geometry and efficiency method for one turbine or several;
// for the turbine under the menu alone, its rack map (rack positions with their points, read
// from and written to a turbine map file) and which variable each controller link drives.
//
// The map page edits a working copy of the turbine's map, written back only on OK. The number
// of rack positions typed on the data page re-creates that copy with empty rack positions.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "model/MapaTurbina.h"
#include "model/Turbina.h"
#include "widgets/PageControl.h"

class QComboBox;
class QLabel;
class QMenu;
class QAction;
class TTurbina;

class TfrmDefinirDatosTurbina : public TfrmDatosBase {
    Q_OBJECT
public:
    // Rows of the data grid.
    static constexpr int kFilaTipo = 1;
    static constexpr int kFilaModoRendimiento = 3;
    static constexpr int kFilaAnguloCritico = 7;
    static constexpr int kFilaPuntosRack = 8;
    static constexpr int kFilaPosicionRackInicial = 9;
    // More rack positions than this are refused: the working map reserves them all.
    static constexpr int kMaxPosicionesRack = TTurbina::kMaxPosicionesRack;

    TfrmDefinirDatosTurbina(TTurbina* turbina, bool* aceptado, const std::vector<TTurbina*>& otras,
                            QWidget* parent = nullptr);
    ~TfrmDefinirDatosTurbina() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsMapa;
    QWidget* tsControl;
    TAdvStringGrid* sgDatos;
    QLabel* lblPosicionRack;
    QComboBox* cmbPosicionesRack;
    TAdvStringGrid* sgDatosPosicion;
    TAdvStringGrid* sgPtosPosicionRack;
    QPushButton* cmdAddRend;
    QPushButton* cmdDeleteRend;
    QPushButton* cmdLeerMapa;
    QPushButton* cmdGrabarMapa;
    TAdvStringGrid* sgVariablesControladas;
    QMenu* mnuAddRendimiento;
    QAction* mnuAddRendAlPrincipio;
    QAction* mnuAddRendAlFinal;
    QAction* mnuAddRendAnterior;
    QAction* mnuAddRendSiguiente;

    void sgDatosExitCell(TAdvStringGrid* sg);
    void sgDatosEnter(TAdvStringGrid* sg);
    bool PageControl1Changing(int desde);
    void cmbPosicionesRackChange();
    void sgDatosPosicionExitCell(TAdvStringGrid* sg);
    void sgPtosPosicionRackExitCell(TAdvStringGrid* sg);
    void cmdAddRendClick();
    void mnuAddRendimientoPopup();
    // Inserts a point (0, 0, 0, 0) before index posicion of the chosen rack position, the
    // position kept within 0 and the point count; its row becomes current.
    void InsertarPunto(int posicion);
    void cmdDeleteRendClick();
    void cmdLeerMapaClick();
    void cmdGrabarMapaClick();

    // The working map the map page edits.
    const TMapaTurbina& MapaTrabajo() const { return *mapa_; }

protected:
    bool PuedeAceptar() override;
    void EscribirDatos() override;

private:
    TTurbina* turbina_;
    std::vector<TTurbina*> otras_;
    std::unique_ptr<TMapaTurbina> mapa_;
    std::string textoPuntos_;     // data row 8 as last seen
    bool puntosCambiados_ = false;

    void CrearPaginaMapa();
    TCurvaRegTurbina* PosicionElegida() const;
    // Cuts the position and point grids loose from the working map, before it changes.
    void DesenlazarMapa();
    // The working map anew with n empty rack positions (bindings cut first).
    void RecrearMapa(int n);
    // The box saying so when the map had rack positions, then the map anew from row 8.
    void ReiniciarDesdeFila8();
    void RellenarPosiciones(int elegida);
    void MostrarPuntos();
    void HabilitarMapa();
    int PuntosFila8() const;
};

// Opens the dialog on the turbine and the other selected turbines; true when accepted.
bool DefinirDatos(TTurbina* turbina, const std::vector<TTurbina*>& otras, QWidget* padre = nullptr);
