/*
 * Gives a network element its construction, its stream record and the drawing of its picture. The
 * constructors only store the centre, and FinalizarConstruccion sizes and places the element
 * later. A redraw starts with DibujarMarco, and icons, texts and selection marks go over the
 * frame. To save work the picture may be waiting (imagenAplazada_), when drawing is dropped, or
 * sharing a cached frame (marcoCompartido_) with one text kept apart; asking for Lienzo ends the
 * sharing. DibujarSeleccion also keeps the unmarked picture, so that deselecting can often skip
 * the redraw.
 */
#include <array>
#include "model/Objeto.h"

#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"
#include "model/Desk.h"
#include "platform/ControlPanel.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionObjeto = 1;
}

// The pictures, marcoCompartido and lienzo are what gets restored; limites, colocadoPor and
// claveMarcada only serve to check that restoring is still valid.
struct TObjeto::stImagenSinSeleccion {
    QImage base, texto;
    QPoint textoEn;
    bool marcoCompartido = false;
    Canvas lienzo;
    QRect limites;
    std::vector<QRect> colocadoPor;
    qint64 claveMarcada = 0;
};

std::vector<QRect> TObjeto::ColocadoPor() const
{
    std::vector<QRect> limites;
    LimitesQueLoColocan(limites);
    return limites;
}

