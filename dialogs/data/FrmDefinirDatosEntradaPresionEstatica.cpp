/*
 * Builds the modal window that edits a static-pressure inlet's points and gas composition. The
 * constructor copies the inlet's points into puntos_ and has a TGrupoPuntos edit that copy, while
 * the composition page is given the inlet's own CompInicial together with those of the other
 * selected inlets. EscribirDatos puts the edited copy back in the inlet, and DefinirDatos runs the
 * window and returns the flag the dialog was given to set.
 */
#include "dialogs/data/FrmDefinirDatosEntradaPresionEstatica.h"

#include <QGroupBox>

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using P = stPuntoEntradaPresionEstatica;

constexpr int kAnchoTabla = 380;

// Time in ms and pressure in mbar; the file keeps seconds and bar. Each column holds what the
// inlet's kind allows.
std::vector<stColumnaPunto<P>> Columnas(const stFilasLimitadas& limites)
{
    // The factor is shown value over stored value: 0.02 s appears as 20 and 1.5 bar as 1500, while
    // the temperature passes unchanged.
    return {
        {22902, &P::Tiempo, "0.###", 1000.0L, "", 90, RangoDe(limites, 22902)},
        {22903, &P::PresionAbsoluta, "0.###", 1000.0L, "", 90, RangoDe(limites, 22903)},
        {22907, &P::Temperatura, "0.###", 1.0L, "", 90, RangoDe(limites, 22907)},
    };
}
} // namespace

TfrmDefinirDatosEntradaPresionEstatica::TfrmDefinirDatosEntradaPresionEstatica(
    TEntradaPresionEstatica* entrada, bool* aceptado, const std::vector<TEntradaPresionEstatica*>& otras,
    QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), entrada_(entrada), puntos_(entrada->Puntos)
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    PonerTitulo(22900, entrada->NumId);
    PageControl1 = new TPageControl;

    // The group edits puntos_ itself, so the vector has to outlive it; puntos_ is declared first
    // in the class and is therefore destroyed last.
    grupoPuntos_ = std::make_unique<TGrupoPuntos>(puntos_, 22901, Columnas(entrada->FilasLimitadas()),
                                                  P{0.0f, 0.0f, 1.0f},
                                                  stDialogosPuntos{22904, 22906, 22905}, kAnchoTabla, 3);
    gbPuntos = grupoPuntos_->Grupo;
    sgPuntos = grupoPuntos_->Rejilla;
    cmdAddPunto = grupoPuntos_->cmdAgregar;
    cmdEliminar = grupoPuntos_->cmdEliminar;
    cmdLeerFichero = grupoPuntos_->cmdLeer;
    cmdSalvarFichero = grupoPuntos_->cmdSalvar;
    // The group is hidden, not left out, so the grid and button pointers stay valid when several
    // inlets are edited.
    gbPuntos->setVisible(otras.empty());
    tsDatosGenerales = NuevaPagina(PageControl1, 22908, {gbPuntos});

    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, entrada->CompInicial,
                                               ComposicionesDe(otras, &TEntradaPresionEstatica::CompInicial),
                                               *entrada->Desk);

    ComprometerAlAceptar(sgPuntos);
    ComprometerAlAceptar(sgCompInicial);
    PageControl1->SetActivePage(tsDatosGenerales);
    Disponer(PageControl1);
}

// Replaces the whole vector, so added and deleted points reach the inlet too; the other selected
// inlets keep their own points.
void TfrmDefinirDatosEntradaPresionEstatica::EscribirDatos() { entrada_->Puntos = puntos_; }

bool DefinirDatos(TEntradaPresionEstatica* entrada, const std::vector<TEntradaPresionEstatica*>& otras,
                  QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosEntradaPresionEstatica dialogo(entrada, &aceptado, otras, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
