// Live monitoring of a run's result files: the header reloads, the mean file's new rows, and
// the bookkeeping of the curves and of the graph windows that show them.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/FrmDefinirResultadoMonitorizado.h"
#include "runs/GestorCalculo.h"
#include "viewers/FrmGrafVectorResults.h"
#include "platform/Files.h"

namespace {

// The file's lines; a final line break makes no empty line; CR before LF goes.
std::vector<std::string> LeerLineas(const std::string& fichero)
{
    QByteArray todo;
    if (!platform::ReadWholeFile(fichero, todo))
        throw platform::Exception("Cannot open file \"" + platform::PathForMessage(fichero) + "\"");
    std::vector<std::string> lineas;
    qsizetype desde = 0;
    while (desde < todo.size()) {
        qsizetype fin = todo.indexOf('\n', desde);
        if (fin < 0)
            fin = todo.size();
        qsizetype largo = fin - desde;
        if (largo > 0 && todo[desde + largo - 1] == '\r')
            --largo;
        lineas.emplace_back(todo.constData() + desde, std::size_t(largo));
        desde = fin + 1;
    }
    return lineas;
}

// Words separated by runs of white space; a part in double quotes may hold blanks.
std::vector<std::string> Palabras(const std::string& linea)
{
    std::vector<std::string> palabras;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && std::uint8_t(linea[i]) <= ' ')
            ++i;
        if (i >= linea.size())
            break;
        std::string palabra;
        while (i < linea.size() && std::uint8_t(linea[i]) > ' ') {
            if (linea[i] == '"') {
                const std::size_t cierre = linea.find('"', i + 1);
                const std::size_t fin = cierre == std::string::npos ? linea.size() : cierre;
                palabra += linea.substr(i + 1, fin - i - 1);
                i = fin == linea.size() ? fin : fin + 1;
            } else {
                palabra += linea[i++];
            }
        }
        palabras.push_back(palabra);
    }
    return palabras;
}

// A number of the result file, read in the C locale whatever the user's separator.
float Numero(const std::string& palabra)
{
    const char* inicio = palabra.c_str();
    char* fin = nullptr;
    errno = 0;
    const double v = std::strtod(inicio, &fin);
    if (palabra.empty() || fin != inicio + palabra.size() || !std::isfinite(v))
        throw platform::EConvertError("'" + palabra + "' is not a valid floating point value");
    return float(v);
}

} // namespace

int TGestorCalculo::BuscarColumna(const std::vector<std::string>& nombres, const std::string& nombre)
{
    const auto i = std::find(nombres.begin(), nombres.end(), nombre);
    return i == nombres.end() ? -1 : int(i - nombres.begin());
}

void TGestorCalculo::LeerCabeceraResMedios() { LeerCabecera(ResMediosMonitorizados, 10862); }

void TGestorCalculo::LeerCabeceraResInstant() { LeerCabecera(ResInstantMonitorizados, 10864); }

void TGestorCalculo::LeerCabecera(stResMonitorizados& set, int mensajeFichero)
{
    if (!platform::StatusOf(set.Fichero).exists)
        return;
    try {
        const std::vector<std::string> lineas = LeerLineas(set.Fichero);
        set.Columnas = lineas.empty() ? std::vector<std::string>() : Palabras(lineas[0]);
        for (std::size_t i = set.Curvas.size(); i-- > 0;) {
            TCurva* c = set.Curvas[i];
            const int x = BuscarColumna(set.Columnas, c->NombreX);
            const int y = x < 0 ? -1 : BuscarColumna(set.Columnas, c->NombreY);
            if (x < 0 || y < 0) {
                AvisarColumnaPerdida(c, x < 0 ? c->NombreX : c->NombreY, x < 0, mensajeFichero);
                c->AsignarGestorCalculo(nullptr);
                set.Curvas.erase(set.Curvas.begin() + std::ptrdiff_t(i));
                continue;
            }
            c->ColumnaX = x + 1;
            c->ColumnaY = y + 1;
        }
        MostrarCurvasMonitorizadas();
        ActualizarVentanasGraficas();
    } catch (const std::exception& e) {
        MostrarCurvasMonitorizadas();
        Detener();
        ErrorMonitorizacion(e.what());
    }
}

