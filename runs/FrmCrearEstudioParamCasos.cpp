// The study's generate command: the output settings, then case after case the values written
// into the elements, the data-type ids kept consistent, the case's files written through the
// desk and the elements put back; at the end the run group file.
#include <QDir>
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "model/FilasLimitadas.h"
#include "model/Objeto.h"
#include "model/VarEstParametrico.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/DestinoEstudio.h"
#include "runs/FicheroGrupo.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "runs/SalidaEjecucion.h"

using namespace platform;

namespace {

constexpr int kMensajeSalidasRechazadas = 31020, kMensajeFicheroProyecto = 31021, kMensajeFicheroOtroCaso = 31022;
constexpr int kMensajeValoresNoEscribibles = 31024, kMensajeCasosEscritos = 31025;
// The most clashes the refusal lists.
constexpr std::size_t kMaxLineas = 20;

std::string ConBarra(const std::string& carpeta)
{
    return !carpeta.empty() && carpeta.back() == '/' ? carpeta : carpeta + "/";
}

std::string Directorio(const std::string& carpeta, const std::string& nombre, bool subdirectorios)
{
    return subdirectorios ? carpeta + nombre + "/" : carpeta;
}

// The message id's text, then the lines, at most kMaxLineas of them; "" when there are none.
std::string Lista(int mensaje, const std::vector<std::string>& lineas)
{
    if (lineas.empty())
        return {};
    std::string texto = LoadStr(mensaje);
    for (std::size_t i = 0; i < std::min(lineas.size(), kMaxLineas); ++i)
        texto += "\n" + lineas[i];
    if (lineas.size() > kMaxLineas)
        texto += "\n...";
    return texto;
}

} // namespace

std::string TfrmCrearEstudioParam::CarpetaTrabajo(const std::string& carpeta) const
{
    // An empty working folder is the project's folder; a project never saved has none, and
    // then the user's home folder stands in.
    std::string dir = carpeta.empty() ? ExtractFilePath(ficheroDatos_) : carpeta;
    if (dir.empty())
        dir = PathFromQ(QDir::homePath());
    return ConBarra(dir);
}

std::string TfrmCrearEstudioParam::DirectorioCaso(int k) const
{
    return Directorio(DirTrabajo, NombresCasos[std::size_t(k - 1)], CrearSubdirectorios);
}

std::string TfrmCrearEstudioParam::ComprobarSalidas(const stSalidasEstudio& salidas)
{
    std::set<std::string> propios;
    for (const std::string& f : destino_.FicherosProyecto())
        if (!f.empty())
            propios.insert(salidaejecucion::IdentidadFichero(f));
    // Each file a case writes, or its run is to write, with the case that first names it.
    std::map<std::string, std::string> usados;
    std::vector<std::string> choques;
    const std::string carpeta = CarpetaTrabajo(salidas.DirTrabajo);
    for (std::size_t k = 0; k < salidas.Nombres.size(); ++k) {
        const std::string& nombre = salidas.Nombres[k];
        const std::string directorio = Directorio(carpeta, nombre, salidas.Subdirectorios);
        std::vector<std::string> ficheros = {directorio + nombre + ".VETRA"};
        if (salidas.ArchivosPCS)
            ficheros.push_back(directorio + nombre + ".PCS");
        if (k < salidas.Salidas.size() && !salidas.Salidas[k].empty())
            ficheros.push_back(directorio + salidas.Salidas[k]);
        for (const std::string& f : ficheros) {
            const std::string identidad = salidaejecucion::IdentidadFichero(f);
            const std::string caso = nombre + ": " + PathForMessage(f);
            if (propios.count(identidad))
                choques.push_back(caso + LoadStr(kMensajeFicheroProyecto));
            else if (auto [primero, nuevo] = usados.emplace(identidad, nombre); !nuevo)
                choques.push_back(caso + LoadStr(kMensajeFicheroOtroCaso) + primero->second);
        }
    }
    return Lista(kMensajeSalidasRechazadas, choques);
}

