// Graph files, axis files, the window record, and the points of curves read again from their
// result files, with damaged input.
#include "GraficaFixture.h"

#include <functional>
#include <limits>

#include "platform/Text.h"
#include "viewers/DatosCurva.h"
#include "viewers/FicheroGrafica.h"
#include "model/LectorTexto.h"
#include "model/MensajeFichero.h"
#include "viewers/NombresEspacioTiempo.h"
#include "viewers/TablaResultados.h"
#include "EjesExactos.h"
#include "RealesExactos.h"

using platform::LoadStr;
using platform::Trim;

namespace {

const char* kTabla10 = "A B C D E F G H I J *\n1 2 3 4 5 6 7 8 9 10\n11 12 13 14 15 16 17 18 19 20\n";

} // namespace

// Every real of a graph file, an axis file, a window record and a curve export is written so
// that it reads back as the same float, bit for bit, whatever its size or sign.
TEST_F(GraficaTest, EveryRealComesBackBitForBitThroughEachFile)
{
    using T = TfrmGrafVectorResults;
    struct Fichero {
        const char* nombre;
        void (T::*guardar)();
        void (T::*abrir)();
    };
    const Fichero ficheros[] = {{"r.GRQ", &T::cmdGrabarGraficaClick, &T::cmdAbrirGraficaClick},
                                {"r.axi", &T::cmdSalvarConfigEjesClick, &T::cmdLeerConfigEjesClick}};
    for (float valor : testsupport::kRealesExactos) {
        SCOPED_TRACE(testsupport::Describir(valor));
        auto* a = Ventana(" Reals");
        testsupport::EjesConReal(a->Ejes, valor);
        for (const Fichero& f : ficheros) {
            SCOPED_TRACE(f.nombre);
            ui.AnswerSaveFile(Ruta(f.nombre));
            (a->*f.guardar)();
            auto* b = Ventana("b");
            ui.AnswerOpenFile({Ruta(f.nombre)});
            (b->*f.abrir)();
            testsupport::ComprobarMismosBits(b->Ejes, a->Ejes);
            b->close();
        }
        std::string registro;
        a->EscribirConfiguracion(registro);
        TLectorTexto lector(registro);
        auto* c = Ventana("c");
        EXPECT_TRUE(c->LeerConfiguracion(lector));
        testsupport::ComprobarMismosBits(c->Ejes, a->Ejes);
        a->close();
        c->close();
    }

    // One curve through every value, X in the table's order and Y in reverse, exported and read
    // back as a result table.
    auto* v = Ventana();
    const std::vector<float> x = testsupport::kRealesExactos, y(x.rbegin(), x.rend());
    v->AddCurva(Curva(x, y));
    SeleccionarTodas(v);
    ui.AnswerSaveFile(Ruta("r.txt"));
    v->mnuSalvarAFicheroClick();
    const std::string texto = Leer(Ruta("r.txt"));
    stTablaResultados tabla;
    ASSERT_EQ(LeerTablaResultados(texto.data(), texto.size(), tabla), ResultadoTabla::Leida) << texto;
    ASSERT_EQ(tabla.Valores.size(), 2u);
    const std::vector<float> leidas[] = {CopiaColumna(tabla.Valores[0]), CopiaColumna(tabla.Valores[1])};
    for (const auto& [leida, escrita] : {std::pair(leidas[0], x), std::pair(leidas[1], y)}) {
        ASSERT_EQ(leida.size(), escrita.size());
        for (std::size_t k = 0; k < leida.size(); ++k)
            EXPECT_EQ(testsupport::Bits(leida[k]), testsupport::Bits(escrita[k])) << testsupport::Describir(escrita[k]);
    }
}

TEST_F(GraficaTest, GraphFileOfOneCurveHasItsRecordThenTheAxisBlock)
{
    auto* v = Ventana(" Graphic1");
    auto* c = Curva({}, {}, 0, "TIME", "T1");
    c->ColumnaX = 1;
    c->ColumnaY = 3;
    c->Fichero = "/home/u/runs/motorMED.DAT";
    c->TipoFichero = 1;
    v->AddCurva(c);
    const std::string fichero = Ruta("g.GRQ");
    ui.AnswerSaveFile(fichero);
    v->cmdGrabarGraficaClick();
    const std::string texto = Leer(fichero);
    const auto lineas = Lineas(texto);
    ASSERT_EQ(lineas.size(), 12u);
    const std::vector<std::string> cabeza{" Graphic1", "1", "1 3 /home/u/runs/motorMED.DAT", "TIME", "T1", "0 65535 1"};
    EXPECT_EQ(std::vector<std::string>(lineas.begin(), lineas.begin() + 6), cabeza);
    EXPECT_EQ(lineas[9], "0.# 0.### 0.###");
    EXPECT_EQ(lineas[11], "1 1 1");
    EXPECT_EQ(texto.back(), '\n');
    EXPECT_EQ(ui.fileRequests.back().defaultExtension, "GRQ");
}

TEST_F(GraficaTest, CurvesThatCannotBeReadAgainAreLeftOutWithOneBoxEach)
{
    auto* v = Ventana();
    for (std::uint8_t tipo : {0, 3}) {
        auto* c = Curva({0, 1}, {0, 1});
        c->TipoFichero = tipo;
        v->AddCurva(c);
    }
    const std::string fichero = Ruta("vacia.GRQ");
    ui.ExpectBoxStartingWith(LoadStr(10206));
    ui.ExpectBoxStartingWith(LoadStr(10206));
    ui.AnswerSaveFile(fichero);
    v->cmdGrabarGraficaClick();
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(10218));
    EXPECT_NE(ui.boxes[0].text.find(LoadStr(10222)), std::string::npos);
    EXPECT_EQ(Lineas(Leer(fichero))[1], "0");
}

TEST_F(GraficaTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    auto* v = Ventana();
    ui.AnswerSaveFile(Ruta("no/such/folder/g.GRQ"));
    ui.ExpectBox(LoadStr(10227));
    v->cmdGrabarGraficaClick();
    ui.AnswerSaveFile(Ruta("no/such/folder/e.axi"));
    ui.ExpectBox(LoadStr(10225));
    v->cmdSalvarConfigEjesClick();
    v->AddCurva(Curva({0, 1}, {0, 1}));
    SeleccionarTodas(v);
    ui.AnswerSaveFile(Ruta("no/such/folder/c.txt"));
    ui.ExpectBox(LoadStr(10224));
    v->mnuSalvarAFicheroClick();
}

