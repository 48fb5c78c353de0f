/*
 * Builds, stores, copies and describes a valve that joins a pipe to a volume. Both constructors
 * run the base's, bind the parametric variables to fields of Datos and place the drawing; the
 * stream one reads its own section between the last two steps. LeerSeccion accepts stored versions
 * 1 to 5 while Guardar writes version 5 alone, so the two must keep the same order of blocks. The
 * swirl methods start from TablaTorbellino, which gathers the lifts, the swirl column and the
 * interval. RegistrarValvulas hands over the factories under the type code.
 */
#include "model/Valvula.h"

#include <algorithm>

#include "model/DepositoBase.h"
#include "model/LecturaEscritura.h"
#include "model/ReglaControlado.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// Each version added a block: 2 the values of the parametric variables, 3 the speed control, 4 the
// controller links and 5 the variables' texts. A higher number needs its own test in LeerSeccion
// and the matching write in Guardar.
constexpr std::int32_t kVersionValvula = 5;

// The 20 bytes that every version holds first: the sizes and the two steps.
template <class Campos, class Datos>
void CamposMedidas(Campos&& c, Datos& d)
{
    // The argument order is the stored order, shared by reader and writer. PasoAngulo comes before
    // IntervaloLevantamiento here, unlike in the lists of parametric variables.
    c(d.Diametro, d.AnguloApertura, d.DiametroReferencia, d.PasoAngulo, d.IntervaloLevantamiento);
}

// From version 3 on. The speed control is stored as a 32-bit slot: the value in its first byte.
template <class Campos, class Datos>
void CamposDatos(Campos&& c, Datos& d)
{
    CamposMedidas(c, d);
    // kRelleno takes up the 3 bytes after ControlVelocidad, so this part is 1 + 3 + 4 + 4 = 12
    // bytes and the whole is 20 + 12 = 32.
    c(d.ControlVelocidad, kRelleno, d.Velocidad, d.RelacionVelocidad);
}

TObjeto* NuevaValvula(TDesk* desk, std::int16_t, std::int32_t, std::int32_t)
{
    return new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                        TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
}

TObjeto* LeerValvula(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                     const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TValvula(desk, stream, gestor, leidos);
}

TUnionADepositoBase* ValvulaEnDeposito(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                                       TDepositoBase* secundario, TDepositoBase* principal)
{
    return new TValvula(desk, orden, ubicacion, lado, secundario, principal);
}

} // namespace

TValvula::TValvula(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                   TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    VincularVariables();
    // A virtual call made while the base constructor runs cannot reach this override, so the
    // placing is done here.
    Recolocar();
}

