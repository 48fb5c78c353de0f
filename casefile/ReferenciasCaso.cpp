// The numbers of a case file that name elements, and the counts it gives: each is judged
// against what the file holds, so that nothing the file names is dropped on the way.
#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>
#include <utility>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Lamina.h"
#include "model/MensajeFichero.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::IntToStr;
using platform::LoadStr;

namespace {
constexpr int kNoHay = 34100;        // " is named here, but the file holds no such element."
constexpr int kNombreClase = 34101;  // the kinds' names, in the order of TNombrado
constexpr int kCuenta = 34120;       // " counts the "
constexpr int kCuentaHay = 34121;    // ", but the file holds "
constexpr int kCuentaFin = 34122;    // " of them."
constexpr int kDosVeces = 34150;     // " is named twice here: each is named once in its list."
constexpr int kYaEnLinea = 34151;    // " is named here and at line "
constexpr int kYaFin = 34152;        // " already: each is named once in its list."
constexpr int kDespuesDe = 34217;    // " stands after "
constexpr int kDespuesDeFin = 34218;  // ": this list goes in ascending order, ..."
// Node codes of the connections on a volume, of the screw compressor and of the connection
// between plenums.
constexpr std::int32_t kValvulaAdmision = 7, kValvulaEscape = 8, kUnionADeposito = 11, kTornillo = 13,
                       kUnionEntreDepositos = 16;

bool EsConexion(std::int32_t codigo)
{
    return codigo == kValvulaAdmision || codigo == kValvulaEscape || codigo == kUnionADeposito ||
           codigo == kUnionEntreDepositos;
}
} // namespace

void TGestorLecturaFicheros::RechazarEnLinea(std::size_t linea, const std::string& motivo)
{
    lineaEntrada_ = linea;
    throw platform::Exception(motivo);
}

std::int32_t TGestorLecturaFicheros::LeerNombre(TLectorCaso& lector, TNombrado clase, bool ceroNinguno,
                                               std::size_t ambito)
{
    const std::int32_t numero = lector.Entero();
    Nombrar(clase, numero, lector.LineaActual(), ceroNinguno, ambito);
    return numero;
}

void TGestorLecturaFicheros::Nombrar(TNombrado clase, std::int32_t numero, std::size_t linea, bool ceroNinguno,
                                     std::size_t ambito)
{
    if (numero == 0 && ceroNinguno)
        return;
    const stNombreLeido nombre{clase, numero, linea, ambito};
    if (ambito != 0)
        unicos_.push_back(nombre);
    if (clase == TNombrado::Variable)
        return;
    if (clase == TNombrado::Cilindro)
        ComprobarNombre(nombre);
    else
        nombres_.push_back(nombre);
}

std::string TGestorLecturaFicheros::NombreDe(TNombrado clase, std::int32_t numero) const
{
    return LoadStr(kNombreClase + static_cast<int>(clase)) + " " + IntToStr(numero);
}

void TGestorLecturaFicheros::Fallo(std::size_t linea, const std::string& motivo)
{
    if (!fallo_ || linea < fallo_->Linea)
        fallo_ = stFallo{linea, motivo};
}

bool TGestorLecturaFicheros::Tiene(TNombrado clase, std::int32_t numero) const
{
    auto hasta = [numero](std::size_t n) { return numero >= 1 && static_cast<std::size_t>(numero) <= n; };
    switch (clase) {
    case TNombrado::Cilindro:
        return hasta(cilindros_.size());
    case TNombrado::Tubo:
        return hasta(tubos_.size());
    case TNombrado::Deposito:
        return hasta(depositos_.size());
    case TNombrado::Venturi:
        return hasta(venturis_.size());
    case TNombrado::TurboGrupo:
        return hasta(turboGrupos_.size());
    case TNombrado::Sensor:
        return hasta(sensores_.size());
    case TNombrado::Control:
        return hasta(controladores_.size() + tablas_.size() + decisores_.size());
    default:
        break;
    }
    const std::vector<std::int32_t>& numeros = numerados_[static_cast<std::size_t>(clase)];
    return std::binary_search(numeros.begin(), numeros.end(), numero);
}

