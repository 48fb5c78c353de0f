// Case file: the plenums block (VI).
#include "casefile/BloquesCaso.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"

namespace bloquescaso {

namespace {

double D(float v) { return static_cast<double>(v); }

void VolumenConstante(stContextoEscritura& c, const TDepositoVolCteBase& d, int p)
{
    c.Printf("<DEPOSITO id='%d' type='Volumen constante'>\n", p);
    c.Printf("%d\n", 0);
    c.Composicion(d.CompInicial);
    c.Printf("%e %e %e\n", D(d.Datos.Volumen), D(d.Datos.PresionInicial), D(d.Datos.TempInicial));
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

// Turbines (case codes 2 and 3, own number, map and links), venturis (4) and directional unions
// (5) are constant-volume plenums with entries of their own, and have counts of their own on
// the second to fourth count lines: they join with their classes. Until then the gathering
// holds plain constant-volume and variable-volume plenums only.
void BloqueVIDepositos(stContextoEscritura& c)
{
    const int turbinas = 0, venturis = 0, unionesDireccionales = 0;
    c.Printf("%d\n%d\n%d\n%d\n", static_cast<int>(c.R.Depositos.size()), turbinas, venturis, unionesDireccionales);
    int p = 0;
    for (const TDepositoBase* d : c.R.Depositos) {
        ++p;
        if (d->TipoObjeto == TDepositoVolVariable::kTipo)
            VolumenVariable(c, static_cast<const TDepositoVolVariable&>(*d), p);
        else
            VolumenConstante(c, static_cast<const TDepositoVolCteBase&>(*d), p);
        c.Escribir("</DEPOSITO>\n");
    }
}

} // namespace bloquescaso
