/*
 * Creates, reads, draws and saves a Venturi, a deposit with three unions that has its own data,
 * sensors, result choices and three study variables. RegistrarVenturis hands the two creators to
 * the program; both constructors bind the variables first, then number or read the element, and
 * call Recolocar last because it draws from that state. Guardar writes the newest layout and
 * LeerSeccion reads it and the older ones, so the two have to change together.
 */
#include "model/Venturi.h"

#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
// The version Guardar writes and the highest LeerSeccion accepts. A new stored field needs a
// higher number and a version test in the reader, or existing projects would be read out of step.
constexpr std::int32_t kVersionVenturi = 5;

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y) { return new TVenturi(desk, x, y); }

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TVenturi(desk, stream);
}
} // namespace

TVenturi::TVenturi(TDesk* desk, std::int32_t x, std::int32_t y)
    : TDepositoTresUniones(desk, x, y, kTipo)
{
    VincularVariables();
    NumVenturi = Desk->ObtenerOrdinalObjeto(this);
    Recolocar();
}

TVenturi::TVenturi(TDesk* desk, Stream& stream)
    : TDepositoTresUniones(desk, stream, kTipo)
{
    // Has to come before LeerSeccion: binding passes false for Parametrico, which would wipe the
    // user's choice just read from the stream.
    VincularVariables();
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

// The variables receive the address of NumId, so a later renumbering shows through. Factor 1 makes
// shown and stored values equal. The ids 2201 to 2203 are also those of the rows in
// FilasLimitadas.
void TVenturi::VincularVariables()
{
    VarRelacionSecciones.Vincular(false, &Datos.RelacionSecciones, &NumId, nullptr, 2201, kNombreElemento, 3, 1.0f);
    VarRendimiento.Vincular(false, &Datos.RendimientoEvolucion, &NumId, nullptr, 2202, kNombreElemento, 3, 1.0f);
    VarPerdidaCalor.Vincular(false, &Datos.PerdidaCalor, &NumId, nullptr, 2203, kNombreElemento, 3, 1.0f);
}

void TVenturi::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionVenturi)
        throw Exception(LoadStr(6604));
    Datos = LeerBloque<stGFDatosVenturi>(stream);
    // Projects before version 4 hold no number, so the element takes its ordinal on the desk, as a
    // new one does.
    NumVenturi = version >= 4 ? stream.ReadInt32() : Desk->ObtenerOrdinalObjeto(this);
    SensoresDefinidos = stream.ReadBool();
    // The first version kept only whether each sensor is on: gain 1 and time constant 0.
    Sensores = stSensoresVenturi{};
    // Version 1 has one byte per sensor where later versions have a full sensor record; reading
    // the wrong form would shift everything after it.
    if (version == 1) {
        const auto activados = LeerBytes<stSensoresVenturi::kNumSensores>(stream);
        for (std::size_t i = 0; i < activados.size(); ++i)
            Sensores.Sensor[i].Activado = activados[i] != 0;
    } else {
        for (stSensor& s : Sensores.Sensor)
            s = LeerSensor(stream);
    }
    if (version >= 4) {
        ObtenerResMedios = stream.ReadBool();
        ResMedios = LeerBytes<8>(stream);
    }
    ObtenerResInstant = stream.ReadBool();
    ResInstant = LeerBytes<8>(stream);
    // Values exist from version 3 and texts from version 5. A version 3 or 4 project therefore
    // restores its study values and leaves the labels empty.
    if (version >= 3)
        for (stVarEstParametrico<float>* v : {&VarRelacionSecciones, &VarRendimiento, &VarPerdidaCalor})
            v->LeerValores(stream);
    if (version >= 5)
        for (stVarEstParametrico<float>* v : {&VarRelacionSecciones, &VarRendimiento, &VarPerdidaCalor})
            v->LeerTexto(stream);
}

std::string TVenturi::ObtenerNombreTipo() { return "VENTURI"; }

