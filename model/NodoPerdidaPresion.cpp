/*
 * Implements a two-pipe node that applies one loss coefficient, with a single class serving the
 * laminar and the turbulent kind. The type code passed in at creation or reading picks the name,
 * the caption of the study variable and the boundary code. The coefficient lives in CoefPerdida,
 * and VarCoefPerdida is bound to that same field, so both constructors bind it before anything
 * else uses it. Stored nodes of versions 1 to 3 are read, and version 3 is written.
 */
#include "model/NodoPerdidaPresion.h"

#include "model/Avisos.h"
#include "model/Desk.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionPerdidaPresion = 3;

TObjeto* Nuevo(TDesk* desk, std::int16_t codigo, std::int32_t x, std::int32_t y)
{
    return new TNodoPerdidaPresion(desk, x, y, codigo);
}

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t codigo, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TNodoPerdidaPresion(desk, stream, codigo);
}
} // namespace

TNodoPerdidaPresion::TNodoPerdidaPresion(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TNodoBase(desk, x, y, tipo)
{
    MaxTubos = 2;
    VincularVariable();
    Recolocar();
}

TNodoPerdidaPresion::TNodoPerdidaPresion(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TNodoBase(desk, stream, tipo)
{
    MaxTubos = 2;
    // Binding comes before the reads below, which load values and text into the variable. It also
    // has to follow the base constructor, since VincularVariable looks at TipoObjeto.
    VincularVariable();
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version < 1 || version > kVersionPerdidaPresion)
            throw Exception(LoadStr(6604));
        CoefPerdida = stream.ReadFloat();
        // Each version appends to the one before: 1 holds the coefficient alone, 2 adds the
        // variable's values and 3 its text. A version 1 node therefore keeps the variable as
        // VincularVariable left it.
        if (version >= 2)
            VarCoefPerdida.LeerValores(stream);
        if (version >= 3)
            VarCoefPerdida.LeerTexto(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TNodoPerdidaPresion::VincularVariable()
{
    // The variable receives the addresses of this object's own fields, so it must be bound again
    // for each new node and cannot be shared with another one.
    VarCoefPerdida.Vincular(false, &CoefPerdida, &NumId, nullptr, 1102, TipoObjeto == kTipoLaminar ? 7302 : 7303, 5,
                            1.0f);
}

std::string TNodoPerdidaPresion::ObtenerNombreTipo()
{
    switch (TipoObjeto) {
    case kTipoLaminar: return "PERDIDA_PRES_LAMINAR";
    case kTipoTurbulenta: return "PERDIDA_PRES_TURBULENTA";
    default: return "";
    }
}

void TNodoPerdidaPresion::ObtenerTextoAyuda()
{
    SetHint(LoadStr(1102) + ": " + FormatFloat("0.#####", CoefPerdida) + "\n");
}

void TNodoPerdidaPresion::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    // The order below mirrors the version 3 path of the reading constructor; a field added here
    // needs a higher version and a matching condition there.
    stream.WriteInt32(kVersionPerdidaPresion);
    stream.WriteFloat(CoefPerdida);
    VarCoefPerdida.GuardarValores(stream);
    VarCoefPerdida.GuardarTexto(stream);
}

void TNodoPerdidaPresion::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TNodoBase::ObtenerVariablesParametricas(variables);
    // The list gets a pointer to a member, valid only while this node exists. The base's variables
    // stay ahead of it.
    variables.push_back(&VarCoefPerdida);
}

std::int32_t TNodoPerdidaPresion::ObtenerCodigoContorno()
{
    return CodigoContorno(TipoObjeto, Desk->ObtenerOrdinalObjeto(this));
}

std::int32_t TNodoPerdidaPresion::CodigoContorno(std::int16_t tipo, std::int32_t ordinal)
{
    switch (tipo) {
    // The ordinal is appended as text, not added: laminar ordinal 3 gives 73, while turbulent
    // ordinal 3 becomes 8 and gives 78.
    case kTipoLaminar: return CodigoDeOrdinal("7", ordinal);
    // The sixth laminar node and the first turbulent one share 76, as the solver's file has it.
    case kTipoTurbulenta: return CodigoDeOrdinal("7", ordinal + 5);
    default:
        // A kind without a code is reported and gives no code, rather than a conversion error.
        MostrarError(7301);
        return 0;
    }
}

void RegistrarNodosPerdidaPresion()
{
    // Both codes share the same two factories, which pass the code on to the constructor; that is
    // how a node learns its kind.
    for (std::int16_t codigo : {TNodoPerdidaPresion::kTipoLaminar, TNodoPerdidaPresion::kTipoTurbulenta})
        RegistrarClase(codigo, Nuevo, Leer);
}

stFilasLimitadas TNodoPerdidaPresion::FilasLimitadas()
{
    stFilasLimitadas f{13493, NumId};
    f.Fila(1102, CoefPerdida, magnitud::kNoNegativa);
    return f;
}
