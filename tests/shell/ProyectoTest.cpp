// Projects on disk and the editing history: the project stream's header and record order,
// write-read-write identity, placement at other zooms, damaged files, undo, copy, paste and
// delete, and saving through the dialog.
#include <QDir>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <QFile>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "UnoDeCadaTipo.h"
#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Ejecucion.h"
#include "model/LectorTexto.h"
#include "model/TiposObjeto.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/Valvula.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Tubo.h"
#include "platform/ImagenVista.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& fichero)
{
    QFile f(QString::fromLatin1(fichero.c_str()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = f.readAll();
    return {datos.begin(), datos.end()};
}

std::vector<std::int32_t> Cabecera(const std::string& fichero)
{
    MemoryStream s(Bytes(fichero));
    std::vector<std::int32_t> valores;
    for (int i = 0; i < 7 && s.Remaining() >= 4; ++i)
        valores.push_back(s.ReadInt32());
    return valores;
}

class ProyectoTest : public testsupport::UnDeskFixture {
protected:
    std::string Fichero(const std::string& nombre) const { return FromQ(dir.filePath(ToQ(nombre))); }
    // A small network: a branch joined by pipes to an atmosphere end and a closed end, and an
    // undefined node on its own.
    void Red(TfrmDesk* d)
    {
        auto* rama = new TNodoSimple(d, 300, 200, 1);
        auto* atm = new TNodoSimple(d, 150, 200, 10);
        auto* cerrado = new TNodoSimple(d, 450, 260, 16);
        new TNodoSimple(d, 300, 400, 24);
        auto* t1 = new TTubo(d, 0, 0, atm, rama);
        auto* t2 = new TTubo(d, 380, 180, rama, cerrado);
        t1->NumId = 1;
        t2->NumId = 2;
        t2->Tramos.push_back({0.25f, 0.04f});
        rama->NumId = 7;
        d->ActualizarDibujo();
    }
    // A valve on no volume, driven by a controller.
    void ValvulaControlada(TfrmDesk* d)
    {
        auto* controlador = new TControlador(d, 600, 500);
        auto* valvula = new TValvula(d, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
        valvula->AnadirControlador(TValvula::kVariableAngulo, controlador->ObtenerPuertoSalida());
    }
    std::vector<std::uint8_t> Estado(TfrmDesk* d)
    {
        const std::string f = Fichero("estado.tmp");
        d->EscribirObjetosPCS(f, true, 1, 1);
        return Bytes(f);
    }

    QTemporaryDir dir;
};

TEST_F(ProyectoTest, NewDeskHoldsRunSettingsAndSavesItsHeader)
{
    const auto ejecuciones = desk->BuscarObjetosPorTipo<TEjecucion>();
    ASSERT_EQ(ejecuciones.size(), 1u);
    EXPECT_EQ(desk->Objetos().size(), 1u);
    EXPECT_EQ(ejecuciones[0]->Left() + ejecuciones[0]->Width() / 2, 50);
    EXPECT_EQ(ejecuciones[0]->Top() + ejecuciones[0]->Height() / 2, 35);
    EXPECT_TRUE(desk->ProyectoGuardado);
    EXPECT_EQ(desk->PilaDeshacer.size(), 1u);

    const std::string f = Fichero("nuevo.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    MemoryStream s(Bytes(f));
    for (std::int32_t v : {1, 1, 1, -19, 79, -4, 64})
        EXPECT_EQ(s.ReadInt32(), v);
    EXPECT_EQ(s.ReadInt16(), 25);
    for (std::int32_t v : {1, 0, 1, 50, 35})
        EXPECT_EQ(s.ReadInt32(), v);

    // Nothing selected: an empty stream, which pastes nothing.
    desk->mnuCopiarClick();
    EXPECT_EQ(Cabecera(principal->FicheroCopyPaste), (std::vector<std::int32_t>{0, 1, 1, -34999, -1, -34999, -1}));
    desk->mnuPegarClick();
    EXPECT_EQ(desk->Objetos().size(), 1u);
    EXPECT_EQ(desk->PilaDeshacer.size(), 2u) << "the paste is recorded all the same";
}

TEST_F(ProyectoTest, WriteReadWriteGivesTheSameBytes)
{
    Red(desk);
    const std::vector<std::uint8_t> antes = Estado(desk);
    // Groups: run settings, nodes, pipes; keys renumbered in panel order.
    MemoryStream s(antes);
    s.SetPosition(28);
    EXPECT_EQ(s.ReadInt16(), 25);

    const std::string f = Fichero("red.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    auto* otro = new TfrmDesk(f, principal);
    principal->MostrarDesk(otro);
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_EQ(otro->Objetos().size(), desk->Objetos().size());
    for (TObjeto* o : otro->Objetos())
        EXPECT_FALSE(o->Seleccionado) << "an opened project has no selection";
    EXPECT_EQ(Estado(otro), antes);
    EXPECT_EQ(otro->windowTitle(), "RED");
    EXPECT_EQ(otro->NombreFicheroDatos, ChangeFileExt(f, ".VETRA"));

    // The pipes found their nodes again.
    const auto tubos = otro->BuscarObjetosPorTipo<TTubo>();
    ASSERT_EQ(tubos.size(), 2u);
    EXPECT_EQ(tubos[0]->NodoDerecho, tubos[1]->NodoIzquierdo);
    EXPECT_EQ(tubos[0]->NodoDerecho->TipoObjeto, 1);
    EXPECT_EQ(tubos[0]->NodoDerecho->ContarTubos(), 2);
}

TEST_F(ProyectoTest, OpenedProjectShowsWhatARedrawDraws)
{
    // The background's rectangle takes the pen the previous drawing left, so a redraw after a
    // network whose last pipe is coloured differs in the margin from the first one.
    for (const std::uint8_t tipoConducto : {0, 1}) {
        SCOPED_TRACE(int(tipoConducto));
        TfrmDesk* origen = NuevoDesk();
        Red(origen);
        origen->BuscarObjetosPorTipo<TTubo>().back()->DatosGenerales.TipoConducto = tipoConducto;
        const std::string f = Fichero("redibujo.pcs");
        origen->EscribirObjetosPCS(f, true, 1, 1);
        auto* otro = new TfrmDesk(f, principal);
        principal->MostrarDesk(otro);
        const QImage abierto = otro->imgFondo().copy();
        std::vector<std::pair<QRect, QImage>> elementos;
        for (TObjeto* o : otro->Objetos())
            elementos.emplace_back(o->BoundsRect(), o->Picture().copy());
        otro->ActualizarDibujo();
        EXPECT_EQ(otro->imgFondo(), abierto);
        const std::vector<TObjeto*> objetos = otro->Objetos();
        ASSERT_EQ(objetos.size(), elementos.size());
        for (std::size_t i = 0; i < objetos.size(); ++i) {
            EXPECT_EQ(objetos[i]->BoundsRect(), elementos[i].first) << i;
            EXPECT_EQ(objetos[i]->Picture(), elementos[i].second) << i;
        }
    }
}

TEST_F(ProyectoTest, VolumesConnectionsAndEnginesSurviveSaveAndOpen)
{
    // A four-stroke engine with two cylinders, intake and exhaust plenums, a variable-volume
    // plenum, the cylinders' valves, a connection between two plenums and pipes. They are made
    // in the order of the stream's record groups, so that the keys written from this desk and
    // from the opened one are the same.
    auto* motor = new TMotor4T(desk, 600, 150);
    std::vector<TCilindro*> cilindros;
    for (int i = 0; i < 2; ++i) {
        cilindros.push_back(new TCilindro4T(desk, motor, 550 + 100 * i, 350));
        motor->AnadirCilindro(cilindros.back());
    }
    auto* admision = new TDepositoVolCte(desk, 300, 300);
    auto* escape = new TDepositoVolCte(desk, 900, 300);
    auto* variable = new TDepositoVolVariable(desk, 600, 600);
    std::vector<std::pair<TNodoBase*, TNodoBase*>> tramos;
    for (TCilindro* cilindro : cilindros) {
        auto* entrada = cilindro->CrearUnionADeposito(TValvula::kTipo, TUnionADepositoBase::kLadoIzquierdo, 1);
        auto* salida = cilindro->CrearUnionADeposito(TValvula::kTipo, TUnionADepositoBase::kLadoDerecho, 2);
        ASSERT_NE(entrada, nullptr);
        ASSERT_NE(salida, nullptr);
        auto* ramal = admision->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho, 0);
        auto* colector = escape->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
        tramos.push_back({ramal, entrada});
        tramos.push_back({salida, colector});
    }
    auto* puente = admision->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
    variable->AgregarUnionSecundaria(puente);
    for (auto [izquierdo, derecho] : tramos)
        new TTubo(desk, 0, 0, izquierdo, derecho);
    desk->ActualizarDibujo();
    const std::vector<std::uint8_t> antes = Estado(desk);

    const std::string f = Fichero("motor.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    auto* otro = new TfrmDesk(f, principal);
    principal->MostrarDesk(otro);
    EXPECT_TRUE(ui->boxes.empty());
    const std::vector<std::uint8_t> despues = Estado(otro);
    EXPECT_EQ(despues, antes);

    const auto motores = otro->BuscarObjetosPorTipo<TMotor>();
    ASSERT_EQ(motores.size(), 1u);
    const auto leidos = otro->BuscarObjetosPorTipo<TCilindro>();
    ASSERT_EQ(leidos.size(), 2u);
    for (TCilindro* c : leidos) {
        EXPECT_EQ(c->ObtenerMotor(), motores[0]);
        EXPECT_EQ(c->ContarUniones(), 2);
    }
    const auto depositos = otro->BuscarObjetosPorTipo<TDepositoVolCte>();
    ASSERT_EQ(depositos.size(), 2u);
    EXPECT_EQ(depositos[0]->ContarUniones(), 3);
    EXPECT_EQ(otro->BuscarObjetosPorTipo<TDepositoVolVariable>()[0]->UnionesSecundarias().size(), 1u);

    // Pasted next to the originals, the cylinders get new link ids and the pasted engine's
    // firing order follows them.
    otro->DeseleccionarTodo();
    motores[0]->AsignarSeleccionado(true);
    for (TCilindro* c : leidos)
        c->AsignarSeleccionado(true);
    otro->mnuCopiarClick();
    otro->mnuPegarClick();
    const auto todos = otro->BuscarObjetosPorTipo<TCilindro>();
    ASSERT_EQ(todos.size(), 4u);
    EXPECT_NE(todos[2]->IdCilindro, todos[0]->IdCilindro);
    EXPECT_NE(todos[3]->IdCilindro, todos[1]->IdCilindro);
    TMotor* pegado = otro->BuscarObjetosPorTipo<TMotor>()[1];
    EXPECT_EQ(todos[2]->ObtenerMotor(), pegado);
    EXPECT_EQ(pegado->OrdenEncendido, (std::vector<std::int32_t>{todos[2]->IdCilindro, todos[3]->IdCilindro}));
}

TEST_F(ProyectoTest, RecordsAreWrittenGroupByGroupWhateverThePanelOrder)
{
    // Made in the reverse order of the groups: nodes and pipe, plenum, engine.
    auto* a = new TNodoSimple(desk, 200, 300, 10);
    auto* b = new TNodoSimple(desk, 400, 300, 16);
    new TTubo(desk, 0, 0, a, b);
    new TDepositoVolCte(desk, 600, 300);
    new TMotor4T(desk, 800, 300);
    const std::string f = Fichero("grupos.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    auto* otro = new TfrmDesk(f, principal);
    principal->MostrarDesk(otro);
    std::vector<std::int16_t> leidos;
    for (TObjeto* o : otro->Objetos())
        leidos.push_back(o->TipoObjeto);
    // Run settings and engines, then volumes, then nodes, then pipes: an element finds among
    // those read before it every element it refers to.
    EXPECT_EQ(leidos, (std::vector<std::int16_t>{25, 19, 2, 10, 16, 9}));
}

TEST_F(ProyectoTest, ElementsReadAtOtherZoomsLandWhereTheyWouldHaveBeen)
{
    new TNodoSimple(desk, 301, 201, 10);
    // The node alone, written whole as a project.
    delete desk->BuscarObjetosPorTipo<TEjecucion>()[0];
    const std::string f = Fichero("zoom.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    struct Caso { int zoom; int cx, cy; };
    // Centre stored as (301, 201); the origin (1, 1) reads as (0, 0) below zoom 100, which
    // shifts everything by the read-back of one pixel.
    for (const Caso c : {Caso{80, 240 + 1, 160 + 1}, Caso{40, 120 + 1, 80 + 1}}) {
        TfrmDesk* d = NuevoDesk();
        while (d->PorcentajeZoom > c.zoom)
            d->CambiarZoom(8, 0, 0);
        ASSERT_EQ(d->PorcentajeZoom, c.zoom);
        ASSERT_TRUE(d->LeerObjetosPCS(f, 1, 1, false));
        const auto nodos = d->BuscarObjetosPorTipo<TNodoSimple>();
        ASSERT_EQ(nodos.size(), 1u);
        EXPECT_EQ(nodos[0]->Left() + nodos[0]->Width() / 2, c.cx) << "zoom " << c.zoom;
        EXPECT_EQ(nodos[0]->Top() + nodos[0]->Height() / 2, c.cy) << "zoom " << c.zoom;
    }
}

// Each element of the desk with the place where its record begins in the desk's stream: the
// header, then the records group by group, each group in panel order.
std::vector<std::pair<TObjeto*, std::size_t>> Registros(TfrmDesk* d)
{
    std::vector<TObjeto*> orden = d->Objetos();
    std::stable_sort(orden.begin(), orden.end(),
                     [](TObjeto* a, TObjeto* b) { return GrupoStream(a->TipoObjeto) < GrupoStream(b->TipoObjeto); });
    std::vector<std::pair<TObjeto*, std::size_t>> registros;
    std::size_t lugar = 28;
    for (TObjeto* o : orden) {
        registros.emplace_back(o, lugar);
        MemoryStream s;
        o->Guardar(s);
        lugar += static_cast<std::size_t>(s.Size());
    }
    return registros;
}

void PonerEntero(std::vector<std::uint8_t>& b, std::size_t lugar, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[lugar + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

std::int32_t Entero(const std::vector<std::uint8_t>& b, std::size_t lugar)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t{b[lugar + static_cast<std::size_t>(i)]} << (8 * i);
    return static_cast<std::int32_t>(v);
}

// How a refusal box names an element record: by the kind's name and the number the desk shows
// on it, or by the kind alone.
std::string ConNumero(int tipo, std::int32_t numero)
{
    return JoinNumber(LoadStr(33514) + Trim(LoadStr(tipo)) + LoadStr(33515), numero);
}
std::string DeLaClase(int tipo) { return LoadStr(33516) + Trim(LoadStr(tipo)); }

TEST_F(ProyectoTest, DamagedStreamsAreRefusedWholeNamingTheByteAndTheRecord)
{
    // Run settings, four nodes, two pipes, and a valve driven by a controller with its ports,
    // saved and opened again: its elements then stand in the order of their records.
    Red(desk);
    ValvulaControlada(desk);
    const std::string f = Fichero("danado.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    ASSERT_TRUE(principal->AbrirDesk(f));
    TfrmDesk* red = principal->DeskActivo();
    auto* controlador = red->BuscarObjetosPorTipo<TControlador>()[0];
    auto* valvula = red->BuscarObjetosPorTipo<TValvula>()[0];
    const std::vector<std::uint8_t> bueno = Estado(red);
    const auto registros = Registros(red);
    const auto inicio = [&](const TObjeto* o) {
        const auto it = std::find_if(registros.begin(), registros.end(), [o](const auto& r) { return r.first == o; });
        EXPECT_NE(it, registros.end());
        return it == registros.end() ? std::size_t{0} : it->second;
    };
    const std::vector<TNodoSimple*> nodos = red->BuscarObjetosPorTipo<TNodoSimple>();
    const std::size_t ejecucion = inicio(red->BuscarObjetosPorTipo<TEjecucion>()[0]);
    const std::size_t rama = inicio(nodos[0]), atmosfera = inicio(nodos[1]);
    const std::size_t tubo = inicio(red->BuscarObjetosPorTipo<TTubo>()[1]), bloque = inicio(controlador);
    const std::size_t enValvula = inicio(valvula), fin = bueno.size();
    const auto numero = static_cast<std::int32_t>(registros.size());
    ASSERT_EQ(Entero(bueno, 0), numero);
    // A record: the type code, the element's version, number, key and centre; a pipe's goes on
    // with its own version, then the keys of its left and right nodes.
    constexpr std::size_t kClave = 10, kCentroX = 14, kNodoIzquierdo = 26, kNodoDerecho = 30, kTrasNodos = 34;
    // The valve's one controller link: the count, then the key of the controller's output port.
    std::size_t enlace = 0;
    for (std::size_t i = enValvula; i + 12 <= fin && !enlace; ++i)
        if (Entero(bueno, i) == 1 && Entero(bueno, i + 4) == controlador->ObtenerPuertoSalida()->IdPersistente &&
            Entero(bueno, i + 8) == 0)
            enlace = i + 4;
    ASSERT_GT(enlace, enValvula);
    const std::string lejos = JoinNumber(LoadStr(33528), TObjeto::kCoordenadaMaxima, LoadStr(33529));

    struct Caso {
        const char* que;
        std::function<void(std::vector<std::uint8_t>&)> danar;
        std::size_t lugar;
        std::string esperado;  // what the box says was expected there
        bool enCopia;          // a copy or a library object is refused as well
        std::string registro = {};  // how the box names the record the place lies in, if any
        std::size_t desde = 0;      // where that record begins
    };
    const Caso casos[] = {
        {"count 0 with records after it", [](auto& b) { PonerEntero(b, 0, 0); }, 28, LoadStr(32703), true},
        {"count -1", [](auto& b) { PonerEntero(b, 0, -1); }, 0, LoadStr(32701), true},
        {"count far past the end", [](auto& b) { PonerEntero(b, 0, 1000000); }, 0, LoadStr(32702), true},
        {"count one past the records", [&](auto& b) { PonerEntero(b, 0, numero + 1); }, fin, LoadStr(33519), true},
        // The origin's y (1) with its second byte at 0xFF.
        {"origin moved by a damaged byte", [](auto& b) { b[9] = 0xFF; }, 4, LoadStr(33524), true},
        {"origin that is neither the corner nor the centre", [](auto& b) { PonerEntero(b, 4, 300); }, 4,
         LoadStr(33524), true},
        {"left edge past the right one", [](auto& b) { PonerEntero(b, 12, -5000); }, 12,
         JoinNumber(LoadStr(33525), TObjeto::kCoordenadaMaxima, LoadStr(33526)), true},
        {"type code out of range", [&](auto& b) { b[atmosfera] = 200; }, atmosfera, LoadStr(32704), true},
        {"records out of their group order",
         [&](auto& b) {
             // The run settings' record moved after the controller's.
             const std::vector<std::uint8_t> r(b.begin() + long(ejecucion), b.begin() + long(bloque));
             b.erase(b.begin() + long(ejecucion), b.begin() + long(bloque));
             b.insert(b.begin() + long(ejecucion + (inicio(controlador->ObtenerPuertoSalida()) - bloque)), r.begin(),
                      r.end());
         },
         inicio(controlador->ObtenerPuertoSalida()) - (bloque - ejecucion), LoadStr(32705), true, DeLaClase(129),
         inicio(controlador->ObtenerPuertoSalida()) - (bloque - ejecucion)},
        {"two records share a key", [&](auto& b) { PonerEntero(b, atmosfera + kClave, Entero(b, rama + kClave)); },
         atmosfera + kClave, LoadStr(32706), true, DeLaClase(115), atmosfera},
        {"record key past the element count", [&](auto& b) { PonerEntero(b, rama + kClave, numero + 1); },
         rama + kClave, LoadStr(32711), false, ConNumero(114, 7), rama},
        {"centre far outside the desk", [&](auto& b) { PonerEntero(b, rama + kCentroX, INT32_MIN); },
         rama + kCentroX + 4, lejos, true, ConNumero(114, 7), rama},
        {"pipe end linked to a key the stream does not hold", [&](auto& b) { PonerEntero(b, tubo + kNodoIzquierdo, 99); },
         tubo + kTrasNodos, LoadStr(32708), false, ConNumero(33500, 2), tubo},
        {"pipe end linked to the run settings", [&](auto& b) { PonerEntero(b, tubo + kNodoIzquierdo, 1); },
         tubo + kTrasNodos, LoadStr(32708), true, ConNumero(33500, 2), tubo},
        {"pipe whose two ends name one node",
         [&](auto& b) { PonerEntero(b, tubo + kNodoDerecho, Entero(b, tubo + kNodoIzquierdo)); }, tubo + kTrasNodos,
         LoadStr(32708), true, ConNumero(33500, 2), tubo},
        // Found once every element is read: the box names the record that holds it.
        {"controller link to no element", [&](auto& b) { PonerEntero(b, enlace, 99); }, enValvula, LoadStr(32707),
         false, DeLaClase(147), enValvula},
        {"trailing bytes", [](auto& b) { b.insert(b.end(), {1, 2, 3}); }, fin, LoadStr(32703), true},
        {"pipe's record cut short", [&](auto& b) { b.resize(tubo + 30); }, tubo + 30, LoadStr(33518), true,
         ConNumero(33500, 2), tubo},
    };
    for (const Caso& c : casos) {
        std::vector<std::uint8_t> datos = bueno;
        c.danar(datos);
        MemoryStream(datos).SaveToFile(f);
        // The box names the file read (the copy file for a paste), then the byte, the record it
        // lies in (and where that begins, when elsewhere) and what was expected there.
        std::string lugar = JoinNumber(LoadStr(32700), static_cast<long long>(c.lugar)) + c.registro;
        if (!c.registro.empty() && c.desde != c.lugar)
            lugar = JoinNumber(lugar + LoadStr(33517), static_cast<long long>(c.desde), ")");
        lugar += ": " + c.esperado;
        std::string caja = f + "\n" + lugar;
        const auto comprobarCaja = [&](const char* como) {
            ASSERT_EQ(ui->boxes.size(), 1u) << c.que << como;
            EXPECT_EQ(ui->boxes[0].caption, LoadStr(400)) << c.que << como;
            EXPECT_EQ(ui->boxes[0].text, caja) << c.que << como;
            ui->boxes.clear();
        };

        // Opened: no window, nothing of the file.
        const std::size_t ventanas = principal->Desks().size();
        ui->boxes.clear();
        ui->ExpectBoxStartingWith(f);
        EXPECT_FALSE(principal->AbrirDesk(f)) << c.que;
        EXPECT_EQ(principal->Desks().size(), ventanas) << c.que;
        comprobarCaja(" (opened)");

        // Undone onto: the desk goes back to the state it had.
        TfrmDesk* d = NuevoDesk();
        const std::vector<std::uint8_t> vacio = Estado(d);
        ui->ExpectBoxStartingWith(f);
        EXPECT_FALSE(d->LeerObjetosPCS(f, 1, 1, false, false)) << c.que;
        EXPECT_EQ(Estado(d), vacio) << c.que;
        comprobarCaja(" (read)");

        // Pasted and dropped onto a desk with a selection: nothing added, the selection and
        // the history as they were.
        if (!c.enCopia)
            continue;
        Red(d);
        d->DeseleccionarTodo();
        TObjeto* seleccionado = d->Objetos()[1];
        seleccionado->AsignarSeleccionado(true);
        const std::vector<std::uint8_t> red = Estado(d);
        const std::size_t pasos = d->PilaDeshacer.size();
        MemoryStream(datos).SaveToFile(principal->FicheroCopyPaste);
        caja = principal->FicheroCopyPaste + "\n" + lugar;
        ui->ExpectBoxStartingWith(principal->FicheroCopyPaste);
        d->mnuPegarClick();
        comprobarCaja(" (pasted)");
        caja = f + "\n" + lugar;
        testsupport::FicheroArrastrado objeto(f);
        ui->ExpectBoxStartingWith(f);
        d->imgFondoDragDrop(&objeto, 300, 300);
        comprobarCaja(" (dropped)");
        EXPECT_EQ(Estado(d), red) << c.que;
        EXPECT_EQ(d->PilaDeshacer.size(), pasos) << c.que;
        EXPECT_EQ(d->DesplazamientoPegadoX, 0) << c.que;
        for (TObjeto* o : d->Objetos())
            EXPECT_EQ(o->Seleccionado, o == seleccionado) << c.que;
    }

    // The sound stream opens, pastes and drops, and saves as it was.
    MemoryStream(bueno).SaveToFile(f);
    ui->boxes.clear();
    ASSERT_TRUE(principal->AbrirDesk(f));
    EXPECT_EQ(Estado(principal->DeskActivo()), bueno);
    TfrmDesk* d = NuevoDesk();
    MemoryStream(bueno).SaveToFile(principal->FicheroCopyPaste);
    d->mnuPegarClick();
    testsupport::FicheroArrastrado objeto(f);
    d->imgFondoDragDrop(&objeto, 300, 300);
    EXPECT_EQ(d->Objetos().size(), 1u + 2 * registros.size());
    EXPECT_TRUE(ui->boxes.empty());

    // A project saved with no element at all is a header alone, and opens.
    TfrmDesk* vacio = NuevoDesk();
    delete vacio->BuscarObjetosPorTipo<TEjecucion>()[0];
    vacio->EscribirObjetosPCS(f, true, 1, 1);
    ASSERT_EQ(Bytes(f).size(), 28u);
    ASSERT_TRUE(principal->AbrirDesk(f));
    EXPECT_TRUE(principal->DeskActivo()->Objetos().empty());
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ProyectoTest, CopiedPipeWithoutItsNodesStillPastesWithNewEnds)
{
    // A valid copy may name nodes it does not hold: the pipe alone was selected.
    Red(desk);
    desk->DeseleccionarTodo();
    desk->BuscarObjetosPorTipo<TTubo>()[1]->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    const std::size_t antes = desk->Objetos().size();
    desk->mnuPegarClick();
    EXPECT_TRUE(ui->boxes.empty());
    ASSERT_EQ(desk->Objetos().size(), antes + 3) << "the pipe and its two new undefined ends";
    EXPECT_EQ(desk->Objetos()[antes + 1]->TipoObjeto, CodigoTipo::NodoIndefinido);
    EXPECT_EQ(desk->Objetos()[antes + 2]->TipoObjeto, CodigoTipo::NodoIndefinido);
}

TEST_F(ProyectoTest, UnknownTypeCodeRefusesTheWholeStream)
{
    auto* nodo = new TNodoSimple(desk, 200, 300, 10);
    MemoryStream s;
    for (std::int32_t v : {3, 1, 1, 0, 0, 0, 0})
        s.WriteInt32(v);
    nodo->IdPersistente = 1;
    nodo->Guardar(s);
    nodo->IdPersistente = 2;
    nodo->Guardar(s);
    const std::int64_t lugar = s.Position();
    s.WriteInt16(42);
    nodo->IdPersistente = 3;
    nodo->Guardar(s);
    const std::string f = Fichero("codigo.pcs");
    s.SaveToFile(f);
    TfrmDesk* d = NuevoDesk();
    ui->boxes.clear();
    const std::string caja = f + "\n" + LoadStr(32700) + IntToStr(lugar) + ": " + LoadStr(32704);
    ui->ExpectBox(caja);
    EXPECT_FALSE(d->LeerObjetosPCS(f, 1, 1, false));
    EXPECT_EQ(d->BuscarObjetosPorTipo<TNodoSimple>().size(), 0u);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(400));
}

// A case file the importer refuses opens no desk, as a refused project does: an empty desk named
// after it would save over the project beside it. The whole file still opens.
TEST_F(ProyectoTest, ARefusedCaseFileOpensNoDesk)
{
    std::string texto;
    ASSERT_TRUE(TLectorTexto::LeerFichero(QUARIX_TEST_DATA_DIR "/caso-motor.VETRA", texto));
    const std::string f = Fichero("cortado.VETRA");
    const std::size_t ventanas = principal->Desks().size();
    {
        QFile corto(QString::fromStdString(f));
        ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
        ASSERT_EQ(corto.write(texto.data(), qint64(texto.size() / 2)), qint64(texto.size() / 2));
    }
    ui->boxes.clear();
    ui->ExpectBoxStartingWith(f + "\n");
    EXPECT_FALSE(principal->AbrirDesk(f));
    EXPECT_EQ(principal->Desks().size(), ventanas);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(6400));
    {
        QFile entero(QString::fromStdString(f));
        ASSERT_TRUE(entero.open(QIODevice::WriteOnly));
        ASSERT_EQ(entero.write(texto.data(), qint64(texto.size())), qint64(texto.size()));
    }
    ui->boxes.clear();
    EXPECT_TRUE(principal->AbrirDesk(f));
    EXPECT_EQ(principal->Desks().size(), ventanas + 1);
    EXPECT_TRUE(ui->boxes.empty());
}

// The line (from 1) of the text where the first occurrence of what stands.
std::size_t LineaDe(const std::string& texto, const std::string& que)
{
    const std::size_t pos = texto.find(que);
    EXPECT_NE(pos, std::string::npos) << que;
    return static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(pos), '\n')) + 1;
}

// The example case files damaged as a slip of the hand damages them: each is refused whole with
// one box naming the file and the line where the damage shows, and opens no desk.
TEST_F(ProyectoTest, DamagedCaseFilesAreRefusedNamingTheLineAndOpenNoDesk)
{
    std::string motor, sinMotor, fuzz;
    ASSERT_TRUE(TLectorTexto::LeerFichero(QUARIX_TEST_DATA_DIR "/caso-motor.VETRA", motor));
    ASSERT_TRUE(TLectorTexto::LeerFichero(QUARIX_TEST_DATA_DIR "/caso-sin-motor.VETRA", sinMotor));
    ASSERT_TRUE(TLectorTexto::LeerFichero(QUARIX_TEST_DATA_DIR "/corpus/no-version-first-word.VETRA", fuzz));
    auto cambiado = [](std::string t, const std::string& que, const std::string& por) {
        const std::size_t pos = t.find(que);
        EXPECT_NE(pos, std::string::npos) << que;
        return pos == std::string::npos ? t : t.replace(pos, que.size(), por);
    };
    const std::string danado = LoadStr(6454);
    const std::string pegada = " joins a tag to other text without a blank between them.";
    const struct {
        const char* que;
        std::string texto;
        std::string donde;  // what stands first on the line named, or on the line before it (+1)
        std::string porque;
        int mas = 0;
    } casos[] = {
        // The compressor bounded by plenum 9, which the file does not hold: refused at the
        // number, before anything is built.
        {"a digit changed", cambiado(motor, "<COMPRESOR id='1'>\n0 1 1\n", "<COMPRESOR id='1'>\n0 1 9\n"),
         "0 1 9", "plenum 9" + LoadStr(34100)},
        // The first pipe's values shift by one: its wall calculation, a whole number, meets a real.
        {"a line break turned into a digit", cambiado(sinMotor, "2.500000e+00 \n 1 1.1", "2.500000e+00 9 1 1.1"),
         "2.000000e-02 2", danado},
        {"a number glued to a closing tag", cambiado(sinMotor, "4.000000e-02 </VALVULA>", "4.000000e-029</VALVULA>"),
         "0 9.200000e-01", "\"4.000000e-029</VALVULA>\"" + pegada},
        {"a closing tag glued to the number above it", cambiado(sinMotor, "3.550000e+01\n</DEPOSITO>", "3.550000e+019</DEPOSITO>"),
         "2.500000e-03 1.250000e+00", "\"3.550000e+019</DEPOSITO>\"" + pegada},
        {"an entry's tag line deleted", cambiado(sinMotor, "<TUBO id='2'>\n", ""), "5 6 1 1",
         "the tag <TUBO> was expected where \"5\" stands."},
        {"an entry's tag line twice", cambiado(sinMotor, "<TUBO id='2'>\n", "<TUBO id='2'>\n<TUBO id='2'>\n"),
         "<TUBO id='2'>", "the tag \"<TUBO id='2'>\" stands where a value was expected.", 1},
        {"an entry's closing tag deleted", cambiado(sinMotor, "</NODO>\n", ""), "<NODO id='2'",
         "the tag </NODO> was expected where \"<NODO id='2' type='EXTREMO REMANSO'>\" stands."},
        {"a valve's tag deleted", cambiado(sinMotor, "<VALVULA id='2' type='Nodo a deposito'>\n", ""), "0 5.500000e-01",
         "the tag <VALVULA> was expected where \"0\" stands."},
        {"a result group's tag twice",
         cambiado(sinMotor, "<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>\n",
                  "<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>\n<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>\n"),
         "<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>",
         "the tag \"<RESULTADOS_INSTANTANEOS id='EN_DEPOSITO...\" stands where a value was expected.", 1},
        {"a mean count line deleted", cambiado(sinMotor, "id='EN_VENTURIS'>\n1\n", "id='EN_VENTURIS'>\n"),
         "<RESULTADOS_MEDIOS id='EN_VENTURIS'>", "\"2\" stands where its line should end.", 1},
        {"a mean count line twice", cambiado(sinMotor, "id='EN_VENTURIS'>\n1\n", "id='EN_VENTURIS'>\n1\n1\n"),
         "<RESULTADOS_MEDIOS id='EN_VENTURIS'>", "the line ends where a value was expected.", 2},
        {"an instantaneous count line deleted",
         cambiado(sinMotor, "<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>\n1\n", "<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>\n"),
         "<RESULTADOS_INSTANTANEOS id='EN_DEPOSITOS'>", "\"2\" stands where its line should end.", 1},
        // A damaged input of the fuzzing corpus, which once opened a desk holding a plenum and
        // a rotor: its first word is no version.
        {"a file with no version", fuzz, "<>", LoadStr(6434)},
    };
    const std::string f = Fichero("danado.VETRA");
    const std::size_t ventanas = principal->Desks().size();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string& texto = c.texto;
        const std::size_t linea = LineaDe(texto, c.donde) + static_cast<std::size_t>(c.mas);
        {
            QFile q(QString::fromStdString(f));
            ASSERT_TRUE(q.open(QIODevice::WriteOnly));
            ASSERT_EQ(q.write(texto.data(), qint64(texto.size())), qint64(texto.size()));
        }
        ui->boxes.clear();
        ui->ExpectBox(f + "\nLine " + std::to_string(linea) + ": " + c.porque);
        EXPECT_FALSE(principal->AbrirDesk(f));
        ui->CheckBoxes();
        EXPECT_EQ(principal->Desks().size(), ventanas);
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(6400));
    }
}

TEST_F(ProyectoTest, ProjectsOfTheTestDataOpenAndSaveAsTheyWere)
{
    // The projects and library objects among the test data, and projects made from the
    // example cases: each is taken without a box, and a project (a library object opened as one
    // too) saves byte for byte as read.
    const QDir datos(QStringLiteral(QUARIX_TEST_DATA_DIR "/corpus"));
    std::size_t proyectos = 0;
    for (const QString& nombre : datos.entryList({"proyecto-*.PCS", "objeto-biblioteca-*.PCS", "ejemplo-caso-*.VETRA"})) {
        const std::string f = FromQ(datos.filePath(nombre));
        const std::string que = FromQ(nombre);
        ui->boxes.clear();
        if (nombre.startsWith("objeto")) {
            TfrmDesk* d = NuevoDesk();
            EXPECT_TRUE(d->LeerObjetosPCS(f, 300, 300, true)) << que;
            EXPECT_GT(d->Objetos().size(), 1u) << que;
            // Opened as a project, its first save opens and saves as it was.
            ASSERT_TRUE(principal->AbrirDesk(f)) << que;
            const std::string guardado = Fichero("guardado.pcs");
            principal->DeskActivo()->EscribirObjetosPCS(guardado, true, 1, 1);
            ASSERT_TRUE(principal->AbrirDesk(guardado)) << que;
            EXPECT_EQ(Estado(principal->DeskActivo()), Bytes(guardado)) << que;
        } else {
            std::string proyecto = f;
            if (nombre.endsWith(".VETRA")) {
                auto* importado = new TfrmDesk(f, principal);
                proyecto = Fichero("importado.pcs");
                importado->EscribirObjetosPCS(proyecto, true, 1, 1);
                delete importado;
            }
            ASSERT_TRUE(principal->AbrirDesk(proyecto)) << que;
            // A desk whose elements were made in another order than their groups' is renumbered
            // by its first save (keys are positions in the desk's order); from then on the
            // project saves as it was read.
            const std::string guardado = Fichero("guardado.pcs");
            principal->DeskActivo()->EscribirObjetosPCS(guardado, true, 1, 1);
            EXPECT_EQ(Bytes(guardado).size(), Bytes(proyecto).size()) << que;
            ASSERT_TRUE(principal->AbrirDesk(guardado)) << que;
            EXPECT_EQ(Estado(principal->DeskActivo()), Bytes(guardado)) << que;
            ++proyectos;
        }
        EXPECT_TRUE(ui->boxes.empty()) << que;
    }
    EXPECT_GT(proyectos, 40u);
}

TEST_F(ProyectoTest, UndoKeepsElevenStatesAndRestoresThePreviousOne)
{
    EXPECT_FALSE(principal->cmdDeshacer->isEnabled()) << "a new desk cannot undo";
    desk->mnuDeshacerClick();
    EXPECT_EQ(desk->PilaDeshacer.size(), 1u);

    const std::string primero = desk->PilaDeshacer[0].Fichero;
    ASSERT_TRUE(FileExists(primero));
    std::vector<std::vector<std::uint8_t>> estados = {Estado(desk)};
    std::string segundo;
    for (int i = 0; i < 12; ++i) {
        new TNodoSimple(desk, 100 + 40 * i, 300, 10);
        desk->GuardarDeshacer(LoadStr(314));
        if (i == 0)
            segundo = desk->PilaDeshacer[1].Fichero;
        estados.push_back(Estado(desk));
    }
    EXPECT_EQ(desk->PilaDeshacer.size(), 11u);
    EXPECT_FALSE(FileExists(primero));
    EXPECT_FALSE(FileExists(segundo));
    EXPECT_TRUE(principal->cmdDeshacer->isEnabled());
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(314));

    const std::string ultimo = desk->PilaDeshacer.back().Fichero;
    desk->ProyectoGuardado = true;
    desk->mnuDeshacerClick();
    EXPECT_EQ(desk->PilaDeshacer.size(), 10u);
    EXPECT_EQ(Estado(desk), estados[11]) << "the state before the last change, exactly";
    EXPECT_FALSE(FileExists(ultimo));
    EXPECT_FALSE(desk->ProyectoGuardado);
    for (TObjeto* o : desk->Objetos())
        EXPECT_FALSE(o->Seleccionado);
    desk->mnuDeshacerClick();
    EXPECT_EQ(Estado(desk), estados[10]);
}

TEST_F(ProyectoTest, ElementsReachingPastAnEdgeStayWhereTheyWereWhenUndoneOrOpened)
{
    // Centres on the drawing area's edges and corners: each node reaches past them by half
    // its size.
    const int h = desk->RangoHorizontal(), v = desk->RangoVertical();
    for (const auto& [x, y] : {std::pair{h, 300}, std::pair{0, 300}, std::pair{600, 0}, std::pair{600, v},
                               std::pair{h, v}})
        new TNodoSimple(desk, x, y, 10);
    desk->GuardarDeshacer(LoadStr(314));
    const std::vector<std::uint8_t> antes = Estado(desk);
    new TNodoSimple(desk, 300, 300, 16);
    desk->GuardarDeshacer(LoadStr(314));
    for (int i = 0; i < 2; ++i) {
        desk->mnuDeshacerClick();
        EXPECT_EQ(Estado(desk), antes) << "undo " << i + 1;
        new TNodoSimple(desk, 300, 300, 16);
        desk->GuardarDeshacer(LoadStr(314));
    }
    desk->mnuDeshacerClick();
    const std::string f = Fichero("bordes.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    auto* otro = new TfrmDesk(f, principal);
    principal->MostrarDesk(otro);
    EXPECT_EQ(Estado(otro), antes) << "opened and saved";

    // A pasted copy of the node in the corner is still pushed in whole.
    desk->DeseleccionarTodo();
    TObjeto* esquina = desk->BuscarObjetosPorTipo<TNodoSimple>()[4];
    ASSERT_GT(esquina->Left() + esquina->Width(), h);
    esquina->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    std::vector<TObjeto*> pegados;
    desk->BuscarObjetosPorTipo<TObjeto>(pegados, true, true);
    ASSERT_EQ(pegados.size(), 1u);
    EXPECT_EQ(pegados[0]->Left() + pegados[0]->Width(), h);
    EXPECT_EQ(pegados[0]->Top() + pegados[0]->Height(), v);
}

// Where each element of a desk is, as a set: the opened desk holds its elements in another order.
std::multiset<std::tuple<std::int16_t, int, int, int, int>> Lugares(const std::vector<TObjeto*>& objetos)
{
    std::multiset<std::tuple<std::int16_t, int, int, int, int>> lugares;
    for (const TObjeto* o : objetos)
        lugares.emplace(o->TipoObjeto, o->Left(), o->Top(), o->Width(), o->Height());
    return lugares;
}

TEST_F(ProyectoTest, ADeskSavedAndReopenedKeepsEveryElementWhereItWas)
{
    // Elements the desk itself puts past its edges: a node clicked in the bottom right corner
    // (centred 16 pixels right of and below the click), a connection on the left of a plenum
    // clicked at the left edge, and the cylinders an engine near the bottom hangs below itself.
    const int h = desk->RangoHorizontal(), v = desk->RangoVertical();
    CrearObjetoPorTipo(desk, 10, h - 1, v - 1);
    auto* deposito = static_cast<TDepositoVolCte*>(CrearObjetoPorTipo(desk, TDepositoVolCte::kTipo, 0, 300));
    deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
    auto* motor = static_cast<TMotor*>(CrearObjetoPorTipo(desk, TMotor4T::kTipo, 600, v - 100));
    for (int i = 0; i < 2; ++i)
        new TCilindro4T(desk, motor, 0, 0);
    desk->ActualizarDibujo();
    const auto lugares = Lugares(desk->Objetos());
    const auto fuera = std::count_if(lugares.begin(), lugares.end(), [h, v](const auto& l) {
        const auto [tipo, x, y, ancho, alto] = l;
        return x + ancho / 2 > h || y + alto / 2 > v || x < 0;
    });
    ASSERT_EQ(fuera, 5) << "the corner node, the two cylinders, the plenum and its connection";

    const std::string f = Fichero("bordes.pcs");
    TfrmDesk* guardado = desk;
    for (int vez = 1; vez <= 3; ++vez) {
        guardado->EscribirObjetosPCS(f, true, 1, 1);
        ASSERT_TRUE(principal->AbrirDesk(f)) << vez;
        guardado = principal->DeskActivo();
        EXPECT_EQ(Lugares(guardado->Objetos()), lugares) << "opened " << vez << " times";
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ProyectoTest, ALibraryObjectOpenedAsAProjectKeepsItsLayout)
{
    // Run settings, branch, atmosphere end, closed end, undefined node, and the two pipes: keys 1
    // to 7. The object holds the branch, the closed end and the pipe between them, keys 2, 4 and
    // 7 of a stream of three; or that pipe alone, whose nodes it names without holding them.
    Red(desk);
    const std::vector<TNodoSimple*> nodos = desk->BuscarObjetosPorTipo<TNodoSimple>();
    TTubo* tubo = desk->BuscarObjetosPorTipo<TTubo>()[1];
    const std::vector<std::vector<TObjeto*>> objetos = {{nodos[0], nodos[2], tubo}, {tubo}};
    const std::string biblioteca = Fichero("objeto.PCS"), primero = Fichero("primero.pcs");
    for (const std::vector<TObjeto*>& elementos : objetos) {
        SCOPED_TRACE(elementos.size());
        desk->DeseleccionarTodo();
        for (TObjeto* o : elementos)
            o->AsignarSeleccionado(true);
        desk->GuardarObjetoBiblioteca(biblioteca);
        const std::vector<std::int32_t> cabecera = Cabecera(biblioteca);
        ASSERT_NE(cabecera[1], 1) << "the origin is the elements' centre";
        ASSERT_TRUE(principal->AbrirDesk(biblioteca));
        std::vector<TObjeto*> abiertos = principal->DeskActivo()->Objetos();
        // Every element where it was; a pipe whose nodes the object does not hold gets new ends.
        const auto lugares = Lugares(abiertos);
        for (const auto& lugar : Lugares(elementos))
            EXPECT_EQ(lugares.count(lugar), 1u);
        EXPECT_EQ(abiertos.size(), 3u);
        // Saved, it opens as it was saved and saves the same bytes again.
        principal->DeskActivo()->EscribirObjetosPCS(primero, true, 1, 1);
        ASSERT_TRUE(principal->AbrirDesk(primero));
        EXPECT_EQ(Lugares(principal->DeskActivo()->Objetos()), lugares);
        EXPECT_EQ(Estado(principal->DeskActivo()), Bytes(primero));
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ProyectoTest, AProjectCutAnywhereIsRefusedInTheUsersWords)
{
    // A project of every kind, cut inside every class level of every record (each level's
    // section begins with a 4-byte version, so a cut every third byte falls in each): the box
    // names bytes, element kinds as the palette names them and what was expected, never the
    // reader's own words (the classes' trail, a class name, the stream's or the version's bare
    // error).
    testsupport::UnoDeCadaTipo(desk, *ui);
    const std::vector<std::uint8_t> entero = Estado(desk);
    std::vector<std::string> internas = {LoadStr(6600), LoadStr(6601), LoadStr(6604), kStreamReadError};
    for (std::int16_t codigo : testsupport::CodigosRegistrados())
        internas.push_back(BuscarTipoObjeto(codigo)->Clase);
    // Read on a small desk, which each refusal redraws.
    principal->IsLittle = true;
    TfrmDesk* d = NuevoDesk();
    ui->boxes.clear();
    std::size_t cortes = 0, conRegistro = 0;
    for (std::size_t largo = 0; largo < entero.size(); largo += 3, ++cortes) {
        MemoryStream cortado(std::vector<std::uint8_t>(entero.begin(), entero.begin() + long(largo)));
        ui->ExpectBoxStartingWith(LoadStr(32700));
        ASSERT_FALSE(d->LeerDatosPCS(cortado, 1, 1, false)) << largo;
        ASSERT_EQ(ui->boxes.size(), 1u) << largo;
        const std::string caja = ui->boxes[0].text;
        ui->boxes.clear();
        for (const std::string& interna : internas)
            ASSERT_EQ(caja.find(interna), std::string::npos) << "cut at " << largo << ": " << caja;
        conRegistro += caja.find(LoadStr(33517)) != std::string::npos;
    }
    EXPECT_GT(conRegistro, cortes / 2) << "most cuts lie inside a record, which the box names";
}

TEST_F(ProyectoTest, SnapshotHoldsTheNetworkWhetherItShrankOrGrew)
{
    std::vector<TNodoSimple*> nodos;
    for (int i = 0; i < 8; ++i)
        nodos.push_back(new TNodoSimple(desk, 100 + 40 * i, 300, 10));
    desk->GuardarDeshacer(LoadStr(317));
    EXPECT_EQ(Bytes(desk->PilaDeshacer.back().Fichero), Estado(desk));
    // Fewer elements than the last snapshot held, then more again.
    for (int i = 0; i < 6; ++i)
        delete nodos[i];
    desk->GuardarDeshacer(LoadStr(356));
    const std::vector<std::uint8_t> menor = Estado(desk);
    EXPECT_EQ(Bytes(desk->PilaDeshacer.back().Fichero), menor);
    for (int i = 0; i < 9; ++i)
        new TNodoSimple(desk, 100 + 40 * i, 500, 16);
    desk->GuardarDeshacer(LoadStr(314));
    EXPECT_EQ(Bytes(desk->PilaDeshacer.back().Fichero), Estado(desk));
    desk->mnuDeshacerClick();
    EXPECT_EQ(Estado(desk), menor);
}

TEST_F(ProyectoTest, UnreadableSnapshotLeavesStateAndHistoryAlone)
{
    new TNodoSimple(desk, 200, 300, 10);
    desk->GuardarDeshacer(LoadStr(314));
    const std::vector<std::uint8_t> actual = Estado(desk);
    // The earlier snapshot is damaged behind the desk's back.
    std::vector<std::uint8_t> danado = Bytes(desk->PilaDeshacer[0].Fichero);
    danado.resize(60);
    MemoryStream(danado).SaveToFile(desk->PilaDeshacer[0].Fichero);
    ui->boxes.clear();
    // The stream ends inside its one record, the run settings'.
    ui->ExpectBox(desk->PilaDeshacer[0].Fichero + "\n" + LoadStr(32700) + "60" + LoadStr(33516) + "Execution" +
                  LoadStr(33517) + "28): " + LoadStr(33518));
    desk->mnuDeshacerClick();
    EXPECT_EQ(ui->boxes.size(), 1u) << "the failed read is reported";
    EXPECT_EQ(desk->PilaDeshacer.size(), 2u);
    EXPECT_EQ(Estado(desk), actual);
}

TEST_F(ProyectoTest, SnapshotsGoWithTheDeskNotWithItsCloseQuery)
{
    desk->GuardarDeshacer(LoadStr(317));
    std::vector<std::string> ficheros;
    for (const stDatosUndo& d : desk->PilaDeshacer)
        ficheros.push_back(d.Fichero);
    ui->AnswerBoxes({IDNO});
    EXPECT_TRUE(desk->FormCloseQuery());
    for (const std::string& f : ficheros)
        EXPECT_TRUE(FileExists(f));
    delete desk;
    for (const std::string& f : ficheros)
        EXPECT_FALSE(FileExists(f));
}

TEST_F(ProyectoTest, SnapshotsThatCannotBeWrittenAreKeptInMemoryAndUndoneOneByOne)
{
    auto* nodo = new TNodoSimple(desk, 300, 300, 10);
    desk->GuardarDeshacer(LoadStr(317));
    const std::string original = UserDataDir();
    SetUserDataDir(Fichero("no/existe/"));
    QDir(dir.path()).remove("no");
    QFile bloqueo(ToQ(Fichero("no")));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));  // a file where the folder should be
    bloqueo.close();
    const std::size_t antes = desk->PilaDeshacer.size();
    ui->boxes.clear();
    ui->ExpectBoxStartingWith(LoadStr(24900) + "\nCannot create file \"" + Fichero("no/existe/"));
    // Two edits: told once, both steps kept.
    const int x0 = nodo->Left();
    for (int paso = 1; paso <= 2; ++paso) {
        desk->ProyectoGuardado = true;
        nodo->SetBounds(x0 + 50 * paso, nodo->Top(), nodo->Width(), nodo->Height());
        desk->GuardarDeshacer(LoadStr(317));
        EXPECT_FALSE(desk->ProyectoGuardado);
    }
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(401));
    ASSERT_EQ(desk->PilaDeshacer.size(), antes + 2);
    // Undo steps back one change at a time, through the steps held in memory.
    for (int paso = 1; paso >= 0; --paso) {
        desk->mnuDeshacerClick();
        const std::vector<TNodoSimple*> nodos = desk->BuscarObjetosPorTipo<TNodoSimple>();
        ASSERT_EQ(nodos.size(), 1u);
        EXPECT_EQ(nodos[0]->Left(), x0 + 50 * paso);
    }
    SetUserDataDir(original);
}

TEST_F(ProyectoTest, PastesLandTenPixelsFurtherEachTime)
{
    auto* nodo = new TNodoSimple(desk, 300, 300, 10);
    nodo->NumId = 5;
    desk->DeseleccionarTodo();
    nodo->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    for (int n = 1; n <= 3; ++n) {
        desk->mnuPegarClick();
        std::vector<TObjeto*> pegados;
        desk->BuscarObjetosPorTipo<TObjeto>(pegados, true, true);
        ASSERT_EQ(pegados.size(), 1u);
        EXPECT_EQ(pegados[0]->Left() - nodo->Left(), 10 * n - 1);
        EXPECT_EQ(pegados[0]->Top() - nodo->Top(), 10 * n - 1);
        EXPECT_EQ(pegados[0]->NumId, 0) << "pasted elements are unnumbered";
        EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(355));
    }
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoSimple>().size(), 4u);
}

