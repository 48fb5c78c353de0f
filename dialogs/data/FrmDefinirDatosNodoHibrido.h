#pragma once
// The hybrid node's acoustic data: mean conditions, the noise estimate with its transfer
// matrix, and the reflection coefficient given directly or through incident and reflected
// waves. Two list cells switch parts of the dialog on and off; the three point lists are edited
// on working copies, only when one node is edited, and handed to the node on OK.
#include <memory>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/GrupoPuntos.h"
#include "model/NodoHibrido.h"
#include "widgets/PageControl.h"

class QGroupBox;

class TfrmDefinirDatosNodoHibrido : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosNodoHibrido(TNodoHibrido* nodo, bool* aceptado, const std::vector<TNodoHibrido*>& otros,
                                QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsRuido;
    QWidget* tsCoefReflexion;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgDatosRuido;
    TAdvStringGrid* sgDatosCoefReflexion;

    QGroupBox* gbMatrizTransferencia;
    TAdvStringGrid* sgMatrizTransferencia;
    QPushButton* cmdAddPuntoMatrizTransf;
    QPushButton* cmdDeletePuntoMatrizTransferencia;
    QPushButton* cmdLeerFichMatrizTransferencia;
    QPushButton* cmdSalvarFichMatrizTransferencia;

    QGroupBox* gbOndaIncRefl;
    TAdvStringGrid* sgOndaIncRefl;
    QPushButton* cmdAddPuntoOndaIncRefl;
    QPushButton* cmdDeletePuntoOndaIncRefl;
    QPushButton* cmdLeerFichOndaIncRefl;
    QPushButton* cmdGrabarFichOndaIncRefl;

    QGroupBox* gbCoefReflexion;
    TAdvStringGrid* sgCoefReflexion;
    QPushButton* cmdAddPuntoCoefReflexion;
    QPushButton* cmdDeletePuntoCoefReflexion;
    QPushButton* cmdLeerFichCoefReflexion;
    QPushButton* cmdGrabarFichCoefReflexion;

    // Leaving a cell of the noise grid: the matrix group and rows 2 and 3 follow its list.
    void sgDatosRuidoExitCell();
    // Leaving a cell of the reflection grid: the impulse bench temperature, the wave and
    // coefficient groups and their grids follow its list.
    void sgDatosCoefReflexionExitCell();
    // A page change hides the lists and buttons shown over the grids' cells.
    void PageControl1Change();

    const std::vector<stPuntoOndaIncRefl>& OndaIncRefl() const { return onda_; }
    const std::vector<stPuntoCoefReflexion>& CoefReflexion() const { return coef_; }
    const std::vector<stPuntoMatrizTransferencia>& MatrizTransferencia() const { return matriz_; }
    TGrupoPuntos& GrupoOnda() { return *grupoOnda_; }
    TGrupoPuntos& GrupoCoef() { return *grupoCoef_; }
    TGrupoPuntos& GrupoMatriz() { return *grupoMatriz_; }

protected:
    void EscribirDatos() override;

private:
    TNodoHibrido* nodo_;
    bool hayOtros_;
    std::vector<stPuntoOndaIncRefl> onda_;
    std::vector<stPuntoCoefReflexion> coef_;
    std::vector<stPuntoMatrizTransferencia> matriz_;
    std::unique_ptr<TGrupoPuntos> grupoMatriz_;
    std::unique_ptr<TGrupoPuntos> grupoOnda_;
    std::unique_ptr<TGrupoPuntos> grupoCoef_;
};

// Opens the dialog on the node and the other selected hybrid nodes; true when accepted.
bool DefinirDatos(TNodoHibrido* nodo, const std::vector<TNodoHibrido*>& otros, QWidget* padre = nullptr);
