#pragma once
// The point table of the data dialogs: a list of points of one element (pressure pulses,
// reflection coefficients, transfer-matrix points...) edited in a bound grid, one row per
// point under a header row, with add and delete buttons and a point file to read and save.
//
// The list is the dialog's working copy, a vector of records of floats that the dialog owns
// and writes back on OK; the table binds the grid's cells straight to the records' fields.
// Those pointers die when the vector grows, shrinks or is replaced, so the table is the only
// one that changes the vector while it is bound: every change unbinds the rows first and
// binds them anew afterwards.
#include <QPointer>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model/FicheroPuntos.h"
#include "model/RangoValido.h"
#include "platform/UiDriver.h"

class QWidget;
class TAdvStringGrid;

// One value column: header message, the field of the point it shows, pattern, display
// factor (shown = stored x factor), note, width in pixels (0 keeps the grid's width) and the
// values its quantity can hold.
template <class R>
struct stColumnaPunto {
    int Cabecera;
    float R::*Campo;
    std::string Formato = "0.###";
    long double Factor = 1.0L;
    std::string Nota;
    int Ancho = 0;
    stRangoValido Rango = {};
};

class TTablaPuntos {
public:
    // The grid gets a column for the point numbers (header message cabeceraNumero) and one for
    // each given column; an added point is a copy of nuevo. The point file holds the values
    // in the order of the columns. The grid is shown as it is; call Construir once the
    // widgets to show and enable are given.
    template <class R>
    TTablaPuntos(TAdvStringGrid* rejilla, std::vector<R>& puntos, int cabeceraNumero,
                 const std::vector<stColumnaPunto<R>>& columnas, const R& nuevo = R{});
    // One table for one grid and one vector.
    TTablaPuntos(const TTablaPuntos&) = delete;
    TTablaPuntos& operator=(const TTablaPuntos&) = delete;

    // What is shown, and enabled, only while the table holds a point: by default the grid
    // alone; a null widget is left alone.
    void Vincular(QWidget* tabla, QWidget* botonEliminar);
    // From a margin on, column 0 takes the grid's client width less the value columns' widths
    // less the margin at every rebuild.
    void AjustarNumero(int margen) { margenNumero_ = margen; }

    // Header texts, widths, editing on, and the rows: once, when the dialog is built.
    void Construir();
    // Every row numbered and bound anew, then the visibility.
    void Reconstruir();
    // Unbinds every point row (the header row stays), for a caller that must change the
    // vector itself; Reconstruir binds them again.
    void Desenlazar();

    // The grid's texts committed into the points (with the grid's own messages).
    void Confirmar();
    // Commits, appends a point and makes its row current.
    void Agregar();
    // Commits and removes the point of the current row; false, with nothing done, when the
    // current row is the header. The current row keeps its number while a row has it.
    bool Eliminar();
    // Replaces the points by those of the file when it was read whole (the typed values go
    // with the old points; the last row becomes current); otherwise the box is shown and
    // nothing changes.
    bool LeerFichero(const std::string& fichero);
    // Commits and writes the points; on failure the box, the old file kept.
    bool SalvarFichero(const std::string& fichero);
    // The same after the open or save dialog (its file name cleared); false when the user
    // cancels, which changes nothing.
    bool LeerConDialogo(platform::FileDialogRequest peticion);
    bool SalvarConDialogo(platform::FileDialogRequest peticion);

    std::size_t Cuantos() const { return cuantos_(); }
    TAdvStringGrid* Rejilla() const { return rejilla_; }

private:
    struct stColumna {
        int Cabecera;
        std::string Formato;
        long double Factor;
        std::string Nota;
        int Ancho;
        stRangoValido Rango;
    };

    TAdvStringGrid* rejilla_;
    int cabeceraNumero_;
    std::vector<stColumna> columnas_;
    TFicheroPuntos fichero_;
    QPointer<QWidget> tabla_;
    QPointer<QWidget> botonEliminar_;
    int margenNumero_ = -1;
    // The caller's vector, whatever its record.
    std::function<std::size_t()> cuantos_;
    std::function<float*(std::size_t punto, std::size_t columna)> valor_;
    std::function<void()> agregar_;
    std::function<void(std::size_t punto)> quitar_;
    std::function<void()> vaciar_;

    TTablaPuntos(TAdvStringGrid* rejilla, int cabeceraNumero, std::size_t columnas);
    void Enlazar();
    void Visibilidad();
    void AnchoNumero();
    std::vector<float> Valores() const;
    void PonerValores(const std::vector<float>& valores);
};

template <class R>
TTablaPuntos::TTablaPuntos(TAdvStringGrid* rejilla, std::vector<R>& puntos, int cabeceraNumero,
                           const std::vector<stColumnaPunto<R>>& columnas, const R& nuevo)
    : TTablaPuntos(rejilla, cabeceraNumero, columnas.size())
{
    std::vector<float R::*> campos;
    std::vector<stRangoFichero> rangos;
    for (const stColumnaPunto<R>& c : columnas) {
        columnas_.push_back({c.Cabecera, c.Formato, c.Factor, c.Nota, c.Ancho, c.Rango});
        campos.push_back(c.Campo);
        rangos.push_back({c.Rango, c.Factor});
    }
    // A point file is refused where a value lies outside its column's range, as a typed one is.
    fichero_.Rangos(std::move(rangos));
    cuantos_ = [&puntos] { return puntos.size(); };
    valor_ = [&puntos, campos](std::size_t p, std::size_t c) { return &(puntos[p].*campos[c]); };
    agregar_ = [&puntos, nuevo] { puntos.push_back(nuevo); };
    quitar_ = [&puntos](std::size_t p) { puntos.erase(puntos.begin() + std::ptrdiff_t(p)); };
    vaciar_ = [&puntos] { puntos.clear(); };
}
