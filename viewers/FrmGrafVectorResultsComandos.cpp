// The graph window's commands: zoom, axis settings, the curve menu, drag and drop, printing,
// the closing question and the panels menu.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "model/Curva.h"
#include "platform/CFormat.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/FilaCurva.h"
#include "viewers/FrmDefinirEjesGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/ListaCurvas.h"
#include "viewers/MarcasEje.h"
#include "model/MensajeFichero.h"
#include "viewers/PixelGrafica.h"
#include "viewers/TablaResultados.h"

using namespace platform;

namespace {

// The hourglass while a command works.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

void AvisarError(int mensaje) { MessageBox(LoadStr(mensaje), "", MB_ICONERROR | MB_TASKMODAL); }

} // namespace

std::vector<TfrmGrafVectorResults*>& TfrmGrafVectorResults::Vivas()
{
    static std::vector<TfrmGrafVectorResults*> vivas;
    return vivas;
}

void TfrmGrafVectorResults::SoltarBotonesZoom()
{
    for (QToolButton* b : {cmdZoomMas, cmdZoomX, cmdZoomY})
        b->setChecked(false);
}

// The three zoom buttons form a group: pressing one releases the others; the one left down
// arms the zoom of its kind.
void TfrmGrafVectorResults::PulsarZoom(QToolButton* boton, std::uint8_t tipo)
{
    const bool abajo = boton->isChecked();
    SoltarBotonesZoom();
    boton->setChecked(abajo);
    ZoomActivo = abajo;
    TipoZoom = tipo;
}

void TfrmGrafVectorResults::cmdZoomMasClick() { PulsarZoom(cmdZoomMas, 0); }
void TfrmGrafVectorResults::cmdZoomXClick() { PulsarZoom(cmdZoomX, 1); }
void TfrmGrafVectorResults::cmdZoomYClick() { PulsarZoom(cmdZoomY, 2); }

void TfrmGrafVectorResults::cmdZoomTotalClick()
{
    ZoomActivo = false;
    SoltarBotonesZoom();
    for (auto& eje : Ejes)
        eje.MostrarRangoMarcas();
    Redibujar();
}

void TfrmGrafVectorResults::Image1MouseDown(Qt::MouseButton boton, bool doble, int x, int y)
{
    ZoomX0 = x;
    ZoomY0 = y;
    if (boton != Qt::LeftButton || !doble)
        return;
    if (ContarFilas() > 0 && L <= x && x <= R && B < y && y < B + 10)
        AbrirDialogoEje(kEjeX);
    else if (TieneCurvasEjeY1() && L - 10 < x && x < L && T < y && y < B)
        AbrirDialogoEje(kEjeY1);
    else if (TieneCurvasEjeY2() && R < x && x < R + 10 && T < y && y < B)
        AbrirDialogoEje(kEjeY2);
}

void TfrmGrafVectorResults::AbrirDialogoEje(int indice)
{
    Canvas canvas(&Bitmap);
    if (indice == kEjeX)
        DibujarEjeX(canvas, clSilver, kUnidadPantalla, true);
    else if (indice == kEjeY1)
        DibujarEjeY1(canvas, clSilver, kUnidadPantalla, true);
    else
        DibujarEjeY2(canvas, clSilver, kUnidadPantalla, true);
    Image1->MostrarImagen(Bitmap);
    stEjeGrafica& eje = Ejes[std::size_t(indice)];
    const std::string mostrado = MarcasEnPantalla(eje, indice).Formato;
    if (DefinirEjeGrafica(eje, mostrado.empty() ? eje.Formato : mostrado)) {
        if (eje.Automatico) {
            if (indice == kEjeX)
                CalcularRangoX();
            else if (indice == kEjeY1)
                CalcularRangoY1();
            else
                CalcularRangoY2();
        }
        eje.MostrarRangoMarcas();
    }
    Redibujar();
}

