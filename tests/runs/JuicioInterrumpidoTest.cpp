// A judgement of a run's files that an exception breaks off (reading a case file too large for
// the memory at hand, for the files it names, raises std::bad_alloc; any other exception alike)
// refuses as a judgement that finds a reason does, at every door of the run window, each saying
// why in the window's words: the new-run dialog's Accept shows its error box and stays open,
// taking nothing; a row of a loaded group file shows why in its observations while the other
// rows are judged all the same (one whose outlet is that very case file is refused for that, one
// with no outlet needs nothing of it); Run all refuses each such start and the queue goes on.
// Once with an exception of each kind made to come, once with a real case file of several
// gigabytes read under a limit on the process's memory.
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "DialogoNuevaEjecucion.h"
#include "DireccionesVigiladas.h"
#include "EjecucionesFixture.h"
#include "Excepciones.h"
#include "platform/Text.h"
#include "runs/FicheroGrupo.h"
#include "runs/SalidaEjecucion.h"

using platform::LoadStr;
using testsupport::EjecucionesFixture;

namespace {

constexpr int kCasoAjeno = 31501, kFallo = 10818;

class JuicioInterrumpido : public EjecucionesFixture {
protected:
    std::string Ruta(const std::string& nombre) const { return dir.filePath(QString::fromStdString(nombre)).toStdString(); }
    // What a row's observations say, as text and as tooltip alike ("<differ>" when they do not).
    static std::string Observaciones(const TfrmControlEjecuciones& v, int fila)
    {
        const QTreeWidgetItem* item = v.ListView1->topLevelItem(fila);
        const int obs = TfrmControlEjecuciones::kColObservaciones;
        return item->text(obs) == item->toolTip(obs) ? item->text(obs).toStdString() : "<differ>";
    }
    // A run proposed through the new-run dialog is refused with the reason, and nothing is taken.
    void DialogoRechaza(const std::string& caso, const std::string& salida, const std::string& motivo)
    {
        TfrmControlEjecuciones v(nullptr, &exe, 30);
        ui->ExpectBox(motivo);
        testsupport::ProponerEjecucion(*ui, v, caso, salida);
        ui->CheckBoxes();
        EXPECT_EQ(v.Filas(), 0) << caso << " -> " << salida;
    }
    // Every door of the run window, with a judgement that reading the case file roto breaks off
    // with the words porque. Run all is tried when correr.
    void PuertasRechazan(const std::string& roto, const std::string& porque, bool correr)
    {
        const std::string nueva = Ruta("nueva.txt");
        const std::string bytesRoto = correr ? Leer(roto) : std::string();
        // The run over that case file itself.
        DialogoRechaza(roto, nueva, porque);
        // A group file: that case file (no outlet); a run whose outlet is that case file; one
        // whose fresh outlet might be a file that case file names; one with no outlet.
        TfrmControlEjecuciones v(nullptr, &exe, 30);
        const std::string ajeno = LoadStr(kCasoAjeno) + roto;
        Escribir(Ruta("lote.GRU"), TFicheroGrupo::Escribir({{exe, roto, ""},
                                                             {exe, Caso("b1.VETRA", {"exit 0"}), roto},
                                                             {exe, Caso("b2.VETRA", {"exit 0"}), nueva},
                                                             {exe, Caso("b3.VETRA", {"exit 0"}), ""}}));
        v.CargarFicheroGrupo(Ruta("lote.GRU"));
        ASSERT_EQ(v.Filas(), 4);
        const std::string motivos[] = {porque, ajeno, porque, ""};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Observaciones(v, i), motivos[i]) << "row " << i;
        // The dialog while that case file is in a window: the same two outlets.
        DialogoRechaza(Caso("b4.VETRA", {"exit 0"}), nueva, porque);
        DialogoRechaza(Caso("b4.VETRA", {"exit 0"}), roto, ajeno);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(nueva)));
        if (!correr)
            return;
        v.cmdEjecutarClick();
        const auto acabada = [&v](int i) {
            const TGestorCalculo* g = v.Gestor(i);
            return !g->EstaCalculando() && !g->ComprobandoFin() && !g->Pendiente() &&
                   Observaciones(v, i) != LoadStr(TGestorCalculo::kMensajeTerminando);
        };
        ASSERT_TRUE(Esperar([&] { return acabada(0) && acabada(1) && acabada(2) && acabada(3); }));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(v.Gestor(i)->Imagen(), TGestorCalculo::kIncompleto) << "row " << i;
            EXPECT_EQ(Observaciones(v, i), LoadStr(kFallo) + ": " + motivos[i]) << "row " << i;
        }
        EXPECT_EQ(v.Gestor(3)->Imagen(), TGestorCalculo::kSinMensajes) << "the queue went on";
        EXPECT_EQ(Leer(roto), bytesRoto);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(nueva)));
    }
};

