/*
 * Keeps a grid and a caller's vector of points in step without knowing the record type, which it
 * reaches only through the function members set by the template constructor. Adding and deleting
 * follow one order: commit the cells, drop the rows, change the vector, bind the rows again.
 * Reading a file skips the commit, since the old points are replaced, while saving only commits
 * and writes. Desenlazar and Enlazar form the pair around each change, and Enlazar also updates
 * the number column's width and the visibility.
 */
#include "dialogs/data/TablaPuntos.h"

#include <QWidget>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

// The template constructor delegates here and then fills in the columns and the functions, so
// neither can be used in this body. The grid itself is the widget shown or hidden until Vincular
// names another.
TTablaPuntos::TTablaPuntos(TAdvStringGrid* rejilla, int cabeceraNumero, std::size_t columnas)
    : rejilla_(rejilla), cabeceraNumero_(cabeceraNumero), fichero_(columnas), tabla_(rejilla)
{
}

void TTablaPuntos::Vincular(QWidget* tabla, QWidget* botonEliminar)
{
    tabla_ = tabla;
    botonEliminar_ = botonEliminar;
}

void TTablaPuntos::Construir()
{
    rejilla_->SetColCount(int(columnas_.size()) + 1);
    rejilla_->SetOptions(rejilla_->Options() | TAdvStringGrid::goEditing);
    rejilla_->SetCells(0, 0, LoadStr(cabeceraNumero_));
    for (std::size_t c = 0; c < columnas_.size(); ++c) {
        const int col = int(c) + 1;
        rejilla_->SetCells(col, 0, LoadStr(columnas_[c].Cabecera));
        if (columnas_[c].Ancho > 0)
            rejilla_->SetColWidth(col, columnas_[c].Ancho);
    }
    Reconstruir();
}

void TTablaPuntos::Reconstruir()
{
    Desenlazar();
    Enlazar();
}

void TTablaPuntos::Desenlazar()
{
    // Rows that go lose their bindings with them; the header row keeps its texts.
    rejilla_->SetRowCount(1);
}

// Binds each cell to the address valor_ gives at this moment, so it must run after the vector has
// reached its new size. Columns without an active range get no check.
void TTablaPuntos::Enlazar()
{
    const int n = int(cuantos_());
    rejilla_->SetRowCount(n + 1);
    rejilla_->SetFixedRows(1);
    AnchoNumero();
    for (int fila = 1; fila <= n; ++fila) {
        rejilla_->SetCells(0, fila, IntToStr(fila));
        for (std::size_t c = 0; c < columnas_.size(); ++c) {
            const stColumna& columna = columnas_[c];
            rejilla_->AddData(int(c) + 1, fila, valor_(std::size_t(fila - 1), c), columna.Formato, columna.Nota,
                              columna.Factor);
            if (columna.Rango.Activo())
                rejilla_->AsignarRango(int(c) + 1, fila, columna.Rango);
        }
    }
    Visibilidad();
}

void TTablaPuntos::Visibilidad()
{
    const bool hay = cuantos_() > 0;
    if (tabla_)
        tabla_->setVisible(hay);
    if (botonEliminar_)
        botonEliminar_->setEnabled(hay);
}

void TTablaPuntos::AnchoNumero()
{
    // The default margin of -1 leaves column 0 at its width.
    if (margenNumero_ < 0)
        return;
    // The grid's least width is its design width; its present width is not known before it is
    // laid out (a hidden grid has a default one far wider), and a wider grid stretches every
    // column from the design widths.
    const int diseno = rejilla_->minimumWidth() > 0 ? rejilla_->minimumWidth() - 2 * rejilla_->frameWidth()
                                                    : rejilla_->viewport()->width();
    // With a least width of 300, a frame of 1, a margin of 4 and value columns of 100 and 120,
    // column 0 gets 298 - 4 - 220 = 74. Value columns wider than the room give 0, not a negative
    // width.
    int ancho = diseno - margenNumero_;
    for (std::size_t c = 0; c < columnas_.size(); ++c)
        ancho -= rejilla_->ColWidth(int(c) + 1);
    rejilla_->SetColWidth(0, std::max(ancho, 0));
}

void TTablaPuntos::Confirmar() { rejilla_->RecoverData(); }

void TTablaPuntos::Agregar()
{
    // The commit needs the old bindings, so it comes before the rows are dropped and before the
    // append can move the records.
    Confirmar();
    Desenlazar();
    agregar_();
    Enlazar();
    rejilla_->SetRow(rejilla_->RowCount() - 1);
}

bool TTablaPuntos::Eliminar()
{
    // The row is noted before the grid is cut down to its header, which would lose the selection.
    // Row 3 stands for the point with index 2.
    const int fila = rejilla_->Row();
    if (fila < 1 || std::size_t(fila) > cuantos_())
        return false;
    Confirmar();
    Desenlazar();
    quitar_(std::size_t(fila - 1));
    Enlazar();
    rejilla_->SetRow(std::min(fila, rejilla_->RowCount() - 1));
    return true;
}

bool TTablaPuntos::LeerFichero(const std::string& fichero)
{
    // Read into a vector of its own, so a file that fails leaves the points and their bindings as
    // they were.
    std::vector<float> valores;
    if (!fichero_.Leer(fichero, valores))
        return false;
    Desenlazar();
    PonerValores(valores);
    Enlazar();
    rejilla_->SetRow(rejilla_->RowCount() - 1);
    return true;
}

bool TTablaPuntos::SalvarFichero(const std::string& fichero)
{
    Confirmar();
    return fichero_.Escribir(fichero, Valores());
}

bool TTablaPuntos::LeerConDialogo(FileDialogRequest peticion)
{
    peticion.fileName.clear();
    std::vector<std::string> ficheros;
    // The conditions run from left to right: a cancelled dialog or an empty list ends here before
    // a file is opened.
    return OpenFileDialog(std::move(peticion), ficheros) && !ficheros.empty() && LeerFichero(ficheros.front());
}

bool TTablaPuntos::SalvarConDialogo(FileDialogRequest peticion)
{
    peticion.fileName.clear();
    std::string fichero;
    return SaveFileDialog(std::move(peticion), fichero) && SalvarFichero(fichero);
}

std::vector<float> TTablaPuntos::Valores() const
{
    std::vector<float> valores;
    valores.reserve(cuantos_() * columnas_.size());
    // Values go point by point, and within a point by column, as stored and without the display
    // factor. PonerValores relies on the same order.
    for (std::size_t p = 0; p < cuantos_(); ++p)
        for (std::size_t c = 0; c < columnas_.size(); ++c)
            valores.push_back(*valor_(p, c));
    return valores;
}

// Called with the rows unbound: each point starts as the new point and takes its values.
void TTablaPuntos::PonerValores(const std::vector<float>& valores)
{
    vaciar_();
    const std::size_t k = columnas_.size();
    // Without columns the division below would be by zero; the list is then left empty.
    if (k == 0)
        return;
    for (std::size_t p = 0; p < valores.size() / k; ++p) {
        agregar_();
        // With two columns, point 1 takes the values 2 and 3. An incomplete last point is dropped
        // by the whole-number division above.
        for (std::size_t c = 0; c < k; ++c)
            *valor_(p, c) = valores[p * k + c];
    }
}
