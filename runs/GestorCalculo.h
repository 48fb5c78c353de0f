#pragma once
// TGestorCalculo: one solver run (executable, case file, optional output file). It starts the
// solver as a child process with an argument list, drains its console output, polls its end,
// listens to its message channel, shows the run's state in its row of the run-control window,
// and follows the result curves the user chose to monitor.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <deque>
#include <exception>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/types.h>
#include <vector>

#include "model/Curva.h"
#include "runs/DecodificadorMensajes.h"
#include "runs/LectorResMonitorizados.h"

class QIODevice;
class QMdiArea;
class QTimer;
class QTreeWidgetItem;
class QWidget;
class TCanalMensajes;
class TCustodio;
class TProcesoHijo;
namespace gruposejecucion {
class TArranque;
}
class TfrmControlEjecuciones;
class TfrmGrafVectorResults;

// One set of monitored results: the result file, its column names and the curves that follow
// two of its columns (each owned by its graph window).
struct stResMonitorizados {
    std::string Fichero;
    std::vector<QWidget*> Ventanas;
    std::vector<TCurva*> Curvas;
    std::vector<std::string> Columnas;
};

class TGestorCalculo : public QObject, public TMonitorCurvas, public TReceptorMensajes {
    Q_OBJECT
public:
    // State pictures of the run's row.
    enum TImagen { kSinLanzar = 0, kCompleto = 1, kIncompleto = 2, kCalculando = 3, kPendiente = 4, kSinMensajes = 5 };
    // Priority classes of the priority commands.
    static constexpr int kTiempoReal = 256, kAlta = 128, kSobreNormal = 32768, kNormal = 32,
                         kBajoNormal = 16384, kBaja = 64;
    static constexpr int kIntervaloFin = 10000;
    // The observations of a run the user stopped.
    static constexpr int kMensajeDetenida = 30680;
    // The console's notes of connections refused for the descriptor budget (the first, in two
    // parts around the budget, and how many in all), and the failed start's interpreter line.
    static constexpr int kMensajeRechazo = 30700;
    static constexpr int kMensajeRechazos = 30702;
    static constexpr int kMensajeInterprete = 30703;
    // The console's notes at a run's end: how many processes its solver started were ended with
    // it; how many connections to it were refused as not the run's, never taken, or closed with
    // messages unread; and the start's note of a guardian that could not be started.
    static constexpr int kMensajeTerminados = 30900;
    static constexpr int kMensajeAjenas = 30901;
    static constexpr int kMensajeSinTomar = 31200;
    static constexpr int kMensajeSinLeer = 31201;
    static constexpr int kMensajeGuardian = 31202;
    // The console's notes of the run's holder: it could not be started (the run is held by its
    // session and mark alone), it was ended from outside the program (what the session and mark
    // still found was ended), or it was found stopped from outside and let go on.
    static constexpr int kMensajeSinCustodio = 31700;
    static constexpr int kMensajeCustodioPerdido = 31701;
    static constexpr int kMensajeCustodioDetenido = 31702;
    // One of the holder's two processes was ended from outside the program, and the other ended
    // the run's processes (how many follows).
    static constexpr int kMensajeMitadPerdida = 32154;
    // The observations of a run whose solver said the calculation is over and still runs; of a
    // run whose processes are being ended; and what follows a run's end text when processes of
    // the run still run (the holders may not signal them, or the program stopped waiting for
    // their end), with the console's note of how many.
    static constexpr int kMensajeSigueSolver = 32150;
    static constexpr int kMensajeTerminando = 32151;
    static constexpr int kMensajeQuedan = 32152;
    static constexpr int kMensajeQuedanConsola = 32153;
    // A start whose holder did not answer in time (the row: two parts around the seconds), and
    // the console's note of a start that failed so; what follows the count of the processes
    // ended once both holders were lost when none of them is left; and the console's note, and
    // the row's words, of a solver still running after its end message that Stop ended.
    static constexpr int kMensajeSinRespuesta = 33000;
    static constexpr int kMensajeArranqueFallido = 33002;
    static constexpr int kMensajeNingunoQueda = 33003;
    static constexpr int kMensajeSolverTerminado = 33004;
    static constexpr int kMensajeSolverDetenido = 33005;
    // A start whose child had not run its program within its limit (the row: two parts around
    // the seconds).
    static constexpr int kMensajeSinEjecutar = 33700;
    // Why a start, or another judgement of a run's files (the new-run dialog's, a loaded group
    // file's), failed on an exception: there was not memory enough for it (a case file too
    // large, read for the files it names), or an error of no known kind
    // (salidaejecucion::MotivoExcepcion).
    static constexpr int kMensajeSinMemoria = 34700;
    static constexpr int kMensajeErrorDesconocido = 34701;
    // What the console keeps in memory: the last chunks that hold at least the last
    // kLineasConsola lines, within kBytesConsola bytes; the output file holds it all.
    static constexpr std::size_t kLineasConsola = 10000;
    static constexpr std::size_t kBytesConsola = std::size_t(2) << 20;
    // The pane shows a line longer than this many characters on several lines (a text pane
    // takes time that grows with the square of a line's length to lay it out).
    static constexpr int kAnchoConsola = 1000;
    // The most the pane takes in at once while the solver floods it.
    static constexpr std::size_t kTrozoPanel = 32768;

