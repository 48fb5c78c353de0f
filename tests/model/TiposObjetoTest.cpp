// The type-code table: its rows, the refusal of codes that create or read nothing, and the
// placement of a new element by a class that has joined its row.
#include <gtest/gtest.h>
#include <map>

#include <string>
#include <vector>

#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::TObjetoPrueba;

namespace {

// Registers factories on a row for one test and puts the row's own factories back after.
class RegistroTemporal {
public:
    // Needs a code that has a row, because the lookup is dereferenced unchecked. The old row is
    // copied in the initializer list, before the body overwrites its factories.
    RegistroTemporal(std::int16_t codigo, FabricaNuevoObjeto nuevo, FabricaLecturaObjeto lectura,
                     SeguimientoNuevoObjeto seguimiento = nullptr)
        : codigo_(codigo), previa_(*BuscarTipoObjeto(codigo))
    {
        // Two null factories are accepted as well; the tests use that to make a row behave as if
        // its class were absent.
        EXPECT_TRUE(RegistrarClase(codigo, nuevo, lectura, seguimiento));
    }
    // Runs even when an ASSERT leaves the test early, so a failing test does not pass its
    // factories on to the next one.
    ~RegistroTemporal()
    {
        RegistrarClase(codigo_, previa_.FabricaNuevo, previa_.FabricaLectura, previa_.Seguimiento);
    }

private:
    std::int16_t codigo_;
    // A copy, not a pointer to the row: registering changes the row itself, and a pointer would
    // then show the test's factories instead of the ones to put back.
    stTipoObjeto previa_;
};

// What the test factories and the follow-up were given.
struct Llamada {
    // Stays -1 until a factory runs, which is how the refusal tests see that none was called.
    std::int16_t codigo = -1;
    std::int32_t x = 0, y = 0;
    TGestorReferenciasPCS* gestor = nullptr;
    std::size_t leidos = 0;
    TObjeto* seguido = nullptr;
};
// Shared by the free functions below and the tests. It outlives each test, so SetUp resets it.
Llamada ultima;

// Keeps the position exactly as CrearObjetoPorTipo hands it over, so a test can tell a centre
// shift made before the call from a move made afterwards.
TObjeto* NuevoPrueba(TDesk* desk, std::int16_t codigo, std::int32_t x, std::int32_t y)
{
    ultima.codigo = codigo;
    ultima.x = x;
    ultima.y = y;
    return new TObjetoPrueba(desk, x, y);
}
// Puts the offsets dx and dy in the same x and y that NuevoPrueba uses for a position. It does not
// apply them to the element, which therefore keeps the position stored in its record.
TObjeto* LeerPrueba(TDesk* desk, Stream& stream, std::int16_t codigo, TGestorReferenciasPCS* gestor,
                    const std::vector<TObjeto*>& leidos, std::int32_t dx, std::int32_t dy)
{
    ultima.codigo = codigo;
    ultima.x = dx;
    ultima.y = dy;
    ultima.gestor = gestor;
    ultima.leidos = leidos.size();
    return new TObjetoPrueba(desk, stream);
}
// Sets only the followed element and leaves what the factory noted, so one click can be checked
// for both calls.
void SeguirPrueba(TDesk*, TObjeto* nuevo) { ultima.seguido = nuevo; }

class TiposObjetoTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        ultima = {};
    }
    // Exactly one "not recognised" error box since the last clear.
    void EsperarUnAviso(int codigo)
    {
        // An ASSERT in a helper leaves only the helper. It guards the boxes[0] reads below, while
        // the caller's loop goes on with its next code.
        ASSERT_EQ(ui->boxes.size(), 1u) << "code " << codigo;
        EXPECT_EQ(ui->boxes[0].text, LoadStr(403)) << "code " << codigo;
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(401)) << "code " << codigo;
        EXPECT_EQ(ui->boxes[0].flags, MB_ICONERROR | MB_TASKMODAL) << "code " << codigo;
        // Without this the next code in the caller's loop would find two boxes and fail the count.
        ui->boxes.clear();
    }
};

