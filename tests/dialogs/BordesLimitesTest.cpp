// The discharge-coefficient rows of the node-to-plenum dialog at the edges of their range: 0
// and 1 are inside it (the limits are inclusive), the least step beyond either edge is out and
// drawn red, and, in range or not, OK writes what was typed.
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"
#include "model/NodoADeposito.h"
#include "model/TiposObjeto.h"

namespace {

class BordesLimitesTest : public testsupport::DialogosFixture {};

TEST_F(BordesLimitesTest, DischargeCoefficientRowsAreInRangeAtZeroAndOne)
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
            bool aceptado = false;
            TfrmDefinirDatosNodoADeposito d(n, &aceptado, {});
            d.sgDatos->SeleccionarCelda(1, fila);
            d.sgDatos->TerminarEdicion(1, fila, c.texto);
            EXPECT_EQ(d.sgDatos->EstaFueraDeLimites(1, fila), c.fuera);
            d.cmdAceptarClick();
            const float escrito = fila == 2 ? n->Datos.CoefDescargaTuboDeposito : n->Datos.CoefDescargaDepositoTubo;
            EXPECT_EQ(escrito, std::stof(c.texto));
            delete n;
        }
    }
}

} // namespace