void TGestorLecturaFicheros::ComprobarNombre(const stNombreLeido& n)
{
    if (!Tiene(n.Clase, n.Numero))
        RechazarEnLinea(n.Linea, NombreDe(n.Clase, n.Numero) + LoadStr(kNoHay));
}

// A second name of one element in one list is refused at its line, naming the first.
void TGestorLecturaFicheros::ComprobarUnicos()
{
    std::vector<stNombreLeido> unicos = unicos_;
    std::stable_sort(unicos.begin(), unicos.end(), [](const stNombreLeido& a, const stNombreLeido& b) {
        return std::tie(a.Ambito, a.Clase, a.Numero) < std::tie(b.Ambito, b.Clase, b.Numero);
    });
    for (std::size_t i = 1; i < unicos.size(); ++i) {
        const stNombreLeido& a = unicos[i - 1];
        const stNombreLeido& b = unicos[i];
        if (a.Ambito != b.Ambito || a.Clase != b.Clase || a.Numero != b.Numero)
            continue;
        const std::string nombre = NombreDe(b.Clase, b.Numero);
        Fallo(b.Linea, a.Linea == b.Linea ? nombre + LoadStr(kDosVeces)
                                          : nombre + LoadStr(kYaEnLinea) + std::to_string(a.Linea) + LoadStr(kYaFin));
    }
}

void TGestorLecturaFicheros::EnOrden(TNombrado clase, std::int32_t numero, std::int32_t& anterior, std::size_t linea)
{
    if (numero < anterior)
        Fallo(linea, NombreDe(clase, numero) + LoadStr(kDespuesDe) + NombreDe(clase, anterior) + LoadStr(kDespuesDeFin));
    anterior = std::max(anterior, numero);
}

// Screw compressors and waste-gate valves are named by their place among their kind in the
// nodes block, the others here by their own number: a connection by its node's, a compressor
// and a turbine by the numbers their nodes and turbo groups give them.
void TGestorLecturaFicheros::NumerarClases()
{
    auto numeros = [this](TNombrado clase) -> std::vector<std::int32_t>& {
        return numerados_[static_cast<std::size_t>(clase)];
    };
    std::size_t conexion = 0;
    for (std::size_t i = 0; i < codigosNodo_.size(); ++i) {
        const std::int32_t codigo = codigosNodo_[i];
        const auto id = static_cast<std::int32_t>(i) + 1;
        if (codigo == kTornillo)
            numeros(TNombrado::Tornillo).push_back(static_cast<std::int32_t>(numeros(TNombrado::Tornillo).size()) + 1);
        if (!EsConexion(codigo) || conexion >= unionesNodo_.size())
            continue;
        // Its entry of block V, whose position was judged when it was read.
        const stUnionNodo& u = unionesNodo_[conexion++];
        const TUnionADepositoBase* soporte = soportes_[static_cast<std::size_t>(u.Posicion) - 1].Soporte.get();
        numeros(TNombrado::Union).push_back(id);
        conexiones_.emplace_back(id, u.Posicion);
        if (codigo == kUnionEntreDepositos)
            numeros(TNombrado::UnionEntreDepositos).push_back(id);
        if (!soporte)
            numeros(TNombrado::NodoADeposito).push_back(id);
        else if (dynamic_cast<const TLamina*>(soporte))
            numeros(TNombrado::Lamina).push_back(id);
        else if (codigo != kUnionEntreDepositos && dynamic_cast<const TValvulaWasteGate*>(soporte)) {
            numeros(TNombrado::WasteGate).push_back(static_cast<std::int32_t>(numeros(TNombrado::WasteGate).size()) + 1);
            nodosWasteGate_.push_back(id);
        }
    }
    numeros(TNombrado::Compresor) = numCompresor_;
    for (const stTurboGrupoLeido& g : turboGrupos_)
        if (g.DepositoTurbina != 0)
            numeros(TNombrado::Turbina).push_back(g.Turbina);
    for (std::vector<std::int32_t>& lista : numerados_)
        std::sort(lista.begin(), lista.end());
}

