/*
 * Checks the window that queues solver runs and starts them one after another, with its new-run
 * dialog and the group files that store a list of runs. Most tests write scripted cases, add them
 * as rows, call the window's handlers directly and wait with Esperar until the processes reach the
 * state they need. The fixture supplies the window, the folder, the solver and a scripted user.
 * Answers and expected boxes have to be given to that user before the call that opens the dialog
 * or box. The group file tests go from text to rows and back, and also check which files on disk
 * stay as they were.
 */
#include <QApplication>
#include <QTest>
#include <QDateTime>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "EjecucionesFixture.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "runs/FicheroGrupo.h"
#include "runs/FrmDefinirNuevaEjecucion.h"

using testsupport::EjecucionesFixture;

// Run all queues every row and starts the first; when it ends the next one starts.
TEST_F(EjecucionesFixture, RunAllQueuesAndRunsOneAfterAnother)
{
    // The first case ends by itself, so that its end can hand the queue on. The other two hang, so
    // they are still unfinished when their state is checked.
    ventana->AddEjecucion(exe, Caso("u1.VETRA", {"sleep 300", "exit 0"}), "");
    ventana->AddEjecucion(exe, Caso("u2.VETRA", {"hang"}), "");
    ventana->AddEjecucion(exe, Caso("u3.VETRA", {"hang"}), "");
    ventana->cmdEjecutarClick();
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kCalculando);
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kPendiente);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kPendiente);
    // Row 1 is checked right after this without another wait, so the next run has to be started by
    // the time row 0 counts as ended.
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kCalculando);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kPendiente);
    ventana->cmdPararTodoClick();
    EXPECT_FALSE(Fila(1)->EstaCalculando());
    // Row 1 had started, so it is left incomplete. Row 2 had not, so it goes back to the image of
    // a row that was not launched.
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_FALSE(Fila(2)->Pendiente());
}

// Stop on one run ends that run only: the next pending row starts at once. Stop all ends the
// queue: the running row stops and the pending ones leave the queue.
TEST_F(EjecucionesFixture, StopOneRunAndTheQueueGoesOnStopAllAndItEnds)
{
    // All three cases hang, so a row can stop running here only because it was told to.
    for (const char* caso : {"p1.VETRA", "p2.VETRA", "p3.VETRA"})
        ventana->AddEjecucion(exe, Caso(caso, {"hang"}), "");
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Fila(0)->EstaCalculando());
    ventana->Seleccionar(0);
    ventana->mnuDetenerCalculoClick();
    // The image changes within the click, while the text in the observations column comes later
    // and needs the wait below.
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto);
    // Said once its processes are gone.
    EXPECT_TRUE(Esperar([&] {
        return Texto(0, TfrmControlEjecuciones::kColObservaciones) == platform::LoadStr(TGestorCalculo::kMensajeDetenida);
    })) << Texto(0, TfrmControlEjecuciones::kColObservaciones);
    EXPECT_FALSE(Fila(0)->Pendiente()) << "a stopped run leaves the queue";
    EXPECT_TRUE(Fila(1)->EstaCalculando()) << "the next pending row starts";
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kPendiente);
    ventana->cmdPararTodoClick();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Fila(i)->EstaCalculando()) << i;
        EXPECT_FALSE(Fila(i)->Pendiente()) << i;
    }
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kSinLanzar);
    // Stop on a pending row only takes it out of the queue.
    ventana->cmdEjecutarClick();
    // Run all has queued the stopped rows again, so row 0 is running and row 1 is waiting when the
    // stop reaches it.
    ventana->Seleccionar(1);
    ventana->mnuDetenerCalculoClick();
    EXPECT_TRUE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_TRUE(Fila(2)->Pendiente());
    // Row 0 hangs and row 2 is still pending, so the queue has to be emptied by hand before the
    // test ends.
    ventana->cmdPararTodoClick();
}

// Adding the selected row to the queue starts it if nothing is running; otherwise the row waits
// until the running one ends.
TEST_F(EjecucionesFixture, QueueStartsAtOnceOnlyWhenNothingRuns)
{
    ventana->AddEjecucion(exe, Caso("q1.VETRA", {"sleep 300", "exit 0"}), "");
    ventana->AddEjecucion(exe, Caso("q2.VETRA", {"hang"}), "");
    ventana->Seleccionar(0);
    ventana->mnuAddToCalculosPendientesClick();
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kCalculando);
    ventana->Seleccionar(1);
    ventana->mnuAddToCalculosPendientesClick();
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kPendiente);
    // Del on a running row does nothing.
    ventana->Seleccionar(0);
    ventana->mnuEliminarCalculoClick();
    EXPECT_EQ(ventana->Filas(), 2);
    // Nothing stops row 0 here: its script ends by itself, which also shows that the delete
    // attempt left both the run and the queue alone.
    ASSERT_TRUE(Esperar([&] { return Fila(1)->EstaCalculando(); })) << "the queued row starts when the first ends";
    // The second case hangs, so it has to be stopped by the test.
    Fila(1)->Detener();
}