TValvula::TValvula(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    // LeerSeccion fills Datos in place, so the addresses bound here stay good after the read.
    VincularVariables();
    // Covers this level's section only: an exception from the base constructor leaves before the
    // try begins.
    try {
        LeerSeccion(stream, gestor);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // Comes after the section, since the badge depends on the links just read.
    Recolocar();
}

void TValvula::LeerSeccion(Stream& stream, TGestorReferenciasPCS* gestor)
{
    const std::int32_t version = stream.ReadInt32();
    // Both 0 and 6, for example, are refused before the rest of the section is read.
    if (version < 1 || version > kVersionValvula)
        throw Exception(LoadStr(6604));

    // Versions 1 and 2 bring only the sizes, so the other fields stay at these defaults:
    // ControlVelocidad 0, Velocidad 0 and RelacionVelocidad 1.
    Datos = stDatosValvula{};
    TLectorCampos leer(stream);
    if (version >= 3)
        CamposDatos(leer, Datos);
    else
        CamposMedidas(leer, Datos);

    const std::int32_t filas = stream.ReadInt32();
    // Checked before the resize, because a negative count such as -1 would become a huge size_t in
    // the cast.
    stream.CheckCount(filas, sizeof(stCoefFlujoValvula));
    CoefFlujo.resize(static_cast<std::size_t>(filas));
    for (stCoefFlujoValvula& f : CoefFlujo)
        f = LeerBloque<stCoefFlujoValvula>(stream);

    const std::int32_t levantamientos = stream.ReadInt32();
    stream.CheckCount(levantamientos, sizeof(float));
    Levantamientos.resize(static_cast<std::size_t>(levantamientos));
    for (float& l : Levantamientos)
        l = stream.ReadFloat();

    // The tests follow the order of the stream, not of the versions: the links of version 4 stand
    // before the values of version 2. A version 3 section goes straight from the lifts to the
    // values.
    if (version >= 4)
        controladores_.Leer(stream, gestor);

    if (version >= 2)
        for (stVarEstParametrico<float>* v :
             {&VarDiametro, &VarAnguloApertura, &VarDiametroReferencia, &VarIntervaloLevantamiento, &VarPasoAngulo})
            v->LeerValores(stream);
    // A second loop is needed because the values of all five variables come before the first text.
    if (version >= 5)
        for (stVarEstParametrico<float>* v :
             {&VarDiametro, &VarAnguloApertura, &VarDiametroReferencia, &VarIntervaloLevantamiento, &VarPasoAngulo})
            v->LeerTexto(stream);
}

void TValvula::VincularVariables()
{
    // Each variable receives the address of a field of this very valve. The two diameters, kept in
    // metres, pass the factor 1000 that the hint also uses for millimetres; the other three pass
    // 1.
    VarDiametro.Vincular(false, &Datos.Diametro, &NumId, &IdTipo, 3304, kNombreElemento, 3, 1000.0f);
    VarAnguloApertura.Vincular(false, &Datos.AnguloApertura, &NumId, &IdTipo, 3305, kNombreElemento, 3, 1.0f);
    VarDiametroReferencia.Vincular(false, &Datos.DiametroReferencia, &NumId, &IdTipo, 3309, kNombreElemento, 3,
                                   1000.0f);
    VarIntervaloLevantamiento.Vincular(false, &Datos.IntervaloLevantamiento, &NumId, &IdTipo, 3326, kNombreElemento,
                                       5, 1.0f);
    VarPasoAngulo.Vincular(false, &Datos.PasoAngulo, &NumId, &IdTipo, 3316, kNombreElemento, 5, 1.0f);
}

std::string TValvula::ObtenerNombreTipo() { return "VALVULA"; }

void TValvula::Recolocar()
{
    TUnionADepositoBase::Recolocar();
    if (!controladores_.Vacia())
        DibujarIconoControlado();
}

void TValvula::ObtenerTextoAyuda()
{
    auto linea = [](int mensaje, const std::string& valor) { return LoadStr(mensaje) + ": " + valor + "\n"; };
    // Widened before the product, so the scaling adds no float rounding: 0.035 m is shown as 35.
    std::string texto = linea(3304, FormatFloat("0.###", static_cast<long double>(Datos.Diametro) * 1000));
    texto += linea(3305, FormatFloat("0.###", Datos.AnguloApertura));
    texto += linea(3302, IntToStr(static_cast<long long>(CoefFlujo.size())));
    texto += linea(3303, IntToStr(static_cast<long long>(Levantamientos.size())));
    SetHint(texto);
}

void TValvula::Guardar(Stream& stream)
{
    // The base section must come first, as the stream constructor lets the base read before
    // LeerSeccion. What follows mirrors LeerSeccion with every version test true.
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionValvula);
    CamposDatos(TEscritorCampos(stream), Datos);
    stream.WriteInt32(static_cast<std::int32_t>(CoefFlujo.size()));
    for (const stCoefFlujoValvula& f : CoefFlujo)
        EscribirBloque(stream, f);
    stream.WriteInt32(static_cast<std::int32_t>(Levantamientos.size()));
    for (float l : Levantamientos)
        stream.WriteFloat(l);
    controladores_.Guardar(stream);
    for (const stVarEstParametrico<float>* v :
         {&VarDiametro, &VarAnguloApertura, &VarDiametroReferencia, &VarIntervaloLevantamiento, &VarPasoAngulo})
        v->GuardarValores(stream);
    for (const stVarEstParametrico<float>* v :
         {&VarDiametro, &VarAnguloApertura, &VarDiametroReferencia, &VarIntervaloLevantamiento, &VarPasoAngulo})
        v->GuardarTexto(stream);
}

void TValvula::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TUnionADepositoBase::ObtenerVariablesParametricas(variables);
    // These point to members of this valve, so the list must not outlive it.
    variables.push_back(&VarDiametro);
    variables.push_back(&VarAnguloApertura);
    variables.push_back(&VarDiametroReferencia);
    variables.push_back(&VarIntervaloLevantamiento);
    variables.push_back(&VarPasoAngulo);
}

