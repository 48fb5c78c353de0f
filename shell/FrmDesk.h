#pragma once
// TfrmDesk: the desk window of one project, a child window of the main window's frame. Every
// element of the project is a graphic control on the background panel pnlFondo, in creation
// order (the panel order), and is destroyed with the desk. The desk keeps the current tool,
// the zoom, the names of the project and case files and the saved state; it paints the
// background (grid, frame, shadow), redraws the network and zooms in steps.
#include <QMdiSubWindow>
#include <algorithm>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "model/Desk.h"
#include "model/GestorCambios.h"
#include "model/TiposObjeto.h"
#include "model/Objeto.h"
#include "platform/Canvas.h"
#include "platform/ControlPanel.h"
#include "platform/FlatSet.h"
#include "platform/Messages.h"
#include "shell/FondoPorFilas.h"

class QAction;
class QMenu;
class QScrollArea;
class QShortcut;
class TfrmPrincipal;
class TTubo;
struct stEnlaceControlador;
struct stMenuDesk;

namespace platform {
class Canvas;
class MemoryStream;
class Shape;
}

// One undo snapshot: a project stream in a temporary file, and what led to that state. When
// the file could not be written the stream is kept in memory instead (Fichero stays empty).
struct stDatosUndo {
    std::string Fichero;
    std::string Descripcion;
    std::vector<std::uint8_t> Datos;
};

class TfrmDesk : public QMdiSubWindow, public TDesk {
    Q_OBJECT
public:
    // A desk with a new empty project.
    explicit TfrmDesk(TfrmPrincipal* principal);
    // A desk that opens a project file or imports a solver case file.
    TfrmDesk(const std::string& fichero, TfrmPrincipal* principal);
    ~TfrmDesk() override;

    // Whether a file of this kind can be opened on a desk by this program.
    static bool PuedeAbrir(const std::string& fichero);
    // False when the project file this desk was made to open was refused: the desk holds
    // nothing of it and is not to be shown.
    bool Abierto() const { return abierto_; }

    QScrollArea* scrFondo;
    platform::ControlPanel* pnlFondo;
    // The background picture the panel paints first, and its canvas.
    QImage& imgFondo() { return pnlFondo->Background(); }
    platform::Canvas& LienzoFondo() override;

    std::int16_t HerramientaActual = CodigoTipo::Seleccion;
    std::int32_t PorcentajeZoom = 100;
    std::string NombreFicheroPCS;
    std::string NombreFicheroDatos;
    bool ModoResultadosET = false;
    bool ProyectoGuardado = true;
    bool EdicionActiva = true;
    // What the main window's status bar says of this desk while it is the active one (the case
    // file it last wrote); a new desk has nothing to say.
    QString TextoEstado;
    std::int32_t ArrastreX = 0, ArrastreY = 0;
    bool RecuadroActivo = false;
    std::int32_t RecuadroOrigenX = 0, RecuadroOrigenY = 0;
    std::int32_t RecuadroIzquierda = 0, RecuadroArriba = 0, RecuadroDerecha = 0, RecuadroAbajo = 0;
    std::int32_t DesplazamientoPegadoX = 0, DesplazamientoPegadoY = 0;

    // Values that moved between element classes in older project files, while one is read.
    TGestorCambios GestorCambios;
    // Undo snapshots, oldest first; the newest is the current state.
    std::vector<stDatosUndo> PilaDeshacer;

    // Numbers the default names of new projects, for the whole run.
    static std::int32_t ContadorProyectosNuevos;

    // The desk's scroll range: the size of the drawing area at the current zoom.
    int RangoHorizontal() const override;
    int RangoVertical() const override;

    void FormShow();
    void FormActivate();
    void FormDeactivate();
    // Asks whether the desk may close (the save question when something changed).
    bool FormCloseQuery();
    void FormClose();
    // Closes a desk whose close query already agreed.
    void CerrarSinPreguntar();

