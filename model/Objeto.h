#pragma once
// TObjeto: the base of every network element. An element is a graphic control on its desk's
// background panel that draws its own picture: a frame, the kind's icon, badges, its number
// and, when selected, eight handles. Its position is kept in the project stream independent
// of the zoom: the centre divided by the zoom factor.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/FilasLimitadas.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/GraphicControl.h"

namespace platform {
class Stream;
class Canvas;
}

class TDesk;
struct stParTextos;
struct stVarEstParametricoBase;

// The kinds of link id that must be unique among the elements of their kind on one desk.
enum class TClaseIdEnlace { Ninguna, Tubo, Cilindro };

// The kinds of control element whose output ports drive other elements.
enum class TClaseControl { Controlador, Tabla1D, Decisor };

// A link id that must be unique among the elements of its kind.
struct stIdUnico {
    TClaseIdEnlace Clase = TClaseIdEnlace::Ninguna;
    std::int32_t Id = 0;
};

// A number an element keeps besides the desk's number (a sensor's, a compressor's own): the field
// and the kind (a type code) among whose elements no two may share it.
struct stNumeroPropio {
    std::int32_t* Numero = nullptr;
    std::int16_t Clase = 0;
};

// The sweeps of the network redraw, in their order: each element takes part in those it needs.
enum class TPasoRedibujo {
    Tubos,                  // pipes draw their lines on the background
    ConexionesSecundarias,  // connections draw their lines to a secondary volume
    Compresores,            // compressors draw themselves and their lines to their volumes
    Uniones,                // connections place themselves on their volumes
    PuertosEntrada,         // input ports draw their signal lines
    EnlacesCompresores,     // with connections shown: compressors' lines to their turbo groups
    EnlacesTurbinas,        // with connections shown: turbines' lines to their turbo groups
    Motores,                // engines
};

class TObjeto : public platform::GraphicControl {
public:
    // A new element of type code tipo centred at the desk point (x, y).
    TObjeto(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    // An element read from the project stream; the caller has read the record's type code.
    TObjeto(TDesk* desk, platform::Stream& stream, std::int16_t tipo);
    ~TObjeto() override;

    std::int32_t NumId = 0;
    std::int32_t IdPersistente = 0;
    std::int16_t TipoObjeto = 0;
    TDesk* Desk = nullptr;
    platform::TColor ColorRelleno = kColorRellenoDefecto;
    bool Seleccionado = false;

    static constexpr platform::TColor kColorRellenoDefecto = platform::MakeColor(255, 255, 220);
    // Display-name message of this class level in the stream trail.
    static constexpr int kNombreClase = 6603;
    // The kind the desk's panel keeps for its elements, to list them without looking at each.
    static constexpr int kClaseControl = 1;
    // The farthest from the desk's corner that a place read from a file (an element's centre,
    // an edge of the elements in a stream's header) may lie, in either direction: far beyond
    // anything the desk places, near enough that every box worked out around it, at any zoom,
    // stays within an int32. The desk puts elements past its right and bottom edges (a click near
    // them, the cylinders hung below an engine): a place read back is taken as it was written.
    static constexpr std::int32_t kCoordenadaMaxima = 1 << 24;

    // Sets Width and Height from the desk's zoom.
    virtual void CalcularTamano() = 0;
    // Sets the element's pop-up menu to the desk's menu of its kind, or none.
    virtual void CrearMenuContextual() = 0;
    // The type keyword: the name of the icon bitmap and of the tool cursor.
    virtual std::string ObtenerNombreTipo() = 0;
    // Recomputes size and position and redraws the picture.
    virtual void Recolocar() = 0;
    // Builds the hint text and stores it as the control's hint.
    virtual void ObtenerTextoAyuda() = 0;
    // Sets the number, or with -9999 opens the number dialog; redraws when accepted.
    virtual bool AsignarNumero(std::int32_t numero);
    // Writes the element's record; each class level writes its base first.
    virtual void Guardar(platform::Stream& stream);
    virtual void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables);
    virtual void AsignarSeleccionado(bool seleccionado);

