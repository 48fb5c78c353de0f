#pragma once
// What becomes of a connection that belongs to one volume and was dropped on another: it moves
// to the other volume, or the other volume becomes its secondary one, so that it joins the two.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;
class TDepositoBase;
class TUnionADepositoBase;

class TfrmDefinirOwnerNodoADeposito : public QDialog {
    Q_OBJECT
public:
    // aceptado receives whether OK changed the connection's main or secondary volume.
    TfrmDefinirOwnerNodoADeposito(TUnionADepositoBase* unionDeposito, bool* aceptado, TDepositoBase* destino,
                                  QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QRadioButton* rbCambiarMainOwner;
    QRadioButton* rbDefinirOwnerSec;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();
    // Esc and the close box act as Cancel.
    void reject() override;

private:
    TUnionADepositoBase* union_;
    TDepositoBase* destino_;
    bool* aceptado_;
};

// Opens the dialog on the connection and the volume it was dropped on; true when accepted and
// the connection's volumes changed.
bool DefinirDuenoUnion(TUnionADepositoBase* unionDeposito, TDepositoBase* destino, QWidget* padre = nullptr);