// A graph file is written only when it reads back: a curve whose path holds a control character,
// a line break or a tab (a result file in a folder so named), refuses the save in a box that names the curve and the path,
// before any file is chosen; the file that was there keeps its bytes.
TEST_F(GraficaTest, ACurvePathHoldingAControlCharacterRefusesTheSave)
{
    const std::string viejo = Ruta("old.GRQ");
    Escribir(viejo, "the old graph\n");
    for (const std::string& ruta : {Ruta("a\nb/r.DAT"), Ruta("r.DAT\r"), Ruta("a\rb/r.DAT"), Ruta("a\tb/r.DAT")}) {
        auto* v = Ventana();
        auto* buena = Curva({0, 1}, {0, 1}, 0, "A", "B");
        buena->TipoFichero = 1;
        buena->Fichero = Ruta("good.DAT");
        v->AddCurva(buena);
        auto* c = Curva({0, 1}, {0, 1}, 0, "TIME", "P1");
        c->TipoFichero = 1;
        c->Fichero = ruta;
        v->AddCurva(c);
        ui.ExpectBoxStartingWith(LoadStr(10206) + ": TIME\n" + LoadStr(10207) + ": P1\n");
        v->cmdGrabarGraficaClick();
        ui.CheckBoxes();
        ASSERT_EQ(ui.boxes.size(), 1u);
        const std::string texto = platform::TextWithPlainPaths(ui.boxes[0].text);
        EXPECT_NE(texto.find(ruta), std::string::npos) << texto;
        EXPECT_NE(texto.find(LoadStr(TfrmGrafVectorResults::kMensajeRutaConControl)), std::string::npos) << texto;
        EXPECT_EQ(ui.boxes[0].caption, LoadStr(10218));
        EXPECT_TRUE(ui.fileRequests.empty()) << "no file is chosen for a save that cannot be made";
        EXPECT_EQ(Leer(viejo), "the old graph\n");
        ui.boxes.clear();
        v->close();
    }
}

TEST_F(GraficaTest, GraphFileReadsBackCaptionCurvesColoursAndAxes)
{
    const std::string tabla = Ruta("motor.DAT");
    Escribir(tabla, kTabla10);
    auto* v = Ventana(" Graphic3");
    auto* c = Curva({}, {}, 1, "A", "C");
    c->ColumnaX = 1;
    c->ColumnaY = 3;
    c->Fichero = tabla;
    c->TipoFichero = 1;
    c->Color = 0x123456;
    v->LeerDatosCurva(c);
    v->AddCurva(c);
    v->Ejes[kEjeY1].Automatico = false;
    v->Ejes[kEjeY1].Desde = 2.345678f;
    v->Ejes[kEjeY1].Hasta = 10;
    v->Ejes[kEjeY1].Paso = 1;
    v->Ejes[kEjeY1].Formato = "0.####";
    const std::string fichero = Ruta("ida.GRQ");
    ui.AnswerSaveFile(fichero);
    v->cmdGrabarGraficaClick();

    auto* w = Ventana("other");
    w->AddCurva(Curva({0, 1}, {0, 1}));
    ui.AnswerOpenFile({fichero});
    w->cmdAbrirGraficaClick();
    EXPECT_EQ(w->Caption(), " Graphic3 (2)") << "apart from the window it was saved from";
    ASSERT_EQ(w->ContarFilas(), 2) << "the file's curves follow those shown";
    const TCurva* leida = w->Curvas()[1];
    EXPECT_EQ(leida->Color, 0x123456);
    EXPECT_EQ(leida->EjeY, 1);
    EXPECT_EQ(leida->NombreY, "C");
    EXPECT_EQ(leida->ObtenerX(), (std::vector<float>{1, 11}));
    EXPECT_EQ(leida->ObtenerY(), (std::vector<float>{3, 13}));
    EXPECT_EQ(w->Ejes[kEjeY1].Desde, 2.345678f);
    EXPECT_EQ(w->Ejes[kEjeY1].Minimo, 2.345678f);
    EXPECT_EQ(w->Ejes[kEjeY1].Formato, "0.####");
    // A format other than the axis's starting one is the user's; the starting one stays automatic.
    EXPECT_FALSE(w->Ejes[kEjeY1].DecimalesAutomaticos);
    EXPECT_TRUE(w->Ejes[kEjeX].DecimalesAutomaticos);
    EXPECT_TRUE(w->Ejes[kEjeY2].DecimalesAutomaticos);
    // The window is drawn with every curve it now shows: drawing it again changes no pixel.
    const QImage dibujo = w->Bitmap;
    w->Redibujar();
    EXPECT_TRUE(w->Bitmap == dibujo);
}

// A curve's path reads back with its blanks, at either end too, so that a result file whose name
// begins or ends with one is found and read.
TEST_F(GraficaTest, GraphFilePathsKeepTheirBlanks)
{
    for (const std::string ruta : {" a.DAT", "a.DAT ", "  a  b  "}) {
        stRegistroCurva r;
        r.ColumnaX = 1;
        r.ColumnaY = 2;
        r.Fichero = ruta;
        r.TipoFichero = 1;
        stFicheroGrafica leido;
        ASSERT_TRUE(LeerFicheroGrafica(TextoFicheroGrafica(" G", {r}, EjesGrafica()), leido));
        ASSERT_EQ(leido.Curvas.size(), 1u);
        EXPECT_EQ(leido.Curvas[0].Fichero, ruta);
    }
    const std::string tabla = Ruta(" t b .DAT ");
    Escribir(tabla, kTabla10);
    auto* v = Ventana();
    auto* c = Curva({}, {}, 0, "A", "B");
    c->ColumnaX = 1;
    c->ColumnaY = 2;
    c->Fichero = tabla;
    c->TipoFichero = 1;
    v->AddCurva(c);
    ui.AnswerSaveFile(Ruta("b.GRQ"));
    v->cmdGrabarGraficaClick();
    auto* w = Ventana("w");
    ui.AnswerOpenFile({Ruta("b.GRQ")});
    w->cmdAbrirGraficaClick();
    ui.CheckBoxes();
    ASSERT_EQ(w->ContarFilas(), 1);
    EXPECT_EQ(w->Curvas()[0]->Fichero, tabla);
    EXPECT_EQ(w->Curvas()[0]->ObtenerY(), (std::vector<float>{2, 12}));
}

