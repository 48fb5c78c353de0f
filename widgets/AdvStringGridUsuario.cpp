// The bound grid's user side: selecting cells, the line editor, the lists and "..." buttons,
// focus, and the events the dialogs hang their enabling rules on.
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>
#include <utility>

#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"
#include "widgets/ModeloRejilla.h"
#include "widgets/PageControl.h"

using namespace platform;

void TAdvStringGrid::SetCol(int col)
{
    if (col != col_ && Dentro(col, fila_) && SelectCell(col, fila_))
        MoverActual(col, fila_);
}

void TAdvStringGrid::SetRow(int fila)
{
    if (fila != fila_ && Dentro(col_, fila) && SelectCell(col_, fila))
        MoverActual(col_, fila);
}

// Moves the current cell without the selection step (the caller ran it, or code moves it).
void TAdvStringGrid::MoverActual(int col, int fila)
{
    col_ = col;
    fila_ = fila;
    if (Dentro(col, fila)) {
        const bool antes = std::exchange(moviendo_, true);
        selectionModel()->setCurrentIndex(modelo_->index(fila, col), QItemSelectionModel::ClearAndSelect);
        moviendo_ = antes;
    }
    viewport()->update();
}

bool TAdvStringGrid::SelectCell(int col, int fila)
{
    bool permitir = true;
    if (OnSelectCell)
        OnSelectCell(this, col, fila, permitir);
    if (!Dentro(col, fila))
        return false;
    TInfoCelda& info = InfoEn(col, fila);
    if (!info.Habilitada)
        return false;
    // Selected once, a cell whose elements differ stands for all of them from now on.
    if (permitir && !info.ValorComun) {
        info.ValorComun = true;
        info.Forzada = true;
        PonerTexto(col, fila, info.MostrarDato());
        viewport()->update();
    }
    if (Memo && permitir) {
        Memo->clear();
        MostrarTexto(InfoEn(col, fila).Nota);
    }
    MostrarEditores(col, fila);
    editoresPara_ = modelo_->index(fila, col);
    return permitir;
}

// Shows the list over the cell, or the "..." button just left of it; a list cell opens no
// line editor.
void TAdvStringGrid::MostrarEditores(int col, int fila)
{
    HideControls();
    SetOptions(opciones_ | goEditing);
    const TInfoCelda& info = InfoEn(col, fila);
    const QRect celda = visualRect(modelo_->index(fila, col));
    if (info.Combo) {
        info.Combo->setGeometry(celda.x(), celda.y(), columnWidth(col), celda.height());
        info.Combo->show();
        info.Combo->raise();
        SetOptions(opciones_ & ~goEditing);
    }
    if (info.Boton) {
        info.Boton->setGeometry(celda.x() - altoFila_, celda.y(), altoFila_, altoFila_);
        info.Boton->show();
        info.Boton->raise();
    }
}

void TAdvStringGrid::HideControls()
{
    for (int c = 0; c < ColCount(); ++c)
        for (int f = 0; f < RowCount(); ++f) {
            const TInfoCelda& info = modelo_->Celda(c, f).Info;
            if (info.Combo)
                info.Combo->hide();
            if (info.Boton)
                info.Boton->hide();
        }
}

void TAdvStringGrid::ExitCell()
{
    if (OnExitCell)
        OnExitCell(this);
}

bool TAdvStringGrid::SeleccionarCelda(int col, int fila)
{
    // The user reaches neither fixed cells nor cells outside the grid.
    if (!Dentro(col, fila) || modelo_->EsFija(col, fila))
        return false;
    if (!SelectCell(col, fila))
        return false;
    MoverActual(col, fila);
    return true;
}

bool TAdvStringGrid::TerminarEdicion(int col, int fila, const std::string& texto)
{
    // A message shown while an edit closes moves the focus, which would close the same edit
    // again.
    if (terminando_ || !Dentro(col, fila))
        return true;
    terminando_ = true;
    struct Fin {
        bool& bandera;
        ~Fin() { bandera = false; }
    } fin{terminando_};
    const std::string anterior = Cells(col, fila);
    TInfoCelda& info = InfoEn(col, fila);
    // Only what was typed is checked: an editor left with the text the cell held gives the cell
    // back as it was, red when it was red (a fresh 0 the user has not filled in yet), and never
    // refuses a value nobody typed.
    if (texto == anterior) {
        info.ComprobarTexto(anterior);
        ExitCell();
        return true;
    }
    PonerTexto(col, fila, texto);
    const std::string guardado = info.Validar(texto, anterior);
    PonerTexto(col, fila, guardado);
    ExitCell();
    return guardado == texto;
}

