/*
 * Ties each element code to its class, placement, stream group and factories, and creates elements
 * through that table. The rows start as a compile-time constant whose order, groups and names are
 * checked by static assertions; a mutable copy then receives the factories through RegistrarClase.
 * Every lookup passes through Fila, which turns a code into its row or nullptr. A class has to
 * register before its codes can be created by a click or read from a stream; until then both paths
 * show the same message and return nullptr.
 */
#include "model/TiposObjeto.h"

#include <array>

#include "model/Avisos.h"
#include "model/Objeto.h"

namespace {

// One-letter names keep each table row short: they say where a click puts the element.
constexpr TColocacion C = TColocacion::Centro;
constexpr TColocacion E = TColocacion::Esquina;
constexpr TColocacion N = TColocacion::Ninguna;

// The numbers follow the order of the groups in the stream, not the order of the codes: code 0 is
// in group 5, while code 19 is in group 1.
constexpr TGrupoStream G1 = TGrupoStream::Principales;
constexpr TGrupoStream G2 = TGrupoStream::Controles;
constexpr TGrupoStream G3 = TGrupoStream::PuertosSalida;
constexpr TGrupoStream G4 = TGrupoStream::Volumenes;
constexpr TGrupoStream G5 = TGrupoStream::Nodos;
constexpr TGrupoStream G6 = TGrupoStream::Tubos;
constexpr TGrupoStream G7 = TGrupoStream::PuertosEntrada;

// A row whose code creates an element class.
constexpr stTipoObjeto Clase(std::int16_t codigo, const char* clase, const char* clave,
                             TColocacion colocacion, TGrupoStream grupo, std::int32_t nombre,
                             const char* pagina = "", const char* boton = "")
{
    // The 0 means that a project may hold the kind, and the three null pointers are the factory
    // and follow-up slots that RegistrarClase fills.
    return {codigo, TGeneroCodigo::Elemento, clase, clave, colocacion, pagina, boton, nombre, grupo, 0,
            nullptr, nullptr, nullptr};
}
// A row of a kind that a project file may not hold, with the message that says so.
constexpr stTipoObjeto FueraDeProyecto(std::int32_t mensaje, stTipoObjeto fila)
{
    // The row arrives by value, so the message is set on a copy and the result can still be part
    // of a constant table.
    fila.MensajeProyecto = mensaje;
    return fila;
}
// A row of a desk tool: no record of the stream carries the code.
constexpr stTipoObjeto Herramienta(std::int16_t codigo, const char* clase, const char* cursor,
                                   TColocacion colocacion, const char* pagina, const char* boton,
                                   std::int32_t nombre = 0)
{
    // A tool may still name a class, as code 42 does. That lets it register a factory for clicks,
    // while its genre keeps it from being read as a record.
    return {codigo, TGeneroCodigo::Herramienta, clase, cursor, colocacion, pagina, boton, nombre,
            TGrupoStream::Ninguno, 0, nullptr, nullptr, nullptr};
}
constexpr stTipoObjeto Libre(std::int16_t codigo)
{
    // An unused code still needs a row, because a gap would shift every later row away from its
    // index.
    return {codigo, TGeneroCodigo::Libre, "", "", N, "", "", 0, TGrupoStream::Ninguno, 0, nullptr, nullptr,
            nullptr};
}

// The highest code that doubles as an index. The table has 58 + 2 = 60 rows: 59 for codes 0 to 58
// and one for the selection tool. Adding a code means raising this and inserting its row before
// the last one.
constexpr std::int16_t kUltimoCodigo = 58;
constexpr std::int16_t kSeleccion = CodigoTipo::Seleccion;

// Rows 0 to 58 sit at the index of their code; the selection tool closes the table.
constexpr std::array<stTipoObjeto, kUltimoCodigo + 2> kTablaInicial = {{
    Clase(0, "TNodoSimple", "UNION_DOS_CONDUCTOS", C, G5, 113, "tsNodos", "cmdUnionDosConductos"),
    Clase(1, "TNodoSimple", "RAMIFICACION", C, G5, 114, "tsNodos", "cmdRamificacion"),
    Clase(2, "TDepositoVolCte", "DEPOSITO_VOL_CTE", C, G4, 116, "tsDepositos", "cmdDepositoVolCte"),
    Clase(3, "TNodoADeposito", "NODO_A_DEPOSITO", E, G5, 148, "tsUnionesADeposito", "cmdNodoADeposito"),
    Clase(4, "TDepositoVolVariable", "DEPOSITO_VOL_VARIABLE", C, G4, 117, "tsDepositos", "cmdDepositoVolVariable"),
    // Keyword "TURBINA_TWIN" once the turbine has two or more stator connections.
    Clase(5, "TTurbina", "TURBINA", C, G4, 145, "tsAuxiliar", "cmdTurbina"),
    Clase(6, "TVenturi", "VENTURI", C, G4, 118, "tsDepositos", "cmdVenturi"),
    Herramienta(CodigoTipo::ZoomMas, "", "ZOOMMAS", N, "", "cmdZoomMas"),
    Herramienta(CodigoTipo::ZoomMenos, "", "ZOOMMENOS", N, "", "cmdZoomMenos"),
    Clase(9, "TTubo", "TUBO", N, G6, 33500),
    Clase(10, "TNodoSimple", "EXTREMO_ATMOSFERA", C, G5, 115, "tsNodos", "cmdExtremoAtmosfera"),
    Clase(11, "TCompresor", "COMPRESOR", C, G5, 144, "tsAuxiliar", "cmdCompresor"),
    Clase(12, "TNodoSimple", "EXTREMO_REMANSO", C, G5, 119, "tsNodos", "cmdExtremoRemanso"),
    Libre(13),
    Libre(14),
    Clase(15, "TNodoSimple", "EXTREMO_ANECOICO", C, G5, 120, "tsNodos", "cmdExtremoAnecoico"),
    Clase(16, "TNodoSimple", "EXTREMO_CERRADO", C, G5, 121, "tsNodos", "cmdExtremoCerrado"),
    Clase(17, "TNodoPerdidaPresion", "PERDIDA_PRES_LAMINAR", C, G5, 122, "tsNodos", "cmdPerdidaPresionLaminar"),
    Clase(18, "TNodoPerdidaPresion", "PERDIDA_PRES_TURBULENTA", C, G5, 123, "tsNodos", "cmdPerdidaPresionTurbulenta"),
    Clase(19, "TMotor4T", "MOTOR4T", C, G1, 126, "tsMotores", "cmdMotor4T"),
    Clase(20, "TValvula", "VALVULA", E, G5, 147, "tsUnionesADeposito", "cmdValvula"),
    FueraDeProyecto(13453, Clase(21, "TNodoExtremoInyeccion", "EXTREMO_INYECCION", C, G5, 33501)),
    Clase(22, "TCilindro4T", "CILINDRO4T", C, G4, 142, "tsMotores", "cmdCilindro4T"),
    Clase(23, "TTurboGrupo", "TURBOGRUPO", C, G1, 128, "tsAuxiliar", "cmdTurboGrupo"),
    Clase(24, "TNodoSimple", "NODO_INDEFINIDO", C, G5, 125, "tsNodos", "cmdNodoIndefinido"),
    Clase(25, "TEjecucion", "EJECUCION", C, G1, 129, "tsOtros", "cmdEjecucion"),
    Clase(26, "TMotor2T", "MOTOR2T", C, G1, 127, "tsMotores", "cmdMotor2T"),
    Clase(27, "TCilindro2T", "CILINDRO2T", C, G4, 143, "tsMotores", "cmdCilindro2T"),
    FueraDeProyecto(13449, Clase(28, "TValvulaSwirl", "VALVULA_SWIRL", E, G5, 33502)),
    Clase(29, "TLumbrera", "LUMBRERA", E, G5, 149, "tsUnionesADeposito", "cmdLumbrera"),
    Clase(30, "TLamina", "LAMINA", E, G5, 151, "tsUnionesADeposito", "cmdLamina"),
    Clase(31, "TDiscoRotativo", "DISCO_ROTATIVO", E, G5, 150, "tsUnionesADeposito", "cmdDiscoRotativo"),
    FueraDeProyecto(13450, Clase(32, "TValvulaEGR", "VALVULA_EGR", E, G5, 33503)),
    Clase(33, "TValvulaWasteGate", "VALVULA_WASTEGATE", E, G5, 154, "tsUnionesADeposito", "cmdValvulaWasteGate"),
    Clase(34, "TEstatorTurbina", "ESTATOR_TURBINA", E, G5, 155, "tsUnionesADeposito", "cmdEstatorTurbina"),
    Clase(35, "TRotorTurbina", "ROTOR_TURBINA", E, G5, 156, "tsUnionesADeposito", "cmdRotorTurbina"),
    Clase(36, "TNodoPulsoPresion", "PULSO_PRESION", C, G5, 140, "tsNodos", "cmdNodoPulsoPresion"),
    FueraDeProyecto(13451, Clase(37, "TNodoHibrido", "NODO_HIBRIDO", C, G5, 33504)),
    Clase(38, "TNodoCalcExterno", "NODO_MATLAB", E, G5, 157, "tsUnionesADeposito", "cmdNodoCalcExterno"),
    Clase(39, "TCompresorTornillo", "COMPRESOR_TORNILLO", C, G5, 136, "tsNodos", "cmdCompresorTornillo"),
    Clase(40, "TNodoSimple", "EXTREMO_MATLAB", C, G5, 158, "tsNodos", "cmdExtremoCalcExterno"),
    FueraDeProyecto(13448, Clase(41, "TEntradaCompresor", "ENTRADA_COMPRESOR", N, G5, 33505)),
    // A turbine (code 5) with two stator connections; its records carry code 5.
    Herramienta(42, "TTurbina", "TURBINA_TWIN", C, "tsAuxiliar", "cmdTurbinaTwin", 161),
    Clase(43, "TUnionDireccional", "UNION_DIRECCIONAL", C, G4, 162, "tsDepositos", "cmdUnionDireccional"),
    Clase(44, "TEntradaPresionEstatica", "ENTRADA_PRESION_ESTATICA", C, G5, 163, "tsNodos",
          "cmdEntradaPresionEstatica"),
    Clase(45, "TSensor", "SENSOR", C, G2, 165, "tsControl", "cmdSensor"),
    Clase(46, "TControlador", "CONTROLADOR", C, G2, 166, "tsControl", "cmdControlador"),
    Clase(47, "TTabla1D", "TABLA_1D", C, G2, 167, "tsControl", "cmdTabla1D"),
    Clase(48, "TDecisor", "DECISOR", C, G2, 168, "tsControl", "cmdDecisor"),
    Clase(49, "TPuertoEntradaObjetos", "PUERTO_ENTRADA", N, G7, 33506),
    Clase(50, "TPuertoEntradaSensor", "PUERTO_ENTRADA", N, G7, 33507),
    Clase(51, "TPuertoEntradaControlador", "PUERTO_ENTRADA", N, G7, 33508),
    Clase(52, "TPuertoSalidaSensor", "PUERTO_SALIDA", N, G3, 33509),
    Clase(53, "TPuertoSalidaControlador", "PUERTO_SALIDA", N, G3, 33510),
    Clase(54, "TPuertoSalidaObjetos", "PUERTO_SALIDA", N, G3, 33511),
    Clase(55, "TValvulaMariposa", "VALVULA_MARIPOSA", E, G5, 169, "tsUnionesADeposito", "cmdValvulaMariposa"),
    Clase(56, "TPuertoSalidaTabla1D", "PUERTO_SALIDA", N, G3, 33512),
    Clase(57, "TPuertoSalidaDecisor", "PUERTO_SALIDA", N, G3, 33513),
    Clase(58, "TNodoSimple", "CONEXION_EXTERNA", C, G5, 174, "tsNodos", "cmdConexionExterna"),
    // The desk's default cursor, the tool that every other tool returns to.
    Herramienta(kSeleccion, "", "", N, "", ""),
}};

constexpr bool CodigosEnOrden()
{
    // The bound i + 1 leaves out the last row, whose code 999 cannot equal its index 59; it is
    // checked on its own below.
    for (std::size_t i = 0; i + 1 < kTablaInicial.size(); ++i)
        if (kTablaInicial[i].Codigo != static_cast<std::int16_t>(i))
            return false;
    return kTablaInicial.back().Codigo == kSeleccion;
}
static_assert(CodigosEnOrden(), "each row must sit at the index of its code");

// Every element class has its place in the project stream, so that none is left out of a file.
constexpr bool ClasesConGrupo()
{
    // Tools and unused codes are passed over, since no record carries them and they rightly have
    // no group.
    for (const stTipoObjeto& fila : kTablaInicial)
        if (fila.Genero == TGeneroCodigo::Elemento && fila.Grupo == TGrupoStream::Ninguno)
            return false;
    return true;
}
static_assert(ClasesConGrupo(), "each element class needs a stream group");

// Every element kind has the name the user knows it by.
constexpr bool ClasesConNombre()
{
    // A tool may have the name 0, as the zoom tools do, so only element rows are tested.
    for (const stTipoObjeto& fila : kTablaInicial)
        if (fila.Genero == TGeneroCodigo::Elemento && fila.Nombre == 0)
            return false;
    return true;
}
static_assert(ClasesConNombre(), "each element kind needs its name");

// Constant-initialised, so classes may register from their own static initialisers.
constinit std::array<stTipoObjeto, kTablaInicial.size()> tabla = kTablaInicial;

// Codes 0 to 58 index the table directly and 999 gives the last row; -1, 59 or any other code
// gives nullptr. The row is writable, which RegistrarClase relies on.
stTipoObjeto* Fila(std::int16_t codigo)
{
    if (codigo >= 0 && codigo <= kUltimoCodigo)
        return &tabla[static_cast<std::size_t>(codigo)];
    // The selection row sits at index 59 but answers only to code 999, so it needs its own test.
    if (codigo == kSeleccion)
        return &tabla.back();
    return nullptr;
}

// Shared by creation and reading, so a refused code looks the same to the user in both.
void AvisarNoReconocido() { MostrarError(403); }

} // namespace