    TGestorCalculo(const std::string& ficheroExe, const std::string& ficheroDatos, QWidget* propietario,
                   TfrmControlEjecuciones* ventana, QTreeWidgetItem* item, const std::string& ficheroSalida,
                   int intervaloFinMs = kIntervaloFin);
    ~TGestorCalculo() override;

    // The results files the solver writes beside its case and the program reads: the mean and
    // the instantaneous.
    static constexpr const char* kSufijosResultados[] = {"MED.DAT", "INS.DAT"};
    // The result file next to a case: its final ".VETRA" (any case), else its last extension,
    // replaced by the suffix ("MED.DAT", "INS.DAT", ".PCS").
    static std::string NombreDerivado(const std::string& caso, const std::string& sufijo);
    // The nice value that stands for a priority class.
    static int NiceDePrioridad(int clase);
    // Gives every thread of a process a nice value; false when the system refuses. The tests
    // put a refusing one in its place.
    using TFijarPrioridad = std::function<bool(pid_t proceso, int nice)>;
    static TFijarPrioridad FijarPrioridadSistema;
    static bool FijarPrioridadProceso(pid_t proceso, int nice);
    // The observations of a run whose process ended: "Process completed", with the signal that
    // ended it or its exit status when that was not 0.
    static std::string TextoFinProceso(bool senal, int codigo);
    // How long one picture of the screen lasts, in milliseconds.
    static int IntervaloPantallaMs();
    // Called during a start once the solver runs and before its run is remembered, with the
    // signals the program takes held back; the tests make a signal come there, or an exception.
    static std::function<void(pid_t sesion)> AntesDeRecordar;

    void Lanzar();
    // A start is under way somewhere (its holder's word awaited while the window goes on).
    static bool Arrancando() { return arranques_ > 0; }
    // Stopped by the user: the observations say so.
    void Detener();
    // Stopped by the program for an error: the observations (and their tooltip) hold its text.
    void DetenerPorError(const std::string& error);
    void LeerSalidaConsola() override;
    void ComprobarFinProceso();
    void FinalizarCalculo() override;
    // The solver's end message: the messages the run's other connections already hold are read
    // first, in the bounded turns of a process's end, and then the run ends.
    void FinAnunciado() override;
    void AsignarPendiente(bool pendiente);
    void AsignarPrioridad(int clase);
    bool EstaCalculando() const { return !Parado; }
    // The run has ended (its solver said the calculation is over) and its solver's process still
    // runs: Stop ends it.
    bool SolverEnMarcha() const;
    // True while the end check polls the run's process.
    bool ComprobandoFin() const;
    bool TieneCurvasMonitorizadas() const;

