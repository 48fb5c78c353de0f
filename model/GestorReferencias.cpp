#include "model/GestorReferencias.h"

#include <map>
#include <tuple>
#include <unordered_map>

void TGestorReferenciasPCS::RegistrarObjeto(std::int32_t clave, TObjeto* objeto)
{
    objetos_.push_back({clave, objeto});
    ultimos_[clave] = objeto;
}

std::size_t TGestorReferenciasPCS::ResolverReferencias()
{
    // Every matching element writes in registration order, so the last one of the key wins;
    // an index by key keeps the pass linear in the number of links.
    std::unordered_map<std::int32_t, std::vector<TObjeto*>> porClave;
    for (const stObjeto& o : objetos_)
        porClave[o.Clave].push_back(o.Objeto);
    std::size_t primeraFallida = referencias_.size();
    for (std::size_t i = 0; i < referencias_.size(); ++i) {
        const stReferencia& r = referencias_[i];
        auto it = porClave.find(r.Clave);
        bool tomada = false;
        if (it != porClave.end())
            for (TObjeto* o : it->second)
                tomada = r.Asignar(o) || tomada;
        const bool valida = r.Clave == 0 || tomada || (r.Clave > 0 && it == porClave.end() && !enteroExigido_);
        if (!valida && primeraFallida == referencias_.size())
            primeraFallida = i;
    }
    return primeraFallida;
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
