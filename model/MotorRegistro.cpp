// The engine's record in the project stream: writing the newest version (11) and reading
// every version from 1 on. Old data blocks are brought up a chain of layouts one step at a
// time, and old mean-result selections through two byte maps.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "model/Motor.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

// Turns an engine into its stream record and back. Guardar writes a single layout, while
// LeerSeccion reads the version number first and lets it decide, group by group, whether to read,
// convert or fill in a default. The groups carry no tags, so both methods must go through them in
// the same order, and a layout change needs a new version number with its own branch in the
// reader. Old blocks are read whole at their old size and then remapped by index tables. Counts
// read here are checked before they size a vector.
constexpr std::int32_t kVersionMotor = 11;

// ---------------------------------------------------------------------------------------------
// Blocks of 4-byte fields, read and written word by word so that every field keeps its bits.

template <class T>
constexpr std::size_t Palabras()
{
    // std::bit_cast needs a trivially copyable type, and the word loops need a size that is a
    // multiple of 4; a 20-byte law gives 5 words.
    static_assert(sizeof(T) % 4 == 0 && std::is_trivially_copyable_v<T>);
    return sizeof(T) / 4;
}

template <class T>
T LeerBloque(Stream& stream)
{
    std::array<std::uint32_t, Palabras<T>()> w{};
    for (std::uint32_t& p : w)
        p = stream.ReadUInt32();
    return std::bit_cast<T>(w);
}

template <class T>
void EscribirBloque(Stream& stream, const T& bloque)
{
    for (std::uint32_t p : std::bit_cast<std::array<std::uint32_t, Palabras<T>()>>(bloque))
        stream.WriteUInt32(p);
}

// ---------------------------------------------------------------------------------------------
// The data block's old layouts.

using Dwords = std::vector<std::uint32_t>;

// New dwords [nuevo, nuevo + n) from old [viejo, viejo + n), or set to the value when viejo
// is kValor.
constexpr int kValor = -1;
struct Paso {
    int nuevo, n, viejo;
    std::uint32_t valor;
};

// Steps index both blocks in dwords without a range check, so each table must fit the two sizes. A
// new dword that no step names stays 0, and an old one that no step names is dropped.
Dwords Convertir(const Dwords& viejo, std::size_t tamano, std::initializer_list<Paso> pasos)
{
    Dwords nuevo(tamano, 0);
    for (const Paso& p : pasos)
        for (int i = 0; i < p.n; ++i)
            nuevo[static_cast<std::size_t>(p.nuevo + i)] =
                p.viejo == kValor ? p.valor : viejo[static_cast<std::size_t>(p.viejo + i)];
    return nuevo;
}

Dwords LeerDwords(Stream& stream, std::size_t n)
{
    Dwords d(n);
    for (std::uint32_t& p : d)
        p = stream.ReadUInt32();
    return d;
}

// Versions 1 to 3 (68 dwords) to version 4 (53). The wall-temperature calculation is new:
// without thermal inertia in steady state, with it otherwise.
Dwords DeVersion3A4(const Dwords& v)
{
    // Covers new dwords 0 to 50; old dword 7, for instance, is dropped because new 7 comes from
    // old 8. Dword 51 is set below and 52 stays 0.
    Dwords n = Convertir(v, 53,
                         {{0, 7, 0, 0}, {7, 1, 8, 0}, {8, 1, 10, 0}, {9, 4, 11, 0}, {13, 3, 16, 0}, {16, 3, 19, 0},
                          {19, 1, 22, 0}, {20, 11, 31, 0}, {31, 4, 44, 0}, {35, 4, 50, 0}, {39, 12, 56, 0}});
    // Dword 4 is the operating condition, 0 for steady. The later steps carry dword 51 to 52, then
    // 46, then 45, which is CalculoTempPared in stDatosMotor, where 1 means without thermal
    // inertia.
    n[51] = n[4] == 0 ? 1 : 0;
    return n;
}

// Inserts CiclosSinInerciaTermica as dword 5 with the value 10 and moves the rest up by one, so
// old 5 becomes 6 and old 52 becomes 53.
Dwords DeVersion4A5(const Dwords& v) { return Convertir(v, 54, {{0, 5, 0, 0}, {5, 1, kValor, 10}, {6, 48, 5, 0}}); }

Dwords DeVersion5A6(const Dwords& v)
{
    // Dword 5 is set to 10 again, so the value a version 5 record stores there is not kept. Old 15
    // to 20 are dropped, old 21 to 53 move to 15 to 47, and 48 stays 0.
    return Convertir(v, 49, {{0, 5, 0, 0}, {5, 1, kValor, 10}, {6, 9, 6, 0}, {15, 33, 21, 0}});
}

