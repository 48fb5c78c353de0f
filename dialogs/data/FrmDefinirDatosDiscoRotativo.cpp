/*
 * Edits rotary discs: diameter and speed drive on one page, the discharge-coefficient table on
 * another. The scalar rows are bound to all the selected discs, whereas the table is worked on in
 * coefDescarga_, a copy of the first disc's, which lista_ edits and exchanges with files and
 * EscribirDatos stores back. sgDatosExitCell enables the speed row or the ratio row according to
 * the control list, at opening and whenever a cell of sgDatos is left.
 */
#include "dialogs/data/FrmDefinirDatosDiscoRotativo.h"

#include <QGroupBox>

#include "dialogs/data/FrmDatosUnion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "model/FicherosCoefDescarga.h"

namespace {
using D = TDiscoRotativo;
using C = stCoefDescargaDiscoRotativo;

constexpr int kAnchoRejilla = 384;
constexpr int kAnchoTabla = 350;
// These rows count from 1 in the order of Filas: DiametroReferencia is row 1, so ControlVelocidad
// is row 2. Reordering Filas means changing them as well.
constexpr int kFilaControl = 2;
constexpr int kFilaVelocidad = 3;
constexpr int kFilaRelacion = 4;

const std::vector<stFilaDatos<D>>& Filas()
{
    static const std::vector<stFilaDatos<D>> filas = {
        {3604, 3608, [](D& d) -> TPunteroDato { return &d.Datos.DiametroReferencia; }, "0.###", 1000.0L},
        {3620, 3623, [](D& d) -> TPunteroDato { return &d.Datos.ControlVelocidad; }, "", 1.0L, {3621, 3622}},
        {3624, 3625, [](D& d) -> TPunteroDato { return &d.Datos.Velocidad; }},
        {3626, 3627, [](D& d) -> TPunteroDato { return &d.Datos.RelacionVelocidad; }},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosDiscoRotativo::TfrmDefinirDatosDiscoRotativo(TDiscoRotativo* disco, bool* aceptado,
                                                             const std::vector<TDiscoRotativo*>& otros, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), disco_(disco), coefDescarga_(disco->CoefDescarga)
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    PonerTitulo(3600, disco->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 4, 130, kAnchoRejilla);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *disco, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
    tsDatos = NuevaPagina(PageControl1, 3601, {sgDatos->Contenedor()});

    // The permitted ranges of the two coefficients are looked up in the disc's limits by their
    // label messages, 3612 and 3613; the angle column is given none.
    const stFilasLimitadas limites = disco->FilasLimitadas();
    lista_ = std::make_unique<TListaCoefDescarga>(
        coefDescarga_, 3611,
        std::vector<stColumnaPunto<C>>{{3617, &C::Angulo, "0.###", 1.0L, "", 100},
                                       {3612, &C::CdEntrada, "0.#####", 1.0L, "", 100, RangoDe(limites, 3612)},
                                       {3613, &C::CdSalida, "0.#####", 1.0L, "", 100, RangoDe(limites, 3613)}},
        kAnchoTabla, 4, stFicheroCoefDescarga{3614, 3616, 3615, "CD"},
        std::function<bool(const std::string&, std::vector<C>&)>(LeerFicheroCD),
        std::function<bool(const std::string&, const std::vector<C>&)>(EscribirFicheroCD), Aceptado());
    gbCoefDescarga = lista_->Grupo();
    gbCoefDescarga->setObjectName("gbCoefDescarga");
    sgCoefDescarga = lista_->Rejilla();
    sgCoefDescarga->setObjectName("sgCoefDescarga");
    // With several discs selected the table is hidden, as it holds the coefficients of the first
    // one alone.
    gbCoefDescarga->setVisible(otros.empty());
    tsCoefDescarga = NuevaPagina(PageControl1, 3602, {gbCoefDescarga});
    PageControl1->SetActivePage(tsDatos);

    sgDatos->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosExitCell(sg); };
    sgDatosExitCell(sgDatos);

    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCoefDescarga);
    VigilarElementos(TfrmDatosUnion::Editados(disco, otros));
    Disponer(PageControl1);
}

TfrmDefinirDatosDiscoRotativo::~TfrmDefinirDatosDiscoRotativo() = default;

// Option 0 enables the speed and greys the ratio, option 1 does the reverse; with any other result
// both are greyed.
void TfrmDefinirDatosDiscoRotativo::sgDatosExitCell(TAdvStringGrid* sg)
{
    const int control = sg->ItemElegido(1, kFilaControl);
    sg->SetCellEnabled(1, kFilaVelocidad, control == 0);
    sg->SetCellEnabled(1, kFilaRelacion, control == 1);
}

// Until this runs the disc keeps its old table. Only the first disc receives the copy.
void TfrmDefinirDatosDiscoRotativo::EscribirDatos() { disco_->CoefDescarga = coefDescarga_; }

bool DefinirDatos(TDiscoRotativo* disco, const std::vector<TDiscoRotativo*>& otros, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosDiscoRotativo>(disco, otros, padre);
}
