#pragma once
// A temporary folder for the map-file tests: text files written and read back whole, and a
// scripted UI driver that fails the test on any error box it was not told to expect.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedUiDriver.h"
#include "model/MensajeFichero.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

namespace testsupport {

// A map's form in the project stream, to compare two maps whole.
template <class Mapa>
std::vector<std::uint8_t> BytesMapa(const Mapa& mapa)
{
    platform::MemoryStream s;
    mapa.Escribir(s);
    return s.Bytes();
}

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
    // A copy of original reads the file with texto (or, without texto, a file that does not
    // exist): the read fails with box mensaje, which names the file, and the copy stays as
    // original was.
    template <class Mapa>
    void ComprobarLecturaRechazada(const Mapa& original, const char* texto, int mensaje)
    {
        const std::string ruta = texto ? Escribir("danado", texto) : Ruta("no-existe");
        ui->ExpectBoxStartingWith(platform::TextWithPlainPaths(MensajeFichero(ruta, platform::LoadStr(mensaje) + "\n")));
        Mapa m = original;
        EXPECT_FALSE(m.LeerFichero(ruta)) << (texto ? texto : "");
        EXPECT_EQ(BytesMapa(m), BytesMapa(original)) << (texto ? texto : "");
        ui->CheckBoxes();
    }

    // Writing into a folder that cannot exist fails with box mensaje.
    template <class Mapa>
    void ComprobarEscrituraFallida(const Mapa& mapa, int mensaje)
    {
        EsperarError(mensaje);
        EXPECT_FALSE(mapa.EscribirFichero(Escribir("fichero", "x") + "/dentro"));
        ui->CheckBoxes();
    }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedUiDriver> ui = std::make_unique<ScriptedUiDriver>();
};

} // namespace testsupport
