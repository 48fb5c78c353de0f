#pragma once
// TCompresor: the compressor of a turbocharger, a pipe-end node. Each of its two sides ends
// in a pipe or in a plenum: the first plenum (drawn with an arrow from the plenum into the
// compressor) and the second one; the sides without a plenum take pipes. It belongs to at most
// one turbo group, owns its map in curve and table form (TipoMapa says which is used) and may
// own a compressor-inlet node. It names a rotor and a stator pipe, keeps the wheel geometry
// and the selection of results the solver writes for it.
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include <QPoint>

#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/NodoBase.h"

class TGestorReferenciasPCS;

class TDepositoBase;
class TEntradaCompresor;
class TTurboGrupo;

class TCompresor : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 11;
    static constexpr int kNombreClase = 7400;

    // A new compressor at (x, y), joining the group when one is given; with (0, 0) its corner
    // goes where the group puts it.
    TCompresor(TDesk* desk, std::int32_t x, std::int32_t y, TTurboGrupo* grupo);
    // A compressor read from the project stream (type code already read), versions 1 to 8. It
    // joins the turbo group and the plenums found among the elements read before it.
    TCompresor(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
               const TGestorReferenciasPCS* gestor = nullptr);
    // Destroys its inlet, leaves its plenums and its group.
    ~TCompresor() override;

    std::int32_t NumCompresor = 0;
    std::unique_ptr<TMapaCompresor> Mapa = std::make_unique<TMapaCompresor>();
    std::unique_ptr<TMapaCompresorTabla> MapaTabla = std::make_unique<TMapaCompresorTabla>();
    std::int32_t TipoMapa = 0;  // 0 the curve form, 1 the table form
    std::int32_t IdTuboRotor = 0;
    std::int32_t IdTuboEstator = 0;
    float RadioPunta = 0.0f;
    float RadioCubo = 0.0f;
    float RadioRodete = 0.0f;
    float LongitudCaracteristica = 0.0f;
    bool ResInstantPedidos = false;
    std::array<bool, 7> ResInstant{};  // laid out by the result dialog
    bool ResMediosPedidos = false;
    std::array<bool, 6> ResMedios{};

    std::string ObtenerNombreTipo() override { return "COMPRESOR"; }
    // The node's drawing, warning and results badges, the inlet placed beside it, the grey
    // lines to its plenums (with the arrow from the first) and "C" with its number.
    void Recolocar() override;
    // "Compressor number" and its number, and the group it belongs to.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The rows of the map editor, both forms.
    void AnadirFilasMapa(stFilasLimitadas& f);
    void Guardar(platform::Stream& stream) override;
    // "4" followed by NumCompresor.
    std::int32_t ObtenerCodigoContorno() override;
    // The node's step, then the inlet joins the walk.
    void Numerar(TNumerador& numerador) override;

    TTurboGrupo* ObtenerTurboGrupo() const { return TurboGrupo; }
    TEntradaCompresor* ObtenerEntrada() const { return Entrada; }
    TDepositoBase* ObtenerDeposito1() const { return Deposito1; }
    TDepositoBase* ObtenerDeposito2() const { return Deposito2; }
    // Between a rotor pipe and a stator pipe: no inlet, no plenum and two pipes.
    bool EntreRotorYEstator() const;
    // Leaves its group and joins g (nullptr: none); a group that refuses leaves it without one.
    void AsignarTurboGrupo(TTurboGrupo* g);
    // Sets the first / second plenum (nullptr: none); the pipe capacity follows.
    void AsignarDeposito1(TDepositoBase* deposito);
    void AsignarDeposito2(TDepositoBase* deposito);
    // Clears every side that names the volume, which is being destroyed.
    void OlvidarDeposito(TDepositoBase* deposito);
    // Takes the inlet; one that has another reports message 7404 and keeps it.
    void AsignarEntrada(TEntradaCompresor* entrada);
    // Lets its inlet go; another one reports message 7405.
    void QuitarEntrada(TEntradaCompresor* entrada);
    bool AsignarNumId(std::int32_t numero) { return AsignarNumeroEn(NumCompresor, numero); }
    stNumeroPropio NumeroPropio() override { return {&NumCompresor, kTipo}; }
    // Take the map in place of their own; nullptr is ignored.
    void AsignarMapa(std::unique_ptr<TMapaCompresor> mapa)
    {
        if (mapa)
            Mapa = std::move(mapa);
    }
    void AsignarMapaTabla(std::unique_ptr<TMapaCompresorTabla> tabla)
    {
        if (tabla)
            MapaTabla = std::move(tabla);
    }
    // The curve map's surge compression ratio at the turbo group's initial speed; 0 without a
    // group.
    float InterpolarMapaARegimen() const;
    // The navy line to its turbo group, on the background.
    void DibujarEnlaceTurboGrupo();

    void Redibujar(TPasoRedibujo paso) override;
    unsigned PasosRedibujo() const override { return PasoRedibujo(TPasoRedibujo::Compresores) | PasoRedibujo(TPasoRedibujo::EnlacesCompresores); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    void SeguirIdRenovado(TClaseIdEnlace clase, std::int32_t anterior, std::int32_t nuevo) override;
    void IdsSeguidos(std::vector<stIdUnico>& ids) const override
    {
        ids.push_back({TClaseIdEnlace::Tubo, IdTuboRotor});
        ids.push_back({TClaseIdEnlace::Tubo, IdTuboEstator});
    }

private:
    TTurboGrupo* TurboGrupo = nullptr;
    TEntradaCompresor* Entrada = nullptr;
    TDepositoBase* Deposito1 = nullptr;
    TDepositoBase* Deposito2 = nullptr;
    bool desmontando_ = false;

    void LeerSeccion(platform::Stream& stream, const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor);
    void LeerMapas(platform::Stream& stream, std::int32_t version);
    void EscribirMapas(platform::Stream& stream) const;
    // Joins the group and returns where the group puts it (UnirAGrupo).
    QPoint UnirseAGrupo(TTurboGrupo* g);
    // Sets one side; the volume it named before loses its link to this compressor unless the
    // other side still names it.
    void CambiarDeposito(TDepositoBase*& lado, TDepositoBase* deposito);
    void AjustarCapacidad();
};
