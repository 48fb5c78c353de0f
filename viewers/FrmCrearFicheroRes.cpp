/*
 * A dialog that builds new result tables out of columns of the tables it is given. The names of
 * the chosen table are copied into a destination list, where each row pairs a column name with the
 * heading it will have in the new file. That list is the dialog's working state: saving, checking
 * and templates all read it afresh through Destino, and the order of its rows is the order of the
 * columns written. A template keeps the same pairs in a file, so that a selection can be used
 * again with other tables.
 */
#include "viewers/FrmCrearFicheroRes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "model/CurvaEnImagen.h"
#include "model/MensajeFichero.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "model/LectorTexto.h"
#include "model/MensajeFichero.h"

using namespace platform;

namespace {

// The destination list, telling whether a heading is being edited.
class TListaDestino : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // state() is protected in Qt's item views, so only a derived class can tell this to the
    // dialog.
    bool Editando() const { return state() == EditingState; }
};

// An empty text has no blank, so callers that need a heading must check for emptiness themselves.
bool ConBlanco(const std::string& texto) { return texto.find_first_of(" \t\n\r\v\f") != std::string::npos; }

void Error(const std::string& texto, const std::string& caption)
{
    Ui().MessageBox(texto, caption, MB_ICONERROR | MB_TASKMODAL);
}

// The button belongs to padre, which destroys it; its icon comes from padre's style.
QToolButton* Boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setIcon(padre->style()->standardIcon(icono));
    return b;
}

} // namespace

// entradas must follow the order of tablas: the position chosen in the combo box is used directly
// as the index of the table.
TfrmCrearFicheroRes::TfrmCrearFicheroRes(const std::vector<stTablaResultados>& tablas,
                                         const std::vector<std::string>& entradas, QWidget* owner)
    : QDialog(owner), tablas_(tablas)
{
    setObjectName("frmCrearFicheroRes");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls must exist before the entries are added and the first list is filled.
    CrearControles();
    for (const std::string& entrada : entradas)
        cmbFicheros->addItem(ToQ(entrada));
    if (cmbFicheros->count() > 0)
        cmbFicheros->setCurrentIndex(0);
    // The combo box is connected by activated, which Qt emits only for a choice of the user, so
    // the first table's names have to be listed by hand.
    cmbFicherosChange();
}

