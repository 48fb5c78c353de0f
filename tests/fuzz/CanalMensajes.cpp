#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "Entorno.h"
#include "Entradas.h"
#include "runs/CanalMensajes.h"
#include "runs/DecodificadorMensajes.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "message channel: %s\n", que);
        std::abort();
    }
}

// Takes what the messages cause and does nothing with it.
class TReceptorMudo : public TReceptorMensajes {
public:
    void MarcarMensajeRecibido() override { ++marcas; }
    void MostrarProgreso(double) override {}
    void MostrarMensaje(const std::string&) override {}
    void LeerCabeceraResMedios() override {}
    void LeerCabeceraResInstant() override {}
    void ActualizarResMedios() override {}
    void FinalizarCalculo() override {}
    void LeerSalidaConsola() override {}
    int marcas = 0;
};

// What the bytes ask for: a record to send on the current connection, or a new connection.
struct stPaso {
    enum { Registro, Conexion } tipo;
    std::string registro;
    bool colgarAnterior = false;
};

// The most connections one input opens.
constexpr int kMaxConexiones = 100;

// The harness's own session, which its clients are in. Started in a PID namespace whose session
// leader lives outside it, the process sees its session as 0, which names none: it then leads a
// session of its own.
pid_t SesionPropia()
{
    if (const pid_t sesion = getsid(0); sesion > 0)
        return sesion;
    const pid_t propia = setsid();
    return propia > 0 ? propia : 0;
}

// A client socket, not blocking, connected to the channel's path; -1 when the connection is
// refused for good, -2 while the queue of connections waiting to be accepted is full.
int Conectar(const std::string& ruta)
{
    const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return -1;
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
    if (connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0)
        return s;
    const bool lleno = errno == EAGAIN;
    close(s);
    return lleno ? -2 : -1;
}

} // namespace

