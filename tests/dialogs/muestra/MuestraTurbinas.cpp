// The turbine and compressor editors on a real screen, chosen by the first argument:
//   turbina [page]  the data of a map turbine of three rack positions with points, on that page
//   curvas          the compressor map editor on its Curves page
//   filas           the same on its Rows page, with the table kind
//   imagen          the editor with a chart picture beside it, calibrated, its guide lines
//                   drawn and the zoom tool above it
//   rotor           the compressor's rotor and stator pipes
#include "Muestra.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <string>

#include "dialogs/data/FrmDefinirDatosTurbina.h"
#include "dialogs/data/FrmDefinirRotorEstatorCompresor.h"
#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "platform/Text.h"
#include "shell/FrmDesk.h"

namespace {

// Builds a turbine with three curves of four points each and a control block on its rack variable.
TTurbina* Turbina(TfrmDesk* desk)
{
    auto* t = new TTurbina(desk, nullptr, 300, 200, 0);
    t->NumTurbina = 2;
    t->Tipo = 2;
    t->Datos.NumPuntosRack = 3;
    // The curves must exist before the loop indexes them, and their number matches NumPuntosRack
    // and the loop's bound.
    t->Mapa->CrearCurvas(3);
    for (int i = 0; i < 3; ++i) {
        // The curves get positions 20, 40 and 60 with angles 0, 10.5 and 21; the last point of
        // each is {70, 2.4, 1.1, 0.66}.
        t->Mapa->Curvas[i]->PosicionRack = 20 * (i + 1);
        t->Mapa->Curvas[i]->Angulo = 10.5f * i;
        for (int p = 0; p < 4; ++p)
            t->Mapa->Curvas[i]->Puntos.push_back({40.0f + 10 * p, 1.5f + 0.3f * p, 0.8f + 0.1f * p, 0.6f + 0.02f * p});
    }
    auto* pid = new TControlador(desk, 600, 100);
    pid->NumControlador = 1;
    t->AnadirControlador(TTurbina::kVariableRack, pid->ObtenerPuertoSalida());
    return t;
}

// Fills both the curve map and the row table, so the editor has data whichever kind TipoMapa
// selects.
TCompresor* Compresor(TfrmDesk* desk)
{
    auto* c = new TCompresor(desk, 400, 400, nullptr);
    c->NumCompresor = 1;
    c->Mapa->IniciarMapa(1.0f, 20.0f, 50000, 150000, 25000, 0.01f, 0.1f, 0.01f);
    for (auto& l : c->Mapa->Curvas) {
        l->GastoBombeo = 0.03f;
        l->RelCompresionBombeo = 1.4f;
        l->GastoRc1 = 0.08f;
        // The ratio starts at the surge value set above and drops 0.05 a point: 1.4, 1.35, 1.3 and
        // so on.
        for (std::size_t i = 0; i < l->Puntos.size(); ++i)
            l->Puntos[i].RelCompresion = 1.4f - 0.05f * i;
        l->PuntosRendimiento = {{0.03f, 0.62f}, {0.05f, 0.71f}, {0.07f, 0.66f}};
    }
    c->MapaTabla->AnadirFila(50000, 0.03f, 1.2f, 0.6f);
    c->MapaTabla->AnadirFila(50000, 0.05f, 1.1f, 0.68f);
    c->MapaTabla->AnadirFila(75000, 0.04f, 1.4f, 0.7f);
    // Two pipes, numbered 12 and 13, join the compressor to nodes at x 250 and 550; the rotor
    // scene takes its pipe from these.
    for (int i = 0; i < 2; ++i) {
        auto* t = new TTubo(desk, 0, 0, c, new TNodoSimple(desk, 250 + 300 * i, 600, 1));
        t->NumId = 12 + i;
    }
    return c;
}

// A chart: axes from (100, 400) to (500, 400) and (100, 100), three speed lines.
std::string Grafica()
{
    QImage imagen(512, 493, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(100, 400, 500, 400);
    p.drawLine(100, 400, 100, 100);
    p.setPen(QPen(Qt::blue, 2));
    // Qt measures arc angles in sixteenths of a degree, so 180 * 16 draws the upper half of each
    // ellipse. The rectangles shift right and up: k = 2 starts at (180, 90).
    for (int k = 0; k < 3; ++k)
        p.drawArc(QRect(60 + 60 * k, 150 - 30 * k, 300, 400), 0, 180 * 16);
    p.end();
    // The picture goes to the current directory under a fixed name, so each run overwrites the
    // last one.
    const std::string ruta = QDir::current().filePath("quarix_muestra_grafica.png").toStdString();
    imagen.save(QString::fromStdString(ruta));
    return ruta;
}

// Sets up the picture window and its calibration; the caller's exec() then runs the editor,
// already on screen.
void MostrarImagen(TfrmDefinirMapaCompresor& e)
{
    e.frmImagen = new TfrmDefinirMapaCompDeImagen(&e, Grafica());
    e.show();
    e.frmImagen->show();
    e.move(20, 60);
    // The frame's width counts the window border only once the window is shown, so both windows
    // are shown before this places them side by side.
    e.frmImagen->move(e.x() + e.frameGeometry().width() + 10, 120);
    e.RejillaEntrada(e.sgCoordsGrafica, TfrmDefinirMapaCompresor::raCoordsGrafica);
    e.sgCoordsGrafica->SetRow(1);
    // These are the pixels where Grafica draws the origin and the ends of the two axes; move them
    // together with the drawing.
    for (QPoint punto : {QPoint(100, 400), QPoint(500, 400), QPoint(100, 100)})
        e.frmImagen->Image1MouseDown(punto.x(), punto.y());
    // The range 1 to 3 is given three times, in the fields, in the grid cells and to the picture
    // window, and the three must agree.
    e.RelCompresionMinimaGrafica = 1;
    e.RelCompresionMaximaGrafica = 3;
    e.sgRcGrafica->SetCells(1, 1, "1");
    e.sgRcGrafica->SetCells(1, 2, "3");
    e.frmImagen->AsignarDatosMapa(stCabeceraMapaCompresor::De(*e.MapaTrabajo), 1, 3);
}

// Each scene blocks in its dialog's exec(), nested in the timer's call, so the dialog and its data
// stay in scope until it closes.
void Mostrar(TfrmDesk* desk, const std::string& que, int pagina)
{
    bool aceptado = false;
    if (que == "turbina") {
        TfrmDefinirDatosTurbina d(Turbina(desk), &aceptado, {}, desk);
        d.PageControl1->SetActivePage(pagina);
        d.sgPtosPosicionRack->SetRow(2);
        d.exec();
    } else if (que == "rotor") {
        TCompresor* c = Compresor(desk);
        // The rotor pipe is referred to by its IdTubo, not by the NumId of 12 it was given.
        c->IdTuboRotor = c->ObtenerTubo(0)->IdTubo;
        c->RadioPunta = 0.0123456789f;
        TfrmDefinirRotorEstatorCompresor d(c, desk, &aceptado);
        d.exec();
    } else {
        TCompresor* c = Compresor(desk);
        // Only "filas" selects kind 1; "curvas", "imagen" and any unknown word use 0. It is set
        // before the editor receives its address.
        c->TipoMapa = que == "filas" ? 1 : 0;
        TfrmDefinirMapaCompresor e(c->Mapa.get(), c->MapaTabla.get(), &c->TipoMapa, &aceptado, c->FilasLimitadas());
        if (que == "curvas")
            e.PageControl1->SetActivePage(e.tsCurvas);
        else if (que == "filas")
            e.PageControl1->SetActivePage(e.tsTablaMapa);
        else if (que == "imagen")
            MostrarImagen(e);
        e.exec();
    }
    // Closing the dialog ends the whole program, since the main window would otherwise keep the
    // outer event loop running.
    QApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    return EjecutarMuestra(argc, argv, [](TfrmDesk* desk, const std::vector<std::string>& argumentos) {
        const std::string que = argumentos.empty() ? "turbina" : argumentos[0];
        // Only the turbine scene uses the page. It is 1 when left out, while a word that is not a
        // number gives 0 through atoi.
        const int pagina = argumentos.size() > 1 ? std::atoi(argumentos[1].c_str()) : 1;
        Mostrar(desk, que, pagina);
    });
}
