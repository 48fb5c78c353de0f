#pragma once
// TUnionADepositoBase: the base of every connection between a pipe end and a volume (plenum,
// turbine, venturi, directional union or cylinder). The connection sits outside the left or
// right border of its main volume, where the volume's layout places it, and carries at most
// one pipe. With a secondary volume it joins two volumes instead: it carries no pipe, a grey
// line joins it to the secondary volume and an arrow beside it points away from the main one.
#include <cstdint>
#include <string>
#include <vector>

#include "model/NodoBase.h"

class TDepositoBase;
class TGestorReferenciasPCS;

// Results requests, one byte a field: 1 requested, 0 not.
struct stResInstantUnionADepositoBase {
    bool Obtener = false;
    bool CoefDescargaEntrada = false;
    bool CoefDescargaSalida = false;
};
struct stResMediosUnionADepositoBase {
    bool Obtener = false;
    bool CoefDescargaEntrada = false;
    bool CoefDescargaSalida = false;
};
struct stResMediosUnionEntreDepositos {
    bool Obtener = false;
    bool GastoMasico = false;
};
struct stResInstantUnionEntreDepositos {
    bool Obtener = false;
    bool GastoMasico = false;
};

class TUnionADepositoBase : public TNodoBase {
public:
    // Sides of the main volume's border.
    static constexpr std::uint8_t kLadoDerecho = 0;
    static constexpr std::uint8_t kLadoIzquierdo = 1;
    // Locations.
    static constexpr std::uint8_t kUbicacionDeposito = 0;
    static constexpr std::uint8_t kUbicacionAdmision = 1;
    static constexpr std::uint8_t kUbicacionEscape = 2;
    // The sort key of a connection that goes after all others of its volume.
    static constexpr std::int32_t kOrdenAlFinal = 9999;

    static constexpr int kNombreClase = 7500;

    // A new connection of type code tipo centred at the desk point (0, 0); with a main volume
    // it is attached to it and laid out on its border. The desk's tool passes
    // (desk, 9999, 0, 1, nullptr, nullptr); a volume creating a connection on itself passes
    // itself as principal. Each kind calls Recolocar at the end of its own constructor.
    TUnionADepositoBase(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                        TDepositoBase* secundario, TDepositoBase* principal, std::int16_t tipo);
    // A connection read from the project stream; leidos are the elements read so far from the
    // same stream, among which the connection finds its volumes (the last one with the stored
    // key, when it is a volume). The stream reader passes its reference table, which holds the
    // same elements, so that the keys are found without walking the list. A stored side other
    // than 0 or 1 (a corrupt record) is reported once (message 7503) and taken as the left side.
    TUnionADepositoBase(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                        std::int16_t tipo, const TGestorReferenciasPCS* gestor = nullptr);
    // Leaves its volumes.
    ~TUnionADepositoBase() override;

    // Sort key in the main volume's list: 9999 when new, the 1-based position once saved.
    std::int32_t OrdenEnDeposito = kOrdenAlFinal;
    // Data-type id: connections with equal ids share one data block in the case file.
    std::int32_t IdTipo = 0;
    // Border side (kLadoDerecho, kLadoIzquierdo); set through AsignarLado.
    std::uint8_t Lado = kLadoIzquierdo;
    // Location (kUbicacionDeposito, kUbicacionAdmision, kUbicacionEscape); set through
    // AsignarUbicacion.
    std::uint8_t Ubicacion = kUbicacionDeposito;
    stResInstantUnionADepositoBase ResInstant{};
    stResMediosUnionADepositoBase ResMedios{};
    stResMediosUnionEntreDepositos ResMediosEntreDepositos{};
    stResInstantUnionEntreDepositos ResInstantEntreDepositos{};

