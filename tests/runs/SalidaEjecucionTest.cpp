// A run's outlet file is judged before anything is deleted, wherever a run gets one: the
// new-run dialog, a loaded run group file and the start itself. The run's case file (however
// its path is written), its solver, its results files, a folder, a device, a FIFO, a socket, the
// case file or solver of any other row of any open window whatever its state, and the outlet
// file of another run that is running or waiting are refused with the reason; so is a run whose
// case file or solver is another row's outlet file. Nothing is deleted or written, and the queue
// goes on. The null device is taken as it is: the console goes into it, and it stays the device.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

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
        // Copies of the solver of their own: a start that went wrong must not harm the real one.
        exe = Ruta("solver");
        otroSolver = Ruta("solver2");
        for (const std::string& copia : {exe, otroSolver}) {
            ASSERT_TRUE(QFile::copy(QString::fromStdString(testsupport::kSolver), QString::fromStdString(copia)));
            QFile::setPermissions(QString::fromStdString(copia), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        bytesSolver = Leer(exe);
        caso = Caso("c.VETRA", {"out escrito", "exit 0"});
        Escribir(Ruta("cMED.DAT"), "medios");
        Escribir(Ruta("cINS.DAT"), "instantaneos");
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Ruta("carpeta"))));
        ASSERT_TRUE(QFile::link(QString::fromStdString(caso), QString::fromStdString(Ruta("enlace"))));
        ASSERT_EQ(mkfifo(Ruta("fifo").c_str(), 0600), 0);
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        ASSERT_LT(Ruta("socket").size(), sizeof direccion.sun_path);
        std::strcpy(direccion.sun_path, Ruta("socket").c_str());
        escucha = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_EQ(bind(escucha, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
        // Devices in the test's folder, where the system lets them be made: one of the null
        // device and one of another.
        conDispositivos = mknod(Ruta("nulo").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                          mknod(Ruta("cero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
        tipos = {{Ruta("carpeta"), "folder"}, {Ruta("fifo"), "fifo"}, {Ruta("socket"), "socket"},
                 {"/dev/null", "character device 1:3"}};
        if (conDispositivos)
            tipos.insert(tipos.end(), {{Ruta("nulo"), "character device 1:3"}, {Ruta("cero"), "character device 1:5"}});
        // Another window runs one run and holds another in its queue, each with an outlet file.
        otra = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 30);
        otra->AddEjecucion(exe, Caso("corre.VETRA", {"hang"}), Ruta("ocupada.txt"));
        otra->AddEjecucion(otroSolver, Caso("espera.VETRA", {"exit 0"}), Ruta("espera.txt"));
        Escribir(Ruta("espera.txt"), "previo");
        otra->Gestor(0)->Lanzar();
        ASSERT_TRUE(otra->Gestor(0)->EstaCalculando());
        otra->Gestor(1)->AsignarPendiente(true);
    }
    void TearDown() override
    {
        otra->cmdPararTodoClick();
        otra.reset();
        if (escucha >= 0)
            close(escucha);
        EjecucionesFixture::TearDown();
    }
    std::string Ruta(const std::string& nombre) const { return dir.filePath(QString::fromStdString(nombre)).toStdString(); }

    struct stCaso {
        std::string salida;  // the outlet file as the user gives it
        std::string motivo;  // the reason it is refused, "" when it is taken
        std::string escrito = "escrito\n";  // what a taken outlet holds after the run
    };
    std::vector<stCaso> Casos() const
    {
        std::vector<stCaso> casos = {
            {caso, LoadStr(31000) + caso},
            {Ruta("carpeta/../enlace"), LoadStr(31000) + caso},
            {exe, LoadStr(31001) + exe},
            {Ruta("carpeta/../cMED.DAT"), LoadStr(31500) + Ruta("cMED.DAT")},
            {Ruta("./cINS.DAT"), LoadStr(31500) + Ruta("cINS.DAT")},
            {Ruta("carpeta"), LoadStr(31002) + Ruta("carpeta")},
            {Ruta("fifo"), LoadStr(31504) + Ruta("fifo")},
            {Ruta("socket"), LoadStr(31505) + Ruta("socket")},
            {Ruta("./ocupada.txt"), LoadStr(31003) + Ruta("corre.VETRA")},
            {Ruta("carpeta/../espera.txt"), LoadStr(31003) + Ruta("espera.VETRA")},
            {Ruta("carpeta/../corre.VETRA"), LoadStr(31501) + Ruta("corre.VETRA")},
            {otroSolver, LoadStr(31502) + Ruta("espera.VETRA")},
            {Ruta("nueva.txt"), ""},
        };
        // The device made in the folder comes before the system's own: a fault that harms a null
        // device shows there, and the run stops before it reaches /dev/null.
        if (conDispositivos)
            casos.insert(casos.end(), {{Ruta("cero"), LoadStr(31503) + Ruta("cero")}, {Ruta("nulo"), "", ""}});
        casos.push_back({"/dev/null", "", ""});
        return casos;
    }
    // The kind of file at a path, and a device's number ("" when nothing is there).
    static std::string Tipo(const std::string& ruta)
    {
        struct stat st {};
        if (lstat(ruta.c_str(), &st) != 0)
            return "";
        const char* tipo = S_ISREG(st.st_mode)    ? "file"
                           : S_ISDIR(st.st_mode)  ? "folder"
                           : S_ISFIFO(st.st_mode) ? "fifo"
                           : S_ISSOCK(st.st_mode) ? "socket"
                           : S_ISCHR(st.st_mode)  ? "character device"
                                                  : "other";
        return tipo + (S_ISCHR(st.st_mode) ? " " + std::to_string(major(st.st_rdev)) + ":" +
                                                 std::to_string(minor(st.st_rdev))
                                           : std::string());
    }
    // What no judged outlet may touch: the bytes of every case file, solver and results file, the
    // other runs' outlet files, and the folder, FIFO, socket and devices as they were.
    void NadaTocado(const std::string& salida)
    {
        for (const std::string& c : {caso, Ruta("corre.VETRA"), Ruta("espera.VETRA")})
            EXPECT_EQ(Leer(c), "caso\n") << salida << ": " << c;
        EXPECT_EQ(Leer(exe), bytesSolver) << salida;
        EXPECT_EQ(Leer(otroSolver), bytesSolver) << salida;
        EXPECT_EQ(Leer(Ruta("cMED.DAT")), "medios") << salida;
        EXPECT_EQ(Leer(Ruta("cINS.DAT")), "instantaneos") << salida;
        EXPECT_EQ(Leer(Ruta("espera.txt")), "previo") << salida;
        EXPECT_EQ(Leer(Ruta("ocupada.txt")), "<none>") << salida;
        for (const auto& [ruta, tipo] : tipos)
            EXPECT_EQ(Tipo(ruta), tipo) << salida << ": " << ruta;
    }

    std::string caso, bytesSolver, otroSolver;
    int escucha = -1;
    bool conDispositivos = false;
    // What stands at the paths that are no plain files, as it must stay.
    std::vector<std::pair<std::string, std::string>> tipos;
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
        if (HasFailure())
            break;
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
        if (HasFailure())
            break;
    }
}

// Run all: the first row's start is refused (or goes, for a fresh outlet), and the second row
// runs all the same.
TEST_F(SalidaEjecucionTest, ARefusedStartDeletesNothingAndTheQueueGoesOn)
{
    const std::string siguiente = Caso("d.VETRA", {"exit 0"});
    // A solver of its own: a row whose solver is another row's outlet file is refused too.
    const std::string suyo = Ruta("solver3");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(exe), QString::fromStdString(suyo)));
    for (const stCaso& c : Casos()) {
        while (ventana->Filas() > 0) {
            ventana->Seleccionar(0);
            ventana->mnuEliminarCalculoClick();
        }
        ventana->AddEjecucion(exe, caso, c.salida);
        ventana->AddEjecucion(suyo, siguiente, "");
        ventana->cmdEjecutarClick();
        ASSERT_TRUE(Esperar([&] { return Terminada(0) && Terminada(1) && !Fila(1)->Pendiente(); })) << c.salida;
        EXPECT_EQ(Fila(1)->Imagen(), TGestorCalculo::kSinMensajes) << "the queue goes on";
        if (c.motivo.empty()) {
            EXPECT_EQ(Leer(c.salida), c.escrito) << c.salida;
            EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kSinMensajes) << c.salida;
            // Said once the run's processes are gone.
            EXPECT_TRUE(Esperar([&] { return Texto(0, TfrmControlEjecuciones::kColObservaciones) == LoadStr(10867); }))
                << c.salida << ": " << Texto(0, TfrmControlEjecuciones::kColObservaciones);
        } else {
            EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto) << c.salida;
            EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), LoadStr(10818) + ": " + c.motivo);
        }
        NadaTocado(c.salida);
        if (HasFailure())
            break;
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

