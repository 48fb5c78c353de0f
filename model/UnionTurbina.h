#pragma once
// The connections of a turbine: its stators (TEstatorTurbina, code 34), through which a pipe
// enters the turbine's volume, and its rotor (TRotorTurbina, code 35), through which a pipe
// leaves it. TUnionTurbina is what both share: an inlet and an outlet discharge coefficient and
// a reference diameter, each with a study variable, stored alike; they differ in their type
// code, keyword and messages.
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnionADepositoBase.h"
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
    stFilasLimitadas FilasLimitadas() override;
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

// The level of one of the two kinds T, which names its traits in T::kRasgos.
template <class T>
class TUnionTurbinaDe : public TUnionTurbina {
public:
    // A new connection; see TUnionADepositoBase for the arguments.
    TUnionTurbinaDe(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                    TDepositoBase* secundario, TDepositoBase* principal)
        : TUnionTurbina(T::kRasgos, desk, orden, ubicacion, lado, secundario, principal)
    {
        Recolocar();
    }
    // A connection read from the project stream (type code already read), versions 1 to 4.
    TUnionTurbinaDe(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                    const TGestorReferenciasPCS* gestor = nullptr)
        : TUnionTurbina(T::kRasgos, desk, stream, leidos, gestor)
    {
        Recolocar();
    }
    // Datos and IdTipo from another connection of the same kind; nothing from any other element.
    void CopiarDatos(TObjeto* objeto) override
    {
        if (auto* otra = dynamic_cast<T*>(objeto))
            CopiarDe(*otra);
    }
};

class TEstatorTurbina : public TUnionTurbinaDe<TEstatorTurbina> {
public:
    static constexpr std::int16_t kTipo = 34;
    static constexpr int kNombreClase = 8500;
    static const stRasgosUnionTurbina kRasgos;
    using TUnionTurbinaDe::TUnionTurbinaDe;
};

class TRotorTurbina : public TUnionTurbinaDe<TRotorTurbina> {
public:
    static constexpr std::int16_t kTipo = 35;
    static constexpr int kNombreClase = 8600;
    static const stRasgosUnionTurbina kRasgos;
    using TUnionTurbinaDe::TUnionTurbinaDe;
};

// Makes the stator and the rotor available to the desk's tools 34 and 35, to the project reader
// and to the volumes that create connections on themselves.
void RegistrarUnionesTurbina();