void TAdvStringGrid::ElegirEnLista(int col, int fila, int item)
{
    if (!Dentro(col, fila))
        return;
    QComboBox* lista = InfoEn(col, fila).Combo;
    if (!lista)
        return;
    lista->setCurrentIndex(item);
    PonerTexto(col, fila, FromQ(lista->currentText()));
    // A list hidden while it has the focus hands the focus on as a Tab would, and the grid
    // would move its current cell to the next one before the exit rules read it.
    lista->clearFocus();
    lista->hide();
    ExitCell();
}

void TAdvStringGrid::PulsarBoton(int col, int fila)
{
    if (!Dentro(col, fila))
        return;
    const TInfoCelda info = InfoEn(col, fila);
    const std::string texto = Cells(col, fila);
    if (info.Selector == TSelector::Fichero) {
        FileDialogRequest pedido = info.DialogoAbrir;
        pedido.fileName = ExtractFileName(texto);
        if (texto.find('/') != std::string::npos)
            pedido.initialDir = ExtractFileDir(texto);
        std::vector<std::string> elegidos;
        if (OpenFileDialog(pedido, elegidos))
            PonerTexto(col, fila, info.SoloNombre ? ExtractFileName(elegidos.front()) : elegidos.front());
    } else if (info.Selector == TSelector::Carpeta) {
        // A cancelled chooser keeps the folder the cell holds.
        std::string carpeta = texto;
        if (Ui().SelectDirectory({}, carpeta))
            PonerTexto(col, fila, carpeta);
    } else {
        return;
    }
    if (Dentro(col, fila) && InfoEn(col, fila).Boton)
        InfoEn(col, fila).Boton->hide();
    ExitCell();
}

void TAdvStringGrid::EditorAbierto(QWidget* editor, int col, int fila)
{
    editor_ = editor;
    colEditor_ = col;
    filaEditor_ = fila;
}

void TAdvStringGrid::EntregarTexto(QWidget* editor, int col, int fila, const std::string& texto)
{
    entrega_ = stEntrega{editor, col, fila, texto};
}

// What the user has typed so far is taken as when the editor closes: checked, and refused
// with its message when the cell cannot hold it.
bool TAdvStringGrid::TomarEdicion()
{
    // A click on OK that closed an editor on a refused text leaves the dialog open on it.
    if (reabrir_)
        return false;
    QWidget* editor = editor_;
    auto* linea = qobject_cast<QLineEdit*>(editor);
    if (!linea || !Dentro(colEditor_, filaEditor_))
        return true;
    const std::string texto = modelo_->Leer(colEditor_, filaEditor_, linea->text());
    if (texto == Cells(colEditor_, filaEditor_))
        return true;
    editor_ = nullptr;
    return CerrarYTomar(editor, {editor, colEditor_, filaEditor_, texto}, QAbstractItemDelegate::NoHint);
}

// The view lets the editor go before its text is checked: a message shown while it was still
// open would take the focus from it, and the focus leaving would close and destroy it under the
// code that is still closing it.
bool TAdvStringGrid::CerrarYTomar(QWidget* editor, const stEntrega& entrega, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!TerminarEdicion(entrega.col, entrega.fila, entrega.texto)) {
        // Once the key, click or move that ended the edit is over, the user corrects the value
        // where it was refused.
        reabrir_ = true;
        QMetaObject::invokeMethod(
            this, [this, col = entrega.col, fila = entrega.fila] { ReabrirEdicion(col, fila); }, Qt::QueuedConnection);
        return false;
    }
    Cerrar(nullptr, hint);
    return true;
}

