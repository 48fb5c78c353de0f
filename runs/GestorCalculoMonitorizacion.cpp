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
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/LectorTexto.h"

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

void TGestorCalculo::CargarMonitorizacion(const std::string& fichero, QMdiArea* area)
{
    CursorEspera();
    std::vector<TfrmGrafVectorResults*> abiertas;
    if (area)
        for (QMdiSubWindow* s : area->subWindowList())
            if (auto* g = qobject_cast<TfrmGrafVectorResults*>(s))
                abiertas.push_back(g);
    std::vector<TfrmGrafVectorResults*> cargadas;
    try {
        std::string texto;
        if (!TLectorTexto::LeerFichero(fichero, texto))
            throw platform::EReadError("Cannot open file \"" + platform::PathForMessage(fichero) + "\"");
        TLectorTexto l(texto);
        const platform::EReadError danado("The monitoring file \"" + platform::PathForMessage(fichero) + "\" is damaged");
        std::int32_t w = 0;
        if (l.EnteroPalabra(w) != TLectorTexto::Estado::Leido || !l.Caben(w))
            throw danado;
        for (std::int32_t k = 0; k < w; ++k) {
            auto* nueva = new TfrmGrafVectorResults(area);
            if (!nueva->LeerConfiguracion(l)) {
                delete nueva;
                throw danado;
            }
            nueva->showNormal();
            TfrmGrafVectorResults* queda = nueva;
            for (TfrmGrafVectorResults* a : abiertas)
                if (a->Caption() == nueva->Caption()) {
                    const std::string pregunta = platform::LoadStr(10857) + " " + nueva->Caption() + "\n" +
                                                 platform::LoadStr(10858);
                    if (platform::MessageBox(pregunta, platform::LoadStr(10847),
                                             platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) ==
                        platform::IDNO) {
                        a->Tag = nueva->Tag;
                        delete nueva;
                        queda = a;
                    }
                    break;
                }
            cargadas.push_back(queda);
        }
        for (stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
            const bool instantaneo = set == &ResInstantMonitorizados;
            std::int32_t n = 0;
            if (!SaltarNombres(l) || l.EnteroPalabra(n) != TLectorTexto::Estado::Leido || !l.Caben(n))
                throw danado;
            for (std::int32_t i = 0; i < n; ++i) {
                stRegistroMonitor r;
                if (!LeerRegistro(l, r))
                    throw danado;
                CargarCurva(*set, r.ColumnaX, r.ColumnaY, r.NombreX, r.NombreY, r.EjeY, r.Color, r.Tipo, r.Ventana,
                            cargadas, instantaneo);
            }
        }
    } catch (const std::exception& e) {
        QuitarVentanasVacias(cargadas);
        MostrarCurvasMonitorizadas();
        CursorNormal();
        Error(e.what(), 10847);
        return;
    }
    QuitarVentanasVacias(cargadas);
    MostrarCurvasMonitorizadas();
    ActualizarVentanasGraficas();
    CursorNormal();
    CurvasAnadidas();
}

void TGestorCalculo::CargarCurva(stResMonitorizados& set, int columnaX, int columnaY, const std::string& x,
                                 const std::string& y, int eje, int color, int tipo, int numeroVentana,
                                 const std::vector<TfrmGrafVectorResults*>& ventanas, bool instantaneo)
{
    using platform::LoadStr;
    const bool repetida = std::any_of(set.Curvas.begin(), set.Curvas.end(),
                                      [&](const TCurva* c) { return c->NombreX == x && c->NombreY == y; });
    if (repetida) {
        const std::string pregunta = LoadStr(10839) + "\n\n\t" + LoadStr(10206) + ": " + x + "\n\t" + LoadStr(10207) +
                                     ": " + y + "\n\n" + LoadStr(10231);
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
                                [&](const TfrmGrafVectorResults* g) { return g->Tag == numeroVentana; });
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

void TGestorCalculo::QuitarVentanasVacias(const std::vector<TfrmGrafVectorResults*>& ventanas)
{
    for (auto v = ventanas.rbegin(); v != ventanas.rend(); ++v)
        if ((*v)->Curvas().empty() && std::count(ventanas.begin(), ventanas.end(), *v) == 1)
            delete *v;
}
