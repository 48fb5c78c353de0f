// The space-time viewer on a real screen: a desk with two pipes, a plenum and a cylinder, and
// the viewer on a file of two instants; with the argument "medias" the means are shown. With
// the argument "5000" the desk holds 1,750 cylinders, 1,750 plenums and 500 pipes of ten
// sections with their 1,000 ends, and the viewer plays 50 instants of them.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/NodoSimple.h"
#include "model/RegistroClases.h"
#include "model/Tubo.h"
#include "platform/Platform.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResET.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    RegistrarClasesModelo();
    auto* principal = new TfrmPrincipal;
    principal->setGeometry(0, 0, 1280, 860);
    principal->show();
    // The start-up (splash, command line) is left out: the sample makes its own desk.
    QCoreApplication::removePostedEvents(principal, QEvent::MetaCall);
    auto* desk = new TfrmDesk(principal);
    principal->MostrarDesk(desk);
    desk->showMaximized();
    const QString ruta = sandbox.filePath(QString::fromUtf8("motor a\u00F1o.PRE"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    const bool grande = argc > 1 && std::string(argv[1]) == "5000";
    if (grande) {
        // Every element listed in the file, in the order of their numbers.
        std::string texto = "1750 1750 500\n";
        for (int i = 0; i < 4000; ++i) {
            const int k = i < 3500 ? i % 1750 : i - 3500;
            (i < 1750   ? static_cast<TObjeto*>(new TCilindro4T(desk, nullptr, 40 + 45 * (k % 50), 40 + 45 * (k / 50)))
             : i < 3500 ? static_cast<TObjeto*>(new TDepositoVolCte(desk, 60 + 45 * (k % 50), 60 + 45 * (k / 50)))
                        : new TTubo(desk, 0, 0, new TNodoSimple(desk, 30 + 90 * (k % 25), 50 + 80 * (k / 25), 10),
                                    new TNodoSimple(desk, 110 + 90 * (k % 25), 70 + 80 * (k / 25), 10)))
                ->AsignarNumero(k + 1);
            texto += std::to_string(k + 1) + " ";
        }
        texto += "\n";
        for (int i = 0; i < 500; ++i)
            texto += "10 ";
        texto += "\n50\n";
        for (int t = 0; t < 50; ++t) {
            texto += std::to_string(t * 7.2);
            for (int v = 0; v < 8500; ++v)
                texto += " " + std::to_string((v * 37 + t * 11) % 1000);
            texto += "\n";
        }
        f.write(texto.data(), qint64(texto.size()));
    } else {
        (new TCilindro4T(desk, nullptr, 200, 380))->AsignarNumero(1);
        (new TDepositoVolCte(desk, 500, 380))->AsignarNumero(2);
        (new TTubo(desk, 0, 0, new TNodoSimple(desk, 100, 120, 10), new TNodoSimple(desk, 600, 120, 10)))->AsignarNumero(3);
        (new TTubo(desk, 0, 0, new TNodoSimple(desk, 100, 250, 10), new TNodoSimple(desk, 600, 250, 10)))->AsignarNumero(5);
    }
    if (!grande)
        f.write("1 1 2\n1\n2\n3 5\n2 3\n2\n0.0 101325.0 100000.0 1.0 2.0 3.0 4.0 5.0\n"
            "360.0 101000.0 99000.0 1.5 2.5 3.5 4.5 5.5");
    f.close();
    // The viewer opens once the window manager has placed the main window, as from its menu.
    const bool medias = argc > 1 && std::string(argv[1]) == "medias";
    QTimer::singleShot(500, desk, [desk, ruta, medias, grande] {
        auto* visor = TfrmGestorResET::Abrir(ruta.toStdString(), *desk);
        if (!visor)
            return;
        if (medias)
            visor->chkResMedios->click();
        if (grande)
            visor->cmdPlayClick();
    });
    const int r = app.exec();
    delete principal;
    return r;
}
