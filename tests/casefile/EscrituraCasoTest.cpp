// The case writer: the frame (check, message window, refusal, the atomic save) and the blocks
// of the file that describe the network, byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ComparaBytes.h"
#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

namespace {

using platform::FromQ;

// A small network the check passes: the run settings (sampling every degree) and numbered
// pipes between atmosphere ends, with a constant wall temperature.
struct Red {
    TfrmDesk* desk;
    int x = 40;

    TEjecucion* Ejecucion() const { return desk->BuscarObjetosPorTipo<TEjecucion>().at(0); }
    TNodoSimple* Extremo(std::int32_t numero, std::int16_t tipo = 10)
    {
        auto* n = new TNodoSimple(desk, x += 60, 300, tipo);
        n->NumId = numero;
        return n;
    }
    TTubo* Tubo(std::int32_t numero, TNodoBase* izquierdo, TNodoBase* derecho)
    {
        auto* t = new TTubo(desk, 0, 0, izquierdo, derecho);
        t->NumId = numero;
        t->Tramos = {{1.0f, 0.05f}};
        t->DatosGenerales.DiametroEntrada = 0.05f;
        t->DatosGenerales.MallaEspacial = 0.01f;
        t->DatosGenerales.TipoConducto = 1;
        t->DatosGenerales.CalculoTempPared = 2;
        return t;
    }
    // Pipe 1 between the atmosphere ends 1 and 2.
    TTubo* Base()
    {
        Ejecucion()->Resultados.IntervaloMuestreo = 1;
        TNodoSimple* izquierdo = Extremo(1);
        return Tubo(1, izquierdo, Extremo(2));
    }
};

class EscrituraCasoTest : public testsupport::DeskFixture {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        desk = NuevoDesk();
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            auto* m = static_cast<TfrmMostrarMensaje*>(d);
            ventanas.push_back({FromQ(m->windowTitle()), FromQ(m->reMensaje->toPlainText())});
            return platform::mrOk;
        });
    }

    std::string Ruta(const char* nombre) const { return FromQ(dir.filePath(nombre)); }
    int Escribir(const std::string& ruta) { return TGestorEscrituraFicheros(*desk).EscribirFichero(ruta); }
    static std::string Texto(const std::string& ruta)
    {
        const std::vector<std::uint8_t> b = testsupport::BytesFichero(ruta);
        return {b.begin(), b.end()};
    }
    // The written file of the desk's network (the write must succeed).
    std::string Caso()
    {
        const std::string ruta = Ruta("caso.VETRA");
        EXPECT_EQ(Escribir(ruta), 0);
        return Texto(ruta);
    }
    // What lies between a block's open line and its close line.
    static std::string Bloque(const std::string& texto, const std::string& etiqueta)
    {
        const std::size_t apertura = texto.find("<" + etiqueta);
        const std::size_t inicio = texto.find('\n', apertura) + 1;
        const std::size_t fin = texto.find("</" + etiqueta + ">\n", inicio);
        if (apertura == std::string::npos || fin == std::string::npos)
            return "(no " + etiqueta + ")";
        return texto.substr(inicio, fin - inicio);
    }

    struct stVentana {
        std::string titulo, texto;
    };
    std::vector<stVentana> ventanas;
    TfrmDesk* desk = nullptr;
    QTemporaryDir dir;
};

