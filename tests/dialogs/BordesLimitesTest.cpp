// Rows at their edges and rows whose texts differ only in order. The discharge-coefficient rows
// of the node-to-plenum dialog at the edges of their range: 0 and 1 are inside it (the limits
// are inclusive) and OK writes them; the least step beyond either edge is refused where it is
// typed, with the grid's message, and the cell keeps what it held. Their notes, and the hybrid
// node's transfer-matrix columns 1-2 and 2-1, name the same things in the other order: each text
// stands over its own field.
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"
#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirDatosEntradaPresionEstatica.h"
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"
#include "dialogs/data/FrmDefinirDatosSensor.h"
#include "dialogs/results/FrmDefinirResTubo.h"
#include "dialogs/results/FrmDefinirSensoresTubo.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoADeposito.h"
#include "model/NodoHibrido.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "model/Tubo.h"

namespace {

class BordesLimitesTest : public testsupport::DialogosFixture {
public:
    TfrmDesk* Desk() const { return desk; }
    // A pipe of one section 1.5 m long between two nodes.
    TTubo* Tubo()
    {
        auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, 200, 600, 10), new TNodoSimple(desk, 400, 600, 10));
        t->Tramos = {{1.5f, 0.05f}};
        return t;
    }
};

std::vector<TEntradaPresionEstatica*> Ninguna() { return {}; }

// A row that had no range and has one now, with the cell that shows it.
struct stFilaNueva {
    const char* nombre;
    // Opens the dialog on a new element and gives the grid and the cell.
    std::function<std::unique_ptr<QDialog>(BordesLimitesTest&, bool*, TAdvStringGrid*&, int&, int&)> abrir;
    std::vector<const char*> dentro;  // taken
    std::vector<const char*> fuera;   // refused
    const char* regla;                // what the message says the value must be
};

TEST_F(BordesLimitesTest, DischargeCoefficientRowsTakeZeroAndOneAndRefuseBeyond)
{
    struct Caso {
        const char* texto;
        bool fuera;
    };
    const Caso casos[] = {
        {"0", false}, {"1", false}, {"0.5", false}, {"-0.000001", true}, {"1.000001", true}, {"-1", true},
    };
    for (int fila : {2, 3}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "row " << fila << " = " << c.texto);
            auto* n = dynamic_cast<TNodoADeposito*>(CrearObjetoPorTipo(desk, TNodoADeposito::kTipo, 300, 300));
            ASSERT_NE(n, nullptr);
            float& campo = fila == 2 ? n->Datos.CoefDescargaTuboDeposito : n->Datos.CoefDescargaDepositoTubo;
            campo = 0.25f;
            bool aceptado = false;
            TfrmDefinirDatosNodoADeposito d(n, &aceptado, {});
            if (c.fuera)
                ui->ExpectBox(std::string(c.texto) + " is out of range: the value must be between 0 and 1.");
            d.sgDatos->SeleccionarCelda(1, fila);
            d.sgDatos->TerminarEdicion(1, fila, c.texto);
            ui->CheckBoxes();
            EXPECT_EQ(d.sgDatos->Cells(1, fila), c.fuera ? "0.25" : c.texto);
            EXPECT_FALSE(d.sgDatos->EstaFueraDeLimites(1, fila));
            d.cmdAceptarClick();
            EXPECT_EQ(campo, c.fuera ? 0.25f : std::stof(c.texto));
            delete n;
        }
    }
}

