#pragma once
// The pressure-pulse end's data: its pulse, a table of (time, relative pressure, entropy level)
// points kept in a point file, and the gas composition at the end. The composition is edited
// for every selected end; the points only when one end is edited.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/GrupoPuntos.h"
#include "model/NodoPulsoPresion.h"
#include "widgets/PageControl.h"

class QGroupBox;

class TfrmDefinirDatosPulsoPresion : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosPulsoPresion(TNodoPulsoPresion* nodo, bool* aceptado, const std::vector<TNodoPulsoPresion*>& otros,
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

    // The working copy of the end's points, which OK hands to the end.
    const std::vector<stPuntoPulsoPresion>& Puntos() const { return puntos_; }
    TGrupoPuntos& GrupoPuntos() { return *grupoPuntos_; }

protected:
    void EscribirDatos() override;

private:
    TNodoPulsoPresion* nodo_;
    std::vector<stPuntoPulsoPresion> puntos_;
    std::unique_ptr<TGrupoPuntos> grupoPuntos_;
};

// Opens the dialog on the end and the other selected pressure-pulse ends; true when accepted.
bool DefinirDatos(TNodoPulsoPresion* nodo, const std::vector<TNodoPulsoPresion*>& otros, QWidget* padre = nullptr);