// A moved row keeps its paths but loses its run: image and start time are those of a row that has
// not been launched.
TEST_F(EjecucionesFixture, MovedRowIsRebuiltIdle)
{
    const std::string a = Caso("a.VETRA", {"exit 0"}), b = Caso("b.VETRA", {"exit 0"});
    ventana->AddEjecucion(exe, a, "");
    ventana->AddEjecucion(exe, b, "/o.txt");
    // Launched directly and not through the queue, so that row 0 stays idle and the row to be
    // moved has a finished run to lose.
    Fila(1)->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(1); }));
    ventana->Seleccionar(1);
    ventana->mnuAdelantarPosicionClick();
    EXPECT_EQ(Fila(0)->FicheroDatos(), b);
    EXPECT_EQ(Fila(0)->FicheroSalida(), "/o.txt");
    EXPECT_EQ(Fila(1)->FicheroDatos(), a);
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColComienzo), "");
    // The selection goes with the moved row, which is why the next move needs no new call to
    // Seleccionar.
    EXPECT_EQ(ventana->Seleccionado(), Fila(0));
    ventana->mnuColocarUltimoLugarClick();
    EXPECT_EQ(Fila(1)->FicheroDatos(), b);
}

TEST_F(EjecucionesFixture, CaptionCountsWindowsAndMenuFollowsSelection)
{
    // The count belongs to the class and includes windows made earlier in the process, so the
    // expected number is derived from it and not fixed.
    const int n = TfrmControlEjecuciones::VentanasCreadas();
    TfrmControlEjecuciones otra(nullptr, &exe);
    EXPECT_EQ(otra.windowTitle().toStdString(), platform::LoadStr(10800) + " " + std::to_string(n + 1));
    // The enabled and checked states are worked out when the menu pops up, so this call is
    // repeated after each change of rows or selection.
    ventana->PopupMenu1Popup();
    EXPECT_FALSE(ventana->mnuComenzarCalculo->isEnabled());
    EXPECT_FALSE(ventana->cmdEjecutar->isEnabled());
    ventana->AddEjecucion(exe, Caso("m1.VETRA", {}), "");
    ventana->AddEjecucion(exe, Caso("m2.VETRA", {}), "");
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuComenzarCalculo->isEnabled());
    // No row has been selected by the test yet: two idle rows are enough for starting and
    // ordering, while deleting becomes possible after the selection below.
    EXPECT_TRUE(ventana->mnuDefinirOrden->isEnabled());
    EXPECT_FALSE(ventana->mnuDetenerCalculo->isEnabled());
    EXPECT_FALSE(ventana->mnuEliminarCalculo->isEnabled());
    ventana->Seleccionar(1);
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuEliminarCalculo->isEnabled());
    EXPECT_TRUE(ventana->mnuPrioridadBaja->isChecked());
    EXPECT_FALSE(ventana->mnuPrioridadNormal->isChecked());
}

// A new choice of case files replaces the one before: two files and then z.VETRA give one run. One
// name is shown bare, several are quoted and separated by a blank, and Cancel adds no row even
// with a case chosen.
TEST_F(EjecucionesFixture, NewRunDialogAddsOneRunPerCase)
{
    struct stCaso {
        std::vector<std::vector<std::string>> elecciones;
        bool aceptar;
        int filas;
        std::string nombres;
    } casos[] = {
        {{}, true, 0, ""},
        {{{"/c/a.VETRA", "/c/b.VETRA"}}, true, 2, "\"a.VETRA\" \"b.VETRA\""},
        {{{"/c/a.VETRA", "/c/b.VETRA"}, {"/c/z.VETRA"}}, true, 1, "z.VETRA"},
        {{{"/c/a.VETRA"}}, false, 0, "a.VETRA"},
    };
    for (const stCaso& c : casos) {
        TfrmControlEjecuciones v(nullptr, &exe);
        // The handler plays the user while the dialog is open inside cmdAddNuevaEjecucionClick, so
        // it must be set before that call. It is set anew on each turn because it refers to that
        // turn's case.
        ui->OnDialog("TfrmDefinirNuevaEjecucion", [&](QDialog* d) {
            auto* f = static_cast<TfrmDefinirNuevaEjecucion*>(d);
            EXPECT_EQ(f->txtArchivoExe->text().toStdString(), exe);
            for (const auto& e : c.elecciones) {
                ui->AnswerOpenFile(e);
                f->cmdArchivoDatosClick();
            }
            EXPECT_EQ(f->txtArchivoDatos->text().toStdString(), c.nombres);
            c.aceptar ? f->cmdAceptarClick() : f->cmdCancelarClick();
            return d->result();
        });
        v.cmdAddNuevaEjecucionClick();
        // A wrong row count ends the test here, before the loop reads the rows.
        ASSERT_EQ(v.Filas(), c.filas);
        for (int i = 0; i < v.Filas(); ++i) {
            EXPECT_EQ(v.Gestor(i)->FicheroExe(), exe);
            EXPECT_EQ(v.Gestor(i)->FicheroSalida(), "");
            EXPECT_EQ(v.Gestor(i)->Imagen(), TGestorCalculo::kSinLanzar);
        }
    }
}

