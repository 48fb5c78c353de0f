#include "model/Sensor.h"
#include "model/Tubo.h"
#include "model/Puerto.h"

#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionSensor = 4;

// Version 2 on: the quantity in a 4-byte slot, the filter and the position, the number.
template <class Campos, class Datos>
void CamposDatos(Campos&& c, Datos& d)
{
    c(d.TipoSensor, kRelleno, d.ConstanteTiempo, d.Ganancia, d.PosicionSensor, d.NumSensor);
}
// Version 3 on.
template <class Campos, class Datos>
void CamposResInstant(Campos&& c, Datos& d)
{
    c(d.ResInstant, d.ResInstantSalida, d.ResInstantEntrada);
}
// Version 4.
template <class Campos, class Datos>
void CamposResMedios(Campos&& c, Datos& d)
{
    c(d.ResMedios, d.ResMediosSalida, d.ResMediosEntrada);
}

} // namespace

TSensor::TSensor(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TControlQuarix(desk, x, y, tipo)
{
    AgregarPuerto(TipoPuerto::EntradaObjetos, kPosicionEntrada);
    AgregarPuerto(TipoPuerto::SalidaSensor, kPosicionSalida);
    NumSensor = Desk->ObtenerOrdinalObjeto(this);
    Recolocar();
}

TSensor::TSensor(TDesk* desk, Stream& stream)
    : TControlQuarix(desk, stream, kTipo)
{
    LeerSeccionBloque(stream, kNombreClase, kVersionSensor, [&](std::int32_t version) { LeerSeccion(stream, version); });
}

void TSensor::LeerSeccion(Stream& stream, std::int32_t version)
{
    TLectorCampos leer(stream);
    if (version == 1) {
        // The quantity was a whole int32, of which the low byte is kept.
        TipoSensor = static_cast<std::uint8_t>(stream.ReadInt32() & 0xFF);
        leer(ConstanteTiempo, Ganancia, NumSensor);
        PosicionSensor = 0;
        return;
    }
    CamposDatos(leer, *this);
    if (version >= 3)
        CamposResInstant(leer, *this);
    if (version >= 4)
        CamposResMedios(leer, *this);
}

void TSensor::Guardar(Stream& stream)
{
    TControlQuarix::Guardar(stream);
    stream.WriteInt32(kVersionSensor);
    TEscritorCampos escribir(stream);
    CamposDatos(escribir, *this);
    CamposResInstant(escribir, *this);
    CamposResMedios(escribir, *this);
}

void TSensor::Recolocar()
{
    TControlQuarix::Recolocar();
    DibujarEtiquetas(false, "S" + IntToStr(NumSensor));
}

bool TSensor::AsignarNumId(std::int32_t numero) { return AsignarNumeroEn(NumSensor, numero); }

const TObjeto* TSensor::Medido() const
{
    const auto* entrada = dynamic_cast<const TPuertoEntrada*>(ObtenerPuertoEntrada());
    return entrada ? entrada->PuertoSalida : nullptr;
}

// A sensor on a pipe sits within the pipe's length (as the case file holds both), and the check
// names the pipe with it; on anything else it has no position.
stFilasLimitadas TSensor::FilasLimitadas()
{
    const auto* entrada = dynamic_cast<const TPuertoEntrada*>(ObtenerPuertoEntrada());
    auto* tubo = dynamic_cast<TTubo*>(entrada ? entrada->PuertoSalida : nullptr);
    const long double longitud = tubo ? static_cast<long double>(tubo->ObtenerLongitudEscrita()) : 0.0L;
    stFilasLimitadas f{13521, NumSensor};
    f.Fila(23102, ConstanteTiempo, magnitud::kTiempo);
    f.Libre(23103, Ganancia, "a gain may turn the measure's sign");
    f.Fila(23113, PosicionSensor, RangoEntre(0, longitud)).SoloSi(tubo != nullptr).Sobre(tubo);
    // Undefined, time, pressure, temperature, mass flow, fuel, speed.
    f.Eleccion(23101, TipoSensor, {0, 1, 2, 3, 4, 5, kUltimaVariable});
    return f;
}
