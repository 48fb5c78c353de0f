#pragma once
// Imports a solver case file into a new desk. Constructing it does the whole import: the
// file's text is made in memory, read block by block into records, following its tags, and the
// elements are built from them, numbered, placed by the coordinates section and linked. The
// file is taken whole or not at all: a fault met while reading or building (a box an element
// would show included) refuses it under "Error: import data file", naming the file, the line
// and why, and the desk keeps nothing of it. Nothing is passed on.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/Composicion.h"
#include "model/EnlacesControlador.h"
#include "model/GestorReferencias.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/NodoADeposito.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/UnionDireccional.h"
#include "model/UnionTurbina.h"
#include "model/Venturi.h"

class TAvisosRetenidos;
class TCilindro;
class TDesk;
class TEjecucion;
class TMotor;
class TValvulaWasteGate;
class TLectorCaso;
class TObjeto;
class TTurboGrupo;

class TGestorLecturaFicheros {
public:
    TGestorLecturaFicheros(const std::string& fichero, TDesk* desk);
    // Imports the case text already in memory (the file's bytes).
    // True when the file was taken whole, without a box; false when it was refused with one box
    // and the desk kept nothing of it.
    static bool Importar(const std::string& bytes, TDesk* desk);
    // Whether the file given to the constructor was taken.
    bool Importado() const { return importado_; }

private:
    struct stPunto {
        std::int32_t X;
        std::int32_t Y;
    };
    // Where the control elements and turbo groups go when the coordinates section gives no
    // point for them.
    static constexpr stPunto kPuntoPorDefecto{100, 300};

    explicit TGestorLecturaFicheros(TDesk* desk);
    // Reads and builds; false when the file was refused (its box shown, the desk as before).
    bool ImportarTexto(std::string bytes);
    // Brings the desk's elements into the drawing area as a saved and reopened project would
    // find them, so that reopening moves nothing: each element placed by its own point lies
    // whole within the area, and what is placed from others (pipes, connections on their
    // volumes) moves the whole desk back in, as the project reader does.
    void LlevarAlArea();
    // Reads the whole file block by block.
    void LeerFichero(TLectorCaso& lector);
    // Builds the elements from what was read, links and places them.
    void Construir();
    // The builders name the entry they build from: a fault is refused at its line. A box an
    // element kept back is refused at the line of the entry that made it.
    void Entrada(std::size_t linea);
    void ComprobarAvisos();
    void LeerEjecucion(TLectorCaso& lector);
    void LeerNodos(TLectorCaso& lector);
    void LeerUniones(TLectorCaso& lector);
    void LeerDepositos(TLectorCaso& lector);
    void CrearDepositos();
    TObjeto* CrearUnion(std::int32_t codigo, std::int32_t id, std::size_t indiceNodo);
    void LeerTubos(TLectorCaso& lector);
    void LeerTubo(TLectorCaso& lector, std::size_t i);
    void CrearTubos();
    void LeerResultadosMedios(TLectorCaso& lector);
    void LeerResultadosInstantaneos(TLectorCaso& lector);
    void LeerResultadosET(TLectorCaso& lector);
    void LeerCalculosExternos(TLectorCaso& lector);
    void AsignarResultadosTubo(TTubo* tubo) const;
    void LeerTextoYCoordenadas(TLectorCaso& lector);
    // A point of the coordinates section as the desk takes it.
    static stPunto Punto(std::int32_t x, std::int32_t y);
    void LeerLugares(TLectorCaso& lector);
    // A line of the places: its values, and the line of the source it stands in.
    struct stLineaLugar {
        std::vector<std::int32_t> Valores;
        std::size_t Linea = 0;
    };
    [[noreturn]] void LugaresQueFaltan(const std::vector<stLineaLugar>& lugares, const std::array<std::size_t, 5>& partes,
                                       std::size_t elementos, std::size_t lineaFin);
    // The free text; true when the places follow it.
    bool LeerTextoLibre(TLectorCaso& lector);
    void LeerComposicion(TLectorCaso& lector, stComposicion& composicion) const;
    // Node id's entry (id from 1).
    void LeerNodo(TLectorCaso& lector, std::int32_t codigo, std::int32_t id);
    void CrearNodos();
    TObjeto* CrearNodo(std::int32_t codigo, std::int32_t id, stPunto p);
    [[noreturn]] static void NoImportable(const std::string& bloque);