// What appears at the outlet after the start made way for it (here a FIFO, made while the solver
// waits to print) is neither replaced nor written into: a box says that the console could not be
// written, and the run goes on.
TEST_F(SalidaEjecucionTest, WhatAppearsAtTheOutletMeanwhileIsLeftAlone)
{
    const std::string salida = Ruta("tarde.txt"), puerta = Ruta("puerta");
    Escribir(salida, "anterior");
    ventana->AddEjecucion(exe, Caso("t.VETRA", {"wait-file " + puerta, "out escrito", "exit 0"}), salida);
    Fila(0)->Lanzar();
    ASSERT_TRUE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Tipo(salida), "") << "the last start's outlet file went";
    ASSERT_EQ(mkfifo(salida.c_str(), 0600), 0);
    ui->ExpectBoxStartingWith("The console could not be written to the output file " + salida + ": " +
                              LoadStr(31504) + salida);
    Escribir(puerta, "");
    // The row says how the run ended once its processes are gone.
    ASSERT_TRUE(Esperar([&] {
        return Terminada(0) && !ui->boxes.empty() && Texto(0, TfrmControlEjecuciones::kColObservaciones) == LoadStr(10867);
    })) << Texto(0, TfrmControlEjecuciones::kColObservaciones);
    ui->CheckBoxes();
    EXPECT_EQ(Tipo(salida), "fifo");
}

