// The study's generate command: where the case files go, the values and data-type ids each
// case gives the elements, the run group file, and how failures end the command.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EstudioFixture.h"
#include "model/Ejecucion.h"
#include "model/FicheroMapa.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/UiDriver.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"
#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;
using testsupport::EstudioFixture;

namespace {

class GeneracionEstudioTest : public EstudioFixture {
protected:
    // Two pipes whose initial wall temperature takes the values of three cases; the second pipe's row is left
    // out of the study.
    void DosTubos()
    {
        t1 = Tubo();
        t2 = Tubo();
        t1->DatosGenerales.TempInicialPared = 300;
        t2->DatosGenerales.TempInicialPared = 300;
        Marcar(t1->VarTempInicialPared, {310, 320, 330});
        Marcar(t2->VarTempInicialPared, {1, 2, 3});
        destino->alEscribir = [this] { densidades.push_back({t1->DatosGenerales.TempInicialPared, t2->DatosGenerales.TempInicialPared}); };
        Ventana()->sgSeleccion->ElegirEnLista(TfrmCrearEstudioParam::kColIncluir, 2, 0);
    }
    TTubo *t1 = nullptr, *t2 = nullptr;
    std::vector<std::pair<float, float>> densidades;
};

} // namespace

// Three cases without names: engine_1 to engine_3 in the working folder, or each in a folder
// of its own; a folder that exists is used as it is. Each case gives the included rows their
// value, the excluded row none, and afterwards every field is back.
TEST_F(GeneracionEstudioTest, CasesAreWrittenUnderTheProjectNameWithTheirValues)
{
    for (const bool subcarpetas : {true, false}) {
        Vaciar();
        DosTubos();
        if (subcarpetas) {
            ASSERT_TRUE(QDir().mkdir(PathToQ(dir + "engine_1")));
        }
        Ajustes([subcarpetas](TfrmDefinirInfoEstudioParam* a) { a->chkCrearSubdirectorios->setChecked(subcarpetas); });
        ui->ExpectBox(LoadStr(16016));
        ventana->cmdCrearArchivoVETRAClick();
        for (int k = 1; k <= 3; ++k) {
            const std::string nombre = "engine_" + std::to_string(k);
            EXPECT_TRUE(Existe(dir + (subcarpetas ? nombre + "/" : "") + nombre + ".VETRA")) << nombre;
            EXPECT_NE(Existe(dir + nombre + ".VETRA"), subcarpetas) << nombre;
        }
        EXPECT_EQ(densidades, (std::vector<std::pair<float, float>>{{310, 300}, {320, 300}, {330, 300}}));
        EXPECT_EQ(t1->DatosGenerales.TempInicialPared, 300);
        EXPECT_EQ(desk->NombreFicheroDatos, dir + "engine.VETRA");
        EXPECT_TRUE(grupos.empty());
        for (const std::string& m : mensajesCaso)
            ADD_FAILURE() << m;
        ui->CheckBoxes();
        densidades.clear();
    }
}

// The project's name loses a final ".VETRA" in any case, or else its last extension; a project
// never saved works in the user's home folder.
TEST_F(GeneracionEstudioTest, ProjectNameAndWorkingFolderComeFromTheCaseFile)
{
    Marcar(Tubo()->VarTempInicialPared, {1});
    const struct {
        std::string fichero, nombre, carpeta;
    } casos[] = {
        {"/home/u/m/engine.VETRA", "engine", "/home/u/m/"},
        {"/home/u/m/engine.vetra", "engine", "/home/u/m/"},
        {"/home/u/m/a.b.dat", "a.b", "/home/u/m/"},
        {"unnamed1.VETRA", "unnamed1", PathFromQ(QDir::homePath()) + "/"},
    };
    for (const auto& c : casos) {
        desk->NombreFicheroDatos = c.fichero;
        TfrmCrearEstudioParam* v = Ventana();
        EXPECT_EQ(v->NombreProyecto, c.nombre) << c.fichero;
        EXPECT_EQ(v->DirTrabajo, c.carpeta) << c.fichero;
    }
}

