/*
 * Builds the two-page frame that the block dialogs derive from. The data grid is left for the
 * derived constructor to lay out and bind, while the other grid is filled at once from the first
 * block's controlled objects.
 */
#include "dialogs/data/FrmDatosBloqueControl.h"

#include "dialogs/data/RejillaControlados.h"
#include "model/ControlQuarix.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

TfrmDatosBloqueControl::TfrmDatosBloqueControl(bool* aceptado, const TControlQuarix& bloque,
                                               std::vector<TObjeto*> editados, int paginaDatos,
                                               int paginaControlados, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), controlados_(bloque.ObtenerObjetosControlados())
{
    PageControl1 = new TPageControl;
    tsDatos = PaginaConRejilla(sgDatos);
    tsControlados = PaginaConRejilla(sgControlados);
    PageControl1->addTab(tsDatos, ToQ(LoadStr(paginaDatos)));
    PageControl1->addTab(tsControlados, ToQ(LoadStr(paginaControlados)));
    PrepararRejillaControlados(*sgControlados, controlados_);
    // Registering only stores the pointer, so the rows can still be bound afterwards by the
    // derived constructor.
    ComprometerAlAceptar(sgDatos);
    // The list is moved away here, so nothing below may read editados.
    VigilarElementos(std::move(editados));
    PageControl1->SetActivePage(tsDatos);
    Disponer(PageControl1);
}
