// Control blocks on the desk: their records in the project stream, the common numbering, the
// wiring drops, and how ports travel with their blocks through copy, paste, erase and undo.
#include <QToolButton>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Ejecucion.h"
#include "model/FormatoProyecto.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/ReglasArrastre.h"
#include "model/Sensor.h"
#include "model/ServiciosControl.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Valvula.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

// Checks control blocks by building them on the fixture's desk, acting through its mouse, menu and
// drop handlers, and then looking at the objects, the undo stack or the saved bytes. Escribir
// turns a desk into project bytes and Leido rebuilds a second desk from them, so a test can
// compare what was written with what comes back. Blocks own ports, and a link is a pointer from an
// input port, or from a driven valve or engine, to the port that feeds it. Such pointers belong to
// one desk: after a reopening or an undo the tests look the blocks up again before comparing
// links.
class ControlDeskTest : public testsupport::UnDeskFixture {
protected:
    std::vector<std::uint8_t> Escribir(TfrmDesk* d, bool todos = true)
    {
        MemoryStream s;
        TFormatoProyecto(*d).Escribir(s, todos, 1, 1);
        return s.Bytes();
    }
    // A new desk, emptied of its run settings, holding what the bytes hold.
    TfrmDesk* Leido(const std::vector<std::uint8_t>& bytes)
    {
        TfrmDesk* d = NuevoDesk();
        for (TObjeto* o : d->Objetos())
            delete o;
        MemoryStream s(bytes);
        // EXPECT rather than ASSERT, since this method returns a value: an incomplete read fails
        // the test, but the caller still gets the desk and goes on with whatever was read.
        EXPECT_TRUE(TFormatoProyecto(*d).Leer(s, 1, 1, false, true, [](int) {}).Completo);
        return d;
    }
    // The cast gives null for a port that is not an input, and the callers use the result
    // unchecked, so pass input ports here.
    TPuertoEntrada* Entrada(TPuerto* p) { return dynamic_cast<TPuertoEntrada*>(p); }
    // The first argument is the element dragged, the second the one it is dropped on. The result
    // is true when the drop made a link.
    bool Soltar(TObjeto* s, TObjeto* t) { return testsupport::Soltar(desk, s, t); }
};

// One sensor makes four records: the run settings, the sensor and its two ports. Keys and stream
// order are separate things, so the test walks the records one by one and checks both.
TEST_F(ControlDeskTest, OneSensorIsWrittenInItsGroupsWithKeysInPanelOrder)
{
    CrearObjetoPorTipo(desk, TSensor::kTipo, 300, 200);
    MemoryStream s(Escribir(desk));
    EXPECT_EQ(s.ReadInt32(), 4);
    // Skips the heading: the 4-byte count just read and six 4-byte integers, 4 + 6 * 4 = 28.
    s.SetPosition(28);
    // The size of the run settings is measured by saving them to a scratch stream, so a change in
    // their fields does not upset the offsets of the records after them.
    const std::int64_t tamanoEjecucion = [&] {
        MemoryStream r;
        desk->BuscarObjetosPorTipo<TEjecucion>().front()->Guardar(r);
        return r.Size();
    }();
    struct Registro {
        std::int16_t codigo;
        std::int32_t clave;
        std::int64_t tamano;
    };
    // Code, key and size, in stream order. The port with code 52 is written before the one with
    // code 49 although its key, 4, is the higher: keys are not given in the order of writing.
    const Registro esperados[] = {{25, 1, tamanoEjecucion}, {45, 2, 56}, {52, 4, 43}, {49, 3, 47}};
    for (const Registro& r : esperados) {
        SCOPED_TRACE("code " + std::to_string(r.codigo));
        const std::int64_t inicio = s.Position();
        EXPECT_EQ(s.ReadInt16(), r.codigo);
        // The key lies 10 bytes into a record, after the 2-byte code and 8 bytes that are not
        // checked here.
        s.SetPosition(inicio + 2 + 8);
        EXPECT_EQ(s.ReadInt32(), r.clave);
        // The input port's link fields start at offset 22 and the reads below end at 43, inside
        // its 47 bytes. The owner's key, 2, is that of the sensor's record above; a source of 0
        // means that nothing is linked.
        if (r.codigo == 49) {
            s.SetPosition(inicio + 22);
            EXPECT_EQ(s.ReadInt32(), 1);
            EXPECT_EQ(s.ReadUInt8(), 8) << "slot";
            EXPECT_EQ(s.ReadInt32(), 2) << "owner's key";
            EXPECT_EQ(s.ReadInt32(), 1) << "NumPuerto";
            EXPECT_EQ(s.ReadInt32(), 1);
            EXPECT_EQ(s.ReadInt32(), 0) << "no source";
        }
        // Moves by the expected size, not by what was read, so a record of another length makes
        // the next code or key, or the final check for leftover bytes, fail.
        s.SetPosition(inicio + r.tamano);
    }
    EXPECT_EQ(s.Remaining(), 0);
}

