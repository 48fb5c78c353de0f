/*
 * Implements a one-pipe boundary node whose own data are one fixed block of settings and three
 * point tables. Creating and reading a node both finish with Recolocar, once its data are in
 * place. Guardar writes the base node's part first and then the version, block and tables in the
 * sequence the reading constructor takes them, so the two must change together. Registration ties
 * the type code to one factory for new nodes and one for stored ones.
 */
#include "model/NodoHibrido.h"

#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionNodoHibrido = 1;

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y) { return new TNodoHibrido(desk, x, y); }

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TNodoHibrido(desk, stream);
}
} // namespace

TNodoHibrido::TNodoHibrido(TDesk* desk, std::int32_t x, std::int32_t y)
    : TNodoBase(desk, x, y, kTipo)
{
    MaxTubos = 1;
    Recolocar();
}

TNodoHibrido::TNodoHibrido(TDesk* desk, Stream& stream)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 1;
    try {
        // A single layout is accepted, and any other number ends in message 6604. A change to a
        // stored struct needs a new version number and a branch that still reads the old layout.
        if (stream.ReadInt32() != kVersionNodoHibrido)
            throw Exception(LoadStr(6604));
        DatosHibrido = LeerBloque<stDatosNodoHibrido>(stream);
        PuntosOndaIncRefl = LeerListaBloques<stPuntoOndaIncRefl>(stream);
        PuntosCoefReflexion = LeerListaBloques<stPuntoCoefReflexion>(stream);
        PuntosMatrizTransferencia = LeerListaBloques<stPuntoMatrizTransferencia>(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TNodoHibrido::ObtenerTextoAyuda() { SetHint(""); }

void TNodoHibrido::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionNodoHibrido);
    EscribirBloque(stream, DatosHibrido);
    // The three tables are written whatever ModoCoefReflexion says, because the reader takes all
    // of them unconditionally; an empty one still has to be written to keep the stream aligned.
    EscribirListaBloques(stream, PuntosOndaIncRefl);
    EscribirListaBloques(stream, PuntosCoefReflexion);
    EscribirListaBloques(stream, PuntosMatrizTransferencia);
}

std::int32_t TNodoHibrido::ObtenerCodigoContorno() { return CodigoConOrdinal("200"); }

void RegistrarNodosHibridos() { RegistrarClase(TNodoHibrido::kTipo, Nuevo, Leer); }

stFilasLimitadas TNodoHibrido::FilasLimitadas()
{
    using namespace magnitud;
    stDatosNodoHibrido& d = DatosHibrido;
    stFilasLimitadas f{13492, NumId};
    f.Fila(11906, d.PresionMedia, kPresionAbsoluta);
    f.Fila(11907, d.TempEntropia, kTemperaturaC);
    f.Fila(11908, d.TempMedia, kTemperaturaC);
    // The noise is estimated at a distance from the outlet, which the sound pressure is divided by.
    f.Fila(11913, d.DistanciaRuido, kLongitud, 1000.0L).Si(11912, d.CalcularRuido, {1});
    // Stored in metres and shown in millimetres through the factor 1000, so 0.012 appears as 12.
    // The row is tied to CalcularRuido being 1.
    f.Fila(11914, d.DiametroCanula, kDiametro, 1000.0L).Si(11912, d.CalcularRuido, {1});
    f.Fila(11932, d.TempBancoImpulsos, kTemperaturaC).Si(11931, d.ModoCoefReflexion, {0});
    return f;
}
