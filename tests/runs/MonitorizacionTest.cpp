#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

#include "EjecucionesFixture.h"
#include "EjesExactos.h"
#include "RealesExactos.h"
#include "runs/FicheroMonitorizacion.h"
#include "runs/LectorResMonitorizados.h"
#include "platform/Text.h"
#include "viewers/EjesGrafica.h"
#include "viewers/FilaCurva.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ListaCurvas.h"
#include "model/MensajeFichero.h"
#include "viewers/TablaResultados.h"

using testsupport::EjecucionesFixture;

namespace {

class MonitorizacionFixture : public EjecucionesFixture {
protected:
    void SetUp() override
    {
        EjecucionesFixture::SetUp();
        ventana->AddEjecucion(exe, Caso("mon.VETRA", {"hang"}), "");
        g = Fila(0);
        medios = g->ResMediosMonitorizados.Fichero;
    }
    // A curve of the mean file shown in the graph window and followed by the run.
    TCurva* Curva(TfrmGrafVectorResults* grafica, const std::string& x, const std::string& y)
    {
        auto* c = new TCurva;
        c->NombreX = x;
        c->NombreY = y;
        c->TipoFichero = 1;
        c->AsignarGestorCalculo(g);
        grafica->AddCurva(c);
        g->ResMediosMonitorizados.Curvas.push_back(c);
        return c;
    }
    // A new graph window " Monitor" showing the curve TIME / P1, columns 1 and 2 of the mean
    // file.
    TCurva* CurvaEnMonitor()
    {
        auto* grafica = new TfrmGrafVectorResults(&area);
        grafica->SetCaption(" Monitor");
        TCurva* c = Curva(grafica, "TIME", "P1");
        c->ColumnaX = 1;
        c->ColumnaY = 2;
        return c;
    }
    // Asks for the mean file's new rows and lets the event loop read them.
    void Actualizar()
    {
        g->ActualizarResMedios();
        ASSERT_TRUE(Esperar([&] { return !g->LeyendoResMedios(); }));
    }
    void Anadir(const std::string& texto)
    {
        QFile f(QString::fromStdString(medios));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(texto.data(), qint64(texto.size()));
    }
    std::vector<std::pair<float, float>> Puntos(const TCurva* c) const
    {
        std::vector<std::pair<float, float>> p;
        for (int i = 0; i < c->ContarPuntos(); ++i)
            p.emplace_back(c->ObtenerX()[std::size_t(i)], c->ObtenerY()[std::size_t(i)]);
        return p;
    }
    // The run was stopped by the program for the error the last box showed: its row says so,
    // in its observations and their tooltip, not that the user stopped it.
    void DiceElError(const std::string& que)
    {
        ASSERT_FALSE(ui->boxes.empty()) << que;
        const QString error = platform::TextForDisplay(ui->boxes.back().text);
        const QTreeWidgetItem* fila = ventana->ListView1->topLevelItem(0);
        // Said once the run's processes are gone.
        EXPECT_TRUE(Esperar([&] {
            g->MostrarTextosPendientes();
            return fila->text(TfrmControlEjecuciones::kColObservaciones) == error;
        })) << que << ": " << fila->text(TfrmControlEjecuciones::kColObservaciones).toStdString();
        EXPECT_EQ(fila->toolTip(TfrmControlEjecuciones::kColObservaciones), error) << que;
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kIncompleto) << que;
    }
    TGestorCalculo* g = nullptr;
    std::string medios;
    QMdiArea area;
};

} // namespace

TEST_F(MonitorizacionFixture, MeanRowsGrowTheCurves)
{
    EXPECT_EQ(medios, dir.filePath("monMED.DAT").toStdString());
    TfrmGrafVectorResults grafica(&area);
    TCurva* t1 = Curva(&grafica, "TIME", "T1");
    TCurva* p1 = Curva(&grafica, "TIME", "P1");
    g->ActualizarVentanasGraficas();
    EXPECT_EQ(g->ResMediosMonitorizados.Ventanas.size(), 1u) << "one window for two curves";
    Escribir(medios, "TIME P1 T1\n*\n");
    Actualizar();
    EXPECT_EQ(g->ResMediosMonitorizados.Columnas, (std::vector<std::string>{"TIME", "P1", "T1"}));
    EXPECT_EQ(t1->ColumnaX, 1);
    EXPECT_EQ(t1->ColumnaY, 3);
    EXPECT_EQ(t1->ContarPuntos(), 0) << "no rows yet is no error";
    Anadir("0.0 1.0 300.0\n0.1 1.1 301.0");
    // The user's decimal comma does not change how the file is read.
    platform::SetDecimalSeparator(',');
    Actualizar();
    platform::SetDecimalSeparator('.');
    using P = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Puntos(t1), (P{{0.0f, 300.0f}, {0.1f, 301.0f}}));
    Anadir("\n0.2 1.2 302.0");
    Actualizar();
    EXPECT_EQ(Puntos(t1), (P{{0.0f, 300.0f}, {0.1f, 301.0f}, {0.2f, 302.0f}})) << "only the new row";
    EXPECT_EQ(Puntos(p1), (P{{0.0f, 1.0f}, {0.1f, 1.1f}, {0.2f, 1.2f}}));
    EXPECT_EQ(g->BytesLeidosMedios(), std::string("0.1 1.1 301.0\n0.2 1.2 302.0").size())
        << "the update reads the last row again and what was added, not the whole file";
    ventana->Seleccionar(0);
    EXPECT_EQ(ventana->lvGrafMonitorizadas->topLevelItemCount(), 2);

    // A curve added late gets every row; a new header makes the next update start over.
    TCurva* tarde = Curva(&grafica, "P1", "T1");
    g->LeerCabeceraResMedios();
    Actualizar();
    EXPECT_EQ(Puntos(tarde), (P{{1.0f, 300.0f}, {1.1f, 301.0f}, {1.2f, 302.0f}}));
    EXPECT_EQ(Puntos(t1).size(), 3u);
    // Written again, longer, with lines of other lengths.
    Escribir(medios, "TIME P1 T1\n*\n0 2 400\n1 2 401\n2 2 402\n3 2 403\n4 2 404\n5 2 405");
    g->LeerCabeceraResMedios();
    Actualizar();
    EXPECT_EQ(Puntos(t1), (P{{0.0f, 300.0f}, {0.1f, 301.0f}, {0.2f, 302.0f}, {3, 403}, {4, 404}, {5, 405}}))
        << "rows go on from each curve's count";
}

// A value a float cannot hold, or no number at all, stops the run with the error; the points
// read before it stay.
TEST_F(MonitorizacionFixture, ValueThatIsNoFloatStopsTheRun)
{
    for (const char* valor : {"1e39", "-3.5e38", "nan", "inf", "1.0.0", "0x"}) {
        g->ResMediosMonitorizados.Columnas.clear();
        TfrmGrafVectorResults grafica(&area);
        TCurva* c = Curva(&grafica, "TIME", "T1");
        g->Lanzar();
        ASSERT_TRUE(g->EstaCalculando());
        Escribir(medios, std::string("TIME T1\n*\n0 1\n1 ") + valor + "\n");
        ui->ExpectBoxStartingWith("");
        Actualizar();
        EXPECT_FALSE(g->EstaCalculando()) << valor;
        DiceElError(valor);
        ui->CheckBoxes();
        EXPECT_EQ(c->ContarPuntos(), 1) << valor;
        g->ResMediosMonitorizados.Curvas.clear();
        c->AsignarGestorCalculo(nullptr);
    }
    EXPECT_EQ(TLectorResMonitorizados::Numero("1e-50"), 0.0f) << "an underflow reads as C reads it";
    EXPECT_EQ(TLectorResMonitorizados::Numero("-3.4e38"), -3.4e38f);
}

