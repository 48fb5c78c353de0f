#pragma once
// TfrmGestorResET: the space-time results viewer. It reads a space-time result file whole,
// switches the desk it was opened from into its space-time display, and paints there the
// cylinders, plenums and pipe sections the file names in colours of a blue-to-red scale, at
// one instant (animated instant by instant) or as means over the instants. It also sends an
// element's history, or a pipe's profile, to a graph window. It belongs to the desk: closing
// it gives the desk back its normal display; the desk's destruction takes it along, and it
// then touches the desk no more.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "viewers/CapaElementos.h"
#include "viewers/RellenosElementos.h"
#include "viewers/ResultadosEspacioTiempo.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QProgressBar;
class QPushButton;
class QTimer;
class TCurva;
class TObjeto;
class TTubo;
class TDesk;

class TfrmGestorResET : public QWidget {
    Q_OBJECT
public:
    // Reads the file whole and opens the viewer on it: nullptr, after the box that says so
    // (naming the file, and for a damaged one the line and why), when the file cannot be read or
    // is refused; nothing of it is then shown. A file that holds no results opens a still viewer.
    static TfrmGestorResET* Abrir(const std::string& fichero, TDesk& desk);
    // Prepares the window and the desk (whose window owns the viewer) for the results read from
    // the file, and draws the first instant.
    TfrmGestorResET(const std::string& fichero, TDesk& desk, TResultadosEspacioTiempo resultados);
    ~TfrmGestorResET() override;

    QProgressBar* ProgressBar;
    QLabel* imgEscala;
    QLineEdit *txtMaximo, *txtMinimo;
    QPushButton *cmdStop, *cmdPause, *cmdPasoAtras, *cmdPlay, *cmdPasoAdelante;
    QCheckBox* chkResMedios;
    QLineEdit* txtAngulo;
    QLabel *lblAngulo, *lblNomFichero;
    QGroupBox *gbCilindros, *gbDepositos, *gbTubos;
    QComboBox *cmbCilindros, *cmbDepositos, *cmbTubos, *cmbParticiones;
    QPushButton *cmdCilindros, *cmdDepositos, *cmdTubos2, *cmdTubos;
    QTimer* Timer1;

    void Timer1Timer();
    void cmdPlayClick();
    void cmdPauseClick();
    void cmdStopClick();
    void cmdPasoAdelanteClick();
    void cmdPasoAtrasClick();
    void chkResMediosClick();
    void txtMaximoExit();
    void txtMinimoExit();
    void cmbTubosChange();
    void cmdCilindrosClick();
    void cmdDepositosClick();
    void cmdTubosClick();
    void cmdTubos2Click();
    // Gives the desk back its normal display; the window then frees itself.
    void FormClose();

    // Paints the current instant, or the means, on the desk.
    void DibujarInstante();
    // The colour of a value on the scale from minimo (blue) to maximo (red), 0x00BBGGRR.
    static platform::TColor ObtenerColor(float valor, float minimo, float maximo);
    void DibujarEscala();

    const TResultadosEspacioTiempo& Resultados() const { return resultados_; }
    std::int32_t InstanteActual() const { return instante_; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearControles();
    void TomarResultados();
    void LlenarListas();
    void MostrarLimites();
    // Moves to an instant: its angle, the progress bar and the drawing.
    void IrAInstante(std::int32_t instante);
    void HabilitarAnimacion(bool habilitar);
    // The bounds of the scale in use.
    float& Maximo();
    float& Minimo();
    // Reads a bound typed into its box; a text that is no number is refused under 401 with
    // the message, and the box shows the bound again.
    void LeerLimite(QLineEdit* caja, float& limite, int mensaje);
    // Asks where the curve goes and hands it over; nothing when no window is chosen.
    void EnviarCurva(std::unique_ptr<TCurva> curva);
    std::unique_ptr<TCurva> NuevaCurva(std::vector<float> x, std::vector<float> y) const;
    QMdiArea* AreaDocumentos() const;

    std::string fichero_;
    TDesk& desk_;
    TResultadosEspacioTiempo resultados_;
    std::int32_t instante_ = 0;
    float maximoInstantes_ = 0, minimoInstantes_ = 0, maximoMedias_ = 0, minimoMedias_ = 0;
    bool modoPuesto_ = false;
    // The fills of the cylinders and plenums coloured so far.
    TRellenosElementos rellenos_;
    // The desk's elements paired with the file's entries of their numbers: cylinders and
    // plenums with the index of their values and what is known of their fill, pipes with the
    // index of their first section's values; made again when the elements or their numbers
    // change.
    struct stParET {
        TObjeto* objeto;
        TTubo* tubo;
        std::int64_t indice;
        std::int32_t secciones;
        TRellenosElementos::stRelleno* relleno;
        platform::TColor color;
    };
    void Emparejar(const std::vector<TObjeto*>& objetos);
    std::vector<stParET> pares_;
    std::vector<TObjeto*> objetosPareados_;
    std::vector<std::int32_t> numerosPareados_;
    // The elements drawn on the background at the last frame, and their layer.
    std::vector<TCapaElementos::stElemento> capa_;
    TCapaElementos capaElementos_;
};