TEST_F(ProyectoTest, PastedPipeJoinsThePastedNodesWithANewLinkId)
{
    auto* a = new TNodoSimple(desk, 200, 300, 10);
    auto* b = new TNodoSimple(desk, 400, 300, 10);
    auto* tubo = new TTubo(desk, 0, 0, a, b);
    desk->DeseleccionarTodo();
    for (TObjeto* o : std::initializer_list<TObjeto*>{a, b, tubo})
        o->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    const auto tubos = desk->BuscarObjetosPorTipo<TTubo>();
    ASSERT_EQ(tubos.size(), 2u);
    TTubo* pegado = tubos[1];
    EXPECT_NE(pegado->IdTubo, tubo->IdTubo);
    EXPECT_NE(pegado->NodoIzquierdo, a);
    EXPECT_NE(pegado->NodoDerecho, b);
    EXPECT_TRUE(pegado->NodoIzquierdo->Seleccionado);
    EXPECT_EQ(pegado->NodoIzquierdo->ContarTubos(), 1);
    EXPECT_EQ(a->ContarTubos(), 1);
}

TEST_F(ProyectoTest, PastedElementsShowTheirSelectionAsTheyDrawThemselves)
{
    auto* a = new TNodoSimple(desk, 200, 300, 1);
    auto* b = new TNodoSimple(desk, 400, 300, 1);
    auto* c = new TNodoSimple(desk, 500, 420, 16);
    new TTubo(desk, 0, 0, a, b);
    new TTubo(desk, 0, 0, b, c);
    const std::vector<TObjeto*> originales = desk->Objetos();
    for (TObjeto* o : originales)
        o->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    const std::vector<TObjeto*> todos = desk->Objetos();
    ASSERT_EQ(todos.size(), 2 * originales.size());
    const QImage fondo = desk->imgFondo().copy();
    // The originals drawn selected again, numbered as the pasted ones are.
    for (TObjeto* o : originales) {
        o->AsignarNumero(0);
        o->AsignarSeleccionado(true);
    }
    for (std::size_t i = 0; i < originales.size(); ++i) {
        const TObjeto* pegado = todos[originales.size() + i];
        EXPECT_TRUE(pegado->Seleccionado) << i;
        EXPECT_EQ(pegado->Picture(), originales[i]->Picture()) << i;
    }
    desk->DeseleccionarTodo();
    for (TObjeto* o : todos)
        o->AsignarSeleccionado(true);
    desk->ActualizarDibujo();
    EXPECT_EQ(desk->imgFondo(), fondo) << "the background as a redraw of the network draws it";
}