// A run the program stopped for an error ends as a stopped run does: the queue goes on.
TEST_F(MonitorizacionFixture, RunStoppedForAnErrorLetsTheQueueGoOn)
{
    ventana->AddEjecucion(exe, Caso("siguiente.VETRA", {"hang"}), "");
    TfrmGrafVectorResults grafica(&area);
    Curva(&grafica, "TIME", "T1");
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(g->EstaCalculando());
    ASSERT_TRUE(Fila(1)->Pendiente());
    Escribir(medios, "TIME T1\n*\n0 x\n");
    ui->ExpectBoxStartingWith("");
    Actualizar();
    ui->CheckBoxes();
    EXPECT_FALSE(g->EstaCalculando());
    EXPECT_TRUE(Fila(1)->EstaCalculando()) << "the queue went on";
    Fila(1)->Detener();
}

// Clicking a monitored curve selects its row, alone, in its graph window's curve list and brings
// that window forward.
TEST_F(MonitorizacionFixture, ClickedCurveIsShownInItsWindow)
{
    auto* a = new TfrmGrafVectorResults(&area);
    auto* b = new TfrmGrafVectorResults(&area);
    Curva(a, "TIME", "P1");
    Curva(b, "TIME", "P1");
    TCurva* elegida = Curva(b, "TIME", "T1");
    area.setActiveSubWindow(a);
    b->lvListaCurvas->setCurrentItem(b->Fila(0));
    ventana->Seleccionar(0);
    ASSERT_EQ(ventana->lvGrafMonitorizadas->topLevelItemCount(), 3);
    ventana->lvGrafMonitorizadasClick(ventana->lvGrafMonitorizadas->topLevelItem(2));
    EXPECT_EQ(area.currentSubWindow(), b);
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).back(), b);
    EXPECT_EQ(b->CurvasSeleccionadas(), std::vector<TCurva*>{elegida});
    EXPECT_EQ(b->lvListaCurvas->currentItem(), b->Fila(1));
    EXPECT_TRUE(a->CurvasSeleccionadas().empty());
}

TEST_F(MonitorizacionFixture, SecondLineOtherThanStarIsARow)
{
    TfrmGrafVectorResults grafica(&area);
    TCurva* c = Curva(&grafica, "A", "B");
    Escribir(medios, "A B\r\n1 2\r\n3 4\r\n");
    Actualizar();
    EXPECT_EQ(c->ContarPuntos(), 2);
}

TEST_F(MonitorizacionFixture, HeaderWithoutTheVariableDropsTheCurve)
{
    TfrmGrafVectorResults grafica(&area);
    // A name's bytes that are no text show as escapes.
    TCurva* c = Curva(&grafica, "TIME", "T\x7f" "1");
    Escribir(medios, "TIME P1\n*\n");
    using platform::LoadStr;
    ui->ExpectBox(LoadStr(10861) + "T\\x7F1" + LoadStr(10862) + "\n\t" + LoadStr(10206) + ": TIME\n\t" +
                  LoadStr(10207) + ": T\\x7F1\n" + LoadStr(10863));
    g->LeerCabeceraResMedios();
    ui->CheckBoxes();
    EXPECT_TRUE(g->ResMediosMonitorizados.Curvas.empty());
    EXPECT_EQ(c->GestorCalculo(), nullptr);
    EXPECT_EQ(grafica.Curvas().size(), 1u) << "the curve stays drawn";
    // The instantaneous header names its own file.
    TCurva* i = Curva(&grafica, "X", "Y");
    g->ResMediosMonitorizados.Curvas.pop_back();
    g->ResInstantMonitorizados.Curvas.push_back(i);
    Escribir(g->ResInstantMonitorizados.Fichero, "Y Z\n");
    ui->ExpectBox(LoadStr(10861) + "X" + LoadStr(10864) + "\n" + LoadStr(10206) + "X\n" + LoadStr(10207) + "Y\n" +
                  LoadStr(10863));
    g->LeerCabeceraResInstant();
}

TEST_F(MonitorizacionFixture, RowLackingTheColumnStopsTheRun)
{
    Escribir(dir.filePath("mon.VETRA.script").toStdString(), "hang\n");
    TfrmGrafVectorResults grafica(&area);
    Curva(&grafica, "TIME", "T1");
    g->Lanzar();
    ASSERT_TRUE(g->EstaCalculando());
    Escribir(medios, "TIME P1 T1\n*\n0.0 1.0\n");
    ui->ExpectBoxStartingWith("");
    Actualizar();
    ui->CheckBoxes();
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10850));
    EXPECT_FALSE(g->EstaCalculando());
}

// A destroyed curve leaves the run; a destroyed run leaves its curves unlinked.
TEST_F(MonitorizacionFixture, CurvesAndRunsForgetEachOther)
{
    auto* grafica = new TfrmGrafVectorResults(&area);
    Curva(grafica, "A", "B");
    TCurva* queda = Curva(grafica, "A", "C");
    auto* otra = new TfrmGrafVectorResults(&area);
    Curva(otra, "A", "B");
    g->ActualizarVentanasGraficas();
    EXPECT_EQ(g->ResMediosMonitorizados.Ventanas.size(), 2u);
    delete otra;
    EXPECT_EQ(g->ResMediosMonitorizados.Curvas.size(), 2u);
    EXPECT_EQ(g->ResMediosMonitorizados.Ventanas.size(), 1u);
    ventana->Seleccionar(0);
    ventana->mnuEliminarCalculoClick();
    EXPECT_EQ(queda->GestorCalculo(), nullptr);
    delete grafica;
}

namespace {

int GraficasAbiertas(QMdiArea& area)
{
    int n = 0;
    for (QMdiSubWindow* s : area.subWindowList())
        n += qobject_cast<TfrmGrafVectorResults*>(s) != nullptr;
    return n;
}

} // namespace

TEST_F(MonitorizacionFixture, MonitoringFileSavesAndLoadsBack)
{
    TCurva* c = CurvaEnMonitor();
    auto* grafica = static_cast<TfrmGrafVectorResults*>(c->Ventana);
    c->Color = 65535;
    c->Fichero = medios;
    g->ResMediosMonitorizados.Columnas = {"TIME", "P1"};
    const std::string fichero = dir.filePath("set.mon").toStdString();
    g->GuardarMonitorizacion(fichero);
    const std::string texto = Leer(fichero);
    std::string registro;
    grafica->EscribirConfiguracion(registro);
    EXPECT_EQ(texto, "1\n" + registro + "2\nTIME\nP1\n1\n1 2 " + medios + "\nTIME\nP1\n0 65535 1\n0\n0\n0\n");

    // Into another run beside the window of the same caption: No fills that window.
    ventana->AddEjecucion(exe, dir.filePath("otro.VETRA").toStdString(), "");
    TGestorCalculo* otro = Fila(1);
    ui->AnswerBoxes({platform::IDNO});
    otro->CargarMonitorizacion(fichero, &area);
    ui->CheckBoxes();
    EXPECT_EQ(GraficasAbiertas(area), 1);
    ASSERT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 1u);
    TCurva* cargada = otro->ResMediosMonitorizados.Curvas[0];
    EXPECT_EQ(cargada->Ventana, grafica);
    EXPECT_EQ(cargada->Fichero, otro->ResMediosMonitorizados.Fichero);
    EXPECT_EQ(cargada->Color, 65535);
    EXPECT_EQ(cargada->ColumnaY, 2);
    EXPECT_EQ(cargada->GestorCalculo(), otro);
    // Loading again asks whether to add the curve again: No keeps one copy; Yes to a new
    // window.
    ui->AnswerBoxes({platform::IDYES, platform::IDNO});
    otro->CargarMonitorizacion(fichero, &area);
    ui->CheckBoxes();
    EXPECT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 1u);
    EXPECT_EQ(GraficasAbiertas(area), 1) << "the new window left empty is destroyed";
    // The window the load made closed while the question is shown: No takes nothing from it.
    ui->whileBoxShown = [&] {
        for (QMdiSubWindow* s : area.subWindowList())
            if (s != grafica && qobject_cast<TfrmGrafVectorResults*>(s))
                delete s;
    };
    ui->AnswerBoxes({platform::IDNO, platform::IDNO});
    otro->CargarMonitorizacion(fichero, &area);
    ui->whileBoxShown = nullptr;
    ui->CheckBoxes();
    EXPECT_EQ(GraficasAbiertas(area), 1);
    EXPECT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 1u);
    // The window of the same caption closed while its question is shown: No cannot fill it,
    // and the curves go to the window the file describes.
    QPointer<TfrmGrafVectorResults> cerrada = grafica;
    ui->whileBoxShown = [&] { delete cerrada.data(); };
    ui->AnswerBoxes({platform::IDNO});
    otro->CargarMonitorizacion(fichero, &area);
    ui->whileBoxShown = nullptr;
    ui->CheckBoxes();
    EXPECT_TRUE(cerrada.isNull());
    ASSERT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 1u);
    EXPECT_NE(otro->ResMediosMonitorizados.Curvas[0]->Ventana, nullptr);
    EXPECT_EQ(GraficasAbiertas(area), 1);
}