TObjeto::TObjeto(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : GraphicControl(desk->PanelElementos(), kClaseControl), TipoObjeto(tipo), Desk(desk), centroX_(x), centroY_(y)
{
}

// Reads the fields in the order Guardar writes them, after the type code. The centre is only
// stored, because the size that turns it into bounds is not known yet.
TObjeto::TObjeto(TDesk* desk, Stream& stream, std::int16_t tipo)
    : GraphicControl(desk->PanelElementos(), kClaseControl), TipoObjeto(tipo), Desk(desk)
{
    try {
        if (stream.ReadInt32() != kVersionObjeto)
            throw Exception(LoadStr(6604));
        NumId = stream.ReadInt32();
        IdPersistente = stream.ReadInt32();
        for (std::int32_t* centro : {&centroX_, &centroY_}) {
            const std::int32_t guardado = stream.ReadInt32();
            // Checked on the stored value, before the zoom scales it, so the limit is the same at
            // any zoom.
            if (guardado < -kCoordenadaMaxima || guardado > kCoordenadaMaxima)
                throw EReadError(JoinNumber(LoadStr(33528), kCoordenadaMaxima, LoadStr(33529)));
            *centro = LoadCoordinate(guardado, desk->ZoomActual());
        }
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

TObjeto::~TObjeto()
{
    // The desk must not come back later to draw a waiting picture whose element is gone.
    if (imagenAplazada_)
        Desk->OlvidarImagenAplazada(this);
}

void TObjeto::FinalizarConstruccion()
{
    if (construido_)
        return;
    // Set before the virtual calls below, so a repeated call does nothing. The size has to be
    // computed before SetBounds, which derives the corner from the centre: centre 100 with width
    // 41 gives left 100 - 20 = 80, and Guardar gets 80 + 20 = 100 back.
    construido_ = true;
    CalcularTamano();
    CrearMenuContextual();
    BringToFront();
    SetBounds(centroX_ - Width() / 2, centroY_ - Height() / 2, Width(), Height());
    Desk->EnlazarEventosObjeto(this);
}

int TObjeto::Zoom() const { return Desk->ZoomActual(); }

bool TObjeto::AsignarNumero(std::int32_t numero) { return AsignarNumeroEn(NumId, numero); }

bool TObjeto::AsignarNumeroEn(std::int32_t& campo, std::int32_t numero)
{
    bool aceptado = true;
    // -9999 is reserved for opening the dialog, so it cannot be assigned as a number. When the
    // dialog is refused, nothing is redrawn and the result is false.
    if (numero == -9999)
        aceptado = Desk->PedirNumero(campo);
    else
        campo = numero;
    if (aceptado)
        Recolocar();
    return aceptado;
}

void TObjeto::Guardar(Stream& stream)
{
    const int zoom = Zoom();
    stream.WriteInt16(TipoObjeto);
    stream.WriteInt32(kVersionObjeto);
    stream.WriteInt32(NumId);
    stream.WriteInt32(IdPersistente);
    stream.WriteInt32(StoreCoordinate(Left() + Width() / 2, zoom));
    stream.WriteInt32(StoreCoordinate(Top() + Height() / 2, zoom));
}

void TObjeto::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>&) {}

void TObjeto::AsignarSeleccionado(bool seleccionado)
{
    if (seleccionado == Seleccionado)
        return;
    // On success the shortcut has already cleared Seleccionado and restored the picture; otherwise
    // the element is redrawn in the ordinary way.
    if (!seleccionado && SeleccionSoloEnSuImagen() && QuitarSeleccionSinDibujar())
        return;
    Seleccionado = seleccionado;
    Recolocar();
}

bool TObjeto::QuitarSeleccionSinDibujar()
{
    // Moved out at once, so the kept picture is used up even when the checks below fail; the
    // redraw that follows makes it obsolete anyway.
    std::unique_ptr<stImagenSinSeleccion> antes = std::move(sinSeleccion_);
    // Drawing on the picture changes its cacheKey, so an equal key shows that nothing was drawn
    // after the marks.
    if (!Seleccionado || !antes || imagenAplazada_ || HasOverlay() || BoundsRect() != antes->limites ||
        PictureUnderOverlay().cacheKey() != antes->claveMarcada || ColocadoPor() != antes->colocadoPor)
        return false;
    Seleccionado = false;
    // The canvas restored below exists, since DibujarSeleccion keeps a picture only when there is
    // one.
    SetPicture(antes->base, antes->texto, antes->textoEn);
    marcoCompartido_ = antes->marcoCompartido;
    *lienzo_ = antes->lienzo;
    Invalidate();
    return true;
}

void TObjeto::CentrarEnPunto(std::int32_t x, std::int32_t y)
{
    SetBounds(x - Width() / 2, y - Height() / 2, Width(), Height());
}

void TObjeto::SeleccionarPorRectangulo(std::int32_t izquierda, std::int32_t arriba, std::int32_t derecha,
                                       std::int32_t abajo)
{
    const int l = Left(), t = Top(), r = Left() + Width(), b = Top() + Height();
    // The comparisons are strict, so rectangles that merely share an edge do not count as
    // touching. The box's corners must come ordered, left before right and top before bottom.
    auto dentroRecuadro = [&](int x, int y) { return izquierda < x && x < derecha && arriba < y && y < abajo; };
    auto dentroObjeto = [&](int x, int y) { return l < x && x < r && t < y && y < b; };
    const bool tocado = dentroRecuadro(l, t) || dentroRecuadro(r, t) || dentroRecuadro(l, b) || dentroRecuadro(r, b) ||
                        dentroObjeto(izquierda, arriba) || dentroObjeto(derecha, arriba) ||
                        dentroObjeto(izquierda, abajo) || dentroObjeto(derecha, abajo);
    // The selection is toggled, so an element already selected is deselected by the box.
    if (tocado)
        AsignarSeleccionado(!Seleccionado);
}

void TObjeto::ReiniciarImagen()
{
    // A fresh white picture with a fresh canvas; the memory of a picture of the same size is
    // reused.
    const int w = std::max(Width(), 0), h = std::max(Height(), 0);
    marcoCompartido_ = false;
    sinSeleccion_.reset();
    // A picture with text kept apart is replaced outright, which avoids merging in a text that
    // would be painted white at once.
    if (HasOverlay() || Picture().width() != w || Picture().height() != h ||
        Picture().format() != QImage::Format_RGB32)
        SetPicture(QImage(w, h, QImage::Format_RGB32));
    Picture().fill(Qt::white);
    NuevoLienzo();
    Invalidate();
}

void TObjeto::NuevoLienzo()
{
    if (lienzo_)
        *lienzo_ = Canvas(&Picture());
    else
        lienzo_ = std::make_unique<Canvas>(&Picture());
}

namespace {
// Where an element whose picture waits draws meanwhile: what it draws is drawn again, whole,
// when the wait is over.
Canvas& LienzoDescartado()
{
    // One pixel and one canvas serve all waiting elements. Pen and font settings carry over
    // between them, which does not matter as nothing drawn here is shown.
    static QImage imagen(1, 1, QImage::Format_RGB32);
    static Canvas lienzo = Canvas::Measuring(&imagen);
    return lienzo;
}
}

Canvas& TObjeto::Lienzo()
{
    if (imagenAplazada_)
        return LienzoDescartado();
    // Whatever is drawn next goes on a picture of the element's own, the text kept apart
    // merged into it.
    marcoCompartido_ = false;
    // Called for its effect, not its result: the text kept apart has to be merged even when the
    // canvas already exists.
    Picture();
    if (!lienzo_)
        lienzo_ = std::make_unique<Canvas>(&Picture());
    return *lienzo_;
}

// While marcoCompartido_ is set lienzo_ exists, because DibujarMarco makes the canvas along with
// the sharing. Going through Lienzo instead would end the sharing merely to set a font.
Canvas& TObjeto::LienzoActual() { return marcoCompartido_ ? *lienzo_ : Lienzo(); }

void TObjeto::Escribir(int x, int y, const std::string& texto)
{
    // Only one text can be kept apart. A second one finds the overlay in place and goes through
    // Lienzo, which merges the first.
    if (marcoCompartido_ && !HasOverlay() && !imagenAplazada_) {
        Canvas& lienzo = *lienzo_;
        if (const std::optional<QRect> area = lienzo.TextOutBounds(x, y, texto)) {
            // The pixels under the text as the frame has them, with the text written over
            // them as it would be written on the whole picture, drawn once they are needed.
            const QImage& marco = Picture();
            const QRect parte = *area & marco.rect();
            if (parte.isEmpty()) {
                // Nothing of it shows: the pen goes where writing on nothing leaves it.
                lienzo.MoveTo(parte.x(), parte.y());
                return;
            }
            // The text's origin is stored relative to the visible piece: text at x = -2 clipped to
            // a piece starting at 0 is kept at -2, so its cut-off part stays cut. Pen, brush and
            // font are copied because the canvas may change before the text is drawn.
            stTextoSobreMarco& t = textoSobreMarco_;
            t.texto = texto;
            t.en = QPoint(x - parte.x(), y - parte.y());
            t.tamano = parte.size();
            t.pen = lienzo.Pen;
            t.brush = lienzo.Brush;
            t.font = lienzo.Font;
            // No TextOut runs on this canvas, so its pen is moved by hand to the end of the text.
            lienzo.MoveTo(x + lienzo.TextWidth(texto), y);
            SetPictureWithOverlayToDraw(marco, parte.topLeft());
            return;
        }
    }
    Lienzo().TextOut(x, y, texto);
}

// Builds the overlay Escribir left pending: copies the frame's pixels under the text, then writes
// the text on that copy with the settings saved then. The shared frame itself is only read.
QImage TObjeto::DrawOverlay() const
{
    const stTextoSobreMarco& t = textoSobreMarco_;
    const QImage& marco = PictureUnderOverlay();
    const QRect parte(OverlayAt(), t.tamano);
    // The text before, when nothing else holds it, lends its memory.
    QImage trozo = std::exchange(textoAnterior_, QImage());
    // isDetached confirms that no other image shares the old pixels, so they may be overwritten.
    // Size, format and resolution must match, because only the pixel rows are replaced.
    if (trozo.size() == parte.size() && trozo.format() == marco.format() && trozo.isDetached() &&
        trozo.dotsPerMeterX() == marco.dotsPerMeterX() && trozo.dotsPerMeterY() == marco.dotsPerMeterY()) {
        const std::size_t porPixel = std::size_t(marco.depth() / 8);
        // With 4 bytes per pixel, a piece 20 wide starting at x = 3 is read from byte 12 of each
        // row, 80 bytes long.
        const std::size_t desde = std::size_t(parte.left()) * porPixel, bytes = std::size_t(parte.width()) * porPixel;
        for (int fila = 0; fila < parte.height(); ++fila)
            std::memcpy(trozo.scanLine(fila), marco.constScanLine(parte.top() + fila) + desde, bytes);
    } else {
        trozo = marco.copy(parte);
    }
    Canvas sobreTrozo(&trozo);
    sobreTrozo.Pen = t.pen;
    sobreTrozo.Brush = t.brush;
    sobreTrozo.Font = t.font;
    sobreTrozo.TextOut(t.en.x(), t.en.y(), t.texto);
    return trozo;
}

namespace {
// The frame with the icon depends only on these, and a desk draws the same few of them for
// thousands of elements: each is drawn once and then shared (the picture is copied only when
// an element draws more on it).
using ClaveMarco = std::tuple<std::string, int, int, int, TColor>;
std::map<ClaveMarco, QImage>& MarcosDibujados()
{
    static std::map<ClaveMarco, QImage> marcos;
    return marcos;
}
}

void TObjeto::DibujarImagenAplazada(bool redibujoDespues)
{
    // Cleared before Recolocar, because DibujarMarco returns at once while it is set.
    imagenAplazada_ = false;
    if (!(redibujoDespues && ImagenRedibujadaPorLaRed()))
        Recolocar();
}

void TObjeto::DibujarMarco()
{
    if (imagenAplazada_)
        return;
    // ImagenAplazable is asked first, so the desk is only offered elements whose kind can wait.
    // When it accepts, later drawing is dropped until DibujarImagenAplazada.
    if (ImagenAplazable() && Desk->AplazarImagen(this)) {
        imagenAplazada_ = true;
        return;
    }
    sinSeleccion_.reset();
    // Whatever else comes to affect the look of the frame or icon must join this key, or elements
    // would be given a frame drawn for a different look.
    ClaveMarco clave(ObtenerNombreTipo(), Width(), Height(), Zoom(), ColorRelleno);
    auto& marcos = MarcosDibujados();
    if (auto it = marcos.find(clave); it != marcos.end()) {
        // The element shows the shared frame itself; its number, which nearly every element
        // writes next, is kept apart over it, and only other drawing copies the frame.
        if (HasOverlay() && !OverlayToDraw())
            textoAnterior_ = Overlay();
        SetPicture(it->second);
        marcoCompartido_ = true;
        // The canvas as drawing the frame leaves it (a fresh canvas in the old one's place).
        NuevoLienzo();
        // These colours repeat what the drawing path below leaves set, so that later drawing looks
        // the same whether the frame came from the cache or not. Change both together.
        lienzo_->Font.Color = clBlue;
        lienzo_->Pen.Color = clBlack;
        lienzo_->Brush.Color = ColorRelleno;
        Invalidate();
        return;
    }
    ReiniciarImagen();
    Canvas& canvas = Lienzo();
    // The grey rectangle lies slightly down and right of the frame drawn over it, so a strip of it
    // stays visible as a shadow.
    canvas.Brush.Color = clGray;
    canvas.Font.Color = clBlue;
    canvas.Pen.Color = clGray;
    canvas.Rectangle(2, 2, Width(), Height());
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = ColorRelleno;
    canvas.Rectangle(1, 1, Width() - 2, Height() - 2);
    DibujarIcono();
    // Stored after the icon is drawn, since a cached frame includes it. Beyond 1024 entries new
    // frames are still drawn but not kept, which bounds the memory as sizes, zooms and colours
    // vary.
    if (marcos.size() < 1024)
        marcos.emplace(std::move(clave), Picture());
}

namespace {
// Side of a badge, left unrounded so that each caller truncates only its final coordinates: zoom
// 150 gives 25.5.
long double Insignia(int zoom) { return static_cast<long double>(zoom) * 0.17L; }
}

void TObjeto::DibujarIcono()
{
    // A picture that waits is drawn whole when the wait is over.
    if (imagenAplazada_)
        return;
    // Half the icon's side: zoom 130 gives 19.5, cut to 19, so the icon spans 38 around the
    // centre.
    const int s = TruncL(static_cast<long double>(Zoom()) * 0.15L);
    const int cx = Width() / 2, cy = Height() / 2;
    Canvas& canvas = Lienzo();
    canvas.StretchDraw(cx - s, cy - s, cx + s, cy + s, LoadBitmapResource(ObtenerNombreTipo()), true);
    Invalidate();
}

void TObjeto::DibujarSeleccion()
{
    if (imagenAplazada_)
        return;
    // The picture as it is now, kept (shared) so that deselecting can show it again.
    std::unique_ptr<stImagenSinSeleccion> antes;
    // Has to happen before Lienzo below, which ends the frame sharing and merges the text. The key
    // is left 0 until the marks are drawn.
    if (lienzo_)
        antes.reset(new stImagenSinSeleccion{PictureUnderOverlay(), Overlay(), OverlayAt(), marcoCompartido_,
                                             *lienzo_, BoundsRect(), ColocadoPor(), 0});
    Canvas& canvas = Lienzo();
    canvas.Brush.Color = clBlack;
    const int w = Width(), h = Height();
    // Top-left reference for the middle handles: a 60 by 40 picture gives m = 19 and c = 29, so
    // the upper middle handle spans 27 to 31 and the right-hand ones 53 to 57.
    const int m = (h - 2) / 2, c = (w - 2) / 2;
    const std::array<std::array<int, 4>, 8> marcas{{{1, 1, 5, 5},
                                                    {c - 2, 1, c + 2, 5},
                                                    {w - 7, 1, w - 3, 5},
                                                    {1, m - 2, 5, m + 2},
                                                    {w - 7, m - 2, w - 3, m + 2},
                                                    {1, h - 7, 5, h - 3},
                                                    {c - 2, h - 7, c + 2, h - 3},
                                                    {w - 7, h - 7, w - 3, h - 3}}};
    canvas.Rectangles(marcas);
    Invalidate();
    if (antes) {
        // Read after the marks are drawn, as drawing them changes the key.
        antes->claveMarcada = PictureUnderOverlay().cacheKey();
        sinSeleccion_ = std::move(antes);
    }
}

void TObjeto::DibujarIconoResultados()
{
    if (imagenAplazada_)
        return;
    const long double b = Insignia(Zoom());
    Canvas& canvas = Lienzo();
    // Top right corner: with width 60 and zoom 150 the badge spans 30 to 56 across and 2 to 27
    // down.
    canvas.StretchDraw(TruncL(Width() - 4 - b), 2, Width() - 4, TruncL(b + 2), LoadBitmapResource("PET_RESULTADOS"), true);
    Invalidate();
}

void TObjeto::DibujarIconoAviso()
{
    if (imagenAplazada_)
        return;
    const long double b = Insignia(Zoom());
    Canvas& canvas = Lienzo();
    // Bottom right corner, so it can appear together with the results badge above it.
    canvas.StretchDraw(TruncL(Width() - 4 - b - 1), TruncL(Height() - 4 - b - 1), Width() - 4, Height() - 4,
                       LoadBitmapResource("WARNING"), true);
    Invalidate();
}

void TObjeto::DibujarIconoControlado()
{
    if (imagenAplazada_)
        return;
    const long double b = Insignia(Zoom());
    // Right edge of a badge centred across the bottom: with width 60 and zoom 150, 12.75 + 30 is
    // cut to 42, and the left edge below comes to 15.
    const int r = TruncL(b * 0.5L + Width() / 2);
    Canvas& canvas = Lienzo();
    canvas.StretchDraw(TruncL(r - b - 1), TruncL(Height() - 4 - b - 1), r, Height() - 4, LoadBitmapResource("CONTROLADO"), true);
    Invalidate();
}

void TObjeto::DibujarNumero()
{
    if (imagenAplazada_)
        return;
    // LienzoActual, not Lienzo, so that measuring and writing the number leaves a cached frame
    // shared.
    Canvas& canvas = LienzoActual();
    canvas.Font.Name = "Garamond";
    const std::string texto = IntToStr(NumId);
    // At small sizes, where the text is as tall as the element is wide, the number is left out.
    if (canvas.TextHeight(texto) < Width()) {
        Escribir(3, 2, texto);
        Invalidate();
    }
}

QRect TObjeto::RectanguloSobreFondo() const
{
    const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
    // A QRect made from two points includes both, hence the - 1. Halving also drops an odd pixel:
    // left 10 with width 41 gives 10 to 49, which is 40 pixels.
    return QRect(QPoint(cx - Width() / 2, cy - Height() / 2), QPoint(cx + Width() / 2 - 1, cy + Height() / 2 - 1));
}

void TObjeto::MostrarSobreFondo() const
{
    const QRect r = RectanguloSobreFondo();
    // Uses the full width and height, so the area covers the drawn rectangle even when halving
    // made it a pixel smaller.
    Desk->PanelElementos()->update(QRect(r.left(), r.top(), Width(), Height()));
}

void TObjeto::DibujarSobreFondo()
{
    const QRect r = RectanguloSobreFondo();
    // The + 1 turns the inclusive right and bottom edges into the end coordinates StretchDraw
    // takes.
    Desk->LienzoFondo().StretchDraw(r.left(), r.top(), r.right() + 1, r.bottom() + 1, Picture(), false);
    MostrarSobreFondo();
}

void TObjeto::DibujarRotulo(const std::string& texto)
{
    if (imagenAplazada_)
        return;
    Canvas& canvas = LienzoActual();
    canvas.Font.Name = "Garamond";
    const int h = canvas.TextHeight(texto);
    // The label ends 4 pixels above the bottom: height 60 and text height 12 put it at y = 44. If
    // the number is already kept apart over a shared frame, Escribir gives the element its own
    // picture here.
    if (h < Width())
        Escribir(3, Height() - h - 4, texto);
    Invalidate();
}
