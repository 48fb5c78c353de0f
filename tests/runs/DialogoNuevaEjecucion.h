#pragma once
// A run proposed through the new-run dialog as a user gives it: the solver (when given) and the
// outlet typed, the case file chosen, then Accept; a dialog that refuses stays open, and the
// user cancels it. The boxes expected are set before.
#include <QLineEdit>
#include <string>
#include <vector>

#include "ScriptedUiDriver.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/FrmDefinirNuevaEjecucion.h"

namespace testsupport {

// casos: the case files chosen at once.
inline void ProponerEjecucion(ScriptedUiDriver& ui, TfrmControlEjecuciones& v, const std::vector<std::string>& casos,
                              const std::string& salida, const std::string* exe = nullptr)
{
    ui.OnDialog("TfrmDefinirNuevaEjecucion", [&ui, casos, salida, exe](QDialog* d) {
        auto* f = static_cast<TfrmDefinirNuevaEjecucion*>(d);
        if (exe)
            f->txtArchivoExe->setText(QString::fromStdString(*exe));
        f->txtArchivoSalida->setText(QString::fromStdString(salida));
        ui.AnswerOpenFile(casos);
        f->cmdArchivoDatosClick();
        f->cmdAceptarClick();
        if (d->result() != QDialog::Accepted)
            f->cmdCancelarClick();
        return d->result();
    });
    v.cmdAddNuevaEjecucionClick();
}

inline void ProponerEjecucion(ScriptedUiDriver& ui, TfrmControlEjecuciones& v, const std::string& caso,
                              const std::string& salida, const std::string* exe = nullptr)
{
    ProponerEjecucion(ui, v, std::vector<std::string>{caso}, salida, exe);
}

} // namespace testsupport
