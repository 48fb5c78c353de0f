#include "model/Ejecucion.h"

#include <array>
#include <bit>
#include <cstddef>
#include <utility>

#include "model/FilasComposicion.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"
#include "model/Desk.h"
#include "model/GestorCambios.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionEjecucion = 14;
constexpr int kNombreSimulacion = 6188;

// The external-calculation block of versions 1 to 12, as words. Before version 11 one flag
// allowed both the external calculations and the access to Matlab; before version 7 there was
// no heat-transfer actuator, and only version 6 had the external heat-release law.
stCalcExternosEjecucion LeerCalcExternosAntiguo(Stream& stream, std::int32_t version)
{
    constexpr std::size_t n = PalabrasDe<stCalcExternosEjecucion>();
    if (version >= 11)
        return std::bit_cast<stCalcExternosEjecucion>(Convertir<n>(LeerPalabras<8>(stream), {{0, 0, 7}, {8, 7, 1}}));
    if (version >= 7)
        return std::bit_cast<stCalcExternosEjecucion>(
            Convertir<n>(LeerPalabras<7>(stream), {{0, 0, 1}, {1, 0, 6}, {8, 6, 1}}));
    const auto w = LeerPalabras<6>(stream);
    auto nuevo = Convertir<n>(w, {{0, 0, 1}, {1, 0, 3}, {6, 4, 1}, {8, 5, 1}});
    if (version == 6)
        nuevo[5] = w[3];
    return std::bit_cast<stCalcExternosEjecucion>(nuevo);
}

// Results bytes: nonzero is requested.
template <class Campos, class Res>
void CamposResET(Campos&& c, Res& r)
{
    c(r.Presion, r.Temperatura, r.Velocidad, r.Gasto, r.FraccionMasicaEspecies, r.GastoEspecies);
}

// The eight bytes of versions 1 to 11, which had no species variables.
stResETEjecucion LeerResETAntiguo(Stream& stream)
{
    const auto b = LeerBytes<8>(stream);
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

stModeloNumericoEjecucion LeerModeloNumericoAntiguo(Stream& stream)
{
    auto m = std::bit_cast<stModeloNumericoEjecucion>(
        Convertir<PalabrasDe<stModeloNumericoEjecucion>()>(LeerPalabras<6>(stream), {{0, 0, 3}, {3, 4, 2}}));
    if (m.Metodo >= 1 && m.Metodo <= 3)
        m.Metodo -= 1;
    if (m.Submodelo == 2)
        m.Submodelo = 0;
    return m;
}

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
        Datos = LeerBloque<stDatosEjecucion>(stream);
    } else if (version >= 8) {
        Datos = std::bit_cast<stDatosEjecucion>(
            Convertir<PalabrasDe<stDatosEjecucion>()>(LeerPalabras<9>(stream), {{0, 1, 1}, {1, 6, 2}}));
    } else {
        // Up to version 4 the cycles were a whole number. The third word now belongs to the
        // turbo groups of old files.
        const auto w = LeerPalabras<10>(stream);
        Datos.Ciclos = version >= 5 ? PalabraReal(w[1]) : static_cast<float>(PalabraEntera(w[1]));
        Datos.PresionAmbiente = PalabraReal(w[7]);
        Datos.TemperaturaAmbiente = PalabraReal(w[8]);
        cambios.CambioEntero.AnadirValor(PalabraEntera(w[2]));
    }

    if (version >= 13)
        CalcExternos = LeerBloque<stCalcExternosEjecucion>(stream);
    else
        CalcExternos = LeerCalcExternosAntiguo(stream, version);

    CompInicial = ComposicionAtmosferica();
    if (version >= 12)
        CompInicial = LeerComposicion(stream);

    // Before version 12 the Courant number belonged to every pipe as well; old pipes take it.
    if (version >= 12) {
        ModeloNumerico = LeerBloque<stModeloNumericoEjecucion>(stream);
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

    Resultados = LeerBloque<stResultadosEjecucion>(stream);
    ObtenerResET = stream.ReadBool();
    if (version >= 12)
        CamposResET(TLectorCampos(stream), ResET);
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
void TEjecucion::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::Ejecucion); }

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
    EscribirBloque(stream, Datos);
    EscribirBloque(stream, CalcExternos);
    EscribirComposicion(stream, CompInicial);
    EscribirBloque(stream, ModeloNumerico);
    stream.WriteString(DirTrabajo);
    stream.WriteString(FicheroGenerador);
    stream.WriteString(FicheroMatlab);
    EscribirBloque(stream, Resultados);
    stream.WriteBool(ObtenerResET);
    CamposResET(TEscritorCampos(stream), ResET);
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

