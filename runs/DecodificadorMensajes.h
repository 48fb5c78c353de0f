#pragma once
// TDecodificadorMensajes: turns the solver's messages, one at a time and in order, into calls on
// the run they belong to. A keyword may end with a zero byte; "PROCESOTRANSCURRIDO" and
// "NUEVOMENSAJE" take the message that follows on the same connection as their value: each
// connection of a run is decoded on its own, so that another one's message in between is never
// taken for the value.
#include <string>
#include <unordered_map>

// What the messages cause in a run.
class TReceptorMensajes {
public:
    virtual void MarcarMensajeRecibido() = 0;
    virtual void MostrarProgreso(double porcentaje) = 0;
    virtual void MostrarMensaje(const std::string& texto) = 0;
    virtual void LeerCabeceraResMedios() = 0;
    virtual void LeerCabeceraResInstant() = 0;
    virtual void ActualizarResMedios() = 0;
    virtual void FinalizarCalculo() = 0;
    // The solver said that the calculation is over. By default the run ends at once; a run
    // whose other connections may still hold messages reads them first.
    virtual void FinAnunciado() { FinalizarCalculo(); }
    // After each message that did not end the run: the console is drained.
    virtual void LeerSalidaConsola() = 0;

protected:
    ~TReceptorMensajes() = default;
};

class TDecodificadorMensajes {
public:
    // The largest message; a longer one arrives as several of this size.
    static constexpr int kTamMensaje = 4096;

    explicit TDecodificadorMensajes(TReceptorMensajes& receptor) : receptor_(receptor) {}

    // Applies one message of a connection; false for the "TERMINAR" that ended the run and for
    // whatever its connection says after it (the reader then stops). The other connections'
    // messages are still applied, so that what they sent before the end is heard; a further
    // "TERMINAR" of theirs ends nothing more.
    bool Aplicar(const std::string& mensaje, unsigned long conexion = 0);
    bool Terminado() const { return terminado_; }
    // A connection that hung up: a keyword of it still waiting for its value is forgotten.
    void Olvidar(unsigned long conexion) { esperas_.erase(conexion); }

private:
    enum class TEspera { Palabra, Progreso, Mensaje };
    void AplicarPalabra(const std::string& texto, unsigned long conexion);
    void Terminar(unsigned long conexion);

    TReceptorMensajes& receptor_;
    // The connections whose last keyword waits for its value; the others wait for a keyword.
    std::unordered_map<unsigned long, TEspera> esperas_;
    bool terminado_ = false;
    // The connection whose "TERMINAR" ended the run.
    unsigned long conexionFin_ = 0;
};
