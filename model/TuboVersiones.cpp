// The pipe's record in the project stream: writing the newest version (12) and reading every
// version from 1 on, with the conversion of the old layouts of the general data and of the
// result and sensor request entries.
#include <QPoint>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/NodoBase.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"

#include "model/Ejecucion.h"
#include "model/GestorReferencias.h"
#include "model/LecturaEscritura.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "model/Desk.h"
#include "model/GestorCambios.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionTubo = 12;

// The study variables in their stored order.
stVarEstParametrico<float> TTubo::* const kVariables[] = {
    &TTubo::VarDiametroEntrada, &TTubo::VarLongitud,   &TTubo::VarDiametroSalida,
    &TTubo::VarTempInicialPared, &TTubo::VarEspesorPared, &TTubo::VarDensidad,
    &TTubo::VarCalorEspecifico, &TTubo::VarConductividad, &TTubo::VarTempAgua,
};

// ---------------------------------------------------------------------------------------------
// General data.

// Where each field of the general data sits in a version's block; -1 for a field the layout
// lacks. The fields before PresionInicial (offset 24) sit as today in every version.
struct DisposicionDatos {
    int tamano;
    int velocidad, coefTransmision, coefFriccion, numConductos;
    int espesor, densidad, calorEspecifico, conductividad;
    int calculoTempPared, tipoRefrigerante, tempAgua, coefConveccion, emisividad, culata;
};

DisposicionDatos Disposicion(std::int32_t version)
{
    switch (version) {
    case 1:
    case 2: return {64, -1, 28, 32, 36, 48, 52, 56, 60, -1, -1, -1, -1, -1, -1};
    case 3: return {68, 28, 32, 36, 40, 52, 56, 60, 64, -1, -1, -1, -1, -1, -1};
    case 4:
    case 5: return {76, 28, 32, 36, 40, 52, 56, 60, 64, 72, -1, -1, -1, -1, -1};
    case 6: return {84, 28, 32, 36, 40, 52, 56, 60, 64, 72, 76, 80, -1, -1, -1};
    case 7:
    case 8: return {80, 28, 32, 36, 40, 52, 56, 60, 64, 68, 72, 76, -1, -1, -1};
    case 9: return {76, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, -1, -1};
    case 10: return {80, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, -1};
    default: return {84, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 72, 76, 80};
    }
}

// The stored wall-material values of an old block: versions up to 9 turn them into a layer.
struct MaterialPared {
    float espesor, densidad, calorEspecifico, conductividad;
};

void LeerDatosGenerales(Stream& stream, std::int32_t version, stGFDatosTubo& d, MaterialPared& material)
{
    const DisposicionDatos p = Disposicion(version);
    const TBloqueBytes b(stream, static_cast<std::size_t>(p.tamano));
    auto real = [&](int o, float porDefecto) { return o < 0 ? porDefecto : b.F(static_cast<std::size_t>(o)); };
    auto entero = [&](int o, std::int32_t porDefecto) {
        return o < 0 ? porDefecto : b.I32(static_cast<std::size_t>(o));
    };

    d = stGFDatosTubo{};
    d.MallaEspacial = b.F(0);
    d.TipoConducto = static_cast<std::int8_t>(b.U8(4));
    for (std::size_t i = 0; i < 3; ++i)
        d.Relleno1[i] = b.U8(5 + i);
    d.Rugosidad = b.F(8);
    d.DiametroEntrada = b.F(12);
    d.TempInicialPared = b.F(16);
    d.TempInicialGas = b.F(20);
    d.PresionInicial = b.F(24);
    d.VelocidadInicial = real(p.velocidad, 0.0f);
    d.CoefTransmisionCalor = real(p.coefTransmision, 0.0f);
    d.CoefFriccion = real(p.coefFriccion, 0.0f);
    d.NumConductosIntercooler = entero(p.numConductos, 1);
    d.CalculoTempPared = entero(p.calculoTempPared, 1);
    d.TipoRefrigerante = entero(p.tipoRefrigerante, 0);
    d.TempAguaRefrigeracion = real(p.tempAgua, 60.0f);
    d.CoefConveccionExterna = real(p.coefConveccion, 0.0f);
    d.EmisividadExterna = real(p.emisividad, 0.5f);
    if (p.culata >= 0) {
        const auto c = static_cast<std::size_t>(p.culata);
        d.DatosDeCulata = b.B(c);
        for (std::size_t i = 0; i < 3; ++i)
            d.Relleno2[i] = b.U8(c + 1 + i);
    }

    material = {real(p.espesor, 0.0f), real(p.densidad, 0.0f), real(p.calorEspecifico, 0.0f),
                real(p.conductividad, 0.0f)};
    // The wall material is kept in the general data since version 11; before, the data dialog
    // edits the layers and these fields start at zero.
    if (version >= 11) {
        d.EspesorPared = material.espesor;
        d.Densidad = material.densidad;
        d.CalorEspecifico = material.calorEspecifico;
        d.Conductividad = material.conductividad;
    }
}

