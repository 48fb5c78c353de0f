/*
 * Builds a three-page dialog for the throttle valve: plain data for one valve or several, the lift
 * table, and the variables driven by the controller links. Plain data is bound to the valves' own
 * fields, while the lift table is edited in tabla_, a copy taken on construction. EscribirDatos
 * puts that copy back into the first valve.
 */
#include "dialogs/data/FrmDefinirDatosValvulaMariposa.h"

#include <QGroupBox>
#include <QPushButton>

#include "dialogs/data/FrmDatosUnion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "dialogs/data/RejillaControladores.h"

namespace {
using V = TValvulaMariposa;
using L = stLevantamientoValvulaMariposa;

constexpr int kAnchoTabla = 380;

const std::vector<stFilaDatos<V>>& Filas()
{
    // The factor 1000 multiplies the stored diameter for display, so 0.05 is shown as 50; the
    // initial lift has no factor.
    static const std::vector<stFilaDatos<V>> filas = {
        {23605, 23607, [](V& v) -> TPunteroDato { return &v.DiametroReferencia; }, "0.###", 1000.0L},
        {23606, 23608, [](V& v) -> TPunteroDato { return &v.LevantamientoInicial; }},
    };
    return filas;
}
// The lift and the two discharge coefficients, each within the valve's range.
std::vector<stColumnaPunto<L>> Columnas(const stFilasLimitadas& limites)
{
    // The heading's text id is also the key by which RangoDe finds the column's range in the
    // valve's limited rows, so changing an id here affects both the heading and the limits.
    std::vector<stColumnaPunto<L>> columnas;
    for (auto [cabecera, campo] : {std::pair{23609, &L::Levantamiento}, std::pair{23603, &L::CdEntrada},
                                   std::pair{23604, &L::CdSalida}})
        columnas.push_back({cabecera, campo, "0.#####", 1.0L, "", 100, RangoDe(limites, cabecera)});
    return columnas;
}
} // namespace

TfrmDefinirDatosValvulaMariposa::TfrmDefinirDatosValvulaMariposa(TValvulaMariposa* valvula, bool* aceptado,
                                                                 const std::vector<TValvulaMariposa*>& otras,
                                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), valvula_(valvula), tabla_(valvula->Levantamientos)
{
    // The title bar offers no close button.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    PonerTitulo(23600, valvula->NumId);
    PageControl1 = new TPageControl;

    sgDatos = new TAdvStringGrid;
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 2, 130);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *valvula, otras, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otras.empty());
    tsDatos = NuevaPagina(PageControl1, 23601, {sgDatos->Contenedor()});

    // The group works on tabla_, not on the valve, so added or removed rows reach the valve only
    // through EscribirDatos. A new row starts from a value-initialized L.
    levantamientos_ = std::make_unique<TGrupoPuntos>(
        tabla_, 23610,
        Columnas(valvula->FilasLimitadas()),
        L{}, stDialogosPuntos{0, 0, 0}, kAnchoTabla, 4, 23602);
    // The acceptance flag is raised as soon as the group reports a change, without waiting for
    // EscribirDatos.
    levantamientos_->Cambiado = [this] { *Aceptado() = true; };
    // The lift table has no file.
    levantamientos_->cmdLeer->hide();
    levantamientos_->cmdSalvar->hide();
    gbLevantamientos = levantamientos_->Grupo;
    gbLevantamientos->setObjectName("gbLevantamientos");
    sgLevantamientos = levantamientos_->Rejilla;
    sgLevantamientos->setObjectName("sgLevantamientos");
    cmdEliminar = levantamientos_->cmdEliminar;
    cmdAddCoefFlujo = levantamientos_->cmdAgregar;
    // One table cannot stand for several valves, so the group is shown only when a single valve is
    // edited.
    gbLevantamientos->setVisible(otras.empty());
    tsLevantamiento = NuevaPagina(PageControl1, 23602, {gbLevantamientos});

    sgVariablesControladas = new TAdvStringGrid;
    sgVariablesControladas->setObjectName("sgVariablesControladas");
    PrepararRejillaControladores(*sgVariablesControladas, valvula->ObtenerControladores(), 23612,
                                 {TValvulaMariposa::ObtenerNombreVariableControlada(V::kVariableLevantamiento)}, 23615);
    tsControl = NuevaPagina(PageControl1, 23611, {sgVariablesControladas->Contenedor()});
    PageControl1->SetActivePage(tsDatos);

    for (TAdvStringGrid* sg : {sgDatos, sgVariablesControladas, sgLevantamientos})
        ComprometerAlAceptar(sg);
    VigilarElementos(TfrmDatosUnion::Editados(valvula, otras));
    Disponer(PageControl1);
}

TfrmDefinirDatosValvulaMariposa::~TfrmDefinirDatosValvulaMariposa() = default;

// Writes to the first valve alone; the others keep their own tables. With several valves the group
// is hidden, so the table offers no edits to write.
void TfrmDefinirDatosValvulaMariposa::EscribirDatos() { valvula_->Levantamientos = tabla_; }

bool DefinirDatos(TValvulaMariposa* valvula, const std::vector<TValvulaMariposa*>& otras, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosValvulaMariposa>(valvula, otras, padre);
}
