// The engine's record in the project stream: writing the newest version (11) and reading
// every version from 1 on. Old data blocks are brought up a chain of layouts one step at a
// time, and old mean-result selections through two byte maps.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/LecturaEscritura.h"
#include "model/Motor.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionMotor = 11;

// ---------------------------------------------------------------------------------------------
// The data block's old layouts, as words.

// Versions 1 to 3 (68 words) to version 4 (53). The wall-temperature calculation is new:
// without thermal inertia in steady state, with it otherwise.
std::array<std::uint32_t, 53> DeVersion3A4(const std::array<std::uint32_t, 68>& v)
{
    auto n = Convertir<53>(v, {{0, 0, 7}, {7, 8, 1}, {8, 10, 1}, {9, 11, 4}, {13, 16, 3}, {16, 19, 3},
                               {19, 22, 1}, {20, 31, 11}, {31, 44, 4}, {35, 50, 4}, {39, 56, 12}});
    n[51] = n[4] == 0 ? 1 : 0;
    return n;
}

// Both steps from version 4 set word 5, the cycles without thermal inertia, to 10.
constexpr std::uint32_t kCiclosSinInerciaTermica = 10;

std::array<std::uint32_t, 54> DeVersion4A5(const std::array<std::uint32_t, 53>& v)
{
    auto n = Convertir<54>(v, {{0, 0, 5}, {6, 5, 48}});
    n[5] = kCiclosSinInerciaTermica;
    return n;
}

std::array<std::uint32_t, 49> DeVersion5A6(const std::array<std::uint32_t, 54>& v)
{
    auto n = Convertir<49>(v, {{0, 0, 5}, {6, 6, 9}, {15, 21, 33}});
    n[5] = kCiclosSinInerciaTermica;
    return n;
}

std::array<std::uint32_t, 60> DeVersion6AActual(const std::array<std::uint32_t, 49>& v)
{
    return Convertir<60>(v, {{0, 0, 42}, {42, 43, 6}});
}

stDatosMotor LeerDatos(Stream& stream, std::int32_t version)
{
    if (version >= 7)
        return LeerBloque<stDatosMotor>(stream);
    std::array<std::uint32_t, 49> d{};
    if (version <= 3)
        d = DeVersion5A6(DeVersion4A5(DeVersion3A4(LeerPalabras<68>(stream))));
    else if (version == 4)
        d = DeVersion5A6(DeVersion4A5(LeerPalabras<53>(stream)));
    else if (version == 5)
        d = DeVersion5A6(LeerPalabras<54>(stream));
    else
        d = LeerPalabras<49>(stream);
    return std::bit_cast<stDatosMotor>(DeVersion6AActual(d));
}

// ---------------------------------------------------------------------------------------------
// Mean-result selections: 11 bytes (versions 1 to 3) -> 12 bytes (4 to 6) -> 28 bytes.

std::array<std::uint8_t, 28> LeerResMedios(Stream& stream, std::int32_t version)
{
    if (version >= 7)
        return LeerBytes<28>(stream);
    const std::array<std::uint8_t, 12> b12 =
        version >= 4 ? LeerBytes<12>(stream) : Convertir<12>(LeerBytes<11>(stream), {{0, 0, 5}, {5, 7, 4}});
    return Convertir<28>(b12, {{0, 0, 1}, {1, 2, 1}, {3, 9, 1}, {6, 1, 1}, {7, 3, 1}, {12, 4, 1}, {14, 5, 2},
                               {17, 7, 2}, {23, 10, 2}});
}

// ---------------------------------------------------------------------------------------------

std::int32_t Clave(const TObjeto* elemento) { return elemento ? elemento->IdPersistente : 0; }

} // namespace

