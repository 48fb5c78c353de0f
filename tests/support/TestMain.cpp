// Entry of every test program: a QApplication on the offscreen platform, the program's
// platform set-up, settings and writable files in a temporary folder, then GoogleTest.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/RegistroClases.h"
#include "platform/Platform.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    platform::InitPlatform({sandbox.path().toStdString()});
    RegistrarClasesModelo();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