    // What the desk's passes over all its elements ask of each kind.
    // The link ids the element holds as its own; a fresh id is new to all of them.
    virtual void IdsEnlacePropios(std::vector<std::int32_t>&) const {}
    // The id that must be unique among the elements of its kind, when it has one.
    virtual stIdUnico IdUnico() const { return {}; }
    // Takes a fresh unique id, because an element of the desk already had the one read; the
    // elements that follow it through their own links are updated.
    virtual void RenovarIdUnico() {}
    // Follows an element read after it from the same stream whose unique id was renewed.
    virtual void SeguirIdRenovado(TClaseIdEnlace, std::int32_t /*anterior*/, std::int32_t /*nuevo*/) {}
    // Appends the other elements' unique ids it names (those SeguirIdRenovado follows).
    virtual void IdsSeguidos(std::vector<stIdUnico>&) const {}
    // The number of its own the element keeps besides NumId, when it has one: a pasted copy
    // takes a free one.
    virtual stNumeroPropio NumeroPropio() { return {}; }
    // Drops every reference to an element of the desk that is being destroyed.
    virtual void OlvidarObjeto(TObjeto*) {}
    // Appends the elements it holds links to (none may outlive its partner's destruction).
    virtual void ObjetosReferidos(std::vector<const TObjeto*>&) const {}
    // Its part in one sweep of the network redraw.
    virtual void Redibujar(TPasoRedibujo) {}
    // The sweeps in which Redibujar draws, a bit each (PasoRedibujo): the redraw calls an
    // element only in those.
    virtual unsigned PasosRedibujo() const { return 0; }
    static constexpr unsigned PasoRedibujo(TPasoRedibujo paso) { return 1u << static_cast<unsigned>(paso); }
    // Whether the network redraw draws all of it again, its own picture included, and its
    // drawing leaves the background's pen the same whatever its selection: a change of its
    // selection, and its drawing when it is read from a project stream, may then wait for
    // that redraw.
    virtual bool RedibujadoEnteroPorLaRed() const { return false; }
    // Whether the network redraw lays it out and draws its whole picture again, and it draws
    // nothing on the background: a change of its selection or of its number, and its picture
    // after a stream is read, may then wait for that redraw without anything drawn meanwhile.
    virtual bool ImagenRedibujadaPorLaRed() const { return false; }
    // Whether its picture may wait while a stream is read, to be drawn once at the end
    // (TImagenesAplazadas): its Recolocar lays it out, then draws its own picture starting with
    // DibujarMarco, and draws nothing on the background.
    virtual bool ImagenAplazable() const { return false; }
    // Draws the picture that waited.
    // Left to the network redraw that follows when the redraw draws it (ImagenRedibujadaPorLaRed).
    void DibujarImagenAplazada(bool redibujoDespues);
    // Whether its selection shows only on its own picture, so that deselecting it may show again
    // the picture it had before the marks (QuitarSeleccionSinDibujar): by default the elements
    // whose pictures may wait (ImagenAplazable), which draw nothing on the background.
    virtual bool SeleccionSoloEnSuImagen() const { return ImagenAplazable(); }
    // Deselects it by showing again the picture it had just before its selection marks were
    // drawn, with the canvas as it was then, when nothing was drawn on it since and its bounds
    // are the same: what drawing it again would give, without drawing. Draws nothing on the
    // background, which an element that draws there must then do itself. False, changing
    // nothing, when it is not selected or its picture cannot be shown again so.
    bool QuitarSeleccionSinDibujar();
    // The bounds of the elements its layout follows (a pipe's nodes): a change of them since
    // the selection marks went on means it must be laid out and drawn again.
    virtual void LimitesQueLoColocan(std::vector<QRect>&) const {}
    // Whether its picture is drawn on the background in space-time mode.
    virtual bool VisibleEnModoResultadosET() const { return true; }
    // Its part in a zoom step, before the network redraw: it lays itself out again at the new
    // zoom. Elements that the redraw lays out and draws do less here (pipes nothing).
    virtual void AjustarAlZoom() { Recolocar(); }
    // The element that places this one and moves in its stead (a connection's volume), or none.
    virtual TObjeto* Portador() const { return nullptr; }
    // Whether a drag of it may end on itself, moving the selection.
    virtual bool SeMueveArrastrando() const { return true; }
    // Whether it is destroyed when its drag ends (a node whose pipes went to another node).
    virtual bool RetirarTrasArrastre() const { return false; }
    // The element this one belongs to, which creates, places and destroys it (a control
    // block's port): it is written with that one only and erased only by it.
    virtual TObjeto* Contenedor() const { return nullptr; }
    // Called once a stream is read and its links resolved: drops the links that found no
    // element. False when the element itself has no place left (a port whose block is missing).
    virtual bool CompletarLectura() { return true; }
    // Where its kind comes among the elements control outputs drive (engines first), 0 when
    // nothing drives it, and the texts of its links to one output port.
    virtual int OrdenControlado() const { return 0; }
    virtual void AnadirTextosControlados(const TObjeto* /*salida*/, std::vector<stParTextos>&) const {}
    // For an output port: the kind of the control element that owns it and that element's
    // own number (its ordinal among the elements of its kind); false for other elements.
    virtual bool ControlPropietario(TClaseControl& /*clase*/, std::int32_t& /*numero*/) const { return false; }
    // The rows of its data dialogs whose values its kind limits, with the values it holds and
    // whether each row is in use for its choices; none by default. Its dialogs take their
    // ranges from here and the case check refuses what they would refuse.
    virtual stFilasLimitadas FilasLimitadas() { return {}; }