    void ActualizarDibujo() override;
    void DibujarFondo();
    // A zoom tool's click at (x, y), in the desk's pixels at the current zoom: one step, and
    // that point shown in the middle of the view.
    void CambiarZoom(std::int16_t herramienta, std::int32_t x, std::int32_t y);
    // One zoom step in or out (the zoom tools' steps) that keeps the desk point shown at
    // enVista (a place of the view) where it is, keeping the current tool and the selection:
    // Ctrl+wheel over the desk.
    void PasoZoom(bool acercar, QPoint enVista);
    // The same about the middle of the view: Ctrl+plus and Ctrl+minus.
    void PasoZoomCentro(bool acercar);
    void AsignarModoResultadosET(bool modo) override;
    // Asks for a space-time result file and opens the space-time viewer on it.
    void AbrirResultadosET();
    void DeseleccionarTodo();
    // The same, when a network redraw follows before anything else is shown.
    void DeseleccionarAntesDelRedibujo();

    // Elements of the desk in panel order, and those of one class.
    std::vector<TObjeto*> Objetos() const override;
    template <class T>
    std::vector<T*> BuscarObjetosPorTipo() const
    {
        std::vector<T*> encontrados;
        BuscarObjetosPorTipo<T>(encontrados, false, false);
        return encontrados;
    }
    // The desk collector: appends every element of class T (or derived) in panel order, only the
    // selected ones with soloSeleccionados; vaciar empties the vector first. The vector's element
    // type may be a base of T, so that collectors of two classes can fill one vector.
    template <class T, class V>
    void BuscarObjetosPorTipo(std::vector<V*>& vector, bool soloSeleccionados, bool vaciar) const
    {
        if (vaciar)
            vector.clear();
        static_assert(std::is_base_of_v<TObjeto, T>, "the desk collector finds elements");
        // Only elements are looked at; the panel knows which of its controls they are.
        if constexpr (std::is_same_v<T, TObjeto>) {
            if (!soloSeleccionados)
                pnlFondo->ControlsOfKind(TObjeto::kClaseControl, vector);
            else
                pnlFondo->ForEachOfKind<TObjeto>(TObjeto::kClaseControl, [&vector](TObjeto* o) {
                    if (o->Seleccionado)
                        vector.push_back(o);
                });
        } else {
            pnlFondo->ForEachOfKind<TObjeto>(TObjeto::kClaseControl, [&vector, soloSeleccionados](TObjeto* e) {
                if (auto* o = dynamic_cast<T*>(e))
                    if (!soloSeleccionados || o->Seleccionado)
                        vector.push_back(o);
            });
        }
    }
    // The element's 1-based position among the desk's elements of its type code.
    std::int32_t ObtenerOrdinalObjeto(const TObjeto* objeto) const override;
    void FijarOrdinales(bool fijar) const override;
    std::int32_t ContarObjetosDeTipo(std::int16_t tipo) const override;
    bool OrdinalesFijados() const override { return ordinalesFijos_; }
    // A fresh random id that no element of the desk holds as a link or data-type id.
    std::int32_t ObtenerNuevoIdTipo() const override;
    void AnotarIdsEnlace(const TObjeto* objeto) override;
    // The number of the first pipe with the link id, or -1.
    std::int32_t ObtenerNumeroTubo(std::int32_t idTubo) const override;
    // Makes the other elements drop their references to an element being destroyed, then
    // redraws the network without it.
    void BorrarReferenciasObjeto(TObjeto* objeto) override;

    // Records an editing step under its description for undo, and marks the project changed.
    // Every command that changes the desk records exactly one step, after the change.
    void GuardarDeshacer(const std::string& descripcion) override;
    void MarcarCambiado() override
    {
        ProyectoGuardado = false;
        cambioSinPaso_ = true;
    }
    // Records the step of a command whose work marked the desk changed (MarcarCambiado) since
    // the last step; nothing when it did not.
    void GuardarDeshacerSiCambiado(const std::string& descripcion);
    // The description of the undo step of a number given by hand ("Numerate manually ").
    static constexpr int kNumeroManual = 31150;

