#pragma once
// The picture of a compressor map chart, beside the map editor. The user calibrates the
// chart's axes by clicking its origin and the ends of its two axes (in the editor's
// calibration grid); every further click turns the picture point into a mass flow and a
// compression ratio and writes them into the editor's grid last entered. The map's mass-flow
// points are drawn as guide lines parallel to the Y axis. A small tool window zooms.
//
// A modeless window of the editor: it lives while the editor lives, or until it is closed.
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "dialogs/maps/FrmDefinirMapaCompresor.h"

class QScrollArea;
class TfrmToolsImageMapa;
class TImagenMapa;

class TfrmDefinirMapaCompDeImagen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAnchoCliente = 512;
    static constexpr int kAltoCliente = 493;

    // The picture must load (CargarImagen) before the window is made.
    TfrmDefinirMapaCompDeImagen(TfrmDefinirMapaCompresor* editor, const std::string& fichero);
    ~TfrmDefinirMapaCompDeImagen() override;

    // Reads a picture the image readers know (BMP, PNG, JPEG, GIF, ICO); false when the file
    // cannot be read as one. Metafiles are not pictures here.
    static bool CargarImagen(const std::string& fichero, QImage& imagen);

    TfrmDefinirMapaCompresor* frmMapa;
    std::string FicheroImagen;
    float Zoom = 1.0f;
    QPoint Origen, FinEjeX, FinEjeY;  // picture pixels
    float Angulo = 0;                 // radians
    float LongitudEjeX = 0, LongitudEjeY = 0;
    stCabeceraMapaCompresor Cabecera;
    float RelCompresionMinima = 0, RelCompresionMaxima = 0;
    std::int32_t NumLineasGasto = 0;
    QPointer<TfrmToolsImageMapa> frmHerramientas;
    // The scroll ranges (the displayed picture's size) and positions.
    int RangoHorizontal = 0, RangoVertical = 0;
    int PosicionHorizontal = 0, PosicionVertical = 0;

    // Zooms to z when that does not make the picture smaller than the client area.
    void AsignarZoom(float z);
    void AsignarDatosMapa(const stCabeceraMapaCompresor& cabecera, float relMinima, float relMaxima);
    bool EstaCalibrada() const;
    // colores as 0x00BBGGRR.
    void DibujarLineasGasto(int color);
    void ResaltarLineaGasto(int indice);
    // A click at (x, y) of the displayed picture.
    void Image1MouseDown(int x, int y);

    // The picture as drawn now, guide lines included.
    const QImage& Imagen() const { return imagen_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QScrollArea* scroll_;
    TImagenMapa* Image1;
    QImage imagen_;

    void Calibrar(int fila, QPoint punto);
    void DibujarLinea(int i, int color);
    void MostrarPixel(int fila, QPoint punto);
};