// The address space this process takes now, in bytes (0 when /proc does not say).
rlim_t EspacioOcupado()
{
    std::ifstream estado("/proc/self/status");
    for (std::string linea; std::getline(estado, linea);)
        if (linea.rfind("VmSize:", 0) == 0)
            return rlim_t(std::strtoull(linea.c_str() + 7, nullptr, 10)) * 1024;
    return 0;
}

} // namespace

// An exception of every kind made to come while a case file is read for the files it names.
TEST_F(JuicioInterrumpido, EveryDoorRefusesAJudgementAnExceptionBreaksOffSayingWhy)
{
    const std::vector<testsupport::stExcepcion> casos = testsupport::Excepciones();
    const testsupport::TGancho gancho(salidaejecucion::AntesDeLeerCaso);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const auto& c = casos[i];
        const std::string roto = Caso("roto" + std::to_string(i) + ".VETRA", {"exit 0"});
        salidaejecucion::AntesDeLeerCaso = [&](const std::string& caso) {
            if (caso == roto)
                c.lanzar();
        };
        SCOPED_TRACE(c.nombre);
        PuertasRechazan(roto, c.porque, true);
        if (HasFailure())
            break;
    }
}

// A sparse case file of 8 GiB, read under a limit on the process's address space a little above
// what it takes: the reading runs out of memory (std::bad_alloc), in a process of its own.
TEST_F(JuicioInterrumpido, UnderAMemoryLimitACaseFileTooLargeToReadRefusesSayingWhy)
{
    if (testsupport::DireccionesVigiladas())
        GTEST_SKIP() << "the address checker ends the process at an allocation it cannot make, where the program "
                        "gets std::bad_alloc";
    constexpr off_t kTamano = off_t(8) << 30;
    constexpr rlim_t kHolgura = rlim_t(256) << 20;
    const std::string roto = Ruta("enorme.VETRA");
    const int fd = open(roto.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const int truncado = ftruncate(fd, kTamano) == 0 ? 0 : errno;
    struct stat st {};
    const int visto = fstat(fd, &st) == 0 ? 0 : errno;
    close(fd);
    if (truncado == EFBIG)
        GTEST_SKIP() << "the file system holds no file of " << kTamano << " bytes";
    ASSERT_EQ(truncado, 0) << "the sparse case file could not be made: " << std::strerror(truncado);
    ASSERT_EQ(visto, 0) << std::strerror(visto);
    if (st.st_blocks * 512 > (off_t(1) << 20))
        GTEST_SKIP() << "the file system holds no sparse file: " << roto << " takes " << st.st_blocks * 512 << " bytes";
    testsupport::EnProcesoAparte(dir, [&] {
        const rlim_t ocupado = EspacioOcupado();
        ASSERT_GT(ocupado, 0u) << "/proc/self/status gives no VmSize";
        rlimit limite{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &limite), 0) << std::strerror(errno);
        limite.rlim_cur = ocupado + kHolgura;
        ASSERT_TRUE(limite.rlim_max == RLIM_INFINITY || limite.rlim_cur <= limite.rlim_max)
            << "the hard limit on the address space, " << limite.rlim_max << ", is below " << limite.rlim_cur;
        ASSERT_EQ(setrlimit(RLIMIT_AS, &limite), 0) << std::strerror(errno);
        PuertasRechazan(roto, LoadStr(TGestorCalculo::kMensajeSinMemoria), false);
    });
}
