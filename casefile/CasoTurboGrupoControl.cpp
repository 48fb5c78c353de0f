// Case file: the turbo group, sensors and controllers blocks (IX, S, C).
#include "casefile/BloquesCaso.h"

#include "model/Compresor.h"
#include "model/ControlQuarix.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoBase.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"

namespace bloquescaso {

namespace {

// What feeds an input port: the measured element of a sensor's input, another block's output
// port otherwise; nullptr when the port is not wired.
TObjeto* Fuente(const TPuerto* puerto)
{
    const auto* entrada = dynamic_cast<const TPuertoEntrada*>(puerto);
    return entrada ? entrada->PuertoSalida : nullptr;
}

// The number of the sensor whose output feeds the port, 0 when none does.
std::int32_t SensorQueAlimenta(const stContextoEscritura& c, const TPuerto* puerto)
{
    const auto* salida = dynamic_cast<const TPuerto*>(Fuente(puerto));
    return salida ? c.NumeroSensor(salida->Propietario) : 0;
}

// The number of the controller, 1-D table or decisor whose output feeds the port, 0 when none.
std::int32_t ControlQueAlimenta(const stContextoEscritura& c, const TPuerto* puerto)
{
    return c.NumeroControlPuerto(Fuente(puerto));
}

// The location line of a sensor: what it measures and, for a pipe or a plenum, which one.
// An input wired to nothing the solver knows is written as not wired, so the block keeps its
// line count.
void UbicacionSensor(stContextoEscritura& c, const TSensor& s)
{
    const int v = static_cast<std::int8_t>(s.TipoSensor) - 1;
    TObjeto* medido = Fuente(s.ObtenerPuertoEntrada());
    if (dynamic_cast<TEjecucion*>(medido))
        c.Printf("%d %d\n", 0, v);
    else if (auto* tubo = dynamic_cast<TTubo*>(medido))
        c.Printf("%d %d %d %e\n", 1, v, tubo->NumId, D(s.PosicionSensor));
    else if (auto* deposito = dynamic_cast<TDepositoBase*>(medido))
        c.Printf("%d %d %d\n", 2, v, deposito->NumId);
    else if (dynamic_cast<TMotor*>(medido))
        c.Printf("%d %d\n", 3, v);
    else
        c.Printf("%d\n", -1);
}

void Controlador(stContextoEscritura& c, const TControlador& pid, int p)
{
    c.Printf("<CONTROLADOR id='%d'>\n", p);
    c.Printf("%d\n", 1);
    const auto& d = pid.DatosPID;
    for (std::size_t i = 0; i < d.size(); ++i) {
        c.Real(d[i]);
        c.Escribir(i == 4 || i == 9 || i == 13 ? "\n" : " ");
    }
    c.Printf("%d\n", ControlQueAlimenta(c, pid.ObtenerPuertoEntradaControlador()));
    c.Printf("%d\n", SensorQueAlimenta(c, pid.ObtenerPuertoEntradaSensor()));
    c.Escribir("</CONTROLADOR>\n");
}

void Tabla(stContextoEscritura& c, const TTabla1D& t, int p)
{
    c.Printf("<TABLA1D id='%d'>\n", p);
    c.Printf("%d\n", 2);
    c.Printf("%d\n", t.LeerDeFichero);
    if (t.LeerDeFichero != 0) {
        c.Linea(t.Fichero);
    } else {
        c.Printf("%d\n", static_cast<int>(t.Filas.size()));
        for (const stFilaTabla1D& f : t.Filas)
            c.Printf("%e %e\n", D(f.x), D(f.y));
    }
    c.Printf("%e %d\n", D(t.Periodo), t.ModoInterpolacion);
    c.Printf("%d\n", SensorQueAlimenta(c, t.ObtenerPuertoEntrada()));
    c.Escribir("</TABLA1D>\n");
}

void Decisor(stContextoEscritura& c, const TDecisor& d, int p)
{
    c.Printf("<DECISOR id='%d'>\n", p);
    c.Printf("%d\n", 3);
    c.Printf("%e\n", D(d.Objetivo));
    for (const TPuerto* entrada : {d.ObtenerPuertoEntrada6(), d.ObtenerPuertoEntrada7(), d.ObtenerPuertoEntrada2()})
        c.Printf("%d\n", ControlQueAlimenta(c, entrada));
    c.Printf("%d\n", SensorQueAlimenta(c, d.ObtenerPuertoEntradaSensor()));
    c.Escribir("</DECISOR>\n");
}

} // namespace

void BloqueIXTurboGrupo(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.TurboGrupos.size()));
    int p = 0;
    for (const TTurboGrupo* g : c.R.TurboGrupos) {
        const TCompresor* compresor = g->ObtenerCompresor();
        const TTurbina* turbina = g->ObtenerTurbina();
        c.Printf("<TURBOGRUPO id='%d'>\n", ++p);
        c.Printf("%e %d ", D(g->RegimenInicial), g->TipoCalculoRegimen);
        if (g->TipoCalculoRegimen == 0)
            c.Printf("%e ", D(g->MomentoInercia));
        // The check refuses a group without its compressor or turbine; should one be missing
        // all the same, the group declares none rather than a number that names nothing.
        c.Printf("%d %d ", compresor ? 1 : 0, compresor ? compresor->NumCompresor : 0);
        c.Printf("%d %d ", turbina ? 1 : 0, turbina ? turbina->NumTurbina : 0);
        c.ListaControladores(g->ObtenerControladores());
        c.Printf("%d ", turbina ? turbina->NumId : 0);
        c.Escribir("</TURBOGRUPO>\n\n");
    }
}

void BloqueSSensores(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.Sensores.size()));
    int p = 0;
    for (const TSensor* s : c.R.Sensores) {
        c.Printf("<SENSOR id='%d'>\n", ++p);
        UbicacionSensor(c, *s);
        c.Printf("%e %e\n", D(s->ConstanteTiempo), D(s->Ganancia));
        c.Escribir("</SENSOR>\n");
    }
}

void BloqueCControladores(stContextoEscritura& c)
{
    const auto& r = c.R;
    c.Printf("%d\n", static_cast<int>(r.Controladores.size() + r.Tablas1D.size() + r.Decisores.size()));
    int p = 0;
    for (const TControlador* pid : r.Controladores)
        Controlador(c, *pid, ++p);
    p = 0;
    for (const TTabla1D* t : r.Tablas1D)
        Tabla(c, *t, ++p);
    p = 0;
    for (const TDecisor* d : r.Decisores)
        Decisor(c, *d, ++p);
}

} // namespace bloquescaso
