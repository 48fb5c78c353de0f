/*
 * Builds tabs for a page control: one function stacks the given widgets on a new page, and the
 * other prepares a composition grid and passes its container to the first.
 */
#include "dialogs/data/PaginasExtremos.h"

#include <QVBoxLayout>
#include <QWidget>

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/RejillaPropiedades.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"
#include "widgets/PageControl.h"

using namespace platform;

QWidget* NuevaPagina(TPageControl* paginas, int titulo, std::initializer_list<QWidget*> contenido)
{
    auto* pagina = new QWidget;
    auto* capas = new QVBoxLayout(pagina);
    for (QWidget* w : contenido)
        capas->addWidget(w);
    // The stretch takes the spare height, so the widgets stay together at the top.
    capas->addStretch();
    paginas->addTab(pagina, ToQ(LoadStr(titulo)));
    return pagina;
}

QWidget* NuevaPaginaComposicion(TPageControl* paginas, TAdvStringGrid*& sg, stComposicion& composicion,
                                const std::vector<stComposicion*>& otras, const TDesk& desk)
{
    sg = new TAdvStringGrid;
    // The rows must be filled before the height is fitted, since AjustarAltoRejilla adds up the
    // row heights as they stand.
    PrepararPaginaComposicion(*sg, composicion, otras, desk);
    // All eleven rows in view, without a scroll bar that would cover the values.
    AjustarAltoRejilla(*sg);
    return NuevaPagina(paginas, 19024, {sg->Contenedor()});
}
