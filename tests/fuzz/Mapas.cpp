#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entorno.h"
#include "Entradas.h"
#include "model/Compresor.h"
#include "model/Desk.h"
#include "model/FilasLimitadas.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "model/TiposObjeto.h"
#include "model/Turbina.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "shell/FrmDesk.h"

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

// What a map read without a box holds lies within the ranges of the rows its element gives it
// (the rows labelled by etiquetas), and those rows bound each other as they must.
void ComprobarRangos(const stFilasLimitadas& filas, std::initializer_list<int> etiquetas, const char* nombre)
{
    for (const stFilaLimitada& f : filas.Filas)
        if (!f.SoloEnDialogo && std::find(etiquetas.begin(), etiquetas.end(), f.Etiqueta) != etiquetas.end())
            Comprobar(!f.Refusada(), nombre, "a file taken without a box holds a value its range forbids");
    Comprobar(filas.RelacionesRotas().empty(), nombre, "a file taken without a box breaks the bounds of its rows");
}

// The file read into a map holding data: refused, the map is as it was; taken, the map's record
// written and read back gives the same record, the map's file written and read back gives the
// same record and the same text.
template <class Mapa, class Rangos>
void Probar(const std::string& fichero, Mapa mapa, const char* nombre, Rangos rangos)
{
    const std::vector<std::uint8_t> antes = Registro(mapa);
    if (!mapa.LeerFichero(fichero)) {
        Comprobar(Registro(mapa) == antes, nombre, "a refused file changed the map");
        return;
    }
    rangos(mapa);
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

    // The elements the maps belong to, which name the rows of their maps and their ranges.
    auto* elemento = dynamic_cast<TCompresor*>(CrearObjetoPorTipo(entorno.Desk(), TCompresor::kTipo, 100, 100));
    auto* turbina = dynamic_cast<TTurbina*>(CrearObjetoPorTipo(entorno.Desk(), TTurbina::kTipo, 300, 100));
    if (!elemento || !turbina) {
        std::fprintf(stderr, "map file: the elements of the maps cannot be made\n");
        std::abort();
    }
    const std::initializer_list<int> filasCompresor = {13204, 13205, 13206, 13207, 13208, 13209, 13210, 13211,
                                                       13220, 13221, 13222, 13223, 13224, 13225, 13249, 13250};

    TMapaCompresor compresor;
    compresor.IniciarMapa(1.0f, 25.0f, 1000.0f, 3000.0f, 1000.0f, 0.0f, 0.3f, 0.1f);
    compresor.Curvas.front()->PuntosRendimiento = {{0.1f, 0.7f}};
    Probar(fichero, std::move(compresor), "compressor", [&](const TMapaCompresor& m) {
        elemento->TipoMapa = 0;
        *elemento->Mapa = m;
        ComprobarRangos(elemento->FilasLimitadas(), filasCompresor, "compressor");
    });

    TMapaCompresorTabla tabla;
    tabla.AsignarCondicionesReferencia(1.0f, 25.0f);
    tabla.AnadirFila(1000.0f, 0.1f, 1.5f, 0.7f);
    Probar(fichero, std::move(tabla), "compressor table", [&](const TMapaCompresorTabla& m) {
        elemento->TipoMapa = 1;
        *elemento->Mapa = TMapaCompresor();
        *elemento->MapaTabla = m;
        ComprobarRangos(elemento->FilasLimitadas(), filasCompresor, "compressor table");
    });

    TMapaTurbina mapaTurbina;
    mapaTurbina.CrearCurvas(1);
    mapaTurbina.Curvas.front()->PosicionRack = 3;
    mapaTurbina.Curvas.front()->Puntos = {{100.0f, 1.5f, 0.2f, 0.6f}};
    Probar(fichero, std::move(mapaTurbina), "turbine", [&](const TMapaTurbina& m) {
        turbina->Tipo = 2;
        *turbina->Mapa = m;
        ComprobarRangos(turbina->FilasLimitadas(), {3133, 3134, 3135, 3136, 3137, 3138}, "turbine");
    });
    return 0;
}

} // namespace fuzz
