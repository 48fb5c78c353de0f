// Case file: the plenums block (VI).
#include "casefile/BloquesCaso.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/UnionDireccional.h"
#include "model/Venturi.h"

namespace bloquescaso {

namespace {

double D(float v) { return static_cast<double>(v); }

// The composition and the state of every constant-volume kind.
void EstadoVolumenConstante(stContextoEscritura& c, const TDepositoVolCteBase& d)
{
    c.Composicion(d.CompInicial);
    c.Printf("%e %e %e\n", D(d.Datos.Volumen), D(d.Datos.PresionInicial), D(d.Datos.TempInicial));
}

void VolumenConstante(stContextoEscritura& c, const TDepositoVolCteBase& d, int p)
{
    c.Printf("<DEPOSITO id='%d' type='Volumen constante'>\n", p);
    c.Printf("%d\n", 0);
    EstadoVolumenConstante(c, d);
}

std::int32_t Numero(const TObjeto* o) { return o ? o->NumId : 0; }

// A venturi is named by its place among the venturis of this block.
void Venturi(stContextoEscritura& c, const TVenturi& v, int p, int numero)
{
    c.Printf("<DEPOSITO id='%d' type='Venturi %d'>\n", p, numero);
    c.Printf("%d\n%d\n", 4, numero);
    EstadoVolumenConstante(c, v);
    c.Printf("%d %d %d %d %e %e %e\n", v.NumId, Numero(v.ObtenerUnionEntrada()), Numero(v.ObtenerUnionSalida()),
             Numero(v.ObtenerUnionLateral()), D(v.Datos.RelacionSecciones), D(v.Datos.RendimientoEvolucion),
             D(v.Datos.PerdidaCalor));
}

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
    if (d.ControlRegimen == 0)
        c.Printf("%e\n", D(d.Regimen));
    else if (d.ControlRegimen == 1 && c.R.Motor)
        c.Printf("%e\n", D(d.RelacionRegimen));
}

} // namespace

// Turbines (case codes 2 and 3: own number, map and links; counted on the second count line)
// join with their class; until then the gathering holds no turbine.
void BloqueVIDepositos(stContextoEscritura& c)
{
    const int turbinas = 0;
    c.Printf("%d\n%d\n%d\n%d\n", static_cast<int>(c.R.Depositos.size()), turbinas,
             static_cast<int>(c.R.Venturis.size()), static_cast<int>(c.R.UnionesDireccionales.size()));
    int p = 0, venturis = 0;
    for (const TDepositoBase* d : c.R.Depositos) {
        ++p;
        if (d->TipoObjeto == TDepositoVolVariable::kTipo)
            VolumenVariable(c, static_cast<const TDepositoVolVariable&>(*d), p);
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