    // Every number of the file that names an element is judged in one place against the
    // elements the file holds, by kind: it is noted where it is read (with its line) and judged
    // once the whole file is read, before anything is built from it. A cylinder's number is
    // judged at once, for the cylinders exist before any number names one. Where the format
    // gives 0 the meaning "none", 0 stays none.
    enum class TNombrado : std::uint8_t {
        Cilindro, Tubo, Deposito, Venturi, TurboGrupo, Turbina, Compresor, Tornillo, Union,
        UnionEntreDepositos, NodoADeposito, Lamina, WasteGate, Sensor, Control,
        // A variable's code in an entry whose codes each carry their own values (gain and time
        // constant): named once in its entry, its range judged where it is read.
        Variable, Total
    };
    //
    // Where the format pairs numbers one to one (the three connections of a venturi's or a
    // directional union's line, the cylinders of the firing order, the elements of one result
    // group, the compressors and turbines of the turbo groups), each is named once: such a name
    // is noted with its scope, a list of its own, and a second name of one element in one scope
    // is refused naming both lines.
    struct stNombreLeido {
        TNombrado Clase;
        std::int32_t Numero;
        std::size_t Linea;
        std::size_t Ambito = 0;  // the list it is named once in; 0 for none
    };
    // Reads the next integer as the number of an element of the kind and notes it.
    std::int32_t LeerNombre(TLectorCaso& lector, TNombrado clase, bool ceroNinguno = false, std::size_t ambito = 0);
    void Nombrar(TNombrado clase, std::int32_t numero, std::size_t linea, bool ceroNinguno = false,
                 std::size_t ambito = 0);
    // A new list in which each element is named once.
    std::size_t NuevoAmbito() { return ++ambitos_; }
    // Whether the file holds an element of the kind with that number.
    bool Tiene(TNombrado clase, std::int32_t numero) const;
    void ComprobarNombre(const stNombreLeido& n);
    // Judges everything that only the whole file can tell: every name, every list of names
    // each named once, and what several blocks say of one element; the fault at the earliest
    // line of the file is refused, naming what it disagrees with.
    void ComprobarNombres();
    void ComprobarUnicos();
    // A list the writer keeps in ascending order (where the order is what the solver hands on,
    // as the external-calculation signals') is read so: a number below the one before it is
    // refused at its line. anterior carries the highest number of the list so far.
    void EnOrden(TNombrado clase, std::int32_t numero, std::int32_t& anterior, std::size_t linea);
    // The numbers of the kinds not numbered 1 to their count, from what was read.
    void NumerarClases();
    std::string NombreDe(TNombrado clase, std::int32_t numero) const;

    // Every number the file gives an element as its own is judged in one place against what the
    // writer writes there, and a disagreement is refused at its line naming what it disagrees
    // with: an entry's tag id is its place in its list, a screw compressor's and a venturi's own
    // number their place among their kind. (A turbine's own number, which its turbo group
    // gives, is judged with the turbo groups; a connection node's with the connections block;
    // a three-way plenum's line names its own plenum.)
    enum class TPropio : std::uint8_t {
        Tubo, Valvula, Deposito, Compresor, Nodo, TurboGrupo, Sensor, Controlador, Tabla, Decisor, Ley, Tornillo,
        Venturi, Total
    };
    void JuzgarPropio(TPropio que, std::int64_t numero, std::int32_t esperado, std::size_t linea);
    // The same for a number as the file writes it (a tag's id): what is not wholly that number
    // disagrees.
    void JuzgarPropio(TPropio que, std::string_view texto, std::int32_t esperado, std::size_t linea);
    // Opens the entry whose tag numbers it by its place (from 1) in its list, judging the id.
    std::size_t AbrirEntrada(TLectorCaso& lector, std::string_view etiqueta, std::size_t lugar, TPropio que);
    // A turbine's, a venturi's or a directional union's tag gives in its type the number its
    // entry gives: the type is the one the writer writes for the entry.
    void JuzgarTipo(std::string_view tipo, const std::string& esperado, std::size_t linea);
    std::vector<stNombreLeido> nombres_;
    std::vector<stNombreLeido> unicos_;
    std::size_t ambitos_ = 0;
    std::array<std::vector<std::int32_t>, static_cast<std::size_t>(TNombrado::Total)> numerados_;
    // A fault found once the whole file is read; only the one at the earliest line is kept.
    struct stFallo {
        std::size_t Linea = 0;
        std::string Motivo;
    };
    std::optional<stFallo> fallo_;
    void Fallo(std::size_t linea, const std::string& motivo);
    // A count read at the line given must equal what it counts: hay entries of the kind the
    // message que names.
    void ComprobarCuenta(std::size_t linea, std::int32_t cuenta, std::size_t hay, int que);
    static std::string MotivoCuenta(std::int32_t cuenta, std::size_t hay, int que);
    // Refuses the file for the reason given, naming the line of the source given.
    [[noreturn]] void RechazarEnLinea(std::size_t linea, const std::string& motivo);

