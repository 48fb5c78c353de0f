#pragma once
// The string grid on which nearly every dialog edits data. A dialog binds single cells
// straight to variables (AddData, AddCombo), adds the same field of every other selected
// element (AddSubData, AddSubDataCombo), lets the user edit, and on OK calls RecoverData,
// which converts every bound cell's text and writes it to all its variables.
//
// Cells are addressed (column, row), both from 0 with the fixed row and column counted, as
// the dialogs describe them. The grid lives in a small container together with the note
// memo under it: a form places Contenedor(), not the grid itself.
//
// The user's actions are public entry points (SeleccionarCelda, TerminarEdicion,
// ElegirEnLista, PulsarBoton, Entrar, Salir): the grid's own mouse, key and focus events call
// them, and tests call them as a user would act.
#include <QPointer>
#include <QTableView>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/UiDriver.h"
#include "widgets/InfoCelda.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TModeloRejilla;
class TPintorCelda;

class TAdvStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TAdvStringGrid(QWidget* parent = nullptr);
    ~TAdvStringGrid() override;

    // The grid and its note memo, one under the other.
    QWidget* Contenedor() const { return contenedor_; }

    // Counts, sizes and texts, as the class library's string grid.
    int ColCount() const;
    int RowCount() const;
    void SetColCount(int columnas);
    void SetRowCount(int filas);
    int FixedCols() const { return fijasCol_; }
    int FixedRows() const { return fijasFila_; }
    void SetFixedCols(int columnas);
    void SetFixedRows(int filas);
    int DefaultRowHeight() const { return altoFila_; }
    void SetDefaultRowHeight(int alto);
    int ColWidth(int col) const;
    void SetColWidth(int col, int ancho);
    int RowHeight(int fila) const;
    void SetRowHeight(int fila, int alto);
    std::string Cells(int col, int fila) const;
    // Text written by the dialog (presets, values read off a picture). A bound cell whose
    // elements differ takes it as the value for all of them, as selecting it would.
    void SetCells(int col, int fila, const std::string& texto);

    // The current cell. SetCol and SetRow move it through the selection step only when the
    // cell changes; a refused selection leaves it where it was. Code may make a fixed cell
    // current.
    int Col() const { return col_; }
    int Row() const { return fila_; }
    void SetCol(int col);
    void SetRow(int fila);

    enum Opcion { goEditing = 1, goTabs = 2 };
    int Options() const { return opciones_; }
    void SetOptions(int opciones);

    // Binding a main variable; each refuses a cell outside the grid with a message. Binding
    // a bound cell replaces its binding; its range and enabled state stay.
    void AddData(int col, int fila, std::int32_t* dato, const std::string& nota);
    void AddData(int col, int fila, float* dato, const std::string& formato, const std::string& nota,
                 long double factor);
    void AddData(int col, int fila, std::string* dato, const std::string& nota);
    // A file cell (carpeta false: the dialog's title, filter and options apply) or a folder
    // cell, with a "..." button; soloNombre keeps a chosen file's name without its folder.
    void AddData(int col, int fila, std::string* dato, const std::string& nota,
                 const platform::FileDialogRequest& dialogo, bool soloNombre, bool carpeta);
    // Yes/no: a list of the two texts, false first.
    void AddData(int col, int fila, bool* dato, const std::string& nota, const std::string& textoFalso,
                 const std::string& textoCierto);
    // A list choice: the variable holds the chosen item's index at its own width (a one-byte
    // field is written as one byte; an int8_t field is passed cast to uint8_t*; a bool takes a
    // two-item list). Callers pass the current value as the default item.
    void AddCombo(int col, int fila, std::int32_t* dato, int defecto, const std::string& nota,
                  const std::vector<std::string>& items);
    void AddCombo(int col, int fila, std::uint8_t* dato, int defecto, const std::string& nota,
                  const std::vector<std::string>& items);
    void AddCombo(int col, int fila, bool* dato, int defecto, const std::string& nota,
                  const std::vector<std::string>& items);

    // The same field of another element, written with the main one. An unbound cell takes
    // the variable as its main one.
    void AddSubData(int col, int fila, std::int32_t* dato, const std::string& nota);
    void AddSubData(int col, int fila, float* dato, const std::string& formato, const std::string& nota,
                    long double factor);
    void AddSubData(int col, int fila, std::string* dato, const std::string& nota);
    void AddSubData(int col, int fila, bool* dato, const std::string& nota, const std::string& textoFalso,
                    const std::string& textoCierto);
    void AddSubDataCombo(int col, int fila, std::int32_t* dato);
    void AddSubDataCombo(int col, int fila, std::uint8_t* dato);
    void AddSubDataCombo(int col, int fila, bool* dato);

    // Room for this many further variables in each cell that takes some (the number of other
    // elements a dialog edits), so that their lists do not grow step by step.
    void ReservarSubDatos(std::size_t cuantos) { maxSubDatos_ = std::max(maxSubDatos_, cuantos); }

    // Commits every cell; Modificado tells whether a main variable changed in this call.
    void RecoverData();
    // The open line editor's text taken into its cell, as leaving the cell would: false when the
    // cell refused it, or refused the text of an editor just closed (by the click that brought
    // the user here), and the user is to correct it there (the editor opens again on the cell,
    // showing what the cell held) rather than have the dialog go on.
    bool TomarEdicion();
    bool Modificado = false;

    // An inclusive range in shown units, kept as the cell's range (AsignarRango): a value
    // outside it is refused where it is typed, one stored outside is coloured red.
    void AsignarLimites(int col, int fila, float minimo, float maximo);
    // The values a number cell accepts, in shown units: anything else typed is refused with
    // a message and the cell keeps what it showed; a value it shows outside (stored so, or a
    // text taken under an earlier range) is coloured red.
    void AsignarRango(int col, int fila, const stRangoValido& rango);
    // A disabled cell keeps its value and is still committed, but cannot be selected: a click
    // makes it current without selecting it, and what is typed then reaches no cell.
    void SetCellEnabled(int col, int fila, bool habilitada);
    // The list of a list or yes/no cell, null for any other cell (the grid keeps it).
    QComboBox* GetCombo(int col, int fila) const;
    // What enabling rules read: the item a list cell shows now (-1 for none), 0 when the cell
    // has no list.
    int ItemElegido(int col, int fila) const;

    // The fixed cells' colour (0x00BBGGRR); -1 paints them in the button face.
    std::int32_t FixedColor = -1;

    bool WithMemo() const { return Memo != nullptr; }
    void SetWithMemo(bool conMemo);
    QPlainTextEdit* Memo = nullptr;
    // Appends the text to the memo, one line for each piece between line feeds.
    void MostrarTexto(const std::string& texto);
    void HideControls();
    virtual void ExitCell();

    // Events, the grid as sender.
    std::function<void(TAdvStringGrid*)> OnExitCell;
    std::function<void(TAdvStringGrid*)> OnEnter;
    std::function<void(TAdvStringGrid*)> OnExit;
    // Asked before the current cell moves; clearing permitir refuses the move.
    std::function<void(TAdvStringGrid*, int col, int fila, bool& permitir)> OnSelectCell;

    // The user's actions.
    bool SeleccionarCelda(int col, int fila);                              // click or key
    // The editor closes on the text; false when the cell refused it (after the message) and
    // kept what it held.
    bool TerminarEdicion(int col, int fila, const std::string& texto);
    void ElegirEnLista(int col, int fila, int item);                       // a choice in the list
    void PulsarBoton(int col, int fila);                                   // the "..." button
    void Entrar();                                                         // focus comes in
    void Salir();                                                          // focus goes out

    // What a cell's binding says.
    bool EsComun(int col, int fila) const;
    bool EstaHabilitada(int col, int fila) const;
    bool EstaFueraDeLimites(int col, int fila) const;
    std::string Nota(int col, int fila) const;
    const TInfoCelda* Info(int col, int fila) const;
    QPushButton* GetBoton(int col, int fila) const;

