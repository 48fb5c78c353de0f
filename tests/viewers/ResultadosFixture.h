#pragma once
// Result files in a temporary folder, a document area for graph windows, and the scripted UI
// driver, for the results viewer and the result-file export.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "ScriptedUiDriver.h"
#include "platform/Messages.h"

class ResultadosTest : public ::testing::Test {
protected:
    testsupport::ScriptedUiDriver ui;
    QMdiArea area;
    QTemporaryDir carpeta;

    ResultadosTest()
    {
        area.resize(1000, 700);
        area.show();
    }

    std::string Ruta(const std::string& nombre) const
    {
        return carpeta.filePath(QString::fromStdString(nombre)).toStdString();
    }
    // Writes a file in the folder and returns its path.
    std::string Fichero(const std::string& nombre, const std::string& texto) const
    {
        const std::string ruta = Ruta(nombre);
        std::ofstream(ruta, std::ios::binary) << texto;
        return ruta;
    }
    static std::string Leer(const std::string& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // A table of n columns named prefix1..prefixn and two rows, row r holding 10 r + column.
    static std::string Tabla(int n, const std::string& prefijo = "C")
    {
        std::string texto;
        for (int k = 1; k <= n; ++k)
            texto += prefijo + std::to_string(k) + "  ";
        texto += "\n*";
        for (int r = 1; r <= 2; ++r) {
            texto += "\n";
            for (int k = 1; k <= n; ++k)
                texto += std::to_string(10 * r + k) + (k < n ? "  " : "");
        }
        return texto;
    }
};
