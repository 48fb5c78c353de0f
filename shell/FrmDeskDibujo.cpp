// Drawing of the desk: the background picture, the network on it, and the zoom steps.
#include <QWheelEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "platform/Zoom.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

void TfrmDesk::DibujarFondo()
{
    TfrmPrincipal& p = *principal_;
    const int h = RangoHorizontal(), v = RangoVertical();
    // The picture keeps the size it was first made with and only grows, as an image control
    // aligned to its panel keeps its bitmap when the panel shrinks.
    QImage& imagen = imgFondo();
    if (imagen.width() < h || imagen.height() < v) {
        QImage nueva(std::max(imagen.width(), h), std::max(imagen.height(), v), QImage::Format_RGB32);
        if (nueva.isNull()) {
            if (MessageBox(LoadStr(413), LoadStr(401), MB_YESNO | MB_ICONWARNING | MB_TASKMODAL) == IDYES)
                p.IsLittle = true;
        } else {
            nueva.fill(Qt::white);
            imagen = nueva;
            lienzoFondo_.reset();
        }
    }
    if (imagen.isNull())
        return;
    Canvas& c = LienzoFondo();
    estadoInicioRedibujo_ = EstadoDe(c);
    const bool grid = p.GridActivo && !p.IsLittle && p.DistanciaGrid >= 1;
    const stClaveFondo clave{imagen.width(), imagen.height(), h, v, p.ColorFondo, p.ColorGrid, grid, p.IsLittle,
                             p.DistanciaGrid, estadoInicioRedibujo_};
    // The rectangle covers the whole picture only with a pen and a solid brush; otherwise
    // what was there shows through and the picture is drawn each time.
    const bool cubre = c.Pen.Style != PenStyle::Clear && c.Brush.Style == BrushStyle::Solid;
    if (cubre && claveFondoVacio_ == clave && fondoVacio_.Restaurar(imagen)) {
        c.Pen = plumaFondoVacio_;
        c.Brush = brochaFondoVacio_;
        if (posicionFondoVacio_)
            c.MoveTo(posicionFondoVacio_->x(), posicionFondoVacio_->y());
        pnlFondo->update();
        return;
    }
    // Where the grid's last line leaves the pen, when it draws any.
    posicionFondoVacio_.reset();
    c.Brush.Color = p.ColorFondo;
    c.Rectangle(0, 0, imagen.width(), imagen.height());
    if (grid) {
        if (h - 10 >= 0 || v - 10 >= 0)
            posicionFondoVacio_ = QPoint();
        const int d = p.DistanciaGrid;
        c.Pen.Color = p.ColorGrid;
        std::vector<int> columnas;
        for (int x = 0; x <= h - 10; x += d)
            columnas.push_back(x);
        c.VerticalLines(columnas, 0, v - 10);
        for (int y = 0; y <= v - 10; y += d) {
            c.MoveTo(0, y);
            c.LineTo(h - 10, y);
        }
    }
    if (!p.IsLittle) {
        c.Brush.Color = clBlack;
        c.FrameRect(0, 0, h - 10, v - 10);
        c.Brush.Color = MakeColor(128, 128, 128);
        c.FillRect(h - 10, 10, h, v);
        c.FillRect(10, v - 10, h, v);
    }
    if (posicionFondoVacio_)
        posicionFondoVacio_ = c.PenPos();
    // Kept from the second drawing from the same things on (a zoom step draws each once).
    if (cubre && claveUltimoFondo_ == clave) {
        claveFondoVacio_ = clave;
        fondoVacio_.Guardar(imagen);
        plumaFondoVacio_ = c.Pen;
        brochaFondoVacio_ = c.Brush;
    } else {
        claveFondoVacio_.reset();
    }
    claveUltimoFondo_ = clave;
    pnlFondo->update();
}

void TfrmDesk::ActualizarDibujo() { ActualizarDibujoExcepto(nullptr); }

