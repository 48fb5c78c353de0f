// The space-time viewer on a desk: the File entry, the colours of cylinders, plenums and pipe
// sections at an instant and as means, the animation, the curves it sends to graph windows,
// and the desk's protections while it shows.
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "NombresRuta.h"
#include "model/Cilindro.h"
#include "model/Curva.h"
#include "model/DepositoVolCte.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGestorResET.h"
#include "viewers/FrmGrafVectorResults.h"
#include "model/LectorTexto.h"
#include "viewers/TablaResultados.h"

using namespace platform;

namespace {

// Each file gives the counts of cylinders, plenums and pipes, then their numbers, the sections of
// each pipe, the count of instants and one row per instant. Here a row is the angle and 1 + 1 + 2
// + 3 = 7 values. A count of zero takes no line of numbers, as other tests' texts show.
const char* const kDosInstantes = "1 1 2\n1\n2\n3 5\n2 3\n2\n"
                                  "0.0 101325.0 100000.0 1.0 2.0 3.0 4.0 5.0\n"
                                  "360.0 101000.0 99000.0 1.5 2.5 3.5 4.5 5.5";

// Desk with a temporary folder for results files and helpers that build a network, open a file
// through the menu and read colours back from pixels. The pointers to elements stay null until
// Red() runs, so tests that use them call it first.
class EspacioTemporalTest : public testsupport::UnDeskFixture {
protected:
    // A pipe numbered numero from (x1, y) to (x2, y).
    TTubo* Tubo(std::int32_t numero, int x1, int x2, int y)
    {
        auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, x1, y, 10), new TNodoSimple(desk, x2, y, 10));
        t->AsignarNumero(numero);
        return t;
    }
    // Writes the text under one fixed name and returns its path, so a second call in the same test
    // replaces the first file. Leaving the function destroys f, which flushes and closes it before
    // the viewer reads it.
    std::string Fichero(const std::string& texto)
    {
        const std::string ruta = carpeta.filePath("resultados.PRE").toStdString();
        QFile f(QString::fromStdString(ruta));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.data(), qint64(texto.size()));
        return ruta;
    }
    // Opens the file through the File entry, as the user does.
    TfrmGestorResET* Abrir(const std::string& texto)
    {
        ui->AnswerOpenFile({Fichero(texto)});
        principal->mnuAbrirArchivoResEspacioTemporales->trigger();
        return desk->findChild<TfrmGestorResET*>();
    }
    // The colour of the desk's background at a point.
    TColor Fondo(int x, int y) const { return FromQColor(QColor(desk->imgFondo().pixel(x, y))); }
    // Counts the pixels of exactly this colour. Alpha is masked off on both sides, so only red,
    // green and blue are compared. A TColor holds red in its low byte: 0x0000FF is red and
    // 0xFF0000 is blue.
    static int Pixeles(const QImage& imagen, TColor color)
    {
        int n = 0;
        const QRgb buscado = ToQColor(color).rgb();
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += (imagen.pixel(x, y) & 0xFFFFFF) == (buscado & 0xFFFFFF);
        return n;
    }
    // Builds the network whose numbers match kDosInstantes: cylinder 1, plenum 2, and pipes 3 and
    // 5, level at y = 100 and y = 200. Changing a number or a position here breaks the pixel
    // checks below.
    std::vector<TObjeto*> Red()
    {
        cilindro = new TCilindro4T(desk, nullptr, 150, 300);
        cilindro->AsignarNumero(1);
        deposito = new TDepositoVolCte(desk, 350, 300);
        deposito->AsignarNumero(2);
        tubo3 = Tubo(3, 100, 500, 100);
        tubo5 = Tubo(5, 100, 500, 200);
        return desk->Objetos();
    }

    QTemporaryDir carpeta;
    TCilindro* cilindro = nullptr;
    TDepositoBase* deposito = nullptr;
    TTubo *tubo3 = nullptr, *tubo5 = nullptr;
};

