// The main window's settings, kept in the settings store between runs, and the list of recent
// projects.
#include <algorithm>

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/FrmCustomObjects.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

void TfrmPrincipal::LeerConfiguracion()
{
    const std::string dir = ProgramDir();
    Registry registro;
    if (!registro.KeyExists(kClaveRegistro)) {
        if (registro.OpenKey(kClaveRegistro, true)) {
            // The libraries are the user's to write: they live in the per-user folder.
            registro.WritePath("LibraryDir1", TfrmCustomObjects::DirectorioDefecto(0));
            registro.WritePath("LibraryDir2", TfrmCustomObjects::DirectorioDefecto(1));
            for (int i = 1; i <= kNumRecientes; ++i)
                registro.WritePath("Proyecto" + std::to_string(i), "");
            registro.WritePath("DirExeVETRA", dir + "Calculo VETRA/");
            registro.WritePath("DirDatosVETRA", dir + "Calculo VETRA/");
            registro.CloseKey();
        }
    }
    ProyectosRecientes.assign(kNumRecientes, std::string());
    if (!registro.OpenKey(kClaveRegistro, true))
        return;
    // Each value is read only when present. A value of the wrong kind (only possible by
    // editing the store by hand) is skipped and the default kept, rather than leaving the
    // program unable to start.
    auto leer = [&](const std::string& nombre, auto&& lectura) {
        if (!registro.ValueExists(nombre))
            return;
        try {
            lectura(nombre);
        } catch (const ERegistryException&) {
        }
    };
    for (int i = 0; i < kNumRecientes; ++i)
        leer("Proyecto" + std::to_string(i + 1),
             [&](const std::string& n) { ProyectosRecientes[std::size_t(i)] = registro.ReadPath(n); });
    leer("GridActivo", [&](const std::string& n) { GridActivo = registro.ReadBool(n); });
    leer("DistanciaGrid", [&](const std::string& n) { DistanciaGrid = registro.ReadInteger(n); });
    leer("ColorFondo", [&](const std::string& n) { ColorFondo = registro.ReadInteger(n); });
    leer("ColorGrid", [&](const std::string& n) { ColorGrid = registro.ReadInteger(n); });
    leer("IsLittle", [&](const std::string& n) { IsLittle = registro.ReadBool(n); });
    leer("FicheroExeVETRA", [&](const std::string& n) { FicheroExeVETRA = registro.ReadPath(n); });
    registro.CloseKey();
}

void TfrmPrincipal::FormClose()
{
    Registry registro;
    if (!registro.OpenKey(kClaveRegistro, true))
        return;
    for (int i = 0; i < kNumRecientes; ++i)
        registro.WritePath("Proyecto" + std::to_string(i + 1), ProyectosRecientes[std::size_t(i)]);
    registro.WriteBool("GridActivo", GridActivo);
    registro.WriteInteger("DistanciaGrid", DistanciaGrid);
    registro.WriteInteger("ColorFondo", ColorFondo);
    registro.WriteInteger("ColorGrid", ColorGrid);
    registro.WriteBool("IsLittle", IsLittle);
    registro.WritePath("FicheroExeVETRA", FicheroExeVETRA);
    registro.CloseKey();
}

void TfrmPrincipal::ActualizarProyectosRecientes(const std::string& nombre)
{
    auto it = std::find(ProyectosRecientes.begin(), ProyectosRecientes.end(), nombre);
    if (it != ProyectosRecientes.end())
        ProyectosRecientes.erase(it);
    else
        ProyectosRecientes.pop_back();
    ProyectosRecientes.push_front(nombre);
}
