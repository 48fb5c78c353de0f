// The plots on a real screen, chosen by the first argument:
//   grafica  a graph window with a 720-point curve on each Y axis, zoomed on X, and the X
//            axis dialog opened by a double click under the plot
//   mapa     the plot of a table compressor map, maximised
//   leyes    the plot of two burn laws
//   presion  a graph window of a pressure in Pa over 0.41 s on the left axis and of a value of
//            nine-character labels on the right
//   ruido    a graph window over the whole screen with three curves of 100,000 points: a
//            smooth sine, the sine with noise of about 12 pixels, and noise over the whole
//            height (the last one selected, so drawn with a pen two pixels wide)
//   monitor  a graph window whose curve of a pressure against Time grows from 0.04 s to 1.3 s,
//            redrawn as a run redraws its monitored curves
//   mosaico  nine such windows tiled in the document area, about 420 pixels wide each
//   zoom     such a window after four small rubber bands in a row around 0.14038 s (both axes;
//            zoomx: X only), each view printed
//   papel    such a window printed to the PDF file named by the second argument; then it ends
//   bar      two graph windows side by side, of pressures in Pa over a second: 101325.5 Pa that
//            varies by 0.004 Pa, and 2.5e7 Pa that varies by 1000 Pa
//   guardar  (folder) the two pressures of bar read from result files written into the folder
//            (" Pa1" and " Pa2"), and " Long", a curve of 1,200,000 points; each file dialog
//            answers, without showing, with a file of the folder named after the active window
//            (Pa1.GRQ, Pa2.axi, Long.txt ...); it prints where the windows' axes and buttons are
//   abrir    (folder) " Pa1" and " Pa2" empty, to open the graph files saved there, and
//            " Pa2 axes" with the 2.5e7 Pa curve, to read Pa2.axi into
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "model/Curva.h"
#include "model/MapaCompresorTabla.h"
#include "platform/CFormat.h"
#include "platform/Platform.h"
#include "platform/QtUiDriver.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/FrmGrafLeyQuemadoTrans.h"
#include "viewers/FrmGrafMapaCompresorTabla.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/ListaCurvas.h"

