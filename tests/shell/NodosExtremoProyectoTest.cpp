// The pipe-end node kinds beyond the simple nodes in projects: what a project may not hold,
// save -> open -> save identity, undo and paste of their data, and drops on a full node.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "ComparaBytes.h"
#include "Composiciones.h"
#include "DeskFixture.h"
#include "Elementos.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::MezclaQuemadoAire;
using testsupport::Centro;
using testsupport::MismasListas;
using testsupport::MismosBytes;

namespace {

// An unreadable file gives an empty list, the same as an empty file, so a test comparing two files
// must first assert that both were saved.
std::vector<std::uint8_t> Bytes(const std::string& fichero)
{
    QFile f(ToQ(fichero));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = f.readAll();
    return {datos.begin(), datos.end()};
}

// AlFinal gathers pairs of nodes and Conectar turns them into pipes, so a test creates its nodes,
// calls Conectar once, and only then saves or edits.
class NodosExtremoProyectoTest : public testsupport::UnDeskFixture {
protected:
    std::string Fichero(const std::string& nombre) const { return FromQ(dir.filePath(ToQ(nombre))); }
    // The node, with a new atmosphere end to join it to by a pipe.
    template <class T>
    T* AlFinal(T* nodo)
    {
        // Only the pair is stored here. The new type 10 node comes after the node under test in
        // the desk's order, and no pipe exists until Conectar runs.
        tramos.push_back({new TNodoSimple(desk, nodo->Left() - 100, nodo->Top() + 17, 10), nodo});
        return nodo;
    }
    // The pipes after every node, as a desk opened from a file holds them, so that the desk's
    // order and the file's are the same.
    void Conectar()
    {
        for (auto [izquierdo, derecho] : tramos)
            new TTubo(desk, 0, 0, izquierdo, derecho);
        // Emptied so that a second call joins only the pairs added since, instead of laying a
        // second pipe between the same nodes.
        tramos.clear();
        desk->ActualizarDibujo();
    }
    // Answers the message-list window and returns its text.
    void LeerListaMensajes()
    {
        // The handler must be registered before the save that opens the window. The cast relies on
        // the class name given here, and both texts are copied because the window is gone once it
        // is answered.
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            auto* m = static_cast<TfrmMostrarMensaje*>(d);
            lista = FromQ(m->reMensaje->toPlainText());
            titulo = FromQ(m->windowTitle());
            return mrOk;
        });
    }

    QTemporaryDir dir;
    std::string lista, titulo;
    std::vector<std::pair<TNodoBase*, TNodoBase*>> tramos;
};

TEST_F(NodosExtremoProyectoTest, AProjectHoldingAHybridNodeOrAnInjectionEndIsNotSaved)
{
    LeerListaMensajes();
    AlFinal(new TNodoExtremoInyeccion(desk, 400, 100));
    AlFinal(new TNodoExtremoInyeccion(desk, 400, 200));
    AlFinal(new TNodoHibrido(desk, 400, 300));
    AlFinal(new TCompresorTornillo(desk, 400, 400));
    Conectar();
    const std::string f = Fichero("prohibido.pcs");
    EXPECT_FALSE(desk->GuardarFicheroPCS(f));
    // Two injection ends give a single line, and the hybrid node's line comes first although the
    // node was made after them. The screw compressor adds no line. The heading and an empty entry
    // come before the kinds.
    EXPECT_EQ(lista, "- " + LoadStr(6393) + "\n- \n- " + LoadStr(13451) + "\n- " + LoadStr(13453))
        << "each kind once, in the order of the list";
    EXPECT_EQ(titulo, LoadStr(6300));
    EXPECT_FALSE(QFile::exists(ToQ(f)));

    // Without the hybrid node only the injection ends are named; the save dialog is never asked.
    lista.clear();
    delete desk->BuscarObjetosPorTipo<TNodoHibrido>()[0];
    EXPECT_FALSE(desk->GuardarFicheroPCS(""));
    EXPECT_EQ(lista, "- " + LoadStr(6393) + "\n- \n- " + LoadStr(13453));
    // No file request was recorded, so the check on the contents comes before any question about
    // where to save.
    EXPECT_TRUE(ui->fileRequests.empty());

    for (auto* n : desk->BuscarObjetosPorTipo<TNodoExtremoInyeccion>())
        delete n;
    // The text of the refused save is still held here. Without clearing it, the empty list
    // expected below could not show that the window stayed closed.
    lista.clear();
    // The screw compressor is still on the desk, so this also shows that it does not stop a save.
    EXPECT_TRUE(desk->GuardarFicheroPCS(f));
    EXPECT_EQ(lista, "");
    EXPECT_TRUE(QFile::exists(ToQ(f)));
}

