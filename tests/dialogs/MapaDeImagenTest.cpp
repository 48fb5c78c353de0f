// Reading a compressor map off a picture: opening the picture from the map editor (and the
// files it refuses), calibrating the axes, the values a click writes, the zoom tool and
// closing the picture window.
#include <QCloseEvent>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "dialogs/maps/FrmToolsImageMapa.h"
#include "model/Compresor.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using E = TfrmDefinirMapaCompresor;
using I = TfrmDefinirMapaCompDeImagen;

// Drives the compressor map editor and its picture window on a real desk, calling the click
// handlers directly. A test that needs the editor runs inside the handler given to Editar and ends
// by accepting or cancelling. The usual path is to open the picture, mark the origin and both axis
// ends in the calibration grid, type the ratio range and change page, which hands the header and
// the ratios to the picture. From then on a click on the picture becomes a map value in whichever
// grid is active. The tests share one map and one blank picture, from which their expected numbers
// follow.
class MapaDeImagenTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        compresor = new TCompresor(desk, 400, 300, nullptr);
        // The flow runs from 0 to 0.2 in steps of 0.05; the flows expected after a click are
        // worked out from this range.
        compresor->Mapa->IniciarMapa(1.0f, 20.0f, 1000, 2000, 1000, 0.0f, 0.2f, 0.05f);
        png = Fichero("grafica.png");
        QImage imagen(512, 493, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its picture.
        ASSERT_TRUE(imagen.save(PathToQ(png)));
    }
    std::string Fichero(const char* nombre) const { return PathFromQ(carpeta.filePath(nombre)); }
    void Editar(std::function<void(E*)> manejar)
    {
        // The handler has to be in place before the menu entry is chosen, because that choice
        // opens the editor.
        Responder<E>("TfrmDefinirMapaCompresor", std::move(manejar));
        Elegir(compresor, "mnuMapaCompresor");
        // Without this check a handler that never ran would let the test pass with nothing
        // verified.
        ASSERT_EQ(ui->dialogs.size(), 1u);
    }
    // Gives null when the file was refused. The window goes when it or the editor is closed, so
    // the pointer must not be used after that.
    I* AbrirImagen(E* e)
    {
        ui->AnswerOpenFile({png});
        e->cmdMostrarClick();
        return e->frmImagen;
    }
    // Origin (100, 400), X-axis end (500, 400), Y-axis end (100, 100), clicked in the
    // calibration grid.
    static void Calibrar(E* e, I* imagen)
    {
        // Entering the grid makes it take the clicks. Each click fills the current row and moves
        // to the next, so starting at row 1 puts the three points in rows 1 to 3.
        e->sgCoordsGrafica->Entrar();
        e->sgCoordsGrafica->SetRow(1);
        imagen->Image1MouseDown(100, 400);
        imagen->Image1MouseDown(500, 400);
        imagen->Image1MouseDown(100, 100);
        e->sgCoordsGrafica->Salir();
    }
    static void Razones(E* e)
    {
        e->sgRcGrafica->SeleccionarCelda(1, 1);
        e->sgRcGrafica->TerminarEdicion(1, 1, "1");
        e->sgRcGrafica->SeleccionarCelda(1, 2);
        e->sgRcGrafica->TerminarEdicion(1, 2, "3");
        e->sgRcGrafica->SeleccionarCelda(1, 1);
    }
    // Deleted with its files when the fixture goes, so each test starts from an empty directory.
    QTemporaryDir carpeta;
    std::string png;
    TCompresor* compresor = nullptr;
};

