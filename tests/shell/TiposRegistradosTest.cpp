// The promises every registered element kind keeps on a desk, checked once for all kinds: it is
// created where its placement says and with its own class, it has a stream group and survives
// write -> read -> write, a paste renews the ids it holds, gives a number of its own that another
// element of its kind holds a free one and keeps its links among the pasted elements, and
// destroying it leaves no reference to it in any other element.
#include <QFile>
#include <QTemporaryDir>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <memory>
#include <map>
#include <set>
#include <typeinfo>

#include "DeskFixture.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/EntradaCompresor.h"
#include "model/EntradaPresionEstatica.h"
#include "model/UnionTurbina.h"
#include "model/FormatoProyecto.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/Valvula.h"
#include "model/VarEstParametrico.h"

#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "model/NodoCalcExterno.h"
#include "model/UnionDireccional.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

std::string NombreClase(const TObjeto& o)
{
    int estado = 0;
    std::unique_ptr<char, void (*)(void*)> nombre(abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &estado),
                                                  std::free);
    return estado == 0 ? nombre.get() : typeid(o).name();
}

// The codes whose class has joined the type-code table.
std::vector<std::int16_t> CodigosRegistrados()
{
    std::vector<std::int16_t> codigos;
    for (std::int16_t c = 0; c <= 58; ++c) {
        const stTipoObjeto* fila = BuscarTipoObjeto(c);
        if (fila->Genero == TGeneroCodigo::Elemento && (fila->FabricaNuevo || fila->FabricaLectura))
            codigos.push_back(c);
    }
    return codigos;
}

std::vector<std::uint8_t> Escribir(TfrmDesk* d, bool todos = true)
{
    MemoryStream s;
    TFormatoProyecto(*d).Escribir(s, todos, 1, 1);
    return s.Bytes();
}

// Every element that some element of the desk refers to, with who refers to it.
std::multimap<const TObjeto*, const TObjeto*> Referencias(TfrmDesk* d)
{
    std::multimap<const TObjeto*, const TObjeto*> r;
    for (TObjeto* o : d->Objetos()) {
        std::vector<const TObjeto*> referidos;
        o->ObjetosReferidos(referidos);
        for (const TObjeto* x : referidos)
            r.emplace(x, o);
    }
    return r;
}

