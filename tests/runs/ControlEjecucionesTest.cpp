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
    ventana->AddEjecucion(exe, Caso("u1.VETRA", {"sleep 300", "exit 0"}), "");
    ventana->AddEjecucion(exe, Caso("u2.VETRA", {"hang"}), "");
    ventana->AddEjecucion(exe, Caso("u3.VETRA", {"hang"}), "");
    ventana->cmdEjecutarClick();
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kCalculando);
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kPendiente);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kPendiente);
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kCalculando);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kPendiente);
    ventana->cmdPararTodoClick();
    EXPECT_FALSE(Fila(1)->EstaCalculando());
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_EQ(Fila(2)->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_FALSE(Fila(2)->Pendiente());
}

// Stop on one run ends that run only: the next pending row starts at once. Stop all ends the
// queue: the running row stops and the pending ones leave the queue.
TEST_F(EjecucionesFixture, StopOneRunAndTheQueueGoesOnStopAllAndItEnds)
{
    for (const char* caso : {"p1.VETRA", "p2.VETRA", "p3.VETRA"})
        ventana->AddEjecucion(exe, Caso(caso, {"hang"}), "");
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Fila(0)->EstaCalculando());
    ventana->Seleccionar(0);
    ventana->mnuDetenerCalculoClick();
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
    ventana->Seleccionar(1);
    ventana->mnuDetenerCalculoClick();
    EXPECT_TRUE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_TRUE(Fila(2)->Pendiente());
    ventana->cmdPararTodoClick();
}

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
    ASSERT_TRUE(Esperar([&] { return Fila(1)->EstaCalculando(); })) << "the queued row starts when the first ends";
    Fila(1)->Detener();
}

TEST_F(EjecucionesFixture, MovedRowIsRebuiltIdle)
{
    const std::string a = Caso("a.VETRA", {"exit 0"}), b = Caso("b.VETRA", {"exit 0"});
    ventana->AddEjecucion(exe, a, "");
    ventana->AddEjecucion(exe, b, "/o.txt");
    Fila(1)->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(1); }));
    ventana->Seleccionar(1);
    ventana->mnuAdelantarPosicionClick();
    EXPECT_EQ(Fila(0)->FicheroDatos(), b);
    EXPECT_EQ(Fila(0)->FicheroSalida(), "/o.txt");
    EXPECT_EQ(Fila(1)->FicheroDatos(), a);
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColComienzo), "");
    EXPECT_EQ(ventana->Seleccionado(), Fila(0));
    ventana->mnuColocarUltimoLugarClick();
    EXPECT_EQ(Fila(1)->FicheroDatos(), b);
}

TEST_F(EjecucionesFixture, CaptionCountsWindowsAndMenuFollowsSelection)
{
    const int n = TfrmControlEjecuciones::VentanasCreadas();
    TfrmControlEjecuciones otra(nullptr, &exe);
    EXPECT_EQ(otra.windowTitle().toStdString(), platform::LoadStr(10800) + " " + std::to_string(n + 1));
    ventana->PopupMenu1Popup();
    EXPECT_FALSE(ventana->mnuComenzarCalculo->isEnabled());
    EXPECT_FALSE(ventana->cmdEjecutar->isEnabled());
    ventana->AddEjecucion(exe, Caso("m1.VETRA", {}), "");
    ventana->AddEjecucion(exe, Caso("m2.VETRA", {}), "");
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuComenzarCalculo->isEnabled());
    EXPECT_TRUE(ventana->mnuDefinirOrden->isEnabled());
    EXPECT_FALSE(ventana->mnuDetenerCalculo->isEnabled());
    EXPECT_FALSE(ventana->mnuEliminarCalculo->isEnabled());
    ventana->Seleccionar(1);
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuEliminarCalculo->isEnabled());
    EXPECT_TRUE(ventana->mnuPrioridadBaja->isChecked());
    EXPECT_FALSE(ventana->mnuPrioridadNormal->isChecked());
}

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

TEST_F(EjecucionesFixture, NewRunsWithOneOutputFileEachWriteTheirOwn)
{
    const std::string salida = dir.filePath("consola.txt").toStdString();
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
        EXPECT_EQ(f->txtNombresSalida->toPlainText().toStdString(),
                  dir.filePath("consola_a.txt").toStdString() + "\n" + dir.filePath("consola_b.txt").toStdString());
        f->cmdAceptarClick();
        return d->result();
    });
    ventana->cmdAddNuevaEjecucionClick();
    ASSERT_EQ(ventana->Filas(), 2);
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Esperar([&] { return Terminada(0) && Terminada(1); }));
    EXPECT_EQ(Leer(dir.filePath("consola_a.txt").toStdString()), "de a\n");
    EXPECT_EQ(Leer(dir.filePath("consola_b.txt").toStdString()), "de b\n");
}

