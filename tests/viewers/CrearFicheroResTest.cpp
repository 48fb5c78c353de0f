// The result-file export: moving names, the heading checks, writing one file or all of them
// with values taken by name, and templates.
#include "ResultadosFixture.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include "RealesExactos.h"
#include "CajaFichero.h"
#include "model/MensajeFichero.h"
#include "platform/Text.h"
#include "viewers/FrmCrearFicheroRes.h"
#include "viewers/TablaResultados.h"

using platform::LoadStr;

namespace {

// Drives the export form through its widgets and click handlers, while the fixture's ui object
// answers its dialogs and records them. Leer parses source text into tablas and entradas, two
// parallel vectors from which the form is built, so it has to run before the form is constructed.
// Elegir and Cabecera then fill and retitle the destination rows, from which the save and template
// commands work. Answers and expected boxes are queued before the click that uses them, and the
// checks afterwards compare the written text, the boxes and the dialog requests.
class CrearFicheroResTest : public ResultadosTest {
protected:
    std::vector<stTablaResultados> tablas;
    std::vector<std::string> entradas;

    // Hides ResultadosTest::Leer, which gives back a file's text, so the tests call that one with
    // its class name. A failed ASSERT_EQ returns from this helper only: the test goes on, but
    // neither vector has grown, so their indexes still match.
    void Leer(const std::string& nombre, const std::string& texto)
    {
        stTablaResultados t;
        ASSERT_EQ(LeerFicheroTablaResultados(Fichero(nombre, texto), t), ResultadoTabla::Leida);
        tablas.push_back(t);
        // The entry carries no real folder, yet the tests expect proposed names such as
        // Ruta("b_1.DAT"), in the source's own folder.
        entradas.push_back(".../" + nombre);
    }
    // The order of filas doesn't matter, because selected names move from top to bottom of the
    // list. Moved names stay in lbOrigen, so the same row numbers remain valid in a later call.
    // The old selection is cleared first, or its names would move again.
    static void Elegir(TfrmCrearFicheroRes& e, std::initializer_list<int> filas)
    {
        e.lbOrigen->clearSelection();
        for (int f : filas)
            e.lbOrigen->item(f)->setSelected(true);
        e.cmdPasarSelClick();
    }
    // Column 1 holds the heading to write; column 0 holds the source name by which values are
    // looked up.
    static void Cabecera(TfrmCrearFicheroRes& e, int fila, const QString& texto)
    {
        e.vlDestino->item(fila, 1)->setText(texto);
    }
};

TEST_F(CrearFicheroResTest, AllFilesGetTheDestinationOrderWithValuesTakenByName)
{
    Leer("a.DAT", "TIME P1 T1 *\n0 1 300\n0.1 1.1 301");
    Leer("b.DAT", "T1 X TIME P1 *\n400 9 0.5 2\n401 9 0.6 2.5\n402 9 0.7 3");
    TfrmCrearFicheroRes e(tablas, entradas);
    // Rows 0 and 2 of a.DAT are TIME and T1, so T1 lands in destination row 1 and gets the new
    // heading. In b.DAT those names are columns 2 and 0, so its first row "400 9 0.5 2" must come
    // out as "0.5  400".
    Elegir(e, {2, 0});
    Cabecera(e, 1, "T_out");
    EXPECT_EQ(e.Destino().size(), 2u);
    e.rbTodosFicheros->setChecked(true);
    const std::string sa = Ruta("sa.DAT"), sb = Ruta("sb.DAT");
    // One answer for each file, used in the order of the files.
    ui.AnswerSaveFile(sa);
    ui.AnswerSaveFile(sb);
    e.cmdSalvarFicheroClick();
    EXPECT_EQ(ResultadosTest::Leer(sa), "TIME  T_out  \n*\n0  300\n0.1  301");
    EXPECT_EQ(ResultadosTest::Leer(sb), "TIME  T_out  \n*\n0.5  400\n0.6  401\n0.7  402");
    ASSERT_EQ(ui.fileRequests.size(), 2u);
    EXPECT_EQ(ui.fileRequests[0].title, LoadStr(14201) + " (a.DAT)");
    EXPECT_EQ(ui.fileRequests[1].fileName, Ruta("b_1.DAT"));
    EXPECT_EQ(ui.fileRequests[1].defaultExtension, "DAT");
    EXPECT_TRUE(ui.fileRequests[1].overwritePrompt);
}

TEST_F(CrearFicheroResTest, TheSelectedFileAloneAndACancelledSaveSkipsOnlyThatFile)
{
    Leer("a.DAT", Tabla(3));
    Leer("b.DAT", Tabla(3));
    TfrmCrearFicheroRes e(tablas, entradas);
    e.cmdPasarTodosClick();
    // Index 1 is b.DAT, so the only request proposes b_1.DAT.
    e.cmbFicheros->setCurrentIndex(1);
    e.cmbFicherosChange();
    ui.AnswerSaveFile(Ruta("uno.DAT"));
    e.cmdSalvarFicheroClick();
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].fileName, Ruta("b_1.DAT"));

    e.rbTodosFicheros->setChecked(true);
    // An empty name stands for a cancelled dialog. The command still goes on to the second file,
    // which brings the requests from 1 to 3.
    ui.AnswerSaveFile("");
    ui.AnswerSaveFile(Ruta("dos.DAT"));
    e.cmdSalvarFicheroClick();
    EXPECT_EQ(ui.fileRequests.size(), 3u);
    EXPECT_EQ(ResultadosTest::Leer(Ruta("dos.DAT")),
              "C1  C2  C3  \n*\n11  12  13\n21  22  23");
}

