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
#include "runs/FicheroMonitorizacion.h"
#include "runs/GestorCalculo.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "model/LectorTexto.h"
#include "model/MensajeFichero.h"

namespace {

// Qt keeps override cursors on a stack, so each call here needs exactly one CursorNormal on every
// path out, or the wait cursor stays on.
void CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void CursorNormal() { QApplication::restoreOverrideCursor(); }

void Error(const std::string& texto, int titulo)
{
    platform::MessageBox(texto, platform::LoadStr(titulo),
                         platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
}

// The distinct graph windows of the curves of both sets, in order of first appearance.
std::vector<TfrmGrafVectorResults*> VentanasDe(const stResMonitorizados* const (&sets)[2])
{
    // The search is linear so that the order of first appearance is kept: a window's place in this
    // list becomes its number in the saved file.
    std::vector<TfrmGrafVectorResults*> ventanas;
    for (const stResMonitorizados* set : sets)
        for (TCurva* c : set->Curvas) {
            // A curve may have no window; it adds nothing here and is saved with window number -1.
            auto* v = static_cast<TfrmGrafVectorResults*>(c->Ventana);
            if (v && std::find(ventanas.begin(), ventanas.end(), v) == ventanas.end())
                ventanas.push_back(v);
        }
    return ventanas;
}

// Whether the text of a monitoring file reads back as the windows and curves it was written from.
bool SeLeeComoSeEscribio(const std::string& texto, const std::vector<TfrmGrafVectorResults*>& ventanas,
                         const stResMonitorizados* const (&sets)[2])
{
    stFicheroMonitorizacion leido;
    std::string motivo;
    // A text that parses but gives another number of windows already fails. This is how a name
    // that upsets the line layout, such as one with a line break in it, is caught before anything
    // is written.
    if (!LeerFicheroMonitorizacion(texto, leido, motivo) || leido.Ventanas.size() != ventanas.size())
        return false;
    for (std::size_t k = 0; k < ventanas.size(); ++k)
        if (leido.Ventanas[k].Caption != ventanas[k]->Caption())
            return false;
    // Set 0 is the mean results and set 1 the instantaneous ones, the order in which
    // GuardarMonitorizacion writes them. Curves are compared by position, so a changed order
    // counts as a difference too.
    for (std::size_t s = 0; s < 2; ++s) {
        const std::vector<TCurva*>& curvas = sets[s]->Curvas;
        if (leido.Curvas[s].size() != curvas.size())
            return false;
        for (std::size_t i = 0; i < curvas.size(); ++i) {
            const TCurva& c = *curvas[i];
            const stRegistroMonitor& r = leido.Curvas[s][i];
            if (r.ColumnaX != c.ColumnaX || r.ColumnaY != c.ColumnaY || r.NombreX != c.NombreX ||
                r.NombreY != c.NombreY || r.EjeY != c.EjeY || r.Color != c.Color || r.Tipo != c.TipoFichero)
                return false;
        }
    }
    return true;
}

// Why a run's curves, shown in ventanas windows, cannot be saved to a monitoring file; empty when
// they can: a caption or a path that a line cannot hold, or more windows than a file may make.
std::string NoGuardable(const std::vector<TfrmGrafVectorResults*>& ventanas, const stResMonitorizados* const (&sets)[2])
{
    using platform::LoadStr;
    // The first obstacle found is the one reported: curve paths, then captions, then the number of
    // windows.
    for (const stResMonitorizados* set : sets)
        for (const TCurva* c : set->Curvas)
            if (!LineaGuardable(c->Fichero))
                return DescribirCurva(*c) + LoadStr(TGestorCalculo::kMensajeRutaConControl);
    for (const TfrmGrafVectorResults* v : ventanas)
        if (!LineaGuardable(v->Caption()))
            return TextoDeFichero(v->Caption()) + "\n" + LoadStr(kMensajeCaptionMonitorConControl);
    // Exactly the maximum still passes; one more is refused.
    if (ventanas.size() > std::size_t(TGestorCalculo::kMaximoVentanasMonitorizacion))
        return LoadStr(kMensajeVentanasAlGuardar) + std::to_string(ventanas.size()) +
               LoadStr(kMensajeVentanasAlGuardar + 1) + std::to_string(TGestorCalculo::kMaximoVentanasMonitorizacion) +
               LoadStr(kMensajeVentanasAlGuardar + 2);
    return {};
}

} // namespace

// The whole text is built in memory and read back before the file is touched, so a refusal at any
// check leaves an earlier file of that name as it was. A run without monitored curves writes
// nothing and shows no message.
void TGestorCalculo::GuardarMonitorizacion(const std::string& fichero)
{
    if (!TieneCurvasMonitorizadas())
        return;
    const stResMonitorizados* const sets[2] = {&ResMediosMonitorizados, &ResInstantMonitorizados};
    // A file is written only when it reads back.
    const std::vector<TfrmGrafVectorResults*> ventanas = VentanasDe(sets);
    // Checked before the wait cursor is set, so this early return has no cursor to restore.
    if (const std::string porque = NoGuardable(ventanas, sets); !porque.empty()) {
        Error(porque, 10848);
        return;
    }
    CursorEspera();
    // Layout: the number of windows and each window's settings; then, for each set, the number of
    // columns, their names one to a line, the number of curves and five lines per curve.
    std::string texto = std::to_string(ventanas.size()) + "\n";
    for (std::size_t k = 0; k < ventanas.size(); ++k) {
        // Windows are numbered anew at each save, before any curve is written, because the curves
        // below name their window by this Tag.
        ventanas[k]->Tag = std::int32_t(k);
        ventanas[k]->EscribirConfiguracion(texto);
    }
    for (const stResMonitorizados* set : sets) {
        texto += std::to_string(set->Columnas.size()) + "\n";
        for (const std::string& n : set->Columnas)
            texto += n + "\n";
        texto += std::to_string(set->Curvas.size()) + "\n";
        for (const TCurva* c : set->Curvas) {
            const auto* v = static_cast<const TfrmGrafVectorResults*>(c->Ventana);
            // A curve on columns 1 and 3, shown in the second window, gives "1 3 " and its path,
            // then the X name, the Y name, a line with axis, colour and type, and last "1", the
            // window's number counted from 0.
            texto += std::to_string(c->ColumnaX) + " " + std::to_string(c->ColumnaY) + " " + c->Fichero + "\n" +
                     c->NombreX + "\n" + c->NombreY + "\n" + std::to_string(int(c->EjeY)) + " " +
                     std::to_string(c->Color) + " " + std::to_string(int(c->TipoFichero)) + "\n" +
                     std::to_string(v ? v->Tag : -1) + "\n";
        }
    }
    if (!SeLeeComoSeEscribio(texto, ventanas, sets)) {
        CursorNormal();
        Error(platform::LoadStr(kMensajeNoSeRelee), 10848);
        return;
    }
    try {
        platform::SaveFile(fichero, texto.data(), texto.size());
        // The cursor is restored in both branches, here and in the handler, there before the error
        // box opens.
        CursorNormal();
    } catch (const std::exception& e) {
        MostrarCurvasMonitorizadas();
        CursorNormal();
        Error(e.what(), 10848);
    }
}

// False means that the load was refused before any window or curve was made. True does not promise
// new curves: the user may have declined them, or their columns may be missing.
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
    else if (std::string motivo; !LeerFicheroMonitorizacion(texto, leido, motivo))
        fallo = "The monitoring file \"" + platform::PathForMessage(fichero) + "\"" +
                (leido.DemasiadasVentanas ? platform::LoadStr(kMensajeNoSeCarga) : " is damaged:") + "\n" + motivo;
    // A run's curves are kept in at most as many windows as a monitoring file may make, so that
    // what is loaded can be saved again: the windows the file's curves name are counted as new.
    const stResMonitorizados* const sets[2] = {&ResMediosMonitorizados, &ResInstantMonitorizados};
    // After a failed read these counts may come from a half-filled record, which does no harm:
    // they are used only while fallo is empty. If the maximum were 10, 8 windows in use and 2 new
    // ones would pass, and 8 and 3 would be refused.
    const std::size_t ya = VentanasDe(sets).size(), nuevas = leido.VentanasConCurvas().size();
    if (fallo.empty() && ya + nuevas > std::size_t(kMaximoVentanasMonitorizacion))
        fallo = "The monitoring file \"" + platform::PathForMessage(fichero) + "\"" + platform::LoadStr(kMensajeNoSeCarga) +
                "\n" + platform::LoadStr(kMensajeVentanasAlCargar) + std::to_string(ya) +
                platform::LoadStr(kMensajeVentanasAlCargar + 1) + std::to_string(nuevas) +
                platform::LoadStr(kMensajeVentanasAlCargar + 2) + std::to_string(kMaximoVentanasMonitorizacion) + ".";
    if (!fallo.empty()) {
        CursorNormal();
        Error(fallo, 10847);
        return false;
    }
    // Held by guarded pointers: a question below runs the event loop, in which a window may go.
    std::vector<QPointer<TfrmGrafVectorResults>> abiertas;
    // Listed before any window is made, so two windows of the file with the same caption are not
    // taken for each other. Without an area nothing is compared and no question is asked.
    if (area)
        for (QMdiSubWindow* s : area->subWindowList())
            if (auto* g = qobject_cast<TfrmGrafVectorResults*>(s))
                abiertas.push_back(g);
    // The windows by the numbers the curves name them by (the records' tags, each within the
    // file's windows), and those of them made here.
    std::vector<QPointer<TfrmGrafVectorResults>> cargadas(leido.Ventanas.size()), creadas;
    for (const stRegistroVentana& registro : leido.Ventanas) {
        auto* nueva = new TfrmGrafVectorResults(area);
        nueva->AsignarConfiguracion(registro);
        nueva->showNormal();
        QPointer<TfrmGrafVectorResults> queda = nueva;
        for (const QPointer<TfrmGrafVectorResults>& a : abiertas)
            if (a && a->Caption() == nueva->Caption()) {
                const std::string pregunta = platform::LoadStr(10857) + " " + TextoDeFichero(nueva->Caption()) + "\n" +
                                             platform::LoadStr(10858);
                // Yes keeps both windows. No keeps the open one, provided both still exist once
                // the box closes; the pointers are tested after the answer for that reason.
                if (platform::MessageBox(pregunta, platform::LoadStr(10847),
                                         platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) ==
                    platform::IDNO && a && queda) {
                    // The open window takes over the number of the new one, which is then deleted;
                    // the file's curves will go to the open window.
                    a->Tag = queda->Tag;
                    delete queda.data();
                    queda = a;
                }
                // Only the first open window with this caption is asked about. Going on would also
                // read the caption of nueva, which may be gone after the question.
                break;
            }
        // The first live window with a number keeps it: with tags 0, 1, 1 the third window does
        // not replace the second.
        if (!cargadas[std::size_t(registro.Tag)])
            cargadas[std::size_t(registro.Tag)] = queda;
        // A reused open window stays out of this list, so QuitarVentanasVacias cannot delete it.
        if (queda && queda == nueva)
            creadas.push_back(queda);
    }
    // Guarded as well, since CargarCurva may show a box for a later curve while a window already
    // listed is closed.
    std::vector<QPointer<TfrmGrafVectorResults>> conCurvas;
    for (stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
        const bool instantaneo = set == &ResInstantMonitorizados;
        for (const stRegistroMonitor& r : leido.Curvas[instantaneo ? 1 : 0])
            if (TfrmGrafVectorResults* v = CargarCurva(*set, r.ColumnaX, r.ColumnaY, r.NombreX, r.NombreY, r.EjeY,
                                                       r.Color, r.Tipo, r.Ventana, cargadas, instantaneo);
                v && std::find(conCurvas.begin(), conCurvas.end(), v) == conCurvas.end())
                conCurvas.push_back(v);
    }
    // Curves were added without redrawing, so each window is drawn once here, however many curves
    // it received.
    for (const QPointer<TfrmGrafVectorResults>& v : conCurvas)
        if (v)
            v->ActualizarGrafica();
    // Has to wait until every curve is placed; before that, all the new windows would look empty.
    QuitarVentanasVacias(creadas);
    MostrarCurvasMonitorizadas();
    ActualizarVentanasGraficas();
    CursorNormal();
    // Starts the reading of the mean file when it has curves. It comes after the cursor is
    // restored because reading the header may open a message box.
    CurvasAnadidas();
    return true;
}

