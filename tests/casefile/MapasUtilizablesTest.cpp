// A map reaches the case file only when the engine can use it: the example case imported with
// one map spoilt is refused by the check, which names the element and the curve, and no case
// file is written; the example as it stands is written.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "casefile/ValidacionCaso.h"
#include "model/Compresor.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "platform/Text.h"

namespace {

class MapasUtilizablesTest : public testsupport::DeskFixture {
protected:
    QTemporaryDir carpeta;
};

// The example's turbine map has two rack positions (20 and 60) of two points each; its
// compressor's curve map two speed lines (100000 and 140000 rpm) of three ratios and of three and
// two efficiency points.
TEST_F(MapasUtilizablesTest, AMapTheEngineCannotUseIsRefusedByNameAndNotWritten)
{
    const std::string posicion60 = "2 60 3.500000e+01\n8.000000e+01 1.800000e+00 1.100000e+00 6.200000e-01\n"
                                   "8.000000e+01 2.500000e+00 1.300000e+00 6.800000e-01\n";
    const std::string posiciones = "\n2\n2 20 1.550000e+01\n6.000000e+01 1.500000e+00 8.000000e-01 6.000000e-01\n"
                                   "6.000000e+01 2.000000e+00 1.000000e+00 6.500000e-01\n" + posicion60;
    const std::string segundaLinea = "1.500000e-01 2.100000e+00\n2.050000e+00\n1.950000e+00\n1.700000e+00\n"
                                     "2.500000e-01 7.200000e-01\n3.750000e-01 6.800000e-01\n";
    const std::string turbina = "ERROR: Turbine number 1 ";
    const std::string compresor = "ERROR: Compressor number 1 ";
    const struct {
        const char* nombre;
        std::string texto, cambio;
        std::vector<std::string> errores;
    } casos[] = {
        {"as it stands", "", "", {}},
        {"a rack position emptied", posicion60, "0 60 3.500000e+01\n",
         {turbina + "has no point on its map's curve 2 (rack position 60)."}},
        {"two rack positions alike", "2 60 3.500000e+01", "2 20 3.500000e+01",
         {turbina + "has more than one map curve at rack position 20: curves 1, 2."}},
        {"no rack position", posiciones, "\n0\n", {turbina + "has no rack position in its map."}},
        {"a rack position beyond the whole numbers a float keeps", "2 60 3.500000e+01", "2 33554432 3.500000e+01",
         {turbina + "holds values it cannot have: Rack position"}},
        {"a rack position beyond the rack's travel", "2 60 3.500000e+01", "2 2093 3.500000e+01",
         {turbina + "holds values it cannot have: Rack position"}},
        {"a rack position below it", "2 60 3.500000e+01", "2 -20 3.500000e+01",
         {turbina + "holds values it cannot have: Rack position"}},
        {"a compression ratio below 1", "2.050000e+00\n1.950000e+00", "2.050000e+00\n9.990000e-01",
         {compresor + "holds values it cannot have: Compression ratio"}},
        {"a speed line cut short", segundaLinea, "1.500000e-01 2.100000e+00\n0\n0\n0\n0 0\n0 0\n",
         {compresor + "has no measured compression ratio on its map's speed line 2 (140000 rpm).",
          compresor + "has no efficiency point on its map's speed line 2 (140000 rpm)."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TfrmDesk* d = ImportarCaso(platform::PathFromQ(carpeta.filePath(QStringLiteral("mapa.VETRA"))),
                                   testsupport::CasoMotorCon(c.texto, c.cambio));
        EXPECT_EQ(TValidacionCaso(*d).Validar().Errores, c.errores);
        const std::string escrito = platform::PathFromQ(carpeta.filePath(QStringLiteral("escrito.VETRA")));
        QFile::remove(platform::PathToQ(escrito));
        // The message-list window, unscripted, is closed.
        EXPECT_EQ(d->GuardarFicheroDatos(escrito), c.errores.empty() ? 0 : 1);
        EXPECT_EQ(QFile::exists(platform::PathToQ(escrito)), c.errores.empty()) << "written only when usable";
        delete d;
    }
}

// A curve map made from ranges the case file writes with fewer digits: the file's reader would
// count its lines or points from the written ranges, other than the map holds.
TEST_F(MapasUtilizablesTest, AMapWhoseRangesAsWrittenCountOtherLinesIsRefused)
{
    const struct {
        const char* nombre;
        float salto, gastoMinimo, gastoMaximo, intervalo;
        std::string error;
    } casos[] = {
        {"as the example", 40000, 0.125f, 0.375f, 0.125f, ""},
        {"a speed step written as 40000", 40000.004f, 0.125f, 0.375f, 0.125f,
         "give 2 speed lines of 3 points, while the map holds 1 speed lines of 3 points."},
        {"a mass-flow interval written as 0.4", 40000, 0, 1, 0.39999998f,
         "give 2 speed lines of 3 points, while the map holds 2 speed lines of 4 points."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TfrmDesk* d = ImportarCaso(platform::PathFromQ(carpeta.filePath(QStringLiteral("rejilla.VETRA"))),
                                   testsupport::CasoMotorCon("", ""));
        TMapaCompresor& m = *d->BuscarObjetosPorTipo<TCompresor>().at(0)->Mapa;
        m.IniciarMapa(m.PresionReferencia, m.TemperaturaReferencia, m.RegimenMinimo, m.RegimenMaximo, c.salto,
                      c.gastoMinimo, c.gastoMaximo, c.intervalo);
        for (const auto& linea : m.Curvas) {
            linea->PuntosRendimiento.push_back({0.2f, 0.7f});
            for (stPtoMapaCompresor& p : linea->Puntos)
                p.RelCompresion = 1.5f;
        }
        const std::vector<std::string> errores = TValidacionCaso(*d).Validar().Errores;
        if (c.error.empty()) {
            EXPECT_TRUE(errores.empty()) << testing::PrintToString(errores);
        } else {
            ASSERT_EQ(errores.size(), 1u) << testing::PrintToString(errores);
            EXPECT_EQ(errores[0].rfind("ERROR: Compressor number 1 has a curve map whose", 0), 0u) << errores[0];
            EXPECT_NE(errores[0].find(c.error), std::string::npos) << errores[0];
        }
        delete d;
    }
}

// A curve map whose speed or mass-flow range was set apart from its lines: the case file gives
// the header and then the lines, and is read by the counts the header gives. Where those are the
// map's own the map is written; otherwise the check names the compressor, once, and no case
// file is written.
TEST_F(MapasUtilizablesTest, AMapWhoseRangesWereSetApartFromItsLinesIsRefusedWhereTheyCountOthers)
{
    using M = TMapaCompresor;
    const std::string apartadas = "ERROR: Compressor number 1: The lines of its curve map are not those its speed "
                                  "and mass-flow ranges give. Open its map and accept it to make the lines again "
                                  "from the ranges.";
    const struct {
        const char* nombre;
        float M::*campo;
        float valor;
        bool refusado;
    } casos[] = {
        {"minimum speed, two lines still", &M::RegimenMinimo, 90000, false},
        {"maximum speed, three lines", &M::RegimenMaximo, 180000, true},
        {"speed step, one line", &M::SaltoRegimen, 50000, true},
        {"mass-flow interval, five points", &M::IntervaloGasto, 0.0625f, true},
    };
    const std::string escrito = platform::PathFromQ(carpeta.filePath(QStringLiteral("apartado.VETRA")));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TfrmDesk* d = ImportarCaso(platform::PathFromQ(carpeta.filePath(QStringLiteral("cabecera.VETRA"))),
                                   testsupport::CasoMotorCon("", ""));
        d->BuscarObjetosPorTipo<TCompresor>().at(0)->Mapa.get()->*c.campo = c.valor;
        EXPECT_EQ(TValidacionCaso(*d).Validar().Errores,
                  c.refusado ? std::vector<std::string>{apartadas} : std::vector<std::string>{});
        QFile::remove(platform::PathToQ(escrito));
        EXPECT_EQ(d->GuardarFicheroDatos(escrito), c.refusado ? 1 : 0);
        EXPECT_EQ(QFile::exists(platform::PathToQ(escrito)), !c.refusado);
        delete d;
    }
}

// The check judges the compressor's map in use: a table with no rows is no map, whatever curve
// map the compressor also keeps; a curve map not defined is refused beside a table of rows too
// (by its rows' ranges).
TEST_F(MapasUtilizablesTest, TheMapInUseMustBeDefined)
{
    const std::string sinMapa = "ERROR: Compressor number 1 has no map defined.";
    const struct {
        const char* nombre;
        std::int32_t tipo;
        bool curvasDefinidas, conFilas;
        bool refusado, dichoSinMapa;
    } casos[] = {
        {"the curves in use", 0, true, false, false, false},
        {"the table in use, with no rows", 1, true, false, true, true},
        {"the table in use, with rows", 1, false, true, false, false},
        {"the curves in use, not defined, beside a table", 0, false, true, true, false},
        {"the curves in use, not defined, no table", 0, false, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TfrmDesk* d = ImportarCaso(platform::PathFromQ(carpeta.filePath(QStringLiteral("tabla.VETRA"))),
                                   testsupport::CasoMotorCon("", ""));
        TCompresor& k = *d->BuscarObjetosPorTipo<TCompresor>().at(0);
        k.TipoMapa = c.tipo;
        if (!c.curvasDefinidas)
            k.Mapa = std::make_unique<TMapaCompresor>();
        k.MapaTabla->PresionReferencia = 1;
        k.MapaTabla->TemperaturaReferencia = 25;
        k.MapaTabla->Filas.clear();
        if (c.conFilas)
            k.MapaTabla->Filas = {{100000, 0.1f, 1, 0.6f}, {100000, 0.2f, 1.8f, 0.7f}};
        const std::vector<std::string> errores = TValidacionCaso(*d).Validar().Errores;
        EXPECT_EQ(!errores.empty(), c.refusado) << testing::PrintToString(errores);
        EXPECT_EQ(std::count(errores.begin(), errores.end(), sinMapa), c.dichoSinMapa ? 1 : 0)
            << testing::PrintToString(errores);
        delete d;
    }
}

// No efficiency point is lost on its way from a case file to the solver. On import, a pair the
// reading rule would drop (a mass flow below 0, or of 0 with an efficiency) refuses the file,
// the box naming its line, and no desk holds anything of it; a pair of zeros is padding. On the
// desk, a point whose mass flow is not above 0 (one the solver's reading would drop) is refused
// by the check, and no case file is written.
TEST_F(MapasUtilizablesTest, NoEfficiencyPointIsDroppedWithoutAWord)
{
    const std::string par = "1.250000e-01 6.200000e-01";
    const std::string sePierde = " would be dropped: a point's mass flow lies above 0, and only a pair of zeros pads a "
                                 "speed line.";
    const std::string fichero = platform::PathFromQ(carpeta.filePath(QStringLiteral("puntos.VETRA")));
    const struct {
        const char* nombre;
        std::string cambio, motivo;
    } importados[] = {
        {"a mass flow of -1000", "-1.000000e+03 6.200000e-01", "an efficiency point of mass flow -1000" + sePierde},
        {"a mass flow of 0", "0.000000e+00 6.200000e-01", "an efficiency point of mass flow 0" + sePierde},
        {"a pair of zeros", "0.000000e+00 0.000000e+00", ""},
    };
    for (const auto& c : importados) {
        SCOPED_TRACE(c.nombre);
        const std::string texto = testsupport::CasoMotorCon(par, c.cambio);
        const auto donde = texto.begin() + std::ptrdiff_t(texto.find(c.cambio));
        const std::size_t linea = std::size_t(std::count(texto.begin(), donde, '\n')) + 1;
        if (!c.motivo.empty())
            ui->ExpectBox(fichero + "\nLine " + std::to_string(linea) + ": " + c.motivo);
        TfrmDesk* d = ImportarCaso(fichero, texto);
        ui->CheckBoxes();
        const auto compresores = d->BuscarObjetosPorTipo<TCompresor>();
        if (!c.motivo.empty()) {
            EXPECT_TRUE(d->Objetos().empty());
        } else {
            ASSERT_EQ(compresores.size(), 1u);
            EXPECT_EQ(compresores[0]->Mapa->Curvas[0]->ContarPuntosRend(), 2);
        }
        delete d;
    }

    const std::string compresor = "ERROR: Compressor number 1 holds values it cannot have: Mass flow (g/s)";
    for (const float gasto : {-0.001f, 0.0f, 0.001f}) {
        SCOPED_TRACE(gasto);
        TfrmDesk* d = ImportarCaso(fichero, testsupport::CasoMotorCon());
        d->BuscarObjetosPorTipo<TCompresor>().at(0)->Mapa->Curvas[0]->PuntosRendimiento[0].Gasto = gasto;
        const std::vector<std::string> errores = TValidacionCaso(*d).Validar().Errores;
        EXPECT_EQ(errores, gasto > 0 ? std::vector<std::string>{} : std::vector<std::string>{compresor});
        delete d;
    }
}

} // namespace
