// The monitored result file's reader on its own: whole lines only while the file is written,
// bounded turns, the longest line, and a file written again in place.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Curva.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "runs/LectorResMonitorizados.h"
#include "viewers/TablaResultados.h"

namespace {

using Puntos = std::vector<std::pair<float, float>>;

Puntos PuntosDe(const TCurva& c)
{
    Puntos p;
    for (int i = 0; i < c.ContarPuntos(); ++i)
        p.emplace_back(c.ObtenerX()[std::size_t(i)], c.ObtenerY()[std::size_t(i)]);
    return p;
}

// A reading of the whole text made here, apart from the reader: its lines that a line break
// ends (and its last line too when cerrado), the header and the "*" line left out, each row's
// columns x and y (counted from 1) as C reads them.
Puntos LecturaEntera(const std::string& texto, int x, int y, bool cerrado)
{
    QList<QByteArray> lineas = QByteArray::fromStdString(texto).split('\n');
    if (!cerrado)
        lineas.removeLast();
    Puntos p;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QByteArray linea = lineas[i].trimmed();
        if (i == 1 && linea == "*")
            continue;
        const QList<QByteArray> palabras = linea.simplified().split(' ');
        p.emplace_back(palabras.value(x - 1).toFloat(), palabras.value(y - 1).toFloat());
    }
    return p;
}

// Rows i = 0 to n-1 holding the time i/100 and the values 5000 + i and -i, each behind a line
// break, as the solver writes them.
std::string Filas(int desde, int hasta)
{
    std::string texto;
    for (int i = desde; i < hasta; ++i)
        texto += "\n" + std::to_string(i / 100.0) + " " + std::to_string(5000 + i) + " " + std::to_string(-i);
    return texto;
}

class LectorResMonitorizadosTest : public ::testing::Test {
protected:
    void Escribir(const std::string& texto, QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Truncate)
    {
        QFile f(QString::fromStdString(fichero));
        ASSERT_TRUE(f.open(modo));
        ASSERT_EQ(f.write(texto.data(), qint64(texto.size())), qint64(texto.size()));
    }
    TCurva* Curva(int x, int y)
    {
        curvas.push_back(std::make_unique<TCurva>());
        curvas.back()->ColumnaX = x;
        curvas.back()->ColumnaY = y;
        return curvas.back().get();
    }
    std::vector<TCurva*> Todas() const
    {
        std::vector<TCurva*> p;
        for (const auto& c : curvas)
            p.push_back(c.get());
        return p;
    }

    QTemporaryDir dir;
    std::string fichero = dir.filePath("casoMED.DAT").toStdString();
    std::vector<std::unique_ptr<TCurva>> curvas;
    TLectorResMonitorizados lector;
};

} // namespace

// The header is the first line once a line break ends it, or whole once no one writes the file.
TEST_F(LectorResMonitorizadosTest, HeaderWaitsForItsLineBreakWhileTheFileIsWritten)
{
    using V = std::vector<std::string>;
    const struct {
        std::string texto;
        bool cerrado;
        std::optional<V> columnas;
    } casos[] = {
        {"TIME P", false, std::nullopt},
        {"TIME P", true, V{"TIME", "P"}},
        {"TIME P1\r", false, std::nullopt},
        {"TIME P1\r\n*", false, V{"TIME", "P1"}},
        {"", true, V{}},
    };
    for (const auto& c : casos) {
        Escribir(c.texto);
        EXPECT_EQ(TLectorResMonitorizados::LeerCabecera(fichero, c.cerrado), c.columnas) << c.texto;
    }
}