TEST_F(EspacioTemporalTest, TheViewerColoursEachElementFromItsDataAtAnInstantAndAsMeans)
{
    Red();
    // The File menu's handler brings the entry's enabled state up to date, so it is called before
    // each reading of that state.
    principal->mnuArchivoClick();
    EXPECT_TRUE(principal->mnuAbrirArchivoResEspacioTemporales->isEnabled());
    TfrmGestorResET* v = Abrir(kDosInstantes);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, LoadStr(313) + "...");
    EXPECT_EQ(ui->fileRequests[0].filter, LoadStr(381));
    EXPECT_TRUE(desk->ModoResultadosET);
    for (TObjeto* o : desk->Objetos())
        EXPECT_FALSE(o->Visible());
    principal->mnuArchivoClick();
    EXPECT_FALSE(principal->mnuAbrirArchivoResEspacioTemporales->isEnabled()) << "one viewer a desk";
    EXPECT_EQ(v->txtAngulo->text(), "0");
    EXPECT_EQ(v->txtMaximo->text(), "101325");
    EXPECT_EQ(v->txtMinimo->text(), "1");

    // Instant 0 on the instant bounds [1, 101325]: pipe 3's two sections and pipe 5's three.
    const float mx = 101325, mn = 1;
    // Pipe 3 runs from x = 100 to 500, so its two sections meet at 300 and are sampled at their
    // middles, 200 and 400.
    EXPECT_EQ(Fondo(200, 100), TfrmGestorResET::ObtenerColor(1, mn, mx));
    EXPECT_EQ(Fondo(400, 100), TfrmGestorResET::ObtenerColor(2, mn, mx));
    EXPECT_EQ(Fondo(400, 100), 0xFF0000) << "small values are blue";
    EXPECT_GT(Pixeles(cilindro->Picture(), 0x0000FF), 20) << "the cylinder is red at the maximum";
    // The plenum's 100000 lies about 98.7 % of the way from 1 to 101325, close to the maximum but
    // not yet pure red, so it can be told from the cylinder.
    const TColor colorDeposito = TfrmGestorResET::ObtenerColor(100000, mn, mx);
    EXPECT_NE(colorDeposito, 0x0000FF);
    EXPECT_GT(Pixeles(deposito->Picture(), colorDeposito), 20);
    EXPECT_EQ(cilindro->ColorRelleno, TObjeto::kColorRellenoDefecto) << "the default fill is put back";

    // Means on the mean bounds [1.25, 101162.5]: the buttons are off, the bounds shown change.
    v->chkResMedios->click();
    EXPECT_EQ(v->txtMaximo->text(), "101162.5");
    EXPECT_EQ(v->txtMinimo->text(), "1.25");
    for (QPushButton* b : {v->cmdStop, v->cmdPause, v->cmdPasoAtras, v->cmdPlay, v->cmdPasoAdelante})
        EXPECT_FALSE(b->isEnabled());
    // The plenum's mean is (100000 + 99000) / 2 = 99500. The bounds are means too: (1.0 + 1.5) / 2
    // = 1.25 from pipe 3's first section and (101325 + 101000) / 2 = 101162.5 from the cylinder.
    const TColor colorMedioDeposito = TfrmGestorResET::ObtenerColor(99500, 1.25f, 101162.5f);
    EXPECT_GT(Pixeles(deposito->Picture(), colorMedioDeposito), 20);
    EXPECT_GT(Pixeles(cilindro->Picture(), 0x0000FF), 20);
    v->chkResMedios->click();
    EXPECT_EQ(v->txtMaximo->text(), "101325");
    EXPECT_TRUE(v->cmdPlay->isEnabled());

    v->close();
    // Closing leaves the viewer to a deferred deletion. No event loop runs here, so the deletion
    // must be delivered by hand before the desk can be checked for having no viewer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desk->findChild<TfrmGestorResET*>(), nullptr);
    EXPECT_FALSE(desk->ModoResultadosET);
    for (TObjeto* o : desk->Objetos())
        EXPECT_TRUE(o->Visible());
    principal->mnuArchivoClick();
    EXPECT_TRUE(principal->mnuAbrirArchivoResEspacioTemporales->isEnabled());
}

