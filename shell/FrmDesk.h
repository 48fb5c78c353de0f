#pragma once
// TfrmDesk: the desk window of one project, a child window of the main window's frame. Every
// element of the project is a graphic control on the background panel pnlFondo, in creation
// order (the panel order), and is destroyed with the desk. The desk keeps the current tool,
// the zoom, the names of the project and case files and the saved state; it paints the
// background (grid, frame, shadow), redraws the network and zooms in steps.
#include <QMdiSubWindow>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Desk.h"
#include "model/GestorCambios.h"
#include "model/TiposObjeto.h"
#include "model/Objeto.h"
#include "platform/ControlPanel.h"

class QAction;
class QMenu;
class QScrollArea;
class QShortcut;
class TfrmPrincipal;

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
    void CambiarZoom(std::int16_t herramienta, std::int32_t x, std::int32_t y);
    void AsignarModoResultadosET(bool modo);
    void DeseleccionarTodo();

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
        for (platform::GraphicControl* c : pnlFondo->Controls())
            if (auto* o = dynamic_cast<T*>(c))
                if (!soloSeleccionados || o->Seleccionado)
                    vector.push_back(o);
    }
    // The element's 1-based position among the desk's elements of its type code.
    std::int32_t ObtenerOrdinalObjeto(const TObjeto* objeto) const override;
    // A fresh random id that no element of the desk holds as a link or data-type id.
    std::int32_t ObtenerNuevoIdTipo() const override;
    // The number of the first pipe with the link id, or -1.
    std::int32_t ObtenerNumeroTubo(std::int32_t idTubo) const;
    // Makes the other elements drop their references to an element being destroyed, then
    // redraws the network without it.
    void BorrarReferenciasObjeto(TObjeto* objeto) override;

    // Records an editing step under its description for undo, and marks the project changed.
    void GuardarDeshacer(const std::string& descripcion) override;
    void MarcarCambiado() override { ProyectoGuardado = false; }

    // The project stream: writes all elements, or the selected ones, with the stream's origin
    // at (ox, oy) ((-9999, -9999): the centre of the written elements).
    void EscribirObjetosPCS(const std::string& fichero, bool todos, std::int32_t ox, std::int32_t oy);
    // Reads a stream so that its origin lands on (x, y); with pegar the elements lose their
    // numbers. The elements read are left selected. Returns whether the whole stream was read
    // (errors are reported to the user).
    bool LeerObjetosPCS(const std::string& fichero, std::int32_t x, std::int32_t y, bool pegar);
    // The same from a stream already in memory.
    bool LeerDatosPCS(platform::MemoryStream& datos, std::int32_t x, std::int32_t y, bool pegar);
    // Saves the project; an empty name asks for one. Returns whether the file was written.
    bool GuardarFicheroPCS(const std::string& nombre);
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

    // The pop-up menus the elements take as theirs; none until the desk's element commands exist.
    QMenu* mnuNodoBase = nullptr;
    QMenu* mnuTubo = nullptr;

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

    // The services the elements ask of their desk.
    platform::ControlPanel* PanelElementos() override { return pnlFondo; }
    QWidget* VentanaDialogos() override { return this; }
    int ZoomActual() const override { return PorcentajeZoom; }
    bool EnModoResultadosET() const override { return ModoResultadosET; }
    bool EdicionEnCurso() const override { return EdicionActiva; }
    TGestorCambios& Cambios() override { return GestorCambios; }
    QMenu* MenuContextual(TMenuDesk menu) const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void AsignarTitulo();
    void CrearMenuEdicion();
    std::string NuevoFicheroDeshacer() const;
    // Puts the desk back in the state of a snapshot; false when it cannot be read.
    bool LeerInstantanea(const stDatosUndo& instantanea);
    void ActualizarBotonDeshacer();
    // Destroys the elements (all, or the selected ones), last first; returns how many it
    // destroyed itself (not counting those that went with them).
    int BorrarObjetos(bool soloSeleccionados);
    // Destroys every element, taking pipes with their nodes, and repaints the background.
    void VaciarDesk();
    void BorrarFicherosDeshacer();
    // Redraws the network leaving out one element that is being destroyed.
    void ActualizarDibujoExcepto(const TObjeto* excepto);
    // The class library's scaling of the window by m/d: every element's bounds and the scroll range.
    void EscalarPor(int m, int d);
    void AsignarPosicionScroll(long double x, long double y);
    // Moves the selected elements by (dx, dy), clamped to the drawing area. A drop on the
    // background also carries along the control element of a selected port.
    void MoverSeleccion(int dx, int dy, bool desdeFondo);

    TfrmPrincipal* principal_;
    std::unique_ptr<platform::Canvas> lienzoFondo_;
    bool cerrarSinPreguntar_ = false;
    // Whether the user was told that undo snapshots are kept in memory.
    bool avisoDeshacerEnMemoria_ = false;
};
