// Step of the check on the control blocks and the gas compositions: every sensor senses a
// variable its element can deliver and is wired; controllers, 1-D tables and switches whose
// sensor input is not wired are named; a 1-D table that reads its rows from a file names
// one; every initial composition adds up to 1.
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

// Tests the node's composition when it is of kind T; a failing one leaves its message in fallo.
template <class T>
bool ComposicionDe(TClasesComposicion& clases, const TNodoBase* n, bool detalladas, bool combustible, int mensaje,
                   int& fallo)
{
    const auto* nodo = clases.Como<T>(n);
    if (nodo && !nodo->ComprobarFraccionMasica(detalladas, combustible))
        fallo = mensaje;
    return nodo != nullptr;
}

// The message of the node's kind when its composition does not add up to 1; 0 when it does or
// when the kind carries none.
int FalloComposicionNodo(TClasesComposicion& clases, const TNodoBase* n, bool detalladas, bool combustible)
{
    int fallo = 0;
    ComposicionDe<TNodoExtremoInyeccion>(clases, n, detalladas, combustible, 13478, fallo) ||
        ComposicionDe<TNodoPulsoPresion>(clases, n, detalladas, combustible, 13479, fallo) ||
        ComposicionDe<TNodoSimple>(clases, n, detalladas, combustible, 13481, fallo) ||
        ComposicionDe<TEntradaPresionEstatica>(clases, n, detalladas, combustible, 13482, fallo);
    return fallo;
}

} // namespace

void TValidacionCaso::SensoresControlesYFracciones()
{
    for (const TSensor* s : r_.Sensores) {
        if (const TObjeto* medido = Enlace(s->ObtenerPuertoEntrada())) {
            if (!VariableAdmitida(medido, s->TipoSensor))
                Error(Junto(M(13461), s->NumSensor));
        } else {
            Error(Junto(M(13466), s->NumSensor, M(13467)));
        }
    }
    for (const TControlador* c : r_.Controladores)
        if (!Enlace(c->ObtenerPuertoEntradaSensor()))
            Aviso(Junto(M(13468), c->NumControlador, M(13469)));
    for (const TTabla1D* t : r_.Tablas1D) {
        if (!Enlace(t->ObtenerPuertoEntrada()))
            Aviso(Junto(M(13470), t->NumTabla, M(13471)));
        // The solver would look for a file without a name.
        if (t->LeerDeFichero == 1 && t->Fichero.empty())
            Error(Junto(M(13470), t->NumTabla, M(13486)));
    }
    for (const TDecisor* d : r_.Decisores)
        if (!Enlace(d->ObtenerPuertoEntradaSensor()))
            Aviso(Junto(M(13472), d->NumDecisor, M(13473)));
    if (r_.Ejecucion)
        Composiciones();
}

void TValidacionCaso::Composiciones()
{
    const bool detalladas = r_.Ejecucion->EsCalculoEspecies();
    const bool combustible = r_.Ejecucion->EsEspecieCombustible();
    if (r_.Motor && !r_.Motor->ComprobarFraccionMasica(detalladas, combustible))
        Error(M(13474));
    for (const TCompresorTornillo* c : r_.CompresoresTornillo)
        if (!c->ComprobarFraccionMasica(detalladas, combustible))
            Error(Junto(M(13475), c->NumId));
    for (const TDepositoBase* d : r_.Depositos)
        if (const auto* c = dynamic_cast<const TDepositoVolCteBase*>(d))
            if (!c->ComprobarFraccionMasica(detalladas, combustible))
                Error(Junto(M(13476), c->NumId));
    for (const TDepositoBase* d : r_.Depositos)
        if (const auto* v = dynamic_cast<const TDepositoVolVariable*>(d))
            if (!v->ComprobarFraccionMasica(detalladas, combustible))
                Error(Junto(M(13477), v->NumId));
    TClasesComposicion clases;
    for (const TNodoBase* n : r_.Nodos)
        if (const int mensaje = FalloComposicionNodo(clases, n, detalladas, combustible))
            Error(Junto(M(mensaje), n->NumId));
    for (const TTubo* t : r_.Tubos)
        if (!t->ComprobarFraccionMasica(detalladas, combustible))
            Error(Junto(M(13480), t->NumId));
}
