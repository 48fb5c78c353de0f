#pragma once
// TCustodio: the program's side of one start's holder (runs/ProtocoloCustodio.h): the link to its
// two processes, their word on the solver's start and end, and the ending of the run's processes
// through them, which the program asks for and then hears of without waiting.
#include <QObject>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "runs/ProtocoloCustodio.h"

class QSocketNotifier;

class TCustodio : public QObject {
    Q_OBJECT
public:
    explicit TCustodio(QObject* parent = nullptr);
    ~TCustodio() override;

    // Makes the link; false with the reason.
    bool Crear(std::string& error);
    // The holder's end of the link, to be handed to it (its number goes on its command line);
    // only the holder's own start may clear its close-on-exec flag.
    int ExtremoHijo() const { return hijo_; }
    // The holder was started (or could not be): the program's copy of its end goes.
    void SoltarExtremoHijo();
    // How long a start waits for its holder's word, in milliseconds (the tests shorten it).
    static constexpr int kEsperaArranqueMs = 10000;
    static int EsperaArranqueMs;
    // How often a holder stopped by hand is let go on while the program waits for it.
    static constexpr int kContinuarMs = 100;
    // Waits for the holder's word on the start, at most EsperaArranqueMs: the solver's process
    // id, or 0 with why it did not start (the system's error number; ECHILD when the holder ended
    // without a word, ETIMEDOUT when it did not answer in time). The window goes on meanwhile,
    // user input aside (nothing the user does reaches the run under way), and a holder found
    // stopped is let go on. custodio: the outer holder's process, the program's child.
    pid_t EsperarArranque(pid_t custodio, int& error);
    // The holder did not answer the start in time: the program cannot count on it to end the run
    // (see MatarSinRespuesta).
    bool SinRespuesta() const { return sinRespuesta_; }
    // A holder was found stopped, and let go on, while the start waited.
    bool ContinuadoEnArranque() const { return continuadoEnArranque_; }
    // Ends both holders of a start they did not answer, should they still be there: the last
    // step of an ending that waited for them in vain. False when there were none.
    bool MatarSinRespuesta();
    // From then on the solver's end, the holders' loss and the link's end are told by the
    // signals below, on the GUI thread.
    void Vigilar();
    // The solver's end, its status as waitpid gives it; none while it runs.
    std::optional<int> EstadoSolver() const { return estado_; }
    // Both holders have ended: the link reads as ended, and nothing of the run is left under them.
    bool Cerrado() const { return cerrado_; }
    // A holder was ended from outside the program, and the other ended the run's processes.
    bool Perdido() const { return perdido_; }
    // Both were, or the second one before it had ended the run: the link closed without the
    // last holder's word that nothing of the run is left under them (however it came to close:
    // asked or not).
    bool Perdidos() const { return cerrado_ && !acabado_; }
    // The outer holder's process ended though the program had not asked it to: the inner one
    // ends the run (and is let go on should it be stopped).
    void PerdidoExterno();
    // Either holder found stopped by hand (kill -STOP) is let go on; true when one was.
    bool ContinuarSiDetenido();
    // Asks the holders to end every process of the run and let go on whichever is stopped;
    // Cerrada comes once they have ended (both holders and every process under them). Asks once.
    void PedirTerminar();
    bool Pedido() const { return pedido_; }
    // How many processes of the run the holders ended, besides the solver and themselves.
    std::size_t Terminados() const { return terminados_; }
    // How many processes of the run the holders could not end (they changed their user).
    std::size_t Quedan() const { return quedan_; }
    // The processes under the holders that have not ended, the holders left out: those of the
    // outer one while it lives (the inner one's too, which are its own), else the inner one's.
    // externoVivo: the outer holder's process has not ended (while it has not been reaped, its
    // id is its own).
    std::vector<pid_t> Vivos(bool externoVivo) const;
    // Closes the link (holders not asked to end the run end it now).
    void Cerrar();
    // The program's end of the link, -1 once closed.
    int Enlace() const { return enlace_; }
    pid_t Pid() const { return pid_; }
    // The inner holder's process, 0 when it is not known.
    pid_t PidInterno() const { return interno_; }

signals:
    void FinSolver();
    // Both holders were ended from outside the program: the link closed unasked.
    void Perdida();
    // The link reads as ended: both holders have ended.
    void Cerrada();

private:
    enum class TLeido { Registro, Nada, Fin };
    // The next record, waiting for it at most esperaMs (0: not at all; below 0: for good).
    TLeido Recibir(custodio::stRegistro& r, int esperaMs);
    // Takes one record of the holders'.
    void Tomar(const custodio::stRegistro& r);
    // What the holders say while the run goes on and while it ends.
    void Leer();
    // Lets the process go on when it is stopped; true when it was.
    static bool Continuar(pid_t pid, int pidfd);

    int enlace_ = -1, hijo_ = -1;
    pid_t pid_ = 0, interno_ = 0, solver_ = 0;
    // The holders' process descriptors, which reach them and no later process that took an id.
    int pidfd_ = -1, pidfdInterno_ = -1;
    std::optional<int> estado_;
    std::size_t terminados_ = 0, quedan_ = 0;
    bool perdido_ = false, pedido_ = false, cerrado_ = false, acabado_ = false;
    bool sinRespuesta_ = false, continuadoEnArranque_ = false;
    QSocketNotifier* notificador_ = nullptr;
};