    // Shows an error of the import under its caption.
    void MostrarErrorImportacion(const std::string& texto) const;

    TDesk* desk_;
    bool importado_ = false;
    TAvisosRetenidos* avisos_ = nullptr;
    std::size_t lineaEntrada_ = 0;  // the line of the entry being built; 0 while reading
    std::string fichero_;  // empty for a text given in memory
    bool motorPresente_ = false;
    TEjecucion* ejecucion_ = nullptr;
    TGestorReferencias referencias_;

    // Block V: the data of each node-to-plenum entry, and the data-type id its first
    // connection got, which the later connections of the entry share.
    std::vector<stDatosNodoADeposito> uniones_;
    std::vector<std::size_t> lineasUnion_;  // the line of the source where each entry opens
    std::vector<std::int32_t> idTipoUnion_;
    // Block VI: constant-volume and variable-volume plenums.
    struct stDepositoLeido {
        std::size_t Linea = 0;  // the line of the source where its entry opens
        std::int32_t Codigo = 0;
        std::size_t LineaCodigo = 0;
        bool VolumenVariable = false;
        stGFDatosDeposito Datos{};
        stDatosDepositoVolVariable DatosVariable{};
        stComposicion Composicion{};
    };
    std::vector<stDepositoLeido> depositos_;
    void LeerDeposito(TLectorCaso& lector, stDepositoLeido& d, std::int32_t n);
    void LeerDepositoVariable(TLectorCaso& lector, stDepositoLeido& d) const;
    TDepositoBase* CrearDepositoVolCte(const stDepositoLeido& leido, stPunto p);
    std::vector<stPunto> puntosDeposito_;
    std::vector<TDepositoBase*> depositosCreados_;
    // Block VIII connections: connection number, main plenum number, block-V position, and
    // for a connection between plenums the second plenum number (0 otherwise).
    struct stUnionNodo {
        std::int32_t Conexion = 0;
        std::int32_t Principal = 0;
        std::int32_t Secundario = 0;
        std::int32_t Posicion = 0;
        bool EntreDepositos = false;
        std::uint8_t Ubicacion = 0;  // 1 intake or 2 exhaust valve of a cylinder, 0 otherwise
    };
    std::vector<stUnionNodo> unionesNodo_;
    // Every entry of block V is named by a connection node: an entry none names would be lost.
    void ComprobarEntradasUnion();
    std::vector<std::uint8_t> ladosNodo_;
    std::vector<std::int32_t> ordenesNodo_;

    // Block IV: one entry per pipe, in file order.
    struct stTuboLeido {
        std::size_t Linea = 0;  // the line of the source where its entry opens
        std::int32_t NodoIzquierdo = 0;
        std::int32_t NodoDerecho = 0;
        stGFDatosTubo Datos{};
        stCompInicialTubo Composicion{};
        stModeloCalculoTubos Modelo{};
        std::vector<stTramoTubo> Tramos;
        std::vector<stCapaTubo> Capas;
    };
    std::vector<stTuboLeido> tubos_;
    std::vector<stPunto> puntosTubo_;
    // Blocks X to XII: the pipes' result points with the number of the pipe they belong to,
    // and the pipes selected for space-time results.
    std::vector<std::pair<std::int32_t, stResMediosTubo>> resMediosTubo_;
    std::vector<std::pair<std::int32_t, stResInstantTubo>> resInstantTubo_;
    std::vector<std::int32_t> tubosET_;
    std::vector<TObjeto*> nodosCreados_;