// However a turn is bounded, the turns give the curves what one whole reading gives; each turn
// reads at most its bytes and appends at most its points, unless one line alone is more.
TEST_F(LectorResMonitorizadosTest, TurnsAreBoundedAndGiveWhatAWholeReadingGives)
{
    const std::string largo = "\n0.5" + std::string(3000, ' ') + "7 1";
    const struct {
        const char* que;
        std::string texto;
        std::size_t bytes, puntos;
        int curvas;
        int turnosMinimos;
    } casos[] = {
        {"bytes", "TIME P1 P2\n*" + Filas(0, 2000), 4096, 1000000, 2, 9},
        {"points", "TIME P1 P2\n*" + Filas(0, 2000), std::size_t(1) << 20, 100, 2, 40},
        {"a line longer than a turn", "TIME P1 P2\n*" + Filas(0, 5) + largo + Filas(5, 10), 100, 1000000, 1, 3},
        {"one point a turn", "TIME P1 P2\n*" + Filas(0, 30), 4096, 1, 3, 30},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        curvas.clear();
        lector = TLectorResMonitorizados();
        lector.AsignarLimites(c.bytes, c.puntos);
        for (int i = 0; i < c.curvas; ++i)
            Curva(1, 2 + i % 2);
        Escribir(c.texto);
        int turnos = 0;
        std::size_t puntosAntes = 0;
        do {
            ASSERT_LT(turnos, 100000);
            lector.Actualizar(fichero, Todas(), true);
            ++turnos;
            std::size_t puntos = 0;
            for (const auto& curva : curvas)
                puntos += std::size_t(curva->ContarPuntos());
            const bool unaLinea = puntos - puntosAntes <= std::size_t(c.curvas);
            EXPECT_TRUE(lector.BytesLeidos() <= c.bytes || unaLinea) << "turn " << turnos;
            EXPECT_TRUE(puntos - puntosAntes <= c.puntos || unaLinea) << "turn " << turnos;
            puntosAntes = puntos;
        } while (lector.QuedaPorLeer());
        EXPECT_GE(turnos, c.turnosMinimos);
        for (const auto& curva : curvas)
            EXPECT_EQ(PuntosDe(*curva), LecturaEntera(c.texto, curva->ColumnaX, curva->ColumnaY, true));
    }
}