class TiposRegistradosTest : public testsupport::DeskFixture {
protected:
    // A network with an element of every kind that takes links: an engine with two cylinders
    // and their valves, two plenums joined to them by pipes, a variable plenum as a secondary
    // volume, simple nodes and pipes. The engine's volumetric-efficiency pipe is one of them.
    // A sensor measures a pipe and feeds a controller, a 1-D table and a decisor, which drive
    // the engine (and one of its injection pulses), a cylinder and a valve.
    // A turbo group ties a turbine (its stator and rotor on pipes) and a compressor between two
    // plenums; a second compressor, with an inlet, names its two pipes as rotor and stator
    // pipes. The controller drives the turbine and the 1-D table the turbo group.
    // Elements are made in the order of the stream's groups, so that a desk opened from its
    // file holds them in the same order.
    void Red(TfrmDesk* d)
    {
        auto* motor = new TMotor4T(d, 600, 150);
        auto* grupo = new TTurboGrupo(d, 1100, 150);
        auto* sensor = new TSensor(d, 100, 900);
        auto* controlador = new TControlador(d, 300, 900);
        auto* tabla = new TTabla1D(d, 500, 900);
        auto* decisor = new TDecisor(d, 700, 900);
        auto* admision = new TDepositoVolCte(d, 300, 300);
        auto* escape = new TDepositoVolCte(d, 900, 300);
        auto* variable = new TDepositoVolVariable(d, 600, 650);
        auto* filtro = new TDepositoVolCte(d, 1300, 300);
        auto* turbina = new TTurbina(d, grupo, 1100, 450, 0);
        auto* venturi = new TVenturi(d, 900, 650);
        auto* unionDireccional = new TUnionDireccional(d, 1100, 650);
        std::vector<TCilindro*> cilindros;
        for (int i = 0; i < 2; ++i) {
            cilindros.push_back(new TCilindro4T(d, motor, 550 + 100 * i, 400));
            motor->AnadirCilindro(cilindros.back());
        }

        // The venturi's and the directional union's connections, a waste-gate valve and a
        // throttle valve on the intake plenum, an external-calculation node on the exhaust one.
        TDepositoTresUniones::CrearUniones(d, venturi);
        TDepositoTresUniones::CrearUniones(d, unionDireccional);
        auto* wasteGate = dynamic_cast<TValvulaWasteGate*>(
            admision->CrearUnionADeposito(TValvulaWasteGate::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0));
        auto* mariposa = new TValvulaMariposa(d, TUnionADepositoBase::kOrdenAlFinal, 0,
                                              TUnionADepositoBase::kLadoIzquierdo, nullptr, admision);
        mariposa->Levantamientos = {{2, 0.6f, 0.7f}};
        escape->CrearUnionADeposito(TNodoCalcExterno::kTipo, TUnionADepositoBase::kLadoDerecho, 0);
        std::vector<std::pair<TNodoBase*, TNodoBase*>> tramos;
        TValvula* valvula = nullptr;
        for (TCilindro* cilindro : cilindros) {
            auto* entrada = cilindro->CrearUnionADeposito(TValvula::kTipo, TUnionADepositoBase::kLadoIzquierdo, 1);
            if (!valvula)
                valvula = dynamic_cast<TValvula*>(entrada);
            auto* salida = cilindro->CrearUnionADeposito(TValvula::kTipo, TUnionADepositoBase::kLadoDerecho, 2);
            auto* ramal = admision->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho, 0);
            auto* colector = escape->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
            tramos.push_back({ramal, entrada});
            tramos.push_back({salida, colector});
        }
        variable->AgregarUnionSecundaria(admision->CrearUnionADeposito(TNodoADeposito::kTipo,
                                                                       TUnionADepositoBase::kLadoIzquierdo, 0));
        // A reed valve between the intake plenum and the variable one, a rotary disc on the
        // intake plenum, swirl and EGR valves on the exhaust one.
        variable->AgregarUnionSecundaria(admision->CrearUnionADeposito(TLamina::kTipo,
                                                                       TUnionADepositoBase::kLadoIzquierdo, 0));
        admision->CrearUnionADeposito(TDiscoRotativo::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
        escape->CrearUnionADeposito(TValvulaSwirl::kTipo, TUnionADepositoBase::kLadoDerecho, 0);
        escape->CrearUnionADeposito(TValvulaEGR::kTipo, TUnionADepositoBase::kLadoDerecho, 0);
        auto* atm = new TNodoSimple(d, 100, 300, 10);
        auto* union2 = new TNodoSimple(d, 150, 500, 0);
        auto* rama = new TNodoSimple(d, 250, 550, 1);
        new TNodoSimple(d, 400, 700, 24);
        tramos.push_back({atm, union2});
        tramos.push_back({union2, rama});
        // The other pipe-end kinds at pipe ends: a line through both loss nodes, a hybrid node
        // joined to an injection end, a screw compressor on the branch.
        auto* pulso = new TNodoPulsoPresion(d, 100, 800);
        auto* laminar = new TNodoPerdidaPresion(d, 250, 800, 17);
        auto* turbulento = new TNodoPerdidaPresion(d, 400, 800, 18);
        auto* entrada = new TEntradaPresionEstatica(d, 550, 800);
        auto* hibrido = new TNodoHibrido(d, 100, 950);
        auto* inyeccion = new TNodoExtremoInyeccion(d, 250, 950);
        auto* tornillo = new TCompresorTornillo(d, 250, 650);
        tramos.insert(tramos.end(), {{pulso, laminar}, {laminar, turbulento}, {turbulento, entrada},
                                     {hibrido, inyeccion}, {tornillo, rama}});
        auto* compresor = new TCompresor(d, 1200, 250, grupo);
        compresor->AsignarDeposito1(filtro);
        compresor->AsignarDeposito2(admision);
        auto* otroCompresor = new TCompresor(d, 1300, 600, nullptr);
        auto* entradaCompresor = new TEntradaCompresor(d, 0, 0, otroCompresor);
        auto* estator = turbina->CrearUnionADeposito(TEstatorTurbina::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
        auto* rotor = turbina->CrearUnionADeposito(TRotorTurbina::kTipo, TUnionADepositoBase::kLadoDerecho, 0);
        auto* salidaTurbina = new TNodoSimple(d, 1400, 800, 10);
        auto* aire = new TNodoSimple(d, 1500, 600, 10);
        auto* aireEntrada = new TNodoSimple(d, 1500, 700, 10);
        tramos.insert(tramos.end(), {{otroCompresor, estator}, {rotor, salidaTurbina}, {aire, otroCompresor},
                                     {entradaCompresor, aireEntrada}});
        TTubo* ultimo = nullptr;
        for (auto [izquierdo, derecho] : tramos)
            ultimo = new TTubo(d, 0, 0, izquierdo, derecho);
        motor->AsignarTuboRendVolumetrico(ultimo->IdTubo);
        otroCompresor->IdTuboEstator = otroCompresor->ObtenerTubo(0)->IdTubo;
        otroCompresor->IdTuboRotor = otroCompresor->ObtenerTubo(1)->IdTubo;

        auto conectar = [](TPuerto* entrada, TObjeto* fuente) {
            dynamic_cast<TPuertoEntrada*>(entrada)->AsignarPuertoSalida(fuente);
        };
        conectar(sensor->ObtenerPuertoEntrada(), ultimo);
        for (TPuerto* entrada : {controlador->ObtenerPuertoEntradaSensor(), tabla->ObtenerPuertoEntrada(),
                                 decisor->ObtenerPuertoEntradaSensor()})
            conectar(entrada, sensor->ObtenerPuertoSalida());
        conectar(decisor->ObtenerPuertoEntrada6(), controlador->ObtenerPuertoSalida());
        conectar(decisor->ObtenerPuertoEntrada7(), tabla->ObtenerPuertoSalida());
        conectar(controlador->ObtenerPuertoEntradaControlador(), decisor->ObtenerPuertoSalida());
        motor->AnadirControlador(TMotor::kVariableRegimen, controlador->ObtenerPuertoSalida());
        motor->PulsosInyeccion = {{-5.0f, 1.0f, controlador->ObtenerPuertoSalida(), tabla->ObtenerPuertoSalida()}};
        cilindros[0]->AnadirControlador(TCilindro::kVariableMasaCombustible, tabla->ObtenerPuertoSalida());
        valvula->AnadirControlador(TValvula::kVariableLevantamiento, decisor->ObtenerPuertoSalida());
        wasteGate->AsignarTuboControl(ultimo->IdTubo);
        mariposa->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, controlador->ObtenerPuertoSalida());
        turbina->AnadirControlador(TTurbina::kVariableRack, controlador->ObtenerPuertoSalida());
        grupo->AnadirControlador(TTurboGrupo::kVariableRegimen, tabla->ObtenerPuertoSalida());
        d->ActualizarDibujo();
    }

