// The case importer's engine block as the four-cylinder example file holds it, and its
// connection kinds read from hand-written entries: the kinds the writer never writes, the
// refusals of the connections block and the cylinders' valves.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "CasoPrueba.h"
#include "DeskFixture.h"
#include "model/Cilindro.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoCalcExterno.h"
#include "model/UnionDireccional.h"
#include "model/Valvula.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::CasoPrueba;
using testsupport::Entrada;

namespace {

class ImportacionUnionesTest : public testsupport::DeskFixture {
protected:
    TfrmDesk* Importar(const std::string& texto)
    {
        return ImportarCaso(PathFromQ(dir.filePath(QStringLiteral("uniones.VETRA"))), texto);
    }

    // One plenum with one connection (node 1) that takes the single entry of block V.
    static CasoPrueba CasoConUnion(const std::string& entrada)
    {
        CasoPrueba c;
        c.Uniones = "1\n" + Entrada("VALVULA", 1, entrada);
        c.Depositos = "1\n0\n0\n0\n" + Entrada("DEPOSITO", 1, "0\n0 1\n1.0e-03 1.0 25.0");
        c.Nodos = "1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "11\n1\n1\n1");
        return c;
    }

    template <class T>
    static std::vector<T*> Buscar(TfrmDesk* d)
    {
        return d->BuscarObjetosPorTipo<T>();
    }

    QTemporaryDir dir;
};

TEST_F(ImportacionUnionesTest, KindsTheWriterLeavesOutAreReadIntoTheirOwnElements)
{
    struct Caso {
        const char* que;
        const char* entrada;
        std::function<void(TfrmDesk*)> comprobar;
    } casos[] = {
        {"swirl valve", "5 1 1.0 2.0 3.0 4.0 5.0 0.9",
         [](TfrmDesk* d) {
             const auto v = Buscar<TValvulaSwirl>(d);
             ASSERT_EQ(v.size(), 1u);
             EXPECT_FLOAT_EQ(v[0]->Datos.CombustibleMinimoApertura, 3.0f);
             EXPECT_FLOAT_EQ(v[0]->Datos.CdAbierta, 0.9f);
         }},
        {"EGR valve", "5 0 10.0 5.0 20.0 15.0 0.8 0.0",
         [](TfrmDesk* d) {
             const auto v = Buscar<TValvulaEGR>(d);
             ASSERT_EQ(v.size(), 1u);
             EXPECT_FLOAT_EQ(v[0]->Datos.AnguloFinal2, 20.0f);
             EXPECT_FLOAT_EQ(v[0]->Datos.CdAbierta, 0.8f);
         }},
        {"external-calculation node", "9 0.7 0.6 0.1",
         [](TfrmDesk* d) {
             const auto n = Buscar<TNodoCalcExterno>(d);
             ASSERT_EQ(n.size(), 1u);
             EXPECT_FLOAT_EQ(n[0]->Datos.CoefDescargaSalida, 0.6f);
             EXPECT_NE(n[0]->ObtenerDepositoPrincipal(), nullptr);
         }},
        // Speed control 1 without an engine reads no speed ratio; no links.
        {"cam valve", "1 0.03 2 2.0 10.0 0.031\n0.0\n1.0 2.0\n1 1.0\n0.5\n0.45\n0.1\n1\n0",
         [](TfrmDesk* d) {
             const auto v = Buscar<TValvula>(d);
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0]->Levantamientos, (std::vector<float>{1.0f, 2.0f}));
             ASSERT_EQ(v[0]->CoefFlujo.size(), 1u);
             EXPECT_FLOAT_EQ(v[0]->CoefFlujo[0].CoefFlujoSalida, 0.45f);
             EXPECT_EQ(v[0]->Datos.ControlVelocidad, 1);
             EXPECT_TRUE(v[0]->ObtenerControladores().empty());
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TfrmDesk* d = Importar(CasoConUnion(c.entrada).Componer());
        ui->CheckBoxes();
        c.comprobar(d);
        // The holders read from block V do not stay on the desk: a plenum, its connection
        // and the run settings.
        EXPECT_EQ(d->Objetos().size(), 3u);
        ui->boxes.clear();
    }
}

TEST_F(ImportacionUnionesTest, RefusedEntriesAndValvesOnMissingCylindersAreImportErrors)
{
    struct Caso {
        const char* que;
        std::function<void(CasoPrueba&)> cambio;
        std::string error;
    } casos[] = {
        // Refused while reading.
        {"EGR or swirl sub-code 2", [](CasoPrueba& c) { c.Uniones = "1\n" + Entrada("VALVULA", 1, "5 2 1 2 3 4 5 6"); },
         LoadStr(6406)},
        {"connection code 11", [](CasoPrueba& c) { c.Uniones = "1\n" + Entrada("VALVULA", 1, "11 0 0 0"); },
         LoadStr(6401)},
        {"a cam valve link count larger than the file",
         [](CasoPrueba& c) {
             c.Uniones = "1\n" + Entrada("VALVULA", 1, "1 0.03 0 2.0 10.0 0.031\n0.0\n0 1.0\n0\n1500\n2000000000");
         },
         LoadStr(6454)},
        {"an intake valve on a cylinder the file lacks",
         [](CasoPrueba& c) { c.Nodos = "1\n0\n0\n1\n0\n0\n0\n0\n0\n0\n" + Entrada("NODO", 1, "7\n1\n2\n1"); },
         "cylinder 2" + LoadStr(34100)},
        // Found while building: the elements built before it go too.
        // A rotor belongs on a turbine, not on a plain plenum.
        {"a turbine rotor on a plain plenum",
         [](CasoPrueba& c) { c.Uniones = "1\n" + Entrada("VALVULA", 1, "8 0.8 0.7 0.03"); }, LoadStr(6454)},
    };
    for (const Caso& c : casos) {
        CasoPrueba caso = CasoConUnion("9 0.7 0.6 0.1");
        c.cambio(caso);
        ui->ExpectBoxEndingWith(c.error);
        TfrmDesk* d = Importar(caso.Componer());
        ASSERT_FALSE(ui->boxes.empty()) << c.que;
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(6400)) << c.que;
        // Nothing of the file is left behind, holders included.
        EXPECT_TRUE(d->Objetos().empty()) << c.que;
        ui->boxes.clear();
    }
}

