// Entry of every test program: a QApplication on the offscreen platform, the program's own
// start-up with settings and writable files in a temporary folder, then GoogleTest.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/Programa.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir sandbox;
    IniciarPrograma({sandbox.path().toStdString()});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