void TfrmGrafVectorResults::ColocarZoom(int x, int y)
{
    const QPoint origen = Image1->mapTo(pnlContenido, QPoint(0, 0));
    spZoom->setGeometry(origen.x() + std::min<int>(ZoomX0, x), origen.y() + std::min<int>(ZoomY0, y),
                        std::abs(x - ZoomX0), std::abs(y - ZoomY0));
    spZoom->show();
    spZoom->raise();
}

void TfrmGrafVectorResults::Image1MouseMove(Qt::MouseButtons botones, int x, int y)
{
    if (!(botones & Qt::LeftButton) || !ZoomActivo)
        return;
    x = std::clamp(x, 1, std::max(1, Image1->width()));
    y = std::clamp(y, 1, std::max(1, Image1->height()));
    if (TipoZoom == 1)
        y = ZoomY0 + 1;
    else if (TipoZoom == 2)
        x = ZoomX0 + 1;
    ColocarZoom(x, y);
}

stMarcasEje TfrmGrafVectorResults::MarcasEnPantalla(const stEjeGrafica& eje, int indice) const
{
    QImage medida(1, 1, QImage::Format_RGB32);
    const Canvas canvas(&medida);
    const int hueco = kUnidadPantalla;
    if (indice == kEjeX)
        return MarcasEje(eje, L, R, false, [&canvas](const std::string& t) { return canvas.TextWidth(t); }, hueco);
    return MarcasEje(eje, T, B, true, [&canvas](const std::string& t) { return canvas.TextHeight(t); }, hueco);
}

bool TfrmGrafVectorResults::ZoomAceptable(const EjesGrafica& ejes) const
{
    const bool dibujado[3] = {ContarFilas() > 0, TieneCurvasEjeY1(), TieneCurvasEjeY2()};
    for (int i : {kEjeX, kEjeY1, kEjeY2}) {
        const stEjeGrafica& eje = ejes[std::size_t(i)];
        const stEjeGrafica& antes = Ejes[std::size_t(i)];
        // An axis not drawn keeps its range too, but never one beyond the float's (a box below
        // the plot reaches past the range's ends).
        if (!std::isfinite(eje.Minimo) || !std::isfinite(eje.Maximo))
            return false;
        if (!dibujado[i] || (eje.Minimo == antes.Minimo && eje.Maximo == antes.Maximo))
            continue;
        if (!RangoResoluble(eje.Minimo, eje.Maximo) || !MarcasEnPantalla(eje, i).Legible())
            return false;
    }
    return true;
}

void TfrmGrafVectorResults::Image1MouseUp(Qt::MouseButton boton, int x, int y)
{
    if (boton != Qt::LeftButton || !ZoomActivo)
        return;
    spZoom->hide();
    ZoomActivo = false;
    SoltarBotonesZoom();
    x = std::clamp(x, 1, std::max(1, Image1->width()));
    y = std::clamp(y, 1, std::max(1, Image1->height()));
    const int x0 = std::min<int>(ZoomX0, x), y0 = std::min<int>(ZoomY0, y);
    x = std::max<int>(ZoomX0, x);
    y = std::max<int>(ZoomY0, y);
    ZoomX0 = x0;
    ZoomY0 = y0;
    // The new ranges go to a copy first: a zoom narrower than an axis's floats resolve, or that
    // an axis could not label with two distinct values, is refused whole, and the view stays.
    EjesGrafica nuevos = Ejes;
    bool redibujar = true;
    if (TipoZoom == 0 || TipoZoom == 1) {
        if (x0 == x)
            return;
        stEjeGrafica& ex = nuevos[kEjeX];
        if (RangoDibujable(ex.Minimo, ex.Maximo)) {
            const long double s = (static_cast<long double>(R) - L) / (static_cast<long double>(ex.Maximo) - ex.Minimo);
            const long double e = L - ex.Minimo * s;
            ex.Minimo = static_cast<float>((x0 - e) / s);
            ex.Maximo = static_cast<float>((x - e) / s);
        }
    }
    if (TipoZoom == 0 || TipoZoom == 2) {
        if (y0 == y) {
            if (TipoZoom == 2)
                return;
            redibujar = false;  // the new X range shows at the next redraw
        } else {
            for (int i : {kEjeY1, kEjeY2}) {
                stEjeGrafica& ey = nuevos[std::size_t(i)];
                const long double mn = ey.Minimo, mx = ey.Maximo, t = T, b = B;
                ey.Minimo = static_cast<float>((y * (mx - mn) - mx * b + mn * t) / (t - b));
                ey.Maximo = static_cast<float>((y0 * (mx - mn) - mx * b + mn * t) / (t - b));
            }
        }
    }
    if (!ZoomAceptable(nuevos)) {
        QApplication::beep();
        return;
    }
    Ejes = nuevos;
    if (redibujar)
        Redibujar();
}