TEST_F(EscrituraCasoTest, TheFileOpensWithTheDeclarationAndTheFirstBlocksAndEndsWithTheVersion)
{
    Red{desk}.Base();
    const std::string caso = Caso();
    const std::string cabeza = "<?xml version=\"1.0\" encoding='iso-8859-1' ?>\n<VETRA>\n"
                               "<BLOQUE_0 id='NUMERO VERSION'>\n1102\n</BLOQUE_0>\n"
                               "<BLOQUE_I id='DATOS DE LA EJECUCION'>\n";
    EXPECT_EQ(caso.substr(0, cabeza.size()), cabeza);
    const std::string cola = "\nQuarix Beta version 2.0.2\n</COORDENADAS>\n</VETRA>\n";
    ASSERT_GE(caso.size(), cola.size());
    EXPECT_EQ(caso.substr(caso.size() - cola.size()), cola);
    EXPECT_TRUE(ventanas.empty()) << "nothing to say, no window";
    // Every block once, in file order.
    std::size_t desde = 0;
    for (const char* b : {"BLOQUE_0", "BLOQUE_I ", "BLOQUE_II ", "BLOQUE_III ", "BLOQUE_IV ", "BLOQUE_V ",
                          "BLOQUE_VI ", "BLOQUE_VII ", "BLOQUE_VIII ", "BLOQUE_IX ", "BLOQUE_S ", "BLOQUE_C ",
                          "BLOQUE_X ", "BLOQUE_XI ", "BLOQUE_XII ", "BLOQUE_XIII ", "BLOQUE_XIV ", "BLOQUE_XV ",
                          "COORDENADAS>"}) {
        const std::size_t en = caso.find(std::string("<") + b, desde);
        ASSERT_NE(en, std::string::npos) << b << " in order";
        desde = en;
    }
}


// Positions are stored at zoom 100: the centre divided by the zoom factor, truncated.
TEST_F(EscrituraCasoTest, CoordinatesAreStoredAtZoomHundredWhateverTheDesksZoom)
{
    struct Zoom {
        int zoom;
        const char* punto;
    };
    const Zoom casos[] = {{100, "301 100"}, {80, "376 125"}, {40, "752 250"}, {20, "1505 500"}};
    Red red{desk};
    red.Base();
    for (const Zoom& c : casos) {
        while (desk->ZoomActual() > c.zoom)
            desk->CambiarZoom(CodigoTipo::ZoomMenos, 0, 0);
        ASSERT_EQ(desk->ZoomActual(), c.zoom);
        red.Ejecucion()->CentrarEnPunto(301, 100);
        const std::string coordenadas = Bloque(Caso(), "COORDENADAS");
        // Marker, no cylinder, no plenum, two nodes, the pipe centred by itself, run settings.
        const std::size_t tubo = coordenadas.find("\n\n0 0\n\n");
        ASSERT_NE(tubo, std::string::npos) << coordenadas;
        EXPECT_EQ(coordenadas.substr(tubo + 7, std::string(c.punto).size() + 1), std::string(c.punto) + "\n")
            << "zoom " << c.zoom << "\n" << coordenadas;
    }
}

// The nodes' points carry 0 0 as side and order, except the connections to a plenum; cylinders,
// plenums, nodes and pipes come in groups ended by an empty line.
TEST_F(EscrituraCasoTest, CoordinateGroupsHoldEachKindInNumberOrder)
{
    Red red{desk};
    red.Ejecucion()->Resultados.IntervaloMuestreo = 1;
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.001f;
    TNodoSimple* extremo = red.Extremo(1);
    TUnionADepositoBase* u = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho,
                                                           TUnionADepositoBase::kUbicacionDeposito);
    u->NumId = 2;
    TTubo* tubo = red.Tubo(1, extremo, u);
    extremo->CentrarEnPunto(101, 51);
    deposito->CentrarEnPunto(401, 201);
    u->CentrarEnPunto(431, 211);
    red.Ejecucion()->CentrarEnPunto(50, 30);
    tubo->Rigido = false;
    tubo->CentrarEnPunto(250, 120);
    EXPECT_EQ(Bloque(Caso(), "COORDENADAS"), "COORDENADAS\n"
                                             "\n"
                                             "401 201\n\n"
                                             "101 51 0 0\n431 211 0 1\n\n"
                                             "250 120\n\n"
                                             "50 30\n"
                                             "\nQuarix Beta version 2.0.2\n");
}

} // namespace
