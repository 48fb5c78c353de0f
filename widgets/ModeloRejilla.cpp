/*
 * Keeps the grid's cells in columns of equal length and serves their texts to a Qt view by row and
 * column. Changes of size, text or fixed count are announced through the model's signals, which is
 * how the view learns of them. Texts go out through Mostrar and edited ones are converted back by
 * Leer, both choosing path or plain conversion from the cell's Selector. Cell positions are not
 * checked, so callers must stay inside the table.
 */
#include "widgets/ModeloRejilla.h"

#include "platform/Text.h"

using namespace platform;

TModeloRejilla::TModeloRejilla(QObject* parent) : QAbstractTableModel(parent) {}

// Between steps every column holds exactly filas_ cells. Rows are cut before the columns change
// and added after: going from 3 columns by 5 rows to 4 by 2, rows 2 to 4 go first, and the new
// column is then built with 2 cells.
void TModeloRejilla::Redimensionar(int columnas, int filas)
{
    columnas = std::max(columnas, 0);
    filas = std::max(filas, 0);
    // Rows and columns are inserted and removed as such, so that the view keeps the sizes
    // of the rows and columns that stay.
    if (filas < filas_) {
        beginRemoveRows({}, filas, filas_ - 1);
        for (auto& columna : celdas_)
            columna.resize(filas);
        filas_ = filas;
        endRemoveRows();
    }
    if (columnas < Columnas()) {
        beginRemoveColumns({}, columnas, Columnas() - 1);
        celdas_.resize(columnas);
        endRemoveColumns();
    }
    if (columnas > Columnas()) {
        beginInsertColumns({}, Columnas(), columnas - 1);
        celdas_.resize(columnas, std::vector<TCeldaRejilla>(filas_));
        endInsertColumns();
    }
    if (filas > filas_) {
        beginInsertRows({}, filas_, filas - 1);
        for (auto& columna : celdas_)
            columna.resize(filas);
        filas_ = filas;
        endInsertRows();
    }
}

void TModeloRejilla::PonerTexto(int col, int fila, const std::string& texto)
{
    std::string& actual = celdas_[col][fila].Texto;
    // An unchanged text emits nothing and so causes no repaint.
    if (actual == texto)
        return;
    actual = texto;
    const QModelIndex i = index(fila, col);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void TModeloRejilla::CambioGeneral()
{
    // An empty table has no corner cells to name.
    if (Columnas() > 0 && filas_ > 0)
        emit dataChanged(index(0, 0), index(filas_ - 1, Columnas() - 1));
}

void TModeloRejilla::SetFijas(int columnas, int filas)
{
    fijasCol_ = std::max(columnas, 0);
    fijasFila_ = std::max(filas, 0);
    CambioGeneral();
}

QString TModeloRejilla::Mostrar(int col, int fila) const
{
    const TCeldaRejilla& c = celdas_[col][fila];
    return c.Info.Selector != TSelector::Ninguno ? PathToQ(c.Texto) : ToQ(c.Texto);
}

std::string TModeloRejilla::Leer(int col, int fila, const QString& texto) const
{
    return celdas_[col][fila].Info.Selector != TSelector::Ninguno ? PathFromQ(texto) : FromQ(texto);
}

// Cells have no children, so a valid parent gets 0.
int TModeloRejilla::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : filas_; }

int TModeloRejilla::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columnas();
}

QVariant TModeloRejilla::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return Mostrar(index.column(), index.row());
}

Qt::ItemFlags TModeloRejilla::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int col = index.column(), fila = index.row();
    // Fixed and disabled cells are never current by the user's doing, so the keyboard passes
    // over them.
    if (EsFija(col, fila) || !celdas_[col][fila].Info.Habilitada)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell with its own combo gets no line editor over it.
    if (edicion_ && !celdas_[col][fila].Info.Combo)
        f |= Qt::ItemIsEditable;
    return f;
}
