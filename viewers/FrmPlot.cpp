/*
 * Lays out a column of pictures in a dialog and keeps one bitmap for each, under the same index in
 * imagenes_ and bitmaps_. A derived window must add its pictures before it builds the export menu,
 * which is attached just to the pictures existing at that moment. Each resize runs FormResize,
 * which makes new bitmaps, has the derived class's DibujarPlot fill them and passes them to the
 * pictures. Exporting grabs the window itself, so nothing is drawn specially for the file.
 */
#include "viewers/FrmPlot.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

#include "platform/Exception.h"
#include "platform/ImagenVista.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/ImagenGrafica.h"

using namespace platform;

TfrmPlot::TfrmPlot(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
}

TImagenGrafica* TfrmPlot::AnadirImagen(const char* nombre, int alto)
{
    auto* imagen = new TImagenGrafica(this);
    imagen->setObjectName(nombre);
    if (alto > 0)
        imagen->setFixedHeight(alto);
    // Stretch 0 keeps a fixed-height picture at its height, and the pictures with stretch 1 share
    // the rest: with one of height 100 and one of 0 in a window 500 high, the second gets 400.
    layout_->addWidget(imagen, alto > 0 ? 0 : 1);
    imagenes_.push_back(imagen);
    bitmaps_.emplace_back();
    return imagen;
}

void TfrmPlot::CrearMenuExportar()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    mnuExportarVistaActual = PopupMenu1->addAction(ToQ(LoadStr(6203)));
    mnuExportarVistaActual->setObjectName("mnuExportarVistaActual");
    connect(mnuExportarVistaActual, &QAction::triggered, this, &TfrmPlot::mnuExportarVistaActual2Click);
    for (TImagenGrafica* imagen : imagenes_) {
        imagen->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(imagen, &QWidget::customContextMenuRequested, this,
                [this, imagen](const QPoint& p) { Ui().PopupMenu(PopupMenu1, imagen->mapToGlobal(p)); });
    }
}

void TfrmPlot::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    FormResize();
}

void TfrmPlot::FormResize()
{
    if (imagenes_.empty())
        return;
    // At least 1 by 1, because a QImage with a zero side is null and cannot be painted on.
    const QSize tamano(std::max(1, imagenes_.front()->width()), std::max(1, imagenes_.front()->height()));
    for (std::size_t i = 0; i < imagenes_.size(); ++i) {
        bitmaps_[i] = QImage(tamano, QImage::Format_RGB32);
        bitmaps_[i].fill(Qt::black);
        // The try is inside the loop, so a plot that throws does not stop the ones after it, and
        // its own bitmap is still shown.
        try {
            DibujarPlot(int(i), bitmaps_[i]);
        } catch (...) {
            // A failed drawing ends silently; the bitmap keeps what was drawn.
        }
        imagenes_[i]->MostrarImagen(bitmaps_[i]);
    }
}

QImage TfrmPlot::ImagenVista()
{
    return grab().toImage();
}

void TfrmPlot::mnuExportarVistaActual2Click()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(302) + "...";
    peticion.defaultExtension = "bmp";
    peticion.filter = "Bitmap files|*.bmp;";
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    // The name's extension names the format (a bitmap without one); a name whose format is not
    // written here is refused, naming it.
    try {
        GuardarImagenVista(ImagenVista(), fichero);
    } catch (const EFCreateError&) {
        MessageBox(LoadStr(10224), "", MB_ICONERROR | MB_TASKMODAL);
    } catch (const EWriteError&) {
        MessageBox(LoadStr(10224), "", MB_ICONERROR | MB_TASKMODAL);
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    }
}
