// The rows of the desk's pop-up menus. Entries whose command needs a dialog this program does
// not have yet carry no command: they show, disabled, until that dialog exists.
#include "shell/MenusDesk.h"

#include "shell/FrmDesk.h"

namespace {
using R = TReglaEntrada;
using D = TfrmDesk;

// Describes the desk's pop-up menus as plain data: each record holds a menu's identifier, its
// name, an opening handler that may be null, and its rows. The rows form a flat list in which
// position matters, since a submenu's entries follow its own row and carry a flag saying so. Small
// helpers set the flags, Construir lists the records, and TablaMenusDesk builds them once and
// hands out the same table from then on. Commands are pointers to TfrmDesk members, so building
// the table runs none of them and needs no desk; whoever reads it supplies the desk.
constexpr OrdenDesk kNinguna = nullptr;

// Makes a row at the menu's first level. Such a row also ends the submenu above it: in
// mnuNodoBase, mnuDefinirVariablesEstParametricoNodoBase follows the S rows of mnuNodoCompresor
// and is back at the first level. The rule is Siempre unless the row names another. The command
// has no default, so a row without one has to say kNinguna openly. To connect such an entry later,
// replace kNinguna with the TfrmDesk member that does the work.
stEntradaMenu E(const char* nombre, int titulo, OrdenDesk orden, R regla = R::Siempre)
{
    // The fields are filled by position: name, title number, the flag for belonging to the submenu
    // above, the flag for being a submenu, command and rule. The two flags sit side by side and
    // have the same type, so swapping them still compiles and would turn an entry of a submenu
    // into a submenu of its own. Going through the helpers keeps that order in a few places
    // instead of in each row.
    return {nombre, titulo, false, false, orden, regla};
}
// An entry of the submenu above.
stEntradaMenu S(const char* nombre, int titulo, OrdenDesk orden, R regla = R::Siempre)
{
    // The true flag ties the row to the nearest submenu row above, so moving it past another Sub
    // row changes its owner without any compile error. For example, mnuMapaCompresor belongs to
    // mnuNodoCompresor, not to mnuNodoCompresorTornillo further up. Title numbers repeat between
    // submenus: 13000 serves both mnuDatosTurbina and mnuDatosVenturi. The title therefore does
    // not identify a row, and a new row needs a name of its own.
    return {nombre, titulo, true, false, orden, regla};
}
// A submenu, with its opening handler.
stEntradaMenu Sub(const char* nombre, int titulo, OrdenDesk alAbrir = nullptr, R regla = R::Apertura)
{
    // Here the command field holds the handler for opening the submenu, not a command to choose.
    // mnuNodoCompresor has one, while mnuNodoCompresorTornillo leaves it null and still has
    // working entries below it. The default rule is Apertura, where E and S default to Siempre.
    // The first flag is fixed at false, so this helper cannot place a submenu inside another;
    // mnuDesacoplarControladoresTurbina, which sits inside mnuTurbina, is written out in full with
    // both flags true for that reason.
    return {nombre, titulo, false, true, alAbrir, regla};
}
// A separator is an ordinary row with no command, no flags and title 0, a number that no other row
// in the table uses. A real entry must therefore not be given title 0, or its row would look just
// like a separator's. It still takes a name, as N7 does in mnuNodoBase, and the rule Apertura.
// With both flags false it stands at the first level, so it also closes a submenu listed above it.
stEntradaMenu Separador(const char* nombre) { return {nombre, 0, false, false, nullptr, R::Apertura}; }

// Returns the whole table by value, with its row lists copied out of the braces, so it is meant to
// run once, from TablaMenusDesk. Several rows may share one command: mnuDefinirNumIdClick serves
// nodes, tubes, cylinders and others, and mnuEliminarNodoClick serves both mnuEliminarNodo and
// mnuEliminarNodo2. The command pointer alone thus does not tell which menu it was chosen from,
// and changing a shared handler affects each menu that lists it.
std::vector<stMenuDesk> Construir()
{
    // The rule Defecto appears at most once in a menu, and then on its first row, as in mnuTubo;
    // mnuNodoBase and mnuCilindro have none. The entries that align objects carry Apertura in each
    // menu that has them. A menu's handler may be null, as for mnuPuerto, and its list may be
    // empty, as for mnuVacio, so a reader of the table has to accept both. Some submenus, such as
    // mnuDesacoplarControladoresCilindro, have no entries listed below them. mnuSoloPulsadoPopup
    // is shared by the menus from mnuSensor to mnuDecisor and by mnuEjecucion.
    return {
        {TMenuDesk::NodoBase, "mnuNodoBase", &D::mnuNodoBasePopup, {
            E("mnuSeleccionarTipoNodo", 13025, &D::mnuSeleccionarTipoNodoClick, R::Apertura),
            E("mnuNodoSimple", 13000, &D::mnuNodoSimpleClick, R::Apertura),
            E("mnuNodoConPerdidaPresion", 13026, &D::mnuNodoConPerdidaPresionClick, R::Apertura),
            E("mnuNodoExtremoInyeccion", 13027, &D::mnuNodoExtremoInyeccionClick, R::Apertura),
            E("mnuNodoPulsoPresion", 13028, &D::mnuNodoPulsoPresionClick, R::Apertura),
            E("mnuEntradaPresionEstatica", 13047, &D::mnuEntradaPresionEstaticaClick, R::Apertura),
            E("mnuNodoHibrido", 13029, &D::mnuNodoHibridoClick, R::Apertura),
            Sub("mnuNodoCompresorTornillo", 13030),
            S("mnuDatosCompresorTornillo", 13000, &D::mnuDatosCompresorTornilloClick),
            S("mnuDefinirNumIdCompresorTornillo", 13002, &D::mnuDefinirNumIdCompresorTornilloClick),
            S("mnuResMediosCompresorTornillo", 13005, &D::mnuResMediosCompresorTornilloClick),
            S("mnuResInstantCompresorTornillo", 13006, &D::mnuResInstantCompresorTornilloClick),
            Sub("mnuNodoCompresor", 13031, &D::mnuNodoCompresorClick),
            S("mnuMapaCompresor", 13032, &D::mnuMapaCompresorClick),
            S("mnuDesacoplarCompresorDeDepositos", 13041, &D::mnuDesacoplarCompresorDeDepositosClick),
            S("mnuInvertirDepositosCompresor", 13042, &D::mnuInvertirDepositosCompresorClick),
            S("mnuDefinirRotorEstatorCompresor", 13044, &D::mnuDefinirRotorEstatorCompresorClick),
            S("mnuDefinirNumIdCompresor", 13002, &D::mnuDefinirNumIdCompresorClick),
            S("mnuResultadosMediosCompresor", 13005, &D::mnuResultadosMediosCompresorClick),
            S("mnuResultadosInstantaneosCompresor", 13006, &D::mnuResultadosInstantaneosCompresorClick),
            S("mnuDesacoplarCompresorDeTurboGrupo", 13036, &D::mnuDesacoplarCompresorDeTurboGrupoClick),
            E("mnuDefinirVariablesEstParametricoNodoBase", 13040, &D::mnuDefinirVariablesEstParametricoNodoBaseClick, R::Apertura),
            Separador("N7"),
            E("mnuDefinirNumIdNodoBase", 13002, &D::mnuDefinirNumIdClick),
            E("mnuAlinearIzqNodos", 13014, &D::mnuAlinearIzqClick, R::Apertura),
            E("mnuAlinearSupNodos", 13015, &D::mnuAlinearSupClick, R::Apertura),
            E("mnuDesacoplarTubos", 13033, &D::mnuDesacoplarTubosClick),
            E("mnuEliminarNodo", 13010, &D::mnuEliminarNodoClick),
        }},
        {TMenuDesk::Tubo, "mnuTubo", &D::mnuTuboPopup, {
            E("mnuDefinirTubo", 13000, &D::mnuDefinirTuboClick, R::Defecto),
            E("mnuDefinirSensoresTubo", 13001, &D::mnuDefinirSensoresTuboClick),
            E("mnuDefinirVariablesEstParametricoTubo", 13040, &D::mnuDefinirVariablesEstParametricoTuboClick),
            E("mnuDefinirNumIdTubo", 13002, &D::mnuDefinirNumIdClick),
            E("mnuCambiarSentidoFlujoTubo", 13003, &D::mnuCambiarSentidoFlujoTuboClick),
            E("mnuRigido", 13004, &D::mnuRigidoClick),
            E("mnuResMediosTubo", 13005, &D::mnuResMediosTuboClick),
            E("mnuResInstantTubo", 13006, &D::mnuResInstantTuboClick),
            E("mnuResEspacioTemporalesTubo", 13007, &D::mnuResEspacioTemporalesTuboClick),
            E("mnuLongitudTubos", 13008, &D::mnuLongitudTubosClick),
            E("mnuVolumenTubos", 13009, &D::mnuVolumenTubosClick),
            E("mnuEliminarTubo", 13010, &D::mnuEliminarTuboClick),
        }},
        {TMenuDesk::DepositoVolCteBase, "mnuDepositoVolCteBase", &D::mnuDepositoVolCteBasePopup, {
            E("mnuDefinirDepositoVolCteBase", 13000, &D::mnuDefinirDepositoVolCteBaseClick, R::Defecto),
            E("mnuCrearUnionDepositoVolCte", 13011, &D::mnuCrearUnionDepositoVolCteClick, R::Apertura),
            E("mnuDefinirSensoresDepositoVolCteBase", 13001, &D::mnuDefinirSensoresDepositoVolCteBaseClick),
            Sub("mnuDepositoVolCte", 116, &D::mnuDepositoVolCteClick),
            S("mnuDefinirVariablesEstParametricoDepositoVolCte", 13040, &D::mnuDefinirVariablesEstParametricoDepositoVolCteClick),
            S("mnuDesacoplarCompresorDeDeposito", 13043, &D::mnuDesacoplarCompresorDeDepositoClick),
            Sub("mnuTurbina", 13012, &D::mnuTurbinaClick),
            S("mnuDatosTurbina", 13000, &D::mnuDatosTurbinaClick),
            S("mnuDefinirSensoresTurbina", 13001, &D::mnuDefinirSensoresTurbinaClick),
            S("mnuRendTurbina", 13016, &D::mnuRendTurbinaClick),
            S("mnuCoefsAjusteRendTurbina", 13017, &D::mnuCoefsAjusteRendTurbinaClick),
            S("mnuCrearUnionTurbina", 13011, kNinguna),
            S("mnuDefinirVariablesEstParametricoTurbina", 13040, &D::mnuDefinirVariablesEstParametricoTurbinaClick),
            S("mnuDefinirNumIdTurbina", 13002, &D::mnuDefinirNumIdTurbinaClick),
            S("mnuResMediosTurbina", 13005, &D::mnuResMediosTurbinaClick),
            S("mnuResInstantTurbina", 13006, &D::mnuResInstantTurbinaClick),
            S("mnuDesacoplarTurbinaDeTurboGrupo", 13036, &D::mnuDesacoplarTurbinaDeTurboGrupoClick),
            {"mnuDesacoplarControladoresTurbina", 13049, true, true, nullptr, R::Apertura},
            Sub("mnuVenturi", 13013),
            S("mnuDatosVenturi", 13000, &D::mnuDatosVenturiClick),
            S("mnuDefinirSensoresVenturi", 13001, &D::mnuDefinirSensoresVenturiClick),
            S("mnuCrearUnionVenturi", 13011, kNinguna),
            S("mnuDefinirVariablesEstParametricoVenturi", 13040, &D::mnuDefinirVariablesEstParametricoVenturiClick),
            S("mnuDefinirNumIdVenturi", 13002, &D::mnuDefinirNumIdVenturiClick),
            S("mnuResMediosVenturi", 13005, &D::mnuResMediosVenturiClick),
            S("mnuResultadosInstantaneosVenturi", 13006, &D::mnuResultadosInstantaneosVenturiClick),
            Sub("mnuUnionDireccional", 13045),
            S("mnuDatosUnionDireccional", 13000, &D::mnuDatosUnionDireccionalClick),
            S("mnuDefinirSensoresUnionDirec", 13001, kNinguna),
            S("mnuDefinirVariablesEstParametricoUnionDirec", 13040, kNinguna),
            S("mnuResultadosInstantaneosUnionDirec", 13006, kNinguna),
            E("mnuDefinirNumIdDepositoVolCteBase", 13002, &D::mnuDefinirNumIdClick),
            E("mnuResMediosDepositoVolCteBase", 13005, &D::mnuResMediosDepositoVolCteBaseClick),
            E("mnuResInstantDepositoVolCteBase", 13006, &D::mnuResInstantDepositoVolCteBaseClick),
            E("mnuResEspacioTemporalesDepositoVolCteBase", 13007, &D::mnuResEspacioTemporalesDepositoVolCteBaseClick),
            E("mnuAlinearIzqDepositoVolCteBase", 13014, &D::mnuAlinearIzqClick, R::Apertura),
            E("mnuAlinearSupDepositoVolCteBase", 13015, &D::mnuAlinearSupClick, R::Apertura),
            E("mnuEliminarDepositoVolCteBase", 13010, &D::mnuEliminarDepositoVolCteBaseClick, R::Apertura),
        }},
        {TMenuDesk::DepositoVolVariable, "mnuDepositoVolVariable", &D::mnuDepositoVolVariablePopup, {
            E("mnuDefinirDepositoVolVariable", 13000, &D::mnuDefinirDepositoVolVariableClick, R::Defecto),
            E("mnuCrearUnionDepositoVolVariable", 13011, &D::mnuCrearUnionDepositoVolVariableClick),
            E("mnuDefinirSensoresDepositoVolVariable", 13001, &D::mnuDefinirSensoresDepositoVolVariableClick),
            E("mnuDefinirNumIdDepositoVolVariable", 13002, &D::mnuDefinirNumIdClick),
            E("mnuResMediosDepositoVolVariable", 13005, &D::mnuResMediosDepositoVolVariableClick),
            E("mnuResInstantDepositoVolVariable", 13006, &D::mnuResInstantDepositoVolVariableClick),
            E("mnuResEspacioTemporalesDepositoVolVariable", 13007, &D::mnuResEspacioTemporalesDepositoVolVariableClick),
            E("mnuAlinearIzqDepositoVolVariable", 13014, &D::mnuAlinearIzqClick, R::Apertura),
            E("mnuAlinearSupDepositoVolVariable", 13015, &D::mnuAlinearSupClick, R::Apertura),
            E("mnuEliminarDepositoVolVariable", 13010, &D::mnuEliminarDepositoVolVariableClick),
        }},
        {TMenuDesk::Cilindro, "mnuCilindro", &D::mnuCilindroPopup, {
            E("mnuDatosCilindro", 13000, &D::mnuDatosCilindroClick),
            E("mnuCrearUnionCilindro", 13011, &D::mnuCrearUnionCilindroClick),
            E("mnuDefinirSensoresCilindro", 13001, &D::mnuDefinirSensoresCilindroClick),
            E("mnuDefinirNumIdCilindro", 13002, &D::mnuDefinirNumIdClick),
            E("mnuResMediosCilindro", 13005, &D::mnuResMediosCilindroClick),
            E("mnuResInstantCilindro", 13006, &D::mnuResInstantCilindroClick),
            E("mnuResEspacioTemporalesCilindro", 13007, &D::mnuResEspacioTemporalesCilindroClick),
            E("mnuAlinearIzqCilindros", 13014, &D::mnuAlinearIzqClick, R::Apertura),
            E("mnuAlinearSupCilindros", 13015, &D::mnuAlinearSupClick, R::Apertura),
            E("mnuDesacoplarDeMotor", 13035, &D::mnuDesacoplarDeMotorClick, R::Apertura),
            Sub("mnuDesacoplarControladoresCilindro", 13054),
            E("mnuEliminarCilindro", 13010, &D::mnuEliminarCilindroClick),
        }},
        {TMenuDesk::Motor, "mnuMotor", &D::mnuMotorPopup, {
            E("mnuDatosMotor", 13000, &D::mnuDatosMotorClick, R::Defecto),
            E("mnuDefinirLeyesQuemadoMotor", 13020, &D::mnuDefinirLeyesQuemadoMotorClick),
            E("mnuDefinirOrdenEncendidoMotor4T", 13021, &D::mnuDefinirOrdenEncendidoMotor4TClick, R::Apertura),
            E("mnuDefinirSensoresMotor", 13001, &D::mnuDefinirSensoresMotorClick),
            E("mnuDefinirVariablesEstParametricoMotor", 13040, &D::mnuDefinirVariablesEstParametricoMotorClick),
            E("mnuNuevoCilindro", 13022, &D::mnuNuevoCilindroClick),
            E("mnuResMediosMotor", 13005, &D::mnuResMediosMotorClick),
            Sub("mnuDesacoplarControladores", 13051),
            E("mnuNumerar", 13023, &D::mnuNumerarClick),
            E("mnuEliminarMotor", 13010, &D::mnuEliminarMotorClick),
        }},
        {TMenuDesk::TurboGrupo, "mnuTurboGrupo", &D::mnuTurboGrupoPopup, {
            E("mnuDefinirDatosTurboGrupo", 13000, &D::mnuDefinirDatosTurboGrupoClick, R::Defecto),
            E("mnuDefinirSensoresTurboGrupo", 13001, &D::mnuDefinirSensoresTurboGrupoClick),
            E("mnuDefinirVariablesEstParametricoTurboGrupo", 13040, &D::mnuDefinirVariablesEstParametricoTurboGrupoClick),
            E("mnuResMediosTurboGrupo", 13005, &D::mnuResMediosTurboGrupoClick),
            E("mnuResInstantTurboGrupo", 13006, &D::mnuResInstantTurboGrupoClick),
            Sub("mnuDesacoplarControladoresTurboGrupo", 13052),
            E("mnuEliminarTurboGrupo", 13010, &D::mnuEliminarTurboGrupoClick),
        }},
        {TMenuDesk::Ejecucion, "mnuEjecucion", &D::mnuSoloPulsadoPopup, {
            E("mnuDefinirEjecucion", 13000, &D::mnuDefinirEjecucionClick, R::Defecto),
            E("mnuDefinirVariablesEstParametricoEjecucion", 13040, &D::mnuDefinirVariablesEstParametricoEjecucionClick),
            E("mnuDefinirTextoAdicionalEjecucion", 396, &D::mnuDefinirTextoAdicionalEjecucionClick),
            E("mnuDefinirResultadosEjecucion", 13024, &D::mnuDefinirResultadosEjecucionClick),
            E("mnuDefinirResEspacioTemporales", 13007, &D::mnuDefinirResEspacioTemporalesClick),
            E("mnuEliminarEjecucion", 13010, &D::mnuEliminarEjecucionClick),
        }},
        {TMenuDesk::UnionADepositoBase, "mnuUnionADepositoBase", &D::mnuUnionADepositoBasePopup, {
            E("mnuDefinirDatosUnionADepositoBase", 13000, &D::mnuDefinirDatosUnionADepositoBaseClick, R::Defecto),
            E("mnuAsociarAUnionADepositoBase", 13034, &D::mnuAsociarAUnionADepositoBaseClick),
            E("mnuDefinirVariablesEstParametricoUnionADepositoBase", 13040, &D::mnuDefinirVariablesEstParametricoUnionADepositoBaseClick),
            E("mnuDefinirSensoresUnionADepositoBase", 13001, &D::mnuDefinirSensoresUnionADepositoBaseClick, R::Apertura),
            Sub("mnuUnionEntreDepositos", 13046),
            S("mnuResMediosUnionEntreDepositos", 13005, &D::mnuResMediosUnionEntreDepositosClick),
            S("mnuResInstantUnionEntreDepositos", 13006, &D::mnuResInstantUnionEntreDepositosClick),
            E("mnuDefinirNumIdUnionADepositoBase", 13002, &D::mnuDefinirNumIdClick),
            E("mnuResMediosUnionADepositoBase", 13005, &D::mnuResMediosUnionADepositoBaseClick),
            E("mnuResInstantUnionADepositoBase", 13006, &D::mnuResInstantUnionADepositoBaseClick),
            E("mnuDesacoplarTubos2", 13033, &D::mnuDesacoplarTubosClick),
            E("mnuDesacoplarUnionDeDepositoPrincipal", 13037, &D::mnuDesacoplarUnionDeDepositoPrincipalClick, R::Apertura),
            E("mnuDesacoplarUnionDeDepositoSec", 13039, &D::mnuDesacoplarUnionDeDepositoSecClick, R::Apertura),
            Sub("mnuDesacoplarControladoresValvula", 13053),
            E("mnuEliminarNodo2", 13010, &D::mnuEliminarNodoClick),
        }},
        {TMenuDesk::Sensor, "mnuSensor", &D::mnuSoloPulsadoPopup, {
            E("mnuDatosSensor", 13000, &D::mnuDatosSensorClick, R::Defecto),
            E("mnuDefinirNumIdSensor", 13002, &D::mnuDefinirNumIdSensorClick),
            E("mnuResMediosSensor", 13005, &D::mnuResMediosSensorClick),
            E("mnuResInstantSensor", 13006, &D::mnuResInstantSensorClick),
            E("mnuEliminarSensor", 13010, &D::mnuEliminarSensorClick),
        }},
        {TMenuDesk::Controlador, "mnuControlador", &D::mnuSoloPulsadoPopup, {
            E("mnuDatosControlador", 13000, &D::mnuDatosControladorClick, R::Defecto),
            E("mnuResMediosControlador", 13005, &D::mnuResMediosControladorClick),
            E("mnuResInstantControlador", 13006, &D::mnuResInstantControladorClick),
            E("mnuEliminarControlador", 13010, &D::mnuEliminarControladorClick),
        }},
        {TMenuDesk::Tabla1D, "mnuTabla1D", &D::mnuSoloPulsadoPopup, {
            E("mnuDatosTabla1D", 13000, &D::mnuDatosTabla1DClick, R::Defecto),
            E("mnuResMediosTabla1D", 13005, &D::mnuResMediosTabla1DClick),
            E("mnuResInstantTabla1D", 13006, &D::mnuResInstantTabla1DClick),
            E("mnuEliminarTabla1D", 13010, &D::mnuEliminarTabla1DClick),
        }},
        {TMenuDesk::Decisor, "mnuDecisor", &D::mnuSoloPulsadoPopup, {
            E("mnuDatosDecisor", 13000, &D::mnuDatosDecisorClick, R::Defecto),
            E("mnuResMediosDecisor", 13005, &D::mnuResMediosDecisorClick),
            E("mnuResInstantDecisor", 13006, &D::mnuResInstantDecisorClick),
            E("mnuEliminarDecisor", 13010, &D::mnuEliminarDecisorClick),
        }},
        {TMenuDesk::Puerto, "mnuPuerto", nullptr, {
            E("mnuDesacoplarPuerto", 13048, &D::mnuDesacoplarPuertoClick),
        }},
        {TMenuDesk::Vacio, "mnuVacio", nullptr, {}},
        {TMenuDesk::Fondo, "mnuFondo", &D::mnuFondoPopup, {
            E("mnuSeleccionarTodo", 13019, &D::mnuSeleccionarTodoClick, R::Apertura),
        }},
    };
}
} // namespace

// Gives access to the one table shared by all callers. The reference stays good until the program
// ends, so a caller may keep it, or pointers to rows inside it, without copying. It is const
// because a change would show in each desk's menus: what depends on one desk, such as whether an
// entry is enabled at the moment, has to be kept with that desk's own menu objects and not in
// these rows.
const std::vector<stMenuDesk>& TablaMenusDesk()
{
    // Built at the first call and not at program start, so code that runs during static
    // initialisation can call this too and still get a complete table. The language makes this
    // first construction happen once even if two threads arrive together; later calls only return
    // the reference. If Construir threw, for lack of memory for example, the table would count as
    // not built and the next call would try again.
    static const std::vector<stMenuDesk> tabla = Construir();
    return tabla;
}