// With an executable, Yes and a name, the run group file lists each case (the output file on a
// third line when the case has one) and keeps the name the user chose.
TEST_F(GeneracionEstudioTest, TheRunGroupFileListsEveryCase)
{
    Marcar(Tubo()->VarTempInicialPared, {310, 320});
    Ventana();
    Ajustes([](TfrmDefinirInfoEstudioParam* a) {
        a->sgDatos->SetCells(2, 1, "out1.txt");
        a->txtArchivoExe->setText("/opt/solver/vetra");
    });
    ui->AnswerBoxes({IDYES});
    ui->AnswerSaveFile(dir + "Study.gro");
    ui->ExpectBox(LoadStr(16016));
    ventana->cmdCrearArchivoVETRAClick();
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(16009));
    EXPECT_EQ(ui->fileRequests.back().initialDir, dir);
    EXPECT_EQ(Texto(dir + "Study.gro"), "2\n1 /opt/solver/vetra\n" + dir + "engine_1.VETRA\n" + dir + "out1.txt\n" +
                                            "0 /opt/solver/vetra\n" + dir + "engine_2.VETRA\n");
    EXPECT_EQ(grupos, std::set<std::string>{dir + "Study.gro"});
}

// A failure in case 2 of 3 (its folder cannot be made) ends the command with one box, which
// names case 1 as written: its file stays, the elements hold their opening values, no group
// file is offered.
TEST_F(GeneracionEstudioTest, AFailureEndsTheCommandAndPutsTheElementsBack)
{
    DosTubos();
    SaveFile(dir + "engine_2", std::vector<std::uint8_t>{'x'});
    Ajustes([](TfrmDefinirInfoEstudioParam* a) {
        a->chkCrearSubdirectorios->setChecked(true);
        a->txtArchivoExe->setText("/opt/solver/vetra");
    });
    const std::string esperado = LoadStr(16011) + "\n\n" + LoadStr(16015) + dir + "engine_2/" + "\n\n" +
                                 LoadStr(16012) + "\n\n" + LoadStr(31025) + "\nengine_1";
    ui->AnswerBoxes({IDOK});
    ventana->cmdCrearArchivoVETRAClick();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, esperado);
    EXPECT_EQ(ui->boxes[0].caption, "");
    EXPECT_TRUE(Existe(dir + "engine_1/engine_1.VETRA"));
    EXPECT_FALSE(Existe(dir + "engine_3"));
    EXPECT_EQ(t1->DatosGenerales.TempInicialPared, 300);
    EXPECT_TRUE(grupos.empty());
}

// A value the case file cannot hold as a float of full precision, as a project saved by an older
// program may keep (an infinity, a denormal, or the smallest float, whose "%e" text reads back
// below it), is named with its case and variable before anything is written: no case is half
// made. The same value in the row left out of the study is not written, and blocks nothing.
TEST_F(GeneracionEstudioTest, AStoredValueTheCaseFileCannotHoldIsNamedAndNothingIsWritten)
{
    const struct {
        float valor;
        const char* texto;  // as the refusal shows it
        bool incluida;
    } casos[] = {
        {HUGE_VALF, "INF", true},
        {1e-40f, "9.99994610111476E-41", true},
        {FLT_MIN, "1.17549435082229E-38", true},
        {2 * FLT_MIN, nullptr, true},
        {HUGE_VALF, nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Vaciar();
        DosTubos();
        (c.incluida ? t1 : t2)->VarTempInicialPared.Valores[1] = c.valor;
        Ventana()->sgSeleccion->ElegirEnLista(TfrmCrearEstudioParam::kColIncluir, 2, 0);
        if (c.texto)
            ui->AnswerBoxes({IDOK});
        else
            ui->ExpectBox(LoadStr(16016));
        Ajustes();
        ventana->cmdCrearArchivoVETRAClick();
        ui->CheckBoxes();
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Existe(dir + "engine_" + std::to_string(k) + ".VETRA"), !c.texto) << k;
        EXPECT_EQ(destino->escrituras, c.texto ? 0 : 3);
        if (!c.texto)
            continue;
        ASSERT_EQ(ui->boxes.size(), 1u);
        const stVarEstParametricoBase& v = t1->VarTempInicialPared;
        EXPECT_EQ(ui->boxes[0].text, LoadStr(31024) + "\n2, " + NombreVariableEstudio(&v) + ": " + c.texto +
                                         LoadStr(31010) + FormatFloat("0.###E+00", FLT_MIN) + LoadStr(31011) +
                                         FormatFloat("0.###E+00", FLT_MAX) + ".");
        ui->boxes.clear();
    }
}

