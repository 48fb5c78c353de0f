// The space-time viewer on a real screen: a desk with two pipes, a plenum and a cylinder, and
// the viewer on a file of two instants; with the argument "medias" the means are shown.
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
    (new TCilindro4T(desk, nullptr, 200, 380))->AsignarNumero(1);
    (new TDepositoVolCte(desk, 500, 380))->AsignarNumero(2);
    (new TTubo(desk, 0, 0, new TNodoSimple(desk, 100, 120, 10), new TNodoSimple(desk, 600, 120, 10)))->AsignarNumero(3);
    (new TTubo(desk, 0, 0, new TNodoSimple(desk, 100, 250, 10), new TNodoSimple(desk, 600, 250, 10)))->AsignarNumero(5);
    const QString ruta = sandbox.filePath(QString::fromUtf8("motor a\u00F1o.PRE"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write("1 1 2\n1\n2\n3 5\n2 3\n2\n0.0 101325.0 100000.0 1.0 2.0 3.0 4.0 5.0\n"
            "360.0 101000.0 99000.0 1.5 2.5 3.5 4.5 5.5");
    f.close();
    // The viewer opens once the window manager has placed the main window, as from its menu.
    const bool medias = argc > 1 && std::string(argv[1]) == "medias";
    QTimer::singleShot(500, desk, [desk, ruta, medias] {
        auto* visor = new TfrmGestorResET(ruta.toStdString(), *desk);
        if (medias)
            visor->chkResMedios->click();
    });
    const int r = app.exec();
    delete principal;
    return r;
}