// A loaded window is drawn with every curve it got, one on each Y axis: its automatic axes take
// their ranges from all of them, and drawing it once more changes nothing.
TEST_F(MonitorizacionFixture, ALoadedWindowIsDrawnWithEveryCurveItGot)
{
    EjesGrafica ejes;
    for (stEjeGrafica& e : ejes) {
        e.Minimo = e.Desde = 1.9f;
        e.Maximo = e.Hasta = 2.1f;
        e.Paso = 0.1f;
    }
    const std::string fichero = dir.filePath("dos.mon").toStdString();
    Escribir(fichero, "1\n M\n0\n" + TextoBloqueEjes(ejes) + "0\n2\n1 2 /r/m.DAT\nTIME\nP1\n0 255 1\n0\n" +
                          "1 3 /r/m.DAT\nTIME\nP2\n1 255 1\n0\n0\n0\n");
    ASSERT_TRUE(g->CargarMonitorizacion(fichero, &area));
    ASSERT_EQ(g->ResMediosMonitorizados.Curvas.size(), 2u);
    auto* w = static_cast<TfrmGrafVectorResults*>(g->ResMediosMonitorizados.Curvas[0]->Ventana);
    ASSERT_EQ(w->Curvas(), g->ResMediosMonitorizados.Curvas);
    const std::string cargados = TextoBloqueEjes(w->Ejes);
    const QImage dibujo = w->Bitmap;
    w->ActualizarGrafica();
    EXPECT_EQ(TextoBloqueEjes(w->Ejes), cargados);
    EXPECT_TRUE(w->Bitmap == dibujo);
}

// Every real of a window's axes comes back from the monitoring file bit for bit.
// A monitoring file is written only when it reads back: a curve whose result path holds a control
// character (a line break, a tab) refuses the save in a box naming the curve and the path, and a name that is no single
// word (a header name in double quotes) in a box saying the file would not read back; nothing is
// written and the file that was there keeps its bytes.
TEST_F(MonitorizacionFixture, AMonitoringFileThatWouldNotReadBackIsNotWritten)
{
    const std::string fichero = dir.filePath("old.mon").toStdString();
    Escribir(fichero, "the old environment\n");
    TCurva* c = CurvaEnMonitor();
    g->ResMediosMonitorizados.Columnas = {"TIME", "P1"};
    for (const std::string ruta : {"/runs/a\nb/motorMED.DAT", "/runs/motorMED.DAT\r", "/runs/a\tb/motorMED.DAT"}) {
        c->Fichero = ruta;
        ui->ExpectBoxStartingWith(platform::LoadStr(10206) + ": TIME\n" + platform::LoadStr(10207) + ": P1\n");
        g->GuardarMonitorizacion(fichero);
        ui->CheckBoxes();
        ASSERT_EQ(ui->boxes.size(), 1u);
        const std::string texto = platform::TextWithPlainPaths(ui->boxes[0].text);
        EXPECT_NE(texto.find(ruta), std::string::npos) << texto;
        EXPECT_NE(texto.find(platform::LoadStr(TGestorCalculo::kMensajeRutaConControl)), std::string::npos);
        EXPECT_EQ(ui->boxes[0].caption, platform::LoadStr(10848));
        EXPECT_EQ(Leer(fichero), "the old environment\n");
        ui->boxes.clear();
    }
    c->Fichero = medios;
    c->NombreY = "P 1";
    ui->ExpectBox(platform::LoadStr(TGestorCalculo::kMensajeNoSeRelee));
    g->GuardarMonitorizacion(fichero);
    ui->CheckBoxes();
    EXPECT_EQ(Leer(fichero), "the old environment\n");
}

// A window caption holding a control character (a line break, a tab) cannot be a line of a
// monitoring file: saving refuses it in a box that names it, and the file that was there keeps its
// bytes.
TEST_F(MonitorizacionFixture, AWindowCaptionHoldingAControlCharacterRefusesTheSave)
{
    const std::string fichero = dir.filePath("old.mon").toStdString();
    Escribir(fichero, "the old environment\n");
    TCurva* c = CurvaEnMonitor();
    auto* grafica = static_cast<TfrmGrafVectorResults*>(c->Ventana);
    for (const std::string caption : {"M\r", "a\nb", "a\rb", "\tM"}) {
        grafica->SetCaption(caption);
        ui->ExpectBox(TextoDeFichero(caption) + "\n" + platform::LoadStr(kMensajeCaptionMonitorConControl));
        g->GuardarMonitorizacion(fichero);
        ui->CheckBoxes();
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10848));
        EXPECT_EQ(Leer(fichero), "the old environment\n");
        ui->boxes.clear();
    }
}

// A monitoring file written with lines ending in CR LF or CR CR LF (a CR LF file whose line ends
// were turned into CR LF once more) loads as the file it was.
TEST_F(MonitorizacionFixture, AMonitoringFileWithLinesEndingInCarriageReturnsLoads)
{
    TCurva* c = CurvaEnMonitor();
    c->Color = 0x123456;
    c->EjeY = 1;
    auto* grafica = static_cast<TfrmGrafVectorResults*>(c->Ventana);
    grafica->Ejes[kEjeY1] = {0, 1, 0.5f, 2, 0.5f, "0.##", 1, false};
    const std::string fichero = dir.filePath("lf.mon").toStdString();
    g->GuardarMonitorizacion(fichero);
    const std::string texto = Leer(fichero);
    std::string ejes;  // as the file with LF line ends gives them
    for (const std::string fin : {"\n", "\r\n", "\r\r\n"}) {
        std::string otro;
        for (char k : texto)
            otro += k == '\n' ? fin : std::string(1, k);
        Escribir(fichero, otro);
        QMdiArea otraArea;
        ventana->AddEjecucion(exe, dir.filePath("otro.VETRA").toStdString(), "");
        TGestorCalculo* segundo = Fila(ventana->ListView1->topLevelItemCount() - 1);
        ASSERT_TRUE(segundo->CargarMonitorizacion(fichero, &otraArea));
        ui->CheckBoxes();
        ASSERT_EQ(segundo->ResMediosMonitorizados.Curvas.size(), 1u);
        const TCurva* leida = segundo->ResMediosMonitorizados.Curvas[0];
        EXPECT_EQ(leida->Color, 0x123456);
        EXPECT_EQ(leida->EjeY, 1);
        auto* cargada = static_cast<TfrmGrafVectorResults*>(leida->Ventana);
        EXPECT_EQ(cargada->Caption(), " Monitor");
        EXPECT_EQ(cargada->Ejes[kEjeY1].Formato, "0.##");
        if (ejes.empty())
            ejes = TextoBloqueEjes(cargada->Ejes);
        EXPECT_EQ(TextoBloqueEjes(cargada->Ejes), ejes);
        delete cargada;
    }
}

