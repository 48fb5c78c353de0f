#pragma once
// TfrmControlEjecuciones: the run-control window. Each row of its run list is one solver run
// (TGestorCalculo, owned by the row); the user adds, starts, stops, queues, reorders and
// prioritises runs, reads a run's console and sees the curves it monitors. Several windows can
// be open, each with its own runs and queue.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TGestorCalculo;

class TfrmControlEjecuciones : public QWidget {
    Q_OBJECT
public:
    // Columns of the run list.
    enum { kColExe, kColDatos, kColSalida, kColComienzo, kColFin, kColObservaciones };
    // The refusal to close while runs are running.
    static constexpr int kMensajeCierreRechazado = 30681;
    // The desktop's opener ended with an error.
    static constexpr int kMensajeAbridorFallido = 30683;

    TfrmControlEjecuciones(QWidget* propietario, std::string* ficheroExe, int intervaloFinMs = 10000);
    ~TfrmControlEjecuciones() override;

    // How many run-control windows were created since the program started.
    static int VentanasCreadas();
    // The run-control windows open now, in the order they were created.
    static const std::vector<TfrmControlEjecuciones*>& Abiertas();

    void AddEjecucion(const std::string& exe, const std::string& datos, const std::string& salida);
    void AddEjecucionYLanzar(const std::string& exe, const std::string& datos, const std::string& salida);
    void CargarFicheroGrupo(const std::string& fichero);
    void LanzarSiguientePendiente();
    // The queues that could not go on while a start was under way go on (at the next turn).
    static void ReanudarColas();
    // Quitting: from now on no run is started; every run of the open windows that runs, waits in
    // a queue or whose solver goes on after its end is stopped; and the program waits until their
    // processes have ended, at most limiteMs, the windows answering meanwhile (user input aside).
    // False when some had not ended by then.
    static bool DetenerTodasAlSalir(int limiteMs);

    int Filas() const;
    TGestorCalculo* Gestor(int fila) const;
    TGestorCalculo* Seleccionado() const;
    void Seleccionar(int fila);

    // Commands.
    void cmdAddNuevaEjecucionClick();
    void cmdEjecutarClick();
    void cmdPararTodoClick();
    void cmdLeerLoteClick();
    void cmdSalvarLoteClick();
    void mnuComenzarCalculoClick();
    void mnuDetenerCalculoClick();
    void mnuEliminarCalculoClick();
    void mnuAddToCalculosPendientesClick();
    void mnuVisualizarFichSalidaClick();
    void mnuAdelantarPosicionClick();
    void mnuRetrasarPosicionClick();
    void mnuColocarPrimerLugarClick();
    void mnuColocarUltimoLugarClick();
    void mnuDefinirOrdenClick();
    void AsignarPrioridadSeleccionado(int clase);
    void mnuMonitorizarResMediosClick();
    void mnuMonitorizarResInstantClick();
    void mnuAbrirProyectoVETRAClick();
    void mnuAbrirProyectoPCSClick();
    void mnuCargarConfigCurvasMonitorizadasClick();
    void mnuSalvarConfigCurvasMonitorizadasClick();
    // The frame's area the window sits in, where graph windows of its runs go.
    QMdiArea* AreaVentanas() const;
    void PopupMenu1Popup();
    void ListView1Click();
    // The clicked monitored curve's row becomes the selected one in its graph window's curve
    // list, and that window comes forward.
    void lvGrafMonitorizadasClick(QTreeWidgetItem* item);
    // False (and the refusal shown) while a run is running.
    bool FormCloseQuery();
    // True while a run of the window is running.
    bool AlgunoCalculando() const;

    // What the runs show in the window. The console pane shows the selected run's console.
    bool MuestraConsola(const TGestorCalculo* gestor) const;
    void VaciarConsola(const TGestorCalculo* gestor);
    void AnadirConsola(const TGestorCalculo* gestor, const QString& texto);
    void PonerConsola(const TGestorCalculo* gestor, const QString& texto);
    // The run's monitored curves changed: the list shows them again when the run is the
    // selected one, or when no run is.
    void MostrarCurvas(TGestorCalculo* gestor);
    // The list of monitored curves shows the selected run's (none when no run is selected). It
    // is made again whenever a row, a curve or a graph window goes, and when the selection
    // changes.
    void MostrarCurvasSeleccionado();

    // The desktop's program that opens a file with the program for its kind (View outlet
    // file), and how many it still runs.
    static std::string AbridorEscritorio;
    static int AbridoresEnMarcha();
    // Opens a project or a solver case file in a new desk of the main window, which sets it;
    // without it the open-project entries stay disabled.
    std::function<void(const std::string& fichero)> AbrirProyecto;

    QToolButton *cmdAddNuevaEjecucion, *cmdEjecutar, *cmdLeerLote, *cmdSalvarLote, *cmdPararTodo;
    QTreeWidget* ListView1;
    QTreeWidget* lvGrafMonitorizadas;
    QPlainTextEdit* mmSalidaEjec;
    QMenu* PopupMenu1;
    QMenu* mnuDefinirOrden;
    QMenu* mnuEstablecerPrioridad;
    QAction *mnuEliminarCalculo, *mnuComenzarCalculo, *mnuDetenerCalculo, *mnuAddToCalculosPendientes,
        *mnuMonitorizarResMedios, *mnuVisualizarFichSalida, *mnuMonitorizarResInstant, *mnuAdelantarPosicion,
        *mnuRetrasarPosicion, *mnuColocarPrimerLugar, *mnuColocarUltimoLugar, *mnuPrioridadTiempoReal,
        *mnuPrioridadAlta, *mnuPrioridadArribaDeLoNormal, *mnuPrioridadNormal, *mnuPrioridadDebajoDeLoNormal,
        *mnuPrioridadBaja, *mnuAbrirProyectoVETRA, *mnuAbrirProyectoPCS, *mnuSalvarConfigCurvasMonitorizadas,
        *mnuCargarConfigCurvasMonitorizadas;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CrearControles();
    void CrearMenu();
    QTreeWidgetItem* NuevaFila(int posicion, const std::string& exe, const std::string& datos,
                               const std::string& salida);
    void BorrarFila(int fila);
    void MostrarCurvasDe(TGestorCalculo* gestor);
    // Rebuilds the selected run at another place, idle and without monitored curves.
    void MoverSeleccionado(int destino);
    // Widths of the run list's columns: the times and the progress text whole, the paths
    // sharing the rest of the window's width (in equal thirds until the window is shown, then in
    // the shares they have).
    void AjustarColumnas();
    // Puts the radio mark of the priority menu on the selected run's priority.
    void MarcarPrioridad();
    // The selected run's file that an open-project entry opens, when it exists ("" otherwise).
    std::string FicheroProyecto(bool pcs) const;
    void ActualizarBotones();
    // Opens the file with the desktop's opener; a box says so when there is none or it fails.
    static void AbrirConEscritorio(const std::string& fichero);

    QWidget* propietario_;
    std::string* ficheroExe_;
    bool mostrada_ = false;
    int intervaloFinMs_;
};
