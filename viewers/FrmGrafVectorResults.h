#pragma once
// The graph window: a child window of the main window's document area that plots result
// curves against one X axis and two Y axes (left and right). It owns its curves through the
// rows of its curve list. Drawing goes on a canvas over a bitmap, shared by screen and printer;
// the commands (zoom, axis settings, curve menu, drag and drop, printing, export) and the files
// (graph, axis, the window record of the monitoring file) are split over further sources.
#include <QImage>
#include <QMdiSubWindow>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "viewers/DatosCurva.h"
#include "viewers/EjesGrafica.h"
#include "viewers/MarcasEje.h"

class QAction;
class QMdiArea;
class QMenu;
class QMimeData;
class QSplitter;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class TCurva;
class TFilaCurva;
class TImagenGrafica;
class TListaCurvas;
class TLectorTexto;
struct stFicheroGrafica;
struct stRegistroVentana;
namespace platform {
class Canvas;
}

class TfrmGrafVectorResults : public QMdiSubWindow {
    Q_OBJECT
public:
    // Joins area (when given) as one of its windows and shows itself.
    explicit TfrmGrafVectorResults(QMdiArea* area);
    ~TfrmGrafVectorResults() override;

    QWidget* pnlContenido;
    QToolBar* ToolBar1;
    QToolButton *cmdAbrirGrafica, *cmdGrabarGrafica, *cmdImprimir;
    QToolButton *cmdZoomMas, *cmdZoomTotal, *cmdZoomX, *cmdZoomY;
    QToolButton *cmdLeerConfigEjes, *cmdSalvarConfigEjes;
    TImagenGrafica* Image1;
    QWidget* spZoom;  // the rubber band
    QSplitter* Splitter1;
    TListaCurvas* lvListaCurvas;
    QMenu* mnuCurvas;
    QAction *mnuDefinirColor, *mnuSalvarAFichero, *mnuAjustarZoomACurva, *mnuEjeY1, *mnuEjeY2, *mnuEliminarCurva;
    QMenu* mnuPaneles;
    QAction *mnuVerBarraHerramientas, *mnuVerListaCurvas;

    // X, Y1 (left), Y2 (right).
    EjesGrafica Ejes;
    // The plot rectangle of the last drawing, and its ticks and labels (X, Y1, Y2).
    float L = 0, T = 0, R = 0, B = 0;
    std::array<stMarcasEje, 3> Maqueta;
    QImage Bitmap;
    bool ZoomActivo = false;
    std::uint8_t TipoZoom = 0;  // 0 both axes, 1 X only, 2 Y only
    std::int32_t ZoomX0 = 0, ZoomY0 = 0;
    // The number by which a monitoring file refers to the window.
    std::int32_t Tag = 0;

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Takes the curve; adds its row at the end and makes a full update.
    void AddCurva(TCurva* curva);
    // Takes the curve and adds its row at the end without updating the picture, for a caller that
    // adds many curves and then updates once (ActualizarGrafica): an update after each would draw
    // every curve again for each one added.
    void AnadirCurvaSinActualizar(TCurva* curva);
    // Automatic ranges, shown ranges = tick ranges, redraw at the picture's size.
    void ActualizarGrafica();
    void FormResize();
    // Draws with the current ranges at the picture's size and shows it.
    void Redibujar();
    std::vector<TCurva*> Curvas() const;
    std::vector<TCurva*> CurvasSeleccionadas() const;
    TFilaCurva* Fila(int indice) const;
    int ContarFilas() const;
    bool TieneCurvasEjeY1() const;
    bool TieneCurvasEjeY2() const;

    void CalcularRangoX();
    void CalcularRangoY1();
    void CalcularRangoY2();
    // Automatic range of every automatic axis, then shown ranges = tick ranges.
    void RecalcularEjes();

    void DibujarEjeX(platform::Canvas& canvas, platform::TColor color, int f, bool resaltado);
    void DibujarEjeY1(platform::Canvas& canvas, platform::TColor color, int f, bool resaltado);
    void DibujarEjeY2(platform::Canvas& canvas, platform::TColor color, int f, bool resaltado);
    // The pixels an inch of the screen, at which the canvas's font sizes are given, and the size
    // unit of the screen's drawing.
    static constexpr int kPppPantalla = 96;
    // The box of a save refused for a curve's path that holds a control character.
    static constexpr int kMensajeRutaConControl = 33602;
    static constexpr int kUnidadPantalla = 5;
    // The smallest picture a graph window shows: room for two labels of every axis.
    static constexpr int kAnchoMinimo = 300, kAltoMinimo = 200;
    // The whole graph on canvas within (a, b, w, h); f is the size unit (0: w div 110). When
    // printing, curves are drawn anchoPluma pixels wide. The picture has ppp pixels an inch: the
    // texts keep their size in points (the canvas's font size for the labels).
    void DibujarGrafica(platform::Canvas& canvas, platform::TColor fondo, platform::TColor colorEjes,
                        platform::TColor colorTexto, int a, int b, int w, int h, bool imprimiendo, int f,
                        int anchoPluma = 1, int ppp = kPppPantalla);
    // The printed page of ppp pixels an inch: the graph on a white picture of the page's size,
    // in its upper half in portrait.
    QImage ImagenImpresion(int anchoPagina, int altoPagina, bool apaisado, int anchoPluma, int ppp);

