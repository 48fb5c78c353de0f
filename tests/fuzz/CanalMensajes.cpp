#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/socket.h>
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

} // namespace

int CanalMensajes(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    // The records the solver sends: each a 2-byte little-endian length (up to 9000, so that a
    // record may be longer than the largest message) and as many of the bytes that follow.
    std::vector<std::string> registros;
    for (std::size_t i = 0; i + 1 < tamano && registros.size() < 4000;) {
        const std::size_t largo = (std::size_t(datos[i]) | std::size_t(datos[i + 1]) << 8) % 9001;
        i += 2;
        const std::size_t n = std::min(largo, tamano - i);
        registros.emplace_back(reinterpret_cast<const char*>(datos + i), n);
        i += n;
    }
    int par[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, par) != 0)
        return 0;
    TReceptorMudo receptor;
    TDecodificadorMensajes decodificador(receptor);
    std::vector<std::string> recibidos;
    TCanalMensajes canal([&](const std::string& m) {
        recibidos.push_back(m);
        return decodificador.Aplicar(m);
    });
    canal.AdoptarConexion(par[1]);
    for (const std::string& r : registros) {
        bool enviado = false;
        while (!enviado && canal.Conectado()) {
            enviado = send(par[0], r.data(), r.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0;
            if (!enviado && errno != EAGAIN && errno != EWOULDBLOCK)
                break;
            if (!enviado)
                canal.LeerPendientes();
        }
        if (!enviado)
            break;
    }
    close(par[0]);
    for (int vuelta = 0; canal.Conectado() && vuelta < 100000; ++vuelta)
        canal.LeerPendientes();
    Comprobar(!canal.Conectado(), "the peer's hang-up was not seen");

    // What had to arrive: every record in messages of at most the largest size, an empty record
    // as an empty message, up to the end of the run.
    std::vector<std::string> esperados;
    for (const std::string& r : registros)
        for (std::size_t desde = 0; desde < r.size() || desde == 0; desde += TCanalMensajes::kTamMensaje)
            esperados.push_back(r.substr(desde, TCanalMensajes::kTamMensaje));
    if (decodificador.Terminado()) {
        Comprobar(recibidos.size() <= esperados.size(), "more messages than were sent");
        esperados.resize(recibidos.size());
    }
    Comprobar(recibidos == esperados, "the messages differ from the records sent");
    Comprobar(receptor.marcas == int(recibidos.size()), "a message was not marked as received");
    return 0;
}

} // namespace fuzz
