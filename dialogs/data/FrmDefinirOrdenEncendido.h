#pragma once
// The firing order of an engine's cylinders and their phase shifts. The cylinders are listed
// with their icons in firing order; dropping one on another exchanges their places, each
// keeping its phase. The phase is either constant between cylinders or given per cylinder
// through the list's pop-up command.
#include <QDialog>
#include <vector>

class QAction;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QRadioButton;
class TCilindro;
class TMotor;

class TfrmDefinirOrdenEncendido : public QDialog {
    Q_OBJECT
public:
    // OK rewrites the list in the new order and each cylinder's phase, and sets the flag from
    // the radio buttons; nothing changes before.
    TfrmDefinirOrdenEncendido(std::vector<TCilindro*>* cilindros, bool* desfaseConstante, bool* aceptado,
                              QWidget* parent = nullptr);

    QListWidget* ListView1;
    QGroupBox* gbDesfase;
    QRadioButton* rbDesfaseConstante;
    QRadioButton* rbDesfaseDefinido;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QMenu* mnuDesfase;
    QAction* mnuDefinirDesfase;

    // The working phase of the cylinder at each list position.
    std::vector<float> Desfases;

    // The drop of the dragged item on another: both exchange cylinders and phases. A drop on
    // nothing or on the dragged item itself changes nothing.
    void ListView1DragDrop(QListWidgetItem* arrastrado, QListWidgetItem* destino);
    // The exchange of the cylinders at two list positions.
    void Intercambiar(int a, int b);
    void rbDesfaseConstanteClick();
    void rbDesfaseDefinidoClick();
    // "Define phase " works on the selected cylinder while phases are user defined.
    void mnuDesfasePopup();
    void mnuDefinirDesfaseClick();
    void ActualizarTextos();
    void cmdAceptarClick();
    void cmdCancelarClick();
    void reject() override;

    // The cylinder shown at a list position.
    TCilindro* CilindroEn(int posicion) const;

private:
    std::vector<TCilindro*>* cilindros_;
    bool* desfaseConstante_;
    bool* aceptado_;
};

// Opens the dialog on the engine's cylinders in firing order, then makes the list's order the
// engine's firing order (the old one after Cancel); true when accepted.
bool DefinirOrdenEncendido(TMotor* motor, QWidget* padre = nullptr);
