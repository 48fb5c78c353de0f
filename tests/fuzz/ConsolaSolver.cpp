#include <QBuffer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Entorno.h"
#include "Entradas.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "solver console: %s\n", que);
        std::abort();
    }
}

} // namespace

int ConsolaSolver(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano < 1)
        return 0;
    EntornoDesk entorno;
    // The first byte: whether the run has an output file; the rest is the console's bytes,
    // arriving in pieces that each end after a byte of value 1.
    const bool conSalida = datos[0] & 1;
    const std::string consola(reinterpret_cast<const char*>(datos + 1), tamano - 1);
    QTemporaryDir carpeta;
    const std::string salida = conSalida ? carpeta.filePath("salida.txt").toStdString() : std::string();
    std::string exe = "/nonexistent/solver";
    TfrmControlEjecuciones ventana(nullptr, &exe);
    ventana.AddEjecucion(exe, carpeta.filePath("c.VETRA").toStdString(), salida);
    // The run's console shows in the window's memo when its row is selected; laying out a long
    // text there is the text widget's own work and slow, so only a short console goes there.
    const bool enVentana = consola.size() <= 8192;
    if (enVentana)
        ventana.Seleccionar(0);
    TGestorCalculo* g = ventana.Gestor(0);

    std::vector<std::string> esperado;
    std::string todo;
    std::size_t desde = 0;
    // Each write of the output file is made safe on the disk: a few pieces are enough.
    const int piezas = conSalida ? 4 : 16;
    for (int pieza = 0; desde < consola.size() && pieza < piezas; ++pieza) {
        std::size_t hasta = consola.find('\x01', desde);
        hasta = hasta == std::string::npos ? consola.size() : hasta + 1;
        QByteArray bytes(consola.data() + desde, qsizetype(hasta - desde));
        desde = hasta;
        // Each read of at most 4000 bytes is one entry, its text ending at its first zero byte.
        for (qsizetype i = 0; i < bytes.size(); i += 4000) {
            const QByteArray trozo = bytes.mid(i, 4000);
            esperado.emplace_back(trozo.constData(), strnlen(trozo.constData(), std::size_t(trozo.size())));
            todo += esperado.back();
        }
        QBuffer origen(&bytes);
        origen.open(QIODevice::ReadOnly);
        for (int vuelta = 0; origen.bytesAvailable() > 0 && vuelta < 1000; ++vuelta)
            g->LeerSalidaConsola(origen);
        Comprobar(origen.bytesAvailable() == 0, "the drain left bytes behind");
    }
    Comprobar(g->SalidaConsola() == esperado, "the console's entries differ from the chunks read");
    if (conSalida && !esperado.empty()) {
        QFile f(carpeta.filePath("salida.txt"));
        Comprobar(f.open(QIODevice::ReadOnly), "the output file was not written");
        Comprobar(f.readAll().toStdString() == todo, "the output file differs from the console");
    }
    // The memo shows the text as its document holds it (line ends and some blanks change), never
    // more than the console holds.
    if (enVentana)
        Comprobar(ventana.mmSalidaEjec->toPlainText().size() <= qsizetype(todo.size()),
                  "the window shows more than the console holds");
    return 0;
}

} // namespace fuzz
