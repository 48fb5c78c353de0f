#pragma once
// TLumbrera: a port, a window in the wall of a two-stroke cylinder through which a pipe
// connects: its geometry (height, width, top and low radius, position with regard to the
// bottom dead centre, reference diameter) and a table of inlet and outlet discharge
// coefficients by opening.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnionADepositoBase.h"
#include "model/VarEstParametrico.h"

// One row of the discharge-coefficient table.
struct stCoefDescargaLumbrera {
    float Apertura;   // m
    float CdEntrada;  // inlet discharge coefficient
    float CdSalida;   // outlet discharge coefficient
};
static_assert(sizeof(stCoefDescargaLumbrera) == 12, "stored as 12 bytes");

// Stored as 24 bytes, all in metres.
struct stDatosLumbrera {
    float Altura = 0;
    float Anchura = 0;
    float RadioSuperior = 0;
    float RadioInferior = 0;
    float PosicionPMI = 0;  // with regard to the bottom dead centre
    float DiametroReferencia = 0;
};
static_assert(sizeof(stDatosLumbrera) == 24, "stored as 24 bytes");

class TLumbrera : public TUnionADepositoBase {
public:
    static constexpr std::int16_t kTipo = 29;
    static constexpr int kNombreClase = 7900;
    static constexpr int kNombreElemento = 149;  // "Port", the kind named by study variables

    TLumbrera(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
              TDepositoBase* secundario, TDepositoBase* principal);
    // Read from the project stream (type code already read), any stored version.
    TLumbrera(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
              const TGestorReferenciasPCS* gestor = nullptr);

    std::vector<stCoefDescargaLumbrera> CoefDescarga;
    stDatosLumbrera Datos{};
    // One per field of Datos, in its order.
    stVarEstParametrico<float> VarAltura, VarAnchura, VarRadioSuperior, VarRadioInferior, VarPosicionPMI,
        VarDiametroReferencia;

    std::string ObtenerNombreTipo() override;
    // Height and width in mm, and the number of table rows.
    void ObtenerTextoAyuda() override;
    // The base sections, then this level's section in the newest version (3).
    void Guardar(platform::Stream& stream) override;
    stFilasLimitadas FilasLimitadas() override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // From another port: IdTipo, Datos and the table.
    void CopiarDatos(TObjeto* objeto) override;

private:
    std::array<stVarEstParametrico<float>*, 6> Variables();
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
};

void RegistrarLumbreras();