void EscribirDatosGenerales(Stream& s, const stGFDatosTubo& d)
{
    s.WriteFloat(d.MallaEspacial);
    s.WriteInt8(d.TipoConducto);
    for (std::uint8_t r : d.Relleno1)
        s.WriteUInt8(r);
    for (float v : {d.Rugosidad, d.DiametroEntrada, d.TempInicialPared, d.TempInicialGas, d.PresionInicial,
                    d.VelocidadInicial, d.CoefTransmisionCalor, d.CoefFriccion})
        s.WriteFloat(v);
    s.WriteInt32(d.NumConductosIntercooler);
    for (float v : {d.EspesorPared, d.Densidad, d.CalorEspecifico, d.Conductividad})
        s.WriteFloat(v);
    s.WriteInt32(d.CalculoTempPared);
    s.WriteInt32(d.TipoRefrigerante);
    for (float v : {d.TempAguaRefrigeracion, d.CoefConveccionExterna, d.EmisividadExterna})
        s.WriteFloat(v);
    s.WriteBool(d.DatosDeCulata);
    for (std::uint8_t r : d.Relleno2)
        s.WriteUInt8(r);
}

// ---------------------------------------------------------------------------------------------
// Calculation model, composition.

stModeloCalculoTubos LeerModeloCalculo(Stream& stream, std::int32_t version)
{
    if (version != 8)
        return LeerBloque<stModeloCalculoTubos>(stream);
    // Version 8 stored the run settings' old numerical model, which has the same fields.
    static_assert(sizeof(stModeloCalculoTubos) == sizeof(stModeloNumericoEjecucion));
    return std::bit_cast<stModeloCalculoTubos>(LeerModeloNumericoAntiguo(stream));
}

// ---------------------------------------------------------------------------------------------
// List entries. Each reader takes one stored entry of the version's size.

std::int64_t TamanoSensores(std::int32_t version)
{
    return version == 1 ? 8 : version <= 8 ? 4 + 4 * 12 : sizeof(stSensoresTubo);
}

stSensoresTubo LeerSensores(Stream& stream, std::int32_t version)
{
    stSensoresTubo s{};
    for (stSensorTubo& e : s.Sensores)
        e.Ganancia = 1.0f;
    const TBloqueBytes b(stream, static_cast<std::size_t>(TamanoSensores(version)));
    s.Distancia = b.F(0);
    if (version == 1) {
        // Only the four flags of pressure, velocity, temperature and mass flow.
        for (std::size_t i = 0; i < 4; ++i)
            s.Sensores[i].Activado = b.B(4 + i);
        return s;
    }
    const std::size_t n = version <= 8 ? 4 : 16;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t o = 4 + 12 * i;
        stSensorTubo& e = s.Sensores[i];
        e.Activado = b.B(o);
        for (std::size_t k = 0; k < 3; ++k)
            e.Relleno[k] = b.U8(o + 1 + k);
        e.Ganancia = b.F(o + 4);
        e.ConstanteTiempo = b.F(o + 8);
    }
    return s;
}

void EscribirSensores(Stream& s, const stSensoresTubo& e)
{
    s.WriteFloat(e.Distancia);
    for (const stSensorTubo& sensor : e.Sensores) {
        s.WriteBool(sensor.Activado);
        for (std::uint8_t r : sensor.Relleno)
            s.WriteUInt8(r);
        s.WriteFloat(sensor.Ganancia);
        s.WriteFloat(sensor.ConstanteTiempo);
    }
}

std::int64_t TamanoResMedios(std::int32_t version) { return version <= 4 ? 12 : sizeof(stResMediosTubo); }

stResMediosTubo LeerResMedios(Stream& stream, std::int32_t version)
{
    const TBloqueBytes b(stream, static_cast<std::size_t>(TamanoResMedios(version)));
    stResMediosTubo r{};
    r.Distancia = b.F(0);
    r.TempGas = b.B(4);
    r.Presion = b.B(5);
    r.Velocidad = b.B(6);
    r.Gasto = b.B(7);
    r.TempParedInterna = b.B(8);
    if (version <= 3) {
        // No intermediate wall temperature yet; byte 11 is not used.
        r.TempParedExterna = b.B(9);
        r.NITMedio = b.B(10);
        return r;
    }
    r.TempParedIntermedia = b.B(9);
    r.TempParedExterna = b.B(10);
    r.NITMedio = b.B(11);
    // Versions 5 to 8 carry two unused flags at 12 and 13.
    if (version == 7 || version == 8) {
        r.CoefTransmisionInterna = b.B(14);
    } else if (version >= 9) {
        r.CoefTransmisionInterna = b.B(12);
        r.FraccionesMasicas = b.B(13);
        r.Relleno[0] = b.U8(14);
        r.Relleno[1] = b.U8(15);
    }
    return r;
}

