// The sensors-order report: its actuator lines and the offer to save it.
#include "casefile/BloquesCaso.h"

#include <QString>

#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/Turbina.h"
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace bloquescaso {

namespace {

constexpr std::int16_t kCodigoExtremoCalcExterno = 40;
constexpr std::int16_t kCodigoNodoCalcExterno = 38;

// The external-calculation ends, in ascending node number, each with its place among them.
void ExtremosCalcExterno(stContextoEscritura& c)
{
    int k = 0;
    for (const TNodoBase* n : c.R.Nodos)
        if (n->TipoObjeto == kCodigoExtremoCalcExterno)
            c.InformeSensores.push_back(LoadStr(13403) + IntToStr(n->NumId) + LoadStr(13404) + IntToStr(++k) +
                                        LoadStr(13405));
}

// The place of a connection's data among the external-calculation nodes' data entries (one
// per data-type id), so nodes sharing data share the number.
int PosicionDatos(const stRecogidaCaso& r, std::int32_t idTipo)
{
    int k = 0;
    for (const TUnionADepositoBase* u : r.UnionesDistintas) {
        if (u->TipoObjeto == kCodigoNodoCalcExterno)
            ++k;
        if (u->IdTipo == idTipo)
            return k;
    }
    return k;
}

// External-calculation nodes on a plain plenum (or on none), then those joining two plenums.
void NodosCalcExterno(stContextoEscritura& c)
{
    for (const auto* lista : {&c.R.UnionesDeposito, &c.R.UnionesEntreDepositos})
        for (const TUnionADepositoBase* u : *lista)
            if (u->TipoObjeto == kCodigoNodoCalcExterno)
                c.InformeSensores.push_back(LoadStr(6341) + IntToStr(u->NumId) + LoadStr(6342) +
                                            IntToStr(PosicionDatos(c.R, u->IdTipo)) + LoadStr(6343));
}

// The variable-geometry turbines' actuators, inlet 1 then inlet 2; a turbine of a single
// inlet says its inlet-2 actuators do nothing.
void TurbinasGeometriaVariable(stContextoEscritura& c)
{
    for (const TTurbina* t : c.R.Turbinas) {
        if (t->Tipo != 1)
            continue;
        const std::string unaEntrada = t->ContarEstatores() < 2 ? LoadStr(13437) : std::string();
        for (int mensaje : {13431, 13432, 13433})
            c.InformeSensores.push_back(LoadStr(mensaje));
        for (int mensaje : {13434, 13435, 13436})
            c.InformeSensores.push_back(LoadStr(mensaje) + unaEntrada);
    }
}

// The report's lines as UTF-8 text, each ended by a line break.
std::string TextoUtf8(const std::vector<std::string>& lineas)
{
    std::string texto;
    for (const std::string& linea : lineas) {
        texto += QString::fromLatin1(linea.data(), static_cast<qsizetype>(linea.size())).toUtf8().toStdString();
        texto += '\n';
    }
    return texto;
}

// Saves the report where the user chooses and opens it in the desktop's text viewer. A failed
// save is shown once and leaves any old file of that name as it was; the report is only a
// help for the user, so the case file is still written.
void GuardarInforme(stContextoEscritura& c)
{
    FileDialogRequest dialogo;
    dialogo.defaultExtension = "TXT";
    dialogo.filter = LoadStr(6340);
    dialogo.initialDir = ExtractFileDir(c.Path);
    dialogo.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(dialogo, fichero))
        return;
    const std::string texto = TextoUtf8(c.InformeSensores);
    try {
        SaveFile(fichero, texto.data(), texto.size());
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    OpenDocumentOrSay(fichero, LoadStr(30030));
}

} // namespace

void InformeActuadores(stContextoEscritura& c)
{
    c.InformeSensores.push_back(LoadStr(6344));
    ExtremosCalcExterno(c);
    NodosCalcExterno(c);
    const stCalcExternosEjecucion x = c.R.Ejecucion ? c.R.Ejecucion->CalcExternos : stCalcExternosEjecucion{};
    if (x.ActuadorMasaInyectada == 1) {
        const std::int32_t cilindros = c.R.Motor ? c.R.Motor->ContarCilindros() : 0;
        c.InformeSensores.push_back(LoadStr(6361) + " (" + LoadStr(6375) + IntToStr(cilindros) + ")");
    }
    if (x.ActuadorSistemaInyeccion == 1)
        c.InformeSensores.push_back(LoadStr(6360));
    TurbinasGeometriaVariable(c);
    if (x.ActuadorCoefsTransmisionCalor == 1) {
        c.InformeSensores.push_back(LoadStr(13409));
        c.InformeSensores.push_back(LoadStr(13430));
    }
    if (x.LeyLiberacionCalorExterna == 1)
        c.InformeSensores.push_back(LoadStr(13400));
    c.InformeSensores.emplace_back();
}

void OfrecerInformeSensores(stContextoEscritura& c)
{
    const bool permitido = c.R.Ejecucion && c.R.Ejecucion->CalcExternos.PermitirCalcExternos == 1;
    if (permitido && MessageBox(LoadStr(6338), LoadStr(6339), MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES)
        GuardarInforme(c);
}

} // namespace bloquescaso
