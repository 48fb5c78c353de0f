#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Entorno.h"
#include "Entradas.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/FormatoProyecto.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Objeto.h"
#include "model/Sensor.h"
#include "model/TurboGrupo.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace fuzz {

namespace {

constexpr const char* kHarness = "pasting a library object";

// An object of the library dragged from its tree: it carries the object's file.
class ObjetoArrastrado : public DragSource {
public:
    explicit ObjetoArrastrado(std::string fichero) : fichero_(std::move(fichero)) {}
    std::string DraggedFile() const override { return fichero_; }

private:
    std::string fichero_;
};

// The network the objects land on, made once and kept as a project stream: the run settings,
// a plenum, an engine, a turbo group, a sensor and a controller, and a pipe between two nodes.
// (A network of every kind would make each input several times slower.)
const std::vector<std::uint8_t>& Red(TfrmDesk& desk)
{
    static const std::vector<std::uint8_t> red = [&desk] {
        CrearRed(desk, {TEjecucion::kTipo, TDepositoVolCte::kTipo, TMotor4T::kTipo, TTurboGrupo::kTipo,
                        TSensor::kTipo, TControlador::kTipo});
        return Instantanea(desk);
    }();
    return red;
}

// Selects exactly the elements of the desk that come before the nth in its order (primeros)
// or the others.
void Seleccionar(TfrmDesk& desk, std::size_t n, bool primeros)
{
    const std::vector<TObjeto*> objetos = desk.Objetos();
    for (std::size_t i = 0; i < objetos.size(); ++i)
        objetos[i]->AsignarSeleccionado((i < n) == primeros);
}

// The first n elements of the desk written as a project stream, as a library object of them
// would be: the elements after them are left out.
std::vector<std::uint8_t> Primeros(TfrmDesk& desk, std::size_t n)
{
    Seleccionar(desk, n, true);
    MemoryStream s;
    TFormatoProyecto(desk).Escribir(s, false, 1, 1);
    return s.Bytes();
}

// What a paste left, where the harness can tell it from the bytes: a copy refused (no step
// saved) adds nothing; one taken adds each of its records, of a kind a record may carry, and
// besides them at most the undefined nodes that pasted pipes take for ends the copy left out,
// each holding one pasted pipe. (The step saved after the paste renumbers every key, so the
// records are told from those ends by their count only.)
void ComprobarPegado(TfrmDesk& desk, std::size_t antes, std::size_t pasos, const std::uint8_t* datos, std::size_t tamano)
{
    const std::vector<TObjeto*> objetos = desk.Objetos();
    if (desk.PilaDeshacer.size() == pasos) {
        Comprobar(objetos.size() == antes, kHarness, "a refused copy added elements");
        return;
    }
    std::int32_t numero = -1;
    if (tamano >= sizeof numero)
        std::memcpy(&numero, datos, sizeof numero);
    Comprobar(numero >= 0 && objetos.size() >= antes + static_cast<std::size_t>(numero), kHarness,
              "a paste without a box added fewer elements than the copy's count");
    const auto pegados = objetos.begin() + static_cast<std::ptrdiff_t>(antes);
    std::size_t extremosPosibles = 0;
    for (auto it = pegados; it != objetos.end(); ++it) {
        const TObjeto* o = *it;
        Comprobar(GrupoStream(o->TipoObjeto) != TGrupoStream::Ninguno, kHarness,
                  "a paste without a box added an element of a kind no record carries");
        const auto* nodo = dynamic_cast<const TNodoSimple*>(o);
        if (nodo && nodo->TipoObjeto == CodigoTipo::NodoIndefinido && nodo->Tubos().size() == 1 &&
            std::find(pegados, objetos.end(), static_cast<TObjeto*>(nodo->Tubos()[0])) != objetos.end())
            ++extremosPosibles;
    }
    Comprobar(objetos.size() - antes - static_cast<std::size_t>(numero) <= extremosPosibles, kHarness,
              "a paste without a box added elements that are neither its records nor new ends of its pipes");
}

} // namespace

void PrepararPegarObjeto()
{
    EntornoDesk entorno;
    Red(*entorno.Desk());
}

int PegarObjeto(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    const std::vector<std::uint8_t>& red = Red(*desk);
    entorno.Vaciar();

    QTemporaryDir carpeta;
    const std::string objeto = PathFromQ(carpeta.path()) + "/objeto.PCS";
    SaveFile(objeto, datos, tamano, Durability::WorkingFile);
    const std::string copia = entorno.Principal()->FicheroCopyPaste;
    Comprobar(!copia.empty(), kHarness, "the program has no copy-and-paste file");
    SaveFile(copia, datos, tamano, Durability::WorkingFile);
    desk->DesplazamientoPegadoX = desk->DesplazamientoPegadoY = 0;

    // The desk: the network and the object pasted once, so that the next copies meet
    // elements of their own kinds and ids; then saved and opened again (its first undo
    // snapshot), so that the desk's order is its stream's and each snapshot below can be
    // compared byte for byte with this one.
    MemoryStream abierto(red);
    desk->LeerDatosPCS(abierto, 1, 1, false, false);
    const std::size_t enRed = desk->Objetos().size();
    const std::size_t pasos = desk->PilaDeshacer.size();
    desk->mnuPegarClick();
    ComprobarPegado(*desk, enRed, pasos, datos, tamano);
    // Bytes that give no element give none the next times either.
    if (desk->Objetos().size() == enRed)
        return 0;
    MemoryStream guardado(Instantanea(*desk));
    entorno.Vaciar();
    desk->LeerDatosPCS(guardado, 1, 1, false, false);
    desk->GuardarDeshacer("");
    const std::vector<std::uint8_t> antes = Instantanea(*desk);
    const std::size_t n = desk->Objetos().size();
    const std::vector<std::uint8_t> estaban = Primeros(*desk, n);

    // Pasted again, then dropped from the library's tree at a point of the desk: what was on
    // the desk is still there, first in the desk's order, and as it was.
    desk->mnuPegarClick();
    ObjetoArrastrado arrastrado(objeto);
    desk->imgFondoDragDrop(&arrastrado, 700, 500);
    Comprobar(desk->Objetos().size() >= n, kHarness, "an element of the desk went");
    Comprobar(Primeros(*desk, n) == estaban, kHarness, "an element of the desk changed");
    // Elements of the desk destroyed in turn: no pasted element keeps a link to one that went.
    BorrarPrimeros(*desk, 2);

    // Undoing the drop and the paste gives the desk back as it was (the undo goes by the
    // snapshots, whatever the desk holds now).
    desk->mnuDeshacerClick();
    desk->mnuDeshacerClick();
    Comprobar(Instantanea(*desk) == antes, kHarness, "undoing the paste and the drop did not give the desk back");

    // Pasted, and everything the paste added deleted (the copy and what it made on the way,
    // such as the ends of a pipe whose nodes were not in the object): the desk is as it was.
    desk->mnuPegarClick();
    Seleccionar(*desk, n, false);
    desk->mnuBorrarClick();
    Comprobar(Instantanea(*desk) == antes, kHarness, "deleting the pasted copy did not give the desk back");
    return 0;
}

} // namespace fuzz
