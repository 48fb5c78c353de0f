// The result-request dialogs that are not plain check-box forms: the pipe's measuring points
// (mean and instantaneous), the sensor grids and the pipe's sensor positions, the engine's mean
// results and the run's result settings.
#include <QComboBox>
#include <QLabel>
#include <cstring>
#include <type_traits>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/results/FrmDefinirResEjecucion.h"
#include "dialogs/results/FrmDefinirResEspacioTemporales.h"
#include "dialogs/results/FrmDefinirResMediosMotor4T.h"
#include "dialogs/results/FrmDefinirResTubo.h"
#include "dialogs/results/FrmDefinirSensores.h"
#include "dialogs/results/FrmDefinirSensoresTubo.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/TurboGrupo.h"
#include "model/Turbina.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

class DialogosResultadosPuntosTest : public testsupport::DialogosFixture {
protected:
    // A pipe of one section 1 m long: its points lie within 0 and 1000 mm.
    TTubo* Tubo(int x)
    {
        auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, x, 600, 1), new TNodoSimple(desk, x + 100, 600, 1));
        t->Tramos = {{1.0f, 0.05f}};
        return t;
    }
    template <class Dialogo>
    void Manejar(std::function<void(Dialogo*)> f)
    {
        ui->OnDialog(Dialogo::staticMetaObject.className(), [f](QDialog* d) {
            f(static_cast<Dialogo*>(d));
            return d->result();
        });
    }
    void EsperarCaja(const std::string& texto)
    {
        ui->ExpectBox(texto);
    }
    void ComprobarUltimaCaja(const std::string& texto)
    {
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().text, texto);
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
        EXPECT_EQ(ui->boxes.back().flags, MB_ICONWARNING | MB_TASKMODAL);
    }
};

