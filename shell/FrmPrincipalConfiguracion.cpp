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
            // The solver and its data are the user's: they start in the home folder.
            registro.WritePath("DirExeVETRA", HomeDir());
            registro.WritePath("DirDatosVETRA", HomeDir());
            registro.CloseKey();
        }
    }
    LeerProyectosRecientes();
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
    // The recent projects are not written here: each change was written when it was made,
    // so that a second running copy keeps the entries the first one added.
    registro.WriteBool("GridActivo", GridActivo);
    registro.WriteInteger("DistanciaGrid", DistanciaGrid);
    registro.WriteInteger("ColorFondo", ColorFondo);
    registro.WriteInteger("ColorGrid", ColorGrid);
    registro.WriteBool("IsLittle", IsLittle);
    registro.WritePath("FicheroExeVETRA", FicheroExeVETRA);
    registro.CloseKey();
}

void TfrmPrincipal::LeerProyectosRecientes()
{
    ProyectosRecientes.assign(kNumRecientes, std::string());
    Registry registro;
    if (!registro.OpenKey(kClaveRegistro, false))
        return;
    for (int i = 0; i < kNumRecientes; ++i) {
        const std::string nombre = "Proyecto" + std::to_string(i + 1);
        if (!registro.ValueExists(nombre))
            continue;
        try {
            ProyectosRecientes[std::size_t(i)] = registro.ReadPath(nombre);
        } catch (const ERegistryException&) {
        }
    }
    registro.CloseKey();
}

void TfrmPrincipal::ActualizarProyectosRecientes(const std::string& nombre)
{
    // Only files that were opened or written come here. The list is read again first and
    // written at once, so two running copies keep each other's entries; entries are absolute,
    // so they open from whatever folder the program starts in.
    const std::string absoluto = AbsolutePath(nombre);
    LeerProyectosRecientes();
    auto it = std::find(ProyectosRecientes.begin(), ProyectosRecientes.end(), absoluto);
    if (it != ProyectosRecientes.end())
        ProyectosRecientes.erase(it);
    else
        ProyectosRecientes.pop_back();
    ProyectosRecientes.push_front(absoluto);
    Registry registro;
    if (registro.OpenKey(kClaveRegistro, true)) {
        for (int i = 0; i < kNumRecientes; ++i)
            registro.WritePath("Proyecto" + std::to_string(i + 1), ProyectosRecientes[std::size_t(i)]);
        registro.CloseKey();
    }
}