TEST_F(ControlDeskTest, TheControlPagePlacesTheBlocks)
{
    for (const char* nombre : {"cmdSensor", "cmdControlador", "cmdTabla1D", "cmdDecisor"}) {
        auto* boton = principal->findChild<QToolButton*>(nombre);
        ASSERT_NE(boton, nullptr) << nombre;
        EXPECT_TRUE(boton->isEnabled()) << nombre;
    }
    principal->findChild<QToolButton*>("cmdControlador")->click();
    EXPECT_EQ(desk->HerramientaActual, TControlador::kTipo);
    const std::size_t instantaneas = desk->PilaDeshacer.size();
    desk->imgFondoMouseDown(MouseButton::Left, 0, 100, 60);
    const std::vector<TControlador*> controladores = desk->BuscarObjetosPorTipo<TControlador>();
    ASSERT_EQ(controladores.size(), 1u);
    // The block is 100 by 60 with its middle at (66 + 50, 46 + 30) = (116, 76), which is 16 pixels
    // right of and below the click at (100, 60).
    EXPECT_EQ(controladores[0]->BoundsRect(), QRect(66, 46, 100, 60));
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 1);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(314));
    // Placing a block puts the selection tool back, so another click does not place a second one.
    EXPECT_EQ(desk->HerramientaActual, CodigoTipo::Seleccion);
}

// Controllers, tables and decisors share one sequence starting at 1, while NumControlador counts
// controllers. A sensor stands outside the sequence and gets -1.
TEST_F(ControlDeskTest, CommonNumberingFollowsCreationAndErase)
{
    auto* c1 = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, 46, 100, 100));
    auto* c2 = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, 46, 300, 100));
    auto* t = dynamic_cast<TTabla1D*>(CrearObjetoPorTipo(desk, 47, 500, 100));
    auto* d = dynamic_cast<TDecisor*>(CrearObjetoPorTipo(desk, 48, 700, 100));
    auto* s = dynamic_cast<TSensor*>(CrearObjetoPorTipo(desk, 45, 100, 400));
    EXPECT_EQ(c2->NumControlador, 2);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, c1), 1);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, c2), 2);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, t), 3);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, d), 4);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, s), -1);

    // The table's symbol shows its index: a picture drawn when it was 3 differs from one drawn at 2.
    const QImage conTres = t->Picture().copy();
    desk->DeseleccionarTodo();
    // With everything else deselected, the erase takes c1 alone. Its pointer must not be used
    // afterwards, so the checks below go on with c2, t and d, which each move down by one.
    c1->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, c2), 1);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, t), 2);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, d), 3);
    const QImage tras = t->Picture().copy();
    EXPECT_NE(tras, conTres) << "erasing relays out the numbered blocks";
    // A fresh layout must give the same picture, which shows that the erase had already redrawn
    // the table with index 2.
    t->Recolocar();
    EXPECT_EQ(t->Picture(), tras) << "and they show their current number";
}

