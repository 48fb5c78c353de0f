// The graph window's files: graph files (.GRQ) with the points of their curves read again from
// the result files, axis files (.axi) and the window record of the monitoring file.
#include <QPointer>
#include <algorithm>
#include <memory>

#include "model/Curva.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/DatosCurva.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "model/MensajeFichero.h"

using namespace platform;

namespace {

void AvisarError(int mensaje) { MessageBox(LoadStr(mensaje), "", MB_ICONERROR | MB_TASKMODAL); }

// Whether the text of a graph file reads back as the curves it was written from (names as a
// graph file keeps them, without blanks at their ends).
bool SeLeeComoSeEscribio(const std::string& texto, const std::string& caption,
                         const std::vector<stRegistroCurva>& registros)
{
    // The axes are left out of the comparison: a text passes when the caption, the number of
    // curves and each curve's fields come back the same.
    stFicheroGrafica leido;
    if (!LeerFicheroGrafica(texto, leido) || leido.Caption != caption || leido.Curvas.size() != registros.size())
        return false;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const stRegistroCurva &a = registros[i], &b = leido.Curvas[i];
        // Only the names are trimmed before comparing. A path must come back exactly, so one that
        // the reading alters in any character makes the check fail.
        if (a.Fichero != b.Fichero || TLectorTexto::Recortar(a.NombreX) != b.NombreX ||
            TLectorTexto::Recortar(a.NombreY) != b.NombreY || a.ColumnaX != b.ColumnaX || a.ColumnaY != b.ColumnaY ||
            a.EjeY != b.EjeY || a.Color != b.Color || a.TipoFichero != b.TipoFichero)
            return false;
    }
    return true;
}

// titulo and filtro are numbers of string resources. guardar only turns on the question about
// overwriting, so the same request serves opening and saving.
FileDialogRequest Peticion(int titulo, int filtro, const std::string& extension, bool guardar)
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(titulo) + "...";
    peticion.filter = LoadStr(filtro);
    peticion.defaultExtension = extension;
    peticion.overwritePrompt = guardar;
    return peticion;
}

} // namespace

// The caller is not told whether the write succeeded: a platform Exception ends here in a box with
// mensajeError, and any other exception goes on to the caller.
void TfrmGrafVectorResults::GuardarFichero(const std::string& fichero, const std::string& texto, int mensajeError)
{
    try {
        SaveFile(fichero, texto.data(), texto.size());
    } catch (const Exception&) {
        AvisarError(mensajeError);
    }
}

