#pragma once
// TCierreEjecucion: the ending of one start's processes, carried out without holding the window.
// It takes over the start's child process (its holder, or the solver started alone), the link to
// its holders, its session and its mark; asks the holders to end every process of the run and
// hears their answer when it comes, letting go on a holder stopped by hand meanwhile; casts the
// second net (the session and the mark) a pass at each turn of the event loop where the holders
// could not reach the run (both were ended from outside, or the solver was started alone: then
// its first pass at once, while the solver keeps its session's id); and waits for the child's
// end. Its owner (the run) may be gone by then, or started again: the ending goes on
// by itself. Once it is over, or once the program stops waiting for it (whatever is still alive
// then is counted, and the ending goes on), it says how it went.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <sys/types.h>

class QTimer;
class TCustodio;
class TProcesoHijo;
namespace gruposejecucion {
class TTerminacionSesion;
}

class TCierreEjecucion : public QObject {
    Q_OBJECT
public:
    struct stResultado {
        // Processes of the run ended, besides the solver (and its holders).
        std::size_t terminados = 0;
        // Processes of the run still alive: those its holders may not signal, or all that were
        // found once the program stopped waiting.
        std::size_t quedan = 0;
        // A holder was ended from outside the program: both (only the second net could act), or
        // one of them (the other ended the run).
        bool perdidos = false;
        bool perdido = false;
    };
    using TAviso = std::function<void(const stResultado&)>;

    // How long the program waits for a start's processes to end before it says what is left
    // (the tests shorten it).
    static constexpr int kEsperaMs = 10000;
    static int EsperaMs;
    // How often a holder stopped by hand is let go on while the ending waits for it.
    static constexpr int kContinuarMs = 100;

    // Ends the start's processes; aviso (may be empty) hears how it went, on the GUI thread and
    // never before this call returns. Takes over proceso and custodio (either may be null).
    static void Terminar(TProcesoHijo* proceso, TCustodio* custodio, pid_t sesion, const std::string& marca,
                         TAviso aviso);
    // How many endings are under way.
    static int EnCurso();
    // Runs the event loop, user input aside, until no ending is under way or limiteMs passed;
    // true when none is.
    static bool EsperarTodas(int limiteMs);

    ~TCierreEjecucion() override;

private:
    TCierreEjecucion(TProcesoHijo* proceso, TCustodio* custodio, pid_t sesion, const std::string& marca, TAviso aviso);
    // The next step, once what the last one waits for has come.
    void Avanzar();
    // The program stops waiting: it says what is still alive, and the ending goes on (holders
    // that never answered their start are ended then).
    void Rendirse();
    void Avisar();
    bool ProcesoVivo() const;

    enum class TFase { Custodios, Red, Proceso, Hecha };
    TFase fase_ = TFase::Custodios;
    QPointer<TProcesoHijo> proceso_;
    TCustodio* custodio_;
    pid_t sesion_;
    std::string marca_;
    std::unique_ptr<gruposejecucion::TTerminacionSesion> red_;
    TAviso aviso_;
    stResultado resultado_;
    QTimer *continuar_, *plazo_, *paso_;
};