// The file lists pipe 3 before pipe 1, while the desk creates pipe 1 first. Matching by position
// instead of by number would give pipe 1 the single value 100 and pipe 3 the values 0, 25, 50 and
// 75.
TEST_F(EspacioTemporalTest, PipesListedInAnotherOrderAreColouredFromTheirOwnData)
{
    // Pipe 1 has 4 sections, each of its own colour; pipe 3 has one, red.
    Tubo(1, 100, 500, 100);
    Tubo(3, 100, 500, 200);
    TfrmGestorResET* v = Abrir("0 0 2\n3 1\n1 4\n1\n0 100 0 25 50 75");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Fondo(200, 200), 0x0000FF);
    // On the bounds 0 to 100 the values 0, 25, 50 and 75 give blue, cyan, green and yellow. Each
    // of the four sections is 100 wide, so their middles are at x = 150, 250, 350 and 450.
    const TColor esperados[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Fondo(150 + 100 * s, 100), esperados[s]) << "section " << s;
}

TEST_F(EspacioTemporalTest, AnimationStepsLoopAndStop)
{
    Red();
    TfrmGestorResET* v = Abrir("1 0 0\n1\n3\n0 1\n90 2\n180 3");
    ASSERT_NE(v, nullptr);
    // Each pair is a button and the instant expected after it, and each step starts from the one
    // before. With three instants, a step forward from 2 wraps to 0 and a step back from 0 wraps
    // to 2.
    const std::pair<QPushButton*, std::int32_t> pasos[] = {
        {v->cmdPasoAdelante, 1}, {v->cmdPasoAdelante, 2}, {v->cmdPasoAdelante, 0},
        {v->cmdPasoAtras, 2},    {v->cmdStop, 0},         {v->cmdPasoAtras, 2}};
    for (const auto& [boton, instante] : pasos) {
        boton->click();
        EXPECT_EQ(v->InstanteActual(), instante) << boton->objectName().toStdString();
        EXPECT_EQ(v->txtAngulo->text(), QString::number(instante * 90));
    }
    v->cmdPlay->click();
    EXPECT_TRUE(v->Timer1->isActive());
    // The timer's handler is called directly, so the test waits for no real tick. The last step
    // left the animation at instant 2, hence the wrap to 0.
    v->Timer1Timer();
    EXPECT_EQ(v->InstanteActual(), 0) << "after the last instant comes the first";
    v->cmdPause->click();
    EXPECT_FALSE(v->Timer1->isActive());
}

TEST_F(EspacioTemporalTest, FilesWithoutResultsLeaveTheViewerOpenAndStill)
{
    // The box shows while Abrir is still running, so it has to be expected beforehand.
    ui->ExpectBox(carpeta.filePath("resultados.PRE").toStdString() + "\n" + platform::Trim(LoadStr(10112)));
    TfrmGestorResET* v = Abrir("0 0 0\n");
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(10113));
    EXPECT_FALSE(v->cmdPlay->isEnabled());
    EXPECT_FALSE(v->chkResMedios->isEnabled());
    EXPECT_EQ(v->txtMaximo->text(), "0");
    v->close();

    // The second half asks for a path that was never written. It calls the desk directly instead
    // of going through the File entry, and the box must end with that path.
    ui->ExpectBoxStartingWith(LoadStr(10013));
    ui->AnswerOpenFile({carpeta.filePath("no-existe.PRE").toStdString()});
    desk->AbrirResultadosET();
    EXPECT_EQ(ui->boxes.back().text, LoadStr(10013) + carpeta.filePath("no-existe.PRE").toStdString());
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(10113));
}

// A damaged file opens no viewer: the box names the file, the line and why, and the desk keeps
// its elements shown as they were.
TEST_F(EspacioTemporalTest, ADamagedFileOpensNoViewerAndNamesItsLine)
{
    Red();
    const std::pair<std::string, std::string> casos[] = {
        {"1 0 0\n1\n3\n0 5\n90 ab\n180 7\n", "Line 5: \"ab\"" + LoadStr(TLectorTexto::kMensajeNoReal)},
        {"1 0 0\n1\n2\n0 5\n90 7 1\n", "Line 5: " + MotivoFilaDistinta(3, 2)},
    };
    for (const auto& [texto, motivo] : casos) {
        SCOPED_TRACE(texto);
        ui->ExpectBox(carpeta.filePath("resultados.PRE").toStdString() + "\n" + platform::Trim(LoadStr(10015)) + "\n" +
                      motivo);
        EXPECT_EQ(Abrir(texto), nullptr);
        ui->CheckBoxes();
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(10113));
        EXPECT_EQ(ui->boxes.back().flags, MB_ICONERROR | MB_TASKMODAL);
        EXPECT_FALSE(desk->ModoResultadosET);
        for (TObjeto* o : desk->Objetos())
            EXPECT_TRUE(o->Visible());
        // Emptied so that the next case is judged by its own box; a box left from this one would
        // satisfy the check that some box was shown.
        ui->boxes.clear();
    }
}