    // Block VIII: the code of each node, and each kind's records in the order of its nodes.
    // A kind's ordinal counts its nodes; one past its records is read into a spare record
    // and refused when the node is built.
    std::vector<std::int32_t> codigosNodo_;
    std::vector<std::size_t> lineasNodo_;  // the line of the source where each node's entry opens
    std::vector<stDatosNodoSimple> datosNodoSimple_;
    std::vector<stComposicion> compNodoSimple_;
    std::vector<std::int32_t> conexionesExternas_;
    std::vector<float> coefPerdida_;
    std::vector<std::vector<stPuntoPulsoPresion>> puntosPulso_;
    std::vector<stComposicion> compPulso_;
    std::vector<std::int32_t> numTornillo_;
    std::vector<stDatosCompresorTornillo> datosTornillo_;
    std::vector<stComposicion> compTornillo_;
    std::vector<stDatosExtremoInyeccion> datosInyeccion_;
    std::vector<stComposicion> compInyeccion_;
    std::vector<std::vector<stPuntoEntradaPresionEstatica>> puntosEntrada_;
    std::vector<stComposicion> compEntrada_;
    struct stOrdinales {
        std::size_t Simple = 0, Perdida = 0, Pulso = 0, Tornillo = 0, Inyeccion = 0, Entrada = 0;
    } ordinales_;

    // Coordinates section.
    std::vector<stPunto> puntosNodo_;

    // Blocks III and V: the engine and its cylinders, the valves and connections, their
    // controller links and result requests.
    struct stEnlaceLeido {
        std::uint8_t Variable = 0;
        std::int32_t Numero = 0;  // the driving control element's number, 0 for none
    };
    TMotor* motor_ = nullptr;
    std::vector<TCilindro*> cilindros_;
    std::int32_t tuboMotor_ = 0;  // the number of the engine's volumetric-efficiency pipe
    void LeerMotorEjecucion(TLectorCaso& lector);
    void LeerMotor(TLectorCaso& lector);
    void LeerSistemaInyeccion(TLectorCaso& lector);
    void LeerLeyesLiberacion(TLectorCaso& lector);
    void CrearCilindros(std::int32_t n);
    void AsignarTubosLeidos();
    void DescartarEnlacesVacios();
    // Block V: the holder of each entry that is not a node-to-plenum connection, with the
    // controller links read for it; the waste-gate valves built from them, whose control pipe
    // is a pipe number until the pipes exist.
    struct stSoporteUnion {
        std::unique_ptr<TUnionADepositoBase> Soporte;
        std::vector<stEnlaceLeido> Enlaces;
    };
    std::vector<stSoporteUnion> soportes_;
    std::vector<TValvulaWasteGate*> wasteGates_;
    std::vector<TUnionADepositoBase*> unionesConEnlaces_;
    void LeerSoporte(TLectorCaso& lector, std::int32_t codigo, stSoporteUnion& s);
    static void LeerNodoADeposito(TLectorCaso& lector, stDatosNodoADeposito& d);
    TUnionADepositoBase* CrearDesdeSoporte(const stSoporteUnion& s, std::int32_t orden, std::uint8_t ubicacion,
                                           std::uint8_t lado, TDepositoBase* secundario, TDepositoBase* principal);
    // The cylinder of a number already judged (see LeerNombre).
    TCilindro* CilindroPorNumero(std::int32_t numero) const;
    // The cylinder at the 1-based position read next, named once in the list given (0: none).
    TCilindro* CilindroEnPosicion(TLectorCaso& lector, std::size_t ambito = 0);
    template <std::size_t N>
    void LeerResultadosCilindros(TLectorCaso& lector, const char* etiqueta, bool TCilindro::*pedido,
                                 std::array<std::uint8_t, N> TCilindro::*seleccion, int error);
    void LeerResMediosMotor(TLectorCaso& lector);
    void LeerResInstantCilindros(TLectorCaso& lector);
    void LeerResETCilindros(TLectorCaso& lector, std::int32_t n);
    void RegistrarSalidaControl(std::int32_t numero, TObjeto** campo);
    std::vector<stEnlaceLeido> LeerEnlaces(TLectorCaso& lector);
    // Adds a link per entry with a driving element; its port waits for the reference pass.
    template <class E>
    void AnadirEnlaces(E& elemento, const std::vector<stEnlaceLeido>& enlaces)
    {
        for (const stEnlaceLeido& e : enlaces)
            if (e.Numero != 0) {
                auto enlace = std::make_unique<stEnlaceControlador>();
                enlace->Variable = e.Variable;
                RegistrarSalidaControl(e.Numero, &elemento.AnadirEnlaceControlador(std::move(enlace))->Puerto);
            }
    }