TEST(TiposObjetoTabla, RowsHoldTheKindOfEachCode)
{
    struct Caso {
        std::int16_t codigo;
        TGeneroCodigo genero;
        std::string clase, clave;
        TColocacion colocacion;
        std::string pagina, boton;
    };
    const TGeneroCodigo El = TGeneroCodigo::Elemento, He = TGeneroCodigo::Herramienta;
    const TColocacion C = TColocacion::Centro, E = TColocacion::Esquina, N = TColocacion::Ninguna;
    // A sample of rows. Codes 5 and 42 share the class TTurbina, yet one is an element and the
    // other a tool, so the class name alone does not settle the kind.
    const Caso casos[] = {
        {0, El, "TNodoSimple", "UNION_DOS_CONDUCTOS", C, "tsNodos", "cmdUnionDosConductos"},
        {3, El, "TNodoADeposito", "NODO_A_DEPOSITO", E, "tsUnionesADeposito", "cmdNodoADeposito"},
        {5, El, "TTurbina", "TURBINA", C, "tsAuxiliar", "cmdTurbina"},
        {7, He, "", "ZOOMMAS", N, "", "cmdZoomMas"},
        {9, El, "TTubo", "TUBO", N, "", ""},
        {13, TGeneroCodigo::Libre, "", "", N, "", ""},
        {28, El, "TValvulaSwirl", "VALVULA_SWIRL", E, "", ""},
        {38, El, "TNodoCalcExterno", "NODO_MATLAB", E, "tsUnionesADeposito", "cmdNodoCalcExterno"},
        {42, He, "TTurbina", "TURBINA_TWIN", C, "tsAuxiliar", "cmdTurbinaTwin"},
        {47, El, "TTabla1D", "TABLA_1D", C, "tsControl", "cmdTabla1D"},
        {54, El, "TPuertoSalidaObjetos", "PUERTO_SALIDA", N, "", ""},
        {58, El, "TNodoSimple", "CONEXION_EXTERNA", C, "tsNodos", "cmdConexionExterna"},
        {999, He, "", "", N, "", ""},
    };
    for (const Caso& c : casos) {
        const stTipoObjeto* t = BuscarTipoObjeto(c.codigo);
        // Stops the test here if the row is absent, since the checks below read through the
        // pointer.
        ASSERT_NE(t, nullptr) << "code " << c.codigo;
        EXPECT_EQ(t->Codigo, c.codigo);
        EXPECT_EQ(t->Genero, c.genero) << "code " << c.codigo;
        EXPECT_EQ(t->Clase, c.clase) << "code " << c.codigo;
        EXPECT_EQ(t->Clave, c.clave) << "code " << c.codigo;
        EXPECT_EQ(t->Colocacion, c.colocacion) << "code " << c.codigo;
        EXPECT_EQ(t->Pagina, c.pagina) << "code " << c.codigo;
        EXPECT_EQ(t->Boton, c.boton) << "code " << c.codigo;
    }
    // The neighbours of the valid codes: one below 0, one above 58, and one on either side of the
    // lone 999.
    for (std::int16_t codigo : {-1, 59, 998, 1000})
        EXPECT_EQ(BuscarTipoObjeto(codigo), nullptr) << "code " << codigo;
    // Only codes with a class can be registered.
    for (std::int16_t codigo : {7, 8, 13, 14, 59, 999})
        EXPECT_FALSE(RegistrarClase(codigo, NuevoPrueba, LeerPrueba)) << "code " << codigo;
}

TEST(TiposObjetoTabla, KindsAProjectMayNotHoldCarryTheirMessage)
{
    const std::map<std::int16_t, std::int32_t> prohibidos = {
        {41, 13448}, {28, 13449}, {32, 13450}, {37, 13451}, {21, 13453}};
    // Runs past both ends of the rows 0 to 58, so codes without a row must also give 0 rather than
    // a message.
    for (std::int16_t codigo = -1; codigo <= 60; ++codigo) {
        const auto it = prohibidos.find(codigo);
        EXPECT_EQ(MensajeFueraDeProyecto(codigo), it == prohibidos.end() ? 0 : it->second) << "code " << codigo;
    }
    EXPECT_EQ(MensajeFueraDeProyecto(CodigoTipo::Seleccion), 0);
}

TEST_F(TiposObjetoTest, ClickWithCodeThatCreatesNothingIsReported)
{
    // Code 9 refuses a click even with a factory; code 2 refuses while its class is absent.
    RegistroTemporal tubo(9, NuevoPrueba, LeerPrueba);
    // Null factories empty the row for this test, whatever its class has registered; the
    // destructor brings them back.
    RegistroTemporal ausente(2, nullptr, nullptr);
    const std::size_t elementos = desk->Objetos().size();
    const std::int16_t codigos[] = {2, 9, 13, 14, 41, 49, 50, 51, 52, 53, 54, 56, 57, 59, -1, 1000};
    // The codes fail for different reasons: 9 has a factory but takes no click, 2 has lost its
    // factories, and -1, 59 and 1000 have no row. The outcome must be the same for each: one box,
    // a null result and an unchanged desk.
    for (std::int16_t codigo : codigos) {
        EXPECT_FALSE(ClaseDisponible(codigo)) << "code " << codigo;
        ui->ExpectBox("Not recognized object. ");
        EXPECT_EQ(CrearObjetoPorTipo(desk, codigo, 40, 30), nullptr) << "code " << codigo;
        EsperarUnAviso(codigo);
        EXPECT_EQ(desk->Objetos().size(), elementos) << "code " << codigo;
    }
    // Code 9 has NuevoPrueba on its row here, so this shows that the refusal comes before the
    // factory is reached.
    EXPECT_EQ(ultima.codigo, -1) << "no factory may be called";
}

