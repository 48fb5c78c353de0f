// Services the desk gives its elements: fresh link ids, pipe numbers by link id, the redraw
// without an element that is being destroyed, the links to it that go with it, and the
// dialogs an element asks the user through.
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/Valvula.h"

using namespace platform;

namespace {

class ServiciosDeskTest : public testsupport::UnDeskFixture {};

TEST_F(ServiciosDeskTest, NewIdSkipsEveryLinkIdOnTheDesk)
{
    std::srand(1234);
    const std::int32_t primero = std::rand();
    const std::int32_t segundo = std::rand();
    ASSERT_NE(primero, segundo);
    std::srand(1234);
    EXPECT_EQ(desk->ObtenerNuevoIdTipo(), primero) << "a free number is taken as drawn";
    std::srand(1234);
    auto* nuevo = new TTubo(desk, 200, 200, nullptr, nullptr);
    ASSERT_EQ(nuevo->IdTubo, segundo) << "a number drawn before is not drawn again";

    // Each kind of link id, held by an element read from a stream onto a desk that keeps its
    // ids already; out of the range of the drawn numbers, so that only the id under test can
    // be hit.
    TfrmDesk* origen = NuevoDesk();
    auto* tubo = new TTubo(origen, 200, 200, nullptr, nullptr);
    auto* conexion = new TNodoADeposito(origen, TUnionADepositoBase::kOrdenAlFinal, 0, 0, nullptr, nullptr);
    auto* valvula = new TValvula(origen, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    auto* cilindro = new TCilindro4T(origen, nullptr, 400, 400);
    const std::pair<const char*, std::int32_t*> ids[] = {
        {"a pipe's link id", &tubo->IdTubo},
        {"a connection's type id", &conexion->IdTipo},
        {"a valve's type id", &valvula->IdTipo},
        {"a cylinder's id", &cilindro->IdCilindro},
    };
    for (const auto& [que, id] : ids)
        *id = -1;
    QTemporaryDir dir;
    const std::string fichero = dir.filePath("ids.pcs").toStdString();
    for (const auto& [que, id] : ids) {
        *id = primero;
        origen->EscribirObjetosPCS(fichero, true, 1, 1);
        *id = -1;
        TfrmDesk* destino = NuevoDesk();
        std::srand(99);
        ASSERT_NE(destino->ObtenerNuevoIdTipo(), primero);
        ASSERT_TRUE(destino->LeerObjetosPCS(fichero, 1, 1, false));
        std::srand(1234);
        EXPECT_EQ(destino->ObtenerNuevoIdTipo(), segundo) << que << " read is drawn again";
    }
}

TEST_F(ServiciosDeskTest, PipeNumberByLinkId)
{
    TTubo* a = new TTubo(desk, 200, 200, nullptr, nullptr);
    TTubo* b = new TTubo(desk, 400, 200, nullptr, nullptr);
    a->NumId = 3;
    b->NumId = 8;
    b->IdTubo = a->IdTubo + 1;
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo), 3);
    EXPECT_EQ(desk->ObtenerNumeroTubo(b->IdTubo), 8);
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo + 2), -1);
    b->IdTubo = a->IdTubo;
    EXPECT_EQ(desk->ObtenerNumeroTubo(a->IdTubo), 3) << "the first pipe in panel order answers";
}

TEST_F(ServiciosDeskTest, DestroyedPipeDisappearsFromTheBackground)
{
    TNodoSimple* a = new TNodoSimple(desk, 100, 300, 1);
    TNodoSimple* b = new TNodoSimple(desk, 400, 300, 1);
    TTubo* tubo = new TTubo(desk, 0, 0, a, b);
    TTubo* otro = new TTubo(desk, 0, 0, b, a);
    desk->ActualizarDibujo();
    const QPoint enLinea(175, 301);  // on the lines, away from the symbols and arrows
    ASSERT_EQ(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black));
    delete tubo;
    EXPECT_EQ(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black)) << "the other pipe is drawn again";
    delete otro;
    EXPECT_NE(desk->imgFondo().pixelColor(enLinea), QColor(Qt::black));
    EXPECT_EQ(a->ContarTubos(), 0);
    EXPECT_EQ(b->ContarTubos(), 0);
}

TEST_F(ServiciosDeskTest, DeletedSelectionLeavesTheBackgroundOfWhatStays)
{
    // Two rows of three nodes joined by pipes; the selection takes a whole pipe of the first
    // row and the middle node of the second, whose pipes stay with free ends.
    std::vector<TNodoSimple*> nodos;
    std::vector<TTubo*> tubos;
    for (int fila = 0; fila < 2; ++fila) {
        for (int i = 0; i < 3; ++i)
            nodos.push_back(new TNodoSimple(desk, 100 + 250 * i, 200 + 200 * fila, 1));
        tubos.push_back(new TTubo(desk, 0, 0, nodos[3 * fila], nodos[3 * fila + 1]));
        tubos.push_back(new TTubo(desk, 0, 0, nodos[3 * fila + 1], nodos[3 * fila + 2]));
    }
    desk->ActualizarDibujo();
    const QPoint enTuboBorrado(160, 201), enTuboQueda(410, 201);  // on the lines, off the symbols
    ASSERT_EQ(desk->imgFondo().pixelColor(enTuboBorrado), QColor(Qt::black));
    desk->DeseleccionarTodo();
    tubos[0]->AsignarSeleccionado(true);
    nodos[4]->AsignarSeleccionado(true);
    desk->mnuBorrarClick();

    EXPECT_EQ(desk->BuscarObjetosPorTipo<TTubo>().size(), 3u);
    EXPECT_EQ(tubos[2]->NodoDerecho->TipoObjeto, CodigoTipo::NodoIndefinido);
    EXPECT_EQ(tubos[3]->NodoIzquierdo->TipoObjeto, CodigoTipo::NodoIndefinido);
    EXPECT_NE(desk->imgFondo().pixelColor(enTuboBorrado), QColor(Qt::black)) << "the deleted pipe is gone";
    EXPECT_EQ(desk->imgFondo().pixelColor(enTuboQueda), QColor(Qt::black)) << "the pipe left is drawn";
    const QImage tras = desk->imgFondo().copy();
    desk->ActualizarDibujo();
    EXPECT_EQ(desk->imgFondo(), tras) << "the background is the network left, as a redraw draws it";
}

