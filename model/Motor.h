#pragma once
// The engine: a 60-pixel symbol that carries the data of the whole engine (operating
// condition, combustion, heat transfer, geometry, losses and vehicle model, initial
// composition, injection system and pulses, sensors, mean-result requests) and ties the
// cylinders together: the cylinders attached to it, their firing order and the engine's
// heat-release laws. The engine refers to its cylinders and never owns them. The four-stroke
// (code 19) and two-stroke (code 26) kinds differ only in code and keyword.
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Cilindro.h"
#include "model/Composicion.h"
#include "model/Objeto.h"
#include "model/DatosSensor.h"
#include "model/VarEstParametrico.h"

class TGestorReferenciasPCS;

// One Wiebe law.
struct stLeyQuemado {
    float m;
    float C;
    float Beta;
    float IncrAlfa;  // duration, degrees
    float Alfa0;     // start angle, degrees
};
static_assert(sizeof(stLeyQuemado) == 20, "stored as 20 bytes");

// The operating point of a heat-release law.
struct stDatosLeyQuemadoTrans {
    float Ma;  // air mass, kg
    float Mf;  // fuel mass, kg
    float Regimen;  // rpm
};
static_assert(sizeof(stDatosLeyQuemadoTrans) == 12, "stored as 12 bytes");

// One injection pulse. The controllers (control output ports) are stored as their keys, 0 for
// none; a key that names no control output of the same stream reads as none.
struct stDatosPulsoInyeccionMotor {
    float Angulo = 0;
    float FraccionMasa = 0;  // of the injected fuel
    TObjeto* ControladorAngulo = nullptr;
    TObjeto* ControladorMasa = nullptr;
};

// A sensor output the solver is asked to write; stored as 12 bytes: Activado, 3 zero bytes,
// Ganancia, ConstanteTiempo.
// Angular position, engine speed, execution time.
using stSensoresMotor = std::array<stSensor, 3>;

struct stCompInicialMotor {
    stComposicion Composicion;
    std::int32_t ImponerCompEnAE;  // 1: imposed at exhaust opening
};
static_assert(sizeof(stCompInicialMotor) == 48, "stored as 48 bytes");

struct stSistemaInyeccionMotor {
    float NumOrificios;
    float DiametroTobera;  // m
    float CoefDescargaTobera;
    float PresionInyeccion;  // bar
    float A1, A2;  // closing slope
    float B1, B2;  // maximum lift
    float C1, C2;  // closing slope
    float D1, D2;  // phase shift
};
static_assert(sizeof(stSistemaInyeccionMotor) == 48, "stored as 48 bytes");

struct stPerdidasVehiculoMotor {
    float K0, K1, K2, K3;  // mechanical losses
    float A0;  // rolling resistance, N
    float B0;  // N/m/s
    float C0;
    float CD;  // aerodynamic coefficient
    float AreaFrontal;  // m2
    float DensidadAire;  // kg/m3
    float ExponenteN;
    float MasaTransmision;  // kg
    float MasaVehiculo;
    float MasaRuedas;
    float InerciaMotor;  // kg m2
    float InerciaTransmision;
    float InerciaRuedas;
    float AnguloCarretera;  // degrees
    float RelacionCaja;
    float RelacionTransmision;
    float RadioRueda;  // m
    float RendimientoCaja;
};
static_assert(sizeof(stPerdidasVehiculoMotor) == 88, "stored as 88 bytes");

