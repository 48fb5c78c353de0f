// The study's output settings dialog: names from a template, composing the template, and OK
// refused while a case has no project name.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "ScriptedUiDriver.h"
#include "model/VarEstParametrico.h"
#include "platform/Messages.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

class AjustesEstudioTest : public ::testing::Test {
protected:
    AjustesEstudioTest()
    {
        numero = 3;
        for (auto* v : {&v0, &v1}) {
            v->Vincular(true, &campo, &numero, nullptr, 2804, 10106, 3, 1.0f);
            variables.push_back(v);
        }
        v0.Valores = {1.5f, 2.0f};
        v1.Valores = {7.0f, 8.0f};
    }
    TfrmDefinirInfoEstudioParam* Dialogo()
    {
        d = std::make_unique<TfrmDefinirInfoEstudioParam>(nullptr, variables, aceptado, subcarpetas, pcs, carpeta,
                                                          salidas, nombres, exe);
        return d.get();
    }
    testsupport::ScriptedUiDriver ui;
    float campo = 0;
    std::int32_t numero = 0;
    stVarEstParametrico<float> v0, v1;
    std::vector<stVarEstParametricoBase*> variables;
    bool aceptado = false, subcarpetas = false, pcs = false;
    std::string carpeta = "/w/", exe;
    std::vector<std::string> nombres = {"engine_1", "engine_2"}, salidas = {"", ""};
    std::unique_ptr<TfrmDefinirInfoEstudioParam> d;
};

} // namespace

// The template puts the values of the variable it names into each row's names; with the
// output box clear the output names become empty; a field that names no variable stays as
// typed. Nothing is written before OK.
TEST_F(AjustesEstudioTest, TheTemplateNamesEveryCase)
{
    auto* a = Dialogo();
    const struct {
        const char* plantilla;
        bool salida;
        std::string fila1, fila2;
    } casos[] = {
        {"case_#000", true, "case_1.5", "case_2"},
        {"r#001x", true, "r7x", "r8x"},
        {"a#b", false, "a#b", "a#b"},
        {"p#1", false, "p7", "p8"},
        {"q#002", false, "q#002", "q#002"},
        {"n#-01", false, "n#-01", "n#-01"},
    };
    for (const auto& c : casos) {
        a->txtPlantilla->setText(c.plantilla);
        a->chkArchivoSalida->setChecked(c.salida);
        a->cmdAplicarPlantillaClick();
        EXPECT_EQ(a->sgDatos->Cells(1, 1), c.fila1) << c.plantilla;
        EXPECT_EQ(a->sgDatos->Cells(1, 2), c.fila2) << c.plantilla;
        EXPECT_EQ(a->sgDatos->Cells(2, 2), c.salida ? c.fila2 : "") << c.plantilla;
    }
    EXPECT_EQ(nombres[0], "engine_1");
    a->txtPlantilla->setText("case_#000");
    a->chkArchivoSalida->setChecked(true);
    a->cmdAplicarPlantillaClick();
    a->chkCrearArchivosPCS->setChecked(true);
    a->cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(nombres, (std::vector<std::string>{"case_1.5", "case_2"}));
    EXPECT_EQ(salidas, (std::vector<std::string>{"case_1.5", "case_2"}));
    EXPECT_TRUE(pcs);
    EXPECT_EQ(carpeta, "/w/");
}

TEST_F(AjustesEstudioTest, ComposeAppendsTheChosenVariable)
{
    auto* a = Dialogo();
    a->txtPlantilla->setText("x");
    a->cmdComponerConClick();
    EXPECT_EQ(a->txtPlantilla->text(), "x#000");
    a->cmbComponerCon->setCurrentIndex(1);
    a->cmdComponerConClick();
    EXPECT_EQ(a->txtPlantilla->text(), "x#000#001");
}

// An empty project name keeps the dialog open with nothing written; Cancel writes nothing.
TEST_F(AjustesEstudioTest, AnEmptyProjectNameBlocksOk)
{
    auto* a = Dialogo();
    a->sgDatos->SetCells(1, 2, "");
    a->sgDatos->SetCells(2, 1, "o.txt");
    ui.ExpectBox(LoadStr(17006));
    a->cmdAceptarClick();
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(ui.boxes.at(0).caption, LoadStr(401));
    EXPECT_EQ(salidas[0], "");
    a->cmdCancelarClick();
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(nombres[1], "engine_2");
}
