#pragma once
// An engine's heat-release laws by operating point. Each transient law is an operating point
// (air mass, fuel mass, speed) with up to four Wiebe functions, one per combustion phase
// (pilot, premixed, diffusion, late diffusion, in this order, only the phases chosen). The
// phases are chosen along the chain diffusion, premixed, late diffusion, pilot, and every law,
// the steady one too, gets or loses its function of a phase at once.
//
// The editor works on copies of the engine's three lists, which OK writes back. The tree shows
// the laws and their functions; its nodes hold indices into the copies, and the two grids are
// bound to the record of the node selected. Every change of the lists' structure unbinds both
// grids and forgets that node first, then rebuilds the tree.
#include <QPointer>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "model/Motor.h"

class QCheckBox;
class QGroupBox;
class QSpinBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmDefinirLeyesQuemado : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirLeyesQuemado(TMotor* motor, bool* aceptado, QWidget* parent = nullptr);

    QGroupBox* gbTransitorio;
    QTreeWidget* tvLeyesQuemadoTrans;
    QGroupBox* GroupBox2;
    QCheckBox* chkPiloto;
    QCheckBox* chkPremezclada;
    QCheckBox* chkDifusion;
    QCheckBox* chkDifusionTardia;
    QGroupBox* gbNumLeyesTrans;
    QLineEdit* txtNumLeyesTrans;
    QSpinBox* udNumLeyesTrans;
    QGroupBox* GroupBox1;
    TAdvStringGrid* sgGrupoLeyQuemado;
    TAdvStringGrid* sgLeyQuemado;
    // The plots of a law and of one function.
    QPushButton* cmdVerGrupoFQL;
    QPushButton* cmdVerFQL;
    // The steady law's frame, never shown.
    QGroupBox* gbEstacionario;
    QTreeWidget* tvLeyesQuemadoEst;

    // The editor's copies.
    std::vector<stLeyQuemado> LeyesEst;
    std::vector<stDatosLeyQuemadoTrans> DatosTrans;
    std::vector<std::vector<stLeyQuemado>> LeyesTrans;

    // A phase box pressed (mouse or keyboard) is the box being clicked: its handler changes the
    // lists, the boxes it unticks follow in turn, and it rebuilds the trees. A box ticked by
    // code alone changes no list.
    void chkDifusionClick();
    void chkPremezcladaClick();
    void chkDifusionTardiaClick();
    void chkPilotoClick();
    void udNumLeyesTransClick();
    // Delete on a law with functions removes it; the tree is rebuilt in any case.
    void tvLeyesQuemadoTransKeyDown(int tecla);
    // Binds the grids to the selected node's record.
    void tvLeyesQuemadoTransChange();
    void sgGrupoLeyQuemadoExitCell();
    void sgLeyQuemadoExitCell();
    // The burn-law plot of the bound law (all its functions) or of the bound function alone.
    void cmdVerGrupoFQLClick();
    void cmdVerFQLClick();
    void MostrarLeyesTransitorias();
    void MostrarLeyesEstacionarias();

    // The node texts.
    static std::string TextoLey(std::size_t posicion, const stDatosLeyQuemadoTrans& datos);
    static std::string TextoWiebe(const stLeyQuemado& ley);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void EscribirDatos() override;

private:
    // The node the grids are bound to: a law, and one of its functions or none.
    struct stNodo {
        int Ley = -1;
        int Funcion = -1;
    };

    TMotor* motor_;
    // The engine's limited rows: the laws' cells refuse what they do not hold.
    stFilasLimitadas limites_;
    stNodo enlazado_;
    QPointer<QCheckBox> pulsada_;  // the box being clicked, whose handler rebuilds the trees
    bool construyendoArbol_ = false;

    void CrearControles();
    void Disposicion();
    void PrepararRejilla(TAdvStringGrid* sg, const std::vector<int>& etiquetas);
    void EnlazarGrupo(stDatosLeyQuemadoTrans& datos);
    void EnlazarWiebe(stLeyQuemado& ley);
    // Both grids unbound and hidden with the plot buttons; no node bound.
    void Desenlazar();
    int FasesMarcadas() const;
    // The phase handler's epilogue: the box clicked rebuilds the trees once its chain is done.
    void TerminarFase(QCheckBox* caja);
    // Inserts a zero function at the front or end of the steady law and of every transient law.
    void InsertarFuncion(bool alPrincipio);
    // Removes the first or last function of each of these lists that has one.
    void QuitarFuncion(bool primera);
    void EnlazarCaja(QCheckBox* caja, void (TfrmDefinirLeyesQuemado::*manejador)());
    QTreeWidgetItem* NodoEnlazado() const;
    void AsignarNumeroLeyes(int numero);
};

// Opens the editor on the engine; true when accepted.
bool DefinirLeyesQuemado(TMotor* motor, QWidget* padre = nullptr);