void TfrmGrafVectorResults::mnuCurvasPopup()
{
    const auto seleccionadas = CurvasSeleccionadas();
    for (QAction* a : mnuCurvas->actions())
        a->setEnabled(!seleccionadas.empty());
    if (!seleccionadas.empty()) {
        mnuEjeY1->setChecked(seleccionadas.front()->EjeY == 0);
        mnuEjeY2->setChecked(seleccionadas.front()->EjeY == 1);
    }
}

void TfrmGrafVectorResults::mnuDefinirColorClick()
{
    const auto seleccionadas = CurvasSeleccionadas();
    if (seleccionadas.empty())
        return;
    int color = seleccionadas.front()->Color;
    if (!Ui().ChooseColor(color))
        return;
    for (TCurva* c : seleccionadas)
        c->Color = color;
    Redibujar();
}

void TfrmGrafVectorResults::mnuAjustarZoomACurvaClick()
{
    if (ContarFilas() > 0) {
        // Each axis spans the values of its selected curves; an axis without a selected curve,
        // or whose selected curves hold no finite value, keeps its shown range.
        std::array<TExtremos, 3> extremos;
        for (const TCurva* c : CurvasSeleccionadas()) {
            extremos[kEjeX].AnadirLista(c->ObtenerX());
            extremos[c->EjeY == 0 ? kEjeY1 : kEjeY2].AnadirLista(c->ObtenerY());
        }
        for (std::size_t i = 0; i < 3; ++i) {
            float desde = extremos[i].Desde, hasta = extremos[i].Hasta;
            if (extremos[i].Vacio)
                continue;
            EnsancharRangoNulo(desde, hasta);
            Ejes[i].Minimo = desde;
            Ejes[i].Maximo = hasta;
        }
    }
    Redibujar();
}

// The selected curves go to the left (0) or right (1) axis; both Y axes take their ranges again.
void TfrmGrafVectorResults::PasarAEje(std::uint8_t eje)
{
    for (TCurva* c : CurvasSeleccionadas())
        c->EjeY = eje;
    if (Ejes[kEjeY1].Automatico)
        CalcularRangoY1();
    Ejes[kEjeY1].MostrarRangoMarcas();
    if (Ejes[kEjeY2].Automatico)
        CalcularRangoY2();
    Ejes[kEjeY2].MostrarRangoMarcas();
    Redibujar();
}

void TfrmGrafVectorResults::mnuEjeY1Click() { PasarAEje(0); }
void TfrmGrafVectorResults::mnuEjeY2Click() { PasarAEje(1); }

void TfrmGrafVectorResults::mnuEliminarCurvaClick()
{
    // Each row is taken out of the list before it is destroyed: the list's signals while a
    // row goes would otherwise reach a row half destroyed.
    for (int i = ContarFilas() - 1; i >= 0; --i)
        if (Fila(i)->isSelected())
            delete lvListaCurvas->takeTopLevelItem(i);
    RecalcularEjes();
    Redibujar();
}