// The time and progress columns hold their texts whole.
TEST_F(EjecucionesFixture, TimeAndProgressColumnsAreWideEnough)
{
    ventana->AddEjecucion(exe, Caso("w.VETRA", {}), "");
    TGestorCalculo* g = Fila(0);
    g->HoraComienzo = 0;
    g->MostrarProgreso(0.01, 360000);
    const QFontMetrics medidas(ventana->ListView1->font());
    const QString progreso = ventana->ListView1->topLevelItem(0)->text(TfrmControlEjecuciones::kColFin);
    EXPECT_GT(ventana->ListView1->columnWidth(TfrmControlEjecuciones::kColFin), medidas.horizontalAdvance(progreso))
        << progreso.toStdString();
    const QLocale l;
    const QDateTime t = QDateTime::currentDateTime();
    const QString hora = l.toString(t.time(), QLocale::ShortFormat) + " " + l.toString(t.date(), QLocale::ShortFormat);
    for (int c : {TfrmControlEjecuciones::kColComienzo, TfrmControlEjecuciones::kColFin})
        EXPECT_GT(ventana->ListView1->columnWidth(c), medidas.horizontalAdvance(hora)) << c;
    // The observations hold how a run ended, its signal included, in a window as wide as the
    // look-at program's.
    ventana->resize(1260, 500);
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
    auto anchos = [](const TfrmControlEjecuciones& v) {
        std::vector<int> w;
        for (int c = 0; c < v.ListView1->columnCount(); ++c)
            w.push_back(v.ListView1->columnWidth(c));
        return w;
    };
    TfrmControlEjecuciones ancha(nullptr, &exe, 30);
    ancha.resize(1400, 700);
    ancha.show();
    ventana->resize(420, 300);
    ventana->show();
    QApplication::processEvents();
    const std::vector<int> estrecha = anchos(*ventana);
    ventana->resize(1400, 700);
    QApplication::processEvents();
    EXPECT_NE(anchos(*ventana), estrecha);
    EXPECT_EQ(anchos(*ventana), anchos(ancha));
    QTreeWidget* lista = ventana->ListView1;
    lista->setColumnWidth(0, 2 * lista->columnWidth(1));
    ventana->resize(1100, 700);
    QApplication::processEvents();
    EXPECT_NEAR(double(lista->columnWidth(0)) / lista->columnWidth(1), 2.0, 0.02);
    EXPECT_EQ(lista->columnWidth(1), lista->columnWidth(2));
}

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
    // A line break in a path would break the file: it is refused, naming the path.
    for (const char* roto : {"/c/a\nb.VETRA", "/c/a\rb.VETRA"})
        try {
            TFicheroGrupo::Escribir({{"/s/solver", roto, ""}});
            ADD_FAILURE() << roto;
        } catch (const platform::Exception& x) {
            EXPECT_EQ(platform::TextWithPlainPaths(x.Message()), platform::LoadStr(31005) + roto);
        }
}

// A damaged group file loads the runs before the damage, nothing of the damaged run, and one
// box names the file, the line and why, and how many runs of how many announced were loaded.
TEST_F(EjecucionesFixture, ADamagedGroupFileSaysWhereItStopped)
{
    const struct stCaso {
        const char* nombre;
        std::string texto;
        std::vector<std::string> casos;  // the case files of the runs loaded
        std::string caja;                // the box after the file's path ("" for none)
    } casos[] = {
        {"cut last path", "2\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n/c/results.txt", {"/c/a.VETRA"},
         "The run group file is damaged at line 6: the line has no line break: the file was cut, and what the "
         "line holds may be cut short.\nRuns loaded: 1 of 2."},
        {"damaged second run", "3\n0 /s\n/c/a.VETRA\nx /s\n/c/b.VETRA\n0 /s\n/c/c.VETRA\n", {"/c/a.VETRA"},
         "The run group file is damaged at line 4: a run's flag must be 0 (no outlet file follows) or 1 (an "
         "outlet file follows), not \"x\".\nRuns loaded: 1 of 3."},
        {"count beyond the runs", "3\r\n0 /s\r\n/c/a.VETRA\r\n", {"/c/a.VETRA"},
         "The run group file is damaged at line 4: the file ends here, before all the runs its first line "
         "announces.\nRuns loaded: 1 of 3."},
        {"count of -1", "-1\n0 /s\n/c/a.VETRA\n", {},
         "The run group file is damaged at line 1: the number of runs is below 0: \"-1\".\nNo run was loaded."},
        {"count that is no number", "\n2\x7fx\n0 /s\n/c/a.VETRA\n", {},
         "The run group file is damaged at line 2: the number of runs is not a whole number: \"2\\x7Fx\".\nNo run "
         "was loaded."},
        {"flag of 2", "1\n2 /s\n/c/a.VETRA\n/c/a.txt\n", {},
         "The run group file is damaged at line 2: a run's flag must be 0 (no outlet file follows) or 1 (an "
         "outlet file follows), not \"2\".\nRuns loaded: 0 of 1."},
        {"flag of 1 without its outlet line", "2\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n", {"/c/a.VETRA"},
         "The run group file is damaged at line 6: the file ends before this line, which should hold the run's "
         "outlet file.\nRuns loaded: 1 of 2."},
        {"more runs than announced", "1\n0 /s\n/c/a.VETRA\n1 /s\n/c/b.VETRA\n/c/b.txt\n", {"/c/a.VETRA"},
         "The run group file is damaged at line 4: the file goes on after the runs its first line announces."
         "\nRuns loaded: 1 of 1."},
        {"carriage return inside a path", "2\n0 /s\n/c/a.VETRA\n0 /s\n/c/b\rc.VETRA\n", {"/c/a.VETRA"},
         "The run group file is damaged at line 5: the line holds a carriage return, which no line of a run "
         "group file holds.\nRuns loaded: 1 of 2."},
        {"whole, with CRLF and blanks", "2\r\n0  /s \r\n/c/a.VETRA \r\n1 /s\r\n/c/b.VETRA\r\n/c/b.txt\r\n\r\n",
         {"/c/a.VETRA ", "/c/b.VETRA"}, ""},
        {"file that does not exist", "", {}, "Unable to open file: No such file or directory"},
    };
    for (const stCaso& c : casos) {
        const std::string fichero = dir.filePath("g.GRU").toStdString();
        QFile::remove(QString::fromStdString(fichero));
        if (!c.casos.empty() || !c.texto.empty())
            Escribir(fichero, c.texto);
        if (!c.caja.empty())
            ui->ExpectBox(fichero + "\n" + c.caja);
        TfrmControlEjecuciones v(nullptr, &exe);
        v.CargarFicheroGrupo(fichero);
        ui->CheckBoxes();
        std::vector<std::string> cargados;
        for (int i = 0; i < v.Filas(); ++i)
            cargados.push_back(v.Gestor(i)->FicheroDatos());
        EXPECT_EQ(cargados, c.casos) << c.nombre;
        if (!ui->boxes.empty()) {
            EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10113)) << c.nombre;
        }
        ui->boxes.clear();
    }
}