void TValvula::CopiarDatos(TObjeto* objeto)
{
    // A null pointer or an object of another class leaves this valve unchanged, and so does the
    // valve itself.
    auto* otra = dynamic_cast<TValvula*>(objeto);
    if (!otra || otra == this)
        return;
    IdTipo = otra->IdTipo;
    // Copies the values into the existing fields, so the parametric variables stay bound to this
    // valve and not to the other. The variables themselves and the links are not copied.
    Datos = otra->Datos;
    CoefFlujo = otra->CoefFlujo;
    Levantamientos = otra->Levantamientos;
}

bool TValvula::TieneControladores() const { return controladores_.Lista().size() >= 3; }

void TValvula::AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const
{
    AnadirTextosEnlaces(salida, LoadStr(13059) + IntToStr(NumId), textos);
}

std::string TValvula::ObtenerNombreVariableControlada(std::uint8_t variable)
{
    switch (variable) {
    case kVariableAngulo: return LoadStr(3340);
    case kVariableLevantamiento: return LoadStr(3341);
    case kVariableDuracion: return LoadStr(3342);
    default: return "0";
    }
}

stTablaTorbellino TValvula::TablaTorbellino() const
{
    // The swirl column starts empty and gains one entry per row, so entry i keeps its lift of i x
    // interval: with an interval of 2 mm, three rows stand for 0, 2 and 4 mm.
    stTablaTorbellino tabla{Levantamientos, {}, Datos.IntervaloLevantamiento};
    for (const stCoefFlujoValvula& f : CoefFlujo)
        tabla.Torbellinos.push_back(f.CoefTorbellino);
    return tabla;
}

float TValvula::CoefTorbellinoEnLevantamiento(float levantamiento) const
{
    return TorbellinoEnLevantamiento(TablaTorbellino(), levantamiento);
}

float TValvula::CalcularCoefTorbellinoMedio() const { return TorbellinoMedio(TablaTorbellino()); }

float TValvula::CoefTorbellinoMedioEscrito() const { return TorbellinoMedio(TablaEscrita(TablaTorbellino())); }

void RegistrarValvulas()
{
    RegistrarReglasControlado<TValvula>();
    // The type code is the key of both registrations: this one serves new and stored valves, the
    // next one valves created with a given place and volumes.
    RegistrarClase(TValvula::kTipo, NuevaValvula, LeerValvula);
    RegistrarUnionADeposito(TValvula::kTipo, ValvulaEnDeposito);
}

stFilasLimitadas TValvula::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13496, NumId};
    f.Fila(3304, Datos.Diametro, kDiametro, 1000.0L);
    f.Libre(3305, Datos.AnguloApertura, "an angle of the crank, before or after its reference");
    // Its own speed, or a share of the engine's.
    f.Fila(3331, Datos.Velocidad, kVelocidadGiro).Si(3327, Datos.ControlVelocidad, {0});
    // The two speed rows exclude each other: ControlVelocidad 0 brings in Velocidad, 1 brings in
    // RelacionVelocidad. Their condition names 3327, the row of the choice itself.
    f.Fila(3333, Datos.RelacionVelocidad, kNoNegativa).Si(3327, Datos.ControlVelocidad, {1});
    f.Fila(3308, Datos.IntervaloLevantamiento, kLongitud);
    f.Fila(3309, Datos.DiametroReferencia, kDiametro, 1000.0L);
    // The outlet column goes first here, although CoefFlujoEntrada is the first field of the
    // stored row.
    f.Columna(3313, CoefFlujo, &stCoefFlujoValvula::CoefFlujoSalida, kCoefDescarga);
    f.Columna(3314, CoefFlujo, &stCoefFlujoValvula::CoefFlujoEntrada, kCoefDescarga);
    f.Libre(3315, CoefFlujo, &stCoefFlujoValvula::CoefTorbellino, "its sign gives the way the swirl turns");
    f.Fila(3316, Datos.PasoAngulo, kPaso);
    f.Lista(3317, Levantamientos, kLevantamiento);
    f.Eleccion(3327, Datos.ControlVelocidad, {0, 1});
    FilaVariablesControladas(f, {kVariableAngulo, kVariableLevantamiento, kVariableDuracion});
    return f;
}