// Hands out the live row as read-only, so factories registered later show through a pointer
// obtained earlier.
const stTipoObjeto* BuscarTipoObjeto(std::int16_t codigo) { return Fila(codigo); }

bool RegistrarClase(std::int16_t codigo, FabricaNuevoObjeto nuevo, FabricaLecturaObjeto lectura,
                    SeguimientoNuevoObjeto seguimiento)
{
    stTipoObjeto* fila = Fila(codigo);
    // An empty class name turns away codes 7, 8, 13, 14 and 999, while 42 passes because it names
    // a class.
    if (!fila || *fila->Clase == '\0')
        return false;
    // All three slots are overwritten on each call, so registering a code again without a
    // follow-up clears the earlier one.
    fila->FabricaNuevo = nuevo;
    fila->FabricaLectura = lectura;
    fila->Seguimiento = seguimiento;
    return true;
}

TGrupoStream GrupoStream(std::int16_t codigo)
{
    const stTipoObjeto* fila = Fila(codigo);
    // A code outside the table gets the same answer as a tool or an unused code.
    return fila ? fila->Grupo : TGrupoStream::Ninguno;
}

std::int32_t MensajeFueraDeProyecto(std::int16_t codigo)
{
    const stTipoObjeto* fila = Fila(codigo);
    // A result of 0 covers both a kind that a project may hold and a code outside the table, so it
    // does not prove that the code exists.
    return fila ? fila->MensajeProyecto : 0;
}

