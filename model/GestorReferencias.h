#pragma once
// Links between elements read from one project stream. Each element read is registered under
// its persistent key; each link field to fill is registered as a pending reference under the
// key of its target; once every element exists, one pass writes the targets into the pending
// fields. A field only takes an element of the class it expects: a key that names an element
// of another class leaves the field empty.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Exception.h"

class TObjeto;

class TGestorReferenciasPCS {
public:
    // A whole project (or an undo snapshot) holds every element its links name; a copy or a
    // library object holds the selected elements only, and may name elements that were not
    // copied (a pipe copied without its nodes, a port's link to a controller left behind).
    explicit TGestorReferenciasPCS(bool enteroExigido = false) : enteroExigido_(enteroExigido) {}
    bool EnteroExigido() const { return enteroExigido_; }

    void RegistrarObjeto(std::int32_t clave, TObjeto* objeto);
    // The element registered last under the key, or nullptr.
    TObjeto* BuscarObjeto(std::int32_t clave) const
    {
        auto it = ultimos_.find(clave);
        return it == ultimos_.end() ? nullptr : it->second;
    }

    // The element of class T that a link read from the stream names, found among the elements
    // read before it: nullptr for key 0 (no link) and for a key the stream does not hold, where
    // a copy may name an element left out of it. A link that no valid stream can hold throws
    // EReadError naming what was expected: a key that names an element of the stream of
    // another kind, a negative key, and in a whole project a key the stream does not hold.
    template <class T>
    T* Enlace(std::int32_t clave, const std::string& esperado) const
    {
        if (clave == 0)
            return nullptr;
        if (clave < 0)
            throw platform::EReadError(esperado);
        TObjeto* objeto = BuscarObjeto(clave);
        if (!objeto && !enteroExigido_)
            return nullptr;
        T* enlazado = dynamic_cast<T*>(objeto);
        if (!enlazado)
            throw platform::EReadError(esperado);
        return enlazado;
    }

    // Registers the link field campo under the key of its target. The field is left as it is
    // until the pass; a key 0 never resolves (keys start at 1).
    template <class T>
    void RegistrarReferencia(std::int32_t clave, T** campo)
    {
        referencias_.push_back({clave, [campo](TObjeto* objeto) {
                                    if (T* destino = dynamic_cast<T*>(objeto)) {
                                        *campo = destino;
                                        return true;
                                    }
                                    return false;
                                }});
    }

    // Registers a link field that only takes an element the test admits.
    void RegistrarReferencia(std::int32_t clave, TObjeto** campo, bool (*admite)(const TObjeto*))
    {
        referencias_.push_back({clave, [campo, admite](TObjeto* objeto) {
                                    if (!admite(objeto))
                                        return false;
                                    *campo = objeto;
                                    return true;
                                }});
    }

    // Forgets the pending references from position desde on (those of an element that failed
    // to read and is gone).
    void DescartarReferenciasDesde(std::size_t desde)
    {
        if (desde < referencias_.size())
            referencias_.erase(referencias_.begin() + static_cast<std::ptrdiff_t>(desde), referencias_.end());
    }

    // Fills every pending field with the last registered element of its key and of its class.
    // Returns the position of the first pending reference that no valid stream could hold, or
    // ContarReferencias() when there is none: one whose key names elements of the stream none
    // of which the field takes, a negative key, and in a whole project a nonzero key that
    // names no element of the stream.
    std::size_t ResolverReferencias();

    std::size_t ContarObjetos() const { return objetos_.size(); }
    std::size_t ContarReferencias() const { return referencias_.size(); }

private:
    bool enteroExigido_ = false;
    struct stObjeto {
        std::int32_t Clave;
        TObjeto* Objeto;
    };
    struct stReferencia {
        std::int32_t Clave;
        // Writes the element into the field when it is of the expected class.
        std::function<bool(TObjeto*)> Asignar;
    };
    std::vector<stObjeto> objetos_;
    std::unordered_map<std::int32_t, TObjeto*> ultimos_;
    std::vector<stReferencia> referencias_;
};

// Links between control elements of one imported case file. Defined objects and pending
// pointer fields are keyed by (kind code, number, flag); once every element is built, each
// pending field takes the last object registered under its key, provided it is of the class
// the field expects. A field nobody registered a matching object for keeps what it held.
class TGestorReferencias {
public:
    struct stClave {
        std::int32_t Tipo;
        std::int32_t Numero;
        std::uint8_t Marca;
        bool operator==(const stClave&) const = default;
    };

    void RegistrarObjeto(std::int32_t tipo, std::int32_t numero, std::uint8_t marca, TObjeto* objeto)
    {
        objetos_.push_back({{tipo, numero, marca}, objeto});
    }

    template <class T>
    void RegistrarReferencia(std::int32_t tipo, std::int32_t numero, std::uint8_t marca, T** campo)
    {
        referencias_.push_back({{tipo, numero, marca}, campo, [](void* c, TObjeto* objeto) {
                                    T* destino = dynamic_cast<T*>(objeto);
                                    if (destino)
                                        *static_cast<T**>(c) = destino;
                                    return destino != nullptr;
                                }});
    }

    // The pending references registered for the field antiguo now fill the field nuevo (a link
    // copied to another element before the pass).
    template <class T>
    void RedirigirReferencias(T** antiguo, T** nuevo)
    {
        for (stReferencia& r : referencias_)
            if (r.Campo == antiguo)
                r.Campo = nuevo;
    }

    void ResolverReferencias();

    std::size_t ContarObjetos() const { return objetos_.size(); }
    std::size_t ContarReferencias() const { return referencias_.size(); }

private:
    struct stObjeto {
        stClave Clave;
        TObjeto* Objeto;
    };
    struct stReferencia {
        stClave Clave;
        void* Campo;
        // Writes the element into the field when it is of the field's class.
        bool (*Asignar)(void* campo, TObjeto* objeto);
    };
    std::vector<stObjeto> objetos_;
    std::vector<stReferencia> referencias_;
};