void TfrmDesk::ActualizarDibujoExcepto(const TObjeto* excepto)
{
    DibujarFondo();
    const std::vector<TObjeto*> objetos = Objetos();
    const bool conexiones = principal_ && principal_->VerConexiones;
    // The elements that draw in some sweep, in the desk's order, with their sweeps: each sweep
    // then walks only those, not the whole desk again.
    std::vector<std::pair<TObjeto*, unsigned>> dibujan;
    for (TObjeto* o : objetos)
        if (o != excepto)
            if (const unsigned pasos = o->PasosRedibujo())
                dibujan.emplace_back(o, pasos);
    for (TPasoRedibujo paso : {TPasoRedibujo::Tubos, TPasoRedibujo::ConexionesSecundarias, TPasoRedibujo::Compresores,
                               TPasoRedibujo::Uniones, TPasoRedibujo::PuertosEntrada, TPasoRedibujo::EnlacesCompresores,
                               TPasoRedibujo::EnlacesTurbinas, TPasoRedibujo::Motores}) {
        const bool enlaces = paso == TPasoRedibujo::EnlacesCompresores || paso == TPasoRedibujo::EnlacesTurbinas;
        if (enlaces && !conexiones)
            continue;
        const unsigned bit = TObjeto::PasoRedibujo(paso);
        for (const auto& [o, pasos] : dibujan)
            if (pasos & bit)
                o->Redibujar(paso);
    }
    if (ModoResultadosET)
        for (TObjeto* o : objetos)
            if (o != excepto && o->VisibleEnModoResultadosET())
                o->DibujarSobreFondo();
    fondoDeRedibujo_ = !excepto && !imgFondo().isNull();
}

void TfrmDesk::AsignarModoResultadosET(bool modo)
{
    if (ModoResultadosET == modo)
        return;
    ModoResultadosET = modo;
    for (TObjeto* o : Objetos()) {
        o->Recolocar();
        o->SetVisible(!modo);
    }
    ActualizarDibujo();
    // The palette follows the mode at once on the active desk, as it does when a desk is
    // activated.
    if (principal_ && principal_->DeskActivo() == this)
        principal_->pcTools->setEnabled(!modo);
}

void TfrmDesk::EscalarPor(int m, int d)
{
    for (TObjeto* o : Objetos()) {
        const int x = MulDiv(o->Left(), m, d);
        const int y = MulDiv(o->Top(), m, d);
        const int w = MulDiv(o->Left() + o->Width(), m, d) - x;
        const int h = MulDiv(o->Top() + o->Height(), m, d) - y;
        o->SetBounds(x, y, w, h);
    }
    pnlFondo->resize(MulDiv(RangoHorizontal(), m, d), MulDiv(RangoVertical(), m, d));
}

namespace {
QPoint Centro(const QWidget* vista) { return {vista->width() / 2, vista->height() / 2}; }
} // namespace

void TfrmDesk::MostrarPuntoEn(long double x, long double y, std::optional<QPoint> enVista)
{
    const QPoint v = enVista.value_or(Centro(scrFondo->viewport()));
    QScrollBar* h = scrFondo->horizontalScrollBar();
    QScrollBar* vertical = scrFondo->verticalScrollBar();
    h->setValue(TruncL(x - v.x()));
    vertical->setValue(TruncL(y - v.y()));
    const long double f = ZoomFactor(PorcentajeZoom);
    puntoZoom_ = stPuntoZoom{x / f, y / f, enVista, PorcentajeZoom, h->value(), vertical->value()};
}

