#include "model/Ejecucion.h"

#include <array>
#include <bit>
#include <cstddef>

#include "dialogs/desk/FrmDefinirTexto.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "platform/Zoom.h"
#include "model/Desk.h"
#include "model/GestorCambios.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionEjecucion = 14;
constexpr int kNombreSimulacion = 6188;

// A block of an old record as raw 4-byte words, each taken as an integer or a real as the
// old layout says.
template <std::size_t N>
std::array<std::uint32_t, N> LeerPalabras(Stream& stream)
{
    std::array<std::uint32_t, N> palabras{};
    for (std::uint32_t& p : palabras)
        p = stream.ReadUInt32();
    return palabras;
}

float Real(std::uint32_t palabra) { return std::bit_cast<float>(palabra); }
std::int32_t Entero(std::uint32_t palabra) { return static_cast<std::int32_t>(palabra); }

void LeerDatos(Stream& stream, stDatosEjecucion& d)
{
    d.Ciclos = stream.ReadFloat();
    d.PresionAmbiente = stream.ReadFloat();
    d.TemperaturaAmbiente = stream.ReadFloat();
    d.TipoGamma = stream.ReadInt32();
    d.EspecieCombustible = stream.ReadInt32();
    d.SustanciaCombustible = stream.ReadInt32();
    d.CalculoEspecies = stream.ReadInt32();
    d.Metodologia = stream.ReadInt32();
}

void EscribirDatos(Stream& stream, const stDatosEjecucion& d)
{
    stream.WriteFloat(d.Ciclos);
    stream.WriteFloat(d.PresionAmbiente);
    stream.WriteFloat(d.TemperaturaAmbiente);
    stream.WriteInt32(d.TipoGamma);
    stream.WriteInt32(d.EspecieCombustible);
    stream.WriteInt32(d.SustanciaCombustible);
    stream.WriteInt32(d.CalculoEspecies);
    stream.WriteInt32(d.Metodologia);
}

void LeerCalcExternos(Stream& stream, stCalcExternosEjecucion& e)
{
    e.PermitirCalcExternos = stream.ReadInt32();
    e.PermitirMatlab = stream.ReadInt32();
    e.ActuadorSistemaInyeccion = stream.ReadInt32();
    e.ActuadorMasaInyectada = stream.ReadInt32();
    e.ActuadorCoefsTransmisionCalor = stream.ReadInt32();
    e.LeyLiberacionCalorExterna = stream.ReadInt32();
    e.PeriodoMuestreo = stream.ReadFloat();
    e.ActuadorFraccionMasicaCierreEscape = stream.ReadInt32();
    e.NumVariablesGrafica = stream.ReadInt32();
}

void EscribirCalcExternos(Stream& stream, const stCalcExternosEjecucion& e)
{
    stream.WriteInt32(e.PermitirCalcExternos);
    stream.WriteInt32(e.PermitirMatlab);
    stream.WriteInt32(e.ActuadorSistemaInyeccion);
    stream.WriteInt32(e.ActuadorMasaInyectada);
    stream.WriteInt32(e.ActuadorCoefsTransmisionCalor);
    stream.WriteInt32(e.LeyLiberacionCalorExterna);
    stream.WriteFloat(e.PeriodoMuestreo);
    stream.WriteInt32(e.ActuadorFraccionMasicaCierreEscape);
    stream.WriteInt32(e.NumVariablesGrafica);
}

// The external-calculation block of versions 1 to 12. Before version 11 one flag allowed both
// the external calculations and the access to Matlab.
stCalcExternosEjecucion LeerCalcExternosAntiguo(Stream& stream, std::int32_t version)
{
    stCalcExternosEjecucion e{};
    if (version >= 11) {
        const auto w = LeerPalabras<8>(stream);
        e = {Entero(w[0]), Entero(w[1]), Entero(w[2]), Entero(w[3]), Entero(w[4]), Entero(w[5]), Real(w[6]), 0,
             Entero(w[7])};
    } else if (version >= 7) {
        const auto w = LeerPalabras<7>(stream);
        e = {Entero(w[0]), Entero(w[0]), Entero(w[1]), Entero(w[2]), Entero(w[3]), Entero(w[4]), Real(w[5]), 0,
             Entero(w[6])};
    } else {
        const auto w = LeerPalabras<6>(stream);
        const std::int32_t leyExterna = version == 6 ? Entero(w[3]) : 0;
        e = {Entero(w[0]), Entero(w[0]), Entero(w[1]), Entero(w[2]), 0, leyExterna, Real(w[4]), 0, Entero(w[5])};
    }
    return e;
}


void LeerModeloNumerico(Stream& stream, stModeloNumericoEjecucion& m)
{
    m.Metodo = stream.ReadInt32();
    m.Submodelo = stream.ReadInt32();
    m.VarianteFCT = stream.ReadInt32();
    m.NumeroCourant = stream.ReadFloat();
    m.ParametroCESE = stream.ReadFloat();
}