TEST_F(ControlDeskTest, DrivenElementsAreListedEnginesFirstWithTheirTexts)
{
    auto* c = new TControlador(desk, 100, 100);
    auto* otro = new TControlador(desk, 300, 100);
    auto* valvula = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    valvula->NumId = 5;
    auto* motor = new TMotor4T(desk, 500, 300);
    TPuerto* salida = c->ObtenerPuertoSalida();
    // The valve is linked before the engine, yet the list must start with the engine, so the order
    // cannot come from the order of linking.
    valvula->AnadirControlador(TValvula::kVariableLevantamiento, salida);
    // This link belongs to the other controller. It must stay out of the list of c, which
    // therefore has two entries and not three, and names the engine's speed variable alone.
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, otro->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariableRegimen, salida);

    const std::vector<stParTextos> lista = c->ObtenerObjetosControlados();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].TextoObjeto, LoadStr(13055));
    EXPECT_EQ(lista[0].TextoVariable, TMotor::ObtenerNombreVariableControlada(TMotor::kVariableRegimen));
    // The valve's text ends in its NumId, set to 5 above.
    EXPECT_EQ(lista[1].TextoObjeto, LoadStr(13059) + "5");
    EXPECT_EQ(lista[1].TextoVariable, TValvula::ObtenerNombreVariableControlada(TValvula::kVariableLevantamiento));
    EXPECT_TRUE((new TDecisor(desk, 700, 100))->ObtenerObjetosControlados().empty());
}

TEST_F(ControlDeskTest, WiringDropsLinkAndAreOneUndoStepEach)
{
    auto* a = new TNodoSimple(desk, 100, 300, 0);
    auto* b = new TNodoSimple(desk, 400, 300, 0);
    auto* tubo = new TTubo(desk, 0, 0, a, b);
    auto* s = new TSensor(desk, 200, 100);
    auto* c = new TControlador(desk, 400, 100);
    auto* valvula = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    // Set again before each drop that should link, so that finding it false afterwards proves that
    // this very drop marked the project as changed.
    desk->ProyectoGuardado = true;
    const std::size_t instantaneas = desk->PilaDeshacer.size();

    // Here the input is dragged onto its source; further down the source is dragged onto the
    // input. Both directions must link.
    EXPECT_TRUE(Soltar(s->ObtenerPuertoEntrada(), tubo));
    EXPECT_EQ(Entrada(s->ObtenerPuertoEntrada())->PuertoSalida, tubo);
    EXPECT_FALSE(desk->ProyectoGuardado);
    EXPECT_FALSE(Soltar(a, s->ObtenerPuertoEntrada())) << "a node may not feed it";
    EXPECT_FALSE(Soltar(s->ObtenerPuertoEntrada(), tubo)) << "a linked input takes no other source";

    desk->ProyectoGuardado = true;
    EXPECT_TRUE(Soltar(s->ObtenerPuertoSalida(), c->ObtenerPuertoEntradaSensor())) << "the source dragged onto the input";
    EXPECT_EQ(Entrada(c->ObtenerPuertoEntradaSensor())->PuertoSalida, s->ObtenerPuertoSalida());
    EXPECT_FALSE(desk->ProyectoGuardado);
    // The controller has separate inputs for a sensor and for another controller, and a sensor's
    // output is refused by the second.
    EXPECT_FALSE(Soltar(s->ObtenerPuertoSalida(), c->ObtenerPuertoEntradaControlador()));

    desk->ProyectoGuardado = true;
    EXPECT_TRUE(Soltar(valvula, c->ObtenerPuertoSalida()));
    ASSERT_EQ(valvula->ObtenerControladores().size(), 1u);
    EXPECT_EQ(valvula->ObtenerControladores()[0]->Puerto, c->ObtenerPuertoSalida());
    // A link made by dropping starts on variable 0; the drop itself does not choose another.
    EXPECT_EQ(valvula->ObtenerControladores()[0]->Variable, 0);
    EXPECT_FALSE(desk->ProyectoGuardado);
    EXPECT_FALSE(Soltar(s->ObtenerPuertoSalida(), valvula)) << "a sensor output drives nothing";
    // Three drops linked and four were refused, so a refused drop must leave no snapshot behind.
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 3) << "one step for each link made";
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(kPasoEnlazar));

    // The signal line is green on the background, with or without the view of connections.
    const QPoint entrada = s->ObtenerPuertoSalida()->BoundsRect().center();
    const QRgb verde = qRgb(0, 128, 0);
    principal->VerConexiones = false;
    desk->ActualizarDibujo();
    const QPoint destino = c->ObtenerPuertoEntradaSensor()->BoundsRect().center();
    const QPoint codo(entrada.x(), destino.y());
    // The line leaves the sensor's output vertically and turns at the height of the controller's
    // input. The pixel tested is halfway down the vertical leg, away from both ends.
    const QPoint medio(codo.x(), (codo.y() + entrada.y()) / 2);
    // The mask drops the alpha byte, leaving red, green and blue to compare.
    EXPECT_EQ(desk->imgFondo().pixel(medio) & 0xFFFFFF, verde & 0xFFFFFF);
}

