#pragma once
// The engine's data, for a four- or a two-stroke engine alike, on nine pages: operating
// conditions, heat transfer, geometry, mechanical losses, vehicle model, initial composition,
// injection system, injection pulses with the controllers that drive them, and the variable
// each controller link drives. It edits the one engine it was opened on.
//
// The operating conditions rule the rest: the motor type disables the injected fuel mass or the
// fuel-to-air ratio, the operating condition shows the vehicle page, the combustion model the
// two injection pages. The pulses are edited on a working list that OK writes back; the
// volumetric-efficiency duct is chosen from the desk's pipes by number and stored by link id.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/TablaPuntos.h"
#include "model/Motor.h"
#include "widgets/PageControl.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TTubo;

// The rows of the working-conditions grid.
namespace FilaCondFunc {
constexpr int TipoMotor = 1;
constexpr int Condicion = 2;
constexpr int CiclosSinInercia = 4;
constexpr int ModoPresionCierreEscape = 9;
constexpr int PresionCierreEscape = 10;
constexpr int MasaCombustible = 11;
constexpr int Dosado = 12;
constexpr int TuboRendVolumetrico = 16;
constexpr int ModeloCombustion = 17;
constexpr int ConstanteMezcla = 18;
constexpr int Filas = 19;
} // namespace FilaCondFunc

class TfrmDefinirDatosMotor4T : public TfrmDatosBase {
    Q_OBJECT
public:
    // The four records belong to the engine; the engine's desk gives the pipes and the run
    // settings.
    TfrmDefinirDatosMotor4T(TMotor* motor, stDatosMotor* datosGenerales, stPerdidasVehiculoMotor* perdidasVehiculo,
                            stCompInicialMotor* compInicial, stSistemaInyeccionMotor* sistemaInyeccion,
                            bool* aceptado, QWidget* parent = nullptr);
    ~TfrmDefinirDatosMotor4T() override;

    TPageControl* PageControl1;
    QWidget* tsCondFuncionamiento;
    QWidget* tsTransmisionCalor;
    QWidget* tsGeometria;
    QWidget* tsPerdidas;
    QWidget* tsModeloVehiculo;
    QWidget* tsCompInicial;
    QWidget* tsSistemaInyeccion;
    QWidget* tsPulsosInyeccion;
    QWidget* tsControl;
    TAdvStringGrid* sgCondFunc;
    TAdvStringGrid* sgTransmisionCalor;
    TAdvStringGrid* sgGeometria;
    TAdvStringGrid* sgPerdidas;
    TAdvStringGrid* sgModeloVehiculo;
    TAdvStringGrid* sgCompInicial;
    QCheckBox* cbImponerCompEnAE;
    TAdvStringGrid* sgSistemaInyeccion;
    QGroupBox* gbPulsos;
    TAdvStringGrid* sgPulsos;
    QPushButton* cmdAddPulso;
    QPushButton* cmdEliminarPulso;
    QGroupBox* gbControlPulsos;
    QLabel* lblControlAngulo;
    QLabel* lblControlMasa;
    QComboBox* cmbControlAngulo;
    QComboBox* cmbControlMasa;
    TAdvStringGrid* sgVariablesControladas;

    // The working pulse list and the duct list's choice (0: not defined).
    std::vector<stDatosPulsoInyeccionMotor> Pulsos;
    std::int32_t IndiceTuboRendVolumetrico = 0;

    // The enabling rules of the working conditions, run whenever a cell of the working
    // conditions, the vehicle model or the control grid is left or a list choice changes.
    void sgCondFuncExitCell();
    void PageControl1Change();
    // A ninth pulse is refused with a warning.
    void cmdAddPulsoClick();
    void cmdEliminarPulsoClick();
    // The controller lists show the controllers of the pulse of the row being selected.
    void sgPulsosSelectCell(int col, int fila, bool& permitir);
    // The user's choice in a controller list goes to the pulse of the current row.
    void cmbControlAnguloChange();
    void cmbControlMasaChange();

protected:
    void EscribirDatos() override;

private:
    void AplicarFilasLimitadas();

    TMotor* motor_;
    stDatosMotor* datos_;
    stPerdidasVehiculoMotor* perdidas_;
    stCompInicialMotor* compInicial_;
    stSistemaInyeccionMotor* sistemaInyeccion_;
    // The desk's pipes in the order of the duct list, after "Not defined ".
    std::vector<TTubo*> tubos_;
    std::unique_ptr<TTablaPuntos> tablaPulsos_;

    void CrearPaginas();
    void PrepararCondFunc();
    void PrepararListaTubos();
    void PrepararGeometria();
    void PrepararPerdidas();
    void PrepararModeloVehiculo();
    void PrepararTransmisionCalor();
    void PrepararComposicion();
    void PrepararSistemaInyeccion();
    void PrepararPulsos();
    void PrepararControl();
    void LlenarListasControladores();
    void MostrarControladoresPulso(int fila);
    // The pulse that a controller choice goes to: that of the pulse grid's current row.
    stDatosPulsoInyeccionMotor* PulsoActual();
    void ElegirControlador(const QComboBox* lista, TObjeto* stDatosPulsoInyeccionMotor::*campo);
    void ReglaTipoMotor();
};

// A grid at least alto high that scrolls its rows when the dialog is made smaller than they
// need: its label column leaves room for the scroll bar, so that both columns stay in sight.
void FijarAltoConDesplazamiento(TAdvStringGrid& sg, int alto);

// Opens the engine's data dialog; true when accepted.
bool DefinirDatos(TMotor* motor, QWidget* padre = nullptr);