TEST_F(TiposObjetoTest, RecordWithUnrecognisedCodeIsReported)
{
    // The twin-entry turbine tool gets a stream factory: its code is refused all the same.
    RegistroTemporal twin(42, NuevoPrueba, LeerPrueba);
    RegistroTemporal ausente(2, nullptr, nullptr);
    const std::int16_t codigos[] = {2, 7, 8, 13, 14, 42, 59, 999, -1, -32768};
    const std::size_t elementos = desk->Objetos().size();
    // Left empty on purpose: a refused code must be turned away before anything is read from the
    // stream.
    MemoryStream stream;
    for (std::int16_t codigo : codigos) {
        TObjeto* leido = nullptr;
        ui->ExpectBox("Not recognized object. ");
        // The result is assigned inside the macro but declared outside it, so it can still be
        // checked on the next line.
        EXPECT_NO_THROW(leido = LeerObjetoPorTipo(desk, stream, codigo, nullptr, {}, 0, 0));
        EXPECT_EQ(leido, nullptr) << "code " << codigo;
        EsperarUnAviso(codigo);
        EXPECT_EQ(desk->Objetos().size(), elementos) << "code " << codigo;
    }
    EXPECT_EQ(ultima.codigo, -1) << "no factory may be called";
}

TEST_F(TiposObjetoTest, ClickPlacesElementByCentreOrCorner)
{
    // The x and y are the ones the factory should receive for a click at (40, 30).
    struct Caso { std::int16_t codigo; std::int32_t x, y; };
    // Taken before the guard replaces it, to compare with the row once the loop is over.
    const FabricaNuevoObjeto propia = BuscarTipoObjeto(55)->FabricaNuevo;
    // Constant-volume plenum (centre), throttle valve (corner).
    for (const Caso c : {Caso{2, 56, 46}, Caso{55, 40, 30}}) {
        // Lives for one round of the loop, so each row is restored before the next code is
        // registered.
        RegistroTemporal registro(c.codigo, NuevoPrueba, LeerPrueba, SeguirPrueba);
        ASSERT_TRUE(ClaseDisponible(c.codigo));
        ultima = {};
        // A centred class gets the click moved by 16 each way, (40, 30) to (56, 46); a corner
        // class gets it unchanged. Both rows build the element with the same constructor, so the
        // difference in where it ends up comes from this call.
        TObjeto* o = CrearObjetoPorTipo(desk, c.codigo, 40, 30);
        ASSERT_NE(o, nullptr) << "code " << c.codigo;
        EXPECT_TRUE(ui->boxes.empty());
        EXPECT_EQ(ultima.codigo, c.codigo);
        EXPECT_EQ(ultima.x, c.x) << "code " << c.codigo;
        EXPECT_EQ(ultima.y, c.y) << "code " << c.codigo;
        EXPECT_EQ(ultima.seguido, o) << "the follow-up gets the new element";
        if (c.codigo == 55) {
            EXPECT_EQ(o->Left(), 40);
            EXPECT_EQ(o->Top(), 30);
        } else {
            EXPECT_EQ(o->Left() + o->Width() / 2, 56);
            EXPECT_EQ(o->Top() + o->Height() / 2, 46);
        }
        EXPECT_EQ(o->Width(), 35);
        // Removed before the next round, so each code starts from the same desk.
        delete o;
    }
    EXPECT_EQ(BuscarTipoObjeto(55)->FabricaNuevo, propia) << "the row is restored";
}

TEST_F(TiposObjetoTest, RecordIsReadByTheClassOfItsCode)
{
    RegistroTemporal registro(31, NuevoPrueba, LeerPrueba);
    TObjetoPrueba original(desk, 120, 80);
    // A mark that can reach the new element only through the stream.
    original.NumId = 17;
    MemoryStream stream;
    original.Guardar(stream);
    stream.SetPosition(0);
    EXPECT_EQ(stream.ReadInt16(), original.TipoObjeto);  // the reader reads the code first
    // Its address serves as a distinct non-null pointer to compare; LeerPrueba stores it and never
    // reads through it.
    static char marca;
    auto* gestor = reinterpret_cast<TGestorReferenciasPCS*>(&marca);  // only passed through
    const std::vector<TObjeto*> leidos = {&original};
    // The code was consumed above and is passed as an argument, so the stream stands just after
    // it, where the element's own reading starts.
    TObjeto* o = LeerObjetoPorTipo(desk, stream, 31, gestor, leidos, 5, 7);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(ultima.codigo, 31);
    EXPECT_EQ(ultima.gestor, gestor);
    EXPECT_EQ(ultima.leidos, 1u);
    EXPECT_EQ(ultima.x, 5);
    EXPECT_EQ(ultima.y, 7);
    EXPECT_EQ(o->NumId, 17);
    // Equal to the original despite the offsets 5 and 7, because LeerPrueba only records them.
    EXPECT_EQ(o->Left(), original.Left());
    EXPECT_EQ(o->Top(), original.Top());
    delete o;
}

} // namespace
