#pragma once
// TCanalMensajes: the message channel of one start of a run. A local message socket
// (SOCK_SEQPACKET, which keeps message boundaries) in a folder only this user can enter; it
// listens before the solver starts and hears a peer of this user that is the started solver or
// one of its descendants (a wrapper that does not exec the solver is heard), or that has ended
// by the time the channel looks at it (a solver that reports and exits at once). A later
// connection of such a peer replaces the earlier one once the earlier one has said all it had
// queued. Connections are taken and messages read on the GUI thread in batches, one message at
// a time, each handed to a callback before the next is read; a batch ends when nothing more
// waits or its time is up, so the window stays responsive under a flood.
#include <QObject>
#include <deque>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

class TCanalMensajes : public QObject {
    Q_OBJECT
public:
    // The environment variable that gives the solver the socket's path.
    static constexpr const char* kVariableEntorno = "QUARIX_PIPE";
    static constexpr int kTamMensaje = 4096;
    // How long one batch of messages, or of connections taken, may hold the event loop.
    static constexpr int kTiempoLoteMs = 8;
    // How long the reading rests after a batch that emptied the socket.
    static constexpr int kPausaMs = 1;
    // How many parents are walked from a peer looking for the started solver.
    static constexpr int kGeneraciones = 64;
    // How many connections may wait to be accepted.
    static constexpr int kCola = 16;
    // How many heard connections may wait behind the one being read; more wait to be accepted.
    static constexpr std::size_t kConexionesEnEspera = 64;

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
    // The process whose connections (its own or its descendants') are heard; until it is known
    // nobody is accepted.
    void AsignarProceso(pid_t pid);
    // Closes everything and removes the socket file (and the folder made for it alone).
    void Cerrar();
    bool Conectado() const { return conexion_ >= 0; }
    // True while a batch of messages is being applied.
    bool Leyendo() const { return leyendo_; }
    // Takes what is already waiting: the solver's connections and the messages they queued
    // before it ended, so that nothing it said is lost when its end is seen first.
    void LeerPendientes();
    // Reads from an already connected socket as from a heard peer (for the tests and the
    // fuzzing harness): it is read at once, or after the connections that came before it. The
    // channel owns it from then on.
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
    // The owner of a folder as the system gives it; the tests put another user in its place.
    using TPropietario = std::function<uid_t(const std::string& carpeta, const struct stat& estado)>;
    static TPropietario PropietarioSistema;

    // True when the process is the root process or one of its descendants, looking at most
    // kGeneraciones parents up.
    static bool EsDescendiente(pid_t proceso, pid_t raiz);
    // Whether the peer of a connected socket is heard: a process of this user that is the root
    // process or one of its descendants, or that has ended. A peer that still lives after the
    // walk of its parents is judged by that walk, which was then of the peer itself and not of
    // a process that took its id.
    static bool Admitir(int socket, pid_t raiz);
    // The peer's process descriptor (pidfd) as the system gives it, -1 when it gives none. The
    // tests put a system without them in its place.
    using TPidfdPar = std::function<int(int socket)>;
    static TPidfdPar PidfdParSistema;
    static int PidfdPar(int socket);

private:
    void Aceptar();
    // Accepts what waits, at most `maximo` connections, until the time is up (negative: no
    // limit) or the heard connections waiting are kConexionesEnEspera; gives how many it took.
    int AceptarConexiones(long long hastaNs, int maximo);
    void Leer();
    void ReanudarLectura();
    // Reads what waits on the connections, for at most the given time (negative: no limit);
    // false once the reading ended.
    bool LeerConexion(long long limiteNs);
    // The current connection goes; the first one waiting behind it takes its place.
    void SiguienteConexion();
    void CerrarConexion();
    // Listening is on while a process is known, no batch is applied and the heard connections
    // waiting have room.
    void ActualizarEscucha();
    void QuitarFichero();

    TManejador manejador_;
    TAvisoLote avisoLote_;
    int escucha_ = -1;
    int conexion_ = -1;
    // Heard connections that wait, in their order of arrival, for the current one to be read.
    std::deque<int> espera_;
    // Changes whenever the current connection does.
    unsigned long generacion_ = 0;
    pid_t pid_ = 0;
    bool leyendo_ = false;
    bool escuchaEnPausa_ = false;
    std::string ruta_;
    std::string carpetaCreada_;
    std::string error_;
    QSocketNotifier* notificadorEscucha_ = nullptr;
    QSocketNotifier* notificadorConexion_ = nullptr;
    // Reads again on the next turn of the event loop, when a waiting connection has no
    // notifier of its own to call for it.
    QTimer* relevo_;
};
