#pragma once
// Links from control elements to the elements they drive.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Stream;
}

class TObjeto;

// One controller link: the output port of the control element (controller, 1-D table or
// decisor) that drives the valve, and the driven variable. The control ports are not built
// yet, so the link holds the port as an element; links read from a stream keep a null port
// until the ports exist and can be resolved by class.
struct stEnlaceControlador {
    TObjeto* Puerto = nullptr;
    std::uint8_t Variable = 0;  // kVariableAngulo, kVariableLevantamiento, kVariableDuracion
};

// The controller links of a driven element (valve, cylinder or engine), in order, with their stream
// form. Control elements cannot be read yet, so the link of a record keeps a null Puerto and
// remembers the key it was stored under, which is written back unchanged; a link whose Puerto
// is set writes that element's key. A key of 0 stands for no link and is never kept.
class TEnlacesControlador {
public:
    const std::vector<std::unique_ptr<stEnlaceControlador>>& Lista() const { return enlaces_; }
    bool Vacia() const { return enlaces_.empty(); }
    stEnlaceControlador* Anadir(std::unique_ptr<stEnlaceControlador> enlace, std::int32_t clave = 0);
    // Removes the link at a 0-based position; a position outside the list removes nothing.
    void Quitar(std::int32_t posicion);
    // Removes every link whose Puerto is the element; nullptr removes nothing. Returns whether
    // a link went.
    bool QuitarElemento(const TObjeto* elemento);
    // Appends the ports of the links that have one.
    void AnadirPuertos(std::vector<const TObjeto*>& puertos) const
    {
        for (const auto& e : enlaces_)
            if (e->Puerto)
                puertos.push_back(e->Puerto);
    }

    // int32 count; per link the key, then (key not 0) Variable and three zero bytes.
    void Guardar(platform::Stream& stream) const;
    void Leer(platform::Stream& stream);

private:
    std::vector<std::unique_ptr<stEnlaceControlador>> enlaces_;
    std::vector<std::int32_t> claves_;  // the stored key of each link, while its Puerto is unresolved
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

    TEnlacesControlador controladores_;
};