    // The project stream: writes all elements, or the selected ones, with the stream's origin
    // at (ox, oy) ((-9999, -9999): the centre of the written elements).
    void EscribirObjetosPCS(const std::string& fichero, bool todos, std::int32_t ox, std::int32_t oy);
    // Stores the selected elements as an object of the library, centred on their middle, and
    // refills the library's trees. A failed write raises and keeps any old file.
    void GuardarObjetoBiblioteca(const std::string& fichero);
    // Reads a stream so that its origin lands on (x, y) (a library object read without pegar,
    // opened as a project, keeps every element where it was stored); with pegar the elements
    // lose their numbers. The elements read are left selected unless seleccionar is false.
    // Returns whether the stream was taken; a stream refused adds nothing, and the box names the
    // file, the byte offset, the element whose record holds it and what was expected there.
    bool LeerObjetosPCS(const std::string& fichero, std::int32_t x, std::int32_t y, bool pegar,
                        bool seleccionar = true);
    // The same from a stream already in memory; fichero names it in the box ("" for none).
    bool LeerDatosPCS(platform::MemoryStream& datos, std::int32_t x, std::int32_t y, bool pegar,
                      bool seleccionar = true, const std::string& fichero = "");
    // Saves the project; an empty name asks for one. Returns whether the file was written.
    bool GuardarFicheroPCS(const std::string& nombre);
    // Writes the solver's case file; an empty name asks for one and makes it the desk's case
    // file name. Returns 0 once the file is written, 1 otherwise.
    std::int32_t GuardarFicheroDatos(const std::string& nombre);
    // The save dialog of a project or case file (title and filter messages, the extension
    // without its point, the name proposed); a chosen name of another extension is refused
    // with "Not valid file " (202). Returns whether a name was chosen and taken.
    bool PedirFicheroGuardar(int titulo, const std::string& extension, int filtro, const std::string& propuesto,
                             std::string& fichero);
    void ExportarVista();

    // The Edit group, shown in the main window's menu bar while the desk is active.
    QMenu* mnuEdicion = nullptr;
    QAction *mnuDeshacer = nullptr, *mnuCopiar = nullptr, *mnuPegar = nullptr, *mnuBorrar = nullptr,
            *mnuNumerarObjetos = nullptr;
    QAction *mnuDeshacerOculto = nullptr, *mnuCopiarOculto = nullptr, *mnuPegarOculto = nullptr,
            *mnuBorrarOculto = nullptr;
    void mnuEdicionClick();
    void mnuDeshacerClick();
    void mnuCopiarClick();
    void mnuPegarClick();
    void mnuBorrarClick();

    // The pop-up menus: one per element family and the background's, built from the menu
    // table; their entries by object name.
    QMenu* Menu(TMenuDesk menu) const;
    QAction* Entrada(const std::string& nombre) const;
    // The element whose pop-up was opened last (the commands act on it), or nullptr.
    TObjeto* ObjetoMenu() const;
    // The element's pop-up as a right click opens it, at the element's centre.
    void AbrirMenuContextual(TObjeto* objeto);
    void CargarTextosMenus();

    // Unselects every selected element that is not a T; returns how many Ts are selected.
    template <class T>
    int DeseleccionarOtrosTipos()
    {
        int cuenta = 0;
        for (TObjeto* o : Objetos()) {
            if (!o->Seleccionado)
                continue;
            if (dynamic_cast<T*>(o))
                ++cuenta;
            else
                o->AsignarSeleccionado(false);
        }
        return cuenta;
    }
    // The collector that leaves one element out.
    template <class T, class V>
    void BuscarObjetosPorTipoExcepto(std::vector<V*>& vector, bool soloSeleccionados, bool vaciar,
                                     const TObjeto* excepto) const
    {
        BuscarObjetosPorTipo<T>(vector, soloSeleccionados, vaciar);
        vector.erase(std::remove(vector.begin(), vector.end(), excepto), vector.end());
    }
    // Opens abrir(clicked, others, window) on the clicked T and the other selected Ts; when
    // it reports accepted, saves an undo snapshot described by the message.
    template <class T, class Abridor>
    void DefinirDatosDe(int descripcion, Abridor abrir)
    {
        auto* pulsado = dynamic_cast<T*>(ObjetoMenu());
        if (!pulsado)
            return;
        std::vector<T*> otros;
        BuscarObjetosPorTipoExcepto<T>(otros, true, true, pulsado);
        if (abrir(pulsado, otros, VentanaDialogos()))
            GuardarDeshacer(platform::LoadStr(descripcion));
    }
    // Destroys the selected Ts in panel order; returns how many.
    template <class T>
    int BorrarObjetosPorTipo()
    {
        std::vector<T*> objetos;
        BuscarObjetosPorTipo<T>(objetos, true, true);
        for (T* o : objetos)
            delete o;
        return static_cast<int>(objetos.size());
    }
    // Moves every selected element's left (or, with arriba, top) edge to valor.
    void AlinearObjetos(bool arriba, std::int32_t valor);