// A run's curves are kept in at most 100 graph windows, the most a monitoring file may make: a
// file that would take the run past them is refused at its load, and a run whose curves the user
// spread over more is refused at its save, each in a box that names the limit; nothing changes.
TEST_F(MonitorizacionFixture, ARunsMonitoringKeepsAtMostAHundredWindows)
{
    const auto ventanas = [](TGestorCalculo* gestor, QMdiArea& donde, int desde, int cuantas) {
        for (int i = desde; i < desde + cuantas; ++i) {
            auto* grafica = new TfrmGrafVectorResults(&donde);
            grafica->SetCaption(" W" + std::to_string(i));
            auto* c = new TCurva;
            c->NombreX = "TIME";
            c->NombreY = "P" + std::to_string(i);
            c->ColumnaX = 1;
            c->ColumnaY = 2;
            c->TipoFichero = 1;
            c->AsignarGestorCalculo(gestor);
            grafica->AddCurva(c);
            gestor->ResMediosMonitorizados.Curvas.push_back(c);
        }
    };
    ventanas(g, area, 0, 60);
    const std::string sesenta = dir.filePath("sesenta.mon").toStdString();
    g->GuardarMonitorizacion(sesenta);
    ui->CheckBoxes();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(sesenta)));

    // Into another run: the first file loads, the second would make 120 windows.
    ventana->AddEjecucion(exe, dir.filePath("otro.VETRA").toStdString(), "");
    TGestorCalculo* otro = Fila(1);
    QMdiArea otraArea;
    ASSERT_TRUE(otro->CargarMonitorizacion(sesenta, &otraArea));
    ui->CheckBoxes();
    ASSERT_EQ(GraficasAbiertas(otraArea), 60);
    ui->ExpectBox("The monitoring file \"" + sesenta + "\"" + platform::LoadStr(TGestorCalculo::kMensajeNoSeCarga) +
                  "\n" + platform::LoadStr(kMensajeVentanasAlCargar) + "60" +
                  platform::LoadStr(kMensajeVentanasAlCargar + 1) + "60" +
                  platform::LoadStr(kMensajeVentanasAlCargar + 2) + "100.");
    EXPECT_FALSE(otro->CargarMonitorizacion(sesenta, &otraArea));
    ui->CheckBoxes();
    EXPECT_EQ(GraficasAbiertas(otraArea), 60);
    EXPECT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 60u);

    // 101 windows of one run are not saved; 100 are.
    ventanas(g, area, 60, 41);
    const std::string ciento = dir.filePath("ciento.mon").toStdString();
    Escribir(ciento, "the old environment\n");
    ui->ExpectBox(platform::LoadStr(kMensajeVentanasAlGuardar) + "101" + platform::LoadStr(kMensajeVentanasAlGuardar + 1) +
                  "100" + platform::LoadStr(kMensajeVentanasAlGuardar + 2));
    g->GuardarMonitorizacion(ciento);
    ui->CheckBoxes();
    EXPECT_EQ(Leer(ciento), "the old environment\n");
    delete g->ResMediosMonitorizados.Curvas.back()->Ventana;
    g->GuardarMonitorizacion(ciento);
    ui->CheckBoxes();
    EXPECT_EQ(Leer(ciento).substr(0, 4), "100\n");
}

TEST_F(MonitorizacionFixture, WindowAxesComeBackBitForBitFromTheMonitoringFile)
{
    auto* grafica = new TfrmGrafVectorResults(&area);
    grafica->SetCaption(" Monitor");
    TCurva* c = Curva(grafica, "TIME", "P1");
    c->ColumnaX = 1;
    c->ColumnaY = 2;
    g->ResMediosMonitorizados.Columnas = {"TIME", "P1"};
    ventana->AddEjecucion(exe, dir.filePath("otro.VETRA").toStdString(), "");
    TGestorCalculo* otro = Fila(1);
    const std::string fichero = dir.filePath("reales.mon").toStdString();
    for (float valor : testsupport::kRealesExactos) {
        SCOPED_TRACE(testsupport::Describir(valor));
        testsupport::EjesConReal(grafica->Ejes, valor);
        g->GuardarMonitorizacion(fichero);
        ui->AnswerBoxes({platform::IDYES});  // a window of its own beside the one of the same caption
        otro->CargarMonitorizacion(fichero, &area);
        ui->CheckBoxes();
        ASSERT_EQ(otro->ResMediosMonitorizados.Curvas.size(), 1u);
        auto* cargada = static_cast<TfrmGrafVectorResults*>(otro->ResMediosMonitorizados.Curvas[0]->Ventana);
        ASSERT_NE(cargada, grafica);
        testsupport::ComprobarMismosBits(cargada->Ejes, grafica->Ejes);
        delete cargada;  // its curve leaves the other run with it
    }
}

TEST_F(MonitorizacionFixture, DamagedMonitoringFileMakesNoWindowsFromPartRecords)
{
    auto* grafica = new TfrmGrafVectorResults(&area);
    TCurva* c = Curva(grafica, "TIME", "P1");
    c->ColumnaX = 1;
    c->ColumnaY = 2;
    const std::string bueno = dir.filePath("b.mon").toStdString();
    g->GuardarMonitorizacion(bueno);
    const std::string texto = Leer(bueno);
    delete grafica;
    const std::string casos[] = {"2000000000\n", "3\n" + texto.substr(2), texto.substr(0, texto.size() - 12), "x"};
    for (const std::string& c : casos) {
        const std::string fichero = dir.filePath("d.mon").toStdString();
        Escribir(fichero, c);
        ui->ExpectBoxStartingWith("");
        g->CargarMonitorizacion(fichero, &area);
        ui->CheckBoxes();
        EXPECT_EQ(GraficasAbiertas(area), 0) << c;
        EXPECT_TRUE(g->ResMediosMonitorizados.Curvas.empty()) << c;
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10847));
    }
}

