// Case file: the version, run, atmosphere and engine blocks (0 to III).
#include <algorithm>

#include "casefile/BloquesCaso.h"
#include "model/Cilindro.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"

namespace bloquescaso {

namespace {

// Writes the opening blocks of the case file as plain text through the shared stContextoEscritura:
// the format version, the run settings, the initial composition and, when there is an engine, its
// full data. The values carry no names, so their order and the conditions that add or drop one are
// the format itself, and a change to either shifts all that follows. Mode values are written
// before the data they govern, as with the combustion model and the operating condition.
// BloqueIIIMotor sorts the cylinders once and uses that list for both the phasing line and the
// controller lists.
constexpr int kVersionFormato = 1102;

// Used by BloqueIIIMotor when the combustion model is 1, in place of the heat release laws. The
// pulse count comes before the pulses, so an engine without pulses gives a 0 and then the closing
// tag.
void LineaGrupoACT(stContextoEscritura& c, const TMotor& m)
{
    const stSistemaInyeccionMotor& s = m.SistemaInyeccion;
    c.Escribir("<DATOS_ACT>\n");
    c.Printf("%d %e %e %e %e %e %e %e %e %e %e %e\n", static_cast<int>(s.NumOrificios), D(s.DiametroTobera),
             D(s.CoefDescargaTobera), D(s.PresionInyeccion), D(s.A1), D(s.A2), D(s.B1), D(s.B2), D(s.C1),
             D(s.C2), D(s.D1), D(s.D2));
    c.Printf("%d\n", static_cast<int>(m.PulsosInyeccion.size()));
    for (const stDatosPulsoInyeccionMotor& p : m.PulsosInyeccion)
        c.Printf("%e %e %d %d\n", D(p.Angulo), D(p.FraccionMasa), c.NumeroControlPuerto(p.ControladorAngulo),
                 c.NumeroControlPuerto(p.ControladorMasa));
    c.Escribir("</DATOS_ACT>\n");
}

// Walks two parallel lists by index. DatosLeyesQuemadoTrans sets the number of entries, so laws
// stored beyond its length are not written.
void LineaLeyesLiberacion(stContextoEscritura& c, const TMotor& m)
{
    c.Escribir("<LEYES_LIBERACION_CALOR>\n");
    c.Printf("%d\n", static_cast<int>(m.DatosLeyesQuemadoTrans.size()));
    for (std::size_t i = 0; i < m.DatosLeyesQuemadoTrans.size(); ++i) {
        const stDatosLeyQuemadoTrans& punto = m.DatosLeyesQuemadoTrans[i];
        // An operating point without laws of its own falls back to this empty list and is written
        // with a count of 0. It is static so that the reference bound on the next line refers to a
        // lasting object, and no list is copied.
        static const std::vector<stLeyQuemado> kNinguna;
        const auto& leyes = i < m.LeyesQuemadoTrans.size() ? m.LeyesQuemadoTrans[i] : kNinguna;
        // Ids start at 1: index 0 is written as id='1'.
        c.Printf("<FQL id='%d'>\n", static_cast<int>(i + 1));
        c.Printf("%e %e %e\n", D(punto.Ma), D(punto.Mf), D(punto.Regimen));
        c.Printf("%d\n", static_cast<int>(leyes.size()));
        for (const stLeyQuemado& l : leyes)
            c.Printf("%e %e %e %e %e\n", D(l.m), D(l.C), D(l.Beta), D(l.IncrAlfa), D(l.Alfa0));
        c.Escribir("</FQL>\n");
    }
    c.Escribir("</LEYES_LIBERACION_CALOR>\n");
}

// Called just for operating condition 2. The K0 to K3 line before it is written by the caller in
// every condition.
void LineasVehiculo(stContextoEscritura& c, const stPerdidasVehiculoMotor& v)
{
    c.Printf("%e %e %e\n", D(v.MasaVehiculo), D(v.MasaTransmision), D(v.MasaRuedas));
    c.Printf("%e %e %e\n", D(v.InerciaMotor), D(v.InerciaTransmision), D(v.InerciaRuedas));
    c.Printf("%e %e %e\n", D(v.RelacionCaja), D(v.RendimientoCaja), D(v.RelacionTransmision));
    c.Printf("%e\n", D(v.RadioRueda));
    c.Printf("%e\n", D(v.AnguloCarretera));
    c.Printf("%e %e %e %e %e %e %e\n", D(v.A0), D(v.B0), D(v.C0), D(v.ExponenteN), D(v.CD), D(v.DensidadAire),
             D(v.AreaFrontal));
}

// The engine's cylinders in ascending number: the order of the phase angles and of the
// cylinders' controller links.
std::vector<TCilindro*> CilindrosPorNumero(const TMotor& m)
{
    std::vector<TCilindro*> cilindros = m.Cilindros();
    // Sorts a local copy, so the engine's own list keeps its order. Cylinders with equal numbers
    // stay in the order the engine gave them.
    std::stable_sort(cilindros.begin(), cilindros.end(),
                     [](const TCilindro* a, const TCilindro* b) { return a->NumId < b->NumId; });
    return cilindros;
}

// Writes a flag and then one of two lists on the same line: after 1 the cylinder numbers in firing
// order, as in "1 1 3 4 2", after 0 one phase angle per cylinder in the order of the list passed
// in.
void LineaFasado(stContextoEscritura& c, TMotor& m, const std::vector<TCilindro*>& cilindros)
{
    // With fewer than two cylinders there is nothing to phase, and not even a line break is
    // written.
    if (cilindros.size() < 2)
        return;
    c.Printf("%d ", m.DesfaseConstante ? 1 : 0);
    if (m.DesfaseConstante) {
        // Must come before the loop, which takes its bound and its lookups from the firing order
        // as this call leaves it.
        m.PurgarOrdenEncendido();
        // Positions that yield no cylinder are skipped, so the line can hold fewer numbers than
        // OrdenEncendido has entries.
        for (std::size_t i = 0; i < m.OrdenEncendido.size(); ++i)
            if (const TCilindro* cilindro = m.ObtenerCilindroOrdenEncendido(static_cast<std::int32_t>(i)))
                c.Printf("%d ", cilindro->NumId);
    } else {
        for (const TCilindro* cilindro : cilindros)
            c.Printf("%e ", D(cilindro->Desfase));
    }
    c.Escribir("\n");
}

} // namespace

void Bloque0Version(stContextoEscritura& c) { c.Printf("%d\n", kVersionFormato); }

// Needs a run object, since Ejecucion is dereferenced at once. The engine is optional.
void BloqueIEjecucion(stContextoEscritura& c)
{
    const TEjecucion& e = *c.R.Ejecucion;
    c.Printf("%d %e %e %e %e %d %d\n", e.Datos.Metodologia, D(e.Resultados.IntervaloMuestreo), D(e.Datos.Ciclos),
             D(e.Datos.PresionAmbiente), D(e.Datos.TemperaturaAmbiente), e.Datos.CalculoEspecies, e.Datos.TipoGamma);
    // The engine values end in a blank and not in a line break, so the fuel species written below
    // closes their line. A two-stroke engine with condition 0, EGR 0 and species 1 gives "1 1 0 0
    // 1". Without an engine the 0 stands on a line of its own.
    if (const TMotor* m = c.R.Motor) {
        c.Printf("%d %d %d %d ", 1, m->TipoObjeto == TMotor2T::kTipo ? 1 : 0, m->Datos.CondicionFuncionamiento,
                 m->Datos.CalculoEGR);
        // This value is present just when the condition before it is not 0, so that condition
        // tells how many values the line has.
        if (m->Datos.CondicionFuncionamiento != 0)
            c.Printf("%d ", m->Datos.CiclosSinInerciaTermica);
    } else {
        c.Printf("%d\n", 0);
    }
    c.Printf("%d\n", e.Datos.EspecieCombustible);
    if (c.ConCombustible())
        c.Printf("%d\n", e.Datos.SustanciaCombustible);
}

void BloqueIIAtmosfera(stContextoEscritura& c)
{
    c.Composicion(c.R.Ejecucion->CompInicial);
    c.Escribir("\n\n");
}

void BloqueIIIMotor(stContextoEscritura& c)
{
    TMotor* motor = c.R.Motor;
    if (!motor)
        return;
    TMotor& m = *motor;
    const stDatosMotor& d = m.Datos;
    // No line break follows the model. For model 1 the mixing constant completes the line; for
    // another model the cylinder count does, so model 0 with four cylinders gives "0 4".
    c.Printf("%d ", d.ModeloCombustion);
    if (d.ModeloCombustion == 1)
        c.Printf("%e\n", D(d.ConstanteMezcla));
    c.Printf("%d\n", m.ContarCilindros());
    c.Printf("%e %e %e %d\n", D(d.RegimenInicial), D(d.PresionCierreAdmision), D(d.MasaCierreAdmision),
             m.CompInicial.ImponerCompEnAE);
    c.Composicion(m.CompInicial.Composicion);
    c.Escribir("\n");
    c.Printf("%d\n", d.PresionCierreEscapeImpuesta);
    if (d.PresionCierreEscapeImpuesta == 1)
        c.Printf("%e\n", D(d.PresionCierreEscape));
    c.Printf("%d ", d.TipoMotor);
    // One position with two meanings: the fuel mass for engine type 0, the relative fuel-air ratio
    // for the others. The type written just before tells them apart.
    c.Printf("%e ", D(d.TipoMotor == 0 ? d.MasaCombustible : d.DosadoRelativo));
    c.Printf("%e %e %e %d\n", D(d.RendimientoCombustion), D(d.PoderCalorifico), D(d.DensidadCombustible),
             c.NumeroTubo(d.IdTuboRendVolumetrico));
    c.Printf("%e %e %e %e %e\n", D(d.TempPiston), D(d.TempCulata), D(d.TempCilindro), D(d.AreaPiston),
             D(d.AreaCulata));
    c.Printf("%e %e %e %e\n", D(d.EspesorPiston), D(d.ConductividadPiston), D(d.DensidadPiston),
             D(d.CalorEspecificoPiston));
    c.Printf("%e %e %e %e\n", D(d.EspesorCulata), D(d.ConductividadCulata), D(d.DensidadCulata),
             D(d.CalorEspecificoCulata));
    c.Printf("%e %e %e %e\n", D(d.EspesorCilindro), D(d.ConductividadCilindro), D(d.DensidadCilindro),
             D(d.CalorEspecificoCilindro));
    c.Printf("%e %e %e %e %d\n", D(d.CoefAjusteAdmision), D(d.CoefAjusteEscape), D(d.ParMaximaPotencia),
             D(d.TempAguaRefrigeracion), d.CalculoTempPared);
    c.Printf("%e %e %e\n", D(d.CW1), D(d.CW2), D(d.Xpe));
    c.Printf("%e %e %e %e %e %e %e %e %e %e %e %e %e %e %e %e\n", D(d.LongitudBiela), D(d.Carrera),
             D(d.Diametro), D(d.RelacionCompresion), D(d.DiametroBowl), D(d.AlturaBowl), D(d.DistanciaValvulas),
             D(d.SeccionBlowBy), D(d.CoefBlowBy), D(d.Excentricidad), D(d.DiametroBulon), D(d.AlturaPiston),
             D(d.MasaBiela), D(d.MasaPiston), D(d.ModuloElasticidad), D(d.CoefDeformacion));
    const stPerdidasVehiculoMotor& v = m.PerdidasVehiculo;
    c.Printf("%e %e %e %e\n", D(v.K0), D(v.K1), D(v.K2), D(v.K3));
    if (d.CondicionFuncionamiento == 2)
        LineasVehiculo(c, v);
    if (d.ModeloCombustion == 1)
        LineaGrupoACT(c, m);
    else
        LineaLeyesLiberacion(c, m);
    c.Escribir("\n");
    // Taken once so that phase angles and controller lists follow the same cylinder order.
    const std::vector<TCilindro*> cilindros = CilindrosPorNumero(m);
    LineaFasado(c, m, cilindros);
    // The engine's own controllers come first, then one list per cylinder.
    c.ListaControladores(m.ObtenerControladores());
    for (const TCilindro* cilindro : cilindros)
        c.ListaControladores(cilindro->ObtenerControladores());
}

} // namespace bloquescaso