TEST_F(ControlDeskTest, PortsTravelWithTheirBlocks)
{
    auto* s = new TSensor(desk, 200, 200);
    auto* c = new TControlador(desk, 400, 200);
    Entrada(c->ObtenerPuertoEntradaSensor())->AsignarPuertoSalida(s->ObtenerPuertoSalida());

    // A rubber band around the sensor selects it and toggles its ports back off; the copy
    // still carries them, and the paste brings the block whole.
    desk->imgFondoMouseDown(MouseButton::Left, 0, s->Left() - 40, s->Top() - 40);
    desk->imgFondoMouseMove(0, s->Left() + s->Width() + 40, s->Top() + s->Height() + 40);
    desk->imgFondoMouseUp(MouseButton::Left, 0, 0, 0);
    ASSERT_TRUE(s->Seleccionado);
    EXPECT_FALSE(s->ObtenerPuertoSalida()->Seleccionado);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    const std::vector<TSensor*> sensores = desk->BuscarObjetosPorTipo<TSensor>();
    ASSERT_EQ(sensores.size(), 2u);
    // Both ports arrive although the selection had left them out: copying a block brings its
    // ports.
    EXPECT_EQ(sensores[1]->Puertos.size(), 2u);
    EXPECT_EQ(sensores[1]->NumSensor, 2) << "the copy takes a free number of its own";

    // A port alone is neither written nor erased.
    desk->DeseleccionarTodo();
    c->ObtenerPuertoSalida()->AsignarSeleccionado(true);
    MemoryStream solo(Escribir(desk, false));
    EXPECT_EQ(solo.ReadInt32(), 0);
    desk->mnuBorrarClick();
    EXPECT_NE(c->ObtenerPuertoSalida(), nullptr);

    // A port dropped on the background carries its block along.
    const QPoint antes(c->Left(), c->Top());
    desk->DeseleccionarTodo();
    TPuerto* p = c->ObtenerPuertoEntradaControlador();
    p->AsignarSeleccionado(true);
    // The grab point is set to the port's corner, so dropping at its position plus (30, 20) is a
    // move of exactly (30, 20).
    desk->ArrastreX = desk->ArrastreY = 0;
    desk->imgFondoDragDrop(p, p->Left() + 30, p->Top() + 20);
    EXPECT_EQ(QPoint(c->Left(), c->Top()), antes + QPoint(30, 20));
    EXPECT_EQ(p->Top(), c->Top() - p->Height()) << "the port stays on its block's edge";
}