    // Blocks S and C: sensors, PID controllers, 1-D tables and decisors, built after the
    // pipes and linked through the reference table.
    struct stSensorLeido {
        std::size_t Linea = 0;  // the line of the source where its entry opens
        std::uint8_t Variable = 0;
        float ConstanteTiempo = 0, Ganancia = 0, Posicion = 0;
        std::int32_t Elemento = 0;  // 0 none, 1 run settings, 2 pipe, 3 plenum, 4 engine
        std::int32_t Numero = 0;
    };
    struct stControladorLeido {
        std::size_t Linea = 0;
        std::array<float, 14> Valores{};
        std::int32_t Sensor = 0, Controlador = 0;
    };
    struct stTablaLeida {
        std::size_t Linea = 0;
        float Periodo = 0;
        std::int32_t Modo = 0, Sensor = 0, LeerDeFichero = 0;
        std::string Fichero;
        std::vector<stFilaTabla1D> Filas;
    };
    struct stDecisorLeido {
        std::size_t Linea = 0;
        float Objetivo = 0;
        std::int32_t Sensor = 0;
        std::array<std::int32_t, 3> Entradas{};  // the inputs at positions 6, 7 and 2
    };
    std::vector<stSensorLeido> sensores_;
    std::vector<stControladorLeido> controladores_;
    std::vector<stTablaLeida> tablas_;
    std::vector<stDecisorLeido> decisores_;
    std::vector<stPunto> puntosSensor_, puntosControlador_, puntosTabla_, puntosDecisor_;
    void LeerSensores(TLectorCaso& lector);
    void LeerControles(TLectorCaso& lector);
    void LeerControlador(TLectorCaso& lector, std::size_t linea);
    void LeerTabla(TLectorCaso& lector, std::size_t linea);
    void LeerDecisor(TLectorCaso& lector, std::size_t linea);
    void CrearControles();

