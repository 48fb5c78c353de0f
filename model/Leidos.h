#pragma once
// Links found among the elements read so far from the same stream: an element stores the
// persistent key of the one it links to, and finds it when it is read itself.
#include <cstdint>
#include <vector>

#include "model/GestorReferencias.h"
#include "model/Objeto.h"
#include "platform/Messages.h"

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

// The same for a link read from a stream with its reading's index (gestor): a key that no
// valid stream holds refuses the stream (TGestorReferenciasPCS::Enlace). Without an index, as
// BuscarLeido.
template <class T>
T* EnlaceLeido(const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor, std::int32_t clave)
{
    if (gestor)
        return gestor->Enlace<T>(clave, platform::LoadStr(32707));
    return BuscarLeido<T>(leidos, clave);
}