// Several runs that would share one output file each get their own, named after their case (all
// but the null device, which they all write into); the dialog shows the names before OK.
TEST(NombresSalidaTest, EachRunOfSeveralGetsItsOwnFile)
{
    using V = std::vector<std::string>;
    // A single case keeps the output name as given. With several, the case's name without folder
    // or extension goes before the output's extension, so out.txt and b.vetra give out_b.txt; an
    // output without extension gets it at the end. Equal case names are told apart by a number
    // from 2 on: out_a, out_a_2, out_a_3. An empty output stays empty for each run.
    struct stCaso {
        std::string salida;
        V casos;
        V nombres;
    } casos[] = {
        {"", {"/c/a.VETRA", "/c/b.VETRA"}, {"", ""}},
        {"/o/out.txt", {"/c/a.VETRA"}, {"/o/out.txt"}},
        {"/o/out.txt", {"/c/a.VETRA", "/d/b.vetra"}, {"/o/out_a.txt", "/o/out_b.txt"}},
        {"/o/out", {"/c/a.VETRA", "/c/b"}, {"/o/out_a", "/o/out_b"}},
        {"/o/out.txt", {"/c/a.VETRA", "/d/a.VETRA", "/e/a.VETRA"}, {"/o/out_a.txt", "/o/out_a_2.txt", "/o/out_a_3.txt"}},
        {"/dev/null", {"/c/a.VETRA", "/c/b.VETRA"}, {"/dev/null", "/dev/null"}},
    };
    for (const stCaso& c : casos)
        EXPECT_EQ(NombresSalida(c.salida, c.casos), c.nombres) << c.salida << " " << c.casos.size();
}

// Follows the output names all the way from the dialog's preview to the files that the runs write.
TEST_F(EjecucionesFixture, NewRunsWithOneOutputFileEachWriteTheirOwn)
{
    const std::string salida = dir.filePath("consola.txt").toStdString();
    // The scripts print different texts, so a run that wrote into the other's file would show in
    // the final comparison.
    const std::vector<std::string> elegidos = {Caso("a.VETRA", {"out de a", "exit 0"}), Caso("b.VETRA", {"out de b", "exit 0"})};
    ui->OnDialog("TfrmDefinirNuevaEjecucion", [&](QDialog* d) {
        auto* f = static_cast<TfrmDefinirNuevaEjecucion*>(d);
        f->txtArchivoSalida->setText(QString::fromStdString(salida));
        EXPECT_TRUE(f->txtNombresSalida->isHidden()) << "no cases yet";
        // The cases come from "..." only: the box takes nothing typed.
        QTest::keyClicks(f->txtArchivoDatos, "otro.VETRA");
        EXPECT_EQ(f->txtArchivoDatos->text(), "");
        ui->AnswerOpenFile(elegidos);
        f->cmdArchivoDatosClick();
        EXPECT_FALSE(f->txtNombresSalida->isHidden());
        // The preview has one full path per line, in the order the cases were chosen: consola.txt
        // with case a gives consola_a.txt.
        EXPECT_EQ(f->txtNombresSalida->toPlainText().toStdString(),
                  dir.filePath("consola_a.txt").toStdString() + "\n" + dir.filePath("consola_b.txt").toStdString());
        f->cmdAceptarClick();
        return d->result();
    });
    ventana->cmdAddNuevaEjecucionClick();
    ASSERT_EQ(ventana->Filas(), 2);
    ventana->cmdEjecutarClick();
    // The queue runs the rows in turn, so both ends are awaited before the files are read.
    ASSERT_TRUE(Esperar([&] { return Terminada(0) && Terminada(1); }));
    EXPECT_EQ(Leer(dir.filePath("consola_a.txt").toStdString()), "de a\n");
    EXPECT_EQ(Leer(dir.filePath("consola_b.txt").toStdString()), "de b\n");
}