namespace {

TCurva* Curva(float fase, std::uint8_t eje, const char* nombreY, platform::TColor color)
{
    std::vector<float> x, y;
    for (int i = 0; i < 720; ++i) {
        x.push_back(float(i));
        y.push_back(eje == 0 ? 50 + 40 * std::sin(float(i) * 0.0174533f * 2 + fase) : 1 + 0.2f * float(i) / 720);
    }
    auto* c = new TCurva(std::move(x), std::move(y));
    c->EjeY = eje;
    c->NombreX = "ANGLE";
    c->NombreY = nombreY;
    c->Fichero = "/home/u/runs/motorINS.DAT";
    c->Color = color;
    return c;
}

// A curve of n points: a sine of amplitude 450 with uniform noise of the given amplitude, or
// noise alone from 0 to 900; the same points at every start.
TCurva* CurvaRuidosa(int n, float ruido, bool soloRuido, platform::TColor color)
{
    std::vector<float> x, y;
    std::uint64_t estado = 12345;
    auto azar = [&estado] {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        return float(estado >> 40) / float(1 << 24);
    };
    for (int i = 0; i < n; ++i) {
        x.push_back(720.0f * float(i) / float(n));
        const float onda = 450 * std::sin(6.2831853f * 4 * float(i) / float(n));
        y.push_back(soloRuido ? 900 * azar() : onda + ruido * (2 * azar() - 1));
    }
    auto* c = new TCurva(std::move(x), std::move(y));
    c->NombreX = "ANGLE";
    c->NombreY = soloRuido ? "NOISE" : "P";
    c->Color = color;
    return c;
}

// The pressure of a plenum against Time, from 0.04 s up to hasta, a point a millisecond.
TCurva* CurvaTiempo(float hasta)
{
    auto* c = new TCurva;
    c->NombreX = "TIME";
    c->NombreY = "P_PLENUM";
    c->Fichero = "/home/u/runs/motorMED.DAT";
    c->Color = 0x00FFFF;
    for (int i = 0; 0.04f + 0.001f * float(i) <= hasta; ++i) {
        const float t = 0.04f + 0.001f * float(i);
        c->AnadirPunto(t, 101325 + 3000 * std::sin(t * 9));
    }
    return c;
}

// The PDF file of the printed page goes where the command line says, without a dialog.
class DriverPapel : public platform::QtUiDriver {
public:
    explicit DriverPapel(std::string fichero) : fichero_(std::move(fichero)) {}
    bool SaveFile(const platform::FileDialogRequest&, std::string& file) override
    {
        file = fichero_;
        return true;
    }

private:
    std::string fichero_;
};

// A small rubber band (both axes, or X only) three pixels wide around a point of the curve.
void BandaPequena(TfrmGrafVectorResults* v, double x, double y, bool soloX)
{
    const stEjeGrafica& ex = v->Ejes[kEjeX];
    const stEjeGrafica& ey = v->Ejes[kEjeY1];
    const int px = int(v->L + (x - ex.Minimo) * (v->R - v->L) / (double(ex.Maximo) - ex.Minimo));
    const int py = int(v->B + (y - ey.Minimo) * (v->T - v->B) / (double(ey.Maximo) - ey.Minimo));
    (soloX ? v->cmdZoomX : v->cmdZoomMas)->setChecked(true);
    if (soloX)
        v->cmdZoomXClick();
    else
        v->cmdZoomMasClick();
    v->Image1MouseDown(Qt::LeftButton, false, px - 1, py - 1);
    v->Image1MouseMove(Qt::LeftButton, px + 2, py + 2);
    v->Image1MouseUp(Qt::LeftButton, px + 2, py + 2);
    std::printf("view %.9g .. %.9g s, %.9g .. %.9g Pa\n", double(ex.Minimo), double(ex.Maximo), double(ey.Minimo),
                double(ey.Maximo));
}

// File dialogs answered with a file of one folder named after the active graph window: its
// caption's first word, then the extension the dialog asks for (".txt" when none).
class DriverCarpeta : public platform::QtUiDriver {
public:
    DriverCarpeta(std::string carpeta, QMdiArea& area) : carpeta_(std::move(carpeta)), area_(area) {}
    bool SaveFile(const platform::FileDialogRequest& r, std::string& file) override
    {
        file = Nombre(r);
        std::printf("saved to %s\n", file.c_str());
        std::fflush(stdout);
        return true;
    }
    bool OpenFile(const platform::FileDialogRequest& r, std::vector<std::string>& files) override
    {
        files = {Nombre(r)};
        std::printf("opened %s\n", files.front().c_str());
        std::fflush(stdout);
        return true;
    }

private:
    std::string Nombre(const platform::FileDialogRequest& r) const
    {
        auto* v = qobject_cast<TfrmGrafVectorResults*>(area_.activeSubWindow());
        std::string base = v ? v->Caption() : "graph";
        base.erase(0, base.find_first_not_of(' '));
        base = base.substr(0, base.find(' '));
        return carpeta_ + "/" + base + "." + (r.defaultExtension.empty() ? "txt" : r.defaultExtension);
    }
    std::string carpeta_;
    QMdiArea& area_;
};

// A result file of TIME and a pressure p0 + a sin(2 pi 3 t) over a second, a point a millisecond.
std::string TablaPresion(const std::string& fichero, float p0, float a)
{
    std::string texto = "TIME P_PLENUM *";
    for (int i = 0; i <= 1000; ++i) {
        const float t = 0.001f * float(i);
        texto += "\n" + platform::ShortestFloat(t) + " " + platform::ShortestFloat(p0 + a * std::sin(t * 6.2831853f * 3));
    }
    QFile f(QString::fromStdString(fichero));
    if (f.open(QIODevice::WriteOnly))
        f.write(texto.data(), qint64(texto.size()));
    return fichero;
}

TfrmGrafVectorResults* VentanaPresion(QMdiArea& area, const std::string& caption, const std::string& fichero)
{
    auto* v = new TfrmGrafVectorResults(&area);
    v->SetCaption(caption);
    if (fichero.empty())
        return v;
    TCurva* c = CurvaDe({1, 2, fichero, "TIME", "P_PLENUM", 0, 0x00FFFF, 1});
    v->LeerDatosCurva(c);
    v->AddCurva(c);
    return v;
}

// Where each window's plot and tool buttons are on the screen.
void Situar(QMdiArea& area)
{
    for (QMdiSubWindow* s : area.subWindowList()) {
        auto* v = qobject_cast<TfrmGrafVectorResults*>(s);
        if (!v)
            continue;
        const QPoint o = v->Image1->mapToGlobal(QPoint(0, 0));
        std::printf("%s: plot L %d T %d R %d B %d (screen)\n", v->Caption().c_str(), o.x() + int(v->L),
                    o.y() + int(v->T), o.x() + int(v->R), o.y() + int(v->B));
        for (QToolButton* b : {v->cmdAbrirGrafica, v->cmdGrabarGrafica, v->cmdZoomX, v->cmdZoomTotal,
                               v->cmdLeerConfigEjes, v->cmdSalvarConfigEjes}) {
            const QPoint c = b->mapToGlobal(b->rect().center());
            std::printf("  %s at %d %d\n", b->objectName().toStdString().c_str(), c.x(), c.y());
        }
        const QPoint lista = v->lvListaCurvas->mapToGlobal(QPoint(40, 30));
        std::printf("  first curve row at %d %d\n", lista.x(), lista.y());
    }
    std::fflush(stdout);
}

int Ficheros(QApplication& app, QMdiArea& area, const std::string& que, const std::string& carpeta)
{
    area.resize(1500, 950);
    area.show();
    DriverCarpeta driver(carpeta, area);
    platform::SetUiDriver(&driver);
    if (que == "guardar") {
        VentanaPresion(area, " Pa1", TablaPresion(carpeta + "/p.DAT", 101325.5f, 0.004f));
        VentanaPresion(area, " Pa2", TablaPresion(carpeta + "/q.DAT", 2.5e7f, 1e3f));
        std::vector<float> x(1200000);
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] = 1e-6f * float(i);
        auto* larga = new TCurva(x, x);
        larga->NombreX = "TIME";
        larga->NombreY = "P";
        auto* v = VentanaPresion(area, " Long", "");
        v->AddCurva(larga);
    } else {
        VentanaPresion(area, " Pa1", "");
        VentanaPresion(area, " Pa2", "");
        VentanaPresion(area, " Pa2 axes", TablaPresion(carpeta + "/q2.DAT", 2.5e7f, 1e3f));
    }
    area.tileSubWindows();
    QTimer::singleShot(500, [&area] { Situar(area); });
    const int r = app.exec();
    platform::SetUiDriver(nullptr);
    return r;
}