// The rows that lacked their physical range: the run settings' Courant number (stable up to 1), the
// static-pressure inlet's absolute pressure (mbar) and temperature, and a pipe's measuring
// points in its result requests and its sensors, and a sensor's position on its pipe (1.5 m).
// The edges are taken, a step beyond is refused where it is typed with the grid's message.
TEST_F(BordesLimitesTest, NewRangesTakeTheirEdgesAndRefuseBeyond)
{
    using F = BordesLimitesTest;
    const stFilaNueva filas[] = {
        {"Courant number",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* e = f.Desk()->BuscarObjetosPorTipo<TEjecucion>().at(0);
             auto d = std::make_unique<TfrmDefinirDatosEjecucion>(e, std::vector<TTubo*>{}, a);
             sg = d->sgModeloPrincipal, c = 1, r = 2;
             return d;
         },
         {"0.001", "1"}, {"0", "-1", "1.001", "1.5"}, "greater than 0 and at most 1"},
        {"inlet pressure",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* e = new TEntradaPresionEstatica(f.Desk(), 300, 300);
             e->Puntos = {{0, 1, 20}};
             auto d = std::make_unique<TfrmDefinirDatosEntradaPresionEstatica>(e, a, Ninguna());
             sg = d->sgPuntos, c = 2, r = 1;
             return d;
         },
         {"0.001", "2000"}, {"0", "-5"}, "greater than 0"},
        {"inlet temperature",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* e = new TEntradaPresionEstatica(f.Desk(), 300, 300);
             e->Puntos = {{0, 1, 20}};
             auto d = std::make_unique<TfrmDefinirDatosEntradaPresionEstatica>(e, a, Ninguna());
             sg = d->sgPuntos, c = 3, r = 1;
             return d;
         },
         {"-273.15", "0"}, {"-273.16", "-300"}, "at least -273.15"},
        {"mean-result point",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             TTubo* t = f.Tubo();
             t->ResMedios.push_back({});
             auto d = std::make_unique<TfrmDefinirResMediosTubo>(t, std::vector<TTubo*>{}, a);
             sg = d->sgDistancias, c = 1, r = 1;
             return d;
         },
         {"0", "1500"}, {"-1", "1500.5"}, "between 0 and 1500"},
        {"instantaneous-result point",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             TTubo* t = f.Tubo();
             t->ResInstant.push_back({});
             auto d = std::make_unique<TfrmDefinirResInstantTubo>(t, std::vector<TTubo*>{}, a);
             sg = d->sgDistancias, c = 1, r = 1;
             return d;
         },
         {"0", "1500"}, {"-1", "1501"}, "between 0 and 1500"},
        {"sensor point",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             TTubo* t = f.Tubo();
             t->Sensores.push_back({});
             auto d = std::make_unique<TfrmDefinirSensoresTubo>(t, std::vector<TTubo*>{}, a);
             sg = d->sgDistancias, c = 1, r = 1;
             return d;
         },
         {"0", "1500"}, {"-0.5", "2000"}, "between 0 and 1500"},
        {"sensor position",
         [](F& f, bool* a, TAdvStringGrid*& sg, int& c, int& r) {
             auto* s = new TSensor(f.Desk(), 600, 300);
             static_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada())->AsignarPuertoSalida(f.Tubo());
             auto d = std::make_unique<TfrmDefinirDatosSensor>(s, a, std::vector<TSensor*>{});
             sg = d->sgDatos, c = 1, r = 4;
             return d;
         },
         {"0", "1.5"}, {"-0.1", "1.6"}, "between 0 and 1.5"},
    };
    for (const stFilaNueva& fila : filas) {
        SCOPED_TRACE(fila.nombre);
        bool aceptado = false;
        TAdvStringGrid* sg = nullptr;
        int c = 0, r = 0;
        std::unique_ptr<QDialog> d = fila.abrir(*this, &aceptado, sg, c, r);
        ASSERT_TRUE(sg->EstaHabilitada(c, r));
        sg->SeleccionarCelda(c, r);
        for (const char* texto : fila.dentro) {
            sg->TerminarEdicion(c, r, texto);
            EXPECT_EQ(sg->Cells(c, r), texto);
        }
        const std::string antes = sg->Cells(c, r);
        for (const char* texto : fila.fuera) {
            ui->ExpectBox(std::string(texto) + " is out of range: the value must be " + fila.regla + ".");
            sg->TerminarEdicion(c, r, texto);
            ui->CheckBoxes();
            EXPECT_EQ(sg->Cells(c, r), antes);
        }
    }
}

