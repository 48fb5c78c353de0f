// The object library: its trees from disk, renaming, moving, deleting, storing a desk's
// selection as an object and placing an object on a desk.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <set>

#include "AvisosVista.h"
#include "CajasReales.h"
#include "DeskFixture.h"
#include "NombresRuta.h"
#include "model/NodoSimple.h"
#include "platform/DragTree.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "shell/FrmCustomObjects.h"

using namespace platform;

namespace {

class BibliotecaTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        raiz = FromQ(tmp.path()) + "/";
        Crear("lib1/Intake/Runner.PCS");
        Crear("lib1/Intake/Bend.pcs");
        Crear("lib1/Intake/.Oculto.PCS");
        Crear("lib1/Intake/notas.txt");
        Crear("lib1/.oculta/Nada.PCS");
        QDir().mkpath(tmp.path() + "/lib1/exhaust");
        QDir().mkpath(tmp.path() + "/lib2/Otros");
        Registry r;
        r.OpenKey(TfrmPrincipal::kClaveRegistro, true);
        r.WritePath("LibraryDir1", raiz + "lib1/");
        r.WritePath("LibraryDir2", raiz + "lib2/");
        r.CloseKey();
        principal->ActualizarBibliotecaObjetos();
        lib = principal->frmCustomObjects;
        ASSERT_NE(lib, nullptr);
        EXPECT_FALSE(lib->isVisible()) << "created hidden";
    }
    void Crear(const std::string& relativo, const QByteArray& datos = "x")
    {
        const QString f = tmp.path() + "/" + QString::fromStdString(relativo);
        QDir().mkpath(QFileInfo(f).path());
        QFile file(f);
        file.open(QIODevice::WriteOnly);
        file.write(datos);
    }
    bool Existe(const std::string& relativo) const { return QFileInfo::exists(PathToQ(raiz + relativo)); }
    // The tree as "group: object object".
    std::vector<std::string> Arbol(int indice) const
    {
        std::vector<std::string> filas;
        QTreeWidget* t = lib->Arbol(indice);
        for (int g = 0; g < t->topLevelItemCount(); ++g) {
            std::string fila = t->topLevelItem(g)->text(0).toStdString() + ":";
            for (int o = 0; o < t->topLevelItem(g)->childCount(); ++o)
                fila += " " + t->topLevelItem(g)->child(o)->text(0).toStdString();
            filas.push_back(fila);
        }
        return filas;
    }
    QTreeWidgetItem* Item(int indice, const QString& grupo, const QString& objeto = {}) const
    {
        for (QTreeWidgetItem* g : lib->Arbol(indice)->findItems(grupo, Qt::MatchExactly)) {
            if (objeto.isEmpty())
                return g;
            for (int o = 0; o < g->childCount(); ++o)
                if (g->child(o)->text(0) == objeto)
                    return g->child(o);
        }
        return nullptr;
    }
    // A selected element of the desk, to drag onto a tree.
    TObjeto* Seleccionado()
    {
        auto* nodo = new TNodoSimple(desk, 300, 300, 10);
        nodo->AsignarSeleccionado(true);
        return nodo;
    }

    QTemporaryDir tmp;
    std::string raiz;
    TfrmCustomObjects* lib = nullptr;
};

TEST_F(BibliotecaTest, TreesListGroupsAndObjectsSortedWithoutHiddenEntries)
{
    EXPECT_EQ(Arbol(0), (std::vector<std::string>{"exhaust:", "Intake: Bend Runner"}));
    EXPECT_EQ(Arbol(1), std::vector<std::string>{"Otros:"});
    EXPECT_EQ(DragTree::ItemFile(Item(0, "Intake", "Bend")), raiz + "lib1/Intake/Bend.pcs");
    EXPECT_EQ(DragTree::ItemFile(Item(0, "Intake")), "") << "a group carries no file";
    EXPECT_EQ(lib->StatusBar1->text(), PathToQ(raiz + "lib1/"));

    // A folder that is not there is an empty library, not an error.
    lib->Directorio2 = raiz + "falta/";
    lib->LlenarArboles();
    EXPECT_TRUE(Arbol(1).empty());
    EXPECT_TRUE(lib->tvCustomObjects2->isEnabled());
    // One that cannot be listed (here a file) turns the tree grey; the other tree is filled.
    lib->Directorio2 = raiz + "lib1/Intake/Runner.PCS/";
    ui->ExpectBox(LoadStr(9900));
    lib->LlenarArboles();
    EXPECT_FALSE(lib->tvCustomObjects2->isEnabled());
    EXPECT_EQ(lib->tvCustomObjects2->palette().color(QPalette::Base), QColor(128, 128, 128));
    EXPECT_EQ(Arbol(0).size(), 2u);

    // The folder command appends the separator; closing the window stores both folders.
    ui->AnswerDirectory(raiz + "lib1/Intake");
    lib->CambiarDirectorio(1);
    EXPECT_EQ(lib->Directorio2, raiz + "lib1/Intake/");
    lib->FormClose();
    Registry r;
    ASSERT_TRUE(r.OpenKey(TfrmPrincipal::kClaveRegistro, false));
    EXPECT_EQ(r.ReadPath("LibraryDir2"), raiz + "lib1/Intake/");
}

