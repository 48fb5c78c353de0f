// Entry of every test program: a QApplication on the offscreen platform, the program's own
// start-up with settings and writable files in a temporary folder, then GoogleTest, each test
// asked at its end that nothing it started is left (ProcesosPrueba.h).
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "ProcesosPrueba.h"
#include "platform/GuardedApplication.h"
#include "shell/Programa.h"

int main(int argc, char** argv)
{
    // Static, so that it goes also when a test's separate process ends by exit(); but only the
    // process that made it removes it, not a forked copy that ends by exit() (this one's
    // destructor runs before the folder's).
    static QTemporaryDir sandbox;
    static const pid_t creador = getpid();
    static const struct stSoloElCreador {
        ~stSoloElCreador()
        {
            if (getpid() != creador)
                sandbox.setAutoRemove(false);
        }
    } soloElCreador;
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen") {
        // One screen large enough to show a whole desk, so that tests that show the main window
        // can reach every point of a desk under the pointer.
        const QString pantalla = sandbox.filePath("screen.json");
        QFile f(pantalla);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "tests", "x": 0, "y": 0, "width": 3200, "height": 2400,
                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(pantalla));
    }
    platform::GuardedApplication app(argc, argv);
    IniciarPrograma({sandbox.path().toStdString()});
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::VigilarProcesos();
    return RUN_ALL_TESTS();
}
