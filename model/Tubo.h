#pragma once
// TTubo: a one-dimensional duct between two pipe-end nodes, its left end and its right end;
// positive flow runs from left to right, shown by an arrow beside the pipe. On the desk the
// pipe is drawn on the background as lines from its left node to its small symbol and on to
// its right node; the symbol is the pipe's own control. The pipe holds its geometry (a table
// of sections), its wall, calculation model, initial state and composition, its result and
// sensor requests, and nine parametric-study variables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/Objeto.h"
#include "model/VarEstParametrico.h"
#include "platform/Color.h"

class TNodoBase;
class TNumerador;
class TGestorReferenciasPCS;

struct stGFDatosTubo {
    float MallaEspacial;            // m
    std::int8_t TipoConducto;       // 0 not defined, 1 intake pipe, 2 exhaust pipe, 3 exhaust port, 4 intake port
    std::uint8_t Relleno1[3];
    float Rugosidad;                // mm
    float DiametroEntrada;          // m
    float TempInicialPared;         // degrees C
    float TempInicialGas;           // degrees C
    float PresionInicial;           // bar
    float VelocidadInicial;         // m/s
    float CoefTransmisionCalor;
    float CoefFriccion;
    std::int32_t NumConductosIntercooler;
    float EspesorPared;             // m
    float Densidad;                 // kg/m3
    float CalorEspecifico;          // J/kg/K
    float Conductividad;            // W/m/K
    std::int32_t CalculoTempPared;  // 0 with thermal inertia, 1 without, 2 constant
    std::int32_t TipoRefrigerante;  // 0 air, 1 water
    float TempAguaRefrigeracion;    // degrees C
    float CoefConveccionExterna;
    float EmisividadExterna;
    bool DatosDeCulata;
    std::uint8_t Relleno2[3];
};
static_assert(sizeof(stGFDatosTubo) == 84, "stored as 84 bytes");

struct stModeloCalculoTubos {
    std::int32_t Metodo;       // 0 Lax-Wendroff, 1 CE-SE, 2 TVD
    std::int32_t SubModelo;    // 0 without correction, 1 FCT
    std::int32_t VarianteFCT;  // 0 DD-NAD ... 5 DS-EAD
    float NumeroCourant;
    float ParametroCESE;
};
static_assert(sizeof(stModeloCalculoTubos) == 20, "stored as 20 bytes");

using stCompInicialTubo = stComposicion;

struct stTramoTubo {
    float Longitud;        // m
    float DiametroSalida;  // m, at the section's right end
};
static_assert(sizeof(stTramoTubo) == 8, "stored as 8 bytes");

struct stCapaTubo {
    std::int32_t Principal;
    std::int32_t Fluida;
    float Espesor;
    float Densidad;
    float CalorEspecifico;
    float Conductividad;
    float EmisividadInterna;
    float EmisividadExterna;
};
static_assert(sizeof(stCapaTubo) == 32, "stored as 32 bytes");

struct stResMediosTubo {
    float Distancia;  // m from the left end
    bool TempGas;
    bool Presion;
    bool Velocidad;
    bool Gasto;
    bool TempParedInterna;
    bool TempParedIntermedia;
    bool TempParedExterna;
    bool NITMedio;
    bool CoefTransmisionInterna;
    bool FraccionesMasicas;
    std::uint8_t Relleno[2];
};
static_assert(sizeof(stResMediosTubo) == 16, "stored as 16 bytes");

struct stResInstantTubo {
    float Distancia;
    bool Presion;
    bool Velocidad;
    bool TempGas;
    bool Gasto;
    bool VelocidadGasAdelante;
    bool VelocidadGasAtras;
    bool OndaPresionAdelante;
    bool OndaPresionAtras;
    bool NIT;
    bool TempParedInterna;
    bool TempParedIntermedia;
    bool TempParedExterna;
    bool CoefTransmisionInterna;
    bool FraccionesMasicas;
    bool RelacionCalores;
    std::uint8_t Relleno;
};
static_assert(sizeof(stResInstantTubo) == 20, "stored as 20 bytes");

struct stSensorTubo {
    bool Activado;
    std::uint8_t Relleno[3];
    float Ganancia;
    float ConstanteTiempo;  // s to reach 63 % of the final value
};
// Sensors in order: pressure, velocity, temperature, mass flow, N2, O2, CO2, H2O, HC, soot,
// NOx, CO, fresh air, burnt gas, EGR, fuel.
struct stSensoresTubo {
    float Distancia;
    stSensorTubo Sensores[16];
};
static_assert(sizeof(stSensoresTubo) == 196, "stored as 196 bytes");

// One straight line of the pipe's drawing, in background coordinates.
struct stSegmentoTubo {
    std::int32_t x1, y1, x2, y2;
};

class TTubo : public TObjeto {
public:
    // A new pipe whose symbol is centred at (x, y); (0, 0) makes a rigid pipe whose symbol
    // stays midway between its nodes. A missing node is replaced by a new undefined node.
    // A builder that redraws the whole network when it ends passes dibujar = false, so the
    // pipe is drawn once, with its final data and number.
    TTubo(TDesk* desk, std::int32_t x, std::int32_t y, TNodoBase* nodoIzquierdo, TNodoBase* nodoDerecho,
          bool dibujar = true);
    // A pipe read from the project stream (its type code already read): the element section,
    // then the pipe section of any stored version. The end nodes are found by their keys among
    // the elements read before it from the same stream; a missing end gets a new undefined
    // node, moved by the paste offset (dx, dy).
    // The stream reader passes its reference table, which holds the same elements as leidos,
    // so that the keys are found without walking the list.
    TTubo(TDesk* desk, platform::Stream& stream, std::int32_t dx, std::int32_t dy,
          const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor = nullptr);
    // Leaves both end nodes and makes the other elements drop their references to the pipe.
    ~TTubo() override;