// A name read from a file shows in a box as text: each byte that is no text as an escape.
TEST(DatosCurva, BytesThatAreNoTextShowAsEscapes)
{
    const std::pair<std::string, std::string> casos[] = {
        {"P1 (bar)", "P1 (bar)"},
        {"a\x01" "b", "a\\x01b"},
        {"\t\r\n", "\\x09\\x0D\\x0A"},
        {"\x7f", "\\x7F"},
        {"\x80\x9f\xa0\xe9", "\\x80\\x9F\xa0\xe9"},
        {std::string("\0", 1), "\\x00"},
    };
    for (const auto& [bytes, texto] : casos)
        EXPECT_EQ(TextoDeFichero(bytes), texto);
}

TEST_F(GraficaTest, ABoxAboutACurveOfAGraphFileShowsItsNamesBytesAsEscapes)
{
    const std::string tabla = Ruta("t.DAT");
    Escribir(tabla, kTabla10);
    const std::string grafica = Ruta("binaria.GRQ");
    Escribir(grafica, " G\n1\n1 2 " + tabla + "\nP\x02p\nQ\x9b\x1bq\n0 255 1\n" +
                          TextoBloqueEjes(EjesGrafica()));
    auto* v = Ventana();
    ui.ExpectBoxStartingWith(LoadStr(10206));
    ui.AnswerOpenFile({grafica});
    v->cmdAbrirGraficaClick();
    ui.CheckBoxes();
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_NE(ui.boxes[0].text.find(": P\\x02p\n"), std::string::npos) << ui.boxes[0].text;
    EXPECT_NE(ui.boxes[0].text.find(": Q\\x9B\\x1Bq\n"), std::string::npos) << ui.boxes[0].text;
}

