#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entorno.h"
#include "Entradas.h"
#include "runs/ContenidoFichero.h"
#include "runs/DecodificadorMensajes.h"
#include "runs/FicheroGrupo.h"
#include "runs/FicheroMonitorizacion.h"
#include "runs/GestorCalculo.h"
#include "runs/SalidaEjecucion.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/FrmGrafVectorResults.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "runs: %s\n", que);
        std::abort();
    }
}

} // namespace

int GrupoEjecuciones(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string bytes(reinterpret_cast<const char*>(datos), tamano);
    const stGrupoLeido leido = TFicheroGrupo::Leer(bytes);
    // A damaged file loads no run, and says the line and why, within the file.
    Comprobar((leido.Linea == 0) == leido.Motivo.empty(), "a damage without its line or reason");
    Comprobar(leido.Linea == 0 || leido.Ejecuciones.empty(), "a damaged file loaded runs");
    Comprobar(leido.Linea <= std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1, "a line beyond the file");
    if (leido.Linea != 0)
        return 0;
    // A run's outlet never replaces a file that holds runs: its first bytes show what it is.
    if (!leido.Ejecuciones.empty() && tamano <= salidaejecucion::kMaximoGrupo)
        Comprobar(salidaejecucion::ContenidoFichero(bytes, tamano, {}) == salidaejecucion::TContenido::Grupo,
                  "a group file is not known as one by its first bytes");
    // Every field of a file read whole is one the format allows.
    for (const stEjecucion& e : leido.Ejecuciones) {
        for (const std::string* ruta : {&e.Exe, &e.Datos, &e.Salida})
            Comprobar(!salidaejecucion::TieneControl(*ruta), "a path read holds a control character");
        Comprobar(!e.Datos.empty(), "a run read without its case file");
    }
    // The file is what the writer writes for its runs, but for the blanks around the count and
    // CRLF line breaks (every line's, or none): no byte of it was left out, added or moved.
    const std::string escrito = TFicheroGrupo::Escribir(leido.Ejecuciones);
    const std::size_t primerSalto = bytes.find('\n');
    Comprobar(primerSalto != std::string::npos, "a file read whole without a line break");
    const bool crlf = primerSalto > 0 && bytes[primerSalto - 1] == '\r';
    std::string leidoLf;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool antesDeSalto = i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (crlf && bytes[i] == '\n')
            Comprobar(i > 0 && bytes[i - 1] == '\r', "a file read whole mixes its line breaks");
        if (!(crlf && bytes[i] == '\r' && antesDeSalto))
            leidoLf += bytes[i];
    }
    const std::size_t finCuenta = leidoLf.find('\n');
    Comprobar(leidoLf.substr(finCuenta) == escrito.substr(escrito.find('\n')), "runs that are not the file's lines");
    char* fin = nullptr;
    const std::string cuenta = leidoLf.substr(0, finCuenta);
    Comprobar(std::strtoull(cuenta.c_str(), &fin, 10) == leido.Ejecuciones.size(), "another number of runs than announced");
    // What was written reads back whole, the same runs.
    const stGrupoLeido otra = TFicheroGrupo::Leer(escrito);
    Comprobar(otra.Linea == 0, "what was written does not read whole");
    Comprobar(otra.Ejecuciones.size() == leido.Ejecuciones.size(), "runs changed in number");
    for (std::size_t i = 0; i < otra.Ejecuciones.size(); ++i) {
        const stEjecucion &a = otra.Ejecuciones[i], &b = leido.Ejecuciones[i];
        Comprobar(a.Exe == b.Exe && a.Datos == b.Datos && a.Salida == b.Salida, "a path changed");
    }
    return 0;
}

int MensajesSolver(const std::uint8_t* datos, std::size_t tamano)
{
    // The run's row draws its state pictures and a failed message shows a box: both need the
    // program's application and a UI driver, which a fuzzing process has only through this.
    EntornoDesk entorno;
    QTreeWidgetItem item;
    TGestorCalculo gestor("/nonexistent/solver", "/nonexistent/case.VETRA", nullptr, nullptr, &item, "");
    TDecodificadorMensajes decodificador(gestor);
    std::size_t i = 0;
    while (i < tamano) {
        const std::size_t largo = std::min<std::size_t>(datos[i], tamano - i - 1);
        const std::string mensaje(reinterpret_cast<const char*>(datos + i + 1), largo);
        i += 1 + largo;
        const bool sigue = decodificador.Aplicar(mensaje);
        Comprobar(sigue != decodificador.Terminado(), "ended but reads on");
        if (!sigue)
            break;
    }
    Comprobar(!gestor.EstaCalculando(), "a run without a process runs");
    return 0;
}

} // namespace fuzz

