#include "model/EnlacesControlador.h"

#include "model/LecturaEscritura.h"
#include "model/Objeto.h"
#include "platform/Stream.h"

using namespace platform;

stEnlaceControlador* TEnlacesControlador::Anadir(std::unique_ptr<stEnlaceControlador> enlace, std::int32_t clave)
{
    if (!enlace)
        return nullptr;
    enlaces_.push_back(std::move(enlace));
    claves_.push_back(clave);
    return enlaces_.back().get();
}

void TEnlacesControlador::Quitar(std::int32_t posicion)
{
    if (posicion < 0 || posicion >= static_cast<std::int32_t>(enlaces_.size()))
        return;
    enlaces_.erase(enlaces_.begin() + posicion);
    claves_.erase(claves_.begin() + posicion);
}

bool TEnlacesControlador::QuitarElemento(const TObjeto* elemento)
{
    if (!elemento)
        return false;
    bool quitado = false;
    for (std::size_t i = enlaces_.size(); i-- > 0;)
        if (enlaces_[i]->Puerto == elemento) {
            enlaces_.erase(enlaces_.begin() + static_cast<std::ptrdiff_t>(i));
            claves_.erase(claves_.begin() + static_cast<std::ptrdiff_t>(i));
            quitado = true;
        }
    return quitado;
}

void TEnlacesControlador::Guardar(Stream& stream) const
{
    stream.WriteInt32(static_cast<std::int32_t>(enlaces_.size()));
    for (std::size_t i = 0; i < enlaces_.size(); ++i) {
        const stEnlaceControlador& e = *enlaces_[i];
        const std::int32_t clave = e.Puerto ? e.Puerto->IdPersistente : claves_[i];
        stream.WriteInt32(clave);
        if (clave == 0)
            continue;
        stream.WriteUInt8(e.Variable);
        EscribirCeros(stream, kRellenoSlot);
    }
}

void TEnlacesControlador::Leer(Stream& stream)
{
    const std::int32_t cuenta = stream.ReadInt32();
    stream.CheckCount(cuenta, sizeof(std::int32_t));
    for (std::int32_t i = 0; i < cuenta; ++i) {
        const std::int32_t clave = stream.ReadInt32();
        if (clave == 0)
            continue;
        auto enlace = std::make_unique<stEnlaceControlador>();
        enlace->Variable = stream.ReadUInt8();
        SaltarBytes(stream, kRellenoSlot);
        // The controlling element is a control port, which cannot be read yet: the link
        // keeps a null Puerto and its key instead of registering with the reference table.
        Anadir(std::move(enlace), clave);
    }
}
