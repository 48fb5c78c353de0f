// Every input of the fuzzing corpus, the seeds and each input that once failed, goes through
// every harness in the normal test run, so a fault once fixed stays fixed.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "Entradas.h"

namespace {

TEST(CorpusTest, EveryInputGoesThroughEveryHarness)
{
    const QDir carpeta(QStringLiteral(QUARIX_TEST_DATA_DIR "/corpus"));
    const QStringList nombres = carpeta.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(nombres.size(), 10) << "the corpus is missing";
    // As libFuzzer's start-up does, before the first input.
    for (const fuzz::stEntrada& e : fuzz::kEntradas)
        fuzz::Preparar(e.Funcion);
    for (const QString& nombre : nombres) {
        QFile f(carpeta.filePath(nombre));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nombre.toStdString();
        const QByteArray bytes = f.readAll();
        for (const fuzz::stEntrada& e : fuzz::kEntradas)
            EXPECT_EQ(e.Funcion(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())),
                      0)
                << e.Nombre << " on " << nombre.toStdString();
    }
}

} // namespace
