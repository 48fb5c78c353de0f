// Rows at their edges and rows whose texts differ only in order. The discharge-coefficient rows
// of the node-to-plenum dialog at the edges of their range: 0 and 1 are inside it (the limits
// are inclusive) and OK writes them; the least step beyond either edge is refused where it is
// typed, with the grid's message, and the cell keeps what it held. Their notes, and the hybrid
// node's transfer-matrix columns 1-2 and 2-1, name the same things in the other order: each text
// stands over its own field.
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"
#include "model/NodoADeposito.h"
#include "model/NodoHibrido.h"
#include "model/TiposObjeto.h"

namespace {

class BordesLimitesTest : public testsupport::DialogosFixture {};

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
