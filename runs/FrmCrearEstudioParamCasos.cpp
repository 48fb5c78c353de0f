// The study's generate command: the output settings, then case after case the values written
// into the elements, the data-type ids kept consistent, the case's files written through the
// desk and the elements put back; at the end the run group file.
#include <QDir>
#include <map>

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

using namespace platform;

namespace {

std::string ConBarra(const std::string& carpeta)
{
    return !carpeta.empty() && carpeta.back() == '/' ? carpeta : carpeta + "/";
}

} // namespace

std::string TfrmCrearEstudioParam::DirectorioCaso(int k) const
{
    return CrearSubdirectorios ? DirTrabajo + NombresCasos[std::size_t(k - 1)] + "/" : DirTrabajo;
}

void TfrmCrearEstudioParam::cmdCrearArchivoVETRAClick()
{
    if (VariablesEstudio.empty())
        return;
    sgSeleccionExitCell();
    const int casos = NumeroCasos();
    NombresCasos.resize(std::size_t(casos));
    FicherosSalida.resize(std::size_t(casos));
    for (int k = 1; k <= casos; ++k)
        if (NombresCasos[std::size_t(k - 1)].empty())
            NombresCasos[std::size_t(k - 1)] = NombreProyecto + "_" + IntToStr(k);
    if (!DefinirInfoEstudio(this, VariablesEstudio, CrearSubdirectorios, CrearArchivosPCS, DirTrabajo,
                            FicherosSalida, NombresCasos, FicheroExe))
        return;
    // An empty working folder is the project's folder; a project never saved has none, and
    // then the user's home folder stands in.
    if (DirTrabajo.empty())
        DirTrabajo = ExtractFilePath(ficheroDatos_);
    if (DirTrabajo.empty())
        DirTrabajo = PathFromQ(QDir::homePath());
    DirTrabajo = ConBarra(DirTrabajo);

    std::vector<std::string> sinEscribir;
    try {
        for (int k = 1; k <= casos; ++k) {
            if (!GenerarCaso(k))
                sinEscribir.push_back(NombresCasos[std::size_t(k - 1)]);
            RestaurarVariables();
        }
    } catch (const std::exception& e) {
        RestaurarVariables();
        MessageBox(LoadStr(16011) + "\n\n" + e.what() + "\n\n" + LoadStr(16012), "", MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    OfrecerFicheroGrupo();
    if (sinEscribir.empty()) {
        MessageBox(LoadStr(16016), LoadStr(16010), MB_ICONINFORMATION | MB_TASKMODAL);
    } else {
        std::string lista = LoadStr(16035);
        for (const std::string& nombre : sinEscribir)
            lista += "\n" + nombre;
        MessageBox(lista, LoadStr(16010), MB_ICONWARNING | MB_TASKMODAL);
    }
}

bool TfrmCrearEstudioParam::GenerarCaso(int k)
{
    for (std::size_t i = 0; i < VariablesEstudio.size(); ++i)
        if (Incluida(static_cast<int>(i) + 1))
            VariablesEstudio[i]->AsignarTextoValorActual(VariablesEstudio[i]->ObtenerTextoValor(k - 1));
    AsignarIdsTipo();
    const std::string directorio = DirectorioCaso(k);
    if (CrearSubdirectorios && !DirectoryExists(directorio) && !QDir().mkdir(PathToQ(directorio)))
        throw Exception(LoadStr(16015) + PathForMessage(directorio));
    const std::string base = directorio + NombresCasos[std::size_t(k - 1)];
    bool escrito = destino_.GuardarFicheroDatos(base + ".VETRA") == 0;
    if (CrearArchivosPCS)
        escrito = destino_.GuardarFicheroPCS(base + ".PCS") && escrito;
    return escrito;
}

// Connections that shared a data-type id keep sharing one only while all their study values
// agree: the case writer writes one data block per id, from the first connection that holds
// it. A group whose values are the saved ones keeps its id; any other group gets a fresh one.
void TfrmCrearEstudioParam::AsignarIdsTipo()
{
    struct stUnion {
        stVarEstParametricoBase* Primera;  // one study variable of it that binds the id
        bool Cambiada = false;
        std::map<std::int32_t, std::string> Valores = {};  // the current text of each property by name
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
        u->second.Cambiada = u->second.Cambiada || v->ObtenerTextoValorActual() != v->ObtenerTextoValorSalvado();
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
                    u.Valores[nombre] = v->ObtenerTextoValorActual();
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

void TfrmCrearEstudioParam::OfrecerFicheroGrupo()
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
    for (int k = 1; k <= NumeroCasos(); ++k) {
        const std::string directorio = DirectorioCaso(k);
        const std::string& salida = FicherosSalida[std::size_t(k - 1)];
        ejecuciones.push_back({FicheroExe, directorio + NombresCasos[std::size_t(k - 1)] + ".VETRA",
                               salida.empty() ? std::string() : directorio + salida});
    }
    const std::string texto = TFicheroGrupo::Escribir(ejecuciones);
    try {
        SaveFile(fichero, texto.data(), texto.size());
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    ficherosGrupo_.insert(fichero);
}