void EscribirResMedios(Stream& s, const stResMediosTubo& r)
{
    s.WriteFloat(r.Distancia);
    for (bool v : {r.TempGas, r.Presion, r.Velocidad, r.Gasto, r.TempParedInterna, r.TempParedIntermedia,
                   r.TempParedExterna, r.NITMedio, r.CoefTransmisionInterna, r.FraccionesMasicas})
        s.WriteBool(v);
    for (std::uint8_t b : r.Relleno)
        s.WriteUInt8(b);
}

std::int64_t TamanoResInstant(std::int32_t version) { return version == 7 || version == 8 ? 24 : sizeof(stResInstantTubo); }

stResInstantTubo LeerResInstant(Stream& stream, std::int32_t version)
{
    const TBloqueBytes b(stream, static_cast<std::size_t>(TamanoResInstant(version)));
    stResInstantTubo r{};
    r.Distancia = b.F(0);
    bool* const nueve[] = {&r.Presion,         &r.Velocidad,          &r.TempGas,
                           &r.Gasto,           &r.VelocidadGasAdelante, &r.VelocidadGasAtras,
                           &r.OndaPresionAdelante, &r.OndaPresionAtras, &r.NIT};
    for (std::size_t i = 0; i < 9; ++i)
        *nueve[i] = b.B(4 + i);
    if (version >= 9) {
        r.TempParedInterna = b.B(13);
        r.TempParedIntermedia = b.B(14);
        r.TempParedExterna = b.B(15);
        r.CoefTransmisionInterna = b.B(16);
        r.FraccionesMasicas = b.B(17);
        r.RelacionCalores = b.B(18);
        r.Relleno = b.U8(19);
    } else if (version >= 4) {
        // Bytes 13 to 16 are unused flags; the wall temperatures came at the end.
        r.TempParedInterna = b.B(17);
        r.TempParedIntermedia = b.B(18);
        r.TempParedExterna = b.B(19);
        if (version >= 7)
            r.CoefTransmisionInterna = b.B(20);
    }
    return r;
}

void EscribirResInstant(Stream& s, const stResInstantTubo& r)
{
    s.WriteFloat(r.Distancia);
    for (bool v : {r.Presion, r.Velocidad, r.TempGas, r.Gasto, r.VelocidadGasAdelante, r.VelocidadGasAtras,
                   r.OndaPresionAdelante, r.OndaPresionAtras, r.NIT, r.TempParedInterna, r.TempParedIntermedia,
                   r.TempParedExterna, r.CoefTransmisionInterna, r.FraccionesMasicas, r.RelacionCalores})
        s.WriteBool(v);
    s.WriteUInt8(r.Relleno);
}

// A count and its entries. The count is checked against the bytes left before the list is
// sized, so a damaged file cannot make us allocate from a value it holds.
template <typename T, typename Lector>
void LeerLista(Stream& stream, std::vector<T>& lista, std::int64_t tamanoEntrada, Lector leer)
{
    const std::int32_t cuenta = stream.ReadInt32();
    stream.CheckCount(cuenta, tamanoEntrada);
    lista.clear();
    lista.reserve(static_cast<std::size_t>(cuenta));
    for (std::int32_t i = 0; i < cuenta; ++i)
        lista.push_back(leer());
}

template <typename T, typename Escritor>
void EscribirLista(Stream& s, const std::vector<T>& lista, Escritor escribir)
{
    s.WriteInt32(static_cast<std::int32_t>(lista.size()));
    for (const T& e : lista)
        escribir(s, e);
}

// The node among the elements read whose key matches, when no reading's index checks the
// links; the last match wins, and a match that is not a node gives none.
TNodoBase* BuscarNodo(const std::vector<TObjeto*>& leidos, std::int32_t clave)
{
    // The last element with the key decides, so the search runs from the end.
    for (auto it = leidos.rbegin(); it != leidos.rend(); ++it)
        if (*it && (*it)->IdPersistente == clave)
            return dynamic_cast<TNodoBase*>(*it);
    return nullptr;
}

TObjeto* LeerTubo(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                  const std::vector<TObjeto*>& leidos, std::int32_t dx, std::int32_t dy)
{
    return new TTubo(desk, stream, dx, dy, leidos, gestor);
}

} // namespace

