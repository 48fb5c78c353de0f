#pragma once
// What the case writer gathers from a desk before it checks and writes the network: one pass
// over the desk's elements in panel order fills typed collections (an element goes into every
// collection whose kind and condition it meets), counters and flags. Afterwards, at the point
// the check chooses, the collections with a sort key are put in ascending order of it; the
// sort is stable, so elements with equal keys keep their panel order. The collections point
// at the desk's elements and own nothing.
//
// Counters that need only a type code (compressor inlets, swirl and EGR valves, the
// external-calculation node among the distinct connections) are kept already.
#include <cstdint>
#include <vector>

class TCilindro;
class TCompresor;
class TCompresorTornillo;
class TControlador;
class TDecisor;
class TDepositoBase;
class TDesk;
class TEjecucion;
class TMotor;
class TNodoBase;
class TNodoExtremoInyeccion;
class TNodoHibrido;
class TNodoPerdidaPresion;
class TNodoPulsoPresion;
class TObjeto;
class TSensor;
class TTabla1D;
class TTubo;
class TTurbina;
class TTurboGrupo;
class TUnionADepositoBase;
class TUnionDireccional;
class TLamina;
class TValvulaWasteGate;
class TVenturi;

struct stRecogidaCaso {
    // The desk's elements in panel order.
    std::vector<TObjeto*> Objetos;

    // The last run settings and the last engine met, and how many of each there are.
    TEjecucion* Ejecucion = nullptr;
    TMotor* Motor = nullptr;
    std::int32_t NumEjecuciones = 0;
    std::int32_t NumMotores = 0;

    // Pressure-loss nodes with their case-file code, the key of their order.
    struct stPerdida {
        std::int32_t Codigo;
        TNodoPerdidaPresion* Nodo;
    };
    std::vector<stPerdida> NodosPerdidaPresion;
    std::vector<TNodoExtremoInyeccion*> ExtremosInyeccion;
    std::vector<TCompresorTornillo*> CompresoresTornillo;
    std::vector<TCompresorTornillo*> CompresoresTornilloResInstant, CompresoresTornilloResMedios;

    std::vector<TTubo*> Tubos;  // by number
    std::vector<TTubo*> TubosResMedios, TubosResInstant, TubosCalcExterno, TubosResET;  // by number
    std::vector<TTubo*> TubosIntercooler;  // two or more intercooler ducts
    std::vector<std::int32_t> TubosSinTramos;  // numbers of the pipes without sections

    std::vector<TNodoBase*> Nodos;  // every pipe-end element, by number
    // Plenums of both families (not cylinders), by number.
    std::vector<TDepositoBase*> Depositos;
    std::vector<TDepositoBase*> DepositosResInstant, DepositosResMedios, DepositosCalcExterno,
        DepositosResET;  // by number
    std::vector<TNodoPulsoPresion*> PulsosPresion;
    std::vector<TNodoHibrido*> NodosHibridos;

    std::vector<TUnionADepositoBase*> UnionesEntreDepositos;  // with a secondary plenum
    std::vector<TUnionADepositoBase*> UnionesAdmision, UnionesEscape;  // on a cylinder
    std::vector<TUnionADepositoBase*> UnionesDeposito;  // on a plenum that is no cylinder, or on none
    std::vector<TUnionADepositoBase*> UnionesDistintas;  // the first one of each data-type id
    std::vector<TUnionADepositoBase*> UnionesResMedios, UnionesResInstant;
    std::vector<TUnionADepositoBase*> UnionesEntreDepositosResMedios, UnionesEntreDepositosResInstant;
    std::vector<TUnionADepositoBase*> NodosADepositoCalcExterno;

    std::vector<TCilindro*> Cilindros;  // by number
    std::vector<TCilindro*> CilindrosResMedios, CilindrosResInstant, CilindrosCalcExterno, CilindrosResET;

    std::vector<TSensor*> Sensores;  // by own number
    std::vector<TSensor*> SensoresResInstant, SensoresResMedios;
    std::vector<TControlador*> Controladores;  // by own number
    std::vector<TControlador*> ControladoresResInstant, ControladoresResMedios;
    std::vector<TTabla1D*> Tablas1D;  // by own number
    std::vector<TTabla1D*> Tablas1DResInstant, Tablas1DResMedios;
    std::vector<TDecisor*> Decisores;  // by own number
    std::vector<TDecisor*> DecisoresResInstant, DecisoresResMedios;

    // Venturis (plenums too) and directional unions, in panel order.
    std::vector<TVenturi*> Venturis;
    std::vector<TVenturi*> VenturisResInstant, VenturisResMedios, VenturisCalcExterno;
    std::vector<TUnionDireccional*> UnionesDireccionales;
    // Waste-gate and reed valves asking for instantaneous results, in panel order.
    std::vector<TValvulaWasteGate*> WasteGatesResInstant;
    std::vector<TLamina*> LaminasResInstant;

    // The turbochargers: groups in panel order; compressors and turbines by own number, their
    // result collections in panel order.
    std::vector<TTurboGrupo*> TurboGrupos;
    std::vector<TTurboGrupo*> TurboGruposResMedios, TurboGruposResInstant, TurboGruposCalcExterno;
    std::vector<TCompresor*> Compresores;
    std::vector<TCompresor*> CompresoresDosDepositos, CompresoresUnDeposito;  // by own number
    std::vector<TCompresor*> CompresoresResMedios, CompresoresResInstant;
    std::vector<TTurbina*> Turbinas;
    std::vector<TTurbina*> TurbinasResMedios, TurbinasResInstant, TurbinasCalcExterno;

    // Counters.
    std::int32_t NumPerdidasLaminares = 0, NumPerdidasTurbulentas = 0;
    std::int32_t NumNodosIndefinidos = 0;       // type code 24
    std::int32_t NumRamificaciones = 0;         // type code 1
    std::int32_t NumExtremosCalcExterno = 0;    // type code 40
    std::int32_t NumEntradasCompresor = 0;      // type code 41
    std::int32_t NumValvulasSwirl = 0;          // type code 28
    std::int32_t NumValvulasEGR = 0;            // type code 32
    std::int32_t MaxUnionesAdmision = 0;        // over all cylinders
    std::int32_t MaxUnionesEscape = 0;

    // Flags.
    bool HayTuboSinTramos = false;
    bool HayNodoCalcExterno = false;  // a distinct connection of type code 38
    bool HayUnionSinDeposito = false;
    bool HayCilindroSinMotor = false;
    bool HayCompresorSinNumero = false;
    bool HayCompresorSinTurboGrupo = false;
    bool HayTurbinaSinNumero = false;
    bool HayTurbinaSinTurboGrupo = false;
    bool HayObjetoSinNumero = false;  // a pipe, node, plenum or cylinder numbered 0
    bool HayResInstant = false;       // some element asks for instantaneous results
};

// What bounds a compressor in the case file's turbocompressor block: an inlet or a single
// plenum (or nothing at all, with fewer than two pipes), two plenums, or a rotor and a stator
// pipe. Any other combination of links has no bounds line, and the check refuses it.
enum class TLimitesCompresor { Simple, DosDepositos, DosTubos, Ninguno };
TLimitesCompresor LimitesCompresor(const TCompresor& compresor);

// The gathering pass over the desk's elements (collections in panel order).
stRecogidaCaso RecogerRed(const TDesk& desk);
// Puts the collections that have a sort key in ascending order of it (stable).
void OrdenarRecogida(stRecogidaCaso& recogida);