// Values finer than a row's shown decimals (the ambient pressure and temperature show three),
// typed in the grid: the grid shows 1.235 and 0, yet each case file holds each typed float as the
// case file writes it; leaving the cells untouched, and the generate command committing the
// current cell, change none of them. The project saved and opened again holds the same values,
// and its study shows them as before.
TEST_F(GeneracionEstudioTest, ValuesFinerThanTheShownDecimalsReachTheCasesAsTyped)
{
    Tubo();
    TEjecucion* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().at(0);
    Marcar(ejecucion->VarPresionAmbiente, {1, 1, 1});
    Marcar(ejecucion->VarTemperaturaAmbiente, {20, 20, 20});
    const char* tecleados[] = {"1.23456", "0.0004", "1e-6"};
    const auto valor = [](const char* t) { return static_cast<float>(std::strtod(t, nullptr)); };
    TAdvStringGrid* sg = Ventana()->sgSeleccion;
    ASSERT_EQ(ventana->VariablesEstudio.size(), 2u);
    ASSERT_EQ(ventana->VariablesEstudio[0], &ejecucion->VarPresionAmbiente);
    const auto celdas = [&sg](int fila) {
        std::vector<std::string> textos;
        for (int k = 0; k < 3; ++k)
            textos.push_back(sg->Cells(TfrmCrearEstudioParam::kColPrimerCaso + k, fila));
        return textos;
    };
    for (int k = 0; k < 3; ++k)
        for (const auto& [fila, texto] : {std::pair{1, tecleados[k]}, std::pair{2, tecleados[2 - k]}}) {
            const int col = TfrmCrearEstudioParam::kColPrimerCaso + k;
            ASSERT_TRUE(sg->SeleccionarCelda(col, fila));
            sg->TerminarEdicion(col, fila, texto);
        }
    for (int fila : {1, 2})
        for (int k = 0; k < 3; ++k) {
            const int col = TfrmCrearEstudioParam::kColPrimerCaso + k;
            ASSERT_TRUE(sg->SeleccionarCelda(col, fila));
            sg->TerminarEdicion(col, fila, sg->Cells(col, fila));
        }
    const std::vector<std::string> mostrados = {"1.235", "0", "0"};
    EXPECT_EQ(celdas(1), mostrados);
    Ajustes();
    ui->ExpectBox(LoadStr(16016));
    ventana->cmdCrearArchivoVETRAClick();
    ui->CheckBoxes();
    for (const std::string& m : mensajesCaso)
        ADD_FAILURE() << m;
    const auto escrito = [&](const char* t) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%e", static_cast<double>(valor(t)));
        return std::string(texto);
    };
    for (int k = 0; k < 3; ++k) {
        const std::string caso = Texto(dir + "engine_" + std::to_string(k + 1) + ".VETRA");
        const std::string par = " " + escrito(tecleados[k]) + " " + escrito(tecleados[2 - k]) + " ";
        EXPECT_NE(caso.find(par), std::string::npos) << par;
    }

    const std::string proyecto = dir + "study.PCS";
    ASSERT_TRUE(desk->GuardarFicheroPCS(proyecto));
    ventana.reset();
    desk = new TfrmDesk(proyecto, principal);
    principal->MostrarDesk(desk);
    ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().at(0);
    std::vector<float> presiones, temperaturas;
    for (int k = 0; k < 3; ++k) {
        presiones.push_back(valor(tecleados[k]));
        temperaturas.push_back(valor(tecleados[2 - k]));
    }
    EXPECT_EQ(ejecucion->VarPresionAmbiente.Valores, presiones);
    EXPECT_EQ(ejecucion->VarTemperaturaAmbiente.Valores, temperaturas);
    destino = std::make_unique<testsupport::DestinoPrueba>(desk);
    sg = Ventana()->sgSeleccion;
    EXPECT_EQ(celdas(1), mostrados);
    EXPECT_EQ(celdas(2), (std::vector<std::string>{"0", "0", "1.235"}));
}