// Each case's values go into the elements as the study holds them, and the case file writes them
// as their rows write them: a value it cannot write would stop the generation after the cases
// before it. Only the included variables are written, so only they are judged.
std::string TfrmCrearEstudioParam::ValoresNoEscribibles(int casos)
{
    std::vector<stFilasLimitadas> filas(VariablesEstudio.size());
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i)
        if (Incluida(static_cast<int>(i) + 1))
            filas[i] = duenos_[i]->FilasLimitadas();
    std::vector<std::string> lineas;
    for (int k = 1; k <= casos; ++k)
        for (std::size_t i = 0; i < VariablesEstudio.size(); ++i) {
            stVarEstParametricoBase* v = VariablesEstudio[i];
            if (!Incluida(static_cast<int>(i) + 1))
                continue;
            if (const std::string motivo = v->MotivoNoEscribible(k - 1, filas[i]); !motivo.empty())
                lineas.push_back(IntToStr(k) + ", " + NombreVariableEstudio(v) + ": " + motivo);
        }
    return Lista(kMensajeValoresNoEscribibles, lineas);
}

void TfrmCrearEstudioParam::cmdCrearArchivoVETRAClick()
{
    if (VariablesEstudio.empty())
        return;
    sgSeleccionExitCell();
    const int casos = NumeroCasos();
    if (const std::string motivo = ValoresNoEscribibles(casos); !motivo.empty()) {
        MessageBox(motivo, LoadStr(16010), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    NombresCasos.resize(std::size_t(casos));
    FicherosSalida.resize(std::size_t(casos));
    for (int k = 1; k <= casos; ++k)
        if (NombresCasos[std::size_t(k - 1)].empty())
            NombresCasos[std::size_t(k - 1)] = NombreProyecto + "_" + IntToStr(k);
    if (!DefinirInfoEstudio(this, VariablesEstudio, CrearSubdirectorios, CrearArchivosPCS, DirTrabajo,
                            FicherosSalida, NombresCasos, FicheroExe,
                            [this](const stSalidasEstudio& salidas) { return ComprobarSalidas(salidas); }))
        return;
    DirTrabajo = CarpetaTrabajo(DirTrabajo);

    std::vector<int> escritos;
    std::vector<std::string> sinEscribir;
    try {
        for (int k = 1; k <= casos; ++k) {
            if (GenerarCaso(k))
                escritos.push_back(k);
            else
                sinEscribir.push_back(NombresCasos[std::size_t(k - 1)]);
            RestaurarVariables();
        }
    } catch (const std::exception& e) {
        RestaurarVariables();
        std::string texto = LoadStr(16011) + "\n\n" + e.what() + "\n\n" + LoadStr(16012);
        if (!escritos.empty()) {
            texto += "\n\n" + LoadStr(kMensajeCasosEscritos);
            for (int k : escritos)
                texto += "\n" + NombresCasos[std::size_t(k - 1)];
        }
        MessageBox(texto, "", MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    // What was not written is said first; the group file then lists only what was.
    if (!sinEscribir.empty()) {
        std::string lista = LoadStr(16035);
        for (const std::string& nombre : sinEscribir)
            lista += "\n" + nombre;
        MessageBox(lista, LoadStr(16010), MB_ICONWARNING | MB_TASKMODAL);
    }
    if (!escritos.empty())
        OfrecerFicheroGrupo(escritos);
    if (sinEscribir.empty())
        MessageBox(LoadStr(16016), LoadStr(16010), MB_ICONINFORMATION | MB_TASKMODAL);
}

bool TfrmCrearEstudioParam::GenerarCaso(int k)
{
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i)
        if (Incluida(static_cast<int>(i) + 1))
            VariablesEstudio[i]->AsignarValorActual(k - 1);
    AsignarIdsTipo();
    const std::string directorio = DirectorioCaso(k);
    if (CrearSubdirectorios && !DirectoryExists(directorio) && !QDir().mkdir(PathToQ(directorio)))
        throw Exception(LoadStr(16015) + PathForMessage(directorio));
    const std::string base = directorio + NombresCasos[std::size_t(k - 1)];
    if (destino_.GuardarFicheroDatos(base + ".VETRA") != 0)
        return false;
    return !CrearArchivosPCS || destino_.GuardarFicheroPCS(base + ".PCS");
}

// Connections that shared a data-type id keep sharing one only while all their study values
// agree: the case writer writes one data block per id, from the first connection that holds
// it. A group whose values are the saved ones keeps its id; any other group gets a fresh one.
void TfrmCrearEstudioParam::AsignarIdsTipo()
{
    struct stUnion {
        stVarEstParametricoBase* Primera;  // one study variable of it that binds the id
        bool Cambiada = false;
        std::map<std::int32_t, std::optional<float>> Valores = {};  // the current value of each property by name
    };
    std::vector<TObjeto*> orden;
    std::map<TObjeto*, stUnion> uniones;
    std::map<TObjeto*, std::vector<stVarEstParametricoBase*>> todas;
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i) {
        stVarEstParametricoBase* v = VariablesEstudio[i];
        if (!v->pEntero)
            continue;
        TObjeto* dueno = duenos_[i];
        auto [u, nueva] = uniones.try_emplace(dueno, stUnion{v});
        if (nueva)
            orden.push_back(dueno);
        u->second.Cambiada = u->second.Cambiada || v->ObtenerValorActual() != v->ObtenerValorSalvado();
    }
    // The names of the properties studied in each group of connections that shared an id.
    std::map<std::int32_t, std::vector<std::int32_t>> nombresGrupo;
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i)
        if (VariablesEstudio[i]->pEntero)
            nombresGrupo[VariablesEstudio[i]->EnteroSalvado].push_back(VariablesEstudio[i]->IdNombre);
    for (TObjeto* o : orden) {
        std::vector<stVarEstParametricoBase*> propias;
        o->ObtenerVariablesParametricas(propias);
        stUnion& u = uniones.at(o);
        for (std::int32_t nombre : nombresGrupo[u.Primera->EnteroSalvado])
            for (stVarEstParametricoBase* v : propias)
                if (v->IdNombre == nombre)
                    u.Valores[nombre] = v->ObtenerValorActual();
    }
    std::vector<TObjeto*> hechas;
    for (std::size_t a = 0; a < orden.size(); ++a) {
        stUnion& ua = uniones.at(orden[a]);
        if (std::find(hechas.begin(), hechas.end(), orden[a]) != hechas.end())
            continue;
        std::vector<TObjeto*> clase = {orden[a]};
        for (std::size_t b = a + 1; b < orden.size(); ++b) {
            const stUnion& ub = uniones.at(orden[b]);
            if (ub.Primera->EnteroSalvado == ua.Primera->EnteroSalvado && ub.Valores == ua.Valores &&
                std::find(hechas.begin(), hechas.end(), orden[b]) == hechas.end())
                clase.push_back(orden[b]);
        }
        bool cambiada = false;
        for (TObjeto* o : clase)
            cambiada = cambiada || uniones.at(o).Cambiada;
        const std::int32_t id = cambiada ? destino_.ObtenerNuevoIdTipo() : ua.Primera->EnteroSalvado;
        for (TObjeto* o : clase) {
            uniones.at(o).Primera->AsignarEntero(id);
            hechas.push_back(o);
        }
    }
}

void TfrmCrearEstudioParam::RestaurarVariables()
{
    for (stVarEstParametricoBase* v : VariablesEstudio)
        v->RestaurarValorActual();
}

void TfrmCrearEstudioParam::OfrecerFicheroGrupo(const std::vector<int>& escritos)
{
    if (FicheroExe.empty() ||
        MessageBox(LoadStr(16009), LoadStr(16010), MB_ICONQUESTION | MB_YESNO | MB_TASKMODAL) != IDYES)
        return;
    FileDialogRequest peticion;
    peticion.title = LoadStr(10810) + "...";
    peticion.defaultExtension = "GRU";
    peticion.filter = LoadStr(10809);
    peticion.initialDir = DirTrabajo;
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    std::vector<stEjecucion> ejecuciones;
    for (const int k : escritos) {
        const std::string directorio = DirectorioCaso(k);
        const std::string& salida = FicherosSalida[std::size_t(k - 1)];
        ejecuciones.push_back({FicheroExe, directorio + NombresCasos[std::size_t(k - 1)] + ".VETRA",
                               salida.empty() ? std::string() : directorio + salida});
    }
    try {
        const std::string texto = TFicheroGrupo::Escribir(ejecuciones);
        SaveFile(fichero, texto.data(), texto.size());
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    ficherosGrupo_.insert(fichero);
}
