#include <QBuffer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Entorno.h"
#include "Entradas.h"
#include "runs/FrmControlEjecuciones.h"
#include "platform/ForeignText.h"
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
    // Only the first write of the output file is made safe on the disk; the rest are appended.
    const int piezas = 16;
    for (int pieza = 0; desde < consola.size() && pieza < piezas; ++pieza) {
        std::size_t hasta = consola.find('\x01', desde);
        hasta = hasta == std::string::npos ? consola.size() : hasta + 1;
        QByteArray bytes(consola.data() + desde, qsizetype(hasta - desde));
        desde = hasta;
        // Each read of at most 4000 bytes is one entry, every byte of it kept, zero bytes too.
        for (qsizetype i = 0; i < bytes.size(); i += 4000) {
            const QByteArray trozo = bytes.mid(i, 4000);
            esperado.emplace_back(trozo.constData(), std::size_t(trozo.size()));
            todo += esperado.back();
        }
        QBuffer origen(&bytes);
        origen.open(QIODevice::ReadOnly);
        for (int vuelta = 0; origen.bytesAvailable() > 0 && vuelta < 1000; ++vuelta)
            g->LeerSalidaConsola(origen);
        Comprobar(origen.bytesAvailable() == 0, "the drain left bytes behind");
    }
    // The run keeps the last chunks read, as read: all of them, or enough that one more would
    // pass the bounds of lines or bytes.
    const auto& kept = g->SalidaConsola();
    Comprobar(kept.size() <= esperado.size() && (kept.empty() == esperado.empty()) &&
                  std::equal(kept.begin(), kept.end(), esperado.end() - std::ptrdiff_t(kept.size())),
              "the console's entries are not the last chunks read");
    std::string guardado;
    for (const std::string& t : kept)
        guardado += t;
    const auto lineas = [](const std::string& t) { return std::size_t(std::count(t.begin(), t.end(), '\n')); };
    Comprobar(guardado.size() <= TGestorCalculo::kBytesConsola || kept.size() == 1, "the console keeps too many bytes");
    if (kept.size() < esperado.size()) {
        const std::string& anterior = esperado[esperado.size() - kept.size() - 1];
        Comprobar(lineas(guardado) >= TGestorCalculo::kLineasConsola ||
                      guardado.size() + anterior.size() > TGestorCalculo::kBytesConsola,
                  "the console dropped a chunk it had room for");
    }
    if (conSalida && !esperado.empty()) {
        QFile f(carpeta.filePath("salida.txt"));
        Comprobar(f.open(QIODevice::ReadOnly), "the output file was not written");
        Comprobar(f.readAll().toStdString() == todo, "the output file differs from the console");
    }
    // Valid UTF-8 shows as UTF-8.
    const QString mostrado = platform::Utf8OrLatin1(guardado);
    if (QString::fromUtf8(guardado.data(), qsizetype(guardado.size())).toUtf8().toStdString() == guardado)
        Comprobar(mostrado == QString::fromUtf8(guardado.data(), qsizetype(guardado.size())),
                  "valid UTF-8 does not show as UTF-8");
    Comprobar(mostrado.size() <= qsizetype(guardado.size()), "more characters than bytes");
    // The pane shows the kept text as a text pane shows it put there at once (line ends and
    // some blanks change there), a line longer than kAnchoConsola characters on several.
    if (enVentana) {
        g->MostrarConsola();
        QString partido;
        int columna = 0;
        for (const QChar leido : mostrado) {
            // A zero byte shows as the replacement character.
            const QChar c = leido.isNull() ? QChar(QChar::ReplacementCharacter) : leido;
            const bool salto = c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
                               c == QChar::ParagraphSeparator;
            if (!salto && columna >= TGestorCalculo::kAnchoConsola && !c.isLowSurrogate()) {
                partido += QLatin1Char('\n');
                columna = 0;
            }
            partido += c;
            columna = salto ? 0 : columna + 1;
        }
        QPlainTextEdit igual;
        igual.setMaximumBlockCount(ventana.mmSalidaEjec->maximumBlockCount());
        igual.insertPlainText(partido);
        Comprobar(ventana.mmSalidaEjec->toPlainText() == igual.toPlainText(), "the pane differs from the console");
    }
    return 0;
}

} // namespace fuzz