bool ClaseDisponible(std::int16_t codigo)
{
    const stTipoObjeto* fila = Fila(codigo);
    // Both a placement and a factory are needed. Code 9 has no placement, so a click never creates
    // it even once its class has registered, though it can still be read from a stream.
    return fila && fila->Colocacion != TColocacion::Ninguna && fila->FabricaNuevo;
}

TObjeto* CrearObjetoPorTipo(TDesk* desk, std::int16_t codigo, std::int32_t x, std::int32_t y)
{
    // This test also guarantees that the row exists, so the lookup below can be dereferenced
    // without a null check.
    if (!ClaseDisponible(codigo)) {
        AvisarNoReconocido();
        return nullptr;
    }
    const stTipoObjeto& fila = *Fila(codigo);
    TObjeto* objeto = nullptr;
    if (fila.Colocacion == TColocacion::Centro) {
        // The click point is shifted to the centre before the factory runs: a click at (100, 50)
        // passes (116, 66).
        objeto = fila.FabricaNuevo(desk, codigo, x + 16, y + 16);
    } else {
        objeto = fila.FabricaNuevo(desk, codigo, x, y);
        // The size is known only once the element exists, so the corner is set afterwards, keeping
        // the width and height that the element gave itself.
        objeto->SetBounds(x, y, objeto->Width(), objeto->Height());
    }
    // The follow-up is optional and runs last, when the element already has its final position.
    if (fila.Seguimiento)
        fila.Seguimiento(desk, objeto);
    return objeto;
}

TObjeto* LeerObjetoPorTipo(TDesk* desk, platform::Stream& stream, std::int16_t codigo,
                           TGestorReferenciasPCS* gestor, const std::vector<TObjeto*>& leidos,
                           std::int32_t desplazamientoX, std::int32_t desplazamientoY)
{
    // The field is taken as unsigned, so negative codes fall outside the table too.
    const auto sinSigno = static_cast<std::uint16_t>(codigo);
    // As unsigned, -1 becomes 65535, which is above 58. The same bound keeps out 999, which Fila
    // alone would accept.
    const stTipoObjeto* fila = sinSigno <= kUltimoCodigo ? Fila(codigo) : nullptr;
    // The genre test refuses code 42 even with a reading factory registered, because twin turbine
    // records carry code 5. Placement is not tested here, so kinds that no click creates, such as
    // pipes and ports, can be read.
    if (!fila || fila->Genero != TGeneroCodigo::Elemento || !fila->FabricaLectura) {
        AvisarNoReconocido();
        return nullptr;
    }
    // The paste offset and the reference manager are only passed on; applying them is left to the
    // factory of the class.
    return fila->FabricaLectura(desk, stream, codigo, gestor, leidos, desplazamientoX,
                                desplazamientoY);
}
