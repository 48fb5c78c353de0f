/*
 * Creates a one-pipe compressor node, draws it, describes its limited dialog values and moves it
 * to and from the project stream. A new node starts from defaults; a stored one is brought to the
 * current layout whatever its version, so the drawing, hint and dialog rows handle a single form
 * of Datos. Guardar writes the version 3 order that the stream constructor reads back, and the two
 * must change together. Both constructors finish in Recolocar, which needs the number already set
 * because it draws it.
 */
#include "model/CompresorTornillo.h"

#include <array>
#include <bit>

#include "model/FilasComposicion.h"
#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionCompresorTornillo = 3;
constexpr std::int32_t kRegimenMotor = 1;
// The hint shows the data from the first field to E6.
constexpr std::size_t kLineasAyuda = 15;

// Reading and writing both pass through this one list, with a reader or a writer as c, so the
// order of the flags can't differ between them. Reordering it would misread stored projects.
template <class Campos, class Datos>
void CamposResultados(Campos&& c, Datos& d)
{
    c(d.ResInstantPedidos, d.ResInstant.PotenciaConsumida, d.ResInstant.GastoSuministrado, d.ResInstant.PresionSalida,
      d.ResMediosPedidos, d.ResMedios.PotenciaConsumida, d.ResMedios.GastoSuministrado, d.ResMedios.PresionSalida);
}

// Versions 1 and 2 stored the fifteen values up to E6 and ran at a ratio of the engine speed,
// the ratio being their first value.
stDatosCompresorTornillo LeerDatosAntiguos(Stream& stream)
{
    // The fifteen old words cover the fields up to E6; the three speed fields after them have no
    // stored value and are set below. An old ratio of 0.8 ends up in both RelacionRegimenAnterior
    // and RelacionRegimen, with ControlRegimen at 1.
    auto datos = std::bit_cast<stDatosCompresorTornillo>(
        Convertir<PalabrasDe<stDatosCompresorTornillo>()>(LeerPalabras<kLineasAyuda>(stream), {{0, 0, kLineasAyuda}}));
    datos.ControlRegimen = kRegimenMotor;
    datos.Regimen = 0;
    datos.RelacionRegimen = datos.RelacionRegimenAnterior;
    return datos;
}

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y) { return new TCompresorTornillo(desk, x, y); }

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TCompresorTornillo(desk, stream);
}
} // namespace

TCompresorTornillo::TCompresorTornillo(TDesk* desk, std::int32_t x, std::int32_t y)
    : TNodoBase(desk, x, y, kTipo)
{
    MaxTubos = 1;
    // The other data stay zero, so a new compressor runs at its own speed and this ratio counts
    // once the engine speed is chosen.
    Datos.RelacionRegimen = 0.5f;
    CompInicial = ComposicionAtmosferica();
    Recolocar();
}

TCompresorTornillo::TCompresorTornillo(TDesk* desk, Stream& stream)
    : TNodoBase(desk, stream, kTipo)
{
    MaxTubos = 1;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version < 1 || version > kVersionCompresorTornillo)
            throw Exception(LoadStr(6604));
        if (version == 3) {
            Datos = LeerBloque<stDatosCompresorTornillo>(stream);
            NumCompresor = stream.ReadInt32();
            CompInicial = LeerComposicion(stream);
        } else {
            Datos = LeerDatosAntiguos(stream);
            // Old records hold no number or composition, so the number comes from the node's
            // ordinal on the desk and the gas is atmospheric.
            NumCompresor = Desk->ObtenerOrdinalObjeto(this);
            CompInicial = ComposicionAtmosferica();
        }
        // Version 1 ends before the result flags; they keep their false defaults.
        if (version >= 2)
            CamposResultados(TLectorCampos(stream), *this);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TCompresorTornillo::Recolocar()
{
    TNodoBase::Recolocar();
    if (ResInstantPedidos || ResMediosPedidos)
        DibujarIconoResultados();
    Canvas& canvas = Lienzo();
    canvas.Font.Name = "Garamond";
    const std::string texto = "CV" + FormatFloat("0", NumCompresor);
    const int h = canvas.TextHeight(texto);
    // The label is left out when the zoomed symbol is too small for it.
    if (h < Width())
        canvas.TextOut(3, Height() - h - 4, texto);
    Invalidate();
}

void TCompresorTornillo::ObtenerTextoAyuda()
{
    // Views the 72 bytes as 18 floats. ControlRegimen, at index 15, is an integer and would print
    // as nonsense, but the loop stops at index 14.
    const auto valores = std::bit_cast<std::array<float, PalabrasDe<stDatosCompresorTornillo>()>>(Datos);
    std::string texto;
    for (std::size_t i = 0; i < kLineasAyuda; ++i) {
        // Indices 0 to 2 take three decimals, 3 to 13 five, and 14, which is E6, scientific
        // notation. Labels run from 10501 to 10515 in field order.
        const char* formato = i < 3 ? "0.###" : i + 1 < kLineasAyuda ? "0.#####" : "0.###E+00";
        texto += LoadStr(10501 + static_cast<int>(i)) + ": " + FormatFloat(formato, valores[i]) + "\n";
    }
    SetHint(texto);
}

void TCompresorTornillo::Guardar(Stream& stream)
{
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionCompresorTornillo);
    EscribirBloque(stream, Datos);
    stream.WriteInt32(NumCompresor);
    EscribirComposicion(stream, CompInicial);
    CamposResultados(TEscritorCampos(stream), *this);
}

std::int32_t TCompresorTornillo::ObtenerCodigoContorno() { return CodigoConOrdinal("6", 0, "00"); }

bool TCompresorTornillo::AsignarNumId(std::int32_t numero) { return AsignarNumeroEn(NumCompresor, numero); }

bool TCompresorTornillo::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    // The leading :: is needed: the member of the same name would otherwise hide the free
    // function.
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

void RegistrarCompresoresTornillo() { RegistrarClase(TCompresorTornillo::kTipo, Nuevo, Leer); }

stFilasLimitadas TCompresorTornillo::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13491, NumId};
    f.Fila(10502, Datos.PresionEntrada, kPresionAbsoluta);
    f.Fila(10503, Datos.TemperaturaEntrada, kTemperaturaC);
    // Its own speed, or a share of the engine's.
    f.Fila(10535, Datos.Regimen, kVelocidadGiro).Si(10531, Datos.ControlRegimen, {0});
    f.Fila(10537, Datos.RelacionRegimen, kNoNegativa).Si(10531, Datos.ControlRegimen, {1});
    stDatosCompresorTornillo& d = Datos;
    int etiqueta = 10504;
    // The list follows the label order, C1 at 10504 to E6 at 10515, the same labels the hint uses.
    for (float* c : {&d.C1, &d.C2, &d.C3, &d.D1, &d.D2, &d.D3, &d.E1, &d.E2, &d.E3, &d.E4, &d.E5, &d.E6})
        f.Libre(etiqueta++, *c, "a coefficient of the fitted flow, temperature or power law, whose fit gives its sign");
    AnadirFilasComposicion(f, CompInicial, *Desk);
    f.Eleccion(10531, Datos.ControlRegimen, {0, 1});
    return f;
}
