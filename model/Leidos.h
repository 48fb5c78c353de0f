#pragma once
// Links found among the elements read so far from the same stream: an element stores the
// persistent key of the one it links to, and finds it when it is read itself.
#include <cstdint>
#include <vector>

#include "model/Objeto.h"

// The element of class T read last with the key; nullptr when the last one with that key is
// of another class, or none has it.
template <class T>
T* BuscarLeido(const std::vector<TObjeto*>& leidos, std::int32_t clave)
{
    for (auto it = leidos.rbegin(); it != leidos.rend(); ++it)
        if (*it && (*it)->IdPersistente == clave)
            return dynamic_cast<T*>(*it);
    return nullptr;
}
