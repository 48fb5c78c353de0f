/*
 * Builds and reads a two-level tree in which connections sharing an IdTipo hang from one folder.
 * Two maps keyed by item pointer carry the state: one gives the connection of every item, the
 * other marks the folders, and lookups and editing go through both. Connections are added first
 * and the folders numbered last, since adding recognises a folder by the id in its text, which
 * numbering overwrites.
 */
#include "shell/ArbolUniones.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace {
struct stTipoUnion {
    std::int16_t Tipo;
    const char* Caption;
};
// The connection kinds, in the order of the inspector's pictures.
constexpr stTipoUnion kTiposUnion[] = {
    {3, "NODO A DEPOSITO"}, {20, "VALVULA"}, {29, "LUMBRERA"}, {31, "DISCO ROTATIVO"},
    {30, "LAMINA"}, {28, "VALVULA SWIRL"}, {32, "VALVULA EGR"}, {33, "VALVULA WASTEGATE"},
    {34, "ESTATOR TURBINA"}, {35, "ROTOR TURBINA"}, {38, "NODO CALC EXTERNO"}, {55, "VALVULA MARIPOSA"},
};
} // namespace

QString CaptionTipoUnion(std::int16_t tipo)
{
    for (const stTipoUnion& t : kTiposUnion)
        if (t.Tipo == tipo)
            return t.Caption;
    return {};
}

QIcon IconoUnion(TUnionADepositoBase* u)
{
    const QPixmap glifo = MakeGlyph(LoadBitmapResource(u->ObtenerNombreTipo()));
    // A picture of 32 by 16 becomes 16 by 8: the proportions are kept within the square. With no
    // picture the icon is empty.
    return glifo.isNull() ? QIcon() : QIcon(glifo.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QIcon IconoCarpeta() { return QApplication::style()->standardIcon(QStyle::SP_DirIcon); }

void TArbolUniones::Agregar(QTreeWidget* arbol, QTreeWidgetItem* padre, TUnionADepositoBase* u)
{
    const QString id = QString::number(u->IdTipo);
    QTreeWidgetItem* tipo = nullptr;
    const int n = padre ? padre->childCount() : arbol->topLevelItemCount();
    // Ids 7, 9, 7 added in turn give two folders, the first holding two connections.
    for (int i = 0; i < n && !tipo; ++i) {
        QTreeWidgetItem* c = padre ? padre->child(i) : arbol->topLevelItem(i);
        if (c->text(0) == id)
            tipo = c;
    }
    if (!tipo) {
        tipo = padre ? new QTreeWidgetItem(padre, QStringList{id}) : new QTreeWidgetItem(arbol, QStringList{id});
        tipo->setIcon(0, IconoCarpeta());
        // The folder stands for the connection that caused it to be made; later ones of the same
        // type leave this entry alone.
        uniones_[tipo] = u;
        tipos_[tipo] = true;
    }
    auto* item = new QTreeWidgetItem(tipo, QStringList{QString::number(u->NumId)});
    item->setIcon(0, IconoUnion(u));
    uniones_[item] = u;
}

void TArbolUniones::NumerarTipos(QTreeWidget* arbol, QTreeWidgetItem* padre)
{
    const int n = padre ? padre->childCount() : arbol->topLevelItemCount();
    for (int i = 0; i < n; ++i)
        (padre ? padre->child(i) : arbol->topLevelItem(i))->setText(0, ToQ(LoadStr(23004)) + QString::number(i + 1));
}

TUnionADepositoBase* TArbolUniones::Union(QTreeWidgetItem* item) const
{
    const auto it = uniones_.find(item);
    return it == uniones_.end() ? nullptr : it->second;
}

bool TArbolUniones::EsTipo(QTreeWidgetItem* item) const { return tipos_.count(item) > 0; }
bool TArbolUniones::EsUnion(QTreeWidgetItem* item) const { return Union(item) && !EsTipo(item); }

QTreeWidgetItem* TArbolUniones::Item(const TUnionADepositoBase* u, bool tipo) const
{
    // A type's first connection is in the map twice, under its folder and under its own item, so
    // the folder mark decides which is returned.
    for (const auto& [item, union_] : uniones_)
        if (union_ == u && (tipos_.count(item) > 0) == tipo)
            return item;
    return nullptr;
}

void TArbolUniones::Vaciar(QTreeWidget* arbol)
{
    arbol->clear();
    // The keys point to items that clear() has just deleted, so both maps are emptied with the
    // tree.
    uniones_.clear();
    tipos_.clear();
}

bool TArbolUniones::Editar(TfrmDesk& desk, QTreeWidgetItem* item, QWidget* ventana) const
{
    TUnionADepositoBase* u = Union(item);
    if (!u)
        return false;
    // Gathered before the dialog opens, while the item is still valid. It includes u itself,
    // through its own item, and stays empty for a single connection.
    std::vector<TUnionADepositoBase*> mismoTipo;
    if (EsTipo(item))
        for (int i = 0; i < item->childCount(); ++i)
            if (TUnionADepositoBase* otra = Union(item->child(i)))
                mismoTipo.push_back(otra);
    return desk.DefinirDatosTipoUnion(u, mismoTipo, ventana);
}
