#include "model/GestorReferencias.h"

#include <map>
#include <tuple>
#include <unordered_map>

void TGestorReferenciasPCS::RegistrarObjeto(std::int32_t clave, TObjeto* objeto)
{
    objetos_.push_back({clave, objeto});
    ultimos_[clave] = objeto;
}

void TGestorReferenciasPCS::ResolverReferencias()
{
    // Every matching element writes in registration order, so the last one of the key wins;
    // an index by key keeps the pass linear in the number of links.
    std::unordered_map<std::int32_t, std::vector<TObjeto*>> porClave;
    for (const stObjeto& o : objetos_)
        porClave[o.Clave].push_back(o.Objeto);
    for (const stReferencia& r : referencias_) {
        auto it = porClave.find(r.Clave);
        if (it == porClave.end())
            continue;
        for (TObjeto* o : it->second)
            r.Asignar(o);
    }
}

void TGestorReferencias::ResolverReferencias()
{
    // Objects in registration order, so for each field the last matching one of its class
    // wins; an index by key keeps the pass linear in the number of links.
    std::map<std::tuple<std::int32_t, std::int32_t, std::uint8_t>, std::vector<TObjeto*>> porClave;
    for (const stObjeto& o : objetos_)
        porClave[{o.Clave.Tipo, o.Clave.Numero, o.Clave.Marca}].push_back(o.Objeto);
    for (const stReferencia& r : referencias_) {
        auto it = porClave.find({r.Clave.Tipo, r.Clave.Numero, r.Clave.Marca});
        if (it == porClave.end())
            continue;
        for (TObjeto* o : it->second)
            r.Asignar(r.Campo, o);
    }
}
