// The main window: settings at first start and from the store, recent projects, the command
// line, the caption and the hint hook.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <optional>
#include <set>
#include <QGuiApplication>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/InstanceMark.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Registry.h"

using namespace platform;
using testsupport::BorrarConfiguracion;
using testsupport::ScriptedUiDriver;

namespace {

// The settings are cleared before each test, and the window is made on request through Crear, so a
// test can first write the store that the window will read. TearDown deletes the last window while
// the scripted driver, a member of the fixture, still exists to answer it. A test that deletes no
// window itself needs no clean-up of its own.
class PrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { BorrarConfiguracion(); }
    void TearDown() override { delete principal; }
    TfrmPrincipal* Crear()
    {
        // The former pointer is overwritten without being deleted, so a test that starts a second
        // window must delete the first one beforehand.
        principal = new TfrmPrincipal;
        return principal;
    }
    ScriptedUiDriver ui;
    TfrmPrincipal* principal = nullptr;
};

// Separates what a first start writes to the store from what it merely holds as defaults in the
// window.
TEST_F(PrincipalTest, FirstStartWritesTheKeyAndKeepsTheDefaults)
{
    TfrmPrincipal* p = Crear();
    Registry r;
    // With false the key is not created here, so opening it proves that the window's constructor
    // wrote it.
    ASSERT_TRUE(r.OpenKey(TfrmPrincipal::kClaveRegistro, false));
    EXPECT_EQ(r.ReadString("LibraryDir1"), UserDataDir() + "library/");
    EXPECT_EQ(r.ReadString("LibraryDir2"), UserDataDir() + "library2/");
    EXPECT_EQ(r.ReadPath("DirExeVETRA"), HomeDir());
    EXPECT_EQ(r.ReadPath("DirDatosVETRA"), HomeDir());
    for (const char* v : {"Proyecto1", "Proyecto2", "Proyecto3", "Proyecto4"}) {
        EXPECT_TRUE(r.ValueExists(v)) << v;
        EXPECT_EQ(r.ReadString(v), "") << v;
    }
    // The grid setting has its default in the window but no stored value yet, unlike the
    // directories and the project slots above.
    EXPECT_FALSE(r.ValueExists("GridActivo"));
    EXPECT_TRUE(p->GridActivo);
    EXPECT_EQ(p->DistanciaGrid, 10);
    // The value is 192 * 65536 + 192 * 256 + 192, the same grey the desk tests expect for grid
    // lines.
    EXPECT_EQ(p->ColorGrid, 12632256);
    EXPECT_EQ(p->ColorFondo, 16777215);
    EXPECT_TRUE(p->VerConexiones);
    EXPECT_FALSE(p->IsLittle);
    EXPECT_EQ(p->FicheroCopyPaste, UserDataDir() + "copypaste");

    // The click handler brings the recent entries up to date; with four empty slots, the first
    // entry and N6 must both be hidden.
    p->mnuArchivoClick();
    EXPECT_FALSE(p->mnuProyecto1->isVisible());
    EXPECT_FALSE(p->N6->isVisible());
}