std::pair<long double, long double> TfrmDesk::PuntoEn(std::optional<QPoint> enVista) const
{
    const int x = scrFondo->horizontalScrollBar()->value(), y = scrFondo->verticalScrollBar()->value();
    const QPoint v = enVista.value_or(Centro(scrFondo->viewport()));
    if (!puntoZoom_ || puntoZoom_->Zoom != PorcentajeZoom || puntoZoom_->ScrollX != x || puntoZoom_->ScrollY != y)
        return {x + v.x(), y + v.y()};
    // The same place of the view (both the middle, which moves when the scroll bars come and
    // go, or the same pointer position) gives the same point; another place is measured from it.
    const long double f = ZoomFactor(PorcentajeZoom);
    const QPoint antes = puntoZoom_->EnVista.value_or(Centro(scrFondo->viewport()));
    if (puntoZoom_->EnVista == enVista)
        return {puntoZoom_->X * f, puntoZoom_->Y * f};
    return {puntoZoom_->X * f + v.x() - antes.x(), puntoZoom_->Y * f + v.y() - antes.y()};
}

void TfrmDesk::PasoZoom(bool acercar, QPoint enVista) { PasoZoomEn(acercar, enVista); }

void TfrmDesk::PasoZoomCentro(bool acercar) { PasoZoomEn(acercar, std::nullopt); }

void TfrmDesk::PasoZoomEn(bool acercar, std::optional<QPoint> enVista)
{
    // At the first or last step there is nothing to do.
    if (acercar ? PorcentajeZoom >= 100 : PorcentajeZoom <= 20)
        return;
    const std::int16_t herramienta = HerramientaActual;
    const auto [x, y] = PuntoEn(enVista);
    ZoomAlrededor(acercar ? CodigoTipo::ZoomMas : CodigoTipo::ZoomMenos, x, y, enVista);
    // The zoom tools leave the selection tool chosen; a key or the wheel keeps the user's tool.
    if (herramienta != CodigoTipo::Seleccion)
        principal_->SeleccionarHerramienta(herramienta);
}

bool TfrmDesk::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == scrFondo->viewport() && evento->type() == QEvent::Wheel) {
        auto* rueda = static_cast<QWheelEvent*>(evento);
        if (rueda->modifiers() & Qt::ControlModifier) {
            const int giro = rueda->angleDelta().y();
            if (giro != 0) {
                PasoZoom(giro > 0, rueda->position().toPoint());
            }
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(objeto, evento);
}

void TfrmDesk::CambiarZoom(std::int16_t herramienta, std::int32_t x, std::int32_t y)
{
    ZoomAlrededor(herramienta, x, y, std::nullopt);
}

void TfrmDesk::ZoomAlrededor(std::int16_t herramienta, long double x, long double y, std::optional<QPoint> enVista)
{
    const std::int32_t antes = PorcentajeZoom;
    if (herramienta == CodigoTipo::ZoomMas && PorcentajeZoom < 100) {
        if (PorcentajeZoom == 80) {
            EscalarPor(125, 100);
            PorcentajeZoom = 100;
        } else {
            EscalarPor(200, 100);
            PorcentajeZoom *= 2;
        }
    } else if (herramienta == CodigoTipo::ZoomMenos && PorcentajeZoom > 20) {
        if (PorcentajeZoom == 100) {
            EscalarPor(80, 100);
            PorcentajeZoom = 80;
        } else {
            EscalarPor(50, 100);
            PorcentajeZoom /= 2;
        }
    }
    if (PorcentajeZoom != antes) {
        // The point moves with the scale of the step, as the elements do; the view's middle
        // is taken once the scroll bars have followed the new size.
        const long double escala = static_cast<long double>(PorcentajeZoom) / antes;
        MostrarPuntoEn(x * escala, y * escala, enVista);
    }
    {
        // No element changes its type while the elements are laid out again: the index each
        // control block's label shows comes from one count of the desk, not a walk per block.
        const TOrdinalesFijos ordinales(*this);
        const std::vector<TObjeto*> objetos = Objetos();
        for (auto it = objetos.rbegin(); it != objetos.rend(); ++it)
            (*it)->AjustarAlZoom();
        ActualizarDibujo();
    }
    principal_->SeleccionarHerramienta(CodigoTipo::Seleccion);
    principal_->cmdZoomMas->setEnabled(PorcentajeZoom < 100);
    principal_->cmdZoomMenos->setEnabled(PorcentajeZoom > 20);
}