// The solver's side on the channel's own listening socket, as a run has it: connections
// accepted and their peer judged, every one served at once (earlier ones left open or hung up),
// each read to its end. Each 2-byte little-endian value v starts a step: v % 9011 below 9001 is
// a record of that many of the bytes that follow (so that a record may be longer than the
// largest message), sent on the newest connection; 9001 to 9006 open a new connection (9005 and
// 9006 hang up the earlier one first); 9007 anywhere makes the channel's root a process the
// harness is outside of, so that every connection is refused; 9008 anywhere judges the peers
// without the system's pidfds.
int CanalMensajes(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    std::vector<stPaso> pasos;
    bool fuera = false, sinPidfd = false;
    int conexiones = 1;
    for (std::size_t i = 0; i + 1 < tamano && pasos.size() < 4000;) {
        const std::size_t v = (std::size_t(datos[i]) | std::size_t(datos[i + 1]) << 8) % 9011;
        i += 2;
        if (v < 9001) {
            const std::size_t n = std::min(v, tamano - i);
            pasos.push_back({stPaso::Registro, std::string(reinterpret_cast<const char*>(datos + i), n)});
            i += n;
        } else if (v <= 9006) {
            if (conexiones++ < kMaxConexiones)
                pasos.push_back({stPaso::Conexion, {}, v >= 9005});
        } else if (v == 9007) {
            fuera = true;
        } else if (v == 9008) {
            sinPidfd = true;
        }
    }
    const TCanalMensajes::TPidfdPar sistema = TCanalMensajes::PidfdParSistema;
    if (sinPidfd)
        TCanalMensajes::PidfdParSistema = [](int) { return -1; };

    TReceptorMudo receptor;
    TDecodificadorMensajes decodificador(receptor);
    // What each connection delivered, by the channel's number of it.
    std::map<unsigned long, std::vector<std::string>> recibidos;
    int total = 0;
    TCanalMensajes canal([&](const std::string& m, unsigned long conexion) {
        recibidos[conexion].push_back(m);
        ++total;
        return decodificador.Aplicar(m, conexion);
    });
    canal.AsignarAvisoCierre([&](unsigned long conexion) { decodificador.Olvidar(conexion); });
    if (!canal.Crear()) {
        TCanalMensajes::PidfdParSistema = sistema;
        return 0;
    }
    const std::string ruta = canal.Ruta();
    // A session id no process has: the harness is not in it.
    canal.AsignarSesion(fuera ? pid_t(0x7ffffff0) : SesionPropia());

    std::vector<int> clientes;
    // What was sent on each client, in the order the clients connected.
    std::vector<std::vector<std::string>> enviados;
    // One turn of taking connections and one of reading, as the event loop would give them.
    const auto turno = [&] {
        canal.AceptarTurno();
        canal.LeerTurno();
    };
    const auto abrir = [&] {
        for (;;) {
            const int s = Conectar(ruta);
            if (s != -2)
                return s;
            turno();
        }
    };
    int actual = abrir();
    clientes.push_back(actual);
    enviados.emplace_back();
    for (const stPaso& p : pasos) {
        if (actual < 0)
            break;
        if (p.tipo == stPaso::Conexion) {
            if (p.colgarAnterior) {
                close(actual);
                clientes.back() = -1;
            }
            actual = abrir();
            clientes.push_back(actual);
            enviados.emplace_back();
            continue;
        }
        bool enviado = false;
        for (;;) {
            enviado = send(actual, p.registro.data(), p.registro.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0;
            if (enviado || (errno != EAGAIN && errno != EWOULDBLOCK))
                break;
            turno();
        }
        if (!enviado) {
            // Only a refused peer, or the run's end, closes a connection whose peer lives.
            Comprobar(fuera || decodificador.Terminado(), "a connection was closed while its peer lives");
            break;
        }
        enviados.back().push_back(p.registro);
        // The channel reads between the steps, so that connections are found empty meanwhile.
        turno();
    }
    // No connection whose peer lives was closed by the channel, unless the run ended.
    for (const int s : clientes) {
        pollfd p{s, POLLOUT, 0};
        if (s >= 0 && !fuera && !decodificador.Terminado() && poll(&p, 1, 0) > 0)
            Comprobar((p.revents & (POLLHUP | POLLERR)) == 0, "a connection was closed while its peer lives");
    }
    for (const int s : clientes)
        if (s >= 0)
            close(s);
    // Every connection still waiting is taken, then read in turns to its peer's hang-up.
    while (canal.AceptarTurno() > 0) {
    }
    for (int vuelta = 0; !canal.LeerPendientes(); ++vuelta)
        Comprobar(vuelta < 1000000, "the reading of what was left never ended");
    Comprobar(decodificador.Terminado() || !canal.Conectado(), "the peers' hang-up was not seen");
    TCanalMensajes::PidfdParSistema = sistema;

    if (fuera) {
        Comprobar(recibidos.empty(), "a peer outside the root was heard");
        return 0;
    }
    // What had to arrive on each connection, numbered in the order they connected: every record
    // in messages of at most the largest size, an empty record as an empty message; once the
    // run ended, what came up to then.
    Comprobar(recibidos.empty() || recibidos.rbegin()->first <= enviados.size(), "a connection nobody opened");
    for (std::size_t k = 0; k < enviados.size(); ++k) {
        std::vector<std::string> esperados;
        for (const std::string& r : enviados[k])
            for (std::size_t desde = 0; desde < r.size() || desde == 0; desde += TCanalMensajes::kTamMensaje)
                esperados.push_back(r.substr(desde, TCanalMensajes::kTamMensaje));
        const auto r = recibidos.find(k + 1);
        const std::vector<std::string> llegados = r == recibidos.end() ? std::vector<std::string>{} : r->second;
        if (decodificador.Terminado()) {
            Comprobar(llegados.size() <= esperados.size(), "more messages than were sent");
            esperados.resize(llegados.size());
        }
        Comprobar(llegados == esperados, "the messages of a connection differ from the records sent on it");
    }
    Comprobar(receptor.marcas == total, "a message was not marked as received");
    return 0;
}

} // namespace fuzz