// Every value is written as the shortest text that reads back as the same float: extreme and
// tiny values come back bit for bit. The save dialog proposes a new name beside the source, never
// the source, and a file the viewer has open is not written over, whatever path names it.
TEST_F(CrearFicheroResTest, ValuesComeBackBitForBitAndTheSourceIsNeverWrittenOver)
{
    std::vector<float> valores = testsupport::kRealesExactos;
    valores.insert(valores.end(), {1.234567e-05f, 4e-7f, -0.0f, 0.1f});
    std::string texto = "V *";
    for (float v : valores)
        texto += "\n" + platform::ShortestFloat(v);
    Leer("a.DAT", texto);
    const std::string fuente = tablas[0].Fichero;
    // With a_1.DAT taken, the proposal has to move on to a_2.DAT.
    Fichero("a_1.DAT", "taken");
    TfrmCrearFicheroRes e(tablas, entradas);
    e.cmdPasarTodosClick();
    const std::string nueva = Ruta("s.DAT");
    // The second spelling differs as text but names the same file, so comparing the strings alone
    // would miss it. Each refusal uses one answer and one box, then the dialog returns: two
    // refusals and the final name make three requests.
    for (const std::string& mismo : {fuente, Ruta("./a.DAT")}) {
        ui.AnswerSaveFile(mismo);
        ui.ExpectBox(mismo + "\n" + platform::Trim(LoadStr(31302)));
    }
    ui.AnswerSaveFile(nueva);
    e.cmdSalvarFicheroClick();
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes.at(0).caption, LoadStr(14201) + " (a.DAT)");
    ASSERT_EQ(ui.fileRequests.size(), 3u) << "the dialog shows again after each refusal";
    EXPECT_EQ(ui.fileRequests[0].fileName, Ruta("a_2.DAT")) << "a name no file has";
    EXPECT_EQ(ResultadosTest::Leer(fuente), texto) << "the source is untouched";
    const std::string escrito = ResultadosTest::Leer(nueva);
    stTablaResultados t;
    ASSERT_EQ(LeerTablaResultados(escrito.data(), escrito.size(), t), ResultadoTabla::Leida) << escrito;
    ASSERT_EQ(t.Valores.at(0).size(), valores.size());
    // Bits are compared because == would accept 0.0 in place of -0.0.
    for (std::size_t k = 0; k < valores.size(); ++k)
        EXPECT_EQ(testsupport::Bits(t.Valores[0][k]), testsupport::Bits(valores[k]))
            << testsupport::Describir(valores[k]);
}

TEST_F(CrearFicheroResTest, AColumnAFileLacksStopsTheCommandAndKeepsWhatWasWritten)
{
    Leer("a.DAT", "TIME P1 *\n0 1");
    Leer("b.DAT", "TIME *\n0");
    Leer("c.DAT", "TIME P1 *\n0 1");
    TfrmCrearFicheroRes e(tablas, entradas);
    e.cmdPasarTodosClick();
    e.rbTodosFicheros->setChecked(true);
    // One answer is enough: a.DAT is saved, b.DAT lacks P1 and stops the command before its
    // dialog, and c.DAT is never reached even though it has both columns.
    ui.AnswerSaveFile(Ruta("sa.DAT"));
    ui.ExpectBox(LoadStr(14202) + "\n\tP1\n" + LoadStr(14203));
    e.cmdSalvarFicheroClick();
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes.at(0).caption, LoadStr(14201) + " (b.DAT)");
    EXPECT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ResultadosTest::Leer(Ruta("sa.DAT")), "TIME  P1  \n*\n0  1");
}

