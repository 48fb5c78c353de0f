#include "model/RegistroTurbo.h"

#include "model/Compresor.h"
#include "model/DepositoVolCte.h"
#include "model/Desk.h"
#include "model/EntradaCompresor.h"
#include "model/EstatorTurbina.h"
#include "model/ReglaControlado.h"
#include "model/ReglasArrastre.h"
#include "model/RotorTurbina.h"
#include "model/TiposObjeto.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

// A turbine's connections: its stators on the left border, then its rotor on the right.
void CrearUnionesTurbina(TTurbina* turbina, int estatores)
{
    for (int i = 0; i < estatores; ++i)
        turbina->CrearUnionADeposito(TEstatorTurbina::kTipo, TUnionADepositoBase::kLadoIzquierdo,
                                     TUnionADepositoBase::kUbicacionDeposito);
    turbina->CrearUnionADeposito(TRotorTurbina::kTipo, TUnionADepositoBase::kLadoDerecho,
                                 TUnionADepositoBase::kUbicacionDeposito);
}

TObjeto* NuevaTurbina(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TTurbina(desk, nullptr, x, y, 0);
}

void UnionesTurbina(TDesk*, TObjeto* nuevo) { CrearUnionesTurbina(static_cast<TTurbina*>(nuevo), 1); }
void UnionesTurbinaTwin(TDesk*, TObjeto* nuevo) { CrearUnionesTurbina(static_cast<TTurbina*>(nuevo), 2); }

TObjeto* LeerTurbina(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                     const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TTurbina(desk, stream, gestor, leidos);
}

TObjeto* NuevoTurboGrupo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TTurboGrupo(desk, x, y);
}

// On Yes the group gets a compressor and a turbine with its connections, both placed below it.
void PreguntarCompresorYTurbina(TDesk* desk, TObjeto* nuevo)
{
    auto* grupo = static_cast<TTurboGrupo*>(nuevo);
    if (MessageBox(LoadStr(408), "", MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL) != IDYES)
        return;
    new TCompresor(desk, 0, 0, grupo);
    CrearUnionesTurbina(new TTurbina(desk, grupo, 0, 0, 0), 1);
}

TObjeto* LeerTurboGrupo(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                        const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TTurboGrupo(desk, stream, gestor);
}

TObjeto* NuevoCompresor(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TCompresor(desk, x, y, nullptr);
}

TObjeto* LeerCompresor(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*,
                       const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TCompresor(desk, stream, leidos);
}

TObjeto* LeerEntradaCompresor(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*,
                              const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TEntradaCompresor(desk, stream, leidos);
}

// A drop of rules 4 to 6 saves no undo snapshot, but the project changed, and the desk is
// redrawn: the element's old line to its former group must go from the background.
stResultadoSoltar Cambiado(TObjeto* t)
{
    t->ObtenerDesk()->ActualizarDibujo();
    return {true, 0};
}

// Whether the user goes on when the element leaves another group (message 410 or 411).
bool ConfirmarCambioGrupo(bool tieneGrupo, int mensaje)
{
    return !tieneGrupo || MessageBox(LoadStr(mensaje), LoadStr(405), MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) == IDYES;
}

// Rule 4: a compressor dropped on a turbo group without one joins it.
const char* AceptaCompresorEnGrupo(TObjeto*, TObjeto* t)
{
    return static_cast<TTurboGrupo*>(t)->ObtenerCompresor() ? nullptr : "ADD_UNION";
}

stResultadoSoltar SoltarCompresorEnGrupo(TObjeto* s, TObjeto* t, int, int)
{
    auto* compresor = static_cast<TCompresor*>(s);
    if (!ConfirmarCambioGrupo(compresor->ObtenerTurboGrupo() != nullptr, 410))
        return {};
    compresor->AsignarTurboGrupo(static_cast<TTurboGrupo*>(t));
    return Cambiado(t);
}

// Rule 5: a compressor without an inlet dropped on a plain plenum takes it as its first plenum,
// or as its second while it has no pipe.
const char* AceptaCompresorEnDeposito(TObjeto* s, TObjeto*)
{
    auto* c = static_cast<TCompresor*>(s);
    if (c->ObtenerEntrada())
        return nullptr;
    const bool libre = !c->ObtenerDeposito1() || (!c->ObtenerDeposito2() && c->ContarTubos() == 0);
    return libre ? "DEFDEPOSITO" : nullptr;
}

stResultadoSoltar SoltarCompresorEnDeposito(TObjeto* s, TObjeto* t, int, int)
{
    auto* compresor = static_cast<TCompresor*>(s);
    auto* deposito = static_cast<TDepositoBase*>(t);
    if (!compresor->ObtenerDeposito1())
        compresor->AsignarDeposito1(deposito);
    else if (!compresor->ObtenerDeposito2())
        compresor->AsignarDeposito2(deposito);
    return Cambiado(t);
}

// Rule 6: a turbine dropped on a turbo group without one joins it.
const char* AceptaTurbinaEnGrupo(TObjeto*, TObjeto* t)
{
    return static_cast<TTurboGrupo*>(t)->ObtenerTurbina() ? nullptr : "ADD_UNION";
}

stResultadoSoltar SoltarTurbinaEnGrupo(TObjeto* s, TObjeto* t, int, int)
{
    auto* turbina = static_cast<TTurbina*>(s);
    if (!ConfirmarCambioGrupo(turbina->ObtenerTurboGrupo() != nullptr, 411))
        return {};
    turbina->AsignarTurboGrupo(static_cast<TTurboGrupo*>(t));
    return Cambiado(t);
}

} // namespace

void RegistrarTurbo()
{
    RegistrarReglaArrastre({4, EsDeClase<TCompresor>, EsDeClase<TTurboGrupo>, AceptaCompresorEnGrupo,
                            SoltarCompresorEnGrupo});
    RegistrarReglaArrastre({5, EsDeClase<TCompresor>, EsDeClase<TDepositoVolCte>, AceptaCompresorEnDeposito,
                            SoltarCompresorEnDeposito});
    RegistrarReglaArrastre({6, EsDeClase<TTurbina>, EsDeClase<TTurboGrupo>, AceptaTurbinaEnGrupo,
                            SoltarTurbinaEnGrupo});
    RegistrarReglasControlado<TTurbina>();
    RegistrarReglasControlado<TTurboGrupo>();
    RegistrarClase(TTurbina::kTipo, NuevaTurbina, LeerTurbina, UnionesTurbina);
    RegistrarClase(TTurbina::kTipoTwin, NuevaTurbina, nullptr, UnionesTurbinaTwin);
    RegistrarClase(TTurboGrupo::kTipo, NuevoTurboGrupo, LeerTurboGrupo, PreguntarCompresorYTurbina);
    RegistrarClase(TCompresor::kTipo, NuevoCompresor, LeerCompresor);
    RegistrarClase(TEntradaCompresor::kTipo, nullptr, LeerEntradaCompresor);
    RegistrarEstatorTurbina();
    RegistrarRotorTurbina();
}
