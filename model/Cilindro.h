#pragma once
// Cylinders: volumes that belong to an engine and whose connections are its intake and
// exhaust valves or ports. TCilindro holds what both kinds share: the engine link, the
// cylinder's link id (by which the engine's firing order names it), its phase angle, four
// sensors, the result requests and the controller links that drive its fuel mass. The
// four-stroke (code 22) and two-stroke (code 27) kinds differ in the connections they accept.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/DepositoBase.h"
#include "model/EnlacesControlador.h"
#include "model/Valvula.h"

class TMotor;
class TGestorReferenciasPCS;

// Indices of the instantaneous result requests (ResInstant).
enum : std::size_t {
    kResInstantPresion = 0,
    kResInstantTemperatura = 1,
    kResInstantMasa = 10,
    kResInstantVolumen = 11,
    kResInstantMasaCombustible = 12,
    kResInstantLeyLiberacionCalor = 13,
    kResInstantWoschni = 14,
    kResInstantTempParedes = 15,  // 9 wall temperatures: cylinder, piston, head; inner to outer
    kResInstantPar = 25,
    kResInstantFraccionMasica = 28,
    kResInstantGamma = 29,
    kNumResInstantCilindro = 30,
};

// Indices of the mean result requests (ResMedios).
enum : std::size_t {
    kResMediosTrabajoNeto = 0,
    kResMediosCalorLiberado = 4,
    kResMediosMasaAtrapada = 9,
    kResMediosTempParedes = 10,  // 9 wall temperatures in the order of the instantaneous ones
    kResMediosRendVolumetrico = 27,
    kNumResMediosCilindro = 28,
};

class TCilindro : public TDepositoBase, public TControlado<TCilindro> {
public:
    static constexpr int kNombreClase = 9300;
    static constexpr std::uint8_t kVariableMasaCombustible = 0;

    // Detaches from the engine, then the volume base detaches the connections.
    ~TCilindro() override;

    std::int32_t IdCilindro = 0;
    float Desfase = 0;  // phase angle, degrees
    // The cylinder's own sensors (instantaneous pressure, temperature, fuel mass, air-to-fuel
    // ratio); they hide the volume base's fourteen, which a cylinder does not use.
    bool SensoresDefinidos = false;
    std::array<stSensorDepositoBase, 4> Sensores{};
    std::span<stSensor> SensoresPropios() override { return Sensores; }
    bool ObtenerResInstant = false;
    bool ObtenerResMedios = false;
    std::array<std::uint8_t, kNumResInstantCilindro> ResInstant{};
    std::array<std::uint8_t, kNumResMediosCilindro> ResMedios{};

    TMotor* ObtenerMotor() const { return motor_; }

    // The desk has no cylinder pop-up menu (mnuCilindro) yet.
    void CrearMenuContextual() override;
    // Its sensors' time constants.
    stFilasLimitadas FilasLimitadas() override;
    // The volume's drawing, then the results badge, the warning badge without an engine and
    // the controlled badge with controller links.
    void Recolocar() override;
    // Recolocar draws only its own picture, from its frame up: it may wait while a stream is read.
    bool ImagenAplazable() const override { return true; }
    // A cylinder has an empty hint.
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;
    // A connection without an intake or exhaust location asks the user for one (preset to
    // intake); cancelling leaves it unattached.
    void AgregarUnion(TUnionADepositoBase* unionDeposito) override;
    void Numerar(TNumerador& numerador) override;

    // The cylinder's half of joining an engine; with nullptr it leaves its engine. Everybody
    // else joins a cylinder to an engine through TMotor::AnadirCilindro.
    void AsignarMotor(TMotor* motor);
    // A fresh link id; the reader renames it in the engine's firing order afterwards.
    void AsignarNuevoId();
    void IdsEnlacePropios(std::vector<std::int32_t>& ids) const override { ids.push_back(IdCilindro); }
    stIdUnico IdUnico() const override { return {TClaseIdEnlace::Cilindro, IdCilindro}; }
    // A fresh link id, renamed in the firing order of the cylinder's engine.
    void RenovarIdUnico() override;
    void OlvidarObjeto(TObjeto* objeto) override { OlvidarControlador(objeto); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;

    // True with one link: the fuel mass is the only variable a controller can drive.
    bool TieneControladores() const { return !controladores_.Vacia(); }
    static std::string ObtenerNombreVariableControlada(std::uint8_t variable);
    bool CompletarLectura() override
    {
        DescartarEnlacesSinPuerto();
        return true;
    }
    int OrdenControlado() const override { return OrdenControlado::Cilindro; }
    // "Cylinder number " and its number.
    void AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const override;

protected:
    // A new cylinder of the kind's code. With an engine it joins it, and at (0, 0) it goes
    // where the engine places it (below its last cylinder).
    TCilindro(TDesk* desk, TMotor* motor, std::int32_t x, std::int32_t y, std::int16_t tipo);
    // A cylinder read from the project stream; it joins its engine when that was read before it.
    TCilindro(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos,
              std::int16_t tipo);

    // The kind's section: int32 version, read and not checked; errors carry nombreClase.
    static void LeerSeccionClase(platform::Stream& stream, int nombreClase);
    // Connection codes a cylinder of either kind refuses, and those only the four-stroke refuses.
    static bool EsUnionRechazada(std::int16_t tipo, bool cuatroTiempos);
    // The most-derived constructor calls this last: the kind's keyword is reachable now.
    void CompletarConstruccion();

private:
    void LeerSeccion(platform::Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos);

    TMotor* motor_ = nullptr;
    bool construido_ = false;
};

class TCilindro4T : public TCilindro {
public:
    static constexpr std::int16_t kTipo = 22;
    static constexpr int kNombreClase = 9400;

    TCilindro4T(TDesk* desk, TMotor* motor, std::int32_t x, std::int32_t y);
    TCilindro4T(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor,
                const std::vector<TObjeto*>& leidos);

    std::string ObtenerNombreTipo() override;
    void Guardar(platform::Stream& stream) override;
    // Refuses swirl, port, reed, rotary-disc, EGR and waste-gate valves and turbine connections.
    bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) override;
};

class TCilindro2T : public TCilindro {
public:
    static constexpr std::int16_t kTipo = 27;
    static constexpr int kNombreClase = 9500;

    TCilindro2T(TDesk* desk, TMotor* motor, std::int32_t x, std::int32_t y);
    TCilindro2T(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor,
                const std::vector<TObjeto*>& leidos);

    std::string ObtenerNombreTipo() override;
    void Guardar(platform::Stream& stream) override;
    // As the four-stroke kind, but ports, reed valves and rotary discs are accepted.
    bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) override;
};
