// The turbocharger's pop-up entries: the turbo group's pop-up, the compressor's submenu of the
// node pop-up, the turbine's submenu of the plenum pop-up, and their commands.
#include <algorithm>

#include "model/Compresor.h"
#include "model/DepositoVolCte.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace {
// The texts of a controller link's caption in the turbine's and the turbo group's messages.
constexpr int kTextosControlTurbina = 19157;
constexpr int kTextosControlTurboGrupo = 13512;

bool TienePlenum(const TCompresor* c) { return c->ObtenerDeposito1() || c->ObtenerDeposito2(); }
} // namespace

void TfrmDesk::mnuTurboGrupoPopup()
{
    DeseleccionarOtrosTipos<TTurboGrupo>();
    SubmenuControladores("mnuDesacoplarControladoresTurboGrupo", dynamic_cast<TTurboGrupo*>(ObjetoMenu()),
                         kTextosControlTurboGrupo);
}

void TfrmDesk::mnuNodoCompresorClick()
{
    std::vector<TCompresor*> c;
    BuscarObjetosPorTipo<TCompresor>(c, true, true);
    const bool conPlenum = std::any_of(c.begin(), c.end(), TienePlenum);
    Mostrar("mnuDesacoplarCompresorDeDepositos", conPlenum);
    Mostrar("mnuInvertirDepositosCompresor", conPlenum);
    Mostrar("mnuDefinirRotorEstatorCompresor",
            std::any_of(c.begin(), c.end(), [](const TCompresor* x) { return x->EntreRotorYEstator(); }));
    Habilitar("mnuMapaCompresor", c.size() < 2);
    Habilitar("mnuDefinirNumIdCompresor", c.size() < 2);
    Habilitar("mnuDesacoplarCompresorDeTurboGrupo",
              std::all_of(c.begin(), c.end(), [](const TCompresor* x) { return x->ObtenerTurboGrupo(); }));
}

void TfrmDesk::mnuTurbinaClick()
{
    std::vector<TTurbina*> t;
    BuscarObjetosPorTipo<TTurbina>(t, true, true);
    Habilitar("mnuRendTurbina", std::none_of(t.begin(), t.end(), [](const TTurbina* x) {
                  return x->Tipo == 1 || x->Datos.ModoRendimiento == 0;
              }));
    Habilitar("mnuDesacoplarTurbinaDeTurboGrupo",
              std::all_of(t.begin(), t.end(), [](const TTurbina* x) { return x->ObtenerTurboGrupo(); }));
    // A clicked turbine offers its controller links, even when it has none.
    auto* pulsada = dynamic_cast<TTurbina*>(ObjetoMenu());
    Habilitar("mnuDesacoplarControladoresTurbina", pulsada != nullptr);
    if (pulsada)
        ConstruirSubmenuControladores("mnuDesacoplarControladoresTurbina", pulsada->ObtenerControladores(),
                                      kTextosControlTurbina, [](TObjeto* o, std::int32_t i) {
                                          if (auto* e = dynamic_cast<TTurbina*>(o))
                                              e->DesacoplarControlador(i);
                                      });
}

void TfrmDesk::mnuEliminarTurboGrupoClick() { EliminarSeleccionados<TTurboGrupo>(351); }

// Leaving a group or a plenum redraws the desk, so that no line to the former partner stays on
// the background.
void TfrmDesk::mnuDesacoplarCompresorDeTurboGrupoClick()
{
    ParaSeleccionados<TCompresor>([](TCompresor* c) { c->AsignarTurboGrupo(nullptr); });
    GuardarDeshacer(LoadStr(398));
    ActualizarDibujo();
}

void TfrmDesk::mnuDesacoplarTurbinaDeTurboGrupoClick()
{
    ParaSeleccionados<TTurbina>([](TTurbina* t) { t->AsignarTurboGrupo(nullptr); });
    GuardarDeshacer(LoadStr(389));
    ActualizarDibujo();
}

void TfrmDesk::mnuDesacoplarCompresorDeDepositosClick()
{
    ParaSeleccionados<TCompresor>([](TCompresor* c) {
        c->AsignarDeposito1(nullptr);
        c->AsignarDeposito2(nullptr);
    });
    GuardarDeshacer(LoadStr(13041));
    ActualizarDibujo();
}

void TfrmDesk::mnuDesacoplarCompresorDeDepositoClick()
{
    ParaSeleccionados<TDepositoVolCte>([](TDepositoVolCte* d) {
        TCompresor* c = d->Compresor;
        if (!c)
            return;
        if (c->ObtenerDeposito1() == d)
            c->AsignarDeposito1(nullptr);
        else if (c->ObtenerDeposito2() == d)
            c->AsignarDeposito2(nullptr);
    });
    GuardarDeshacer(LoadStr(13043));
    ActualizarDibujo();
}

void TfrmDesk::mnuInvertirDepositosCompresorClick()
{
    // Both sides are cleared before either is set, so that the plenum's link ends on the
    // compressor whichever side it was on.
    ParaSeleccionados<TCompresor>([](TCompresor* c) {
        if (!TienePlenum(c))
            return;
        TDepositoBase* primero = c->ObtenerDeposito1();
        TDepositoBase* segundo = c->ObtenerDeposito2();
        c->AsignarDeposito1(nullptr);
        c->AsignarDeposito2(nullptr);
        c->AsignarDeposito1(segundo);
        c->AsignarDeposito2(primero);
    });
    GuardarDeshacer(LoadStr(13042));
    ActualizarDibujo();
}

// Their own numbers, not their element numbers.
void TfrmDesk::mnuDefinirNumIdCompresorClick()
{
    auto* c = dynamic_cast<TCompresor*>(ObjetoMenu());
    if (c && c->AsignarNumId(-9999))
        GuardarDeshacer(LoadStr(kNumeroManual));
}

void TfrmDesk::mnuDefinirNumIdTurbinaClick()
{
    auto* t = dynamic_cast<TTurbina*>(ObjetoMenu());
    if (t && t->AsignarNumId(-9999))
        GuardarDeshacer(LoadStr(kNumeroManual));
}