namespace fuzz {

namespace {

// A graph window is dear to build and to destroy (a tool bar, a list and a picture each, all in
// one document area): a file read whole that names more windows than this is judged as it is
// read, and only smaller ones are loaded into windows, saved and loaded again, so that every input
// stays well within the fuzzer's time limit under the sanitizers. Loading builds each window
// alike, however many the file names.
constexpr std::size_t kMaxVentanasCargadas = 8;

// What a reading taken whole holds: fields the format allows, curves that name the file's windows.
void ComprobarLeido(const stFicheroMonitorizacion& leido)
{
    Comprobar(leido.Ventanas.size() <= std::size_t(TGestorCalculo::kMaximoVentanasMonitorizacion),
              "more windows read than a file may make");
    for (const stRegistroVentana& v : leido.Ventanas)
        Comprobar(LineaGuardable(v.Caption), "a caption read that no file may hold");
    for (const auto& curvas : leido.Curvas)
        for (const stRegistroMonitor& r : curvas) {
            Comprobar(r.Tipo == kTipoCurvaMonitorizada, "a kind other than a monitored curve's read");
            Comprobar(r.Color >= 0 && r.Color <= kMaximoColor, "a colour beyond 0x00FFFFFF read");
            Comprobar(r.EjeY == 0 || r.EjeY == 1, "a Y axis other than 0 or 1 read");
            Comprobar(r.ColumnaX >= 1 && r.ColumnaY >= 1, "a column below 1 read");
            Comprobar(r.Ventana >= 0 && std::size_t(r.Ventana) < leido.Ventanas.size(), "a curve of no window read");
        }
}

} // namespace

int Monitorizacion(const std::uint8_t* datos, std::size_t tamano)
{
    stFicheroMonitorizacion leido;
    std::string motivo;
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    const bool entero = LeerFicheroMonitorizacion(texto, leido, motivo);
    if (entero)
        ComprobarLeido(leido);
    else
        Comprobar(motivo.rfind("Line ", 0) == 0, "a refusal that names no line");
    // A refused file makes no window, however many it names: its load is cheap and still tried.
    if (entero && leido.Ventanas.size() > kMaxVentanasCargadas)
        return 0;
    EntornoDesk entorno;
    QTemporaryDir carpeta;
    const std::string fichero = carpeta.filePath("m.mon").toStdString();
    QFile f(QString::fromStdString(fichero));
    if (!f.open(QIODevice::WriteOnly))
        return 0;
    f.write(reinterpret_cast<const char*>(datos), qint64(tamano));
    f.close();
    QMdiArea area;
    QTreeWidgetItem item;
    TGestorCalculo gestor("/nonexistent/solver", carpeta.filePath("c.VETRA").toStdString(), nullptr, nullptr, &item,
                          "");
    const bool cargado = gestor.CargarMonitorizacion(fichero, &area);
    const std::size_t curvas = gestor.ResMediosMonitorizados.Curvas.size() + gestor.ResInstantMonitorizados.Curvas.size();
    Comprobar(curvas <= tamano, "more curves than bytes");
    // A file refused is refused whole.
    Comprobar(cargado || (curvas == 0 && area.subWindowList().isEmpty()), "a refused file left curves or windows");
    // Every window left holds a curve of the run; what was loaded is what a monitoring file the
    // program writes can hold.
    Comprobar(area.subWindowList().size() <= TGestorCalculo::kMaximoVentanasMonitorizacion, "more than 100 windows");
    for (QMdiSubWindow* s : area.subWindowList())
        if (auto* g = qobject_cast<TfrmGrafVectorResults*>(s))
            Comprobar(!g->Curvas().empty(), "an empty window stayed");
    for (const stResMonitorizados* set : {&gestor.ResMediosMonitorizados, &gestor.ResInstantMonitorizados})
        for (const TCurva* c : set->Curvas) {
            Comprobar(c->TipoFichero == kTipoCurvaMonitorizada, "a kind other than a monitored curve's");
            Comprobar(c->Color >= 0 && c->Color <= kMaximoColor, "a colour beyond 0x00FFFFFF");
            Comprobar(c->EjeY <= 1, "a Y axis other than 0 or 1");
            Comprobar(c->ColumnaX >= 1 && c->ColumnaY >= 1, "a column below 1");
            Comprobar(c->Ventana != nullptr, "a curve in no window");
        }
    if (curvas > 0) {
        const std::string otro = carpeta.filePath("n.mon").toStdString();
        gestor.GuardarMonitorizacion(otro);
        Comprobar(QFile::exists(QString::fromStdString(otro)), "its curves were not saved");
        // What the program writes it reads: every curve saved loads into another run.
        QMdiArea otraArea;
        QTreeWidgetItem otroItem;
        TGestorCalculo segundo("/nonexistent/solver", carpeta.filePath("d.VETRA").toStdString(), nullptr, nullptr,
                               &otroItem, "");
        segundo.CargarMonitorizacion(otro, &otraArea);
        Comprobar(segundo.ResMediosMonitorizados.Curvas.size() + segundo.ResInstantMonitorizados.Curvas.size() ==
                      curvas,
                  "what it saved does not load whole");
    }
    return 0;
}

} // namespace fuzz