    // Opening handlers of the pop-ups and submenus.
    void mnuNodoBasePopup();
    void mnuTuboPopup();
    void mnuDepositoVolCteBasePopup();
    void mnuDepositoVolCteClick();
    void mnuTurbinaClick();
    void mnuDepositoVolVariablePopup();
    void mnuCilindroPopup();
    void mnuMotorPopup();
    void mnuUnionADepositoBasePopup();
    // Run settings and control elements: the clicked element alone stays selected.
    void mnuSoloPulsadoPopup();
    // The turbocharger's pop-up and submenus (FrmDeskMenusTurbo.cpp).
    void mnuTurboGrupoPopup();
    void mnuNodoCompresorClick();
    void mnuFondoPopup();

    // Commands of the pop-ups.
    // The turbocharger's (FrmDeskMenusTurbo.cpp).
    void mnuEliminarTurboGrupoClick();
    void mnuDesacoplarCompresorDeDepositosClick();
    void mnuInvertirDepositosCompresorClick();
    void mnuDefinirNumIdCompresorClick();
    void mnuDesacoplarCompresorDeTurboGrupoClick();
    void mnuDesacoplarCompresorDeDepositoClick();
    void mnuDesacoplarTurbinaDeTurboGrupoClick();
    void mnuDefinirNumIdTurbinaClick();
    void mnuSeleccionarTipoNodoClick();
    void mnuDefinirNumIdClick();
    void mnuDefinirNumIdCompresorTornilloClick();
    void mnuDefinirNumIdVenturiClick();
    void mnuAsociarAUnionADepositoBaseClick();
    void mnuAlinearIzqClick();
    void mnuAlinearSupClick();
    void mnuDesacoplarTubosClick();
    void mnuEliminarNodoClick();
    void mnuCambiarSentidoFlujoTuboClick();
    void mnuRigidoClick();
    void mnuLongitudTubosClick();
    void mnuVolumenTubosClick();
    void mnuEliminarTuboClick();
    void mnuCrearUnionDepositoVolCteClick();
    void mnuEliminarDepositoVolCteBaseClick();
    void mnuCrearUnionDepositoVolVariableClick();
    void mnuEliminarDepositoVolVariableClick();
    void mnuCrearUnionCilindroClick();
    void mnuDesacoplarDeMotorClick();
    void mnuEliminarCilindroClick();
    void mnuNuevoCilindroClick();
    void mnuNumerarClick();
    void mnuEliminarMotorClick();
    void mnuDefinirTextoAdicionalEjecucionClick();
    void mnuEliminarEjecucionClick();
    void mnuDesacoplarUnionDeDepositoPrincipalClick();
    void mnuDesacoplarUnionDeDepositoSecClick();
    void mnuSeleccionarTodoClick();
    // Control blocks and their ports.
    void mnuDefinirNumIdSensorClick();
    void mnuEliminarSensorClick();
    void mnuEliminarControladorClick();
    void mnuEliminarTabla1DClick();
    void mnuEliminarDecisorClick();
    void mnuDesacoplarPuertoClick();
    // Edit group: numbers nodes, plenums and pipes in panel order.
    void mnuNumerarObjetosClick();
    // The data commands: the clicked element's dialog with the other selected elements of its
    // class; an accepted dialog is an undo step.
    void mnuNodoConPerdidaPresionClick();
    void mnuDatosUnionDireccionalClick();
    void mnuRendTurbinaClick();
    void mnuCoefsAjusteRendTurbinaClick();
    void mnuDefinirDatosTurboGrupoClick();

    // Data commands of pipes.
    void mnuDefinirTuboClick();

    // Data commands of pipe-end nodes.
    void mnuNodoSimpleClick();
    void mnuNodoPulsoPresionClick();
    void mnuNodoHibridoClick();
    void mnuNodoExtremoInyeccionClick();
    void mnuEntradaPresionEstaticaClick();
    void mnuDatosCompresorTornilloClick();

