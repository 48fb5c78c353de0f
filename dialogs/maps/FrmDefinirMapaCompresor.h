#pragma once
// The editor of one compressor's performance map. It works on copies of the compressor's two
// maps, the curve form (a header of reference conditions and speed and mass-flow ranges with
// one speed line per speed step) and the table form (free rows), and writes both back, with
// the kind in force, only on OK.
//
// Pages: Data (kind, header, and the calibration grids of the picture input), Curves (the
// speed lines, curve form only) and Rows (the table rows, table form only). A picture of a
// chart can be opened beside the editor; once its axes are calibrated, clicks on it write
// mass flows and compression ratios into the grid last entered.
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "widgets/PageControl.h"

class QAction;
class QComboBox;
class QMenu;
class TCompresor;
class TfrmDefinirMapaCompDeImagen;

// The eight header values of a curve-form map, in its units (bar, °C, rpm, kg/s).
struct stCabeceraMapaCompresor {
    float PresionReferencia = 0;
    float TemperaturaReferencia = 0;
    float RegimenMinimo = 0;
    float RegimenMaximo = 0;
    float SaltoRegimen = 0;
    float GastoMinimo = 0;
    float GastoMaximo = 0;
    float IntervaloGasto = 0;

    static stCabeceraMapaCompresor De(const TMapaCompresor& mapa);
    void Iniciar(TMapaCompresor& mapa) const;
};

class TfrmDefinirMapaCompresor : public TfrmDatosBase {
    Q_OBJECT
public:
    // Which grid the picture's clicks go to.
    enum TRejillaActiva { raNinguna = 0, raPtoBombeo, raPtosRendimiento, raGastoRc1, raPtosRelCompresion,
                          raCoordsGrafica };
    // Lines x (points + 4) above this many values make a header the editor refuses.
    static constexpr std::int64_t kMaxValoresMapa = 1000000;

    // limites are the compressor's limited rows: each number cell refuses what its row does not
    // hold.
    TfrmDefinirMapaCompresor(TMapaCompresor* mapa, TMapaCompresorTabla* tabla, std::int32_t* tipoMapa,
                             bool* aceptado, const stFilasLimitadas& limites, QWidget* parent = nullptr);
    ~TfrmDefinirMapaCompresor() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsCurvas;
    QWidget* tsTablaMapa;
    TAdvStringGrid* sgDatosMapa;
    QPushButton* cmdMostrar;
    TAdvStringGrid* sgCoordsGrafica;
    TAdvStringGrid* sgRcGrafica;
    // Curves page.
    QComboBox* cmbCurvasRegimen;
    TAdvStringGrid* sgPtoBombeo;
    TAdvStringGrid* sgGastoRc1;
    TAdvStringGrid* sgPtosRelCompresion;
    TAdvStringGrid* sgPtosRendimiento;
    QPushButton* cmdAddRend;
    QPushButton* cmdDeleteRend;
    QMenu* mnuAddRendimiento;
    QAction* mnuAddRendAlPrincipio;
    QAction* mnuAddRendAlFinal;
    QAction* mnuAddRendAnterior;
    QAction* mnuAddRendSiguiente;
    // Rows page.
    TAdvStringGrid* sgFilasTabla;
    QPushButton* cmdAddFila;
    QPushButton* cmdDeleteFila;
    // Below the pages.
    QPushButton* cmdVerGrafMapaCompresor;
    QPushButton* cmdLeerMapa;
    QPushButton* cmdGrabarMapa;

    // The working copies and the editor's own values.
    std::unique_ptr<TMapaCompresor> MapaTrabajo;
    std::unique_ptr<TMapaCompresorTabla> MapaTablaTrabajo;
    stCabeceraMapaCompresor Cabecera;
    std::int32_t IndiceTipoMapa = 0;
    bool RangoModificado = false;
    std::array<std::string, 6> TextosRango;
    int RejillaActiva = raNinguna;
    QPointer<TfrmDefinirMapaCompDeImagen> frmImagen;
    float RelCompresionMinimaGrafica = 0;
    float RelCompresionMaximaGrafica = 0;
    // The index of the last point hidden below the surge mass flow, -1 when none: row r of the
    // ratio grid shows point TagPtosRelCompresion + r.
    int TagPtosRelCompresion = -1;

    // Data page.
    void sgDatosMapaExitCell(TAdvStringGrid* sg);
    void sgDatosMapaEnter(TAdvStringGrid* sg);
    bool PageControl1Changing(int desde);
    // Refuses leaving the Data page, saying why; false.
    bool Rehusar(const std::string& motivo);
    void cmdLeerMapaClick();
    void cmdGrabarMapaClick();
    void cmdVerGrafMapaCompresorClick();
    // The header's lines x (points + 4) fit in kMaxValoresMapa.
    bool CabeceraAdmisible() const;

    // Curves page.
    void RellenarCurvas(bool ultima);
    void cmbCurvasRegimenChange();
    void sgPtoBombeoExitCell(TAdvStringGrid* sg);
    void cmdAddRendClick();
    void mnuAddRendimientoPopup();
    void InsertarPuntoRendimiento(int posicion);
    void cmdDeleteRendClick();

    // Rows page.
    void MostrarFilasTabla();
    void InsertarFilaTabla(int posicion);
    void cmdAddFilaClick();
    void cmdDeleteFilaClick();
    void sgFilasTablaExit(TAdvStringGrid* sg);

    // Picture input.
    void cmdMostrarClick();
    void RejillaEntrada(TAdvStringGrid* sg, int codigo);
    void RejillaSalida(TAdvStringGrid* sg);
    // Called by the picture window as it closes: the calibration grids hide.
    void ImagenCerrada();
    // The calibration grids, shown while a picture window is open.
    void MostrarCalibracion(bool visible);

    // The selected speed line, null when none.
    TCurvaRegCompresor* CurvaElegida() const;
    // The kind the list shows: 0 curve form, 1 table.
    int TipoElegido() const;

    void done(int resultado) override;

protected:
    bool PuedeAceptar() override;
    void EscribirDatos() override;

private:
    TMapaCompresor* mapa_;
    TMapaCompresorTabla* tabla_;
    std::int32_t* tipoMapa_;
    stFilasLimitadas limites_;

    // The range of the compressor's row of that label, on the cell.
    void Limitar(TAdvStringGrid* sg, int col, int fila, int etiqueta);

    void CrearPaginaDatos();
    void CrearPaginaCurvas();
    void CrearPaginaTabla();
    void CrearCalibracion(QWidget* pagina);
    void EnlazarCabecera();
    void TomarTextosRango();
    // Cuts the Curves page's cells loose from the working map, before its lines change.
    void DesenlazarCurvas();
    void HabilitarCeldasCurva(bool habilitadas);
    // Re-initiates the working map from the header, with the box when the old one was valid.
    void ReiniciarMapa();
    void MostrarRendimientos();
    void AplicarBombeo();
};

// Opens the editor on the compressor's maps; true when accepted.
bool DefinirMapa(TCompresor& compresor, QWidget* padre = nullptr);
