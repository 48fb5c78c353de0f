#pragma once
// The constant-volume plenums. TDepositoVolCteBase is the level shared by the volumes whose
// volume is fixed (the plain plenum, the turbine, the venturi and the directional union): the
// plenum's data, its initial gas composition, the requests of instantaneous and mean results
// and one study variable on the volume. Every connection attached to it takes the plenum
// location. TDepositoVolCte is the plain plenum.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/DepositoBase.h"
#include "model/VarEstParametrico.h"

// Nine float32.
struct stGFDatosDeposito {
    float Volumen = 0.0f;         // m3, shown in cm3
    float TempInicial = 0.0f;     // degrees C
    float PresionInicial = 0.0f;  // bar
    float Otros[6] = {};          // kept and written back as read; no dialog edits them
};
static_assert(sizeof(stGFDatosDeposito) == 36, "stored as 36 bytes");

using stCompInicialDepVolCte = stComposicion;

// One byte a variable: 1 requested.
struct stResInstantDeposito {
    bool Presion = false;
    bool Temperatura = false;
    bool Volumen = false;
    bool Masa = false;
    bool FraccionMasicaEspecies = false;
    bool RelacionCalores = false;
};
static_assert(sizeof(stResInstantDeposito) == 6, "stored as 6 bytes");

struct stResMediosDeposito {
    bool Temperatura = false;
    bool Presion = false;
    bool FraccionMasicaEspecies = false;
};
static_assert(sizeof(stResMediosDeposito) == 3, "stored as 3 bytes");

// The results blocks in their current stream form, and the old blocks of bytes bytes, which
// held pressure, temperature, volume and mass at bytes 0, 3, 4, 5 (instantaneous) and
// temperature and pressure at bytes 0, 1 (mean); what they lack is not requested.
stResInstantDeposito LeerResInstantDeposito(platform::Stream& stream);
stResInstantDeposito LeerResInstantDepositoAntiguo(platform::Stream& stream, int bytes);
void EscribirResInstantDeposito(platform::Stream& stream, const stResInstantDeposito& r);
stResMediosDeposito LeerResMediosDeposito(platform::Stream& stream);
stResMediosDeposito LeerResMediosDepositoAntiguo(platform::Stream& stream, int bytes);
void EscribirResMediosDeposito(platform::Stream& stream, const stResMediosDeposito& r);

class TDepositoVolCteBase : public TDepositoBase {
public:
    static constexpr int kNombreClase = 8900;

    TDepositoVolCteBase(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    TDepositoVolCteBase(TDesk* desk, platform::Stream& stream, std::int16_t tipo);

    stGFDatosDeposito Datos{};
    stCompInicialDepVolCte CompInicial = ComposicionAtmosferica();
    bool ObtenerResInstant = false;
    stResInstantDeposito ResInstant{};
    bool ObtenerResMedios = false;
    stResMediosDeposito ResMedios{};
    stVarEstParametrico<float> VarVolumen;

    void CrearMenuContextual() override;
    // The volume's layout and drawing, then the results badge when results are requested.
    void Recolocar() override;
    // Volume in cm3, initial temperature and pressure, one line each.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // The connection takes the plenum location first.
    void AgregarUnion(TUnionADepositoBase* unionDeposito) override;
    void Numerar(TNumerador& numerador) override;

    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;

private:
    void LeerSeccion(platform::Stream& stream);
};

class TDepositoVolCte : public TDepositoVolCteBase {
public:
    // Recolocar draws only its own picture, from its frame up: it may wait while a stream is read.
    bool ImagenAplazable() const override { return true; }
    static constexpr std::int16_t kTipo = 2;
    static constexpr int kNombreClase = 9000;

    // A new plenum centred at (x, y).
    TDepositoVolCte(TDesk* desk, std::int32_t x, std::int32_t y);
    // A plenum read from the project stream (type code already read), any stored version.
    TDepositoVolCte(TDesk* desk, platform::Stream& stream);

    std::string ObtenerNombreTipo() override;
    void Guardar(platform::Stream& stream) override;
    // Every connection kind but ports, turbine stators and turbine rotors.
    bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) override;
};
