/*
 * Edits one end's pulse on a copy of its points, beside a composition page that serves every
 * selected end. The constructor copies the points, wraps the copy in a point group that supplies
 * the grid and the buttons, and registers both grids for committing on accept. EscribirDatos then
 * puts the copy back into the end.
 */
#include "dialogs/data/FrmDefinirDatosPulsoPresion.h"

#include <QGroupBox>

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using P = stPuntoPulsoPresion;

constexpr int kAnchoTabla = 380;

// Time in ms and pressure in mbar; the file keeps seconds and bar. Each column holds what the
// pulse's kind allows.
std::vector<stColumnaPunto<P>> Columnas(const stFilasLimitadas& limites)
{
    // The factor 1000 turns a stored 0.05 s into 50 ms and 1.2 bar into 1200 mbar; the entropy
    // level keeps its value. Each column looks up its range by its own text number.
    return {
        {11702, &P::Tiempo, "0.###", 1000.0L, "", 90, RangoDe(limites, 11702)},
        {11703, &P::PresionRelativa, "0.###", 1000.0L, "", 90, RangoDe(limites, 11703)},
        {11707, &P::NivelEntropia, "0.###", 1.0L, "", 90, RangoDe(limites, 11707)},
    };
}
} // namespace

TfrmDefinirDatosPulsoPresion::TfrmDefinirDatosPulsoPresion(TNodoPulsoPresion* nodo, bool* aceptado,
                                                           const std::vector<TNodoPulsoPresion*>& otros,
                                                           QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), nodo_(nodo), puntos_(nodo->Puntos)
{
    PonerTitulo(11700, nodo->NumId);
    PageControl1 = new TPageControl;

    // The group works on puntos_ itself, so the vector must outlive it; the order in which the
    // members are declared destroys the group first.
    grupoPuntos_ = std::make_unique<TGrupoPuntos>(puntos_, 11701, Columnas(nodo->FilasLimitadas()), P{0.0f, 0.0f, 1.0f},
                                                  stDialogosPuntos{11704, 11706, 11705}, kAnchoTabla, 0);
    gbPuntos = grupoPuntos_->Grupo;
    sgPuntos = grupoPuntos_->Rejilla;
    cmdAddPunto = grupoPuntos_->cmdAgregar;
    cmdEliminar = grupoPuntos_->cmdEliminar;
    cmdLeerFichero = grupoPuntos_->cmdLeer;
    cmdSalvarFichero = grupoPuntos_->cmdSalvar;
    gbPuntos->setVisible(otros.empty());
    tsDatosGenerales = NuevaPagina(PageControl1, 11708, {gbPuntos});

    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, nodo->CompInicial,
                                               ComposicionesDe(otros, &TNodoPulsoPresion::CompInicial), *nodo->Desk);

    ComprometerAlAceptar(sgPuntos);
    ComprometerAlAceptar(sgCompInicial);
    PageControl1->SetActivePage(tsDatosGenerales);
    Disponer(PageControl1);
}

// Only the first end receives the list. With several ends the group is hidden, so that end gets
// its own points back unedited.
void TfrmDefinirDatosPulsoPresion::EscribirDatos() { nodo_->Puntos = puntos_; }

bool DefinirDatos(TNodoPulsoPresion* nodo, const std::vector<TNodoPulsoPresion*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosPulsoPresion dialogo(nodo, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
