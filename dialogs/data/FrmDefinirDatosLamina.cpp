/*
 * Builds the reed valve window: a main grid with the model type, one grid for each of the two
 * detailed models, and a page with the discharge-coefficient settings and lists. Leaving a cell of
 * the main grid runs sgDatosExitCell, which shows the model grid that fits the choice. The
 * coefficient lists work on copies wrapped in stCdLamina, because the list widget binds its
 * columns to struct members while the valve keeps plain floats. On OK the main grid has to be
 * committed first, since EscribirDatos reads the model type from the valve to decide which model
 * grid to commit.
 */
#include "dialogs/data/FrmDefinirDatosLamina.h"

#include <QGroupBox>
#include <QHBoxLayout>

#include "dialogs/data/FrmDatosUnion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "model/FicherosCoefDescarga.h"
#include "platform/Messages.h"

using namespace platform;

namespace {
using L = TLamina;

constexpr int kAnchoRejilla = 355;
constexpr int kAnchoLista = 144;
// Row of the model type in FilasDatos(), counted from 1; it has to follow that entry if the table
// is reordered.
constexpr int kFilaModelo = 1;
// Positions in the model type's list of three choices, where 0 is the model without a grid of its
// own.
constexpr int kModelo1D = 1;
constexpr int kModelo2D = 2;

const std::vector<stFilaDatos<L>>& FilasDatos()
{
    static const std::vector<stFilaDatos<L>> filas = {
        {3703, 3712, [](L& l) -> TPunteroDato { return &l.Datos.TipoModelo; }, "", 1.0L, {3727, 3728, 3729}},
        {3704, 3713, [](L& l) -> TPunteroDato { return &l.Datos.DiametroReferencia; }, "0.###", 1000.0L},
        {3748, 3751, [](L& l) -> TPunteroDato { return &l.Datos.DireccionApertura; }, "", 1.0L, {3749, 3750}},
    };
    return filas;
}

const std::vector<stFilaDatos<L>>& Filas1D()
{
    // The area factor goes with the square of a length: a stored 0.0002 shows as 2, whereas a
    // factor of 1000 would suit a plain length.
    static const std::vector<stFilaDatos<L>> filas = {
        {3705, 3714, [](L& l) -> TPunteroDato { return &l.Datos.MasaAparente; }, "0.###", 1000.0L},
        {3706, 3715, [](L& l) -> TPunteroDato { return &l.Datos.CoefAmortiguamiento; }},
        {3707, 3716, [](L& l) -> TPunteroDato { return &l.Datos.Rigidez; }},
        {3708, 3717, [](L& l) -> TPunteroDato { return &l.Datos.AreaLongitudinal; }, "0.###", 10000.0L},
    };
    return filas;
}

const std::vector<stFilaDatos<L>>& Filas2D()
{
    // The damping row binds the same field as the one in Filas1D(), so both model grids show a
    // single stored value. Committing both grids on OK would let one overwrite the other's edit.
    // The modulus uses an exponent format: 2.1e11 reads 2.100E+11.
    static const std::vector<stFilaDatos<L>> filas = {
        {3734, 3735, [](L& l) -> TPunteroDato { return &l.Datos.DensidadPetalo; }},
        {3706, 3715, [](L& l) -> TPunteroDato { return &l.Datos.CoefAmortiguamiento; }},
        {3736, 3737, [](L& l) -> TPunteroDato { return &l.Datos.ModuloYoungPetalo; }, "0.000E+00"},
        {3738, 3739, [](L& l) -> TPunteroDato { return &l.Datos.AnchoPetalo; }, "0.###", 1000.0L},
        {3740, 3741, [](L& l) -> TPunteroDato { return &l.Datos.EspesorPetalo; }, "0.###", 1000.0L},
        {3742, 3743, [](L& l) -> TPunteroDato { return &l.Datos.NumeroPetalos; }},
        {3744, 3745, [](L& l) -> TPunteroDato { return &l.Datos.LongitudPetalo; }, "0.###", 1000.0L},
        {3746, 3747, [](L& l) -> TPunteroDato { return &l.Datos.LongitudSalidaReal; }, "0.###", 1000.0L},
    };
    return filas;
}

const std::vector<stFilaDatos<L>>& FilasCds()
{
    static const std::vector<stFilaDatos<L>> filas = {
        {3709, 3718, [](L& l) -> TPunteroDato { return &l.Datos.IncrementoX; }, "0.###", 1000.0L},
        {3710, 3719, [](L& l) -> TPunteroDato { return &l.Datos.MultiplicadorCdEntrada; }},
        {3711, 3720, [](L& l) -> TPunteroDato { return &l.Datos.MultiplicadorCdSalida; }},
    };
    return filas;
}

// Makes a property grid bound to the valve and the other selected ones. filas must equal the
// number of entries in datos, and the height is adjusted last, once the rows are in place. conMemo
// is true just for the main grid; the model grids get their memo from MostrarModelo when they are
// shown.
TAdvStringGrid* Rejilla(const char* nombre, int filas, bool conMemo, TLamina& lamina, const std::vector<TLamina*>& otras,
                        const std::vector<stFilaDatos<L>>& datos)
{
    auto* sg = new TAdvStringGrid;
    sg->setObjectName(nombre);
    PrepararRejillaPropiedades(*sg, filas, 130, kAnchoRejilla);
    sg->SetWithMemo(conMemo);
    EnlazarFilas(sg, lamina, otras, datos);
    AjustarAltoRejilla(*sg);
    return sg;
}

// Wraps each float in a struct, so that a list column can point at stCdLamina::Cd. Order and
// length are kept, and an empty list gives an empty copy.
std::vector<stCdLamina> Copia(const std::vector<float>& cds)
{
    std::vector<stCdLamina> copia;
    copia.reserve(cds.size());
    for (float cd : cds)
        copia.push_back({cd});
    return copia;
}

// The inverse of Copia, used for saving a CL file and for handing the lists back to the valve.
std::vector<float> Valores(const std::vector<stCdLamina>& cds)
{
    std::vector<float> valores;
    valores.reserve(cds.size());
    for (const stCdLamina& c : cds)
        valores.push_back(c.Cd);
    return valores;
}

// The CL file replaces the list when it is taken whole.
bool LeerCL(const std::string& fichero, std::vector<stCdLamina>& cds)
{
    // Reads into a local vector first, so a file that fails to load leaves the list on screen as
    // it was.
    std::vector<float> valores;
    if (!LeerFicheroCL(fichero, valores))
        return false;
    cds = Copia(valores);
    return true;
}

bool EscribirCL(const std::string& fichero, const std::vector<stCdLamina>& cds)
{
    return EscribirFicheroCL(fichero, Valores(cds));
}
} // namespace