TEST_F(NodosExtremoProyectoTest, SaveOpenSaveKeepsEveryNodeKindByteForByte)
{
    auto* pulso = AlFinal(new TNodoPulsoPresion(desk, 300, 100));
    // Unequal, nonzero values in each point let a swapped or dropped field show up in the
    // comparison after reading.
    pulso->Puntos = {{0.001f, 0.05f, 1.1f}, {0.002f, -0.03f, 0.9f}};
    pulso->CompInicial = MezclaQuemadoAire();
    auto* entrada = AlFinal(new TEntradaPresionEstatica(desk, 300, 200));
    entrada->Puntos = {{0, 1.01f, 20}, {0.01f, 1.2f, 25}, {0.02f, 1.1f, 30}};
    auto* laminar = AlFinal(new TNodoPerdidaPresion(desk, 300, 300, 17));
    laminar->CoefPerdida = 0.4f;
    laminar->VarCoefPerdida.Valores = {0.3f, 0.5f};
    laminar->VarCoefPerdida.Texto = "k";
    auto* turbulento = AlFinal(new TNodoPerdidaPresion(desk, 300, 400, 18));
    // This node gets a second pipe besides the one from AlFinal, hence the count of 2 expected
    // after opening.
    tramos.push_back({turbulento, new TNodoSimple(desk, 450, 400, 16)});
    turbulento->CoefPerdida = 1.5f;
    auto* tornillo = AlFinal(new TCompresorTornillo(desk, 300, 500));
    tornillo->Datos.C1 = 0.25f;
    // The number set through AsignarNumId is read back from NumCompresor below.
    tornillo->AsignarNumId(3);
    tornillo->ResMediosPedidos = true;
    tornillo->ResMedios.PresionSalida = true;
    Conectar();

    const std::string f = Fichero("nodos.pcs"), g = Fichero("nodos2.pcs");
    ASSERT_TRUE(desk->GuardarFicheroPCS(f));
    auto* leido = new TfrmDesk(f, principal);
    principal->MostrarDesk(leido);
    ASSERT_TRUE(leido->GuardarFicheroPCS(g));
    // Equal files show that opening loses nothing the writer puts out. A value the writer leaves
    // out would be missing from both files alike, so the checks below compare the opened nodes
    // with the originals in memory.
    EXPECT_EQ(Bytes(g), Bytes(f));
    EXPECT_EQ(leido->Objetos().size(), desk->Objetos().size());

    auto* p = leido->BuscarObjetosPorTipo<TNodoPulsoPresion>().at(0);
    EXPECT_TRUE(MismasListas(p->Puntos, pulso->Puntos));
    EXPECT_TRUE(MismosBytes(p->CompInicial, pulso->CompInicial));
    EXPECT_EQ(p->ContarTubos(), 1);
    auto* e = leido->BuscarObjetosPorTipo<TEntradaPresionEstatica>().at(0);
    EXPECT_TRUE(MismasListas(e->Puntos, entrada->Puntos));
    const auto perdidas = leido->BuscarObjetosPorTipo<TNodoPerdidaPresion>();
    // Both pressure-loss types, 17 and 18, are one class, so a single search finds the two of
    // them. The size is asserted because the indexing below does not check it.
    ASSERT_EQ(perdidas.size(), 2u);
    EXPECT_EQ(perdidas[0]->VarCoefPerdida.Valores, laminar->VarCoefPerdida.Valores);
    EXPECT_EQ(perdidas[1]->TipoObjeto, 18);
    EXPECT_EQ(perdidas[1]->ContarTubos(), 2);
    auto* t = leido->BuscarObjetosPorTipo<TCompresorTornillo>().at(0);
    EXPECT_TRUE(MismosBytes(t->Datos, tornillo->Datos));
    EXPECT_EQ(t->NumCompresor, 3);
    EXPECT_TRUE(t->ResMediosPedidos);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodosExtremoProyectoTest, InjectionEndKeepsItsCompositionThroughUndoAndPaste)
{
    auto* n = AlFinal(new TNodoExtremoInyeccion(desk, 300, 200));
    n->DatosInyeccion = {0.0125f, 25, 10, 90};
    n->CompInicial = MezclaQuemadoAire();
    Conectar();
    // Stored once the composition and the pipe are in place, and before the deletion that undo has
    // to take back.
    desk->GuardarDeshacer(LoadStr(314));

    desk->DeseleccionarTodo();
    n->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    ASSERT_TRUE(desk->BuscarObjetosPorTipo<TNodoExtremoInyeccion>().empty());
    desk->mnuDeshacerClick();
    // The pointer n is not used after the deletion. The node is looked up again, as it is after
    // the paste, where the original comes first and the copy second.
    auto nodos = desk->BuscarObjetosPorTipo<TNodoExtremoInyeccion>();
    ASSERT_EQ(nodos.size(), 1u);
    EXPECT_TRUE(MismosBytes(nodos[0]->CompInicial, MezclaQuemadoAire())) << "undo";
    EXPECT_EQ(nodos[0]->DatosInyeccion.GastoInyectado, 0.0125f);

    desk->DeseleccionarTodo();
    nodos[0]->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    nodos = desk->BuscarObjetosPorTipo<TNodoExtremoInyeccion>();
    ASSERT_EQ(nodos.size(), 2u);
    EXPECT_TRUE(MismosBytes(nodos[1]->CompInicial, MezclaQuemadoAire())) << "paste";
    EXPECT_EQ(nodos[1]->DatosInyeccion.DuracionInyeccion, 90.0f);
}

