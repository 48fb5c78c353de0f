// Step of the check on the control blocks and the gas compositions: every sensor senses a
// variable its element can deliver and is wired; controllers, 1-D tables and switches whose
// sensor input is not wired are named; a 1-D table that reads its rows from a file names
// one; every initial composition, the atmosphere of the run settings too, adds up to 1.
#include <initializer_list>

#include "casefile/ClasesElemento.h"
#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Motor.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"

using namespace textosvalidacion;

namespace {

// What feeds an input port, or nullptr.
const TObjeto* Enlace(const TPuerto* puerto)
{
    const auto* entrada = dynamic_cast<const TPuertoEntrada*>(puerto);
    return entrada ? entrada->PuertoSalida : nullptr;
}

bool Admite(std::initializer_list<int> valores, int variable)
{
    for (int v : valores)
        if (v == variable)
            return true;
    return false;
}

// Whether the element can deliver the sensed variable (1 time, 2 pressure, 3 temperature,
// 4 mass flow, 5 fuel, 6 speed; 0 is never admitted). A sensor on a cylinder is admitted
// like one on any volume.
bool VariableAdmitida(const TObjeto* elemento, int variable)
{
    if (dynamic_cast<const TEjecucion*>(elemento))
        return Admite({1}, variable);
    if (dynamic_cast<const TTubo*>(elemento))
        return Admite({2, 3, 4}, variable);
    if (dynamic_cast<const TDepositoBase*>(elemento))
        return Admite({2, 3}, variable);
    if (dynamic_cast<const TMotor*>(elemento))
        return Admite({5, 6}, variable);
    return variable != 0;
}

using TClasesComposicion = TClasesElemento<TNodoExtremoInyeccion, TNodoPulsoPresion, TNodoSimple, TEntradaPresionEstatica>;

// Tests the node's composition when it is of kind T; a failing one sets fallo.
template <class T>
bool ComposicionDe(TClasesComposicion& clases, const TNodoBase* n, bool detalladas, bool combustible, bool& fallo)
{
    const auto* nodo = clases.Como<T>(n);
    if (nodo && !nodo->ComprobarFraccionMasica(detalladas, combustible))
        fallo = true;
    return nodo != nullptr;
}

// Whether the node is of a kind with a composition that does not add up to 1.
bool FallaComposicionNodo(TClasesComposicion& clases, const TNodoBase* n, bool detalladas, bool combustible)
{
    bool fallo = false;
    ComposicionDe<TNodoExtremoInyeccion>(clases, n, detalladas, combustible, fallo) ||
        ComposicionDe<TNodoPulsoPresion>(clases, n, detalladas, combustible, fallo) ||
        ComposicionDe<TNodoSimple>(clases, n, detalladas, combustible, fallo) ||
        ComposicionDe<TEntradaPresionEstatica>(clases, n, detalladas, combustible, fallo);
    return fallo;
}

} // namespace

void TValidacionCaso::SensoresControlesYFracciones()
{
    for (TSensor* s : r_.Sensores) {
        if (const TObjeto* medido = Enlace(s->ObtenerPuertoEntrada())) {
            // A variable of the sensor's list its element cannot deliver; one outside the list
            // the values step names.
            if (s->TipoSensor <= TSensor::kUltimaVariable && !VariableAdmitida(medido, s->TipoSensor))
                ErrorDe(*s, M(30862));
        } else {
            ErrorDe(*s, M(13467));
        }
    }
    for (TControlador* c : r_.Controladores)
        if (!Enlace(c->ObtenerPuertoEntradaSensor()))
            AvisoDe(*c, M(13469));
    for (TTabla1D* t : r_.Tablas1D) {
        if (!Enlace(t->ObtenerPuertoEntrada()))
            AvisoDe(*t, M(13471));
        // The solver would look for a file without a name.
        if (t->LeerDeFichero == 1 && t->Fichero.empty())
            ErrorDe(*t, M(13486));
    }
    for (TDecisor* d : r_.Decisores)
        if (!Enlace(d->ObtenerPuertoEntradaSensor()))
            AvisoDe(*d, M(13473));
    if (r_.Ejecucion)
        Composiciones();
}

void TValidacionCaso::Composiciones()
{
    const bool detalladas = r_.Ejecucion->EsCalculoEspecies();
    const bool combustible = r_.Ejecucion->EsEspecieCombustible();
    const std::string falta = M(30863);
    // The atmosphere, which the run settings give the case file first.
    if (!ComprobarFraccionMasica(r_.Ejecucion->CompInicial, detalladas, combustible))
        ErrorDe(*r_.Ejecucion, falta);
    if (r_.Motor && !r_.Motor->ComprobarFraccionMasica(detalladas, combustible))
        ErrorDe(*r_.Motor, falta);
    for (TCompresorTornillo* c : r_.CompresoresTornillo)
        if (!c->ComprobarFraccionMasica(detalladas, combustible))
            ErrorDe(*c, falta);
    for (TDepositoBase* d : r_.Depositos)
        if (const auto* c = dynamic_cast<const TDepositoVolCteBase*>(d))
            if (!c->ComprobarFraccionMasica(detalladas, combustible))
                ErrorDe(*d, falta);
    for (TDepositoBase* d : r_.Depositos)
        if (const auto* v = dynamic_cast<const TDepositoVolVariable*>(d))
            if (!v->ComprobarFraccionMasica(detalladas, combustible))
                ErrorDe(*d, falta);
    TClasesComposicion clases;
    for (TNodoBase* n : r_.Nodos)
        if (FallaComposicionNodo(clases, n, detalladas, combustible))
            ErrorDe(*n, falta);
    for (TTubo* t : r_.Tubos)
        if (!t->ComprobarFraccionMasica(detalladas, combustible))
            ErrorDe(*t, falta);
}