TEST_F(ProyectoTest, PastedEngineFollowsTheNewLinkIdOfItsPastedPipe)
{
    auto* a = new TNodoSimple(desk, 200, 300, 10);
    auto* b = new TNodoSimple(desk, 400, 300, 16);
    auto* tubo = new TTubo(desk, 0, 0, a, b);
    auto* motor = new TMotor4T(desk, 300, 100);
    motor->AsignarTuboRendVolumetrico(tubo->IdTubo);
    desk->DeseleccionarTodo();
    for (TObjeto* o : std::initializer_list<TObjeto*>{a, b, tubo, motor})
        o->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    const auto tubos = desk->BuscarObjetosPorTipo<TTubo>();
    const auto motores = desk->BuscarObjetosPorTipo<TMotor>();
    ASSERT_EQ(tubos.size(), 2u);
    ASSERT_EQ(motores.size(), 2u);
    ASSERT_NE(tubos[1]->IdTubo, tubo->IdTubo);
    EXPECT_EQ(motores[1]->Datos.IdTuboRendVolumetrico, tubos[1]->IdTubo) << "the pasted engine names the pasted pipe";
    EXPECT_EQ(motor->Datos.IdTuboRendVolumetrico, tubo->IdTubo) << "the original keeps its own";
}

TEST_F(ProyectoTest, DeleteFreesOrRemovesPipes)
{
    auto* a = new TNodoSimple(desk, 200, 300, 10);
    auto* b = new TNodoSimple(desk, 400, 300, 1);
    auto* tubo = new TTubo(desk, 0, 0, a, b);
    desk->DeseleccionarTodo();
    b->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    ASSERT_EQ(desk->BuscarObjetosPorTipo<TTubo>().size(), 1u);
    EXPECT_EQ(tubo->NodoIzquierdo, a);
    EXPECT_EQ(tubo->NodoDerecho->TipoObjeto, 24) << "the pipe keeps a free end";
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(356));

    const std::size_t instantaneas = desk->PilaDeshacer.size();
    desk->DeseleccionarTodo();
    desk->mnuBorrarClick();
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas) << "nothing deleted, nothing recorded";

    a->AsignarSeleccionado(true);
    tubo->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    EXPECT_TRUE(desk->BuscarObjetosPorTipo<TTubo>().empty());
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoSimple>().size(), 1u) << "the free end stays";
}