// The time and progress columns hold their texts whole.
TEST_F(EjecucionesFixture, TimeAndProgressColumnsAreWideEnough)
{
    ventana->AddEjecucion(exe, Caso("w.VETRA", {}), "");
    TGestorCalculo* g = Fila(0);
    // No process is started: the start time and the progress are set by hand, and the row then
    // shows its progress text in the end column.
    g->HoraComienzo = 0;
    g->MostrarProgreso(0.01, 360000);
    const QFontMetrics medidas(ventana->ListView1->font());
    const QString progreso = ventana->ListView1->topLevelItem(0)->text(TfrmControlEjecuciones::kColFin);
    // The comparison is strict, because a column exactly as wide as its text would leave nothing
    // for the cell's margins.
    EXPECT_GT(ventana->ListView1->columnWidth(TfrmControlEjecuciones::kColFin), medidas.horizontalAdvance(progreso))
        << progreso.toStdString();
    const QLocale l;
    const QDateTime t = QDateTime::currentDateTime();
    // The length of a time and date depends on the locale, so the text to fit is built with the
    // current one and not written out.
    const QString hora = l.toString(t.time(), QLocale::ShortFormat) + " " + l.toString(t.date(), QLocale::ShortFormat);
    for (int c : {TfrmControlEjecuciones::kColComienzo, TfrmControlEjecuciones::kColFin})
        EXPECT_GT(ventana->ListView1->columnWidth(c), medidas.horizontalAdvance(hora)) << c;
    // The observations hold how a run ended, its signal included, in a window as wide as the
    // look-at program's.
    ventana->resize(1260, 500);
    // The columns get their final widths when the window is shown and its events are handled, so
    // both steps come before measuring.
    ventana->show();
    QApplication::processEvents();
    const QString fin = QString::fromStdString(TGestorCalculo::TextoFinProceso(true, 9));
    const int ultima = ventana->ListView1->columnCount() - 1;
    EXPECT_GT(ventana->ListView1->columnWidth(ultima), medidas.horizontalAdvance(fin)) << fin.toStdString();
}

// A window opened small and then made wide (maximised) lays its columns out as one opened that
// wide: the paths share the width it gained, with no empty band beside them; and they keep the
// shares the user gave them by hand as the window's width changes again.
TEST_F(EjecucionesFixture, ColumnsFollowTheWindowsWidth)
{
    // Returns a copy of the widths, so that a layout can still be compared after the window has
    // been resized.
    auto anchos = [](const TfrmControlEjecuciones& v) {
        std::vector<int> w;
        for (int c = 0; c < v.ListView1->columnCount(); ++c)
            w.push_back(v.ListView1->columnWidth(c));
        return w;
    };
    // This window is wide from the start and serves as the reference for the one that grows.
    TfrmControlEjecuciones ancha(nullptr, &exe, 30);
    ancha.resize(1400, 700);
    ancha.show();
    ventana->resize(420, 300);
    ventana->show();
    // Lets the small window really lay out its columns at 420 pixels. Without this the later
    // resize could be the first layout, and nothing would have been widened.
    QApplication::processEvents();
    const std::vector<int> estrecha = anchos(*ventana);
    ventana->resize(1400, 700);
    QApplication::processEvents();
    // Rules out columns that stay as they were; the next check asks for the same widths as in the
    // reference window.
    EXPECT_NE(anchos(*ventana), estrecha);
    EXPECT_EQ(anchos(*ventana), anchos(ancha));
    QTreeWidget* lista = ventana->ListView1;
    // Stands in for the user dragging a column edge: the first path column becomes twice as wide
    // as the second.
    lista->setColumnWidth(0, 2 * lista->columnWidth(1));
    ventana->resize(1100, 700);
    QApplication::processEvents();
    // Widths are whole pixels, so the ratio can be slightly off after scaling: 299 to 150 is
    // 1.993, within the 0.02 allowed.
    EXPECT_NEAR(double(lista->columnWidth(0)) / lista->columnWidth(1), 2.0, 0.02);
    // These two columns were not set by hand and have to share their part equally.
    EXPECT_EQ(lista->columnWidth(1), lista->columnWidth(2));
}

