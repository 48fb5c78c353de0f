/*
 * Keeps the ordered control links of a driven element and moves them to and from the project
 * stream. Reading takes two stages: a link first enters the list with a null port, and the
 * reference table fills that port in later from its key. Until then a null port does not mean a
 * missing block, so DescartarSinPuerto may run only once the references are resolved.
 */
#include "model/EnlacesControlador.h"

#include <algorithm>

#include "model/GestorReferencias.h"
#include "model/LecturaEscritura.h"
#include "model/Objeto.h"
#include "model/Puerto.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

void RegistrarSalidaDeControl(TGestorReferenciasPCS* gestor, std::int32_t clave, TObjeto** campo)
{
    *campo = nullptr;
    if (gestor && clave != 0)
        gestor->RegistrarReferencia(clave, campo, EsSalidaDeControl);
}

std::optional<std::string> TextoEnlaceControlador(const stEnlaceControlador& enlace, int primerTexto)
{
    TClaseControl clase{};
    std::int32_t numero = 0;
    if (!enlace.Puerto || !enlace.Puerto->ControlPropietario(clase, numero))
        return std::nullopt;
    // The class value is the offset from primerTexto, so the order of TClaseControl must match
    // that of the messages: value 1 with number 3 gives message primerTexto + 1 followed by "3".
    return LoadStr(primerTexto + static_cast<int>(clase)) + IntToStr(numero);
}

stEnlaceControlador* TEnlacesControlador::Anadir(std::unique_ptr<stEnlaceControlador> enlace)
{
    if (!enlace)
        return nullptr;
    enlaces_.push_back(std::move(enlace));
    return enlaces_.back().get();
}

void TEnlacesControlador::Quitar(std::int32_t posicion)
{
    if (posicion < 0 || posicion >= static_cast<std::int32_t>(enlaces_.size()))
        return;
    enlaces_.erase(enlaces_.begin() + posicion);
}

bool TEnlacesControlador::QuitarElemento(const TObjeto* elemento)
{
    if (!elemento)
        return false;
    return std::erase_if(enlaces_, [&](const auto& e) { return e->Puerto == elemento; }) > 0;
}

bool TEnlacesControlador::DescartarSinPuerto()
{
    return std::erase_if(enlaces_, [](const auto& e) { return e->Puerto == nullptr; }) > 0;
}

void TEnlacesControlador::Guardar(Stream& stream) const
{
    stream.WriteInt32(static_cast<std::int32_t>(enlaces_.size()));
    for (const auto& e : enlaces_) {
        const std::int32_t clave = e->Puerto ? e->Puerto->IdPersistente : 0;
        stream.WriteInt32(clave);
        if (clave == 0)
            continue;
        stream.WriteUInt8(e->Variable);
        EscribirCeros(stream, kRellenoSlot);
    }
}

void TEnlacesControlador::Leer(Stream& stream, TGestorReferenciasPCS* gestor)
{
    const std::int32_t cuenta = stream.ReadInt32();
    // The shortest stored link is a lone key of 0, four bytes, hence the item size given to the
    // check.
    stream.CheckCount(cuenta, sizeof(std::int32_t));
    for (std::int32_t i = 0; i < cuenta; ++i) {
        const std::int32_t clave = stream.ReadInt32();
        // Nothing follows a key of 0; reading a variable and padding here would eat into the next
        // link.
        if (clave == 0)
            continue;
        auto enlace = std::make_unique<stEnlaceControlador>();
        enlace->Variable = stream.ReadUInt8();
        SaltarBytes(stream, kRellenoSlot);
        // The table keeps the address of a field inside the heap record, which stays put when the
        // pointer moves into the list or the list grows.
        RegistrarSalidaDeControl(gestor, clave, &enlace->Puerto);
        Anadir(std::move(enlace));
    }
}

void TEnlacesControlador::LeerClaveUnica(Stream& stream, TGestorReferenciasPCS* gestor)
{
    const std::int32_t clave = stream.ReadInt32();
    if (clave == 0)
        return;
    auto enlace = std::make_unique<stEnlaceControlador>();
    RegistrarSalidaDeControl(gestor, clave, &enlace->Puerto);
    Anadir(std::move(enlace));
}