    // Data commands of connections to volumes.
    void mnuDefinirDatosUnionADepositoBaseClick();
    // The data of one connection edited from the object inspector or the data-copy dialog:
    // its data dialog for it alone, above the window given; when accepted, each connection of
    // mismoTipo takes its new data and data-type id, and the edit is an undo step. Connections
    // no longer on the desk are left out. Returns whether the dialog was accepted.
    bool DefinirDatosTipoUnion(TUnionADepositoBase* unionDeposito, const std::vector<TUnionADepositoBase*>& mismoTipo,
                               QWidget* ventana);

    // Data commands of engines and cylinders.
    void mnuDatosMotorClick();
    void mnuDatosCilindroClick();
    void mnuDefinirOrdenEncendidoMotor4TClick();
    void mnuDefinirLeyesQuemadoMotorClick();

    // Data commands of control blocks and run settings.
    void mnuDatosSensorClick();
    void mnuDatosControladorClick();
    void mnuDatosTabla1DClick();
    void mnuDatosDecisorClick();
    void mnuDefinirEjecucionClick();

    // Data commands of plenums, venturis and connections II.
    void mnuDefinirDepositoVolCteBaseClick();
    void mnuDefinirDepositoVolVariableClick();
    void mnuDatosVenturiClick();

    // Data commands of turbines and compressors.
    void mnuDatosTurbinaClick();
    void mnuMapaCompresorClick();
    void mnuDefinirRotorEstatorCompresorClick();

    // Parametric studies (FrmDeskEstudio.cpp): the study-variable entries of the pop-ups, and
    // the study window, whose run group files then open in run-control windows.
    void mnuDefinirVariablesEstParametricoNodoBaseClick();
    void mnuDefinirVariablesEstParametricoTuboClick();
    void mnuDefinirVariablesEstParametricoDepositoVolCteClick();
    void mnuDefinirVariablesEstParametricoTurbinaClick();
    void mnuDefinirVariablesEstParametricoVenturiClick();
    void mnuDefinirVariablesEstParametricoUnionADepositoBaseClick();
    void mnuDefinirVariablesEstParametricoTurboGrupoClick();
    void mnuDefinirVariablesEstParametricoEjecucionClick();
    void mnuDefinirVariablesEstParametricoMotorClick();
    void CrearEstudioParametrico(const std::string& ficheroExe);

    // Result-request commands.
    void mnuDefinirSensoresTuboClick();
    void mnuResMediosTuboClick();
    void mnuResInstantTuboClick();
    void mnuResEspacioTemporalesTuboClick();
    void mnuDefinirSensoresDepositoVolCteBaseClick();
    void mnuResMediosDepositoVolCteBaseClick();
    void mnuResInstantDepositoVolCteBaseClick();
    void mnuResEspacioTemporalesDepositoVolCteBaseClick();
    void mnuDefinirSensoresTurbinaClick();
    void mnuResMediosTurbinaClick();
    void mnuResInstantTurbinaClick();
    void mnuDefinirSensoresVenturiClick();
    void mnuResMediosVenturiClick();
    void mnuResultadosInstantaneosVenturiClick();
    void mnuDefinirSensoresDepositoVolVariableClick();
    void mnuResMediosDepositoVolVariableClick();
    void mnuResInstantDepositoVolVariableClick();
    void mnuResEspacioTemporalesDepositoVolVariableClick();
    void mnuDefinirSensoresCilindroClick();
    void mnuResMediosCilindroClick();
    void mnuResInstantCilindroClick();
    void mnuResEspacioTemporalesCilindroClick();
    void mnuDefinirSensoresMotorClick();
    void mnuResMediosMotorClick();
    void mnuDefinirSensoresTurboGrupoClick();
    void mnuResMediosTurboGrupoClick();
    void mnuResInstantTurboGrupoClick();
    void mnuDefinirResultadosEjecucionClick();
    void mnuDefinirResEspacioTemporalesClick();
    void mnuDefinirSensoresUnionADepositoBaseClick();
    void mnuResMediosUnionADepositoBaseClick();
    void mnuResInstantUnionADepositoBaseClick();
    void mnuResMediosUnionEntreDepositosClick();
    void mnuResInstantUnionEntreDepositosClick();
    void mnuResMediosCompresorTornilloClick();
    void mnuResInstantCompresorTornilloClick();
    void mnuResultadosMediosCompresorClick();
    void mnuResultadosInstantaneosCompresorClick();
    void mnuResMediosSensorClick();
    void mnuResInstantSensorClick();
    void mnuResMediosControladorClick();
    void mnuResInstantControladorClick();
    void mnuResMediosTabla1DClick();
    void mnuResInstantTabla1DClick();
    void mnuResMediosDecisorClick();
    void mnuResInstantDecisorClick();


