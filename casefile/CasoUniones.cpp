// Case file: the valves and connections block (V). One entry per data-type identifier, the
// first connection met with it; the nodes block refers to the entries by position.
#include <iterator>

#include "casefile/BloquesCaso.h"
#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/NodoADeposito.h"
#include "model/NodoCalcExterno.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaSwirl.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace bloquescaso {

namespace {

// Code 0 and its values go on an unfinished line: each piece ends in a space, so the close tag
// that BloqueVValvulasUniones appends lands on that same line.
void NodoADeposito(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const stDatosNodoADeposito& d = static_cast<const TNodoADeposito&>(u).Datos;
    // One number carries both the coefficient and the kinetic energy recovery flag: 0.5 is written
    // as 1.5 when the flag is set and as 0.5 when it is not.
    const float entrada = d.RecuperacionEnergiaCinetica ? d.CoefDescargaTuboDeposito + 1.0f : d.CoefDescargaTuboDeposito;
    c.Printf("%d %e %e %d ", 0, D(entrada), D(d.CoefDescargaDepositoTubo), d.DiametroReferenciaActivo ? 1 : 0);
    // The flag just written tells how many values follow: the diameter is there after a 1 and
    // absent after a 0.
    if (d.DiametroReferenciaActivo)
        c.Printf("%e ", D(d.DiametroReferencia));
}

// The speed of a valve or disc turned by itself, or its ratio to the engine's when the engine
// turns it and there is an engine.
template <class Datos>
void LineasVelocidad(stContextoEscritura& c, const Datos& d)
{
    c.Printf("%d\n", d.ControlVelocidad);
    if (d.ControlVelocidad == 0)
        c.Printf("%e\n", D(d.Velocidad));
    else if (d.ControlVelocidad == 1 && c.R.Motor)
        c.Printf("%e\n", D(d.RelacionVelocidad));
}

void ValvulaLeva(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const auto& v = static_cast<const TValvula&>(u);
    const stDatosValvula& d = v.Datos;
    // Code 1. The number of lifts stands in this line, ahead of the list it measures, because
    // ListaValores writes no count of its own.
    c.Printf("%d %e %d %e %e %e\n", 1, D(d.Diametro), static_cast<int>(v.Levantamientos.size()), D(d.PasoAngulo),
             D(d.AnguloApertura), D(d.DiametroReferencia));
    c.Printf("%e\n", D(v.CoefTorbellinoMedioEscrito()));
    c.ListaValores(v.Levantamientos);
    // One count serves the three lists below, since each takes one field from every row of
    // CoefFlujo; with 12 rows, each list is a line of ten values and a line of two.
    c.Printf("%d %e\n", static_cast<int>(v.CoefFlujo.size()), D(d.IntervaloLevantamiento));
    c.ListaValores(v.CoefFlujo, [](const stCoefFlujoValvula& f) { return f.CoefFlujoEntrada; });
    c.ListaValores(v.CoefFlujo, [](const stCoefFlujoValvula& f) { return f.CoefFlujoSalida; });
    c.ListaValores(v.CoefFlujo, [](const stCoefFlujoValvula& f) { return f.CoefTorbellino; });
    LineasVelocidad(c, d);
    c.ListaControladores(v.ObtenerControladores());
}

void Lamina(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const auto& l = static_cast<const TLamina&>(u);
    const stDatosLamina& d = l.Datos;
    // This line stays open until the Printf that ends in a line break: model 1 adds four values to
    // it, model 2 adds eight, and another model none.
    c.Printf("%d %d %e %d ", 2, d.TipoModelo, D(d.DiametroReferencia), d.DireccionApertura);
    if (d.TipoModelo == 1)
        c.Printf("%e %e %e %e ", D(d.MasaAparente), D(d.CoefAmortiguamiento), D(d.Rigidez), D(d.AreaLongitudinal));
    else if (d.TipoModelo == 2)
        c.Printf("%e %e %e %e %e %d %e %e ", D(d.DensidadPetalo), D(d.CoefAmortiguamiento), D(d.ModuloYoungPetalo),
                 D(d.AnchoPetalo), D(d.EspesorPetalo), d.NumeroPetalos, D(d.LongitudPetalo),
                 D(d.LongitudSalidaReal));
    c.Printf("%d %d ", static_cast<int>(l.CdEntrantes.size()), static_cast<int>(l.CdSalientes.size()));
    c.Printf("%e %e %e\n", D(d.IncrementoX), D(d.MultiplicadorCdEntrada), D(d.MultiplicadorCdSalida));
    c.ListaValores(l.CdEntrantes);
    c.ListaValores(l.CdSalientes);
}

// A discharge table of rows {x, inlet, outlet}, written column by column.
template <class Fila, class Primera>
void TablaDescarga(stContextoEscritura& c, const std::vector<Fila>& filas, Primera primera)
{
    // Each column has filas.size() values, a count the caller has to write beforehand.
    c.ListaValores(filas, primera);
    c.ListaValores(filas, [](const Fila& f) { return f.CdEntrada; });
    c.ListaValores(filas, [](const Fila& f) { return f.CdSalida; });
}

void DiscoRotativo(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const auto& r = static_cast<const TDiscoRotativo&>(u);
    c.Printf("%d %e %d\n", 3, D(r.Datos.DiametroReferencia), static_cast<int>(r.CoefDescarga.size()));
    TablaDescarga(c, r.CoefDescarga, [](const stCoefDescargaDiscoRotativo& f) { return f.Angulo; });
    LineasVelocidad(c, r.Datos);
}

void Lumbrera(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const auto& l = static_cast<const TLumbrera&>(u);
    const stDatosLumbrera& d = l.Datos;
    c.Printf("%d %e %e %e %e %e %e %d\n", 4, D(d.Altura), D(d.Anchura), D(d.RadioSuperior), D(d.RadioInferior),
             D(d.PosicionPMI), D(d.DiametroReferencia), static_cast<int>(l.CoefDescarga.size()));
    TablaDescarga(c, l.CoefDescarga, [](const stCoefDescargaLumbrera& f) { return f.Apertura; });
}

// Swirl and EGR valves share code 5 and are told apart by the subcode, 1 and 0. The array
// parameter fixes the length: a braced list of seven values does not compile, but a shorter one is
// filled up with zeros.
void SeisValores(stContextoEscritura& c, int subcodigo, const float (&v)[6])
{
    c.Printf("%d %d %e %e %e %e %e %e\n", 5, subcodigo, D(v[0]), D(v[1]), D(v[2]), D(v[3]), D(v[4]), D(v[5]));
}

void ValvulaSwirl(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const stDatosValvulaSwirl& d = static_cast<const TValvulaSwirl&>(u).Datos;
    // The values count by position: CdAbierta comes last here, after Reservado, while the EGR
    // valve has the two the other way round.
    SeisValores(c, 1, {d.CombustibleMaximoCierre, d.CombustibleMaximoCierreCopia, d.CombustibleMinimoApertura,
                       d.CombustibleMinimoAperturaCopia, d.Reservado, d.CdAbierta});
}

void ValvulaEGR(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const stDatosValvulaEGR& d = static_cast<const TValvulaEGR&>(u).Datos;
    SeisValores(c, 0, {d.AnguloFinal1, d.AnguloInicial1, d.AnguloFinal2, d.AnguloInicial2, d.CdAbierta, d.Reservado});
}

// The control intake duct must be a pipe of the desk (6324).
void WasteGate(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const stDatosValvulaWasteGate& d = static_cast<const TValvulaWasteGate&>(u).Datos;
    // Id 0 is taken as no duct without a search, and NumeroTubo gives -1 for an id no pipe has, so
    // one test for zero or less catches both.
    const std::int32_t tubo = d.IdTuboControl != 0 ? c.NumeroTubo(d.IdTuboControl) : 0;
    if (tubo <= 0)
        throw platform::Exception(platform::LoadStr(6324));
    c.Printf("%d %d %e %e %e %e %e %e %e %e %e %e %e %d\n", 6, tubo, D(d.DistanciaExtremoIzquierdo),
             D(d.PresionControl), D(d.CoefC1), D(d.CoefC2), D(d.MasaPartesMoviles), D(d.AmortiguamientoMuelle),
             D(d.ConstanteMuelle), D(d.PrecargaMuelle), D(d.AreaDiafragma), D(d.AreaPlato), D(d.Diametro),
             d.TipoActuacion);
}

void NodoCalcExterno(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const stDatosNodoCalcExterno& d = static_cast<const TNodoCalcExterno&>(u).Datos;
    c.Printf("%d %e %e %e \n", 9, D(d.CoefDescargaEntrada), D(d.CoefDescargaSalida), D(d.CoefTorbellino));
}

void ValvulaMariposa(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    const auto& v = static_cast<const TValvulaMariposa&>(u);
    // Unlike the cam valve's lists, this table goes row by row, with the row count ahead.
    c.Printf("%d %d %e\n", 10, static_cast<int>(v.Levantamientos.size()), D(v.DiametroReferencia));
    for (const stLevantamientoValvulaMariposa& f : v.Levantamientos)
        c.Printf("%e %e %e\n", D(f.Levantamiento), D(f.CdEntrada), D(f.CdSalida));
    c.Printf("%e\n", D(v.LevantamientoInicial));
    c.ListaControladores(v.ObtenerControladores());
}

// A turbine's stator (7) or rotor (8).
template <int Codigo>
void UnionTurbina(stContextoEscritura& c, const TUnionADepositoBase& u)
{
    // Stator and rotor are both read as TUnionTurbina; the code is a template argument so that
    // each instance keeps the plain signature stEntrada::Datos needs.
    const stDatosUnionTurbina& d = static_cast<const TUnionTurbina&>(u).Datos;
    c.Printf("%d %e %e %e\n", Codigo, D(d.CdEntrada), D(d.CdSalida), D(d.DiametroReferencia));
}

// One connection kind and how to write it. Datos receives the base class and casts it down with
// static_cast, unchecked, so Tipo has to be the type code of the very class that the function
// casts to, or of one derived from it.
struct stEntrada {
    std::int16_t Tipo;  // the connection's type code
    const char* Clase;  // the type text of the entry's open line
    void (*Datos)(stContextoEscritura&, const TUnionADepositoBase&);
    const char* Cola;   // the empty lines after the close tag
};

// The order of the rows does not reach the file: lookup is by Tipo, and the first row with a given
// code wins. A new connection kind needs a row here as well as its function.
constexpr stEntrada kEntradas[] = {
    {TNodoADeposito::kTipo, "Nodo a deposito", NodoADeposito, "\n\n"},
    {TValvula::kTipo, "Valvula leva", ValvulaLeva, "\n\n"},
    {TLamina::kTipo, "Lamina", Lamina, "\n\n"},
    {TDiscoRotativo::kTipo, "Disco rotativo", DiscoRotativo, "\n\n"},
    {TLumbrera::kTipo, "Lumbrera", Lumbrera, "\n\n"},
    {TValvulaSwirl::kTipo, "Valvula swirl", ValvulaSwirl, "\n"},
    {TValvulaEGR::kTipo, "Valvula EGR", ValvulaEGR, "\n"},
    {TValvulaWasteGate::kTipo, "Valvula waste-gate", WasteGate, "\n"},
    {TEstatorTurbina::kTipo, "Estator turbina", UnionTurbina<7>, ""},
    {TRotorTurbina::kTipo, "Rotor turbina", UnionTurbina<8>, ""},
    {TNodoCalcExterno::kTipo, "Nodo calculo externo", NodoCalcExterno, ""},
    {TValvulaMariposa::kTipo, "Valvula mariposa", ValvulaMariposa, "\n"},
};

const stEntrada& EntradaDe(std::int16_t tipo)
{
    for (const stEntrada& e : kEntradas)
        if (e.Tipo == tipo)
            return e;
    // There is no default entry: a type without a row stops the writing with message 6325 instead
    // of leaving a gap that would shift the positions the nodes block relies on.
    throw platform::Exception(platform::LoadStr(6325));
}

} // namespace

// Relies on UnionesDistintas already holding one connection per data-type identifier: nothing is
// filtered here, so the count and the entries agree, and ids run from 1 in that order.
void BloqueVValvulasUniones(stContextoEscritura& c)
{
    c.Printf("%d\n", static_cast<int>(c.R.UnionesDistintas.size()));
    int p = 0;
    for (const TUnionADepositoBase* u : c.R.UnionesDistintas) {
        const stEntrada& e = EntradaDe(u->TipoObjeto);
        c.Printf("<VALVULA id='%d' type='%s'>\n", ++p, e.Clase);
        e.Datos(c, *u);
        c.Escribir("</VALVULA>\n");
        c.Escribir(e.Cola);
    }
}

} // namespace bloquescaso
