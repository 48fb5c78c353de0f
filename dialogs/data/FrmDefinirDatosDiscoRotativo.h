#pragma once
// The rotary disc's data: reference diameter and speed drive for one disc or several, and,
// when a single disc is edited, its table of discharge coefficients by disc angle with its CD
// file. The speed is given under self control, the speed relation when the engine drives the
// disc. OK reports acceptance when it changed a disc's data or the table was grown or shrunk.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/ListaCoefDescarga.h"
#include "model/DiscoRotativo.h"
#include "widgets/PageControl.h"

class TfrmDefinirDatosDiscoRotativo : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosDiscoRotativo(TDiscoRotativo* disco, bool* aceptado, const std::vector<TDiscoRotativo*>& otros,
                                  QWidget* parent = nullptr);
    ~TfrmDefinirDatosDiscoRotativo() override;

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsCoefDescarga;
    TAdvStringGrid* sgDatos;
    QGroupBox* gbCoefDescarga;
    TAdvStringGrid* sgCoefDescarga;

    // The speed cell is enabled with "Self control " shown in the speed-control list, the
    // speed relation with "Engine ".
    void sgDatosExitCell(TAdvStringGrid* sg);

    void cmdAddCoefDescargaClick() { lista_->Agregar(); }
    void cmdEliminarClick() { lista_->Eliminar(); }
    void cmdLeerFicheroClick() { lista_->Leer(); }
    void cmdSalvarFicheroClick() { lista_->Salvar(); }
    TListaCoefDescarga& Lista() { return *lista_; }

protected:
    void EscribirDatos() override;

private:
    TDiscoRotativo* disco_;
    std::vector<stCoefDescargaDiscoRotativo> coefDescarga_;
    std::unique_ptr<TListaCoefDescarga> lista_;
};

// Opens the dialog on the disc and the other selected rotary discs; true when accepted.
bool DefinirDatos(TDiscoRotativo* disco, const std::vector<TDiscoRotativo*>& otros, QWidget* padre = nullptr);
