// Live monitoring of a run's result files: the header reloads, the mean file's new rows, and
// the bookkeeping of the curves and of the graph windows that show them.
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/FrmDefinirResultadoMonitorizado.h"
#include "runs/GestorCalculo.h"
#include "viewers/FrmGrafVectorResults.h"
#include "model/MensajeFichero.h"
#include "platform/Files.h"


int TGestorCalculo::BuscarColumna(const std::vector<std::string>& nombres, const std::string& nombre)
{
    const auto i = std::find(nombres.begin(), nombres.end(), nombre);
    return i == nombres.end() ? -1 : int(i - nombres.begin());
}

void TGestorCalculo::LeerCabeceraResMedios()
{
    mediosDeEstaEjecucion_ = true;
    LeerCabecera(ResMediosMonitorizados, 10862);
}

void TGestorCalculo::LeerCabeceraResInstant() { LeerCabecera(ResInstantMonitorizados, 10864); }

bool TGestorCalculo::LeerCabecera(stResMonitorizados& set, int mensajeFichero)
{
    if (!platform::StatusOf(set.Fichero).exists)
        return true;
    try {
        // The solver writes the file again under a new header.
        if (&set == &ResMediosMonitorizados)
            lectorMedios_.Reiniciar();
        // A first line the solver has not ended yet leaves the columns unknown: the next update
        // reads the header again.
        std::optional<std::vector<std::string>> columnas =
            TLectorResMonitorizados::LeerCabecera(set.Fichero, !resultadosAbiertos_);
        set.Columnas = columnas ? std::move(*columnas) : std::vector<std::string>();
        if (!columnas) {
            MostrarCurvasMonitorizadas();
            return true;
        }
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
        return true;
    } catch (const std::exception& e) {
        MostrarCurvasMonitorizadas();
        FalloMonitorizacion(e.what());
        return false;
    }
}

void TGestorCalculo::AvisarColumnaPerdida(const TCurva* c, const std::string& nombre, bool formaX, int mensajeFichero)
{
    using platform::LoadStr;
    // The names were read from a file: bytes that are no text show as escapes.
    const std::string perdida = TextoDeFichero(nombre), x = TextoDeFichero(c->NombreX), y = TextoDeFichero(c->NombreY);
    const std::string texto =
        formaX ? LoadStr(10861) + perdida + LoadStr(mensajeFichero) + "\n" + LoadStr(10206) + x + "\n" +
                     LoadStr(10207) + y + "\n" + LoadStr(10863)
               : LoadStr(10861) + perdida + LoadStr(mensajeFichero) + "\n\t" + LoadStr(10206) + ": " + x + "\n\t" +
                     LoadStr(10207) + ": " + y + "\n" + LoadStr(10863);
    platform::MessageBox(texto, LoadStr(10850), platform::MB_OK | platform::MB_ICONWARNING | platform::MB_TASKMODAL);
}

void TGestorCalculo::ErrorMonitorizacion(const std::string& texto)
{
    platform::MessageBox(texto, platform::LoadStr(10850),
                         platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
}

void TGestorCalculo::FalloMonitorizacion(const std::string& texto)
{
    // A run that ended keeps its picture; a running one stops, and its row says why.
    const bool parada = !Parado;
    if (parada)
        DetenerPorError(texto);
    QPointer<TGestorCalculo> vivo(this);
    ErrorMonitorizacion(texto);
    // The queue goes on, as after any run's end.
    if (parada && vivo && ventana_)
        ventana_->LanzarSiguientePendiente();
}

void TGestorCalculo::ActualizarResMedios()
{
    mediosDeEstaEjecucion_ = true;
    stResMonitorizados& set = ResMediosMonitorizados;
    if (set.Columnas.empty() && !LeerCabecera(set, 10862))
        return;
    // The file is read at the next turn of the event loop: announcements that come before it
    // (a batch of messages names the file many times) are read once.
    if (!set.Curvas.empty() && !set.Columnas.empty() && !continuarMedios_->isActive())
        continuarMedios_->start(0);
}

void TGestorCalculo::FinEscrituraResultados(bool entero)
{
    // A solver killed or crashed may have left half a row behind: its last line stays unread.
    if (!entero || !resultadosAbiertos_)
        return;
    resultadosAbiertos_ = false;
    if (mediosDeEstaEjecucion_)
        ActualizarResMedios();
}

void TGestorCalculo::AsignarLimitesLectura(std::size_t bytes, std::size_t puntos)
{
    lectorMedios_.AsignarLimites(bytes, puntos);
}

bool TGestorCalculo::LeyendoResMedios() const { return continuarMedios_->isActive(); }

void TGestorCalculo::LeerResMedios()
{
    stResMonitorizados& set = ResMediosMonitorizados;
    // A new start whose solver has not announced its mean file yet: it may be the last run's.
    // Columns not known: the header is being written again.
    if (set.Curvas.empty() || set.Columnas.empty() || (!Parado && !mediosDeEstaEjecucion_))
        return;
    try {
        // One turn reads a bounded part of what the file gained; the rest is read at the next
        // turns of the event loop. A file without rows yet is no error.
        ++turnosMedios_;
        lectorMedios_.Actualizar(set.Fichero, set.Curvas, !resultadosAbiertos_);
        if (lectorMedios_.QuedaPorLeer())
            continuarMedios_->start(0);
        if (!actualizandoVentanas_)
            PedirRedibujoGraficas();
    } catch (const std::exception& e) {
        // The curves keep the rows before the fault: their windows show them, fitted, behind
        // the box.
        RedibujarGraficas();
        FalloMonitorizacion(e.what());
    }
}

void TGestorCalculo::CurvasAnadidas()
{
    ActualizarVentanasGraficas();
    const stResMonitorizados& set = ResMediosMonitorizados;
    if (set.Curvas.empty() || (!Parado && !mediosDeEstaEjecucion_) || !platform::StatusOf(set.Fichero).exists)
        return;
    ActualizarResMedios();
}

void TGestorCalculo::PedirRedibujoGraficas()
{
    if (refrescoGraficas_->isActive())
        return;
    // A redraw of many long curves may take longer than a picture of the screen: the event loop
    // gets at least as long as the last one took before the next.
    const qint64 espera = std::max<qint64>(IntervaloPantallaMs(), duracionRedibujo_);
    const qint64 pasado = ultimoRedibujo_.isValid() ? ultimoRedibujo_.elapsed() : espera;
    refrescoGraficas_->start(int(std::max<qint64>(0, espera - pasado)));
}

void TGestorCalculo::RedibujarGraficas()
{
    refrescoGraficas_->stop();
    QElapsedTimer reloj;
    reloj.start();
    for (QWidget* v : ResMediosMonitorizados.Ventanas)
        static_cast<TfrmGrafVectorResults*>(v)->ActualizarGrafica();
    duracionRedibujo_ = reloj.elapsed();
    ultimoRedibujo_.start();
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

TCurva* TGestorCalculo::CurvaMonitorizada(const void* clave) const
{
    for (const stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados})
        for (TCurva* c : set->Curvas)
            if (c == clave)
                return c;
    return nullptr;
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