TMotor::TMotor(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor, std::int16_t tipo)
    : TObjeto(desk, stream, tipo)
{
    FinalizarConstruccion();
    VincularVariables();
    try {
        LeerSeccion(stream, gestor);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

void TMotor::LeerSeccion(Stream& stream, TGestorReferenciasPCS* gestor)
{
    const std::int32_t v = stream.ReadInt32();
    if (v < 1 || v > kVersionMotor)
        throw Exception(LoadStr(6604));

    Datos = LeerDatos(stream, v);
    if (v >= 8) {
        CompInicial = LeerBloque<stCompInicialMotor>(stream);
    } else {
        CompInicial = CompInicialPorDefecto();
        if (v == 7)
            CompInicial.Composicion = LeerComposicion(stream);
    }
    // Versions 1 and 2 had no vehicle model: every value is 0, not the new engine's.
    PerdidasVehiculo = v >= 3 ? LeerBloque<stPerdidasVehiculoMotor>(stream) : stPerdidasVehiculoMotor{};

    SistemaInyeccion = {};
    if (v >= 7) {
        SistemaInyeccion = LeerBloque<stSistemaInyeccionMotor>(stream);
        const std::int32_t pulsos = stream.ReadInt32();
        stream.CheckCount(pulsos, v >= 10 ? 16 : 8);
        PulsosInyeccion.resize(static_cast<std::size_t>(pulsos));
        for (stDatosPulsoInyeccionMotor& p : PulsosInyeccion) {
            p.Angulo = stream.ReadFloat();
            p.FraccionMasa = stream.ReadFloat();
            if (v >= 10) {
                // The controllers' output ports are found once the whole stream is read.
                RegistrarSalidaDeControl(gestor, stream.ReadInt32(), &p.ControladorAngulo);
                RegistrarSalidaDeControl(gestor, stream.ReadInt32(), &p.ControladorMasa);
            }
        }
    }

    SensoresDefinidos = stream.ReadBool();
    if (v == 1) {
        for (stSensor& s : Sensores)
            s = stSensor{stream.ReadBool(), 1.0f, 0.0f};
    } else {
        for (stSensor& s : Sensores)
            s = LeerSensor(stream);
    }

    ResMediosPedidos = stream.ReadBool();
    ResMedios = LeerResMedios(stream, v);

    const std::int32_t orden = stream.ReadInt32();
    stream.CheckCount(orden, 4);
    OrdenEncendido.resize(static_cast<std::size_t>(orden));
    for (std::int32_t& id : OrdenEncendido)
        id = stream.ReadInt32();
    DesfaseConstante = stream.ReadBool();

    // From version 7 only the number of laws per point is stored; each point then holds that
    // many laws of 20 bytes, so a count that not even one point could hold in the bytes left
    // is not a real one. Those laws take no bytes of the record: the counts of every engine of
    // the stream must fit in it together, or a file of many engines would size memory far
    // beyond its own size.
    const std::int32_t leyes = stream.ReadInt32();
    if (v <= 6)
        stream.CheckCount(leyes, sizeof(stLeyQuemado));
    else
        stream.CheckUnbackedCount(leyes, sizeof(stLeyQuemado));
    LeyesQuemado.resize(static_cast<std::size_t>(leyes));
    if (v <= 6)
        for (stLeyQuemado& ley : LeyesQuemado)
            ley = LeerBloque<stLeyQuemado>(stream);

    const std::int32_t puntos = stream.ReadInt32();
    const std::int64_t tamanoPunto = (v >= 5 ? 12 : 8) + static_cast<std::int64_t>(leyes) * 20;
    stream.CheckCount(puntos, tamanoPunto);
    DatosLeyesQuemadoTrans.resize(static_cast<std::size_t>(puntos));
    LeyesQuemadoTrans.resize(static_cast<std::size_t>(puntos));
    for (std::size_t k = 0; k < DatosLeyesQuemadoTrans.size(); ++k) {
        stDatosLeyQuemadoTrans& d = DatosLeyesQuemadoTrans[k];
        if (v >= 5) {
            d = LeerBloque<stDatosLeyQuemadoTrans>(stream);
        } else {
            d.Ma = stream.ReadFloat();
            d.Mf = stream.ReadFloat();
            d.Regimen = Datos.RegimenInicial;
        }
        LeyesQuemadoTrans[k].resize(static_cast<std::size_t>(leyes));
        for (stLeyQuemado& ley : LeyesQuemadoTrans[k])
            ley = LeerBloque<stLeyQuemado>(stream);
    }

    if (v <= 3)
        for (int lista = 0; lista < 2; ++lista) {  // two lists no longer used
            const std::int32_t n = stream.ReadInt32();
            stream.CheckCount(n, 4);
            for (std::int32_t i = 0; i < n; ++i)
                stream.ReadInt32();
        }
    if (v >= 9)
        controladores_.Leer(stream, gestor);
    if (v >= 5)
        for (stVarEstParametrico<float>& var : Variables)
            var.LeerValores(stream);
    if (v >= 11)
        for (stVarEstParametrico<float>& var : Variables)
            var.LeerTexto(stream);
}

void TMotor::Guardar(Stream& stream)
{
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionMotor);
    EscribirBloque(stream, Datos);
    EscribirBloque(stream, CompInicial);
    EscribirBloque(stream, PerdidasVehiculo);
    EscribirBloque(stream, SistemaInyeccion);
    stream.WriteInt32(static_cast<std::int32_t>(PulsosInyeccion.size()));
    for (const stDatosPulsoInyeccionMotor& p : PulsosInyeccion) {
        stream.WriteFloat(p.Angulo);
        stream.WriteFloat(p.FraccionMasa);
        stream.WriteInt32(Clave(p.ControladorAngulo));
        stream.WriteInt32(Clave(p.ControladorMasa));
    }
    stream.WriteBool(SensoresDefinidos);
    for (const stSensor& s : Sensores)
        EscribirSensor(stream, s);
    stream.WriteBool(ResMediosPedidos);
    stream.WriteBuffer(ResMedios.data(), ResMedios.size());

    PurgarOrdenEncendido();
    stream.WriteInt32(static_cast<std::int32_t>(OrdenEncendido.size()));
    for (std::int32_t id : OrdenEncendido)
        stream.WriteInt32(id);
    stream.WriteBool(DesfaseConstante);

    stream.WriteInt32(static_cast<std::int32_t>(LeyesQuemado.size()));
    stream.WriteInt32(static_cast<std::int32_t>(LeyesQuemadoTrans.size()));
    for (std::size_t k = 0; k < LeyesQuemadoTrans.size(); ++k) {
        EscribirBloque(stream, k < DatosLeyesQuemadoTrans.size() ? DatosLeyesQuemadoTrans[k] : stDatosLeyQuemadoTrans{});
        // Each point holds exactly N laws, as the count written above says.
        for (std::size_t i = 0; i < LeyesQuemado.size(); ++i)
            EscribirBloque(stream, i < LeyesQuemadoTrans[k].size() ? LeyesQuemadoTrans[k][i] : stLeyQuemado{});
    }

    controladores_.Guardar(stream);
    for (const stVarEstParametrico<float>& var : Variables)
        var.GuardarValores(stream);
    for (const stVarEstParametrico<float>& var : Variables)
        var.GuardarTexto(stream);
}