// The 24-byte numerical model of versions 2 to 11, whose method and submodel were numbered
// differently; its fourth word is no longer used.
stModeloNumericoEjecucion LeerModeloNumericoAntiguo(Stream& stream)
{
    const auto w = LeerPalabras<6>(stream);
    stModeloNumericoEjecucion m{Entero(w[0]), Entero(w[1]), Entero(w[2]), Real(w[4]), Real(w[5])};
    if (m.Metodo >= 1 && m.Metodo <= 3)
        m.Metodo -= 1;
    if (m.Submodelo == 2)
        m.Submodelo = 0;
    return m;
}

// Results bytes: nonzero is requested.
void LeerResET(Stream& stream, stResETEjecucion& r)
{
    r.Presion = stream.ReadBool();
    r.Temperatura = stream.ReadBool();
    r.Velocidad = stream.ReadBool();
    r.Gasto = stream.ReadBool();
    r.FraccionMasicaEspecies = stream.ReadBool();
    r.GastoEspecies = stream.ReadBool();
}

// The eight bytes of versions 1 to 11, which had no species variables.
stResETEjecucion LeerResETAntiguo(Stream& stream)
{
    std::array<std::uint8_t, 8> b{};
    stream.ReadBuffer(b.data(), b.size());
    return {b[0] != 0, b[1] != 0, b[7] != 0, b[4] != 0, false, false};
}

TObjeto* NuevaEjecucion(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TEjecucion(desk, x, y);
}

TObjeto* LeerEjecucion(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*,
                       const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TEjecucion(desk, stream);
}

} // namespace

TEjecucion::TEjecucion(TDesk* desk, std::int32_t x, std::int32_t y)
    : TObjeto(desk, x, y, kTipo)
{
    FinalizarConstruccion();
    VincularVariables();
    Recolocar();
}

TEjecucion::TEjecucion(TDesk* desk, Stream& stream)
    : TObjeto(desk, stream, kTipo)
{
    FinalizarConstruccion();
    VincularVariables();
    DirTrabajo.clear();
    FicheroGenerador.clear();
    FicheroMatlab.clear();
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

TEjecucion::~TEjecucion() { Desk->BorrarReferenciasObjeto(this); }

void TEjecucion::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionEjecucion)
        throw Exception(LoadStr(6604));
    TGestorCambios& cambios = Desk->Cambios();

    Datos = stDatosEjecucion{};
    if (version >= 12) {
        LeerDatos(stream, Datos);
    } else if (version >= 8) {
        const auto w = LeerPalabras<9>(stream);
        Datos.Ciclos = Real(w[1]);
        Datos.PresionAmbiente = Real(w[6]);
        Datos.TemperaturaAmbiente = Real(w[7]);
    } else {
        // Up to version 4 the cycles were a whole number. The third word now belongs to the
        // turbo groups of old files.
        const auto w = LeerPalabras<10>(stream);
        Datos.Ciclos = version >= 5 ? Real(w[1]) : static_cast<float>(Entero(w[1]));
        Datos.PresionAmbiente = Real(w[7]);
        Datos.TemperaturaAmbiente = Real(w[8]);
        cambios.CambioEntero.AnadirValor(Entero(w[2]));
    }

    if (version >= 13)
        LeerCalcExternos(stream, CalcExternos);
    else
        CalcExternos = LeerCalcExternosAntiguo(stream, version);

    CompInicial = ComposicionAtmosferica();
    if (version >= 12)
        CompInicial = LeerComposicion(stream);

    // Before version 12 the Courant number belonged to every pipe as well; old pipes take it.
    if (version >= 12) {
        LeerModeloNumerico(stream, ModeloNumerico);
    } else {
        ModeloNumerico = version >= 2 ? LeerModeloNumericoAntiguo(stream)
                                      : stModeloNumericoEjecucion{0, 0, 0, 1.0f, 2.0f};
        cambios.CambioReal3.AnadirValor(ModeloNumerico.NumeroCourant);
    }

    DirTrabajo = version >= 4 ? stream.ReadString() : ".\\";
    FicheroGenerador = stream.ReadString();
    if (version <= 5)
        stream.ReadString();  // a text no longer used
    FicheroMatlab = stream.ReadString();

    Resultados.IntervaloMuestreo = stream.ReadFloat();
    Resultados.ModoSalida = stream.ReadInt32();
    Resultados.CiclosMuestreoTransitorio = stream.ReadInt32();
    ObtenerResET = stream.ReadBool();
    if (version >= 12)
        LeerResET(stream, ResET);
    else
        ResET = LeerResETAntiguo(stream);

    if (version <= 2) {
        stream.ReadString();  // two texts no longer used
        stream.ReadString();
    }

    if (version < 9)
        return;
    const std::int32_t lineas = stream.ReadInt32();
    stream.CheckCount(lineas, sizeof(std::int32_t));  // every line takes at least its length
    LineasLibres.reserve(LineasLibres.size() + static_cast<std::size_t>(lineas));
    for (std::int32_t i = 0; i < lineas; ++i)
        LineasLibres.push_back(stream.ReadString());

    VarCiclos.LeerValores(stream);
    if (version <= 11)
        for (int i = 0; i < 4; ++i) {
            stVarEstParametrico<float> descartada;  // variables of data that moved elsewhere
            descartada.LeerValores(stream);
        }
    VarPresionAmbiente.LeerValores(stream);
    VarTemperaturaAmbiente.LeerValores(stream);
    if (version >= 14) {
        VarCiclos.LeerTexto(stream);
        VarPresionAmbiente.LeerTexto(stream);
        VarTemperaturaAmbiente.LeerTexto(stream);
    }
}

