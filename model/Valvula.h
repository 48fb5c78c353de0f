#pragma once
// TValvula: a cam-driven valve between a pipe and a volume, typically an intake or exhaust
// valve of a cylinder. It holds the valve's sizes, the lift law (one lift per angle step),
// a table of flow and swirl coefficients at equally spaced lifts, the cam's speed control,
// and the links to the control elements that may drive its opening angle, lift or duration.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/EnlacesControlador.h"
#include "model/TorbellinoMedio.h"
#include "model/UnionADepositoBase.h"
#include "model/VarEstParametrico.h"

class TGestorReferenciasPCS;

// One row of the flow-coefficient table; row i applies at the lift i x IntervaloLevantamiento.
struct stCoefFlujoValvula {
    float CoefFlujoEntrada;  // inlet flow coefficient
    float CoefFlujoSalida;   // outlet flow coefficient
    float CoefTorbellino;    // swirl coefficient
};
static_assert(sizeof(stCoefFlujoValvula) == 12, "stored as 12 bytes");

// Stored as 32 bytes; ControlVelocidad is followed by 3 padding bytes, written as zeros.
struct stDatosValvula {
    float Diametro = 0;                // m
    float AnguloApertura = 0;          // degrees
    float DiametroReferencia = 0;      // m, reference for the flow coefficients
    float PasoAngulo = 0;              // degrees between two lift values
    float IntervaloLevantamiento = 0;  // mm between two flow-coefficient rows
    std::uint8_t ControlVelocidad = 0;  // 0 self control, 1 engine
    float Velocidad = 0;
    float RelacionVelocidad = 1.0f;
};
static_assert(sizeof(stDatosValvula) == 32, "stored as 32 bytes");

class TValvula : public TUnionADepositoBase, public TControlado<TValvula> {
public:
    static constexpr std::int16_t kTipo = 20;
    static constexpr int kNombreClase = 7800;
    static constexpr int kNombreElemento = 147;  // "Valve ", the kind named by study variables

    // Variables a controller can drive.
    static constexpr std::uint8_t kVariableAngulo = 0;
    static constexpr std::uint8_t kVariableLevantamiento = 1;
    static constexpr std::uint8_t kVariableDuracion = 2;

    // A new valve: the connection base with code 20, empty table and lift law, default data,
    // no links.
    TValvula(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
             TDepositoBase* secundario, TDepositoBase* principal);
    // A valve read from the project stream (type code already read), any stored version.
    // leidos are the elements read so far, among which it finds its volumes; gestor is the
    // stream's reference table, which finds them at once and fills the links' ports once the
    // stream is read.
    TValvula(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor,
             const std::vector<TObjeto*>& leidos);

    std::vector<stCoefFlujoValvula> CoefFlujo;
    std::vector<float> Levantamientos;  // mm, one per angle step from the start of the opening
    stDatosValvula Datos{};

    stVarEstParametrico<float> VarDiametro;
    stVarEstParametrico<float> VarAnguloApertura;
    stVarEstParametrico<float> VarDiametroReferencia;
    stVarEstParametrico<float> VarPasoAngulo;
    stVarEstParametrico<float> VarIntervaloLevantamiento;

    std::string ObtenerNombreTipo() override;
    // The connection's drawing, then the controlled badge when a link exists.
    void Recolocar() override;
    // Diameter (mm), opening angle, number of flow-coefficient rows, number of lifts.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The base sections, then this level's section in the newest version (5).
    void Guardar(platform::Stream& stream) override;
    // Diameter, opening angle, reference diameter, lift interval, angle step.
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // From another valve: IdTipo, Datos, the flow-coefficient table and the lift law.
    void CopiarDatos(TObjeto* objeto) override;

    void OlvidarObjeto(TObjeto* objeto) override { OlvidarControlador(objeto); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override
    {
        TUnionADepositoBase::ObjetosReferidos(referidos);
        controladores_.AnadirPuertos(referidos);
    }
    // Three links or more: one for each variable that can be driven.
    bool TieneControladores() const;
    // "Opening angle", "Lift", "Valve duration"; any other variable gives "0".
    static std::string ObtenerNombreVariableControlada(std::uint8_t variable);
    bool CompletarLectura() override
    {
        DescartarEnlacesSinPuerto();
        return true;
    }
    int OrdenControlado() const override { return OrdenControlado::Valvula; }
    // "Valve number " and its number.
    void AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const override;

    // The mean swirl coefficient over the lift law, interpolated in the table; 0 for an empty
    // lift law.
    float CalcularCoefTorbellinoMedio() const;
    // The swirl coefficient at a lift: linear in the first table segment that holds it, 0
    // beyond the table or with fewer than two rows.
    float CoefTorbellinoEnLevantamiento(float levantamiento) const;
    // The mean the case file gives: worked out from the lifts, the swirl table and the lift
    // interval as the file prints them, so that it is the mean the file's own values give
    // whatever digits beyond those a float holds.
    float CoefTorbellinoMedioEscrito() const;
    // The lift law, the swirl column and the lift interval.
    stTablaTorbellino TablaTorbellino() const;

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream, TGestorReferenciasPCS* gestor);
};

// Makes the valve available to the desk's tool 20, to the project reader and to the volumes
// that create connections on themselves.
void RegistrarValvulas();