    TNodoBase* NodoIzquierdo = nullptr;
    TNodoBase* NodoDerecho = nullptr;
    stGFDatosTubo DatosGenerales{};
    stModeloCalculoTubos ModeloCalculo{};
    stCompInicialTubo CompInicial{};
    bool Rigido = false;
    std::int32_t IdTubo = 0;
    platform::TColor ColorLinea = platform::clBlack;
    std::vector<stSegmentoTubo> Segmentos;
    std::vector<stTramoTubo> Tramos;
    std::vector<stSensoresTubo> Sensores;
    std::vector<stResMediosTubo> ResMedios;
    std::vector<stResInstantTubo> ResInstant;
    std::vector<stCapaTubo> Capas;
    bool ObtenerResET = false;

    stVarEstParametrico<float> VarDiametroEntrada;
    stVarEstParametrico<float> VarLongitud;
    stVarEstParametrico<float> VarDiametroSalida;
    stVarEstParametrico<float> VarTempInicialPared;
    stVarEstParametrico<float> VarEspesorPared;
    stVarEstParametrico<float> VarDensidad;
    stVarEstParametrico<float> VarCalorEspecifico;
    stVarEstParametrico<float> VarConductividad;
    stVarEstParametrico<float> VarTempAgua;

    static constexpr std::int16_t kTipo = 9;
    static constexpr int kNombreClase = 6800;

    void CalcularTamano() override;
    void CrearMenuContextual() override;
    std::string ObtenerNombreTipo() override;
    // Lines and arrow on the desk's background, the symbol, the results badge.
    void Recolocar() override;
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The element section, then the pipe section in the newest version.
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    void IdsEnlacePropios(std::vector<std::int32_t>& ids) const override { ids.push_back(IdTubo); }
    stIdUnico IdUnico() const override { return {TClaseIdEnlace::Tubo, IdTubo}; }
    void RenovarIdUnico() override { AsignarNuevoId(); }
    void Redibujar(TPasoRedibujo paso) override;
    unsigned PasosRedibujo() const override { return PasoRedibujo(TPasoRedibujo::Tubos); }
    bool RedibujadoEnteroPorLaRed() const override { return true; }
    void LimitesQueLoColocan(std::vector<QRect>& limites) const override;
    // Pipes are drawn by the network redraw, not by a relayout of their own.
    void AjustarAlZoom() override {}
    bool SeMueveArrastrando() const override { return false; }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;

    // Replaces the end actual by nuevo (a full nuevo is refused with message 6801; a node that
    // is not an end with message 6802). Does not redraw.
    void CambiarNodo(TNodoBase* actual, TNodoBase* nuevo);
    // Puts a new undefined node in place of nodo, at (5 posicion + 5) right and down of it.
    // The pipe stays in nodo's list; the caller removes it.
    void DesacoplarNodo(TNodoBase* nodo, std::int32_t posicion);
    // Exchanges the end nodes and redraws.
    void CambiarSentidoFlujo();
    // Takes the next pipe number and passes the numbering walk to both end nodes.
    void Numerar(TNumerador& numerador);
    void AsignarNuevoId();

    float ObtenerLongitud() const;
    // The length as the case file holds it: its sections' lengths as written, summed alike.
    float ObtenerLongitudEscrita() const;
    float ObtenerVolumen() const;
    float ObtenerDiametroDerecho() const;
    float ObtenerAnguloMaximoCono() const;
    // The largest cone angle as the case file holds the pipe: its diameters and lengths as written.
    float ObtenerAnguloMaximoConoEscrito() const;
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;
    void AsignarComposicionPorDefecto();
    // Draws part i (1-based) of n equal parts of the line between the end nodes' centres on
    // the desk's background, in the given colour.
    void DibujarTramo(platform::TColor color, std::int32_t i, std::int32_t n);

private:
    void AnadirElecciones(stFilasLimitadas& f);
    void VincularVariables();
    // Takes the given end nodes (none, or one that is the other end too, gives a new
    // undefined node there) and joins the pipe to them; a node that refuses the pipe (it is
    // full) is not kept either: the pipe gets a new undefined node at that end, so no pipe
    // names a node that does not list it. The new nodes are moved by (dx, dy).
    void EnlazarExtremos(TNodoBase* izquierdo, TNodoBase* derecho, std::int32_t dx, std::int32_t dy);
    // What the symbol's picture was last drawn from: the network redraw draws every pipe's
    // lines again, but its picture only when one of these changed.
    struct stImagenTubo {
        int Ancho, Alto, Zoom;
        std::int32_t Numero;
        bool Seleccionado;
        platform::TColor Relleno;
        bool operator==(const stImagenTubo&) const = default;
    };
    std::optional<stImagenTubo> imagenDibujada_;
};

// Makes pipes readable from the project stream (a click creates no pipe: pipes are drawn by
// dropping one node on another).
void RegistrarTubos();
