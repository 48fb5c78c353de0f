/*
 * Implements nine kinds of node in one class, where TipoObjeto decides the pipe limit, the name,
 * the boundary code, the rows offered and whether a number is drawn. Because the kind can change
 * on a living node, each change sets the type code first, then calls AsignarMaxTubos to drop
 * surplus pipes, then Recolocar to redraw. Stored nodes of versions 1 to 4 are read and version 4
 * is written, with the field order shared by reader and writer through the same templates.
 */
#include "model/NodoSimple.h"

#include <initializer_list>

#include "model/FilasComposicion.h"
#include "model/Avisos.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "model/Desk.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionNodoSimple = 4;

// A new kind has to be added to the switches for name, pipe limit and boundary code and to the
// registration list. Those switches otherwise fall to their defaults: an empty name, message 7002
// and message 7101.
enum : std::int16_t {
    kUnionDosConductos = 0,
    kRamificacion = CodigoTipo::Ramificacion,
    kExtremoAtmosfera = 10,
    kExtremoRemanso = CodigoTipo::ExtremoRemanso,
    kExtremoAnecoico = CodigoTipo::ExtremoAnecoico,
    kExtremoCerrado = CodigoTipo::ExtremoCerrado,
    kNodoIndefinido = CodigoTipo::NodoIndefinido,
    kExtremoCalcExterno = 40,
    kConexionExterna = 58,
};

// Boundary ends that let gas through start fully open.
float CoefPerdidasInicial(std::int16_t tipo)
{
    return tipo == kExtremoAtmosfera || tipo == kExtremoRemanso || tipo == kExtremoCalcExterno ? 1.0f : 0.0f;
}

// The 16 bytes of the oldest data layout; reading it leaves the two wall fields as they are.
template <class Campos, class Datos>
void CamposCortos(Campos&& c, Datos& d)
{
    // The same list serves the reader and the writer passed as c, so its order is the stored
    // order. Reordering these fields would break existing files even though saving and reading
    // would still agree with each other.
    c(d.CoefPerdidas, d.Presion, d.Temperatura, d.ModeloEscape);
}

// From version 3 on.
template <class Campos, class Datos>
void CamposDatos(Campos&& c, Datos& d)
{
    // Four 4-byte fields come first and two more follow, 16 + 8 = 24 bytes, the whole of
    // stDatosNodoSimple.
    CamposCortos(c, d);
    c(d.EspesorPared, d.Conductancia);
}

TObjeto* NuevoNodoSimple(TDesk* desk, std::int16_t codigo, std::int32_t x, std::int32_t y)
{
    return new TNodoSimple(desk, x, y, codigo);
}

TObjeto* LeerNodoSimple(TDesk* desk, Stream& stream, std::int16_t codigo, TGestorReferenciasPCS*,
                        const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TNodoSimple(desk, stream, codigo);
}
}

TNodoSimple::TNodoSimple(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo, std::int32_t numId)
    : TNodoBase(desk, x, y, tipo)
{
    // NumId and NumConexionExterna are both set before the final Recolocar, which draws the node;
    // set later, the picture would show the old values until the next redraw.
    NumId = numId;
    AsignarMaxTubos();
    Datos.CoefPerdidas = CoefPerdidasInicial(tipo);
    CompInicial = ComposicionAtmosferica();
    NumConexionExterna = tipo == kConexionExterna ? Desk->ObtenerOrdinalObjeto(this) : 0;
    Recolocar();
}

