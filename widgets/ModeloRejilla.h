#pragma once
// The table behind the bound grid: per cell its 8-bit text and its binding record, addressed
// as (column, row) with the fixed cells counted. The view shows the texts; only the grid
// writes them.
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "widgets/InfoCelda.h"

struct TCeldaRejilla {
    std::string Texto;
    TInfoCelda Info;
};

class TModeloRejilla : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TModeloRejilla(QObject* parent = nullptr);

    int Columnas() const { return static_cast<int>(celdas_.size()); }
    int Filas() const { return filas_; }
    bool Dentro(int col, int fila) const { return col >= 0 && fila >= 0 && col < Columnas() && fila < filas_; }
    TCeldaRejilla& Celda(int col, int fila) { return celdas_[col][fila]; }
    const TCeldaRejilla& Celda(int col, int fila) const { return celdas_[col][fila]; }

    // New cells get default records; the cells that stay keep theirs. The caller frees the
    // editors of the cells that go first.
    void Redimensionar(int columnas, int filas);
    void PonerTexto(int col, int fila, const std::string& texto);
    // The cell's fixed count and editing state changed: the view asks its flags again.
    void CambioGeneral();
    void SetFijas(int columnas, int filas);
    void SetEdicion(bool edicion) { edicion_ = edicion; }
    bool EsFija(int col, int fila) const { return col < fijasCol_ || fila < fijasFila_; }

    // Texts cross to the widgets here: paths as the file system's bytes, other texts as Latin-1.
    QString Mostrar(int col, int fila) const;
    std::string Leer(int col, int fila, const QString& texto) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::vector<TCeldaRejilla>> celdas_;  // [column][row]
    int filas_ = 0;
    int fijasCol_ = 0;
    int fijasFila_ = 0;
    bool edicion_ = false;
};