    // Binds an element's mouse and drag events to the desk's handlers.
    void EnlazarEventosObjeto(TObjeto* objeto) override;
    void imgPlantillaMouseDown(platform::GraphicControl* sender, platform::MouseButton boton, int shift, int x, int y);
    void imgPlantillaDragOver(platform::GraphicControl* sender, platform::DragSource* source, int x, int y, bool& aceptar);
    void imgPlantillaDragDrop(platform::GraphicControl* sender, platform::DragSource* source, int x, int y);
    void imgPlantillaEndDrag(platform::GraphicControl* sender, platform::DragSource* target, bool aceptado);
    void imgPlantillaDblClick(platform::GraphicControl* sender);
    void imgFondoMouseDown(platform::MouseButton boton, int shift, int x, int y);
    void imgFondoMouseMove(int shift, int x, int y);
    void imgFondoMouseUp(platform::MouseButton boton, int shift, int x, int y);
    void imgFondoDragOver(platform::DragSource* source, int x, int y, bool& aceptar);
    void imgFondoDragDrop(platform::DragSource* source, int x, int y);
    // Arrow keys move the selection by one pixel; returns whether the key was used.
    bool FormKeyDown(int tecla);

    // The rubber band of a selection.
    platform::Shape* shpRecuadroSeleccion = nullptr;

    TfrmPrincipal* Principal() const { return principal_; }

private:
    bool abierto_ = true;

public:

    // The services the elements ask of their desk.
    platform::ControlPanel* PanelElementos() override { return pnlFondo; }
    QWidget* VentanaDialogos() override { return this; }
    int ZoomActual() const override { return PorcentajeZoom; }
    bool EnModoResultadosET() const override { return ModoResultadosET; }
    bool EdicionEnCurso() const override { return EdicionActiva; }
    void DescartarObjetosNuevos(const std::vector<TObjeto*>& antes) override;
    TGestorCambios& Cambios() override { return GestorCambios; }
    QMenu* MenuContextual(TMenuDesk menu) const override;
    bool PedirNumero(std::int32_t& numero) override;
    std::int32_t PedirTipoNodo(std::int16_t& tipo, std::int32_t numNodo) override;
    bool PedirUbicacion(std::uint8_t& ubicacion) override;
    bool PedirDuenoUnion(TUnionADepositoBase* unionDeposito, TDepositoBase* destino) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Ctrl+wheel over the desk zooms in steps.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    void AsignarTitulo();
    void CrearMenuEdicion();
    // Hands the Edit group's keys to the main window while this desk is the active one, or
    // takes them back: two desks holding them would make each key ambiguous.
    void HabilitarAtajos(bool habilitar);
    std::string NuevoFicheroDeshacer() const;
    // Puts the desk back in the state of a snapshot; false when it cannot be read.
    bool LeerInstantanea(const stDatosUndo& instantanea);
    void ActualizarBotonDeshacer();
    // Destroys the elements (all, or the selected ones), last first; returns how many it
    // destroyed itself (not counting those that went with them).
    int BorrarObjetos(bool soloSeleccionados);
    // Destroys every element, taking pipes with their nodes, and repaints the background.
    void VaciarDesk();
    // The selected elements in panel order.
    std::vector<TObjeto*> Seleccion() const;
    void BorrarFicherosDeshacer();
    // Redraws the network leaving out one element that is being destroyed.
    void ActualizarDibujoExcepto(const TObjeto* excepto);
    // The class library's scaling of the window by m/d: every element's bounds and the scroll range.
    void EscalarPor(int m, int d);
    // One zoom step that shows the desk point (x, y), in pixels at the zoom before the step, at
    // enVista (the middle of the view when not given).
    void ZoomAlrededor(std::int16_t herramienta, long double x, long double y, std::optional<QPoint> enVista);
    // Scrolls so that the desk point (x, y), in pixels at the current zoom, shows at enVista
    // (the middle of the view when not given), and remembers both.
    void MostrarPuntoEn(long double x, long double y, std::optional<QPoint> enVista);
    // The desk point at enVista (the middle of the view when not given), in pixels at the
    // current zoom. While the view has not been scrolled since the last zoom step, it is taken
    // from the point that step meant to show, not from what the scroll range let it show.
    std::pair<long double, long double> PuntoEn(std::optional<QPoint> enVista) const;
    // One zoom step about the point at enVista (the middle of the view when not given).
    void PasoZoomEn(bool acercar, std::optional<QPoint> enVista);
    // Moves the selected elements by (dx, dy), clamped to the drawing area. A drop on the
    // background also carries along the control element of a selected port.
    void MoverSeleccion(int dx, int dy, bool desdeFondo);
    // Writes the case file at fichero through the case writer's steps, showing the lines of
    // each step; a failure is shown under "Error " (401). Returns 0 once written, else 1.
    std::int32_t EscribirFicheroDatos(const std::string& fichero);
    // Shows the lines in the message-list window under the caption until the user closes it;
    // nothing when there are no lines.
    void MostrarMensajes(const std::vector<std::string>& lineas, const std::string& titulo);

