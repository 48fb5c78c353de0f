/*
 * Builds the port window: a grid of six lengths for every selected port and a table of discharge
 * coefficients for a single one. The lengths are bound straight to the ports' data through
 * Filas(), whereas the table edits coefDescarga_, a copy taken in the constructor. OK commits both
 * grids, and EscribirDatos then puts the copy back in the port. DefinirDatos opens the window
 * through AbrirDialogoUnion, which the reed valve's dialog shares.
 */
#include "dialogs/data/FrmDefinirDatosLumbrera.h"

#include <QGroupBox>

#include "dialogs/data/FrmDatosUnion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "model/FicherosCoefDescarga.h"
#include "platform/Messages.h"

namespace {
using P = TLumbrera;
using C = stCoefDescargaLumbrera;

constexpr int kAnchoRejilla = 384;
constexpr int kAnchoTabla = 350;
constexpr int kMargenAlto = 12;

// Every length stored in metres and shown in millimetres.
stFilaDatos<P> Fila(int etiqueta, float stDatosLumbrera::*campo)
{
    // The note's message number lies six above the label's, as there are six rows: 3403 goes with
    // 3409 and 3408 with 3414. A row added with this helper must keep that distance. A stored
    // 0.0125 shows as 12.5.
    return {etiqueta, etiqueta + 6, [campo](P& p) -> TPunteroDato { return &(p.Datos.*campo); }, "0.#####", 1000.0L};
}

const std::vector<stFilaDatos<P>>& Filas()
{
    using S = stDatosLumbrera;
    static const std::vector<stFilaDatos<P>> filas = {
        Fila(3403, &S::Altura),        Fila(3404, &S::Anchura),     Fila(3405, &S::RadioSuperior),
        Fila(3406, &S::RadioInferior), Fila(3407, &S::PosicionPMI), Fila(3408, &S::DiametroReferencia),
    };
    return filas;
}
} // namespace

TfrmDefinirDatosLumbrera::TfrmDefinirDatosLumbrera(TLumbrera* lumbrera, bool* aceptado,
                                                   const std::vector<TLumbrera*>& otras, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), lumbrera_(lumbrera),
      coefDescarga_(lumbrera->CoefDescarga)
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    PonerTitulo(3400, lumbrera->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 6, 130, kAnchoRejilla);
    sgDatos->SetCells(1, 0, platform::LoadStr(3301));
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *lumbrera, otras, Filas());
    AjustarAltoRejilla(*sgDatos, kMargenAlto);
    FilaInicial(sgDatos, !otras.empty());
    tsDatos = NuevaPagina(PageControl1, 3401, {sgDatos->Contenedor()});

    const stFilasLimitadas limites = lumbrera->FilasLimitadas();
    // The list takes coefDescarga_ by reference and the Aceptado() pointer, through which growing
    // or shrinking the table counts as acceptance. The opening is scaled by 1000, so 0.005 shows
    // as 5; the two coefficients are shown as stored.
    lista_ = std::make_unique<TListaCoefDescarga>(
        coefDescarga_, 3415,
        std::vector<stColumnaPunto<C>>{{3416, &C::Apertura, "0.###", 1000.0L, "", 100, RangoDe(limites, 3416)},
                                       {3417, &C::CdEntrada, "0.###", 1.0L, "", 100, RangoDe(limites, 3417)},
                                       {3418, &C::CdSalida, "0.###", 1.0L, "", 100, RangoDe(limites, 3418)}},
        kAnchoTabla, 4, stFicheroCoefDescarga{3419, 3421, 3420, "LUM"},
        std::function<bool(const std::string&, std::vector<C>&)>(LeerFicheroLUM),
        std::function<bool(const std::string&, const std::vector<C>&)>(EscribirFicheroLUM), Aceptado());
    gbCoefDescarga = lista_->Grupo();
    gbCoefDescarga->setObjectName("gbCoefDescarga");
    sgCoefDescarga = lista_->Rejilla();
    sgCoefDescarga->setObjectName("sgCoefDescarga");
    // A table belongs to one port, so it is hidden for a multiple selection.
    gbCoefDescarga->setVisible(otras.empty());
    tsCoefDescarga = NuevaPagina(PageControl1, 3402, {gbCoefDescarga});
    PageControl1->SetActivePage(tsDatos);

    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCoefDescarga);
    // Changes in any of the edited ports are what OK reports as acceptance, besides the list's own
    // report.
    VigilarElementos(TfrmDatosUnion::Editados(lumbrera, otras));
    Disponer(PageControl1);
}

TfrmDefinirDatosLumbrera::~TfrmDefinirDatosLumbrera() = default;

// Relies on sgCoefDescarga having been committed to coefDescarga_ beforehand. The other selected
// ports keep their own tables.
void TfrmDefinirDatosLumbrera::EscribirDatos() { lumbrera_->CoefDescarga = coefDescarga_; }

bool DefinirDatos(TLumbrera* lumbrera, const std::vector<TLumbrera*>& otras, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosLumbrera>(lumbrera, otras, padre);
}
