#pragma once
// A network of about 5,000 elements that the case check passes: an engine with nine
// cylinders, each with an intake valve and its pipe, then repeated cells of a chain of pipes
// through unions and a pressure loss, a sensor on a pipe read by a controller, and (in the
// first 99 cells, as many plenums as a case may hold) a plenum with a cam valve and a plain
// connection and their pipes; and a turbo group whose turbine has a stator and a rotor with
// their pipes and whose compressor feeds a pipe at the map's pressure. Every element is numbered, so the check walks every step
// without stopping short and the case writer writes every block; what new elements leave empty
// and their dialogs show red at 0 is filled in.
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionADepositoBase.h"
#include "model/Valvula.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "tests/support/FilasLimitadasPrueba.h"
#include "tests/support/MapaCompresorPrueba.h"

namespace benchred {

using U = TUnionADepositoBase;

struct RedValidable {
    TfrmPrincipal* principal;
    TfrmDesk* desk;
    std::int32_t tubos = 0, nodos = 0, depositos = 0;

    TNodoBase* Numerado(TNodoBase* n)
    {
        n->NumId = ++nodos;
        return n;
    }
    TTubo* Tubo(TNodoBase* a, TNodoBase* b)
    {
        auto* t = new TTubo(desk, 0, 0, a, b);
        t->NumId = ++tubos;
        t->Tramos = {{0.5f, 0.04f}};
        t->DatosGenerales.DiametroEntrada = 0.04f;
        t->DatosGenerales.MallaEspacial = 0.01f;
        t->DatosGenerales.TipoConducto = 1;
        t->DatosGenerales.CalculoTempPared = 2;
        return t;
    }
    void Motor()
    {
        auto* m = new TMotor4T(desk, 1500, 40);
        m->Datos.ParMaximaPotencia = 300;
        for (int i = 0; i < 9; ++i) {
            auto* c = new TCilindro4T(desk, m, 0, 0);
            c->NumId = i + 1;
            TNodoBase* v = Numerado(c->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionAdmision));
            TTubo* t = Tubo(v, Numerado(new TNodoSimple(desk, c->Left() + 150, c->Top() + 20, 12)));
            if (i == 0)
                m->AsignarTuboRendVolumetrico(t->IdTubo);
        }
    }
    // The compressor's surge ratio is 1 over its whole map, so its pipe's 1 bar matches it; each
    // speed line is measured and has an efficiency point, as the engine needs.
    void TurboGrupo()
    {
        auto* g = new TTurboGrupo(desk, 1500, 500);
        g->RegimenInicial = 1500;
        g->MomentoInercia = 1e-4f;
        auto* t = new TTurbina(desk, g, 0, 0, 0);
        t->NumId = ++depositos;
        t->NumTurbina = 1;
        for (std::int16_t tipo : {34, 35}) {
            TUnionADepositoBase* u = t->CrearUnionADeposito(tipo, tipo == 34 ? U::kLadoIzquierdo : U::kLadoDerecho,
                                                            U::kUbicacionDeposito);
            Tubo(Numerado(u), Numerado(new TNodoSimple(desk, t->Left() + 200, t->Top() + 30 * tipo - 1000, 10)));
        }
        auto* c = new TCompresor(desk, 0, 0, g);
        c->NumCompresor = 1;
        testsupport::MapaDosLineas(*c->Mapa, 1, 1);
        for (const auto& linea : c->Mapa->Curvas) {
            for (stPtoMapaCompresor& p : linea->Puntos)
                p.RelCompresion = 1.2f;
            linea->PuntosRendimiento = {{0.1f, 0.7f}};
        }
        Tubo(Numerado(c), Numerado(new TNodoSimple(desk, c->Left() + 200, c->Top(), 10)));
    }
    void Celda(int x, int y)
    {
        TNodoBase* a = Numerado(new TNodoSimple(desk, x, y, 10));
        for (int i = 1; i < 6; ++i) {
            TNodoBase* b = i == 5   ? Numerado(new TNodoSimple(desk, x + 40 * i, y, 16))
                           : i == 3 ? Numerado(new TNodoPerdidaPresion(desk, x + 40 * i, y, 17))
                                    : Numerado(new TNodoSimple(desk, x + 40 * i, y, 0));
            TTubo* t = Tubo(a, b);
            if (i == 1) {
                auto* s = new TSensor(desk, x + 250, y);
                s->TipoSensor = 2;
                static_cast<TPuertoEntrada*>(s->ObtenerPuertoEntrada())->AsignarPuertoSalida(t);
                auto* pid = new TControlador(desk, x + 250, y + 80);
                static_cast<TPuertoEntrada*>(pid->ObtenerPuertoEntradaSensor())->AsignarPuertoSalida(s->ObtenerPuertoSalida());
            }
            a = b;
        }
        if (depositos == 99)  // the most a case may hold
            return;
        auto* deposito = new TDepositoVolCte(desk, x + 60, y + 90);
        deposito->NumId = ++depositos;
        for (std::int16_t tipo : {20, 3}) {
            TUnionADepositoBase* u = deposito->CrearUnionADeposito(tipo, U::kLadoDerecho, U::kUbicacionDeposito);
            if (auto* v = dynamic_cast<TValvula*>(u))
                v->Datos.Diametro = 0.04f;
            Tubo(Numerado(u), Numerado(new TNodoSimple(desk, x + 160, y + 90 + 30 * tipo, 10)));
        }
    }

    RedValidable()
    {
        principal = new TfrmPrincipal;
        desk = new TfrmDesk(principal);
        principal->MostrarDesk(desk);
        desk->BuscarObjetosPorTipo<TEjecucion>().at(0)->Resultados.IntervaloMuestreo = 1;
        desk->BuscarObjetosPorTipo<TEjecucion>().at(0)->Datos.PresionAmbiente = 1;
        Motor();
        TurboGrupo();
        const int columnas = (desk->RangoHorizontal() - 400) / 320;
        for (int i = 0; desk->Objetos().size() < 5000; ++i)
            Celda(20 + 320 * (i % columnas), 400 + 200 * ((i / columnas) % 20));
        testsupport::LlenarCeros(*desk);
    }
    ~RedValidable() { delete principal; }
};

} // namespace benchred