// The base class draws first and the duct, badges and number are added afterwards, so that they
// lie on top of its drawing.
void TVenturi::Recolocar()
{
    TDepositoTresUniones::Recolocar();
    DibujarConductoLateral();
    if (ObtenerResInstant || ObtenerResMedios)
        DibujarIconoResultados();
    if (!UnionesCompletas())
        DibujarIconoAviso();
    Canvas& canvas = Lienzo();
    canvas.Font.Name = "Garamond";
    const std::string texto = "V" + FormatFloat("0", NumVenturi);
    const int alto = canvas.TextHeight(texto);
    // The number is left out when its text is not lower than the icon is wide. Otherwise it sits
    // near the bottom: with a height of 40 and a text of 14 its top is at 22.
    if (alto < Width()) {
        canvas.TextOut(3, Height() - alto - 4, texto);
        Invalidate();
    }
}

// An elbow from the side duct's height on the left border into the centre.
void TVenturi::DibujarConductoLateral()
{
    const TUnionADepositoBase* lateral = ObtenerUnionLateral();
    if (!lateral)
        return;
    // Turns the middle of the side union into this element's own coordinates: a union at top 110
    // with height 20, beside an element at top 100, gives y = 20.
    const int y = lateral->Top() + lateral->Height() / 2 - Top();
    Canvas& canvas = Lienzo();
    canvas.MoveTo(0, y);
    canvas.LineTo(Width() / 2, y);
    canvas.LineTo(Width() / 2, Height() / 2);
    Invalidate();
}

void TVenturi::ObtenerTextoAyuda()
{
    TDepositoTresUniones::ObtenerTextoAyuda();
    // Appends to the hint the base class has just set, so the base call has to come first.
    SetHint(Hint() + LoadStr(2201) + ": " + FormatFloat("0.###", Datos.RelacionSecciones) + "\n");
}

// The order of the writes is the file format and mirrors LeerSeccion for version 5.
void TVenturi::Guardar(Stream& stream)
{
    TDepositoTresUniones::Guardar(stream);
    stream.WriteInt32(kVersionVenturi);
    EscribirBloque(stream, Datos);
    stream.WriteInt32(NumVenturi);
    stream.WriteBool(SensoresDefinidos);
    for (const stSensor& s : Sensores.Sensor)
        EscribirSensor(stream, s);
    stream.WriteBool(ObtenerResMedios);
    stream.WriteBuffer(ResMedios.data(), ResMedios.size());
    stream.WriteBool(ObtenerResInstant);
    stream.WriteBuffer(ResInstant.data(), ResInstant.size());
    // All three value parts come before the first text, so the texts are a plain tail added to the
    // version 4 layout.
    for (const stVarEstParametrico<float>* v : {&VarRelacionSecciones, &VarRendimiento, &VarPerdidaCalor})
        v->GuardarValores(stream);
    for (const stVarEstParametrico<float>* v : {&VarRelacionSecciones, &VarRendimiento, &VarPerdidaCalor})
        v->GuardarTexto(stream);
}

// Hands out pointers to members, valid only while this element lives; the base class's variables
// come first.
void TVenturi::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TDepositoTresUniones::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarRelacionSecciones);
    variables.push_back(&VarRendimiento);
    variables.push_back(&VarPerdidaCalor);
}

void TVenturi::AsignarUniones(std::int32_t entrada, std::int32_t salida, std::int32_t lateral)
{
    const auto u = UnionesNumeradas({entrada, salida, lateral}, 9202);
    // The numbers are given as inlet, outlet, side, but ColocarUniones takes the side union
    // second, hence the order 0, 2, 1.
    ColocarUniones(u[0], u[2], u[1]);
}

void RegistrarVenturis()
{
    RegistrarClase(TVenturi::kTipo, Nuevo, Leer, TDepositoTresUniones::CrearUniones);
}

stFilasLimitadas TVenturi::FilasLimitadas()
{
    using namespace magnitud;
    // Starts from the rows of the constant-volume base and replaces only the name before adding
    // its own. The added rows refer to the same Datos fields the study variables are bound to,
    // which lets MotivoNoEscribible match them by address.
    stFilasLimitadas f = TDepositoVolCteBase::FilasLimitadas();
    f.Nombre = 30872;
    // The throat's section is the inlet's divided by the ratio.
    f.Fila(2201, Datos.RelacionSecciones, kPositiva);
    f.Fila(2202, Datos.RendimientoEvolucion, kRendimiento);
    f.Fila(2203, Datos.PerdidaCalor, kNoNegativa);
    return f;
}
