#pragma once
// The static-pressure inlet's data: its table of (time, absolute static pressure, temperature)
// points, kept in a point file, and the composition of the gas that enters. The composition is
// edited for every selected inlet; the points only when one inlet is edited. The window has no
// close box: Esc cancels.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/GrupoPuntos.h"
#include "model/EntradaPresionEstatica.h"
#include "widgets/PageControl.h"

class QGroupBox;

class TfrmDefinirDatosEntradaPresionEstatica : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosEntradaPresionEstatica(TEntradaPresionEstatica* entrada, bool* aceptado,
                                           const std::vector<TEntradaPresionEstatica*>& otras,
                                           QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    QGroupBox* gbPuntos;
    TAdvStringGrid* sgPuntos;
    QPushButton* cmdAddPunto;
    QPushButton* cmdEliminar;
    QPushButton* cmdLeerFichero;
    QPushButton* cmdSalvarFichero;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgCompInicial;

    void cmdAddPuntoClick() { grupoPuntos_->Agregar(); }
    void cmdEliminarClick() { grupoPuntos_->Eliminar(); }
    void cmdLeerFicheroClick() { grupoPuntos_->Leer(); }
    void cmdSalvarFicheroClick() { grupoPuntos_->Salvar(); }

    // The working copy of the inlet's points, which OK hands to the inlet.
    const std::vector<stPuntoEntradaPresionEstatica>& Puntos() const { return puntos_; }
    TGrupoPuntos& GrupoPuntos() { return *grupoPuntos_; }

protected:
    void EscribirDatos() override;

private:
    TEntradaPresionEstatica* entrada_;
    std::vector<stPuntoEntradaPresionEstatica> puntos_;
    std::unique_ptr<TGrupoPuntos> grupoPuntos_;
};

// Opens the dialog on the inlet and the other selected static-pressure inlets; true when
// accepted.
bool DefinirDatos(TEntradaPresionEstatica* entrada, const std::vector<TEntradaPresionEstatica*>& otras,
                  QWidget* padre = nullptr);