// The text begins with the number of runs. A run then takes a line with its flag, one blank and
// the solver, a line with the case file and, if the flag is 1, a third line with the outlet file.
TEST(FicheroGrupoTest, WritesAndReadsBack)
{
    EXPECT_EQ(TFicheroGrupo::Escribir({}), "0\n");
    EXPECT_TRUE(TFicheroGrupo::Leer("0\n").Ejecuciones.empty());
    // Paths come back as they were written, blanks at either end included.
    const std::vector<stEjecucion> e = {{"/s/solver", "/c/base.VETRA", ""},
                                        {"/s/solver", "/c/hot case.VETRA", "/c/hot.txt"},
                                        {"/s/other solver", "/c/cold.VETRA", ""},
                                        {" /s/solver", "  /c/lead.VETRA", "sp.out "},
                                        {"/s/solver  ", "/c/trail.VETRA ", " sp.out"}};
    const std::string texto = TFicheroGrupo::Escribir(e);
    // The flag follows from the outlet path: empty gives 0 and no third line. In the fourth run
    // two blanks follow the flag, the first as separator and the second as part of the solver's
    // path, so a reader must take off exactly one.
    EXPECT_EQ(texto, "5\n0 /s/solver\n/c/base.VETRA\n1 /s/solver\n/c/hot case.VETRA\n/c/hot.txt\n"
                     "0 /s/other solver\n/c/cold.VETRA\n1  /s/solver\n  /c/lead.VETRA\nsp.out \n"
                     "1 /s/solver  \n/c/trail.VETRA \n sp.out\n");
    const stGrupoLeido leido = TFicheroGrupo::Leer(texto);
    EXPECT_EQ(leido.Linea, 0u) << leido.Motivo;
    const std::vector<stEjecucion>& l = leido.Ejecuciones;
    ASSERT_EQ(l.size(), e.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(l[i].Exe, e[i].Exe) << i;
        EXPECT_EQ(l[i].Datos, e[i].Datos) << i;
        EXPECT_EQ(l[i].Salida, e[i].Salida) << i;
    }
    // A path the reader would refuse is refused, naming the path: a line break would break the
    // file, and no path of it holds any other control character. A run has its case file.
    const struct {
        // The path with a zero byte is built with its length, 12 (4 characters, the zero byte and
        // 7 more), because a plain literal would end at that byte.
        std::string exe, caso, motivo;
    } rotos[] = {
        {"/s/solver", "/c/a\nb.VETRA", platform::LoadStr(31005) + "/c/a\nb.VETRA"},
        {"/s/solver", "/c/a\rb.VETRA", platform::LoadStr(31005) + "/c/a\rb.VETRA"},
        {"/s/sol\tver", "/c/a.VETRA", platform::LoadStr(32108) + "/s/sol\tver"},
        {"/s/solver", std::string("/c/a\0b.VETRA", 12), platform::LoadStr(32108) + std::string("/c/a\0b.VETRA", 12)},
        {"/s/solver", "", platform::LoadStr(32109)},
    };
    for (const auto& r : rotos)
        try {
            // If this call returns, the bad path was accepted, and the next line records the
            // failure.
            TFicheroGrupo::Escribir({{r.exe, r.caso, ""}});
            ADD_FAILURE() << r.motivo;
        } catch (const platform::Exception& x) {
            EXPECT_EQ(platform::TextWithPlainPaths(x.Message()), r.motivo);
        }
}

namespace {

// What the box says after the file's path of a file damaged at a line.
std::string Danado(int linea, const std::string& motivo)
{
    return "The run group file is damaged at line " + std::to_string(linea) + ": " + motivo + "\nNo run was loaded.";
}

// The sentence is left open: a case adds the text found in place of the flag, in quotes, and the
// full stop.
const std::string kMarca = "a run's flag must be 0 (no outlet file follows) or 1 (an outlet file follows), not ";
const std::string kControl = "the line holds a control character, which no path of a run group file holds: ";
const std::string kFinales =
    "the line does not end as the first line does: the file mixes line breaks with and without a carriage return.";
const std::string kSobra = "the file goes on after the runs its first line announces.";

} // namespace

