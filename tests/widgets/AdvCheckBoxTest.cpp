// The bound check box: the grayed state of differing variables, what a click and OK write,
// and the dependent boxes.
#include <QWidget>
#include <gtest/gtest.h>

#include "widgets/AdvCheckBox.h"

namespace {

// Both boxes are children of forma and are deleted with it. The bools are members because the
// boxes keep their addresses and write through them later, in RecoverData.
class AdvCheckBoxTest : public ::testing::Test {
protected:
    QWidget forma;
    TAdvCheckBox* caja = new TAdvCheckBox(&forma);
    TAdvCheckBox* dependiente = new TAdvCheckBox(&forma);
    bool a = true, b = false, c = true;

    // The main variable is bound first and the two others join it. With true, false, true the box
    // ends up grayed.
    void EnlazarTres()
    {
        caja->AddData(&a, "Heat transfer");
        caja->AddSubData(&b);
        caja->AddSubData(&c);
    }
};

struct Transicion {
    int clics;
    Qt::CheckState estado;
    bool escribe;  // OK writes the shown state to all three
    // Read only where escribe is true; in the grayed row it is filler.
    bool valor;
};

// From grayed the first click checks the box and later clicks alternate, so grayed does not come
// back by clicking.
TEST_F(AdvCheckBoxTest, DesdeGrisCadaClicDaSuEstadoYLoQueEscribeOk)
{
    const Transicion casos[] = {
        {0, Qt::PartiallyChecked, false, false},
        {1, Qt::Checked, true, true},
        {2, Qt::Unchecked, true, false},
        {3, Qt::Checked, true, true},
    };
    for (const Transicion& caso : casos) {
        SCOPED_TRACE(caso.clics);
        // The pass before may have written one value to all three; without this reset the box
        // would bind equal values and not start grayed.
        a = true, b = false, c = true;
        EnlazarTres();
        for (int i = 0; i < caso.clics; ++i)
            caja->click();
        EXPECT_EQ(caja->checkState(), caso.estado);
        caja->RecoverData();
        if (caso.escribe) {
            EXPECT_EQ(a, caso.valor);
            EXPECT_EQ(b, caso.valor);
            EXPECT_EQ(c, caso.valor);
            // Modificado follows the main variable, which starts true: one click turns b from
            // false to true and still reports no change, two clicks turn a to false and report
            // one.
            EXPECT_EQ(caja->Modificado, caso.valor != true);
        } else {
            EXPECT_TRUE(a);
            EXPECT_FALSE(b);
            EXPECT_TRUE(c);
            EXPECT_FALSE(caja->Modificado);
        }
    }
}

TEST_F(AdvCheckBoxTest, ValoresIgualesMuestranSuEstadoYUnaCajaSinEnlazarNoEscribe)
{
    caja->setText("Own caption");
    caja->RecoverData();
    EXPECT_FALSE(caja->Modificado);

    bool x = true, y = true;
    // An empty caption keeps the text the box already had.
    caja->AddData(&x, "");
    caja->AddSubData(&y);
    EXPECT_EQ(caja->checkState(), Qt::Checked);
    EXPECT_EQ(caja->text(), "Own caption");
    caja->click();
    caja->RecoverData();
    EXPECT_FALSE(x);
    EXPECT_FALSE(y);
    EXPECT_TRUE(caja->Modificado);
}

TEST_F(AdvCheckBoxTest, ElEnlaceLlamaAlManejadorDeClicSoloCuandoCambiaElEstado)
{
    int clics = 0;
    caja->OnClick = [&] { ++clics; };
    bool falso = false, cierto = true;
    caja->AddData(&falso, "");
    // A new box is unchecked, so binding false changes nothing. Binding true then checks it (1),
    // and a false sub-variable grays it (2).
    EXPECT_EQ(clics, 0);
    caja->AddData(&cierto, "");
    EXPECT_EQ(clics, 1);
    caja->AddSubData(&falso);
    EXPECT_EQ(clics, 2);
    EXPECT_FALSE(caja->ValorComun);
}

TEST_F(AdvCheckBoxTest, UnaDependienteSigueASuMaestraYSeEscribeConRecoverAllData)
{
    EnlazarTres();
    bool d = false;
    dependiente->AddData(&d, "Radiation");
    caja->AddSubCheckBox(dependiente);
    EXPECT_TRUE(dependiente->isEnabled());  // the master is grayed

    caja->click();  // checked
    EXPECT_TRUE(dependiente->isEnabled());
    caja->click();  // unchecked
    EXPECT_FALSE(dependiente->isEnabled());

    // Code can still check a disabled box, and RecoverAllData on the master writes it: d becomes
    // true while the unchecked master writes false to a.
    dependiente->setChecked(true);
    caja->RecoverAllData();
    EXPECT_FALSE(a);
    EXPECT_TRUE(d);

    bool cierto = true;
    // Binding a true variable checks the master without a click, and the dependent is enabled by
    // that change of state too.
    caja->AddData(&cierto, "");
    EXPECT_TRUE(dependiente->isEnabled());
}

} // namespace
