// The monitoring file of a run: its graph windows and monitored curves, saved and loaded.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/GestorCalculo.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/LectorTexto.h"
#include "viewers/MensajeFichero.h"

namespace {

void CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void CursorNormal() { QApplication::restoreOverrideCursor(); }

void Error(const std::string& texto, int titulo)
{
    platform::MessageBox(texto, platform::LoadStr(titulo),
                         platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
}

// A curve record read whole; nothing is made from a part of one.
struct stRegistroMonitor {
    std::int32_t ColumnaX = 0, ColumnaY = 0, EjeY = 0, Color = 0, Tipo = 0, Ventana = 0;
    std::string NombreX, NombreY;
};

bool LeerRegistro(TLectorTexto& l, stRegistroMonitor& r)
{
    using E = TLectorTexto::Estado;
    std::string ruta;
    return l.EnteroPalabra(r.ColumnaX) == E::Leido && l.EnteroPalabra(r.ColumnaY) == E::Leido && l.Linea(ruta) &&
           l.Palabra(r.NombreX) == E::Leido && l.Palabra(r.NombreY) == E::Leido &&
           l.EnteroPalabra(r.EjeY) == E::Leido && l.EnteroPalabra(r.Color) == E::Leido &&
           l.EnteroPalabra(r.Tipo) == E::Leido && l.EnteroPalabra(r.Ventana) == E::Leido;
}

// Reads a count and skips that many words.
bool SaltarNombres(TLectorTexto& l)
{
    std::int32_t n = 0;
    if (l.EnteroPalabra(n) != TLectorTexto::Estado::Leido || !l.Caben(n))
        return false;
    std::string palabra;
    for (std::int32_t i = 0; i < n; ++i)
        if (l.Palabra(palabra) != TLectorTexto::Estado::Leido)
            return false;
    return true;
}

// A monitoring file read whole before anything is made of it: its window records, and the curve
// records of the mean and of the instantaneous set.
struct stFicheroMonitorizacion {
    std::vector<stRegistroVentana> Ventanas;
    std::vector<stRegistroMonitor> Curvas[2];
};

// False when any part of the file is damaged, or anything follows its last record.
bool LeerFicheroMonitorizacion(const std::string& texto, stFicheroMonitorizacion& f)
{
    TLectorTexto l(texto);
    std::int32_t w = 0;
    if (l.EnteroPalabra(w) != TLectorTexto::Estado::Leido || !l.Caben(w))
        return false;
    for (std::int32_t k = 0; k < w; ++k) {
        stRegistroVentana ventana;
        if (!LeerRegistroVentana(l, ventana))
            return false;
        f.Ventanas.push_back(std::move(ventana));
    }
    for (auto& curvas : f.Curvas) {
        std::int32_t n = 0;
        if (!SaltarNombres(l) || l.EnteroPalabra(n) != TLectorTexto::Estado::Leido || !l.Caben(n))
            return false;
        for (std::int32_t i = 0; i < n; ++i) {
            stRegistroMonitor r;
            if (!LeerRegistro(l, r))
                return false;
            curvas.push_back(std::move(r));
        }
    }
    return l.FinTrasBlancos();
}

} // namespace

void TGestorCalculo::GuardarMonitorizacion(const std::string& fichero)
{
    if (!TieneCurvasMonitorizadas())
        return;
    CursorEspera();
    std::vector<TfrmGrafVectorResults*> ventanas;
    for (const stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados})
        for (TCurva* c : set->Curvas) {
            auto* v = static_cast<TfrmGrafVectorResults*>(c->Ventana);
            if (v && std::find(ventanas.begin(), ventanas.end(), v) == ventanas.end())
                ventanas.push_back(v);
        }
    std::string texto = std::to_string(ventanas.size()) + "\n";
    for (std::size_t k = 0; k < ventanas.size(); ++k) {
        ventanas[k]->Tag = std::int32_t(k);
        ventanas[k]->EscribirConfiguracion(texto);
    }
    for (const stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
        texto += std::to_string(set->Columnas.size()) + "\n";
        for (const std::string& n : set->Columnas)
            texto += n + "\n";
        texto += std::to_string(set->Curvas.size()) + "\n";
        for (const TCurva* c : set->Curvas) {
            const auto v = std::find(ventanas.begin(), ventanas.end(), c->Ventana);
            texto += std::to_string(c->ColumnaX) + " " + std::to_string(c->ColumnaY) + " " + c->Fichero + "\n" +
                     c->NombreX + "\n" + c->NombreY + "\n" + std::to_string(int(c->EjeY)) + " " +
                     std::to_string(c->Color) + " " + std::to_string(int(c->TipoFichero)) + "\n" +
                     std::to_string(v == ventanas.end() ? -1 : int(v - ventanas.begin())) + "\n";
        }
    }
    try {
        platform::SaveFile(fichero, texto.data(), texto.size());
        CursorNormal();
    } catch (const std::exception& e) {
        MostrarCurvasMonitorizadas();
        CursorNormal();
        Error(e.what(), 10848);
    }
}