TEST_F(EspacioTemporalTest, TheCaptionAndTheFileLabelShowTheFileNamePlainly)
{
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta()) {
        SCOPED_TRACE(n.fichero);
        const std::string ruta = carpeta.filePath(QString::fromStdString(n.fichero + ".PRE")).toStdString();
        QFile f(QString::fromStdString(ruta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDosInstantes);
        // The file object is still in scope when the entry is triggered, so it must be closed here
        // for the text to reach the disk first.
        f.close();
        ui->AnswerOpenFile({ruta});
        principal->mnuAbrirArchivoResEspacioTemporales->trigger();
        auto* v = desk->findChild<TfrmGestorResET*>();
        ASSERT_NE(v, nullptr);
        const QString nombre = QString::fromUtf8(n.fichero + ".PRE");
        EXPECT_EQ(v->windowTitle(), ToQ(LoadStr(10100)) + nombre);
        EXPECT_EQ(v->lblNomFichero->text(), nombre);
        v->close();
        // The closed viewer must be gone before the next name, since a desk takes one viewer at a
        // time and findChild could otherwise return the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EspacioTemporalTest, ABoundThatIsNoNumberIsRefused)
{
    Red();
    TfrmGestorResET* v = Abrir(kDosInstantes);
    // Leaving the field with text that is no number shows this box and puts the previous bound
    // back.
    ui->ExpectBox(LoadStr(10108));
    v->txtMaximo->setText("abc");
    v->txtMaximoExit();
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
    EXPECT_EQ(v->txtMaximo->text(), "101325");
    // A new bound takes effect at the next drawing: the plenum's 100000 is now red.
    v->txtMaximo->setText("50000");
    v->txtMaximoExit();
    // Stop draws instant 0 again, where the plenum is 100000. That lies above the new bound of
    // 50000, and a value beyond the maximum gets the maximum's colour.
    v->cmdStopClick();
    EXPECT_GT(Pixeles(deposito->Picture(), 0x0000FF), 20);
}

// The viewer taken down while a bound that is no number has the keyboard: the box leaving it
// would show belongs to a viewer that is no longer there, so none shows.
TEST_F(EspacioTemporalTest, TakenDownWithABoundInHandItAsksNothing)
{
    Red();
    QPointer<TfrmGestorResET> v = Abrir(kDosInstantes);
    ASSERT_NE(v, nullptr);
    // A widget has the focus only inside the active window, so the window is activated first. The
    // assertion below makes sure that the deletion really takes the focus from the field.
    QApplication::setActiveWindow(v->window());
    v->txtMaximo->setFocus();
    ASSERT_TRUE(v->txtMaximo->hasFocus());
    v->txtMaximo->setText("abc");
    delete v.data();
    ui->CheckBoxes();
}

TEST_F(EspacioTemporalTest, CurvesGoToTheChosenGraphWindow)
{
    Red();
    TfrmGestorResET* v = Abrir(kDosInstantes);
    // Accepts the graph window dialog with whatever it offers at first, each time one of the curve
    // buttons opens it.
    ui->OnDialog("TfrmDefinirVentanaGrafica", [](QDialog* d) {
        static_cast<TfrmDefinirVentanaGrafica*>(d)->cmdAceptarClick();
        return int(mrOk);
    });
    v->cmdDepositosClick();
    auto ventanas = principal->mdiArea->findChildren<TfrmGrafVectorResults*>();
    ASSERT_EQ(ventanas.size(), 1);
    ASSERT_EQ(ventanas[0]->Curvas().size(), 1u);
    const TCurva* c = ventanas[0]->Curvas()[0];
    EXPECT_EQ(c->ObtenerX(), (std::vector<float>{0, 360}));
    EXPECT_EQ(c->ObtenerY(), (std::vector<float>{100000, 99000}));
    EXPECT_EQ(c->NombreY, LoadStr(10105) + "2");
    EXPECT_EQ(c->TipoFichero, 2);
    // Columns count from 1 along a row: angle 1, cylinder 2, plenum 3, pipe 3's sections 4 and 5,
    // pipe 5's sections 6 to 8. The third section of pipe 5 is therefore column 8 further down.
    EXPECT_EQ(c->ColumnaY, 3);

    // Index 1 is the second pipe listed, number 5, and index 2 below is its third section. Setting
    // an index is followed by a direct call of the change handler, which fills the list of
    // sections.
    v->cmbTubos->setCurrentIndex(1);
    v->cmbTubosChange();
    EXPECT_EQ(v->cmbParticiones->count(), 3);
    v->cmbParticiones->setCurrentIndex(2);
    v->cmdTubosClick();
    // The first pipe button draws the chosen section against the angle. The second draws all the
    // sections of the pipe, so its result depends on the current instant, or on the means once the
    // box is ticked.
    v->cmdPasoAdelanteClick();
    v->cmdTubos2Click();
    v->chkResMedios->click();
    v->cmdTubos2Click();
    ASSERT_EQ(ventanas[0]->Curvas().size(), 1u) << "each confirmed choice made a new window";
    std::vector<const TCurva*> curvas;
    for (auto* w : principal->mdiArea->findChildren<TfrmGrafVectorResults*>())
        for (const TCurva* k : w->Curvas())
            curvas.push_back(k);
    ASSERT_EQ(curvas.size(), 4u);
    // The order in which findChildren returns the windows is not relied on. Sorted by name, the
    // bare pipe name comes before the longer names that begin with it; the remaining places depend
    // on the message texts.
    std::sort(curvas.begin(), curvas.end(), [](const TCurva* a, const TCurva* b) { return a->NombreY < b->NombreY; });
    const std::string tubo5 = LoadStr(10106) + "5";
    EXPECT_EQ(curvas[1]->NombreY, tubo5);
    EXPECT_EQ(curvas[1]->ObtenerY(), (std::vector<float>{3.5f, 4.5f, 5.5f})) << "profile at instant 1";
    EXPECT_EQ(curvas[1]->TipoFichero, 4);
    EXPECT_EQ(curvas[1]->ColumnaX, 1);
    EXPECT_EQ(curvas[1]->ColumnaY, 1);
    EXPECT_EQ(curvas[3]->NombreY, tubo5 + " (" + LoadStr(10114) + ")");
    EXPECT_EQ(curvas[3]->ObtenerY(), (std::vector<float>{3.25f, 4.25f, 5.25f}));
    EXPECT_EQ(curvas[3]->TipoFichero, 0);
    EXPECT_EQ(curvas[2]->NombreY, tubo5 + " " + LoadStr(10107) + "2");
    EXPECT_EQ(curvas[2]->ObtenerY(), (std::vector<float>{5.0f, 5.5f}));
    EXPECT_EQ(curvas[2]->ColumnaY, 8);
}

TEST_F(EspacioTemporalTest, TheDeskCannotBeEditedWhileTheViewerShows)
{
    Red();
    // Undo, copy and a selection are all prepared before the viewer opens, so undo, paste and
    // delete would each have something to change if the desk let them through.
    desk->GuardarDeshacer("red");
    deposito->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->GuardarDeshacer("otra");
    TfrmGestorResET* v = Abrir(kDosInstantes);
    ASSERT_NE(v, nullptr);
    const std::vector<TObjeto*> antes = desk->Objetos();
    const QRect sitio = deposito->BoundsRect();
    desk->mnuBorrarOculto->trigger();
    desk->mnuDeshacerOculto->trigger();
    desk->mnuPegarOculto->trigger();
    principal->cmdDeshacerClick();
    EXPECT_TRUE(desk->FormKeyDown(Qt::Key_Left));
    // Starts as true, so the check passes only if the handler itself refuses the drag. The drop is
    // then called anyway and must change nothing.
    bool aceptar = true;
    desk->imgFondoDragOver(deposito, 10, 10, aceptar);
    EXPECT_FALSE(aceptar);
    desk->imgFondoDragDrop(deposito, 10, 10);
    EXPECT_EQ(desk->Objetos(), antes);
    EXPECT_EQ(deposito->BoundsRect(), sitio);
    desk->mnuEdicionClick();
    EXPECT_FALSE(desk->mnuDeshacer->isEnabled());
    EXPECT_FALSE(desk->mnuPegar->isEnabled());
    EXPECT_FALSE(desk->mnuBorrar->isEnabled());
    // The viewer's own controls still work: with two instants, one step reaches 1 and the tick
    // wraps to 0.
    v->cmdPasoAdelanteClick();
    v->Timer1Timer();
    EXPECT_EQ(v->InstanteActual(), 0);

    v->close();
    // Closing alone lifts the protections, without waiting for the viewer's deletion. The plenum
    // is still selected, so it is the one element removed.
    desk->mnuBorrarOculto->trigger();
    EXPECT_EQ(desk->Objetos().size(), antes.size() - 1) << "editing works again";
}

TEST_F(EspacioTemporalTest, AViewerDestroyedWithItsDeskLeavesItAlone)
{
    Red();
    TfrmGestorResET* v = Abrir(kDosInstantes);
    ASSERT_NE(v, nullptr);
    // The animation is left playing, so the viewer goes down with its timer active.
    v->cmdPlayClick();
    desk->CerrarSinPreguntar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal->Desks().empty());
}

// The frame the viewer drew before: each listed cylinder and plenum laid out again in its colour,
// each listed pipe's sections, then every element but the pipe ends on the background; on a
// desk of its own holding the same network.
void DibujarComoAntes(TDesk& d, const TResultadosEspacioTiempo& r, std::int32_t instante, bool medias)
{
    const float mx = medias ? r.MaximoMedias : r.MaximoInstantes, mn = medias ? r.MinimoMedias : r.MinimoInstantes;
    auto color = [&](std::int64_t i) {
        return TfrmGestorResET::ObtenerColor(medias ? r.Media(i) : r.Valor(instante, i), mn, mx);
    };
    // Returns the first position holding the number, or -1 when the file does not list it. Several
    // desk elements with one number therefore all get the same data.
    auto posicion = [](std::int32_t cuantos, auto numero, std::int32_t buscado) {
        for (std::int32_t i = 0; i < cuantos; ++i)
            if (numero(i) == buscado)
                return i;
        return -1;
    };
    for (TObjeto* o : d.Objetos()) {
        if (auto* deposito = dynamic_cast<TDepositoBase*>(o)) {
            // A cylinder is also a TDepositoBase, so it is told apart here and looked up in the
            // cylinders' own list. A cylinder and a plenum may share a number without mixing their
            // data.
            const bool esCilindro = dynamic_cast<TCilindro*>(o) != nullptr;
            const std::int32_t i = esCilindro
                                       ? posicion(r.Cilindros(), [&](std::int32_t k) { return r.NumeroCilindro(k); }, o->NumId)
                                       : posicion(r.Depositos(), [&](std::int32_t k) { return r.NumeroDeposito(k); }, o->NumId);
            if (i < 0)
                continue;
            // The fill colour is set only while Recolocar makes the picture, then put back to the
            // default, as the viewer must leave it.
            deposito->ColorRelleno = color(esCilindro ? r.IndiceCilindro(i) : r.IndiceDeposito(i));
            deposito->Recolocar();
            deposito->ColorRelleno = TObjeto::kColorRellenoDefecto;
        } else if (auto* t = dynamic_cast<TTubo*>(o)) {
            const std::int32_t p = posicion(r.Tubos(), [&](std::int32_t k) { return r.NumeroTubo(k); }, o->NumId);
            // The test of p comes first, so an unlisted pipe never reaches Secciones with -1.
            // Values count from 0 and sections from 1, hence s + 1.
            for (std::int32_t s = 0; p >= 0 && s < r.Secciones(p); ++s)
                t->DibujarTramo(color(r.IndiceTubo(p) + s), s + 1, r.Secciones(p));
        }
    }
    for (TObjeto* o : d.Objetos())
        if (o->VisibleEnModoResultadosET())
            o->DibujarSobreFondo();
}

// Frame after frame, at instants whose values change or stay, as means, and after an element is
// renumbered or selected, the viewer leaves the background and every element's picture as
// laying the elements out again in their colours leaves them.
TEST_F(EspacioTemporalTest, EveryFrameHasTheColoursOfTheElementsLaidOutAgain)
{
    // Holds the elements of both desks, the viewer's at 0 and the reference's at 1. One lambda
    // builds both in the same order, so equal indexes mean corresponding elements.
    std::vector<std::vector<TObjeto*>> redes;
    auto red = [&](TfrmDesk* d) {
        for (int i = 0; i < 5; ++i)
            (new TCilindro4T(d, nullptr, 100 + 80 * i, 300))->AsignarNumero(i + 1);
        // Numbers 10, 55, 100 and 999; the last is not in the file, so that plenum must keep its
        // picture.
        for (int i = 0; i < 4; ++i)
            (new TDepositoVolCte(d, 130 + 90 * i, 420))->AsignarNumero(i == 3 ? 999 : 10 + 45 * i);
        for (int i = 0; i < 2; ++i) {
            auto* t = new TTubo(d, 0, 0, new TNodoSimple(d, 100, 120 + 60 * i, 10), new TNodoSimple(d, 500, 150 + 60 * i, 10));
            t->AsignarNumero(20 + i);
        }
        // Elements over one another and over a pipe, and one partly off the background.
        (new TDepositoVolCte(d, 140, 320))->AsignarNumero(100);
        (new TCilindro4T(d, nullptr, 150, 340))->AsignarNumero(3);
        auto* t = new TTubo(d, 0, 0, new TNodoSimple(d, 90, 330, 10), new TNodoSimple(d, 420, 350, 10));
        t->AsignarNumero(21);
        (new TCilindro4T(d, nullptr, -30, -20))->AsignarNumero(4);
        redes.push_back(d->Objetos());
    };
    // Cylinders 1 to 5 and 7 (not on the desk), plenums 10, 55 and 100, pipes 20 and 21 of four
    // and three sections; five instants, the second like the first for some elements.
    std::string texto = "6 3 2\n1 2 3 4 5 7\n10 55 100\n20 21\n4 3\n5\n";
    const int valores = 6 + 3 + 7;
    for (int t = 0; t < 5; ++t) {
        texto += std::to_string(t * 90);
        // Gives values from 0 to 28. In the second row, odd positions repeat the first: position 1
        // is 37 % 29 = 8 in both, while position 2 goes from 74 % 29 = 16 to 85 % 29 = 27.
        for (int v = 0; v < valores; ++v)
            texto += " " + std::to_string(t == 1 && v % 2 ? v * 37 % 29 : (v * 37 + t * 11) % 29);
        texto += "\n";
    }
    red(desk);
    TfrmGestorResET* v = Abrir(texto);
    ASSERT_NE(v, nullptr);
    TfrmDesk* antes = NuevoDesk();
    red(antes);
    antes->AsignarModoResultadosET(true);
    // Each reference pipe starts as a single section in colour 0, before its listed sections are
    // drawn.
    for (TObjeto* o : antes->Objetos())
        if (auto* t = dynamic_cast<TTubo*>(o))
            t->DibujarTramo(0, 1, 1);
    // Draws the reference from the viewer's own results and current instant, so both desks show
    // the same data, then compares the background and every picture pixel by pixel.
    auto comparar = [&](const std::string& paso, bool medias) {
        SCOPED_TRACE(paso);
        DibujarComoAntes(*antes, v->Resultados(), v->InstanteActual(), medias);
        EXPECT_TRUE(desk->imgFondo() == antes->imgFondo()) << "the background";
        for (std::size_t k = 0; k < redes[0].size(); ++k)
            EXPECT_TRUE(redes[0][k]->Picture() == redes[1][k]->Picture()) << "element " << k;
    };
    comparar("first instant", false);
    // Six steps over five instants pass through 1, 2, 3, 4, 0 and 1, so the wrap and a second
    // visit to an instant are covered. The changes at step 4 come before the step, which must pick
    // them up.
    for (int paso = 1; paso <= 6; ++paso) {
        if (paso == 4)
            for (const auto& objetos : redes) {
                objetos[5]->AsignarNumero(55);  // plenum 10 becomes 55, listed twice now
                objetos[2]->AsignarSeleccionado(true);
            }
        v->cmdPasoAdelanteClick();
        comparar("step " + std::to_string(paso), false);
    }
    v->chkResMedios->click();
    comparar("means", true);
}

} // namespace
