// The pop-ups of pipe-end nodes and of connections to volumes, and their commands.
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <typeinfo>

#include "dialogs/data/DefinirDatosUnion.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/DepositoBase.h"
#include "model/EntradaCompresor.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoBase.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"
#include "model/ValvulaMariposa.h"
#include "model/Valvula.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace {
// The node pop-up's entries of one node class: shown, and default, only for that exact class.
// A submenu entry is shown the same way, and its first entry (PrimeraDelSubmenu) is then the
// default of the submenu instead. Classes this program does not have yet are named by none.
struct stEntradaClaseNodo {
    const char* Entrada;
    const std::type_info* Clase;
    const char* PrimeraDelSubmenu = nullptr;
};
const stEntradaClaseNodo kEntradasClaseNodo[] = {
    {"mnuSeleccionarTipoNodo", &typeid(TNodoSimple)},
    {"mnuNodoSimple", &typeid(TNodoSimple)},
    {"mnuNodoConPerdidaPresion", &typeid(TNodoPerdidaPresion)},
    {"mnuNodoExtremoInyeccion", &typeid(TNodoExtremoInyeccion)},
    {"mnuNodoPulsoPresion", &typeid(TNodoPulsoPresion)},
    {"mnuEntradaPresionEstatica", &typeid(TEntradaPresionEstatica)},
    {"mnuNodoHibrido", &typeid(TNodoHibrido)},
    {"mnuNodoCompresorTornillo", &typeid(TCompresorTornillo), "mnuDatosCompresorTornillo"},
    {"mnuNodoCompresor", &typeid(TCompresor), "mnuMapaCompresor"},
};

// Node classes whose pop-up greys "Parametric study variables...".
const std::type_info* const kSinVariablesEstudio[] = {
    &typeid(TNodoSimple), &typeid(TCompresorTornillo), &typeid(TNodoPulsoPresion), &typeid(TEntradaPresionEstatica)};

constexpr int kTextosControlValvula = 3336;
constexpr int kTextosControlValvulaMariposa = 23612;

bool EsDeClase(const TObjeto& o, const std::type_info* clase) { return clase && typeid(o) == *clase; }

// Simple nodes whose kind has no data to edit.
bool SinDatos(const TNodoSimple& n)
{
    return n.TipoObjeto == CodigoTipo::Ramificacion || n.TipoObjeto == CodigoTipo::ExtremoAnecoico ||
           n.TipoObjeto == CodigoTipo::ExtremoCerrado;
}
} // namespace

void TfrmDesk::mnuNodoBasePopup()
{
    auto* nodo = dynamic_cast<TNodoBase*>(ObjetoMenu());
    if (!nodo)
        return;
    QMenu* menu = Menu(TMenuDesk::NodoBase);
    menu->setDefaultAction(nullptr);
    for (const stEntradaClaseNodo& e : kEntradasClaseNodo) {
        const bool propia = EsDeClase(*nodo, e.Clase);
        Mostrar(e.Entrada, propia);
        if (e.PrimeraDelSubmenu)
            Entrada(e.Entrada)->menu()->setDefaultAction(propia ? Entrada(e.PrimeraDelSubmenu) : nullptr);
        else if (propia)
            menu->setDefaultAction(Entrada(e.Entrada));
    }
    if (auto* simple = dynamic_cast<TNodoSimple*>(nodo))
        Habilitar("mnuNodoSimple", !SinDatos(*simple));
    Mostrar("N7", typeid(*nodo) != typeid(TEntradaCompresor));
    Habilitar("mnuDefinirVariablesEstParametricoNodoBase",
              std::none_of(std::begin(kSinVariablesEstudio), std::end(kSinVariablesEstudio),
                           [nodo](const std::type_info* clase) { return EsDeClase(*nodo, clase); }));
    // The commands act on the selected nodes of the clicked one's exact class.
    std::vector<TObjeto*> otros;
    BuscarObjetosPorTipoExcepto<TObjeto>(otros, true, true, nodo);
    int cuenta = 0;
    for (TObjeto* o : otros) {
        if (typeid(*o) != typeid(*nodo))
            o->AsignarSeleccionado(false);
        else
            ++cuenta;
    }
    Habilitar("mnuAlinearIzqNodos", cuenta >= 1);
    Habilitar("mnuAlinearSupNodos", cuenta >= 1);
}

