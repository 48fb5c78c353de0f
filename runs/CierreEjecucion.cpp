#include "runs/CierreEjecucion.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "runs/Custodio.h"
#include "runs/GruposEjecucion.h"
#include "runs/ProcesoHijo.h"

namespace {

std::vector<TCierreEjecucion*> enCurso;

// Endings still under way when the application goes: each is let go of (its child killed, its
// holders' link closed), so that the holders end what is left.
void SoltarPendientes()
{
    const std::vector<TCierreEjecucion*> pendientes = enCurso;
    for (TCierreEjecucion* c : pendientes)
        delete c;
}

} // namespace

int TCierreEjecucion::EsperaMs = TCierreEjecucion::kEsperaMs;

void TCierreEjecucion::Terminar(TProcesoHijo* proceso, TCustodio* custodio, pid_t sesion, const std::string& marca,
                                TAviso aviso)
{
    new TCierreEjecucion(proceso, custodio, sesion, marca, std::move(aviso));
}

int TCierreEjecucion::EnCurso() { return int(enCurso.size()); }

bool TCierreEjecucion::EsperarTodas(int limiteMs)
{
    if (enCurso.empty())
        return true;
    QEventLoop bucle;
    QTimer mira;
    mira.setInterval(10);
    QObject::connect(&mira, &QTimer::timeout, &bucle, [&bucle] {
        if (enCurso.empty())
            bucle.quit();
    });
    QTimer::singleShot(limiteMs, &bucle, &QEventLoop::quit);
    mira.start();
    bucle.exec(QEventLoop::ExcludeUserInputEvents);
    return enCurso.empty();
}

TCierreEjecucion::TCierreEjecucion(TProcesoHijo* proceso, TCustodio* custodio, pid_t sesion, const std::string& marca,
                                   TAviso aviso)
    : proceso_(proceso), custodio_(custodio), sesion_(sesion), marca_(marca), aviso_(std::move(aviso))
{
    static const bool soltarAlSalir = [] {
        qAddPostRoutine(SoltarPendientes);
        return true;
    }();
    (void)soltarAlSalir;
    enCurso.push_back(this);
    continuar_ = new QTimer(this);
    continuar_->setInterval(kContinuarMs);
    connect(continuar_, &QTimer::timeout, this, [this] { custodio_->ContinuarSiDetenido(); });
    plazo_ = new QTimer(this);
    plazo_->setSingleShot(true);
    connect(plazo_, &QTimer::timeout, this, &TCierreEjecucion::Rendirse);
    paso_ = new QTimer(this);
    paso_->setSingleShot(true);
    connect(paso_, &QTimer::timeout, this, &TCierreEjecucion::Avanzar);
    if (proceso) {
        proceso->setParent(this);
        connect(proceso, &TProcesoHijo::Acabado, this, &TCierreEjecucion::Avanzar);
        // The run has read what it takes of the console: what its processes still print goes
        // nowhere (a write fails).
        proceso->CerrarSalida();
        // Its end is heard from now on, also that of a child whose start failed.
        proceso->Seguir();
    }
    if (custodio) {
        custodio->setParent(this);
        connect(custodio, &TCustodio::Cerrada, this, &TCierreEjecucion::Avanzar);
        custodio->PedirTerminar();
        // A holder stopped by hand is let go on for as long as the ending waits for it.
        continuar_->start();
    } else {
        // The solver alone: the second net is its only net. Its first pass is cast now, before
        // the window turns again: a session's id may pass to another process once every process
        // of the session has ended, and a stopped solver still lives.
        red_ = std::make_unique<gruposejecucion::TTerminacionSesion>(sesion_, marca_);
        red_->Pasada();
        if (ProcesoVivo())
            proceso->Matar();
    }
    plazo_->start(EsperaMs);
    paso_->start(0);
}