// A case whose project file cannot be written (a folder holds its name) is not counted as
// written: after the desk's error box, the study names it, the group file lists the other cases
// only, and no success message follows.
TEST_F(GeneracionEstudioTest, ACaseWhoseProjectFileIsNotWrittenIsNotCountedAsWritten)
{
    Marcar(Tubo()->VarTempInicialPared, {310, 320, 330});
    ASSERT_TRUE(QDir().mkdir(PathToQ(dir + "engine_2.PCS")));
    Ventana();
    Ajustes([](TfrmDefinirInfoEstudioParam* a) {
        a->txtArchivoExe->setText("/opt/solver/vetra");
        a->chkCrearArchivosPCS->setChecked(true);
    });
    ui->AnswerBoxes({IDOK, IDOK, IDYES});
    ui->AnswerSaveFile(dir + "g.gro");
    ventana->cmdCrearArchivoVETRAClick();
    ASSERT_EQ(ui->boxes.size(), 3u);
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(401)) << ui->boxes[0].text;
    EXPECT_EQ(ui->boxes[1].text, LoadStr(16035) + "\nengine_2");
    EXPECT_EQ(ui->boxes[2].text, LoadStr(16009));
    EXPECT_EQ(Texto(dir + "g.gro"), "2\n0 /opt/solver/vetra\n" + dir + "engine_1.VETRA\n0 /opt/solver/vetra\n" + dir +
                                        "engine_3.VETRA\n");
    for (int k : {1, 3})
        EXPECT_TRUE(Existe(dir + "engine_" + std::to_string(k) + ".PCS")) << k;
}

// The study says what it wrote: the cases the case check refuses (an ambient pressure of 0) are
// named first and get no project file; the group file then lists only the cases written this
// time (not a case file an earlier study left), none written offers none; the success message
// comes only when every case was written.
TEST_F(GeneracionEstudioTest, WhatTheStudySaysFollowsWhatItWrote)
{
    const struct {
        std::vector<float> presiones;
        std::vector<int> escritos;
    } casos[] = {
        {{1.0f, 1.1f, 1.2f}, {1, 2, 3}},
        {{1.0f, 0.0f, 1.2f}, {1, 3}},
        {{0.0f, 0.0f, 0.0f}, {}},
    };
    for (const auto& c : casos) {
        Vaciar();
        Tubo();
        Marcar(desk->BuscarObjetosPorTipo<TEjecucion>().at(0)->VarPresionAmbiente, c.presiones);
        SaveFile(dir + "engine_2.VETRA", std::vector<std::uint8_t>{'o', 'l', 'd'});
        for (const char* f : {"engine_1.PCS", "engine_2.PCS", "engine_3.PCS", "g.gro"})
            QFile::remove(PathToQ(dir + f));
        Ventana();
        Ajustes([](TfrmDefinirInfoEstudioParam* a) {
            a->txtArchivoExe->setText("/opt/solver/vetra");
            a->chkCrearArchivosPCS->setChecked(true);
        });
        std::string lista = LoadStr(16035);
        std::string grupo = std::to_string(c.escritos.size()) + "\n";
        for (int k = 1; k <= 3; ++k) {
            const bool escrito = std::count(c.escritos.begin(), c.escritos.end(), k) > 0;
            const std::string nombre = "engine_" + std::to_string(k);
            if (!escrito)
                lista += "\n" + nombre;
            else
                grupo += "0 /opt/solver/vetra\n" + dir + nombre + ".VETRA\n";
        }
        const bool todos = c.escritos.size() == 3;
        if (!todos)
            ui->AnswerBoxes({IDOK});
        if (!c.escritos.empty()) {
            ui->AnswerBoxes({IDYES});
            ui->AnswerSaveFile(dir + "g.gro");
        }
        if (todos)
            ui->ExpectBox(LoadStr(16016));
        ventana->cmdCrearArchivoVETRAClick();
        ui->CheckBoxes();
        std::vector<std::string> vistos;
        for (const auto& caja : ui->boxes)
            vistos.push_back(caja.text);
        std::vector<std::string> esperados;
        if (!todos)
            esperados.push_back(lista);
        if (!c.escritos.empty())
            esperados.push_back(LoadStr(16009));
        if (todos)
            esperados.push_back(LoadStr(16016));
        EXPECT_EQ(vistos, esperados) << c.escritos.size();
        EXPECT_EQ(Existe(dir + "g.gro") ? Texto(dir + "g.gro") : "<none>", c.escritos.empty() ? "<none>" : grupo);
        for (int k = 1; k <= 3; ++k) {
            const bool escrito = std::count(c.escritos.begin(), c.escritos.end(), k) > 0;
            EXPECT_EQ(Existe(dir + "engine_" + std::to_string(k) + ".PCS"), escrito) << k;
        }
        if (!std::count(c.escritos.begin(), c.escritos.end(), 2)) {
            EXPECT_EQ(Texto(dir + "engine_2.VETRA"), "old") << "a refused case leaves the file it had";
        }
        ui->boxes.clear();
        mensajesCaso.clear();
    }
}

