// A run's outlet file is judged before anything is touched, wherever a run gets one: the
// new-run dialog, a loaded run group file and the start itself. The run's case file (however
// its path is written), its solver, its results files, a folder, a device, a FIFO, a socket, the
// case file, solver or results files of any other row of any open window whatever its state, the
// outlet file of another run that is running, waiting or whose solver goes on after it said the
// calculation is over, and a file whose content shows it is a project, a library object, a case
// file or a run group file are refused with the reason; so is a run whose case file, solver or
// results file is another row's outlet file. Nothing is deleted or written, and the queue goes
// on. The null device is taken as it is: the console goes into it, and it stays the device.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "DialogoNuevaEjecucion.h"
#include "EjecucionesFixture.h"
#include "platform/Text.h"
#include "runs/ContenidoFichero.h"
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
        // Files nobody's row names whose content is no console (named as consoles are), and an
        // old console.
        const std::string datos = QUARIX_TEST_DATA_DIR;
        for (const auto& [origen, copia] : {std::pair{datos + "/corpus/proyecto-tipo0.PCS", "proyecto.txt"},
                                            {datos + "/corpus/objeto-biblioteca-motor.PCS", "objeto.txt"},
                                            {datos + "/caso-motor.VETRA", "suelto.txt"}})
            ASSERT_TRUE(QFile::copy(QString::fromStdString(origen), QString::fromStdString(Ruta(copia))));
        Escribir(Ruta("grupo.txt"), TFicheroGrupo::Escribir({{exe, Ruta("x.VETRA"), ""}}));
        // An old console, and a link and a second name of files that must keep their bytes.
        Escribir(Ruta("vieja.txt"), "old console\n");
        Escribir(Ruta("guardada.txt"), "keep\n");
        Escribir(Ruta("guardada2.txt"), "keep\n");
        ASSERT_TRUE(QFile::link(QString::fromStdString(Ruta("guardada.txt")), QString::fromStdString(Ruta("enlace-viejo"))));
        ASSERT_EQ(link(Ruta("guardada2.txt").c_str(), Ruta("otro-nombre").c_str()), 0);
        for (const char* nombre : {"proyecto.txt", "objeto.txt", "suelto.txt", "grupo.txt", "guardada.txt", "guardada2.txt"})
            intactos.emplace_back(Ruta(nombre), Leer(Ruta(nombre)));
        // Another window runs one run, holds another in its queue, and has a third whose solver
        // goes on after it said the calculation is over, each with an outlet file. The running
        // one has written its mean results.
        otra = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 30);
        otra->AddEjecucion(exe, Caso("corre.VETRA", {"hang"}), Ruta("ocupada.txt"));
        otra->AddEjecucion(otroSolver, Caso("espera.VETRA", {"exit 0"}), Ruta("espera.txt"));
        otra->AddEjecucion(exe, Caso("sigue.VETRA", {"out x", "connect", "send TERMINAR", "hang"}), Ruta("sigue.txt"));
        Escribir(Ruta("espera.txt"), "previo");
        Escribir(Ruta("correMED.DAT"), "medios corre");
        otra->Gestor(0)->Lanzar();
        ASSERT_TRUE(otra->Gestor(0)->EstaCalculando());
        otra->Gestor(1)->AsignarPendiente(true);
        TGestorCalculo* sigue = otra->Gestor(2);
        sigue->Lanzar();
        ASSERT_TRUE(Esperar([&] { return !sigue->EstaCalculando() && Leer(Ruta("sigue.txt")) == "x\n"; }));
        ASSERT_TRUE(sigue->SolverEnMarcha());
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
            {Ruta("correMED.DAT"), LoadStr(33100) + Ruta("corre.VETRA")},
            {Ruta("carpeta/../esperaINS.DAT"), LoadStr(33100) + Ruta("espera.VETRA")},
            {Ruta("sigue.txt"), LoadStr(31003) + Ruta("sigue.VETRA")},
            {Ruta("proyecto.txt"), LoadStr(33102) + Ruta("proyecto.txt")},
            {Ruta("objeto.txt"), LoadStr(33102) + Ruta("objeto.txt")},
            {Ruta("suelto.txt"), LoadStr(33103) + Ruta("suelto.txt")},
            {Ruta("grupo.txt"), LoadStr(33104) + Ruta("grupo.txt")},
            {Ruta("nueva.txt"), ""},
            {Ruta("vieja.txt"), ""},
            // Replaced by a file of its own; what the link names, or the file's other name, keeps
            // its bytes.
            {Ruta("enlace-viejo"), ""},
            {Ruta("otro-nombre"), ""},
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
        EXPECT_EQ(Leer(Ruta("ocupada.txt")), "") << salida;
        EXPECT_EQ(Leer(Ruta("sigue.txt")), "x\n") << salida;
        EXPECT_EQ(Leer(Ruta("correMED.DAT")), "medios corre") << salida;
        EXPECT_EQ(Tipo(Ruta("esperaINS.DAT")), "") << salida;
        for (const auto& [ruta, bytes] : intactos)
            EXPECT_EQ(Leer(ruta), bytes) << salida << ": " << ruta;
        for (const auto& [ruta, tipo] : tipos)
            EXPECT_EQ(Tipo(ruta), tipo) << salida << ": " << ruta;
    }

    std::string caso, bytesSolver, otroSolver;
    int escucha = -1;
    bool conDispositivos = false;
    // What stands at the paths that are no plain files, as it must stay.
    std::vector<std::pair<std::string, std::string>> tipos;
    // Files that are no one's to replace, with their bytes.
    std::vector<std::pair<std::string, std::string>> intactos;
    std::unique_ptr<TfrmControlEjecuciones> otra;
};

