#pragma once
// The frame every element data dialog stands on. A dialog edits one element, or several
// selected elements of one class at once: its cells are bound to the first element's fields
// and, as further variables, to the same fields of the others, so that one edit changes all of
// them. OK commits the grids and check boxes and reports acceptance; Cancel, Esc and the close
// box change nothing and report refusal.
//
// Accepted on OK:
//   variant A: always;
//   variant B: when some element's data changed, by the commit or before it (a list edit, a
//              file read, a reset), found by comparing the elements' records before and after.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "dialogs/data/RejillaPropiedades.h"
#include "model/Objeto.h"
#include "platform/Stream.h"
#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"

class QBoxLayout;
class QPushButton;
class QScreen;
class QScrollArea;

enum class TVarianteAceptacion { A, B };

class TfrmDatosBase : public QDialog {
    Q_OBJECT
public:
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();
    // Esc and the close box act as Cancel.
    void reject() override;
    // The first time it is shown, the dialog takes the size its pages need, within the
    // screen's available area; when they later ask for more (a row added, a group shown), it
    // grows by as much.
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    // What the pages and the buttons need, whatever the screen.
    QSize TamanoNecesario() const;

protected:
    TfrmDatosBase(bool* aceptado, TVarianteAceptacion variante, QWidget* parent);

    // The caption: the message and the number, one blank between them.
    void PonerTitulo(int mensaje, std::int32_t numero);
    // With no other element, the grid's row 2 is current (row 1 when it has one data row), so
    // that its note shows; with others no cell is selected, as selecting a cell whose values
    // differ would take its value for all of them.
    static void FilaInicial(TAdvStringGrid* sg, bool hayOtros);

    // The dialog's page or grid above, in an area that scrolls when the dialog is smaller than
    // the page, and OK and Cancel on the right below it. The dialog can be resized.
    void Disponer(QWidget* contenido);
    // The grids and check boxes OK commits, in this order.
    void ComprometerAlAceptar(TAdvStringGrid* sg) { rejillas_.push_back(sg); }
    void ComprometerAlAceptar(TAdvCheckBox* caja) { cajas_.push_back(caja); }
    // Variant B: the elements whose records tell whether OK changed anything.
    void VigilarElementos(std::vector<TObjeto*> elementos);
    // Writes that follow the commit (lists copied into the element, values derived from
    // others); called by OK after the grids and boxes are committed.
    virtual void EscribirDatos() {}
    // Asked by OK before anything is committed; false keeps the dialog open and writes nothing.
    virtual bool PuedeAceptar() { return true; }

    bool* Aceptado() const { return aceptado_; }

    // The pages' requests for a new layout, which may ask for more room.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AjustarTamano();
    QSize TamanoEnPantalla() const;
    QSize TamanoDisponible(const QScreen* pantalla) const;
    void Crecer();

    QScrollArea* desplazable_ = nullptr;
    bool ajustado_ = false;
    // What the pages needed when last measured, and whether a new measure is on its way.
    QSize necesario_;
    bool crecimientoPendiente_ = false;
    bool* aceptado_;
    TVarianteAceptacion variante_;
    std::vector<TAdvStringGrid*> rejillas_;
    std::vector<TAdvCheckBox*> cajas_;
    std::vector<TObjeto*> vigilados_;
    std::vector<std::uint8_t> registrosAntes_;

    std::vector<std::uint8_t> Registros() const;
};

// One row of a property grid: its label and note messages, where the row's field lives in an
// element of class T (a typed pointer: int32_t*, float*, std::string*, bool* or uint8_t*), and
// for reals the pattern and display factor. A row with items is a list: its field holds the
// chosen item's index (a bool field with two items is a yes/no list: false, then true). What a
// number row accepts is not said here: the element's kind names its limited rows by their labels
// (TObjeto::FilasLimitadas), and binding gives each such row the kind's range.
template <class T>
struct stFilaDatos {
    stFilaDatos(int etiqueta, int nota, std::function<TPunteroDato(T&)> campo, const char* formato = "0.###",
                long double factor = 1.0L, std::vector<int> items = {})
        : Etiqueta(etiqueta), Nota(nota), Campo(std::move(campo)), Formato(formato), Factor(factor),
          Items(std::move(items))
    {
    }
    int Etiqueta;
    int Nota;
    std::function<TPunteroDato(T&)> Campo;
    const char* Formato;
    long double Factor;
    std::vector<int> Items;
};

// The range the kind gives the row or table column with this label; none when it limits none.
stRangoValido RangoDe(const stFilasLimitadas& limites, int etiqueta);

