/*
 * Builds, reads, draws and saves the turbocharger shaft, and keeps the two-sided link between it
 * and its turbine and compressor. An element joins or leaves through Asignar and Quitar, which
 * change one pointer and then call Recolocar, so the warning badge follows the pointers. Reading
 * goes through LeerSeccion, whose field order must stay in step with Guardar. For old versions it
 * registers destinations in the desk's change manager for values that other records carry. The
 * destructor sets desmontando_ first, which turns Recolocar into a no-op while the elements leave.
 */
#include "model/TurboGrupo.h"

#include "model/Avisos.h"
#include "model/Colocacion.h"
#include "model/Compresor.h"
#include "model/Desk.h"
#include "model/GestorCambios.h"
#include "model/LecturaEscritura.h"
#include "model/Turbina.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionTurboGrupo = 9;

// Takes the fields in stream order. Reading and writing both pass through this list, so reordering
// it changes the file format in both directions at once.
template <class Campos, class Grupo>
void CamposEje(Campos&& c, Grupo& g)
{
    c(g.TipoCalculoRegimen, g.RegimenInicial, g.MomentoInercia);
}

template <class Campos, class Grupo>
void CamposResultados(Campos&& c, Grupo& g)
{
    c(g.ResMediosPedidos, g.ResMedios, g.ResInstantPedidos, g.ResInstant);
}

// Up to version 3 the group's mean-results block also held the compressor's and the turbine's
// mean-result requests: they go to the change slots, from which those records take them.
void LeerResMediosAntiguos(Stream& stream, std::int32_t version, TTurboGrupo& g, TGestorCambios& cambios)
{
    // Version 3 stored 10 bytes and versions 1 and 2 stored 12. The highest byte used below is 9,
    // so the same indices fit both sizes, and the whole block is consumed either way.
    const TBloqueBytes b(stream, version == 3 ? 10 : 12);
    g.ResMedios = b.B(0);
    // Byte 0 gives both flags, replacing the request flag that LeerSeccion read just before.
    g.ResMediosPedidos = b.B(0);
    int slot = 0;
    // The list order is the slot order: byte 2 goes to slot 0, byte 4 to slot 1, byte 1 to slot 2,
    // and so on to byte 9 in slot 5. The records that take the slots depend on this order.
    for (std::size_t byte : {2, 4, 1, 3, 8, 9})
        cambios.CambiosBool[static_cast<std::size_t>(slot++)].AnadirValor(b.B(byte));
}

// The speed sensor of a version: none in version 1; in versions 2 to 6 only the activation of
// a block of 12 (36 in version 6) bytes counts.
void LeerSensor(Stream& stream, std::int32_t version, TTurboGrupo& g)
{
    // Version 1 has no sensor bytes at all, so nothing may be read here or every later field would
    // shift.
    if (version == 1) {
        g.SensoresDefinidos = false;
        g.SensorRegimen = stSensor{false, 1.0f, 0.0f};
        return;
    }
    g.SensoresDefinidos = stream.ReadBool();
    if (version >= 7) {
        g.SensorRegimen = ::LeerSensor(stream);
        return;
    }
    // The full block is read although one byte is kept, so that the stream stands at the next
    // field afterwards.
    const TBloqueBytes b(stream, version == 6 ? 36 : 12);
    g.SensorRegimen = stSensor{b.B(0), 0.0f, 0.0f};
}
} // namespace

TTurboGrupo::TTurboGrupo(TDesk* desk, std::int32_t x, std::int32_t y)
    : TObjeto(desk, x, y, kTipo)
{
    FinalizarConstruccion();
    VincularVariables();
    Recolocar();
}