    // Messages of the channel.
    void MarcarMensajeRecibido() override { MensajeRecibido = true; }
    void MostrarProgreso(double porcentaje) override;
    void MostrarProgreso(double porcentaje, std::time_t ahora);
    void MostrarMensaje(const std::string& texto) override;
    // Applies one message as if it came on the given connection of the channel (used by the
    // channel and the tests). A message for a run that ended or was stopped is dropped.
    bool AplicarMensaje(const std::string& mensaje, unsigned long conexion = 0);
    // While a batch of messages is applied, the row's texts wait and are shown once it ends,
    // at most at the screen's rate.
    void ComenzarLote();
    void TerminarLote();
    // Shows the row's waiting texts now.
    void MostrarTextosPendientes();
    // The console drain over any source of the solver's output (the process, or the bytes of
    // the fuzzing harness). It reads chunks while bytes wait, for a short time at most unless
    // entera; the process's are then read on at the next turn of the event loop. Each chunk
    // goes on to the output file as it comes.
    void LeerSalidaConsola(QIODevice& origen, bool entera = false);
    // The console's kept text as the pane shows it (UTF-8 where valid, else Latin-1), or its
    // last lines within maximo bytes; from then on the pane receives what follows
    // (MostrarConsola).
    QString TextoConsola(std::size_t maximo = std::string::npos);
    // Hands the console's new text to the pane now, a character still incomplete apart while
    // the run goes on; the drains ask for it at most at the screen's rate.
    void MostrarConsola();
    // The text with a line break put after every kAnchoConsola characters of a line; columna:
    // the characters of the line the text goes on (updated).
    static QString PartirLineas(const QString& texto, int& columna);

    // Live monitoring of the result files.
    void LeerCabeceraResMedios() override;
    void LeerCabeceraResInstant() override;
    // Asks for the mean file's new rows; they are read at the next turns of the event loop,
    // once however many times it is asked meanwhile, a bounded part a turn.
    void ActualizarResMedios() override;
    // The run's process ended; entero: by itself, so the result files are whole and their
    // last lines count without a line break (the last row is then read).
    void FinEscrituraResultados(bool entero);
    // The bounds of one turn of reading the mean file (TLectorResMonitorizados::AsignarLimites).
    void AsignarLimitesLectura(std::size_t bytes, std::size_t puntos);
    // A reading of the mean file waits for its next turn.
    bool LeyendoResMedios() const;
    // How many turns have read the mean file.
    int TurnosResMedios() const { return turnosMedios_; }
    static int BuscarColumna(const std::vector<std::string>& nombres, const std::string& nombre);
    void ActualizarVentanasGraficas();
    // Redraws the mean set's graph windows, at most at the screen's rate and leaving the event
    // loop at least as long as the last redraw took; RedibujarGraficas does it now.
    void PedirRedibujoGraficas();
    void RedibujarGraficas();
    void MostrarCurvasMonitorizadas();
    void BorrarCurvaMonitorizada(TCurva* curva) override;
    // The monitored curve of either set that is at this address, or null when none is: a list
    // that names curves by their address looks them up here before it touches one, so that an
    // address whose curve is gone is never followed.
    TCurva* CurvaMonitorizada(const void* clave) const;

    // The dialog in which the user chooses curves of the mean or instantaneous result file to
    // monitor; does nothing while the file's column names are unknown. New graph windows join
    // area.
    void DefinirResMediosMonitorizados(QMdiArea* area);
    void DefinirResInstantMonitorizados(QMdiArea* area);
    // Mean curves just added to the run show at once what its mean file holds (unless the run
    // goes on and its solver has not yet announced that file: it may still be the last run's).
    void CurvasAnadidas();

    // The monitoring file: the graph windows and curves of both sets. Loading adds to the run's
    // curves; new graph windows join area. A file that cannot be read whole loads nothing and
    // makes no window: false, after the box that says so.
    void GuardarMonitorizacion(const std::string& fichero);
    bool CargarMonitorizacion(const std::string& fichero, QMdiArea* area);
    // The most graph windows a monitoring file may make, and the reason given for a file that
    // announces more (after their number). The document area's own work for each window it takes
    // grows with the windows it already holds (300 windows load in seconds, 1,000 in tens of
    // seconds): far more windows than a run's results need would freeze the program instead.
    static constexpr std::int32_t kMaximoVentanasMonitorizacion = 100;
    static constexpr int kMensajeDemasiadasVentanas = 31859;
    // What the box says of such a file, which is not damaged.
    static constexpr int kMensajeNoSeCarga = 32000;
    // A save refused for a curve whose path holds a control character, or a text that would not
    // read back as written.
    static constexpr int kMensajeRutaConControl = 33603;
    static constexpr int kMensajeNoSeRelee = 31861;