TEST_F(ProyectoTest, EditGroupFollowsSelectionCopyFileAndHistory)
{
    auto* nodo = new TNodoSimple(desk, 300, 300, 10);
    desk->DeseleccionarTodo();
    desk->mnuEdicionClick();
    EXPECT_FALSE(desk->mnuCopiar->isEnabled());
    EXPECT_FALSE(desk->mnuBorrar->isEnabled());
    EXPECT_FALSE(desk->mnuPegar->isEnabled()) << "no copy file yet";
    EXPECT_FALSE(desk->mnuDeshacer->isEnabled());
    // The caption, with its accelerator letter marked.
    EXPECT_EQ(desk->mnuDeshacer->text().toStdString(), "&" + LoadStr(375) + " ");
    // While the desk is active its Edit group sits in the main window's menu bar.
    EXPECT_TRUE(principal->menuBar()->actions().contains(desk->mnuEdicion->menuAction()));

    nodo->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->GuardarDeshacer(LoadStr(317));
    desk->mnuEdicionClick();
    EXPECT_TRUE(desk->mnuCopiar->isEnabled());
    EXPECT_TRUE(desk->mnuBorrar->isEnabled());
    EXPECT_TRUE(desk->mnuPegar->isEnabled());
    EXPECT_TRUE(desk->mnuDeshacer->isEnabled());

    // The hidden twins carry the shortcuts and run the same commands.
    EXPECT_EQ(desk->mnuDeshacerOculto->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(desk->mnuBorrarOculto->shortcut(), QKeySequence(Qt::Key_Delete));
    desk->mnuBorrarOculto->trigger();
    EXPECT_TRUE(desk->BuscarObjetosPorTipo<TNodoSimple>().empty());
    desk->mnuDeshacerOculto->trigger();
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoSimple>().size(), 1u);
}