    // Commands.
    void cmdZoomMasClick();
    void cmdZoomXClick();
    void cmdZoomYClick();
    void cmdZoomTotalClick();
    void Image1MouseDown(Qt::MouseButton boton, bool doble, int x, int y);
    void Image1MouseMove(Qt::MouseButtons botones, int x, int y);
    void Image1MouseUp(Qt::MouseButton boton, int x, int y);
    void mnuCurvasPopup();
    void mnuDefinirColorClick();
    void mnuSalvarAFicheroClick();
    void mnuAjustarZoomACurvaClick();
    void mnuEjeY1Click();
    void mnuEjeY2Click();
    void mnuEliminarCurvaClick();
    // What a drag of the selected rows carries; whether a drop may come here; the drop.
    QMimeData* DatosArrastre() const;
    bool lvListaCurvasDragOver(const QMimeData* datos) const;
    void lvListaCurvasDragDrop(const QMimeData* datos);
    void cmdImprimirClick();
    // False when the user keeps the window open.
    bool FormCloseQuery();
    void mnuPanelesPopup();
    void mnuVerBarraHerramientasClick();
    void mnuVerListaCurvasClick();

    // Files.
    void cmdGrabarGraficaClick();
    void cmdAbrirGraficaClick();
    void cmdSalvarConfigEjesClick();
    void cmdLeerConfigEjesClick();
    // The curve's points from its result file, its values found by its names; a box says what
    // went wrong otherwise (a file that cannot be opened counts as damaged).
    ResultadoDatosCurva LeerDatosCurva(TCurva* curva);
    // The window record of the monitoring file: caption, tag, axis block.
    void EscribirConfiguracion(std::string& salida) const;
    // Reads a window record whole; false, and the window unchanged, when it cannot be read.
    bool LeerConfiguracion(TLectorTexto& entrada);
    // Takes a window record read beforehand: caption, tag and axes; draws nothing.
    void AsignarConfiguracion(const stRegistroVentana& registro);

    // The graph windows alive, and the one a drag names.
    static TfrmGrafVectorResults* VentanaDeArrastre(const QMimeData* datos);

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearControles();
    void CrearMenus();
    void Conectar();
    void ColocarZoom(int x, int y);
    void SoltarBotonesZoom();
    void PulsarZoom(QToolButton* boton, std::uint8_t tipo);
    void PasarAEje(std::uint8_t eje);
    void AbrirDialogoEje(int eje);
    // The ticks of an axis (kEjeX, kEjeY1 or kEjeY2) with the given ranges as the screen shows
    // them in the plot rectangle of the last drawing.
    stMarcasEje MarcasEnPantalla(const stEjeGrafica& eje, int indice) const;
    // Whether every drawn axis whose shown range differs in ejes from the window's spans enough
    // floats to resolve (RangoResoluble) and can label that range with two distinct values there.
    bool ZoomAceptable(const EjesGrafica& ejes) const;
    // Takes a graph file read whole: asks for the result files that moved, reads each curve's
    // points, then takes the file's caption, curves and axes.
    void AbrirGrafica(const stFicheroGrafica& grafica);
    // The caption when no other open graph window has it; otherwise it followed by " (2)",
    // " (3)", ..., the first that none has. A closed window waiting to be freed does not count.
    std::string CaptionLibre(const std::string& caption) const;
    bool BuscarFicheroResultados(std::string& fichero, std::uint8_t tipo);
    void GuardarFichero(const std::string& fichero, const std::string& texto, int mensajeError);
    void DibujarEjeY(platform::Canvas& canvas, int eje, const std::vector<stMarca>& marcas,
                     platform::TColor colorEjes, platform::TColor colorTexto, int f);
    void DibujarCurvas(platform::Canvas& canvas, platform::TColor fondo, bool imprimiendo, int anchoPluma);

    // The windows alive, which a drag may name.
    static std::vector<TfrmGrafVectorResults*>& Vivas();

    std::uint64_t serie_;
};