TfrmDefinirDatosLamina::TfrmDefinirDatosLamina(TLamina* lamina, bool* aceptado, const std::vector<TLamina*>& otras,
                                               QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), lamina_(lamina), hayOtras_(!otras.empty()),
      cdsEntrantes_(Copia(lamina->CdEntrantes)), cdsSalientes_(Copia(lamina->CdSalientes))
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    PonerTitulo(3700, lamina->NumId);
    PageControl1 = new TPageControl;

    sgDatos = Rejilla("sgDatos", 3, true, *lamina, otras, FilasDatos());
    FilaInicial(sgDatos, hayOtras_);
    sgDatos1D = Rejilla("sgDatos1D", 4, false, *lamina, otras, Filas1D());
    sgDatos2D = Rejilla("sgDatos2D", 8, false, *lamina, otras, Filas2D());
    tsDatos = NuevaPagina(PageControl1, 3701, {sgDatos->Contenedor(), sgDatos1D->Contenedor(), sgDatos2D->Contenedor()});
    sgDatos->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosExitCell(sg); };
    // Run once by hand to give the model grids their first state; it touches sgDatos1D and
    // sgDatos2D, which is why both are built before this point.
    sgDatosExitCell(sgDatos);

    sgDatosCds = Rejilla("sgDatosCds", 3, false, *lamina, otras, FilasCds());
    const stFilasLimitadas limites = lamina->FilasLimitadas();
    // Each list edits its member vector by reference. The vectors are declared before the lists in
    // the class, so they are destroyed after them.
    entrantes_ = NuevaLista(cdsEntrantes_, 3722, RangoDe(limites, 3722));
    salientes_ = NuevaLista(cdsSalientes_, 3723, RangoDe(limites, 3723));
    sgCdsEntrantes = entrantes_->Rejilla();
    sgCdsEntrantes->setObjectName("sgCdsEntrantes");
    sgCdsSalientes = salientes_->Rejilla();
    sgCdsSalientes->setObjectName("sgCdsSalientes");
    gbCoefDescarga = new QGroupBox;
    gbCoefDescarga->setObjectName("gbCoefDescarga");
    auto* listas = new QHBoxLayout(gbCoefDescarga);
    listas->addWidget(entrantes_->Grupo());
    listas->addWidget(salientes_->Grupo());
    // The lists belong to a single valve, so they are hidden when several are edited, while the
    // coefficient settings above stay available for the whole selection.
    gbCoefDescarga->setVisible(!hayOtras_);
    tsCoefDescarga = NuevaPagina(PageControl1, 3702, {sgDatosCds->Contenedor(), gbCoefDescarga});
    PageControl1->SetActivePage(tsDatos);

    // The other grids are left out on purpose of this registration: EscribirDatos commits them
    // itself, because it has to skip the grid of the model that was not chosen.
    ComprometerAlAceptar(sgDatos);
    // The edited valves are watched so that OK can report acceptance when their data changed.
    // Growing or shrinking a list is reported separately, through the Aceptado() pointer given to
    // each list.
    VigilarElementos(TfrmDatosUnion::Editados(lamina, otras));
    Disponer(PageControl1);
}