TEST_F(BibliotecaTest, RenameNeverReplacesAndRefusesNamesOutsideTheGroup)
{
    QTreeWidgetItem* runner = Item(0, "Intake", "Runner");
    EXPECT_TRUE(lib->RenombrarObjeto(runner, "Pipe"));
    EXPECT_TRUE(Existe("lib1/Intake/Pipe.PCS"));
    EXPECT_FALSE(Existe("lib1/Intake/Runner.PCS"));
    EXPECT_EQ(runner->text(0), "Pipe");
    EXPECT_EQ(DragTree::ItemFile(runner), raiz + "lib1/Intake/Pipe.PCS");

    // Onto an existing object (Bend.pcs, whatever the case of its extension): refused.
    EXPECT_FALSE(lib->RenombrarObjeto(runner, "Bend"));
    EXPECT_EQ(runner->text(0), "Pipe");
    EXPECT_TRUE(Existe("lib1/Intake/Pipe.PCS"));

    for (const char* malo : {"", ".", "..", "../x", "a/b", "a\\b"}) {
        ui->ExpectBox(LoadStr(704));
        EXPECT_FALSE(lib->RenombrarObjeto(runner, malo)) << malo;
        EXPECT_EQ(runner->text(0), "Pipe") << malo;
    }
    EXPECT_TRUE(Existe("lib1/Intake/Pipe.PCS"));
    EXPECT_FALSE(Existe("lib1/x.PCS"));

    // The end of an in-place edit renames the same way.
    runner->setText(0, "Codo");
    EXPECT_TRUE(Existe("lib1/Intake/Codo.PCS"));
    EXPECT_FALSE(Existe("lib1/Intake/Pipe.PCS"));
    runner->setText(0, "Bend");
    EXPECT_EQ(runner->text(0), "Codo");
}

TEST_F(BibliotecaTest, PopupEntriesAndDeletion)
{
    struct Caso {
        QTreeWidgetItem* item;
        bool renombrar, eliminar, eliminarActiva;
    };
    const std::vector<Caso> casos = {
        {nullptr, false, false, false},
        {Item(0, "Intake", "Bend"), true, true, true},
        {Item(0, "Intake"), false, true, false},  // a group with objects
        {Item(0, "exhaust"), false, true, true},  // an empty group
    };
    for (const Caso& c : casos) {
        lib->tvCustomObjects1->setCurrentItem(c.item);
        lib->MenuPopup(0);
        const std::string que = c.item ? c.item->text(0).toStdString() : "none";
        EXPECT_EQ(lib->mnuCambiarNombre1->isVisible(), c.renombrar) << que;
        EXPECT_EQ(lib->mnuEliminar1->isVisible(), c.eliminar) << que;
        if (c.eliminar) {
            EXPECT_EQ(lib->mnuEliminar1->isEnabled(), c.eliminarActiva) << que;
        }
    }

    // An empty group goes without a question.
    lib->tvCustomObjects1->setCurrentItem(Item(0, "exhaust"));
    lib->Eliminar(0);
    EXPECT_FALSE(Existe("lib1/exhaust"));
    EXPECT_TRUE(ui->boxes.empty());

    // An object asks first; No keeps it.
    lib->tvCustomObjects1->setCurrentItem(Item(0, "Intake", "Bend"));
    ui->AnswerBoxes({IDNO, IDYES});
    lib->Eliminar(0);
    EXPECT_TRUE(Existe("lib1/Intake/Bend.pcs"));
    lib->Eliminar(0);
    EXPECT_FALSE(Existe("lib1/Intake/Bend.pcs"));
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(609) + "Bend. " + LoadStr(610));
    EXPECT_EQ(Arbol(0), std::vector<std::string>{"Intake: Runner"});

    // A new group: a valid name makes the folder; a name that climbs out is refused.
    ui->AnswerQuery(true, "Nuevo");
    lib->CrearGrupo(1);
    EXPECT_TRUE(Existe("lib2/Nuevo"));
    ui->AnswerQuery(true, "../Fuera");
    ui->ExpectBox(LoadStr(704));
    lib->CrearGrupo(1);
    EXPECT_FALSE(Existe("Fuera"));
    EXPECT_EQ(Arbol(1), (std::vector<std::string>{"Nuevo:", "Otros:"}));
}

