#include "model/RegistroTurbo.h"

#include <type_traits>

#include "model/Compresor.h"
#include "model/DepositoVolCte.h"
#include "model/Desk.h"
#include "model/EntradaCompresor.h"
#include "model/UnionTurbina.h"
#include "model/ReglaControlado.h"
#include "model/ReglasArrastre.h"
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
    // The group's links to its new members are drawn at once.
    desk->ActualizarDibujo();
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

TObjeto* LeerCompresor(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                       const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TCompresor(desk, stream, leidos, gestor);
}

TObjeto* LeerEntradaCompresor(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                              const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TEntradaCompresor(desk, stream, leidos, gestor);
}

// A drop of rules 4 to 6 redraws the desk: the element's old line to its former group must go
// from the background.
stResultadoSoltar Cambiado(TObjeto* t)
{
    t->ObtenerDesk()->ActualizarDibujo();
    return {true, kPasoEnlazar};
}

// Rules 4 and 6: a compressor or a turbine dropped on a turbo group that has none joins it;
// one that belongs to another group asks first (message 410 or 411).
template <class T>
bool GrupoOcupado(const TTurboGrupo* g)
{
    if constexpr (std::is_same_v<T, TTurbina>)
        return g->ObtenerTurbina();
    else
        return g->ObtenerCompresor();
}

template <class T>
const char* AceptaEnGrupo(TObjeto*, TObjeto* t)
{
    return GrupoOcupado<T>(static_cast<TTurboGrupo*>(t)) ? nullptr : "ADD_UNION";
}

template <class T, int kPregunta>
stResultadoSoltar SoltarEnGrupo(TObjeto* s, TObjeto* t, int, int)
{
    auto* elemento = static_cast<T*>(s);
    if (elemento->ObtenerTurboGrupo() &&
        MessageBox(LoadStr(kPregunta), LoadStr(405), MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) != IDYES)
        return {};
    elemento->AsignarTurboGrupo(static_cast<TTurboGrupo*>(t));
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

} // namespace

void RegistrarTurbo()
{
    RegistrarReglaArrastre({4, EsDeClase<TCompresor>, EsDeClase<TTurboGrupo>, AceptaEnGrupo<TCompresor>,
                            SoltarEnGrupo<TCompresor, 410>});
    RegistrarReglaArrastre({5, EsDeClase<TCompresor>, EsDeClase<TDepositoVolCte>, AceptaCompresorEnDeposito,
                            SoltarCompresorEnDeposito});
    RegistrarReglaArrastre({6, EsDeClase<TTurbina>, EsDeClase<TTurboGrupo>, AceptaEnGrupo<TTurbina>,
                            SoltarEnGrupo<TTurbina, 411>});
    RegistrarReglasControlado<TTurbina>();
    RegistrarReglasControlado<TTurboGrupo>();
    RegistrarClase(TTurbina::kTipo, NuevaTurbina, LeerTurbina, UnionesTurbina);
    RegistrarClase(TTurbina::kTipoTwin, NuevaTurbina, nullptr, UnionesTurbinaTwin);
    RegistrarClase(TTurboGrupo::kTipo, NuevoTurboGrupo, LeerTurboGrupo, PreguntarCompresorYTurbina);
    RegistrarClase(TCompresor::kTipo, NuevoCompresor, LeerCompresor);
    RegistrarClase(TEntradaCompresor::kTipo, nullptr, LeerEntradaCompresor);
    RegistrarUnionesTurbina();
}
