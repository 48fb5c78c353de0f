/*
 * Implements a one-pipe end driven by a table of pulse points and a gas composition. The reading
 * constructor accepts three stored layouts and brings them all to the same in-memory form, filling
 * what the older ones lack with defaults, while Guardar writes the newest. The mass fraction check
 * and the composition rows are delegated to helpers shared through the composition headers.
 */
#include "model/NodoPulsoPresion.h"

#include "model/FilasComposicion.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionPulsoPresion = 3;

// The oldest points held only time and relative pressure; their entropy level is 1.
std::vector<stPuntoPulsoPresion> LeerPuntosSinEntropia(Stream& stream)
{
    const std::int32_t cuenta = stream.ReadInt32();
    // The count is checked against 8 bytes a point, two 4-byte floats, before it sizes the vector:
    // 100 points stand for 800 bytes. The check must stay ahead of the cast below, where a
    // negative count would turn into a huge size.
    stream.CheckCount(cuenta, 8);
    std::vector<stPuntoPulsoPresion> puntos(static_cast<std::size_t>(cuenta));
    for (stPuntoPulsoPresion& p : puntos) {
        p.Tiempo = stream.ReadFloat();
        p.PresionRelativa = stream.ReadFloat();
        p.NivelEntropia = 1.0f;
    }
    return puntos;
}

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y) { return new TNodoPulsoPresion(desk, x, y); }

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TNodoPulsoPresion(desk, stream);
}
} // namespace

TNodoPulsoPresion::TNodoPulsoPresion(TDesk* desk, std::int32_t x, std::int32_t y)
    : TNodoBase(desk, x, y, kTipo)
{
    MaxTubos = 1;
    CompInicial = ComposicionAtmosferica();
    Recolocar();
}

TNodoPulsoPresion::TNodoPulsoPresion(TDesk* desk, Stream& stream)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 1;
    // Versions 1 and 2 store no composition, so this default is what their nodes keep; version 3
    // replaces it.
    CompInicial = ComposicionAtmosferica();
    try {
        const std::int32_t version = stream.ReadInt32();
        switch (version) {
        case 1: Puntos = LeerPuntosSinEntropia(stream); break;
        // Version 2 points already have the 12-byte layout of stPuntoPulsoPresion, entropy level
        // included, so they are read as whole blocks.
        case 2: Puntos = LeerListaBloques<stPuntoPulsoPresion>(stream); break;
        case 3:
            // The composition precedes the points in the stream, as Guardar writes it; swapping
            // these two reads would misread both.
            CompInicial = LeerComposicion(stream);
            Puntos = LeerListaBloques<stPuntoPulsoPresion>(stream);
            break;
        // Thrown inside the try, so an unknown version passes through the same handler as a failed
        // read and is reported with this class's kNombreClase.
        default: throw Exception(LoadStr(6604));
        }
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TNodoPulsoPresion::ObtenerTextoAyuda() { SetHint(""); }

void TNodoPulsoPresion::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionPulsoPresion);
    EscribirComposicion(stream, CompInicial);
    EscribirListaBloques(stream, Puntos);
}

std::int32_t TNodoPulsoPresion::ObtenerCodigoContorno() { return CodigoConOrdinal("61"); }

bool TNodoPulsoPresion::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // The leading :: is required: without it the name would resolve to this two-argument member,
    // which hides the free function, and the call would not compile.
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

void RegistrarNodosPulsoPresion() { RegistrarClase(TNodoPulsoPresion::kTipo, Nuevo, Leer); }

// The pulse's points: a time from the start of the run, never negative; a pressure relative to
// the ambient's, either way; an entropy level, a ratio of speeds of sound the solver divides by,
// above 0.
stFilasLimitadas TNodoPulsoPresion::FilasLimitadas()
{
    using P = stPuntoPulsoPresion;
    stFilasLimitadas f{13526, NumId};
    // Times are stored in seconds and shown in milliseconds, so 0.002 appears as 2.
    f.Columna(11702, Puntos, &P::Tiempo, magnitud::kTiempo, 1000.0L);
    f.Libre(11703, Puntos, &P::PresionRelativa, "a pressure over or under the ambient's");
    f.Columna(11707, Puntos, &P::NivelEntropia, magnitud::kPositiva);
    AnadirFilasComposicion(f, CompInicial, *Desk);
    return f;
}
