#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entorno.h"
#include "Entradas.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace fuzz {

namespace {

// A broken promise of a map stops the harness as a crash would, with what went wrong.
void Comprobar(bool cierto, const char* mapa, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "%s map file: %s\n", mapa, que);
        std::abort();
    }
}

template <class Mapa>
std::vector<std::uint8_t> Registro(const Mapa& mapa)
{
    MemoryStream s;
    mapa.Escribir(s);
    return s.Bytes();
}

// The file read into a map holding data: refused, the map is as it was; taken, the map's record
// written and read back gives the same record, the map's file written and read back gives the
// same record and the same text.
template <class Mapa>
void Probar(const std::string& fichero, Mapa mapa, const char* nombre)
{
    const std::vector<std::uint8_t> antes = Registro(mapa);
    if (!mapa.LeerFichero(fichero)) {
        Comprobar(Registro(mapa) == antes, nombre, "a refused file changed the map");
        return;
    }
    const std::vector<std::uint8_t> registro = Registro(mapa);
    MemoryStream s(registro);
    Mapa deRegistro;
    try {
        deRegistro.Leer(s);
    } catch (const std::exception&) {
        Comprobar(false, nombre, "the record of a map read from a file cannot be read");
    }
    Comprobar(Registro(deRegistro) == registro, nombre, "record written and read back differs");
    const std::string texto = mapa.TextoFichero();
    const std::string escrito = fichero + ".escrito";
    Comprobar(mapa.EscribirFichero(escrito), nombre, "its own file cannot be written");
    Mapa deFichero;
    Comprobar(deFichero.LeerFichero(escrito), nombre, "its own file is refused");
    Comprobar(Registro(deFichero) == registro, nombre, "file written and read back differs");
    Comprobar(deFichero.TextoFichero() == texto, nombre, "write, read, write differ");
}

} // namespace

int Mapas(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;  // the quiet UI driver answers the maps' error boxes
    static QTemporaryDir carpeta;
    const std::string fichero = PathFromQ(carpeta.filePath(QStringLiteral("mapa.map")));
    SaveFile(fichero, datos, tamano, Durability::WorkingFile);

    TMapaCompresor compresor;
    compresor.IniciarMapa(1.0f, 25.0f, 1000.0f, 3000.0f, 1000.0f, 0.0f, 0.3f, 0.1f);
    compresor.Curvas.front()->PuntosRendimiento = {{0.1f, 0.7f}};
    Probar(fichero, std::move(compresor), "compressor");

    TMapaCompresorTabla tabla;
    tabla.AsignarCondicionesReferencia(1.0f, 25.0f);
    tabla.AnadirFila(1000.0f, 0.1f, 1.5f, 0.7f);
    Probar(fichero, std::move(tabla), "compressor table");

    TMapaTurbina turbina;
    turbina.CrearCurvas(1);
    turbina.Curvas.front()->PosicionRack = 3;
    turbina.Curvas.front()->Puntos = {{100.0f, 1.5f, 0.2f, 0.6f}};
    Probar(fichero, std::move(turbina), "turbine");
    return 0;
}

} // namespace fuzz
