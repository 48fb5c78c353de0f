/*
 * Routes the data edit of a connection by its dynamic type. Buscar compares the typeid of the
 * clicked object with the rows of one table, and the matching row carries the Abrir instance for
 * that class, which casts the pointers and calls the typed DefinirDatos of its dialog.
 * TieneDialogoDatos does the same lookup without opening anything, so the two answers agree. The
 * match is exact: a class derived from a listed one needs a row of its own.
 */
#include "dialogs/data/DefinirDatosUnion.h"

#include <typeinfo>

#include "dialogs/data/FrmDefinirDatosDiscoRotativo.h"
#include "dialogs/data/FrmDefinirDatosLamina.h"
#include "dialogs/data/FrmDefinirDatosLumbrera.h"
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"
#include "dialogs/data/FrmDefinirDatosNodoCalcExterno.h"
#include "dialogs/data/FrmDefinirDatosUnionTurbina.h"
#include "dialogs/data/FrmDefinirDatosValvula.h"
#include "dialogs/data/FrmDefinirDatosValvulaEGR.h"
#include "dialogs/data/FrmDefinirDatosValvulaMariposa.h"
#include "dialogs/data/FrmDefinirDatosValvulaSwirl.h"
#include "dialogs/data/FrmDefinirDatosValvulaWasteGate.h"
#include "model/Desk.h"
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

namespace {

using Abridor = bool (*)(TUnionADepositoBase*, const std::vector<TUnionADepositoBase*>&, QWidget*);

struct stDialogoUnion {
    const std::type_info& Clase;
    Abridor Abrir;
};

// The class's own opener on the clicked connection and the others of exactly its class; when
// accepted, a new data-type id for each of them.
template <class T>
bool Abrir(TUnionADepositoBase* unionDeposito, const std::vector<TUnionADepositoBase*>& otras, QWidget* padre)
{
    std::vector<T*> deSuClase;
    deSuClase.reserve(otras.size());
    // The clicked connection is passed on separately, so it is dropped here if otras holds it too;
    // the typeid test is what makes the static_cast valid.
    for (TUnionADepositoBase* o : otras)
        if (o && o != unionDeposito && typeid(*o) == typeid(T))
            deSuClase.push_back(static_cast<T*>(o));
    // The vector of T* cannot convert to the base vector, so this resolves to the dialog's own
    // overload and not back to the public function.
    if (!DefinirDatos(static_cast<T*>(unionDeposito), deSuClase, padre))
        return false;
    // One call per connection: a clicked one with two others takes three ids, and a cancelled
    // dialog takes none.
    unionDeposito->IdTipo = unionDeposito->Desk->ObtenerNuevoIdTipo();
    for (T* o : deSuClase)
        o->IdTipo = o->Desk->ObtenerNuevoIdTipo();
    return true;
}

template <class T>
stDialogoUnion Fila()
{
    return {typeid(T), Abrir<T>};
}

const std::vector<stDialogoUnion>& Dialogos()
{
    // Built on the first call and unchanged afterwards, so the row pointers Buscar returns stay
    // valid.
    static const std::vector<stDialogoUnion> dialogos = {
        Fila<TNodoADeposito>(),    Fila<TValvula>(),       Fila<TValvulaEGR>(),    Fila<TNodoCalcExterno>(),
        Fila<TValvulaSwirl>(),     Fila<TValvulaWasteGate>(), Fila<TRotorTurbina>(), Fila<TEstatorTurbina>(),
        Fila<TLamina>(),           Fila<TDiscoRotativo>(),    Fila<TLumbrera>(),    Fila<TValvulaMariposa>(),
    };
    return dialogos;
}

const stDialogoUnion* Buscar(const TUnionADepositoBase* unionDeposito)
{
    // typeid of a dereferenced null pointer would throw std::bad_typeid.
    if (!unionDeposito)
        return nullptr;
    for (const stDialogoUnion& d : Dialogos())
        if (d.Clase == typeid(*unionDeposito))
            return &d;
    return nullptr;
}

} // namespace

bool TieneDialogoDatos(const TUnionADepositoBase* unionDeposito) { return Buscar(unionDeposito) != nullptr; }

bool DefinirDatos(TUnionADepositoBase* unionDeposito, const std::vector<TUnionADepositoBase*>& otras, QWidget* padre)
{
    const stDialogoUnion* dialogo = Buscar(unionDeposito);
    return dialogo && dialogo->Abrir(unionDeposito, otras, padre);
}
