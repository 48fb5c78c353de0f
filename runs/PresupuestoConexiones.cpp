#include "runs/PresupuestoConexiones.h"

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace presupuestoconexiones {

namespace {

std::size_t enUso = 0;
// Places kept for the first connection of open channels that hold none.
std::size_t guardadas = 0;
// The soft limit the program was given; RLIM_INFINITY until ElevarLimite has run.
rlim_t limiteDado = RLIM_INFINITY;

// The most descriptors a process may be allowed, when the hard limit has no bound.
rlim_t MaximoSistema()
{
    unsigned long long maximo = 0;
    if (std::FILE* f = std::fopen("/proc/sys/fs/nr_open", "re")) {
        if (std::fscanf(f, "%llu", &maximo) != 1)
            maximo = 0;
        std::fclose(f);
    }
    return maximo > 0 ? rlim_t(maximo) : rlim_t(1) << 20;
}

std::size_t Limite()
{
    rlimit l{};
    if (getrlimit(RLIMIT_NOFILE, &l) != 0 || l.rlim_cur == RLIM_INFINITY)
        return std::size_t(1) << 20;
    return std::size_t(l.rlim_cur);
}

} // namespace

void ElevarLimite()
{
    rlimit l{};
    if (getrlimit(RLIMIT_NOFILE, &l) != 0)
        return;
    limiteDado = l.rlim_cur;
    if (l.rlim_cur == l.rlim_max)
        return;
    rlimit nuevo = l;
    nuevo.rlim_cur = l.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &nuevo) == 0 || l.rlim_max != RLIM_INFINITY)
        return;
    nuevo.rlim_cur = std::max(l.rlim_cur, MaximoSistema());
    setrlimit(RLIMIT_NOFILE, &nuevo);
}

void RestaurarEnHijo()
{
    rlimit l{};
    if (limiteDado == RLIM_INFINITY || getrlimit(RLIMIT_NOFILE, &l) != 0 || l.rlim_cur <= limiteDado)
        return;
    l.rlim_cur = limiteDado;
    setrlimit(RLIMIT_NOFILE, &l);
}

std::size_t Reserva(std::size_t limite) { return std::max(limite / 4, std::min<std::size_t>(256, limite / 2)); }

std::size_t Presupuesto()
{
    const std::size_t limite = Limite();
    return limite - Reserva(limite);
}

std::size_t EnUso() { return enUso; }

std::size_t Guardadas() { return guardadas; }

TCuota::~TCuota()
{
    Cerrar();
    while (sostenidas_ > 0)
        Devolver();
}

void TCuota::Guardar(bool guardar)
{
    if (guardar == guardada_)
        return;
    guardada_ = guardar;
    guardar ? ++guardadas : --guardadas;
}

void TCuota::Abrir()
{
    abierta_ = true;
    Guardar(sostenidas_ == 0);
}

void TCuota::Cerrar()
{
    abierta_ = false;
    Guardar(false);
}

std::size_t PlazasParaPrimeras() { return std::min<std::size_t>(32, Presupuesto() / 8); }

bool TCuota::Tomar()
{
    // A channel's first connection takes the place kept for it, or any place left; a further
    // one leaves the places kept for the other open channels and those for channels yet to open.
    const std::size_t presupuesto = Presupuesto();
    if (sostenidas_ == 0 ? enUso >= presupuesto : enUso + guardadas + PlazasParaPrimeras() >= presupuesto)
        return false;
    Anotar();
    return true;
}

void TCuota::Anotar()
{
    ++enUso;
    ++sostenidas_;
    Guardar(false);
}

void TCuota::Devolver()
{
    if (sostenidas_ == 0)
        return;
    --sostenidas_;
    --enUso;
    Guardar(abierta_ && sostenidas_ == 0);
}

} // namespace presupuestoconexiones
