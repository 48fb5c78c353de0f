#pragma once
// The cam valve's data: its sizes and speed drive for one valve or several, and, when a single
// valve is edited, its flow-coefficient table and lift law, each grown and shrunk a row at a
// time and read from or saved to its small file, with a preview of the lift law. The control
// page names which variable each of the valve's controller links drives.
#include <QImage>
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/TablaPuntos.h"
#include "model/Valvula.h"
#include "widgets/PageControl.h"

class QGroupBox;
class QLabel;
class QPushButton;

// One value of the lift law as the lift table edits it, in mm.
struct stLevantamientoValvula {
    float Levantamiento = 0;
};

class TfrmDefinirDatosValvula : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosValvula(TValvula* valvula, bool* aceptado, const std::vector<TValvula*>& otras,
                            QWidget* parent = nullptr);
    ~TfrmDefinirDatosValvula() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsCoefFlujo;
    QWidget* tsLevantamiento;
    QWidget* tsControl;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgDatosCoefFlujo;
    TAdvStringGrid* sgDatosLev;
    TAdvStringGrid* sgVariablesControladas;
    QGroupBox* gbCoefFlujo;
    TAdvStringGrid* sgCoefFlujo;
    QPushButton* cmdAddCoefFlujo;
    QPushButton* cmdEliminar;
    QPushButton* cmdLeerFichero;
    QPushButton* cmdSalvarFichero;
    QGroupBox* gbLevantamientos;
    TAdvStringGrid* sgLevantamientos;
    QLabel* imgLevantamiento;
    QPushButton* cmdAddLevantamiento;
    QPushButton* cmdEliminarLevantamiento;
    QPushButton* cmdLeerFicheroLevantamiento;
    QPushButton* cmdSalvarFicheroLevantamiento;

    // The speed is given while the valve controls its own speed (row 3 item 0), the speed
    // ratio while the engine drives it (item 1).
    void sgDatosExitCell(TAdvStringGrid* sg);

    void cmdAddCoefFlujoClick();
    void cmdEliminarClick();
    void cmdLeerFicheroClick();
    void cmdSalvarFicheroClick();
    void cmdAddLevantamientoClick();
    void cmdEliminarLevantamientoClick();
    void cmdLeerFicheroLevantamientoClick();
    void cmdSalvarFicheroLevantamientoClick();
    void sgLevantamientosExitCell(TAdvStringGrid* sg);

    // Draws the lift law as the lift table shows it, typed values included, on the preview.
    void DibujarLevantamiento();
    const QImage& ImagenLevantamiento() const { return imagen_; }

protected:
    // The two tables go to the first valve.
    void EscribirDatos() override;

private:
    TValvula* valvula_;
    std::vector<stCoefFlujoValvula> coefFlujo_;
    std::vector<stLevantamientoValvula> levantamientos_;
    std::unique_ptr<TTablaPuntos> tablaCoefFlujo_;
    std::unique_ptr<TTablaPuntos> tablaLevantamientos_;
    QImage imagen_;

    QWidget* PaginaDatos(TAdvStringGrid* sg, int filas, bool conMemo);
    void CrearTablaCoefFlujo();
    void CrearTablaLevantamientos();
    std::string ElegirFichero(bool abrir, int titulo, const char* extension, int filtro);
    // Replaces a working table by what a file holds; the table's rows are bound anew.
    template <class Fila>
    void Sustituir(TTablaPuntos& tabla, std::vector<Fila>& destino, std::vector<Fila> filas);
};

// Opens the dialog on the valve and the other cam valves; true when accepted.
bool DefinirDatos(TValvula* valvula, const std::vector<TValvula*>& otras, QWidget* padre = nullptr);
