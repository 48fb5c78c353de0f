/*
 * Edits a table's settings in a property grid and its (x, y) rows on a separate page, from a
 * working copy. The constructor extends the base dialog with that page, binds the settings and
 * ties a point table to filas_; sgDatosExitCell then matches the page and the file name cell to
 * the chosen source of the rows. The button handlers change the working copy through puntos_ and
 * raise the caller's accepted flag themselves, except for saving. EscribirDatos copies the rows
 * back to the first table.
 */
#include "dialogs/data/FrmDefinirDatosTabla1D.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/data/ElementosEditados.h"
#include "dialogs/data/TablaPuntos.h"
#include "model/FicheroTabla1D.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using T = TTabla1D;

// Rows 3 and 4 follow the two rows of FilasComunes; adding a common row means moving both and
// enlarging the grid's row count.
constexpr int kFilaLeerFichero = 3;
constexpr int kFilaFichero = 4;
constexpr int kFiltro = 23311;
// Column 0 of the rows takes the client width less the two value columns and this margin.
constexpr int kMargenNumero = 104;

// Rows 1 and 2 also take the other tables' fields.
const std::vector<stFilaDatos<T>>& FilasComunes()
{
    // The period is shown a thousand times larger than stored: 0.02 appears as 20.
    static const std::vector<stFilaDatos<T>> filas = {
        {23303, 23305, [](T& t) -> TPunteroDato { return &t.Periodo; }, "0.#####", 1000.0L},
        {23304, 23306, [](T& t) -> TPunteroDato { return &t.ModoInterpolacion; }, "", 1.0L, {23307, 23308, 23309}},
    };
    return filas;
}

const std::vector<stFilaDatos<T>>& FilaLeerFichero()
{
    // The position in this list is what sgDatosExitCell tests: item 0 shows the Table page, item 1
    // enables the file name.
    static const std::vector<stFilaDatos<T>> filas = {
        {23316, 23320, [](T& t) -> TPunteroDato { return &t.LeerDeFichero; }, "", 1.0L, {23318, 23319}},
    };
    return filas;
}

// Reading and saving share the filter and extension; only the title differs.
FileDialogRequest PeticionTabla(int titulo)
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(titulo);
    peticion.filter = LoadStr(kFiltro);
    peticion.defaultExtension = "T1D";
    return peticion;
}

QToolButton* Boton(const QIcon& icono, QWidget* padre)
{
    auto* boton = new QToolButton(padre);
    boton->setIcon(icono);
    return boton;
}

} // namespace

TfrmDefinirDatosTabla1D::TfrmDefinirDatosTabla1D(TTabla1D* tabla, bool* aceptado, const std::vector<TTabla1D*>& otras,
                                                 QWidget* parent)
    : TfrmDatosBloqueControl(aceptado, *tabla, ElementosEditados(tabla, otras), 23301, 23323, parent), tabla_(tabla),
      filas_(tabla->Filas)
{
    PonerTitulo(23300, tabla->NumTabla);
    // Must come before the rest, since it creates gbTabla, sgTabla and cmdEliminar, which are used
    // further down.
    tsTabla = PaginaTabla();
    PageControl1->insertTab(1, tsTabla, ToQ(LoadStr(23302)));

    PrepararRejillaPropiedades(*sgDatos, 4, 130);
    sgDatos->SetCells(1, 0, LoadStr(3301));
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *tabla, otras, FilasComunes());
    // The empty list of others keeps this choice to the first table, like the file name below.
    EnlazarFilas(sgDatos, *tabla, {}, FilaLeerFichero(), kFilaLeerFichero);
    EtiquetarFila(sgDatos, kFilaFichero, 23317);
    FileDialogRequest eleccion;
    eleccion.title = LoadStr(23322);
    eleccion.filter = LoadStr(kFiltro);
    sgDatos->AddData(1, kFilaFichero, &tabla->Fichero, LoadStr(23321), eleccion, true, false);
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otras.empty());
    sgDatos->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(); };

    // With several tables the group is only hidden. The point table is still built, so the
    // handlers that use puntos_ have an object to work on.
    gbTabla->setVisible(otras.empty());
    puntos_ = std::make_unique<TTablaPuntos>(
        sgTabla, filas_, 23313,
        std::vector<stColumnaPunto<stFilaTabla1D>>{{23314, &stFilaTabla1D::x, "0.###", 1.0L, "", 100},
                                                   {23315, &stFilaTabla1D::y, "0.###", 1.0L, "", 100}});
    puntos_->Vincular(sgTabla->Contenedor(), cmdEliminar);
    puntos_->AjustarNumero(kMargenNumero);
    puntos_->Construir();
    ComprometerAlAceptar(sgTabla);
    // No cell has been left yet, so the rule is applied once by hand to give the dialog its
    // opening state.
    sgDatosExitCell();
}