// A group file cut inside its last outlet path loads without that run: Run all runs the runs
// before it, and the file the cut path names keeps the user's bytes.
TEST_F(EjecucionesFixture, ACutOutletPathIsNeverRun)
{
    const std::string resultados = dir.filePath("results.txt").toStdString();
    Escribir(resultados, "the user's results\n");
    const std::string primera = dir.filePath("first.log").toStdString();
    const std::string entero = TFicheroGrupo::Escribir(
        {{exe, Caso("a.VETRA", {"out a", "exit 0"}), primera}, {exe, Caso("b.VETRA", {"out b", "exit 0"}), resultados + ".log"}});
    const std::string grupo = dir.filePath("cut.GRU").toStdString();
    Escribir(grupo, entero.substr(0, entero.size() - 5));
    ui->ExpectBoxStartingWith(grupo + "\nThe run group file is damaged at line 7:");
    ventana->CargarFicheroGrupo(grupo);
    ui->CheckBoxes();
    EXPECT_EQ(ventana->Filas(), 1);
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Esperar([&] {
        for (int i = 0; i < ventana->Filas(); ++i)
            if (!Terminada(i) || Fila(i)->Pendiente())
                return false;
        return true;
    }));
    EXPECT_EQ(Leer(primera), "a\n") << "the run before the damage ran";
    EXPECT_EQ(Leer(resultados), "the user's results\n");
}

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
    ASSERT_EQ(v.Filas(), 4);
    EXPECT_EQ(v.Gestor(3)->FicheroSalida(), "/c/b.txt");
    EXPECT_EQ(v.Gestor(2)->FicheroSalida(), "");
    // A file that cannot be written is reported.
    ui->AnswerSaveFile(dir.filePath("no/such/folder/x.GRU").toStdString());
    ui->ExpectBoxStartingWith("");
    ventana->cmdSalvarLoteClick();
}

// The open-project entries need the main window's hook and the file they open.
TEST_F(EjecucionesFixture, OpenProjectEntriesNeedTheHookAndTheirFiles)
{
    const std::string caso = Caso("p.vetra", {"exit 0"});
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
    ventana->mnuAbrirProyectoPCSClick();
    EXPECT_TRUE(abiertos.empty());
    Escribir(proyecto, "");
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuAbrirProyectoPCS->isEnabled());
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
    const struct stCaso {
        std::string abridor;
        std::string caja;
    } casos[] = {
        {Guion("abre", "printf %s \"$1\" > '" + recibido + "'\nexit 0\n"), ""},
        {Guion("falla", "exit 3\n"), platform::LoadStr(TfrmControlEjecuciones::kMensajeAbridorFallido) + "3):"},
        {dir.filePath("ninguno").toStdString(), platform::LoadStr(30030)},
    };
    const std::string antes = TfrmControlEjecuciones::AbridorEscritorio;
    for (const stCaso& c : casos) {
        TfrmControlEjecuciones::AbridorEscritorio = c.abridor;
        if (!c.caja.empty())
            ui->ExpectBox(c.caja + "\n" + salida);
        ventana->mnuVisualizarFichSalidaClick();
        ASSERT_TRUE(Esperar([] { return TfrmControlEjecuciones::AbridoresEnMarcha() == 0; })) << c.abridor;
        ui->CheckBoxes();
    }
    TfrmControlEjecuciones::AbridorEscritorio = antes;
    EXPECT_EQ(Leer(recibido), salida) << "the opener got the path";
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[0].caption, platform::LoadStr(401));
}