// The copy file of an earlier run is cleared at start, but not while another run that may
// still paste it is alive; a mark left by a run that died does not count.
TEST_F(PrincipalTest, StartClearsTheCopyFileOnlyWhenNoOtherRunIsAlive)
{
    const std::string copia = UserDataDir() + "copypaste";
    auto escribirCopia = [&] {
        QFile f(PathToQ(copia));
        // A failed ASSERT inside a lambda leaves just the lambda, so the test would go on to its
        // later checks.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("copia");
    };
    auto arrancar = [&] {
        delete principal;
        Crear();
    };
    {
        // This mark plays the other run from within the same process. It ends with the block, so
        // the next start finds no live run and may clear the copy.
        InstanceMark otra;
        escribirCopia();
        arrancar();
        EXPECT_TRUE(FileExists(copia)) << "another run is alive";
    }
    // A run that died left its mark, which no process holds locked any more.
    const QString muerta = PathToQ(UserDataDir() + "instance-999999999-1.lock");
    {
        QFile f(muerta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The copy is written afresh, so its absence afterwards can only come from the second start.
    escribirCopia();
    arrancar();
    EXPECT_FALSE(FileExists(copia));
    EXPECT_FALSE(QFile::exists(muerta)) << "the dead run's mark is cleared";
}

// A run's own files (its undo snapshots) carry its mark's name. At start, those of runs that
// are gone (a mark no process holds, or none at all) are cleared; a live run keeps its mark and
// its snapshots; the numbered snapshots of earlier versions, whose run cannot be told, only
// go when no other run is alive. A run that ends clears its own.
TEST_F(PrincipalTest, StartClearsTheFilesOfRunsThatAreGone)
{
    const std::string dir = UserDataDir();
    auto escribir = [](const std::string& f) {
        QFile q(PathToQ(f));
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    };
    auto arrancar = [&] {
        delete principal;
        Crear();
    };
    auto marcas = [&] { return QDir(PathToQ(dir)).entryList({"instance-*.lock"}, QDir::Files).size(); };
    // The two snapshots cover both kinds of dead run: the first shares its prefix with the mark
    // file in muerta, while the second carries "-7", for which no mark exists.
    const std::string muerta = dir + "instance-999999999-1.lock", suyas[] = {dir + "instance-999999999-1.12.tmp",
                                                                             dir + "instance-999999999-7.34.tmp"};
    const std::string antigua = dir + "5678.tmp";
    for (const std::string& f : {muerta, suyas[0], suyas[1], antigua})
        escribir(f);
    // Held in an optional so that reset() can end this other run in the middle of the test;
    // in_place builds the mark directly inside it.
    std::optional<InstanceMark> otra(std::in_place);
    const std::string viva = otra->OwnFile("90.tmp");
    escribir(viva);
    arrancar();
    EXPECT_TRUE(FileExists(viva)) << "a live run's snapshot stays";
    // Three marks were present once the window had made its own; the dead one is removed, which
    // leaves two.
    EXPECT_EQ(marcas(), 2) << "its mark and this run's";
    for (const std::string& f : {muerta, suyas[0], suyas[1]})
        EXPECT_FALSE(FileExists(f)) << f;
    EXPECT_TRUE(FileExists(antigua)) << "whose it is cannot be told while another run lives";

    // This run's snapshots are its own.
    principal->mnuNuevoProyectoClick();
    ASSERT_EQ(principal->Desks().size(), 1u);
    // A new project records a snapshot at once, so the undo stack already has a last element to
    // read.
    const std::string instantanea = principal->Desks()[0]->PilaDeshacer.back().Fichero;
    // Searching backwards from position 0 can match at the very start alone, so this is a "starts
    // with" test on this run's prefix.
    EXPECT_EQ(instantanea.rfind(principal->FicheroPropio(""), 0), 0u) << instantanea;
    EXPECT_TRUE(FileExists(instantanea));
    // The other run ends and leaves nothing.
    otra.reset();
    // Ending the mark also removes the snapshot written under its name, without any window being
    // started.
    EXPECT_FALSE(FileExists(viva));

    // The desk is still open when this deletes the window, so the old run has to clear its own
    // snapshots. The new start then finds no other live run and may remove the numbered file too.
    arrancar();
    EXPECT_FALSE(FileExists(antigua));
    EXPECT_EQ(marcas(), 1);
    EXPECT_EQ(QDir(PathToQ(dir)).entryList({"*.tmp"}, QDir::Files), QStringList{})
        << "the desk that was not closed took its snapshots with its run";
}

// Two windows run one after the other on the same store, so what the second one shows must have
// passed through the settings.
TEST_F(PrincipalTest, SettingsWrittenAtCloseAreReadAtTheNextStart)
{
    TfrmPrincipal* p = Crear();
    p->GridActivo = false;
    p->DistanciaGrid = 25;
    p->ColorFondo = MakeColor(1, 2, 3);
    p->ColorGrid = MakeColor(4, 5, 6);
    p->FicheroExeVETRA = "/opt/vetra/solver";
    p->ActualizarProyectosRecientes("/data/a.pcs");
    // Called directly, because deleting the window is not the same as closing it; the values
    // assigned above must be in the store before the delete.
    p->FormClose();
    delete principal;

    TfrmPrincipal* q = Crear();
    EXPECT_FALSE(q->GridActivo);
    EXPECT_EQ(q->DistanciaGrid, 25);
    EXPECT_EQ(q->ColorFondo, MakeColor(1, 2, 3));
    EXPECT_EQ(q->ColorGrid, MakeColor(4, 5, 6));
    EXPECT_EQ(q->FicheroExeVETRA, "/opt/vetra/solver");
    EXPECT_EQ(q->ProyectosRecientes[0], "/data/a.pcs");
    q->mnuArchivoClick();
    EXPECT_TRUE(q->mnuProyecto1->isVisible());
    EXPECT_EQ(q->mnuProyecto1->text(), "/data/a.pcs");
    // One project was stored, so the second entry stays hidden, while N6 shows as soon as there is
    // one.
    EXPECT_FALSE(q->mnuProyecto2->isVisible());
    EXPECT_TRUE(q->N6->isVisible());
}

// Strings are stored where numbers or flags are expected, and numbers where strings are, before
// the window first reads them. A bad value must fall back to its default without stopping the
// values after it.
TEST_F(PrincipalTest, ValuesOfTheWrongKindAreSkipped)
{
    {
        Registry r;
        ASSERT_TRUE(r.OpenKey(TfrmPrincipal::kClaveRegistro, true));
        r.WriteString("Proyecto1", "x.pcs");
        r.WriteString("DistanciaGrid", "twenty");
        r.WriteString("GridActivo", "no");
        r.WriteInteger("FicheroExeVETRA", 3);
        // The slot before this one holds a proper string, so the checks show that a bad slot is
        // left empty without disturbing its neighbour.
        r.WriteInteger("Proyecto2", 5);
        r.WriteInteger("ColorGrid", 255);
    }
    TfrmPrincipal* p = Crear();
    EXPECT_EQ(p->DistanciaGrid, 10);
    EXPECT_TRUE(p->GridActivo);
    EXPECT_EQ(p->FicheroExeVETRA, "");
    EXPECT_EQ(p->ProyectosRecientes[0], "x.pcs");
    EXPECT_EQ(p->ProyectosRecientes[1], "");
    EXPECT_EQ(p->ColorGrid, 255) << "values of the right kind are still read";
}

// The list has four places. A new name enters at the front, and a name already present moves there
// instead of appearing twice.
TEST_F(PrincipalTest, RecentProjectsKeepFourMostRecentFirst)
{
    TfrmPrincipal* p = Crear();
    for (const char* n : {"/p/a.pcs", "/p/b.pcs", "/p/c.pcs", "/p/d.pcs"})
        p->ActualizarProyectosRecientes(n);
    EXPECT_EQ(p->ProyectosRecientes, (std::deque<std::string>{"/p/d.pcs", "/p/c.pcs", "/p/b.pcs", "/p/a.pcs"}));
    // From d, c, b, a the name b is taken out and put first, giving b, d, c, a; nothing is
    // dropped.
    p->ActualizarProyectosRecientes("/p/b.pcs");
    EXPECT_EQ(p->ProyectosRecientes, (std::deque<std::string>{"/p/b.pcs", "/p/d.pcs", "/p/c.pcs", "/p/a.pcs"}));
    // A fifth name pushes out the last one, so b, d, c, a becomes e, b, d, c.
    p->ActualizarProyectosRecientes("/p/e.pcs");
    EXPECT_EQ(p->ProyectosRecientes, (std::deque<std::string>{"/p/e.pcs", "/p/b.pcs", "/p/d.pcs", "/p/c.pcs"}));
    p->ActualizarProyectosRecientes("/p/E.pcs");
    EXPECT_EQ(p->ProyectosRecientes.front(), "/p/E.pcs");
    EXPECT_EQ(p->ProyectosRecientes[1], "/p/e.pcs") << "names compare case-sensitively";
}

// Entries are absolute, and each change is written at once over what the settings hold now,
// so a second running copy's entries are kept.
TEST_F(PrincipalTest, RecentProjectsAreAbsoluteAndSharedBetweenRunningCopies)
{
    TfrmPrincipal* p = Crear();
    p->ActualizarProyectosRecientes("motor.PCS");
    // A relative name is completed with the current directory, so the entry still means the same
    // file when the program is later started elsewhere.
    EXPECT_EQ(p->ProyectosRecientes.front(), PathFromQ(QDir::currentPath()) + "/motor.PCS");
    // The "." and "x/.." parts are resolved as well, so one file cannot hold two places under
    // different spellings.
    p->ActualizarProyectosRecientes("/p/./x/../a.PCS");
    EXPECT_EQ(p->ProyectosRecientes.front(), "/p/a.PCS");
    {
        // Another copy of the program adds its own file meanwhile.
        Registry r;
        ASSERT_TRUE(r.OpenKey(TfrmPrincipal::kClaveRegistro, false));
        // This replaces the stored /p/a.PCS and motor.PCS with /otra/b.PCS and /p/a.PCS, while the
        // window's own list still holds the old pair.
        r.WritePath("Proyecto1", "/otra/b.PCS");
        r.WritePath("Proyecto2", "/p/a.PCS");
    }
    p->ActualizarProyectosRecientes("/p/c.PCS");
    // The new name goes in front of the stored list, not the one in memory: motor.PCS, which the
    // other copy overwrote, is gone, and the fourth place is empty.
    EXPECT_EQ(p->ProyectosRecientes, (std::deque<std::string>{"/p/c.PCS", "/otra/b.PCS", "/p/a.PCS", ""}));
    Registry r;
    ASSERT_TRUE(r.OpenKey(TfrmPrincipal::kClaveRegistro, false));
    EXPECT_EQ(r.ReadPath("Proyecto1"), "/p/c.PCS") << "written at once";
    EXPECT_EQ(r.ReadPath("Proyecto2"), "/otra/b.PCS");
}

TEST_F(PrincipalTest, MissingRecentProjectIsReportedByNameAndKept)
{
    TfrmPrincipal* p = Crear();
    p->ActualizarProyectosRecientes("/nonexistent/gone.pcs");
    ui.ExpectBox("/nonexistent/gone.pcs\nThe indicated project does not exist already in this route ");
    p->mnuArchivoClick();
    // The handler receives the clicked entry as its argument, as it would from the menu; the menu
    // was refreshed just before so that the entry carries the path.
    p->mnuProyecto1Click(p->mnuProyecto1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(205));
    // The entry survives the failure, so a project on a drive that is away for a while can be
    // opened later.
    EXPECT_EQ(p->ProyectosRecientes.front(), "/nonexistent/gone.pcs");
    EXPECT_TRUE(p->Desks().empty());
}

// One start of the program: the arguments, the boxes expected in order, the number of desks open
// afterwards and whether the beta entry is visible.
struct CasoLinea {
    std::vector<std::string> argumentos;
    std::vector<std::pair<std::string, std::string>> cajas;  // text, caption
    std::size_t desks;
    bool beta;
};

// Runs the rows one after another on a single driver, with a new window for each.
TEST_F(PrincipalTest, CommandLine)
{
    // Without arguments one desk opens. Each argument with a slash also ends in one desk,
    // recognised or not, so "/Beta" and "/y" give two, while an invalid file gives none. The
    // option is matched in any letter case; a box repeats an unknown option as typed but shows a
    // file name in capitals without its directory.
    const CasoLinea casos[] = {
        {{}, {}, 1, false},
        {{"/x"}, {{"/x\nOpcion no reconocida", "Error"}}, 1, false},
        {{"notes.txt"}, {{"NOTES.TXT\nNot valid file ", "Error closing project "}}, 0, false},
        {{"dir/notes.txt"}, {{"NOTES.TXT\nNot valid file ", "Error closing project "}}, 0, false},
        {{"/BETA"}, {}, 1, true},
        {{"/beta"}, {}, 1, true},
        {{"/Beta", "/y"}, {{"/y\nOpcion no reconocida", "Error"}}, 2, true},
    };
    for (const CasoLinea& c : casos) {
        // The driver outlives the windows and keeps adding to its records, so boxes are cleared
        // here and dialogs at the end of the row; otherwise the counts and front() would refer to
        // earlier rows.
        ui.boxes.clear();
        for (const auto& [texto, titulo] : c.cajas)
            ui.ExpectBox(texto);
        TfrmPrincipal* p = Crear();
        // The arguments are set between construction and FormShow, which is the step that acts on
        // them.
        p->Argumentos = c.argumentos;
        p->FormShow();
        // Has to stop the test on a mismatch, since the loop below indexes the recorded boxes by
        // the expected count.
        ASSERT_EQ(ui.boxes.size(), c.cajas.size()) << (c.argumentos.empty() ? "" : c.argumentos[0]);
        for (std::size_t i = 0; i < c.cajas.size(); ++i) {
            EXPECT_EQ(ui.boxes[i].text, c.cajas[i].first);
            EXPECT_EQ(ui.boxes[i].caption, c.cajas[i].second);
            // Masked, so other flags in the same box do not matter.
            EXPECT_EQ(ui.boxes[i].flags & MB_ICONERROR, MB_ICONERROR);
        }
        EXPECT_EQ(p->Desks().size(), c.desks);
        EXPECT_EQ(p->mnuArchivoVETRABeta->isVisible(), c.beta);
        EXPECT_EQ(ui.dialogs.front(), "TfrmPortada") << "the splash shows first";
        delete principal;
        // Set to null because TearDown deletes this pointer again after the last row.
        principal = nullptr;
        ui.dialogs.clear();
    }
}

TEST_F(PrincipalTest, CaptionShowsTheVersionAndTheSmallDesk)
{
    EXPECT_EQ(Crear()->windowTitle(), "Quarix Beta version 2.0.2");
    // The small desk is a stored setting read at start, so a second window is needed to see its
    // caption.
    delete principal;
    {
        Registry r;
        ASSERT_TRUE(r.OpenKey(TfrmPrincipal::kClaveRegistro, true));
        r.WriteBool("IsLittle", true);
    }
    EXPECT_EQ(Crear()->windowTitle(), "Quarix Beta version 2.0.2(Little version)}");
}

// The caption must hold no added name, and the progress bar must show no percentage while idle.
TEST_F(PrincipalTest, WindowSystemGetsTheCaptionAloneAndTheIdleProgressBarNoText)
{
    TfrmPrincipal* p = Crear();
    // Qt appends the application's display name, when one is set, to every title it hands
    // the window system. With none set, the display name follows the application's name.
    const QString nombre = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("probe");
    // The display name follows the probe name only if none was set explicitly, so equality here
    // proves that Qt has nothing fixed to append.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "probe") << "a display name is set";
    // The name belongs to the whole process and is put back at once for the code and tests that
    // follow; a failed EXPECT does not skip this.
    QCoreApplication::setApplicationName(nombre);
    EXPECT_EQ(p->windowTitle(), "Quarix Beta version 2.0.2");

    EXPECT_FALSE(p->ProgressBar1->isTextVisible());
}

// The letter an entry's text marks with '&', lower-cased; a null character when none.
QChar Letra(const QAction* a)
{
    const QString t = a->text();
    // Stopping one short of the end keeps t[i + 1] in range, and a lone '&' in last place marks no
    // letter.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '&' && t[i + 1] != '&')
            return t[i + 1].toLower();
        // Reached only for "&&", which Qt shows as a plain ampersand. Skipping its second half
        // keeps "Fast && slow" from being read as marking the space.
        if (t[i] == '&')
            ++i;
    }
    return {};
}

// Every entry of the menu but the recent projects has a letter of its own, and so has every
// entry of its submenus within them.
void ComprobarLetras(const QMenu* menu, const std::vector<QAction*>& sinLetra)
{
    // A new set for each call, so a submenu may reuse a letter of its parent but not repeat one of
    // its own.
    std::set<QChar> letras;
    // The actions include hidden ones, so letters must stay distinct whichever entries happen to
    // be showing.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // Recent projects are file names, so they must mark no letter; an ampersand in a name has
        // to arrive doubled.
        if (std::find(sinLetra.begin(), sinLetra.end(), a) != sinLetra.end()) {
            EXPECT_TRUE(Letra(a).isNull()) << a->text().toStdString();
            continue;
        }
        EXPECT_FALSE(Letra(a).isNull()) << a->text().toStdString();
        // The insertion reports false when the letter is already in the set.
        EXPECT_TRUE(letras.insert(Letra(a)).second) << "repeated in " << a->text().toStdString();
        if (a->menu())
            ComprobarLetras(a->menu(), sinLetra);
    }
}