// A group file is taken whole or not at all: a damage anywhere loads no run, and one box names
// the file, the line and why. A path as a user could type it (blanks at either end, bytes of any
// script, no solver) loads as typed, with LF or CRLF line breaks.
TEST_F(EjecucionesFixture, ADamagedGroupFileSaysWhereItStopped)
{
    using namespace std::string_literals;
    const struct stCaso {
        const char* nombre;
        std::string texto;
        std::vector<std::string> casos;  // the case files of the runs loaded
        std::string caja;                // the box after the file's path ("" for none)
    } casos[] = {
        {"cut last path", "2\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n/c/results.txt", {},
         Danado(6, "the line has no line break: the file was cut, and what the line holds may be cut short.")},
        {"damaged second run", "3\n0 /s\n/c/a.VETRA\nx /s\n/c/b.VETRA\n0 /s\n/c/c.VETRA\n", {},
         Danado(4, kMarca + "\"x\".")},
        {"count beyond the runs", "3\r\n0 /s\r\n/c/a.VETRA\r\n", {},
         Danado(4, "the file ends here, before all the runs its first line announces.")},
        {"count of -1", "-1\n0 /s\n/c/a.VETRA\n", {}, Danado(1, "the number of runs is below 0: \"-1\".")},
        {"count that is no number", "2\x7fx\n0 /s\n/c/a.VETRA\n", {},
         Danado(1, "the number of runs is not a whole number: \"2\\x7Fx\".")},
        {"empty line before the count", "\n1\n0 /s\n/c/a.VETRA\n", {},
         Danado(1, "the number of runs is not a whole number: \"\".")},
        {"flag of 2", "1\n2 /s\n/c/a.VETRA\n/c/a.txt\n", {}, Danado(2, kMarca + "\"2\".")},
        {"flag without its blank", "1\n0\n/c/a.VETRA\n", {},
         Danado(2, "a run's first line must hold its flag, one blank and the solver's path.")},
        {"flag of 1 without its outlet line", "2\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n", {},
         Danado(6, "the file ends before this line, which should hold the run's outlet file.")},
        // The next run's first line is taken for the outlet file: the damage shows further on.
        {"outlet line missing mid-file", "2\n1 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n/c/b.txt\n", {},
         Danado(5, kMarca + "\"/c/b.VETRA\".")},
        {"more runs than announced", "1\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n/c/b.txt\n", {}, Danado(4, kSobra)},
        {"carriage return inside a path", "2\n0 /s\n/c/a.VETRA\n0 /s\n/c/b\rc.VETRA\n", {},
         Danado(5, "the line holds a carriage return, which no line of a run group file holds.")},
        {"zero byte inside an outlet path", "2\n1 /s\n/c/a.VETRA\n/c/cold\0.txt\n0 /s\n/c/b.VETRA\n"s, {},
         Danado(4, kControl + "\"/c/cold\\x00.txt\".")},
        {"tab inside a solver's path", "1\n0 /s\tx\n/c/a.VETRA\n", {}, Danado(2, kControl + "\"/s\\x09x\".")},
        {"an outlet path's last byte turned into a line break", "2\n1 /s\n/c/a.VETRA\n/c/cold.tx\n\n0 /s\n/c/b.VETRA\n",
         {}, Danado(5, kMarca + "\"\".")},
        {"the last path's last byte turned into a line break", "1\n1 /s\n/c/a.VETRA\n/c/cold.tx\n\n", {},
         Danado(5, kSobra)},
        {"a path's last byte turned into a carriage return", "1\n1 /s\n/c/a.VETRA\n/c/cold.tx\r\n", {},
         Danado(4, kFinales)},
        {"line breaks mixed", "2\r\n0 /s\r\n/c/a.VETRA\n0 /s\r\n/c/b.VETRA\r\n", {}, Danado(3, kFinales)},
        {"a line break inside the last run's lines", "2\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n/c/co\nld.txt\n", {},
         Danado(7, kSobra)},
        {"empty case line", "1\n0 /s\n\n", {}, Danado(3, "the line should hold the run's case file, and is empty.")},
        {"empty outlet line", "1\n1 /s\n/c/a.VETRA\n\n", {},
         Danado(4, "the line should hold the run's outlet file, and is empty.")},
        {"an empty line after the runs", "1\r\n0 /s\r\n/c/a.VETRA\r\n\r\n", {}, Danado(4, kSobra)},
        {"empty file", "", {}, Danado(1, "the file ends before this line, which should hold the number of runs.")},
        {"whole, with CRLF and blanks", "2\r\n0  /s \r\n/c/a.VETRA \r\n1 /s\r\n/c/b.VETRA\r\n/c/b.txt\r\n",
         {"/c/a.VETRA ", "/c/b.VETRA"}, ""},
        {"whole, as typed", " 2 \n0 \n /c/\xc3\xb1 \xe9.VETRA \n1 /s\n/c/b.VETRA\n/c/b.txt\n",
         {" /c/\xc3\xb1 \xe9.VETRA ", "/c/b.VETRA"}, ""},
        {"file that does not exist", "", {}, "Unable to open file: No such file or directory"},
    };
    for (const stCaso& c : casos) {
        const std::string fichero = dir.filePath("g.GRU").toStdString();
        // The same file name serves all the cases, so the last turn's file has to go or the case
        // of the missing file would find it.
        QFile::remove(QString::fromStdString(fichero));
        if (std::string(c.nombre) != "file that does not exist")
            Escribir(fichero, c.texto);
        if (!c.caja.empty())
            ui->ExpectBox(fichero + "\n" + c.caja);
        // A new window for each case, so that its rows come from this file alone.
        TfrmControlEjecuciones v(nullptr, &exe);
        v.CargarFicheroGrupo(fichero);
        ui->CheckBoxes();
        std::vector<std::string> cargados;
        for (int i = 0; i < v.Filas(); ++i)
            cargados.push_back(v.Gestor(i)->FicheroDatos());
        // For a damaged file the list has to be empty, even when whole runs come before the
        // damage; for a good one the paths must match byte for byte.
        EXPECT_EQ(cargados, c.casos) << c.nombre;
        if (!ui->boxes.empty()) {
            EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10113)) << c.nombre;
        }
        // Without this, a case that expects no box would look at the caption of an earlier one.
        ui->boxes.clear();
    }
}