    void CalcularTamano() override;
    void CrearMenuContextual() override;
    // The node's drawing, then the results badge, the warning badge when unattached, and the
    // secondary volume's icon and the arrow when it joins two volumes.
    void Recolocar() override;
    // The element and node sections, then this level's section (version 4). Refreshes
    // OrdenEnDeposito first (NumerarEnDeposito).
    void Guardar(platform::Stream& stream) override;
    // "8" + volume number as "00" on a volume; "2" or "3" + cylinder number + ordinal among
    // the cylinder's connections of the same location for intakes and exhausts. Without a main
    // volume: message 7505 and 0; with an invalid location: message 7506 and 0.
    std::int32_t ObtenerCodigoContorno() override;
    // The node's step, then the walk goes on into its unnumbered main and secondary volumes.
    void Numerar(TNumerador& numerador) override;

    // Draws the secondary volume's icon and number in the lower left corner of the picture.
    virtual void DibujarIconoSecundario();
    // Copies the kind's data fields and IdTipo from an element of the same class; nothing for
    // any other element. Side, location, volumes, results, links and study variables are
    // never copied.
    virtual void CopiarDatos(TObjeto* objeto) = 0;

    TDepositoBase* ObtenerDepositoPrincipal() const { return depositoPrincipal_; }
    void IdsEnlacePropios(std::vector<std::int32_t>& ids) const override { ids.push_back(IdTipo); }
    void Redibujar(TPasoRedibujo paso) override;
    unsigned PasosRedibujo() const override { return PasoRedibujo(TPasoRedibujo::ConexionesSecundarias) | PasoRedibujo(TPasoRedibujo::Uniones); }
    // Without a secondary volume its drawing is its size and its own picture, from the frame
    // up, and the redraw's pass of connections draws it whole; the arrow to a secondary volume
    // is drawn on the background. A connection read from a stream takes its secondary volume
    // while it is made, before it is first drawn.
    bool ImagenAplazable() const override { return !depositoSecundario_; }
    bool ImagenRedibujadaPorLaRed() const override { return !depositoSecundario_; }
    // Takes its size at the new zoom for its volume to place it by; the redraw's pass of
    // connections draws it.
    void AjustarAlZoom() override;
    // A connection on a volume is placed by its volume and moves with it.
    TObjeto* Portador() const override;
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    TDepositoBase* ObtenerDepositoSecundario() const { return depositoSecundario_; }
    // With nullptr, detaches the connection from its main volume: it moves 5 pixels down and
    // 5 pixels away from the border. With a volume, the connection's half of
    // TDepositoBase::AgregarUnion: everybody else attaches through the volume's AgregarUnion.
    void AsignarDepositoPrincipal(TDepositoBase* deposito);
    // With nullptr, leaves the secondary volume (MaxTubos 1 again). With a volume, the
    // connection's half of TDepositoBase::AgregarUnionSecundaria: its pipe moves to a new
    // undefined node and MaxTubos becomes 0.
    void AsignarDepositoSecundario(TDepositoBase* deposito);
    // Sets the side; the main volume is relaid out when it changed.
    void AsignarLado(std::uint8_t lado);
    // Sets the location and its fill colour, and redraws when it changed.
    void AsignarUbicacion(std::uint8_t ubicacion);
    // Fill colour of a location; an invalid one reports message 7506 and keeps the colour.
    void AsignarColorUbicacion(std::uint8_t ubicacion);
    // OrdenEnDeposito = 1-based position among all connections of the main volume.
    void NumerarEnDeposito();
    // The grey line to the secondary volume, on the desk background.
    void DibujarConexionSecundaria();
    // The arrow beside a connection between two volumes, on the desk background, pointing
    // away from the main volume's centre; nothing when both centres coincide.
    void DibujarFlechaConexion();

    // The boundary code of a connection at a location on volume number numDeposito, being the
    // ordinal-th connection of that location; 0 after message 7506 for an invalid location.
    static std::int32_t CodigoContorno(std::uint8_t ubicacion, std::int32_t numDeposito, std::int32_t ordinal);

private:
    TDepositoBase* depositoPrincipal_ = nullptr;
    TDepositoBase* depositoSecundario_ = nullptr;
    // While this level is being built the kind's keyword is not reachable: no drawing yet.
    bool construyendo_ = true;
};

// The drop of a connection on a volume (moved on its border, or attached).
void RegistrarReglasUnionADeposito();