void TfrmCrearFicheroRes::CrearControles()
{
    setWindowTitle(ToQ(LoadStr(14200)));
    lblFicheros = new QLabel(ToQ(LoadStr(10007)), this);
    cmbFicheros = new QComboBox(this);
    cmbFicheros->setObjectName("cmbFicheros");
    lbOrigen = new QListWidget(this);
    lbOrigen->setObjectName("lbOrigen");
    lbOrigen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdPasarSel = new QPushButton(">", this);
    cmdPasarTodos = new QPushButton(">>", this);
    // vlDestinoKeyDown casts this list back to TListaDestino without a check, so it must be
    // created as one.
    vlDestino = new TListaDestino(0, 2, this);
    vlDestino->setObjectName("vlDestino");
    vlDestino->setHorizontalHeaderLabels({ToQ(LoadStr(14212)), ToQ(LoadStr(14213))});
    vlDestino->setColumnWidth(0, 150);
    vlDestino->setColumnWidth(1, 157);
    vlDestino->verticalHeader()->hide();
    vlDestino->setSelectionBehavior(QAbstractItemView::SelectRows);
    vlDestino->setSelectionMode(QAbstractItemView::SingleSelection);
    // Del on the list reaches the dialog through eventFilter; without this call the key would
    // remove no row.
    vlDestino->installEventFilter(this);

    gbPlantillas = new QGroupBox(ToQ(LoadStr(14207)), this);
    cmdLeerPlantilla = Boton(gbPlantillas, "cmdLeerPlantilla", QStyle::SP_DialogOpenButton);
    cmdGuardarPlantilla = Boton(gbPlantillas, "cmdGuardarPlantilla", QStyle::SP_DialogSaveButton);
    auto* plantillas = new QHBoxLayout(gbPlantillas);
    plantillas->addWidget(cmdLeerPlantilla);
    plantillas->addWidget(cmdGuardarPlantilla);

    gbArchivoRes = new QGroupBox(ToQ(LoadStr(14208)), this);
    cmdSalvarFichero = Boton(gbArchivoRes, "cmdSalvarFichero", QStyle::SP_DriveHDIcon);
    rbFichSelec = new QRadioButton(ToQ(LoadStr(14216)), gbArchivoRes);
    rbTodosFicheros = new QRadioButton(ToQ(LoadStr(14217)), gbArchivoRes);
    // The two radio buttons exclude each other because they share the group box as parent; one is
    // checked from the start, so the range to save is always defined.
    rbFichSelec->setChecked(true);
    auto* archivo = new QGridLayout(gbArchivoRes);
    archivo->addWidget(cmdSalvarFichero, 0, 0, 2, 1);
    archivo->addWidget(rbFichSelec, 0, 1);
    archivo->addWidget(rbTodosFicheros, 1, 1);

    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    // Without autoDefault, Enter pressed in another control does not trigger this button and close
    // the dialog.
    cmdAceptar->setAutoDefault(false);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblFicheros, 0, 0);
    rejilla->addWidget(cmbFicheros, 0, 1, 1, 3);
    rejilla->addWidget(lbOrigen, 1, 0, 4, 1);
    rejilla->addWidget(cmdPasarSel, 1, 1);
    rejilla->addWidget(cmdPasarTodos, 2, 1);
    rejilla->addWidget(vlDestino, 1, 2, 4, 2);
    rejilla->addWidget(gbPlantillas, 5, 0);
    rejilla->addWidget(gbArchivoRes, 5, 2);
    rejilla->addWidget(cmdAceptar, 5, 3, Qt::AlignBottom | Qt::AlignRight);
    resize(640, 360);

    connect(cmbFicheros, &QComboBox::activated, this, &TfrmCrearFicheroRes::cmbFicherosChange);
    connect(cmdPasarSel, &QPushButton::clicked, this, &TfrmCrearFicheroRes::cmdPasarSelClick);
    connect(cmdPasarTodos, &QPushButton::clicked, this, &TfrmCrearFicheroRes::cmdPasarTodosClick);
    connect(lbOrigen, &QListWidget::itemDoubleClicked, this, &TfrmCrearFicheroRes::lbOrigenDblClick);
    connect(cmdSalvarFichero, &QToolButton::clicked, this, &TfrmCrearFicheroRes::cmdSalvarFicheroClick);
    connect(cmdGuardarPlantilla, &QToolButton::clicked, this, &TfrmCrearFicheroRes::cmdGuardarPlantillaClick);
    connect(cmdLeerPlantilla, &QToolButton::clicked, this, &TfrmCrearFicheroRes::cmdLeerPlantillaClick);
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmCrearFicheroRes::cmdAceptarClick);
}

void TfrmCrearFicheroRes::cmbFicherosChange()
{
    lbOrigen->clear();
    const int i = cmbFicheros->currentIndex();
    // The index is -1 when the combo box is empty, and an entry without a table of its own leaves
    // the list empty.
    if (i < 0 || i >= int(tablas_.size()))
        return;
    for (const std::string& nombre : tablas_[std::size_t(i)].Nombres)
        lbOrigen->addItem(ToQ(nombre));
}

void TfrmCrearFicheroRes::AnadirFila(const QString& nombre, const QString& cabecera)
{
    // Taken before the insertion, the count is the index of the new last row.
    const int fila = vlDestino->rowCount();
    vlDestino->insertRow(fila);
    auto* clave = new QTableWidgetItem(nombre);
    // The name is the key by which EscribirFichero finds the column in a table, so only the
    // heading beside it may be edited.
    clave->setFlags(clave->flags() & ~Qt::ItemIsEditable);
    vlDestino->setItem(fila, 0, clave);
    // Both cells get an item here, which is why EnDestino and Destino can use item() without
    // testing for null.
    vlDestino->setItem(fila, 1, new QTableWidgetItem(cabecera));
}

