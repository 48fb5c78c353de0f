// The turbocharger's elements: the turbine tools' geometry, the turbo group's creation with its
// compressor and turbine, the compressor's boundary codes, plenum links and inlet, the links a
// refusing partner does not keep, the turbine's and turbo group's older records, and values
// moved between the three kinds in old streams.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ComparaBytes.h"
#include "Elementos.h"
#include "DeskFixture.h"
#include "VersionesPrueba.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/EntradaCompresor.h"
#include "model/UnionTurbina.h"
#include "model/FormatoProyecto.h"
#include "model/Numerador.h"
#include "model/ParTextos.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "platform/Color.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Bits;
using testsupport::EscribirBytes;
using testsupport::Guardado;
using testsupport::LeerRegistro;

namespace {

using U = TUnionADepositoBase;

// Exercises the turbocharger elements on a test desk: creating them by tool code, linking and
// deleting them, numbering them, and saving and reading their records. Tests of older formats
// build a record by hand: the base levels are cut from a freshly saved element, the kind's own
// section is written field by field, and the stream is rewound before it is read. Deleting an
// element takes it off the desk, so object counts are measured around a step. Message boxes are
// announced or answered before the call that shows them, and some tests clear the collected boxes
// between cases.
class TurboTest : public testsupport::UnDeskFixture {
protected:
    // The bytes a kind writes before its own section: its record less the last n bytes, with
    // the type code replaced.
    std::vector<std::uint8_t> Prefijo(TObjeto* o, std::size_t n, std::int16_t codigo)
    {
        // The element has to be saved before it is deleted; afterwards only the bytes are kept.
        // The caller hands over a new element and must not use it again.
        std::vector<std::uint8_t> r = Guardado(o);
        delete o;
        // n must not exceed the record's length, because the unsigned subtraction would wrap round
        // to a huge size.
        r.resize(r.size() - n);
        // The type code is a 16-bit word with its low byte first. Setting the high byte to 0
        // limits codigo to values below 256.
        r[0] = static_cast<std::uint8_t>(codigo);
        r[1] = 0;
        return r;
    }
    // A turbine record: the plenum levels of a new plenum, then the turbine's section.
    MemoryStream RegistroTurbina(const std::function<void(Stream&)>& seccion)
    {
        // A plenum's own section takes 4 bytes, so dropping them leaves just the levels that a
        // turbine record also starts with. The plenum is temporary: Prefijo deletes it, and the
        // desk does not keep it.
        MemoryStream s;
        const auto prefijo = Prefijo(new TDepositoVolCte(desk, 300, 200), 4, TTurbina::kTipo);
        s.WriteBuffer(prefijo.data(), prefijo.size());
        seccion(s);
        // The reader starts at the current position, so the stream goes back to the type code
        // before it is returned.
        s.SetPosition(0);
        return s;
    }
    // Makes o the sole selected object, because the delete command acts on the selection and
    // anything left selected would be deleted with it.
    std::vector<TObjeto*> Seleccionar(TObjeto* o)
    {
        desk->DeseleccionarTodo();
        o->AsignarSeleccionado(true);
        return {o};
    }
};

// ---------------------------------------------------------------------------------------------
// The turbine tools.

struct CasoHerramientaTurbina {
    // The tool code passed to the factory. It can differ from the type code the turbine ends up
    // with: tool 42 also gives a TTurbina::kTipo object.
    std::int16_t herramienta;
    int alto;
    std::vector<int> estatores;  // their tops, below the turbine's top
    const char* clave;
};

TEST_F(TurboTest, TurbineToolsPlaceTheStatorsLeftAndTheRotorRightAndStoreCodeFive)
{
    // One stator 15 below the top for tool 5, and two at 15 and 50 for tool 42, whose turbine is
    // 100 high instead of 66.
    for (const CasoHerramientaTurbina& c : {CasoHerramientaTurbina{5, 66, {15}, "TURBINA"},
                                            CasoHerramientaTurbina{42, 100, {15, 50}, "TURBINA_TWIN"}}) {
        SCOPED_TRACE(c.clave);
        auto* t = dynamic_cast<TTurbina*>(CrearObjetoPorTipo(desk, c.herramienta, 200, 150));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->TipoObjeto, TTurbina::kTipo);
        EXPECT_EQ(t->Width(), 60);
        EXPECT_EQ(t->Height(), c.alto);
        EXPECT_EQ(t->ObtenerNombreTipo(), c.clave);
        // One connection per stator plus one rotor, so 2 for the single-entry turbine and 3 for
        // the twin. The count is asserted first because the indexes below rely on it.
        ASSERT_EQ(t->ContarUniones(), static_cast<int>(c.estatores.size()) + 1);
        for (std::size_t i = 0; i < c.estatores.size(); ++i) {
            TUnionADepositoBase* e = t->ObtenerUnion(static_cast<int>(i));
            EXPECT_EQ(e->TipoObjeto, TEstatorTurbina::kTipo);
            // A stator's right edge touches the turbine's left edge.
            EXPECT_EQ(e->Left() + e->Width(), t->Left());
            EXPECT_EQ(e->Top(), t->Top() + c.estatores[i]);
        }
        // The rotor comes after the stators in the connection list, so the number of stators is
        // its index: 1 or 2.
        TUnionADepositoBase* r = t->ObtenerUnion(static_cast<int>(c.estatores.size()));
        EXPECT_EQ(r->TipoObjeto, TRotorTurbina::kTipo);
        EXPECT_EQ(r->Left(), t->Left() + t->Width());
        EXPECT_EQ(r->Top(), t->Top() + 15);
        // The saved record starts with the type code, low byte first. Both tools must store the
        // turbine's code, since the tool code is not a record type.
        const std::vector<std::uint8_t> registro = Guardado(t);
        EXPECT_EQ(registro[0], TTurbina::kTipo);
        EXPECT_EQ(registro[1], 0);
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(TurboTest, ARecordCarryingTheTwinEntryToolCodeIsRefused)
{
    // A real twin turbine is saved first, so the record is valid apart from the type code patched
    // below, and the refusal can come from the code alone.
    const std::vector<std::uint8_t> registro = Guardado(CrearObjetoPorTipo(desk, 42, 200, 150));
    std::vector<std::uint8_t> twin = registro;
    twin[0] = 42;
    MemoryStream s(twin);
    // Counted after the twin turbine was created, so an unchanged count shows that the refused
    // read left no half-built object on the desk.
    const std::size_t antes = desk->Objetos().size();
    ui->ExpectBox(LoadStr(403));
    EXPECT_EQ(LeerRegistro(desk, s), nullptr);
    EXPECT_EQ(desk->Objetos().size(), antes);
}

TEST_F(TurboTest, TheTurbineOfATurbineLinkShowsTheDataInItsHint)
{
    auto* t = dynamic_cast<TTurbina*>(CrearObjetoPorTipo(desk, 5, 200, 150));
    auto* estator = static_cast<TEstatorTurbina*>(t->ObtenerUnion(0));
    // The hint is rebuilt on request, not when the turbine changes, so the call has to come before
    // Hint is compared.
    estator->ObtenerTextoAyuda();
    EXPECT_EQ(estator->Hint(), " \n" + LoadStr(2303) + ": 1\n" + LoadStr(2304) + ": 1\n" + LoadStr(2305) + ": 0\n");
    // Elsewhere it keeps the hint it had.
    auto* suelto = new TRotorTurbina(desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, nullptr);
    // This rotor is created with null partners, so it has no turbine to describe. The marker text
    // shows that the call leaves the hint alone instead of emptying it.
    suelto->SetHint("antes");
    suelto->ObtenerTextoAyuda();
    EXPECT_EQ(suelto->Hint(), "antes");
}

// ---------------------------------------------------------------------------------------------
// The turbo group.

TEST_F(TurboTest, ANewTurboGroupMakesItsCompressorAndTurbineBelowItOnYes)
{
    // The question is put while the group is being created, so the answer has to be queued before
    // the factory is called.
    ui->AnswerBoxes({IDYES});
    auto* g = dynamic_cast<TTurboGrupo*>(CrearObjetoPorTipo(desk, TTurboGrupo::kTipo, 200, 150));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(408));
    EXPECT_EQ(ui->boxes[0].caption, "");
    TTurbina* t = g->ObtenerTurbina();
    TCompresor* c = g->ObtenerCompresor();
    ASSERT_TRUE(t && c);
    // The link is held at both ends, so it is checked from the partners as well as from the group.
    EXPECT_EQ(t->ObtenerTurboGrupo(), g);
    EXPECT_EQ(c->ObtenerTurboGrupo(), g);
    // 1.7 group widths down in extended precision (double arithmetic gives 102 and 204). The
    // turbine was placed there 60 high; its connections made it grow about its centre.
    EXPECT_EQ(t->Left(), g->Left());
    // The centre is compared because growth about the centre moves the top edge but not the
    // middle. It lies 101 down plus 30, half of the original height of 60.
    EXPECT_EQ(t->Top() + t->Height() / 2, g->Top() + 101 + 30);
    EXPECT_EQ(c->Left(), g->Left());
    // The compressor goes twice as far down as the turbine: 3.4 widths of 60 fall just short of
    // 204 and truncate to 203.
    EXPECT_EQ(c->Top(), g->Top() + 203);
    EXPECT_EQ(t->ContarEstatores(), 1);
    EXPECT_EQ(t->ContarRotores(), 1);
    // With the links shown, the compressor's navy link already runs up to the group, just
    // below the group's icon.
    const QPoint enlace(c->Left() + c->Width() / 2, g->Top() + g->Height() + 3);
    EXPECT_EQ(FromQColor(desk->imgFondo().pixelColor(enlace)), MakeColor(0, 0, 128)) << "navy";

    // Clears the first question, then answers No to the second. Just the group itself may be
    // added, so the object count grows by exactly one.
    ui->boxes.clear();
    ui->AnswerBoxes({IDNO});
    const std::size_t antes = desk->Objetos().size();
    auto* solo = dynamic_cast<TTurboGrupo*>(CrearObjetoPorTipo(desk, TTurboGrupo::kTipo, 400, 150));
    EXPECT_EQ(desk->Objetos().size(), antes + 1);
    EXPECT_EQ(solo->ObtenerTurbina(), nullptr);
    EXPECT_EQ(solo->ObtenerCompresor(), nullptr);
}

TEST_F(TurboTest, APartnerThatIsRefusedKeepsNoLink)
{
    // The first turbine and compressor take the group's two places. The later ones are created
    // with the same group, so the refusal happens inside their constructors and the new objects
    // live on without a group.
    auto* g = new TTurboGrupo(desk, 300, 100);
    auto* t1 = new TTurbina(desk, g, 300, 300, 0);
    auto* c1 = new TCompresor(desk, 400, 300, g);
    ui->ExpectBox(LoadStr(6901));
    // The refused turbine must not keep its own pointer to the group either. Otherwise it would
    // name a group that does not name it back, and the group's destruction would not clear that
    // pointer.
    auto* t2 = new TTurbina(desk, g, 500, 300, 0);
    ui->ExpectBox(LoadStr(6903));
    auto* c2 = new TCompresor(desk, 600, 300, g);
    EXPECT_EQ(g->ObtenerTurbina(), t1);
    EXPECT_EQ(g->ObtenerCompresor(), c1);
    EXPECT_EQ(t2->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(c2->ObtenerTurboGrupo(), nullptr);
    // Joining later is refused the same way.
    ui->ExpectBox(LoadStr(6901));
    // The same rule holds for the setter: a second partner gets the box and stays unlinked, while
    // the group's first partner is untouched.
    t2->AsignarTurboGrupo(g);
    ui->ExpectBox(LoadStr(6903));
    c2->AsignarTurboGrupo(g);
    EXPECT_EQ(t2->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(c2->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(g->ObtenerTurbina(), t1);

    // A compressor takes one inlet. The position 0, 0 is not kept for an accepted inlet, which is
    // moved next to its compressor.
    auto* e1 = new TEntradaCompresor(desk, 0, 0, c1);
    ui->ExpectBox(LoadStr(7404));
    auto* e2 = new TEntradaCompresor(desk, 0, 0, c1);
    EXPECT_EQ(c1->ObtenerEntrada(), e1);
    EXPECT_EQ(e2->ObtenerCompresor(), nullptr);
    // The inlet sits beside its compressor.
    EXPECT_EQ(e1->Left() + e1->Width(), c1->Left());
    EXPECT_EQ(e1->Top(), c1->Top());
    delete e2;  // refused, it has nothing to leave
    ui->CheckBoxes();

    // The group's destruction leaves both without a group; the compressor's takes its inlet.
    delete g;
    EXPECT_EQ(t1->ObtenerTurboGrupo(), nullptr);
    EXPECT_EQ(c1->ObtenerTurboGrupo(), nullptr);
    const std::size_t antes = desk->Objetos().size();
    // The compressor and its inlet both leave the desk, hence two objects fewer. e1 must not be
    // used after this.
    delete c1;
    EXPECT_EQ(desk->Objetos().size(), antes - 2);
    // The five are 6901 and 6903 from the constructors, the same two from the setters, and 7404
    // from the inlet.
    EXPECT_EQ(ui->boxes.size(), 5u) << "no box beyond the five refusals";
}

TEST_F(TurboTest, ControlOutputsListTheTurbinesAndTurboGroupsTheyDriveAndLoseThemWhenDeleted)
{
    auto* c = new TControlador(desk, 100, 100);
    auto* salida = static_cast<TObjeto*>(c->ObtenerPuertoSalida());
    auto* g = new TTurboGrupo(desk, 300, 100);
    // The group's number and the turbine's number differ, so the texts below show which object
    // each entry of the list belongs to.
    g->NumId = 4;
    auto* t = new TTurbina(desk, nullptr, 500, 300, 0);
    t->NumTurbina = 3;
    // One output port drives both elements, through a different variable of each.
    g->AnadirControlador(TTurboGrupo::kVariableRegimen, salida);
    t->AnadirControlador(TTurbina::kVariableRack, salida);
    EXPECT_TRUE(t->TieneControladores() && g->TieneControladores());

    const std::vector<stParTextos> lista = c->ObtenerObjetosControlados();
    ASSERT_EQ(lista.size(), 2u);
    // The turbine is listed before the group although the group was created and connected first,
    // so the list follows the kind of object and not the order of linking.
    EXPECT_EQ(lista[0].TextoObjeto, LoadStr(13056) + "3");
    EXPECT_EQ(lista[0].TextoVariable, LoadStr(3156));
    EXPECT_EQ(lista[1].TextoObjeto, LoadStr(13058) + "4");
    EXPECT_EQ(lista[1].TextoVariable, LoadStr(13511));
    EXPECT_EQ(TTurbina::ObtenerNombreVariableControlada(1), "0");

    Seleccionar(c);
    // Deletes the controller, and its output port with it. The elements it drove must drop their
    // references, or they would point at a port that no longer exists.
    desk->mnuBorrarClick();
    EXPECT_FALSE(t->TieneControladores());
    EXPECT_FALSE(g->TieneControladores());
}

// ---------------------------------------------------------------------------------------------
// The compressor.

TEST_F(TurboTest, CompressorBoundaryCodeIsFourFollowedByItsNumber)
{
    auto* c = new TCompresor(desk, 200, 200, nullptr);
    // The number's digits are appended to the 4, not added to 40: 12 gives 412, where an addition
    // would give 52. The case 10 shows that a trailing zero is kept.
    for (auto [numero, codigo] : {std::pair{3, 43}, {12, 412}, {10, 410}}) {
        c->AsignarNumId(numero);
        EXPECT_EQ(c->ObtenerCodigoContorno(), codigo);
    }
    auto* e = new TEntradaCompresor(desk, 0, 0, c);
    // 62 followed by 10, the number its compressor was given last in the loop above.
    EXPECT_EQ(e->ObtenerCodigoContorno(), 6210);
}

TEST_F(TurboTest, TheNumberingWalkGoesFromAPlenumThroughItsCompressorToTheInlet)
{
    auto* p = new TDepositoVolCte(desk, 100, 100);
    auto* c = new TCompresor(desk, 300, 300, nullptr);
    auto* e = new TEntradaCompresor(desk, 0, 0, c);
    c->AsignarDeposito1(p);
    TNumerador n;
    // The plenum takes its own number and puts the compressor it is linked to on the frontier. The
    // compressor is not numbered yet; that happens when the frontier is worked through.
    p->Numerar(n);
    EXPECT_EQ(p->NumId, 1);
    ASSERT_EQ(n.Frontera, std::vector<TNodoBase*>{c});
    // Works through the frontier and goes on from the compressor to the inlet. Plenum and
    // compressor both get 1, so they do not share one count, while the inlet gets 2.
    n.Numerar();
    EXPECT_EQ(c->NumId, 1);
    EXPECT_EQ(e->NumId, 2);
}

TEST_F(TurboTest, ThePipeCapacityFollowsThePlenumLinks)
{
    auto* c = new TCompresor(desk, 200, 200, nullptr);
    auto* p1 = new TDepositoVolCte(desk, 100, 100);
    auto* p2 = new TDepositoVolCte(desk, 400, 100);
    // The capacity is 2 with no plenum, 1 with a plenum on side 1, and 0 once side 2 has one.
    EXPECT_EQ(c->MaxTubos, 2);
    c->AsignarDeposito1(p1);
    EXPECT_EQ(c->MaxTubos, 1);
    // The link is two-sided: the setter also records the compressor in the volume, and passing
    // null clears it there again.
    EXPECT_EQ(p1->Compresor, c);
    c->AsignarDeposito2(p2);
    EXPECT_EQ(c->MaxTubos, 0);
    // Inverted flow: the sides swap.
    c->AsignarDeposito1(nullptr);
    c->AsignarDeposito2(nullptr);
    EXPECT_EQ(p1->Compresor, nullptr);
    c->AsignarDeposito2(p1);
    // With a plenum on side 2 alone the capacity is already 0, unlike side 1 alone, which leaves
    // 1.
    EXPECT_EQ(c->MaxTubos, 0);
    EXPECT_EQ(p1->Compresor, c);
}

TEST_F(TurboTest, TwoCompressorsFeedingOnePlenumLoseItWhenItIsDeleted)
{
    // The plenum in the middle is side 2 of c1 and side 1 of c2. Its single Compresor pointer
    // cannot name both, so deletion cannot rely on that pointer to find the compressors that use
    // it.
    auto* filtro = new TDepositoVolCte(desk, 100, 100);
    auto* plenum = new TDepositoVolCte(desk, 400, 100);
    auto* c1 = new TCompresor(desk, 250, 300, nullptr);
    auto* c2 = new TCompresor(desk, 550, 300, nullptr);
    c1->AsignarDeposito1(filtro);
    c1->AsignarDeposito2(plenum);
    c2->AsignarDeposito1(plenum);
    EXPECT_EQ(plenum->Compresor, c2);  // the volume keeps the last link only
    // A compressor clears the volume's link only when the link names it.
    c1->AsignarDeposito2(nullptr);
    EXPECT_EQ(plenum->Compresor, c2);
    c1->AsignarDeposito2(plenum);
    // The state with both links in place is stored here, after the link was made again, so that
    // undo has the full network to go back to.
    desk->GuardarDeshacer("red");

    Seleccionar(plenum);
    desk->mnuBorrarClick();
    EXPECT_EQ(c1->ObtenerDeposito2(), nullptr);
    EXPECT_EQ(c2->ObtenerDeposito1(), nullptr);
    EXPECT_EQ(c1->ObtenerDeposito1(), filtro);
    // Having lost its one plenum, c2 has its full capacity of 2 back, so the count follows the
    // deletion too.
    EXPECT_EQ(c2->MaxTubos, 2);
    // Drawing and writing both go through the compressors that remain, which would touch the
    // deleted plenum if either still pointed at it. The bytes written are not compared.
    desk->ActualizarDibujo();
    MemoryStream s;
    TFormatoProyecto(*desk).Escribir(s, true, 1, 1);
    // Undo rebuilds the objects from the stored state, so the pointers held above are stale and
    // the elements are looked up again by type.
    desk->mnuDeshacerClick();
    std::vector<TCompresor*> compresores = desk->BuscarObjetosPorTipo<TCompresor>();
    ASSERT_EQ(compresores.size(), 2u);
    const std::vector<TDepositoVolCte*> depositos = desk->BuscarObjetosPorTipo<TDepositoVolCte>();
    ASSERT_EQ(depositos.size(), 2u);
    // The objects come back in their former order: depositos[0] is the filter volume and
    // depositos[1] the shared plenum, which both compressors name again.
    EXPECT_EQ(compresores[0]->ObtenerDeposito1(), depositos[0]);
    EXPECT_EQ(compresores[0]->ObtenerDeposito2(), depositos[1]);
    EXPECT_EQ(compresores[1]->ObtenerDeposito1(), depositos[1]);
    // Torn down with both compressors naming one plenum (the undo's read made them so): nothing
    // is left dangling.
    desk->CerrarSinPreguntar();
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// The turbine's older records.

// The fields of a turbine section from the type byte to the coefficients.
void Datos8(Stream& s, std::uint8_t tipo, float diametro, std::uint8_t b4, std::uint8_t b5)
{
    // After the type byte comes an 8-byte data block, a float and four bytes. Which of those bytes
    // holds the efficiency mode depends on the version: byte 5 in versions 2 and 6, byte 4 in
    // version 7.
    s.WriteUInt8(tipo);
    s.WriteFloat(diametro);
    EscribirBytes(s, {b4, b5, 0, 0});
    for (int i = 0; i < 3; ++i)
        s.WriteFloat(0.0f);  // fixed-blade efficiency
    s.WriteInt32(0);         // no coefficients
}

// A version-1 to -3 turbine's blocks that mean nothing today.
void BloquesAntiguos(Stream& s)
{
    // One word, seven words and eleven words of 4 bytes each make 76 bytes. The reader has to step
    // over exactly that many to reach the fields that follow.
    s.WriteInt32(0);
    testsupport::EscribirPalabras(s, {0, 0, 0, 0, 0, 0, 0});
    for (int i = 0; i < 11; ++i)
        s.WriteInt32(0);
}

// A version-6 or -7 turbine section with the data block (0.05, byte 4 = 7, byte 5 = 2), power
// and efficiency requested.
void Version6o7(Stream& s, std::int32_t version)
{
    // Byte 4 is 7 and byte 5 is 2 so that the mode read back tells which byte was used. Version 7
    // then adds 25 bytes: a flag and two groups of four bytes and two floats.
    s.WriteInt32(version);
    s.WriteInt32(0);
    s.WriteInt32(3);  // turbine number
    Datos8(s, 2, 0.05f, 7, 2);
    // The first request block is the instantaneous one: its flag is on, and the leading two bytes
    // ask for power and efficiency. The block after it is left off.
    s.WriteBool(true);
    EscribirBytes(s, {1, 1, 0, 0, 0, 0});
    s.WriteBool(false);
    EscribirBytes(s, {0, 0, 0, 0, 0, 0});
    if (version == 7) {
        s.WriteBool(false);
        for (int i = 0; i < 2; ++i) {
            EscribirBytes(s, {0, 0, 0, 0});
            s.WriteFloat(0.0f);
            s.WriteFloat(0.0f);
        }
    }
    testsupport::EscribirValoresVariable(s, false, {});
}

void Version2(Stream& s, std::uint8_t tipo)
{
    // Unlike versions 6 and 7, this version stores no turbine number, so the type byte follows the
    // second word directly.
    s.WriteInt32(2);
    s.WriteInt32(0);
    Datos8(s, tipo, 0.05f, 0, 1);
    BloquesAntiguos(s);
    s.WriteBool(false);
    EscribirBytes(s, {0, 0, 0, 0, 0, 0, 0});
}

TEST_F(TurboTest, OlderTurbineRecordsReadTheirTypeAndDataBlock)
{
    struct Caso {
        const char* nombre;
        std::function<void(Stream&)> seccion;
        // The type expected in the object, which need not be the byte stored: in version 2, byte 2
        // becomes type 1 and byte 1 becomes type 0. Versions 6 and 7 keep byte 2 as it is.
        std::uint8_t tipo;
        std::uint8_t modo;
        // Whether the reader tells the user about the converted type. Here this happens just for
        // type byte 1 of version 2.
        bool aviso;
    };
    const Caso casos[] = {
        {"version 2, type byte 2", [](Stream& s) { Version2(s, 2); }, 1, 1, false},
        {"version 2, type byte 1", [](Stream& s) { Version2(s, 1); }, 0, 1, true},
        {"version 6", [](Stream& s) { Version6o7(s, 6); }, 2, 2, false},
        {"version 7", [](Stream& s) { Version6o7(s, 7); }, 2, 7, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui->boxes.clear();
        if (c.aviso)
            ui->ExpectBox(LoadStr(9103));
        MemoryStream s = RegistroTurbina(c.seccion);
        auto* t = dynamic_cast<TTurbina*>(LeerRegistro(desk, s));
        ASSERT_NE(t, nullptr);
        // A reader that took too few or too many fields for the version would leave bytes over or
        // run past the end.
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(t->Tipo, c.tipo);
        EXPECT_EQ(t->Datos.DiametroRodete, 0.05f);
        EXPECT_EQ(t->Datos.ModoRendimiento, c.modo);
        // The old 8-byte block has room for one diameter, so the outlet diameter has no stored
        // value and reads as 0.
        EXPECT_EQ(t->Datos.DiametroSalida, 0.0f);
        ASSERT_EQ(ui->boxes.size(), c.aviso ? 1u : 0u);
        if (c.aviso) {
            EXPECT_EQ(ui->boxes[0].text, LoadStr(9103));
            EXPECT_EQ(ui->boxes[0].caption, LoadStr(405));
        }
        // Type 2 picks out the version 6 and 7 cases, the ones whose section carries a turbine
        // number and the requests set in Version6o7.
        if (c.tipo == 2) {
            EXPECT_EQ(t->NumTurbina, 3);
            EXPECT_TRUE(t->ObtenerResInstant);
            EXPECT_TRUE(t->ResInstant.Potencia && t->ResInstant.Rendimiento);
            EXPECT_FALSE(t->ResInstant.RelacionCinematica);
        }
    }
}

TEST_F(TurboTest, AVersionNineTurbineHasAMapAndOneControllerKey)
{
    auto* c = new TControlador(desk, 100, 100);
    TObjeto* puerto = c->ObtenerPuertoSalida();
    // The record names the output by this key, and the port is handed to the reader in its list of
    // candidates, so the key 77 can be turned back into a pointer.
    puerto->IdPersistente = 77;
    MemoryStream s = RegistroTurbina([](Stream& t) {
        t.WriteInt32(9);
        t.WriteInt32(0);
        t.WriteInt32(2);
        t.WriteUInt8(2);
        // The last of the seven words is the number of rack points, 5. The current block has 32
        // bytes, one word more than this one.
        testsupport::EscribirPalabras(t, {0, 1, 0, 0, 0, 0, 5});  // 28 bytes: no initial rack position
        for (int i = 0; i < 3; ++i)
            t.WriteFloat(0.0f);
        t.WriteInt32(0);
        // One curve at rack position 4 with one point.
        t.WriteInt32(1);
        t.WriteInt32(0);
        t.WriteFloat(4.0f);
        t.WriteFloat(12.5f);
        // The point count, followed by four floats for one point. The counts must agree with what
        // is written, or the fields after the map would be read from the wrong place.
        t.WriteInt32(1);
        for (float v : {100.0f, 1.5f, 0.2f, 0.6f})
            t.WriteFloat(v);
        t.WriteBool(false);
        EscribirBytes(t, {0, 0, 0, 0, 0, 0});
        t.WriteBool(false);
        EscribirBytes(t, {0, 0, 0, 0, 0, 0});
        t.WriteBool(false);
        for (int i = 0; i < 2; ++i) {
            EscribirBytes(t, {0, 0, 0, 0});
            t.WriteFloat(0.0f);
            t.WriteFloat(0.0f);
        }
        t.WriteInt32(77);  // the driving output's key
        testsupport::EscribirValoresVariable(t, false, {});
    });
    auto* t = dynamic_cast<TTurbina*>(LeerRegistro(desk, s, {puerto}));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(t->Datos.NumPuntosRack, 5);
    EXPECT_EQ(t->Datos.PosicionRackInicial, 0.0f);
    ASSERT_EQ(t->Mapa->ContarCurvas(), 1);
    EXPECT_EQ(t->Mapa->ObtenerCurva(0)->PosicionRack, 4);
    EXPECT_EQ(t->Mapa->ObtenerCurva(0)->Angulo, 12.5f);
    // The single key of this version becomes one entry in the controller list, assigned to the
    // rack variable, since the record names no variable itself.
    ASSERT_EQ(t->ObtenerControladores().size(), 1u);
    EXPECT_EQ(t->ObtenerControladores()[0]->Puerto, puerto);
    EXPECT_EQ(t->ObtenerControladores()[0]->Variable, TTurbina::kVariableRack);
}

TEST_F(TurboTest, HintsNameTheNumbersAndTheGroup)
{
    auto* g1 = new TTurboGrupo(desk, 100, 100);
    auto* g2 = new TTurboGrupo(desk, 300, 100);
    auto* t = new TTurbina(desk, g2, 300, 300, 0);
    auto* c = new TCompresor(desk, 500, 300, nullptr);
    // Created second among the compressors, so it is number 2 even though it is the first one in
    // its group.
    auto* c2 = new TCompresor(desk, 0, 0, g2);
    EXPECT_EQ(testsupport::Ayuda(g1), "Turbocharger number 1");
    EXPECT_EQ(testsupport::Ayuda(g2), "Turbocharger number 2");
    EXPECT_EQ(testsupport::Ayuda(c), "Compressor number 1\n");
    EXPECT_EQ(testsupport::Ayuda(c2), "Compressor number 2\n Belongs to the turbogroup number 2");
    const std::string ayudaTurbina = testsupport::Ayuda(t);
    const std::string final = "\n Turbine number 1\n Belongs to the turbogroup number 2";
    // Guards the subtraction below, which would wrap round if the hint were shorter than the
    // expected ending.
    ASSERT_GT(ayudaTurbina.size(), final.size());
    EXPECT_EQ(ayudaTurbina.substr(ayudaTurbina.size() - final.size()), final);
    // Two line breaks belong to the ending just compared, so three come from the turbine's data in
    // front of it.
    EXPECT_EQ(std::count(ayudaTurbina.begin(), ayudaTurbina.end(), '\n'), 5);
}

TEST_F(TurboTest, OlderTurboGroupSensorsKeepOnlyTheirActivation)
{
    // Version 4 has one sensor and no variable values, version 6 has three sensors, and version 7
    // has one again. Two sets of variable values follow from version 5 on.
    for (std::int32_t version : {4, 6, 7}) {
        SCOPED_TRACE("version " + std::to_string(version));
        MemoryStream s = testsupport::Registro([version](Stream& r) {
            r.WriteInt32(version);
            r.WriteInt32(1);
            r.WriteFloat(90000.0f);
            r.WriteFloat(0.0001f);
            EscribirBytes(r, {1, 1, 0, 0});
            r.WriteBool(true);
            // Each sensor takes 12 bytes. In version 6 the two further ones must be read past, or
            // the variable values after them would be misread.
            for (int i = 0; i < (version == 6 ? 3 : 1); ++i) {
                EscribirBytes(r, {1, 0, 0, 0});
                r.WriteFloat(2.0f);
                r.WriteFloat(0.5f);
            }
            if (version >= 5) {
                testsupport::EscribirValoresVariable(r, false, {});
                testsupport::EscribirValoresVariable(r, false, {});
            }
        });
        auto* g = new TTurboGrupo(desk, s, nullptr);
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(g->TipoCalculoRegimen, 1);
        EXPECT_EQ(g->RegimenInicial, 90000.0f);
        EXPECT_TRUE(g->SensoresDefinidos);
        EXPECT_TRUE(g->SensorRegimen.Activado);
        // The same gain and time constant are written in the three versions, but they count just
        // from version 7 on. Older ones give 0, while the activation byte is kept throughout.
        EXPECT_EQ(g->SensorRegimen.Ganancia, version == 7 ? 2.0f : 0.0f);
        EXPECT_EQ(g->SensorRegimen.ConstanteTiempo, version == 7 ? 0.5f : 0.0f);
    }
}

TEST_F(TurboTest, TheRackPositionIsStoredAsAFloatAndReadBackTruncated)
{
    auto* t = new TTurbina(desk, nullptr, 300, 200, 2);
    t->Mapa->CrearCurvas(1);
    t->Mapa->ObtenerCurva(0)->PosicionRack = 3;
    std::vector<std::uint8_t> registro = Guardado(t);
    // After the plenum levels: version, group, number, type, data, efficiency, one coefficient,
    // the curve count and the reserved word.
    const std::size_t prefijo = Prefijo(new TDepositoVolCte(desk, 300, 200), 4, TTurbina::kTipo).size();
    // The parts add up to 73 bytes. The 32 is the current data block, 12 the three efficiency
    // floats, and the two 4s after it the coefficient count and its one value.
    const std::size_t rack = prefijo + 4 + 4 + 4 + 1 + 32 + 12 + 4 + 4 + 4 + 4;
    MemoryStream leer(std::vector<std::uint8_t>(registro.begin() + static_cast<long>(rack),
                                                registro.begin() + static_cast<long>(rack) + 4));
    EXPECT_EQ(Bits(leer.ReadFloat()), Bits(3.0f));

    MemoryStream parche;
    parche.WriteFloat(2.7f);
    // The float is overwritten in place with the same four bytes of length, so the rest of the
    // record stays where it was.
    std::copy(parche.Bytes().begin(), parche.Bytes().end(), registro.begin() + static_cast<long>(rack));
    MemoryStream s(registro);
    auto* leido = dynamic_cast<TTurbina*>(LeerRegistro(desk, s));
    ASSERT_NE(leido, nullptr);
    ASSERT_EQ(leido->Mapa->ContarCurvas(), 1);
    // 2.7 becomes 2; rounding to the nearest would give 3.
    EXPECT_EQ(leido->Mapa->ObtenerCurva(0)->PosicionRack, 2);
}

// ---------------------------------------------------------------------------------------------
// Values that moved between the turbo group, the compressor and the turbine.

TEST_F(TurboTest, AnOldTurboGroupCompressorAndTurbineShareTheirMovedValues)
{
    // Element sections with persistent keys 1 (group), 2 (turbine) and 3 (compressor).
    MemoryStream s;
    // The header is seven words: 3, 300, 300 and four zeros. The three element records follow it
    // directly.
    for (int i = 0; i < 7; ++i)
        s.WriteInt32(i == 0 ? 3 : i < 3 ? 300 : 0);

    s.WriteInt16(TTurboGrupo::kTipo);
    testsupport::EscribirSeccionObjeto(s, {.numero = 0, .clave = 1, .x = 300, .y = 100});
    // A version-3 group stores no speed, no inertia and no partner keys. Its links have to come
    // from the other two records, and its shaft values from the compressor's.
    s.WriteInt32(3);
    s.WriteBool(false);
    // Counted from 0, bytes 1 and 3 are for the turbine and bytes 2 and 4 for the compressor. Byte
    // 2 is 0 and the others are 1, so a mix-up between the two elements would show.
    EscribirBytes(s, {1, 1, 0, 1, 1, 0, 0, 0, 0, 0});  // the mean-results block
    s.WriteBool(false);
    EscribirBytes(s, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    const auto turbina = RegistroTurbina([](Stream& t) {
        t.WriteInt32(3);
        // The key of the group this turbine belongs to, matching the persistent key given to the
        // group's record above.
        t.WriteInt32(1);
        Datos8(t, 0, 0.05f, 0, 1);
        BloquesAntiguos(t);
        t.WriteBool(false);
        EscribirBytes(t, {0, 0, 0, 0, 0});
    }).Bytes();
    std::vector<std::uint8_t> conClave = turbina;
    // Two bytes of type code and eight bytes into the element section. Replacing the low byte
    // alone gives key 2 because the upper bytes of a new element's key are zero.
    conClave[2 + 8] = 2;  // the element section's persistent key
    s.WriteBuffer(conClave.data(), conClave.size());

    // The compressor's node levels are those of a new compressor's record less its own section
    // (95 bytes with an empty curve map).
    std::vector<std::uint8_t> compresor = Prefijo(new TCompresor(desk, 300, 400, nullptr), 95, TCompresor::kTipo);
    compresor[2 + 8] = 3;
    s.WriteBuffer(compresor.data(), compresor.size());
    s.WriteInt32(1);
    s.WriteInt32(1);           // its group
    s.WriteFloat(52000.0f);    // the group's initial speed
    s.WriteFloat(0.0004f);     // and inertia
    TMapaCompresor().Escribir(s);
    s.WriteBool(false);
    EscribirBytes(s, {1, 0, 1});  // the last byte: the group's instantaneous request
    EscribirBytes(s, {0, 1, 0, 0});
    s.WriteBool(false);
    EscribirBytes(s, {0, 0, 0, 0});
    s.SetPosition(0);

    const auto resultado = TFormatoProyecto(*desk).Leer(s, 300, 300, false, false, [](int) {});
    ASSERT_TRUE(resultado.Completo) << resultado.Error;
    TTurboGrupo* g = desk->BuscarObjetosPorTipo<TTurboGrupo>().at(0);
    TTurbina* t = desk->BuscarObjetosPorTipo<TTurbina>().at(0);
    TCompresor* c = desk->BuscarObjetosPorTipo<TCompresor>().at(0);
    // The group's record names neither partner, so these links come from the group key 1 stored in
    // the turbine and in the compressor.
    EXPECT_EQ(g->ObtenerTurbina(), t);
    EXPECT_EQ(g->ObtenerCompresor(), c);
    // The group: its mean request from its own block, the shaft and the instantaneous request
    // from the compressor.
    EXPECT_TRUE(g->ResMediosPedidos);
    EXPECT_TRUE(g->ResMedios);
    EXPECT_EQ(g->RegimenInicial, 52000.0f);
    EXPECT_EQ(g->MomentoInercia, 0.0004f);
    EXPECT_TRUE(g->ResInstant);
    EXPECT_TRUE(g->ResInstantPedidos);
    // The compressor: bytes 2 and 4 of the group's block.
    EXPECT_FALSE(c->ResMedios[0]);
    EXPECT_TRUE(c->ResMedios[1]);
    EXPECT_TRUE(c->ResMediosPedidos);
    EXPECT_EQ(c->ResInstant[1], true);
    // The turbine: bytes 1 and 3.
    EXPECT_TRUE(t->ResMedios.Trabajo);
    EXPECT_TRUE(t->ResMedios.Rendimiento);
    EXPECT_FALSE(t->ResMedios.RelacionCinematica);
    EXPECT_TRUE(t->ObtenerResMedios);
    EXPECT_TRUE(ui->boxes.empty());
}

} // namespace
