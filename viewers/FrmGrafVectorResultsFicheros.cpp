// The graph window's files: graph files (.GRQ) with the points of their curves read again from
// the result files, axis files (.axi) and the window record of the monitoring file.
#include <algorithm>

#include "model/Curva.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/DatosCurva.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/MensajeFichero.h"

using namespace platform;

namespace {

void AvisarError(int mensaje) { MessageBox(LoadStr(mensaje), "", MB_ICONERROR | MB_TASKMODAL); }

std::string DescribirCurva(const TCurva& c)
{
    return LoadStr(10206) + ": " + TextoDeFichero(c.NombreX) + "\n" + LoadStr(10207) + ": " +
           TextoDeFichero(c.NombreY) + "\n" + LoadStr(10208) + ": " + PathForMessage(c.Fichero) + "\n";
}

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
    std::vector<stRegistroCurva> registros;
    for (const TCurva* c : Curvas()) {
        if (TipoGuardable(c->TipoFichero))
            registros.push_back(RegistroDe(*c));
        else
            MessageBox(DescribirCurva(*c) + LoadStr(10222), LoadStr(10218), MB_ICONERROR | MB_TASKMODAL);
    }
    std::string fichero;
    if (!SaveFileDialog(Peticion(10218, 10219, "GRQ", true), fichero))
        return;
    GuardarFichero(fichero, TextoFicheroGrafica(Caption(), registros, Ejes), 10227);
}

void TfrmGrafVectorResults::cmdAbrirGraficaClick()
{
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(Peticion(10220, 10219, "GRQ", false), ficheros))
        return;
    const std::string& fichero = ficheros.front();
    std::string texto;
    if (!TLectorTexto::LeerFichero(fichero, texto))
        MessageBox(LoadStr(10013) + PathForMessage(fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
    else if (!LeerFicheroGrafica(std::move(texto)))
        MessageBox(MensajeFichero(fichero, LoadStr(10015)), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
    RecalcularEjes();
    Redibujar();
}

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

bool TfrmGrafVectorResults::LeerFicheroGrafica(std::string texto)
{
    TLectorTexto lector(std::move(texto));
    TLectorGrafica grafica(lector);
    std::string caption;
    std::int32_t cuenta = 0;
    if (!grafica.LeerCabecera(caption, cuenta))
        return false;
    SetCaption(CaptionLibre(caption));
    for (std::int32_t i = 0; i < cuenta; ++i) {
        stRegistroCurva r;
        if (!grafica.LeerCurva(r))
            return false;
        if (!FileExists(r.Fichero) && !BuscarFicheroResultados(r.Fichero, r.TipoFichero))
            continue;
        TCurva* curva = CurvaDe(r);
        // A curve whose values the file no longer has is not loaded; one whose file could not be
        // read is, without points.
        if (LeerDatosCurva(curva) == ResultadoDatosCurva::SinNombre) {
            delete curva;
            continue;
        }
        AddCurva(curva);
    }
    return grafica.LeerEjes(Ejes);
}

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

ResultadoDatosCurva TfrmGrafVectorResults::LeerDatosCurva(TCurva* curva)
{
    std::string texto;
    if (!TLectorTexto::LeerFichero(curva->Fichero, texto)) {
        MessageBox(LoadStr(10013) + PathForMessage(curva->Fichero), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
        return ResultadoDatosCurva::Danado;
    }
    std::string perdido;
    const ResultadoDatosCurva resultado = LeerPuntosCurva(texto, *curva, &perdido);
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
    case ResultadoDatosCurva::Danado:
        MessageBox(MensajeFichero(curva->Fichero, LoadStr(10015)), LoadStr(10113), MB_ICONERROR | MB_TASKMODAL);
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
        TLectorTexto lector(std::move(texto));
        leido = LeerBloqueEjes(lector, Ejes, true);
    }
    if (!leido)
        AvisarError(10226);
    RecalcularEjes();
    Redibujar();
}

void TfrmGrafVectorResults::EscribirConfiguracion(std::string& salida) const
{
    salida += LineaGuardable(Caption()) + "\n" + std::to_string(Tag) + "\n" + TextoBloqueEjes(Ejes);
}

bool TfrmGrafVectorResults::LeerConfiguracion(TLectorTexto& entrada)
{
    stRegistroVentana registro;
    registro.Ejes = Ejes;
    if (!LeerRegistroVentana(entrada, registro))
        return false;
    AsignarConfiguracion(registro);
    return true;
}

void TfrmGrafVectorResults::AsignarConfiguracion(const stRegistroVentana& registro)
{
    SetCaption(registro.Caption);
    Tag = registro.Tag;
    Ejes = registro.Ejes;
}