// A line may be as long as kMaxLectura bytes; one that goes on beyond is refused, naming it,
// whether it is the header or a row.
TEST_F(LectorResMonitorizadosTest, ALineLongerThanTheLongestIsRefused)
{
    const std::size_t maximo = TLectorResMonitorizados::kMaxLectura;
    // A row of two values with as many blanks between them as make it n bytes long.
    const auto fila = [](std::size_t n) { return "1" + std::string(n - 2, ' ') + "2"; };
    const struct {
        const char* que;
        std::string texto;
        std::string error;  // "" when it is read
    } casos[] = {
        {"the longest row", "A B\n*\n" + fila(maximo - 1) + "\n3 4\n", ""},
        {"a longer row", "A B\n*\n" + fila(maximo + 1) + "\n3 4\n", "Line 3 of"},
        {"a longer row the solver is still writing", "A B\n*\n" + fila(maximo + 1), "Line 3 of"},
        {"a longer header", std::string(maximo + 1, 'A') + "\n*\n1 2\n", "Line 1 of"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        curvas.clear();
        lector = TLectorResMonitorizados();
        Curva(1, 2);
        Escribir(c.texto);
        std::string error;
        try {
            if (c.error == "Line 1 of")
                TLectorResMonitorizados::LeerCabecera(fichero, false);
            do
                lector.Actualizar(fichero, Todas(), false);
            while (lector.QuedaPorLeer());
        } catch (const platform::Exception& e) {
            error = platform::TextWithPlainPaths(e.Message());
        }
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
        if (c.error.empty())
            EXPECT_EQ(PuntosDe(*curvas[0]), (Puntos{{1, 2}, {3, 4}}));
        else
            EXPECT_NE(error.find(" is longer than 16 MB"), std::string::npos) << error;
    }
}

// A file written again in place, its size the same, that changed only in the first block
// already read, or only in the last, or another file put in its place that changed only in the
// middle, is read again from its start: its rows are numbered as a whole reading numbers them.
// (Here two rows become one: a line break turns into a blank.)
TEST_F(LectorResMonitorizadosTest, RewriteInTheFirstOrLastBlockReadIsReadAgain)
{
    const std::string antes = "TIME P1 P2\n*" + Filas(0, 1000) + "\n";
    ASSERT_GT(antes.size(), 3 * TLectorResMonitorizados::kBloqueComprobado);
    const struct {
        const char* que;
        std::size_t salto;  // the line break that turns into a blank
        bool otroFichero;
    } casos[] = {
        {"first block", antes.find('\n', 100), false},
        {"last block", antes.rfind('\n', antes.size() - 100), false},
        {"another file, the middle", antes.find('\n', antes.size() / 2), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        curvas.clear();
        lector = TLectorResMonitorizados();
        TCurva* curva = Curva(1, 2);
        Escribir(antes);
        lector.Actualizar(fichero, Todas(), false);
        ASSERT_FALSE(lector.QuedaPorLeer());
        ASSERT_EQ(PuntosDe(*curva), LecturaEntera(antes, 1, 2, false));
        std::string despues = antes;
        despues[c.salto] = ' ';
        if (c.otroFichero) {
            const QString otro = dir.filePath("otro");
            QFile f(otro);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(despues.data(), qint64(despues.size()));
            f.close();
            ASSERT_EQ(std::rename(otro.toLocal8Bit().constData(), fichero.c_str()), 0);
        } else {
            Escribir(despues, QIODevice::ReadWrite);
        }
        // The solver goes on writing rows.
        Escribir(Filas(1000, 1010).substr(1) + "\n", QIODevice::Append);
        despues += Filas(1000, 1010).substr(1) + "\n";
        // What a whole reading gives: the points had so far, then the rows of the file after them.
        const Puntos entera = LecturaEntera(despues, 1, 2, false);
        Puntos esperados = PuntosDe(*curva);
        esperados.insert(esperados.end(), entera.begin() + std::ptrdiff_t(esperados.size()), entera.end());
        lector.Actualizar(fichero, Todas(), false);
        EXPECT_EQ(PuntosDe(*curva), esperados);
        EXPECT_EQ(lector.BytesLeidos(), despues.size()) << "read again from its start";
    }
}

// A row at fault ends every curve's points at the row before it, a curve added late and one
// that could take the row included, however the turns are bounded: all hold the same rows.
TEST_F(LectorResMonitorizadosTest, ARowAtFaultEndsEveryCurveAtTheRowBeforeIt)
{
    const std::string antes = "TIME P1 P2\n*" + Filas(0, 300) + "\n";
    const std::string texto = antes + "3 5300" + Filas(301, 400) + "\n";
    for (const std::size_t bytes : {std::size_t(1) << 20, std::size_t(1000)}) {
        SCOPED_TRACE(bytes);
        curvas.clear();
        lector = TLectorResMonitorizados();
        lector.AsignarLimites(bytes, 1000000);
        Curva(1, 2);
        Escribir(antes);
        do
            lector.Actualizar(fichero, Todas(), false);
        while (lector.QuedaPorLeer());
        ASSERT_EQ(curvas[0]->ContarPuntos(), 300);
        Curva(1, 3);
        Curva(3, 2);
        Escribir(texto);
        std::string error;
        try {
            do
                lector.Actualizar(fichero, Todas(), true);
            while (lector.QuedaPorLeer());
        } catch (const platform::Exception& e) {
            error = platform::TextWithPlainPaths(e.Message());
        }
        EXPECT_EQ(error, "Line 303 of \"" + fichero + "\": " + MotivoFilaDistinta(2, 3));
        for (const auto& c : curvas)
            EXPECT_EQ(PuntosDe(*c), LecturaEntera(antes, c->ColumnaX, c->ColumnaY, false));
    }
}