    const std::string& FicheroExe() const { return ficheroExe_; }
    const std::string& FicheroDatos() const { return ficheroDatos_; }
    const std::string& FicheroSalida() const { return ficheroSalida_; }
    bool Pendiente() const { return pendiente_; }
    int Prioridad() const { return prioridad_; }
    int UltimoPorcentaje() const { return ultimoPorcentaje_; }
    bool HaRecibidoMensaje() const { return MensajeRecibido; }
    // How many connections to the current start were refused for the runs' descriptor budget.
    unsigned long ConexionesRechazadas() const;
    // The console's last chunks (see kLineasConsola), each as read, with the program's notes
    // (a connection refused) between them.
    const std::deque<std::string>& SalidaConsola() const { return salidaConsola_; }
    int Imagen() const { return imagen_; }
    QTreeWidgetItem* Item() const { return item_; }
    // How many times the system was asked to change the child's priority.
    int LlamadasPrioridad() const { return llamadasPrioridad_; }
    // How many bytes of the mean file the last update read.
    std::size_t BytesLeidosMedios() const { return lectorMedios_.BytesLeidos(); }
    // The path of the current start's message socket ("" when none).
    std::string RutaCanal() const;
    // The solver's process id (0 when none was started).
    qint64 PidHijo() const;
    // The process ids of the start's holder, the outer and the inner one (0 when it has none).
    qint64 PidCustodio() const;
    qint64 PidCustodioInterno() const;

