/*
 * Keeps a tool window with a three-level tree of one desk's connections: kind, data type and
 * connection. AsignarDesk and showEvent lead to LlenarArbol, which rebuilds the whole tree, so
 * item pointers do not survive a refresh. While the window is hidden the tree stays empty and
 * pendiente_ records that a fill is due. An edit goes through uniones_, then the tree is rebuilt
 * and the selection found again by its captions.
 */
#include "shell/FrmBibliotecaAplicacion.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "shell/FrmDesk.h"

using namespace platform;

TfrmBibliotecaAplicacion::TfrmBibliotecaAplicacion(QWidget* owner, TfrmDesk* desk)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(ToQ(LoadStr(23000)));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(35);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setExpandsOnDoubleClick(false);
    lblRecalculando = new QLabel(ToQ(LoadStr(23005)), this);
    lblRecalculando->setAlignment(Qt::AlignCenter);
    cmdCambiarDatos = new QPushButton(ToQ(LoadStr(23003)), this);
    cmdCambiarDatos->setObjectName("cmdCambiarDatos");
    cmdCambiarDatos->setEnabled(false);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TfrmBibliotecaAplicacion::TreeView1Click);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TfrmBibliotecaAplicacion::TreeView1DblClick);
    connect(cmdCambiarDatos, &QPushButton::clicked, this, &TfrmBibliotecaAplicacion::cmdCambiarDatosClick);

    auto* pila = new QStackedLayout;
    // StackAll keeps both pages visible with the tree on top, so hiding the tree in LlenarArbol
    // uncovers the label behind it.
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(TreeView1);
    pila->addWidget(lblRecalculando);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pila, 1);
    layout->addWidget(cmdCambiarDatos);
    resize(260, 420);
    // Worked out from the size just set: 260 by 420 gives the position 65, 84.
    move(int(width() * 0.25), height() / 5);
    AsignarDesk(desk);
}

void TfrmBibliotecaAplicacion::AsignarDesk(TfrmDesk* desk)
{
    // Assigning the same desk again skips the connections, which would otherwise pile up, but
    // still refreshes the list. This is how a change in the desk can be shown.
    if (desk_ != desk) {
        if (desk_)
            disconnect(desk_, nullptr, this, nullptr);
        desk_ = desk;
        // The tree holds pointers into the desk's elements: they go with it. The desk is no
        // longer a desk when it says so, so the pointer is only cleared, never read.
        if (desk)
            connect(desk, &QObject::destroyed, this, [this] {
                desk_ = nullptr;
                Refrescar();
            });
    }
    Refrescar();
}

void TfrmBibliotecaAplicacion::Refrescar()
{
    if (isVisible()) {
        LlenarArbol();
    } else {
        // Nothing may point into a desk that could close while the window is hidden.
        uniones_.Vaciar(TreeView1);
        pendiente_ = true;
    }
}

void TfrmBibliotecaAplicacion::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Showing the window again with nothing pending keeps the tree and its selection.
    if (pendiente_)
        LlenarArbol();
}

void TfrmBibliotecaAplicacion::LlenarArbol()
{
    pendiente_ = false;
    TreeView1->hide();
    uniones_.Vaciar(TreeView1);
    if (desk_) {
        std::vector<TUnionADepositoBase*> uniones;
        desk_->BuscarObjetosPorTipo<TUnionADepositoBase>(uniones, false, true);
        for (TUnionADepositoBase* u : uniones) {
            // Kind items are recognised by their caption among the top-level items, so object
            // types that share a caption share one folder. The first connection of a kind creates
            // it.
            const QString caption = CaptionTipoUnion(u->TipoObjeto);
            const QList<QTreeWidgetItem*> encontrados = TreeView1->findItems(caption, Qt::MatchExactly);
            QTreeWidgetItem* clase = encontrados.isEmpty() ? nullptr : encontrados.front();
            if (!clase) {
                clase = new QTreeWidgetItem(TreeView1, QStringList{caption});
                clase->setIcon(0, IconoCarpeta());
            }
            uniones_.Agregar(TreeView1, clase, u);
        }
        for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
            TArbolUniones::NumerarTipos(TreeView1, TreeView1->topLevelItem(i));
    }
    TreeView1->expandAll();
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    TreeView1->show();
    // The item just made current is a kind, which has no data to edit. With an empty tree
    // TreeView1Click would leave the button as it was, so it is disabled here in both cases.
    cmdCambiarDatos->setEnabled(false);
}

TfrmDesk* TfrmBibliotecaAplicacion::Desk() const { return desk_; }

void TfrmBibliotecaAplicacion::TreeView1Click()
{
    QTreeWidgetItem* item = TreeView1->currentItem();
    if (item)
        cmdCambiarDatos->setEnabled(uniones_.EsTipo(item) || uniones_.EsUnion(item));
}

void TfrmBibliotecaAplicacion::cmdCambiarDatosClick() { TreeView1DblClick(); }

void TfrmBibliotecaAplicacion::TreeView1DblClick()
{
    QTreeWidgetItem* item = TreeView1->currentItem();
    if (!desk_ || !uniones_.Union(item))
        return;
    // The captions to find the item again: kind, type and, for a connection, its number.
    QStringList ruta;
    // Captions are kept instead of the item because LlenarArbol replaces the items. Prepending
    // while climbing to the root leaves the path in order from the top: kind, type, connection.
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        ruta.prepend(i->text(0));
    uniones_.Editar(*desk_, item, this);
    LlenarArbol();
    QTreeWidgetItem* encontrado = nullptr;
    // Goes down one level for each caption, starting at the top-level items while encontrado is
    // null; among equal captions the first one wins.
    for (const QString& caption : ruta) {
        QTreeWidgetItem* siguiente = nullptr;
        const int n = encontrado ? encontrado->childCount() : TreeView1->topLevelItemCount();
        for (int i = 0; i < n && !siguiente; ++i) {
            QTreeWidgetItem* c = encontrado ? encontrado->child(i) : TreeView1->topLevelItem(i);
            if (c->text(0) == caption)
                siguiente = c;
        }
        // If a caption is gone after the edit, the first kind item chosen by LlenarArbol stays
        // selected.
        if (!siguiente)
            return;
        encontrado = siguiente;
    }
    // The change of current item runs TreeView1Click, which enables the button that LlenarArbol
    // had disabled.
    TreeView1->setCurrentItem(encontrado);
}
