// Case file: the plenums block (VI).
#include <algorithm>

#include "casefile/BloquesCaso.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Turbina.h"
#include "model/UnionDireccional.h"
#include "model/Venturi.h"

namespace bloquescaso {

namespace {

// The composition and the state of every constant-volume kind.
void EstadoVolumenConstante(stContextoEscritura& c, const TDepositoVolCteBase& d)
{
    // Each caller writes its header and case code first, and the data of its own kind after this
    // state.
    c.Composicion(d.CompInicial);
    c.Printf("%e %e %e\n", D(d.Datos.Volumen), D(d.Datos.PresionInicial), D(d.Datos.TempInicial));
}

// The plain kind, case code 0. It has no data beyond the common state, and its header carries no
// number of its own.
void VolumenConstante(stContextoEscritura& c, const TDepositoVolCteBase& d, int p)
{
    c.Printf("<DEPOSITO id='%d' type='Volumen constante'>\n", p);
    c.Printf("%d\n", 0);
    EstadoVolumenConstante(c, d);
}

// A connection that is not there becomes 0, which keeps the number of values on the line fixed.
std::int32_t Numero(const TObjeto* o) { return o ? o->NumId : 0; }

// A venturi is named by its place among the venturis of this block.
void Venturi(stContextoEscritura& c, const TVenturi& v, int p, int numero)
{
    c.Printf("<DEPOSITO id='%d' type='Venturi %d'>\n", p, numero);
    c.Printf("%d\n%d\n", 4, numero);
    EstadoVolumenConstante(c, v);
    // The element number comes first and differs in sense from the place written above: the first
    // venturi of the block may well be element 12.
    c.Printf("%d %d %d %d %e %e %e\n", v.NumId, Numero(v.ObtenerUnionEntrada()), Numero(v.ObtenerUnionSalida()),
             Numero(v.ObtenerUnionLateral()), D(v.Datos.RelacionSecciones), D(v.Datos.RendimientoEvolucion),
             D(v.Datos.PerdidaCalor));
}

// The map's curves, each with its points ordered by speed, then expansion ratio (the map
// itself is left as it is).
void MapaTurbina(stContextoEscritura& c, const TMapaTurbina& mapa)
{
    c.Printf("%d\n", mapa.ContarCurvas());
    for (const auto& curva : mapa.Curvas) {
        std::vector<stPtoLinRendTurbina> puntos = curva->Puntos;
        // Speeds are compared exactly and the ratio decides just between equal ones: (1000, 1.5)
        // comes before (1000, 2.0), and both before (1200, 1.2). Points equal in both keep their
        // stored order.
        std::stable_sort(puntos.begin(), puntos.end(), [](const stPtoLinRendTurbina& a, const stPtoLinRendTurbina& b) {
            return a.Regimen != b.Regimen ? a.Regimen < b.Regimen : a.RelExpansion < b.RelExpansion;
        });
        c.Printf("%d %d %e\n", static_cast<int>(puntos.size()), curva->PosicionRack, D(curva->Angulo));
        for (const stPtoLinRendTurbina& q : puntos)
            c.Printf("%e %e %e %e\n", D(q.Regimen), D(q.RelExpansion), D(q.Gasto), D(q.Rendimiento));
    }
}

// Case code 3 for a twin-entry turbine (two stators or more), 2 otherwise.
void Turbina(stContextoEscritura& c, const TTurbina& t, int p)
{
    const stGFDatosTurbina& d = t.Datos;
    c.Printf("<DEPOSITO id='%d' type='Turbina %d'>\n", p, t.NumTurbina);
    c.Printf("%d\n%d\n", t.ContarEstatores() >= 2 ? 3 : 2, t.NumTurbina);
    EstadoVolumenConstante(c, t);
    c.Printf("%d\n", t.Tipo);
    c.Printf("%e\n", D(d.DiametroRodete));
    // Types 0 and 2 add data here; another type goes straight on to the final coefficient.
    if (t.Tipo == 0) {
        c.Printf("%d\n", d.ModoRendimiento);
        if (d.ModoRendimiento == 1)
            c.Printf("%e %e %e\n", D(t.RendFijo.RelacionCinematicaRendMax), D(t.RendFijo.RelacionCinematicaMax),
                     D(t.RendFijo.RendimientoMax));
    } else if (t.Tipo == 2) {
        c.Printf("%e %e %e %e\n", D(d.DiametroSalida), D(d.DiametroTuerca), D(d.DiametroEntrada), D(d.AnguloCritico));
        // Type 2 needs a map, as the pointer is dereferenced without a test.
        MapaTurbina(c, *t.Mapa);
        // The rack is set either by controllers or by a fixed start value: with none counted, a 0
        // and the initial rack position take the place of the list.
        if (c.ContarControladores(t.ObtenerControladores()) > 0)
            c.ListaControladores(t.ObtenerControladores());
        else
            c.Printf("%d %e\n", 0, D(d.PosicionRackInicial));
    }
    // Just the first coefficient is written, and 0 when there is none, so the line is present for
    // each turbine.
    c.Printf("%e\n", D(t.CoefsAjusteRend.empty() ? 0.0f : t.CoefsAjusteRend.front()));
}

// Case code 5. Unlike venturis and turbines, it gets no number line after the code; its element
// number opens the data line instead.
void UnionDireccional(stContextoEscritura& c, const TUnionDireccional& u, int p)
{
    const stGFDatosUnionDireccional& d = u.Datos;
    c.Printf("<DEPOSITO id='%d' type='Union direccional %d'>\n", p, u.NumId);
    c.Printf("%d\n", 5);
    EstadoVolumenConstante(c, u);
    c.Printf("%d %d %d %d %e %e %e %e %e %e\n", u.NumId, Numero(u.ObtenerUnionEntrada1()),
             Numero(u.ObtenerUnionEntrada2()), Numero(u.ObtenerUnionSalida()), D(d.CdSalidaMaximo1),
             D(d.VelocidadCorte1), D(d.VelocidadFin1), D(d.CdSalidaMaximo2), D(d.VelocidadCorte2),
             D(d.VelocidadFin2));
}

// Does not share the constant-volume state, because here the cylinder geometry is written and not
// a volume.
void VolumenVariable(stContextoEscritura& c, const TDepositoVolVariable& v, int p)
{
    const stDatosDepositoVolVariable& d = v.Datos;
    c.Printf("<DEPOSITO id='%d' type='Volumen variable'>\n", p);
    c.Printf("%d\n", 1);
    c.Composicion(v.CompInicial);
    c.Printf("%e %e\n", D(d.PresionInicial), D(d.TempInicial));
    c.Printf("%e %e %e %e %e %e\n", D(d.LongitudBiela), D(d.Carrera), D(d.Diametro), D(d.RelacionCompresion),
             D(d.Desfase), D(d.Descentramiento));
    c.Printf("%d\n", d.ControlRegimen);
    // Mode 0 carries its own speed. Mode 1 carries a ratio, written just when the case has an
    // engine. In other cases the mode stands alone.
    if (d.ControlRegimen == 0)
        c.Printf("%e\n", D(d.Regimen));
    else if (d.ControlRegimen == 1 && c.R.Motor)
        c.Printf("%e\n", D(d.RelacionRegimen));
}

} // namespace

void BloqueVIDepositos(stContextoEscritura& c)
{
    c.Printf("%d\n%d\n%d\n%d\n", static_cast<int>(c.R.Depositos.size()), static_cast<int>(c.R.Turbinas.size()),
             static_cast<int>(c.R.Venturis.size()), static_cast<int>(c.R.UnionesDireccionales.size()));
    // Two counters: p numbers each plenum, venturis just the venturis. For the order plain,
    // venturi, turbine, venturi, the ids are 1 to 4 and the venturis are 1 and 2.
    int p = 0, venturis = 0;
    for (const TDepositoBase* d : c.R.Depositos) {
        ++p;
        // The type code must match the class exactly, because the casts are unchecked. A kind
        // without a branch of its own ends in the last one and is treated as a constant volume, so
        // a new kind needs its test before that.
        if (d->TipoObjeto == TDepositoVolVariable::kTipo)
            VolumenVariable(c, static_cast<const TDepositoVolVariable&>(*d), p);
        else if (d->TipoObjeto == TTurbina::kTipo)
            Turbina(c, static_cast<const TTurbina&>(*d), p);
        else if (d->TipoObjeto == TVenturi::kTipo)
            Venturi(c, static_cast<const TVenturi&>(*d), p, ++venturis);
        else if (d->TipoObjeto == TUnionDireccional::kTipo)
            UnionDireccional(c, static_cast<const TUnionDireccional&>(*d), p);
        else
            VolumenConstante(c, static_cast<const TDepositoVolCteBase&>(*d), p);
        c.Escribir("</DEPOSITO>\n");
    }
}

} // namespace bloquescaso
