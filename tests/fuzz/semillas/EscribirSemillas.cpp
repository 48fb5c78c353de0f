// Writes the seeds of the fuzzing corpus that the program itself makes: for every element kind
// registered in the type-code table, a project holding one element of the kind
// (proyecto-tipoN.PCS) and its record alone behind its type code (registro-tipoN), and a
// project of two nodes joined by a pipe (proyecto-tubo.PCS). Run it after a kind joins:
//   build/bin/fuzz_semillas tests/data/corpus
// The larger network seed and the inputs that once failed are kept in the corpus as they are.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "Entorno.h"
#include "model/FormatoProyecto.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Stream.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace {

bool Guardar(const QDir& carpeta, const QString& nombre, const std::vector<std::uint8_t>& bytes)
{
    QFile f(carpeta.filePath(nombre));
    return f.open(QIODevice::WriteOnly) &&
           f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

std::vector<std::uint8_t> Escribir(TfrmDesk* desk)
{
    MemoryStream s;
    TFormatoProyecto(*desk).Escribir(s, true, 1, 1);
    return s.Bytes();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    fuzz::EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    bool bien = true;
    for (std::int16_t codigo = 0; codigo <= 58; ++codigo) {
        const stTipoObjeto* fila = BuscarTipoObjeto(codigo);
        if (!fila || fila->Genero != TGeneroCodigo::Elemento || !fila->FabricaNuevo)
            continue;
        entorno.Vaciar();
        if (!CrearObjetoPorTipo(desk, codigo, 300, 300))
            continue;
        const std::vector<std::uint8_t> proyecto = Escribir(desk);
        const QString n = QString::number(codigo);
        bien = Guardar(carpeta, "proyecto-tipo" + n + ".PCS", proyecto) && bien;
        MemoryStream registro;
        for (TObjeto* o : desk->Objetos())
            if (o->TipoObjeto == codigo) {
                o->Guardar(registro);
                break;
            }
        bien = Guardar(carpeta, "registro-tipo" + n, registro.Bytes()) && bien;
    }
    entorno.Vaciar();
    auto* atmosfera = new TNodoSimple(desk, 200, 200, 10);
    auto* rama = new TNodoSimple(desk, 400, 200, 1);
    new TTubo(desk, 0, 0, atmosfera, rama);
    bien = Guardar(carpeta, "proyecto-tubo.PCS", Escribir(desk)) && bien;
    return bien ? 0 : 1;
}