TEST_F(SalidaEjecucionTest, TheNewRunDialogRefusesAnOutletItCannotUse)
{
    for (const stCaso& c : Casos()) {
        TfrmControlEjecuciones v(nullptr, &exe, 30);
        // A refusal keeps the dialog open: the user cancels it.
        if (!c.motivo.empty())
            ui->ExpectBox(c.motivo);
        testsupport::ProponerEjecucion(*ui, v, caso, c.salida);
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

// The outlet file is opened before the solver starts, and emptied once the start is sure; what
// is put at its path afterwards (here a FIFO, made while the solver waits to print, the file
// kept under another name) is neither replaced nor written into: the console goes on into the
// file that was opened, and no box is shown.
TEST_F(SalidaEjecucionTest, WhatIsPutAtTheOutletsPathMeanwhileIsLeftAlone)
{
    const std::string salida = Ruta("tarde.txt"), puerta = Ruta("puerta"), otroNombre = Ruta("tarde2.txt");
    Escribir(salida, "anterior");
    ventana->AddEjecucion(exe, Caso("t.VETRA", {"wait-file " + puerta, "out escrito", "exit 0"}), salida);
    Fila(0)->Lanzar();
    ASSERT_TRUE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Leer(salida), "") << "the last start's console went";
    ASSERT_EQ(link(salida.c_str(), otroNombre.c_str()), 0);
    ASSERT_EQ(unlink(salida.c_str()), 0);
    ASSERT_EQ(mkfifo(salida.c_str(), 0600), 0);
    Escribir(puerta, "");
    // The row says how the run ended once its processes are gone.
    ASSERT_TRUE(Esperar([&] {
        return Terminada(0) && Texto(0, TfrmControlEjecuciones::kColObservaciones) == LoadStr(10867);
    })) << Texto(0, TfrmControlEjecuciones::kColObservaciones);
    ui->CheckBoxes();
    EXPECT_EQ(Tipo(salida), "fifo");
    EXPECT_EQ(Leer(otroNombre), "escrito\n");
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
// started, finished, and stopped; each with a solver of its own, the first with an outlet file;
// one more never started whose outlet file is named as a results file is; and one never started
// whose case file is in a folder that a link to a folder below it reaches as its parent ("..").
// The finished row has written its instantaneous results.
class FilasQuietas : public SalidaEjecucionTest {
protected:
    void SetUp() override
    {
        SalidaEjecucionTest::SetUp();
        for (const char* nombre : {"s-idle", "s-fin", "s-stop"})
            ASSERT_TRUE(QFile::copy(QString::fromStdString(exe), QString::fromStdString(Ruta(nombre))));
        Escribir(Ruta("idle.txt"), "idle outlet\n");
        Caso("v.VETRA", {"exit 0"});
        quietas = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 30);
        quietas->AddEjecucion(Ruta("s-idle"), Caso("idle.VETRA", {"exit 0"}), Ruta("idle.txt"));
        quietas->AddEjecucion(Ruta("s-fin"), Caso("fin.VETRA", {"ins-header T", "exit 0"}), "");
        quietas->AddEjecucion(Ruta("s-stop"), Caso("stop.VETRA", {"hang"}), "");
        quietas->AddEjecucion(Ruta("s-idle"), Caso("r.VETRA", {"exit 0"}), Ruta("vMED.DAT"));
        // An idle row whose case file is in a folder reached as the parent of a link's folder.
        quietas->AddEjecucion(Ruta("s-idle"), Caso("carpeta/hondo.VETRA", {"exit 0"}), "");
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Ruta("carpeta/abajo"))));
        ASSERT_TRUE(QFile::link(QString::fromStdString(Ruta("carpeta/abajo")), QString::fromStdString(Ruta("bajada"))));
        quietas->Gestor(1)->Lanzar();
        quietas->Gestor(2)->Lanzar();
        ASSERT_TRUE(quietas->Gestor(2)->EstaCalculando());
        quietas->Gestor(2)->Detener();
        ASSERT_TRUE(Esperar([&] { return !quietas->Gestor(1)->EstaCalculando(); }));
        ASSERT_EQ(quietas->Gestor(1)->Imagen(), TGestorCalculo::kSinMensajes);
        ASSERT_EQ(quietas->Gestor(2)->Imagen(), TGestorCalculo::kIncompleto);
        resultadosFin = Leer(Ruta("finINS.DAT"));
        ASSERT_NE(resultadosFin, "<none>");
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
        EXPECT_EQ(Leer(Ruta("finINS.DAT")), resultadosFin) << que;
        for (const char* falta : {"idleMED.DAT", "vMED.DAT", "carpeta/hondoMED.DAT"})
            EXPECT_EQ(Tipo(Ruta(falta)), "") << que << ": " << falta;
    }
    std::unique_ptr<TfrmControlEjecuciones> quietas;
    std::string resultadosFin;
};