TEST_F(ProyectoTest, SavingThroughTheDialog)
{
    new TNodoSimple(desk, 200, 300, 10);
    desk->GuardarDeshacer(LoadStr(314));
    ASSERT_FALSE(desk->ProyectoGuardado);

    // A case-file name is refused.
    ui->AnswerSaveFile(Fichero("motor.VETRA"));
    ui->ExpectBox("Not valid file ");
    EXPECT_FALSE(desk->GuardarFicheroPCS(""));
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(202));
    EXPECT_EQ(ui->fileRequests.back().defaultExtension, "PCS");
    EXPECT_EQ(ui->fileRequests.back().fileName, desk->NombreFicheroPCS);

    const std::string f = Fichero("motor.PCS");
    ui->AnswerSaveFile(f);
    EXPECT_TRUE(desk->GuardarFicheroPCS(""));
    EXPECT_TRUE(desk->ProyectoGuardado);
    EXPECT_EQ(desk->NombreFicheroPCS, f);
    EXPECT_EQ(desk->NombreFicheroDatos, Fichero("motor.VETRA"));
    EXPECT_EQ(desk->windowTitle(), "MOTOR");
    EXPECT_EQ(principal->ProyectosRecientes.front(), f);
    EXPECT_EQ(Bytes(f), Estado(desk));

    // A folder that does not exist: reported, the desk keeps its changes and stays open.
    new TNodoSimple(desk, 300, 300, 10);
    desk->GuardarDeshacer(LoadStr(314));
    ui->boxes.clear();
    ui->AnswerSaveFile(Fichero("falta/otro.PCS"));
    ui->AnswerBoxes({IDYES});
    ui->ExpectBox("Cannot create file \"" + Fichero("falta/otro.PCS") + "\". No such file or directory");
    EXPECT_FALSE(desk->FormCloseQuery());
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[1].caption, LoadStr(401));
    EXPECT_FALSE(desk->ProyectoGuardado);
    EXPECT_EQ(desk->NombreFicheroPCS, f);
}