// Drops old dword 42 and closes the gap. Dwords 48 to 59 are new and stay 0, which reads as
// exhaust closing pressure calculated, no EGR and imposed heat-release law.
Dwords DeVersion6AActual(const Dwords& v) { return Convertir(v, 60, {{0, 42, 0, 0}, {42, 6, 43, 0}}); }

stDatosMotor LeerDatos(Stream& stream, std::int32_t version)
{
    Dwords d;
    // An older block enters the chain at its own version and runs through each later step; the
    // innermost call reads the stream.
    if (version <= 3)
        d = DeVersion5A6(DeVersion4A5(DeVersion3A4(LeerDwords(stream, 68))));
    else if (version == 4)
        d = DeVersion5A6(DeVersion4A5(LeerDwords(stream, 53)));
    else if (version == 5)
        d = DeVersion5A6(LeerDwords(stream, 54));
    else if (version == 6)
        d = LeerDwords(stream, 49);
    // Version 6 and older blocks now have 49 dwords and share the last step; from version 7 the
    // stored block already has the 60 dwords of stDatosMotor.
    if (version <= 6)
        d = DeVersion6AActual(d);
    else
        d = LeerDwords(stream, 60);
    // bit_cast cannot take a vector, so the dwords pass through a fixed array. Both branches above
    // leave exactly 60, which the copy relies on.
    std::array<std::uint32_t, 60> palabras{};
    std::copy(d.begin(), d.end(), palabras.begin());
    return std::bit_cast<stDatosMotor>(palabras);
}

// ---------------------------------------------------------------------------------------------
// Mean-result selections: 11 bytes (versions 1 to 3) -> 12 bytes (4 to 6) -> 28 bytes.

using ParBytes = std::pair<std::size_t, std::size_t>;  // new index, old index
// Old bytes 5 and 6 are dropped, and new bytes 9 to 11 stay 0.
constexpr ParBytes kMapaA[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 7}, {6, 8}, {7, 9}, {8, 10}};
// All 12 old bytes find a place and the other 16 new ones stay 0. Through both maps, byte 8 of an
// 11-byte selection goes to 6 and then to 15.
constexpr ParBytes kMapaB[] = {{0, 0},  {1, 2},  {3, 9},  {6, 1},  {7, 3},   {12, 4},
                               {14, 5}, {15, 6}, {17, 7}, {18, 8}, {23, 10}, {24, 11}};

template <std::size_t N, std::size_t M, std::size_t K>
std::array<std::uint8_t, N> Mapear(const std::array<std::uint8_t, M>& viejo, const ParBytes (&mapa)[K])
{
    std::array<std::uint8_t, N> nuevo{};
    for (const auto& [n, v] : mapa)
        nuevo[n] = viejo[v];
    return nuevo;
}

template <std::size_t N>
std::array<std::uint8_t, N> LeerBytes(Stream& stream)
{
    std::array<std::uint8_t, N> b{};
    stream.ReadBuffer(b.data(), b.size());
    return b;
}

std::array<std::uint8_t, 28> LeerResMedios(Stream& stream, std::int32_t version)
{
    if (version >= 7)
        return LeerBytes<28>(stream);
    const std::array<std::uint8_t, 12> b12 = version >= 4 ? LeerBytes<12>(stream) : Mapear<12>(LeerBytes<11>(stream), kMapaA);
    return Mapear<28>(b12, kMapaB);
}

// ---------------------------------------------------------------------------------------------

std::int32_t Clave(const TObjeto* elemento, std::int32_t claveLeida)
{
    // A linked controller gives its current key; without one, the key read from the stream is
    // written back unchanged.
    return elemento ? elemento->IdPersistente : claveLeida;
}

} // namespace