void TAdvStringGrid::ReabrirEdicion(int col, int fila)
{
    reabrir_ = false;
    // A dialog closed meanwhile (Cancel) asks for nothing more.
    if (!Dentro(col, fila) || !window()->isVisible())
        return;
    MostrarSuPagina();
    if (!isVisible() || ((col != col_ || fila != fila_) && !SeleccionarCelda(col, fila)))
        return;
    setFocus(Qt::OtherFocusReason);
    edit(modelo_->index(fila, col));
}

// The page that holds the grid is shown again, as it was before the user left it.
void TAdvStringGrid::MostrarSuPagina()
{
    for (QWidget* w = this; w && !w->isWindow(); w = w->parentWidget()) {
        auto* pila = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!pila || pila->currentWidget() == w)
            continue;
        if (auto* paginas = qobject_cast<TPageControl*>(pila->parentWidget()))
            paginas->SetActivePage(w);
        else if (auto* pestanas = qobject_cast<QTabWidget*>(pila->parentWidget()))
            pestanas->setCurrentWidget(w);
        else
            pila->setCurrentWidget(w);
    }
}

void TAdvStringGrid::Entrar()
{
    if (OnEnter)
        OnEnter(this);
}

void TAdvStringGrid::Salir()
{
    if (QWidget* editor = editor_) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    if (OnExit)
        OnExit(this);
}

// The grid and its line editor are inside; the lists and buttons over its cells count as
// outside, as separate controls.
bool TAdvStringGrid::Contiene(QWidget* w) const
{
    for (; w; w = w->parentWidget()) {
        if (w == this)
            return true;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w))
            return false;
    }
    return false;
}

void TAdvStringGrid::CambioFoco(QWidget* antes, QWidget* ahora)
{
    const bool estaba = Contiene(antes), esta = Contiene(ahora);
    if (!estaba && esta)
        Entrar();
    else if (estaba && !esta)
        Salir();
}

// Qt's events ------------------------------------------------------------------------------

QModelIndex TAdvStringGrid::moveCursor(CursorAction accion, Qt::KeyboardModifiers teclas)
{
    const QModelIndex destino = QTableView::moveCursor(accion, teclas);
    if (!destino.isValid() || (destino.column() == col_ && destino.row() == fila_))
        return destino;
    if (modelo_->EsFija(destino.column(), destino.row()) || !SelectCell(destino.column(), destino.row()))
        return currentIndex();
    return destino;
}

QModelIndex TAdvStringGrid::CeldaVecina(bool siguiente) const
{
    const int columnas = ColCount();
    const int total = columnas * RowCount();
    int i = fila_ * columnas + col_;
    for (;;) {
        i += siguiente ? 1 : -1;
        if (i < 0 || i >= total)
            return {};
        const int col = i % columnas, fila = i / columnas;
        if (!modelo_->EsFija(col, fila) && modelo_->Celda(col, fila).Info.Habilitada && !isColumnHidden(col) &&
            !isRowHidden(fila))
            return modelo_->index(fila, col);
    }
}

void TAdvStringGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    pulsadaActual_ = i.isValid() && i.column() == col_ && i.row() == fila_ && event->button() == Qt::LeftButton;
    if (i.isValid() && !modelo_->EsFija(i.column(), i.row()) && !SelectCell(i.column(), i.row())) {
        // A disabled cell clicked becomes current without being selected: it takes no editor and
        // is not drawn as current, and what the user types next reaches no other cell.
        if (!InfoEn(i.column(), i.row()).Habilitada) {
            HideControls();
            MoverActual(i.column(), i.row());
        }
        pulsadaActual_ = false;
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    const QModelIndex i = indexAt(event->position().toPoint());
    if (std::exchange(pulsadaActual_, false) && i.isValid() && i.column() == col_ && i.row() == fila_ &&
        state() != EditingState)
        edit(i);
}

void TAdvStringGrid::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    if (!moviendo_ && actual.isValid()) {
        col_ = actual.column();
        fila_ = actual.row();
    }
    // Moving onto a cell scrolls it into view, which hides the editors its selection step
    // showed: they are placed again over the cell where it now stands.
    if (actual.isValid() && actual == editoresPara_)
        MostrarEditores(actual.column(), actual.row());
    editoresPara_ = {};
    viewport()->update();
}

void TAdvStringGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    HideControls();
}

void TAdvStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == editor_)
        editor_ = nullptr;
    if (entrega_ && editor && entrega_->editor == editor) {
        const stEntrega entrega = *std::exchange(entrega_, std::nullopt);
        CerrarYTomar(editor, entrega, hint);
        return;
    }
    Cerrar(editor, hint);
}

void TAdvStringGrid::keyboardSearch(const QString&) {}

// Closes the editor, if any, and moves as the hint says.
void TAdvStringGrid::Cerrar(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool tabulador = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    const bool siguiente = hint == QAbstractItemDelegate::EditNextItem;
    if (tabulador && !CeldaVecina(siguiente).isValid()) {
        // Tab in the editor of the last cell (Shift+Tab in the first): the edit ends there and
        // the focus leaves the grid, as Tab does from the grid itself, instead of staying.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(siguiente);
        return;
    }
    QTableView::closeEditor(editor, hint);
}

int TAdvStringGrid::AnchoDiseno(int col) const
{
    const auto i = static_cast<std::size_t>(col);
    return i < anchosDiseno_.size() && anchosDiseno_[i] > 0 ? anchosDiseno_[i] : columnWidth(col);
}

QSize TAdvStringGrid::viewportSizeHint() const
{
    int ancho = 0, alto = 0;
    for (int c = 0; c < ColCount(); ++c)
        if (!isColumnHidden(c))
            ancho += AnchoDiseno(c);
    for (int f = 0; f < RowCount(); ++f)
        if (!isRowHidden(f))
            alto += rowHeight(f);
    return {ancho, alto};
}

void TAdvStringGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    Estirar();
    // Stretched columns and refitted rows move the cells: a list or button shown over one
    // follows it, rather than stay over whatever now lies where the cell was.
    ColocarEditores();
}

bool TAdvStringGrid::viewportEvent(QEvent* event)
{
    const bool hecho = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        Estirar();
        ColocarEditores();
    }
    return hecho;
}

void TAdvStringGrid::ColocarEditores()
{
    if (!Dentro(col_, fila_))
        return;
    const TInfoCelda& info = InfoEn(col_, fila_);
    const QRect celda = visualRect(modelo_->index(fila_, col_));
    if (info.Combo && !info.Combo->isHidden())
        info.Combo->setGeometry(celda.x(), celda.y(), columnWidth(col_), celda.height());
    if (info.Boton && !info.Boton->isHidden())
        info.Boton->setGeometry(celda.x() - altoFila_, celda.y(), altoFila_, altoFila_);
}

void TAdvStringGrid::Estirar()
{
    const int columnas = ColCount();
    if (columnas == 0 || anchosDiseno_.empty())
        return;
    // The columns the dialog left at their own width keep that width as their design.
    anchosDiseno_.resize(std::max(anchosDiseno_.size(), static_cast<std::size_t>(columnas)), 0);
    std::vector<int> diseno(static_cast<std::size_t>(columnas));
    int total = 0;
    for (int c = 0; c < columnas; ++c) {
        const auto i = static_cast<std::size_t>(c);
        diseno[i] = anchosDiseno_[i] = AnchoDiseno(c);
        total += diseno[i];
    }
    int libre = viewport()->width() - total;
    if (total <= 0)
        return;
    // A grid that never scrolls sideways (a property grid that shows its vertical bar) gives
    // up the bar's room from its columns, rather than hide the start of its first one.
    if (libre < 0 && horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        libre = 0;
    bool cambio = false;
    int repartido = 0;
    for (int c = 0; c < columnas; ++c) {
        const auto i = static_cast<std::size_t>(c);
        int ancho = diseno[i];
        if (libre != 0) {
            const int extra = c == columnas - 1 ? libre - repartido : libre * diseno[i] / total;
            repartido += extra;
            ancho = std::max(ancho + extra, 1);
        }
        if (columnWidth(c) != ancho) {
            setColumnWidth(c, ancho);
            cambio = true;
        }
    }
    if (!cambio)
        return;
    // Rows fit their wrapped texts in the new widths: back to the default height, then grown.
    for (int f = 0; f < RowCount(); ++f) {
        setRowHeight(f, altoFila_);
        for (int c = 0; c < columnas; ++c)
            AjustarAlto(c, f);
    }
}
