// The frequency-domain viewer on a real screen: an instantaneous result file of two waves read,
// two spectra and one acoustic response computed. With the argument "grafica" the modulus of
// the first spectrum goes to a graph window (the chooser opens), and a second later the
// transmission loss (the chooser opens again: choose the same window); with "monopolo" the
// monopole noise dialog opens on the first spectrum.
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/CFormat.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "viewers/FrmGestorResFrecuencia.h"
#include "widgets/AdvStringGrid.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.resize(1250, 880);
    principal.show();
    const std::string ins = sandbox.filePath("motorINS.DAT").toStdString();
    std::string texto = "ANGLE  P_IN  P_OUT  \n*";
    for (int i = 0; i <= 720; ++i) {
        const double a = i * 3.14159265 / 180.0;
        const double entrada = 1.0 + 0.2 * std::cos(2 * a) + 0.08 * std::sin(6 * a + 0.4) + 0.03 * std::cos(13 * a);
        const double salida = 1.0 + 0.12 * std::cos(2 * a - 0.3) + 0.02 * std::sin(6 * a) + 0.025 * std::cos(13 * a);
        texto += platform::CFormat("\n%f  %f  %f", double(i), entrada, salida);
    }
    std::ofstream(ins, std::ios::binary) << texto;

    auto* visor = new TfrmGestorResFrecuencia(ins, area, &principal);
    visor->move(880, 60);
    visor->sgDatos->TerminarEdicion(1, 1, "3000");
    visor->sgDatos->TerminarEdicion(1, 2, "25");
    visor->sgDatos->TerminarEdicion(1, 3, "50");
    visor->sgDatos->TerminarEdicion(1, 4, "80");
    visor->sgDatos->TerminarEdicion(1, 5, "1500");
    visor->cmbAngulo->setCurrentIndex(1);
    visor->cmbOndaIncidente->setCurrentIndex(2);
    visor->cmbOndaRespuesta->setCurrentIndex(3);
    visor->cmdCalcularOndaIncidente->click();
    visor->cmdCalcularOndaRespuesta->click();
    visor->cmdCalcularResAcustica->click();
    visor->lvCalculoEspectro->topLevelItem(0)->setSelected(true);
    visor->lvCalculoResAcustica->topLevelItem(0)->setSelected(true);
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "grafica") {
        QTimer::singleShot(500, visor, [visor] {
            visor->MostrarEspectros(platform::LoadStr(11004), 1);
            QTimer::singleShot(1000, visor, [visor] { visor->MostrarResAcustica(platform::LoadStr(11025), 0); });
        });
    } else if (modo == "monopolo") {
        QTimer::singleShot(500, visor, [visor] { visor->mnuModeloMonopolarClick(); });
    }
    return app.exec();
}