// A monitoring file is taken whole or not at all: whatever part of it is damaged (a number that is
// no whole word, one beyond what it counts, a window's axes the axis dialog would refuse, more
// windows than a file may make), loading it makes no window and no curve, leaves the open windows
// and the run as they were, and says that the file is damaged, on which line and why.
TEST_F(MonitorizacionFixture, ADamagedRecordAnywhereLoadsNothingOfTheFile)
{
    g->ResMediosMonitorizados.Columnas = {"TIME", "P1", "P2"};
    const std::string fichero = dir.filePath("m.mon").toStdString();
    // Two windows " A" and " B", a curve in each, as the program saves them.
    auto* a = new TfrmGrafVectorResults(&area);
    auto* b = new TfrmGrafVectorResults(&area);
    a->SetCaption(" A");
    b->SetCaption(" B");
    for (auto [grafica, y] : {std::pair{a, 2}, std::pair{b, 3}}) {
        TCurva* c = Curva(grafica, "TIME", y == 2 ? "P1" : "P2");
        c->ColumnaX = 1;
        c->ColumnaY = y;
    }
    g->GuardarMonitorizacion(fichero);
    delete a;
    delete b;
    const std::string bueno = Leer(fichero);
    // The file with the second window's axis block (lines 12 to 17) as cambio leaves it, which
    // the program would not write.
    const auto guardar = [&bueno](const std::function<void(EjesGrafica&)>& cambio) {
        std::size_t inicio = 0, fin = 0;
        for (int i = 0; i < 11; ++i)
            inicio = bueno.find('\n', inicio) + 1;
        fin = inicio;
        for (int i = 0; i < 6; ++i)
            fin = bueno.find('\n', fin) + 1;
        TLectorTexto lector(bueno.substr(inicio, fin - inicio));
        EjesGrafica ejes;
        EXPECT_TRUE(LeerBloqueEjes(lector, ejes));
        cambio(ejes);
        return std::string(bueno).replace(inicio, fin - inicio, TextoBloqueEjes(ejes));
    };
    // Two windows of eight lines from line 2, the mean names from line 18, the curves' records
    // of five lines from line 23: the second curve's Y axis, colour and kind on line 31, its
    // window on line 32.
    const std::string cola = "\n1\n0\n0\n";  // the second curve's window, then no instantaneous set
    ASSERT_EQ(bueno.substr(bueno.size() - cola.size()), cola);
    const std::string sinCola = bueno.substr(0, bueno.size() - cola.size());
    const std::string linea31 = "0 65535 1";
    ASSERT_EQ(sinCola.substr(sinCola.size() - linea31.size()), linea31);
    const std::string hasta31 = sinCola.substr(0, sinCola.size() - linea31.size());
    const auto fuera = [](const std::string& n, int hasta, int desde = 0) {
        return "\"" + n + "\"" + platform::LoadStr(TLectorTexto::kMensajeFueraDeRango) + std::to_string(desde) +
               platform::LoadStr(TLectorTexto::kMensajeY) + std::to_string(hasta) + ".";
    };
    const std::string ejeRechazado = "Line 12: " + platform::LoadStr(kMensajeEjeRechazado);
    const std::string tipo = platform::LoadStr(kMensajeTipoMonitorizada);
    const auto Cambiado = [](std::string texto, const std::string& de, const std::string& a) {
        return texto.replace(texto.find(de), de.size(), a);
    };
    // The second curve's path on line 28, after its columns.
    const std::size_t ruta28 = bueno.rfind("1 3 ") + 4, finRuta28 = bueno.find('\n', ruta28);
    std::string tag5 = bueno, columna0 = bueno;
    tag5.replace(tag5.find("\n B\n1\n"), 7, "\n B\n5\n");
    columna0.replace(columna0.rfind("1 3 "), 4, "0 3 ");
    struct stDanado {
        const char* que;
        std::string texto;
        std::string linea;  // the line and why the box gives
        // What the box says of the file: a whole file that announces more windows than are
        // opened is not damaged.
        std::string estado = " is damaged:";
    };
    const stDanado danados[] = {
        {"the second curve cut short", sinCola, "Line 31: " + platform::LoadStr(TLectorTexto::kMensajeFinAntes)},
        {"the second curve's window no number", sinCola + "\nx\n0\n0\n",
         "Line 32: \"x\"" + platform::LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"the second curve's window 2147483647", sinCola + "\n2147483647\n0\n0\n",
         "Line 32: " + fuera("2147483647", 1)},
        {"a kind beyond 8 bits", hasta31 + "0 65535 535" + cola, "Line 31: \"535\"" + tipo},
        {"a kind 0", hasta31 + "0 65535 0" + cola, "Line 31: \"0\"" + tipo},
        {"a kind 2", hasta31 + "0 65535 2" + cola, "Line 31: \"2\"" + tipo},
        {"a colour beyond white", hasta31 + "0 16777216 1" + cola, "Line 31: " + fuera("16777216", 16777215)},
        {"a colour split by a blank", hasta31 + "0 65 535 1" + cola, "Line 31: \"535\"" + tipo},
        {"a colour split into a kind 1", hasta31 + "0 6553 1 1" + cola,
         "Line 31: \"1\"" + platform::LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a colour split by a CR", hasta31 + "0 655\r35 1" + cola, "Line 31: \"35\"" + tipo},
        {"a colour split by an LF", hasta31 + "0 655\n35 1" + cola,
         "Line 31: " + platform::LoadStr(TLectorTexto::kMensajeLineaSinEntero)},
        {"a window count -1", "-1" + bueno.substr(1), "Line 1: \"-1\"" + platform::LoadStr(TLectorTexto::kMensajeCuenta)},
        {"a curve count 0 before its records", Cambiado(bueno, "\nP2\n2\n", "\nP2\n0\n"),
         "Line 23: \"2\"" + platform::LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a curve count past its records", Cambiado(bueno, "\nP2\n2\n", "\nP2\n3\n"), "Line 33: " + fuera("0", 2147483647, 1)},
        {"a window's number split by a blank", Cambiado(bueno, "\n1\n0\n0\n", "\n1 0\n0\n0\n"),
         "Line 32: \"0\"" + platform::LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a Y axis of 2", hasta31 + "2 65535 1" + cola, "Line 31: " + fuera("2", 1)},
        {"a number run into the next", hasta31 + "0 65535x 1" + cola,
         "Line 31: \"65535x\"" + platform::LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"a column 0", columna0, "Line 28: " + fuera("0", 2147483647, 1)},
        {"a window's number beyond the windows", tag5, "Line 11: " + fuera("5", 1)},
        {"101 windows", "101" + bueno.substr(1),
         "Line 1: 101" + platform::LoadStr(TGestorCalculo::kMensajeDemasiadasVentanas) + "100.",
         platform::LoadStr(TGestorCalculo::kMensajeNoSeCarga)},
        {"text after the last record", bueno + "x\n", "Line 35: " + platform::LoadStr(kMensajeTrasUltimo)},
        {"the last line's break lost", bueno.substr(0, bueno.size() - 1),
         "Line 34: " + platform::LoadStr(TLectorTexto::kMensajeSinSaltoFinal)},
        {"a window caption holding a lone CR", Cambiado(bueno, "\n B\n", "\n B\rx\n"),
         "Line 10: \" B\\x0Dx\"" + platform::LoadStr(kMensajeLineaConControl)},
        {"a path holding a NUL", std::string(bueno).insert(finRuta28, 1, '\0'),
         "Line 28: " + CitaDeFichero(bueno.substr(ruta28, finRuta28 - ruta28) + std::string(1, '\0')) +
             platform::LoadStr(kMensajeLineaConControl)},
        {"a control byte after a number", hasta31 + "0 65535\x01 1" + cola,
         "Line 31: \"65535\\x01\"" + platform::LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"crossed ends set by hand", guardar([](EjesGrafica& e) { e[kEjeX] = {0, 1, 5, 1, 1, "0.#", 0, false}; }),
         ejeRechazado},
        {"a step of 0", guardar([](EjesGrafica& e) { e[kEjeY1] = {0, 1, 0, 1, 0, "0.#", 0, false}; }), ejeRechazado},
        {"exponent 2147483647", guardar([](EjesGrafica& e) { e[kEjeY2].Exponente = 2147483647; }), ejeRechazado},
        {"a 1 MB format", guardar([](EjesGrafica& e) { e[kEjeX].Formato = "0." + std::string(1 << 20, '#'); }),
         ejeRechazado},
    };
    TCurva* propia = CurvaEnMonitor();
    auto* monitor = static_cast<TfrmGrafVectorResults*>(propia->Ventana);
    monitor->Ejes[kEjeX].Exponente = 2;
    const std::string ejes = TextoBloqueEjes(monitor->Ejes);
    for (const auto& [que, texto, linea, estado] : danados) {
        SCOPED_TRACE(que);
        Escribir(fichero, texto);
        ui->ExpectBox("The monitoring file \"" + fichero + "\"" + estado + "\n" + linea);
        EXPECT_FALSE(g->CargarMonitorizacion(fichero, &area));
        ui->CheckBoxes();
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10847));
        ui->boxes.clear();
        EXPECT_EQ(GraficasAbiertas(area), 1);
        EXPECT_EQ(g->ResMediosMonitorizados.Curvas, std::vector<TCurva*>{propia});
        EXPECT_EQ(monitor->Curvas(), std::vector<TCurva*>{propia});
        EXPECT_EQ(TextoBloqueEjes(monitor->Ejes), ejes);
    }
    // The whole file loads: both windows with their curves (TIME / P1 again, on Yes).
    Escribir(fichero, bueno);
    ui->AnswerBoxes({platform::IDYES});
    EXPECT_TRUE(g->CargarMonitorizacion(fichero, &area));
    ui->CheckBoxes();
    EXPECT_EQ(GraficasAbiertas(area), 3);
    EXPECT_EQ(g->ResMediosMonitorizados.Curvas.size(), 3u);
}

