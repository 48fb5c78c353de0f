// A run's outlet file is judged before anything is deleted, wherever a run gets one: the
// new-run dialog, a loaded run group file and the start itself. The run's case file (however
// its path is written), its solver, a folder and the outlet file of another run that is running
// or waiting in any open window are refused with the reason; nothing is deleted or written, and
// the queue goes on.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "EjecucionesFixture.h"
#include "platform/Text.h"
#include "runs/FicheroGrupo.h"
#include "runs/FrmDefinirNuevaEjecucion.h"
#include "runs/SalidaEjecucion.h"

using platform::LoadStr;
using testsupport::EjecucionesFixture;

namespace {

class SalidaEjecucionTest : public EjecucionesFixture {
protected:
    void SetUp() override
    {
        EjecucionesFixture::SetUp();
        // A copy of the solver of its own: a start that went wrong must not harm the real one.
        exe = Ruta("solver");
        ASSERT_TRUE(QFile::copy(QString::fromStdString(testsupport::kSolver), QString::fromStdString(exe)));
        QFile::setPermissions(QString::fromStdString(exe), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        bytesSolver = Leer(exe);
        caso = Caso("c.VETRA", {"out escrito", "exit 0"});
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Ruta("carpeta"))));
        ASSERT_TRUE(QFile::link(QString::fromStdString(caso), QString::fromStdString(Ruta("enlace"))));
        // Another window runs one run and holds another in its queue, each with an outlet file.
        otra = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 30);
        otra->AddEjecucion(exe, Caso("corre.VETRA", {"hang"}), Ruta("ocupada.txt"));
        otra->AddEjecucion(exe, Caso("espera.VETRA", {"exit 0"}), Ruta("espera.txt"));
        Escribir(Ruta("espera.txt"), "previo");
        otra->Gestor(0)->Lanzar();
        ASSERT_TRUE(otra->Gestor(0)->EstaCalculando());
        otra->Gestor(1)->AsignarPendiente(true);
    }
    void TearDown() override
    {
        otra->cmdPararTodoClick();
        otra.reset();
        EjecucionesFixture::TearDown();
    }
    std::string Ruta(const std::string& nombre) const { return dir.filePath(QString::fromStdString(nombre)).toStdString(); }

    struct stCaso {
        std::string salida;  // the outlet file as the user gives it
        std::string motivo;  // the reason it is refused, "" when it is taken
    };
    std::vector<stCaso> Casos() const
    {
        return {
            {caso, LoadStr(31000) + caso},
            {Ruta("carpeta/../enlace"), LoadStr(31000) + caso},
            {exe, LoadStr(31001) + exe},
            {Ruta("carpeta"), LoadStr(31002) + Ruta("carpeta")},
            {Ruta("./ocupada.txt"), LoadStr(31003) + Ruta("corre.VETRA")},
            {Ruta("carpeta/../espera.txt"), LoadStr(31003) + Ruta("espera.VETRA")},
            {Ruta("nueva.txt"), ""},
        };
    }
    // What no judged outlet may touch.
    void NadaTocado(const std::string& salida)
    {
        EXPECT_EQ(Leer(caso), "caso\n") << salida;
        EXPECT_EQ(Leer(exe), bytesSolver) << salida;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(Ruta("carpeta"))).isDir()) << salida;
        EXPECT_EQ(Leer(Ruta("espera.txt")), "previo") << salida;
        EXPECT_EQ(Leer(Ruta("ocupada.txt")), "<none>") << salida;
    }

    std::string caso, bytesSolver;
    std::unique_ptr<TfrmControlEjecuciones> otra;
};

TEST_F(SalidaEjecucionTest, TheNewRunDialogRefusesAnOutletItCannotUse)
{
    for (const stCaso& c : Casos()) {
        TfrmControlEjecuciones v(nullptr, &exe, 30);
        ui->OnDialog("TfrmDefinirNuevaEjecucion", [&](QDialog* d) {
            auto* f = static_cast<TfrmDefinirNuevaEjecucion*>(d);
            f->txtArchivoSalida->setText(QString::fromStdString(c.salida));
            ui->AnswerOpenFile({caso});
            f->cmdArchivoDatosClick();
            f->cmdAceptarClick();
            // A refusal keeps the dialog open: the user cancels it.
            if (d->result() != QDialog::Accepted)
                f->cmdCancelarClick();
            return d->result();
        });
        if (!c.motivo.empty())
            ui->ExpectBox(c.motivo);
        v.cmdAddNuevaEjecucionClick();
        ui->CheckBoxes();
        EXPECT_EQ(v.Filas(), c.motivo.empty() ? 1 : 0) << c.salida;
        NadaTocado(c.salida);
    }
    // A path that holds a line break cannot be kept by a run group file.
    ui->OnDialog("TfrmDefinirNuevaEjecucion", [&](QDialog* d) {
        auto* f = static_cast<TfrmDefinirNuevaEjecucion*>(d);
        f->txtArchivoSalida->setText(QString::fromStdString(Ruta("a\nb.txt")));
        f->cmdAceptarClick();
        f->cmdCancelarClick();
        return d->result();
    });
    ui->ExpectBox(LoadStr(TfrmDefinirNuevaEjecucion::kMensajeSaltoLinea) + Ruta("a\nb.txt"));
    ventana->cmdAddNuevaEjecucionClick();
    EXPECT_EQ(ventana->Filas(), 0);
}

