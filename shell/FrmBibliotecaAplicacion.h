#pragma once
// TfrmBibliotecaAplicacion: the object inspector. Lists the connections to plenums of one
// desk by kind and by shared data type (IdTipo). It follows the active desk and its changes;
// while hidden it only notes that its list is stale and rebuilds it when shown.
#include <QPointer>
#include <QWidget>

#include "shell/ArbolUniones.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TfrmDesk;

class TfrmBibliotecaAplicacion : public QWidget {
    Q_OBJECT
public:
    TfrmBibliotecaAplicacion(QWidget* owner, TfrmDesk* desk);

    QTreeWidget* TreeView1;
    // Edits the data of the selected type (all its connections) or of one connection.
    QPushButton* cmdCambiarDatos;
    QLabel* lblRecalculando;

    // The window now lists that desk (nullptr: nothing); forgets a desk once it is destroyed.
    void AsignarDesk(TfrmDesk* desk);
    void LlenarArbol();
    // Data... is enabled on a type or a connection item, disabled on a kind item.
    void TreeView1Click();
    // Data... and the double click: the selected type's or connection's data dialog, then the
    // tree rebuilt with the same item selected where it still exists.
    void TreeView1DblClick();
    void cmdCambiarDatosClick();
    TfrmDesk* Desk() const;
    const TArbolUniones& Uniones() const { return uniones_; }
    // Whether the list waits for the window to be shown to be rebuilt.
    bool Pendiente() const { return pendiente_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fills the tree while shown; while hidden, empties it and fills it when next shown.
    void Refrescar();
    QPointer<TfrmDesk> desk_;
    TArbolUniones uniones_;
    bool pendiente_ = false;
};