TEST_F(NodosExtremoProyectoTest, ANodeDroppedOnAScrewCompressorWithItsPipeIsRefused)
{
    MostrarPrincipal(3200, 2400);
    auto* tornillo = new TCompresorTornillo(desk, 300, 300);
    auto* libre = new TNodoSimple(desk, 300, 500, 10);
    // The pointer passes a spot 6 pixels off in each direction before it reaches the target, so
    // the desk sees two moves between press and release.
    auto arrastrar = [&](QPoint desde, QPoint hasta) {
        QTest::mousePress(desk->pnlFondo, Qt::LeftButton, {}, desde);
        QTest::mouseMove(desk->pnlFondo, desde + QPoint(6, 6));
        QTest::mouseMove(desk->pnlFondo, hasta);
        QTest::mouseRelease(desk->pnlFondo, Qt::LeftButton, {}, hasta);
    };
    arrastrar(Centro(new TNodoSimple(desk, 100, 300, 10)), Centro(tornillo));
    // The refusal below means something only if the compressor already has its one pipe, so the
    // test stops here if the first drag drew none.
    ASSERT_EQ(tornillo->ContarTubos(), 1) << "the first pipe is drawn";
    arrastrar(Centro(libre), Centro(tornillo));
    EXPECT_EQ(tornillo->ContarTubos(), 1);
    EXPECT_EQ(libre->ContarTubos(), 0);
    // Counting the pipes of the whole desk also catches one left behind without being joined to
    // either node.
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TTubo>().size(), 1u);
    EXPECT_TRUE(ui->boxes.empty());
}

} // namespace
