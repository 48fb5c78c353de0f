/*
 * Holds what the harnesses share from input to input: one Proceso, built on first use, owns the
 * application, its folder and the quiet driver and points to the main window and desk.
 * Constructing an EntornoDesk installs that driver, builds the windows the first time and empties
 * the desk; destroying it empties the desk again and puts the former driver back. The free
 * functions fill a desk, write it, delete from it and check what came out.
 */
#include "Entorno.h"

#include "Entradas.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "model/FormatoProyecto.h"
#include "model/NodoSimple.h"
#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "shell/Programa.h"

using namespace platform;

namespace fuzz {

namespace {

// Answers every box with its first button and cancels every dialog, showing nothing; keeps the
// last box's text.
class DriverSilencioso : public UiDriver {
public:
    int MessageBox(const std::string& texto, const std::string&, int flags) override
    {
        ++cajas;
        ultimaCaja = texto;
        return (flags & 0x0f) == MB_YESNO || (flags & 0x0f) == MB_YESNOCANCEL ? IDYES : IDOK;
    }
    std::string ultimaCaja;
    void ShowMessage(const std::string&) override { ++cajas; }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool OpenFile(const FileDialogRequest&, std::vector<std::string>&) override { return false; }
    bool SaveFile(const FileDialogRequest&, std::string&) override { return false; }
    bool SelectDirectory(const std::string&, std::string&) override { return false; }
    bool ChooseColor(int&) override { return false; }
    int ShowModal(QDialog*) override { return mrCancel; }
    void PopupMenu(QMenu*, const QPoint&) override {}

    int cajas = 0;
};

// carpeta is declared before aplicacion because members are destroyed in reverse, so the folder
// outlives the application started on it. The two window pointers are not deleted here.
struct Proceso {
    Proceso()
    {
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // QApplication keeps a reference to argc and uses argv later, so all three are static
            // and outlive this constructor.
            static int argc = 1;
            static char nombre[] = "quarix-fuzz";
            static char* argv[] = {nombre, nullptr};
            aplicacion = std::make_unique<QApplication>(argc, argv);
            IniciarPrograma({carpeta.path().toStdString()});
        }
    }
    QTemporaryDir carpeta;
    std::unique_ptr<QApplication> aplicacion;
    DriverSilencioso driver;
    TfrmPrincipal* principal = nullptr;
    TfrmDesk* desk = nullptr;
};

Proceso& ElProceso()
{
    static Proceso proceso;
    return proceso;
}

} // namespace

EntornoDesk::EntornoDesk()
{
    Proceso& p = ElProceso();
    anterior_ = &Ui();
    // The quiet driver goes in before the windows are built, so a box raised during their
    // construction is answered too.
    SetUiDriver(&p.driver);
    if (!p.principal) {
        p.principal = new TfrmPrincipal;
        p.desk = new TfrmDesk(p.principal);
        p.principal->MostrarDesk(p.desk);
    }
    Vaciar();
}

void PrepararDesk()
{
    EntornoDesk entorno;
    // The empty desk's picture, drawn once and kept for every later drawing of an empty desk
    // (the first drawing of an input would pay for it otherwise).
    entorno.Desk()->ActualizarDibujo();
}

EntornoDesk::~EntornoDesk()
{
    // Emptied first, while the quiet driver can still answer a box raised by a destructor.
    Vaciar();
    SetUiDriver(anterior_);
}

TfrmDesk* EntornoDesk::Desk() const { return ElProceso().desk; }

TfrmPrincipal* EntornoDesk::Principal() const { return ElProceso().principal; }

// The count runs over the whole process and is not reset per input, so a harness has to compare it
// before and after.
int EntornoDesk::Cajas() const { return ElProceso().driver.cajas; }

std::string EntornoDesk::TomarUltimaCaja()
{
    return std::exchange(ElProceso().driver.ultimaCaja, std::string());
}

void EntornoDesk::Vaciar()
{
    // As an undo empties the desk: nothing is redrawn while the elements go.
    TfrmDesk* d = Desk();
    d->EdicionActiva = false;
    // The list is fetched anew after each delete, since a destructor may change it; the loop ends
    // only if each object leaves the list as it dies.
    for (std::vector<TObjeto*> objetos = d->Objetos(); !objetos.empty(); objetos = d->Objetos())
        delete objetos.back();
    d->EdicionActiva = true;
    for (const stDatosUndo& instantanea : d->PilaDeshacer)
        if (!instantanea.Fichero.empty())
            DeleteFile(instantanea.Fichero);
    d->PilaDeshacer.clear();
}

std::vector<std::int16_t> TiposDePaleta()
{
    std::vector<std::int16_t> tipos;
    for (std::int16_t codigo = 0; codigo <= 58; ++codigo) {
        const stTipoObjeto* fila = BuscarTipoObjeto(codigo);
        if (fila && fila->Genero == TGeneroCodigo::Elemento && fila->FabricaNuevo)
            tipos.push_back(codigo);
    }
    return tipos;
}

void CrearRed(TfrmDesk& desk, const std::vector<std::int16_t>& tipos)
{
    // Eight to a row: x runs 60, 180 and on to 900, then 1020 wraps to 60 with y 120 lower. With
    // 20 types the last row is at y 300 and the pipe's nodes at 420.
    int x = 60, y = 60;
    for (std::int16_t codigo : tipos) {
        CrearObjetoPorTipo(&desk, codigo, x, y);
        x += 120;
        if (x > 1000) {
            x = 60;
            y += 120;
        }
    }
    auto* atmosfera = new TNodoSimple(&desk, 60, y + 120, 10);
    auto* rama = new TNodoSimple(&desk, 300, y + 120, 1);
    new TTubo(&desk, 0, 0, atmosfera, rama);
}

std::vector<std::uint8_t> Instantanea(TfrmDesk& desk)
{
    MemoryStream s;
    TFormatoProyecto(desk).Escribir(s, true, 1, 1);
    return s.Bytes();
}

void BorrarPrimeros(TfrmDesk& desk, int n)
{
    for (int i = 0; i < n && !desk.Objetos().empty(); ++i) {
        // The list is asked for its front each time because it has changed. The snapshot's bytes
        // are dropped: writing them is what visits the survivors.
        delete desk.Objetos().front();
        Instantanea(desk);
    }
}

bool PalabrasInternas(const std::string& caja)
{
    for (const std::string& interna : {LoadStr(6600), LoadStr(6601), LoadStr(6604), std::string(kStreamReadError)})
        if (caja.find(interna) != std::string::npos)
            return true;
    for (std::int16_t codigo = 0; codigo <= 58; ++codigo) {
        const stTipoObjeto* fila = BuscarTipoObjeto(codigo);
        // An empty class name is skipped: find would match it at position 0 of any text, and every
        // box would count as internal.
        if (fila && *fila->Clase && caja.find(fila->Clase) != std::string::npos)
            return true;
    }
    return false;
}

void Comprobar(bool cierto, const char* harness, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "%s: %s\n", harness, que);
        std::abort();
    }
}

} // namespace fuzz
