#pragma once
// What the object inspector and the data-copy dialog share: the connection kinds' captions,
// and a tree of connections grouped by their data-type id.
#include <QIcon>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TfrmDesk;
class TUnionADepositoBase;

// The inspector's caption of a connection kind ("VALVULA"), by type code; "" for none.
QString CaptionTipoUnion(std::int16_t tipo);
// The picture of a connection's items: its kind's icon.
QIcon IconoUnion(TUnionADepositoBase* union_);
// The folder picture of kind and type items.
QIcon IconoCarpeta();

// The connections of a tree's items: a type item carries the first connection of its type,
// a connection item its connection.
class TArbolUniones {
public:
    // Adds under padre (the tree's top level when nullptr) the type item of the connection's
    // IdTipo, made when missing, and the connection's item under it.
    void Agregar(QTreeWidget* arbol, QTreeWidgetItem* padre, TUnionADepositoBase* u);
    // Gives the type items under padre (or at the top level) the captions "Type1", "Type2"...
    static void NumerarTipos(QTreeWidget* arbol, QTreeWidgetItem* padre);
    TUnionADepositoBase* Union(QTreeWidgetItem* item) const;
    bool EsTipo(QTreeWidgetItem* item) const;
    bool EsUnion(QTreeWidgetItem* item) const;
    // The item that carries the connection as a type item (tipo) or as its own item; nullptr
    // when the tree has none.
    QTreeWidgetItem* Item(const TUnionADepositoBase* u, bool tipo) const;
    void Vaciar(QTreeWidget* arbol);
    // The editing of an item through the desk: a type item's connection in its data dialog,
    // and when that is accepted every connection of the type takes its data; a connection
    // item's connection alone. Returns whether the dialog was accepted. The desk's undo step
    // may rebuild the tree: the item is not used afterwards.
    bool Editar(TfrmDesk& desk, QTreeWidgetItem* item, QWidget* ventana) const;

private:
    std::map<QTreeWidgetItem*, TUnionADepositoBase*> uniones_;
    std::map<QTreeWidgetItem*, bool> tipos_;
};
