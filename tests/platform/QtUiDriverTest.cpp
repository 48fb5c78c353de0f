// The Qt driver's modal windows: every one opens above the windows that stay on top (the
// results viewers), so none hides its buttons under them, and gives the keyboard back once closed.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/QtUiDriver.h"

using namespace platform;

namespace {

// Closes each modal window as soon as it shows, noting whether it stays on top.
class Cerrador {
public:
    Cerrador()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* ventana = QApplication::activeModalWidget();
            if (!ventana)
                return;
            encima.push_back(ventana->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            if (auto* dialogo = qobject_cast<QDialog*>(ventana))
                dialogo->reject();
            else
                ventana->close();
        });
        timer_.start(5);
    }
    std::vector<bool> encima;

private:
    QTimer timer_;
};

// Every call of the driver that shows a modal window, each with what it needs.
class Llamadas {
public:
    std::vector<std::pair<const char*, std::function<void()>>> Todas()
    {
        return {
            {"MessageBox", [&] { ui.MessageBox("text", "caption", MB_ICONERROR); }},
            {"ShowMessage", [&] { ui.ShowMessage("text"); }},
            {"InputQuery", [&] { ui.InputQuery("caption", "prompt", texto); }},
            {"InputName", [&] { ui.InputName("caption", "prompt", texto); }},
            {"OpenFile", [&] { ui.OpenFile(FileDialogRequest(), ficheros); }},
            {"SaveFile", [&] { ui.SaveFile(FileDialogRequest(), ruta); }},
            {"SelectDirectory", [&] { ui.SelectDirectory("caption", ruta); }},
            {"ChooseColor", [&] { ui.ChooseColor(color); }},
            {"ShowModal", [&] {
                 QDialog dialogo;
                 ui.ShowModal(&dialogo);
             }},
            {"PrinterSetup", [&] { ui.PrinterSetup(&printer); }},
        };
    }

private:
    QtUiDriver ui;
    std::string texto = "a", ruta = "/tmp";
    std::vector<std::string> ficheros;
    int color = 0;
    QPrinter printer;
};

TEST(QtUiDriverTest, EveryModalWindowOpensAboveTheWindowsThatStayOnTop)
{
    QWidget visor(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    visor.show();
    visor.activateWindow();
    Llamadas llamadas;
    Cerrador cerrador;
    for (const auto& [nombre, llamada] : llamadas.Todas()) {
        SCOPED_TRACE(nombre);
        cerrador.encima.clear();
        llamada();
        EXPECT_EQ(cerrador.encima, std::vector<bool>{true});
    }
}

// A modal window gives the keyboard back, once closed, to the window and the widget that had it:
// a question asked in a tool window (the object library) leaves the next key to that window.
TEST(QtUiDriverTest, EveryModalWindowGivesTheKeyboardBackToTheWidgetThatHadIt)
{
    QWidget principal;
    principal.show();
    QWidget herramienta(&principal, Qt::Tool);
    QLineEdit* campo = new QLineEdit(&herramienta);
    herramienta.show();
    herramienta.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &herramienta; }));
    campo->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), campo);
    Llamadas llamadas;
    Cerrador cerrador;
    for (const auto& [nombre, llamada] : llamadas.Todas()) {
        SCOPED_TRACE(nombre);
        llamada();
        EXPECT_EQ(QApplication::activeWindow(), &herramienta);
        EXPECT_EQ(QApplication::focusWidget(), campo);
    }
}

} // namespace
