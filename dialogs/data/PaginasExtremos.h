#pragma once
// Pages of the pipe-end dialogs: a page of the page control holding widgets one under the
// other, and the composition page those ends share.
#include <initializer_list>
#include <vector>

#include "model/Composicion.h"

class QWidget;
class TAdvStringGrid;
class TDesk;
class TPageControl;

// A new page captioned with the message, holding the widgets from the top down.
QWidget* NuevaPagina(TPageControl* paginas, int titulo, std::initializer_list<QWidget*> contenido);

// The page 19024 "Composition" with its grid sg: the composition of the first element and, as
// further variables, those of the others; rows enabled by the desk's run settings.
QWidget* NuevaPaginaComposicion(TPageControl* paginas, TAdvStringGrid*& sg, stComposicion& composicion,
                                const std::vector<stComposicion*>& otras, const TDesk& desk);
