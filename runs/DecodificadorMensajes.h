#pragma once
// TDecodificadorMensajes: turns the solver's messages, one at a time and in order, into calls on
// the run they belong to. A keyword may end with a zero byte; "PROCESOTRANSCURRIDO" and
// "NUEVOMENSAJE" take the message that follows as their value.
#include <string>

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

    // Applies one message; false once "TERMINAR" has ended the run (the reader then stops).
    bool Aplicar(const std::string& mensaje);
    bool Terminado() const { return terminado_; }

private:
    enum class TEspera { Palabra, Progreso, Mensaje };
    void AplicarPalabra(const std::string& texto);
    void Terminar();

    TReceptorMensajes& receptor_;
    TEspera espera_ = TEspera::Palabra;
    bool terminado_ = false;
};