// The Delete key in a tree does what the pop-up's Delete does there: an object after its
// question, an empty group at once; nothing on a group with objects (the pop-up's entry is
// disabled) nor while a caption is being edited (the key is the editor's).
TEST_F(BibliotecaTest, TheDeleteKeyInATreeDeletesAsThePopupsDelete)
{
    lib->show();
    lib->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == lib; }));
    DragTree* t = lib->tvCustomObjects1;
    struct Caso {
        QString grupo, objeto;
        bool editando;
        std::vector<int> respuestas;
        std::string borrado;  // what the key deletes, "" for nothing
    };
    std::set<std::string> borrados;
    const Caso casos[] = {
        {"Intake", "", false, {}, ""},
        {"Intake", "Bend", true, {}, ""},
        {"Intake", "Bend", false, {IDNO}, ""},
        {"Intake", "Bend", false, {IDYES}, "lib1/Intake/Bend.pcs"},
        {"exhaust", "", false, {}, "lib1/exhaust"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.grupo + "/" + c.objeto + (c.editando ? " editing" : "")).toStdString());
        ui->boxes.clear();
        t->setCurrentItem(Item(0, c.grupo, c.objeto));
        t->setFocus(Qt::OtherFocusReason);
        if (c.editando)
            lib->CambiarNombre(0);
        for (int r : c.respuestas)
            ui->AnswerBoxes({r});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        EXPECT_EQ(ui->boxes.size(), c.respuestas.size());
        if (!c.respuestas.empty()) {
            EXPECT_EQ(ui->boxes[0].text, LoadStr(609) + c.objeto.toStdString() + ". " + LoadStr(610));
        }
        if (!c.borrado.empty())
            borrados.insert(c.borrado);
        for (const char* f : {"lib1/Intake/Bend.pcs", "lib1/Intake/Runner.PCS", "lib1/exhaust"})
            EXPECT_EQ(Existe(f), !borrados.count(f)) << f;
        if (c.editando)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
}

// A name refused as the tree's editor closes (by Return, or by a click elsewhere), with the
// program's own message box: the editor is closed once, by its tree, and the object keeps its
// name.
TEST_F(BibliotecaTest, ANameRefusedAsItsEditorClosesKeepsTheObjectsName)
{
    testsupport::AvisosVista avisos;
    lib->show();
    lib->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(lib));
    DragTree* t = lib->tvCustomObjects1;
    for (const bool conReturn : {true, false}) {
        SCOPED_TRACE(conReturn ? "Return" : "a click elsewhere");
        t->setCurrentItem(Item(0, "Intake", "Runner"));
        lib->CambiarNombre(0);
        ASSERT_TRUE(t->Editing());
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "../x");
        {
            testsupport::CajasReales cajas;
            cajas.ExpectBox(LoadStr(704));
            if (conReturn)
                QTest::keyClick(editor, Qt::Key_Return);
            else
                QTest::mouseClick(lib->tvCustomObjects2->viewport(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        EXPECT_FALSE(t->Editing());
        EXPECT_TRUE(Existe("lib1/Intake/Runner.PCS"));
        EXPECT_EQ(Arbol(0), (std::vector<std::string>{"exhaust:", "Intake: Bend Runner"}));
        lib->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lib));
    }
    EXPECT_EQ(avisos.avisos, std::vector<std::string>{});
}

