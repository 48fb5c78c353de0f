// The control blocks and their ports: layout at each zoom, where the ports sit, selection and
// wiring, and the records of every version.
#include <gtest/gtest.h>

#include <functional>

#include "DeskFixture.h"
#include "LecturaRechazada.h"
#include "VersionesPrueba.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Canvas.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::ExpectReleidoIgual;
using testsupport::Guardado;
using testsupport::LeerRegistro;
using testsupport::Registro;

namespace {

class ControlTest : public testsupport::UnDeskFixture {};

QPoint Esquina(const TObjeto* o) { return {o->Left(), o->Top()}; }

TEST_F(ControlTest, BlocksWidenForTheirPortsAndPlaceThemOnTheirEdges)
{
    struct Caso {
        std::int16_t codigo;
        QRect bloque;
        std::vector<std::pair<std::uint8_t, QPoint>> puertos;
    };
    // Ports are 35 across and touch the block from outside. Upper ones start at 46 - 35 = 11 and
    // lower ones at 46 + 60 = 106. On the block with side ports they start at 66 - 35 = 31 and 66
    // + 100 = 166. Two upper ports side by side need 70, more than the usual width of 66, so those
    // blocks are 100 wide.
    const Caso casos[] = {
        {45, {83, 46, 66, 60}, {{8, {98, 11}}, {11, {98, 106}}}},
        {46, {66, 46, 100, 60}, {{6, {74, 11}}, {7, {124, 11}}, {11, {99, 106}}}},
        {47, {83, 46, 66, 60}, {{8, {98, 11}}, {11, {98, 106}}}},
        {48, {66, 46, 100, 60}, {{2, {31, 59}}, {5, {166, 59}}, {6, {74, 11}}, {7, {124, 11}}, {11, {99, 106}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("code " + std::to_string(c.codigo));
        // The factory adds 16 to both click coordinates, so each block is centred at (116, 76)
        // whatever its width: 83 + 33 and 66 + 50 both give 116.
        auto* b = dynamic_cast<TControlQuarix*>(CrearObjetoPorTipo(desk, c.codigo, 100, 60));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->BoundsRect(), c.bloque);
        ASSERT_EQ(b->Puertos.size(), c.puertos.size());
        for (const auto& [posicion, esquina] : c.puertos) {
            TPuerto* p = b->ObtenerPuerto(posicion);
            ASSERT_NE(p, nullptr) << int(posicion);
            EXPECT_EQ(Esquina(p), esquina) << int(posicion);
            EXPECT_EQ(p->Width(), 35);
            EXPECT_EQ(p->Propietario, b);
        }
        delete b;
    }

    // A sensor put at Left 100, Top 100 keeps its width and places its ports from there.
    auto* s = new TSensor(desk, 0, 0);
    s->SetBounds(100, 100, 66, 60);
    // The ports are placed from the block's present bounds: the left margin is (66 - 35) / 2 = 15
    // in whole pixels, the input sits at 100 - 35 = 65 and the output at 100 + 60 = 160.
    s->Recolocar();
    EXPECT_EQ(s->Left(), 100);
    EXPECT_EQ(Esquina(s->ObtenerPuertoEntrada()), QPoint(115, 65));
    EXPECT_EQ(Esquina(s->ObtenerPuertoSalida()), QPoint(115, 160));

    // At zoom 20 a sensor is 12 high and 14 wide.
    desk->PorcentajeZoom = 20;
    auto* pequeno = new TSensor(desk, 200, 200);
    EXPECT_EQ(pequeno->Height(), 12);
    EXPECT_EQ(pequeno->Width(), 14);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ControlTest, OwnNumbersAreCreationOrdinalsAndSelectionReachesThePorts)
{
    // The kinds are created interleaved so that a counter shared between them would be noticed:
    // the second sensor must be 2 although a controller came in between.
    auto* s1 = new TSensor(desk, 100, 100);
    auto* c1 = new TControlador(desk, 300, 100);
    auto* s2 = new TSensor(desk, 100, 300);
    auto* s3 = new TSensor(desk, 100, 500);
    auto* c2 = new TControlador(desk, 300, 300);
    auto* t = new TTabla1D(desk, 500, 100);
    auto* d = new TDecisor(desk, 500, 300);
    EXPECT_EQ(s1->NumSensor, 1);
    EXPECT_EQ(s2->NumSensor, 2);
    EXPECT_EQ(s3->NumSensor, 3);
    EXPECT_EQ(c1->NumControlador, 1);
    EXPECT_EQ(c2->NumControlador, 2);
    EXPECT_EQ(t->NumTabla, 1);
    EXPECT_EQ(d->NumDecisor, 1);
    // Three sensor outputs already exist by now, and they do not count towards this number.
    EXPECT_EQ(c2->ObtenerPuertoSalida()->NumPuerto, 2) << "its place among controller outputs";

    // Selecting a block selects its ports, and clearing it clears them. Both directions are
    // checked, because a port left selected would no longer match its block.
    d->AsignarSeleccionado(true);
    for (const TPuerto* p : d->Puertos)
        EXPECT_TRUE(p->Seleccionado);
    d->AsignarSeleccionado(false);
    for (const TPuerto* p : d->Puertos)
        EXPECT_FALSE(p->Seleccionado);

    // On a sensor the numbering call succeeds but writes NumSensor, so NumId stays at 0.
    EXPECT_TRUE(s1->AsignarNumId(7));
    EXPECT_EQ(s1->NumSensor, 7);
    EXPECT_EQ(s1->NumId, 0) << "the sensor's own number is not the element number";
}

TEST_F(ControlTest, InputsFollowTheirSourcesAndLetGoOfDestroyedOutputs)
{
    auto* s = new TSensor(desk, 100, 100);
    auto* c1 = new TControlador(desk, 300, 300);
    auto* c2 = new TControlador(desk, 500, 300);
    // The block hands its port out by a more general type, and the link to a source belongs to the
    // input class, hence the cast.
    auto* entrada1 = dynamic_cast<TPuertoEntrada*>(c1->ObtenerPuertoEntradaSensor());
    auto* entrada2 = dynamic_cast<TPuertoEntrada*>(c2->ObtenerPuertoEntradaSensor());
    ASSERT_TRUE(entrada1 && entrada2);

    // Linking redraws the port; the same source again leaves its picture alone.
    entrada1->Lienzo().SetPixel(10, 10, clRed);
    entrada1->AsignarPuertoSalida(s->ObtenerPuertoSalida());
    EXPECT_EQ(entrada1->PuertoSalida, s->ObtenerPuertoSalida());
    EXPECT_NE(entrada1->Lienzo().Pixel(10, 10), clRed);
    entrada1->Lienzo().SetPixel(10, 10, clRed);
    entrada1->AsignarPuertoSalida(s->ObtenerPuertoSalida());
    EXPECT_EQ(entrada1->Lienzo().Pixel(10, 10), clRed) << "no redraw for the same source";
    // One output may feed several inputs. The second link is needed to show below that destroying
    // the output releases all of its inputs.
    entrada2->AsignarPuertoSalida(s->ObtenerPuertoSalida());

    // The call returns its argument. As c1 is not the source of this port, the link must stay.
    EXPECT_EQ(entrada1->BorrarPuertoSalida(c1), c1);
    EXPECT_EQ(entrada1->PuertoSalida, s->ObtenerPuertoSalida()) << "another element leaves it linked";

    // The output must be cleared in three places: both inputs it feeds and the block that owns it.
    // A pointer left in any of them would dangle.
    delete s->ObtenerPuertoSalida();
    EXPECT_EQ(entrada1->PuertoSalida, nullptr);
    EXPECT_EQ(entrada2->PuertoSalida, nullptr);
    EXPECT_EQ(s->ObtenerPuertoSalida(), nullptr) << "the port left its block";
    EXPECT_EQ(s->Puertos.size(), 1u);

    // A block takes its remaining ports with it.
    const std::size_t antes = desk->Objetos().size();
    delete c2;
    EXPECT_EQ(desk->Objetos().size(), antes - 4);
}

// The block section after the element section: the control level, then the block's own.
std::function<void(Stream&)> Bloque(std::function<void(Stream&)> propia)
{
    // The inner function is captured by value, because the result is called after this helper has
    // returned.
    return [propia](Stream& s) {
        s.WriteInt32(1);
        propia(s);
    };
}

TEST_F(ControlTest, RecordsHaveTheirSizesAndRoundTrip)
{
    auto* s = new TSensor(desk, 100, 100);
    // The fields get values other than their defaults, so that one lost in saving or reading
    // cannot pass as unchanged.
    s->TipoSensor = 3;
    s->Ganancia = 2.5f;
    s->PosicionSensor = 0.25f;
    s->ResMediosEntrada = true;
    auto* c = new TControlador(desk, 300, 100);
    c->DatosPID[13] = 1.5f;
    c->SelResInstant[5] = true;
    c->SelResMedios[0] = true;
    auto* t = new TTabla1D(desk, 500, 100);
    t->Filas = {{1, 2}, {3, 4}};
    t->Fichero = "tabla123.T1D";
    t->LeerDeFichero = 1;
    t->ResMediosSalida = true;
    auto* d = new TDecisor(desk, 700, 100);
    d->Objetivo = 4.0f;
    d->ResInstantSalida = true;

    EXPECT_EQ(ExpectReleidoIgual(desk, s).size(), 56u);
    EXPECT_EQ(ExpectReleidoIgual(desk, c).size(), 104u);
    EXPECT_EQ(ExpectReleidoIgual(desk, d).size(), 42u);
    const std::vector<std::uint8_t> tabla = ExpectReleidoIgual(desk, t);
    // The variable part is two rows of 8 bytes and the 12 characters of the file name; the other
    // 58 bytes are fixed.
    EXPECT_EQ(tabla.size(), 58u + 8 * 2 + 12);
    MemoryStream r(tabla);
    // The terms are the type code, the element section, the control level, the version, a float
    // with an int32, the row count, two rows, and the two int32 that stand before the name's
    // length.
    r.SetPosition(2 + 20 + 4 + 4 + 8 + 4 + 16 + 4 + 4);
    EXPECT_EQ(r.ReadInt32(), 12) << "the file name's length, then its bytes";

    // With no rows and no name both counts are written as 0, and the record must still read
    // through to the result flags at its end.
    t->Filas.clear();
    t->Fichero.clear();
    MemoryStream vacia(Guardado(t));
    auto* leida = dynamic_cast<TTabla1D*>(LeerRegistro(desk, vacia));
    ASSERT_NE(leida, nullptr);
    EXPECT_TRUE(leida->Filas.empty());
    EXPECT_EQ(leida->ResMediosSalida, true);
    EXPECT_EQ(leida->Puertos.size(), 0u) << "ports arrive as records of their own";
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ControlTest, OlderRecordsReadWithTheirDefaults)
{
    // Version 1 sensor: the quantity as an int32, whose low byte counts.
    MemoryStream s1 = Registro(Bloque([](Stream& s) {
        s.WriteInt32(1);
        // 258 is 0x0102, so its low byte is 2, the quantity expected below. Reading the whole
        // value would not fit the single byte that later versions store.
        s.WriteInt32(258);
        s.WriteFloat(0.5f);
        s.WriteFloat(3.0f);
        s.WriteInt32(4);
    }));
    auto* sensor = new TSensor(desk, s1);
    EXPECT_EQ(s1.Remaining(), 0);
    EXPECT_EQ(sensor->TipoSensor, 2);
    EXPECT_EQ(sensor->ConstanteTiempo, 0.5f);
    EXPECT_EQ(sensor->Ganancia, 3.0f);
    // Version 1 has no position, so it stays at 0.
    EXPECT_EQ(sensor->PosicionSensor, 0.0f);
    EXPECT_EQ(sensor->NumSensor, 4);

    // Version 2 sensor: no result requests.
    MemoryStream s2 = Registro(Bloque([](Stream& s) {
        s.WriteInt32(2);
        // The quantity is the first byte and the other three are padding. They are 9 and not 0 so
        // that a reader which took them in would give a wrong quantity.
        testsupport::EscribirBytes(s, {5, 9, 9, 9});
        s.WriteFloat(1);
        s.WriteFloat(2);
        s.WriteFloat(3);
        s.WriteInt32(6);
    }));
    auto* sensor2 = new TSensor(desk, s2);
    EXPECT_EQ(s2.Remaining(), 0);
    EXPECT_EQ(sensor2->TipoSensor, 5);
    // The three floats are the time constant, the gain and the position. Their different values
    // would show any swap.
    EXPECT_EQ(sensor2->PosicionSensor, 3.0f);
    EXPECT_FALSE(sensor2->ResInstant || sensor2->ResInstantSalida || sensor2->ResInstantEntrada || sensor2->ResMedios ||
                 sensor2->ResMediosSalida || sensor2->ResMediosEntrada);

    // Version 1 controller: the data and the number only.
    MemoryStream c1 = Registro(Bloque([](Stream& s) {
        s.WriteInt32(1);
        // Each value equals its index, so finding 13 in the last slot shows that the whole block
        // was read in order.
        for (int i = 0; i < 14; ++i)
            s.WriteFloat(static_cast<float>(i));
        s.WriteInt32(3);
    }));
    auto* controlador = new TControlador(desk, c1);
    EXPECT_EQ(c1.Remaining(), 0);
    EXPECT_EQ(controlador->DatosPID[13], 13.0f);
    EXPECT_EQ(controlador->NumControlador, 3);
    EXPECT_FALSE(controlador->ResInstant || controlador->ResMedios);

    // Version 1 decisor: a 56-byte block in place of the target.
    MemoryStream d1 = Registro(Bloque([](Stream& s) {
        s.WriteInt32(1);
        // The 14 floats have to be read past to reach the number behind them. They are 9 so that
        // one taken for the target would show, as the target must stay at 0.
        for (int i = 0; i < 14; ++i)
            s.WriteFloat(9.0f);
        s.WriteInt32(2);
    }));
    auto* decisor = new TDecisor(desk, d1);
    EXPECT_EQ(d1.Remaining(), 0);
    EXPECT_EQ(decisor->Objetivo, 0.0f);
    EXPECT_EQ(decisor->NumDecisor, 2);

    // Version 3 table: no file, but the four result requests.
    MemoryStream t3 = Registro(Bloque([](Stream& s) {
        s.WriteInt32(3);
        s.WriteFloat(0.02f);
        s.WriteInt32(1);
        // This is the row count. The two floats after it are the x and y of that single row, and
        // the next int32 is the table's number.
        s.WriteInt32(1);
        s.WriteFloat(5);
        s.WriteFloat(6);
        s.WriteInt32(2);
        // The first and last flags are set and the middle two are clear, which ties ResInstant and
        // ResMediosSalida to their ends of the block.
        testsupport::EscribirBytes(s, {1, 0, 0, 1});
    }));
    auto* tabla = new TTabla1D(desk, t3);
    EXPECT_EQ(t3.Remaining(), 0);
    EXPECT_EQ(tabla->LeerDeFichero, 0);
    EXPECT_EQ(tabla->Fichero, "");
    ASSERT_EQ(tabla->Filas.size(), 1u);
    EXPECT_EQ(tabla->Filas[0].y, 6.0f);
    EXPECT_EQ(tabla->NumTabla, 2);
    EXPECT_TRUE(tabla->ResInstant);
    EXPECT_TRUE(tabla->ResMediosSalida);
}

TEST_F(ControlTest, BadRecordsAreRefusedWithTheirClassTrail)
{
    // The record ends right after the version number. The version must therefore be refused before
    // anything more is read, or the trail would give a read error instead.
    auto version = [](std::int32_t v) { return Bloque([v](Stream& s) { s.WriteInt32(v); }); };
    auto trail = [](const std::string& clase, const std::string& tipo) {
        return "Situation:" + clase + "\nType:" + tipo + "\n";
    };
    const std::string incorrecta = "Incorrect version", lectura = "Stream read error";
    using Lector = std::function<void(Stream&)>;
    struct Caso {
        const char* nombre;
        std::function<void(Stream&)> niveles;
        Lector leer;
        std::string esperado;
    };
    const Lector sensor = [this](Stream& s) { new TSensor(desk, s); };
    const Lector controlador = [this](Stream& s) { new TControlador(desk, s); };
    const Lector tabla = [this](Stream& s) { new TTabla1D(desk, s); };
    const Lector decisor = [this](Stream& s) { new TDecisor(desk, s); };
    // A version-4 table up to its row count, then what cola writes.
    auto tablaHasta = [](std::int32_t filas, std::function<void(Stream&)> cola) {
        // This writes the fixed head of a table: version, float, int32 and row count. Each case
        // then adds just enough bytes to reach the point where reading must stop.
        return Bloque([filas, cola](Stream& s) {
            s.WriteInt32(4);
            s.WriteFloat(0);
            s.WriteInt32(0);
            s.WriteInt32(filas);
            cola(s);
        });
    };
    // The wrong versions lie just outside the valid ranges, 1 to 4 for sensor, table and decisor
    // and 1 to 3 for the controller. The row count 0x10000000 times 8 bytes is 0x80000000, past
    // the range of an int32, so a size worked out in 32 bits would wrap. The section cut short
    // fails one level up, and its trail names TControlQuarix.
    const Caso casos[] = {
        {"sensor version 0", version(0), sensor, trail("Tsensor", incorrecta)},
        {"sensor version 5", version(5), sensor, trail("Tsensor", incorrecta)},
        {"controller version 0", version(0), controlador, trail("Tcontrolador", incorrecta)},
        {"controller version 4", version(4), controlador, trail("Tcontrolador", incorrecta)},
        {"table version 0", version(0), tabla, trail("TTabla1D", incorrecta)},
        {"table version 5", version(5), tabla, trail("TTabla1D", incorrecta)},
        {"decisor version 0", version(0), decisor, trail("TDecisor", incorrecta)},
        {"decisor version 5", version(5), decisor, trail("TDecisor", incorrecta)},
        {"table rows past the end", tablaHasta(0x10000000, [](Stream& s) { s.WriteInt32(0); }), tabla,
         trail("TTabla1D", lectura)},
        {"negative row count", tablaHasta(-1, [](Stream&) {}), tabla, trail("TTabla1D", lectura)},
        {"file name past the end", tablaHasta(0, [](Stream& s) {
             s.WriteInt32(1);
             s.WriteInt32(1);
             s.WriteInt32(0x7FFFFFF0);
         }),
         tabla, trail("TTabla1D", lectura)},
        {"control section cut", [](Stream&) {}, sensor, trail("TControlQuarix", lectura)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The stream is built anew for each case, since reading moves its position.
        MemoryStream s = Registro(c.niveles);
        testsupport::ExpectRechazado(desk, [&] { c.leer(s); }, c.esperado);
    }
}

// A port record after its type code: element section, port level, direction level, own level.
std::vector<std::uint8_t> RegistroPuerto(std::int16_t codigo, std::int32_t clave, std::uint8_t posicion,
                                         std::int32_t propietario, std::int32_t fuente)
{
    MemoryStream s;
    s.WriteInt16(codigo);
    testsupport::EscribirSeccionObjeto(s, {1, 0, clave, 0, 0});
    s.WriteInt32(1);
    s.WriteUInt8(posicion);
    s.WriteInt32(propietario);
    s.WriteInt32(1);
    s.WriteInt32(1);
    // Only the sensor input carries the key of a source. For other port codes the record is 4
    // bytes shorter.
    if (codigo == TPuertoEntradaSensor::kTipo)
        s.WriteInt32(fuente);
    s.WriteInt32(1);
    return s.Bytes();
}

TEST_F(ControlTest, PortsReadFindTheirBlockAndOnlySourcesThatMayFeedThem)
{
    auto* controlador = new TControlador(desk, 0, 0);
    auto* sensor = new TSensor(desk, 0, 0);
    // The two nodes are here only because a pipe needs its ends. The pipe serves as an element
    // that exists but can be neither a block nor a source.
    auto* a = new TNodoSimple(desk, 100, 100, 0);
    auto* b = new TNodoSimple(desk, 300, 100, 0);
    auto* tubo = new TTubo(desk, 0, 0, a, b);
    controlador->IdPersistente = 2;
    sensor->ObtenerPuertoSalida()->IdPersistente = 3;
    tubo->IdPersistente = 4;
    const std::vector<TObjeto*> leidos = {controlador, sensor->ObtenerPuertoSalida(), tubo};

    struct Caso {
        const char* nombre;
        std::int32_t propietario, fuente;
        bool conBloque, conFuente;
    };
    // Finding the key is not enough, as the element must also be of a fitting type. Key 4 names
    // the pipe, so it is ignored as owner in one case and as source in another, while the other
    // link of the same record still holds.
    const Caso casos[] = {
        {"block and sensor output", 2, 3, true, true},
        {"owner key naming a pipe", 4, 3, false, true},
        {"source key naming a pipe", 2, 4, true, false},
        {"no owner, no source", 0, 0, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Position 6 is the controller's sensor input, which is why the corner can be compared
        // below with the port that the block already has there.
        MemoryStream s(RegistroPuerto(TPuertoEntradaSensor::kTipo, 9, 6, c.propietario, c.fuente));
        s.SetPosition(2);
        auto* p = dynamic_cast<TPuertoEntrada*>(LeerObjetoPorTipo(desk, s, 50, nullptr, leidos, 0, 0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(p->Propietario, c.conBloque ? controlador : nullptr);
        EXPECT_EQ(p->PuertoSalida, c.conFuente ? sensor->ObtenerPuertoSalida() : nullptr);
        // The call succeeds only for a port that has found its block, since the place comes from
        // the block. Without one it returns false.
        EXPECT_EQ(p->CompletarLectura(), c.conBloque);
        if (c.conBloque) {
            EXPECT_EQ(Esquina(p), Esquina(controlador->ObtenerPuertoEntradaSensor())) << "placed at its slot";
        }
        // Deleting the port also takes it off the controller, so each case starts with the same
        // block and the final count is its own three ports.
        delete p;
    }
    EXPECT_EQ(controlador->Puertos.size(), 3u);
}

} // namespace