// First checks the letters and shortcuts as data, then sends real keys to the window on screen.
TEST_F(PrincipalTest, MenusAreReachedFromTheKeyboard)
{
    TfrmPrincipal* p = Crear();
    auto* desk = new TfrmDesk(p);
    p->MostrarDesk(desk);
    p->mnuArchivoVETRABeta->setVisible(true);
    for (const char* n : {"/data/Fast & slow.pcs", "/data/b.pcs", "/data/c.pcs", "/data/d.pcs"})
        p->ActualizarProyectosRecientes(n);
    p->mnuArchivoClick();
    desk->mnuEdicionClick();
    // It was added first and three more came after it, so it is in the fourth entry.
    EXPECT_EQ(p->mnuProyecto4->text(), "/data/Fast && slow.pcs") << "recent entries show their name as it is";

    std::set<QChar> barra;
    for (QAction* a : p->menuBar()->actions()) {
        EXPECT_FALSE(Letra(a).isNull()) << a->text().toStdString();
        EXPECT_TRUE(barra.insert(Letra(a)).second) << a->text().toStdString();
        // The bar's entries are expected to own a menu, since the helper uses the pointer without
        // testing it.
        ComprobarLetras(a->menu(), {p->mnuProyecto1, p->mnuProyecto2, p->mnuProyecto3, p->mnuProyecto4});
    }
    EXPECT_EQ(barra, (std::set<QChar>{'f', 'e', 'v', 'w', 'h'}));
    EXPECT_EQ(desk->mnuDeshacerOculto->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(desk->mnuCopiarOculto->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(desk->mnuPegarOculto->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(desk->mnuBorrarOculto->shortcut(), QKeySequence(Qt::Key_Delete));

    // On screen, Alt+F and F10 open the File menu.
    p->setGeometry(0, 0, 1200, 800);
    p->show();
    // Waiting for the window processes queued events, so the start-up call must be removed before
    // that, or it would run in the middle of the test.
    QCoreApplication::removePostedEvents(p, QEvent::MetaCall);  // not the start-up
    p->activateWindow();
    // Key presses reach the menu bar only in an active window, so there is no point in going on
    // without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    for (const QKeyCombination tecla : {QKeyCombination(Qt::AltModifier, Qt::Key_F), QKeyCombination(Qt::Key_F10)}) {
        QTest::keyClick(p, tecla.key(), tecla.keyboardModifiers());
        EXPECT_TRUE(p->mnuArchivo->isVisible()) << QKeySequence(tecla).toString().toStdString();
        // Closed again so that F10 has to open the menu itself and not find it open from Alt+F.
        p->mnuArchivo->close();
    }
}

// Covers both outcomes of the hint hook: over an element the text, colour and delays change; over
// anything else the text stays and the usual delay returns.
TEST_F(PrincipalTest, HintOverAnElementComesFromItOnAqua)
{
    TfrmPrincipal* p = Crear();
    auto* desk = new TfrmDesk(p);
    p->MostrarDesk(desk);
    testsupport::TObjetoPrueba o(desk, 100, 60);
    o.NumId = 4;
    HintInfo info;
    // The point is the one the element was created at, and the request goes through the desk's
    // panel rather than straight to the element.
    ASSERT_TRUE(desk->pnlFondo->PrepareHint({100, 60}, info));
    EXPECT_EQ(info.hint, "Prueba 4");
    EXPECT_EQ(info.color, MakeColor(0, 255, 255));
    // The delays are held by the application object, not by the hint, so they stay in force until
    // another hint changes them.
    EXPECT_EQ(Application::Instance().HintPause, 100);
    EXPECT_EQ(Application::Instance().HintHidePause, 7000);

    std::string texto = "button";
    bool puede = true;
    HintInfo otro;
    p->MostrarHint(texto, puede, otro);
    EXPECT_EQ(texto, "button");
    // The pause was 100 after the element's hint, so 500 shows that this call restored it.
    EXPECT_EQ(Application::Instance().HintPause, 500);
}

} // namespace

namespace {

// Both help entries open the guide installed beside the program; when nothing opens it, a
// box names it.
TEST_F(PrincipalTest, HelpEntriesOpenTheGuideBesideTheProgram)
{
    TfrmPrincipal* p = Crear();
    const std::string guia = ProgramDir() + "README.md";
    // Checked first, because a missing guide would make the later checks fail for a reason
    // unrelated to the menu.
    ASSERT_TRUE(FileExists(guia)) << "the build puts the guide beside the program";
    EXPECT_TRUE(p->mnuAyudaOnline->isEnabled());
    p->mnuAyudaOnline->trigger();
    p->mnuNotificarBug->trigger();
    EXPECT_EQ(ui.documentsOpened, (std::vector<std::string>{guia, guia}));
    EXPECT_TRUE(ui.boxes.empty());

    // From here the driver reports that no document could be opened, which leads to the box naming
    // the guide's full path.
    ui.documentOpens = false;
    ui.ExpectBox(LoadStr(30001) + "\n" + guia);
    p->mnuAyudaOnline->trigger();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(401));
}

} // namespace

