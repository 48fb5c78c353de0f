// The compressor's rotor and stator pipes dialog: the pipes it offers, the link ids OK stores,
// the radii it shows, and when OK reports a change.
#include <QComboBox>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirRotorEstatorCompresor.h"
#include "model/Compresor.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using R = TfrmDefinirRotorEstatorCompresor;

// Drives the dialog through handlers registered before it opens: each one checks or edits the grid
// and presses OK or Cancel, and the test then compares the compressor's stored ids and radius.
// Rows 1 and 2 choose the rotor and stator pipes from lists whose item 0 is the undefined entry,
// and row 3 holds RadioPunta. A pipe is shown by its NumId but stored by its IdTubo, with 0 for no
// pipe.
class RotorEstatorTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since the compressor is built on the fixture's desk.
        DialogosFixture::SetUp();
        compresor = new TCompresor(desk, 400, 300, nullptr);
        compresor->NumCompresor = 4;
    }
    // Connects a new pipe between the compressor and a node of its own, which is what makes the
    // dialog offer it. Only NumId is set here; IdTubo stays as construction left it.
    TTubo* Tubo(std::int32_t numero, int x)
    {
        auto* t = new TTubo(desk, 0, 0, compresor, new TNodoSimple(desk, x, 600, 1));
        t->NumId = numero;
        return t;
    }
    static std::vector<std::string> Items(R* d, int fila)
    {
        std::vector<std::string> items;
        QComboBox* lista = d->sgDatos->GetCombo(1, fila);
        // A row without a combo gives an empty vector, which then fails the comparison with the
        // expected items instead of dereferencing null.
        for (int i = 0; lista && i < lista->count(); ++i)
            items.push_back(FromQ(lista->itemText(i)));
        return items;
    }
    // Opened as the desk's command does, for compressors the pop-up does not offer it on.
    bool Abrir(std::function<void(R*)> manejar)
    {
        // The handler must be in place before the next call, which opens the dialog and returns
        // whether OK changed anything.
        Responder<R>("TfrmDefinirRotorEstatorCompresor", std::move(manejar));
        return DefinirRotorEstator(compresor, desk);
    }
    TCompresor* compresor = nullptr;
};

TEST_F(RotorEstatorTest, SinTubosSoloOfreceNoDefinido)
{
    // No pipe exists in this test, so 77 and 78 match nothing. Both rows fall back to the
    // undefined item, and OK replaces each id with 0.
    compresor->IdTuboRotor = 77;
    compresor->IdTuboEstator = 78;
    const bool aceptado = Abrir([](R* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), LoadStr(12100) + " 4");
        EXPECT_EQ(Items(d, 1), std::vector<std::string>{LoadStr(6115)});
        EXPECT_EQ(Items(d, 2), std::vector<std::string>{LoadStr(6115)});
        EXPECT_EQ(d->sgDatos->Cells(1, 1), LoadStr(6115));
        d->cmdAceptarClick();
    });
    EXPECT_EQ(compresor->IdTuboRotor, 0);
    EXPECT_EQ(compresor->IdTuboEstator, 0);
    EXPECT_TRUE(aceptado);  // the stored ids changed
}

TEST_F(RotorEstatorTest, ElItemDeUnTuboGuardaSuIdDeEnlaceYElPasoDeshacible)
{
    TTubo* t12 = Tubo(12, 300);
    TTubo* t5 = Tubo(5, 600);
    // The two numbers have to differ, or the checks below could not tell a stored IdTubo from a
    // stored NumId.
    ASSERT_NE(t12->IdTubo, 12);
    compresor->RadioPunta = 0.0123456789f;
    const std::size_t antes = Instantaneas();
    Responder<R>("TfrmDefinirRotorEstatorCompresor", [](R* d) {
        EXPECT_EQ(Items(d, 1), (std::vector<std::string>{LoadStr(6115), "12", "5"}));
        EXPECT_EQ(d->sgDatos->Cells(1, 3), "0.012346");
        d->sgDatos->SeleccionarCelda(1, 1);
        // Items follow the order in which the pipes were made, not their numbers: 0 is undefined,
        // 1 is pipe 12 and 2 is pipe 5.
        d->sgDatos->ElegirEnLista(1, 1, 1);
        d->sgDatos->SeleccionarCelda(1, 2);
        d->sgDatos->ElegirEnLista(1, 2, 2);
        d->cmdAceptarClick();
    });
    Elegir(compresor, "mnuDefinirRotorEstatorCompresor");
    // Without a dialog none of the handler's expectations would have run, so its opening is
    // checked first.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(compresor->IdTuboRotor, t12->IdTubo);
    EXPECT_EQ(compresor->IdTuboEstator, t5->IdTubo);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(13044));
}

TEST_F(RotorEstatorTest, SinCambiosNoSeAceptaYUnConductoDesconectadoSeBorra)
{
    TTubo* t12 = Tubo(12, 300);
    TTubo* t5 = Tubo(5, 600);
    compresor->IdTuboRotor = t12->IdTubo;
    compresor->IdTuboEstator = t5->IdTubo;
    // Six decimals are what the grid shows, so the text 0.012346 stands for this same float and OK
    // sees no difference.
    compresor->RadioPunta = 0.012346f;
    bool aceptado = Abrir([](R* d) {
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "12");
        EXPECT_EQ(d->sgDatos->Cells(1, 2), "5");
        d->cmdAceptarClick();
    });
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(compresor->IdTuboRotor, t12->IdTubo);

    // The compressor loses the pipe but still stores its id. The rotor row then reads as undefined
    // and OK clears that id alone; the stator keeps its own.
    compresor->QuitarTubo(t12);
    aceptado = Abrir([](R* d) {
        EXPECT_EQ(d->sgDatos->Cells(1, 1), LoadStr(6115));
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(compresor->IdTuboRotor, 0);
    EXPECT_EQ(compresor->IdTuboEstator, t5->IdTubo);

    // Gives the rotor a valid id again, so that the cancelled dialog has both an id and a radius
    // to leave untouched.
    compresor->IdTuboRotor = t5->IdTubo;
    aceptado = Abrir([](R* d) {
        d->sgDatos->SeleccionarCelda(1, 3);
        d->sgDatos->TerminarEdicion(1, 3, "0.5");
        d->cmdCancelarClick();
    });
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(compresor->IdTuboRotor, t5->IdTubo);
    EXPECT_EQ(compresor->RadioPunta, 0.012346f);
}

} // namespace