// The first blocks of the four-cylinder example file, its engine block included, ahead of an
// empty network: the engine and its cylinders take every value, the firing order and the
// points of the coordinates section. The pipe and the control elements the example's engine
// names are not in this file: their numbers are made 0 ("none"), and nothing is linked.
TEST_F(ImportacionUnionesTest, TheExampleEngineBlockBuildsTheEngineAndItsCylinders)
{
    QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-motor.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string ejemplo = f.readAll().toStdString();
    auto cuerpo = [&ejemplo](const std::string& bloque) {
        const std::size_t a = ejemplo.find('\n', ejemplo.find("<" + bloque + " ")) + 1;
        return ejemplo.substr(a, ejemplo.find("</" + bloque + ">") - a);
    };
    CasoPrueba caso;
    caso.Ejecucion = cuerpo("BLOQUE_I");
    caso.Atmosfera = cuerpo("BLOQUE_II");
    caso.Motor = cuerpo("BLOQUE_III");
    // Without the pipes and controllers the block names: no engine pipe, no links.
    for (const auto& [antes, despues] : {std::pair<std::string, std::string>{"8.300000e+02 2\n", "8.300000e+02 0\n"},
                                         {"\n1\n0 2\n", "\n0\n"}, {"\n1\n0 1\n", "\n0\n"}}) {
        ASSERT_NE(caso.Motor.find(antes), std::string::npos) << antes;
        caso.Motor.replace(caso.Motor.find(antes), antes.size(), despues);
    }
    caso.Coordenadas = "500 350\n600 350\n700 350\n800 350\n\n\n\n60 40\n700 60\n";
    TfrmDesk* d = Importar(caso.Componer());

    const auto motores = d->BuscarObjetosPorTipo<TMotor4T>();
    ASSERT_EQ(motores.size(), 1u);
    TMotor& m = *motores[0];
    EXPECT_EQ(m.Datos.CondicionFuncionamiento, 1);
    EXPECT_EQ(m.Datos.CiclosSinInerciaTermica, 3);
    EXPECT_FLOAT_EQ(m.Datos.MasaCierreAdmision, 0.00055f);
    EXPECT_FLOAT_EQ(m.Datos.PresionCierreEscape, 1.45f);
    EXPECT_FLOAT_EQ(m.Datos.MasaCombustible, 0.000025f);
    EXPECT_FLOAT_EQ(m.Datos.TempAguaRefrigeracion, 88.0f);
    EXPECT_EQ(m.Datos.CalculoTempPared, 1);
    EXPECT_FLOAT_EQ(m.Datos.CoefDeformacion, 0.0003f);
    EXPECT_FLOAT_EQ(m.PerdidasVehiculo.K3, 0.0000015f);
    EXPECT_EQ(m.CompInicial.ImponerCompEnAE, 1);
    EXPECT_FLOAT_EQ(m.CompInicial.Composicion.O2, 0.3125f);
    EXPECT_FLOAT_EQ(m.CompInicial.Composicion.N2, 0.5634766f);
    ASSERT_EQ(m.LeyesQuemadoTrans.size(), 2u);
    ASSERT_EQ(m.LeyesQuemadoTrans[1].size(), 2u);
    EXPECT_FLOAT_EQ(m.LeyesQuemadoTrans[1][0].IncrAlfa, 50.0f);
    EXPECT_FLOAT_EQ(m.DatosLeyesQuemadoTrans[1].Regimen, 3000.0f);
    EXPECT_EQ(m.LeyesQuemado.size(), 2u);
    // The pipe of volumetric efficiency is not in this file.
    EXPECT_EQ(m.Datos.IdTuboRendVolumetrico, 0);
    EXPECT_TRUE(m.ObtenerControladores().empty());

    ASSERT_EQ(m.ContarCilindros(), 4);
    std::vector<std::int32_t> orden;
    for (std::int32_t i = 0; i < 4; ++i)
        orden.push_back(m.ObtenerCilindroOrdenEncendido(i)->NumId);
    EXPECT_EQ(orden, (std::vector<std::int32_t>{1, 3, 4, 2}));
    for (std::int32_t i = 0; i < 4; ++i) {
        const TCilindro* c = m.ObtenerCilindro(i);
        EXPECT_EQ(c->NumId, i + 1);
        EXPECT_EQ(c->Left() + c->Width() / 2, 500 + 100 * i);
        EXPECT_EQ(c->Top() + c->Height() / 2, 350);
        EXPECT_TRUE(c->ObtenerControladores().empty());
    }
    EXPECT_EQ(m.Left() + m.Width() / 2, 700);
    EXPECT_EQ(m.Top() + m.Height() / 2, 60);
}