TEST_F(BibliotecaTest, ObjectsMoveBetweenGroupsOfTheirTreeOnly)
{
    DragTree* t1 = lib->tvCustomObjects1;
    t1->setCurrentItem(Item(0, "Intake", "Runner"));
    bool aceptar = false;
    lib->ArbolDragOver(0, t1, Item(0, "exhaust"), aceptar);
    EXPECT_TRUE(aceptar);
    lib->ArbolDragOver(0, t1, Item(0, "Intake", "Bend"), aceptar);
    EXPECT_FALSE(aceptar) << "onto an object";
    lib->ArbolDragOver(1, t1, Item(1, "Otros"), aceptar);
    EXPECT_FALSE(aceptar) << "onto the other tree";
    t1->setCurrentItem(Item(0, "Intake"));
    lib->ArbolDragOver(0, t1, Item(0, "exhaust"), aceptar);
    EXPECT_FALSE(aceptar) << "a group does not move";

    t1->setCurrentItem(Item(0, "Intake", "Runner"));
    lib->ArbolDragDrop(0, t1, Item(0, "exhaust"));
    EXPECT_TRUE(Existe("lib1/exhaust/Runner.PCS"));
    EXPECT_FALSE(Existe("lib1/Intake/Runner.PCS"));
    EXPECT_EQ(Arbol(0), (std::vector<std::string>{"exhaust: Runner", "Intake: Bend"}));

    // Onto a group that holds an object of that name: nothing moves, nothing is replaced.
    Crear("lib1/Intake/Runner.pcs", "old");
    lib->LlenarArboles();
    t1->setCurrentItem(Item(0, "exhaust", "Runner"));
    lib->ArbolDragDrop(0, t1, Item(0, "Intake"));
    EXPECT_TRUE(Existe("lib1/exhaust/Runner.PCS"));
    QFile viejo(PathToQ(raiz + "lib1/Intake/Runner.pcs"));
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), "old");
}

TEST_F(BibliotecaTest, SelectionStoredOnAGroupOrOverAnObject)
{
    TObjeto* nodo = Seleccionado();
    bool aceptar = false;
    lib->ArbolDragOver(1, nodo, Item(1, "Otros"), aceptar);
    EXPECT_TRUE(aceptar);
    lib->ArbolDragOver(1, nodo, nullptr, aceptar);
    EXPECT_FALSE(aceptar) << "not over an item";
    nodo->AsignarSeleccionado(false);
    lib->ArbolDragOver(1, nodo, Item(1, "Otros"), aceptar);
    EXPECT_FALSE(aceptar) << "an element not selected";
    nodo->AsignarSeleccionado(true);

    ui->AnswerQuery(true, "unnamed");
    lib->ArbolDragDrop(1, nodo, Item(1, "Otros"));
    EXPECT_TRUE(Existe("lib2/Otros/unnamed.PCS"));
    EXPECT_EQ(Arbol(1), std::vector<std::string>{"Otros: unnamed"}) << "the trees were refilled";
    ui->AnswerQuery(true, "unnamed");
    ui->ExpectBox(LoadStr(701));
    lib->ArbolDragDrop(1, nodo, Item(1, "Otros"));
    ui->AnswerQuery(true, "../x");
    ui->ExpectBox(LoadStr(704));
    lib->ArbolDragDrop(1, nodo, Item(1, "Otros"));
    EXPECT_FALSE(Existe("lib2/x.PCS"));
    ui->AnswerQuery(false);
    lib->ArbolDragDrop(1, nodo, Item(1, "Otros"));
    EXPECT_EQ(Arbol(1), std::vector<std::string>{"Otros: unnamed"});

    // Over an object: asked first; Yes writes the selection over it.
    ui->AnswerBoxes({IDNO, IDYES});
    lib->ArbolDragDrop(0, nodo, Item(0, "Intake", "Runner"));
    QFile runner(PathToQ(raiz + "lib1/Intake/Runner.PCS"));
    ASSERT_TRUE(runner.open(QIODevice::ReadOnly));
    EXPECT_EQ(runner.readAll(), "x");
    runner.close();
    lib->ArbolDragDrop(0, nodo, Item(0, "Intake", "Runner"));
    ASSERT_TRUE(runner.open(QIODevice::ReadOnly));
    EXPECT_GT(runner.size(), 28) << "a project stream now";
    EXPECT_EQ(ui->boxes.back().text, LoadStr(31550) + "Runner. " + LoadStr(610)) << "the question names the object";
    EXPECT_EQ(ui->boxes.back().flags, MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING | MB_TASKMODAL) << "No is the default";
}

// The overwrite question as the user meets it: one Return answers No and the object stays.
TEST_F(BibliotecaTest, OneReturnAtTheOverwriteQuestionKeepsTheObject)
{
    TObjeto* nodo = Seleccionado();
    lib->show();
    {
        testsupport::CajasReales cajas;
        cajas.ExpectBox(LoadStr(31550) + PathForMessage("Runner") + ". " + LoadStr(610));
        lib->ArbolDragDrop(0, nodo, Item(0, "Intake", "Runner"));
    }
    QFile runner(PathToQ(raiz + "lib1/Intake/Runner.PCS"));
    ASSERT_TRUE(runner.open(QIODevice::ReadOnly));
    EXPECT_EQ(runner.readAll(), "x");
}