    // A new desk opened from the project file that d saves.
    TfrmDesk* Reabrir(TfrmDesk* d)
    {
        const std::string f = FromQ(dir.filePath("proyecto.pcs"));
        d->EscribirObjetosPCS(f, true, 1, 1);
        auto* leido = new TfrmDesk(f, principal);
        principal->MostrarDesk(leido);
        return leido;
    }

    QTemporaryDir dir;
};

TEST_F(TiposRegistradosTest, EveryKindIsCreatedWhereItsPlacementSaysAndSurvivesWriteReadWrite)
{
    const std::vector<std::int16_t> codigos = CodigosRegistrados();
    ASSERT_GE(codigos.size(), 17u);
    for (std::int16_t codigo : codigos) {
        SCOPED_TRACE("type code " + std::to_string(codigo));
        const stTipoObjeto& fila = *BuscarTipoObjeto(codigo);
        EXPECT_NE(fila.Grupo, TGrupoStream::Ninguno);
        if (!ClaseDisponible(codigo))
            continue;
        TfrmDesk* d = NuevoDesk();
        // A new turbo group asks whether to make its compressor and turbine too: here it stands
        // alone (the compressor and the turbine are kinds of their own).
        const bool pregunta = codigo == TTurboGrupo::kTipo;
        if (pregunta)
            ui->AnswerBoxes({IDNO});
        TObjeto* o = CrearObjetoPorTipo(d, codigo, 200, 150);
        ASSERT_NE(o, nullptr);
        if (pregunta) {
            ASSERT_EQ(ui->boxes.size(), 1u);
            EXPECT_EQ(ui->boxes[0].text, LoadStr(408));
            ui->boxes.clear();
        }
        EXPECT_EQ(NombreClase(*o), fila.Clase);
        EXPECT_EQ(o->TipoObjeto, codigo);
        if (fila.Colocacion == TColocacion::Centro) {
            EXPECT_EQ(o->Left() + o->Width() / 2, 216);
            EXPECT_EQ(o->Top() + o->Height() / 2, 166);
        } else {
            EXPECT_EQ(o->Left(), 200);
            EXPECT_EQ(o->Top(), 150);
        }

        // Each study variable the kind offers has a name in the message table.
        std::vector<stVarEstParametricoBase*> variables;
        o->ObtenerVariablesParametricas(variables);
        for (const stVarEstParametricoBase* v : variables)
            EXPECT_NE(LoadStr(v->IdNombre), "") << "study variable named by message " << v->IdNombre;

        const std::vector<std::uint8_t> antes = Escribir(d);
        MemoryStream cabecera(antes);
        EXPECT_EQ(cabecera.ReadInt32(), static_cast<std::int32_t>(d->Objetos().size())) << "an element left out";
        TfrmDesk* leido = Reabrir(d);
        EXPECT_EQ(Escribir(leido), antes);
        leido->CerrarSinPreguntar();
        d->CerrarSinPreguntar();
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(TiposRegistradosTest, PasteRenewsUniqueIdsAndKeepsLinksAmongThePastedElements)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    const std::vector<TObjeto*> originales = d->Objetos();
    std::map<TClaseIdEnlace, std::set<std::int32_t>> idsOriginales;
    for (TObjeto* o : originales)
        if (const stIdUnico id = o->IdUnico(); id.Clase != TClaseIdEnlace::Ninguna)
            idsOriginales[id.Clase].insert(id.Id);

    for (TObjeto* o : originales)
        o->AsignarSeleccionado(true);
    d->mnuCopiarClick();
    d->mnuPegarClick();
    const std::vector<TObjeto*> todos = d->Objetos();
    ASSERT_EQ(todos.size(), 2 * originales.size());
    const std::set<const TObjeto*> pegados(todos.begin() + static_cast<long>(originales.size()), todos.end());

    std::set<std::int16_t> tiposPegados;
    for (const TObjeto* p : pegados) {
        SCOPED_TRACE("pasted element of type " + std::to_string(p->TipoObjeto));
        tiposPegados.insert(p->TipoObjeto);
        if (const stIdUnico id = p->IdUnico(); id.Clase != TClaseIdEnlace::Ninguna) {
            EXPECT_FALSE(idsOriginales[id.Clase].count(id.Id)) << "the pasted element kept an id of the desk";
        }
        std::vector<const TObjeto*> referidos;
        p->ObjetosReferidos(referidos);
        for (const TObjeto* r : referidos)
            EXPECT_TRUE(pegados.count(r)) << "a pasted element refers to an element it was not pasted with";
    }
    // No two elements of a kind share a number of their own.
    std::map<std::int16_t, std::multiset<std::int32_t>> propios;
    for (TObjeto* o : todos)
        if (const stNumeroPropio n = o->NumeroPropio(); n.Numero && *n.Numero > 0)
            propios[n.Clase].insert(*n.Numero);
    EXPECT_FALSE(propios.empty()) << "the kinds with numbers of their own took part";
    for (const auto& [clase, numeros] : propios)
        for (std::int32_t n : numeros)
            EXPECT_EQ(numeros.count(n), 1u) << "kind " << clase << " number " << n;
    // Every kind with links took part.
    for (std::int16_t tipo : {TMotor4T::kTipo, TCilindro4T::kTipo, TValvula::kTipo, TNodoADeposito::kTipo,
                              TDepositoVolCte::kTipo, TDepositoVolVariable::kTipo, TTubo::kTipo,
                              TNodoPulsoPresion::kTipo, TNodoPerdidaPresion::kTipoLaminar,
                              TNodoPerdidaPresion::kTipoTurbulenta, TEntradaPresionEstatica::kTipo,
                              TNodoHibrido::kTipo, TNodoExtremoInyeccion::kTipo, TCompresorTornillo::kTipo,
                              TTurboGrupo::kTipo, TTurbina::kTipo, TEstatorTurbina::kTipo, TRotorTurbina::kTipo,
                              TCompresor::kTipo, TEntradaCompresor::kTipo, TSensor::kTipo, TControlador::kTipo, TTabla1D::kTipo, TDecisor::kTipo,
                              TPuertoEntradaObjetos::kTipo, TPuertoEntradaSensor::kTipo,
                              TPuertoEntradaControlador::kTipo, TPuertoSalidaSensor::kTipo,
                              TPuertoSalidaControlador::kTipo, TPuertoSalidaTabla1D::kTipo,
                              TPuertoSalidaDecisor::kTipo,
                              TLamina::kTipo, TDiscoRotativo::kTipo, TValvulaSwirl::kTipo, TValvulaEGR::kTipo})
        EXPECT_TRUE(tiposPegados.count(tipo)) << "type " << tipo;

    for (std::int16_t tipo : {TVenturi::kTipo, TUnionDireccional::kTipo, TValvulaWasteGate::kTipo,
                              TValvulaMariposa::kTipo, TNodoCalcExterno::kTipo})
        EXPECT_TRUE(tiposPegados.count(tipo)) << "type " << tipo;
    // The pasted waste-gate valve follows its pasted control pipe.
    TValvulaWasteGate* wasteGate = d->BuscarObjetosPorTipo<TValvulaWasteGate>().back();
    ASSERT_TRUE(pegados.count(wasteGate));
    EXPECT_TRUE(std::any_of(pegados.begin(), pegados.end(), [&](const TObjeto* p) {
        auto* t = dynamic_cast<const TTubo*>(p);
        return t && t->IdTubo == wasteGate->Datos.IdTuboControl;
    }));

    // The pasted engine follows its pasted pipe's new link id and its pasted cylinders' ids.
    TMotor* motor = d->BuscarObjetosPorTipo<TMotor>().back();
    ASSERT_TRUE(pegados.count(motor));
    bool tuboPegado = false;
    for (const TObjeto* p : pegados)
        if (auto* t = dynamic_cast<const TTubo*>(p))
            tuboPegado = tuboPegado || t->IdTubo == motor->Datos.IdTuboRendVolumetrico;
    EXPECT_TRUE(tuboPegado);
    for (std::int32_t id : motor->OrdenEncendido)
        EXPECT_FALSE(idsOriginales[TClaseIdEnlace::Cilindro].count(id));

    // The pasted compressor follows its pasted pipes' new link ids.
    TCompresor* compresor = d->BuscarObjetosPorTipo<TCompresor>().back();
    ASSERT_TRUE(pegados.count(compresor));
    ASSERT_EQ(compresor->ContarTubos(), 2);
    EXPECT_EQ(compresor->IdTuboEstator, compresor->ObtenerTubo(0)->IdTubo);
    EXPECT_EQ(compresor->IdTuboRotor, compresor->ObtenerTubo(1)->IdTubo);
    EXPECT_FALSE(idsOriginales[TClaseIdEnlace::Tubo].count(compresor->IdTuboRotor));
}

// A pasted element is drawn once it has its new number and its selection: its picture is
// what drawing it again, as it now stands, gives.
TEST_F(TiposRegistradosTest, PastedElementsShowTheirNumberAndSelection)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    const std::vector<TObjeto*> originales = d->Objetos();
    for (TObjeto* o : originales)
        o->AsignarSeleccionado(true);
    d->mnuCopiarClick();
    d->mnuPegarClick();
    const std::vector<TObjeto*> todos = d->Objetos();
    ASSERT_EQ(todos.size(), 2 * originales.size());
    for (std::size_t i = originales.size(); i < todos.size(); ++i) {
        TObjeto* p = todos[i];
        SCOPED_TRACE("pasted element of type " + std::to_string(p->TipoObjeto));
        EXPECT_TRUE(p->Seleccionado);
        const QImage antes = p->Picture().copy();
        p->Recolocar();
        EXPECT_EQ(p->Picture(), antes);
    }
}

