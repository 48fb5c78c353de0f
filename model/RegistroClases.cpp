/*
 * Gathers the start-up calls that fill the type-code table and the list of drop rules, which the
 * desk's tools and the project reader then draw on. The work of describing an element, with its
 * factory, its reader and its rules, stays in the functions called here. A new element kind has to
 * be reached from this list, otherwise its type code stays unknown to the table.
 */
#include "model/RegistroClases.h"

#include "model/CompresorTornillo.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/RegistroControles.h"
#include "model/RegistroTurbo.h"
#include "model/RegistroVolumenes.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "model/Valvula.h"

#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "model/NodoCalcExterno.h"
#include "model/UnionDireccional.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"

void RegistrarClasesModelo()
{
    RegistrarReglasNodoBase();
    RegistrarReglasUnionADeposito();
    RegistrarNodosSimples();
    RegistrarNodosPulsoPresion();
    RegistrarNodosPerdidaPresion();
    RegistrarNodosHibridos();
    RegistrarExtremosInyeccion();
    RegistrarEntradasPresionEstatica();
    RegistrarCompresoresTornillo();
    RegistrarTubos();
    RegistrarEjecucion();
    RegistrarVolumenes();
    RegistrarValvulas();
    RegistrarMotores();
    RegistrarControles();

    RegistrarLaminas();
    RegistrarDiscosRotativos();
    RegistrarLumbreras();
    RegistrarValvulasSwirl();
    RegistrarValvulasEGR();
    // Waste-gate and throttle valves, external-calculation nodes, venturis, directional unions.
    RegistrarValvulasWasteGate();
    RegistrarValvulasMariposa();
    RegistrarNodosCalcExterno();
    RegistrarVenturis();
    RegistrarUnionesDireccionales();
    // Coming last does not put the turbo rules last: RegistrarReglaArrastre sorts by number, so
    // rules 4, 5 and 6 still precede a rule 10 registered earlier. Call order decides only between
    // rules with equal numbers.
    RegistrarTurbo();
}
