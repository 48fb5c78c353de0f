// The results viewer on a real screen: two result files of a run read, three curves listed;
// with the argument "grafica" the curves then go to a new graph window (the chooser opens);
// with "imprimir" a graph window of the area is printed while the viewer stays open.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QComboBox>
#include <QToolButton>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/CFormat.h"
#include "platform/Platform.h"
#include "model/Curva.h"
#include "viewers/FrmGestorResInstant.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

void Escribir(const std::string& ruta, const char* cabecera, int filas, double paso)
{
    std::string texto = std::string(cabecera) + "\n*";
    for (int i = 0; i < filas; ++i) {
        const double t = i * paso;
        texto += platform::CFormat("\n%f  %f  %f", t, 1.0 + 0.3 * std::sin(t * 0.0349), 300.0 + 40 * std::cos(t * 0.0175));
    }
    std::ofstream(ruta, std::ios::binary) << texto;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(1200, 850);
    principal.show();
    const std::string med = sandbox.filePath("motorMED.DAT").toStdString();
    const std::string ins = sandbox.filePath("motorINS.DAT").toStdString();
    Escribir(med, "CYCLE  P_PLENUM  T_PLENUM  ", 40, 1);
    Escribir(ins, "ANGLE  P1  T1  ", 720, 1);
    const std::string que = argc > 1 ? argv[1] : "";
    if (que == "imprimir") {
        auto* grafica = new TfrmGrafVectorResults(area);
        grafica->SetCaption(" Graphic1");
        grafica->resize(700, 500);
        grafica->AddCurva(new TCurva({0, 1, 2, 3}, {1, 3, 2, 4}));
        // Print is pressed in the graph window, the main window active, as the user does.
        QTimer::singleShot(1500, grafica, [&principal, grafica] {
            principal.activateWindow();
            QTimer::singleShot(300, grafica, [grafica] { grafica->cmdImprimir->click(); });
        });
    }
    // The viewer opens once the window manager has placed the main window, as from its menu.
    QTimer::singleShot(500, &principal, [&principal, area, med, ins, que] {
        auto* visor = new TfrmGestorResInstant({med, ins}, area, &principal);
        visor->cmbEjeY->setCurrentIndex(1);
        visor->cmdAddCurva->click();
        visor->cmbEjeY->setCurrentIndex(2);
        visor->cmdAddCurva->click();
        visor->cmbFicheros->setCurrentIndex(0);
        visor->cmbFicherosChange();
        visor->cmbEjeY->setCurrentIndex(1);
        visor->cmdAddCurva->click();
        if (que == "grafica")
            QTimer::singleShot(500, visor, [visor] { visor->cmdDibujarCurvas->click(); });
    });
    return app.exec();
}