// The comparison is exact, upper and lower case included, as is the search for the column when a
// file is written.
bool TfrmCrearFicheroRes::EnDestino(const QString& nombre) const
{
    for (int f = 0; f < vlDestino->rowCount(); ++f)
        if (vlDestino->item(f, 0)->text() == nombre)
            return true;
    return false;
}

void TfrmCrearFicheroRes::PasarNombres(bool todos)
{
    for (int k = 0; k < lbOrigen->count(); ++k) {
        if (!todos && !lbOrigen->item(k)->isSelected())
            continue;
        const QString nombre = lbOrigen->item(k)->text();
        // The question is put only for a name already in the list. Any answer but Yes skips that
        // name alone and the loop goes on with the next; Yes adds a further row of the same name.
        if (EnDestino(nombre) &&
            Ui().MessageBox(LoadStr(14202) + "\n\t" + TextoDeFichero(FromQ(nombre)) + "\n" + LoadStr(14209),
                            LoadStr(14210),
                            MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) != IDYES)
            continue;
        // The heading starts as the column's own name until the user edits it.
        AnadirFila(nombre, nombre);
    }
}

void TfrmCrearFicheroRes::cmdPasarSelClick() { PasarNombres(false); }
// The item clicked is not looked at: whatever is selected at that moment is passed.
void TfrmCrearFicheroRes::lbOrigenDblClick() { PasarNombres(false); }
void TfrmCrearFicheroRes::cmdPasarTodosClick() { PasarNombres(true); }

bool TfrmCrearFicheroRes::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == vlDestino && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        vlDestinoKeyDown();
        // The key ends here even when vlDestinoKeyDown removes no row, so the table does not
        // handle it as well.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmCrearFicheroRes::vlDestinoKeyDown()
{
    // While a heading is being edited Del belongs to the editor; the title row is no row.
    if (static_cast<TListaDestino*>(vlDestino)->Editando() || vlDestino->rowCount() == 0)
        return;
    // No current row gives -1, and then nothing is removed.
    const int fila = vlDestino->currentRow();
    if (fila >= 0)
        vlDestino->removeRow(fila);
}

// Returns copies in row order, so later edits of the list do not change a result already taken.
std::vector<stParCabecera> TfrmCrearFicheroRes::Destino() const
{
    std::vector<stParCabecera> filas;
    for (int f = 0; f < vlDestino->rowCount(); ++f)
        filas.push_back({FromQ(vlDestino->item(f, 0)->text()), FromQ(vlDestino->item(f, 1)->text())});
    return filas;
}

// The heading of the first row with that name, or an empty text when there is none. Rows that
// repeat a name therefore share one heading: with Q headed Q1 and then Q headed Q2, both rows give
// Q1.
std::string TfrmCrearFicheroRes::CabeceraDe(const std::string& nombre) const
{
    for (const stParCabecera& fila : Destino())
        if (fila.Nombre == nombre)
            return fila.Cabecera;
    return {};
}

// Stops at the first heading refused, after showing a message about it. An empty list passes, so
// callers that need rows must test for them.
bool TfrmCrearFicheroRes::CabecerasValidas() const
{
    for (const stParCabecera& fila : Destino()) {
        // What is checked is the heading that will be written, which for a repeated name is that
        // of its first row.
        const std::string cabecera = CabeceraDe(fila.Nombre);
        // "*" or a number in the header would end it, and a longer name than a table holds
        // would refuse it: the file could not be read back.
        if (cabecera.empty() || cabecera == "*" || EsNumeroReal(cabecera) ||
            cabecera.size() > kLargoMaximoNombreTabla) {
            Error(LoadStr(14215) + "\n\t" + TextoDeFichero(fila.Nombre) + "\n", LoadStr(14210));
            return false;
        }
        if (ConBlanco(cabecera)) {
            Error(LoadStr(14202) + "\n\t" + TextoDeFichero(cabecera) + "\n" + LoadStr(14214), LoadStr(14210));
            return false;
        }
    }
    return true;
}