namespace {

// A curve as the export writes it: its names and the points it holds when the file is chosen.
struct CurvaExportada {
    std::string nombreX, nombreY, fichero;
    std::vector<float> x, y;
};

// "The curve:", its names and its file, for a box about it.
std::string DescribirExportada(const CurvaExportada& c)
{
    return LoadStr(10209) + ":\n\n" + LoadStr(10206) + ": " + TextoDeFichero(c.nombreX) + "\n" + LoadStr(10207) +
           ": " + TextoDeFichero(c.nombreY) + "\n" + LoadStr(10208) + ": " + PathForMessage(c.fichero) + "\n\n";
}

std::string DescribirPerdida(const CurvaExportada& c, std::size_t perdidos)
{
    return DescribirExportada(c) + LoadStr(10210) + std::to_string(perdidos) + LoadStr(10211);
}

// Whether the first n points of the curve are all finite numbers, as a results file holds them.
bool Finita(const CurvaExportada& c, std::size_t n)
{
    for (std::size_t k = 0; k < n; ++k)
        if (!std::isfinite(c.x[k]) || !std::isfinite(c.y[k]))
            return false;
    return true;
}

} // namespace

void TfrmGrafVectorResults::mnuSalvarAFicheroClick()
{
    if (CurvasSeleccionadas().empty())
        return;
    FileDialogRequest peticion;
    peticion.title = LoadStr(10204) + "...";
    peticion.filter = LoadStr(10205);
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    // The curves are taken as they stand once the file is chosen: a curve that a run fed while
    // the dialog was open is written whole, and what a run adds while a box below is open is not
    // written (nor counted as lost).
    std::vector<CurvaExportada> curvas;
    for (const TCurva* c : CurvasSeleccionadas()) {
        const std::size_t n = std::size_t(c->ContarPuntos());
        std::vector<float> x = c->ObtenerX(), y = c->ObtenerY();
        x.resize(n);
        y.resize(n);
        curvas.push_back({c->NombreX, c->NombreY, c->Fichero, std::move(x), std::move(y)});
    }
    if (curvas.empty())
        return;
    // Every row holds a point of each curve: as many rows as the shortest curve has points.
    std::size_t n = curvas.front().x.size();
    for (const CurvaExportada& c : curvas)
        n = std::min(n, c.x.size());
    // The file is read back as a results file, which holds no infinity and no "nan".
    for (const CurvaExportada& c : curvas)
        if (!Finita(c, n)) {
            MessageBox(DescribirExportada(c) + LoadStr(31303), "", MB_ICONERROR | MB_TASKMODAL);
            return;
        }
    try {
        CursorEspera espera;
        std::string texto;
        for (const CurvaExportada& c : curvas) {
            if (c.x.size() > n)
                MessageBox(DescribirPerdida(c, c.x.size() - n), LoadStr(10212), MB_ICONWARNING | MB_TASKMODAL);
            texto += CabeceraDeNombre(c.nombreX) + " " + CabeceraDeNombre(c.nombreY) + " ";
        }
        texto += "*\n";
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0)
                texto += "\n";
            for (std::size_t i = 0; i < curvas.size(); ++i) {
                if (i > 0)
                    texto += " ";
                texto += ShortestFloat(curvas[i].x[k]) + " " + ShortestFloat(curvas[i].y[k]);
            }
        }
        SaveFile(fichero, texto.data(), texto.size());
    } catch (const Exception&) {
        AvisarError(10224);
    }
}

QMimeData* TfrmGrafVectorResults::DatosArrastre() const
{
    auto* datos = new QMimeData;
    datos->setData(TListaCurvas::kTipoArrastre, QByteArray::number(qulonglong(serie_)));
    return datos;
}

TfrmGrafVectorResults* TfrmGrafVectorResults::VentanaDeArrastre(const QMimeData* datos)
{
    if (!datos || !datos->hasFormat(TListaCurvas::kTipoArrastre))
        return nullptr;
    bool ok = false;
    const qulonglong serie = datos->data(TListaCurvas::kTipoArrastre).toULongLong(&ok);
    if (!ok)
        return nullptr;
    for (TfrmGrafVectorResults* v : Vivas())
        if (v->serie_ == serie)
            return v;
    return nullptr;
}

