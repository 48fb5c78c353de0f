#pragma once
// The check of a desk's network before a case file is written for the solver: counts and
// limits, numbering without gaps, connectivity, sensors and controls, mass fractions, element
// data, the engine and the run settings. It runs 28 steps in a fixed order over what
// RecogerRed gathers; each failing test appends a text to the warnings or to the errors. A line
// about one element names it as the user finds it on the desk, always the same way
// (TNombresElementos), and says each fault once; the texts are message-table texts and numbers
// joined as a sentence reads. Warnings begin with "WARNING: " (13463), errors with "ERROR: "
// (13464).
//
// The check changes nothing in the network but one thing: the engine's firing order loses the
// entries of cylinders that no longer exist.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "casefile/NombresElementos.h"
#include "casefile/RecogidaCaso.h"

class TCompresor;
class TTurbina;
struct stFilaLimitada;
class TDesk;

struct stResultadoValidacion {
    std::vector<std::string> Avisos;
    std::vector<std::string> Errores;
    // The warnings, then the errors: the list the user is shown.
    std::vector<std::string> Mensajes() const;
    bool HayErrores() const { return !Errores.empty(); }
};

class TValidacionCaso {
public:
    explicit TValidacionCaso(TDesk& desk) : desk_(desk) {}

    // Gathers the desk's network, checks it and returns both lists.
    stResultadoValidacion Validar();
    // The gathered network, sorted: what the case writer goes on with.
    const stRecogidaCaso& Recogida() const { return r_; }

private:
    void Aviso(const std::string& texto);
    void Error(const std::string& texto);
    // One error per condition that holds, each the text of its message alone, in list order.
    struct stCondicion {
        bool Cumplida;
        int Mensaje;
    };
    void ErroresSi(std::initializer_list<stCondicion> condiciones);
    // A line about one element: the element named as the user finds it on the desk, the one
    // name every line gives it (TNombresElementos), then the fault (SobreElemento). A line
    // already said is not said again.
    void ErrorDe(TObjeto& elemento, const std::string& falta);
    void AvisoDe(TObjeto& elemento, const std::string& falta);

    // The steps, in their order (the number of each in the name's comment).
    void PatronCilindros();                // 2
    void PresionCompresores();             // 3
    void PresionPorTipoConducto();         // 4
    void DiametroValvulas();               // 5
    void ControlVelocidadValvulas();       // 6
    void Recuentos();                      // 7
    void Limites();                        // 8
    void NumerosYPropietarios();           // 9
    void TubosSinTramos();                 // 10
    void TurboGrupos();                    // 11
    void MotorYOrdenEncendido();           // 12
    void PermisosCalcExternos();           // 13
    void RutasMatlab();                    // 15
    void TextoAdicional();                 // 15b: the free text reads back
    void CiclosSinInercia();               // 16
    void NodosConPocosTubos();             // 17
    void ComprobarTubos();                 // 19
    void Numeracion();                     // 20
    void VenturisYUnionesDireccionales();  // 21
    void SalidaActuadoresYTuboReferencia(); // 22
    void NodosCalculoIntercooler();        // 23
    void DiametrosReferencia();            // 25
    void SensoresControlesYFracciones();   // 26
    void ValoresImposibles();              // 26b: values the elements' dialogs refuse
    void MapasUtilizables();               // 26c: maps the engine can use
    void RechazosIncondicionales();        // 27

    // Parts of the steps.
    // A row whose range ends where another element ends, named with that element.
    std::string FueraDelLimitante(const stFilaLimitada& f);
    void MapaYTubosCompresor(TCompresor& compresor);
    void RejillaMapaEscrita(TCompresor& compresor);
    void LineasTablaEscritas(TCompresor& compresor);
    void PuntosMapaTurbinaEscritos(TTurbina& turbina);
    void CapasPared(TTubo& tubo);
    void Composiciones();

    TDesk& desk_;
    stRecogidaCaso r_;
    TNombresElementos nombres_;
    // The rows of an element whose fault a line of an earlier step said already: the values
    // step leaves them out (a compressor's map not defined is one fault, not its rows too).
    std::unordered_map<const TObjeto*, std::vector<int>> filasDichas_;
    stResultadoValidacion resultado_;
    bool patronCilindros_ = true;
};