    stResMonitorizados ResMediosMonitorizados;
    stResMonitorizados ResInstantMonitorizados;
    std::time_t HoraComienzo = 0;

private:
    void PonerImagen(int imagen);
    void PonerTexto(int columna, const std::string& texto);
    void PonerTextoQ(int columna, const QString& texto);
    void PonerCelda(int columna, const QString& texto);
    bool FijarPrioridadHijo(int clase);
    // Starts the solver with the case path as its one argument, both as the file system's bytes,
    // as the leader of a session (and process group) of its own, with the run's mark, under the
    // run's holder. Returns why it could not, in the system's words ("" when it started);
    // guardian: why the runs' guardian cannot keep the run; custodio: why the holder could not
    // be started (the solver is then started alone).
    std::string ArrancarProceso(std::string& guardian, std::string& custodio);
    // Starts the holder, which starts the solver; "" when the solver runs, else why not.
    // custodio: why the holder itself could not be started ("" and nothing started then).
    std::string ArrancarConCustodio(const std::string& programa, gruposejecucion::TArranque& arranque,
                                    std::string& custodio);
    // Starts the child process from argumentosHijo_ and entornoHijo_ and waits, a bounded time,
    // for it to run its program; enlace: the holder's end of its link (-1: the child is the
    // solver). Gives why not ("" when it runs); sinEjecutar_ when it had not in time.
    std::string ArrancarHijo(const sigset_t& mascara, int enlace);
    // Hands the start's processes (the solver, whether it still runs or has ended, and whatever
    // the run started) to their ending (TCierreEjecucion), which goes on without holding the
    // window: the holders end their descendants, then the second net ends the processes of the
    // run's session and those that carry its mark wherever the holders could not. With
    // observaciones, the row says that the processes are being ended, then observaciones (and
    // what was left, if anything), and the console nota (when there is one) and how many were
    // ended; without them (a new start, the row's deletion) nothing is said.
    void TerminarProcesos(const std::optional<QString>& observaciones, const std::string& nota = {});
    // How the ending went, told once it is over (or once the program stopped waiting for it).
    void ProcesosTerminados(const QString& observaciones, const std::string& nota, std::size_t terminados,
                            std::size_t quedan, bool perdido, bool perdidos);
    // A run that has ended: the solver that still runs after its end message is ended, and the
    // run keeps how it ended (its state, its end time); a queued one leaves the queue.
    void AcabarSolverRezagado();
    // The solver's process has ended (or its holder was lost, which ended it).
    bool SolverAcabado() const;
    // How it ended: by a signal (its number) or by itself (its exit status). Under a holder, as
    // the holder said; from a holder lost, how the holder ended.
    struct stFinSolver {
        bool senal = false;
        int codigo = 0;
    };
    stFinSolver FinSolver() const;
    // Both holders were ended from outside the program: the run ends now.
    void CustodioPerdido();
    // The outer holder's process ended: asked to, or ended from outside the program (the inner
    // one then ends the run, and says so).
    void CustodioTerminado();
    // Ends a start that could not be made: the run stops and its row says why. contar: the
    // start's holder was started and did not answer (or was lost before it did), so what it
    // started is ended with the row saying what is left of it, as a run's end does.
    void ArranqueImposible(const QString& motivo, bool contar = false);
    // The two halves of a start: everything up to the solver running, false when the start was
    // refused or failed (and ended so); then what a start that is sure does.
    bool Arrancar(std::string& guardian, std::string& custodio);
    void EnMarcha(const std::string& guardian, const std::string& custodio);
    // Ends a start that an exception broke off before its solver was sure, as ArranqueImposible
    // does, with the exception's reason; what it had started is ended.
    void ArranqueInterrumpido(const std::exception_ptr& excepcion);
    // Why a start failed whose holder did not answer in time, and one whose child had not run
    // its program in time.
    static std::string MotivoSinRespuesta();
    static std::string MotivoSinEjecutar();
    // Stops a running run; its observations then read observaciones.
    void Parar(const std::string& observaciones);
    // A line of the program's own in the console (not in the output file, which holds the
    // solver's output alone).
    void NotaConsola(const std::string& texto);
    // A connection to the run was refused for the descriptor budget: the console says so at the
    // first, and how many in all when the run ends.
    void ConexionRechazada();
    // The console's notes once the run's channel is closed: the connections refused for the
    // budget, and those dropped unheard.
    void ResumirConexiones();
    // Ends the start's processes, saying nothing (TerminarProcesos).
    void CerrarProceso();
    // One turn of reading what the connections hold after the solver's end message; once
    // nothing more waits, the run ends.
    void LeerAntesDelFin();
    void DrenarConsola(bool entera);
    // A chunk of the console; the solver's go on to the output file too.
    void TomarTrozo(const std::string& texto, bool delSolver = true);
    void GuardarTrozo(const std::string& texto);
    // The start is sure: its outlet file, opened before the solver started, is emptied and takes
    // what came meanwhile.
    void SalidaLista();
    // Writing the outlet file failed: nothing more goes into it, and a box says so.
    void FalloSalida(const std::string& error);
    void CerrarFicheroSalida();
    // The run is over (its processes ended, or it was stopped): the output file holds the whole
    // console and is closed, so that a finished row holds no descriptor of it; until the next
    // start, nothing more goes into it.
    void AcabarSalida();
    void PedirConsola();
    // False when an error stopped the reading (and was shown).
    bool LeerCabecera(stResMonitorizados& set, int mensajeFichero);
    void LeerResMedios();
    // A monitoring error: a running run stops, and the box shows the error.
    void FalloMonitorizacion(const std::string& texto);
    void AvisarColumnaPerdida(const TCurva* curva, const std::string& nombre, bool formaX, int mensajeFichero);
    void ErrorMonitorizacion(const std::string& texto);
    void ConservarResultados(stResMonitorizados& set, bool tabulado);
    // Adds a curve of a monitoring file to the set and to the window its number (within
    // ventanas) names, unless the user keeps it out; ventanas may have lost windows meanwhile.
    // The window's picture is not updated: the window it went to is returned (none when it was
    // kept out), for the load to update each window once after its last curve.
    TfrmGrafVectorResults* CargarCurva(stResMonitorizados& set, int columnaX, int columnaY, const std::string& x, const std::string& y,
                     int eje, int color, int tipo, int numeroVentana,
                     const std::vector<QPointer<TfrmGrafVectorResults>>& ventanas, bool instantaneo);
    void DefinirResMonitorizados(stResMonitorizados& set, QMdiArea* area);
    void QuitarVentanasVacias(const std::vector<QPointer<TfrmGrafVectorResults>>& ventanas);

