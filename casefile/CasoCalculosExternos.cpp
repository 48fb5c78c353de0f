// Case file: the external-calculation block (XIV), which also adds the sensor lines of the
// sensors-order report, entry for entry with the file.
#include "casefile/BloquesCaso.h"
#include "casefile/PosicionesCaso.h"

#include <algorithm>

#include "model/Cilindro.h"
#include "model/DepositoBase.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::IntToStr;
using platform::LoadStr;

namespace bloquescaso {

namespace {

constexpr int kDefinidos = 6332;  // " defined:"

// One selected sensor variable of an element: its code, filter and report label.
struct stSenal {
    int Codigo;
    float Ganancia;
    float ConstanteTiempo;
    int Etiqueta;
};

// One entry of a sensor section: the element's identifier (pipes add the sensor's position),
// the report's header line for it, and its selected variables in ascending code.
struct stEntradaSensores {
    std::int32_t Id = 0;
    bool ConPosicion = false;
    float Posicion = 0;
    std::string Cabecera;
    std::vector<stSenal> Senales;
};

// The selected celdas of an element, with the report labels of its kind in code order.
template <class Slot, std::size_t N>
std::vector<stSenal> Senales(const Slot* celdas, const int (&etiquetas)[N])
{
    std::vector<stSenal> senales;
    for (std::size_t i = 0; i < N; ++i)
        if (celdas[i].Activado)
            senales.push_back({static_cast<int>(i), celdas[i].Ganancia, celdas[i].ConstanteTiempo, etiquetas[i]});
    return senales;
}

constexpr int kEtiquetasTubo[16] = {5003, 5004, 5005, 5006, 5015, 5016, 5017, 5018,
                                    5019, 5020, 5021, 5022, 5023, 5024, 5025, 5026};
constexpr int kEtiquetasDeposito[14] = {5102, 5104, 5106, 5107, 5108, 5109, 5110,
                                        5111, 5112, 5113, 5114, 5115, 5116, 5117};
constexpr int kEtiquetasCilindro[4] = {4902, 4903, 4906, 4907};
constexpr int kEtiquetasMotor[3] = {4702, 4703, 4704};
constexpr int kEtiquetasUnion[1] = {22402};
constexpr int kEtiquetasTurboGrupo[1] = {11102};
constexpr int kEtiquetasTurbina[2] = {22202, 22204};
constexpr int kEtiquetasVenturi[6] = {4802, 4803, 4804, 4805, 4806, 4807};

// The report shows a pipe sensor's position in millimetres with at most three decimals and a
// '.' as decimal separator, like the case file.
std::string Milimetros(float metros)
{
    std::string texto = platform::FormatFloat("0.###", static_cast<long double>(metros) * 1000);
    for (char& ch : texto)
        if (ch == platform::DecimalSeparator())
            ch = '.';
    return texto;
}

// The selected variables "n  c g t  c g t" and the report's labels for them.
void EscribirSenales(stContextoEscritura& c, const std::vector<stSenal>& senales)
{
    c.Printf("%d ", static_cast<int>(senales.size()));
    for (const stSenal& s : senales) {
        c.Printf(" %d %e %e", s.Codigo, D(s.Ganancia), D(s.ConstanteTiempo));
        c.InformeSensores.push_back(LoadStr(s.Etiqueta));
    }
    c.Escribir("\n");
    c.InformeSensores.emplace_back();
}

// A section: the total of selected variables and the entry count, the entries, an empty line.
void Seccion(stContextoEscritura& c, const std::vector<stEntradaSensores>& entradas)
{
    std::size_t total = 0;
    for (const auto& e : entradas)
        total += e.Senales.size();
    c.Printf("%d %d\n", static_cast<int>(total), static_cast<int>(entradas.size()));
    for (const auto& e : entradas) {
        c.Printf("%d ", e.Id);
        if (e.ConPosicion)
            c.Printf("%e ", D(e.Posicion));
        c.InformeSensores.push_back(e.Cabecera);
        EscribirSenales(c, e.Senales);
    }
    c.Escribir("\n");
}

std::vector<stEntradaSensores> EntradasTubos(const stRecogidaCaso& r)
{
    std::vector<stEntradaSensores> entradas;
    for (const TTubo* t : r.TubosCalcExterno)
        for (const stSensoresTubo& s : t->Sensores)
            entradas.push_back({t->NumId, true, s.Distancia,
                                LoadStr(6334) + IntToStr(t->NumId) + LoadStr(6335) + Milimetros(s.Distancia) +
                                    LoadStr(6336),
                                Senales(s.Sensores, kEtiquetasTubo)});
    return entradas;
}

// One entry per element whose sensors are on: the file's identifier, the report's header (its
// text, the number it shows, " defined:") and the selected variables of the element's slots.
template <class T, class Id, class Mostrado, class Celdas, std::size_t N>
std::vector<stEntradaSensores> Entradas(const std::vector<T*>& lista, Id id, int cabecera, Mostrado mostrado,
                                        Celdas celdas, const int (&etiquetas)[N])
{
    std::vector<stEntradaSensores> entradas;
    for (const T* e : lista)
        entradas.push_back({id(e), false, 0, LoadStr(cabecera) + IntToStr(mostrado(e)) + LoadStr(kDefinidos),
                            Senales(celdas(e), etiquetas)});
    return entradas;
}

std::int32_t Numero(const TObjeto* o) { return o->NumId; }

std::vector<stEntradaSensores> EntradasDepositos(const stRecogidaCaso& r)
{
    return Entradas(r.DepositosCalcExterno, Numero, 6333, Numero,
                    [](const TDepositoBase* d) { return d->Sensores.Sensor.data(); }, kEtiquetasDeposito);
}

// Turbo groups are named by their place in the turbo group block.
std::vector<stEntradaSensores> EntradasTurboGrupos(const stRecogidaCaso& r)
{
    auto posicion = [&](const TTurboGrupo* g) { return PosicionEntre<TTurboGrupo>(r.TurboGrupos, g); };
    return Entradas(r.TurboGruposCalcExterno, posicion, 6373, posicion,
                    [](const TTurboGrupo* g) { return &g->SensorRegimen; }, kEtiquetasTurboGrupo);
}

// Turbines are named by their own number in the file and by their element number in the report.
std::vector<stEntradaSensores> EntradasTurbinas(const stRecogidaCaso& r)
{
    return Entradas(r.TurbinasCalcExterno, [](const TTurbina* t) { return t->NumTurbina; }, 13447, Numero,
                    [](const TTurbina* t) { return t->Sensores.Sensor.data(); }, kEtiquetasTurbina);
}

std::vector<stEntradaSensores> EntradasCilindros(const stRecogidaCaso& r)
{
    return Entradas(r.CilindrosCalcExterno, Numero, 6331, Numero,
                    [](const TCilindro* ci) { return ci->Sensores.data(); }, kEtiquetasCilindro);
}

// Venturis are named by their place among the venturis of the plenums block in the file and by
// their element number in the report.
std::vector<stEntradaSensores> EntradasVenturis(const stRecogidaCaso& r)
{
    return Entradas(r.VenturisCalcExterno, [&](const TVenturi* v) { return PosicionEntre<TVenturi>(r.Depositos, v); },
                    6337, Numero, [](const TVenturi* v) { return v->Sensores.Sensor.data(); }, kEtiquetasVenturi);
}

std::vector<stEntradaSensores> EntradasUniones(const stRecogidaCaso& r)
{
    return Entradas(r.NodosADepositoCalcExterno, Numero, 13454, Numero,
                    [](const TUnionADepositoBase* u) { return &static_cast<const TNodoADeposito*>(u)->Sensores; },
                    kEtiquetasUnion);
}

// The engine's line has neither a count line nor an identifier.
void SeccionMotor(stContextoEscritura& c, const TMotor& motor)
{
    c.InformeSensores.push_back(LoadStr(6330));
    EscribirSenales(c, Senales(motor.Sensores.data(), kEtiquetasMotor));
}

// A path without its last extension; dots in folder names are not extensions.
std::string SinExtension(const std::string& path)
{
    const std::size_t punto = path.find_last_of('.');
    const std::size_t carpeta = path.find_last_of("/\\:");
    if (punto == std::string::npos || (carpeta != std::string::npos && punto < carpeta))
        return path;
    return path.substr(0, punto);
}

void SeccionesSensores(stContextoEscritura& c)
{
    const stRecogidaCaso& r = c.R;
    if (!r.Tubos.empty())
        Seccion(c, EntradasTubos(r));
    if (!r.Depositos.empty())
        Seccion(c, EntradasDepositos(r));
    if (!r.TurboGrupos.empty())
        Seccion(c, EntradasTurboGrupos(r));
    if (!r.Turbinas.empty())
        Seccion(c, EntradasTurbinas(r));
    if (r.Motor)
        Seccion(c, EntradasCilindros(r));
    if (!r.Venturis.empty())
        Seccion(c, EntradasVenturis(r));
    if (r.Motor)
        SeccionMotor(c, *r.Motor);
    if (!r.UnionesEntreDepositos.empty())
        Seccion(c, EntradasUniones(r));
}

} // namespace

void BloqueXIVCalculosExternos(stContextoEscritura& c)
{
    const TEjecucion* e = c.R.Ejecucion;
    const stCalcExternosEjecucion x = e ? e->CalcExternos : stCalcExternosEjecucion{};
    c.Printf("%d\n", x.PermitirCalcExternos);
    if (x.PermitirCalcExternos == 1) {
        c.InformeSensores.push_back(LoadStr(6345));
        c.Printf("%d %d %d %d %d %d %d\n", x.PermitirMatlab, x.ActuadorSistemaInyeccion, x.ActuadorMasaInyectada,
                 x.LeyLiberacionCalorExterna, x.ActuadorCoefsTransmisionCalor, x.ActuadorFraccionMasicaCierreEscape,
                 x.NumVariablesGrafica);
        if (x.PermitirMatlab == 1) {
            c.Printf("%e\n", D(x.PeriodoMuestreo));
            c.Linea(e->DirTrabajo);
            c.Linea(SinExtension(e->FicheroGenerador));
            c.Linea(SinExtension(e->FicheroMatlab));
            c.Escribir("\n");
        }
        SeccionesSensores(c);
    }
    c.Escribir("\n");
}

} // namespace bloquescaso
