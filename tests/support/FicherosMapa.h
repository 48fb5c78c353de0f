#pragma once
// A temporary folder for the map-file tests: text files written and read back whole, and a
// scripted UI driver that fails the test on any error box it was not told to expect.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "ScriptedUiDriver.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace testsupport {

class FicherosMapaFixture : public ::testing::Test {
protected:
    std::string Ruta(const std::string& nombre) const { return platform::PathFromQ(dir_.filePath(QString::fromStdString(nombre))); }

    std::string Escribir(const std::string& nombre, const std::string& texto) const
    {
        QFile f(platform::PathToQ(Ruta(nombre)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.data(), qint64(texto.size()));
        return Ruta(nombre);
    }

    static std::string Leer(const std::string& ruta)
    {
        QFile f(platform::PathToQ(ruta));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll().toStdString();
    }

    // Expects the map files' error box: message mensaje, empty caption.
    void EsperarError(int mensaje) { ui->ExpectBox(platform::LoadStr(mensaje)); }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedUiDriver> ui = std::make_unique<ScriptedUiDriver>();
};

} // namespace testsupport