// The output settings refuse names that would write over the open project's own files or make
// two cases (or a case and a run's outlet file) write one file, naming the cases; the open
// project's files keep their bytes. Distinct names are taken.
TEST_F(GeneracionEstudioTest, NamesThatWriteOverTheProjectOrEachOtherAreRefused)
{
    Marcar(Tubo()->VarTempInicialPared, {310, 320, 330});
    desk->NombreFicheroPCS = dir + "proj.PCS";
    desk->NombreFicheroDatos = dir + "proj.VETRA";
    SaveFile(dir + "proj.PCS", std::vector<std::uint8_t>{'p', 'c', 's'});
    SaveFile(dir + "proj.VETRA", std::vector<std::uint8_t>{'c', 'a', 's', 'o'});
    const std::string propio = LoadStr(31021), otro = LoadStr(31022);
    const struct {
        std::string plantilla;
        bool subcarpetas;
        std::string salida;                // every case's outlet file, when given
        std::vector<std::string> choques;  // the refusal's lines; none: taken
    } casos[] = {
        {"proj", false, "",
         {"proj: " + dir + "proj.VETRA" + propio, "proj: " + dir + "proj.PCS" + propio,
          "proj: " + dir + "proj.VETRA" + propio, "proj: " + dir + "proj.PCS" + propio,
          "proj: " + dir + "proj.VETRA" + propio, "proj: " + dir + "proj.PCS" + propio}},
        {"x", true, "",
         {"x: " + dir + "x/x.VETRA" + otro + "x", "x: " + dir + "x/x.PCS" + otro + "x",
          "x: " + dir + "x/x.VETRA" + otro + "x", "x: " + dir + "x/x.PCS" + otro + "x"}},
        {"c#000", false, "out.txt", {"c320: " + dir + "out.txt" + otro + "c310", "c330: " + dir + "out.txt" + otro + "c310"}},
        {"c#000", false, "", {}},
    };
    for (const auto& c : casos) {
        Ventana();
        ui->OnDialog("TfrmDefinirInfoEstudioParam", [&](QDialog* d) {
            auto* a = static_cast<TfrmDefinirInfoEstudioParam*>(d);
            a->txtPlantilla->setText(ToQ(c.plantilla));
            a->cmdAplicarPlantillaClick();
            for (int k = 1; k <= 3; ++k)
                a->sgDatos->SetCells(2, k, c.salida);
            a->chkCrearArchivosPCS->setChecked(true);
            a->chkCrearSubdirectorios->setChecked(c.subcarpetas);
            a->cmdAceptarClick();
            if (d->result() != QDialog::Accepted)
                a->cmdCancelarClick();
            return d->result();
        });
        std::string refusal = LoadStr(31020);
        for (const std::string& l : c.choques)
            refusal += "\n" + l;
        ui->ExpectBox(c.choques.empty() ? LoadStr(16016) : refusal);
        ventana->cmdCrearArchivoVETRAClick();
        ui->CheckBoxes();
        EXPECT_EQ(destino->escrituras, c.choques.empty() ? 3 : 0) << c.plantilla;
        EXPECT_EQ(Texto(dir + "proj.PCS"), "pcs") << c.plantilla;
        EXPECT_EQ(Texto(dir + "proj.VETRA"), "caso") << c.plantilla;
        destino->escrituras = 0;
        ventana.reset();
    }
    EXPECT_TRUE(Existe(dir + "c310.PCS"));
}

// The output settings cancelled: nothing is written.
TEST_F(GeneracionEstudioTest, CancelledSettingsWriteNothing)
{
    Marcar(Tubo()->VarTempInicialPared, {310});
    Ventana();
    ui->OnDialog("TfrmDefinirInfoEstudioParam", [](QDialog* d) {
        static_cast<TfrmDefinirInfoEstudioParam*>(d)->cmdCancelarClick();
        return d->result();
    });
    ventana->cmdCrearArchivoVETRAClick();
    EXPECT_EQ(destino->escrituras, 0);
}