// Sixty 4-byte fields in SI units unless noted.
struct stDatosMotor {
    float RegimenInicial;  // rpm
    float PresionCierreAdmision;  // bar
    float MasaCierreAdmision;
    float PresionCierreEscape;  // bar
    std::int32_t CondicionFuncionamiento;  // 0 steady, 1 transient at constant speed, 2 variable speed, 3 external
    std::int32_t CiclosSinInerciaTermica;
    float CoefPeliculaExterior;
    float Reservado;  // kept as stored; nothing reads it
    float TempAguaRefrigeracion;  // degrees C
    float MasaCombustible;  // per cycle
    float DosadoRelativo;
    float RendimientoCombustion;
    float PoderCalorifico;  // J/kg
    float DensidadCombustible;
    std::int32_t TipoMotor;  // 0 compression ignited, 1 spark ignited
    float AreaPiston;
    float TempPiston;  // degrees C
    float AreaCulata;
    float TempCulata;
    float TempCilindro;
    float CoefAjusteAdmision;
    float CoefAjusteEscape;
    float EspesorCilindro, ConductividadCilindro, DensidadCilindro, CalorEspecificoCilindro;
    float EspesorPiston, ConductividadPiston, DensidadPiston, CalorEspecificoPiston;
    float EspesorCulata, ConductividadCulata, DensidadCulata, CalorEspecificoCulata;
    float LongitudBiela;
    float Carrera;
    float Diametro;
    float RelacionCompresion;
    float DiametroBowl;
    float AlturaBowl;
    float CW1, CW2, Xpe;
    std::int32_t IdTuboRendVolumetrico;  // link id of the pipe, 0 for none
    float DistanciaValvulas;
    std::int32_t CalculoTempPared;  // 0 with thermal inertia, 1 without, 2 constant
    float ParMaximaPotencia;  // N m
    float CoefBlowBy;
    std::int32_t PresionCierreEscapeImpuesta;  // 0 calculated, 1 imposed
    std::int32_t CalculoEGR;  // 0 no, 1 yes
    std::int32_t ModeloCombustion;  // 0 imposed heat-release law, 1 ACT model
    float ConstanteMezcla;
    float SeccionBlowBy;  // m2
    float Excentricidad;
    float DiametroBulon;
    float AlturaPiston;
    float MasaBiela;
    float MasaPiston;
    float ModuloElasticidad;
    float CoefDeformacion;
};
static_assert(sizeof(stDatosMotor) == 240, "stored as 240 bytes");

class TMotor : public TObjeto, public TControlado<TMotor> {
public:
    static constexpr int kNombreClase = 9600;
    static constexpr int kNombreElemento = 126;  // "4T Engine ", the kind named by study variables
    static constexpr std::size_t kNumVariables = 22;
    static constexpr std::uint8_t kVariableRegimen = 0;
    static constexpr std::uint8_t kVariablePresionInyeccion = 1;

    // Detaches every cylinder (last first) and makes the other elements drop the engine.
    ~TMotor() override;

    std::vector<std::int32_t> OrdenEncendido;  // IdCilindro values
    std::vector<stLeyQuemado> LeyesQuemado;  // only its size counts: laws per operating point
    std::vector<stDatosLeyQuemadoTrans> DatosLeyesQuemadoTrans;
    std::vector<std::vector<stLeyQuemado>> LeyesQuemadoTrans;  // one list of laws per operating point
    std::vector<stDatosPulsoInyeccionMotor> PulsosInyeccion;
    stDatosMotor Datos{};
    stPerdidasVehiculoMotor PerdidasVehiculo{};
    bool SensoresDefinidos = false;
    stSensoresMotor Sensores{};
    bool ResMediosPedidos = false;
    std::array<std::uint8_t, 28> ResMedios{};  // laid out by the mean-results dialog
    stCompInicialMotor CompInicial{};
    stSistemaInyeccionMotor SistemaInyeccion{};
    bool DesfaseConstante = true;
    // Bound, in order, to RegimenInicial, MasaCombustible, DosadoRelativo, RelacionCompresion,
    // TempPiston, TempCulata, TempCilindro, CoefAjusteAdmision, CoefAjusteEscape,
    // CoefPeliculaExterior, then the wall thickness, conductivity, density and specific heat
    // of the cylinder, the piston and the head.
    std::array<stVarEstParametrico<float>, kNumVariables> Variables;

    static stPerdidasVehiculoMotor PerdidasVehiculoPorDefecto();
    static stCompInicialMotor CompInicialPorDefecto();

    void CalcularTamano() override;
    // The desk has no engine pop-up menu (mnuMotor) yet.
    void CrearMenuContextual() override;
    // Frame, results badge, selection, warning without cylinders, controlled badge; no number.
    void Recolocar() override;
    // Recolocar draws only its own picture, from its frame up: it may wait while a stream is read.
    bool ImagenAplazable() const override { return true; }
    // The redraw's pass of engines draws it.
    bool ImagenRedibujadaPorLaRed() const override { return true; }
    // Motor type, operating condition and initial speed, one line each.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The rows of the heat-release laws.
    void AnadirFilasLeyes(stFilasLimitadas& f);
    // The element section, then the engine section in the newest version (11).
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;