// A graph file's curves reload the quantities they were saved with: a result table whose columns
// moved, or a space-time file whose elements moved, gives each curve the values under its names;
// a name the file no longer has refuses that curve alone, in a box that names it and its file.
TEST_F(GraficaTest, CurvesReloadByTheNamesTheyWereSavedWith)
{
    const std::string tabla = Ruta("motorMED.DAT"), et = Ruta("motor.PRE");
    const std::string tubo = NombreTuboEspacioTiempo(7);
    // TIME / MASSFLOW of the table; cylinder 5's history, pipe 7's section 1 and its profile; the
    // two histories again as files saved before the angle's name took the degree sign keep them.
    struct Guardada {
        std::uint8_t tipo;
        std::int32_t cx, cy;
        std::string nx, ny;
    };
    const Guardada guardadas[] = {
        {1, 1, 2, "TIME", "MASSFLOW"},
        {2, 1, 2, LoadStr(10110), NombreCilindroEspacioTiempo(5)},
        {2, 1, 4, LoadStr(10110), NombreSeccionEspacioTiempo(7, 1)},
        {4, 1, 0, LoadStr(10107), tubo},
        {2, 1, 2, " Angle (\xC2\xBA)", NombreCilindroEspacioTiempo(5)},
        {2, 1, 4, " Angle (\xBA)", NombreSeccionEspacioTiempo(7, 1)},
    };
    constexpr std::size_t kCurvas = std::size(guardadas);
    auto* v = Ventana(" Saved");
    for (const Guardada& g : guardadas) {
        auto* c = Curva({}, {}, 0, g.nx, g.ny);
        c->TipoFichero = g.tipo;
        c->ColumnaX = g.cx;
        c->ColumnaY = g.cy;
        c->Fichero = g.tipo == 1 ? tabla : et;
        v->AddCurva(c);
    }
    const std::string grafica = Ruta("g.GRQ");
    ui.AnswerSaveFile(grafica);
    v->cmdGrabarGraficaClick();

    using Y = std::vector<float>;
    const Y rechazada{-1};
    struct Caso {
        const char* que;
        std::string tabla, et;
        Y y[kCurvas];  // the Y values each curve plots, or rechazada
    };
    const Caso casos[] = {
        {"stayed", "TIME MASSFLOW P1 *\n0 10 100\n1 11 101", "1 0 1\n5\n7\n3\n2\n0 1 2 3 4\n90 11 12 13 14\n",
         {{10, 11}, {1, 11}, {3, 13}, {12, 13, 14}, {1, 11}, {3, 13}}},
        {"moved", "P1 TIME MASSFLOW *\n100 0 10\n101 1 11",
         "2 0 2\n9\n5\n3\n7\n1\n3\n2\n0 -1 1 -2 2 3 4\n90 -11 11 -12 12 13 14\n",
         {{10, 11}, {1, 11}, {3, 13}, {12, 13, 14}, {1, 11}, {3, 13}}},
        {"vanished", "TIME P1 *\n0 100\n1 101", "1 0 1\n6\n7\n1\n2\n0 -1 2\n90 -11 12\n",
         {rechazada, rechazada, rechazada, {12}, rechazada, rechazada}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Escribir(tabla, c.tabla);
        Escribir(et, c.et);
        std::vector<std::string> perdidas;
        for (std::size_t i = 0; i < kCurvas; ++i)
            if (c.y[i] == rechazada) {
                ui.ExpectBoxStartingWith(LoadStr(10206) + ": " + TextoDeFichero(TLectorTexto::Recortar(guardadas[i].nx)));
                perdidas.push_back(guardadas[i].ny);
            }
        auto* w = Ventana("w");
        ui.AnswerOpenFile({grafica});
        w->cmdAbrirGraficaClick();
        ui.CheckBoxes();
        std::size_t fila = 0;
        for (std::size_t i = 0; i < kCurvas; ++i) {
            if (c.y[i] == rechazada)
                continue;
            ASSERT_LT(fila, std::size_t(w->ContarFilas()));
            const TCurva* leida = w->Curvas()[fila++];
            EXPECT_EQ(leida->NombreY, TLectorTexto::Recortar(guardadas[i].ny));
            EXPECT_EQ(leida->ObtenerY(), c.y[i]) << leida->NombreY;
        }
        EXPECT_EQ(std::size_t(w->ContarFilas()), fila) << "the refused curves are not loaded";
        ASSERT_EQ(ui.boxes.size(), perdidas.size());
        for (std::size_t k = 0; k < perdidas.size(); ++k) {
            const std::string texto = platform::TextWithPlainPaths(ui.boxes[k].text);
            EXPECT_NE(texto.find(LoadStr(31300) + " " + TLectorTexto::Recortar(perdidas[k]) + "\n" + LoadStr(31301)),
                      std::string::npos)
                << texto;
            EXPECT_NE(texto.find(k == 0 ? tabla : et), std::string::npos) << texto;
            EXPECT_EQ(ui.boxes[k].caption, LoadStr(10113));
        }
        ui.boxes.clear();
        w->close();
    }
}

// A graph opened from a file takes the file's caption when no other open graph has it, and
// otherwise the first of that caption followed by " (2)", " (3)", ... that none has; the window
// the file is read into, and closed windows, do not count.
TEST_F(GraficaTest, AGraphOpenedFromAFileGetsANameNoOtherOpenGraphHas)
{
    const std::string fichero = Ruta("g.GRQ");
    auto* original = Ventana(" Graphic1");
    ui.AnswerSaveFile(fichero);
    original->cmdGrabarGraficaClick();
    Ventana(" Graphic1 (3)");
    Ventana(" Graphic1 (4)")->close();
    struct Caso {
        const char* antes;  // nullptr: the window the file was saved from
        const char* despues;
    };
    const Caso casos[] = {
        {" Graphic2", " Graphic1 (2)"},
        {" Graphic3", " Graphic1 (4)"},
        {nullptr, " Graphic1"},
        {" Graphic1", " Graphic1 (5)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.despues);
        auto* v = c.antes ? Ventana(c.antes) : original;
        ui.AnswerOpenFile({fichero});
        v->cmdAbrirGraficaClick();
        EXPECT_EQ(v->Caption(), c.despues);
    }
}

TEST_F(GraficaTest, AMissingResultFileCanBeFoundElsewhereOrSkipped)
{
    const std::string tabla = Ruta("nueva.DAT");
    Escribir(tabla, kTabla10);
    const std::string grafica = Ruta("movida.GRQ");
    const std::string registro = "1 2 " + Ruta("ida/vieja.DAT") + "\nA\nB\n0 255 1\n";
    Escribir(grafica, " G\n2\n" + registro + registro + TextoBloqueEjes(EjesGrafica()));
    auto* v = Ventana();
    ui.AnswerBoxes({platform::IDYES, platform::IDNO});
    ui.AnswerOpenFile({grafica});
    ui.AnswerOpenFile({tabla});
    v->cmdAbrirGraficaClick();
    ui.CheckBoxes();
    ASSERT_EQ(v->ContarFilas(), 1);
    EXPECT_EQ(v->Curvas()[0]->Fichero, tabla);
    EXPECT_EQ(v->Curvas()[0]->ContarPuntos(), 2);
    EXPECT_EQ(ui.fileRequests.back().title, LoadStr(132) + "...");
}

// A graph file is read and judged whole before the window is touched: whatever record or block
// is refused (a caption or path holding a control character and a last line cut among them), the
// window keeps its caption, curves and axes, no question is asked about its curves, and the box
// names the file, the line and why.
TEST_F(GraficaTest, AGraphFileRefusedAnywhereLeavesTheWindowAsItWas)
{
    const std::string tabla = Ruta("t.DAT");
    Escribir(tabla, kTabla10);
    const std::string curva = "1 3 " + tabla + "\nA\nC\n0 255 1\n";
    const std::string ejes = TextoBloqueEjes(EjesGrafica());
    EjesGrafica cruzados;
    cruzados[kEjeX] = {0, 1, 5, 1, 1, "0.#", 0, false};
    const std::string tipo = LoadStr(kMensajeTipoGrafica);
    const auto Cambiado = [](std::string texto, const std::string& de, const std::string& a) {
        return texto.replace(texto.find(de), de.size(), a);
    };
    struct Caso {
        const char* que;
        std::string texto;
        std::string linea;  // the line and why the box gives
    };
    const Caso casos[] = {
        {"a curve cut short", " Cut\n2\n" + curva + "3 4 " + tabla + "\nA\n",
         "Line 8: " + LoadStr(TLectorTexto::kMensajeFinAntes)},
        {"a count beyond the records", " Cut\n1000000000\n" + curva + ejes,
         "Line 2: \"1000000000\"" + LoadStr(TLectorTexto::kMensajeCuenta)},
        {"a refused axis block", " Axes\n1\n" + curva + TextoBloqueEjes(cruzados),
         "Line 7: " + LoadStr(kMensajeEjeRechazado)},
        {"a Y axis of 2", " Y\n1\n1 3 " + tabla + "\nA\nC\n2 255 1\n" + ejes,
         "Line 6: \"2\"" + LoadStr(TLectorTexto::kMensajeFueraDeRango) + "0" + LoadStr(TLectorTexto::kMensajeY) +
             "1."},
        {"a kind beyond 8 bits", " K\n1\n1 3 " + tabla + "\nA\nC\n0 255 257\n" + ejes, "Line 6: \"257\"" + tipo},
        {"a kind 5", " K\n1\n1 3 " + tabla + "\nA\nC\n0 255 5\n" + ejes, "Line 6: \"5\"" + tipo},
        {"a kind that is not kept", " K\n1\n1 3 " + tabla + "\nA\nC\n0 255 3\n" + ejes, "Line 6: \"3\"" + tipo},
        {"a colour beyond white", " C\n1\n1 3 " + tabla + "\nA\nC\n0 16777216 1\n" + ejes,
         "Line 6: \"16777216\"" + LoadStr(TLectorTexto::kMensajeFueraDeRango) + "0" + LoadStr(TLectorTexto::kMensajeY) +
             "16777215."},
        {"a colour 255 split by a blank", " C\n1\n1 3 " + tabla + "\nA\nC\n0 2 55 1\n" + ejes, "Line 6: \"55\"" + tipo},
        {"a colour 251 split by a blank", " C\n1\n1 3 " + tabla + "\nA\nC\n0 25 1 1\n" + ejes,
         "Line 6: \"1\"" + LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a colour split by a CR", " C\n1\n1 3 " + tabla + "\nA\nC\n0 25\r1 1\n" + ejes,
         "Line 6: \"1\"" + LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a colour split by an LF", " C\n1\n1 3 " + tabla + "\nA\nC\n0 25\n1 1\n" + ejes,
         "Line 6: " + LoadStr(TLectorTexto::kMensajeLineaSinEntero)},
        {"an axis range split by a blank", " R\n0\n" + Cambiado(ejes, "\n", " 5\n"),
         "Line 3: \"5\"" + LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a count 0 before a record", " Z\n0\n" + curva + ejes,
         "Line 3: " + CitaDeFichero(tabla) + LoadStr(TLectorTexto::kMensajeNoReal)},
        {"a count -1", " M\n-1\n" + curva + ejes, "Line 2: \"-1\"" + LoadStr(TLectorTexto::kMensajeCuenta)},
        {"a count past the records", " P\n2\n" + curva + ejes,
         "Line 10: \"0.###\"" + LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"a cut inside the last record", " C\n1\n1 3 " + tabla + "\nA\nC\n0 255",
         "Line 6: " + LoadStr(TLectorTexto::kMensajeFinAntes)},
        {"a number run into the next", " N\n1\n1 3 " + tabla + "\nA\nC\n0 255x 1\n" + ejes,
         "Line 6: \"255x\"" + LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"text after the axis block", " T\n1\n" + curva + ejes + "x\n",
         "Line 13: " + LoadStr(kMensajeTrasUltimo)},
        {"the last line's break lost", " L\n1\n" + curva + ejes.substr(0, ejes.size() - 1),
         "Line 12: " + LoadStr(TLectorTexto::kMensajeSinSaltoFinal)},
        {"a caption holding a lone CR", " Cap\rtion\n1\n" + curva + ejes,
         "Line 1: \" Cap\\x0Dtion\"" + LoadStr(kMensajeLineaConControl)},
        {"a caption holding a NUL", std::string(" G\0\n1\n", 7) + curva + ejes,
         "Line 1: \" G\\x00\"" + LoadStr(kMensajeLineaConControl)},
        {"a path holding a tab", " P\n1\n1 3 " + Ruta("a\tb.DAT") + "\nA\nC\n0 255 1\n" + ejes,
         "Line 3: " + CitaDeFichero(Ruta("a\tb.DAT")) + LoadStr(kMensajeLineaConControl)},
        {"a control byte after a number", " N\n1\n1 3 " + tabla + "\nA\nC\n0 255\x01 1\n" + ejes,
         "Line 6: \"255\\x01\"" + LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"a NUL before a number", " N\n" + std::string("\0", 1) + "1\n" + curva + ejes,
         "Line 2: \"\\x001\"" + LoadStr(TLectorTexto::kMensajeNoEntero)},
    };
    auto* v = Ventana(" Before");
    v->AddCurva(Curva({0, 1}, {5, 6}));
    v->Ejes[kEjeY1].Exponente = 2;
    v->Ejes[kEjeY1].Minimo = 5.5f;  // a zoom
    const std::string antes = TextoBloqueEjes(v->Ejes);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string grafica = Ruta("danada.GRQ");
        Escribir(grafica, c.texto);
        ui.AnswerOpenFile({grafica});
        ui.ExpectBox(grafica + "\n" + Trim(LoadStr(10015)) + "\n" + c.linea);
        v->cmdAbrirGraficaClick();
        ui.CheckBoxes();
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().caption, LoadStr(10113));
        ui.boxes.clear();
        EXPECT_EQ(v->Caption(), " Before");
        ASSERT_EQ(v->ContarFilas(), 1);
        EXPECT_EQ(v->Curvas()[0]->ObtenerY(), (std::vector<float>{5, 6}));
        EXPECT_EQ(TextoBloqueEjes(v->Ejes), antes);
    }
}

