#pragma once
// The descriptors the runs' connections may hold, program-wide. A solver whose descendants all
// connect and stay connected could otherwise take every descriptor the program may open, and the
// window system, the files and the saves would then fail. The connections share a budget: the
// limit on open descriptors less a reserve kept for the rest of the program. Each open channel
// keeps one place of the budget for its first connection (most often its solver's), and a few
// places stay free for the first connections of channels yet to open, so that the descendants
// of one run cannot leave another run deaf. GUI thread only, but for RestaurarEnHijo.
#include <cstddef>

namespace presupuestoconexiones {

// Raises the soft limit on open descriptors to the hard one; called once at start. The limit
// the program was given is remembered for the programs it starts.
void ElevarLimite();
// In a started child, between fork and exec: gives it back the soft limit the program was given
// (a program that sizes tables by it, or uses select(), is not handed a raised one). Only calls
// the system.
void RestaurarEnHijo();

// The descriptors kept out of the budget when the limit is limite: a quarter of it, at least 256
// or half of it, whichever is less.
std::size_t Reserva(std::size_t limite);
// The budget under the present limit, how many of it the connections hold, and how many places
// are kept for open channels' first connections.
std::size_t Presupuesto();
std::size_t EnUso();
std::size_t Guardadas();
// The places that only first connections may take: an eighth of the budget, at most 32.
std::size_t PlazasParaPrimeras();

// One channel's share of the budget: the connections it holds.
class TCuota {
public:
    TCuota() = default;
    TCuota(const TCuota&) = delete;
    TCuota& operator=(const TCuota&) = delete;
    ~TCuota();
    // The channel listens: a place is kept for its first connection while it holds none.
    void Abrir();
    // It no longer listens: the place kept for it is freed.
    void Cerrar();
    // One descriptor for a connection; false when the budget has no place for it.
    bool Tomar();
    // Counts a connection whatever the budget says (one handed over already open).
    void Anotar();
    // A connection's descriptor was closed.
    void Devolver();
    std::size_t Sostenidas() const { return sostenidas_; }

private:
    void Guardar(bool guardar);

    std::size_t sostenidas_ = 0;
    bool abierta_ = false;
    bool guardada_ = false;
};

} // namespace presupuestoconexiones
