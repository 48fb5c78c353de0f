// The frame of the check (its lists and the order of its steps) and the steps
// on counts, limits, element numbers, owners, the cylinders' connection pattern and the kinds
// that a case file can never hold.
#include "casefile/ValidacionCaso.h"

#include <algorithm>

#include "casefile/TextosValidacion.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Turbina.h"
#include "model/Desk.h"
#include "platform/Messages.h"

using namespace textosvalidacion;

std::vector<std::string> stResultadoValidacion::Mensajes() const
{
    std::vector<std::string> mensajes = Avisos;
    mensajes.insert(mensajes.end(), Errores.begin(), Errores.end());
    return mensajes;
}

void TValidacionCaso::Aviso(const std::string& texto) { resultado_.Avisos.push_back(M(13463) + texto); }
void TValidacionCaso::Error(const std::string& texto) { resultado_.Errores.push_back(M(13464) + texto); }

namespace {
void AnadirUnaVez(std::vector<std::string>& lista, const std::string& linea)
{
    if (std::find(lista.begin(), lista.end(), linea) == lista.end())
        lista.push_back(linea);
}
} // namespace

void TValidacionCaso::ErrorDe(TObjeto& elemento, const std::string& falta)
{
    AnadirUnaVez(resultado_.Errores, M(13464) + SobreElemento(nombres_.Nombre(elemento), falta));
}

void TValidacionCaso::AvisoDe(TObjeto& elemento, const std::string& falta)
{
    AnadirUnaVez(resultado_.Avisos, M(13463) + SobreElemento(nombres_.Nombre(elemento), falta));
}

void TValidacionCaso::ErroresSi(std::initializer_list<stCondicion> condiciones)
{
    for (const stCondicion& c : condiciones)
        if (c.Cumplida)
            Error(M(c.Mensaje));
}

stResultadoValidacion TValidacionCaso::Validar()
{
    resultado_ = {};
    patronCilindros_ = true;
    filasDichas_.clear();
    r_ = RecogerRed(desk_);  // step 1
    nombres_ = TNombresElementos(r_);
    PatronCilindros();
    PresionCompresores();
    PresionPorTipoConducto();
    DiametroValvulas();
    ControlVelocidadValvulas();
    Recuentos();
    Limites();
    NumerosYPropietarios();
    TubosSinTramos();
    TurboGrupos();
    MotorYOrdenEncendido();
    PermisosCalcExternos();
    RutasMatlab();
    TextoAdicional();
    CiclosSinInercia();
    NodosConPocosTubos();
    OrdenarRecogida(r_);  // step 18: the steps after it see the sorted collections
    ComprobarTubos();
    Numeracion();
    VenturisYUnionesDireccionales();
    SalidaActuadoresYTuboReferencia();
    NodosCalculoIntercooler();
    DiametrosReferencia();
    SensoresControlesYFracciones();
    ValoresImposibles();
    MapasUtilizables();
    RechazosIncondicionales();
    return resultado_;  // step 28, joining and showing, is the caller's
}

// Two cylinders match when they have as many connections and the connections' type codes
// match place by place; an external-calculation node (38) matches any kind.
void TValidacionCaso::PatronCilindros()
{
    constexpr std::int16_t kNodoCalcExterno = 38;
    if (r_.Cilindros.size() < 2)
        return;
    const TCilindro* referencia = r_.Cilindros.front();
    for (std::size_t i = 1; i < r_.Cilindros.size(); ++i) {
        const TCilindro* c = r_.Cilindros[i];
        if (c->ContarUniones() != referencia->ContarUniones()) {
            patronCilindros_ = false;
            return;
        }
        for (std::size_t k = 0; k < c->Uniones().size(); ++k) {
            const std::int16_t a = c->Uniones()[k]->TipoObjeto, b = referencia->Uniones()[k]->TipoObjeto;
            if (a != b && a != kNodoCalcExterno && b != kNodoCalcExterno) {
                patronCilindros_ = false;
                break;
            }
        }
    }
}

void TValidacionCaso::Recuentos()
{
    ErroresSi({
        {r_.NumEjecuciones != 1, 6301},
        {r_.NumMotores > 1, 6302},
        {r_.Tubos.empty(), 6303},
        {r_.NumNodosIndefinidos > 0, 6304},
        {r_.Nodos.empty(), 6305},
    });
}

// The plenum and branch limits are 99, as the solver's codes allow, though their texts say 9.
void TValidacionCaso::Limites()
{
    ErroresSi({
        {r_.Depositos.size() > 99, 6309},
        {r_.Cilindros.size() > 9, 6310},
        {r_.NodosHibridos.size() > 9, 6380},
        {r_.CompresoresTornillo.size() > 9, 6377},
        {r_.NumRamificaciones > 99, 6313},
        {r_.MaxUnionesAdmision > 9, 6314},
        {r_.MaxUnionesEscape > 9, 6315},
        {r_.NumExtremosCalcExterno > 9, 13407},
    });
}

// The numbers missing are said once for the whole network (one numbering gives them all); an
// element without the plenum, engine or turbo group it belongs to is named.
void TValidacionCaso::NumerosYPropietarios()
{
    ErroresSi({
        {r_.HayObjetoSinNumero, 6316},
        {r_.HayCompresorSinNumero, 6316},
        {r_.HayTurbinaSinNumero, 13416},
        {!patronCilindros_, 6317},
    });
    for (TObjeto* o : r_.Objetos)
        if (auto* u = dynamic_cast<TUnionADepositoBase*>(o); u && !u->ObtenerDepositoPrincipal())
            ErrorDe(*u, M(30874));
    for (TCilindro* c : r_.Cilindros)
        if (!c->ObtenerMotor())
            ErrorDe(*c, M(30875));
    for (TCompresor* c : r_.Compresores)
        if (!c->ObtenerTurboGrupo())
            ErrorDe(*c, M(30876));
    for (TTurbina* t : r_.Turbinas)
        if (!t->ObtenerTurboGrupo())
            ErrorDe(*t, M(30876));
    // A connection on a cylinder must be an intake or an exhaust: the case file has no place
    // for one at the plenum location.
    for (const TCilindro* c : r_.Cilindros)
        for (TUnionADepositoBase* u : c->Uniones())
            if (u->Ubicacion != TUnionADepositoBase::kUbicacionAdmision &&
                u->Ubicacion != TUnionADepositoBase::kUbicacionEscape)
                ErrorDe(*u, M(30983));
}

// Kinds that the solver's case file cannot describe: the network is refused whatever else.
void TValidacionCaso::RechazosIncondicionales()
{
    ErroresSi({
        {r_.NumEntradasCompresor > 0, 13448},
        {r_.NumValvulasSwirl > 0, 13449},
        {r_.NumValvulasEGR > 0, 13450},
        {!r_.NodosHibridos.empty(), 13451},
        {!r_.ExtremosInyeccion.empty(), 13453},
    });
}