// The data row whose label (column 0) is the message's text, or -1.
int FilaEtiquetada(const TAdvStringGrid& sg, int mensaje);
// The column whose header (row 0) is the message's text, or -1.
int ColumnaEtiquetada(const TAdvStringGrid& sg, int mensaje);

// Enables each row, or table column, of the grids that the kind puts in use by list choices
// or that the element itself keeps out of use: as the choices stand in the grids now (the list
// row showing the condition's label, in any of them), or as stored when no grid shows that list.
// Then gives the rows that only make sense with another their ranges (AcotarFilasRelacionadas).
void HabilitarFilasEnUso(const std::vector<TAdvStringGrid*>& rejillas, const stFilasLimitadas& limites);
// Gives each property row of the grids that the kind relates to another row its range narrowed
// by the other's value as the grids show it (the value of an enabled cell whose text is a number
// of the other row's own range; the stored value when no grid shows that row): a value typed
// that breaks the relation is refused with the reason, one shown so is red.
void AcotarFilasRelacionadas(const std::vector<TAdvStringGrid*>& rejillas, const stFilasLimitadas& limites);
// The range of the row narrowed by its relations, as the grids show the other rows.
stRangoValido RangoEnRejillas(const std::vector<TAdvStringGrid*>& rejillas, const stFilasLimitadas& limites,
                              const stFilaLimitada& f);
// The kind's relations that the values the grids show break.
std::vector<const stRelacionFilas*> RelacionesRotasEnRejillas(const std::vector<TAdvStringGrid*>& rejillas,
                                                             const stFilasLimitadas& limites);

// The limited rows of an element; a record that is not an element has none of its own.
template <class T>
stFilasLimitadas LimitesDe(T& registro)
{
    if constexpr (std::is_base_of_v<TObjeto, T>)
        return registro.FilasLimitadas();
    else
        return {};
}

// Binds one cell to a variable, or adds the variable of another element to it, by the kind
// the pointer and the items say.
void EnlazarCelda(TAdvStringGrid* sg, int col, int fila, TPunteroDato dato, const std::string& nota,
                  const char* formato, long double factor, const std::vector<int>& items);
void AgregarACelda(TAdvStringGrid* sg, int col, int fila, TPunteroDato dato, const char* formato,
                   long double factor, bool lista);

// Labels rows primeraFila.. of column 0, binds column 1 to the first element's fields, gives
// each row that limites names its range, then adds the others' fields element by element. A row
// whose binding was refused (a list value with no item) takes no further variables. Without
// limites, an element's own limited rows are taken.
template <class T>
void EnlazarFilas(TAdvStringGrid* sg, T& primero, const std::vector<T*>& otros,
                  const std::vector<stFilaDatos<T>>& filas, int primeraFila, const stFilasLimitadas& limites);
template <class T>
void EnlazarFilas(TAdvStringGrid* sg, T& primero, const std::vector<T*>& otros,
                  const std::vector<stFilaDatos<T>>& filas, int primeraFila = 1)
{
    EnlazarFilas(sg, primero, otros, filas, primeraFila, LimitesDe(primero));
}

// ---------------------------------------------------------------------------------------

void EtiquetarFila(TAdvStringGrid* sg, int fila, int mensaje);
std::string TextoMensaje(int mensaje);

template <class T>
void EnlazarFilas(TAdvStringGrid* sg, T& primero, const std::vector<T*>& otros,
                  const std::vector<stFilaDatos<T>>& filas, int primeraFila, const stFilasLimitadas& limites)
{
    sg->ReservarSubDatos(otros.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const stFilaDatos<T>& f = filas[i];
        const int fila = primeraFila + static_cast<int>(i);
        EtiquetarFila(sg, fila, f.Etiqueta);
        EnlazarCelda(sg, 1, fila, f.Campo(primero), f.Nota ? TextoMensaje(f.Nota) : std::string(), f.Formato,
                     f.Factor, f.Items);
        if (const stFilaLimitada* limitada = limites.Buscar(f.Etiqueta))
            sg->AsignarRango(1, fila, limitada->Rango);
    }
    for (T* otro : otros)
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const stFilaDatos<T>& f = filas[i];
            const int fila = primeraFila + static_cast<int>(i);
            if (sg->Info(1, fila) && sg->Info(1, fila)->Enlazada())
                AgregarACelda(sg, 1, fila, f.Campo(*otro), f.Formato, f.Factor, !f.Items.empty());
        }
}