// Adds one curve of the file to its set and window. Gives null, with nothing added, when the user
// declines a repeated curve, a column is missing or the window is gone.
TfrmGrafVectorResults* TGestorCalculo::CargarCurva(stResMonitorizados& set, int columnaX, int columnaY,
                                                   const std::string& x, const std::string& y, int eje, int color,
                                                   int tipo, int numeroVentana,
                                                   const std::vector<QPointer<TfrmGrafVectorResults>>& ventanas,
                                                   bool instantaneo)
{
    using platform::LoadStr;
    // Repeated means the same pair of names within this set; the same pair in the other set does
    // not count.
    const bool repetida = std::any_of(set.Curvas.begin(), set.Curvas.end(),
                                      [&](const TCurva* c) { return c->NombreX == x && c->NombreY == y; });
    if (repetida) {
        const std::string pregunta = LoadStr(10839) + "\n\n\t" + LoadStr(10206) + ": " + TextoDeFichero(x) + "\n\t" +
                                     LoadStr(10207) + ": " + TextoDeFichero(y) + "\n\n" + LoadStr(10231);
        if (platform::MessageBox(pregunta, LoadStr(10841),
                                 platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) == platform::IDNO)
            return nullptr;
    }
    // The names decide, not the saved numbers: the columns may have moved since the save. With an
    // empty header the saved numbers stand until LeerCabecera looks the names up.
    if (instantaneo && !set.Columnas.empty()) {
        const int ix = BuscarColumna(set.Columnas, x);
        const int iy = ix < 0 ? -1 : BuscarColumna(set.Columnas, y);
        if (ix < 0 || iy < 0) {
            // A temporary curve that only carries the names to the message; it joins no set and no
            // window.
            TCurva aviso;
            aviso.NombreX = x;
            aviso.NombreY = y;
            AvisarColumnaPerdida(&aviso, ix < 0 ? x : y, ix < 0, 10864);
            return nullptr;
        }
        // Columns count from 1: with names t, Q, H, a curve of H against t gets 1 and 3.
        columnaX = ix + 1;
        columnaY = iy + 1;
    }
    // Tested after the questions above, during which the window may have been closed, and before
    // the curve is allocated, so that leaving here drops nothing.
    const QPointer<TfrmGrafVectorResults>& v = ventanas[std::size_t(numeroVentana)];
    if (!v)
        return nullptr;
    auto* c = new TCurva;
    // The curve reads this run's own file, not the path saved with it, so a monitoring file can be
    // loaded into another run.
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
    v->AnadirCurvaSinActualizar(c);
    return v;
}

// The windows a load made that were left without a curve, from the last to the first; a window
// that was open before the load stays whatever it holds.
void TGestorCalculo::QuitarVentanasVacias(const std::vector<QPointer<TfrmGrafVectorResults>>& creadas)
{
    // A pointer is null here when its window was closed during the load.
    for (auto v = creadas.rbegin(); v != creadas.rend(); ++v)
        if (*v && (*v)->Curvas().empty())
            delete v->data();
}
