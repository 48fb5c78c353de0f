// Case file: the pipes block (IV).
#include "casefile/BloquesCaso.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/Tubo.h"

namespace bloquescaso {

namespace {

// Types 3 and 4 are ports and 1 and 2 are pipes with an outer wall; any other value is neither,
// and LineasPared then writes no layers for it.
bool EsPuerto(std::int8_t tipoConducto) { return tipoConducto == 3 || tipoConducto == 4; }
bool EsConducto(std::int8_t tipoConducto) { return tipoConducto == 1 || tipoConducto == 2; }

// The method decides how many numbers precede the Courant number. Method 0 with submodel 1 and
// variant 2 writes "0 1 2 " first; method 1 writes its one parameter, and other values add
// nothing.
void LineaMetodo(stContextoEscritura& c, const stModeloCalculoTubos& m)
{
    c.Printf("%d ", m.Metodo);
    if (m.Metodo == 0) {
        c.Printf("%d ", m.SubModelo);
        if (m.SubModelo == 1)
            c.Printf("%d ", m.VarianteFCT);
    } else if (m.Metodo == 1) {
        c.Printf("%e ", D(m.ParametroCESE));
    }
    c.Printf("%e\n", D(m.NumeroCourant));
}

void LineaGeometria(stContextoEscritura& c, const TTubo& t)
{
    // Only the first inlet diameter is written, as each section then adds its length and outlet
    // diameter. Two sections make five numbers.
    c.Printf("%e ", D(t.DatosGenerales.DiametroEntrada));
    for (const stTramoTubo& tramo : t.Tramos)
        c.Printf("%e %e ", D(tramo.Longitud), D(tramo.DiametroSalida));
    c.Escribir("\n");
}

// The wall lines: the port flag, the outer wall of a pipe, the cylinder head's wall of a port
// that takes it from the engine, or the pipe's own layers.
void LineasPared(stContextoEscritura& c, const TTubo& t)
{
    const stGFDatosTubo& g = t.DatosGenerales;
    // Comes before the early return, so a port has this line even when CalculoTempPared is 2.
    if (EsPuerto(g.TipoConducto))
        c.Printf("%d\n", g.DatosDeCulata ? 1 : 0);
    if (g.CalculoTempPared == 2)
        return;
    if (EsConducto(g.TipoConducto)) {
        // The line stays open because type 1 appends the water temperature to it.
        c.Printf("%e %e %d", D(g.CoefConveccionExterna), D(g.EmisividadExterna), g.TipoRefrigerante);
        if (g.TipoRefrigerante == 1)
            c.Printf(" %e", D(g.TempAguaRefrigeracion));
        c.Escribir("\n");
    }
    if (EsPuerto(g.TipoConducto) && g.DatosDeCulata) {
        if (const TMotor* m = c.R.Motor) {
            c.Printf("%d\n", 1);
            // The head is written as a single layer in the same eight columns as a pipe's own
            // layers, with zero for both emissivities.
            c.Printf("%d %d %e %e %e %e %e %e\n", 1, 0, D(m->Datos.DensidadCulata), D(m->Datos.CalorEspecificoCulata),
                     D(m->Datos.ConductividadCulata), D(m->Datos.EspesorCulata), 0.0, 0.0);
        }
        // Keeps the port's own layers out of the file when the head supplies the wall.
        return;
    }
    if (!EsConducto(g.TipoConducto) && !EsPuerto(g.TipoConducto))
        return;
    c.Printf("%d\n", static_cast<int>(t.Capas.size()));
    for (const stCapaTubo& k : t.Capas)
        c.Printf("%d %d %e %e %e %e %e %e\n", k.Principal, k.Fluida, D(k.Densidad), D(k.CalorEspecifico),
                 D(k.Conductividad), D(k.Espesor), D(k.EmisividadInterna), D(k.EmisividadExterna));
}

} // namespace

void BloqueIVTubos(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.Tubos.size()));
    int p = 0;
    for (const TTubo* tubo : c.R.Tubos) {
        const TTubo& t = *tubo;
        const stGFDatosTubo& g = t.DatosGenerales;
        c.Printf("<TUBO id='%d'>\n", ++p);
        // An end without a node is written as 0. Nodes are named by NumId, whereas the pipe's tag
        // carries its place in the list, counted from 1. The section count here tells how many
        // pairs LineaGeometria writes.
        c.Printf("%d %d %d %d %e %e %e %e %e \n %d %e %e \n", t.NodoIzquierdo ? t.NodoIzquierdo->NumId : 0,
                 t.NodoDerecho ? t.NodoDerecho->NumId : 0, static_cast<int>(t.Tramos.size()),
                 g.NumConductosIntercooler, D(g.Rugosidad), D(g.TempInicialPared), D(g.TempInicialGas),
                 D(g.PresionInicial), D(g.VelocidadInicial), g.TipoConducto, D(g.CoefTransmisionCalor),
                 D(g.CoefFriccion));
        c.Composicion(t.CompInicial);
        // CalculoTempPared must precede the wall lines, since its value decides which of them
        // follow.
        c.Printf("%e %d\n", D(g.MallaEspacial), g.CalculoTempPared);
        LineaMetodo(c, t.ModeloCalculo);
        LineaGeometria(c, t);
        LineasPared(c, t);
        c.Escribir("</TUBO>\n\n");
    }
}

} // namespace bloquescaso