void TGestorCalculo::AvisarColumnaPerdida(const TCurva* c, const std::string& nombre, bool formaX, int mensajeFichero)
{
    using platform::LoadStr;
    const std::string texto =
        formaX ? LoadStr(10861) + nombre + LoadStr(mensajeFichero) + "\n" + LoadStr(10206) + c->NombreX + "\n" +
                     LoadStr(10207) + c->NombreY + "\n" + LoadStr(10863)
               : LoadStr(10861) + nombre + LoadStr(mensajeFichero) + "\n\t" + LoadStr(10206) + ": " + c->NombreX +
                     "\n\t" + LoadStr(10207) + ": " + c->NombreY + "\n" + LoadStr(10863);
    platform::MessageBox(texto, LoadStr(10850), platform::MB_OK | platform::MB_ICONWARNING | platform::MB_TASKMODAL);
}

void TGestorCalculo::ErrorMonitorizacion(const std::string& texto)
{
    platform::MessageBox(texto, platform::LoadStr(10850),
                         platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
}

void TGestorCalculo::ActualizarResMedios()
{
    stResMonitorizados& set = ResMediosMonitorizados;
    if (set.Columnas.empty())
        LeerCabeceraResMedios();
    if (set.Curvas.empty())
        return;
    try {
        std::vector<std::string> filas = LeerLineas(set.Fichero);
        std::size_t primera = filas.empty() ? 0 : 1;
        if (filas.size() > 1 && filas[1] == "*")
            primera = 2;
        // A file without rows yet is no error: the curves simply wait.
        for (TCurva* c : set.Curvas) {
            for (std::size_t f = primera + std::size_t(c->ContarPuntos()); f < filas.size(); ++f) {
                const std::vector<std::string> palabras = Palabras(filas[f]);
                if (c->ColumnaX < 1 || c->ColumnaY < 1 || std::size_t(c->ColumnaX) > palabras.size() ||
                    std::size_t(c->ColumnaY) > palabras.size())
                    throw platform::Exception("List index out of bounds (" +
                                              std::to_string(std::max(c->ColumnaX, c->ColumnaY) - 1) + ")");
                const float y = Numero(palabras[std::size_t(c->ColumnaY) - 1]);
                const float x = Numero(palabras[std::size_t(c->ColumnaX) - 1]);
                c->AnadirPunto(x, y);
            }
        }
        if (!actualizandoVentanas_)
            for (QWidget* v : set.Ventanas)
                static_cast<TfrmGrafVectorResults*>(v)->ActualizarGrafica();
    } catch (const std::exception& e) {
        Detener();
        ErrorMonitorizacion(e.what());
    }
}

void TGestorCalculo::ActualizarVentanasGraficas()
{
    actualizandoVentanas_ = true;
    for (stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
        set->Ventanas.clear();
        for (TCurva* c : set->Curvas)
            if (c->Ventana && std::find(set->Ventanas.begin(), set->Ventanas.end(), c->Ventana) == set->Ventanas.end())
                set->Ventanas.push_back(c->Ventana);
    }
    MostrarCurvasMonitorizadas();
    actualizandoVentanas_ = false;
}

void TGestorCalculo::MostrarCurvasMonitorizadas()
{
    if (ventana_)
        ventana_->MostrarCurvas(this);
}

void TGestorCalculo::BorrarCurvaMonitorizada(TCurva* curva)
{
    for (stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
        const auto i = std::find(set->Curvas.begin(), set->Curvas.end(), curva);
        if (i != set->Curvas.end()) {
            set->Curvas.erase(i);
            break;
        }
    }
    ActualizarVentanasGraficas();
}

void TGestorCalculo::DefinirResMediosMonitorizados(QMdiArea* area) { DefinirResMonitorizados(ResMediosMonitorizados, area); }

void TGestorCalculo::DefinirResInstantMonitorizados(QMdiArea* area)
{
    DefinirResMonitorizados(ResInstantMonitorizados, area);
}

void TGestorCalculo::DefinirResMonitorizados(stResMonitorizados& set, QMdiArea* area)
{
    if (set.Columnas.empty())
        return;
    try {
        {
            TfrmDefinirResultadoMonitorizado dialogo(propietario_, set.Fichero, this, set.Curvas, set.Columnas, area);
            platform::Ui().ShowModal(&dialogo);
        }
        ActualizarVentanasGraficas();
    } catch (const std::exception& e) {
        platform::MessageBox(e.what(), platform::LoadStr(10849),
                             platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
    }
}