void TfrmCrearFicheroRes::cmdSalvarFicheroClick()
{
    if (vlDestino->rowCount() == 0 || !CabecerasValidas())
        return;
    // A valid choice is required even when all the tables are to be saved.
    const int elegido = cmbFicheros->currentIndex();
    if (elegido < 0 || elegido >= int(tablas_.size()))
        return;
    // A half-open range: with the third of five tables chosen it is 2 to 3, and for all of them 0
    // to 5.
    const std::size_t desde = rbFichSelec->isChecked() ? std::size_t(elegido) : 0;
    const std::size_t hasta = rbFichSelec->isChecked() ? desde + 1 : tablas_.size();
    // Each table has its own save dialog. A missing column or a failed write ends the run, while
    // files already written stay.
    for (std::size_t i = desde; i < hasta; ++i)
        if (!EscribirFichero(i))
            return;
}

// Finds every column before asking for a file name, so a table that lacks one of them is refused
// with nothing written. False stops the caller's run over the remaining tables; true lets it go
// on, also when the user cancelled this one.
bool TfrmCrearFicheroRes::EscribirFichero(std::size_t fichero)
{
    const stTablaResultados& tabla = tablas_[fichero];
    const std::string caption =
        LoadStr(14201) + " (" + ExtractFileName(FromQ(cmbFicheros->itemText(int(fichero)))) + ")";
    std::vector<std::string> cabeceras;
    std::vector<const ColumnaTabla*> columnas;
    for (const stParCabecera& fila : Destino()) {
        // Columns are found by name and not by position, since the rows may have been chosen from
        // another table. The first match counts, and k equal to the number of names means there is
        // none.
        std::size_t k = 0;
        while (k < tabla.Nombres.size() && tabla.Nombres[k] != fila.Nombre)
            ++k;
        if (k == tabla.Nombres.size()) {
            Error(LoadStr(14202) + "\n\t" + TextoDeFichero(fila.Nombre) + "\n" + LoadStr(14203), caption);
            return false;
        }
        cabeceras.push_back(CabeceraDe(fila.Nombre));
        // These pointers lead into tablas_, which must not change until the text has been made.
        columnas.push_back(&tabla.Valores[k]);
    }
    FileDialogRequest peticion;
    peticion.title = caption;
    peticion.defaultExtension = "DAT";
    peticion.filter = LoadStr(203);
    // The name proposed is free, but the user may type another, so the answer is checked again
    // below.
    peticion.fileName = NombreNuevo(tabla.Fichero);
    peticion.overwritePrompt = true;
    std::string destino;
    for (;;) {
        // Cancelling skips this table only.
        if (!Ui().SaveFile(peticion, destino))
            return true;
        // The viewer's own files are what the new ones are made from: never written over.
        if (!AbiertoEnVisor(destino))
            break;
        Error(MensajeFichero(destino, LoadStr(31302)), caption);
    }
    // The first column gives the number of rows. It exists because the list has at least one row
    // here and its name was found in this table.
    const std::string texto = TextoTablaResultados(cabeceras, columnas, tabla.Valores[0].size());
    try {
        SaveFile(destino, texto.data(), texto.size());
    } catch (const Exception& e) {
        Error(e.Message(), LoadStr(401));
        return false;
    }
    return true;
}

// Looks through all the tables, not just the one being written, since any of them may still be a
// source. SameFile is asked only when the two paths differ as text.
bool TfrmCrearFicheroRes::AbiertoEnVisor(const std::string& fichero) const
{
    return std::any_of(tablas_.begin(), tablas_.end(), [&](const stTablaResultados& t) {
        return t.Fichero == fichero || SameFile(t.Fichero, fichero);
    });
}