bool TEjecucion::EsEspecieCombustible() const { return Datos.EspecieCombustible != 0; }

void TEjecucion::CompletarDirTrabajo()
{
    if (DirTrabajo.empty() || (DirTrabajo.back() != '/' && DirTrabajo.back() != '\\'))
        DirTrabajo += '/';
}

void RegistrarEjecucion() { RegistrarClase(TEjecucion::kTipo, NuevaEjecucion, LeerEjecucion); }

// The run settings are one of a kind, named without a number.
stFilasLimitadas TEjecucion::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13490, 0, false};
    // Engine cycles, or the simulated time without an engine: a run lasts.
    f.Fila(6103, Datos.Ciclos, kPositiva);
    f.Fila(6107, Datos.PresionAmbiente, kPresionAbsoluta);
    f.Fila(6108, Datos.TemperaturaAmbiente, kTemperaturaC);
    f.Fila(6127, CalcExternos.NumVariablesGrafica, kCuentaOpcional);
    f.Fila(6126, CalcExternos.PeriodoMuestreo, kTiempo, 1000.0L);
    f.Fila(6167, ModeloNumerico.NumeroCourant, kNumeroCourant);
    f.Fila(6169, ModeloNumerico.ParametroCESE, kNoNegativa);
    // The results request: the interval divides the run into samples.
    f.Fila(4003, Resultados.IntervaloMuestreo, kPaso);
    // Mode 3 writes instantaneous results every so many cycles of the transient: at least 1.
    f.Fila(4005, Resultados.CiclosMuestreoTransitorio, kCuenta).Si(4004, Resultados.ModoSalida, {3});
    AnadirFilasComposicion(f, CompInicial, *Desk);
    AnadirElecciones(f);
    return f;
}

// The settings of closed lists. The fuel's substance counts while the fuel species does, for any
// value but 0; the external calculation's own settings while it is allowed; the numerical
// model's submodel for a Lax-Wendroff method, and its FCT variant for the FCT submodel.
void TEjecucion::AnadirElecciones(stFilasLimitadas& f)
{
    f.Eleccion(6171, Datos.Metodologia, {0, 1});
    f.Eleccion(6106, Datos.TipoGamma, {0, 1, 2});
    f.Eleccion(6196, Datos.SustanciaCombustible, {0, 1}).SiNinguno(6195, Datos.EspecieCombustible, {0});
    f.Eleccion(6113, CalcExternos.PermitirCalcExternos, {0, 1});
    stCalcExternosEjecucion& x = CalcExternos;
    for (auto [etiqueta, campo] : {std::pair{6112, &x.PermitirMatlab}, std::pair{6120, &x.ActuadorSistemaInyeccion},
                                   std::pair{6121, &x.ActuadorMasaInyectada},
                                   std::pair{6184, &x.LeyLiberacionCalorExterna},
                                   std::pair{6186, &x.ActuadorCoefsTransmisionCalor},
                                   std::pair{19025, &x.ActuadorFraccionMasicaCierreEscape}})
        f.Eleccion(etiqueta, *campo, {0, 1}).Si(6113, x.PermitirCalcExternos, {1});
    f.Eleccion(6149, ModeloNumerico.Metodo, {0, 1, 2});
    f.Eleccion(6154, ModeloNumerico.Submodelo, {0, 1}).Si(6149, ModeloNumerico.Metodo, {0});
    f.Eleccion(kEtiquetaVarianteFCT, ModeloNumerico.VarianteFCT, {0, 1, 2, 3, 4, 5})
        .Si(6149, ModeloNumerico.Metodo, {0})
        .Si(6154, ModeloNumerico.Submodelo, {1});
    f.Eleccion(4004, Resultados.ModoSalida, {0, 1, 2, 3});
}
