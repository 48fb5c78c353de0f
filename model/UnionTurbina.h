#pragma once
// TUnionTurbina: what a turbine's stator and rotor connections share. Both carry an inlet and
// an outlet discharge coefficient and a reference diameter, each with a study variable, and
// both store them alike; they differ in their type code, keyword and messages.
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnionADepositoBase.h"
#include "model/DepositoBase.h"
#include "model/TiposObjeto.h"
#include "model/VarEstParametrico.h"

class TTurbina;

// Stored as 12 bytes.
struct stDatosUnionTurbina {
    float CdEntrada = 1.0f;
    float CdSalida = 1.0f;
    float DiametroReferencia = 0.0f;  // m, shown in mm
};
static_assert(sizeof(stDatosUnionTurbina) == 12, "stored as 12 bytes");

// The messages and sizes of one of the two kinds.
struct stRasgosUnionTurbina {
    std::int16_t Tipo;
    const char* NombreTipo;
    int NombreClase;       // display name in the stream trail
    int NombreElemento;    // the kind named by study variables
    int PrimeraLinea;      // the hint's first line (a blank)
    int CdEntrada, CdSalida, DiametroReferencia;  // names of the three fields
    std::size_t BytesVersion1;  // the data block of version 1, of which the first 12 bytes count
};

class TUnionTurbina : public TUnionADepositoBase {
public:
    stDatosUnionTurbina Datos{};
    stVarEstParametrico<float> VarCdEntrada;
    stVarEstParametrico<float> VarCdSalida;
    stVarEstParametrico<float> VarDiametroReferencia;

    std::string ObtenerNombreTipo() override { return rasgos_.NombreTipo; }
    // On a turbine: a blank line, both coefficients and the diameter in mm. Elsewhere the
    // hint stays as it was.
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // The main volume when it is a turbine, else nullptr.
    TTurbina* ObtenerTurbina() const;

protected:
    TUnionTurbina(const stRasgosUnionTurbina& rasgos, TDesk* desk, std::int32_t orden, std::uint8_t ubicacion,
                  std::uint8_t lado, TDepositoBase* secundario, TDepositoBase* principal);
    TUnionTurbina(const stRasgosUnionTurbina& rasgos, TDesk* desk, platform::Stream& stream,
                  const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor);
    // Datos and IdTipo from another connection of the same kind.
    void CopiarDe(const TUnionTurbina& otra);

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
    const stRasgosUnionTurbina& rasgos_;
};

// Lets the desk's tool, the project reader and the volumes build a kind T of the two.
template <class T>
void RegistrarUnionTurbina()
{
    auto nuevo = [](TDesk* desk, std::int16_t, std::int32_t, std::int32_t) -> TObjeto* {
        return new T(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                     TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
    };
    auto leer = [](TDesk* desk, platform::Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                   const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t) -> TObjeto* {
        return new T(desk, stream, leidos, gestor);
    };
    auto enDeposito = [](TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                         TDepositoBase* secundario, TDepositoBase* principal) -> TUnionADepositoBase* {
        return new T(desk, orden, ubicacion, lado, secundario, principal);
    };
    RegistrarClase(T::kTipo, nuevo, leer);
    RegistrarUnionADeposito(T::kTipo, enDeposito);
}