TEST_F(MapaDeImagenTest, CalibrarYPulsarEscribeGastoYRelacion)
{
    Editar([this](E* e) {
        I* imagen = AbrirImagen(e);
        ASSERT_NE(imagen, nullptr);
        EXPECT_TRUE(e->sgCoordsGrafica->Contenedor()->isVisibleTo(e));
        EXPECT_FALSE(imagen->EstaCalibrada());
        Calibrar(e, imagen);
        // Origin and X end share y = 400, so the axis is not tilted; the lengths are 500 - 100 =
        // 400 and 400 - 100 = 300 pixels.
        EXPECT_EQ(imagen->Angulo, 0.0f);
        EXPECT_EQ(imagen->LongitudEjeX, 400.0f);
        EXPECT_EQ(imagen->LongitudEjeY, 300.0f);
        // Column 1 holds x and column 2 holds y; row 2 is the end of the X axis and row 3 the end
        // of the Y axis.
        EXPECT_EQ(e->sgCoordsGrafica->Cells(1, 2), "500");
        EXPECT_EQ(e->sgCoordsGrafica->Cells(2, 3), "100");
        // Ratios 1 to 3; leaving Data hands the header and the ratios to the picture. Without
        // them the picture is not calibrated, and the user is told so.
        ui->ExpectBox(LoadStr(30871));
        EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1));
        ui->CheckBoxes();
        Razones(e);
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        EXPECT_TRUE(imagen->EstaCalibrada());
        EXPECT_EQ(imagen->NumLineasGasto, 5);
        EXPECT_EQ(imagen->Imagen().pixelColor(200, 300), QColor(0xC0, 0xC0, 0xC0));  // guide line 1

        e->sgPtoBombeo->Entrar();
        // The colour is in blue-green-red order, which is why this value is yellow and not cyan.
        EXPECT_EQ(e->sgPtoBombeo->FixedColor, 0x00FFFF);  // yellow
        // Halfway along both axes: (300 - 100) / 400 of 0.2 is 0.1, shown as 100, and (400 - 250)
        // / 300 of the span from 1 to 3 gives ratio 2.
        imagen->Image1MouseDown(300, 250);
        EXPECT_EQ(e->sgPtoBombeo->Cells(1, 1), "100");
        EXPECT_EQ(e->sgPtoBombeo->Cells(1, 2), "2");
        EXPECT_FLOAT_EQ(e->CurvaElegida()->GastoBombeo, 0.1f);
        imagen->Image1MouseDown(150, 400);
        EXPECT_EQ(e->sgPtoBombeo->Cells(1, 1), "25");
        e->sgPtoBombeo->Salir();
        EXPECT_EQ(e->RejillaActiva, E::raNinguna);
        EXPECT_EQ(e->sgPtoBombeo->FixedColor, -1);
        imagen->Image1MouseDown(300, 250);
        EXPECT_EQ(e->sgPtoBombeo->Cells(1, 1), "25");  // no grid takes clicks now
        e->cmdAceptarClick();
    });
}

TEST_F(MapaDeImagenTest, LosClicsDeRelacionLlenanFilasSucesivas)
{
    Editar([this](E* e) {
        I* imagen = AbrirImagen(e);
        Calibrar(e, imagen);
        Razones(e);
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        ASSERT_EQ(e->sgPtosRelCompresion->RowCount(), 6);
        e->sgPtosRelCompresion->Entrar();
        ASSERT_EQ(e->sgPtosRelCompresion->Row(), 2);
        // Heights 400, 250 and 100 read as ratios 1, 2 and 3. The clicks fill rows 2, 3, 4 and 5,
        // and the fifth stays on row 5 because there is no row after it. Row n is stored in
        // puntos[n - 1].
        for (int y : {400, 250, 100, 100, 100})
            imagen->Image1MouseDown(300, y);
        EXPECT_EQ(e->sgPtosRelCompresion->Row(), 5);
        const auto& puntos = e->CurvaElegida()->Puntos;
        EXPECT_FLOAT_EQ(puntos[1].RelCompresion, 1.0f);
        EXPECT_FLOAT_EQ(puntos[2].RelCompresion, 2.0f);
        EXPECT_FLOAT_EQ(puntos[4].RelCompresion, 3.0f);
        e->cmdCancelarClick();
    });
}

TEST_F(MapaDeImagenTest, UnPuntoEnLaFilaOColumnaCeroNoCalibra)
{
    Editar([this](E* e) {
        I* imagen = AbrirImagen(e);
        // One zero coordinate is enough to undo the calibration, so x and y are tried separately,
        // each from a fully calibrated picture.
        for (QPoint cero : {QPoint(0, 400), QPoint(100, 0)}) {
            Calibrar(e, imagen);
            imagen->AsignarDatosMapa(stCabeceraMapaCompresor::De(*e->MapaTrabajo), 1.0f, 3.0f);
            ASSERT_TRUE(imagen->EstaCalibrada());
            e->sgCoordsGrafica->Entrar();
            e->sgCoordsGrafica->SetRow(1);
            imagen->Image1MouseDown(cero.x(), cero.y());
            EXPECT_FALSE(imagen->EstaCalibrada());
            ui->ExpectBox(LoadStr(30871));
            EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1));
            ui->CheckBoxes();
        }
        // Without an axis length a click writes nothing.
        imagen->Origen = imagen->FinEjeX = QPoint(100, 400);
        // Set by hand to reach the case of a zero length, by which a click's distance from the
        // origin could not be scaled.
        imagen->LongitudEjeX = 0;
        e->sgPtoBombeo->Entrar();
        const std::string antes = e->sgPtoBombeo->Cells(1, 1);
        imagen->Image1MouseDown(300, 250);
        EXPECT_EQ(e->sgPtoBombeo->Cells(1, 1), antes);
        e->cmdCancelarClick();
    });
}