// Each element of an opened network shows the picture it draws of itself, those whose
// drawing waited for the redraw that ends the reading too.
TEST_F(TiposRegistradosTest, OpenedElementsShowThePictureTheyDrawOfThemselves)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    TfrmDesk* leido = Reabrir(d);
    for (TObjeto* o : leido->Objetos()) {
        SCOPED_TRACE("opened element of type " + std::to_string(o->TipoObjeto));
        const QImage abierto = o->Picture().copy();
        o->Recolocar();
        EXPECT_EQ(o->Picture(), abierto);
    }
    leido->CerrarSinPreguntar();
    d->CerrarSinPreguntar();
}

// The network redraw calls an element only in the sweeps it names: in every other sweep its
// part draws nothing, on its picture or on the background, and moves nothing.
TEST_F(TiposRegistradosTest, ElementsDrawOnlyInTheRedrawSweepsTheyName)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    d->ActualizarDibujo();
    const std::vector<TObjeto*> objetos = d->Objetos();
    bool algunoDibuja = false;
    for (TObjeto* o : objetos) {
        SCOPED_TRACE("element of type " + std::to_string(o->TipoObjeto));
        algunoDibuja = algunoDibuja || o->PasosRedibujo() != 0;
        for (int p = 0; p <= static_cast<int>(TPasoRedibujo::Motores); ++p) {
            const auto paso = static_cast<TPasoRedibujo>(p);
            if (o->PasosRedibujo() & TObjeto::PasoRedibujo(paso))
                continue;
            SCOPED_TRACE("sweep " + std::to_string(p));
            const QImage fondo = d->imgFondo().copy();
            std::vector<std::pair<qint64, QRect>> antes;
            for (TObjeto* otro : objetos)
                antes.emplace_back(otro->Picture().cacheKey(), otro->BoundsRect());
            o->Redibujar(paso);
            EXPECT_EQ(d->imgFondo(), fondo);
            for (std::size_t i = 0; i < objetos.size(); ++i)
                EXPECT_EQ(std::make_pair(objetos[i]->Picture().cacheKey(), objetos[i]->BoundsRect()), antes[i]);
        }
    }
    EXPECT_TRUE(algunoDibuja);
    d->CerrarSinPreguntar();
}