void TfrmGrafVectorResults::cmdGrabarGraficaClick()
{
    // A file is written only when it reads back: a caption that a line cannot hold refuses the
    // save before anything is asked.
    if (!LineaGuardable(Caption())) {
        MessageBox(TextoDeFichero(Caption()) + "\n" + LoadStr(kMensajeCaptionConControl), LoadStr(10218),
                   MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    // A curve of a type that a graph file cannot hold is reported in its own box and left out, and
    // the save goes on with the rest. A bad path, below, stops the whole save instead.
    std::vector<stRegistroCurva> registros;
    for (const TCurva* c : Curvas()) {
        if (TipoGuardable(c->TipoFichero))
            registros.push_back(RegistroDe(*c));
        else
            MessageBox(DescribirCurva(*c) + LoadStr(10222), LoadStr(10218), MB_ICONERROR | MB_TASKMODAL);
    }
    // Nor can a line hold a path with a control character.
    for (const TCurva* c : Curvas())
        if (TipoGuardable(c->TipoFichero) && !LineaGuardable(c->Fichero)) {
            MessageBox(DescribirCurva(*c) + LoadStr(kMensajeRutaConControl), LoadStr(10218), MB_ICONERROR | MB_TASKMODAL);
            return;
        }
    std::string fichero;
    if (!SaveFileDialog(Peticion(10218, 10219, "GRQ", true), fichero))
        return;
    // The records date from before the dialog, while the caption and the axes are taken now. The
    // check that follows compares the text with the caption as it stands at this point.
    const std::string texto = TextoFicheroGrafica(Caption(), registros, Ejes);
    // This comes before GuardarFichero so that a text that does not read back never replaces an
    // existing file. The user sees the same message as for a failed write.
    if (!SeLeeComoSeEscribio(texto, Caption(), registros)) {
        AvisarError(10227);
        return;
    }
    GuardarFichero(fichero, texto, 10227);
}

void TfrmGrafVectorResults::cmdAbrirGraficaClick()
{
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(Peticion(10220, 10219, "GRQ", false), ficheros))
        return;
    const std::string& fichero = ficheros.front();
    std::string texto;
    if (!TLectorTexto::LeerFichero(fichero, texto)) {
        MessageBox(LoadStr(10013) + PathForMessage(fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    // The whole file is read and judged before the window is touched: a file refused anywhere
    // leaves its caption, curves and axes as they were.
    stFicheroGrafica grafica;
    // Starting from the window's axes means that a value the reading does not set stays as it is
    // now, since AbrirGrafica later assigns all of grafica.Ejes to the window.
    grafica.Ejes = Ejes;
    std::string motivo;
    if (!LeerFicheroGrafica(texto, grafica, &motivo)) {
        MessageBox(MensajeFichero(fichero, LoadStr(10015) + "\n" + motivo), LoadStr(10113),
                   MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    AbrirGrafica(grafica);
}

// Works in two stages: the curves are first gathered in local pointers, with the window unchanged,
// and only then do caption, curves and axes go in. If the window is destroyed during a box, the
// early return frees the curves gathered so far.
void TfrmGrafVectorResults::AbrirGrafica(const stFicheroGrafica& grafica)
{
    // The questions and boxes about each curve run the event loop, in which the window may go.
    const QPointer<TfrmGrafVectorResults> viva(this);
    std::vector<std::unique_ptr<TCurva>> curvas;
    // r is a copy because BuscarFicheroResultados may replace its path. CurvaDe then builds the
    // curve with the file the user chose, and grafica keeps the old path.
    for (stRegistroCurva r : grafica.Curvas) {
        const bool encontrado = FileExists(r.Fichero) || BuscarFicheroResultados(r.Fichero, r.TipoFichero);
        // viva turns null when the window is destroyed, so it is tested after each call that may
        // open a box and before any member is used.
        if (!viva)
            return;
        if (!encontrado)
            continue;
        std::unique_ptr<TCurva> curva(CurvaDe(r));
        const ResultadoDatosCurva resultado = LeerDatosCurva(curva.get());
        if (!viva)
            return;
        // A curve whose values the file no longer has is not loaded; one whose file could not be
        // read is, without points.
        if (resultado != ResultadoDatosCurva::SinNombre)
            curvas.push_back(std::move(curva));
    }
    SetCaption(CaptionLibre(grafica.Caption));
    for (std::unique_ptr<TCurva>& curva : curvas)
        AnadirCurvaSinActualizar(curva.release());
    // The axes go in after the curves and before RecalcularEjes, which computes the automatic ones
    // from the curves now listed and leaves the range of the others as the file gave it.
    Ejes = grafica.Ejes;
    RecalcularEjes();
    FormResize();
}

// Returns true only when the user agrees to look for the file and picks one; fichero then holds
// the new path. On "no" or a cancelled dialog it is left unchanged.
bool TfrmGrafVectorResults::BuscarFicheroResultados(std::string& fichero, std::uint8_t tipo)
{
    if (MessageBox(PathForMessage(fichero) + "\n" + LoadStr(10221), LoadStr(10113),
                   MB_ICONWARNING | MB_YESNO | MB_TASKMODAL) != IDYES)
        return false;
    FileDialogRequest peticion = tipo == 1 ? Peticion(132, 203, "", false) : Peticion(313, 381, "", false);
    peticion.fileName = fichero;
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros))
        return false;
    fichero = ficheros.front();
    return true;
}

// Tries the caption itself, then numbers from 2 upwards: with "A" and "A (2)" taken, "A" becomes
// "A (3)". Each try starts from caption, not from the last one, so suffixes do not pile up. Hidden
// windows and this one do not count as taking a name.
std::string TfrmGrafVectorResults::CaptionLibre(const std::string& caption) const
{
    auto tomado = [this](const std::string& texto) {
        const auto& vivas = Vivas();
        return std::any_of(vivas.begin(), vivas.end(),
                           [&](const TfrmGrafVectorResults* v) {
                               return v != this && !v->isHidden() && v->Caption() == texto;
                           });
    };
    std::string libre = caption;
    for (std::size_t k = 2; tomado(libre); ++k)
        libre = caption + " (" + std::to_string(k) + ")";
    return libre;
}

// Fills the curve from its file and shows a box for each kind of failure, so the caller has
// nothing to report and only decides from the result whether to keep the curve.
ResultadoDatosCurva TfrmGrafVectorResults::LeerDatosCurva(TCurva* curva)
{
    std::string texto;
    if (!TLectorTexto::LeerFichero(curva->Fichero, texto)) {
        MessageBox(LoadStr(10013) + PathForMessage(curva->Fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        // A file that cannot be opened gives the same result as a damaged one, so AbrirGrafica
        // keeps the curve in both cases.
        return ResultadoDatosCurva::Danado;
    }
    std::string perdido, motivo;
    const ResultadoDatosCurva resultado = LeerPuntosCurva(texto, *curva, &perdido, &motivo);
    switch (resultado) {
    case ResultadoDatosCurva::Leidos:
        break;
    case ResultadoDatosCurva::SinNombre:
        MessageBox(DescribirCurva(*curva) + LoadStr(31300) + " " + TextoDeFichero(perdido) + "\n" + LoadStr(31301),
                   LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        break;
    case ResultadoDatosCurva::SinColumna:
        MessageBox(MensajeFichero(curva->Fichero, LoadStr(10014)), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        break;
    case ResultadoDatosCurva::FilaDistinta:
        MessageBox(MensajeFichero(curva->Fichero, LoadStr(10015) + "\n" + motivo), LoadStr(10113),
                   MB_ICONERROR | MB_TASKMODAL);
        break;
    case ResultadoDatosCurva::Danado:
        // The line break is added only with a reason, so that the message does not end in an empty
        // line.
        MessageBox(MensajeFichero(curva->Fichero, LoadStr(10015) + (motivo.empty() ? "" : "\n" + motivo)),
                   LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        break;
    case ResultadoDatosCurva::TipoDesconocido:
        MessageBox(DescribirCurva(*curva) + LoadStr(10223), LoadStr(10220), MB_ICONERROR | MB_TASKMODAL);
        break;
    }
    return resultado;
}

void TfrmGrafVectorResults::cmdSalvarConfigEjesClick()
{
    std::string fichero;
    if (SaveFileDialog(Peticion(11201, 11202, "AXI", true), fichero))
        GuardarFichero(fichero, TextoBloqueEjes(Ejes), 10225);
}

void TfrmGrafVectorResults::cmdLeerConfigEjesClick()
{
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(Peticion(11212, 11202, "AXI", false), ficheros))
        return;
    std::string texto;
    bool leido = TLectorTexto::LeerFichero(ficheros.front(), texto);
    if (leido) {
        // The text is moved into the reader, so texto must not be used after this.
        TLectorTexto lector(std::move(texto));
        leido = LeerBloqueEjes(lector, Ejes, true);
    }
    if (!leido)
        AvisarError(10226);
    // For an automatic axis the range read from the file does not last: it is computed again here
    // from the curves. Only axes that are not automatic keep the file's range.
    RecalcularEjes();
    Redibujar();
}

// Appends a line with the caption, a line with Tag and then the axes block: caption "G" and Tag 3
// give "G", "3" and the block. The curves are not part of the record.
void TfrmGrafVectorResults::EscribirConfiguracion(std::string& salida) const
{
    salida += Caption() + "\n" + std::to_string(Tag) + "\n" + TextoBloqueEjes(Ejes);
}

bool TfrmGrafVectorResults::LeerConfiguracion(TLectorTexto& entrada)
{
    // Reading into a separate record keeps the window unchanged when the record is refused; the
    // reader may still have advanced by then.
    stRegistroVentana registro;
    registro.Ejes = Ejes;
    if (!LeerRegistroVentana(entrada, registro))
        return false;
    AsignarConfiguracion(registro);
    return true;
}

// Takes the caption as recorded, without CaptionLibre, and neither recomputes the automatic ranges
// nor redraws; that is left to the caller.
void TfrmGrafVectorResults::AsignarConfiguracion(const stRegistroVentana& registro)
{
    SetCaption(registro.Caption);
    Tag = registro.Tag;
    Ejes = registro.Ejes;
}
