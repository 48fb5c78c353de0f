#pragma once
// TValvulaMariposa: a throttle (butterfly) valve between a pipe and a volume. It holds a
// reference diameter, the initial lift, a table of inflow and outflow discharge coefficients
// by lift, and the links to the control elements that may drive its lift.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/EnlacesControlador.h"
#include "model/UnionADepositoBase.h"

// One row of the lift table, stored as 12 bytes.
struct stLevantamientoValvulaMariposa {
    float Levantamiento = 0;
    float CdEntrada = 0;  // inflow discharge coefficient
    float CdSalida = 0;   // outflow discharge coefficient
};
static_assert(sizeof(stLevantamientoValvulaMariposa) == 12, "stored as 12 bytes");

class TValvulaMariposa : public TUnionADepositoBase, public TControlado<TValvulaMariposa> {
public:
    static constexpr std::int16_t kTipo = 55;
    static constexpr int kNombreClase = 7800;

    // The one variable a controller can drive.
    static constexpr std::uint8_t kVariableLevantamiento = 0;

    // A new valve: empty table, both values 0, no links.
    TValvulaMariposa(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                     TDepositoBase* secundario, TDepositoBase* principal);
    // A valve read from the project stream (type code already read), any stored version. The
    // links find their ports through the stream's reference table once the stream is read.
    TValvulaMariposa(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor,
                     const std::vector<TObjeto*>& leidos);

    std::vector<stLevantamientoValvulaMariposa> Levantamientos;
    float DiametroReferencia = 0;  // m
    float LevantamientoInicial = 0;

    std::string ObtenerNombreTipo() override;
    // The connection's drawing, then the controlled badge when a link exists.
    void Recolocar() override;
    // The valve has no hint.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The base sections, then this level's section in the newest version, whose rows keep
    // both discharge coefficients.
    void Guardar(platform::Stream& stream) override;
    // IdTipo, the reference diameter, the initial lift and the whole table; never the links.
    void CopiarDatos(TObjeto* objeto) override;

    void OlvidarObjeto(TObjeto* objeto) override { OlvidarControlador(objeto); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override
    {
        TUnionADepositoBase::ObjetosReferidos(referidos);
        controladores_.AnadirPuertos(referidos);
    }
    // One link takes the valve's only drivable variable.
    bool TieneControladores() const { return !controladores_.Vacia(); }
    // "Lift"; any other variable gives "0".
    static std::string ObtenerNombreVariableControlada(std::uint8_t variable);
    bool CompletarLectura() override
    {
        DescartarEnlacesSinPuerto();
        return true;
    }
    int OrdenControlado() const override { return OrdenControlado::ValvulaMariposa; }
    // "Throttle valve number " and its number.
    void AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const override;


private:
    void LeerSeccion(platform::Stream& stream, TGestorReferenciasPCS* gestor);
};

// Makes the throttle valve available to the desk's tool 55, to the project reader and to the
// drops of control output ports.
void RegistrarValvulasMariposa();