TNodoSimple::TNodoSimple(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TNodoBase(desk, stream, tipo)
{
    AsignarMaxTubos();
    CompInicial = ComposicionAtmosferica();
    try {
        const std::int32_t version = stream.ReadInt32();
        TLectorCampos leer(stream);
        switch (version) {
        case 1:
            // Version 1 stores none of these fields, so Datos stays zeroed and the composition
            // stays atmospheric.
            break;
        case 2:
            // The wall fields are not in this layout and keep their initial zeros.
            CamposCortos(leer, Datos);
            CompInicial = LeerComposicion(stream);
            break;
        case 3:
        case 4:
            CamposDatos(leer, Datos);
            CompInicial = LeerComposicion(stream);
            break;
        default:
            throw Exception(LoadStr(6604));
        }
        // Only version 4 stores the connection number. For older nodes it is derived from the
        // node's ordinal on the desk, and it is 0 for the kinds that are not external connections.
        if (version == 4)
            NumConexionExterna = stream.ReadInt32();
        else
            NumConexionExterna = TipoObjeto == kConexionExterna ? Desk->ObtenerOrdinalObjeto(this) : 0;
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

std::string TNodoSimple::ObtenerNombreTipo()
{
    switch (TipoObjeto) {
    case kUnionDosConductos: return "UNION_DOS_CONDUCTOS";
    case kRamificacion: return "RAMIFICACION";
    case kExtremoAtmosfera: return "EXTREMO_ATMOSFERA";
    case kExtremoRemanso: return "EXTREMO_REMANSO";
    case kExtremoAnecoico: return "EXTREMO_ANECOICO";
    case kExtremoCerrado: return "EXTREMO_CERRADO";
    case kNodoIndefinido: return "NODO_INDEFINIDO";
    case kExtremoCalcExterno: return "EXTREMO_MATLAB";
    case kConexionExterna: return "CONEXION_EXTERNA";
    default: return "";
    }
}

void TNodoSimple::Recolocar()
{
    // The base step runs first, so the number is written over a picture already laid out at its
    // current size.
    TNodoBase::Recolocar();
    if (TipoObjeto != kConexionExterna)
        return;
    Canvas& canvas = Lienzo();
    canvas.Font.Name = "Garamond";
    const std::string texto = FormatFloat("0", NumConexionExterna);
    const int h = canvas.TextHeight(texto);
    // Places the number near the lower left corner, 4 pixels above the bottom edge: with a height
    // of 40 and text 12 high, it starts at y = 24.
    canvas.TextOut(3, Height() - h - 4, texto);
    Invalidate();
}

void TNodoSimple::ObtenerTextoAyuda() { SetHint(""); }

stNumeroPropio TNodoSimple::NumeroPropio()
{
    if (TipoObjeto != kConexionExterna)
        return {};
    // Hands out the address of the field itself, so whoever holds the result can change the
    // number, and must not use it after the node is gone. The other kinds return an empty result.
    return {&NumConexionExterna, kConexionExterna};
}

void TNodoSimple::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionNodoSimple);
    CamposDatos(TEscritorCampos(stream), Datos);
    EscribirComposicion(stream, CompInicial);
    // Written for every kind, including those that don't use it, because the version 4 reader
    // takes it without looking at the type code.
    stream.WriteInt32(NumConexionExterna);
}

std::int32_t TNodoSimple::ObtenerCodigoContorno()
{
    std::string texto;
    switch (TipoObjeto) {
    case kUnionDosConductos: texto = "4"; break;
    // The ordinal is padded to at least two digits: ordinal 3 gives 903 and ordinal 12 gives 912.
    case kRamificacion: texto = "9" + FormatFloat("00", Desk->ObtenerOrdinalObjeto(this)); break;
    case kExtremoAtmosfera: texto = "0"; break;
    case kExtremoRemanso: texto = "1"; break;
    case kExtremoAnecoico: texto = "2"; break;
    case kExtremoCerrado: texto = "3"; break;
    // The ordinal is not padded here, so the second external-calculation end gives 12, while a
    // reservoir end is plain 1 whatever its ordinal.
    case kExtremoCalcExterno: texto = "1" + FormatFloat("0", Desk->ObtenerOrdinalObjeto(this)); break;
    default: MostrarError(7101); break;  // the empty text then fails to convert
    }
    return StrToInt(texto);
}

void TNodoSimple::AsignarMaxTubos()
{
    switch (TipoObjeto) {
    case kUnionDosConductos: MaxTubos = 2; break;
    case kRamificacion: MaxTubos = 30000; break;
    case kExtremoAtmosfera:
    case kExtremoRemanso:
    case kExtremoAnecoico:
    case kExtremoCerrado:
    case kNodoIndefinido:
    case kExtremoCalcExterno:
    case kConexionExterna: MaxTubos = 1; break;
    // An unknown code is reported and MaxTubos keeps its previous value, which the trimming below
    // then uses.
    default: MostrarError(7002); break;
    }
    // Turning a branch with five pipes into a union of two sets the limit to 2, and the pipes from
    // position 2 on are destroyed. The new limit must already be in place, so this follows the
    // switch.
    if (ContarTubos() > MaxTubos)
        DestruirTubosDesde(MaxTubos);
}

std::int32_t TNodoSimple::DefinirTipo()
{
    // The dialog works on this copy, so any result other than mrOk leaves the node and its pipes
    // untouched.
    std::int16_t tipo = TipoObjeto;
    const std::int32_t resultado = Desk->PedirTipoNodo(tipo, NumId);
    if (resultado == mrOk) {
        TipoObjeto = tipo;
        AsignarMaxTubos();
        Recolocar();
    }
    return resultado;
}

void TNodoSimple::CopiarTipo(TNodoSimple* otro)
{
    if (!otro)
        return;
    // Only the kind is taken over; the data, composition and connection number of this node stay
    // as they were. Pipes may still be lost if the new kind allows fewer.
    TipoObjeto = otro->TipoObjeto;
    AsignarMaxTubos();
    Recolocar();
}

bool TNodoSimple::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // Qualified with :: to reach the free function, which this member of the same name would
    // otherwise hide.
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

void RegistrarNodosSimples()
{
    for (std::int16_t codigo : {kUnionDosConductos, kRamificacion, kExtremoAtmosfera, kExtremoRemanso,
                                kExtremoAnecoico, kExtremoCerrado, kNodoIndefinido, kExtremoCalcExterno,
                                kConexionExterna})
        RegistrarClase(codigo, NuevoNodoSimple, LeerNodoSimple);
}

// Only reservoir and external-calculation ends have a pressure and a temperature. The ends open
// to the air take a losses coefficient too; a union of two pipes conducts heat through a wall
// of a thickness (none for no wall) and a material's conductance (none for none).
stFilasLimitadas TNodoSimple::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13493, NumId};
    // The rows follow the current kind, so the result must be asked for again after a change of
    // kind. Branches, anechoic and closed ends, undefined nodes and external connections get none.
    if (TipoObjeto == kExtremoAtmosfera)
        f.Fila(22001, Datos.CoefPerdidas, kNoNegativa);
    if (TipoObjeto == kUnionDosConductos) {
        f.Fila(22010, Datos.EspesorPared, kDistancia);
        f.Fila(22011, Datos.Conductancia, kNoNegativa);
    }
    if (TipoObjeto == kExtremoRemanso || TipoObjeto == kExtremoCalcExterno) {
        f.Fila(22002, Datos.Presion, kPresionAbsoluta);
        f.Fila(22003, Datos.Temperatura, kTemperaturaC);
        // The same row as for atmosphere ends; the two conditions exclude each other, so it is
        // added at most once.
        f.Fila(22001, Datos.CoefPerdidas, kNoNegativa);
        // The ends that let gas in give its composition, and whether it is an exhaust.
        AnadirFilasComposicion(f, CompInicial, *Desk);
        // A choice between two fixed values, not a range: 0 for no and 1 for yes.
        f.Eleccion(22007, Datos.ModeloEscape, {0, 1});
    }
    return f;
}