TEST_F(MapaDeImagenTest, ElZoomNoBajaDeUno)
{
    Editar([this](E* e) {
        I* imagen = AbrirImagen(e);
        TfrmToolsImageMapa* zoom = imagen->frmHerramientas;
        ASSERT_NE(zoom, nullptr);
        zoom->cmdZoomMenosClick();
        EXPECT_EQ(imagen->Zoom, 1.0f);
        zoom->cmdZoomMasClick();
        zoom->cmdZoomMasClick();
        EXPECT_EQ(imagen->Zoom, 1.2000000477f);
        // Sizes are cut, not rounded: 512 * 1.2 = 614.4 gives 614 and 493 * 1.2 = 591.6 gives 591.
        // The positions are half of these, again cut, so 591 gives 295.
        EXPECT_EQ(imagen->RangoHorizontal, 614);
        EXPECT_EQ(imagen->PosicionHorizontal, 307);
        EXPECT_EQ(imagen->RangoVertical, 591);
        EXPECT_EQ(imagen->PosicionVertical, 295);
        // A click on the zoomed picture maps back to picture pixels.
        Calibrar(e, imagen);
        // The calibration above was clicked at zoom 1.2, which put the origin near (83, 333).
        // Finding (100, 400) afterwards shows that the new click was divided by 2.
        imagen->AsignarZoom(2.0f);
        e->sgCoordsGrafica->Entrar();
        e->sgCoordsGrafica->SetRow(1);
        imagen->Image1MouseDown(200, 800);
        EXPECT_EQ(imagen->Origen, QPoint(100, 400));
        // A zoom below 1 is ignored rather than raised to 1, so the previous 2 stays.
        imagen->AsignarZoom(0.95f);
        EXPECT_EQ(imagen->Zoom, 2.0f);
        e->cmdCancelarClick();
    });
}

TEST_F(MapaDeImagenTest, LaHerramientaSeColocaSobreElBordeSuperior)
{
    // Centred across the window and straddling its top edge: x = 100 + (600 - 120) / 2 = 340 and y
    // = 80 - 60 / 2 = 50.
    EXPECT_EQ(TfrmToolsImageMapa::Posicion(QRect(100, 80, 600, 400), QSize(120, 60)), QPoint(340, 50));
    // Odd sizes pin the rounding: half of 7 is cut to 3, so y is -3.
    EXPECT_EQ(TfrmToolsImageMapa::Posicion(QRect(0, 0, 101, 10), QSize(51, 7)), QPoint(25, -3));
}

TEST_F(MapaDeImagenTest, FicherosQueNoSonImagenesSeRechazan)
{
    const std::string vacio = Fichero("vacio.png");
    SaveFile(vacio, "", 0);
    const std::string texto = Fichero("texto.bmp");
    SaveFile(texto, "not a picture", 13);
    QFile original(PathToQ(png));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Sixty bytes keep the PNG signature and header but not the whole picture, so the file looks
    // right until it is decoded.
    const QByteArray bytes = original.readAll().left(60);
    const std::string truncado = Fichero("truncado.png");
    SaveFile(truncado, bytes.constData(), std::size_t(bytes.size()));
    const std::string emf = Fichero("grafica.emf");
    SaveFile(emf, bytes.constData(), std::size_t(bytes.size()));
    Editar([&](E* e) {
        for (const std::string& f : {vacio, texto, truncado, emf}) {
            SCOPED_TRACE(f);
            ui->ExpectBox(LoadStr(202));
            ui->AnswerOpenFile({f});
            e->cmdMostrarClick();
            ui->CheckBoxes();
            ASSERT_FALSE(ui->boxes.empty());
            EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
            EXPECT_EQ(ui->boxes.back().flags, MB_ICONERROR | MB_TASKMODAL);
            EXPECT_EQ(e->frmImagen, nullptr);
            EXPECT_FALSE(e->sgCoordsGrafica->Contenedor()->isVisibleTo(e));
        }
        // The editor goes on: a real picture opens.
        EXPECT_NE(AbrirImagen(e), nullptr);
        e->cmdCancelarClick();
    });
}

TEST_F(MapaDeImagenTest, CerrarLaImagenOcultaLaCalibracionYPideOtra)
{
    Editar([this](E* e) {
        I* imagen = AbrirImagen(e);
        ASSERT_NE(imagen, nullptr);
        imagen->close();
        EXPECT_EQ(e->frmImagen, nullptr);
        EXPECT_FALSE(e->sgCoordsGrafica->Contenedor()->isVisibleTo(e));
        // The count must rise by one, which shows that a closed picture is asked for again and not
        // reopened from the earlier choice.
        const std::size_t pedidos = ui->fileRequests.size();
        EXPECT_NE(AbrirImagen(e), nullptr);
        EXPECT_EQ(ui->fileRequests.size(), pedidos + 1);
        EXPECT_EQ(ui->fileRequests.back().title, LoadStr(13236));
        e->cmdCancelarClick();
        EXPECT_EQ(e->frmImagen, nullptr);  // closing the editor destroys it
    });
}

} // namespace