TTubo::TTubo(TDesk* desk, Stream& stream, std::int32_t dx, std::int32_t dy, const std::vector<TObjeto*>& leidos,
             const TGestorReferenciasPCS* gestor)
    : TObjeto(desk, stream, TTubo::kTipo)
{
    FinalizarConstruccion();
    VincularVariables();

    std::int32_t claveIzquierda = 0, claveDerecha = 0;
    TNodoBase* izquierdo = nullptr;
    TNodoBase* derecho = nullptr;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version < 1 || version > kVersionTubo)
            throw Exception(LoadStr(6604));
        claveIzquierda = stream.ReadInt32();
        claveDerecha = stream.ReadInt32();
        if (gestor) {
            // A pipe always runs between two different nodes, which the writer names by their
            // keys; a copy may leave them out (the pipe then gets new undefined ends), but a
            // key that names something else, or a node with no room left, no writer gives.
            const std::string esperado = LoadStr(32708);
            if (claveIzquierda < 1 || claveDerecha < 1 || claveIzquierda == claveDerecha)
                throw EReadError(esperado);
            izquierdo = gestor->Enlace<TNodoBase>(claveIzquierda, esperado);
            derecho = gestor->Enlace<TNodoBase>(claveDerecha, esperado);
            if ((izquierdo && izquierdo->EstaCompleto()) || (derecho && derecho->EstaCompleto()))
                throw EReadError(esperado);
        }

        MaterialPared material{};
        LeerDatosGenerales(stream, version, DatosGenerales, material);
        // Before version 8 the Courant number belonged to the run settings; it is handed over
        // once the whole stream is read.
        ModeloCalculo = version >= 8 ? LeerModeloCalculo(stream, version) : stModeloCalculoTubos{};
        if (version >= 9)
            CompInicial = LeerComposicion(stream);
        else
            AsignarComposicionPorDefecto();
        Rigido = stream.ReadBool();
        IdTubo = stream.ReadInt32();
        ObtenerResET = stream.ReadBool();

        LeerLista(stream, Tramos, sizeof(stTramoTubo), [&] { return LeerBloque<stTramoTubo>(stream); });
        LeerLista(stream, Sensores, TamanoSensores(version), [&] { return LeerSensores(stream, version); });
        LeerLista(stream, ResMedios, TamanoResMedios(version), [&] { return LeerResMedios(stream, version); });
        LeerLista(stream, ResInstant, TamanoResInstant(version), [&] { return LeerResInstant(stream, version); });
        if (version >= 10) {
            LeerLista(stream, Capas, sizeof(stCapaTubo), [&] { return LeerBloque<stCapaTubo>(stream); });
        } else if (DatosGenerales.TipoConducto == 1 || DatosGenerales.TipoConducto == 2) {
            // Older pipes had one wall, described in the general data.
            Capas.push_back({1, 0, material.espesor, material.densidad, material.calorEspecifico,
                             material.conductividad, 0.0f, 0.0f});
        }

        if (version >= 7)
            for (auto variable : kVariables)
                (this->*variable).LeerValores(stream);
        if (version >= 12)
            for (auto variable : kVariables)
                (this->*variable).LeerTexto(stream);

        // Registered only once the record is read whole: a refused pipe leaves no field behind.
        if (version <= 7)
            Desk->Cambios().CambioReal3.AnadirDestino(&ModeloCalculo.NumeroCourant);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }

    // New undefined nodes are not among the elements that the stream reader moves, so they
    // take the paste offset here.
    if (!gestor) {
        izquierdo = BuscarNodo(leidos, claveIzquierda);
        derecho = BuscarNodo(leidos, claveDerecha);
    }
    EnlazarExtremos(izquierdo, derecho, dx, dy);
    // Not drawn here: every read of a project stream ends redrawing the network, which lays
    // out and draws each pipe once with its final number and selection.
}

void TTubo::Guardar(Stream& stream)
{
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionTubo);
    stream.WriteInt32(NodoIzquierdo ? NodoIzquierdo->IdPersistente : 0);
    stream.WriteInt32(NodoDerecho ? NodoDerecho->IdPersistente : 0);
    EscribirDatosGenerales(stream, DatosGenerales);
    EscribirBloque(stream, ModeloCalculo);
    EscribirComposicion(stream, CompInicial);
    stream.WriteBool(Rigido);
    stream.WriteInt32(IdTubo);
    stream.WriteBool(ObtenerResET);
    EscribirLista(stream, Tramos, EscribirBloque<stTramoTubo>);
    EscribirLista(stream, Sensores, EscribirSensores);
    EscribirLista(stream, ResMedios, EscribirResMedios);
    EscribirLista(stream, ResInstant, EscribirResInstant);
    EscribirLista(stream, Capas, EscribirBloque<stCapaTubo>);
    for (auto variable : kVariables)
        (this->*variable).GuardarValores(stream);
    for (auto variable : kVariables)
        (this->*variable).GuardarTexto(stream);
}

void RegistrarTubos() { RegistrarClase(TTubo::kTipo, nullptr, LeerTubo); }
