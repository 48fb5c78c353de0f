/*
 * Holds a table of pressure and temperature over time and a gas composition for a node that ends
 * one pipe. A new node starts with the atmospheric composition and no points, while a stored one
 * reads both back in the order in which Guardar writes them. The two local factories reach the
 * class registry through RegistrarEntradasPresionEstatica, which ties them to the type code.
 */
#include "model/EntradaPresionEstatica.h"

#include "model/FilasComposicion.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionEntradaPresionEstatica = 1;

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TEntradaPresionEstatica(desk, x, y);
}

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TEntradaPresionEstatica(desk, stream);
}
} // namespace

TEntradaPresionEstatica::TEntradaPresionEstatica(TDesk* desk, std::int32_t x, std::int32_t y)
    : TNodoBase(desk, x, y, kTipo)
{
    MaxTubos = 1;
    CompInicial = ComposicionAtmosferica();
    Recolocar();
}

TEntradaPresionEstatica::TEntradaPresionEstatica(TDesk* desk, Stream& stream)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 1;
    try {
        // Any version but 1 is refused, older or newer, before the composition is touched.
        if (stream.ReadInt32() != kVersionEntradaPresionEstatica)
            throw Exception(LoadStr(6604));
        CompInicial = LeerComposicion(stream);
        // The points are stored as blocks of the struct, so a change to its fields changes the
        // file format and calls for a new version.
        Puntos = LeerListaBloques<stPuntoEntradaPresionEstatica>(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TEntradaPresionEstatica::ObtenerTextoAyuda() { SetHint(""); }

void TEntradaPresionEstatica::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionEntradaPresionEstatica);
    EscribirComposicion(stream, CompInicial);
    EscribirListaBloques(stream, Puntos);
}

// The ordinal follows the prefix as text, so ordinal 2 gives 612.
std::int32_t TEntradaPresionEstatica::ObtenerCodigoContorno() { return CodigoConOrdinal("61"); }

bool TEntradaPresionEstatica::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // The leading :: is needed: without it the name would find this two-argument method and the
    // call would not compile.
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

void RegistrarEntradasPresionEstatica() { RegistrarClase(TEntradaPresionEstatica::kTipo, Nuevo, Leer); }

// The pressure is kept in bar and shown in mbar.
stFilasLimitadas TEntradaPresionEstatica::FilasLimitadas()
{
    using P = stPuntoEntradaPresionEstatica;
    stFilasLimitadas f{13516, NumId};
    // The factor takes stored seconds to shown milliseconds: 0.02 becomes 20.
    f.Columna(22902, Puntos, &P::Tiempo, magnitud::kTiempo, 1000.0L);
    f.Columna(22903, Puntos, &P::PresionAbsoluta, magnitud::kPresionAbsoluta, 1000.0L);
    f.Columna(22907, Puntos, &P::Temperatura, magnitud::kTemperaturaC);
    AnadirFilasComposicion(f, CompInicial, *Desk);
    return f;
}
