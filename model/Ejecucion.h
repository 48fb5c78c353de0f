#pragma once
// TEjecucion: the run settings of a project. One element carries the settings of a simulation
// run: cycles or simulated time, ambient state, gas-properties and species models, numerical
// method, the external-calculation coupling, the atmosphere's composition, the output
// settings, the space-time results and free lines that the case writer copies into the case
// file. Every new desk holds one; it is drawn as a plain 60-pixel symbol.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/Objeto.h"
#include "model/VarEstParametrico.h"

struct stDatosEjecucion {
    float Ciclos;                       // engine cycles, or simulated time in s without an engine
    float PresionAmbiente;              // bar
    float TemperaturaAmbiente;          // degrees C
    std::int32_t TipoGamma;             // 0 constant, 1 f(Y), 2 f(Y, T)
    std::int32_t EspecieCombustible;    // 0 no, 1 yes
    std::int32_t SustanciaCombustible;  // 0 Diesel, 1 gasoline
    std::int32_t CalculoEspecies;       // 0 simplified, 1 extended
    std::int32_t Metodologia;           // 0 common, 1 independent
};
static_assert(sizeof(stDatosEjecucion) == 32, "stored as 32 bytes");

struct stModeloNumericoEjecucion {
    std::int32_t Metodo;       // 0 Lax-Wendroff, 1 CE-SE, 2 TVD
    std::int32_t Submodelo;    // 0 without correction, 1 FCT
    std::int32_t VarianteFCT;  // 0 DD-NAD ... 5 DS-EAD
    float NumeroCourant;
    float ParametroCESE;
};
static_assert(sizeof(stModeloNumericoEjecucion) == 20, "stored as 20 bytes");

// The label that names a numerical model's FCT variant in the case check's lines: its dialogs
// show it as a second "Submodel" list.
constexpr int kEtiquetaVarianteFCT = 33201;

// The 24-byte numerical model of the run settings' versions 2 to 11 (and of the pipe's version
// 8), whose method and submodel were numbered differently; its fourth word is no longer used.
stModeloNumericoEjecucion LeerModeloNumericoAntiguo(platform::Stream& stream);

// External calculations; every int flag is 0 no or 1 yes.
struct stCalcExternosEjecucion {
    std::int32_t PermitirCalcExternos;
    std::int32_t PermitirMatlab;
    std::int32_t ActuadorSistemaInyeccion;
    std::int32_t ActuadorMasaInyectada;
    std::int32_t ActuadorCoefsTransmisionCalor;
    std::int32_t LeyLiberacionCalorExterna;
    float PeriodoMuestreo;  // s (the dialog shows it in ms)
    std::int32_t ActuadorFraccionMasicaCierreEscape;
    std::int32_t NumVariablesGrafica;
};
static_assert(sizeof(stCalcExternosEjecucion) == 36, "stored as 36 bytes");

struct stResultadosEjecucion {
    float IntervaloMuestreo;                 // crank-angle degrees or s
    std::int32_t ModoSalida;                 // 0 to 3
    std::int32_t CiclosMuestreoTransitorio;  // cycles between instantaneous results in transients
};
static_assert(sizeof(stResultadosEjecucion) == 12, "stored as 12 bytes");

// Space-time result variables, one byte each.
struct stResETEjecucion {
    bool Presion;
    bool Temperatura;
    bool Velocidad;
    bool Gasto;
    bool FraccionMasicaEspecies;
    bool GastoEspecies;
};
static_assert(sizeof(stResETEjecucion) == 6, "stored as 6 bytes");

class TEjecucion : public TObjeto {
public:
    // New run settings centred at (x, y).
    TEjecucion(TDesk* desk, std::int32_t x, std::int32_t y);
    // Run settings read from the project stream (type code already read), any stored version.
    // Old records leave values for other classes in the desk's GestorCambios.
    TEjecucion(TDesk* desk, platform::Stream& stream);
    // Control elements that read the run settings drop their reference.
    ~TEjecucion() override;

    stDatosEjecucion Datos{};
    stModeloNumericoEjecucion ModeloNumerico{0, 0, 0, 1.0f, 2.0f};
    stCalcExternosEjecucion CalcExternos{};
    stComposicion CompInicial = ComposicionAtmosferica();
    std::string DirTrabajo = ".\\";  // Matlab work path, ends in a separator once edited
    std::string FicheroGenerador = "unnamed";
    std::string FicheroMatlab = "unnamed";
    stResultadosEjecucion Resultados{};
    bool ObtenerResET = false;
    stResETEjecucion ResET{};
    std::vector<std::string> LineasLibres;  // Latin-1 lines copied into the case file

    stVarEstParametrico<float> VarCiclos;
    stVarEstParametrico<float> VarPresionAmbiente;
    stVarEstParametrico<float> VarTemperaturaAmbiente;

    static constexpr std::int16_t kTipo = 25;
    static constexpr int kNombreClase = 6700;

    void CalcularTamano() override;
    void CrearMenuContextual() override;
    std::string ObtenerNombreTipo() override;
    // Frame and icon, and the handles when selected; no number and no badge.
    void Recolocar() override;
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values, and its settings of closed lists.
    stFilasLimitadas FilasLimitadas() override;
    // The element section, then this section in the newest version.
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;

    // The species flags of the case writer's composition checks, as the case file reads the
    // settings: the extended species for 1 (any other value is the simplified ones), the fuel
    // species for any value but 0.
    bool EsCalculoEspecies() const;
    bool EsEspecieCombustible() const;

    // Appends '/' to the work path unless it ends in a separator, '/' or a stored Windows
    // path's backslash (an empty path becomes "/"). The run data dialog does this on OK.
    void CompletarDirTrabajo();

private:
    void AnadirElecciones(stFilasLimitadas& f);
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
};

// Makes the run settings available to the desk's tool 25 and to the project reader.
void RegistrarEjecucion();