TEST_F(ServiciosDeskTest, DeletedElementLeavesNoControllerLinkBehind)
{
    auto* valvula = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    auto* cilindro = new TCilindro4T(desk, nullptr, 300, 300);
    auto* motor = new TMotor4T(desk, 500, 300);
    // Plenums stand in for the control elements, which are not built yet.
    auto* borrado = new TDepositoVolCte(desk, 100, 500);
    auto* queda = new TDepositoVolCte(desk, 300, 500);
    valvula->AnadirControlador(TValvula::kVariableAngulo, borrado);
    valvula->AnadirControlador(TValvula::kVariableLevantamiento, queda);
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, borrado);
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, queda);
    motor->AnadirControlador(TMotor::kVariableRegimen, borrado);
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, queda);

    desk->DeseleccionarTodo();
    borrado->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    ASSERT_EQ(desk->BuscarObjetosPorTipo<TDepositoVolCte>().size(), 1u);

    using Enlaces = std::vector<std::unique_ptr<stEnlaceControlador>>;
    const std::pair<const char*, const Enlaces*> controlados[] = {
        {"valve", &valvula->ObtenerControladores()},
        {"cylinder", &cilindro->ObtenerControladores()},
        {"engine", &motor->ObtenerControladores()},
    };
    for (const auto& [que, enlaces] : controlados) {
        ASSERT_EQ(enlaces->size(), 1u) << que;
        EXPECT_EQ(enlaces->front()->Puerto, queda) << que << " keeps only the link to the element left";
    }
}

// ---------------------------------------------------------------------------------------------
// The dialogs an element asks for.

// With -9999 an element's number is what the user types in the number dialog: accepted, the
// element takes it and is laid out again; cancelled, nothing changes.
TEST_F(ServiciosDeskTest, ManualNumberComesFromTheNumberDialog)
{
    for (const bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar);
        ui->dialogs.clear();
        testsupport::TObjetoPrueba o(desk, 100, 60);
        o.NumId = 5;
        o.redibujos = 0;
        std::string titulo;
        ui->OnDialog("TfrmDefinirNumId", [aceptar, &titulo](QDialog* d) {
            auto* dialogo = static_cast<TfrmDefinirNumId*>(d);
            titulo = FromQ(dialogo->windowTitle());
            dialogo->sgDatos->TerminarEdicion(1, 1, "42");
            if (aceptar)
                dialogo->cmdAceptarClick();
            else
                dialogo->cmdCancelarClick();
            return dialogo->result();
        });
        EXPECT_EQ(o.AsignarNumero(-9999), aceptar);
        EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirNumId"});
        EXPECT_EQ(titulo, "Defining object numeration 5");
        EXPECT_EQ(o.NumId, aceptar ? 42 : 5);
        EXPECT_EQ(o.redibujos, aceptar ? 1 : 0);
    }
}

// A connection that is neither intake nor exhaust asks which one it is when it joins a
// cylinder; cancelled, it is not attached.
TEST_F(ServiciosDeskTest, ConnectionWithoutLocationAsksForIntakeOrExhaust)
{
    using U = TUnionADepositoBase;
    auto* c = new TCilindro4T(desk, nullptr, 200, 200);
    auto* admision = new TNodoADeposito(desk, U::kOrdenAlFinal, U::kUbicacionAdmision, U::kLadoIzquierdo, nullptr, c);
    EXPECT_TRUE(ui->dialogs.empty()) << "a connection with its location asks nothing";
    auto* u = new TNodoADeposito(desk, U::kOrdenAlFinal, U::kUbicacionDeposito, U::kLadoIzquierdo, nullptr, nullptr);

    c->AgregarUnion(u);  // the unscripted dialog is cancelled
    EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirUbicacionNodo"});
    EXPECT_EQ(u->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(u->Ubicacion, U::kUbicacionDeposito);

    bool admisionPorDefecto = false;
    ui->OnDialog("TfrmDefinirUbicacionNodo", [&](QDialog* d) {
        auto* dialogo = static_cast<TfrmDefinirUbicacionNodo*>(d);
        admisionPorDefecto = dialogo->rbAdmision->isChecked();
        dialogo->rbEscape->setChecked(true);
        dialogo->cmdAceptar->click();
        return static_cast<int>(mrOk);
    });
    c->AgregarUnion(u);
    EXPECT_TRUE(admisionPorDefecto);
    EXPECT_EQ(u->ObtenerDepositoPrincipal(), c);
    EXPECT_EQ(u->Ubicacion, U::kUbicacionEscape);
    EXPECT_EQ(u->ColorRelleno, MakeColor(255, 200, 200));
    EXPECT_EQ(c->Uniones(), (std::vector<U*>{admision, u}));
    EXPECT_EQ(u->Left(), c->Left() - u->Width());
    EXPECT_EQ(u->Top(), admision->Top() + u->Width());
}

} // namespace