void TGestorLecturaFicheros::ComprobarNombres()
{
    NumerarClases();
    for (const stNombreLeido& n : nombres_)
        if (!Tiene(n.Clase, n.Numero))
            Fallo(n.Linea, NombreDe(n.Clase, n.Numero) + LoadStr(kNoHay));
    ComprobarUnicos();
    ComprobarEntradasUnion();
    ComprobarTresUniones();
    ComprobarTurbo();
    OrdenarClases();
    if (fallo_)
        RechazarEnLinea(fallo_->Linea, fallo_->Motivo);
}

namespace {
// The messages around the place a number should have been, by TPropio: an entry's tag, then
// the screw compressor and the venturi.
constexpr int kEntrada = 34200;  // " numbers this entry, but it is entry "
constexpr std::array<std::pair<int, int>, 13> kMensajesPropio = {{
    {kEntrada, 34201}, {kEntrada, 34202}, {kEntrada, 34203}, {kEntrada, 34204}, {kEntrada, 34205},
    {kEntrada, 34206}, {kEntrada, 34207}, {34208, 34209}, {34210, 34209}, {34211, 34209}, {34212, 34213},
    {34214, 34205}, {34157, 34158},
}};
constexpr int kTipoDeEtiqueta = 34215;     // " is the type of this tag, but this entry's is "
constexpr int kTipoDeEtiquetaFin = 34216;  // ": a turbine's, a venturi's or a directional union's tag ..."
} // namespace

void TGestorLecturaFicheros::JuzgarPropio(TPropio que, std::int64_t numero, std::int32_t esperado, std::size_t linea)
{
    if (numero != esperado)
        JuzgarPropio(que, std::to_string(numero), esperado, linea);
}

void TGestorLecturaFicheros::JuzgarPropio(TPropio que, std::string_view texto, std::int32_t esperado,
                                          std::size_t linea)
{
    static_assert(kMensajesPropio.size() == static_cast<std::size_t>(TPropio::Total));
    std::int32_t numero = 0;
    const char* fin = texto.data() + texto.size();
    const auto [hasta, error] = std::from_chars(texto.data(), fin, numero);
    if (error == std::errc() && hasta == fin && numero == esperado)
        return;
    const auto [antes, despues] = kMensajesPropio[static_cast<std::size_t>(que)];
    Fallo(linea, CitaDeFichero(texto) + LoadStr(antes) + IntToStr(esperado) + LoadStr(despues));
}

std::size_t TGestorLecturaFicheros::AbrirEntrada(TLectorCaso& lector, std::string_view etiqueta, std::size_t lugar,
                                                 TPropio que)
{
    const std::size_t linea = lector.Abrir(etiqueta);
    JuzgarPropio(que, lector.AtributoApertura("id"), static_cast<std::int32_t>(lugar), linea);
    return linea;
}

void TGestorLecturaFicheros::JuzgarTipo(std::string_view tipo, const std::string& esperado, std::size_t linea)
{
    if (tipo != esperado)
        Fallo(linea, CitaDeFichero(tipo) + LoadStr(kTipoDeEtiqueta) + CitaDeFichero(esperado) +
                         LoadStr(kTipoDeEtiquetaFin));
}

std::string TGestorLecturaFicheros::MotivoCuenta(std::int32_t cuenta, std::size_t hay, int que)
{
    return CitaDeFichero(IntToStr(cuenta)) + LoadStr(kCuenta) + LoadStr(que) + LoadStr(kCuentaHay) +
           std::to_string(hay) + LoadStr(kCuentaFin);
}

void TGestorLecturaFicheros::ComprobarCuenta(std::size_t linea, std::int32_t cuenta, std::size_t hay, int que)
{
    if (cuenta < 0 || static_cast<std::size_t>(cuenta) != hay)
        RechazarEnLinea(linea, MotivoCuenta(cuenta, hay, que));
}
