#pragma once
// TfrmPrincipal: the main window, a multiple-document frame with the menus, the two tool
// bars and the element palette. It owns the program-wide settings (kept in the settings
// store), the recent-projects list, and opens one desk per project.
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/InstanceMark.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTabWidget;
class QToolBar;
class QToolButton;
class TfrmBibliotecaAplicacion;
class TfrmCustomObjects;
class TfrmControlEjecuciones;
class TfrmDesk;

namespace platform {
struct HintInfo;
}

class TfrmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmPrincipal(QWidget* owner = nullptr);
    ~TfrmPrincipal() override;

    // How many recent projects the File menu lists.
    static constexpr int kNumRecientes = 4;
    // Settings key in the settings store.
    static constexpr const char* kClaveRegistro = "Software\\Vetra preprocessing";

    // Controls of the window.
    QWidget* pnlPrincipal;
    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QTabWidget* pcTools;
    QMdiArea* mdiArea;
    QToolButton *cmdNuevoProyecto, *cmdAbrirProyecto, *cmdGuardarArchivoPreproceso, *cmdVerCustomObjects,
        *cmdEjecutar, *cmdVerControlEjecuciones, *cmdMostrarHints, *cmdMostrarVentanaGrafica;
    QToolButton *cmdZoomMas, *cmdZoomMenos, *cmdDeshacer;
    QMenu *mnuArchivo, *mnuVer, *mnuVentana, *mnuAyuda, *mnuGuardarProyecto;
    QAction *mnuNuevoProyecto, *mnuAbrirProyecto, *mnuCerrarProyecto, *mnuGuardarArchivoPreproceso1,
        *mnuGuardarArchivoDatos1, *mnuGuardarAmbosArchivos, *mnuArchivoVETRABeta, *mnuExportarVistaActual,
        *mnuCrearEstudioParametrico, *mnuAbrirArchivoResInstant, *mnuAbrirArchivoResEspacioTemporales,
        *mnuGestionResDominioFrecuencia, *mnuProyecto1, *mnuProyecto2, *mnuProyecto3, *mnuProyecto4, *N6,
        *mnuSalir;
    QAction *mnuVerCustomObjectsManager, *mnuVerControlEjecuciones, *mnuVerPanelPrincipal, *mnuVerConexiones,
        *mnuBibliotecaAplicacion, *mnuDefinirEntorno, *mnuDefinirVariablesEntorno;
    QAction *mnuCascada, *mnuMosaico, *mnuAyudaOnline, *mnuNotificarBug, *mnuAcercaDe;
    // Palette buttons by tool code.
    std::map<std::int16_t, QToolButton*> BotonesHerramienta;
    // Shows how far a project being read has got.
    QProgressBar* ProgressBar1 = nullptr;

    // Settings and state.
    TfrmCustomObjects* frmCustomObjects = nullptr;
    TfrmBibliotecaAplicacion* frmBibliotecaAplicacion = nullptr;
    std::string FicheroCopyPaste;
    // The path of a file of this run alone in the per-user folder (an undo snapshot): a later
    // start removes it once this run is gone, however it ended.
    std::string FicheroPropio(const std::string& nombre) const;
    std::deque<std::string> ProyectosRecientes;
    bool GridActivo = true;
    platform::TColor ColorFondo = 16777215;
    platform::TColor ColorGrid = 12632256;
    std::int32_t DistanciaGrid = 10;
    bool IsLittle = false;
    bool VerConexiones = true;
    std::string FicheroExeVETRA;

    // The command-line arguments that FormShow handles (the program's name excluded).
    std::vector<std::string> Argumentos;

    // Runs once when the window is first shown: the splash, then the command line.
    void FormShow();
    // Writes the settings; the window is closing.
    void FormClose();
    void MostrarHint(std::string& hint, bool& puedeMostrar, platform::HintInfo& info);
    // Puts a project or case file that was just opened or written at the top of the recent
    // list, which is read from the settings first and written back at once.
    void ActualizarProyectosRecientes(const std::string& nombre);
    // The recent list as the settings hold it now.
    void LeerProyectosRecientes();
    // A short note in the status bar, such as the path of a file just written.
    void MostrarEstado(const QString& texto);
    // Opens the program's guide (the README beside the program).
    void AbrirGuia();
    void mnuArchivoClick();
    void mnuVerClick();
    void mnuProyecto1Click(QAction* entrada);
    void mnuVentanaClick();
    void mnuExportarVistaActualClick();
    void MostrarEjecucionesEnMarcha() {}

    void SeleccionarHerramienta(std::int16_t codigo);
    // The desk of the active child window, or nullptr.
    TfrmDesk* DeskActivo() const;
    std::vector<TfrmDesk*> Desks() const;

    void mnuNuevoProyectoClick();
    void mnuAbrirProyectoClick();
    void mnuGuardarArchivoPreproceso1Click();
    void mnuGuardarArchivoDatos1Click();
    void mnuGuardarAmbosArchivosClick();
    void cmdDeshacerClick();
    void mnuCerrarProyectoClick();
    void mnuSalirClick();
    void mnuVerPanelPrincipalClick();
    void mnuVerConexionesClick();
    void mnuCascadaClick();
    void mnuMosaicoClick();
    void cmdMostrarHintsClick();
    // Solver runs: a new run-control window (View command and its tool button, each use opens
    // another), and the run command, which writes the active desk's case file when it is
    // missing or the project changed and runs it in a new run-control window.
    void mnuVerControlEjecucionesClick();
    void cmdEjecutarClick();
    TfrmControlEjecuciones* NuevoControlEjecuciones();
    // Quitting while solver runs are running asks first: true when none runs, or when the user
    // chose to stop them all (every process of each run ends, which the program waits for,
    // saying so in its status bar); false keeps everything.
    bool DetenerEjecucionesAlSalir();
    // The status bar's text while quitting waits for the runs' processes to end.
    static constexpr int kMensajeTerminandoEjecuciones = 32155;
    // Opens a run's case file (imported) or project in a new desk and puts it first in the
    // recent projects.
    void AbrirFicheroDeEjecucion(const std::string& fichero);
    // File > "Create parametric study": the study window of the active desk.
    void mnuCrearEstudioParametricoClick();
    // The graph-window chooser; the window chosen (open or new) is shown.
    void cmdMostrarVentanaGraficaClick();
    // Result files chosen by the user, opened in a new results viewer.
    void mnuAbrirArchivoResInstantClick();
    // An instantaneous result file chosen by the user (the first, when several were chosen),
    // opened in a new frequency-domain viewer.
    void mnuGestionResDominioFrecuenciaClick();
    // The space-time results of a file chosen by the user, shown on the active desk.
    void mnuAbrirArchivoResEspacioTemporalesClick();
    void mnuAyudaOnlineClick();
    void mnuNotificarBugClick();
    void cmdZoomMasClick();
    // Environment commands: the desks' grid and colours (every desk redraws when accepted),
    // the solver's executable, the about window.
    void mnuDefinirEntornoClick();
    void mnuDefinirVariablesEntornoClick();
    void mnuAcercaDeClick();
    // The object library: shown by the View command; refilled (created hidden at first use)
    // after a desk stored an object.
    void mnuVerCustomObjectsManagerClick();
    void ActualizarBibliotecaObjetos();
    // The object inspector: shown by the View command for the active desk; given a desk
    // (created hidden at first use) when that desk is activated, after its snapshots and
    // after its undo.
    void mnuBibliotecaAplicacionClick();
    void ActualizarBibliotecaAplicacion(TfrmDesk* desk);
    // Seeds the C library's random numbers with the time.
    static void InicializarAleatorio();
    void cmdZoomMenosClick();
    void pcToolsChange();
    void cmdHerramientaClick(std::int16_t codigo);

    // Adds a desk as a child window of the frame and shows it.
    void MostrarDesk(TfrmDesk* desk);
    // Opens a project or case file on a new desk and shows it; false, with no window, when the
    // project was refused.
    bool AbrirDesk(const std::string& fichero);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CrearControles();
    void CrearMenus();
    void CrearAtajos();
    void CrearEntradasRecientes(QMenu* menu);
    // A caption from the message table, with "..." when the entry opens a dialog.
    static QString Texto(int mensaje, bool puntos = false);
    void CrearPaleta();
    void LeerConfiguracion();
    void AbrirFicheroArgumento(const std::string& argumento);
    void DeskActivado(QMdiSubWindow* ventana);
    TfrmCustomObjects* BibliotecaObjetos();
    TfrmBibliotecaAplicacion* BibliotecaAplicacion(TfrmDesk* desk);
    // Removes the undo snapshots of earlier versions, named by a number alone.
    static void BorrarInstantaneasAntiguas();

    bool mostrado_ = false;
    TfrmDesk* deskActivo_ = nullptr;
    // This run's mark in the per-user folder, held while the main window lives.
    std::unique_ptr<platform::InstanceMark> marcaInstancia_;
};

