#pragma once
// TTurbina: the turbine of a turbocharger, a constant-volume plenum whose connections are its
// stators (on the left border) and its rotor (on the right). It carries the turbine data, its
// own number, the link to its turbo group, sensors, result requests, efficiency data and the
// links of the controllers that drive its rack. With two stators or more it is a twin-entry
// turbine: the same kind (code 5), another keyword and icon.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QPoint>

#include "model/DatosSensor.h"
#include "model/DepositoVolCte.h"
#include "model/EnlacesControlador.h"
#include "model/MapaTurbina.h"

class TGestorReferenciasPCS;
class TTurboGrupo;

// Stored as 32 bytes (ModoRendimiento takes a 4-byte slot).
struct stGFDatosTurbina {
    float DiametroRodete = 0.0f;  // m, shown in mm
    std::uint8_t ModoRendimiento = 1;  // 0 Watson function, 1 real curve, 2 external solving
    float DiametroSalida = 0.0f;
    float DiametroTuerca = 0.0f;
    float DiametroEntrada = 0.0f;
    float AnguloCritico = 0.0f;  // degrees
    std::int32_t NumPuntosRack = 0;
    float PosicionRackInicial = 0.0f;
};

// Fixed-blade efficiency, 12 bytes.
struct stRendTurbinaFija {
    float RelacionCinematicaRendMax = 0.0f;
    float RelacionCinematicaMax = 0.0f;
    float RendimientoMax = 0.0f;
};

// Blade speed ratio of inlet 1 and of inlet 2; 24 bytes.
struct stSensoresTurbina {
    std::array<stSensor, 2> Sensor{stSensor{false, 0.0f, 0.0f}, stSensor{false, 0.0f, 0.0f}};
};

// One byte a result: 1 requested.
struct stResMediosTurbina {
    bool Trabajo = false;
    bool Rendimiento = false;
    bool RelacionCinematica = false;
    bool GastoCorregido = false;
    bool RegimenCorregido = false;
    bool RelacionExpansion = false;
};
struct stResInstantTurbina {
    bool Potencia = false;
    bool Rendimiento = false;
    bool RelacionCinematica = false;
    bool GastoCorregido = false;
    bool RegimenCorregido = false;
    bool RelacionExpansion = false;
};

class TTurbina : public TDepositoVolCteBase, public TControlado<TTurbina> {
public:
    static constexpr std::int16_t kTipo = 5;
    // The most rack positions a map turbine's map may hold.
    static constexpr int kMaxPosicionesRack = 1000;
    static constexpr std::int16_t kTipoTwin = 42;  // the twin-entry tool
    static constexpr int kNombreClase = 9100;
    static constexpr int kNombreElemento = 145;  // "Turbine "
    static constexpr std::uint8_t kVariableRack = 0;
    // Why the fixed-blade efficiency curve's largest blade speed ratio lies above the one of
    // its peak.
    static constexpr int kMensajeCurvaRendFijo = 31600;

    // A new turbine at (x, y), of type tipo, joining the group when one is given; with (0, 0)
    // it goes where the group puts it. Its connections are made by the caller.
    TTurbina(TDesk* desk, TTurboGrupo* grupo, std::int32_t x, std::int32_t y, std::uint8_t tipo);
    // A turbine read from the project stream (type code already read), versions 1 to 12. It
    // joins the turbo group found among the elements read before it.
    TTurbina(TDesk* desk, platform::Stream& stream, TGestorReferenciasPCS* gestor,
             const std::vector<TObjeto*>& leidos);
    ~TTurbina() override;

    std::unique_ptr<TMapaTurbina> Mapa = std::make_unique<TMapaTurbina>();  // the variable-geometry map
    std::uint8_t Tipo = 0;  // 0 fixed geometry, 1 variable geometry, 2 map
    stGFDatosTurbina Datos{};
    stRendTurbinaFija RendFijo{};
    bool SensoresDefinidos = false;  // the turbine's own sensors; the plenum's stay in the base
    stSensoresTurbina Sensores{};
    std::span<stSensor> SensoresPropios() override { return Sensores.Sensor; }
    std::vector<float> CoefsAjusteRend{0.0f};
    // The turbine's result requests; they hide the plenum level's fields of the same names,
    // which the turbine keeps and stores unchanged.
    bool ObtenerResMedios = false;
    stResMediosTurbina ResMedios{};
    bool ObtenerResInstant = false;
    stResInstantTurbina ResInstant{};
    std::int32_t NumTurbina = 0;
    stVarEstParametrico<float> VarDiametro;

    std::string ObtenerNombreTipo() override;
    // The plenum's drawing, results and warning badges, "T" and the turbine number at the
    // bottom left, the controlled badge.
    void Recolocar() override;
    // The plenum's three lines, the turbine number and the group it belongs to.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // Its own connections, stators and rotors.
    bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) override;

    TTurboGrupo* ObtenerTurboGrupo() const { return TurboGrupo; }
    // Leaves its group and joins g (nullptr: none); a group that refuses leaves it without one.
    void AsignarTurboGrupo(TTurboGrupo* g);
    std::int32_t ContarEstatores() const;
    std::int32_t ContarRotores() const;
    // The navy line from the turbine down (or up) and across to its group, on the background.
    void DibujarEnlaceTurboGrupo();
    bool AsignarNumId(std::int32_t numero) { return AsignarNumeroEn(NumTurbina, numero); }
    // Twin-entry turbines share the turbines' numbers.
    stNumeroPropio NumeroPropio() override { return {&NumTurbina, kTipo}; }
    // Takes the map in place of its own; nullptr is ignored.
    void AsignarMapa(std::unique_ptr<TMapaTurbina> mapa)
    {
        if (mapa)
            Mapa = std::move(mapa);
    }

    // One controller link at most: the desk refuses a second.
    bool TieneControladores() const { return !controladores_.Vacia(); }
    static std::string ObtenerNombreVariableControlada(std::uint8_t variable);
    void OlvidarObjeto(TObjeto* objeto) override { OlvidarControlador(objeto); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    void Redibujar(TPasoRedibujo paso) override;
    unsigned PasosRedibujo() const override { return PasoRedibujo(TPasoRedibujo::EnlacesTurbinas); }
    bool CompletarLectura() override
    {
        DescartarEnlacesSinPuerto();
        return true;
    }
    int OrdenControlado() const override { return OrdenControlado::Turbina; }
    void AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const override;

private:
    TTurboGrupo* TurboGrupo = nullptr;

    void LeerSeccion(platform::Stream& stream, TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos);
    // Joins the group and returns where the group puts it (UnirAGrupo).
    QPoint UnirseAGrupo(TTurboGrupo* g);
};