TTurboGrupo::TTurboGrupo(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor)
    : TObjeto(desk, stream, kTipo)
{
    FinalizarConstruccion();
    VincularVariables();
    // The variables are bound before the section is read, and any platform exception goes on with
    // this class's number added to its trail.
    try {
        LeerSeccion(stream, gestor);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // Drawn after reading, because the badges depend on the result requests and the controller
    // links just read.
    Recolocar();
}

TTurboGrupo::~TTurboGrupo()
{
    // Leaving the group leads back to Quitar, which ends in Recolocar; the flag keeps a group that
    // is being destroyed from drawing itself.
    desmontando_ = true;
    if (turbina_)
        turbina_->AsignarTurboGrupo(nullptr);
    if (compresor_)
        compresor_->AsignarTurboGrupo(nullptr);
    turbina_ = nullptr;
    compresor_ = nullptr;
}

void TTurboGrupo::VincularVariables()
{
    // The bindings hold the addresses of this group's own fields, NumId included, so they refer to
    // this one object.
    VarRegimenInicial.Vincular(false, &RegimenInicial, &NumId, nullptr, 13505, kNombreElemento, 3, 1.0f);
    VarMomentoInercia.Vincular(false, &MomentoInercia, &NumId, nullptr, 13506, kNombreElemento, 8, 1.0f);
}

void TTurboGrupo::LeerSeccion(Stream& stream, TGestorReferenciasPCS* gestor)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionTurboGrupo)
        throw Exception(LoadStr(6604));
    // Up to version 3 the shaft data are not in this record: the addresses of the fields are
    // registered as destinations, and the values arrive from other records.
    TGestorCambios& cambios = Desk->Cambios();
    if (version >= 4) {
        CamposEje(TLectorCampos(stream), *this);
    } else {
        // An old run-settings record and an old compressor record carry these.
        cambios.CambioEntero.AnadirDestino(&TipoCalculoRegimen);
        cambios.CambioReal1.AnadirDestino(&RegimenInicial);
        cambios.CambioReal2.AnadirDestino(&MomentoInercia);
    }
    // Stored in every version, so it is read ahead of the version split; the rest of the results
    // follows in the order CamposResultados writes it.
    ResMediosPedidos = stream.ReadBool();
    if (version >= 4) {
        ResMedios = stream.ReadBool();
        ResInstantPedidos = stream.ReadBool();
        ResInstant = stream.ReadBool();
    } else {
        LeerResMediosAntiguos(stream, version, *this, cambios);
        cambios.CambioBool.AnadirDestino(&ResInstant);
        cambios.CambioBool.AnadirIndicador(&ResInstantPedidos);
    }
    LeerSensor(stream, version, *this);
    // Each later block is tied to the version that introduced it: the links from 8, the study
    // values from 5, their texts from 9. The tests follow the stream order, not the version order.
    if (version >= 8)
        controladores_.Leer(stream, gestor);
    if (version >= 5) {
        VarRegimenInicial.LeerValores(stream);
        VarMomentoInercia.LeerValores(stream);
    }
    if (version >= 9) {
        VarRegimenInicial.LeerTexto(stream);
        VarMomentoInercia.LeerTexto(stream);
    }
}

void TTurboGrupo::CalcularTamano()
{
    const int lado = ZoomSize(60, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TTurboGrupo::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::TurboGrupo); }

void TTurboGrupo::Recolocar()
{
    if (desmontando_)
        return;
    // The centre is taken before CalcularTamano, which keeps the top left corner. If the side
    // grows from 60 to 120 with Left 100, the centre stays at 130 and Left becomes 70.
    const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
    CalcularTamano();
    CentrarEnPunto(cx, cy);
    DibujarMarco();
    if (ResMediosPedidos || ResInstantPedidos)
        DibujarIconoResultados();
    if (Seleccionado)
        DibujarSeleccion();
    // One missing element is enough for the warning.
    if (!turbina_ || !compresor_)
        DibujarIconoAviso();
    if (!controladores_.Vacia())
        DibujarIconoControlado();
}

void TTurboGrupo::ObtenerTextoAyuda() { SetHint(JoinNumber(LoadStr(6905), Desk->ObtenerOrdinalObjeto(this))); }

