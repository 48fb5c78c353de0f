// The bound grid: its table, sizes and texts, binding and committing.
#include "widgets/AdvStringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "platform/Text.h"
#include "widgets/ModeloRejilla.h"
#include "widgets/PintorCelda.h"

using namespace platform;

TAdvStringGrid::TAdvStringGrid(QWidget* parent)
    : QTableView(nullptr), contenedor_(new QWidget(parent)), capas_(new QVBoxLayout(contenedor_)),
      modelo_(new TModeloRejilla(this)), pintor_(new TPintorCelda(this))
{
    capas_->setContentsMargins(0, 0, 0, 0);
    capas_->setSpacing(10);
    // The grid is built without a parent, and the layout makes it a child of contenedor_. The
    // container is what stands in the form, which leaves room for the memo under the grid.
    capas_->addWidget(this);
    setModel(modelo_);
    setItemDelegate(pintor_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(altoFila_);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // A click on the current cell opens its editor at once (mouseReleaseEvent), without the
    // wait of Qt's selected-click edit, during which typed keys would be lost.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setWordWrap(true);
    SetOptions(goTabs);
    modelo_->SetFijas(fijasCol_, fijasFila_);
    // The table gets its cells before the current cell is placed at column 1, row 1, so that the
    // cell exists by then.
    SizeChanged(5, 5);
    MoverActual(1, 1);
    // This signal belongs to the application, so CambioFoco also runs when the focus passes
    // between two widgets that have nothing to do with the grid.
    connect(qApp, &QApplication::focusChanged, this, &TAdvStringGrid::CambioFoco);
}

TAdvStringGrid::~TAdvStringGrid() = default;

int TAdvStringGrid::ColCount() const { return modelo_->Columnas(); }
int TAdvStringGrid::RowCount() const { return modelo_->Filas(); }

void TAdvStringGrid::SetColCount(int columnas)
{
    if (columnas != ColCount())
        SizeChanged(columnas, RowCount());
}

void TAdvStringGrid::SetRowCount(int filas)
{
    if (filas != RowCount())
        SizeChanged(ColCount(), filas);
}

// Resizes the table in three steps whose order matters: the cells about to go are unbound while
// InfoEn can still reach them, the model is resized, and the current cell is brought back inside.
// With the current column at 4 and a cut to 3 columns, it moves to column 2.
void TAdvStringGrid::SizeChanged(int columnas, int filas)
{
    for (int c = 0; c < ColCount(); ++c)
        for (int f = 0; f < RowCount(); ++f)
            if (c >= columnas || f >= filas)
                InfoEn(c, f).Desenlazar();
    modelo_->Redimensionar(columnas, filas);
    // The inner max keeps the upper bound at 0 for a table without columns. With -1 there, below
    // the lower bound, std::clamp would be undefined.
    const int col = std::clamp(col_, 0, std::max(columnas - 1, 0));
    const int fila = std::clamp(fila_, 0, std::max(filas - 1, 0));
    MoverActual(col, fila);
}

void TAdvStringGrid::SetFixedCols(int columnas)
{
    fijasCol_ = std::max(columnas, 0);
    modelo_->SetFijas(fijasCol_, fijasFila_);
    // The current cell leaves the fixed area only when a free column remains. With 2 fixed columns
    // out of 5, column 1 gives way to column 2; with 5 fixed out of 5 it stays where it is.
    if (col_ < fijasCol_ && fijasCol_ < ColCount())
        MoverActual(fijasCol_, fila_);
    viewport()->update();
}

void TAdvStringGrid::SetFixedRows(int filas)
{
    fijasFila_ = std::max(filas, 0);
    modelo_->SetFijas(fijasCol_, fijasFila_);
    if (fila_ < fijasFila_ && fijasFila_ < RowCount())
        MoverActual(col_, fijasFila_);
    viewport()->update();
}

void TAdvStringGrid::SetDefaultRowHeight(int alto)
{
    altoFila_ = alto;
    verticalHeader()->setDefaultSectionSize(alto);
    // Each row is set by hand, which also takes back the height that AjustarAlto had given to rows
    // with wrapped texts.
    for (int f = 0; f < RowCount(); ++f)
        setRowHeight(f, alto);
}

int TAdvStringGrid::ColWidth(int col) const { return columnWidth(col); }

void TAdvStringGrid::SetColWidth(int col, int ancho)
{
    if (col >= 0) {
        // A width may be recorded for a column the table does not have yet. With 3 entries and
        // column 6, the list grows to 7 and columns 3 to 5 get 0, the mark of no recorded width.
        if (static_cast<std::size_t>(col) >= anchosDiseno_.size())
            anchosDiseno_.resize(static_cast<std::size_t>(col) + 1, 0);
        anchosDiseno_[static_cast<std::size_t>(col)] = ancho;
    }
    setColumnWidth(col, ancho);
    if (col >= 0 && col < ColCount()) {
        // The fixed cells go first, as their words may widen the column, and only then are the
        // heights measured. In a single pass an upper row could be measured against a narrower
        // column and grow too much, and AjustarAlto never shrinks a row.
        for (int f = 0; f < RowCount(); ++f)
            if (modelo_->EsFija(col, f))
                AsegurarPalabras(col, modelo_->Mostrar(col, f));
        for (int f = 0; f < RowCount(); ++f)
            AjustarAlto(col, f);
    }
}

// A header or label wraps between its words but never inside one: its column is made as wide
// as its widest word.
void TAdvStringGrid::AsegurarPalabras(int col, const QString& texto)
{
    // With words 30 and 48 pixels wide the least width is 52: a column of 64 stays as it is and
    // one of 40 becomes 52. A text without words asks for nothing.
    int palabra = 0;
    for (const QString& p : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        palabra = std::max(palabra, fontMetrics().horizontalAdvance(p));
    const int minimo = palabra > 0 ? palabra + 4 : 0;  // the text's inset and the grid line
    if (columnWidth(col) >= minimo)
        return;
    setColumnWidth(col, minimo);
    // The recorded width rises with the real one, but only where SetColWidth has left a width
    // above 0.
    if (static_cast<std::size_t>(col) < anchosDiseno_.size() && anchosDiseno_[static_cast<std::size_t>(col)] > 0)
        anchosDiseno_[static_cast<std::size_t>(col)] = minimo;
}

int TAdvStringGrid::RowHeight(int fila) const { return rowHeight(fila); }
void TAdvStringGrid::SetRowHeight(int fila, int alto) { setRowHeight(fila, alto); }

std::string TAdvStringGrid::Cells(int col, int fila) const
{
    return Dentro(col, fila) ? modelo_->Celda(col, fila).Texto : std::string();
}

void TAdvStringGrid::SetCells(int col, int fila, const std::string& texto)
{
    if (!Dentro(col, fila))
        return;
    TInfoCelda& info = InfoEn(col, fila);
    // Setting a text on a cell whose variables disagree makes that text their common value, and
    // Forzada records that it came about this way. The binding methods go through PonerTexto
    // instead, so loading a value leaves no such mark.
    if (info.Enlazada() && !info.ValorComun) {
        info.ValorComun = true;
        info.Forzada = true;
        viewport()->update();
    }
    PonerTexto(col, fila, texto);
}

// Stores a text and fits the table around it. The column is widened before the row is measured,
// because the height depends on the final width. Callers check the cell's position beforehand.
void TAdvStringGrid::PonerTexto(int col, int fila, const std::string& texto)
{
    modelo_->PonerTexto(col, fila, texto);
    if (modelo_->EsFija(col, fila))
        AsegurarPalabras(col, modelo_->Mostrar(col, fila));
    AjustarAlto(col, fila);
}

// Rows grow to hold their wrapped texts, when a text changes, never while painting.
void TAdvStringGrid::AjustarAlto(int col, int fila)
{
    if (!Dentro(col, fila))
        return;
    const QString texto = modelo_->Mostrar(col, fila);
    if (texto.isEmpty())
        return;
    const int alineacion = Qt::TextWordWrap | Qt::AlignTop | (fila < fijasFila_ ? Qt::AlignHCenter : Qt::AlignLeft);
    const int ancho = std::max(columnWidth(col) - 2, 1);
    // The rectangle is 1 << 20 pixels tall so that only the width limits the text, and the height
    // that comes back is that of all its wrapped lines.
    const int alto = fontMetrics().boundingRect(QRect(0, 0, ancho, 1 << 20), alineacion, texto).height();
    // A row only grows. A text 34 pixels high in a row of 20 makes it 39; a later one of 37 fits
    // and changes nothing, and a shorter one does not lower it.
    if (rowHeight(fila) < alto)
        setRowHeight(fila, alto + 5);
}

void TAdvStringGrid::SetOptions(int opciones)
{
    // The new options replace the old ones as a whole: a caller that turns editing on and still
    // wants Tab to move between cells has to pass goTabs again.
    opciones_ = opciones;
    setTabKeyNavigation((opciones & goTabs) != 0);
    modelo_->SetEdicion((opciones & goEditing) != 0);
}

bool TAdvStringGrid::Dentro(int col, int fila) const { return modelo_->Dentro(col, fila); }

// The binding methods use this check, which tells the user about a wrong position. Methods that
// read or change a cell use Dentro and quietly do nothing or return a default.
bool TAdvStringGrid::ComprobarCelda(int col, int fila) const
{
    if (Dentro(col, fila))
        return true;
    ShowMessage("Col: " + IntToStr(col) + " - Row: " + IntToStr(fila) + " not found.");
    return false;
}

// The position is not checked here, so callers test it first. Info is the checked way in and gives
// null outside the table.
TInfoCelda& TAdvStringGrid::InfoEn(int col, int fila) { return modelo_->Celda(col, fila).Info; }

const TInfoCelda* TAdvStringGrid::Info(int col, int fila) const
{
    return Dentro(col, fila) ? &modelo_->Celda(col, fila).Info : nullptr;
}

// Binding ----------------------------------------------------------------------------------

void TAdvStringGrid::AddData(int col, int fila, std::int32_t* dato, const std::string& nota)
{
    if (!ComprobarCelda(col, fila))
        return;
    // The cell is bound first and then asked for its own text, so what it shows comes from the
    // variable as the binding presents it. The other AddData overloads follow the same order.
    InfoEn(col, fila).AsignarDatoEntero(dato, nota, true);
    PonerTexto(col, fila, InfoEn(col, fila).MostrarDato());
}

void TAdvStringGrid::AddData(int col, int fila, float* dato, const std::string& formato, const std::string& nota,
                             long double factor)
{
    if (!ComprobarCelda(col, fila))
        return;
    InfoEn(col, fila).AsignarDatoReal(dato, formato, true, factor, nota);
    PonerTexto(col, fila, InfoEn(col, fila).MostrarDato());
}

void TAdvStringGrid::AddData(int col, int fila, std::string* dato, const std::string& nota)
{
    if (!ComprobarCelda(col, fila))
        return;
    InfoEn(col, fila).AsignarDatoTexto(dato, nota, true);
    PonerTexto(col, fila, InfoEn(col, fila).MostrarDato());
}

void TAdvStringGrid::AddData(int col, int fila, std::string* dato, const std::string& nota,
                             const FileDialogRequest& dialogo, bool soloNombre, bool carpeta)
{
    if (!ComprobarCelda(col, fila))
        return;
    auto* boton = new QPushButton(QStringLiteral("..."), viewport());
    boton->hide();
    // Without a focus policy, pressing the button leaves the keyboard focus where it was.
    boton->setFocusPolicy(Qt::NoFocus);
    connect(boton, &QPushButton::clicked, this, [this, col, fila, b = QPointer<QPushButton>(boton)] {
        // A click counts only while this button is still the cell's own. Once the cell has been
        // bound to another button, or the table cut so that the cell is gone, it is ignored.
        if (b && Dentro(col, fila) && InfoEn(col, fila).Boton == b)
            PulsarBoton(col, fila);
    });
    // For a folder the request stays empty and dialogo is not used.
    std::optional<FileDialogRequest> abrir;
    if (!carpeta)
        abrir = dialogo;
    InfoEn(col, fila).AsignarDatoFichero(dato, nota, soloNombre, boton, abrir, true);
    PonerTexto(col, fila, InfoEn(col, fila).MostrarDato());
}

void TAdvStringGrid::AddData(int col, int fila, bool* dato, const std::string& nota, const std::string& textoFalso,
                             const std::string& textoCierto)
{
    if (!ComprobarCelda(col, fila))
        return;
    std::uint8_t byte;
    // The byte is read as a number, so any value other than 0 selects the second item,
    // textoCierto. The order of the items is fixed by this: 0 is false and 1 is true.
    std::memcpy(&byte, dato, 1);
    QComboBox* lista = NuevaLista(col, fila, {textoFalso, textoCierto}, byte != 0 ? 1 : 0);
    InfoEn(col, fila).AsignarDatoBool(lista, dato, true, nota);
    PonerTexto(col, fila, InfoEn(col, fila).MostrarDato());
}

QComboBox* TAdvStringGrid::NuevaLista(int col, int fila, const std::vector<std::string>& items, int elegido)
{
    auto* lista = new QComboBox(viewport());
    lista->hide();
    lista->setEditable(false);
    for (const std::string& item : items)
        lista->addItem(ToQ(item));
    lista->setCurrentIndex(elegido);
    // Only a choice the user makes reaches the grid; a choice set by code does not.
    connect(lista, &QComboBox::activated, this, [this, col, fila, l = QPointer<QComboBox>(lista)](int item) {
        // As with the button, a choice from a list that the cell no longer holds is dropped.
        if (l && Dentro(col, fila) && InfoEn(col, fila).Combo == l)
            ElegirEnLista(col, fila, item);
    });
    return lista;
}

void TAdvStringGrid::EnlazarLista(int col, int fila, TPunteroDato dato, int defecto, const std::string& nota,
                                  const std::vector<std::string>& items)
{
    if (!ComprobarCelda(col, fila))
        return;
    const int cuantos = static_cast<int>(items.size());
    // The default is an index from 0, so with 3 items a default of 3 is refused, and an empty list
    // refuses 0 too. A default of -1 passes and leaves the list with nothing chosen.
    if (defecto >= cuantos) {
        ShowMessage("Item por defecto: " + IntToStr(defecto) + "\nNumItems: " + IntToStr(cuantos) +
                    "\nEl item por defecto es incorrecto");
        // A cell left bound to an earlier list would commit that list's stale choice.
        if (InfoEn(col, fila).Enlazada()) {
            InfoEn(col, fila).Desenlazar();
            PonerTexto(col, fila, {});
        }
        return;
    }
    QComboBox* lista = NuevaLista(col, fila, items, defecto);
    InfoEn(col, fila).AsignarDatoCombo(lista, dato, true, nota);
    PonerTexto(col, fila, InfoEn(col, fila).MostrarDato());
}

void TAdvStringGrid::AddCombo(int col, int fila, std::int32_t* dato, int defecto, const std::string& nota,
                              const std::vector<std::string>& items)
{
    // The overloads of AddCombo differ only in the type of the bound variable; TPunteroDato lets
    // them share EnlazarLista.
    EnlazarLista(col, fila, dato, defecto, nota, items);
}

void TAdvStringGrid::AddCombo(int col, int fila, std::uint8_t* dato, int defecto, const std::string& nota,
                              const std::vector<std::string>& items)
{
    EnlazarLista(col, fila, dato, defecto, nota, items);
}

void TAdvStringGrid::AddCombo(int col, int fila, bool* dato, int defecto, const std::string& nota,
                              const std::vector<std::string>& items)
{
    EnlazarLista(col, fila, dato, defecto, nota, items);
}

void TAdvStringGrid::AgregarSub(int col, int fila, TPunteroDato dato, std::int32_t tipo)
{
    // The rows of a dialog take the same elements: a row's first further variable makes room
    // for as many as the fullest row holds.
    TInfoCelda& info = InfoEn(col, fila);
    // maxSubDatos_ is shared by the whole grid and never goes down. If one cell has taken 200
    // further variables, the next cell reserves 200 places at its first one and need not
    // reallocate while it fills them.
    if (info.SubDatos.empty())
        info.SubDatos.reserve(maxSubDatos_);
    const bool difiere = info.AgregarSubDato(dato, tipo);
    maxSubDatos_ = std::max(maxSubDatos_, info.SubDatos.size());
    // One repaint is asked for, whatever the number of variables added.
    if (difiere)
        viewport()->update();
}

void TAdvStringGrid::AddSubData(int col, int fila, std::int32_t* dato, const std::string& nota)
{
    if (!ComprobarCelda(col, fila))
        return;
    // The first variable given to an unbound cell becomes its main one, so a caller can go through
    // all its elements with AddSubData alone. The note is used only on that first call.
    if (!InfoEn(col, fila).Enlazada())
        AddData(col, fila, dato, nota);
    else
        AgregarSub(col, fila, dato, tcEntero);
}

void TAdvStringGrid::AddSubData(int col, int fila, float* dato, const std::string& formato, const std::string& nota,
                                long double factor)
{
    if (!ComprobarCelda(col, fila))
        return;
    // The format and the factor also count only when the cell is first bound; for further
    // variables they are ignored.
    if (!InfoEn(col, fila).Enlazada())
        AddData(col, fila, dato, formato, nota, factor);
    else
        AgregarSub(col, fila, dato, tcReal);
}

void TAdvStringGrid::AddSubData(int col, int fila, std::string* dato, const std::string& nota)
{
    if (!ComprobarCelda(col, fila))
        return;
    // An unbound cell becomes a plain text cell here. One with a file button has to be bound
    // through the AddData that takes a dialog request, and further variables can then be added
    // with this method.
    if (!InfoEn(col, fila).Enlazada())
        AddData(col, fila, dato, nota);
    else
        AgregarSub(col, fila, dato, tcTexto);
}

void TAdvStringGrid::AddSubData(int col, int fila, bool* dato, const std::string& nota,
                                const std::string& textoFalso, const std::string& textoCierto)
{
    if (!ComprobarCelda(col, fila))
        return;
    // The two texts build the list on the first call and are not used afterwards.
    if (!InfoEn(col, fila).Enlazada())
        AddData(col, fila, dato, nota, textoFalso, textoCierto);
    else
        AgregarSub(col, fila, dato, tcSiNo);
}

void TAdvStringGrid::AgregarSubLista(int col, int fila, TPunteroDato dato)
{
    if (!ComprobarCelda(col, fila))
        return;
    // Unlike AddSubData, this call brings no item texts, so it cannot build the list for a first
    // variable. AddCombo has to come before it; otherwise the user gets a message and nothing is
    // bound.
    if (!InfoEn(col, fila).Enlazada()) {
        ShowMessage("Referencia de dato principal para celda Col:" + IntToStr(col) + " - Row:" + IntToStr(fila) +
                    " no definida");
        return;
    }
    AgregarSub(col, fila, dato, tcLista);
}

void TAdvStringGrid::AddSubDataCombo(int col, int fila, std::int32_t* dato) { AgregarSubLista(col, fila, dato); }
void TAdvStringGrid::AddSubDataCombo(int col, int fila, std::uint8_t* dato) { AgregarSubLista(col, fila, dato); }
void TAdvStringGrid::AddSubDataCombo(int col, int fila, bool* dato) { AgregarSubLista(col, fila, dato); }

// Committing -------------------------------------------------------------------------------

void TAdvStringGrid::RecoverData()
{
    // The flag starts false and its address goes to each cell in turn, so one result covers the
    // whole grid.
    Modificado = false;
    // This runs before any text is read, so that whatever it puts into a cell takes part in the
    // commit.
    TomarEdicion();
    for (int c = 0; c < ColCount(); ++c)
        for (int f = 0; f < RowCount(); ++f) {
            // Cells are committed column by column, from top to bottom. The text is copied so that
            // it stays the same during the call, whatever happens to the cell meanwhile.
            const std::string texto = modelo_->Celda(c, f).Texto;
            InfoEn(c, f).RecuperarDato(texto, &Modificado, c, f);
        }
}

void TAdvStringGrid::AsignarLimites(int col, int fila, float minimo, float maximo)
{
    if (!Dentro(col, fila))
        return;
    InfoEn(col, fila).AsignarLimites(minimo, maximo);
    viewport()->update();
}

void TAdvStringGrid::AsignarRango(int col, int fila, const stRangoValido& rango)
{
    if (!Dentro(col, fila))
        return;
    TInfoCelda& info = InfoEn(col, fila);
    info.AsignarRango(rango);
    // The text already in the cell is checked against the new range at once, without waiting for
    // an edit.
    info.ComprobarTexto(Cells(col, fila));
    viewport()->update();
}

void TAdvStringGrid::SetCellEnabled(int col, int fila, bool habilitada)
{
    if (!Dentro(col, fila))
        return;
    InfoEn(col, fila).Habilitada = habilitada;
    viewport()->update();
}

QComboBox* TAdvStringGrid::GetCombo(int col, int fila) const
{
    // Null both outside the table and for a cell without a list, so callers have to test the
    // result.
    return Dentro(col, fila) ? modelo_->Celda(col, fila).Info.Combo.data() : nullptr;
}

QPushButton* TAdvStringGrid::GetBoton(int col, int fila) const
{
    return Dentro(col, fila) ? modelo_->Celda(col, fila).Info.Boton.data() : nullptr;
}

int TAdvStringGrid::ItemElegido(int col, int fila) const
{
    const QComboBox* lista = GetCombo(col, fila);
    // A cell without a list gives 0, the same as a list on its first item, and a list with nothing
    // chosen gives -1. GetCombo tells the first two apart.
    return lista ? lista->currentIndex() : 0;
}

// A position outside the table counts as common, though the queries below answer false for it.
// Testing Dentro first also keeps Info from returning null here.
bool TAdvStringGrid::EsComun(int col, int fila) const { return !Dentro(col, fila) || Info(col, fila)->ValorComun; }
bool TAdvStringGrid::EstaHabilitada(int col, int fila) const
{
    return Dentro(col, fila) && Info(col, fila)->Habilitada;
}
bool TAdvStringGrid::EstaFueraDeLimites(int col, int fila) const
{
    return Dentro(col, fila) && Info(col, fila)->FueraDeLimites;
}
std::string TAdvStringGrid::Nota(int col, int fila) const { return Dentro(col, fila) ? Info(col, fila)->Nota : ""; }

// The note memo ----------------------------------------------------------------------------

void TAdvStringGrid::SetWithMemo(bool conMemo)
{
    // Asking for the state the grid already has keeps the present memo and its text.
    if (conMemo == WithMemo())
        return;
    // Deleting the widget also takes it out of the layout, and deleting null does nothing when the
    // memo is being turned on. The pointer is cleared because MostrarTexto relies on it to know
    // whether there is a memo.
    delete Memo;
    Memo = nullptr;
    if (!conMemo)
        return;
    Memo = new QPlainTextEdit(contenedor_);
    Memo->setReadOnly(true);
    Memo->setFixedHeight(70);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Added after the grid, the memo stands below it in the vertical layout.
    capas_->addWidget(Memo);
}

void TAdvStringGrid::MostrarTexto(const std::string& texto)
{
    if (!Memo)
        return;
    // Each line becomes a paragraph, added after what the memo already holds. For "ab\ncd" the
    // break is at 2, so "ab" is added, desde becomes 3 and "cd" follows. Blank lines are kept, and
    // a text that ends in a line break adds an empty last paragraph.
    size_t desde = 0;
    for (;;) {
        const size_t salto = texto.find('\n', desde);
        Memo->appendPlainText(ToQ(texto.substr(desde, salto == std::string::npos ? std::string::npos : salto - desde)));
        if (salto == std::string::npos)
            break;
        desde = salto + 1;
    }
    // The note is read from its first line.
    Memo->moveCursor(QTextCursor::Start);
    Memo->ensureCursorVisible();
}