bool TfrmGrafVectorResults::lvListaCurvasDragOver(const QMimeData* datos) const
{
    const TfrmGrafVectorResults* origen = VentanaDeArrastre(datos);
    return origen && origen != this && !origen->CurvasSeleccionadas().empty();
}

void TfrmGrafVectorResults::lvListaCurvasDragDrop(const QMimeData* datos)
{
    if (!lvListaCurvasDragOver(datos))
        return;
    for (const TCurva* c : VentanaDeArrastre(datos)->CurvasSeleccionadas())
        AddCurva(new TCurva(*c));
}

void TfrmGrafVectorResults::cmdImprimirClick()
{
    // The printed curves are as wide, against the page, as one pixel against the screen.
    auto anchoPluma = [](int altoPagina) {
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        const int alto = pantalla ? pantalla->geometry().height() : 0;
        return alto > 0 ? std::max(1, altoPagina / alto) : 1;
    };
    try {
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            // No printer installed: the page goes to a PDF file.
            FileDialogRequest peticion;
            peticion.title = LoadStr(10240) + "...";
            peticion.filter = LoadStr(10241);
            peticion.defaultExtension = "pdf";
            peticion.overwritePrompt = true;
            std::string fichero;
            if (!SaveFileDialog(peticion, fichero))
                return;
            CursorEspera espera;
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            {
                QPdfWriter pdf(&buffer);
                pdf.setResolution(300);
                pdf.setTitle(windowTitle());
                pdf.setPageSize(QPageSize(QPageSize::A4));
                const QImage pagina =
                    ImagenImpresion(pdf.width(), pdf.height(), false, anchoPluma(pdf.height()), pdf.resolution());
                QPainter painter;
                if (!painter.begin(&pdf))
                    throw Exception("PDF");
                painter.drawImage(0, 0, pagina);
                painter.end();
            }
            SaveFile(fichero, buffer.data().constData(), std::size_t(buffer.data().size()));
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        if (!Ui().PrinterSetup(&printer))
            return;
        CursorEspera espera;
        printer.setDocName(windowTitle());
        const bool apaisado = printer.pageLayout().orientation() == QPageLayout::Landscape;
        const QImage pagina = ImagenImpresion(printer.width(), printer.height(), apaisado,
                                              anchoPluma(printer.height()), printer.resolution());
        QPainter painter;
        if (!painter.begin(&printer))
            throw Exception("printer");
        painter.drawImage(0, 0, pagina);
        painter.end();
    } catch (...) {
        AvisarError(10228);
    }
}

bool TfrmGrafVectorResults::FormCloseQuery()
{
    const auto curvas = Curvas();
    if (std::none_of(curvas.begin(), curvas.end(), [](const TCurva* c) { return c->GestorCalculo() != nullptr; }))
        return true;
    return MessageBox(LoadStr(10216), LoadStr(10217) + " " + Caption(), MB_ICONWARNING | MB_YESNO | MB_TASKMODAL) ==
           IDYES;
}

void TfrmGrafVectorResults::mnuPanelesPopup()
{
    mnuVerBarraHerramientas->setChecked(ToolBar1->isVisible());
    mnuVerListaCurvas->setChecked(lvListaCurvas->isVisible());
}

void TfrmGrafVectorResults::mnuVerBarraHerramientasClick()
{
    ToolBar1->setVisible(!ToolBar1->isVisible());
    mnuVerBarraHerramientas->setChecked(ToolBar1->isVisible());
    FormResize();
}

void TfrmGrafVectorResults::mnuVerListaCurvasClick()
{
    lvListaCurvas->setVisible(!lvListaCurvas->isVisible());
    FormResize();
    mnuVerListaCurvas->setChecked(lvListaCurvas->isVisible());
}