TCierreEjecucion::~TCierreEjecucion()
{
    enCurso.erase(std::remove(enCurso.begin(), enCurso.end(), this), enCurso.end());
    // Let go of before it is over (the program ends): a holder stopped by hand goes on, to see
    // its link closed and end what it holds.
    if (fase_ != TFase::Hecha && custodio_)
        custodio_->ContinuarSiDetenido();
}

bool TCierreEjecucion::ProcesoVivo() const { return proceso_ && proceso_->EnMarcha(); }

void TCierreEjecucion::Avanzar()
{
    switch (fase_) {
    case TFase::Custodios:
        // Both holders have ended, each once it had no child left: nothing is left under them.
        if (custodio_ && !custodio_->Cerrado())
            return;
        continuar_->stop();
        if (custodio_) {
            resultado_.terminados += custodio_->Terminados();
            resultado_.quedan = custodio_->Quedan();
            resultado_.perdido = custodio_->Perdido();
            resultado_.perdidos = custodio_->Perdidos();
            // Both holders lost (the link ended without the last holder's word that the run was
            // ended), however the link came to close: what the run started passed to the
            // system, and the second net is what is left. Holders that answered reached every
            // process of the run by its descent; the run's session may be empty by then, its id
            // free for any other process to take, and is not looked for.
            if (resultado_.perdidos)
                red_ = std::make_unique<gruposejecucion::TTerminacionSesion>(sesion_, marca_);
        }
        fase_ = TFase::Red;
        [[fallthrough]];
    case TFase::Red:
        // A pass at each turn, the window answering between them.
        if (red_ && !red_->Pasada()) {
            paso_->start(0);
            return;
        }
        if (red_)
            resultado_.terminados += red_->Terminados();
        fase_ = TFase::Proceso;
        [[fallthrough]];
    case TFase::Proceso:
        // A holder ends by itself once it has answered; the solver alone was killed.
        if (ProcesoVivo())
            return;
        fase_ = TFase::Hecha;
        plazo_->stop();
        // Forgotten only now: until here an ending of the program would end the run too. Then
        // the link is closed, which the signal handler no longer shuts by then.
        if (sesion_ > 0)
            gruposejecucion::Olvidar(sesion_);
        if (custodio_)
            custodio_->Cerrar();
        if (aviso_) {
            const TAviso aviso = std::move(aviso_);
            aviso_ = nullptr;
            aviso(resultado_);
        }
        enCurso.erase(std::remove(enCurso.begin(), enCurso.end(), this), enCurso.end());
        deleteLater();
        return;
    case TFase::Hecha:
        return;
    }
}

void TCierreEjecucion::Rendirse()
{
    if (fase_ == TFase::Hecha)
        return;
    Avisar();
    // Holders that never answered their start are not counted on any longer: they are ended,
    // so that none is left stopped (what was still under them was named above).
    if (custodio_)
        custodio_->MatarSinRespuesta();
}

void TCierreEjecucion::Avisar()
{
    if (!aviso_)
        return;
    // What is still alive: under the holders, the solver started alone, and what the session and
    // the mark find where the second net is cast.
    std::vector<pid_t> vivos;
    if (custodio_)
        vivos = custodio_->Vivos(ProcesoVivo());
    else if (ProcesoVivo())
        vivos.push_back(proceso_->Pid());
    if (red_)
        for (const pid_t pid : red_->Vivos())
            vivos.push_back(pid);
    std::sort(vivos.begin(), vivos.end());
    stResultado resultado = resultado_;
    resultado.quedan = std::size_t(std::unique(vivos.begin(), vivos.end()) - vivos.begin());
    if (fase_ == TFase::Custodios && custodio_) {
        resultado.terminados += custodio_->Terminados();
        resultado.perdido = custodio_->Perdido();
        resultado.perdidos = custodio_->Perdidos();
    }
    const TAviso aviso = std::move(aviso_);
    aviso_ = nullptr;
    aviso(resultado);
}
