#pragma once
// TCanalMensajes: the message channel of one start of a run. A local message socket
// (SOCK_SEQPACKET, which keeps message boundaries) in a folder only this user can enter; it
// listens before the solver starts and hears a peer of this user that is in the run's session
// (the started solver leads it, and every process it starts stays in it unless it makes a
// session of its own: a wrapper's solver, a descendant whose parent has ended), or that has
// ended by the time the channel looks at it (a solver that reports and exits at once). Every
// heard connection is served until its peer hangs up, each on its own: its messages reach the
// callback with the connection's number, in the order it sent them. Connections are taken and
// messages read on the GUI thread in turns, one message at a time, each handed to the callback
// before the next is read; a turn ends when nothing more waits, after kMensajesPorTurno
// messages or when its time is up, so the window stays responsive under a flood. Every
// connection held takes one descriptor of the program-wide budget of the runs' connections
// (PresupuestoConexiones); one that finds no place in it is refused. At the run's end no
// connection more is taken and no peer may add to what a connection holds: each connection taken
// is then read to its end, so that a connection is closed unread only when it was never taken.
#include <QObject>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

#include "runs/PresupuestoConexiones.h"

class QSocketNotifier;

class TCanalMensajes : public QObject {
    Q_OBJECT
public:
    // The environment variable that gives the solver the socket's path.
    static constexpr const char* kVariableEntorno = "QUARIX_PIPE";
    static constexpr int kTamMensaje = 4096;
    // How long one turn of messages, or of connections taken, may hold the event loop.
    static constexpr int kTiempoLoteMs = 8;
    // The most messages one turn applies, whatever the time: a message may cost the window much
    // (a result file read again), and the clock is looked at only between messages.
    static constexpr int kMensajesPorTurno = 16;
    // How long the reading of a connection rests after a turn that emptied it.
    static constexpr int kPausaMs = 1;
    // How many connections may wait to be accepted.
    static constexpr int kCola = 16;
    // How many connections are served at once (each holds a descriptor while its peer lives).
    static constexpr std::size_t kConexionesServidas = 128;
    // How many heard connections may wait for a place among the served; more wait to be
    // accepted. Once the run's end is being read, every one of them is served.
    static constexpr std::size_t kConexionesEnEspera = 64;
    // The most messages read once the solver's process has ended: a descendant that lives on and
    // floods the channel cannot hold the run's end for ever.
    static constexpr long kMensajesFin = 65536;

    // Each message read, with the number of its connection; false ends the reading. A thrown
    // error also ends it.
    using TManejador = std::function<bool(const std::string& mensaje, unsigned long conexion)>;
    // Called before the first and after the last message of each turn.
    using TAvisoLote = std::function<void(bool comienza)>;
    // Called when a connection has gone (its peer hung up, or the channel closed).
    using TAvisoCierre = std::function<void(unsigned long conexion)>;
    // Called for each connection refused because the runs' connections hold their whole budget.
    using TAvisoRechazo = std::function<void()>;
    // The clock the turns are timed by, in nanoseconds; the tests put one of their own in its
    // place.
    using TReloj = std::function<long long()>;
    static TReloj RelojSistema;

    TCanalMensajes(TManejador manejador, QObject* parent = nullptr);
    ~TCanalMensajes() override;
    void AsignarAvisoLote(TAvisoLote aviso) { avisoLote_ = std::move(aviso); }
    void AsignarAvisoCierre(TAvisoCierre aviso) { avisoCierre_ = std::move(aviso); }
    void AsignarAvisoRechazo(TAvisoRechazo aviso) { avisoRechazo_ = std::move(aviso); }

    // Creates the folder and the listening socket; false on any failure (nothing left open),
    // with the reason in Error().
    bool Crear();
    const std::string& Error() const { return error_; }
    const std::string& Ruta() const { return ruta_; }
    // The session whose processes' connections are heard (the started solver's id, as it leads
    // it); until it is known nobody is accepted.
    void AsignarSesion(pid_t sesion);
    // Closes everything and removes the socket file (and the folder made for it alone). The
    // connections that wait to be taken are counted as never taken; those that wait to be
    // served, and the served ones that still hold a record, as closed unread (a run stopped, or
    // an end that read all it may).
    void Cerrar();
    bool Conectado() const { return !servidas_.empty(); }
    std::size_t Servidas() const { return servidas_.size(); }
    std::size_t EnEspera() const { return espera_.size(); }
    // Connections refused since the channel was created, for the budget.
    unsigned long Rechazadas() const { return rechazadas_; }
    // Connections dropped unheard since the channel was created: refused as not the run's
    // (Ajenas), never taken (SinTomar), or taken and closed with something still to hear
    // (SinLeer; see Cerrar).
    unsigned long Descartadas() const { return ajenas_ + sinTomar_ + sinLeer_; }
    unsigned long Ajenas() const { return ajenas_; }
    unsigned long SinTomar() const { return sinTomar_; }
    unsigned long SinLeer() const { return sinLeer_; }
    // True while a turn of messages is being applied.
    bool Leyendo() const { return leyendo_; }
    // One turn of taking connections, as when the listening socket has some waiting: until the
    // turn's time is up or the heard connections waiting are kConexionesEnEspera. Gives how
    // many it took (heard or not).
    int AceptarTurno();
    // One turn of reading what the run's connections hold at its end (its solver's process
    // ended, or said the calculation is over). The first turn seals the channel: the heard
    // connections waiting for a place are served, those the listening queue holds are taken, at
    // most the queue and one more, the rest are never taken, and no peer can send any more on a
    // connection taken (its send fails). Each turn then reads the messages every connection
    // holds, at most kMensajesPorTurno of them, a connection going once it is read to its end.
    // True when every connection was read to its end (or the reading ended, or read the most
    // it may at an end), so that the run may end; false when another turn is due.
    bool LeerPendientes();
    // One turn of reading what the served connections hold, as their notifiers would give it
    // (for the fuzzing harness, which runs no event loop).
    void LeerTurno();
    // Serves an already connected socket as a heard peer (for the tests and the fuzzing
    // harness), or lets it wait for a place. The channel owns it from then on. Gives its number.
    unsigned long AdoptarConexion(int socket);