// A graph file whose lines end in LF, CR LF or CR CR LF (a CR LF file whose line ends were turned
// into CR LF once more) reads as the same caption, curves and axes.
TEST(FicheroGrafica, LinesEndingInCarriageReturnsReadAsWritten)
{
    stRegistroCurva r;
    r.ColumnaX = 1;
    r.ColumnaY = 3;
    r.Fichero = "/runs/a b/motorMED.DAT";
    r.NombreX = "TIME";
    r.NombreY = "P1";
    r.EjeY = 1;
    r.Color = 0x123456;
    r.TipoFichero = 2;
    EjesGrafica ejes;
    ejes[kEjeY1] = {0, 1, 0.5f, 2, 0.5f, "0.##", 1, false};
    const std::string texto = TextoFicheroGrafica(" Graphic 1", {r, r}, ejes);
    for (const std::string fin : {"\n", "\r\n", "\r\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(fin));
        std::string otro;
        for (char c : texto)
            otro += c == '\n' ? fin : std::string(1, c);
        stFicheroGrafica leido;
        std::string motivo;
        ASSERT_TRUE(LeerFicheroGrafica(otro, leido, &motivo)) << motivo;
        EXPECT_EQ(TextoFicheroGrafica(leido.Caption, leido.Curvas, leido.Ejes), texto);
    }
}

// A graph file that cannot be read is named in the box that says so, under "Error reading file";
// an empty or foreign one is a file that cannot be read, not a printing error.
TEST_F(GraficaTest, AnEmptyForeignOrMissingGraphFileIsReportedNamingIt)
{
    struct Caso {
        const char* nombre;
        const char* texto;  // nullptr: no such file
        std::string aviso;
    };
    const Caso casos[] = {{"vacia.GRQ", "", "\n" + Trim(LoadStr(10015))},
                          {"ajena.GRQ", "Quarix project\nnot a graph\n", "\n" + Trim(LoadStr(10015))},
                          {"no-hay.GRQ", nullptr, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string fichero = Ruta(c.nombre);
        if (c.texto)
            Escribir(fichero, c.texto);
        auto* v = Ventana(" G");
        ui.AnswerOpenFile({fichero});
        ui.ExpectBoxStartingWith(c.texto ? fichero + c.aviso : LoadStr(10013) + fichero);
        v->cmdAbrirGraficaClick();
        ui.CheckBoxes();
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().caption, LoadStr(10113));
        EXPECT_EQ(v->ContarFilas(), 0);
    }
}

TEST_F(GraficaTest, AxisFilesCarryAxesBetweenWindowsAndADamagedOneChangesNothing)
{
    auto* a = Ventana();
    a->Ejes[kEjeX].Automatico = false;
    a->Ejes[kEjeX].Desde = a->Ejes[kEjeX].Minimo = 5;
    a->Ejes[kEjeX].Hasta = a->Ejes[kEjeX].Maximo = 50;
    a->Ejes[kEjeX].Paso = 5;
    a->Ejes[kEjeY1].Exponente = 2;
    const std::string fichero = Ruta("ejes.axi");
    ui.AnswerSaveFile(fichero);
    a->cmdSalvarConfigEjesClick();
    auto* b = Ventana();
    b->AddCurva(Curva({0, 1}, {10, 20}));
    ui.AnswerOpenFile({fichero});
    b->cmdLeerConfigEjesClick();
    EXPECT_EQ(b->Ejes[kEjeX].Minimo, 5);
    EXPECT_EQ(b->Ejes[kEjeX].Hasta, 50);
    EXPECT_EQ(b->Ejes[kEjeY1].Exponente, 2);
    EXPECT_EQ(b->Ejes[kEjeY1].Desde, 10) << "an automatic axis takes its own curves' range";

    // A block whose second line is bad changes nothing behind the box, the first line's good
    // values included.
    const std::string antes = TextoBloqueEjes(b->Ejes);
    const std::string corto = Ruta("corto.axi");
    Escribir(corto, "1 2 3 4 5 6\n7 8 9 10 11 nan\n");
    ui.AnswerOpenFile({corto});
    ui.ExpectBox(LoadStr(10226));
    b->cmdLeerConfigEjesClick();
    ui.CheckBoxes();
    EXPECT_EQ(TextoBloqueEjes(b->Ejes), antes);
    EXPECT_EQ(b->Ejes[kEjeX].Minimo, 5);
    EXPECT_EQ(b->Ejes[kEjeY2].Hasta, 1) << "an automatic axis without curves runs from 0 to 1";
}

// Whichever line of an axis block is bad, reading it into the axes changes none of them, in an
// axis file, a graph file and a window record alike (they share the block's reader).
TEST(DatosCurva, ADamagedAxisBlockLeavesTheAxesAsTheyWere)
{
    EjesGrafica escritos;
    escritos[kEjeX] = {1, 2, 1, 2, 0.5f, "0.##", 1, false};
    const QStringList lineas = QString::fromStdString(TextoBloqueEjes(escritos)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 6);
    const std::string malas[6] = {"0 1 0 1 0 x", "0 1 0 1e-50 0 1", "1 1 0x10", "", "0 0 1.5", "1 1 2"};
    for (std::size_t k = 0; k < 6; ++k) {
        std::string bloque;
        for (std::size_t i = 0; i < 6; ++i)
            bloque += (i == k ? malas[k] : lineas[qsizetype(i)].toStdString()) + "\n";
        EjesGrafica ejes;
        ejes[kEjeY1].Desde = 7;
        const std::string antes = TextoBloqueEjes(ejes);
        TLectorTexto lector(bloque);
        EXPECT_FALSE(LeerBloqueEjes(lector, ejes)) << bloque;
        EXPECT_EQ(TextoBloqueEjes(ejes), antes) << bloque;
        TLectorTexto entero(TextoBloqueEjes(escritos));
        ASSERT_TRUE(LeerBloqueEjes(entero, ejes));
        EXPECT_EQ(TextoBloqueEjes(ejes), TextoBloqueEjes(escritos));
    }
}

TEST_F(GraficaTest, WindowRecordRoundTripsAndAnEmptyCaptionReadsBackEmpty)
{
    for (const std::string caption : {" Graphic2", ""}) {
        auto* a = Ventana(caption);
        a->Tag = 7;
        a->Ejes[kEjeY2].Formato = "0.##";
        std::string texto = "3";  // the caller's last number, its line not yet ended
        texto += "\n";
        a->EscribirConfiguracion(texto);
        TLectorTexto lector(texto);
        std::int32_t n;
        ASSERT_EQ(lector.Entero(n), TLectorTexto::Estado::Leido);
        auto* b = Ventana("x");
        EXPECT_TRUE(b->LeerConfiguracion(lector));
        EXPECT_EQ(b->Caption(), caption);
        EXPECT_EQ(b->Tag, 7);
        EXPECT_EQ(b->Ejes[kEjeY2].Formato, "0.##");
        TLectorTexto corto(texto.substr(0, texto.size() - 4));
        corto.Entero(n);
        EXPECT_FALSE(b->LeerConfiguracion(corto));
    }
}

// A curve's values are found by its names; the positions it then takes are those of its names.
TEST(DatosCurva, PointsByKindAndDamagedFiles)
{
    using R = ResultadoDatosCurva;
    // A space-time file: cylinder 5, no plenum, pipe 7 of 3 sections, 2 instants of 5 values.
    const std::string et = "1 0 1\n5\n7\n3\n2\n0 1 2 3 4\n10 11 12 13 14\n";
    const std::string angulo = LoadStr(10110), cilindro = NombreCilindroEspacioTiempo(5);
    const std::string seccion2 = NombreSeccionEspacioTiempo(7, 2), tubo = NombreTuboEspacioTiempo(7);
    const std::string particion = LoadStr(10107);
    struct Caso {
        std::string texto;
        std::uint8_t tipo;
        std::int32_t cx, cy;
        std::string nx, ny;
        R resultado;
        std::vector<float> y;
        std::int32_t cxLeida, cyLeida;  // the positions the curve takes
    };
    const std::vector<Caso> casos{
        {"A B C *\n1 2 3\n4 5 6\n", 1, 1, 3, "A", "C", R::Leidos, {3, 6}, 1, 3},
        {"A B C *\n1 2 3\n4 5 6\n", 1, 3, 1, "A", " B ", R::Leidos, {2, 5}, 1, 2},
        {"A B A *\n1 2 3\n", 1, 3, 2, "A", "B", R::Leidos, {2}, 3, 2},
        {"A B A *\n1 2 3\n", 1, 2, 2, "A", "B", R::Leidos, {2}, 1, 2},
        {"A B C *\n1 2 3\n", 1, 1, 2, "A", "Z", R::SinNombre, {}, 1, 2},
        {"A B C *\n1 2 3\n", 1, 1, 2, "", "B", R::SinNombre, {}, 1, 2},
        {"A B C\n1 2 3\n", 1, 1, 2, "A", "B", R::SinColumna, {}, 1, 2},
        {"A B *\n1 2\n3", 1, 1, 2, "A", "B", R::Danado, {2}, 1, 2},
        {"A B *\n1 2\nx 4\n", 1, 1, 2, "A", "B", R::Danado, {2}, 1, 2},
        // A row of another number of values than the header names refuses the table.
        {"T ME P1 T1 *\n0 1 300\n0.1 1.1 301\n", 1, 1, 3, "T", "P1", R::FilaDistinta, {}, 1, 3},
        {"A B *\n1 2\n3 4 5\n", 1, 1, 2, "A", "B", R::FilaDistinta, {}, 1, 2},
        {et, 2, 1, 2, angulo, cilindro, R::Leidos, {1, 11}, 1, 2},
        {et, 2, 1, 6, angulo, seccion2, R::Leidos, {4, 14}, 1, 5},
        {et, 2, 1, 2, angulo, NombreCilindroEspacioTiempo(6), R::SinNombre, {}, 1, 2},
        {et, 2, 1, 5, angulo, NombreSeccionEspacioTiempo(7, 3), R::SinNombre, {}, 1, 5},
        {et.substr(0, et.size() - 4), 2, 1, 2, angulo, cilindro, R::Danado, {}, 1, 2},
        {"1000000000 0 5\n1 2\n", 2, 1, 2, angulo, cilindro, R::Danado, {}, 1, 2},
        {"1 0 1\n5\n7\n-3\n2\n", 2, 1, 2, angulo, cilindro, R::Danado, {}, 1, 2},
        {et, 4, 1, 0, particion, tubo, R::Leidos, {12, 13, 14}, 1, 0},
        {et, 4, 0, 1, particion, tubo, R::Leidos, {2, 3, 4}, 0, 0},
        {et, 4, 1, 0, particion, NombreTuboEspacioTiempo(8), R::SinNombre, {}, 1, 0},
        {et, 4, 2, 0, particion, tubo, R::SinColumna, {}, 2, 0},
        {et, 4, -1, 0, particion, tubo, R::SinColumna, {}, -1, 0},
        {et.substr(0, et.size() - 4), 4, 1, 0, particion, tubo, R::Danado, {}, 1, 0},
        {et, 3, 1, 2, angulo, cilindro, R::TipoDesconocido, {}, 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto + " kind " + std::to_string(c.tipo) + ": " + c.nx + " / " + c.ny);
        TCurva curva;
        curva.TipoFichero = c.tipo;
        curva.ColumnaX = c.cx;
        curva.ColumnaY = c.cy;
        curva.NombreX = c.nx;
        curva.NombreY = c.ny;
        std::string perdido, motivo;
        EXPECT_EQ(LeerPuntosCurva(c.texto, curva, &perdido, &motivo), c.resultado);
        if (c.resultado == R::FilaDistinta) {
            EXPECT_EQ(motivo, c.texto[0] == 'T' ? "Line 2: " + MotivoFilaDistinta(3, 4)
                                                : "Line 3: " + MotivoFilaDistinta(3, 2));
        }
        EXPECT_EQ(curva.ObtenerY(), c.y);
        EXPECT_EQ(curva.ColumnaX, c.cxLeida);
        EXPECT_EQ(curva.ColumnaY, c.cyLeida);
        if (c.resultado == R::SinNombre) {
            EXPECT_EQ(perdido, TLectorTexto::Recortar(c.nx.empty() ? c.nx : c.ny));
        }
    }
}

TEST(DatosCurva, AxisBlockRefusesNonFiniteNumbersAndBadFlags)
{
    for (const std::string bloque : {"0 1 0 1 0 1\n0 1 0 1 0 1\ninf 1 1\n0.# 0.# 0.#\n0 0 0\n1 1 1\n",
                                     "0 1 0 1 0 1\n0 1 0 1 0 1\n1 1 1\n0.# 0.# 0.#\n0 0 0\n1 2 1\n"}) {
        EjesGrafica ejes;
        TLectorTexto lector(bloque);
        EXPECT_FALSE(LeerBloqueEjes(lector, ejes)) << bloque;
    }
    // A format word is read whole, whatever its length, and judged as a whole.
    EjesGrafica ejes;
    ejes[1].Desde = 2.345678f;
    ejes[1].Formato = "0." + std::string(600, '#');
    TLectorTexto lector(TextoBloqueEjes(ejes));
    EjesGrafica leidos;
    EXPECT_FALSE(LeerBloqueEjes(lector, leidos));
    ejes[1].Formato = "0." + std::string(kMaxDecimalesEtiqueta, '#');
    TLectorTexto entero(TextoBloqueEjes(ejes));
    EXPECT_TRUE(LeerBloqueEjes(entero, leidos));
    EXPECT_EQ(leidos[1].Desde, 2.345678f);
    EXPECT_EQ(leidos[1].Formato, ejes[1].Formato);
}

// An axis file is taken whole or not at all: one that holds an axis the axis dialog would
// refuse, a format the program gives no label, a number spoilt by a control byte, anything after
// its block, or a last line without the line break its writer ends it with, changes no axis and
// gives the axis file's error. What the dialog takes reads back as written.
TEST_F(GraficaTest, AxisFilesTheAxisDialogWouldRefuseChangeNothing)
{
    EjesGrafica base;
    base[kEjeX] = {0, 10, 0, 10, 1, "0.#", 0, false};
    base[kEjeY1] = {-5, 5, -5, 5, 0.5f, "0.##", -3, false};
    using Cambio = std::function<void(EjesGrafica&)>;
    const auto cambia = [&base](const Cambio& cambio) {
        EjesGrafica e = base;
        cambio(e);
        return TextoBloqueEjes(e);
    };
    const std::string bloque = TextoBloqueEjes(base);
    const std::pair<const char*, std::string> malos[] = {
        {"equal ends", cambia([](EjesGrafica& e) { e[kEjeX].Hasta = 0; })},
        {"crossed ends", cambia([](EjesGrafica& e) { e[kEjeY1].Desde = 6; })},
        {"a step of 0", cambia([](EjesGrafica& e) { e[kEjeX].Paso = 0; })},
        {"a negative step", cambia([](EjesGrafica& e) { e[kEjeY1].Paso = -0.5f; })},
        {"51 steps", cambia([](EjesGrafica& e) { e[kEjeX].Paso = 10.0f / 51; })},
        {"exponent 11", cambia([](EjesGrafica& e) { e[kEjeY2].Exponente = 11; })},
        {"exponent -11", cambia([](EjesGrafica& e) { e[kEjeX].Exponente = -11; })},
        {"exponent 2147483647", cambia([](EjesGrafica& e) { e[kEjeX].Exponente = 2147483647; })},
        {"16 decimals", cambia([](EjesGrafica& e) { e[kEjeX].Formato = "0." + std::string(16, '#'); })},
        {"a 1 MB format", cambia([](EjesGrafica& e) { e[kEjeY1].Formato = "0." + std::string(1 << 20, '#'); })},
        {"a format of another shape", cambia([](EjesGrafica& e) { e[kEjeY1].Formato = "0.00"; })},
        {"text after the block", bloque + "0 1\n"},
        {"a second block after it", bloque + bloque},
        {"the last line's break lost", bloque.substr(0, bloque.size() - 1)},
        {"a control byte after a number", std::string(bloque).replace(bloque.find(' '), 1, "\x02 ")},
    };
    const std::pair<const char*, std::string> buenos[] = {
        {"the block", bloque},
        {"blank lines after it", bloque + "\n \r\n"},
        {"crossed ends of an automatic axis",
         cambia([](EjesGrafica& e) { e[kEjeY2] = {3, 1, 3, 1, 0, "0.###", 0, true}; })},
        {"the widest the dialog and labels take", cambia([](EjesGrafica& e) {
             e[kEjeX] = {0, 50, 0, 50, 1, "0.", 10, false};
             e[kEjeY1].Formato = "0." + std::string(kMaxDecimalesEtiqueta, '#');
             e[kEjeY1].Exponente = -10;
         })},
    };
    auto* v = Ventana();
    v->AddCurva(Curva({0, 1}, {10, 20}));
    const std::string fichero = Ruta("e.axi");
    for (const auto& [que, texto] : malos) {
        SCOPED_TRACE(que);
        const std::string antes = TextoBloqueEjes(v->Ejes);
        Escribir(fichero, texto);
        ui.AnswerOpenFile({fichero});
        ui.ExpectBox(LoadStr(10226));
        v->cmdLeerConfigEjesClick();
        ui.CheckBoxes();
        EXPECT_EQ(TextoBloqueEjes(v->Ejes), antes);
        ui.boxes.clear();
    }
    for (const auto& [que, texto] : buenos) {
        SCOPED_TRACE(que);
        Escribir(fichero, texto);
        ui.AnswerOpenFile({fichero});
        v->cmdLeerConfigEjesClick();
        ui.CheckBoxes();
        TLectorTexto lector(texto);
        EjesGrafica escritos;
        ASSERT_TRUE(LeerBloqueEjes(lector, escritos));
        for (std::size_t i : {std::size_t(kEjeX), std::size_t(kEjeY1)}) {
            EXPECT_EQ(v->Ejes[i].Formato, escritos[i].Formato);
            EXPECT_EQ(v->Ejes[i].Exponente, escritos[i].Exponente);
            EXPECT_EQ(v->Ejes[i].Hasta, escritos[i].Hasta);
        }
    }
}

// The numbers of the program's own files are whole words: an integer word that is more than a
// decimal integer within 32 bits is refused, and so is a real a float cannot hold.
TEST(DatosCurva, NumbersOfTheProgramsFilesAreWholeWords)
{
    using E = TLectorTexto::Estado;
    const std::pair<std::string, E> enteros[] = {
        {"12", E::Leido},  {"-3", E::Leido},    {"+4", E::Leido},         {"007", E::Leido},
        {"0x10", E::Error}, {"1e2", E::Error}, {"5abc", E::Error},       {"2147483648", E::Error},
        {"1.0", E::Error}, {"-2147483648", E::Leido},
    };
    for (const auto& [texto, estado] : enteros) {
        TLectorTexto lector(" " + texto + " 9");
        std::int32_t n = 0;
        EXPECT_EQ(lector.EnteroPalabra(n), estado) << texto;
        if (estado == E::Error) {
            std::string palabra;
            lector.Palabra(palabra);
            EXPECT_EQ(palabra, texto) << "the position stays before the word";
        }
    }
    for (const std::string& texto :
         std::vector<std::string>{"1e-50", "0x10", "inf", "nan", "1e39", "0." + std::string(498, '0') + "1"}) {
        TLectorTexto lector(texto);
        float v = 5;
        EXPECT_EQ(lector.RealPalabra(v), E::Error) << texto;
        EXPECT_EQ(v, 5) << texto;
    }
}

// A caption holding a control character (a line break, a tab) cannot be a line of a graph file:
// saving refuses it in a box that names it, before any file is chosen, and the file that was there
// keeps its bytes; a caption with blanks at its ends reads back as written.
TEST_F(GraficaTest, ACaptionHoldingAControlCharacterRefusesTheSave)
{
    const std::string viejo = Ruta("old.GRQ");
    Escribir(viejo, "the old graph\n");
    for (const std::string& caption : std::vector<std::string>{"G\r", "a\nb", "a\rb", "\r\n", "\tG", std::string("G\0", 2)}) {
        auto* v = Ventana(caption);
        ui.ExpectBox(TextoDeFichero(caption) + "\n" + LoadStr(kMensajeCaptionConControl));
        v->cmdGrabarGraficaClick();
        ui.CheckBoxes();
        ASSERT_FALSE(ui.boxes.empty());
        EXPECT_EQ(ui.boxes.back().caption, LoadStr(10218));
        EXPECT_TRUE(ui.fileRequests.empty()) << "no file is chosen for a save that cannot be made";
        EXPECT_EQ(Leer(viejo), "the old graph\n");
        ui.boxes.clear();
    }
    for (const std::string caption : {" G ", ""}) {
        auto* v = Ventana(caption);
        ui.AnswerSaveFile(viejo);
        v->cmdGrabarGraficaClick();
        stFicheroGrafica leida;
        ASSERT_TRUE(LeerFicheroGrafica(Leer(viejo), leida));
        EXPECT_EQ(leida.Caption, caption);
    }
}
