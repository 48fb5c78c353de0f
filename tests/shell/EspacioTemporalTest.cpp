// The space-time viewer on a desk: the File entry, the colours of cylinders, plenums and pipe
// sections at an instant and as means, the animation, the curves it sends to graph windows,
// and the desk's protections while it shows.
#include <QAction>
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

using namespace platform;

namespace {

const char* const kDosInstantes = "1 1 2\n1\n2\n3 5\n2 3\n2\n"
                                  "0.0 101325.0 100000.0 1.0 2.0 3.0 4.0 5.0\n"
                                  "360.0 101000.0 99000.0 1.5 2.5 3.5 4.5 5.5";

class EspacioTemporalTest : public testsupport::UnDeskFixture {
protected:
    // A pipe numbered numero from (x1, y) to (x2, y).
    TTubo* Tubo(std::int32_t numero, int x1, int x2, int y)
    {
        auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, x1, y, 10), new TNodoSimple(desk, x2, y, 10));
        t->AsignarNumero(numero);
        return t;
    }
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
    static int Pixeles(const QImage& imagen, TColor color)
    {
        int n = 0;
        const QRgb buscado = ToQColor(color).rgb();
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += (imagen.pixel(x, y) & 0xFFFFFF) == (buscado & 0xFFFFFF);
        return n;
    }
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
    EXPECT_EQ(Fondo(200, 100), TfrmGestorResET::ObtenerColor(1, mn, mx));
    EXPECT_EQ(Fondo(400, 100), TfrmGestorResET::ObtenerColor(2, mn, mx));
    EXPECT_EQ(Fondo(400, 100), 0xFF0000) << "small values are blue";
    EXPECT_GT(Pixeles(cilindro->Picture(), 0x0000FF), 20) << "the cylinder is red at the maximum";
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
    const TColor colorMedioDeposito = TfrmGestorResET::ObtenerColor(99500, 1.25f, 101162.5f);
    EXPECT_GT(Pixeles(deposito->Picture(), colorMedioDeposito), 20);
    EXPECT_GT(Pixeles(cilindro->Picture(), 0x0000FF), 20);
    v->chkResMedios->click();
    EXPECT_EQ(v->txtMaximo->text(), "101325");
    EXPECT_TRUE(v->cmdPlay->isEnabled());

    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(desk->findChild<TfrmGestorResET*>(), nullptr);
    EXPECT_FALSE(desk->ModoResultadosET);
    for (TObjeto* o : desk->Objetos())
        EXPECT_TRUE(o->Visible());
    principal->mnuArchivoClick();
    EXPECT_TRUE(principal->mnuAbrirArchivoResEspacioTemporales->isEnabled());
}

TEST_F(EspacioTemporalTest, PipesListedInAnotherOrderAreColouredFromTheirOwnData)
{
    // Pipe 1 has 4 sections, each of its own colour; pipe 3 has one, red.
    Tubo(1, 100, 500, 100);
    Tubo(3, 100, 500, 200);
    TfrmGestorResET* v = Abrir("0 0 2\n3 1\n1 4\n1\n0 100 0 25 50 75");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Fondo(200, 200), 0x0000FF);
    const TColor esperados[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF};
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Fondo(150 + 100 * s, 100), esperados[s]) << "section " << s;
}

TEST_F(EspacioTemporalTest, AnimationStepsLoopAndStop)
{
    Red();
    TfrmGestorResET* v = Abrir("1 0 0\n1\n3\n0 1\n90 2\n180 3");
    ASSERT_NE(v, nullptr);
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
    v->Timer1Timer();
    EXPECT_EQ(v->InstanteActual(), 0) << "after the last instant comes the first";
    v->cmdPause->click();
    EXPECT_FALSE(v->Timer1->isActive());
}

TEST_F(EspacioTemporalTest, FilesWithoutResultsLeaveTheViewerOpenAndStill)
{
    ui->ExpectBox(carpeta.filePath("resultados.PRE").toStdString() + "\n" + LoadStr(10112));
    TfrmGestorResET* v = Abrir("0 0 0\n");
    ASSERT_NE(v, nullptr);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(10113));
    EXPECT_FALSE(v->cmdPlay->isEnabled());
    EXPECT_FALSE(v->chkResMedios->isEnabled());
    EXPECT_EQ(v->txtMaximo->text(), "0");
    v->close();

    ui->ExpectBoxStartingWith(LoadStr(10013));
    ui->AnswerOpenFile({carpeta.filePath("no-existe.PRE").toStdString()});
    desk->AbrirResultadosET();
    EXPECT_EQ(ui->boxes.back().text, LoadStr(10013) + carpeta.filePath("no-existe.PRE").toStdString());
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(10113));
}

TEST_F(EspacioTemporalTest, TheCaptionAndTheFileLabelShowTheFileNamePlainly)
{
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta()) {
        SCOPED_TRACE(n.fichero);
        const std::string ruta = carpeta.filePath(QString::fromStdString(n.fichero + ".PRE")).toStdString();
        QFile f(QString::fromStdString(ruta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kDosInstantes);
        f.close();
        ui->AnswerOpenFile({ruta});
        principal->mnuAbrirArchivoResEspacioTemporales->trigger();
        auto* v = desk->findChild<TfrmGestorResET*>();
        ASSERT_NE(v, nullptr);
        const QString nombre = QString::fromUtf8(n.fichero + ".PRE");
        EXPECT_EQ(v->windowTitle(), ToQ(LoadStr(10100)) + nombre);
        EXPECT_EQ(v->lblNomFichero->text(), nombre);
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EspacioTemporalTest, ABoundThatIsNoNumberIsRefused)
{
    Red();
    TfrmGestorResET* v = Abrir(kDosInstantes);
    ui->ExpectBox(LoadStr(10108));
    v->txtMaximo->setText("abc");
    v->txtMaximoExit();
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
    EXPECT_EQ(v->txtMaximo->text(), "101325");
    // A new bound takes effect at the next drawing: the plenum's 100000 is now red.
    v->txtMaximo->setText("50000");
    v->txtMaximoExit();
    v->cmdStopClick();
    EXPECT_GT(Pixeles(deposito->Picture(), 0x0000FF), 20);
}

TEST_F(EspacioTemporalTest, CurvesGoToTheChosenGraphWindow)
{
    Red();
    TfrmGestorResET* v = Abrir(kDosInstantes);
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
    EXPECT_EQ(c->ColumnaY, 3);

    v->cmbTubos->setCurrentIndex(1);
    v->cmbTubosChange();
    EXPECT_EQ(v->cmbParticiones->count(), 3);
    v->cmbParticiones->setCurrentIndex(2);
    v->cmdTubosClick();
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
    v->cmdPasoAdelanteClick();
    v->Timer1Timer();
    EXPECT_EQ(v->InstanteActual(), 0);

    v->close();
    desk->mnuBorrarOculto->trigger();
    EXPECT_EQ(desk->Objetos().size(), antes.size() - 1) << "editing works again";
}

TEST_F(EspacioTemporalTest, AViewerDestroyedWithItsDeskLeavesItAlone)
{
    Red();
    TfrmGestorResET* v = Abrir(kDosInstantes);
    ASSERT_NE(v, nullptr);
    v->cmdPlayClick();
    desk->CerrarSinPreguntar();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal->Desks().empty());
}

} // namespace