protected:
    // The selection step: asked before the current cell moves.
    virtual bool SelectCell(int col, int fila);

    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers teclas) override;
    // All rows, and the columns at the widths the dialog gave them (not as wide as a larger
    // window stretched them), so that a layout asking the grid for its size gets a stable one.
    QSize viewportSizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;
    // The viewport narrows or widens as the vertical scroll bar comes and goes, without the
    // grid itself being resized: the columns follow it too.
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Typing never moves the current cell: a key that opens no editor (on a disabled cell) does
    // nothing, rather than jump to a cell whose text starts with it.
    void keyboardSearch(const QString& texto) override;

private:
    friend class TPintorCelda;

    QWidget* contenedor_;
    QVBoxLayout* capas_;
    TModeloRejilla* modelo_;
    TPintorCelda* pintor_;
    int fijasCol_ = 1;
    int fijasFila_ = 1;
    int altoFila_ = 24;
    int col_ = 1;
    int fila_ = 1;
    int opciones_ = 0;
    std::size_t maxSubDatos_ = 0;  // further variables of the fullest cell
    bool moviendo_ = false;      // the grid itself moves the view's current cell
    bool terminando_ = false;    // an edit is being closed
    bool pulsadaActual_ = false; // the mouse went down on the current cell
    QModelIndex editoresPara_;   // the cell whose selection step showed its editors
    QPointer<QWidget> editor_;   // the open text editor, if any, and its cell
    int colEditor_ = -1;
    int filaEditor_ = -1;
    // The text an editor handed over as it closes, taken once the view has let the editor go.
    struct stEntrega {
        QPointer<QWidget> editor;
        int col;
        int fila;
        std::string texto;
    };
    std::optional<stEntrega> entrega_;
    bool reabrir_ = false;  // a refused text waits for its editor to open again

    bool Dentro(int col, int fila) const;
    // The next cell the user can reach from the current one in reading order (the one before
    // with siguiente false), or an invalid index when there is none.
    QModelIndex CeldaVecina(bool siguiente) const;
    // Columns wider than their design when the grid is, in proportion; rows fitted again.
    void Estirar();
    void ColocarEditores();  // the current cell's list and button placed over it again
    // A column's width before any stretching: the one the dialog set, or for a column it never
    // set the width it had when the grid first stretched, kept from then on. Measured by the
    // stretched width, a grid that asks for the room of its columns would ask for all the room
    // it was given, and grow with its dialog without end.
    int AnchoDiseno(int col) const;
    std::vector<int> anchosDiseno_;  // per column, as the dialog set them (0: never set)
    bool ComprobarCelda(int col, int fila) const;  // with the not-found message
    TInfoCelda& InfoEn(int col, int fila);
    void PonerTexto(int col, int fila, const std::string& texto);  // the grid's own writes
    void AjustarAlto(int col, int fila);
    void AsegurarPalabras(int col, const QString& texto);
    void MoverActual(int col, int fila);
    void SizeChanged(int columnas, int filas);
    QComboBox* NuevaLista(int col, int fila, const std::vector<std::string>& items, int elegido);
    void EnlazarLista(int col, int fila, TPunteroDato dato, int defecto, const std::string& nota,
                      const std::vector<std::string>& items);
    void AgregarSub(int col, int fila, TPunteroDato dato, std::int32_t tipo);
    void AgregarSubLista(int col, int fila, TPunteroDato dato);
    void MostrarEditores(int col, int fila);
    bool Contiene(QWidget* w) const;
    void CambioFoco(QWidget* antes, QWidget* ahora);
    void EditorAbierto(QWidget* editor, int col, int fila);
    void EntregarTexto(QWidget* editor, int col, int fila, const std::string& texto);
    void Cerrar(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);
    bool CerrarYTomar(QWidget* editor, const stEntrega& entrega, QAbstractItemDelegate::EndEditHint hint);
    void ReabrirEdicion(int col, int fila);
    void MostrarSuPagina();
};