// Defined here because the header only declares TTablaPuntos, and destroying the unique_ptr needs
// the complete type.
TfrmDefinirDatosTabla1D::~TfrmDefinirDatosTabla1D() = default;

QWidget* TfrmDefinirDatosTabla1D::PaginaTabla()
{
    // The group is a child of the page, and the grid and buttons are children of the group, so Qt
    // deletes them along with the page.
    auto* pagina = new QWidget;
    gbTabla = new QGroupBox(pagina);
    sgTabla = new TAdvStringGrid(gbTabla);
    sgTabla->setMinimumWidth(kAnchoRejillaPropiedades);
    // Reading and saving show the program's own open and save glyphs.
    cmdAddCoefDescarga = Boton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), gbTabla);
    cmdEliminar = Boton(style()->standardIcon(QStyle::SP_TrashIcon), gbTabla);
    cmdLeerFichero = Boton(LoadToolbarIcon("ABRIR"), gbTabla);
    cmdSalvarFichero = Boton(LoadToolbarIcon("GUARDAR"), gbTabla);
    connect(cmdAddCoefDescarga, &QToolButton::clicked, this, &TfrmDefinirDatosTabla1D::cmdAddCoefDescargaClick);
    connect(cmdEliminar, &QToolButton::clicked, this, &TfrmDefinirDatosTabla1D::cmdEliminarClick);
    connect(cmdLeerFichero, &QToolButton::clicked, this, &TfrmDefinirDatosTabla1D::cmdLeerFicheroClick);
    connect(cmdSalvarFichero, &QToolButton::clicked, this, &TfrmDefinirDatosTabla1D::cmdSalvarFicheroClick);

    auto* botones = new QHBoxLayout;
    for (QToolButton* b : {cmdAddCoefDescarga, cmdEliminar, cmdLeerFichero, cmdSalvarFichero})
        botones->addWidget(b);
    botones->addStretch();
    auto* capasGrupo = new QVBoxLayout(gbTabla);
    capasGrupo->addWidget(sgTabla->Contenedor());
    capasGrupo->addLayout(botones);
    auto* capas = new QVBoxLayout(pagina);
    capas->addWidget(gbTabla);
    capas->addStretch();
    return pagina;
}

void TfrmDefinirDatosTabla1D::sgDatosExitCell()
{
    // The two items are tested separately: if neither 0 nor 1 is chosen, the file name is disabled
    // and the page is hidden as well.
    const bool deFichero = sgDatos->ItemElegido(1, kFilaLeerFichero) == 1;
    sgDatos->SetCellEnabled(1, kFilaFichero, deFichero);
    PageControl1->SetPaginaVisible(tsTabla, sgDatos->ItemElegido(1, kFilaLeerFichero) == 0);
}

void TfrmDefinirDatosTabla1D::cmdAddCoefDescargaClick()
{
    // The new row goes into the working copy, but the caller's flag is raised at once, without
    // waiting for OK.
    puntos_->Agregar();
    *Aceptado() = true;
}

void TfrmDefinirDatosTabla1D::cmdEliminarClick()
{
    // The flag is raised only when Eliminar reports success, so a click that removes nothing does
    // not count as a change.
    if (puntos_->Eliminar())
        *Aceptado() = true;
}

// Whatever the user chooses, and even for a refused file, the rows are shown anew from the
// working list (values typed and not yet taken go) and the dialog reports a change.
void TfrmDefinirDatosTabla1D::cmdLeerFicheroClick()
{
    std::vector<std::string> ficheros;
    std::vector<stFilaTabla1D> leidas;
    // The file is read into a separate list, so a cancelled dialog or a refused file leaves filas_
    // as it was. The empty test must precede front().
    const bool leido = OpenFileDialog(PeticionTabla(23310), ficheros) && !ficheros.empty() &&
                       TFicheroTabla1D::Leer(ficheros.front(), leidas);
    // The grid is unbound before the move replaces the storage of filas_, as addresses into the
    // old rows would no longer be valid. Reconstruir then binds it to the current list.
    puntos_->Desenlazar();
    if (leido)
        filas_ = std::move(leidas);
    puntos_->Reconstruir();
    *Aceptado() = true;
}

void TfrmDefinirDatosTabla1D::cmdSalvarFicheroClick()
{
    std::string fichero;
    if (!SaveFileDialog(PeticionTabla(23312), fichero))
        return;
    // Takes the values still being typed into filas_ before writing, so the file holds what the
    // grid shows. A cancelled dialog has already returned and takes nothing.
    puntos_->Confirmar();
    TFicheroTabla1D::Escribir(fichero, filas_);
}

// Copies rather than moves, so Filas() still returns the rows afterwards. The other selected
// tables keep their own rows.
void TfrmDefinirDatosTabla1D::EscribirDatos() { tabla_->Filas = filas_; }

bool DefinirDatos(TTabla1D* tabla, const std::vector<TTabla1D*>& otras, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosTabla1D dialogo(tabla, &aceptado, otras, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