namespace {

// A mean file of rows i = 0 to n-1 holding the time i/100 and the value 5000 + i, in a short
// layout ("0.5 5050") or a long one ("0.500000 5050.000000").
std::string FilasMedias(int n, bool largas)
{
    std::string texto = "TIME P1\n*";
    for (int i = 0; i < n; ++i) {
        char fila[64];
        std::snprintf(fila, sizeof fila, largas ? "\n%.6f %.6f" : "\n%g %g", i / 100.0, 5000.0 + i);
        texto += fila;
    }
    return texto;
}

} // namespace

// A file the solver writes again in place, without a new header, gives the curves what a
// reading of the whole file gives them: reading does not go on in the middle of a row.
TEST_F(MonitorizacionFixture, FileWrittenAgainInPlaceIsReadAsAWholeReadingReadsIt)
{
    struct stCaso {
        const char* que;
        std::string antes, despues;
        bool truncar;  // the file cut to nothing first, or written over from its start
        bool entera;   // the update after it reads the file from its start
    } casos[] = {
        {"longer, rows of another length", FilasMedias(50, false), FilasMedias(100, true), true, true},
        {"longer, written over", FilasMedias(50, false), FilasMedias(100, true), false, true},
        {"shorter", FilasMedias(100, true), FilasMedias(30, false), true, true},
        {"the same rows and more", FilasMedias(50, true), FilasMedias(60, true), true, false},
    };
    for (const stCaso& c : casos) {
        TfrmGrafVectorResults grafica(&area);
        TCurva* curva = Curva(&grafica, "TIME", "P1");
        Escribir(medios, c.antes);
        g->LeerCabeceraResMedios();
        Actualizar();
        // What a whole reading gives: the points had so far and the rows of the file after them.
        TCurva entera(*curva);
        if (c.truncar) {
            Escribir(medios, c.despues);
        } else {
            QFile f(QString::fromStdString(medios));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write(c.despues.data(), qint64(c.despues.size()));
        }
        ASSERT_EQ(Leer(medios), c.despues) << c.que;
        Actualizar();
        TLectorResMonitorizados().Actualizar(medios, {&entera}, true);
        EXPECT_EQ(Puntos(curva), Puntos(&entera)) << c.que;
        EXPECT_EQ(g->BytesLeidosMedios() == c.despues.size(), c.entera) << c.que;
        g->ResMediosMonitorizados.Curvas.clear();
        curva->AsignarGestorCalculo(nullptr);
    }
    // The rows the first file lacked come from the second: 100 points, point 50 at (0.5, 5050).
    TfrmGrafVectorResults grafica(&area);
    TCurva* curva = Curva(&grafica, "TIME", "P1");
    Escribir(medios, FilasMedias(50, false));
    g->LeerCabeceraResMedios();
    Actualizar();
    Escribir(medios, FilasMedias(100, true));
    Actualizar();
    ASSERT_EQ(curva->ContarPuntos(), 100);
    EXPECT_EQ(Puntos(curva)[50], std::make_pair(0.5f, 5050.0f));
}

namespace {

// Stands by while the window reads a FIFO: should the reading not come back within a bounded
// wait (it waits for a writer), it opens the FIFO's write end, so that the reading comes back
// and the test fails saying why instead of hanging. A reading that comes back at once is never
// disturbed, however slow the machine.
class TRescateFifo {
public:
    explicit TRescateFifo(const std::string& ruta)
        : hilo_([this, ruta] {
              std::unique_lock<std::mutex> l(m_);
              if (cv_.wait_for(l, std::chrono::seconds(10), [&] { return hecho_; }))
                  return;
              rescatada_ = true;
              // The window may not have reached its open yet: try until it takes the writer.
              while (!hecho_) {
                  const int f = open(ruta.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (f >= 0) {
                      close(f);
                      return;
                  }
                  cv_.wait_for(l, std::chrono::milliseconds(10));
              }
          })
    {
    }
    // True when the reading had to be freed.
    bool Terminar()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            hecho_ = true;
        }
        cv_.notify_one();
        hilo_.join();
        return rescatada_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool hecho_ = false, rescatada_ = false;
    std::thread hilo_;
};

} // namespace

// A result path that is no regular file (a FIFO would hold the window in open for good, a link
// to /dev/zero would be read without end) is refused with the monitoring error naming it.
TEST_F(MonitorizacionFixture, ResultPathThatIsNoRegularFileIsRefused)
{
    const QByteArray ruta = QFile::encodeName(QString::fromStdString(medios));
    const std::pair<const char*, std::function<int()>> casos[] = {
        {"FIFO", [&] { return mkfifo(ruta.constData(), 0600); }},
        {"link to /dev/zero", [&] { return symlink("/dev/zero", ruta.constData()); }},
        {"folder", [&] { return mkdir(ruta.constData(), 0700); }},
    };
    for (const auto& [que, crear] : casos) {
        ASSERT_EQ(crear(), 0) << que;
        TfrmGrafVectorResults grafica(&area);
        TCurva* c = Curva(&grafica, "TIME", "P1");
        g->ResMediosMonitorizados.Columnas = {"TIME", "P1"};
        const std::string error = "The file \"" + medios + "\" is not a regular file";
        // At a new header and at new rows.
        for (const bool cabecera : {true, false}) {
            g->Lanzar();
            ASSERT_TRUE(g->EstaCalculando());
            ui->ExpectBox(error);
            std::optional<TRescateFifo> rescate;
            if (std::string(que) == "FIFO")
                rescate.emplace(ruta.toStdString());
            cabecera ? g->LeerCabeceraResMedios() : Actualizar();
            EXPECT_FALSE(rescate && rescate->Terminar()) << "opening the FIFO waited for a writer";
            ASSERT_FALSE(ui->boxes.empty());
            EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(10850));
            EXPECT_FALSE(g->EstaCalculando()) << que;
            DiceElError(que);
            ui->CheckBoxes();
        }
        g->ResMediosMonitorizados.Curvas.clear();
        c->AsignarGestorCalculo(nullptr);
        ASSERT_EQ(remove(ruta.constData()), 0);
    }
}

// An error about a value names the file and the line and quotes a short piece of the text; a
// run that is not going keeps its picture.
TEST_F(MonitorizacionFixture, ValueErrorNamesTheFileAndTheLine)
{
    const std::string donde = "Line 4 of \"" + medios + "\": ";
    const std::pair<std::string, std::string> casos[] = {
        {"TIME P1\n*\n0 1\n1 " + std::string(1 << 20, '7') + "x",
         donde + "'" + std::string(40, '7') + "...' is not a valid floating point value"},
        {"TIME P1\n*\n0 1\n1 \"a\x01\tb\"", donde + "'a??b' is not a valid floating point value"},
        // A byte above 127 is quoted as it stands (an 8-bit letter of the message).
        {"TIME P1\n*\n0 1\n1 25\xB0" "C", donde + "'25\xB0" "C' is not a valid floating point value"},
        // A row of another number of values than the header names.
        {"TIME P1\n*\n0 1\n1\n", donde + MotivoFilaDistinta(1, 2)},
        {"TIME P1 T1\n*\n0 1 2\n\n", donde + MotivoFilaDistinta(0, 3)},
        {"TIME P1\n*\n0 1\n1 2 3\n", donde + MotivoFilaDistinta(3, 2)},
    };
    for (const auto& [texto, error] : casos) {
        TfrmGrafVectorResults grafica(&area);
        TCurva* c = Curva(&grafica, "TIME", "P1");
        Escribir(medios, texto);
        g->LeerCabeceraResMedios();
        ui->ExpectBox(error);
        Actualizar();
        ui->CheckBoxes();
        EXPECT_EQ(c->ContarPuntos(), 1);
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kSinLanzar);
        g->ResMediosMonitorizados.Curvas.clear();
        c->AsignarGestorCalculo(nullptr);
    }
}