void TfrmDesk::mnuUnionADepositoBasePopup()
{
    auto* pulsada = dynamic_cast<TUnionADepositoBase*>(ObjetoMenu());
    if (!pulsada)
        return;
    bool principal = pulsada->ObtenerDepositoPrincipal() != nullptr;
    bool secundario = pulsada->ObtenerDepositoSecundario() != nullptr;
    Habilitar("mnuDefinirDatosUnionADepositoBase", TieneDialogoDatos(pulsada));
    Habilitar("mnuDefinirSensoresUnionADepositoBase", secundario);
    Habilitar("mnuUnionEntreDepositos", secundario);
    DeseleccionarOtrosTipos<TUnionADepositoBase>();
    std::vector<TUnionADepositoBase*> otras;
    BuscarObjetosPorTipoExcepto<TUnionADepositoBase>(otras, true, true, pulsada);
    for (TUnionADepositoBase* u : otras) {
        if (typeid(*u) != typeid(*pulsada))
            u->AsignarSeleccionado(false);
        principal = principal && u->ObtenerDepositoPrincipal();
        secundario = secundario && u->ObtenerDepositoSecundario();
    }
    Habilitar("mnuDesacoplarUnionDeDepositoPrincipal", principal);
    Habilitar("mnuDesacoplarUnionDeDepositoSec", secundario);
    // A throttle valve with links lists them with its own texts; otherwise a cam valve's links.
    auto* mariposa = dynamic_cast<TValvulaMariposa*>(pulsada);
    if (mariposa && mariposa->TieneControladores())
        SubmenuControladores("mnuDesacoplarControladoresValvula", mariposa, kTextosControlValvulaMariposa);
    else
        SubmenuControladores("mnuDesacoplarControladoresValvula", dynamic_cast<TValvula*>(pulsada), kTextosControlValvula);
}

void TfrmDesk::mnuSeleccionarTipoNodoClick()
{
    auto* nodo = dynamic_cast<TNodoSimple*>(ObjetoMenu());
    // The node-type dialog answers with its modal result: only OK changes the kinds (a
    // cancelled dialog answers mrCancel, which is not 0 either).
    if (nodo && nodo->DefinirTipo() == mrOk) {
        std::vector<TNodoSimple*> otros;
        BuscarObjetosPorTipoExcepto<TNodoSimple>(otros, true, true, nodo);
        for (TNodoSimple* o : otros)
            o->CopiarTipo(nodo);
        GuardarDeshacer(LoadStr(326));
    }
    ActualizarDibujo();
}

// The compressor's own number, not its node number.
void TfrmDesk::mnuDefinirNumIdCompresorTornilloClick()
{
    auto* compresor = dynamic_cast<TCompresorTornillo*>(ObjetoMenu());
    if (compresor && compresor->AsignarNumId(-9999))
        GuardarDeshacer(LoadStr(kNumeroManual));
}

void TfrmDesk::mnuDesacoplarTubosClick()
{
    if (ParaSeleccionados<TNodoBase>([](TNodoBase* n) { n->DesacoplarTubos(); }))
        GuardarDeshacer(LoadStr(319));
    ActualizarDibujo();
}

void TfrmDesk::mnuEliminarNodoClick()
{
    // A node's destructor may destroy other elements (an undefined node its pipes), so the
    // panel is scanned again from its end after every deletion.
    bool borrado = false;
    const auto& controles = pnlFondo->Controls();
    for (std::size_t i = controles.size(); i-- > 0;) {
        auto* nodo = dynamic_cast<TNodoBase*>(controles[i]);
        if (nodo && nodo->Seleccionado) {
            delete nodo;
            borrado = true;
            i = controles.size();
        }
    }
    if (borrado)
        GuardarDeshacer(LoadStr(320));
    ActualizarDibujo();
}

void TfrmDesk::DesacoplarUnionesSeleccionadas(bool principal)
{
    if (ParaSeleccionados<TUnionADepositoBase>([principal](TUnionADepositoBase* u) {
            if (principal)
                u->AsignarDepositoPrincipal(nullptr);
            else
                u->AsignarDepositoSecundario(nullptr);
        })) {
        GuardarDeshacer(LoadStr(390));
        ActualizarDibujo();
    }
}

void TfrmDesk::mnuDesacoplarUnionDeDepositoPrincipalClick() { DesacoplarUnionesSeleccionadas(true); }
void TfrmDesk::mnuDesacoplarUnionDeDepositoSecClick() { DesacoplarUnionesSeleccionadas(false); }