TEST_F(BibliotecaTest, ObjectDroppedOnADeskLandsCentredAndClampedAsAnImport)
{
    desk->DeseleccionarTodo();
    auto* a = new TNodoSimple(desk, 300, 300, 10);
    auto* b = new TNodoSimple(desk, 300, 300, 16);
    a->SetBounds(100, 100, a->Width(), a->Height());
    b->SetBounds(200 - b->Width(), 160 - b->Height(), b->Width(), b->Height());
    a->AsignarSeleccionado(true);
    b->AsignarSeleccionado(true);
    const std::string fichero = raiz + "lib1/Intake/Pair.PCS";
    desk->GuardarObjetoBiblioteca(fichero);
    EXPECT_EQ(Arbol(0)[1], "Intake: Bend Pair Runner");

    MemoryStream s;
    s.LoadFromFile(fichero);
    EXPECT_EQ(s.ReadInt32(), 2);
    std::vector<std::int32_t> cabecera;
    for (int i = 0; i < 6; ++i)
        cabecera.push_back(s.ReadInt32());
    EXPECT_EQ(cabecera, (std::vector<std::int32_t>{150, 130, 50, 50, 30, 30}));

    const std::size_t antes = desk->Objetos().size();
    lib->LlenarArboles();
    lib->tvCustomObjects1->setCurrentItem(Item(0, "Intake", "Pair"));
    bool aceptar = false;
    desk->imgFondoDragOver(lib->tvCustomObjects1, 10, 10, aceptar);
    EXPECT_TRUE(aceptar);
    desk->imgFondoDragDrop(lib->tvCustomObjects1, 10, 10);
    ASSERT_EQ(desk->Objetos().size(), antes + 2);
    int izquierda = 9999, arriba = 9999;
    for (std::size_t i = antes; i < desk->Objetos().size(); ++i) {
        izquierda = std::min(izquierda, desk->Objetos()[i]->Left());
        arriba = std::min(arriba, desk->Objetos()[i]->Top());
    }
    // Only the dropped copy is selected; the elements selected before are not.
    for (std::size_t i = 0; i < desk->Objetos().size(); ++i)
        EXPECT_EQ(desk->Objetos()[i]->Seleccionado, i >= antes) << i;
    EXPECT_EQ(izquierda, 0);
    EXPECT_EQ(arriba, 0);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(318));
    EXPECT_FALSE(desk->ProyectoGuardado);

    // A group carries no file; a desk in space-time mode takes nothing.
    lib->tvCustomObjects1->setCurrentItem(Item(0, "Intake"));
    desk->imgFondoDragOver(lib->tvCustomObjects1, 10, 10, aceptar);
    EXPECT_FALSE(aceptar);
    lib->tvCustomObjects1->setCurrentItem(Item(0, "Intake", "Pair"));
    desk->AsignarModoResultadosET(true);
    desk->imgFondoDragOver(lib->tvCustomObjects1, 10, 10, aceptar);
    EXPECT_FALSE(aceptar);
    desk->AsignarModoResultadosET(false);
}

TEST_F(BibliotecaTest, ViewCommandShowsTheOneWindow)
{
    principal->mnuVerCustomObjectsManager->trigger();
    EXPECT_TRUE(lib->isVisible());
    EXPECT_EQ(principal->frmCustomObjects, lib);
    EXPECT_TRUE(principal->cmdVerCustomObjects->isEnabled());
    lib->close();
    EXPECT_FALSE(lib->isVisible());
    EXPECT_EQ(principal->frmCustomObjects, lib) << "hidden, not freed";
}