    TDesk* ObtenerDesk() const { return Desk; }
    int Zoom() const;
    void CentrarEnPunto(std::int32_t x, std::int32_t y);
    void SeleccionarPorRectangulo(std::int32_t izquierda, std::int32_t arriba, std::int32_t derecha,
                                  std::int32_t abajo);

    // Drawing on the element's own picture.
    void ReiniciarImagen();
    void DibujarMarco();
    void DibujarIcono();
    void DibujarSeleccion();
    void DibujarIconoResultados();
    void DibujarIconoAviso();
    void DibujarIconoControlado();
    void DibujarNumero();
    // A label in "Garamond" at the bottom left of the picture, when its height fits the width.
    void DibujarRotulo(const std::string& texto);
    // Paints the picture onto the desk's background image, centred on the element.
    void DibujarSobreFondo();
    // The rectangle DibujarSobreFondo stretches the picture into.
    QRect RectanguloSobreFondo() const;
    // Asks the desk to show again what DibujarSobreFondo drew.
    void MostrarSobreFondo() const;
    // The canvas of the element's picture. Like the class library's, it keeps its pen, brush
    // and font between drawing operations until the picture is replaced.
    platform::Canvas& Lienzo();

private:
    // A canvas with the library's first pen, brush and font on the picture, made in the
    // memory of the one before.
    void NuevoLienzo();
    // The canvas whose pen, brush and font drawing goes on with, without giving the picture a
    // buffer of its own.
    platform::Canvas& LienzoActual();
    // TextOut on the picture. On a frame still shared with elements alike, only the pixels the
    // text sets are kept, as the picture's overlay.
    void Escribir(int x, int y, const std::string& texto);

protected:
    // Sets a number field, or with -9999 asks the desk for the number dialog on it; redraws
    // when accepted.
    bool AsignarNumeroEn(std::int32_t& campo, std::int32_t numero);
    // The rest of construction, which needs the class's own size and menu: the first class
    // level that defines CalcularTamano and CrearMenuContextual calls this first thing in each
    // of its constructors (C++ reaches a class's overrides only once its own constructor runs).
    void FinalizarConstruccion();

private:
    std::int32_t centroX_ = 0, centroY_ = 0;  // the centre to place at once the size is known
    bool construido_ = false;
    // Its picture waits for the end of a stream's reading; drawing goes nowhere meanwhile.
    bool imagenAplazada_ = false;
    // Its picture is still the frame it shares with elements alike, with at most one text
    // over it kept apart; any other drawing gives it a picture of its own first.
    bool marcoCompartido_ = false;
    // The text kept apart over the shared frame, drawn only once its pixels are needed (most
    // elements of a large desk are not on screen): what TextOut would draw, where, and with
    // the canvas's pen, brush and font then.
    struct stTextoSobreMarco {
        std::string texto;
        QPoint en;
        QSize tamano;
        platform::Pen pen;
        platform::Brush brush;
        platform::Font font;
    };
    stTextoSobreMarco textoSobreMarco_;
    QImage DrawOverlay() const override;
    // The text's pixels before the frame was drawn again: their memory is written over by the
    // text drawn next, if it is the same size.
    mutable QImage textoAnterior_;
    std::unique_ptr<platform::Canvas> lienzo_;
    // While it is selected: its picture just before the selection marks went on (the pictures
    // are shared, not copied), the canvas then, and the picture's key once the marks were on.
    struct stImagenSinSeleccion;
    std::vector<QRect> ColocadoPor() const;
    std::unique_ptr<stImagenSinSeleccion> sinSeleccion_;
};
