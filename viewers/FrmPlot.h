#pragma once
// The frame of the modal plot windows (compressor maps, burn laws): pictures stacked at the
// top of the window, drawn again at every resize, and optionally a pop-up menu that exports
// the window's whole client area as a bitmap file.
#include <QDialog>
#include <QImage>
#include <vector>

class QAction;
class QMenu;
class QVBoxLayout;
class TImagenGrafica;

class TfrmPlot : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPlot(QWidget* parent = nullptr);

    QMenu* PopupMenu1 = nullptr;
    QAction* mnuExportarVistaActual = nullptr;

    // Draws every plot again at the pictures' current size.
    void FormResize();
    // Saves the client area as a bitmap file chosen by the user.
    void mnuExportarVistaActual2Click();
    // The client area as it shows now.
    QImage ImagenVista();

protected:
    // A picture of fixed height (0: it takes the room left).
    TImagenGrafica* AnadirImagen(const char* nombre, int alto);
    void CrearMenuExportar();
    // Draws plot i into its bitmap, sized as the first picture.
    virtual void DibujarPlot(int indice, QImage& bitmap) = 0;
    void resizeEvent(QResizeEvent* evento) override;

    std::vector<TImagenGrafica*> imagenes_;
    std::vector<QImage> bitmaps_;

private:
    QVBoxLayout* layout_;
};