TEST_F(CrearFicheroResTest, ANameAlreadyListedIsAddedAgainOnlyOnYes)
{
    Leer("a.DAT", Tabla(3));
    TfrmCrearFicheroRes e(tablas, entradas);
    Elegir(e, {0});
    // Only C1 is already listed, so there is one question. No skips C1 alone; C2 is still added,
    // giving two rows.
    ui.AnswerBoxes({platform::IDNO});
    Elegir(e, {0, 1});
    ui.CheckBoxes();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, LoadStr(14202) + "\n\tC1\n" + LoadStr(14209));
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(14210));
    EXPECT_EQ(e.vlDestino->rowCount(), 2);
    // Yes adds a second row, written under the heading of the first row with the name.
    ui.AnswerBoxes({platform::IDYES});
    Elegir(e, {0});
    ASSERT_EQ(e.vlDestino->rowCount(), 3);
    // Rows 0 and 2 both come from C1. The heading of row 0 is written for both, and the one in row
    // 2 has no effect.
    Cabecera(e, 0, "first");
    Cabecera(e, 2, "ignored");
    ui.AnswerSaveFile(Ruta("s.DAT"));
    e.cmdSalvarFicheroClick();
    EXPECT_EQ(ResultadosTest::Leer(Ruta("s.DAT")).substr(0, 22), "first  C2  first  \n*\n1");
}

TEST_F(CrearFicheroResTest, BadHeadingsAreRefusedAndNothingIsWritten)
{
    Leer("a.DAT", Tabla(3));
    struct Caso {
        QString cabecera;
        std::string texto;
    };
    // Headings are written on one line, separated by spaces and ended by "*", so "T out" would
    // read back as two names and "*" would end the list early. The first message quotes the
    // heading itself; the others name the source column, C2.
    const Caso casos[] = {
        {"T out", LoadStr(14202) + "\n\tT out\n" + LoadStr(14214)},
        {"", LoadStr(14215) + "\n\tC2\n"},
        {"*", LoadStr(14215) + "\n\tC2\n"},
        {"12.5", LoadStr(14215) + "\n\tC2\n"},
        {QString(256, 'h'), LoadStr(14215) + "\n\tC2\n"},
    };
    for (const Caso& c : casos) {
        TfrmCrearFicheroRes e(tablas, entradas);
        e.cmdPasarTodosClick();
        Cabecera(e, 1, c.cabecera);
        ui.ExpectBox(c.texto);
        e.cmdSalvarFicheroClick();
        // Saving a template makes the same check as saving a file, and both make it before opening
        // a dialog, so no request is recorded.
        ui.ExpectBox(c.texto);
        e.cmdGuardarPlantillaClick();
        ui.CheckBoxes();
        EXPECT_EQ(ui.boxes.back().caption, LoadStr(14210));
        EXPECT_TRUE(ui.fileRequests.empty()) << c.cabecera.toStdString();
    }
}

TEST_F(CrearFicheroResTest, AFailedWriteShowsTheWritersErrorAndEndsTheCommand)
{
    Leer("a.DAT", Tabla(2));
    Leer("b.DAT", Tabla(2));
    TfrmCrearFicheroRes e(tablas, entradas);
    e.cmdPasarTodosClick();
    e.rbTodosFicheros->setChecked(true);
    ui.AnswerSaveFile(Ruta("no/such/folder/s.DAT"));
    // This answer stays unused: the failed first write ends the command, so only one request is
    // made.
    ui.AnswerSaveFile(Ruta("s2.DAT"));
    ui.AnswerBoxes({platform::IDOK});
    e.cmdSalvarFicheroClick();
    ui.CheckBoxes();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(401));
    EXPECT_EQ(ui.fileRequests.size(), 1u);
}

TEST_F(CrearFicheroResTest, DelDeletesTheCurrentRowButNotWhileAHeadingIsEdited)
{
    Leer("a.DAT", Tabla(3));
    TfrmCrearFicheroRes e(tablas, entradas);
    e.show();
    e.cmdPasarTodosClick();
    e.vlDestino->setCurrentCell(1, 1);
    e.vlDestino->editItem(e.vlDestino->item(1, 1));
    // While the heading's editor is open the key must not remove the row, so all three remain.
    e.vlDestinoKeyDown();
    EXPECT_EQ(e.vlDestino->rowCount(), 3);
    e.vlDestino->setCurrentCell(0, 0);  // ends the edit
    e.vlDestinoKeyDown();
    ASSERT_EQ(e.vlDestino->rowCount(), 2);
    EXPECT_EQ(e.vlDestino->item(0, 0)->text(), "C2");
}

