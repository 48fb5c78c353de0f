#pragma once
// The ports of the control blocks: small square elements on a block's edges through which
// signals are wired. An input port points at what feeds it (another block's output port, or
// for a sensor the measured element) and draws that link as a green line on the desk; output
// ports are what input ports and driven elements point at. A port belongs to its block, which
// places it at its edge slot, moves it and destroys it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Objeto.h"

class TControlQuarix;
class TGestorReferenciasPCS;

class TPuerto : public TObjeto {
public:
    static constexpr int kNombreClase = 23480;

    // Leaves its block's list.
    ~TPuerto() override;

    TControlQuarix* Propietario = nullptr;
    std::uint8_t Posicion = 0;  // edge slot 0 to 11
    std::int32_t NumPuerto = 0;  // its ordinal among the desk's ports of its code when created

    // 35 pixels at zoom 100.
    void CalcularTamano() override;
    // Inputs: the desk's port pop-up; outputs: its empty pop-up.
    void CrearMenuContextual() override;
    std::string ObtenerNombreTipo() override { return "PUERTO"; }
    // Its place at its slot on the block's edge.
    void Recolocar() override;
    void ObtenerTextoAyuda() override {}
    void Guardar(platform::Stream& stream) override;

    TObjeto* Portador() const override;
    TObjeto* Contenedor() const override { return Portador(); }
    // A port read without its block has no place on the desk.
    bool CompletarLectura() override { return Propietario != nullptr; }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;

protected:
    TPuerto(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion, std::int16_t tipo);
    // Attaches itself to its block when that one was read before it (found through the
    // reading's index of keys when there is one).
    TPuerto(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos, std::int16_t tipo,
            const TGestorReferenciasPCS* gestor);
};

class TPuertoEntrada : public TPuerto {
public:
    static constexpr int kNombreClase = 23481;

    // What feeds the port, or nullptr. Not owned.
    TObjeto* PuertoSalida = nullptr;

    std::string ObtenerNombreTipo() override { return "PUERTO_ENTRADA"; }
    // The port's place, then its link.
    void Recolocar() override;
    void Guardar(platform::Stream& stream) override;

    // Links the port to what feeds it and redraws; the same source again changes nothing.
    void AsignarPuertoSalida(TObjeto* salida);
    // Unlinks the port when the element feeds it (no redraw); returns the element.
    TObjeto* BorrarPuertoSalida(TObjeto* elemento);
    // The green line from the port's centre up or down to the height of its source's centre,
    // then across to it, on the desk's background.
    void DibujarConexion();
    // Whether the element may feed this kind of input (the pairs of the desk's drop rule 9).
    bool AdmiteFuente(const TObjeto* fuente) const;

    void OlvidarObjeto(TObjeto* objeto) override { BorrarPuertoSalida(objeto); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;
    void Redibujar(TPasoRedibujo paso) override;
    unsigned PasosRedibujo() const override { return PasoRedibujo(TPasoRedibujo::PuertosEntrada); }

protected:
    TPuertoEntrada(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion, std::int16_t tipo);
    // Its source is among the elements read before it; a key naming an element that may not
    // feed it leaves it unlinked.
    TPuertoEntrada(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos, std::int16_t tipo,
                   const TGestorReferenciasPCS* gestor);
};

class TPuertoSalida : public TPuerto {
public:
    static constexpr int kNombreClase = 23482;

    // Every input port and driven element that points at it lets go first.
    ~TPuertoSalida() override;

    std::string ObtenerNombreTipo() override { return "PUERTO_SALIDA"; }
    void Guardar(platform::Stream& stream) override;
    // The kind and own number of the controller, 1-D table or decisor that owns it.
    bool ControlPropietario(TClaseControl& clase, std::int32_t& numero) const override;

protected:
    TPuertoSalida(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion, std::int16_t tipo);
    TPuertoSalida(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos, std::int16_t tipo,
                  const TGestorReferenciasPCS* gestor);
};

// Reads the int32 version of a concrete port's own section (not checked); errors carry the
// class's trail.
void LeerSeccionPuerto(platform::Stream& stream, int nombreClase);

// A concrete port: a direction with its own type code and a section of its own (a version).
template <class Direccion, std::int16_t Codigo, int NombreClase>
class TPuertoDe : public Direccion {
public:
    static constexpr std::int16_t kTipo = Codigo;

    TPuertoDe(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion)
        : Direccion(desk, propietario, posicion, Codigo)
    {
        this->Recolocar();
    }
    TPuertoDe(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
              const TGestorReferenciasPCS* gestor = nullptr)
        : Direccion(desk, stream, leidos, Codigo, gestor)
    {
        LeerSeccionPuerto(stream, NombreClase);
        this->Recolocar();
    }
    void Guardar(platform::Stream& stream) override;
};

// Input from the measured network element (run settings, pipe, volume, engine).
class TPuertoEntradaObjetos final : public TPuertoDe<TPuertoEntrada, 49, 23483> {
public:
    using TPuertoDe::TPuertoDe;
};
// Input from a sensor's output.
class TPuertoEntradaSensor final : public TPuertoDe<TPuertoEntrada, 50, 23484> {
public:
    using TPuertoDe::TPuertoDe;
};
// Input from a controller's, 1-D table's or decisor's output.
class TPuertoEntradaControlador final : public TPuertoDe<TPuertoEntrada, 51, 23485> {
public:
    using TPuertoDe::TPuertoDe;
};
class TPuertoSalidaSensor final : public TPuertoDe<TPuertoSalida, 52, 23486> {
public:
    using TPuertoDe::TPuertoDe;
};
class TPuertoSalidaControlador final : public TPuertoDe<TPuertoSalida, 53, 23487> {
public:
    using TPuertoDe::TPuertoDe;
};
// No block creates it; older streams may hold it.
class TPuertoSalidaObjetos final : public TPuertoDe<TPuertoSalida, 54, 23488> {
public:
    using TPuertoDe::TPuertoDe;
};
class TPuertoSalidaTabla1D final : public TPuertoDe<TPuertoSalida, 56, 23489> {
public:
    using TPuertoDe::TPuertoDe;
};
class TPuertoSalidaDecisor final : public TPuertoDe<TPuertoSalida, 57, 23490> {
public:
    using TPuertoDe::TPuertoDe;
};

// Whether the element is the output of a controller, a 1-D table or a decisor: what inputs of
// controllers and the driven elements' links may point at.
bool EsSalidaDeControl(const TObjeto* o);

// Makes the port codes readable from streams and adds the desk's drop rule 9 (wiring an
// input port to what may feed it).
void RegistrarPuertos();
