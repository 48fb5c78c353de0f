/*
 * Implements a pipe end that injects fluid, described by flow, temperature, start, duration and an
 * initial composition. It takes a single pipe, which attaches itself after the node exists.
 * Loading accepts three layouts that differ in what follows the data block, and saving writes the
 * last one.
 */
#include "model/NodoExtremoInyeccion.h"

#include "model/FilasComposicion.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
// Version 3 stores the composition after the data, so that copies, undo and the library keep
// it; versions 1 and 2 are read with a zero composition.
constexpr std::int32_t kVersionExtremoInyeccion = 3;
// Version 1 stored two more floats after the data, which are skipped.
constexpr std::size_t kSobranteVersion1 = 8;

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TNodoExtremoInyeccion(desk, x, y);
}

// The reference table and the elements already read are not needed, because this node refers to
// none of them while loading.
TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TNodoExtremoInyeccion(desk, stream);
}

std::string Linea(int mensaje, long double valor)
{
    return LoadStr(mensaje) + ": " + FormatFloat("0.###", valor) + "\n";
}
} // namespace

TNodoExtremoInyeccion::TNodoExtremoInyeccion(TDesk* desk, std::int32_t x, std::int32_t y)
    : TNodoBase(desk, x, y, kTipo)
{
    // The base class leaves the limit at 0, which would refuse even the one pipe this node takes.
    MaxTubos = 1;
    Recolocar();
}

TNodoExtremoInyeccion::TNodoExtremoInyeccion(TDesk* desk, Stream& stream)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 1;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version < 1 || version > kVersionExtremoInyeccion)
            throw Exception(LoadStr(6604));
        DatosInyeccion = LeerBloque<stDatosExtremoInyeccion>(stream);
        // The extra bytes must be passed over, or whatever is read next would start 8 bytes too
        // early. Version 2 ends right after the block.
        if (version == 1)
            SaltarBytes(stream, kSobranteVersion1);
        if (version >= 3)
            CompInicial = LeerComposicion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TNodoExtremoInyeccion::ObtenerTextoAyuda()
{
    // The flow is shown multiplied by 1000, so a stored 0.002 reads 2; the limit row uses the same
    // factor.
    SetHint(Linea(3001, DatosInyeccion.GastoInyectado * 1000.0L) +
            Linea(3002, DatosInyeccion.TempFluido) + Linea(3003, DatosInyeccion.InicioInyeccion) +
            Linea(3004, DatosInyeccion.DuracionInyeccion));
}

void TNodoExtremoInyeccion::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionExtremoInyeccion);
    EscribirBloque(stream, DatosInyeccion);
    // The composition goes last, where a reader of version 3 looks for it.
    EscribirComposicion(stream, CompInicial);
}

// The third node of this type gets 53, the prefix followed by its ordinal.
std::int32_t TNodoExtremoInyeccion::ObtenerCodigoContorno() { return CodigoConOrdinal("5"); }

bool TNodoExtremoInyeccion::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // The leading :: is required: without it the name would find this member, which hides the free
    // function and takes two arguments, not three.
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

void RegistrarExtremosInyeccion() { RegistrarClase(TNodoExtremoInyeccion::kTipo, Nuevo, Leer); }

stFilasLimitadas TNodoExtremoInyeccion::FilasLimitadas()
{
    stFilasLimitadas f{13494, NumId};
    f.Fila(3001, DatosInyeccion.GastoInyectado, magnitud::kNoNegativa, 1000.0L);
    f.Fila(3002, DatosInyeccion.TempFluido, magnitud::kTemperaturaC);
    // The start may be negative, so it has no limits, while the duration below must not fall under
    // 0.
    f.Libre(3003, DatosInyeccion.InicioInyeccion, "an angle of the crank, before or after its reference");
    f.Fila(3004, DatosInyeccion.DuracionInyeccion, magnitud::kNoNegativa);
    AnadirFilasComposicion(f, CompInicial, *Desk);
    return f;
}
