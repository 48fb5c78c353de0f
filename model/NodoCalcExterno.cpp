/*
 * Implements a pipe-to-volume connection whose own data is just three starting coefficients.
 * Creation, position and the links to the volumes come from the base class; this level adds one
 * fixed block behind the base section, its hint and its limit rows. Loading and saving must keep
 * the same sequence of base section, version and block.
 */
#include "model/NodoCalcExterno.h"

#include "model/DepositoBase.h"
#include "model/FabricasUnion.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionNodoCalcExterno = 1;
} // namespace

TNodoCalcExterno::TNodoCalcExterno(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                                   TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    Recolocar();
}

TNodoCalcExterno::TNodoCalcExterno(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                                   const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    try {
        // Only one layout exists, so the test is for equality; a second version would need a range
        // test and its own reading branch.
        if (stream.ReadInt32() != kVersionNodoCalcExterno)
            throw Exception(LoadStr(6604));
        // The struct is read as one block, so its field order and its 12 bytes are the file format
        // itself.
        Datos = LeerBloque<stDatosNodoCalcExterno>(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // Drawing waits until the data has been read in full.
    Recolocar();
}

std::string TNodoCalcExterno::ObtenerNombreTipo() { return "NODO_MATLAB"; }

void TNodoCalcExterno::ObtenerTextoAyuda()
{
    auto linea = [](int mensaje, float valor) { return LoadStr(mensaje) + ": " + FormatFloat("0.###", valor) + "\n"; };
    SetHint(linea(3901, Datos.CoefDescargaEntrada) + linea(3902, Datos.CoefDescargaSalida) +
            linea(3903, Datos.CoefTorbellino));
}

void TNodoCalcExterno::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionNodoCalcExterno);
    EscribirBloque(stream, Datos);
}

void TNodoCalcExterno::CopiarDatos(TObjeto* objeto)
{
    auto* otro = dynamic_cast<TNodoCalcExterno*>(objeto);
    // Besides elements of another class and null, a copy onto itself is left out, as it would
    // change nothing.
    if (!otro || otro == this)
        return;
    IdTipo = otro->IdTipo;
    Datos = otro->Datos;
}

void RegistrarNodosCalcExterno()
{
    // The shared templates build the node, so its two constructors must keep the parameters those
    // templates pass.
    RegistrarClase(TNodoCalcExterno::kTipo, NuevaUnionADeposito<TNodoCalcExterno>, LeerUnionADeposito<TNodoCalcExterno>);
    RegistrarUnionADeposito(TNodoCalcExterno::kTipo, UnionEnDeposito<TNodoCalcExterno>);
}

// The data dialog: the initial discharge coefficients, and the initial swirl coefficient.
stFilasLimitadas TNodoCalcExterno::FilasLimitadas()
{
    stFilasLimitadas f{13529, NumId};
    f.Fila(3901, Datos.CoefDescargaEntrada, magnitud::kCoefDescarga);
    f.Fila(3902, Datos.CoefDescargaSalida, magnitud::kCoefDescarga);
    // This value gets no limits because negative values are meaningful.
    f.Libre(3903, Datos.CoefTorbellino, "a swirl coefficient turns either way, its sign giving the direction");
    return f;
}