// Numbers the source's name from 1 until it meets neither an existing file nor an open table:
// caso.DAT gives caso_1.DAT, or caso_2.DAT when the first is taken. A source without an extension
// gets the number at its end.
std::string TfrmCrearFicheroRes::NombreNuevo(const std::string& fuente) const
{
    const std::string extension = ExtractFileExt(fuente);
    const std::string raiz = fuente.substr(0, fuente.size() - extension.size());
    for (long long n = 1;; ++n) {
        const std::string nombre = raiz + "_" + std::to_string(n) + extension;
        if (!StatusOf(nombre).exists && !AbiertoEnVisor(nombre))
            return nombre;
    }
}

void TfrmCrearFicheroRes::cmdGuardarPlantillaClick()
{
    // Column names come from the tables and cannot be edited here, so one with a blank can be used
    // for a result file and still be refused for a template.
    for (const stParCabecera& fila : Destino())
        if (ConBlanco(fila.Nombre)) {
            Error(LoadStr(14202) + "\n\t" + TextoDeFichero(fila.Nombre) + "\n" + LoadStr(14214), LoadStr(14210));
            return;
        }
    if (!CabecerasValidas())
        return;
    FileDialogRequest peticion;
    peticion.title = LoadStr(14206);
    peticion.defaultExtension = "PLT";
    peticion.filter = LoadStr(14205);
    peticion.overwritePrompt = true;
    std::string destino;
    if (!Ui().SaveFile(peticion, destino))
        return;
    // The pairs take the heading a result file would get, so rows that repeat a name are stored
    // with the same one.
    std::vector<stParCabecera> pares = Destino();
    for (stParCabecera& par : pares)
        par.Cabecera = CabeceraDe(par.Nombre);
    const std::string texto = TextoPlantillaResultados(pares);
    // A template the program would not read back is not written.
    std::vector<stParCabecera> releidos;
    std::string motivo;
    // Only the outcome of this trial reading counts; the pairs it yields are dropped. It runs
    // before SaveFile, so a refusal leaves an existing file of that name as it was.
    if (LeerPlantillaResultados(texto.data(), texto.size(), releidos, &motivo) != ResultadoPlantilla::Leida) {
        Error(MensajeFichero(destino, LoadStr(32606) + "\n" + motivo), LoadStr(401));
        return;
    }
    try {
        SaveFile(destino, texto.data(), texto.size());
    } catch (const Exception& e) {
        Error(e.Message(), LoadStr(401));
    }
}

void TfrmCrearFicheroRes::cmdLeerPlantillaClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(14204);
    peticion.defaultExtension = "PLT";
    peticion.filter = LoadStr(14205);
    std::vector<std::string> ficheros;
    // Only the first file chosen is read.
    if (!Ui().OpenFile(peticion, ficheros) || ficheros.empty())
        return;
    std::string texto;
    if (!TLectorTexto::LeerFichero(ficheros.front(), texto)) {
        Error(LoadStr(10013) + PathForMessage(ficheros.front()), LoadStr(10113));
        return;
    }
    // A template is taken whole or not at all: a refused one leaves the rows as they are.
    std::vector<stParCabecera> pares;
    std::string motivo;
    if (LeerPlantillaResultados(texto.data(), texto.size(), pares, &motivo) != ResultadoPlantilla::Leida) {
        Error(MensajeFichero(ficheros.front(), LoadStr(10015) + "\n" + motivo), LoadStr(10113));
        return;
    }
    // The rows are added after those already listed, without the question PasarNombres asks about
    // repeated names. Whether a table has these columns is found out only in EscribirFichero.
    for (const stParCabecera& par : pares)
        AnadirFila(ToQ(par.Nombre), ToQ(par.Cabecera));
}

// Closes the dialog without writing anything; files come only from the save buttons.
void TfrmCrearFicheroRes::cmdAceptarClick() { accept(); }