namespace {

// A mean file of four rows, each behind a line break as the solver writes them, and the points
// of its curve TIME / P1 that a whole reading of it gives.
const std::string kFicheroCortado = "TIME P1\n*\n0.5 5050\n0.51 5051\n25.58 7558\n1e+03 -2.5e-1";
const std::vector<std::pair<float, float>> kPuntosCortado = {
    {0.5f, 5050.0f}, {0.51f, 5051.0f}, {25.58f, 7558.0f}, {1000.0f, -0.25f}};

} // namespace

// While the solver writes its mean file through a buffered stream, the file may end anywhere
// inside a row: only rows that a line break ends are read, so a row cut anywhere gives no
// wrong point and no box; the last row, which no line break follows, is read once the solver
// has ended by itself. Every point then equals a whole reading.
TEST_F(MonitorizacionFixture, RowCutAnywhereWaitsForItsLineBreak)
{
    const std::string fin = dir.filePath("fin").toStdString();
    Escribir(dir.filePath("mon.VETRA.script").toStdString(), "wait-file " + fin + "\nexit 0\n");
    using P = std::vector<std::pair<float, float>>;
    for (std::size_t corte = 1; corte < kFicheroCortado.size(); ++corte) {
        SCOPED_TRACE("cut after " + kFicheroCortado.substr(0, corte));
        std::remove(fin.c_str());
        g->Lanzar();
        ASSERT_TRUE(g->EstaCalculando());
        TfrmGrafVectorResults grafica(&area);
        TCurva* c = Curva(&grafica, "TIME", "P1");
        // The solver announces its header and its rows with the file cut there.
        Escribir(medios, kFicheroCortado.substr(0, corte));
        g->LeerCabeceraResMedios();
        Actualizar();
        const P leidos = Puntos(c);
        ASSERT_LT(leidos.size(), kPuntosCortado.size());
        EXPECT_EQ(leidos, P(kPuntosCortado.begin(), kPuntosCortado.begin() + std::ptrdiff_t(leidos.size())));
        // Then the rest, and an announcement of it.
        Anadir(kFicheroCortado.substr(corte));
        Actualizar();
        EXPECT_EQ(Puntos(c), P(kPuntosCortado.begin(), kPuntosCortado.end() - 1)) << "the last row waits";
        // The solver ends.
        Escribir(fin, "");
        ASSERT_TRUE(Esperar([&] { return !g->EstaCalculando() && !g->ComprobandoFin() && !g->LeyendoResMedios(); }));
        EXPECT_EQ(Puntos(c), kPuntosCortado);
        EXPECT_NE(g->Imagen(), TGestorCalculo::kIncompleto) << "the run was not stopped";
        ui->CheckBoxes();
        g->ResMediosMonitorizados.Curvas.clear();
        c->AsignarGestorCalculo(nullptr);
    }
}

// A solver killed while it writes leaves half a row behind: it is not read.
TEST_F(MonitorizacionFixture, LastLineOfAStoppedSolverIsNotRead)
{
    TfrmGrafVectorResults grafica(&area);
    TCurva* c = Curva(&grafica, "TIME", "P1");
    g->Lanzar();
    ASSERT_TRUE(g->EstaCalculando());
    Escribir(medios, "TIME P1\n*\n25.57 7557\n25.58 7");
    g->LeerCabeceraResMedios();
    Actualizar();
    g->Detener();
    ASSERT_FALSE(g->EstaCalculando());
    g->CurvasAnadidas();
    ASSERT_TRUE(Esperar([&] { return !g->LeyendoResMedios(); }));
    EXPECT_EQ(Puntos(c), (std::vector<std::pair<float, float>>{{25.57f, 7557.0f}}));
}

// Announcements of the mean file that come before it is read (the header written again and the
// rows, many times in one batch of messages) are read once, at the next turn of the event loop.
TEST_F(MonitorizacionFixture, AnnouncementsBeforeAReadingAreReadOnce)
{
    TfrmGrafVectorResults grafica(&area);
    TCurva* c = Curva(&grafica, "TIME", "P1");
    g->Lanzar();
    ASSERT_TRUE(g->EstaCalculando());
    Escribir(medios, FilasMedias(100, false) + "\n");
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(g->AplicarMensaje("CABECERARESMEDIOSACTUALIZADA"));
        ASSERT_TRUE(g->AplicarMensaje("FICHRESMEDIOSACTUALIZADO"));
    }
    EXPECT_EQ(c->ContarPuntos(), 0) << "nothing is read while the messages are applied";
    ASSERT_TRUE(Esperar([&] { return !g->LeyendoResMedios(); }));
    EXPECT_EQ(g->TurnosResMedios(), 1);
    EXPECT_EQ(c->ContarPuntos(), 100);
    g->Detener();
}

// A file that grew a lot at once is read a bounded part a turn, turn after turn, until all of
// it is read, as one whole reading reads it.
TEST_F(MonitorizacionFixture, WhatGrewAtOnceIsReadOverSeveralTurns)
{
    TfrmGrafVectorResults grafica(&area);
    TCurva* c = Curva(&grafica, "TIME", "P1");
    const std::string texto = FilasMedias(2000, true);
    Escribir(medios, texto);
    g->AsignarLimitesLectura(1000, 1000000);
    g->LeerCabeceraResMedios();
    Actualizar();
    EXPECT_GE(g->TurnosResMedios(), int(texto.size() / 1000));
    TCurva entera;
    entera.ColumnaX = 1;
    entera.ColumnaY = 2;
    TLectorResMonitorizados().Actualizar(medios, {&entera}, true);
    ASSERT_EQ(entera.ContarPuntos(), 2000);
    EXPECT_EQ(Puntos(c), Puntos(&entera));
}

// A solver that writes its mean file through a buffered stream and announces it every 1,000
// rows: the run ends complete, without a box, every point as a whole reading of the file gives.
TEST_F(MonitorizacionFixture, BufferedSolverEndsWithEveryRowRead)
{
    Escribir(dir.filePath("mon.VETRA.script").toStdString(),
             "connect\nmed-stream 20000 1000 0\nprogress 100\nsend TERMINAR\nexit 0\n");
    TfrmGrafVectorResults grafica(&area);
    TCurva* c = Curva(&grafica, "TIME", "P1");
    g->Lanzar();
    ASSERT_TRUE(Esperar([&] { return !g->EstaCalculando() && !g->ComprobandoFin() && !g->LeyendoResMedios(); }));
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
    TCurva entera;
    entera.ColumnaX = 1;
    entera.ColumnaY = 2;
    TLectorResMonitorizados().Actualizar(medios, {&entera}, true);
    ASSERT_EQ(entera.ContarPuntos(), 20000);
    ASSERT_EQ(Puntos(c), Puntos(&entera));
    EXPECT_EQ(Puntos(c).back(), std::make_pair(199.99f, 24999.0f));
}

