#pragma once
// TCanalMensajes: the message channel of one start of a run. A local message socket
// (SOCK_SEQPACKET, which keeps message boundaries) in a folder only this user can enter; it
// listens before the solver starts, accepts only a peer of this user whose process is the
// started solver, and reads its messages on the GUI thread, one at a time, handing each to a
// callback before reading the next.
#include <QObject>
#include <functional>
#include <string>
#include <sys/types.h>

class QSocketNotifier;

class TCanalMensajes : public QObject {
    Q_OBJECT
public:
    // The environment variable that gives the solver the socket's path.
    static constexpr const char* kVariableEntorno = "QUARIX_PIPE";
    static constexpr int kTamMensaje = 4096;

    // Each message read; false ends the reading. A thrown error also ends it.
    using TManejador = std::function<bool(const std::string&)>;

    TCanalMensajes(TManejador manejador, QObject* parent = nullptr);
    ~TCanalMensajes() override;

    // Creates the folder and the listening socket; false on any failure (nothing left open).
    bool Crear();
    const std::string& Ruta() const { return ruta_; }
    // The process whose connection is accepted; until it is known nobody is accepted.
    void AsignarProceso(pid_t pid);
    // Closes everything and removes the socket file.
    void Cerrar();
    bool Conectado() const { return conexion_ >= 0; }
    // Takes what is already waiting: the solver's connection and the messages it queued before
    // it ended, so that nothing it said is lost when its end is seen first.
    void LeerPendientes();

    // The per-user folder of the sockets: created 0700, refused when it is a link, not a folder,
    // or another user's; "" on failure.
    static std::string CarpetaSockets();

private:
    void Aceptar();
    void Leer();
    void QuitarFichero();

    TManejador manejador_;
    int escucha_ = -1;
    int conexion_ = -1;
    pid_t pid_ = 0;
    std::string ruta_;
    QSocketNotifier* notificadorEscucha_ = nullptr;
    QSocketNotifier* notificadorConexion_ = nullptr;
};