bool TGestorCalculo::CargarMonitorizacion(const std::string& fichero, QMdiArea* area)
{
    CursorEspera();
    // The whole file is read before any window or curve is made of it: a damaged one changes
    // nothing.
    std::string texto;
    stFicheroMonitorizacion leido;
    std::string fallo;
    if (!TLectorTexto::LeerFichero(fichero, texto))
        fallo = "Cannot open file \"" + platform::PathForMessage(fichero) + "\"";
    else if (!LeerFicheroMonitorizacion(texto, leido))
        fallo = "The monitoring file \"" + platform::PathForMessage(fichero) + "\" is damaged";
    if (!fallo.empty()) {
        CursorNormal();
        Error(fallo, 10847);
        return false;
    }
    // Held by guarded pointers: a question below runs the event loop, in which a window may go.
    std::vector<QPointer<TfrmGrafVectorResults>> abiertas;
    if (area)
        for (QMdiSubWindow* s : area->subWindowList())
            if (auto* g = qobject_cast<TfrmGrafVectorResults*>(s))
                abiertas.push_back(g);
    // The windows the records stand for, and those of them made here.
    std::vector<QPointer<TfrmGrafVectorResults>> cargadas, creadas;
    for (const stRegistroVentana& registro : leido.Ventanas) {
        auto* nueva = new TfrmGrafVectorResults(area);
        nueva->AsignarConfiguracion(registro);
        nueva->showNormal();
        QPointer<TfrmGrafVectorResults> queda = nueva;
        for (const QPointer<TfrmGrafVectorResults>& a : abiertas)
            if (a && a->Caption() == nueva->Caption()) {
                const std::string pregunta = platform::LoadStr(10857) + " " + TextoDeFichero(nueva->Caption()) + "\n" +
                                             platform::LoadStr(10858);
                if (platform::MessageBox(pregunta, platform::LoadStr(10847),
                                         platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) ==
                    platform::IDNO && a && queda) {
                    a->Tag = queda->Tag;
                    delete queda.data();
                    queda = a;
                }
                break;
            }
        cargadas.push_back(queda);
        if (queda && queda == nueva)
            creadas.push_back(queda);
    }
    for (stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
        const bool instantaneo = set == &ResInstantMonitorizados;
        for (const stRegistroMonitor& r : leido.Curvas[instantaneo ? 1 : 0])
            CargarCurva(*set, r.ColumnaX, r.ColumnaY, r.NombreX, r.NombreY, r.EjeY, r.Color, r.Tipo, r.Ventana,
                        cargadas, instantaneo);
    }
    QuitarVentanasVacias(creadas);
    MostrarCurvasMonitorizadas();
    ActualizarVentanasGraficas();
    CursorNormal();
    CurvasAnadidas();
    return true;
}

void TGestorCalculo::CargarCurva(stResMonitorizados& set, int columnaX, int columnaY, const std::string& x,
                                 const std::string& y, int eje, int color, int tipo, int numeroVentana,
                                 const std::vector<QPointer<TfrmGrafVectorResults>>& ventanas, bool instantaneo)
{
    using platform::LoadStr;
    const bool repetida = std::any_of(set.Curvas.begin(), set.Curvas.end(),
                                      [&](const TCurva* c) { return c->NombreX == x && c->NombreY == y; });
    if (repetida) {
        const std::string pregunta = LoadStr(10839) + "\n\n\t" + LoadStr(10206) + ": " + TextoDeFichero(x) + "\n\t" +
                                     LoadStr(10207) + ": " + TextoDeFichero(y) + "\n\n" + LoadStr(10231);
        if (platform::MessageBox(pregunta, LoadStr(10841),
                                 platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) == platform::IDNO)
            return;
    }
    if (instantaneo && !set.Columnas.empty()) {
        const int ix = BuscarColumna(set.Columnas, x);
        const int iy = ix < 0 ? -1 : BuscarColumna(set.Columnas, y);
        if (ix < 0 || iy < 0) {
            TCurva aviso;
            aviso.NombreX = x;
            aviso.NombreY = y;
            AvisarColumnaPerdida(&aviso, ix < 0 ? x : y, ix < 0, 10864);
            return;
        }
        columnaX = ix + 1;
        columnaY = iy + 1;
    }
    const auto v = std::find_if(ventanas.begin(), ventanas.end(),
                                [&](const QPointer<TfrmGrafVectorResults>& g) { return g && g->Tag == numeroVentana; });
    if (v == ventanas.end())
        return;
    auto* c = new TCurva;
    c->Fichero = set.Fichero;
    c->ColumnaX = columnaX;
    c->ColumnaY = columnaY;
    c->NombreX = x;
    c->NombreY = y;
    c->EjeY = std::uint8_t(eje);
    c->Color = platform::TColor(color);
    c->TipoFichero = std::uint8_t(tipo);
    c->AsignarGestorCalculo(this);
    set.Curvas.push_back(c);
    (*v)->AddCurva(c);
}

// The windows a load made that were left without a curve, from the last to the first; a window
// that was open before the load stays whatever it holds.
void TGestorCalculo::QuitarVentanasVacias(const std::vector<QPointer<TfrmGrafVectorResults>>& creadas)
{
    for (auto v = creadas.rbegin(); v != creadas.rend(); ++v)
        if (*v && (*v)->Curvas().empty())
            delete v->data();
}
