/*
 * Gives tests a visible area of 1200 by 900, makers for the windows and curves to put in it, and
 * helpers that write, read and split text files. Ventana ties its window to the area as parent,
 * while a curve from Curva is a bare allocation that the test must hand to an owner or delete.
 */
#pragma once
// Graph windows in a document area, driven through the scripted UI driver, with curves made
// from value lists and a temporary folder for files.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedUiDriver.h"
#include "model/Curva.h"
#include "platform/Messages.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ListaCurvas.h"

class GraficaTest : public ::testing::Test {
protected:
    // Declared before area, so it is destroyed after it and still exists while windows left in the
    // area are torn down.
    testsupport::ScriptedUiDriver ui;
    QMdiArea area;
    QTemporaryDir carpeta;

    GraficaTest()
    {
        area.resize(1200, 900);
        area.show();
    }

    TfrmGrafVectorResults* Ventana(const std::string& caption = " Graphic1")
    {
        auto* v = new TfrmGrafVectorResults(&area);
        v->SetCaption(caption);
        return v;
    }

    static TCurva* Curva(std::vector<float> x, std::vector<float> y, std::uint8_t eje = 0,
                         const std::string& nombreX = "X", const std::string& nombreY = "Y")
    {
        auto* c = new TCurva(std::move(x), std::move(y));
        c->EjeY = eje;
        c->NombreX = nombreX;
        c->NombreY = nombreY;
        return c;
    }

    std::string Ruta(const std::string& nombre) const { return carpeta.filePath(QString::fromStdString(nombre)).toStdString(); }

    // Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an
    // empty string, not an error.
    static std::string Leer(const std::string& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Escribir(const std::string& ruta, const std::string& texto)
    {
        std::ofstream(ruta, std::ios::binary) << texto;
    }
    // A final newline adds no empty last line: "a\nb\n" gives two lines. A carriage return stays
    // at the end of its line.
    static std::vector<std::string> Lineas(const std::string& texto)
    {
        std::vector<std::string> lineas;
        std::stringstream s(texto);
        for (std::string l; std::getline(s, l);)
            lineas.push_back(l);
        return lineas;
    }
    static void SeleccionarTodas(TfrmGrafVectorResults* v)
    {
        for (int i = 0; i < v->ContarFilas(); ++i)
            v->lvListaCurvas->topLevelItem(i)->setSelected(true);
    }
};
