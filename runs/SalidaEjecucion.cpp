#include "runs/SalidaEjecucion.h"

#include <QFile>
#include <QStandardPaths>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"

namespace salidaejecucion {

namespace {

constexpr int kCasoPropio = 31000, kSolverPropio = 31001, kCarpeta = 31002, kSalidaAjena = 31003;

std::string Absoluta(const std::string& ruta)
{
    if (!ruta.empty() && ruta.front() == '/')
        return ruta;
    char actual[PATH_MAX];
    return getcwd(actual, sizeof actual) ? std::string(actual) + "/" + ruta : "/" + ruta;
}

// The path whose leading part that is there is replaced by its real path (links followed), the
// rest joined to it with "." and ".." taken out.
std::string RutaNormal(const std::string& ruta)
{
    std::string cabeza = Absoluta(ruta);
    std::vector<std::string> resto;
    std::string base = "/";
    while (!cabeza.empty() && cabeza != "/") {
        if (char* real = ::realpath(cabeza.c_str(), nullptr)) {
            base = real;
            std::free(real);
            break;
        }
        const std::size_t barra = cabeza.find_last_of('/');
        resto.insert(resto.begin(), cabeza.substr(barra + 1));
        cabeza.erase(barra == 0 ? 1 : barra);
    }
    for (const std::string& parte : resto) {
        if (parte.empty() || parte == ".")
            continue;
        if (parte == "..") {
            const std::size_t barra = base.find_last_of('/');
            base.erase(barra == 0 ? 1 : barra);
            continue;
        }
        base += (base.back() == '/' ? "" : "/") + parte;
    }
    return base;
}

} // namespace

std::string IdentidadFichero(const std::string& ruta)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) == 0)
        return "nodo " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    return "ruta " + RutaNormal(ruta);
}

bool MismoFichero(const std::string& a, const std::string& b) { return IdentidadFichero(a) == IdentidadFichero(b); }

std::string Programa(const std::string& exe)
{
    if (exe.find('/') != std::string::npos)
        return exe;
    const QString hallado = QStandardPaths::findExecutable(QFile::decodeName(QByteArray::fromStdString(exe)));
    return hallado.isEmpty() ? exe : QFile::encodeName(hallado).toStdString();
}

bool TieneSaltoLinea(const std::string& ruta) { return ruta.find_first_of("\r\n") != std::string::npos; }

std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio)
{
    using platform::LoadStr;
    using platform::PathForMessage;
    if (salida.empty())
        return {};
    if (platform::StatusOf(salida).isDir)
        return LoadStr(kCarpeta) + PathForMessage(salida);
    const std::string identidad = IdentidadFichero(salida);
    for (const std::string& caso : casos)
        if (IdentidadFichero(caso) == identidad)
            return LoadStr(kCasoPropio) + PathForMessage(caso);
    if (!exe.empty() && IdentidadFichero(Programa(exe)) == identidad)
        return LoadStr(kSolverPropio) + PathForMessage(exe);
    for (const TfrmControlEjecuciones* ventana : TfrmControlEjecuciones::Abiertas())
        for (int fila = 0; fila < ventana->Filas(); ++fila) {
            const TGestorCalculo* otro = ventana->Gestor(fila);
            if (otro == propio || otro->FicheroSalida().empty() || !(otro->EstaCalculando() || otro->Pendiente()))
                continue;
            if (IdentidadFichero(otro->FicheroSalida()) == identidad)
                return LoadStr(kSalidaAjena) + PathForMessage(otro->FicheroDatos());
        }
    return {};
}

} // namespace salidaejecucion