// Two cam valves that share a data-type id: in each case they share one only while their
// study values agree, as held, however they show; a valve whose values are its saved ones keeps
// the old id. The case file then holds one data block per id, each with its own valve's angle.
TEST_F(GeneracionEstudioTest, ValvesShareAnIdOnlyWhileTheirValuesAgree)
{
    const struct {
        const char* que;
        std::vector<float> diametroA, diametroB, anguloA;
        bool compartido, aGuardaId, bGuardaId;
        int bloques;
    } casos[] = {
        {"same new diameter", {0.05f}, {0.05f}, {}, true, false, false, 1},
        {"different diameters", {0.05f}, {0.06f}, {}, false, false, false, 2},
        {"one valve unchanged", {0.04f}, {0.06f}, {}, false, true, false, 2},
        // 40.0004 mm shows as 40, the saved diameter, but is another value.
        {"a diameter finer than shown", {0.0400004f}, {0.04f}, {}, false, false, true, 2},
        {"same diameter, new angle for one", {0.05f}, {0.05f}, {15.0f}, false, false, false, 2},
    };
    for (const auto& c : casos) {
        Vaciar();
        TDepositoVolCte* deposito = Deposito();
        TValvula* a = Valvula(deposito);
        TValvula* b = Valvula(deposito);
        b->IdTipo = a->IdTipo;
        const std::int32_t guardado = a->IdTipo;
        Marcar(a->VarDiametro, c.diametroA);
        Marcar(b->VarDiametro, c.diametroB);
        if (!c.anguloA.empty())
            Marcar(a->VarAnguloApertura, c.anguloA);
        std::vector<std::int32_t> ids;
        destino->alEscribir = [&] { ids = {a->IdTipo, b->IdTipo}; };
        Ventana();
        Ajustes();
        ui->ExpectBox(LoadStr(16016));
        ventana->cmdCrearArchivoVETRAClick();
        ui->CheckBoxes();
        ASSERT_EQ(ids.size(), 2u) << c.que;
        EXPECT_EQ(ids[0] == ids[1], c.compartido) << c.que;
        EXPECT_EQ(ids[0] == guardado, c.aGuardaId) << c.que;
        EXPECT_EQ(ids[1] == guardado, c.bGuardaId) << c.que;
        EXPECT_EQ(a->IdTipo, guardado) << c.que;
        EXPECT_EQ(b->IdTipo, guardado) << c.que;
        const std::string caso = Texto(dir + "engine_1.VETRA");
        int bloques = 0;
        for (std::size_t p = 0; (p = caso.find("type='Valvula leva'", p)) != std::string::npos; ++p)
            ++bloques;
        EXPECT_EQ(bloques, c.bloques) << c.que;
        if (!c.anguloA.empty()) {
            EXPECT_NE(caso.find(" 1.500000e+01 "), std::string::npos) << c.que;
            EXPECT_NE(caso.find(" 1.000000e+01 "), std::string::npos) << c.que;
        }
        ventana.reset();
    }
}

// The study through the desk: after the window closes, one run-control window holds the
// group file's runs, none started.
TEST_F(GeneracionEstudioTest, TheGroupFileOpensInARunControlWindowAfterTheWindowCloses)
{
    Marcar(Tubo()->VarTempInicialPared, {310, 320});
    Ajustes([](TfrmDefinirInfoEstudioParam* a) { a->txtArchivoExe->setText("/opt/solver/vetra"); });
    ui->OnDialog("TfrmCrearEstudioParam", [](QDialog* d) {
        static_cast<TfrmCrearEstudioParam*>(d)->cmdCrearArchivoVETRAClick();
        d->reject();
        return d->result();
    });
    ui->AnswerBoxes({IDYES});
    ui->AnswerSaveFile(dir + "g.gro");
    ui->ExpectBox(LoadStr(16016));
    const int antes = TfrmControlEjecuciones::VentanasCreadas();
    principal->mnuCrearEstudioParametricoClick();
    ASSERT_EQ(TfrmControlEjecuciones::VentanasCreadas(), antes + 1);
    auto ventanas = principal->findChildren<TfrmControlEjecuciones*>();
    ASSERT_FALSE(ventanas.empty());
    TfrmControlEjecuciones* control = ventanas.back();
    ASSERT_EQ(control->Filas(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(control->Gestor(i)->EstaCalculando());
}
