/*
 * Shows a picture of a compressor map and turns mouse clicks on it into values for the grids of
 * the map editor. Three clicked points calibrate it: the origin, the end of the X axis and the end
 * of the Y axis. After that, a click is converted to a flow and a compression ratio, and the
 * editor's active grid decides which of them is written and where. The flow lines are painted into
 * imagen_ itself, so removing them means loading the file again. The window also owns a tools
 * window that follows it and ends with it.
 */
#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"

#include <QCloseEvent>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/maps/FrmToolsImageMapa.h"
#include "dialogs/maps/ImagenMapa.h"
#include "platform/Text.h"
#include "platform/Files.h"

using namespace platform;

namespace {
constexpr int kPlata = 0xC0C0C0;
constexpr int kBlanco = 0xFFFFFF;
constexpr int kRojo = 0x0000FF;
constexpr char kFormato[] = "0.###";

// The low byte is red and the third byte is blue, so 0x0000FF gives pure red.
QColor ColorDe(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The cursor moves to the next row unless it is on the last one.
void BajarFila(TAdvStringGrid* sg)
{
    if (sg->Row() < sg->RowCount() - 1)
        sg->SetRow(sg->Row() + 1);
}
} // namespace

TfrmDefinirMapaCompDeImagen::TfrmDefinirMapaCompDeImagen(TfrmDefinirMapaCompresor* editor, const std::string& fichero)
    : QWidget(editor, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      frmMapa(editor), FicheroImagen(fichero)
{
    setObjectName("frmDefinirMapaCompDeImagen");
    setWindowTitle(PathToQ(ExtractFileName(fichero)));
    // If the file cannot be loaded, imagen_ stays null and the window still opens; clicks and line
    // drawing then do nothing.
    CargarImagen(fichero, imagen_);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFixedSize(kAnchoCliente, kAltoCliente);
    Image1 = new TImagenMapa;
    Image1->AsignarImagen(&imagen_);
    Image1->OnMouseDown = [this](int x, int y) { Image1MouseDown(x, y); };
    scroll_->setWidget(Image1);
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->addWidget(scroll_);
    setFixedSize(kAnchoCliente, kAltoCliente);
    // Sets the ranges and Zoom before the first click, whose conversion divides by Zoom.
    AsignarZoom(1.0f);
    frmHerramientas = new TfrmToolsImageMapa(this);
    frmMapa->MostrarCalibracion(true);
    for (int fila = 1; fila <= 3; ++fila)
        MostrarPixel(fila, QPoint(0, 0));
}

TfrmDefinirMapaCompDeImagen::~TfrmDefinirMapaCompDeImagen() = default;

// Writes to imagen only on success, so a failed load keeps the picture it had. Metafiles are
// refused by extension before reading; for the rest the format is decided by the content, so a
// wrong extension does no harm. The conversion to RGB32 gives a format that QPainter can draw on,
// which indexed pictures do not.
bool TfrmDefinirMapaCompDeImagen::CargarImagen(const std::string& fichero, QImage& imagen)
{
    const std::string extension = LowerCase(ExtractFileExt(fichero));
    if (extension == ".emf" || extension == ".wmf")
        return false;
    QByteArray bytes;
    if (!ReadWholeFile(fichero, bytes))
        return false;
    QBuffer buffer(&bytes);
    QImageReader lector(&buffer);
    lector.setDecideFormatFromContent(true);
    QImage leida;
    if (!lector.read(&leida) || leida.isNull())
        return false;
    imagen = leida.convertToFormat(QImage::Format_RGB32);
    return true;
}

void TfrmDefinirMapaCompDeImagen::AsignarZoom(float z)
{
    // Zooms below 1 are ignored, so the picture is not made smaller than the client area.
    if (!(kAnchoCliente <= kAnchoCliente * z && kAltoCliente <= kAltoCliente * z))
        return;
    RangoHorizontal = static_cast<int>(kAnchoCliente * z);
    RangoVertical = static_cast<int>(kAltoCliente * z);
    PosicionHorizontal = RangoHorizontal / 2;
    PosicionVertical = RangoVertical / 2;
    Zoom = z;
    Image1->setFixedSize(RangoHorizontal, RangoVertical);
    // Centres the view. The picture is resized first because the scroll bars' maximum depends on
    // its size.
    scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->maximum() / 2);
    scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->maximum() / 2);
}