void TTurboGrupo::Guardar(Stream& stream)
{
    // The base part goes first, then this class's version number, which LeerSeccion expects as its
    // first value.
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionTurboGrupo);
    CamposEje(TEscritorCampos(stream), *this);
    CamposResultados(TEscritorCampos(stream), *this);
    stream.WriteBool(SensoresDefinidos);
    EscribirSensor(stream, SensorRegimen);
    controladores_.Guardar(stream);
    VarRegimenInicial.GuardarValores(stream);
    VarMomentoInercia.GuardarValores(stream);
    VarRegimenInicial.GuardarTexto(stream);
    VarMomentoInercia.GuardarTexto(stream);
}

void TTurboGrupo::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TObjeto::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarRegimenInicial);
    variables.push_back(&VarMomentoInercia);
}

QPoint TTurboGrupo::PuntoBajo(int veces) const { return QPoint(Left(), PuntoBajoReferencia(Top(), Width(), veces)); }

template <class T>
QPoint TTurboGrupo::Asignar(T*& campo, T* elemento, int rechazo, int veces)
{
    // An occupied field refuses any element, even the one it already holds. The caller must leave
    // the old group first.
    if (campo) {
        MostrarError(rechazo);
        Recolocar();
        return QPoint(0, 0);
    }
    QPoint p(0, 0);
    if (elemento) {
        // The field is set before the link is drawn, so both sides already know each other:
        // UnirAGrupo filled the element's side before calling.
        campo = elemento;
        p = PuntoBajo(veces);
        elemento->DibujarEnlaceTurboGrupo();
    }
    Recolocar();
    return p;
}

template <class T>
void TTurboGrupo::Quitar(T*& campo, T* elemento, int rechazo)
{
    // A null element, or one the group does not hold, gets the message and leaves the field as it
    // was.
    if (elemento && elemento == campo)
        campo = nullptr;
    else
        MostrarError(rechazo);
    Recolocar();
}

QPoint TTurboGrupo::AsignarTurbina(TTurbina* turbina) { return Asignar(turbina_, turbina, 6901, 1); }
void TTurboGrupo::QuitarTurbina(TTurbina* turbina) { Quitar(turbina_, turbina, 6902); }
QPoint TTurboGrupo::AsignarCompresor(TCompresor* compresor) { return Asignar(compresor_, compresor, 6903, 2); }
void TTurboGrupo::QuitarCompresor(TCompresor* compresor) { Quitar(compresor_, compresor, 6904); }

std::string TTurboGrupo::ObtenerNombreVariableControlada(std::uint8_t variable)
{
    // Any other variable code gives the text "0", not an empty one.
    return variable == kVariableRegimen ? LoadStr(13511) : "0";
}

void TTurboGrupo::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    controladores_.AnadirPuertos(referidos);
    // Missing elements are skipped, so no null pointer enters the list from here.
    if (turbina_)
        referidos.push_back(turbina_);
    if (compresor_)
        referidos.push_back(compresor_);
}

void TTurboGrupo::AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const
{
    // The text uses NumId, while the hint and the limited rows use the group's ordinal on the
    // desk.
    AnadirTextosEnlaces(salida, LoadStr(13058) + IntToStr(NumId), textos);
}

stFilasLimitadas TTurboGrupo::FilasLimitadas()
{
    stFilasLimitadas f{6905, Desk->ObtenerOrdinalObjeto(this)};
    f.Fila(13505, RegimenInicial, magnitud::kVelocidadGiro);
    // A variable speed is the group's torque divided by its inertia.
    f.Fila(13506, MomentoInercia, magnitud::kPositiva).Si(13501, TipoCalculoRegimen, {0});
    AnadirSensores(FilasSensores(f), &SensorRegimen, 1);
    f.Eleccion(13501, TipoCalculoRegimen, {0, 1});
    FilaVariablesControladas(f, {kVariableRegimen});
    return f;
}