TEST_F(SalidaEjecucionTest, ALoadedRowShowsWhyItsOutletCannotBeUsed)
{
    for (const stCaso& c : Casos()) {
        const std::string grupo = Ruta("lote.GRU");
        Escribir(grupo, TFicheroGrupo::Escribir({{exe, caso, c.salida}}));
        TfrmControlEjecuciones v(nullptr, &exe, 30);
        v.CargarFicheroGrupo(grupo);
        ASSERT_EQ(v.Filas(), 1);
        const auto observaciones = [&v] {
            return v.ListView1->topLevelItem(0)->text(TfrmControlEjecuciones::kColObservaciones).toStdString();
        };
        EXPECT_EQ(observaciones(), c.motivo);
        if (!c.motivo.empty()) {
            v.Gestor(0)->Lanzar();
            EXPECT_FALSE(v.Gestor(0)->EstaCalculando()) << "its start is refused";
            EXPECT_EQ(observaciones(), LoadStr(10818) + ": " + c.motivo);
        }
        NadaTocado(c.salida);
    }
}

// Run all: the first row's start is refused (or goes, for a fresh outlet), and the second row
// runs all the same.
TEST_F(SalidaEjecucionTest, ARefusedStartDeletesNothingAndTheQueueGoesOn)
{
    const std::string siguiente = Caso("d.VETRA", {"exit 0"});
    for (const stCaso& c : Casos()) {
        while (ventana->Filas() > 0) {
            ventana->Seleccionar(0);
            ventana->mnuEliminarCalculoClick();
        }
        ventana->AddEjecucion(exe, caso, c.salida);
        ventana->AddEjecucion(exe, siguiente, "");
        ventana->cmdEjecutarClick();
        ASSERT_TRUE(Esperar([&] { return Terminada(0) && Terminada(1) && !Fila(1)->Pendiente(); })) << c.salida;
        EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kSinMensajes) << "the queue goes on";
        if (c.motivo.empty()) {
            EXPECT_EQ(Leer(c.salida), "escrito\n");
            EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), LoadStr(10867));
        } else {
            EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto) << c.salida;
            EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), LoadStr(10818) + ": " + c.motivo);
        }
        NadaTocado(c.salida);
    }
}

// An outlet file is deleted only once the start is sure: a start that fails later (its case
// file gone, its solver missing) leaves the last start's outlet file as it was.
TEST_F(SalidaEjecucionTest, AStartThatFailsKeepsTheLastOutletFile)
{
    const std::string salida = Ruta("previa.txt");
    Escribir(salida, "previo");
    ventana->AddEjecucion(exe, Ruta("falta.VETRA"), salida);
    ventana->AddEjecucion(Ruta("no-solver"), caso, salida);
    for (int fila = 0; fila < 2; ++fila) {
        Fila(fila)->Lanzar();
        EXPECT_FALSE(Fila(fila)->EstaCalculando()) << fila;
        EXPECT_EQ(Fila(fila)->Imagen(), TGestorCalculo::kIncompleto) << fila;
        EXPECT_EQ(Leer(salida), "previo") << fila;
    }
}

TEST(IdentidadFicheroTest, EveryWayOfWritingAPathNamesItsFile)
{
    QTemporaryDir dir;
    const std::string d = dir.path().toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(d + "/sub")));
    QFile f(QString::fromStdString(d + "/f.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::link(QString::fromStdString(d + "/sub"), QString::fromStdString(d + "/atajo")));
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(d + "/sub")));
    using salidaejecucion::MismoFichero;
    const struct {
        std::string a, b;
        bool mismo;
    } casos[] = {
        {d + "/f.txt", d + "/sub/../f.txt", true},
        {d + "/f.txt", "../f.txt", true},
        {d + "/f.txt", d + "/./f.txt", true},
        {d + "/f.txt", d + "/g.txt", false},
        // Files not there yet: by the path, their folders' links followed.
        {d + "/sub/nueva.txt", d + "/atajo/nueva.txt", true},
        {d + "/sub/nueva.txt", "nueva.txt", true},
        {d + "/sub/falta/../nueva.txt", d + "/sub/nueva.txt", true},
        {d + "/sub/nueva.txt", d + "/nueva.txt", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MismoFichero(c.a, c.b), c.mismo) << c.a << " " << c.b;
    ASSERT_TRUE(QDir::setCurrent(antes));
}

} // namespace