int Tiempo(QApplication& app, QMdiArea& area, const std::string& que, const std::string& pdf)
{
    area.resize(1260, 880);
    area.show();
    if (que == "mosaico") {
        for (int i = 1; i <= 9; ++i) {
            auto* v = new TfrmGrafVectorResults(&area);
            v->SetCaption(" Graphic" + std::to_string(i));
            v->AddCurva(CurvaTiempo(1.3f));
        }
        area.tileSubWindows();
        return app.exec();
    }
    auto* v = new TfrmGrafVectorResults(&area);
    v->SetCaption(" Monitor");
    v->resize(900, 600);
    if (que == "monitor") {
        auto* curva = CurvaTiempo(0.06f);
        v->AddCurva(curva);
        auto* reloj = new QTimer(&app);
        QObject::connect(reloj, &QTimer::timeout, [v, curva, reloj] {
            for (int k = 0; k < 20 && curva->ContarPuntos() < 1261; ++k) {
                const float t = 0.04f + 0.001f * float(curva->ContarPuntos());
                curva->AnadirPunto(t, 101325 + 3000 * std::sin(t * 9));
            }
            v->ActualizarGrafica();
            if (curva->ContarPuntos() >= 1261)
                reloj->stop();
        });
        reloj->start(100);
        return app.exec();
    }
    v->AddCurva(CurvaTiempo(1.3f));
    QApplication::processEvents();
    if (que == "zoom" || que == "zoomx") {
        for (int i = 0; i < 4; ++i)
            BandaPequena(v, 0.14038, 101325 + 3000 * std::sin(0.14038 * 9), que == "zoomx");
        std::fflush(stdout);
        return app.exec();
    }
    DriverPapel driver(pdf);
    platform::SetUiDriver(&driver);
    v->cmdImprimirClick();
    platform::SetUiDriver(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    const std::string que = argc > 1 ? argv[1] : "grafica";
    if (que == "mapa") {
        TMapaCompresorTabla mapa;
        for (float regimen : {60000.0f, 90000.0f, 120000.0f})
            for (int i = 0; i < 5; ++i) {
                const float k = regimen / 120000;
                mapa.AnadirFila(regimen, k * (0.08f + 0.04f * float(i)), i == 4 ? 1 : 1 + k * k * (2.2f - 0.2f * float(i)),
                                0.55f + 0.05f * float(i % 3));
            }
        TfrmGrafMapaCompresorTabla ventana(&mapa);
        ventana.showMaximized();
        return app.exec();
    }
    if (que == "leyes") {
        TfrmGrafLeyQuemadoTrans ventana(2, {{2, 6.9f, 0.3f, 20, 10}, {1.5f, 5, 0.7f, 60, -5}});
        ventana.show();
        return app.exec();
    }
    QMdiArea area;
    if (que == "monitor" || que == "mosaico" || que == "zoom" || que == "zoomx" || que == "papel")
        return Tiempo(app, area, que, argc > 2 ? argv[2] : "grafica.pdf");
    if (que == "guardar" || que == "abrir")
        return Ficheros(app, area, que, argc > 2 ? argv[2] : ".");
    if (que == "bar") {
        area.resize(1500, 900);
        area.show();
        const std::pair<float, float> presiones[] = {{101325.5f, 0.004f}, {2.5e7f, 1e3f}};
        for (std::size_t k = 0; k < 2; ++k) {
            auto* v = new TfrmGrafVectorResults(&area);
            v->SetCaption(" Graphic" + std::to_string(k + 1));
            auto* c = new TCurva;
            c->NombreX = "TIME";
            c->NombreY = "P_PLENUM";
            c->Color = 0x00FFFF;
            for (int i = 0; i <= 1000; ++i) {
                const float t = 0.001f * float(i);
                c->AnadirPunto(t, presiones[k].first + presiones[k].second * std::sin(t * 6.2831853f * 3));
            }
            v->AddCurva(c);
        }
        area.tileSubWindows();
        return app.exec();
    }
    if (que == "ruido") {
        area.resize(1600, 1000);
        area.show();
        auto* v = new TfrmGrafVectorResults(&area);
        v->SetCaption(" Noise");
        v->parentWidget()->showMaximized();  // the document-area frame the window sits in
        v->AddCurva(CurvaRuidosa(100000, 0, true, 0x808080));
        v->AddCurva(CurvaRuidosa(100000, 0, false, 0x00FFFF));
        v->AddCurva(CurvaRuidosa(100000, 12, false, 0x00FF00));
        v->lvListaCurvas->topLevelItem(0)->setSelected(true);
        return app.exec();
    }
    area.resize(1000, 760);
    area.show();
    auto* v = new TfrmGrafVectorResults(&area);
    v->SetCaption(" Graphic1");
    v->resize(900, 700);
    if (que == "presion") {
        std::vector<float> t, p, q;
        for (int i = 0; i <= 410; ++i) {
            t.push_back(float(i) * 0.001f);
            p.push_back(99000 + 2990.766f * float(i) / 410 + 300 * std::sin(float(i) * 0.05f));
            q.push_back(10000.123f + 9999.864f * float(i) / 410);
        }
        auto* presion = new TCurva(t, p);
        presion->NombreX = "TIME";
        presion->NombreY = "P_PLENUM";
        auto* otra = new TCurva(t, q);
        otra->EjeY = 1;
        otra->NombreX = "TIME";
        otra->NombreY = "Q";
        otra->Color = 0x00FF00;
        v->AddCurva(presion);
        v->AddCurva(otra);
        return app.exec();
    }
    v->AddCurva(Curva(0, 0, "P1", 0x00FFFF));
    v->AddCurva(Curva(0, 1, "T1", 0x00FF00));
    v->Ejes[kEjeX].Minimo = 100;
    v->Ejes[kEjeX].Maximo = 400;
    v->Redibujar();
    QTimer::singleShot(800, [v] { v->Image1MouseDown(Qt::LeftButton, true, int((v->L + v->R) / 2), int(v->B) + 5); });
    return app.exec();
}