TEST_F(TiposRegistradosTest, SaveOpenSaveOfTheWholeNetworkGivesTheSameBytes)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    const std::vector<std::uint8_t> antes = Escribir(d);
    TfrmDesk* leido = Reabrir(d);
    EXPECT_EQ(leido->Objetos().size(), d->Objetos().size());
    EXPECT_EQ(Escribir(leido), antes);
    leido->CerrarSinPreguntar();
    d->CerrarSinPreguntar();
}

// The records come out the same into a file and into memory, whatever the memory stream
// already holds: bytes before the position stay, and so do bytes past the records.
TEST_F(TiposRegistradosTest, TheNetworkIsWrittenTheSameIntoAFileAndIntoMemory)
{
    TfrmDesk* d = NuevoDesk();
    Red(d);
    QTemporaryDir dir;
    const std::string nombre = dir.filePath("red.pcs").toStdString();
    {
        FileStream fichero(nombre, FileMode::Create);
        TFormatoProyecto(*d).Escribir(fichero, true, 1, 1);
    }
    MemoryStream referencia;
    referencia.LoadFromFile(nombre);
    const std::vector<std::uint8_t>& registros = referencia.Bytes();
    ASSERT_GT(registros.size(), 1000u);

    // Twice each, as the second writing sizes the stream from the first.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        MemoryStream vacio;
        TFormatoProyecto(*d).Escribir(vacio, true, 1, 1);
        EXPECT_EQ(vacio.Bytes(), registros);

        const std::vector<std::uint8_t> antes{1, 2, 3}, despues(registros.size() + 50, 7);
        MemoryStream tras(antes);
        tras.SetPosition(3);
        TFormatoProyecto(*d).Escribir(tras, true, 1, 1);
        EXPECT_EQ(tras.Position(), static_cast<std::int64_t>(3 + registros.size()));
        std::vector<std::uint8_t> esperado = antes;
        esperado.insert(esperado.end(), registros.begin(), registros.end());
        EXPECT_EQ(tras.Bytes(), esperado);

        for (std::size_t largo : {despues.size(), registros.size() / 2}) {
            std::vector<std::uint8_t> previo = antes;
            previo.insert(previo.end(), despues.begin(), despues.begin() + static_cast<std::ptrdiff_t>(largo));
            MemoryStream sobre(previo);
            sobre.SetPosition(3);
            TFormatoProyecto(*d).Escribir(sobre, true, 1, 1);
            std::vector<std::uint8_t> esperadoSobre = esperado;
            if (previo.size() > esperado.size())
                esperadoSobre.insert(esperadoSobre.end(), previo.begin() + static_cast<std::ptrdiff_t>(esperado.size()), previo.end());
            EXPECT_EQ(sobre.Bytes(), esperadoSobre) << "over " << largo << " bytes";
        }
    }
    d->CerrarSinPreguntar();
}