    void CrearMenusContextuales();
    // Enables an entry when the rule allows it and its command exists in this program.
    void Habilitar(const char* entrada, bool regla);
    void Mostrar(const char* entrada, bool visible);
    // Rebuilds a controller-link submenu from the element's links (first of the element's three
    // texts: controller, 1-D table, decisor); a choice removes that link from the clicked element.
    void ConstruirSubmenuControladores(const char* entrada,
                                       const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces,
                                       int primerTexto, std::function<void(TObjeto*, std::int32_t)> desacoplar);
    // The controller-link entry of an element of class T (or none): enabled when it has
    // links, and then rebuilt.
    template <class T>
    void SubmenuControladores(const char* entrada, const T* elemento, int primerTexto)
    {
        const bool enlaces = elemento && !elemento->ObtenerControladores().empty();
        Habilitar(entrada, enlaces);
        if (enlaces)
            ConstruirSubmenuControladores(entrada, elemento->ObtenerControladores(), primerTexto,
                                          [](TObjeto* o, std::int32_t i) {
                                              if (auto* e = dynamic_cast<T*>(o))
                                                  e->DesacoplarControlador(i);
                                          });
    }
    // Runs accion on every selected T; returns whether there was any.
    template <class T, class F>
    bool ParaSeleccionados(F accion)
    {
        std::vector<T*> objetos;
        BuscarObjetosPorTipo<T>(objetos, true, true);
        for (T* o : objetos)
            accion(o);
        return !objetos.empty();
    }
    // Creates connections on the selected volumes of class T, of a kind the user picks.
    template <class T>
    void CrearUnionesEnSeleccionados(std::int32_t tipoPropietario);
    // Deletes the selected Ts; a snapshot under the message when there were any; redraws.
    template <class T>
    void EliminarSeleccionados(int descripcion)
    {
        if (BorrarObjetosPorTipo<T>() > 0)
            GuardarDeshacer(platform::LoadStr(descripcion));
        ActualizarDibujo();
    }
    // Takes the selected connections off their main (or secondary) volume.
    void DesacoplarUnionesSeleccionadas(bool principal);
    void TotalTubos(float (*medida)(const TTubo*), long double factor, int mensaje);

    std::map<TMenuDesk, QMenu*> menus_;
    std::map<std::string, QAction*> entradas_;