// One pipe without points: only "add" is usable; a point added and left without a variable is
// dropped on OK with its message, leaving the list empty.
TEST_F(DialogosResultadosPuntosTest, MediosTuboPuntoSinVariable)
{
    TTubo* t = Tubo(100);
    const std::string aviso = LoadStr(4112) + "0" + LoadStr(4113);
    EXPECT_EQ(aviso, "The distance 0mm has been deleted for not having selected variables.");
    EsperarCaja(aviso);
    Manejar<TfrmDefinirResMediosTubo>([](TfrmDefinirResMediosTubo* d) {
        EXPECT_TRUE(d->sgDistancias->Contenedor()->isHidden());
        EXPECT_TRUE(d->gbVariables->isHidden());
        EXPECT_FALSE(d->cmdEliminar->isEnabled());
        d->cmdAddDistanciaClick();
        EXPECT_FALSE(d->gbVariables->isHidden());
        EXPECT_EQ(d->sgDistancias->Cells(0, 1), "1");
        EXPECT_EQ(d->sgDistancias->Cells(1, 1), "0");
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirResMedios(t, {}));
    ComprobarUltimaCaja(aviso);
    EXPECT_TRUE(t->ResMedios.empty());
}

// Typed distances survive adding points and show again rounded; ticks stay with their point;
// removing the last point hides the grid; OK keeps the points with a variable, in order.
TEST_F(DialogosResultadosPuntosTest, InstantTuboEdicionDePuntos)
{
    TTubo* t = Tubo(100);
    const std::string aviso = LoadStr(6018) + "0" + LoadStr(6019);
    EXPECT_EQ(aviso.back(), ' ');
    EsperarCaja(aviso);
    Manejar<TfrmDefinirResInstantTubo>([](TfrmDefinirResInstantTubo* d) {
        d->cmdAddDistanciaClick();
        d->sgDistancias->SeleccionarCelda(1, 1);
        d->sgDistancias->TerminarEdicion(1, 1, "12.3456");
        d->Cajas[0]->click();  // pressure of point 1
        d->cmdAddDistanciaClick();
        EXPECT_EQ(d->sgDistancias->Cells(1, 1), "12.346");
        EXPECT_EQ(d->Cajas[0]->checkState(), Qt::Unchecked);  // the new point
        d->sgDistancias->SeleccionarCelda(1, 1);
        EXPECT_EQ(d->Cajas[0]->checkState(), Qt::Checked);
        d->cmdAddDistanciaClick();  // a third, left without variables
        d->cmdAceptarClick();
    });
    // The second point has no variable either: two messages, in order.
    EsperarCaja(aviso);
    EXPECT_TRUE(DefinirResInstant(t, {}));
    ASSERT_EQ(t->ResInstant.size(), 1u);
    // OK stores what was typed, not what the cell shows.
    EXPECT_EQ(t->ResInstant[0].Distancia, static_cast<float>(12.3456L / 1000));
    EXPECT_TRUE(t->ResInstant[0].Presion);
    EXPECT_FALSE(t->ResInstant[0].TempGas);

    // Cancel after removing every point leaves the list as it was.
    Manejar<TfrmDefinirResInstantTubo>([](TfrmDefinirResInstantTubo* d) {
        EXPECT_EQ(d->Cajas[0]->objectName(), "chkPresion");
        d->cmdEliminarClick();
        EXPECT_TRUE(d->sgDistancias->Contenedor()->isHidden());
        EXPECT_TRUE(d->gbVariables->isHidden());
        d->cmdCancelarClick();
    });
    EXPECT_FALSE(DefinirResInstant(t, {}));
    EXPECT_EQ(t->ResInstant.size(), 1u);
}

// Several pipes: a grayed box left alone keeps each point's value and no point is dropped; a
// checked box sets its variable at every point of every pipe.
TEST_F(DialogosResultadosPuntosTest, MediosVariosTubos)
{
    TTubo* a = Tubo(100);
    TTubo* b = Tubo(400);
    auto punto = [](float distancia, bool tempGas) {
        stResMediosTubo p{};
        p.Distancia = distancia;
        p.TempGas = tempGas;
        return p;
    };
    a->ResMedios = {punto(0.1f, true), punto(0.2f, false)};
    b->ResMedios = {punto(0.3f, false)};
    Manejar<TfrmDefinirResMediosTubo>([](TfrmDefinirResMediosTubo* d) {
        EXPECT_FALSE(d->cmdAddDistancia->isEnabled());
        EXPECT_TRUE(d->Cajas[0]->Grayed());
        EXPECT_EQ(d->Cajas[1]->checkState(), Qt::Unchecked);
        d->Cajas[1]->click();
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirResMedios(a, {b}));
    ASSERT_EQ(a->ResMedios.size(), 2u);
    ASSERT_EQ(b->ResMedios.size(), 1u);
    EXPECT_TRUE(a->ResMedios[0].TempGas);
    EXPECT_FALSE(a->ResMedios[1].TempGas);
    EXPECT_FALSE(b->ResMedios[0].TempGas);
    EXPECT_TRUE(a->ResMedios[0].Presion && a->ResMedios[1].Presion && b->ResMedios[0].Presion);
}

// The engine's request on with no variable: message 4219, the request and all 28 flags 0.
TEST_F(DialogosResultadosPuntosTest, MotorSinVariables)
{
    auto* motor = new TMotor4T(desk, 300, 200);
    motor->ResMedios[5] = 1;
    EsperarCaja(LoadStr(4219));
    Manejar<TfrmDefinirResMediosMotor4T>([](TfrmDefinirResMediosMotor4T* d) {
        EXPECT_EQ(d->windowTitle(), ToQ(LoadStr(4300)));
        EXPECT_FALSE(d->Variables[0]->isEnabled());
        d->chkObtenerResMedios->click();
        EXPECT_TRUE(d->Variables[0]->isEnabled());
        d->Variables[5]->click();  // untick the only variable
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirResMedios(motor));
    ComprobarUltimaCaja(LoadStr(4219));
    EXPECT_FALSE(motor->ResMediosPedidos);
    for (std::uint8_t f : motor->ResMedios)
        EXPECT_EQ(f, 0);
}

// A new run element: interval "0", "Mode 0 ", a disabled cycles cell holding "0"; mode 3 in
// the list enables it before any commit. The run settings, one of a kind, have no number in the
// caption.
TEST_F(DialogosResultadosPuntosTest, ResultadosEjecucionNueva)
{
    auto* e = new TEjecucion(desk, 50, 35);
    e->Resultados.CiclosMuestreoTransitorio = 0;
    Manejar<TfrmDefinirResEjecucion>([](TfrmDefinirResEjecucion* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining results of execution");
        TAdvStringGrid* sg = d->sgResultados;
        EXPECT_EQ(sg->Cells(1, 1), "0");
        EXPECT_EQ(sg->Cells(1, 2), "Mode 0 ");
        EXPECT_EQ(sg->Cells(1, 3), "0");
        EXPECT_FALSE(sg->EstaHabilitada(1, 3));
        EXPECT_EQ(sg->Nota(1, 2), LoadStr(4009));
        sg->GetCombo(1, 2)->setCurrentIndex(3);
        d->sgResultadosExitCell();
        EXPECT_TRUE(sg->EstaHabilitada(1, 3));
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirResultados(e));
    EXPECT_EQ(e->Resultados.ModoSalida, 3);
}

// A stored mode outside the list, negative or too large, shows no list, stays as it was after
// OK and leaves the cycles cell disabled.
TEST_F(DialogosResultadosPuntosTest, ModoFueraDeLaLista)
{
    auto* e = new TEjecucion(desk, 50, 35);
    for (std::int32_t modo : {-1, 4}) {
        SCOPED_TRACE(modo);
        e->Resultados.ModoSalida = modo;
        e->Resultados.CiclosMuestreoTransitorio = 7;
        if (modo >= 4)
            ui->ExpectBoxStartingWith("Item por defecto: 4");
        Manejar<TfrmDefinirResEjecucion>([](TfrmDefinirResEjecucion* d) {
            EXPECT_EQ(d->sgResultados->GetCombo(1, 2), nullptr);
            EXPECT_FALSE(d->sgResultados->EstaHabilitada(1, 3));
            d->sgResultadosExitCell();
            EXPECT_FALSE(d->sgResultados->EstaHabilitada(1, 3));
            d->cmdAceptarClick();
        });
        EXPECT_TRUE(DefinirResultados(e));
        EXPECT_EQ(e->Resultados.ModoSalida, modo);
        EXPECT_EQ(e->Resultados.CiclosMuestreoTransitorio, 7);
    }
}

// The run's space-time request with no variable: message 4219 and the request off.
TEST_F(DialogosResultadosPuntosTest, EspacioTemporalEjecucion)
{
    auto* e = new TEjecucion(desk, 50, 35);
    EsperarCaja(LoadStr(4219));
    Manejar<TfrmDefinirResEspacioTemporales>([](TfrmDefinirResEspacioTemporales* d) {
        EXPECT_FALSE(d->Variables[0]->isEnabled());
        d->chkObtenerResEspacioTemporales->click();
        EXPECT_TRUE(d->Variables[0]->isEnabled());
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirResEspacioTemporales(e));
    EXPECT_FALSE(e->ObtenerResET);
    Manejar<TfrmDefinirResEspacioTemporales>([](TfrmDefinirResEspacioTemporales* d) {
        d->chkObtenerResEspacioTemporales->click();
        d->Variables[3]->click();
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirResEspacioTemporales(e));
    EXPECT_TRUE(e->ObtenerResET && e->ResET.Gasto && !e->ResET.Presion);
}

// The engine's sensors checked with no variable: message 4705 and the flag cleared; the other
// dialogs clear it silently. The panel's caption by dialog.
TEST_F(DialogosResultadosPuntosTest, SensoresApagadoYPanel)
{
    auto* motor = new TMotor4T(desk, 300, 200);
    EsperarCaja(LoadStr(4705));
    Manejar<TfrmDefinirSensoresMotor>([](TfrmDefinirSensoresMotor* d) {
        EXPECT_EQ(d->pnlVariables->text(), ToQ(LoadStr(4220)));
        EXPECT_FALSE(d->sgDatos->isEnabled());
        d->chkSensoresDefinidos->click();
        EXPECT_TRUE(d->sgDatos->isEnabled());
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirSensores(motor));
    ComprobarUltimaCaja(LoadStr(4705));
    EXPECT_FALSE(motor->SensoresDefinidos);

    auto* c = new TCilindro4T(desk, nullptr, 400, 400);
    Manejar<TfrmDefinirSensoresCilindro>([](TfrmDefinirSensoresCilindro* d) {
        EXPECT_EQ(d->pnlVariables->text(), ToQ(LoadStr(4220)));
        d->chkSensoresDefinidos->click();
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirSensores(c, {}));
    EXPECT_FALSE(c->SensoresDefinidos);

    auto* t = new TTurbina(desk, nullptr, 600, 300, 0);
    Manejar<TfrmDefinirSensoresTurbina>([](TfrmDefinirSensoresTurbina* d) {
        EXPECT_EQ(d->pnlVariables->text(), "VARIABLES DISPONIBLES");
        d->chkSensoresDefinidos->click();
        d->sgDatos->SeleccionarCelda(1, 2);
        d->sgDatos->ElegirEnLista(1, 2, 1);
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirSensores(t, {}));
    EXPECT_TRUE(t->SensoresDefinidos && t->Sensores.Sensor[1].Activado);
    const TDepositoBase& base = *t;
    EXPECT_FALSE(base.SensoresDefinidos);  // the plenum-level request is another one

    // The plenum dialog on a plenum and the turbine edits the turbine's plenum-level sensors.
    auto* p = new TDepositoVolCte(desk, 200, 200);
    Manejar<TfrmDefinirSensoresDepositoBase>([](TfrmDefinirSensoresDepositoBase* d) {
        EXPECT_EQ(d->pnlVariables->text(), "VARIABLES DISPONIBLES");
        d->chkSensoresDefinidos->click();
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->ElegirEnLista(1, 1, 1);
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirSensores(p, std::vector<TDepositoBase*>{t}));
    EXPECT_TRUE(base.SensoresDefinidos && base.Sensores.Sensor[0].Activado);
    EXPECT_TRUE(t->SensoresDefinidos && !t->Sensores.Sensor[0].Activado);
}

// The pipe's first sensor position: row "1", distance "0", every variable "No ", gain "1",
// time constant "0"; a position at 0.25 m with no "Yes" is dropped with its message.
TEST_F(DialogosResultadosPuntosTest, SensoresTuboUnaPosicion)
{
    TTubo* t = Tubo(100);
    const std::string aviso = LoadStr(5009) + "250" + LoadStr(5010);
    EXPECT_EQ(aviso, "The distance250mm has been deleted for not having selected sensors.");
    EsperarCaja(aviso);
    Manejar<TfrmDefinirSensoresTubo>([](TfrmDefinirSensoresTubo* d) {
        EXPECT_TRUE(d->gbVariables->isHidden());
        d->cmdAddDistanciaClick();
        EXPECT_EQ(d->sgDistancias->Cells(0, 1), "1");
        EXPECT_EQ(d->sgDistancias->Cells(1, 1), "0");
        for (int f = 1; f <= 16; ++f) {
            EXPECT_EQ(d->sgSensores->Cells(1, f), "No ");
            EXPECT_EQ(d->sgSensores->Cells(2, f), "1");
            EXPECT_EQ(d->sgSensores->Cells(3, f), "0");
        }
        d->sgDistancias->SeleccionarCelda(1, 1);
        d->sgDistancias->TerminarEdicion(1, 1, "250");
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirSensores(t, {}));
    EXPECT_TRUE(t->Sensores.empty());
}

// Several pipes: a gain typed for all positions is written at once into every pipe; Cancel
// puts every pipe's positions back byte for byte, and OK keeps them.
TEST_F(DialogosResultadosPuntosTest, SensoresVariosTubosCancelar)
{
    TTubo* a = Tubo(100);
    TTubo* b = Tubo(400);
    stSensoresTubo p{};
    for (stSensorTubo& s : p.Sensores)
        s.Ganancia = 1.0f;
    p.Distancia = 0.1f;
    a->Sensores = {p, p};
    p.Distancia = 0.2f;
    p.Sensores[0].Activado = true;
    b->Sensores = {p};
    const auto antesA = a->Sensores;
    const auto antesB = b->Sensores;
    auto igual = [](const std::vector<stSensoresTubo>& x, const std::vector<stSensoresTubo>& y) {
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(stSensoresTubo)) == 0;
    };
    for (bool aceptar : {false, true}) {
        Manejar<TfrmDefinirSensoresTubo>([&, aceptar](TfrmDefinirSensoresTubo* d) {
            EXPECT_FALSE(d->sgDistancias->isEnabled());
            EXPECT_FALSE(d->sgSensores->EsComun(1, 1));
            d->sgSensores->SeleccionarCelda(2, 3);
            d->sgSensores->TerminarEdicion(2, 3, "2.5");
            EXPECT_FLOAT_EQ(a->Sensores[1].Sensores[2].Ganancia, 2.5f);  // written at once
            EXPECT_FLOAT_EQ(b->Sensores[0].Sensores[2].Ganancia, 2.5f);
            aceptar ? d->cmdAceptarClick() : d->cmdCancelarClick();
        });
        EXPECT_EQ(DefinirSensores(a, {b}), aceptar);
        EXPECT_EQ(igual(a->Sensores, antesA), !aceptar);
        EXPECT_EQ(igual(b->Sensores, antesB), !aceptar);
    }
    EXPECT_TRUE(b->Sensores[0].Sensores[0].Activado);
    EXPECT_FALSE(a->Sensores[0].Sensores[0].Activado);
}

// Both point dialogs: caption, box labels in record order, and each box ticked on a new point
// keeps that point with exactly its own flag.
TEST_F(DialogosResultadosPuntosTest, PuntosCadaCajaSuBandera)
{
    using M = stResMediosTubo;
    using I = stResInstantTubo;
    const std::vector<std::pair<int, bool M::*>> medios = {
        {4103, &M::TempGas}, {4104, &M::Presion}, {4105, &M::Velocidad}, {4106, &M::Gasto},
        {4107, &M::TempParedInterna}, {4114, &M::TempParedIntermedia}, {4108, &M::TempParedExterna},
        {4109, &M::NITMedio}, {4117, &M::CoefTransmisionInterna}, {4118, &M::FraccionesMasicas}};
    const std::vector<std::pair<int, bool I::*>> instant = {
        {6004, &I::Presion}, {6005, &I::Velocidad}, {6003, &I::TempGas}, {6006, &I::Gasto},
        {6007, &I::VelocidadGasAdelante}, {6008, &I::VelocidadGasAtras}, {6009, &I::OndaPresionAdelante},
        {6010, &I::OndaPresionAtras}, {6011, &I::NIT}, {4107, &I::TempParedInterna},
        {4114, &I::TempParedIntermedia}, {4108, &I::TempParedExterna}, {4117, &I::CoefTransmisionInterna},
        {6020, &I::FraccionesMasicas}, {6021, &I::RelacionCalores}};
    auto recorrer = [this](auto dialogo, int titulo, const auto& cajas, auto lista, auto abrir) {
        using Dialogo = std::remove_pointer_t<decltype(dialogo)>;
        for (std::size_t k = 0; k < cajas.size(); ++k) {
            TTubo* t = Tubo(100 + 50 * static_cast<int>(k));
            t->NumId = 12;
            Manejar<Dialogo>([&](Dialogo* d) {
                EXPECT_EQ(FromQ(d->windowTitle()), JoinNumber(LoadStr(titulo), 12));
                ASSERT_EQ(d->Cajas.size(), cajas.size());
                for (std::size_t i = 0; i < cajas.size(); ++i)
                    EXPECT_EQ(FromQ(d->Cajas[i]->text()), LoadStr(cajas[i].first)) << i;
                d->cmdAddDistanciaClick();
                d->Cajas[k]->click();
                d->cmdAceptarClick();
            });
            EXPECT_TRUE(abrir(t));
            const auto& puntos = t->*lista;
            ASSERT_EQ(puntos.size(), 1u) << k;
            for (std::size_t i = 0; i < cajas.size(); ++i)
                EXPECT_EQ(puntos[0].*cajas[i].second, i == k) << "box " << k << " flag " << i;
        }
    };
    recorrer(static_cast<TfrmDefinirResMediosTubo*>(nullptr), 4100, medios, &TTubo::ResMedios,
             [](TTubo* t) { return DefinirResMedios(t, {}); });
    recorrer(static_cast<TfrmDefinirResInstantTubo*>(nullptr), 6000, instant, &TTubo::ResInstant,
             [](TTubo* t) { return DefinirResInstant(t, {}); });
}

// Every sensor dialog: caption, panel, row labels and notes; each row activated alone with the
// box checked writes its own variable only; the box checked with no variable is switched off
// (silently but for the engine).
TEST_F(DialogosResultadosPuntosTest, SensoresCadaFilaSuVariable)
{
    struct stCasoSensores {
        const char* Clase;
        std::function<TObjeto*()> Crear;
        std::function<bool(TObjeto*)> Abrir;
        int Titulo;
        bool ConNumero;
        bool Panel4220;
        std::vector<std::pair<int, int>> Filas;
        std::function<bool*(TObjeto*)> Solicitud;
        std::function<stSensor*(TObjeto*)> Bloque;
        bool Avisa;
    };
    const std::vector<stCasoSensores> casos = {
        {"TfrmDefinirSensoresNodoADeposito",
         [this] { return new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TNodoADeposito*>(o), {}); }, 22400, true, false,
         {{22402, 22403}}, [](TObjeto* o) { return &dynamic_cast<TNodoADeposito*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return &dynamic_cast<TNodoADeposito*>(o)->Sensores; }, false},
        {"TfrmDefinirSensoresMotor", [this] { return new TMotor4T(desk, 300, 200); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TMotor*>(o)); }, 4700, false, true,
         {{4702, 4706}, {4703, 4707}, {4704, 4708}},
         [](TObjeto* o) { return &dynamic_cast<TMotor*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return dynamic_cast<TMotor*>(o)->Sensores.data(); }, true},
        {"TfrmDefinirSensoresVenturi", [this] { return new TVenturi(desk, 300, 300); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TVenturi*>(o), {}); }, 4800, true, true,
         {{4802, 4808}, {4803, 4809}, {4804, 4810}, {4805, 4811}, {4806, 4812}, {4807, 4813}},
         [](TObjeto* o) { return &dynamic_cast<TVenturi*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return dynamic_cast<TVenturi*>(o)->Sensores.Sensor.data(); }, false},
        {"TfrmDefinirSensoresTurboGrupo", [this] { return new TTurboGrupo(desk, 300, 100); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TTurboGrupo*>(o), {}); }, 11100, false, true,
         {{11102, 11103}}, [](TObjeto* o) { return &dynamic_cast<TTurboGrupo*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return &dynamic_cast<TTurboGrupo*>(o)->SensorRegimen; }, false},
        {"TfrmDefinirSensoresTurbina", [this] { return new TTurbina(desk, nullptr, 600, 300, 0); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TTurbina*>(o), {}); }, 22200, true, false,
         {{22202, 22203}, {22204, 22205}}, [](TObjeto* o) { return &dynamic_cast<TTurbina*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return dynamic_cast<TTurbina*>(o)->Sensores.Sensor.data(); }, false},
        {"TfrmDefinirSensoresDepositoBase", [this] { return new TDepositoVolCte(desk, 200, 200); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TDepositoBase*>(o), {}); }, 5100, true, false,
         {{5102, 5103}, {5104, 5105}, {5106, 5118}, {5107, 5119}, {5108, 5120}, {5109, 5121}, {5110, 5122},
          {5111, 5123}, {5112, 5124}, {5113, 5125}, {5114, 5126}, {5115, 5127}, {5116, 5128}, {5117, 5129}},
         [](TObjeto* o) { return &dynamic_cast<TDepositoBase*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return dynamic_cast<TDepositoBase*>(o)->Sensores.Sensor.data(); }, false},
        {"TfrmDefinirSensoresCilindro", [this] { return new TCilindro4T(desk, nullptr, 400, 400); },
         [](TObjeto* o) { return DefinirSensores(dynamic_cast<TCilindro*>(o), {}); }, 4900, true, true,
         {{4902, 4904}, {4903, 4905}, {4906, 4908}, {4907, 4909}},
         [](TObjeto* o) { return &dynamic_cast<TCilindro*>(o)->SensoresDefinidos; },
         [](TObjeto* o) { return dynamic_cast<TCilindro*>(o)->Sensores.data(); }, false},
    };
    for (const stCasoSensores& c : casos) {
        SCOPED_TRACE(c.Clase);
        const int filas = static_cast<int>(c.Filas.size());
        for (int k = 0; k <= filas; ++k) {  // k == filas: no variable activated
            TObjeto* o = c.Crear();
            o->NumId = 6;
            if (auto* t = dynamic_cast<TTurbina*>(o))
                t->NumTurbina = 6;  // a turbine is named by its turbine number
            ui->OnDialog(c.Clase, [&](QDialog* d) {
                auto* f = static_cast<TfrmRejillaSensores*>(d);
                EXPECT_EQ(FromQ(f->windowTitle()), c.ConNumero ? JoinNumber(LoadStr(c.Titulo), 6) : LoadStr(c.Titulo));
                EXPECT_EQ(f->pnlVariables->text(), c.Panel4220 ? ToQ(LoadStr(4220)) : QString("VARIABLES DISPONIBLES"));
                EXPECT_EQ(f->sgDatos->RowCount(), filas + 1);
                for (int i = 0; i < filas; ++i) {
                    EXPECT_EQ(f->sgDatos->Cells(0, i + 1), LoadStr(c.Filas[i].first));
                    EXPECT_EQ(f->sgDatos->Nota(1, i + 1), LoadStr(c.Filas[i].second));
                }
                f->chkSensoresDefinidos->click();
                if (k < filas) {
                    f->sgDatos->SeleccionarCelda(1, k + 1);
                    f->sgDatos->ElegirEnLista(1, k + 1, 1);
                }
                f->cmdAceptarClick();
                return d->result();
            });
            if (k == filas && c.Avisa)
                EsperarCaja(LoadStr(4705));
            EXPECT_TRUE(c.Abrir(o));
            EXPECT_EQ(*c.Solicitud(o), k < filas);
            for (int i = 0; i < filas; ++i)
                EXPECT_EQ(c.Bloque(o)[i].Activado, i == k) << "row " << k << " variable " << i;
        }
    }
}

} // namespace
