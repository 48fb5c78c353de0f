#pragma once
// The 1-D tables' data: period and interpolation (for every selected table), whether the solver
// reads the rows from a file and that file's name, the rows of (x, y) pairs, which can be read
// from and saved to a T1D file, and, read-only, what the table drives. The rows are edited on a
// working copy that OK writes back.
#include <memory>
#include <vector>

#include "dialogs/data/FrmDatosBloqueControl.h"
#include "model/Tabla1D.h"

class QGroupBox;
class QToolButton;
class TTablaPuntos;

class TfrmDefinirDatosTabla1D : public TfrmDatosBloqueControl {
    Q_OBJECT
public:
    TfrmDefinirDatosTabla1D(TTabla1D* tabla, bool* aceptado, const std::vector<TTabla1D*>& otras,
                            QWidget* parent = nullptr);
    ~TfrmDefinirDatosTabla1D() override;

    QWidget* tsTabla;
    QGroupBox* gbTabla;
    TAdvStringGrid* sgTabla;
    QToolButton* cmdAddCoefDescarga;
    QToolButton* cmdEliminar;
    QToolButton* cmdLeerFichero;
    QToolButton* cmdSalvarFichero;

    // The file rule: the file name is editable, and the Table page hidden, exactly when the
    // rows are read from a file.
    void sgDatosExitCell();
    void cmdAddCoefDescargaClick();
    void cmdEliminarClick();
    void cmdLeerFicheroClick();
    void cmdSalvarFicheroClick();

    const std::vector<stFilaTabla1D>& Filas() const { return filas_; }

protected:
    void EscribirDatos() override;

private:
    TTabla1D* tabla_;
    std::vector<stFilaTabla1D> filas_;  // the working copy of the first table's rows
    std::unique_ptr<TTablaPuntos> puntos_;

    QWidget* PaginaTabla();
};

// Opens the dialog on the table and the other selected tables; true when accepted.
bool DefinirDatos(TTabla1D* tabla, const std::vector<TTabla1D*>& otras, QWidget* padre = nullptr);