    std::string ficheroExe_, ficheroDatos_, ficheroSalida_;
    QWidget* propietario_;
    TfrmControlEjecuciones* ventana_;
    QTreeWidgetItem* item_;
    std::deque<std::string> salidaConsola_;
    std::size_t bytesConsola_ = 0, lineasConsola_ = 0;
    // Bytes read that the console pane has not shown yet; when they are too many, the pane
    // takes the kept text whole instead (rehacerConsola_).
    std::string porMostrar_;
    bool rehacerConsola_ = false;
    std::size_t mostradoDesdeRehacer_ = 0;
    int columnaConsola_ = 0;
    // The pane shows only the console's newest text (a flood of output goes on).
    bool panelParcial_ = false;
    qint64 duracionConsola_ = 0;
    QTimer* refrescoConsola_;
    QElapsedTimer ultimoRefrescoConsola_;
    QTimer* continuarConsola_;
    // The output file, opened for appending by the start before its solver runs; -1 when none.
    int ficheroSalidaFd_ = -1;
    // Until the start is sure, the file keeps the last start's console and what comes waits.
    bool salidaLista_ = true;
    std::string salidaEnEspera_;
    bool salidaFallida_ = false;
    bool salidaAcabada_ = false;
    // The mean file is this start's: its solver announced its header or its rows.
    bool mediosDeEstaEjecucion_ = false;
    // The solver of the last start may still be writing the result files (until its process
    // ends by itself): their last lines wait for a line break.
    bool resultadosAbiertos_ = false;
    int turnosMedios_ = 0;
    QTimer* continuarMedios_;
    // The child process: the run's holder, or the solver itself when it has none.
    TProcesoHijo* proceso_ = nullptr;
    TCustodio* custodio_ = nullptr;
    pid_t solver_ = 0;
    QTimer* temporizador_;
    TCanalMensajes* canal_;
    std::unique_ptr<TDecodificadorMensajes> decodificador_;
    int prioridad_ = 0;
    bool Parado = true;
    bool pendiente_ = false;
    bool leyendoSalida_ = false;
    bool actualizandoVentanas_ = false;
    bool MensajeRecibido = false;
    // The solver of the run that ends failed: it ended by a signal or with an exit code other
    // than 0.
    bool solverFallido_ = false;
    int ultimoPorcentaje_ = 0;
    int imagen_ = kSinLanzar;
    int llamadasPrioridad_ = 0;
    // Counts the starts: an ending that tells of an older start's processes leaves the row alone.
    unsigned long inicios_ = 0;
    // The observations still say that the channel waits for the solver's data.
    bool esperaDatos_ = false;
    // The session of the current start (its leader's id), remembered until it is ended, and the
    // mark every process of the start carries: its channel variable's entry in the environment.
    pid_t sesion_ = 0;
    std::string marca_;
    // The mark went to a process that was started (the holder, which hands it to the solver, or
    // the solver alone): the start's ending looks for it.
    bool marcaDada_ = false;
    // A start is under way (its holder's word awaited while the window goes on): this run's,
    // and how many in all.
    bool arrancando_ = false;
    static inline int arranques_ = 0;
    // The start's child had not run its program within its limit.
    bool sinEjecutar_ = false;
    // The observations of a run that ended while its solver runs on, before the note that says
    // so: what the row says again once Stop has ended that solver.
    QString observacionesFin_;
    // The process ended while a batch of messages was being applied: its end waits for the
    // batch's end.
    bool finPendiente_ = false;
    // The solver said the calculation is over: the run reads what its connections still hold
    // (a turn at each pass of continuarFin_) and then ends.
    bool finAnunciado_ = false;
    QTimer* continuarFin_;
    TLectorResMonitorizados lectorMedios_;
    // The row's texts that wait for the end of a batch or for the next screen refresh.
    bool enLote_ = false;
    std::array<std::optional<QString>, 6> textosPendientes_;
    QTimer* refrescoFila_;
    QElapsedTimer ultimoRefrescoFila_;
    QTimer* refrescoGraficas_;
    QElapsedTimer ultimoRedibujo_;
    qint64 duracionRedibujo_ = 0;
    // Connections to the current start refused for the descriptor budget.
    unsigned long rechazadas_ = 0;
    // The child's argument list and environment as bytes, made before it starts.
    std::vector<std::string> argumentosHijo_, entornoHijo_;
    std::vector<char*> argvHijo_, envpHijo_;
};