// A damaged group file runs no path it holds: each of these damages of a written file loads
// nothing, and Run all (which runs the row the window had) leaves the file every cut, shifted
// or NUL-cut path names with the user's bytes.
TEST_F(EjecucionesFixture, ACutOutletPathIsNeverRun)
{
    using namespace std::string_literals;
    // A solver of the test's own: a run that went wrong must not harm the real one.
    const std::string solver = dir.filePath("solver").toStdString();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(exe), QString::fromStdString(solver)));
    // Kept for comparison after each round, as the solver's path also stands in the group file.
    const std::string bytesSolver = Leer(solver);
    const std::string frio = dir.filePath("cold.txt").toStdString();
    const std::string primera = dir.filePath("first.log").toStdString();
    const std::string entero = TFicheroGrupo::Escribir({{solver, Caso("a.VETRA", {"out a", "exit 0"}), primera},
                                                        {solver, Caso("b.VETRA", {"out b", "exit 0"}), frio}});
    const auto cambiar = [&entero](const std::string& de, const std::string& a) {
        std::string t = entero;
        return t.replace(t.find(de), de.size(), a);
    };
    // The user's files that a cut path names.
    const std::string tx = frio.substr(0, frio.size() - 1), co = frio.substr(0, frio.size() - 6),
                      sinNul = frio.substr(0, frio.size() - 4);
    // The three are cold.tx, co and cold: cold.txt less its last 1, 6 and 4 characters, which is
    // what the damages below leave of the outlet path.
    for (const std::string& f : {tx, co, sinNul})
        Escribir(f, "the user's " + f + "\n");
    // Taking 2 characters off the end removes the last line break and the final t, so the path
    // reads cold.tx. The s suffix keeps the zero byte and what follows it; as a plain literal that
    // piece would be empty.
    const struct {
        const char* nombre;
        std::string texto;
    } danos[] = {
        {"cut inside the last path", entero.substr(0, entero.size() - 2)},
        {"outlet line missing mid-file", cambiar(primera + "\n", "")},
        {"zero byte inside the outlet path", cambiar(frio, sinNul + "\0.txt"s)},
        {"last byte turned into a line break", cambiar(frio, tx + "\n")},
        {"last byte turned into a carriage return", cambiar(frio, tx + "\r")},
        {"a line break inside the last run's lines", cambiar(frio, co + "\nld.txt")},
        {"line breaks mixed", cambiar("\n", "\r\n")},
    };
    // This good row is the one that Run all may start in each round; a row from a damaged file
    // would run along with it.
    ventana->AddEjecucion(solver, Caso("ok.VETRA", {"exit 0"}), "");
    const std::string grupo = dir.filePath("damaged.GRU").toStdString();
    for (const auto& d : danos) {
        Escribir(grupo, d.texto);
        // The line and the reason differ between damages, so the start of the message is compared.
        ui->ExpectBoxStartingWith(grupo + "\nThe run group file is damaged at line");
        ventana->CargarFicheroGrupo(grupo);
        ui->CheckBoxes();
        EXPECT_EQ(ventana->Filas(), 1) << d.nombre;
        ventana->cmdEjecutarClick();
        // The row is run again in each round, so the wait asks both that it has ended and that it
        // has left the queue.
        ASSERT_TRUE(Esperar([&] { return Terminada(0) && !Fila(0)->Pendiente(); })) << d.nombre;
        for (const std::string& f : {tx, co, sinNul})
            EXPECT_EQ(Leer(f), "the user's " + f + "\n") << d.nombre;
        // The test does not create the two outlet files itself, so any content here would come
        // from a run of the damaged file.
        EXPECT_EQ(Leer(primera), "<none>") << d.nombre;
        EXPECT_EQ(Leer(frio), "<none>") << d.nombre;
        // The solver and the case files are also paths in the group file, and a reading shifted by
        // a line could take one of them for an outlet file.
        EXPECT_EQ(Leer(solver), bytesSolver) << d.nombre;
        for (const char* caso : {"a.VETRA", "b.VETRA"})
            EXPECT_EQ(Leer(dir.filePath(caso).toStdString()), "caso\n") << d.nombre;
    }
}