TMotor::TMotor(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TObjeto(desk, stream, tipo)
{
    // The base constructor has already taken the element section, so the stream stands at the
    // engine section. The variables are bound to their fields before LeerSeccion fills them.
    FinalizarConstruccion();
    VincularVariables();
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

void TMotor::LeerSeccion(Stream& stream)
{
    // A version outside 1 to 11 is refused before anything else is read, since the layout of what
    // follows would be unknown.
    const std::int32_t v = stream.ReadInt32();
    if (v < 1 || v > kVersionMotor)
        throw Exception(LoadStr(6604));

    Datos = LeerDatos(stream, v);
    // Version 7 stored the composition without ImponerCompEnAE, which therefore keeps its default;
    // older versions take the whole default.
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
        // A pulse takes 16 bytes with its two controller keys, and 8 before version 10, when it
        // was just two floats.
        stream.CheckCount(pulsos, v >= 10 ? 16 : 8);
        PulsosInyeccion.resize(static_cast<std::size_t>(pulsos));
        for (stDatosPulsoInyeccionMotor& p : PulsosInyeccion) {
            p.Angulo = stream.ReadFloat();
            p.FraccionMasa = stream.ReadFloat();
            if (v >= 10) {
                // The controllers are control elements, which cannot be read yet: the pulse
                // keeps the stored keys and null controllers.
                p.ClaveControladorAngulo = stream.ReadInt32();
                p.ClaveControladorMasa = stream.ReadInt32();
            }
        }
    }

    SensoresDefinidos = stream.ReadBool();
    // Version 1 stored one flag per sensor; the gain becomes 1 and the time constant 0.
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

    // From version 7 only the number of laws per point is stored; a count beyond the bytes
    // left cannot be a real one.
    const std::int32_t leyes = stream.ReadInt32();
    stream.CheckCount(leyes, v <= 6 ? sizeof(stLeyQuemado) : 1);
    // From version 7 these entries stay zeroed, as the vector serves to hold the number of laws
    // per point.
    LeyesQuemado.resize(static_cast<std::size_t>(leyes));
    if (v <= 6)
        for (stLeyQuemado& ley : LeyesQuemado)
            ley = LeerBloque<stLeyQuemado>(stream);

    const std::int32_t puntos = stream.ReadInt32();
    // Three laws in a version 5 or later record give 12 + 3 * 20 = 72 bytes per point. The product
    // is taken in 64 bits because a count above 107,374,182 would overflow 32.
    const std::int64_t tamanoPunto = (v >= 5 ? 12 : 8) + static_cast<std::int64_t>(leyes) * 20;
    stream.CheckCount(puntos, tamanoPunto);
    // Both vectors get the same size, so index k names one operating point in each.
    DatosLeyesQuemadoTrans.resize(static_cast<std::size_t>(puntos));
    LeyesQuemadoTrans.resize(static_cast<std::size_t>(puntos));
    for (std::size_t k = 0; k < DatosLeyesQuemadoTrans.size(); ++k) {
        stDatosLeyQuemadoTrans& d = DatosLeyesQuemadoTrans[k];
        if (v >= 5) {
            d = LeerBloque<stDatosLeyQuemadoTrans>(stream);
        } else {
            d.Ma = stream.ReadFloat();
            d.Mf = stream.ReadFloat();
            // Before version 5 a point had no speed of its own and takes the engine's initial
            // speed, so Datos must be read before the laws.
            d.Regimen = Datos.RegimenInicial;
        }
        LeyesQuemadoTrans[k].resize(static_cast<std::size_t>(leyes));
        for (stLeyQuemado& ley : LeyesQuemadoTrans[k])
            ley = LeerBloque<stLeyQuemado>(stream);
    }

    if (v <= 3)
        for (int lista = 0; lista < 2; ++lista) {  // two lists no longer used
            // The values are read and thrown away so that the stream ends up just past the engine
            // section.
            const std::int32_t n = stream.ReadInt32();
            stream.CheckCount(n, 4);
            for (std::int32_t i = 0; i < n; ++i)
                stream.ReadInt32();
        }
    if (v >= 9)
        controladores_.Leer(stream);
    // The values of all the variables come first and their texts follow in a second pass; merging
    // the loops would break the order Guardar writes.
    if (v >= 5)
        for (stVarEstParametrico<float>& var : Variables)
            var.LeerValores(stream);
    if (v >= 11)
        for (stVarEstParametrico<float>& var : Variables)
            var.LeerTexto(stream);
}

void TMotor::Guardar(Stream& stream)
{
    // The element section must come first, because the reading constructor hands the stream to
    // TObjeto before LeerSeccion.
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
        stream.WriteInt32(Clave(p.ControladorAngulo, p.ClaveControladorAngulo));
        stream.WriteInt32(Clave(p.ControladorMasa, p.ClaveControladorMasa));
    }
    stream.WriteBool(SensoresDefinidos);
    for (const stSensor& s : Sensores)
        EscribirSensor(stream, s);
    stream.WriteBool(ResMediosPedidos);
    stream.WriteBuffer(ResMedios.data(), ResMedios.size());

    // Saving changes the engine itself: firing-order entries without an attached cylinder are
    // removed for good. The purge must precede the count, or the count would not match the ids
    // written.
    PurgarOrdenEncendido();
    stream.WriteInt32(static_cast<std::int32_t>(OrdenEncendido.size()));
    for (std::int32_t id : OrdenEncendido)
        stream.WriteInt32(id);
    stream.WriteBool(DesfaseConstante);

    stream.WriteInt32(static_cast<std::int32_t>(LeyesQuemado.size()));
    stream.WriteInt32(static_cast<std::int32_t>(LeyesQuemadoTrans.size()));
    // LeyesQuemado sets the number of laws for every point. With a size of 3, a point holding 2
    // laws gets a zeroed third, and one holding 4 loses its fourth in the record.
    for (std::size_t k = 0; k < LeyesQuemadoTrans.size(); ++k) {
        // The number of points comes from LeyesQuemadoTrans, so a point without an operating-point
        // entry is written with zeros to keep the record aligned.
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
