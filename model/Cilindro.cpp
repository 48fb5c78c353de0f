/*
 * Builds, reads, draws and saves the cylinders of an engine. Construction has two stages: the
 * shared constructor sets or reads the common data and joins the engine, then the constructor of
 * the kind reads its own section, if there is a stream, and calls CompletarConstruccion, before
 * which Recolocar draws nothing. Cylinder and engine refer to each other, so joining, leaving and
 * destruction must inform both. Guardar writes the newest layout, while LeerSeccion takes versions
 * 1 to 9 and brings older request bytes into the present order.
 */
#include "model/Cilindro.h"

#include <algorithm>
#include <cstddef>

#include "model/LecturaEscritura.h"
#include "model/Leidos.h"
#include "model/Motor.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "model/Desk.h"

using namespace platform;

namespace {

// Guardar stamps this number and LeerSeccion refuses a higher one. A change to the stored fields
// needs a new number and a branch in the reader for the old layout.
constexpr std::int32_t kVersionCilindro = 9;
constexpr std::int32_t kVersionClase = 1;

// The instantaneous requests of a version, brought up the chain of layouts 22 -> 23 -> 29 ->
// 30 (version 7) -> current. A byte taken from past a shorter layout's end is zero.
std::array<std::uint8_t, kNumResInstantCilindro> LeerResInstant(Stream& stream, std::int32_t version)
{
    if (version >= 8)
        return LeerBytes<30>(stream);
    std::vector<std::uint8_t> b;
    if (version <= 3) {
        const auto b23 = LeerBytes(stream, version == 1 ? 22 : 23);
        // Each triple is destination, source, count: {22, 16, 7} fills 22 to 28 from 16 to 22. The
        // old wall temperatures, bytes 13, 14 and 15, land on 13, 16 and 19, and the last
        // conversion moves them to 15, 18 and 21, the inner temperatures of cylinder, piston and
        // head. Version 1 lacks byte 22, so its kResInstantPar request ends as 0.
        const auto b29 = Convertir<29>(b23, {{0, 0, 14}, {16, 14, 1}, {19, 15, 1}, {22, 16, 7}});
        b.assign(b29.begin(), b29.end());
    } else {
        b = LeerBytes(stream, version <= 6 ? 29 : 30);
    }
    // Old bytes 25 and 26 are dropped. A 29-byte layout has no byte 29, so request 27 comes out as
    // 0.
    return Convertir<30>(b, {{0, 0, 12}, {12, 22, 2}, {14, 12, 10}, {24, 24, 1}, {25, 28, 1}, {26, 27, 1},
                             {27, 29, 1}});
}

// The mean requests of a version, up the chain 17 -> 23 -> 24 -> 25 (version 7) -> current.
std::array<std::uint8_t, kNumResMediosCilindro> LeerResMedios(Stream& stream, std::int32_t version)
{
    if (version >= 8)
        return LeerBytes<28>(stream);
    std::vector<std::uint8_t> b;
    if (version <= 3) {
        const auto b23 = Convertir<23>(LeerBytes(stream, 17), {{0, 0, 14}, {16, 14, 1}, {19, 15, 1}, {22, 16, 1}});
        b.assign(b23.begin(), b23.end());
    } else {
        b = LeerBytes(stream, version == 4 ? 23 : version <= 6 ? 24 : 25);
    }
    // Requests 4 to 21 come from old bytes 7 to 24; old bytes 4 to 6 are dropped, and 22 to 27
    // have no source in the old layouts.
    return Convertir<28>(b, {{0, 0, 4}, {4, 7, 18}});
}

// The engine the cylinder names: among the elements read so far, the last engine with the key.
TMotor* BuscarMotor(const std::vector<TObjeto*>& leidos, std::int32_t clave)
{
    // An element of another kind with the same key does not end the search, and null entries are
    // skipped.
    for (auto it = leidos.rbegin(); it != leidos.rend(); ++it)
        if (*it && (*it)->IdPersistente == clave)
            if (auto* motor = dynamic_cast<TMotor*>(*it))
                return motor;
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TCilindro.

TCilindro::TCilindro(TDesk* desk, TMotor* motor, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TDepositoBase(desk, x, y, tipo)
{
    FinalizarConstruccion();
    // The id is drawn before joining, because the engine's firing order names its cylinders by it.
    IdCilindro = Desk->ObtenerNuevoIdTipo();
    QPoint p(0, 0);
    if (motor)
        p = motor->AnadirCilindro(this);
    // (0, 0) stands for no position given. Without an engine p is (0, 0) too, so the cylinder
    // stays there; one created at (120, 80) keeps that place whatever the engine returned.
    if (x == 0 && y == 0)
        SetBounds(p.x(), p.y(), Width(), Height());
}

TCilindro::TCilindro(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos,
                     std::int16_t tipo)
    : TDepositoBase(desk, stream, tipo)
{
    FinalizarConstruccion();
    try {
        LeerSeccion(stream, gestor, leidos);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

TCilindro::~TCilindro()
{
    // The engine lists its cylinders by pointer, so it has to drop this one before the object is
    // gone.
    if (motor_)
        motor_->QuitarCilindro(this);
}

void TCilindro::LeerSeccion(Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionCilindro)
        throw Exception(LoadStr(6604));
    IdCilindro = stream.ReadInt32();
    const std::int32_t claveMotor = stream.ReadInt32();
    Desfase = stream.ReadFloat();
    SensoresDefinidos = stream.ReadBool();

    Sensores = {};
    // Versions 1 and 2 hold two activation flags, 3 to 5 two whole sensors, and later ones four.
    // Sensors not read keep the defaults set above.
    if (version <= 2) {
        Sensores[0].Activado = stream.ReadBool();
        Sensores[1].Activado = stream.ReadBool();
    } else {
        const std::size_t n = version <= 5 ? 2 : 4;
        for (std::size_t i = 0; i < n; ++i)
            Sensores[i] = LeerSensor(stream);
    }

    ObtenerResInstant = stream.ReadBool();
    ObtenerResMedios = stream.ReadBool();
    ResInstant = LeerResInstant(stream, version);
    ResMedios = LeerResMedios(stream, version);
    if (version >= 9)
        controladores_.Leer(stream, gestor);

    // The link is made last: if an earlier read throws, the constructor has not finished and the
    // destructor will not run, so no engine may hold this cylinder yet.
    TMotor* motor = gestor ? EnlaceLeido<TMotor>(leidos, gestor, claveMotor) : BuscarMotor(leidos, claveMotor);
    if (motor)
        motor->AnadirCilindro(this);  // the cylinder keeps its stored place
}

void TCilindro::LeerSeccionClase(Stream& stream, int nombreClase)
{
    try {
        stream.ReadInt32();
    } catch (const Exception& e) {
        RaiseWithTrail(e, nombreClase);
    }
}

void TCilindro::CompletarConstruccion()
{
    construido_ = true;
    Recolocar();
}

void TCilindro::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::Cilindro); }

stFilasLimitadas TCilindro::FilasLimitadas()
{
    stFilasLimitadas f{13544, NumId};
    f.Libre(32206, Desfase, "a crank angle, before or after the first cylinder's");
    AnadirSensores(FilasSensores(f), Sensores.data(), Sensores.size());
    FilaVariablesControladas(f, {kVariableMasaCombustible});
    return f;
}

void TCilindro::Recolocar()
{
    // Joining an engine during construction can already lead here, through AsignarMotor. Those
    // calls are dropped, and CompletarConstruccion makes the first drawing.
    if (!construido_)
        return;
    TDepositoBase::Recolocar();
    if (ObtenerResInstant || ObtenerResMedios)
        DibujarIconoResultados();
    if (!motor_)
        DibujarIconoAviso();
    if (!controladores_.Vacia())
        DibujarIconoControlado();
}

void TCilindro::ObtenerTextoAyuda() { SetHint(""); }

void TCilindro::Guardar(Stream& stream)
{
    // The fields follow the order in which LeerSeccion reads them. Key 0 stands for no engine, and
    // all four sensors are written whether defined or not.
    TDepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionCilindro);
    stream.WriteInt32(IdCilindro);
    stream.WriteInt32(motor_ ? motor_->IdPersistente : 0);
    stream.WriteFloat(Desfase);
    stream.WriteBool(SensoresDefinidos);
    for (const stSensorDepositoBase& s : Sensores)
        EscribirSensor(stream, s);
    stream.WriteBool(ObtenerResInstant);
    stream.WriteBool(ObtenerResMedios);
    stream.WriteBuffer(ResInstant.data(), ResInstant.size());
    stream.WriteBuffer(ResMedios.data(), ResMedios.size());
    controladores_.Guardar(stream);
}

void TCilindro::AgregarUnion(TUnionADepositoBase* u)
{
    if (!u)
        return;
    // A connection already placed at intake or exhaust goes straight to the volume base. Otherwise
    // the location is settled first, so the base does not receive one without it.
    if (u->Ubicacion != TUnionADepositoBase::kUbicacionAdmision &&
        u->Ubicacion != TUnionADepositoBase::kUbicacionEscape) {
        std::uint8_t ubicacion = TUnionADepositoBase::kUbicacionAdmision;
        if (!Desk->PedirUbicacion(ubicacion))
            return;
        u->AsignarUbicacion(ubicacion);
    }
    TDepositoBase::AgregarUnion(u);
}

void TCilindro::AsignarMotor(TMotor* motor)
{
    // This also ends the mutual calls: motor_ is set before AnadirCilindro, so a call back from
    // the engine with the same pointer returns here.
    if (motor == motor_)
        return;
    if (motor_)
        motor_->QuitarCilindro(this);
    motor_ = motor;
    if (motor_) {
        const auto& otros = motor_->Cilindros();
        // Link ids must differ within an engine, or its firing order would be ambiguous. If the
        // engine holds 4 and 7, a cylinder arriving with 7 gets a new id, while one with 9 keeps
        // its own.
        if (std::any_of(otros.begin(), otros.end(), [this](const TCilindro* c) { return c->IdCilindro == IdCilindro; }))
            IdCilindro = Desk->ObtenerNuevoIdTipo();
        motor_->AnadirCilindro(this);
    }
    Recolocar();
}

void TCilindro::AsignarNuevoId() { IdCilindro = Desk->ObtenerNuevoIdTipo(); }

void TCilindro::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    TDepositoBase::ObjetosReferidos(referidos);
    if (motor_)
        referidos.push_back(motor_);
    controladores_.AnadirPuertos(referidos);
}