    // What one read from a connected socket gave.
    enum class TLectura { Mensaje, Nada, Fin };
    // Reads the next record whole, an empty one included; Nada when none waits, Fin when the
    // peer hung up (or the socket failed).
    static TLectura LeerRegistro(int socket, std::string& registro);
    // Looks at the next record without taking it: Mensaje with its length, Nada or Fin.
    static TLectura Asomar(int socket, ssize_t& largo);

    // The folder of the sockets: the user's runtime folder, else a folder of the user's in the
    // temporary folder, else a fresh private folder made there (see creada). Each is 0700 and
    // this user's own; a link or another user's folder is refused. "" when none can be had,
    // with the reason in error.
    static std::string CarpetaSockets(std::string* error = nullptr, bool* creada = nullptr);
    // The owner of a folder as the system gives it; the tests put another user in its place.
    using TPropietario = std::function<uid_t(const std::string& carpeta, const struct stat& estado)>;
    static TPropietario PropietarioSistema;

    // Whether the peer of a connected socket is heard: a process of this user that is in the
    // session, or that has ended (its messages are there, but not its session any more). A
    // live peer is judged by its session only when it still lives after it was looked up, so
    // that the session was its own and not that of a process that took its id. The look-up
    // needs no descriptor and no memory, so the verdict never waits for them.
    static bool Admitir(int socket, pid_t sesion);
    // The peer's process descriptor (pidfd) as the system gives it, -1 when it gives none (an
    // older system, a peer already gone, no descriptor left). The tests put a system without
    // them in its place.
    using TPidfdPar = std::function<int(int socket)>;
    static TPidfdPar PidfdParSistema;
    static int PidfdPar(int socket);

private:
    struct TConexion {
        int socket;
        QSocketNotifier* notificador;
    };
    // How reading one connection ended.
    enum class TFin { Vacia, Turno, Cerrada, Acabada };

    void Aceptar();
    // Accepts what waits, at most `maximo` connections, until the time is up (negative: no
    // limit) or the heard connections waiting are kConexionesEnEspera (unless the end is being
    // read); gives how many it took.
    int AceptarConexiones(long long hastaNs, int maximo);
    // A heard connection, counted in the budget: served, or waiting for a place.
    void Incorporar(int socket);
    // Closes a connection's descriptor and gives it back to the budget.
    void Soltar(int socket);
    // Drops what waits in the listening queue (at most the queue and one more); gives how many.
    unsigned long DescartarCola();
    // The end's first turn: see LeerPendientes.
    void Sellar();
    // Stops listening: what the listening queue still holds is counted as never taken.
    void CerrarEscucha();
    // Reads every served connection, from where the last turn stopped, adding to cuenta up to
    // maximo messages; true when some connection holds more than the turn read. acabada: the
    // reading ended (the callback said so, or the channel was closed).
    bool LeerServidas(int& cuenta, int maximo, bool& acabada);
    bool HayHueco() const;
    void Servir(int socket, unsigned long numero);
    void Leer(unsigned long numero);
    void ReanudarLectura(unsigned long numero);
    void ComenzarTurno();
    void TerminarTurno();
    // Reads the connection's messages, adding to cuenta, until it is empty or gone, or cuenta
    // reaches maximo or the clock hastaNs (negative: no limit).
    TFin LeerDe(unsigned long numero, int& cuenta, int maximo, long long hastaNs);
    // The connection goes; the first heard one waiting takes its place.
    void CerrarConexion(unsigned long numero);
    // Listening is on while the session is known, no turn is applied and the heard connections
    // waiting have room.
    void ActualizarEscucha();
    void QuitarFichero();

    TManejador manejador_;
    TAvisoLote avisoLote_;
    TAvisoCierre avisoCierre_;
    TAvisoRechazo avisoRechazo_;
    // The connections held, in the program-wide budget of the runs' connections.
    presupuestoconexiones::TCuota cuota_;
    int escucha_ = -1;
    // The served connections by their number, which grows with each one heard.
    std::map<unsigned long, TConexion> servidas_;
    // Heard connections that wait, in their order of arrival, for a place among the served.
    std::deque<std::pair<int, unsigned long>> espera_;
    unsigned long rechazadas_ = 0;
    unsigned long ajenas_ = 0, sinTomar_ = 0, sinLeer_ = 0;
    unsigned long ultimoNumero_ = 0;
    // Connections whose reading was asked for during a turn: it waits for the turn's end.
    std::vector<unsigned long> aplazadas_;
    // The reading at the run's end: begun (the channel sealed), the messages it may still read;
    // and the connection the next turn over the served ones begins with.
    bool finComenzado_ = false;
    long porLeerFin_ = 0;
    unsigned long siguiente_ = 0;
    pid_t sesion_ = 0;
    bool leyendo_ = false;
    bool escuchaEnPausa_ = false;
    std::string ruta_;
    std::string carpetaCreada_;
    std::string error_;
    QSocketNotifier* notificadorEscucha_ = nullptr;
};
