// The frame of the check (its lists, the order of its steps, showing the result) and the steps
// on counts, limits, element numbers, owners, the cylinders' connection pattern and the kinds
// that a case file can never hold.
#include "casefile/ValidacionCaso.h"

#include "casefile/TextosValidacion.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/Desk.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace textosvalidacion;

std::vector<std::string> stResultadoValidacion::Mensajes() const
{
    std::vector<std::string> mensajes = Avisos;
    mensajes.insert(mensajes.end(), Errores.begin(), Errores.end());
    return mensajes;
}

void TValidacionCaso::Aviso(const std::string& texto) { resultado_.Avisos.push_back(M(13463) + texto); }
void TValidacionCaso::Error(const std::string& texto) { resultado_.Errores.push_back(M(13464) + texto); }

stResultadoValidacion TValidacionCaso::Validar()
{
    resultado_ = {};
    patronCilindros_ = true;
    r_ = RecogerRed(desk_);  // step 1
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
    MuestreoResultados();
    RutasMatlab();
    CiclosSinInercia();
    NodosConPocosTubos();
    OrdenarRecogida(r_);  // step 18: the steps after it see the sorted collections
    ComprobarTubos();
    Numeracion();
    VenturisYUnionesDireccionales();
    SalidaActuadoresYTuboReferencia();
    NodosCalculoIntercooler();
    InerciaTurbo();
    DiametrosReferencia();
    SensoresControlesYFracciones();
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
    if (r_.NumEjecuciones != 1)
        Error(M(6301));
    if (r_.NumMotores > 1)
        Error(M(6302));
    if (r_.Tubos.empty())
        Error(M(6303));
    if (r_.NumNodosIndefinidos > 0)
        Error(M(6304));
    if (r_.Nodos.empty())
        Error(M(6305));
}

// The plenum and branch limits are 99, as the solver's codes allow, though their texts say 9.
void TValidacionCaso::Limites()
{
    const struct {
        std::int64_t cantidad;
        std::int64_t limite;
        int mensaje;
    } limites[] = {
        {static_cast<std::int64_t>(r_.Depositos.size()), 99, 6309},
        {static_cast<std::int64_t>(r_.Cilindros.size()), 9, 6310},
        {static_cast<std::int64_t>(r_.NodosHibridos.size()), 9, 6380},
        {static_cast<std::int64_t>(r_.CompresoresTornillo.size()), 9, 6377},
        {r_.NumRamificaciones, 99, 6313},
        {r_.MaxUnionesAdmision, 9, 6314},
        {r_.MaxUnionesEscape, 9, 6315},
        {r_.NumExtremosCalcExterno, 9, 13407},
    };
    for (const auto& l : limites)
        if (l.cantidad > l.limite)
            Error(M(l.mensaje));
}

void TValidacionCaso::NumerosYPropietarios()
{
    if (r_.HayObjetoSinNumero)
        Error(M(6316));
    if (r_.HayCompresorSinNumero)
        Error(M(6316));
    if (r_.HayTurbinaSinNumero)
        Error(M(13416));
    if (!patronCilindros_)
        Error(M(6317));
    if (r_.HayUnionSinDeposito)
        Error(M(6384));
    if (r_.HayCilindroSinMotor)
        Error(M(6387));
    if (r_.HayCompresorSinTurboGrupo)
        Error(M(6388));
    if (r_.HayTurbinaSinTurboGrupo)
        Error(M(6389));
    // A connection on a cylinder must be an intake or an exhaust: the case file has no place
    // for one at the plenum location.
    for (const TCilindro* c : r_.Cilindros)
        for (const TUnionADepositoBase* u : c->Uniones())
            if (u->Ubicacion != TUnionADepositoBase::kUbicacionAdmision &&
                u->Ubicacion != TUnionADepositoBase::kUbicacionEscape)
                Error(M(7506) + N(u->NumId));
}

// Kinds that the solver's case file cannot describe: the network is refused whatever else.
void TValidacionCaso::RechazosIncondicionales()
{
    if (r_.NumEntradasCompresor > 0)
        Error(M(13448));
    if (r_.NumValvulasSwirl > 0)
        Error(M(13449));
    if (r_.NumValvulasEGR > 0)
        Error(M(13450));
    if (!r_.NodosHibridos.empty())
        Error(M(13451));
    if (!r_.ExtremosInyeccion.empty())
        Error(M(13453));
}

bool MostrarValidacionCaso(TDesk& desk)
{
    const stResultadoValidacion resultado = TValidacionCaso(desk).Validar();
    const std::vector<std::string> mensajes = resultado.Mensajes();
    if (!mensajes.empty()) {
        TfrmMostrarMensaje ventana(mensajes, platform::LoadStr(6300), desk.VentanaDialogos());
        platform::Ui().ShowModal(&ventana);
    }
    return !resultado.HayErrores();
}