// Saves two runs through the window and loads them in another one, by the button and by a direct
// call.
TEST_F(EjecucionesFixture, GroupFileSaveAndLoadThroughTheWindow)
{
    ventana->AddEjecucion(exe, "/c/a.VETRA", "");
    ventana->AddEjecucion(exe, "/c/b.VETRA", "/c/b.txt");
    const std::string fichero = dir.filePath("lote.GRU").toStdString();
    ui->AnswerSaveFile(fichero);
    ventana->cmdSalvarLoteClick();
    ASSERT_FALSE(ui->fileRequests.empty());
    EXPECT_EQ(ui->fileRequests.back().defaultExtension, "GRU");
    EXPECT_NE(ui->fileRequests.back().filter.find("*.GRU"), std::string::npos);
    TfrmControlEjecuciones v(nullptr, &exe);
    ui->AnswerOpenFile({fichero});
    v.cmdLeerLoteClick();
    v.CargarFicheroGrupo(fichero);
    // Loading adds to the rows already there: 2 from the button and 2 from the direct call. Rows 2
    // and 3 are thus the second load, in file order.
    ASSERT_EQ(v.Filas(), 4);
    EXPECT_EQ(v.Gestor(3)->FicheroSalida(), "/c/b.txt");
    EXPECT_EQ(v.Gestor(2)->FicheroSalida(), "");
    // A file that cannot be written is reported.
    ui->AnswerSaveFile(dir.filePath("no/such/folder/x.GRU").toStdString());
    // An empty beginning matches any text, so this asks for a box without fixing its wording.
    ui->ExpectBoxStartingWith("");
    ventana->cmdSalvarLoteClick();
}

// The open-project entries need the main window's hook and the file they open.
TEST_F(EjecucionesFixture, OpenProjectEntriesNeedTheHookAndTheirFiles)
{
    const std::string caso = Caso("p.vetra", {"exit 0"});
    // The project file has the case's folder and name with the extension PCS, and does not exist
    // yet.
    const std::string proyecto = dir.filePath("p.PCS").toStdString();
    ventana->AddEjecucion(exe, caso, "");
    ventana->Seleccionar(0);
    ventana->PopupMenu1Popup();
    EXPECT_FALSE(ventana->mnuAbrirProyectoVETRA->isEnabled()) << "no hook";
    std::vector<std::string> abiertos;
    ventana->AbrirProyecto = [&](const std::string& f) { abiertos.push_back(f); };
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuAbrirProyectoVETRA->isEnabled());
    EXPECT_FALSE(ventana->mnuAbrirProyectoPCS->isEnabled());
    // Calls the handler directly, past the disabled menu entry, to show that it opens nothing by
    // itself while the file is missing.
    ventana->mnuAbrirProyectoPCSClick();
    EXPECT_TRUE(abiertos.empty());
    // An empty file is enough: the entry depends on the file being there, not on its content.
    Escribir(proyecto, "");
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuAbrirProyectoPCS->isEnabled());
    // Unlike a direct call of the handler, trigger goes through the menu entry's connection and
    // does nothing on a disabled entry, so the popup call above has to come first.
    ventana->mnuAbrirProyectoVETRA->trigger();
    ventana->mnuAbrirProyectoPCS->trigger();
    EXPECT_EQ(abiertos, (std::vector<std::string>{caso, proyecto}));
}

// View outlet file opens the file with the desktop's opener, which gets the path; a box says so
// when there is no opener, or when it runs and fails.
TEST_F(EjecucionesFixture, ViewOutletFileSaysWhenTheOpenerFails)
{
    const std::string salida = dir.filePath("s.txt").toStdString();
    Escribir(salida, "console\n");
    const std::string recibido = dir.filePath("recibido").toStdString();
    ventana->AddEjecucion(exe, Caso("v.VETRA", {}), salida);
    ventana->Seleccionar(0);
    // The first script stores its argument without a line break, so the file can be compared with
    // the path as it is. The second ends with status 3, which the box must quote. The third names
    // a program that does not exist, so no opener can start.
    const struct stCaso {
        std::string abridor;
        std::string caja;
    } casos[] = {
        {Guion("abre", "printf %s \"$1\" > '" + recibido + "'\nexit 0\n"), ""},
        {Guion("falla", "exit 3\n"), platform::LoadStr(TfrmControlEjecuciones::kMensajeAbridorFallido) + "3):"},
        {dir.filePath("ninguno").toStdString(), platform::LoadStr(30030)},
    };
    // The opener is shared by the whole class, so its value is kept here and put back after the
    // loop.
    const std::string antes = TfrmControlEjecuciones::AbridorEscritorio;
    for (const stCaso& c : casos) {
        TfrmControlEjecuciones::AbridorEscritorio = c.abridor;
        if (!c.caja.empty())
            ui->ExpectBox(c.caja + "\n" + salida);
        ventana->mnuVisualizarFichSalidaClick();
        // The opener runs on after the click returns, and its exit status is known when it ends.
        // The boxes are therefore checked once no opener is left running.
        ASSERT_TRUE(Esperar([] { return TfrmControlEjecuciones::AbridoresEnMarcha() == 0; })) << c.abridor;
        ui->CheckBoxes();
    }
    TfrmControlEjecuciones::AbridorEscritorio = antes;
    EXPECT_EQ(Leer(recibido), salida) << "the opener got the path";
    // Three cases give two boxes, because the opener that succeeds shows none.
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[0].caption, platform::LoadStr(401));
}