// A solver named by its bare name is the program the PATH finds: it is no outlet, neither for
// its own run nor while another run that names it so waits.
TEST_F(SalidaEjecucionTest, ASolverNamedByItsBareNameIsTheOneOnThePath)
{
    // The test's folder first on the PATH, until the test ends.
    const struct stCamino {
        QByteArray antes = qgetenv("PATH");
        ~stCamino() { qputenv("PATH", antes); }
    } camino;
    qputenv("PATH", QFile::encodeName(dir.path()) + ":" + camino.antes);
    ventana->AddEjecucion("solver", caso, exe);
    Fila(0)->Lanzar();
    EXPECT_FALSE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), LoadStr(10818) + ": " + LoadStr(31001) + "solver");
    ventana->AddEjecucion("solver2", Ruta("x.VETRA"), "");
    Fila(1)->AsignarPendiente(true);
    const std::string grupo = Ruta("lote.GRU");
    Escribir(grupo, TFicheroGrupo::Escribir({{exe, caso, Ruta("./solver2")}}));
    ventana->CargarFicheroGrupo(grupo);
    ASSERT_EQ(ventana->Filas(), 3);
    EXPECT_EQ(Texto(2, TfrmControlEjecuciones::kColObservaciones), LoadStr(31502) + Ruta("x.VETRA"));
    NadaTocado("solver");
}

// Another window's rows in the states a run leaves when it is not running nor waiting: never
// started, finished, and stopped; each with a solver of its own, and the first with an outlet
// file.
class FilasQuietas : public SalidaEjecucionTest {
protected:
    void SetUp() override
    {
        SalidaEjecucionTest::SetUp();
        for (const char* nombre : {"s-idle", "s-fin", "s-stop"})
            ASSERT_TRUE(QFile::copy(QString::fromStdString(exe), QString::fromStdString(Ruta(nombre))));
        Escribir(Ruta("idle.txt"), "idle outlet\n");
        quietas = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 30);
        quietas->AddEjecucion(Ruta("s-idle"), Caso("idle.VETRA", {"exit 0"}), Ruta("idle.txt"));
        quietas->AddEjecucion(Ruta("s-fin"), Caso("fin.VETRA", {"exit 0"}), "");
        quietas->AddEjecucion(Ruta("s-stop"), Caso("stop.VETRA", {"hang"}), "");
        quietas->Gestor(1)->Lanzar();
        quietas->Gestor(2)->Lanzar();
        ASSERT_TRUE(quietas->Gestor(2)->EstaCalculando());
        quietas->Gestor(2)->Detener();
        ASSERT_TRUE(Esperar([&] { return !quietas->Gestor(1)->EstaCalculando(); }));
        ASSERT_EQ(quietas->Gestor(1)->Imagen(), TGestorCalculo::kSinMensajes);
        ASSERT_EQ(quietas->Gestor(2)->Imagen(), TGestorCalculo::kIncompleto);
    }
    void TearDown() override
    {
        quietas.reset();
        SalidaEjecucionTest::TearDown();
    }
    // Nothing the rows need was touched.
    void Intactos(const std::string& que)
    {
        for (const char* c : {"idle.VETRA", "fin.VETRA", "stop.VETRA"})
            EXPECT_EQ(Leer(Ruta(c)), "caso\n") << que << ": " << c;
        for (const char* s : {"s-idle", "s-fin", "s-stop"})
            EXPECT_EQ(Leer(Ruta(s)), bytesSolver) << que << ": " << s;
        EXPECT_EQ(Leer(Ruta("idle.txt")), "idle outlet\n") << que;
        EXPECT_EQ(Leer(caso), "caso\n") << que;
    }
    std::unique_ptr<TfrmControlEjecuciones> quietas;
};