// An outlet file never names a file another row needs, whatever that row's state: the case
// file, the solver and the results files of a row never started, finished or stopped are refused
// by the new-run dialog, a loaded group file and the start. The rule holds the other way too: a
// run whose case file, solver or results file is another row's outlet file is refused; and while
// such a run is in a window, the other row's start is refused as well. Every refused file keeps
// its bytes, and a results file not there yet is not made.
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
        {"an idle row's results file", exe, caso, Ruta("idleMED.DAT"), LoadStr(33100) + Ruta("idle.VETRA"), 0},
        {"a finished row's results file", exe, caso, Ruta("./finINS.DAT"), LoadStr(33100) + Ruta("fin.VETRA"), 1},
        {"an idle row's results file written as \"..\" after a link to a folder two levels down", exe, caso,
         Ruta("bajada/../hondoMED.DAT"), LoadStr(33100) + Ruta("carpeta/hondo.VETRA"), 4},
        {"a case file whose results file is an idle row's outlet", exe, Ruta("v.VETRA"), "",
         LoadStr(33101) + Ruta("vMED.DAT") + de + Ruta("r.VETRA"), 3},
    };
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    const std::string fallo = LoadStr(10818) + ": ";
    for (const auto& c : casos) {
        // The new-run dialog keeps the run out.
        {
            TfrmControlEjecuciones v(nullptr, &exe, 30);
            ui->ExpectBox(c.motivo);
            testsupport::ProponerEjecucion(*ui, v, c.caso, c.salida, &c.exe);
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

// A solver may change the folders on its outlet's path the moment it starts: this one puts a
// link to the folder above in the place of its outlet's folder at once, so that the outlet's path
// then names an idle row's case file. The outlet was made ready in the folder that was judged
// and the console goes there; no file outside that folder changes. The next start judges the
// path as it is then, and is refused.
TEST_F(EjecucionesFixture, ASolverThatMovesItsOutletsFolderChangesNothingOutsideIt)
{
    const std::string d = dir.path().toStdString(), sub = d + "/sub";
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(sub)));
    const std::string idle = Caso("b.VETRA", {"exit 0"});
    ventana->AddEjecucion(exe, idle, "");
    ventana->AddEjecucion(
        exe, Caso("r.VETRA", {"rename " + sub + " " + d + "/sub-old", "symlink " + d + " " + sub, "out escrito", "exit 0"}),
        sub + "/b.VETRA");
    const QStringList antes = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // The start goes on only once the solver has done it, as it may when the machine runs the
    // solver first.
    struct stEspera {
        bool movida = false;
        ~stEspera() { TGestorCalculo::AntesDeRecordar = nullptr; }
    } espera;
    TGestorCalculo::AntesDeRecordar = [&](pid_t) {
        espera.movida = Retener([&] { return QFileInfo(QString::fromStdString(sub)).isSymLink(); });
    };
    Fila(1)->Lanzar();
    TGestorCalculo::AntesDeRecordar = nullptr;
    ASSERT_TRUE(espera.movida) << "the solver did not move the folder";
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    ASSERT_TRUE(Esperar([&] { return Terminada(1) && Texto(1, obs) == LoadStr(10867); })) << Texto(1, obs);
    EXPECT_EQ(Leer(idle), "caso\n");
    EXPECT_EQ(Leer(d + "/sub-old/b.VETRA"), "escrito\n");
    QStringList despues = antes;
    despues << "r.VETRA.argv" << "sub-old";
    despues.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), despues);
    Fila(1)->Lanzar();
    EXPECT_FALSE(Fila(1)->EstaCalculando());
    EXPECT_EQ(Texto(1, obs), LoadStr(10818) + ": " + LoadStr(31501) + idle);
    EXPECT_EQ(Leer(idle), "caso\n");
}

