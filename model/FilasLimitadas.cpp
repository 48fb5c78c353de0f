/*
 * Joins two row labels and their reason into one text.
 */
#include "model/FilasLimitadas.h"

#include "platform/Messages.h"
#include "platform/Text.h"

std::string TextoRelacion(const stRelacionFilas& r)
{
    using platform::LoadStr;
    using platform::Trim;
    // Labels are trimmed, so message 30800 supplies any spacing between them.
    return Trim(LoadStr(r.Etiqueta)) + LoadStr(30800) + Trim(LoadStr(r.Otra)) + " (" + LoadStr(r.Motivo) + ")";
}
