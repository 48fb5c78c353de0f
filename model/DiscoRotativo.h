#pragma once
// TDiscoRotativo: a rotary-disc valve between a pipe and a volume: a reference diameter, the
// disc's speed control (by itself or by the engine), its speed and speed relation, and a table
// of inlet and outlet discharge coefficients by disc angle.
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnionADepositoBase.h"
#include "model/VarEstParametrico.h"

// One row of the discharge-coefficient table.
struct stCoefDescargaDiscoRotativo {
    float Angulo;     // degrees
    float CdEntrada;  // inlet discharge coefficient
    float CdSalida;   // outlet discharge coefficient
};
static_assert(sizeof(stCoefDescargaDiscoRotativo) == 12, "stored as 12 bytes");

// Stored as 16 bytes; ControlVelocidad is followed by 3 padding bytes, written as zeros.
struct stDatosDiscoRotativo {
    float DiametroReferencia = 0;        // m
    std::uint8_t ControlVelocidad = 0;   // 0 self control, 1 engine
    float Velocidad = 0;
    float RelacionVelocidad = 0.5f;
};
static_assert(sizeof(stDatosDiscoRotativo) == 16, "stored as 16 bytes");

class TDiscoRotativo : public TUnionADepositoBase {
public:
    static constexpr std::int16_t kTipo = 31;
    static constexpr int kNombreClase = 8000;
    static constexpr int kNombreElemento = 150;  // "Rotary disc ", the kind named by study variables

    TDiscoRotativo(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                   TDepositoBase* secundario, TDepositoBase* principal);
    // Read from the project stream (type code already read), any stored version. Records
    // before version 3 had no speed data: self control, speed 0 and speed relation 0.
    TDiscoRotativo(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                   const TGestorReferenciasPCS* gestor = nullptr);

    std::vector<stCoefDescargaDiscoRotativo> CoefDescarga;
    stDatosDiscoRotativo Datos{};
    stVarEstParametrico<float> VarDiametroReferencia;

    std::string ObtenerNombreTipo() override;
    // The number of rows of the discharge-coefficient table.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The base sections, then this level's section in the newest version (4).
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // From another disc: IdTipo, Datos and the table.
    void CopiarDatos(TObjeto* objeto) override;

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
};

void RegistrarDiscosRotativos();