    // Blocks VI (turbines, venturis, directional unions), VII
    // (compressors), IX (turbo groups) and XIII: the turbocharger and the three-way plenums.
    struct stTurbinaLeida {
        std::int32_t Deposito = 0;  // the plenum entry it was read with
        std::int32_t Propio = 0;    // the own number its entry gives it, and that number's line
        std::size_t LineaPropio = 0;
        std::string TipoEtiqueta;  // its tag's type ("Turbina 1"), and the tag's line
        std::size_t LineaEtiqueta = 0;
        std::uint8_t Tipo = 0;
        stGFDatosTurbina Datos{};
        stRendTurbinaFija Rend{};
        float CoefAjuste = 0;
        std::unique_ptr<TMapaTurbina> Mapa;
        std::vector<stEnlaceLeido> Enlaces;
    };
    struct stTresUnionesLeido {
        std::size_t Linea = 0;  // the line of the source where its plenum's entry opens
        std::size_t LineaUniones = 0;  // the line of its connections
        std::int32_t Deposito = 0;
        // The connections in the line's order: a venturi's inlet, outlet and side duct, a
        // directional union's inlet 1, inlet 2 and outlet.
        std::array<std::int32_t, 3> Uniones{};
        stGFDatosVenturi Venturi{};
        stGFDatosUnionDireccional Direccional{};
    };
    struct stCompresorLeido {
        std::int32_t Limites = -1;  // 0 inlet or one plenum, 1 two plenums, 2 two pipes
        std::int32_t Deposito1 = 0, Deposito2 = 0, TuboRotor = 0, TuboEstator = 0;
        float RadioPunta = 0, RadioCubo = 0, RadioRodete = 0, Longitud = 0;
        std::int32_t TipoMapa = 0;
        std::unique_ptr<TMapaCompresor> Mapa;
        std::unique_ptr<TMapaCompresorTabla> MapaTabla;
    };
    struct stTurboGrupoLeido {
        std::int32_t TipoCalculo = 0;
        float Regimen = 0, Inercia = 0;
        std::int32_t Compresor = 0, Turbina = 0, DepositoTurbina = 0;
        // The lines of its compressor's and its turbine's numbers and of its turbine's plenum.
        std::size_t LineaCompresor = 0, LineaTurbina = 0, LineaDeposito = 0;
        std::vector<stEnlaceLeido> Enlaces;
    };
    std::vector<stTurbinaLeida> turbinas_;
    std::vector<stTresUnionesLeido> venturis_, direccionales_;
    std::vector<stCompresorLeido> compresores_;
    std::vector<stTurboGrupoLeido> turboGrupos_;
    std::vector<TTurboGrupo*> gruposCreados_;
    // Turbo groups and turbines, whose links that found no control element go once resolved.
    std::vector<TObjeto*> controladosCreados_;
    std::vector<stPunto> puntosTurboGrupo_;
    // Block VIII: the own number of each compressor node, in node order, and its line.
    std::vector<std::int32_t> numCompresor_;
    std::vector<std::size_t> lineasCompresor_;
    std::size_t unicosCompresor_ = 0;  // the list of the compressor nodes' numbers
    std::size_t lineaCuentaCompresores_ = 0;  // block VII's count
    // What the plenums, turbocompressor, nodes, turbo group and compressor relation blocks say of
    // one turbine or compressor agrees: each compressor node in a turbo group and in block VII,
    // each turbine plenum in a turbo group that gives its turbine the entry's own number.
    void ComprobarTurbo();
    std::vector<std::int32_t> numerosCompresorOrdenados_;  // the same, ascending, each once
    std::size_t ordinalCompresor_ = 0;
    // Block VIII: the compressor's own number on each compressor-inlet line, in node order, and
    // the compressors built so far by own number (the first of each number).
    std::vector<std::int32_t> numEntradaCompresor_;
    std::size_t ordinalEntradaCompresor_ = 0;
    std::unordered_map<std::int32_t, TCompresor*> compresoresPorNumero_;
    std::vector<std::pair<TCompresor*, const stCompresorLeido*>> compresoresEntreTubos_;
    // The own number of a turbine or a venturi, as its plenum entry gives it, with its line.
    struct stPropio {
        std::int32_t Numero = 0;
        std::size_t Linea = 0;
    };
    void LeerTurbina(TLectorCaso& lector, std::int32_t deposito, stPropio propio);
    // The line of a venturi (codigo 4) or a directional union in the entry of plenum n.
    void LeerTresUniones(TLectorCaso& lector, std::int32_t codigo, std::int32_t n, stPropio propio, std::size_t linea);
    // The three connections a three-way plenum's line names are its own.
    void ComprobarTresUniones();
    void LeerCompresores(TLectorCaso& lector);
    void LeerTurboGrupos(TLectorCaso& lector);
    void LeerRelacionCompresor(TLectorCaso& lector);
    // Builds the turbo groups read, at kPuntoPorDefecto; ColocarTurboGrupos then moves each to
    // its point of the coordinates section.
    void CrearTurboGrupos();
    void ColocarTurboGrupos();
    TDepositoBase* CrearDepositoTurbo(const stDepositoLeido& leido, std::int32_t n, stPunto p);
    void ComprobarClaseDeposito(const stDepositoLeido& leido, std::int32_t n) const;
    TObjeto* CrearCompresor(stPunto p);
    TObjeto* CrearEntradaCompresor(stPunto p);
    void AsignarUnionesTresVias();
    void EnlazarTubosCompresor();

    // Blocks X, XI and XII for the kinds other than pipes, cylinders and the engine: each
    // group's entries as read (the identifier and the flags its codes select, in code order),
    // applied once every element is built.
    struct stResultadoLeido {
        std::int32_t Id = 0;
        std::array<bool, 8> Sel{};
    };
    enum GrupoResultados : std::size_t {
        kMedDepositos, kMedTurboGrupos, kMedCompresores, kMedTurbinas, kMedUniones, kMedTornillos,
        kMedVenturis, kMedEntreDepositos, kMedSensores, kMedControles,
        kInsDepositos, kInsVenturis, kInsUniones, kInsTurboGrupos, kInsCompresores, kInsTurbinas,
        kInsTornillos, kInsEntreDepositos, kInsWasteGates, kInsLaminas, kInsSensores, kInsControles,
        kNumGruposResultados
    };
    std::array<std::vector<stResultadoLeido>, kNumGruposResultados> resultados_;
    std::vector<std::int32_t> depositosET_;
    std::vector<TObjeto*> sensoresCreados_;
    std::vector<TObjeto*> controlesCreados_;  // by control number: controllers, 1-D tables, decisors
    // The kind of element a group's entries name.
    static TNombrado ClaseDeGrupo(GrupoResultados grupo);
    void LeerGrupoResultados(TLectorCaso& lector, const char* etiqueta, const char* id, GrupoResultados grupo,
                             std::size_t codigos, int error);
    void LeerGrupoControles(TLectorCaso& lector, const char* etiqueta, GrupoResultados grupo, int error);
    void AsignarResultados();