TEST_F(ControlDeskTest, LinksFindOnlyWhatTheirStreamHolds)
{
    auto* c = new TControlador(desk, 400, 200);
    auto* valvula = new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    valvula->AnadirControlador(TValvula::kVariableAngulo, c->ObtenerPuertoSalida());

    // The whole project keeps the link to the reopened controller.
    TfrmDesk* entero = Leido(Escribir(desk));
    const std::vector<TValvula*> valvulas = entero->BuscarObjetosPorTipo<TValvula>();
    ASSERT_EQ(valvulas.size(), 1u);
    ASSERT_EQ(valvulas[0]->ObtenerControladores().size(), 1u);
    EXPECT_EQ(valvulas[0]->ObtenerControladores()[0]->Puerto,
              entero->BuscarObjetosPorTipo<TControlador>().front()->ObtenerPuertoSalida());

    // A valve pasted without its controller has no link once saved and reopened.
    desk->DeseleccionarTodo();
    valvula->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    // Pasted objects go to the end of the desk's list, so the last valve is the copy and the first
    // is the original. The reopened desk is read the same way, which relies on the stream keeping
    // that order.
    TValvula* pegada = desk->BuscarObjetosPorTipo<TValvula>().back();
    ASSERT_NE(pegada, valvula);
    EXPECT_TRUE(pegada->ObtenerControladores().empty());
    TfrmDesk* reabierto = Leido(Escribir(desk));
    EXPECT_TRUE(reabierto->BuscarObjetosPorTipo<TValvula>().back()->ObtenerControladores().empty());
    EXPECT_EQ(reabierto->BuscarObjetosPorTipo<TValvula>().front()->ObtenerControladores().size(), 1u);

    // A port whose block is not in the stream: no copy gives that, and nothing of it stays.
    MemoryStream s;
    // A stream made by hand: a count of one object, the six heading integers, then the record of a
    // port whose controller is left out.
    s.WriteInt32(1);
    for (int i = 0; i < 6; ++i)
        s.WriteInt32(i < 2 ? 100 : 10);
    MemoryStream registro;
    c->ObtenerPuertoEntradaSensor()->Guardar(registro);
    s.WriteBuffer(registro.Memory(), static_cast<std::size_t>(registro.Size()));
    // Back to the start, since writing left the position at the end and Leer reads from the
    // current one.
    s.SetPosition(0);
    const std::size_t antes = desk->Objetos().size();
    const TFormatoProyecto::stResultado leido = TFormatoProyecto(*desk).Leer(s, 1, 1, true, true, [](int) {});
    EXPECT_FALSE(leido.Completo);
    EXPECT_NE(leido.Error.find(LoadStr(32709)), std::string::npos) << leido.Error;
    // The same count as before shows that the port created while reading was removed again when
    // the read failed.
    EXPECT_EQ(desk->Objetos().size(), antes);
}

TEST_F(ControlDeskTest, UndoKeepsTheWiring)
{
    auto* s = new TSensor(desk, 200, 200);
    auto* c = new TControlador(desk, 400, 200);
    Entrada(c->ObtenerPuertoEntradaSensor())->AsignarPuertoSalida(s->ObtenerPuertoSalida());
    // Undo goes back to the snapshot before the latest one, so the wired state needs its own
    // snapshot before the decisor is added and a second one is taken.
    desk->GuardarDeshacer("wired");
    const std::vector<std::uint8_t> cableado = Escribir(desk);
    new TDecisor(desk, 600, 400);
    desk->GuardarDeshacer("decisor");
    desk->mnuDeshacerClick();
    // Equal bytes cover the objects, their order, their keys and the links between them in one
    // comparison.
    EXPECT_EQ(Escribir(desk), cableado);
    // Looked up anew rather than through s and c, because undo may have replaced the objects those
    // pointers named.
    auto* controlador = desk->BuscarObjetosPorTipo<TControlador>().front();
    auto* sensor = desk->BuscarObjetosPorTipo<TSensor>().front();
    EXPECT_EQ(Entrada(controlador->ObtenerPuertoEntradaSensor())->PuertoSalida, sensor->ObtenerPuertoSalida());
}

} // namespace
