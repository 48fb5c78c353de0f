/*
 * Lets the user pick a connection from a tree and copies its data into the clicked one.
 * LlenarArbol fills the tree from the desk through uniones_, which maps items to connections, and
 * Elegir sets the selection and the buttons that depend on it. Editing from the dialog changes the
 * desk's own connections at once, so the tree is rebuilt afterwards. The answer goes back twice,
 * in the caller's bool and in the dialog's result.
 */
#include "shell/FrmBiblioteca.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <typeinfo>

#include "dialogs/desk/VentanaFija.h"
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"

using namespace platform;

// The dialog keeps aceptado and pulsada as plain pointers and writes through them when a button
// closes it, so both must outlive it.
TfrmBiblioteca::TfrmBiblioteca(TfrmDesk* desk, bool* aceptado, TUnionADepositoBase* pulsada, QWidget* parent)
    : QDialog(parent), desk_(desk), aceptado_(aceptado), pulsada_(pulsada)
{
    setWindowTitle(ToQ(LoadStr(500)));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setExpandsOnDoubleClick(false);
    auto boton = [this](int mensaje, const char* nombre) {
        auto* b = new QPushButton(ToQ(LoadStr(mensaje)), this);
        b->setObjectName(nombre);
        b->setEnabled(false);
        return b;
    };
    cmdCambiarDatos = boton(503, "cmdCambiarDatos");
    cmdAceptar = boton(501, "cmdAceptar");
    cmdCancelar = boton(502, "cmdCancelar");
    cmdCancelar->setEnabled(true);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TfrmBiblioteca::TreeView1Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TfrmBiblioteca::TreeView1DblClick);
    connect(cmdCambiarDatos, &QPushButton::clicked, this, &TfrmBiblioteca::cmdCambiarDatosClick);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmBiblioteca::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmBiblioteca::cmdCancelarClick);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdCambiarDatos);
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TreeView1, 1);
    layout->addLayout(botones);

    LlenarArbol();
    // The dialog opens with nothing chosen: OK and Data... wait for a choice.
    Elegir(nullptr);
    FijarVentanaCentrada(this, QSize(260, 380), false);
}

void TfrmBiblioteca::Elegir(QTreeWidgetItem* item)
{
    TreeView1->setCurrentItem(item);
    if (!item)
        TreeView1->clearSelection();
    // Called directly as well, because currentItemChanged is not emitted when the current item
    // stays the same, and the buttons must still be brought up to date.
    TreeView1Click();
}

void TfrmBiblioteca::LlenarArbol()
{
    uniones_.Vaciar(TreeView1);
    std::vector<TUnionADepositoBase*> uniones;
    desk_->BuscarObjetosPorTipo<TUnionADepositoBase>(uniones, false, true);
    // typeid compares the exact class, so a connection of a class derived from that of pulsada_ is
    // left out.
    for (TUnionADepositoBase* u : uniones)
        if (typeid(*u) == typeid(*pulsada_))
            uniones_.Agregar(TreeView1, nullptr, u);
    TArbolUniones::NumerarTipos(TreeView1, nullptr);
    // This choice is provisional: the constructor and TreeView1DblClick both call Elegir right
    // after the fill.
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    TreeView1->expandAll();
}

void TfrmBiblioteca::TreeView1Click()
{
    const bool elegido = TreeView1->currentItem() != nullptr;
    cmdAceptar->setEnabled(elegido);
    cmdCambiarDatos->setEnabled(elegido);
}

void TfrmBiblioteca::cmdCambiarDatosClick() { TreeView1DblClick(); }

// The rebuilt list keeps the user's choice: the item that carries the edited connection in
// the same role (a type item stays with its type when the type took new data; a connection
// edited alone has a type of its own and is found under it), so that OK copies what was chosen.
void TfrmBiblioteca::TreeView1DblClick()
{
    QTreeWidgetItem* elegido = TreeView1->currentItem();
    // The connection and the item's role are read before the rebuild, which empties the tree and
    // leaves elegido unusable; Item() needs both to find the new item.
    TUnionADepositoBase* u = uniones_.Union(elegido);
    if (!u)
        return;
    const bool tipo = uniones_.EsTipo(elegido);
    uniones_.Editar(*desk_, elegido, this);
    LlenarArbol();
    Elegir(uniones_.Item(u, tipo));
}

void TfrmBiblioteca::cmdAceptarClick()
{
    // When the current item gives no connection, nothing is copied and the caller's flag, left as
    // it was, decides the result.
    if (TUnionADepositoBase* fuente = uniones_.Union(TreeView1->currentItem())) {
        pulsada_->CopiarDatos(fuente);
        *aceptado_ = true;
    }
    done(*aceptado_ ? mrOk : mrCancel);
}

void TfrmBiblioteca::cmdCancelarClick()
{
    *aceptado_ = false;
    done(mrCancel);
}
