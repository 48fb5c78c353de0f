// The desk's data commands of pipe-end nodes: simple nodes, pressure pulses, hybrid nodes,
// injection ends, static-pressure inlets and screw compressors.
#include "dialogs/data/FrmDefinirDatosCompresorTornillo.h"
#include "dialogs/data/FrmDefinirDatosEntradaPresionEstatica.h"
#include "dialogs/data/FrmDefinirDatosExtremoInyeccion.h"
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"
#include "dialogs/data/FrmDefinirDatosNodoSimple.h"
#include "dialogs/data/FrmDefinirDatosPulsoPresion.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "shell/FrmDesk.h"

namespace {
// The element's data dialog, whatever its class.
constexpr auto kAbrir = [](auto* e, const auto& otros, QWidget* v) { return DefinirDatos(e, otros, v); };
} // namespace

// Every selected simple node is edited with the clicked one, whatever its kind.
void TfrmDesk::mnuNodoSimpleClick() { DefinirDatosDe<TNodoSimple>(347, kAbrir); }
void TfrmDesk::mnuNodoPulsoPresionClick() { DefinirDatosDe<TNodoPulsoPresion>(385, kAbrir); }
void TfrmDesk::mnuNodoHibridoClick() { DefinirDatosDe<TNodoHibrido>(386, kAbrir); }
void TfrmDesk::mnuNodoExtremoInyeccionClick() { DefinirDatosDe<TNodoExtremoInyeccion>(366, kAbrir); }
void TfrmDesk::mnuEntradaPresionEstaticaClick() { DefinirDatosDe<TEntradaPresionEstatica>(22304, kAbrir); }
void TfrmDesk::mnuDatosCompresorTornilloClick() { DefinirDatosDe<TCompresorTornillo>(380, kAbrir); }