// Writing sizes a memory stream from the records written before, within bounds: after one
// record of 400 KB, a desk of small records does not ask for 400 KB for each of them.
TEST_F(TiposRegistradosTest, ALargeRecordDoesNotMakeTheNextWritingAskForMuchMemory)
{
    TfrmDesk* pequeno = NuevoDesk();
    for (int i = 0; i < 200; ++i)
        new TNodoSimple(pequeno, 50 + 5 * i, 300, 10);
    TfrmDesk* grande = NuevoDesk();
    auto* deposito = new TDepositoVolCte(grande, 200, 200);
    std::vector<stVarEstParametricoBase*> variables;
    deposito->ObtenerVariablesParametricas(variables);
    ASSERT_FALSE(variables.empty());
    for (int i = 0; i < 100000; ++i)
        variables[0]->AgregarValor(1.0f);
    ASSERT_GT(Escribir(grande).size(), 400000u);

    MemoryStream s;
    TFormatoProyecto(*pequeno).Escribir(s, true, 1, 1);
    EXPECT_LT(s.Bytes().capacity(), 200u * 2048);
    grande->CerrarSinPreguntar();
    pequeno->CerrarSinPreguntar();
}

TEST_F(TiposRegistradosTest, DestroyingAnyElementLeavesNoReferenceToIt)
{
    TfrmDesk* modelo = NuevoDesk();
    Red(modelo);
    const std::size_t total = modelo->Objetos().size();
    modelo->CerrarSinPreguntar();
    for (std::size_t i = 0; i < total; ++i) {
        TfrmDesk* d = NuevoDesk();
        Red(d);
        TObjeto* victima = d->Objetos()[i];
        SCOPED_TRACE("element " + std::to_string(i) + " of type " + std::to_string(victima->TipoObjeto));
        d->DeseleccionarTodo();
        victima->AsignarSeleccionado(true);
        d->mnuBorrarClick();
        const std::vector<TObjeto*> quedan = d->Objetos();
        const std::set<const TObjeto*> presentes(quedan.begin(), quedan.end());
        for (const auto& [referido, quien] : Referencias(d))
            EXPECT_TRUE(presentes.count(referido)) << "an element of type " << quien->TipoObjeto
                                                   << " refers to one no longer on the desk";
        // What is left writes and reads back whole. Nodes that took a freed pipe end come last
        // on the desk but first in the file, so the bytes are compared from the first reading on.
        TfrmDesk* leido = Reabrir(d);
        EXPECT_EQ(leido->Objetos().size(), quedan.size());
        const std::vector<std::uint8_t> antes = Escribir(leido);
        TfrmDesk* releido = Reabrir(leido);
        EXPECT_EQ(Escribir(releido), antes);
        releido->CerrarSinPreguntar();
        leido->CerrarSinPreguntar();
        d->CerrarSinPreguntar();
    }
}

} // namespace
