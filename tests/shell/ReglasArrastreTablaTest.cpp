// Every drop rule tried on every target kind: each kind of dragged element is dropped on a
// fresh element of every kind, and exactly the kinds its rules name take the drop. An accepted
// drop is one undo step; a refused drop changes nothing: no snapshot, no change mark, no
// element more or less.
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "DeskFixture.h"
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"

namespace {

// Keys of the kinds that no tool places: a pipe and the ports, each by its type code.
constexpr std::int16_t kTubo = 9;
constexpr std::int16_t kEntradaObjetos = 49, kEntradaSensor = 50, kEntradaControlador = 51,
                       kSalidaSensor = 52, kSalidaControlador = 53, kSalidaTabla1D = 56, kSalidaDecisor = 57;

// An element of the kind, made as the user makes it: by its tool, a pipe between two new
// ends, a port by creating its control block.
TObjeto* Crear(TfrmDesk* desk, std::int16_t codigo, int x, int y)
{
    switch (codigo) {
    case kTubo:
        return new TTubo(desk, x, y, new TNodoSimple(desk, x - 150, y, 10), new TNodoSimple(desk, x + 150, y, 10));
    case kEntradaObjetos: return (new TSensor(desk, x, y))->ObtenerPuertoEntrada();
    case kSalidaSensor: return (new TSensor(desk, x, y))->ObtenerPuertoSalida();
    case kEntradaSensor: return (new TControlador(desk, x, y))->ObtenerPuertoEntradaSensor();
    case kEntradaControlador: return (new TControlador(desk, x, y))->ObtenerPuertoEntradaControlador();
    case kSalidaControlador: return (new TControlador(desk, x, y))->ObtenerPuertoSalida();
    case kSalidaTabla1D: return (new TTabla1D(desk, x, y))->ObtenerPuertoSalida();
    case kSalidaDecisor: return (new TDecisor(desk, x, y))->ObtenerPuertoSalida();
    default: return CrearObjetoPorTipo(desk, codigo, x, y);
    }
}

// Every kind an element can be of on a desk: the codes a tool places, the pipe and the ports.
std::vector<std::int16_t> Destinos()
{
    std::vector<std::int16_t> codigos;
    const std::set<std::int16_t> aparte = {kTubo,        kEntradaObjetos, kEntradaSensor, kEntradaControlador,
                                           kSalidaSensor, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor};
    for (std::int16_t c = 0; c <= 58; ++c) {
        const stTipoObjeto* fila = BuscarTipoObjeto(c);
        if (aparte.count(c) ||
            (fila->Genero == TGeneroCodigo::Elemento && fila->Colocacion != TColocacion::Ninguna && ClaseDisponible(c)))
            codigos.push_back(c);
    }
    return codigos;
}

// The node kinds a tool places: every one takes a pipe from a free node (rule 2).
const std::vector<std::int16_t> kNodos = {0,  1,  3,  10, 11, 12, 15, 16, 17, 18, 20, 21, 24, 28, 29,
                                          30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 44, 55, 58};

std::vector<std::int16_t> Con(std::vector<std::int16_t> codigos, std::initializer_list<std::int16_t> mas)
{
    codigos.insert(codigos.end(), mas);
    return codigos;
}

struct Origen {
    std::int16_t codigo;
    std::vector<std::int16_t> aceptan;  // the target kinds that take the drop; every other refuses
};

// Each kind a rule drags, with the kinds its rules let it onto: nodes onto free nodes (2),
// connections onto the volumes that allow them (3), compressors onto turbo groups (4) and
// constant-volume plenums (5), turbines onto turbo groups (6), cylinders onto engines of their
// stroke (7, 8), input ports and what may feed them in either role (9), controllable elements
// and the output ports of the blocks that drive them in either role (10). Pipes and plenums
// are dragged only to feed an object input port; nothing else takes them.
const Origen kOrigenes[] = {
    {1, kNodos},
    {24, kNodos},
    {3, Con(kNodos, {2, 4, 6, 22, 27, 43})},
    {20, Con(kNodos, {2, 4, 22, 27, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor})},
    {55, Con(kNodos, {2, 4, 22, 27, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor})},
    {11, Con(kNodos, {2, 23})},
    {5, {23, kEntradaObjetos, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {22, {19, kEntradaObjetos, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {27, {26, kEntradaObjetos, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {19, {kEntradaObjetos, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {26, {kEntradaObjetos, kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {23, {kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {kTubo, {kEntradaObjetos}},
    {2, {kEntradaObjetos}},
    {25, {kEntradaObjetos}},
    {45, {}},
    {kEntradaObjetos, {2, 4, 5, 6, kTubo, 19, 22, 25, 26, 27, 43}},
    {kEntradaSensor, {kSalidaSensor}},
    {kEntradaControlador, {kSalidaControlador, kSalidaTabla1D, kSalidaDecisor}},
    {kSalidaSensor, {kEntradaSensor}},
    {kSalidaControlador, {5, 19, 20, 22, 23, 26, 27, 55, kEntradaControlador}},
    {kSalidaTabla1D, {5, 19, 20, 22, 23, 26, 27, 55, kEntradaControlador}},
    {kSalidaDecisor, {5, 19, 20, 22, 23, 26, 27, 55, kEntradaControlador}},
};

class ReglasArrastreTablaTest : public testsupport::DeskFixture {
protected:
    TObjeto* Nuevo(TfrmDesk* desk, std::int16_t codigo, int x, int y)
    {
        if (codigo == 23)
            ui->AnswerBoxes({platform::mrNo});  // no compressor and turbine of its own
        return Crear(desk, codigo, x, y);
    }
};

TEST_F(ReglasArrastreTablaTest, EachDraggedKindOnEveryTargetKind)
{
    // A connection dropped on a cylinder asks where it goes: the intake.
    ui->OnDialog("TfrmDefinirUbicacionNodo", [](QDialog* d) {
        static_cast<TfrmDefinirUbicacionNodo*>(d)->cmdAceptar->click();
        return static_cast<int>(platform::mrOk);
    });
    const std::vector<std::int16_t> destinos = Destinos();
    ASSERT_GE(destinos.size(), 45u);
    for (const Origen& o : kOrigenes) {
        const std::set<std::int16_t> aceptan(o.aceptan.begin(), o.aceptan.end());
        for (std::int16_t d : destinos) {
            SCOPED_TRACE(testing::Message() << o.codigo << " dropped on " << d);
            TfrmDesk* desk = NuevoDesk();
            TObjeto* t = Nuevo(desk, d, 600, 400);
            TObjeto* s = Nuevo(desk, o.codigo, 200, 150);
            ASSERT_TRUE(s && t);
            desk->ProyectoGuardado = true;
            const std::size_t instantaneas = desk->PilaDeshacer.size();
            const std::size_t elementos = desk->pnlFondo->Controls().size();
            const bool aceptada = testsupport::Soltar(desk, s, t);
            EXPECT_EQ(aceptada, aceptan.count(d) == 1);
            if (aceptada) {
                EXPECT_FALSE(desk->ProyectoGuardado) << "an accepted drop changes the network";
                EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 1) << "one undo step";
            } else {
                EXPECT_TRUE(desk->ProyectoGuardado);
                EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas);
                EXPECT_EQ(desk->pnlFondo->Controls().size(), elementos);
            }
            delete desk;
        }
    }
}

// The same pairs across two desks: every one is refused, by either desk, and changes nothing.
TEST_F(ReglasArrastreTablaTest, AnAcceptedPairOnTwoDesksIsRefused)
{
    for (const Origen& o : kOrigenes) {
        if (o.aceptan.empty())
            continue;
        SCOPED_TRACE(testing::Message() << o.codigo << " dropped on " << o.aceptan.front() << " of another desk");
        TfrmDesk* suyo = NuevoDesk();
        TfrmDesk* otro = NuevoDesk();
        TObjeto* s = Nuevo(suyo, o.codigo, 200, 150);
        TObjeto* t = Nuevo(otro, o.aceptan.front(), 600, 400);
        ASSERT_TRUE(s && t);
        for (TfrmDesk* d : {suyo, otro}) {
            d->ProyectoGuardado = true;
            EXPECT_FALSE(testsupport::Soltar(d, s, t));
            EXPECT_TRUE(d->ProyectoGuardado);
        }
        delete otro;
        delete suyo;
    }
}

} // namespace