    TfrmPrincipal* principal_;
    std::unique_ptr<platform::Canvas> lienzoFondo_;
    // The link ids a fresh one must avoid, gathered from the elements on first use and kept
    // up to date since: ids drawn and ids read are added; those of destroyed elements stay
    // until the desk is emptied, which only makes a few numbers unavailable.
    mutable platform::FlatSet<std::int32_t> idsEnlace_;
    std::vector<std::int32_t> idsPropios_;  // AnotarIdsEnlace's list, kept for its memory
    mutable bool idsEnlaceReunidos_ = false;
    // The ordinals counted while FijarOrdinales holds; empty until first asked. The count
    // covers the panel's first ordinalesContados_ controls as they stood when it was made,
    // with the panel's removals and moves then (bajasContadas_, movimientosContados_);
    // cuentas_ holds the elements of each type counted. The ordinals of the types in
    // desordenados_ (an element of theirs was moved since) are counted again when asked.
    mutable bool ordinalesFijos_ = false;
    mutable std::unordered_map<const TObjeto*, std::int32_t> ordinales_;
    mutable std::unordered_map<std::int16_t, std::int32_t> cuentas_;
    mutable std::vector<std::int16_t> desordenados_;
    mutable std::size_t ordinalesContados_ = 0;
    mutable std::uint64_t bajasContadas_ = 0;
    mutable std::uint64_t movimientosContados_ = 0;
    // Brings the count of ordinals up to the panel as it is now.
    void ContarOrdinales() const;
    // Counts again the ordinals of the type, when an element of it was moved.
    void OrdenarTipo(std::int16_t tipo) const;
    // While a selection is deleted, the redraw that destroyed elements ask for is made once,
    // when the selection is gone, not once per element. The elements that may have to drop
    // their references to one being destroyed are those that held links to it when the
    // deletion began, and those made since (the free ends of pipes).
    bool borrandoSeleccion_ = false;
    bool redibujoPendiente_ = false;
    std::unordered_map<const TObjeto*, std::vector<TObjeto*>> referentes_;
    std::vector<TObjeto*> nuevosAlBorrar_;
    bool cerrarSinPreguntar_ = false;
    // The desk was marked changed since its last undo step.
    bool cambioSinPaso_ = false;
    // The step of a drop whose dragged element goes when its drag ends (an emptied node): it is
    // recorded then, so that the snapshot holds the network without it.
    int pasoAlTerminarArrastre_ = 0;
    // Whether the user was told that undo snapshots are kept in memory.
    bool avisoDeshacerEnMemoria_ = false;
    // The memory the last undo snapshot was written into, kept for the next one: a fresh
    // buffer of a large network's size costs page faults at every edit.
    std::vector<std::uint8_t> memoriaInstantanea_;
    // What of the background canvas's state the network redraw depends on: the background's
    // rectangle is drawn with the pen the previous drawing left, and the brush style too
    // carries over. Colours of the brush, the font and the pen position are set before use.
    struct stEstadoLienzo {
        platform::TColor ColorPluma;
        int AnchoPluma;
        platform::PenStyle EstiloPluma;
        platform::BrushStyle EstiloBrocha;
        bool operator==(const stEstadoLienzo&) const = default;
    };
    static stEstadoLienzo EstadoDe(const platform::Canvas& c);
    // The state the last whole-network redraw began with, and whether the background is still
    // that redraw's (nothing has drawn on it since): then a repeat of the redraw that begins
    // with the state it left is the same picture.
    stEstadoLienzo estadoInicioRedibujo_{};
    bool fondoDeRedibujo_ = false;
    // The empty background (fill, grid, frame and margins) as last drawn, with all it was drawn
    // from and the pen and brush it left: copied instead of drawn again while none changes.
    struct stClaveFondo {
        int AnchoImagen, AltoImagen, RangoH, RangoV;
        platform::TColor ColorFondo, ColorGrid;
        bool Grid, Pequeno;
        std::int32_t DistanciaGrid;
        stEstadoLienzo Inicio;
        bool operator==(const stClaveFondo&) const = default;
    };
    std::optional<stClaveFondo> claveFondoVacio_, claveUltimoFondo_;
    TFondoPorFilas fondoVacio_;
    platform::Pen plumaFondoVacio_;
    platform::Brush brochaFondoVacio_;
    std::optional<QPoint> posicionFondoVacio_;
    // What the last zoom step left: the desk point it meant to show, in pixels at zoom 100, and
    // where in the view (none: the middle); the zoom and scroll position it gave.
    struct stPuntoZoom {
        long double X, Y;
        std::optional<QPoint> EnVista;
        std::int32_t Zoom;
        int ScrollX, ScrollY;
    };
    std::optional<stPuntoZoom> puntoZoom_;
};