    // Block XIV: the external-calculation sensor entries of pipes, plenums, turbines, venturis
    // (by their place among the venturis), node-to-plenum connections and turbo groups (by
    // their place in block IX), each with its identifier, given to the elements once built.
    std::vector<std::pair<std::int32_t, stSensoresTubo>> sensoresTubo_;
    std::vector<std::pair<std::int32_t, stSensoresDepositoBase>> sensoresDeposito_;
    std::vector<std::pair<std::int32_t, stSensoresTurbina>> sensoresTurbina_;
    std::vector<std::pair<std::int32_t, stSensoresVenturi>> sensoresVenturi_;
    std::vector<std::pair<std::int32_t, stSensoresNodoADeposito>> sensoresUnion_;
    std::vector<std::pair<std::int32_t, stSensor>> sensoresTurboGrupo_;
    void LeerSensoresCalcExternos(TLectorCaso& lector);
    void AsignarSensoresCalcExternos();
    // The line of each connection's entry.
    std::vector<std::size_t> lineasSensoresUnion_;

    // The kinds the writer lists in the order of the desk the file was written from: result
    // groups, space-time lists and external-calculation sections name their elements in that
    // order, and the connections block gives each data type where the desk has its first
    // connection. The import puts each kind on its desk in an order every such list of the file
    // agrees with (in number order where they leave a choice), so that the file written from
    // the import lists them as the file read did. The external-calculation sections (the order
    // in which their signals reach the external calculation) and the connections block must
    // hold: a file whose connections section no desk gives with that block is refused. A result
    // or space-time list that cannot hold with them and the lists before it (a file edited by
    // hand) is written back in the desk's order.
    enum class TOrdenado : std::uint8_t {
        Union, Cilindro, Venturi, Compresor, Turbina, Tornillo, Sensor, Controlador, Tabla, Decisor, Total
    };
    // A list, by the numbers the file names the kind's elements by (a connection's node, a
    // cylinder's, a venturi's, screw compressor's or sensor's place among its kind, a
    // compressor's or turbine's own number, a control element's number), with their lines.
    struct stListaOrdenada {
        TOrdenado Clase = TOrdenado::Union;
        bool Firme = false;
        std::vector<std::int32_t> Numeros;
        std::vector<std::size_t> Lineas;
    };
    std::vector<stListaOrdenada> listasOrdenadas_;
    void AnotarLista(TOrdenado clase, bool firme, std::vector<std::int32_t> numeros,
                     std::vector<std::size_t> lineas = {});
    // Each kind's order, as those numbers; judged and made once the whole file is read.
    std::array<std::vector<std::int32_t>, static_cast<std::size_t>(TOrdenado::Total)> ordenClases_;
    void OrdenarClases();
    void AnotarListasLeidas();
    // The order of one kind's elements (numeros, ascending), the connections' with the entry each
    // takes (grupos); refuses a connections section no desk gives.
    void OrdenarClase(TOrdenado clase, const std::vector<std::int32_t>& numeros,
                      const std::vector<std::int32_t>& grupos);
    // The waste-gate valves on one plenum by their node numbers, in node order (the file names
    // them by their place among them).
    std::vector<std::int32_t> nodosWasteGate_;
    // The connection nodes' numbers with the connections block's entry each takes, in node order.
    std::vector<std::pair<std::int32_t, std::int32_t>> conexiones_;
    // Puts the kind's elements in its order in the places of the desk's order they hold, the
    // other elements staying where they are (a link read from a project finds what it links to
    // before it); elemento gives the element a number names.
    void Colocar(TOrdenado clase, const std::function<TObjeto*(std::int32_t)>& elemento) const;
    void ColocarClases();
};