TfrmDefinirDatosLamina::~TfrmDefinirDatosLamina() = default;

// Builds a list with a single coefficient column, whose heading and valid range come from the
// caller. cds is kept in use by the list and must outlive it.
std::unique_ptr<TListaCoefDescarga> TfrmDefinirDatosLamina::NuevaLista(std::vector<stCdLamina>& cds, int cabecera,
                                                                      const stRangoValido& rango)
{
    return std::make_unique<TListaCoefDescarga>(
        cds, 3721, std::vector<stColumnaPunto<stCdLamina>>{{cabecera, &stCdLamina::Cd, "0.#####", 1.0L, "", 100, rango}},
        kAnchoLista, 2, stFicheroCoefDescarga{3724, 3726, 3725, "CL"},
        std::function<bool(const std::string&, std::vector<stCdLamina>&)>(LeerCL),
        std::function<bool(const std::string&, const std::vector<stCdLamina>&)>(EscribirCL), Aceptado());
}

void TfrmDefinirDatosLamina::sgDatosExitCell(TAdvStringGrid*)
{
    // Read from the list on screen, because the valve's own TipoModelo may still hold the earlier
    // choice until OK.
    const int modelo = sgDatos->ItemElegido(1, kFilaModelo);
    // The rows first: a row out of use cannot be current.
    HabilitarFilasEnUso({sgDatos, sgDatos1D, sgDatos2D}, lamina_->FilasLimitadas());
    // At most one of the two grids shows: choice 1 gives the first, choice 2 the second, and
    // choice 0 hides both.
    MostrarModelo(sgDatos1D, modelo == kModelo1D);
    MostrarModelo(sgDatos2D, modelo == kModelo2D);
}

// With several valves no row is selected: selecting a cell whose values differ would make the
// first valve's value everyone's on OK.
void TfrmDefinirDatosLamina::MostrarModelo(TAdvStringGrid* sg, bool visible)
{
    sg->Contenedor()->setVisible(visible);
    sg->SetWithMemo(visible);
    if (visible && !hayOtras_) {
        // Passing through row 2 makes the selection of row 1 a real change of row even when row 1
        // was already current. Both model grids have at least four rows, so row 2 exists.
        sg->SetRow(2);
        sg->SetRow(1);
    }
}

void TfrmDefinirDatosLamina::EscribirDatos()
{
    // With model 0 neither branch runs, so edits left in a hidden model grid are not committed.
    if (lamina_->Datos.TipoModelo == kModelo1D)
        sgDatos1D->RecoverData();
    else if (lamina_->Datos.TipoModelo == kModelo2D)
        sgDatos2D->RecoverData();
    sgDatosCds->RecoverData();
    // The list grids are committed before the conversion below, or a value still being typed would
    // be missing from the copies.
    sgCdsEntrantes->RecoverData();
    sgCdsSalientes->RecoverData();
    lamina_->CdEntrantes = Valores(cdsEntrantes_);
    lamina_->CdSalientes = Valores(cdsSalientes_);
}

bool DefinirDatos(TLamina* lamina, const std::vector<TLamina*>& otras, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosLamina>(lamina, otras, padre);
}
