// The frame of the case writer: the check, the blocks in file order into memory, the
// write-time warnings, and the one atomic save at the end.
#include "casefile/GestorEscrituraFicheros.h"

#include <stdexcept>

#include "casefile/BloquesCaso.h"
#include "casefile/ValidacionCaso.h"
#include "model/Desk.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

using namespace platform;
using namespace bloquescaso;

namespace {

// What the room for the text allows: an element rarely writes more than this, its coordinates
// and result requests included (120 bytes on average in a plain network).
constexpr std::size_t kBytesPorElemento = 256;
constexpr std::size_t kBytesFijos = 1 << 16;

struct stBloque {
    const char* Apertura;
    const char* Cierre;
    void (*Escribir)(stContextoEscritura&);
};

// The blocks in file order with their tag lines; an empty line follows the close of blocks V,
// VI, IX, X and XI. The coordinates' end lines come after the write-time warnings.
constexpr stBloque kBloques[] = {
    {"<BLOQUE_0 id='NUMERO VERSION'>\n", "</BLOQUE_0>\n", Bloque0Version},
    {"<BLOQUE_I id='DATOS DE LA EJECUCION'>\n", "</BLOQUE_I>\n", BloqueIEjecucion},
    {"<BLOQUE_II id='COMPOSICION ATMOSFERICA'>\n", "</BLOQUE_II>\n", BloqueIIAtmosfera},
    {"<BLOQUE_III id='DATOS MOTOR'>\n", "</BLOQUE_III>\n", BloqueIIIMotor},
    {"<BLOQUE_IV id='TUBOS'>\n", "</BLOQUE_IV>\n", BloqueIVTubos},
    {"<BLOQUE_V id='VALVULAS Y UNIONES'>\n", "</BLOQUE_V>\n\n", BloqueVValvulasUniones},
    {"<BLOQUE_VI id='DEPOSITOS'>\n", "</BLOQUE_VI>\n\n", BloqueVIDepositos},
    {"<BLOQUE_VII id='TURBOCOMPRESOR'>\n", "</BLOQUE_VII>\n", BloqueVIITurbocompresor},
    {"<BLOQUE_VIII id='NODOS'>\n", "</BLOQUE_VIII>\n", BloqueVIIINodos},
    {"<BLOQUE_IX id='TURBOGRUPO'>\n", "</BLOQUE_IX>\n\n", BloqueIXTurboGrupo},
    {"<BLOQUE_S id='SENSORES'>\n", "</BLOQUE_S>\n", BloqueSSensores},
    {"<BLOQUE_C id='CONTROLADORES'>\n", "</BLOQUE_C>\n", BloqueCControladores},
    {nullptr, nullptr, InformeActuadores},  // report lines only, nothing in the file
    {"<BLOQUE_X id='RESULTADOS MEDIOS'>\n", "</BLOQUE_X>\n\n", BloqueXResultadosMedios},
    {"<BLOQUE_XI id='RESULTADOS INSTANTANEOS'>\n", "</BLOQUE_XI>\n\n", BloqueXIResultadosInstantaneos},
    {"<BLOQUE_XII id='RESULTADOS ESPACIO-TEMPORALES'>\n", "</BLOQUE_XII>\n", BloqueXIIResultadosET},
    {"<BLOQUE_XIII id='RELACION COMPRESOR - CONDICION DE CONTORNO'>\n", "</BLOQUE_XIII>\n",
     BloqueXIIIRelacionCompresor},
    {"<BLOQUE_XIV id='VARIABLES ACCESO A CALCULOS EXTERNOS'>\n", nullptr, BloqueXIVCalculosExternos},
    {nullptr, "</BLOQUE_XIV>\n", OfrecerInformeSensores},  // the offer comes before XIV's close
    {"<BLOQUE_XV id='TEXTO ADICIONAL'>\n", "</BLOQUE_XV>\n", BloqueXVTextoAdicional},
    {"<COORDENADAS>\n", nullptr, Coordenadas},
};

// The caption of a list of the check or the writer: "Error exporting archive data" when the
// file is refused, "Warnings exporting archive data" when it is written all the same.
constexpr int kTituloErrores = 6300;
constexpr int kTituloAvisos = 31100;

// The warnings raised while writing, headed by 13410 and an empty line, under the warnings'
// caption and the file's name: the file is written.
stMensajesCaso AvisosEscritura(stContextoEscritura& c)
{
    if (c.Errores.empty())
        return {};
    c.Errores.insert(c.Errores.begin(), {LoadStr(13410), std::string()});
    return {LoadStr(kTituloAvisos) + " " + PathForMessage(ExtractFileName(c.Path)), std::move(c.Errores)};
}

} // namespace

stMensajesCaso TGestorEscrituraFicheros::Comprobar()
{
    resultado_ = validacion_.Validar();
    comprobado_ = true;
    return {LoadStr(resultado_.HayErrores() ? kTituloErrores : kTituloAvisos), resultado_.Mensajes()};
}

stMensajesCaso TGestorEscrituraFicheros::Componer(const std::string& path)
{
    // Only a network that passed its check is written.
    if (!comprobado_ || HayErrores())
        throw std::logic_error("the case file is built from a checked network only");
    stContextoEscritura c(desk_, validacion_.Recogida(), path);
    // Room for the whole file at once: a network's file grows by a reallocation and a copy
    // of all written so far each time the text outgrows its room, and every one touches fresh
    // memory. Room not written to is never touched.
    c.Texto.reserve(kBytesFijos + kBytesPorElemento * c.R.Objetos.size());
    c.Escribir("<?xml version=\"1.0\" encoding='iso-8859-1' ?>\n");
    c.Escribir("<VETRA>\n");
    for (const stBloque& bloque : kBloques) {
        if (bloque.Apertura)
            c.Escribir(bloque.Apertura);
        bloque.Escribir(c);
        if (bloque.Cierre)
            c.Escribir(bloque.Cierre);
    }
    stMensajesCaso avisos = AvisosEscritura(c);
    c.Escribir("\n</COORDENADAS>\n</VETRA>\n");
    path_ = path;
    texto_ = std::move(c.Texto);
    compuesto_ = true;
    return avisos;
}

void TGestorEscrituraFicheros::Guardar() const
{
    if (!compuesto_)
        throw std::logic_error("the case file is saved once it is built");
    SaveFile(path_, texto_.data(), texto_.size());
}