namespace {

// The extremes of the values of the curves of a window on one axis (X, or the Y values of the
// curves on the left or right axis).
std::pair<float, float> Extremos(const TfrmGrafVectorResults& v, int eje)
{
    std::pair<float, float> e{HUGE_VALF, -HUGE_VALF};
    for (const TCurva* c : v.Curvas()) {
        if (eje != kEjeX && c->EjeY != eje - 1)
            continue;
        for (float valor : eje == kEjeX ? c->ObtenerX() : c->ObtenerY()) {
            e.first = std::min(e.first, valor);
            e.second = std::max(e.second, valor);
        }
    }
    return e;
}

// Whether the window's axes are fitted to its curves as they stand: each automatic axis with
// curves has their extremes as its tick range, and shows it.
bool Ajustada(const TfrmGrafVectorResults& v)
{
    for (int eje : {kEjeX, kEjeY1}) {
        const stEjeGrafica& e = v.Ejes[std::size_t(eje)];
        const auto [menor, mayor] = Extremos(v, eje);
        if (e.Desde != menor || e.Hasta != mayor || e.Minimo != e.Desde || e.Maximo != e.Hasta)
            return false;
    }
    return true;
}

} // namespace

// A mean file left by a solver stopped while it wrote, in an earlier session: 1001 whole rows,
// then a last line without its line break. Loading a monitoring environment into the run shows
// the whole rows, its window fitted to them, with no box; a last line that holds a whole row
// counts.
TEST_F(MonitorizacionFixture, CutLastRowOfAStoppedRunIsLeftOutWhenItsMonitoringIsLoaded)
{
    TCurva* c = CurvaEnMonitor();
    const std::string fichero = dir.filePath("cortado.mon").toStdString();
    g->GuardarMonitorizacion(fichero);
    delete c->Ventana;
    ASSERT_TRUE(g->ResMediosMonitorizados.Curvas.empty());
    const struct {
        const char* ultima;  // the last line, without a line break
        int puntos;
        float xMayor, yMenor;
    } casos[] = {
        {"10.01", 1001, 10.0f, 5000},     // fewer values than the header has names
        {"10.01 60.2e", 1001, 10.0f, 5000},  // cut inside its last value
        {"10.01 -", 1001, 10.0f, 5000},
        {"", 1001, 10.0f, 5000},           // the file ends with a line break
        {"10.01 60", 1002, 10.01f, 60},    // a whole row
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ultima);
        Escribir(medios, FilasMedias(1001, false) + "\n" + caso.ultima);
        g->ResMediosMonitorizados.Columnas.clear();
        g->CargarMonitorizacion(fichero, &area);
        ASSERT_EQ(g->ResMediosMonitorizados.Curvas.size(), 1u);
        TCurva* cargada = g->ResMediosMonitorizados.Curvas[0];
        auto* ventanaCargada = static_cast<TfrmGrafVectorResults*>(cargada->Ventana);
        ASSERT_TRUE(Esperar([&] { return !g->LeyendoResMedios() && Ajustada(*ventanaCargada); }))
            << "X " << ventanaCargada->Ejes[kEjeX].Desde << " to " << ventanaCargada->Ejes[kEjeX].Hasta;
        ui->CheckBoxes();
        EXPECT_TRUE(ui->boxes.empty());
        EXPECT_EQ(cargada->ContarPuntos(), caso.puntos);
        EXPECT_EQ(ventanaCargada->Ejes[kEjeX].Desde, 0.0f);
        EXPECT_EQ(ventanaCargada->Ejes[kEjeX].Hasta, caso.xMayor);
        EXPECT_EQ(ventanaCargada->Ejes[kEjeY1].Desde, caso.yMenor);
        EXPECT_EQ(ventanaCargada->Ejes[kEjeY1].Hasta, 6000.0f);
        delete ventanaCargada;
    }
}

// A row at fault in the middle of a file: every curve of the set holds the rows before it, a
// curve that could take the row too, and every window that shows them is drawn again with its
// axes fitted to them, behind the box; whether the rows came in one turn or over many.
TEST_F(MonitorizacionFixture, ReadErrorMidFileLeavesEveryCurveTheSameRowsAndRefitsTheWindows)
{
    std::string texto = "TIME P1 T1\n*";
    for (int i = 0; i < 1000; ++i)
        texto += "\n" + std::to_string(i / 100.0) + " " + std::to_string(5000 + i) +
                 (i == 600 ? std::string() : " " + std::to_string(300 + i));
    texto += "\n";
    for (const std::size_t bytes : {std::size_t(1) << 20, std::size_t(2000)}) {
        SCOPED_TRACE(bytes);
        g->AsignarLimitesLectura(bytes, 1000000);
        auto* a = new TfrmGrafVectorResults(&area);
        auto* b = new TfrmGrafVectorResults(&area);
        const std::vector<TCurva*> curvas = {Curva(a, "TIME", "P1"), Curva(b, "TIME", "T1"), Curva(b, "P1", "T1")};
        g->ActualizarVentanasGraficas();
        Escribir(medios, texto);
        g->LeerCabeceraResMedios();
        ui->ExpectBox("Line 603 of \"" + medios + "\": " + MotivoFilaDistinta(2, 3));
        Actualizar();
        ui->CheckBoxes();
        for (const TCurva* c : curvas)
            EXPECT_EQ(c->ContarPuntos(), 600) << c->NombreX << " " << c->NombreY;
        EXPECT_EQ(Extremos(*a, kEjeX), std::make_pair(0.0f, 5.99f));
        for (const TfrmGrafVectorResults* v : {a, b})
            EXPECT_TRUE(Ajustada(*v)) << "X " << v->Ejes[kEjeX].Desde << " to " << v->Ejes[kEjeX].Hasta;
        delete a;
        delete b;
    }
}

// A mean file holding 3.3e38 on every row (a float near the largest): the window's axes stay
// finite, and its monitoring environment is saved and opened again with no box, its window
// fitted to the rows as before.
TEST_F(MonitorizacionFixture, HugeValuesMonitoringEnvironmentSavesAndReopens)
{
    auto* grafica = new TfrmGrafVectorResults(&area);
    grafica->SetCaption(" Monitor");
    TCurva* c = Curva(grafica, "TIME", "P1");
    Escribir(medios, "TIME P1\n*\n0 3.3e38\n1 3.3e38\n2 3.3e38\n");
    g->LeerCabeceraResMedios();
    Actualizar();
    ASSERT_EQ(c->ContarPuntos(), 3);
    grafica->ActualizarGrafica();
    for (const stEjeGrafica& e : grafica->Ejes)
        for (float v : {e.Minimo, e.Maximo, e.Desde, e.Hasta, e.Paso})
            EXPECT_TRUE(std::isfinite(v)) << v;
    const std::string ejes = TextoBloqueEjes(grafica->Ejes);
    const std::string fichero = dir.filePath("enorme.mon").toStdString();
    g->GuardarMonitorizacion(fichero);
    const std::string guardado = Leer(fichero);
    EXPECT_EQ(guardado.find("inf"), std::string::npos) << guardado;
    EXPECT_EQ(guardado.find("nan"), std::string::npos) << guardado;
    delete grafica;
    g->CargarMonitorizacion(fichero, &area);
    ui->CheckBoxes();
    ASSERT_EQ(g->ResMediosMonitorizados.Curvas.size(), 1u);
    auto* cargada = static_cast<TfrmGrafVectorResults*>(g->ResMediosMonitorizados.Curvas[0]->Ventana);
    ASSERT_TRUE(Esperar([&] { return !g->LeyendoResMedios() && TextoBloqueEjes(cargada->Ejes) == ejes; }))
        << TextoBloqueEjes(cargada->Ejes);
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(g->ResMediosMonitorizados.Curvas[0]->ContarPuntos(), 3);
}