    // Attaches a cylinder and returns where it is to go: below the engine for the first
    // cylinder, below the last attached cylinder otherwise (1.7 engine widths down, in
    // extended precision, truncated). A cylinder already on this engine gives (0, 0).
    QPoint AnadirCilindro(TCilindro* cilindro);
    // Detaches a cylinder; one not attached reports message 9601.
    void QuitarCilindro(TCilindro* cilindro);
    const std::vector<TCilindro*>& Cilindros() const { return cilindros_; }
    std::int32_t ContarCilindros() const { return static_cast<std::int32_t>(cilindros_.size()); }
    // The cylinder at a 0-based position; outside the list, message 9606 and nullptr.
    TCilindro* ObtenerCilindro(std::int32_t indice) const;
    // Starts the numbering walk at each cylinder, in attachment order.
    void NumerarCilindros(TNumerador& numerador);
    // The cylinder at a 0-based position of the purged firing order; outside, message 9606
    // and nullptr.
    TCilindro* ObtenerCilindroOrdenEncendido(std::int32_t indice);
    // Drops the firing-order entries that no attached cylinder has (last to first).
    void PurgarOrdenEncendido();
    // The case importer's firing order, as cylinder numbers: one per cylinder, else message
    // 9602 and the order is kept.
    void AsignarOrdenEncendido(std::vector<std::int32_t> numeros);
    // Renames a cylinder id in the firing order (a pasted cylinder that got a new id).
    void ReemplazarCilindroOrdenEncendido(std::int32_t idAnterior, std::int32_t idNuevo);
    // Retargets the volumetric-efficiency pipe (a pasted pipe that got a new link id).
    void AsignarTuboRendVolumetrico(std::int32_t idTubo) { Datos.IdTuboRendVolumetrico = idTubo; }
    void SeguirIdRenovado(TClaseIdEnlace clase, std::int32_t anterior, std::int32_t nuevo) override;
    void IdsSeguidos(std::vector<stIdUnico>& ids) const override { ids.push_back({TClaseIdEnlace::Tubo, Datos.IdTuboRendVolumetrico}); }
    // As BorrarControlador, redrawing only when the element drove the engine.
    void OlvidarObjeto(TObjeto* objeto) override;
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    void Redibujar(TPasoRedibujo paso) override;
    unsigned PasosRedibujo() const override { return PasoRedibujo(TPasoRedibujo::Motores); }
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;

    // Removes the element's links and clears it from every injection pulse.
    void BorrarControlador(TObjeto* elemento);
    // Always false: any number of controllers may drive an engine.
    bool TieneControladores() const { return false; }
    static std::string ObtenerNombreVariableControlada(std::uint8_t variable);
    bool CompletarLectura() override
    {
        DescartarEnlacesSinPuerto();
        return true;
    }
    int OrdenControlado() const override { return OrdenControlado::Motor; }
    // "Engine " for each link.
    void AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const override;

private:
    // Clears the element from every injection pulse; returns whether a pulse named it.
    bool QuitarControladorPulsos(const TObjeto* elemento);

protected:
    // A new engine of the kind's code centred at (x, y).
    TMotor(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    // An engine read from the project stream, any stored version (MotorRegistro.cpp).
    TMotor(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor, std::int16_t tipo);

    // The kind's section: int32 version, read and not checked; errors carry nombreClase.
    static void LeerSeccionClase(platform::Stream& stream, int nombreClase);

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream, TGestorReferenciasPCS* gestor);

    std::vector<TCilindro*> cilindros_;
    bool desmontando_ = false;
};

class TMotor4T : public TMotor {
public:
    static constexpr std::int16_t kTipo = 19;
    static constexpr int kNombreClase = 9700;

    TMotor4T(TDesk* desk, std::int32_t x, std::int32_t y);
    TMotor4T(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor);

    std::string ObtenerNombreTipo() override;
    void Guardar(platform::Stream& stream) override;
};

class TMotor2T : public TMotor {
public:
    static constexpr std::int16_t kTipo = 26;
    static constexpr int kNombreClase = 9800;

    TMotor2T(TDesk* desk, std::int32_t x, std::int32_t y);
    TMotor2T(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor);

    std::string ObtenerNombreTipo() override;
    void Guardar(platform::Stream& stream) override;
};

// Makes the engines (19, 26) and the cylinders (22, 27) available to the desk's tools and to
// the project reader.
void RegistrarMotores();