// An outlet file never names a file another row needs, whatever that row's state: the case
// file and the solver of a row never started, finished or stopped are refused by the new-run
// dialog, a loaded group file and the start. The rule holds the other way too: a run whose case
// file or solver is another row's outlet file is refused; and while such a run is in a window,
// the other row's start is refused as well. Every refused file keeps its bytes.
TEST_F(FilasQuietas, AnOutletNeverNamesAFileAnyRowNeeds)
{
    const std::string de = LoadStr(32102);
    const struct {
        const char* nombre;
        std::string exe, caso, salida, motivo;
        int otra;  // the row of the other window whose start the run blocks
    } casos[] = {
        {"an idle row's case file", exe, caso, Ruta("idle.VETRA"), LoadStr(31501) + Ruta("idle.VETRA"), 0},
        {"an idle row's solver", exe, caso, Ruta("s-idle"), LoadStr(31502) + Ruta("idle.VETRA"), 0},
        {"a finished row's case file", exe, caso, Ruta("./fin.VETRA"), LoadStr(31501) + Ruta("fin.VETRA"), 1},
        {"a finished row's solver", exe, caso, Ruta("s-fin"), LoadStr(31502) + Ruta("fin.VETRA"), 1},
        {"a stopped row's case file", exe, caso, Ruta("carpeta/../stop.VETRA"), LoadStr(31501) + Ruta("stop.VETRA"), 2},
        {"a stopped row's solver", exe, caso, Ruta("s-stop"), LoadStr(31502) + Ruta("stop.VETRA"), 2},
        {"a case file that is an idle row's outlet", exe, Ruta("idle.txt"), "",
         LoadStr(32100) + Ruta("idle.txt") + de + Ruta("idle.VETRA"), 0},
        {"a solver that is an idle row's outlet", Ruta("idle.txt"), caso, "",
         LoadStr(32101) + Ruta("idle.txt") + de + Ruta("idle.VETRA"), 0},
    };
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    const std::string fallo = LoadStr(10818) + ": ";
    for (const auto& c : casos) {
        // The new-run dialog keeps the run out.
        {
            TfrmControlEjecuciones v(nullptr, &exe, 30);
            ui->OnDialog("TfrmDefinirNuevaEjecucion", [&](QDialog* d) {
                auto* f = static_cast<TfrmDefinirNuevaEjecucion*>(d);
                f->txtArchivoExe->setText(QString::fromStdString(c.exe));
                f->txtArchivoSalida->setText(QString::fromStdString(c.salida));
                ui->AnswerOpenFile({c.caso});
                f->cmdArchivoDatosClick();
                f->cmdAceptarClick();
                if (d->result() != QDialog::Accepted)
                    f->cmdCancelarClick();
                return d->result();
            });
            ui->ExpectBox(c.motivo);
            v.cmdAddNuevaEjecucionClick();
            ui->CheckBoxes();
            EXPECT_EQ(v.Filas(), 0) << c.nombre;
        }
        // A row loaded from a group file, or added, says why and is refused at its start; and
        // the other row's start is refused while it is there.
        for (const bool cargada : {true, false}) {
            TfrmControlEjecuciones v(nullptr, &exe, 30);
            if (cargada) {
                Escribir(Ruta("lote.GRU"), TFicheroGrupo::Escribir({{c.exe, c.caso, c.salida}}));
                v.CargarFicheroGrupo(Ruta("lote.GRU"));
                ASSERT_EQ(v.Filas(), 1) << c.nombre;
                EXPECT_EQ(v.ListView1->topLevelItem(0)->text(obs).toStdString(), c.motivo) << c.nombre;
            } else {
                v.AddEjecucion(c.exe, c.caso, c.salida);
            }
            v.Gestor(0)->Lanzar();
            EXPECT_FALSE(v.Gestor(0)->EstaCalculando()) << c.nombre;
            EXPECT_EQ(v.ListView1->topLevelItem(0)->text(obs).toStdString(), fallo + c.motivo) << c.nombre;
            TGestorCalculo* otra = quietas->Gestor(c.otra);
            otra->Lanzar();
            const bool corre = otra->EstaCalculando();
            if (corre)
                otra->Detener();
            EXPECT_FALSE(corre) << c.nombre << ": the other row started";
            EXPECT_EQ(otra->Item()->text(obs).toStdString().rfind(fallo, 0), 0u) << c.nombre;
            Intactos(c.nombre);
        }
        if (HasFailure())
            break;
    }
}

