#pragma once
// TCanalMensajes: the message channel of one start of a run. A local message socket
// (SOCK_SEQPACKET, which keeps message boundaries) in a folder only this user can enter; it
// listens before the solver starts and accepts a peer of this user whose process is the started
// solver or one of its descendants (a wrapper that does not exec the solver is heard). A later
// connection of such a peer replaces the earlier one. Messages are read on the GUI thread in
// batches, one at a time, each handed to a callback before the next is read; a batch ends when
// nothing more waits or its time is up, so the window stays responsive under a flood.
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
    // How long one batch of messages may hold the event loop.
    static constexpr int kTiempoLoteMs = 8;
    // How long the reading rests after a batch that emptied the socket.
    static constexpr int kPausaMs = 1;
    // How many parents are walked from a peer looking for the started solver.
    static constexpr int kGeneraciones = 64;

    // Each message read; false ends the reading. A thrown error also ends it.
    using TManejador = std::function<bool(const std::string&)>;
    // Called before the first and after the last message of each batch.
    using TAvisoLote = std::function<void(bool comienza)>;

    TCanalMensajes(TManejador manejador, QObject* parent = nullptr);
    ~TCanalMensajes() override;
    void AsignarAvisoLote(TAvisoLote aviso) { avisoLote_ = std::move(aviso); }

    // Creates the folder and the listening socket; false on any failure (nothing left open),
    // with the reason in Error().
    bool Crear();
    const std::string& Error() const { return error_; }
    const std::string& Ruta() const { return ruta_; }
    // The process whose connections (its own or its descendants') are accepted; until it is
    // known nobody is accepted.
    void AsignarProceso(pid_t pid);
    // Closes everything and removes the socket file (and the folder made for it alone).
    void Cerrar();
    bool Conectado() const { return conexion_ >= 0; }
    // Takes what is already waiting: the solver's connection and the messages it queued before
    // it ended, so that nothing it said is lost when its end is seen first.
    void LeerPendientes();
    // Reads from an already connected socket as from an accepted peer (for the tests and the
    // fuzzing harness); the channel owns it from then on.
    void AdoptarConexion(int socket);

    // What one read from a connected socket gave.
    enum class TLectura { Mensaje, Nada, Fin };
    // Reads the next record whole, an empty one included; Nada when none waits, Fin when the
    // peer hung up (or the socket failed).
    static TLectura LeerRegistro(int socket, std::string& registro);

    // The folder of the sockets: the user's runtime folder, else a folder of the user's in the
    // temporary folder, else a fresh private folder made there (see creada). Each is 0700 and
    // this user's own; a link or another user's folder is refused. "" when none can be had,
    // with the reason in error.
    static std::string CarpetaSockets(std::string* error = nullptr, bool* creada = nullptr);
    // True when the process is the root process or one of its descendants, looking at most
    // kGeneraciones parents up.
    static bool EsDescendiente(pid_t proceso, pid_t raiz);

private:
    void Aceptar();
    void Leer();
    void ReanudarLectura();
    // Reads what waits on the connection, for at most the given time (negative: no limit);
    // false once the reading ended.
    bool LeerConexion(long long limiteNs);
    void CerrarConexion();
    void UsarConexion(int socket);
    void QuitarFichero();

    TManejador manejador_;
    TAvisoLote avisoLote_;
    int escucha_ = -1;
    int conexion_ = -1;
    pid_t pid_ = 0;
    bool leyendo_ = false;
    std::string ruta_;
    std::string carpetaCreada_;
    std::string error_;
    QSocketNotifier* notificadorEscucha_ = nullptr;
    QSocketNotifier* notificadorConexion_ = nullptr;
};
