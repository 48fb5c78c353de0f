#pragma once
// Links from control elements to the elements they drive.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/FilasLimitadas.h"
#include "model/ParTextos.h"

namespace platform {
class Stream;
}

class TObjeto;
class TGestorReferenciasPCS;

// Where each kind that control outputs drive comes in the list of driven elements.
namespace OrdenControlado {
constexpr int Motor = 1;
constexpr int Turbina = 2;
constexpr int ValvulaMariposa = 3;
constexpr int TurboGrupo = 4;
constexpr int Valvula = 5;
constexpr int Cilindro = 6;
constexpr int Ultimo = Cilindro;
} // namespace OrdenControlado

// The label of the variable a controller link drives, in the case check's lines.
constexpr int kEtiquetaVariableControlada = 33200;

// One controller link: the output port of the control element (controller, 1-D table or
// decisor) that drives the element, and the driven variable.
struct stEnlaceControlador {
    TObjeto* Puerto = nullptr;
    std::uint8_t Variable = 0;  // the driven element's own variable codes
};

// Registers a link field read from a stream under its key: once the stream is read it holds
// the control output port of that key, or stays empty when the key names no such port. A key
// of 0 is no link; without a reference table nothing is registered.
void RegistrarSalidaDeControl(TGestorReferenciasPCS* gestor, std::int32_t clave, TObjeto** campo);

// The name of a link in menus and dialogs: the message primerTexto for a controller, the next
// one for a 1-D table or the one after for a decisor, followed directly by that block's own
// number. None when the link's port is not the output of such a block.
std::optional<std::string> TextoEnlaceControlador(const stEnlaceControlador& enlace, int primerTexto);

// The controller links of a driven element (valve, cylinder or engine), in order, with their
// stream form. Links read from a stream find their ports through the stream's reference table;
// a link whose port was not found keeps a null Puerto, is written as no link, and is dropped
// once the stream is read (DescartarSinPuerto).
class TEnlacesControlador {
public:
    const std::vector<std::unique_ptr<stEnlaceControlador>>& Lista() const { return enlaces_; }
    bool Vacia() const { return enlaces_.empty(); }
    stEnlaceControlador* Anadir(std::unique_ptr<stEnlaceControlador> enlace);
    // Removes the link at a 0-based position; a position outside the list removes nothing.
    void Quitar(std::int32_t posicion);
    // Removes every link whose Puerto is the element; nullptr removes nothing. Returns whether
    // a link went.
    bool QuitarElemento(const TObjeto* elemento);
    // Removes the links without a port; returns whether one went.
    bool DescartarSinPuerto();
    // Appends the ports of the links that have one.
    void AnadirPuertos(std::vector<const TObjeto*>& puertos) const
    {
        for (const auto& e : enlaces_)
            if (e->Puerto)
                puertos.push_back(e->Puerto);
    }

    // int32 count; per link the port's key (0 without port), then (key not 0) Variable and
    // three zero bytes.
    void Guardar(platform::Stream& stream) const;
    void Leer(platform::Stream& stream, TGestorReferenciasPCS* gestor);
    // The older form of a single link: one int32 key (0 for none), the variable being 0.
    void LeerClaveUnica(platform::Stream& stream, TGestorReferenciasPCS* gestor);

private:
    std::vector<std::unique_ptr<stEnlaceControlador>> enlaces_;
};

// What a driven element (valve, cylinder, engine) offers the desk and the case importer over
// its controller links. Elemento is the element's own class: after a change made from the desk
// it redraws itself, which shows or hides its controlled badge.
template <class Elemento>
class TControlado {
public:
    // The links, in order. Each record lives at a fixed address until it is removed.
    const std::vector<std::unique_ptr<stEnlaceControlador>>& ObtenerControladores() const
    {
        return controladores_.Lista();
    }
    // The variable each link drives, one of the kind's own (variables): a row of the case check.
    stFilaEleccion& FilaVariablesControladas(stFilasLimitadas& filas, std::initializer_list<std::int32_t> variables) const
    {
        stFilaEleccion& fila = filas.ColumnaEleccion(kEtiquetaVariableControlada, variables);
        for (const auto& e : controladores_.Lista())
            fila.Campos.push_back(&e->Variable);
        return fila;
    }
    // Appends the link {puerto, variable} and redraws (the drop of a control output port).
    void AnadirControlador(std::uint8_t variable, TObjeto* puerto)
    {
        controladores_.Anadir(std::make_unique<stEnlaceControlador>(stEnlaceControlador{puerto, variable}));
        RecolocarElemento();
    }
    // Appends a link built elsewhere (the case importer) and returns it; no redraw.
    stEnlaceControlador* AnadirEnlaceControlador(std::unique_ptr<stEnlaceControlador> enlace)
    {
        return controladores_.Anadir(std::move(enlace));
    }
    // Removes the link at a 0-based position inside the list (other positions remove nothing);
    // redraws in any case.
    void DesacoplarControlador(std::int32_t posicion)
    {
        controladores_.Quitar(posicion);
        RecolocarElemento();
    }
    // Removes every link whose port is the element, then redraws. nullptr removes nothing.
    void BorrarControlador(TObjeto* elemento)
    {
        controladores_.QuitarElemento(elemento);
        RecolocarElemento();
    }
    // The same for an element being destroyed, redrawing only when a link went: the desk asks
    // every element about each one it destroys.
    void OlvidarControlador(const TObjeto* elemento)
    {
        if (controladores_.QuitarElemento(elemento))
            RecolocarElemento();
    }

protected:
    void RecolocarElemento() { static_cast<Elemento*>(this)->Recolocar(); }
    // Once a stream is read: the links whose port was not found go.
    void DescartarEnlacesSinPuerto()
    {
        if (controladores_.DescartarSinPuerto())
            RecolocarElemento();
    }
    // One entry per link driven by the output port, with the variable's label.
    void AnadirTextosEnlaces(const TObjeto* salida, const std::string& textoObjeto,
                             std::vector<stParTextos>& textos) const
    {
        if (!salida)
            return;
        for (const auto& e : controladores_.Lista())
            if (e->Puerto == salida)
                textos.push_back({textoObjeto, Elemento::ObtenerNombreVariableControlada(e->Variable)});
    }

    TEnlacesControlador controladores_;
};