TEST_F(ProyectoTest, ExportedViewIsWhatTheDeskShowsInsideItsScrollBars)
{
    MostrarPrincipal(900, 700);
    new TNodoSimple(desk, 420, 330, 10);
    desk->scrFondo->horizontalScrollBar()->setValue(300);
    desk->scrFondo->verticalScrollBar()->setValue(200);
    const QRect vista(QPoint(300, 200), desk->scrFondo->viewport()->size());
    ASSERT_TRUE(desk->scrFondo->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(desk->scrFondo->verticalScrollBar()->isVisible());

    const std::string f = Fichero("vista.bmp");
    ui->AnswerSaveFile(f);
    desk->ExportarVista();
    EXPECT_TRUE(ui->boxes.empty());
    QImage exportada;
    ASSERT_TRUE(exportada.load(ToQ(f), "BMP"));
    EXPECT_EQ(exportada.size(), vista.size()) << "no scroll bars";
    const QImage panel = desk->pnlFondo->grab(vista).toImage();
    EXPECT_EQ(exportada.convertToFormat(QImage::Format_RGB32), panel.convertToFormat(QImage::Format_RGB32));

    // The extension names the format (a name without one is a bitmap); the bytes' own
    // signature tells which format was written.
    const std::pair<const char*, QByteArray> formatos[] = {
        {"vista.png", "\x89PNG"}, {"vista.JPG", "\xFF\xD8"}, {"vista.jpeg", "\xFF\xD8"},
        {"vista", "BM"}, {"vista.bmp", "BM"}};
    for (const auto& [nombre, firma] : formatos) {
        ui->AnswerSaveFile(Fichero(nombre));
        desk->ExportarVista();
        QFile escrito(ToQ(Fichero(nombre)));
        ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << nombre;
        EXPECT_TRUE(escrito.readAll().startsWith(firma)) << nombre;
    }

    // A name whose extension names no format written here is refused, naming the extension; no
    // file is written under it, in any format.
    for (const char* nombre : {"vista.gif", "vista.png ", "vista.jpeg\t", "vista.", "vista.bmp.x"}) {
        SCOPED_TRACE(nombre);
        const std::string f = Fichero(nombre);
        ui->AnswerSaveFile(f);
        ui->ExpectBox(f + "\n" + LoadStr(kMensajeExtensionImagen) + "\"" + ExtractFileExt(f) + "\"" +
                      LoadStr(kMensajeExtensionImagen + 1) + ".bmp, .png, .jpg, .jpeg.");
        desk->ExportarVista();
        ui->CheckBoxes();
        EXPECT_FALSE(QFile::exists(ToQ(f)));
    }

    // A folder that does not exist: the failure is reported and no file is left.
    const std::string fallido = Fichero("no/existe/vista.bmp");
    ui->AnswerSaveFile(fallido);
    ui->ExpectBoxStartingWith("Cannot create file \"" + fallido + "\".");
    desk->ExportarVista();
    EXPECT_FALSE(QFile::exists(ToQ(fallido)));
}

} // namespace