// Groups and objects named in any script keep their names on disk and in the trees, and the
// delete question names the object whole.
TEST_F(BibliotecaTest, GroupsAndObjectsNamedInAnyScriptKeepTheirNames)
{
    TObjeto* nodo = Seleccionado();
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta()) {
        // A group name holds no slash: the first folder of the pair.
        const std::string grupo = n.carpeta.substr(0, n.carpeta.find('/'));
        SCOPED_TRACE(grupo);
        ui->AnswerQuery(true, grupo);
        lib->CrearGrupo(1);
        ASSERT_TRUE(Existe("lib2/" + grupo)) << "created under its own name";
        QTreeWidgetItem* carpeta = Item(1, QString::fromStdString(grupo));
        ASSERT_NE(carpeta, nullptr);

        ui->AnswerQuery(true, n.fichero);
        lib->ArbolDragDrop(1, nodo, carpeta);
        EXPECT_TRUE(Existe("lib2/" + grupo + "/" + n.fichero + ".PCS"));
        QTreeWidgetItem* objeto = Item(1, QString::fromStdString(grupo), QString::fromStdString(n.fichero));
        ASSERT_NE(objeto, nullptr);

        lib->Arbol(1)->setCurrentItem(objeto);
        ui->boxes.clear();
        ui->AnswerBoxes({IDNO});
        lib->Eliminar(1);
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, LoadStr(609) + n.fichero + ". " + LoadStr(610));
        EXPECT_TRUE(Existe("lib2/" + grupo + "/" + n.fichero + ".PCS")) << "No keeps it";
    }
}

// Names that are not valid UTF-8 (here Latin-1 bytes, as an older system wrote them): the
// trees list them, shown with a replacement character, and every command reaches the file by
// its own bytes; a caption left as shown never renames anything.
TEST_F(BibliotecaTest, NamesThatAreNotUtf8AreListedAndReachedByTheirBytes)
{
    const std::string grupo = raiz + "lib1/caf\xE9/";
    ASSERT_TRUE(ForceDirectories(grupo));
    SaveFile(grupo + "a\xF1o.PCS", std::vector<std::uint8_t>{'x'});
    lib->LlenarArboles();
    const QString cafe = QString::fromUtf8("caf\xEF\xBF\xBD");  // caf + U+FFFD
    const QString ano = QString::fromUtf8("a\xEF\xBF\xBDo");
    EXPECT_EQ(Arbol(0), (std::vector<std::string>{"caf\xEF\xBF\xBD: a\xEF\xBF\xBDo", "exhaust:", "Intake: Bend Runner"}));
    QTreeWidgetItem* objeto = Item(0, cafe, ano);
    ASSERT_NE(objeto, nullptr);
    EXPECT_EQ(DragTree::ItemFile(objeto), grupo + "a\xF1o.PCS");

    // An edit that leaves the caption as shown renames nothing.
    EXPECT_FALSE(lib->RenombrarObjeto(objeto, ano));
    EXPECT_TRUE(FileExists(grupo + "a\xF1o.PCS"));
    EXPECT_EQ(DragTree::ItemFile(objeto), grupo + "a\xF1o.PCS");
    EXPECT_EQ(objeto->text(0), ano);

    // The selection stored into the group, and an object placed on the desk from it.
    TObjeto* nodo = Seleccionado();
    ui->AnswerQuery(true, "Nuevo");
    lib->ArbolDragDrop(0, nodo, Item(0, cafe));
    EXPECT_TRUE(FileExists(grupo + "Nuevo.PCS"));
    const std::size_t antes = desk->Objetos().size();
    lib->tvCustomObjects1->setCurrentItem(Item(0, cafe, "Nuevo"));
    desk->imgFondoDragDrop(lib->tvCustomObjects1, 10, 10);
    EXPECT_EQ(desk->Objetos().size(), antes + 1);

    // Renamed, moved to another group, deleted; then the empty group goes.
    ASSERT_TRUE(lib->RenombrarObjeto(Item(0, cafe, ano), "Codo"));
    EXPECT_TRUE(FileExists(grupo + "Codo.PCS"));
    EXPECT_FALSE(FileExists(grupo + "a\xF1o.PCS"));
    lib->tvCustomObjects1->setCurrentItem(Item(0, cafe, "Codo"));
    lib->ArbolDragDrop(0, lib->tvCustomObjects1, Item(0, "exhaust"));
    EXPECT_TRUE(FileExists(raiz + "lib1/exhaust/Codo.PCS"));
    EXPECT_FALSE(FileExists(grupo + "Codo.PCS"));
    lib->tvCustomObjects1->setCurrentItem(Item(0, cafe, "Nuevo"));
    ui->AnswerBoxes({IDYES});
    lib->Eliminar(0);
    EXPECT_FALSE(FileExists(grupo + "Nuevo.PCS"));
    lib->tvCustomObjects1->setCurrentItem(Item(0, cafe));
    lib->Eliminar(0);
    EXPECT_FALSE(DirectoryExists(grupo));
    EXPECT_EQ(Arbol(0), (std::vector<std::string>{"exhaust: Codo", "Intake: Bend Runner"}));
}

} // namespace
