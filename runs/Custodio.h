#pragma once
// TCustodio: the program's side of one start's holder (runs/ProtocoloCustodio.h): the link to
// it, its word on the solver's start and end, and the ending of the run's processes through it.
#include <QObject>
#include <optional>
#include <string>
#include <sys/types.h>

#include "runs/ProtocoloCustodio.h"

class QSocketNotifier;

class TCustodio : public QObject {
    Q_OBJECT
public:
    // How long the program waits for the holder to say that it ended the run's processes; past
    // that the program ends them itself, through the holder's descendants, and then the holder.
    static constexpr int kEsperaMs = 10000;

    explicit TCustodio(QObject* parent = nullptr);
    ~TCustodio() override;

    // Makes the link; false with the reason.
    bool Crear(std::string& error);
    // The holder's end of the link, to be handed to it (its number goes on its command line);
    // only the holder's own start may clear its close-on-exec flag.
    int ExtremoHijo() const { return hijo_; }
    // The holder was started (or could not be): the program's copy of its end goes.
    void SoltarExtremoHijo();
    // Waits for the holder's word on the start: the solver's process id, or 0 with why it did
    // not start (the system's error number; ECHILD when the holder ended without a word).
    pid_t EsperarArranque(pid_t custodio, int& error);
    // From then on the solver's end and the holder's loss (ended from outside: its link closed
    // unasked) are told by the signals below, on the GUI thread.
    void Vigilar();
    // The solver's end, its status as waitpid gives it; none while it runs.
    std::optional<int> EstadoSolver() const { return estado_; }
    // The holder was ended from outside the program.
    bool Perdido() const { return perdido_; }
    // Stopped by hand (kill -STOP): it is let go on (true), so that it does what it must.
    bool ContinuarSiDetenido();
    // Asks the holder to end every descendant and waits for its answer, at most kEsperaMs (it is
    // let go on first, in case it was stopped by hand); without one, the program ends them
    // itself and then the holder. Gives how many were ended besides the solver. Asks once.
    std::size_t Terminar();
    // Closes the link (a holder not asked to end its run ends it now).
    void Cerrar();
    // The program's end of the link, -1 once closed.
    int Enlace() const { return enlace_; }
    pid_t Pid() const { return pid_; }

signals:
    void FinSolver();
    void Perdida();

private:
    enum class TLeido { Registro, Nada, Fin };
    // The next record, waiting for it at most esperaMs (0: not at all).
    TLeido Recibir(custodio::stRegistro& r, int esperaMs);
    // What the holder says while the run goes on.
    void Leer();

    int enlace_ = -1, hijo_ = -1;
    pid_t pid_ = 0, solver_ = 0;
    std::optional<int> estado_;
    bool perdido_ = false, pedido_ = false;
    QSocketNotifier* notificador_ = nullptr;
};