TEST_F(CrearFicheroResTest, ATemplateSavedAndReadTwiceGivesItsPairsTwice)
{
    Leer("a.DAT", Tabla(3));
    TfrmCrearFicheroRes e(tablas, entradas);
    e.cmdPasarTodosClick();
    Cabecera(e, 1, "p_in");
    const std::string plt = Ruta("t.plt");
    ui.AnswerSaveFile(plt);
    e.cmdGuardarPlantillaClick();
    // A template is the number of pairs, then one line for each pair with the source name and its
    // heading.
    EXPECT_EQ(ResultadosTest::Leer(plt), "3\nC1 C1\nC2 p_in\nC3 C3\n");
    EXPECT_EQ(ui.fileRequests.back().title, LoadStr(14206));
    EXPECT_EQ(ui.fileRequests.back().defaultExtension, "PLT");

    TfrmCrearFicheroRes otra(tablas, entradas);
    for (int i = 0; i < 2; ++i) {
        ui.AnswerOpenFile({plt});
        otra.cmdLeerPlantillaClick();
    }
    // The second reading appends to the first, so row 4 is the second pair of the second reading
    // (3 + 1).
    ASSERT_EQ(otra.vlDestino->rowCount(), 6);
    EXPECT_EQ(otra.vlDestino->item(4, 1)->text(), "p_in");
    EXPECT_EQ(ui.fileRequests.back().title, LoadStr(14204));
}

TEST_F(CrearFicheroResTest, DamagedTemplatesAreReportedNamingFileAndLineAndAddNothing)
{
    TfrmCrearFicheroRes e(tablas, entradas);
    // A sound template gives the one row that each damaged one must leave as it was.
    ui.AnswerOpenFile({Fichero("d.plt", "1\nA a\n")});
    e.cmdLeerPlantillaClick();
    ASSERT_EQ(e.vlDestino->rowCount(), 1);
    struct Caso {
        std::string texto;
        int linea;
    };
    const Caso casos[] = {{"4\nA a\nB b", 3},
                          {"-1\nA a\n", 1},
                          {"2\nA " + std::string(400, 'w') + "\nB b\n", 2},
                          {"2\nTI\nME t\nP1 p\n", 2}};
    for (const Caso& c : casos) {
        const std::string d = Fichero("d.plt", c.texto);
        ui.AnswerOpenFile({d});
        ui.ExpectBoxStartingWith(testsupport::CajaFichero(d, LoadStr(10015) + "\n" + EnLinea(std::size_t(c.linea))));
        e.cmdLeerPlantillaClick();
        ui.CheckBoxes();
        EXPECT_EQ(ui.boxes.back().caption, LoadStr(10113));
        EXPECT_EQ(e.vlDestino->rowCount(), 1) << c.texto;
    }
    ui.AnswerOpenFile({Ruta("none.plt")});
    ui.ExpectBox(LoadStr(10013) + Ruta("none.plt"));
    e.cmdLeerPlantillaClick();
}

TEST_F(CrearFicheroResTest, AnExportOfFiftyRowsReadsBackUnderItsNewHeadings)
{
    std::string texto = "T P Q R *";
    for (int i = 0; i < 50; ++i)
        texto += "\n" + std::to_string(i) + " " + std::to_string(i * 2) + " 7 " + std::to_string(-i);
    Leer("a.DAT", texto);
    TfrmCrearFicheroRes e(tablas, entradas);
    Elegir(e, {3, 0, 1});  // moved top to bottom: T, P, R
    Cabecera(e, 0, "minus");
    ui.AnswerSaveFile(Ruta("s.DAT"));
    e.cmdSalvarFicheroClick();
    const std::string escrito = ResultadosTest::Leer(Ruta("s.DAT"));
    // The last row has i = 49, giving 49, 98 and -49; the constant 7 of the unchosen column Q must
    // not appear.
    EXPECT_EQ(escrito.substr(escrito.rfind('\n')), "\n49  98  -49");
    stTablaResultados t;
    ASSERT_EQ(LeerTablaResultados(escrito.data(), escrito.size(), t), ResultadoTabla::Leida);
    EXPECT_EQ(t.Nombres, (std::vector<std::string>{"minus", "P", "R"}));
    EXPECT_EQ(t.Valores[2].size(), 50u);
}

} // namespace