// A three-way plenum's line names its connections in their roles, and that is what its solver
// reads: each permutation of them is built as the line says (the places' sides and orders
// follow it, and the connections are drawn there) and written back as it stands, each inlet of
// a directional union keeping the three values that follow the line's numbers in their order;
// a second import draws it as the first.
TEST_F(ImportacionUnionesTest, AThreeWayPlenumsLineGivesItsConnectionsTheirRoles)
{
    auto leer = [](const char* nombre) {
        QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR "/") + QString::fromLatin1(nombre));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
        return f.readAll().toStdString();
    };
    // The example case without an engine with its venturi made a directional union by hand.
    const std::vector<std::pair<std::string, std::string>> aDireccional = {
        {"<DEPOSITO id='2' type='Venturi 1'>\n4\n1\n", "<DEPOSITO id='2' type='Union direccional 2'>\n5\n"},
        {"\n2 6 7 8 2.500000e+00 8.750000e-01 6.250000e-02\n",
         "\n2 6 7 8 8.500000e-01 1.250000e+01 4.000000e+01 7.500000e-01 1.500000e+01 4.550000e+01\n"},
        {"<BLOQUE_VI id='DEPOSITOS'>\n2\n0\n1\n0\n", "<BLOQUE_VI id='DEPOSITOS'>\n2\n0\n0\n1\n"},
        {"<RESULTADOS_MEDIOS id='EN_VENTURIS'>\n1\n1 2 1 4 \n", "<RESULTADOS_MEDIOS id='EN_VENTURIS'>\n0\n"},
    };
    const struct {
        const char* fichero;
        const std::vector<std::pair<std::string, std::string>>* antes;  // changes made first
        const char* linea;
        const char* despues;
        std::array<std::int32_t, 3> papeles;  // left 1, left 2, right
    } casos[] = {
        {"caso-direccional.VETRA", nullptr, "\n2 6 7 8 ", "\n2 7 6 8 ", {7, 6, 8}},
        {"caso-direccional.VETRA", nullptr, "\n2 6 7 8 ", "\n2 8 7 6 ", {8, 7, 6}},
        {"caso-direccional.VETRA", nullptr, "\n2 6 7 8 ", "\n2 6 8 7 ", {6, 8, 7}},
        {"caso-direccional.VETRA", nullptr, "\n2 6 7 8 ", "\n2 7 8 6 ", {7, 8, 6}},
        {"caso-direccional.VETRA", nullptr, "\n2 6 7 8 ", "\n2 8 6 7 ", {8, 6, 7}},
        // Each order of a directional union whose connections' places were drawn for a venturi.
        {"caso-sin-motor.VETRA", &aDireccional, "\n2 6 7 8 ", "\n2 6 7 8 ", {6, 7, 8}},
        {"caso-sin-motor.VETRA", &aDireccional, "\n2 6 7 8 ", "\n2 7 6 8 ", {7, 6, 8}},
        {"caso-sin-motor.VETRA", &aDireccional, "\n2 6 7 8 ", "\n2 8 7 6 ", {8, 7, 6}},
        {"caso-sin-motor.VETRA", &aDireccional, "\n2 6 7 8 ", "\n2 6 8 7 ", {6, 8, 7}},
        {"caso-sin-motor.VETRA", &aDireccional, "\n2 6 7 8 ", "\n2 7 8 6 ", {7, 8, 6}},
        {"caso-sin-motor.VETRA", &aDireccional, "\n2 6 7 8 ", "\n2 8 6 7 ", {8, 6, 7}},
        // A venturi's line: inlet, outlet, side duct.
        {"caso-sin-motor.VETRA", nullptr, "\n2 6 7 8 ", "\n2 7 6 8 ", {7, 8, 6}},
        {"caso-sin-motor.VETRA", nullptr, "\n2 6 7 8 ", "\n2 8 6 7 ", {8, 7, 6}},
        {"caso-sin-motor.VETRA", nullptr, "\n2 6 7 8 ", "\n2 6 8 7 ", {6, 7, 8}},
        {"caso-sin-motor.VETRA", nullptr, "\n2 6 7 8 ", "\n2 7 8 6 ", {7, 6, 8}},
        {"caso-sin-motor.VETRA", nullptr, "\n2 6 7 8 ", "\n2 8 7 6 ", {8, 6, 7}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fichero) + (c.antes ? " made a directional union" : "") + c.despues);
        std::string texto = leer(c.fichero);
        for (const auto& [antes, despues] : c.antes ? *c.antes : std::vector<std::pair<std::string, std::string>>{}) {
            ASSERT_NE(texto.find(antes), std::string::npos) << antes;
            texto.replace(texto.find(antes), antes.size(), despues);
        }
        ASSERT_NE(texto.find(c.linea), std::string::npos);
        texto.replace(texto.find(c.linea), std::string(c.linea).size(), c.despues);
        TfrmDesk* d = Importar(texto);
        ui->CheckBoxes();
        const auto direccionales = Buscar<TUnionDireccional>(d);
        const auto venturis = Buscar<TVenturi>(d);
        ASSERT_EQ(direccionales.size() + venturis.size(), 1u);
        const TDepositoTresUniones* tres = direccionales.empty() ? static_cast<TDepositoTresUniones*>(venturis[0])
                                                                 : direccionales[0];
        const std::array<TUnionADepositoBase*, 3> uniones = {tres->UnionEnLado(TUnionADepositoBase::kLadoIzquierdo, 1),
                                                             tres->UnionEnLado(TUnionADepositoBase::kLadoIzquierdo, 2),
                                                             tres->UnionEnLado(TUnionADepositoBase::kLadoDerecho, 1)};
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_NE(uniones[k], nullptr) << k;
            EXPECT_EQ(uniones[k]->NumId, c.papeles[k]) << k;
        }
        if (!direccionales.empty()) {
            EXPECT_FLOAT_EQ(direccionales[0]->Datos.CdSalidaMaximo1, 0.85f);
            EXPECT_FLOAT_EQ(direccionales[0]->Datos.VelocidadFin2, 45.5f);
        }
        // Written back, the line is the one read, and the file reads back as it was written.
        const std::string escrito = PathFromQ(dir.filePath(QStringLiteral("escrito.VETRA")));
        ASSERT_EQ(d->GuardarFicheroDatos(escrito), 0);
        QFile f(PathToQ(escrito));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const std::string otra = f.readAll().toStdString();
        EXPECT_NE(otra.find(c.despues), std::string::npos);
        TfrmDesk* reimportado = Importar(otra);
        ui->CheckBoxes();
        const std::string tercera = PathFromQ(dir.filePath(QStringLiteral("tercera.VETRA")));
        ASSERT_EQ(reimportado->GuardarFicheroDatos(tercera), 0);
        QFile g(PathToQ(tercera));
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll().toStdString(), otra);
    }
}

} // namespace