void TEjecucion::VincularVariables()
{
    VarCiclos.Vincular(false, &Datos.Ciclos, &NumId, nullptr, 6103, kNombreSimulacion, 4, 1.0f);
    VarPresionAmbiente.Vincular(false, &Datos.PresionAmbiente, &NumId, nullptr, 6107, kNombreSimulacion, 3, 1.0f);
    VarTemperaturaAmbiente.Vincular(false, &Datos.TemperaturaAmbiente, &NumId, nullptr, 6108, kNombreSimulacion, 3,
                                    1.0f);
}

void TEjecucion::CalcularTamano()
{
    const int lado = ZoomSize(60, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

// The desk has no run-settings pop-up menu (mnuEjecucion) yet.
void TEjecucion::CrearMenuContextual() { PopupMenu = nullptr; }

std::string TEjecucion::ObtenerNombreTipo() { return "EJECUCION"; }

void TEjecucion::Recolocar()
{
    const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
    CalcularTamano();
    CentrarEnPunto(cx, cy);
    DibujarMarco();
    if (Seleccionado)
        DibujarSeleccion();
}

void TEjecucion::ObtenerTextoAyuda()
{
    // A flag other than 0 or 1 gets its label but no answer and no line break.
    auto siNo = [](std::int32_t valor) -> std::string {
        switch (valor) {
        case 0: return LoadStr(6118) + "\n";
        case 1: return LoadStr(6119) + "\n";
        default: return "";
        }
    };
    std::string texto = LoadStr(6103) + ": " + FloatToStr(Datos.Ciclos) + "\n";
    texto += LoadStr(6146) + ": " + siNo(Datos.CalculoEspecies);
    texto += LoadStr(6113) + ": " + siNo(CalcExternos.PermitirCalcExternos);
    SetHint(texto);
}

void TEjecucion::Guardar(Stream& stream)
{
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionEjecucion);
    EscribirDatos(stream, Datos);
    EscribirCalcExternos(stream, CalcExternos);
    EscribirComposicion(stream, CompInicial);
    stream.WriteInt32(ModeloNumerico.Metodo);
    stream.WriteInt32(ModeloNumerico.Submodelo);
    stream.WriteInt32(ModeloNumerico.VarianteFCT);
    stream.WriteFloat(ModeloNumerico.NumeroCourant);
    stream.WriteFloat(ModeloNumerico.ParametroCESE);
    stream.WriteString(DirTrabajo);
    stream.WriteString(FicheroGenerador);
    stream.WriteString(FicheroMatlab);
    stream.WriteFloat(Resultados.IntervaloMuestreo);
    stream.WriteInt32(Resultados.ModoSalida);
    stream.WriteInt32(Resultados.CiclosMuestreoTransitorio);
    stream.WriteBool(ObtenerResET);
    for (bool b : {ResET.Presion, ResET.Temperatura, ResET.Velocidad, ResET.Gasto, ResET.FraccionMasicaEspecies,
                   ResET.GastoEspecies})
        stream.WriteBool(b);
    stream.WriteInt32(static_cast<std::int32_t>(LineasLibres.size()));
    for (const std::string& linea : LineasLibres)
        stream.WriteString(linea);
    VarCiclos.GuardarValores(stream);
    VarPresionAmbiente.GuardarValores(stream);
    VarTemperaturaAmbiente.GuardarValores(stream);
    VarCiclos.GuardarTexto(stream);
    VarPresionAmbiente.GuardarTexto(stream);
    VarTemperaturaAmbiente.GuardarTexto(stream);
}

void TEjecucion::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TObjeto::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarCiclos);
    variables.push_back(&VarPresionAmbiente);
    variables.push_back(&VarTemperaturaAmbiente);
}

bool TEjecucion::EsCalculoEspecies() const { return Datos.CalculoEspecies == 1; }

bool TEjecucion::EsEspecieCombustible() const { return Datos.EspecieCombustible == 1; }

bool TEjecucion::DefinirTexto()
{
    bool aceptado = false;
    TfrmDefinirTexto dialogo(&LineasLibres, &aceptado, Desk->VentanaDialogos());
    Ui().ShowModal(&dialogo);
    return aceptado;
}

void TEjecucion::CompletarDirTrabajo()
{
    if (DirTrabajo.empty() || DirTrabajo.back() != '\\')
        DirTrabajo += '\\';
}

void RegistrarEjecucion() { RegistrarClase(TEjecucion::kTipo, NuevaEjecucion, LeerEjecucion); }