void TfrmDefinirMapaCompDeImagen::AsignarDatosMapa(const stCabeceraMapaCompresor& cabecera, float relMinima,
                                                   float relMaxima)
{
    Cabecera = cabecera;
    RelCompresionMinima = relMinima;
    RelCompresionMaxima = relMaxima;
    // An interval that is not positive gives no lines, and the drawing methods then return at
    // once.
    NumLineasGasto = cabecera.IntervaloGasto > 0
                         ? static_cast<std::int32_t>(TMapaCompresor::PuntosDeRango(
                               cabecera.GastoMinimo, cabecera.GastoMaximo, cabecera.IntervaloGasto))
                         : 0;
    // Loaded again to wipe the lines painted for the previous data, which are part of the pixels.
    CargarImagen(FicheroImagen, imagen_);
    DibujarLineasGasto(kPlata);
}

bool TfrmDefinirMapaCompDeImagen::EstaCalibrada() const
{
    // A coordinate of zero counts as a point not yet given, which is how the three points start.
    const bool puntos = Origen.x() && Origen.y() && FinEjeX.x() && FinEjeX.y() && FinEjeY.x() && FinEjeY.y();
    return puntos && NumLineasGasto >= 2 && RelCompresionMaxima > 0 && LongitudEjeX > 0 && LongitudEjeY > 0;
}

