/*
 * Hooks Qt's message output while a collector lives, copying the matching warnings into its list
 * and still passing them to the earlier handler.
 */
#include "AvisosVista.h"

#include <QString>

namespace testsupport {

namespace {
AvisosVista* g_activa = nullptr;
QtMessageHandler g_anterior = nullptr;

void Recoger(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (g_activa && texto.contains(QLatin1String("does not belong to this view")))
        g_activa->avisos.push_back(texto.toStdString());
    if (g_anterior)
        g_anterior(tipo, contexto, texto);
}
} // namespace

AvisosVista::AvisosVista() : anterior_(qInstallMessageHandler(Recoger))
{
    // The handler is a plain function, so it reaches the object and the earlier handler through
    // globals.
    g_anterior = anterior_;
    g_activa = this;
}

AvisosVista::~AvisosVista()
{
    g_activa = nullptr;
    qInstallMessageHandler(anterior_);
}

} // namespace testsupport
