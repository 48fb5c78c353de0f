/*
 * Keeps one small state per connection: Aplicar looks up what the connection waits for and reads
 * the message as a keyword, a progress value or a text. AplicarPalabra calls the receiver at once
 * or leaves a wait for the next message. Terminar records the first end, from which Aplicar's
 * result follows.
 */
#include "runs/DecodificadorMensajes.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The text of a message: its bytes up to the first zero byte.
std::string TextoMensaje(const std::string& mensaje)
{
    return mensaje.substr(0, mensaje.find('\0'));
}

} // namespace

bool TDecodificadorMensajes::Aplicar(const std::string& mensaje, unsigned long conexion)
{
    if (terminado_ && conexion == conexionFin_)
        return false;
    receptor_.MarcarMensajeRecibido();
    TEspera espera = TEspera::Palabra;
    if (const auto e = esperas_.find(conexion); e != esperas_.end()) {
        espera = e->second;
        // Erased before the value is read, so a wait covers one message even when its value is
        // unusable.
        esperas_.erase(e);
    }
    if (espera == TEspera::Progreso) {
        // A value shorter than a float, or one that is not a number, shows nothing.
        if (mensaje.size() >= 4) {
            // Lowest byte first, whatever the machine's order: 00 00 48 42 gives 0x42480000, which
            // is 50.0.
            std::uint32_t bits = 0;
            for (int i = 0; i < 4; ++i)
                bits |= std::uint32_t(std::uint8_t(mensaje[i])) << (8 * i);
            float p;
            std::memcpy(&p, &bits, 4);
            if (std::isfinite(p))
                receptor_.MostrarProgreso(double(p));
        }
    } else if (espera == TEspera::Mensaje) {
        const std::string texto = TextoMensaje(mensaje);
        // The end is heard even where a text was due.
        if (texto == "TERMINAR")
            Terminar(conexion);
        else
            receptor_.MostrarMensaje(texto);
    } else {
        AplicarPalabra(TextoMensaje(mensaje), conexion);
    }
    // True only if this message ended the run; another connection's later "TERMINAR" still drains
    // the console.
    if (terminado_ && conexion == conexionFin_)
        return false;
    receptor_.LeerSalidaConsola();
    return true;
}

void TDecodificadorMensajes::AplicarPalabra(const std::string& texto, unsigned long conexion)
{
    if (texto == "PROCESOTRANSCURRIDO")
        esperas_[conexion] = TEspera::Progreso;
    else if (texto == "CABECERARESMEDIOSACTUALIZADA")
        receptor_.LeerCabeceraResMedios();
    else if (texto == "CABECERARESINSTANTACTUALIZADA")
        receptor_.LeerCabeceraResInstant();
    else if (texto == "FICHRESMEDIOSACTUALIZADO")
        receptor_.ActualizarResMedios();
    else if (texto == "NUEVOMENSAJE")
        esperas_[conexion] = TEspera::Mensaje;
    else if (texto == "TERMINAR")
        Terminar(conexion);
    // "NUEVORESULTADO", "FICHRESINSTANTACTUALIZADO" and anything else only mark the message.
}

void TDecodificadorMensajes::Terminar(unsigned long conexion)
{
    if (terminado_)
        return;
    // Set before the receiver is told, so that a call back from FinAnunciado finds the run ended.
    terminado_ = true;
    conexionFin_ = conexion;
    receptor_.FinAnunciado();
}