// What a file's first bytes show it is: recognised conservatively, so that a console is taken
// for none of them.
TEST(ContenidoFicheroTest, AFileIsTakenForAProjectACaseOrAGroupOnlyByItsWholeFrame)
{
    using salidaejecucion::TContenido;
    // A project stream's header of seven int32 values: the count, then six others.
    const auto cabecera = [](std::int32_t registros) {
        std::string b(28, '\0');
        for (int i = 0; i < 4; ++i)
            b[std::size_t(i)] = char(std::uint32_t(registros) >> (8 * i));
        return b;
    };
    // A record's start: the type code, the element's version, and its four other int32 fields.
    const auto registro = [](std::int16_t codigo, std::int32_t version) {
        std::string b(22, '\0');
        b[0] = char(codigo & 0xff);
        b[1] = char(codigo >> 8);
        b[2] = char(version);
        return b;
    };
    const std::string grupo = TFicheroGrupo::Escribir({{"/s", "/c.VETRA", ""}});
    const struct {
        const char* nombre;
        std::string bytes;
        TContenido contenido;
    } casos[] = {
        {"an empty project", cabecera(0), TContenido::Proyecto},
        {"a project of one element", cabecera(1) + registro(0, 1), TContenido::Proyecto},
        {"a record of another version", cabecera(1) + registro(0, 2), TContenido::Otro},
        {"a record of a code that names no element", cabecera(1) + registro(13, 1), TContenido::Otro},
        {"more records than the file holds", cabecera(2) + registro(0, 1), TContenido::Otro},
        {"an empty project and a byte more", cabecera(0) + "x", TContenido::Otro},
        {"a case file", "<?xml version=\"1.0\" encoding='iso-8859-1' ?>\n<VETRA>\n<BLOQUE_0>\n", TContenido::Caso},
        {"a case file with a mark, blanks and CR LF", "\xEF\xBB\xBF <?xml version='1.0'?>\r\n\r\n\t<VETRA>\r\n",
         TContenido::Caso},
        {"an XML file of another root", "<?xml version=\"1.0\"?>\n<DATOS>\n<VETRA>\n", TContenido::Otro},
        {"a console that names the tag", "Reading <VETRA>\n", TContenido::Otro},
        {"a group file", grupo, TContenido::Grupo},
        {"a group file whose first run has an outlet", TFicheroGrupo::Escribir({{"/s", "/c.VETRA", "/o.txt"}}),
         TContenido::Grupo},
        // What the group reader takes besides what its writer writes.
        {"a group file whose count has its sign", "+1\n0 /s\n/c.VETRA\n", TContenido::Grupo},
        {"a group file whose count stands among blanks", " +01 \n0 /s\n/c.VETRA\n", TContenido::Grupo},
        {"a group file whose lines end in CR LF", "1\r\n1 /s\r\n/c.VETRA\r\n/o.txt\r\n", TContenido::Grupo},
        {"a group file with both", "+2\r\n0 /s\r\n/c.VETRA\r\n0 /s\r\n/d.VETRA\r\n", TContenido::Grupo},
        {"an empty group file, as a console may print", "0\n", TContenido::Otro},
        {"a group file cut short", grupo.substr(0, grupo.size() - 1), TContenido::Otro},
        {"a console that begins with numbers", "12\n0 errors\n", TContenido::Otro},
        {"an empty file", "", TContenido::Otro},
    };
    for (const auto& c : casos)
        EXPECT_EQ(salidaejecucion::ContenidoFichero(c.bytes, c.bytes.size(), {}), c.contenido) << c.nombre;
    // Of a longer file only the first bytes are at hand: one that begins as a group file does is
    // read whole.
    const auto leerTodo = [&grupo](std::string& todo) {
        todo = grupo;
        return true;
    };
    EXPECT_EQ(salidaejecucion::ContenidoFichero(std::string_view(grupo).substr(0, 4), grupo.size(), leerTodo),
              TContenido::Grupo);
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
    // A link to a folder two levels down, whose parent is not the link's.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(d + "/sub/hondo")));
    ASSERT_TRUE(QFile::link(QString::fromStdString(d + "/sub/hondo"), QString::fromStdString(d + "/bajada")));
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
        // ".." after a link is the parent of what the link names, as the system takes it.
        {d + "/bajada/../nueva.txt", d + "/sub/nueva.txt", true},
        {"../bajada/../nueva.txt", "nueva.txt", true},
        {d + "/bajada/../nueva.txt", d + "/nueva.txt", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MismoFichero(c.a, c.b), c.mismo) << c.a << " " << c.b;
    ASSERT_TRUE(QDir::setCurrent(antes));
}

