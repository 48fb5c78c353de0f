// Case file: the turbo group, sensors and controllers blocks (IX, S, C).
#include "casefile/BloquesCaso.h"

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
        c.Printf("%d %d %d %e\n", 1, v, tubo->NumId, static_cast<double>(s.PosicionSensor));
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
            c.Printf("%e %e\n", static_cast<double>(f.x), static_cast<double>(f.y));
    }
    c.Printf("%e %d\n", static_cast<double>(t.Periodo), t.ModoInterpolacion);
    c.Printf("%d\n", SensorQueAlimenta(c, t.ObtenerPuertoEntrada()));
    c.Escribir("</TABLA1D>\n");
}

void Decisor(stContextoEscritura& c, const TDecisor& d, int p)
{
    c.Printf("<DECISOR id='%d'>\n", p);
    c.Printf("%d\n", 3);
    c.Printf("%e\n", static_cast<double>(d.Objetivo));
    for (const TPuerto* entrada : {d.ObtenerPuertoEntrada6(), d.ObtenerPuertoEntrada7(), d.ObtenerPuertoEntrada2()})
        c.Printf("%d\n", ControlQueAlimenta(c, entrada));
    c.Printf("%d\n", SensorQueAlimenta(c, d.ObtenerPuertoEntradaSensor()));
    c.Escribir("</DECISOR>\n");
}

} // namespace

void BloqueIXTurboGrupo(stContextoEscritura&)
{
    // To come with the turbo group, compressor and turbine kinds: the count, then per group
    // its speed data, compressor and turbine numbers, controller links and turbine number.
}

void BloqueSSensores(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.Sensores.size()));
    int p = 0;
    for (const TSensor* s : c.R.Sensores) {
        c.Printf("<SENSOR id='%d'>\n", ++p);
        UbicacionSensor(c, *s);
        c.Printf("%e %e\n", static_cast<double>(s->ConstanteTiempo), static_cast<double>(s->Ganancia));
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
