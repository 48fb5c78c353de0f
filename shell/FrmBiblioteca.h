#pragma once
// TfrmBiblioteca: the data-copy dialog of "Associate to...". Lists the desk's connections of
// the clicked connection's class by data type; OK copies the chosen one's data (and data-type
// id) into the clicked connection.
#include <QDialog>

#include "shell/ArbolUniones.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TfrmDesk;
class TUnionADepositoBase;

class TfrmBiblioteca : public QDialog {
    Q_OBJECT
public:
    TfrmBiblioteca(TfrmDesk* desk, bool* aceptado, TUnionADepositoBase* pulsada, QWidget* parent = nullptr);

    QTreeWidget* TreeView1;
    QPushButton *cmdCambiarDatos, *cmdAceptar, *cmdCancelar;

    void LlenarArbol();
    // OK and Data... are enabled exactly when an item is selected.
    void TreeView1Click();
    // Data... and the double click: the selected type's or connection's data dialog, then the
    // tree rebuilt with the same type or connection chosen.
    void TreeView1DblClick();
    void cmdCambiarDatosClick();
    void cmdAceptarClick();
    void cmdCancelarClick();
    const TArbolUniones& Uniones() const { return uniones_; }

private:
    // Makes the item current (nothing chosen for nullptr) and OK and Data... follow.
    void Elegir(QTreeWidgetItem* item);

    TfrmDesk* desk_;
    bool* aceptado_;
    TUnionADepositoBase* pulsada_;
    TArbolUniones uniones_;
};