// Two rows of one window, each the other's outlet: neither starts, by itself or with Run all,
// and neither case file is touched.
TEST_F(SalidaEjecucionTest, TwoRowsThatWouldReplaceEachOthersCaseFileNeitherRun)
{
    const std::string g = Caso("g.VETRA", {"out g", "exit 0"}), h = Caso("h.VETRA", {"out h", "exit 0"});
    ventana->AddEjecucion(exe, g, h);
    ventana->AddEjecucion(exe, h, g);
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    for (const bool todas : {false, true}) {
        if (todas) {
            ventana->cmdEjecutarClick();
        } else {
            Fila(0)->Lanzar();
            Fila(1)->Lanzar();
        }
        ASSERT_TRUE(Esperar([&] { return Terminada(0) && Terminada(1) && !Fila(0)->Pendiente() && !Fila(1)->Pendiente(); }));
        EXPECT_EQ(Texto(0, obs), LoadStr(10818) + ": " + LoadStr(31501) + h) << todas;
        EXPECT_EQ(Texto(1, obs), LoadStr(10818) + ": " + LoadStr(31501) + g) << todas;
        EXPECT_EQ(Leer(g), "caso\n") << todas;
        EXPECT_EQ(Leer(h), "caso\n") << todas;
    }
}

// How many of this process's descriptors are open on the file at a path.
int DescriptoresDe(const std::string& ruta)
{
    struct stat fichero {};
    if (stat(ruta.c_str(), &fichero) != 0)
        return 0;
    int cuantos = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& nombre : fds.entryList(QDir::Files | QDir::System)) {
        struct stat st {};
        cuantos += fstat(nombre.toInt(), &st) == 0 && st.st_dev == fichero.st_dev && st.st_ino == fichero.st_ino;
    }
    return cuantos;
}

// A row whose run is over holds no descriptor of its outlet file, however the run ended: its
// process ended, its solver said it was over (and printed more before it exited), or the user
// stopped it. The file holds the whole console.
TEST_F(EjecucionesFixture, AFinishedRowHoldsNoDescriptorOfItsOutlet)
{
    const struct {
        const char* nombre;
        std::vector<std::string> guion;
        std::string escrito;
        bool detener;
    } casos[] = {
        {"its process ended", {"out x", "exit 0"}, "x\n", false},
        {"its solver said it was over", {"out x", "connect", "send TERMINAR", "sleep 100", "out late", "exit 0"},
         "x\nlate\n", false},
        {"stopped", {"out x", "hang"}, "x\n", true},
    };
    for (const auto& c : casos) {
        const std::string salida = dir.filePath(QString(c.nombre) + ".txt").toStdString();
        ventana->AddEjecucion(exe, Caso(std::string(c.nombre) + ".VETRA", c.guion), salida);
        TGestorCalculo* g = Fila(ventana->Filas() - 1);
        g->Lanzar();
        ASSERT_TRUE(g->EstaCalculando()) << c.nombre;
        if (c.detener) {
            ASSERT_TRUE(Esperar([&] { return Leer(salida) == c.escrito; })) << c.nombre;
            g->Detener();
        }
        // The run's processes end without holding the window: the row says how the run ended
        // once they are gone, and the outlet is closed then.
        const int fila = ventana->Filas() - 1;
        ASSERT_TRUE(Esperar([&] {
            return !g->EstaCalculando() && !g->ComprobandoFin() &&
                   Texto(fila, TfrmControlEjecuciones::kColObservaciones) !=
                       platform::LoadStr(TGestorCalculo::kMensajeTerminando);
        })) << c.nombre;
        EXPECT_EQ(Leer(salida), c.escrito) << c.nombre;
        EXPECT_EQ(DescriptoresDe(salida), 0) << c.nombre;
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
        {d + "/sub/none/./x", d + "/sub/none/x", true},
        {"none/./x", d + "/atajo/none/x", true},
        {d + "/sub/none/./x", d + "/sub/x", false},
        {d + "/sub/nueva.txt", d + "/nueva.txt", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MismoFichero(c.a, c.b), c.mismo) << c.a << " " << c.b;
    ASSERT_TRUE(QDir::setCurrent(antes));
}

} // namespace