void TfrmDefinirMapaCompDeImagen::DibujarLinea(int i, int color)
{
    const int n = NumLineasGasto;
    const float qx = static_cast<float>(static_cast<double>(FinEjeX.x() - Origen.x()) / (n - 1));
    const float qy = static_cast<float>(static_cast<double>(FinEjeX.y() - Origen.y()) / (n - 1));
    const double sx = i * static_cast<double>(qx);
    const double sy = i * static_cast<double>(qy);
    QPainter pintor(&imagen_);
    pintor.setPen(QPen(ColorDe(color), 2, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(QPoint(static_cast<int>(Origen.x() + sx), static_cast<int>(Origen.y() + sy)),
                    QPoint(static_cast<int>(FinEjeY.x() + sx), static_cast<int>(FinEjeY.y() + sy)));
}

void TfrmDefinirMapaCompDeImagen::DibujarLineasGasto(int color)
{
    // A single line has no spacing to draw by.
    if (NumLineasGasto < 2 || imagen_.isNull())
        return;
    for (int i = 0; i < NumLineasGasto; ++i)
        DibujarLinea(i, color);
    Image1->update();
}

// Repaints the lines in white and then the chosen one in red, which also clears the previous
// highlight. An index out of range leaves them all white.
void TfrmDefinirMapaCompDeImagen::ResaltarLineaGasto(int indice)
{
    if (NumLineasGasto < 2 || imagen_.isNull())
        return;
    DibujarLineasGasto(kBlanco);
    if (indice >= 0 && indice < NumLineasGasto)
        DibujarLinea(indice, kRojo);
    Image1->update();
}

void TfrmDefinirMapaCompDeImagen::MostrarPixel(int fila, QPoint punto)
{
    frmMapa->sgCoordsGrafica->SetCells(1, fila, IntToStr(punto.x()));
    frmMapa->sgCoordsGrafica->SetCells(2, fila, IntToStr(punto.y()));
}

// Stores the point for grid rows 1 to 3 and ignores other rows. The angle and both lengths are
// worked out again after each point, so the points can be given or corrected in any order. The Y
// difference is taken as origin minus end because pixel rows grow downwards.
void TfrmDefinirMapaCompDeImagen::Calibrar(int fila, QPoint punto)
{
    if (fila == 1)
        Origen = punto;
    else if (fila == 2)
        FinEjeX = punto;
    else if (fila == 3)
        FinEjeY = punto;
    else
        return;
    Angulo = static_cast<float>(std::atan2(static_cast<double>(Origen.y() - FinEjeX.y()), FinEjeX.x() - Origen.x()));
    LongitudEjeX = static_cast<float>(std::hypot(FinEjeX.x() - Origen.x(), Origen.y() - FinEjeX.y()));
    LongitudEjeY = static_cast<float>(std::hypot(Origen.x() - FinEjeY.x(), Origen.y() - FinEjeY.y()));
    MostrarPixel(fila, punto);
    BajarFila(frmMapa->sgCoordsGrafica);
}

void TfrmDefinirMapaCompDeImagen::Image1MouseDown(int x, int y)
{
    if (imagen_.isNull())
        return;
    // Undoes the zoom and the scaling to the client area, giving a pixel of the stored image. A
    // click halfway across the zoomed picture is pixel 400 of an image 800 wide, whatever the
    // zoom.
    const QPoint pixel(static_cast<int>(static_cast<long double>(x) * imagen_.width() / (kAnchoCliente * Zoom)),
                       static_cast<int>(static_cast<long double>(y) * imagen_.height() / (kAltoCliente * Zoom)));
    // While the coordinates grid is active, a click sets the calibration point of its current row
    // instead of reading a value.
    if (frmMapa->RejillaActiva == TfrmDefinirMapaCompresor::raCoordsGrafica) {
        Calibrar(frmMapa->sgCoordsGrafica->Row(), pixel);
        return;
    }
    // The click is taken in polar form about the origin and turned back by the X axis angle, so a
    // tilted picture reads correctly. With the origin at (100,400), axes 400 and 300 pixels long
    // and no tilt, pixel (300,250) is 200 along and 150 up. For flows from 0 to 0.2 and ratios
    // from 1 to 4, that gives a flow of 0.1 and a ratio of 2.5.
    const long double dx = pixel.x() - Origen.x();
    const long double dy = Origen.y() - pixel.y();
    const long double r = std::sqrt(dx * dx + dy * dy);
    const long double theta = std::atan2(dy, dx) - Angulo;
    const long double gasto = Cabecera.GastoMinimo + std::cos(theta) * r *
                                                         (static_cast<long double>(Cabecera.GastoMaximo) -
                                                          Cabecera.GastoMinimo) /
                                                         LongitudEjeX;
    const long double relacion = RelCompresionMinima + std::sin(theta) * r *
                                                           (static_cast<long double>(RelCompresionMaxima) -
                                                            RelCompresionMinima) /
                                                           LongitudEjeY;
    // An uncalibrated axis gives no value to write.
    if (!std::isfinite(gasto) || !std::isfinite(relacion))
        return;
    // The grids show the flow multiplied by 1000, so 0.1 is written as 100.
    const std::string textoGasto = FormatFloat(kFormato, gasto * 1000.0L);
    const std::string textoRelacion = FormatFloat(kFormato, relacion);
    TfrmDefinirMapaCompresor& e = *frmMapa;
    switch (e.RejillaActiva) {
    case TfrmDefinirMapaCompresor::raPtoBombeo:
        e.sgPtoBombeo->SetCells(1, 1, textoGasto);
        e.sgPtoBombeo->SetCells(1, 2, textoRelacion);
        e.sgPtoBombeoExitCell(e.sgPtoBombeo);
        break;
    case TfrmDefinirMapaCompresor::raPtosRendimiento:
        // Writes the flow in the current row and then moves down, so successive clicks fill
        // successive rows. On the last row the cursor stays, and another click replaces that
        // value.
        e.sgPtosRendimiento->SetCells(1, e.sgPtosRendimiento->Row(), textoGasto);
        e.sgPtosRendimiento->RecoverData();
        BajarFila(e.sgPtosRendimiento);
        break;
    case TfrmDefinirMapaCompresor::raGastoRc1:
        e.sgGastoRc1->SetCells(1, 1, textoGasto);
        // This grid shares the exit handler of sgPtoBombeo, which is called by hand here because
        // the cell was filled by code.
        e.sgPtoBombeoExitCell(e.sgGastoRc1);
        break;
    case TfrmDefinirMapaCompresor::raPtosRelCompresion:
        e.sgPtosRelCompresion->SetCells(1, e.sgPtosRelCompresion->Row(), textoRelacion);
        e.sgPtosRelCompresion->RecoverData();
        BajarFila(e.sgPtosRelCompresion);
        break;
    default:
        break;
    }
}

void TfrmDefinirMapaCompDeImagen::closeEvent(QCloseEvent* event)
{
    frmMapa->ImagenCerrada();
    // The tools window is deleted now, and its guarded pointer becomes null, which moveEvent and
    // the delayed call in showEvent check. This window itself goes through deleteLater, as its own
    // event is still being handled.
    delete frmHerramientas.data();
    event->accept();
    deleteLater();
}

void TfrmDefinirMapaCompDeImagen::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Moves can arrive when there is no tools window, before it is created or after it is deleted.
    if (frmHerramientas) {
        frmHerramientas->Colocar();
        frmHerramientas->raise();
    }
}

void TfrmDefinirMapaCompDeImagen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed once the window has its frame on the screen, and above it.
    QTimer::singleShot(0, this, [this] {
        // The window may have been closed between the show event and this call, taking the tools
        // window with it.
        if (!frmHerramientas)
            return;
        frmHerramientas->show();
        frmHerramientas->Colocar();
        frmHerramientas->raise();
    });
}
