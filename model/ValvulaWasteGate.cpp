#include "model/ValvulaWasteGate.h"

#include "model/DepositoBase.h"
#include "model/FabricasUnion.h"
#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionWasteGate = 1;
// "a point of the control pipe lies on it, within its length"
constexpr int kMotivoDistancia = 32208;

// The 52 bytes of the data block; the actuation is stored as a 32-bit slot.
template <class Campos, class Datos>
void CamposDatos(Campos&& c, Datos& d)
{
    c(d.IdTuboControl, d.DistanciaExtremoIzquierdo, d.PresionControl, d.CoefC1, d.CoefC2, d.MasaPartesMoviles,
      d.AmortiguamientoMuelle, d.ConstanteMuelle, d.PrecargaMuelle, d.AreaDiafragma, d.AreaPlato, d.Diametro,
      d.TipoActuacion, kRelleno);
}
} // namespace

TValvulaWasteGate::TValvulaWasteGate(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                                     TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    Recolocar();
}

TValvulaWasteGate::TValvulaWasteGate(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                                     const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    try {
        if (stream.ReadInt32() != kVersionWasteGate)
            throw Exception(LoadStr(6604));
        TLectorCampos leer(stream);
        CamposDatos(leer, Datos);
        leer(ResInstantWasteGate.Obtener, ResInstantWasteGate.Levantamiento);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

std::string TValvulaWasteGate::ObtenerNombreTipo() { return "VALVULA_WASTEGATE"; }

void TValvulaWasteGate::Recolocar()
{
    TUnionADepositoBase::Recolocar();
    if (ResInstantWasteGate.Obtener)
        DibujarIconoResultados();
}

void TValvulaWasteGate::ObtenerTextoAyuda()
{
    std::string texto = LoadStr(3501) + ": " + IntToStr(Desk->ObtenerNumeroTubo(Datos.IdTuboControl)) + "\n";
    texto += LoadStr(3513) + ": ";
    // A stored value outside the list shows the line without a text.
    if (Datos.TipoActuacion == 0)
        texto += LoadStr(3527) + "\n";
    else if (Datos.TipoActuacion == 1)
        texto += LoadStr(3528) + "\n";
    SetHint(texto);
}

void TValvulaWasteGate::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionWasteGate);
    TEscritorCampos escribir(stream);
    CamposDatos(escribir, Datos);
    escribir(ResInstantWasteGate.Obtener, ResInstantWasteGate.Levantamiento);
}

void TValvulaWasteGate::CopiarDatos(TObjeto* objeto)
{
    auto* otra = dynamic_cast<TValvulaWasteGate*>(objeto);
    if (!otra || otra == this)
        return;
    IdTipo = otra->IdTipo;
    Datos = otra->Datos;
}

void TValvulaWasteGate::SeguirIdRenovado(TClaseIdEnlace clase, std::int32_t anterior, std::int32_t nuevo)
{
    if (clase == TClaseIdEnlace::Tubo && Datos.IdTuboControl == anterior)
        AsignarTuboControl(nuevo);
}

void RegistrarValvulasWasteGate()
{
    RegistrarClase(TValvulaWasteGate::kTipo, NuevaUnionADeposito<TValvulaWasteGate>, LeerUnionADeposito<TValvulaWasteGate>);
    RegistrarUnionADeposito(TValvulaWasteGate::kTipo, UnionEnDeposito<TValvulaWasteGate>);
}

// The data dialog: where it reads its control pipe, its moving parts and its sizes; a new valve
// keeps its sizes at 0 until they are given.
TTubo* TValvulaWasteGate::TuboControl() const
{
    if (Datos.IdTuboControl == 0)
        return nullptr;
    for (TObjeto* o : Desk->Objetos())
        if (auto* t = dynamic_cast<TTubo*>(o); t && t->IdTubo == Datos.IdTuboControl)
            return t;
    return nullptr;
}

stRangoValido TValvulaWasteGate::RangoDistancia(const TTubo* tubo)
{
    if (!tubo)
        return magnitud::kDistancia;
    stRangoValido rango = ConMaximo(magnitud::kDistancia, tubo->ObtenerLongitudEscrita() * 1000.0L, false);
    rango.Motivo = kMotivoDistancia;
    return rango;
}

stFilasLimitadas TValvulaWasteGate::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13530, NumId};
    TTubo* tubo = TuboControl();
    f.Fila(3502, Datos.DistanciaExtremoIzquierdo, RangoDistancia(tubo), 1000.0L).Sobre(tubo);
    f.Libre(3503, Datos.PresionControl, "a pressure the actuator compares with, which may be given over the ambient");
    f.Libre(3504, Datos.CoefC1, "a coefficient of the fitted discharge law, whose fit gives its sign");
    f.Libre(3505, Datos.CoefC2, "a coefficient of the fitted discharge law, whose fit gives its sign");
    // The moving parts are moved by the forces over their mass; the control pressure moves them
    // through the diaphragm, and the gas leaves through the valve's bore.
    f.Fila(3506, Datos.MasaPartesMoviles, kMasaPropia, 1000.0L);
    f.Fila(3507, Datos.AmortiguamientoMuelle, kNoNegativa);
    f.Fila(3508, Datos.ConstanteMuelle, kNoNegativa);
    f.Libre(3509, Datos.PrecargaMuelle, "a spring may be preloaded to hold the valve open or closed");
    f.Fila(3510, Datos.AreaDiafragma, kArea, 10000.0L);
    f.Fila(3511, Datos.AreaPlato, kMedidaOpcional, 10000.0L);
    f.Fila(3512, Datos.Diametro, kDiametro, 1000.0L);
    // The pressure in the volume opens the valve, or closes it.
    f.Eleccion(3513, Datos.TipoActuacion, {0, 1});
    return f;
}
