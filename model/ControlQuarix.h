#pragma once
// TControlQuarix: the base of the control blocks (sensor, controller, 1-D table, decisor),
// through which measured signals flow to the elements they drive. A block owns the ports on
// its edges: it creates them by kind at an edge slot, widens itself so that they fit, passes
// its selection on to them and destroys them with itself. Ports read from a stream arrive
// after their block and attach themselves to it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Objeto.h"
#include "model/ParTextos.h"

class TPuerto;

// The kinds of port a block creates.
namespace TipoPuerto {
constexpr int EntradaObjetos = 0;
constexpr int EntradaSensor = 1;
constexpr int EntradaControlador = 2;
constexpr int SalidaControlador = 3;
constexpr int SalidaObjetos = 4;
constexpr int SalidaSensor = 5;
constexpr int SalidaTabla1D = 6;
constexpr int SalidaDecisor = 7;
} // namespace TipoPuerto

class TControlQuarix : public TObjeto {
public:
    static constexpr int kNombreClase = 23470;
    // The slot of every block's output port (bottom edge, middle).
    static constexpr std::uint8_t kPosicionSalida = 11;

    // Destroys its ports, last first.
    ~TControlQuarix() override;

    // The block's ports, owned, in the order they were created or attached.
    std::vector<TPuerto*> Puertos;

    // Creates a port of a kind (TipoPuerto) at an edge slot and appends it; another kind
    // creates nothing and gives nullptr.
    TPuerto* AgregarPuerto(int tipo, std::uint8_t posicion);
    // Takes a port read from a stream as its own and relays out; nothing when it is already.
    void AnadirPuerto(TPuerto* puerto);
    void QuitarPuerto(TPuerto* puerto);
    // The last port at the slot, or nullptr.
    TPuerto* ObtenerPuerto(std::uint8_t posicion) const;
    // What the block's output port drives, engines first, each with its variable.
    std::vector<stParTextos> ObtenerObjetosControlados() const;

    // 60 pixels at zoom 100, square before the ports widen it.
    void CalcularTamano() override;
    // The desk's pop-up of the block's kind.
    void CrearMenuContextual() override;
    // Widens the block so its top and bottom ports fit, keeping it centred, and places them.
    void Recolocar() override;
    void ObtenerTextoAyuda() override {}
    void Guardar(platform::Stream& stream) override;
    // The block and its ports.
    void AsignarSeleccionado(bool seleccionado) override;
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;

protected:
    TControlQuarix(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    TControlQuarix(TDesk* desk, platform::Stream& stream, std::int16_t tipo);

    // The stream constructors' own level: its int32 version, refused outside 1 to ultima, then
    // leer with it; errors carry the level's trail. Then the block is laid out.
    void LeerSeccionBloque(platform::Stream& stream, int nombreClase, std::int32_t ultima,
                           const std::function<void(std::int32_t version)>& leer);
    // With the canvas font: the block's index among controllers, 1-D tables and decisors at
    // the top left (conIndice), and its own label at the bottom left, each only when its
    // text is less high than the block is wide.
    void DibujarEtiquetas(bool conIndice, const std::string& etiqueta);
};