// A path of many parts (a case file may name one) is named as a short one is: the parts that are
// there resolved, links followed, the rest taken as written with "." and ".." taken out.
TEST(IdentidadFicheroTest, APathOfManyPartsNamesItsFile)
{
    QTemporaryDir dir;
    const std::string d = QFileInfo(dir.path()).canonicalFilePath().toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(d + "/sub")));
    ASSERT_TRUE(QFile::link(QString::fromStdString(d + "/sub"), QString::fromStdString(d + "/atajo")));
    ASSERT_EQ(symlink(".", (d + "/sub/yo").c_str()), 0);
    const auto veces = [](const std::string& parte, int n) {
        std::string r;
        r.reserve(parte.size() * std::size_t(n));
        for (int i = 0; i < n; ++i)
            r += parte;
        return r;
    };
    const struct {
        std::string ruta, esperada;
    } casos[] = {
        {d + "/atajo/" + veces("a/", 100000) + "x", d + "/sub/" + veces("a/", 100000) + "x"},
        {d + "/atajo/" + veces("a/../", 100000) + "x", d + "/sub/x"},
        {d + "/atajo/" + veces("./a/b/../..//", 100000) + "x/", d + "/sub/x"},
        // Parts that are there: a link and its parent, over and over.
        {d + veces("/atajo/..", 20000) + "/sub/x", d + "/sub/x"},
        {d + "/" + veces("sub/../", 20000) + "atajo/" + veces("a/", 100000) + "..", d + "/sub" + veces("/a", 99999)},
        // No more links than the system follows in one path: the rest is taken as written.
        {d + "/sub" + veces("/yo", 45) + "/x", d + "/sub" + veces("/yo", 5) + "/x"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(salidaejecucion::IdentidadFichero(c.ruta), "ruta " + c.esperada) << c.ruta.substr(0, 200);
}

} // namespace