void TCilindro::RenovarIdUnico()
{
    // The old id is kept because AsignarNuevoId overwrites it, and the engine needs both to rename
    // the entry.
    const std::int32_t anterior = IdCilindro;
    AsignarNuevoId();
    if (motor_)
        motor_->ReemplazarCilindroOrdenEncendido(anterior, IdCilindro);
}

void TCilindro::AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const
{
    AnadirTextosEnlaces(salida, LoadStr(13060) + IntToStr(NumId), textos);
}

std::string TCilindro::ObtenerNombreVariableControlada(std::uint8_t variable)
{
    return variable == kVariableMasaCombustible ? LoadStr(24701) : "0";
}

bool TCilindro::EsUnionRechazada(std::int16_t tipo, bool cuatroTiempos)
{
    // Code 29 is refused with cuatroTiempos and accepted without it. Codes not listed are
    // accepted, so a new connection type that cylinders must refuse has to be added here.
    switch (tipo) {
    case 28:  // swirl valve
    case 32:  // EGR valve
    case 33:  // waste-gate valve
    case 34:  // turbine stator
    case 35:  // turbine rotor
        return true;
    case 29:  // port
    case 30:  // reed valve
    case 31:  // rotary disc
        return cuatroTiempos;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------
// The two kinds.

namespace {
bool Permitida(TDepositoBase* cilindro, TUnionADepositoBase* u, bool rechazada)
{
    if (!u)
        return false;
    // A connection whose principal volume is already this cylinder is accepted even when its type
    // is on the refusal list.
    return u->ObtenerDepositoPrincipal() == cilindro || !rechazada;
}
}

TCilindro4T::TCilindro4T(TDesk* desk, TMotor* motor, std::int32_t x, std::int32_t y)
    : TCilindro(desk, motor, x, y, kTipo)
{
    CompletarConstruccion();
}

TCilindro4T::TCilindro4T(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor,
                         const std::vector<TObjeto*>& leidos)
    : TCilindro(desk, stream, gestor, leidos, kTipo)
{
    LeerSeccionClase(stream, kNombreClase);
    CompletarConstruccion();
}

std::string TCilindro4T::ObtenerNombreTipo() { return "CILINDRO4T"; }

void TCilindro4T::Guardar(Stream& stream)
{
    // The shared section goes first, since on reading the base constructor consumes it before the
    // kind reads its own.
    TCilindro::Guardar(stream);
    stream.WriteInt32(kVersionClase);
}

bool TCilindro4T::EsUnionPermitida(TUnionADepositoBase* u)
{
    // The arguments are evaluated before Permitida runs, so its null test cannot protect
    // u->TipoObjeto; the one here does.
    return Permitida(this, u, u && EsUnionRechazada(u->TipoObjeto, true));
}

TCilindro2T::TCilindro2T(TDesk* desk, TMotor* motor, std::int32_t x, std::int32_t y)
    : TCilindro(desk, motor, x, y, kTipo)
{
    CompletarConstruccion();
}

TCilindro2T::TCilindro2T(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor,
                         const std::vector<TObjeto*>& leidos)
    : TCilindro(desk, stream, gestor, leidos, kTipo)
{
    LeerSeccionClase(stream, kNombreClase);
    CompletarConstruccion();
}

std::string TCilindro2T::ObtenerNombreTipo() { return "CILINDRO2T"; }

void TCilindro2T::Guardar(Stream& stream)
{
    TCilindro::Guardar(stream);
    stream.WriteInt32(kVersionClase);
}

bool TCilindro2T::EsUnionPermitida(TUnionADepositoBase* u)
{
    return Permitida(this, u, u && EsUnionRechazada(u->TipoObjeto, false));
}
