// A key acts on the window that has the keyboard: the desk's Delete, Ctrl+Z, Ctrl+C and Ctrl+V
// answer while the main window has it (its desk, menus or tool bars), never while the object
// library, the object inspector or another window of the program has it; in the library, Delete
// deletes the selected entry as its pop-up's Delete does.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/FormatoProyecto.h"
#include "model/NodoSimple.h"
#include "platform/DragTree.h"
#include "platform/Messages.h"
#include "platform/QtUiDriver.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "runs/FrmControlEjecuciones.h"
#include "shell/FrmBibliotecaAplicacion.h"
#include "shell/FrmCustomObjects.h"
#include "viewers/FrmGestorResET.h"
#include "viewers/FrmGestorResFrecuencia.h"
#include "viewers/FrmGestorResInstant.h"
#include "viewers/FrmGrafVectorResults.h"

using namespace platform;

namespace {

struct stTecla {
    Qt::Key Tecla;
    Qt::KeyboardModifiers Modificadores;
    const char* Nombre;
};
const stTecla kTeclasDesk[] = {{Qt::Key_Delete, Qt::NoModifier, "Delete"},
                               {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
                               {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
                               {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"}};

QByteArray Leer(const std::string& fichero)
{
    QFile f(PathToQ(fichero));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TeclasVentanaTest : public testsupport::UnDeskFixture {
public:
    // The rows of the table below work on them.
    using UnDeskFixture::desk;
    using DeskFixture::principal;
    using DeskFixture::ui;

    void SetUp() override
    {
        UnDeskFixture::SetUp();
        MostrarPrincipal(1000, 800);
        QApplication::setActiveWindow(principal);
        // Two elements made in one step, both copied, one of them left selected: each key that
        // reached the desk would change its project (Delete, Ctrl+Z, Ctrl+V) or the copy (Ctrl+C).
        auto* nodo = new TNodoSimple(desk, 300, 300, 10);
        auto* otro = new TNodoSimple(desk, 500, 300, 10);
        desk->GuardarDeshacer(LoadStr(314));
        nodo->AsignarSeleccionado(true);
        otro->AsignarSeleccionado(true);
        desk->mnuCopiarClick();
        otro->AsignarSeleccionado(false);
    }

    std::vector<std::uint8_t> Proyecto() const
    {
        MemoryStream s;
        TFormatoProyecto(*desk).Escribir(s, true, 1, 1);
        return s.Bytes();
    }
    // A window of the program shown and active, with the keyboard in the widget.
    static void DarTeclado(QWidget* ventana, QWidget* widget)
    {
        ventana->show();
        ventana->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([ventana] { return QApplication::activeWindow() == ventana; }));
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
    // A child window of the main window's frame, active, with the keyboard in the widget.
    void DarTecladoEnMarco(QMdiSubWindow* marco, QWidget* widget)
    {
        QApplication::setActiveWindow(principal);
        principal->mdiArea->setActiveSubWindow(marco);
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
    // The first widget of the window that takes the keyboard.
    static QWidget* ConTeclado(QWidget* ventana)
    {
        for (QWidget* w : ventana->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                return w;
        ADD_FAILURE() << "nothing in " << ventana->metaObject()->className() << " takes the keyboard";
        return ventana;
    }
    // A results file in the test's folder.
    std::string Fichero(const char* nombre, const char* texto)
    {
        const std::string ruta = PathFromQ(carpeta.filePath(nombre));
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta;
    }
    // The object library on a folder with the group Intake holding the object Runner, its
    // tree's current entry.
    void AbrirBiblioteca()
    {
        QDir().mkpath(carpeta.filePath("Intake"));
        objeto = PathFromQ(carpeta.filePath("Intake/Runner.PCS"));
        std::ofstream(objeto, std::ios::binary) << "x";
        principal->mnuVerCustomObjectsManagerClick();
        TfrmCustomObjects* lib = principal->frmCustomObjects;
        ASSERT_NE(lib, nullptr);
        lib->Directorio1 = PathFromQ(carpeta.path()) + "/";
        lib->LlenarArboles();
        QTreeWidgetItem* runner = lib->tvCustomObjects1->topLevelItem(0)->child(0);
        ASSERT_NE(runner, nullptr);
        lib->tvCustomObjects1->setCurrentItem(runner);
        DarTeclado(lib, lib->tvCustomObjects1);
    }

    QTemporaryDir carpeta;
    std::string objeto;
};

// A window of the program, opened with the keyboard in it; what the desk's keys do there of
// its own is checked after them.
struct stVentana {
    const char* Nombre;
    std::function<void(TeclasVentanaTest&)> Abrir;
    std::function<void(TeclasVentanaTest&)> Despues;
};

const stVentana kVentanas[] = {
    {"object library",
     [](TeclasVentanaTest& t) {
         t.AbrirBiblioteca();
         // Its own Delete asks first, and Yes deletes the entry.
         t.ui->AnswerBoxes({IDYES});
     },
     [](TeclasVentanaTest& t) {
         ASSERT_EQ(t.ui->boxes.size(), 1u);
         EXPECT_EQ(t.ui->boxes[0].text, LoadStr(609) + "Runner. " + LoadStr(610));
         EXPECT_FALSE(QFile::exists(PathToQ(t.objeto))) << "the library's entry is deleted";
     }},
    {"object inspector",
     [](TeclasVentanaTest& t) {
         t.principal->mnuBibliotecaAplicacionClick();
         TfrmBibliotecaAplicacion* inspector = t.principal->frmBibliotecaAplicacion;
         ASSERT_NE(inspector, nullptr);
         TeclasVentanaTest::DarTeclado(inspector, inspector->TreeView1);
     },
     {}},
    {"run-control window",
     [](TeclasVentanaTest& t) {
         TfrmControlEjecuciones* control = t.principal->NuevoControlEjecuciones();
         t.DarTecladoEnMarco(qobject_cast<QMdiSubWindow*>(control->parentWidget()), control->ListView1);
     },
     {}},
    {"graph window",
     [](TeclasVentanaTest& t) {
         auto* grafica = new TfrmGrafVectorResults(t.principal->mdiArea);
         t.DarTecladoEnMarco(grafica, TeclasVentanaTest::ConTeclado(grafica));
     },
     {}},
    {"results viewer",
     [](TeclasVentanaTest& t) {
         auto* visor = new TfrmGestorResInstant({t.Fichero("aINS.DAT", "ANGLE P T *\n0 1 2\n1 2 3")},
                                                t.principal->mdiArea, t.principal);
         TeclasVentanaTest::DarTeclado(visor, TeclasVentanaTest::ConTeclado(visor));
     },
     {}},
    {"frequency window",
     [](TeclasVentanaTest& t) {
         auto* visor = new TfrmGestorResFrecuencia(t.Fichero("aINS.DAT", "ANGLE P T *\n0 1 2\n1 2 3"),
                                                   t.principal->mdiArea, t.principal);
         TeclasVentanaTest::DarTeclado(visor, visor->lvCalculoEspectro);
     },
     {}},
    {"space-time viewer",
     [](TeclasVentanaTest& t) {
         t.ui->AnswerOpenFile({t.Fichero("a.PRE", "0 0 1\n3\n2\n2\n0 1 2\n90 2 3")});
         t.principal->mnuAbrirArchivoResEspacioTemporalesClick();
         auto* visor = t.desk->findChild<TfrmGestorResET*>();
         ASSERT_NE(visor, nullptr);
         TeclasVentanaTest::DarTeclado(visor, TeclasVentanaTest::ConTeclado(visor));
     },
     {}},
};

class TeclasOtraVentana : public TeclasVentanaTest, public ::testing::WithParamInterface<stVentana> {};

TEST_P(TeclasOtraVentana, TheDesksKeysDoNotReachTheDeskFromIt)
{
    const std::vector<std::uint8_t> proyecto = Proyecto();
    const std::size_t pasos = desk->PilaDeshacer.size();
    const QByteArray copia = Leer(principal->FicheroCopyPaste);
    ASSERT_FALSE(copia.isEmpty());
    GetParam().Abrir(*this);
    if (HasFatalFailure())
        return;
    for (const stTecla& t : kTeclasDesk) {
        SCOPED_TRACE(t.Nombre);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, t.Tecla, t.Modificadores);
        EXPECT_TRUE(Proyecto() == proyecto) << "the desk's project changed";
        EXPECT_EQ(desk->PilaDeshacer.size(), pasos);
        EXPECT_TRUE(Leer(principal->FicheroCopyPaste) == copia) << "the copy changed";
    }
    if (GetParam().Despues)
        GetParam().Despues(*this);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TeclasOtraVentana, ::testing::ValuesIn(kVentanas),
                         [](const ::testing::TestParamInfo<stVentana>& i) {
                             std::string nombre = i.param.Nombre;
                             std::replace(nombre.begin(), nombre.end(), ' ', '_');
                             std::replace(nombre.begin(), nombre.end(), '-', '_');
                             return nombre;
                         });

// A question of the library gives the keyboard back to the library: with a library object
// highlighted, Delete pressed twice asks twice, whether each question is answered Yes, No or
// Escape, and never reaches the desk's selected element. The questions are the program's own
// message boxes, answered by their buttons or keys as the user answers them.
TEST_F(TeclasVentanaTest, TheLibrarysQuestionGivesTheKeyboardBackToTheLibrary)
{
    QDir().mkpath(carpeta.filePath("Intake"));
    for (const char* nombre : {"Bend", "Pipe"})
        std::ofstream(PathFromQ(carpeta.filePath(QString("Intake/") + nombre + ".PCS")), std::ios::binary) << "x";
    AbrirBiblioteca();
    if (HasFatalFailure())
        return;
    TfrmCustomObjects* lib = principal->frmCustomObjects;
    const std::vector<std::uint8_t> proyecto = Proyecto();
    const std::vector<TObjeto*> objetos = desk->Objetos();
    ASSERT_TRUE(std::any_of(objetos.begin(), objetos.end(), [](TObjeto* o) { return o->Seleccionado; }))
        << "a desk element is selected";

    enum Respuesta { kSi, kNo, kEscape } respuesta = kSi;
    int preguntas = 0;
    QTimer contestador;
    QObject::connect(&contestador, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible())
            return;
        ++preguntas;
        if (respuesta == kEscape)
            QTest::keyClick(caja, Qt::Key_Escape);
        else
            caja->button(respuesta == kSi ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    contestador.start(5);
    QtUiDriver qt;
    SetUiDriver(&qt);
    for (Respuesta r : {kSi, kNo, kEscape}) {
        respuesta = r;
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(std::to_string(int(r)) + " " + std::to_string(vez));
            // An object of the library highlighted, the keyboard in its tree.
            QTreeWidgetItem* grupo = lib->tvCustomObjects1->topLevelItem(0);
            ASSERT_NE(grupo, nullptr);
            ASSERT_GT(grupo->childCount(), 0);
            lib->tvCustomObjects1->setCurrentItem(grupo->child(0));
            ASSERT_EQ(QApplication::focusWidget(), lib->tvCustomObjects1) << "the keyboard is not in the library";
            const int antes = preguntas;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            EXPECT_EQ(preguntas, antes + 1) << "the library asked";
            EXPECT_EQ(desk->Objetos(), objetos);
            EXPECT_TRUE(Proyecto() == proyecto) << "the desk's project changed";
        }
    }
    SetUiDriver(ui.get());
    EXPECT_EQ(lib->tvCustomObjects1->topLevelItem(0)->childCount(), 1) << "Yes deleted two objects, No and Escape none";
    contestador.stop();
}

// The same keys act on the desk while the main window has the keyboard: in the desk, or in the
// palette beside it.
TEST_F(TeclasVentanaTest, TheDesksKeysActWhileTheMainWindowHasTheKeyboard)
{
    const QByteArray copiaDeDos = Leer(principal->FicheroCopyPaste);
    for (QWidget* sitio : {static_cast<QWidget*>(desk->pnlFondo), static_cast<QWidget*>(principal->pcTools)}) {
        SCOPED_TRACE(sitio->objectName().toStdString());
        sitio->setFocus(Qt::OtherFocusReason);
        QWidget* foco = QApplication::focusWidget();
        ASSERT_TRUE(foco == sitio || sitio->isAncestorOf(foco));
        const std::vector<std::uint8_t> proyecto = Proyecto();
        const std::size_t elementos = desk->Objetos().size();

        QTest::keyClick(foco, Qt::Key_C, Qt::ControlModifier);
        const QByteArray copia = Leer(principal->FicheroCopyPaste);
        EXPECT_NE(copia, copiaDeDos) << "the one selected element copied";
        QTest::keyClick(foco, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(desk->Objetos().size(), elementos + 1);
        EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(355));
        QTest::keyClick(foco, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Proyecto() == proyecto) << "the paste taken back";

        desk->Objetos().front()->AsignarSeleccionado(true);
        QTest::keyClick(foco, Qt::Key_Delete);
        EXPECT_EQ(desk->Objetos().size(), elementos - 1);
        EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(356));
        QTest::keyClick(foco, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Proyecto() == proyecto) << "the deletion taken back";
        EXPECT_EQ(Leer(principal->FicheroCopyPaste), copia);
        desk->Objetos().front()->AsignarSeleccionado(true);
    }
}

} // namespace