// A plenum's volume is above 0: a value a float cannot keep is refused with what the row takes,
// which has no 0 in it, and 0 with the range; 0.001 cm3 is taken.
TEST_F(BordesLimitesTest, APlenumVolumeRefusalSaysWhatTheRowTakes)
{
    auto* p = dynamic_cast<TDepositoVolCteBase*>(CrearObjetoPorTipo(desk, TDepositoVolCte::kTipo, 300, 300));
    ASSERT_NE(p, nullptr);
    p->Datos.Volumen = 0.0005f;
    bool aceptado = false;
    TfrmDefinirDatosDepositoVolCte d(p, &aceptado, {});
    ASSERT_EQ(d.sgDatos->Cells(0, 1), platform::LoadStr(2601));
    const char* tamano = " is out of range: the value must be between 1.175E-32 and 3.403E+44.";
    for (const std::string texto : {"3e-39", "1e400", "1e-50"}) {
        ui->ExpectBox(texto + tamano);
        EXPECT_FALSE(d.sgDatos->TerminarEdicion(1, 1, texto));
    }
    ui->ExpectBox("0 is out of range: the value must be greater than 0.");
    EXPECT_FALSE(d.sgDatos->TerminarEdicion(1, 1, "0"));
    ui->CheckBoxes();
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "500");
    EXPECT_TRUE(d.sgDatos->TerminarEdicion(1, 1, "0.001"));
    d.cmdAceptarClick();
    EXPECT_EQ(p->Datos.Volumen, 1e-9f);
}

TEST_F(BordesLimitesTest, DischargeCoefficientNotesStandOverTheirOwnDirection)
{
    auto* n = dynamic_cast<TNodoADeposito*>(CrearObjetoPorTipo(desk, TNodoADeposito::kTipo, 300, 300));
    ASSERT_NE(n, nullptr);
    n->Datos.CoefDescargaTuboDeposito = 0.25f;
    n->Datos.CoefDescargaDepositoTubo = 0.75f;
    bool aceptado = false;
    TfrmDefinirDatosNodoADeposito d(n, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(0, 2), "Discharge coefficient duct -> plenum");
    EXPECT_EQ(d.sgDatos->Nota(1, 2), "Note: Discharge coefficient duct-> plenum");
    EXPECT_EQ(d.sgDatos->Cells(1, 2), "0.25");
    EXPECT_EQ(d.sgDatos->Cells(0, 3), "Discharge coefficient planum -> duct ");
    EXPECT_EQ(d.sgDatos->Nota(1, 3), "Note: Discharge coefficient plenum-> duct ");
    EXPECT_EQ(d.sgDatos->Cells(1, 3), "0.75");
}

TEST_F(BordesLimitesTest, TransferMatrixColumnsOneTwoAndTwoOneShowTheirOwnFields)
{
    auto* nodo = new TNodoHibrido(desk, 300, 300);
    stPuntoMatrizTransferencia p{};
    p.Mt12Real = 12;
    p.Mt12Imaginaria = 120;
    p.Mt21Real = 21;
    p.Mt21Imaginaria = 210;
    nodo->PuntosMatrizTransferencia = {p};
    bool aceptado = false;
    TfrmDefinirDatosNodoHibrido d(nodo, &aceptado, {});
    std::map<std::string, std::string> columnas;
    for (int c = 0; c < d.sgMatrizTransferencia->ColCount(); ++c)
        columnas[d.sgMatrizTransferencia->Cells(c, 0)] = d.sgMatrizTransferencia->Cells(c, 1);
    EXPECT_EQ(columnas[" Mt 1-2(r)"], "1.2E+1");
    EXPECT_EQ(columnas[" Mt 1-2(i)"], "1.2E+2");
    EXPECT_EQ(columnas[" Mt 2-1(r)"], "2.1E+1");
    EXPECT_EQ(columnas[" Mt 2-1(i)"], "2.1E+2");
}

} // namespace
