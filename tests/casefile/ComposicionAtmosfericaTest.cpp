// The atmosphere of the run settings, the first composition a case file gives, adds up to 1 as
// every composition does, by the same test and with the same line: an imported case whose
// atmosphere sums to 0.875 is refused and nothing is written; one that sums to 1 is written.
#include <QFile>
#include <QTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

#include "DeskFixture.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "platform/Text.h"

using namespace platform;

namespace {

class ComposicionAtmosfericaTest : public testsupport::DeskFixture {};

TEST_F(ComposicionAtmosfericaTest, AnImportedAtmosphereThatDoesNotAddUpToOneIsRefused)
{
    QFile f(QString::fromUtf8(QUARIX_TEST_DATA_DIR) + QStringLiteral("/caso-sin-motor.VETRA"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string ejemplo = f.readAll().toStdString();
    // Simplified species with the fuel: burnt gas, fuel, fresh air.
    const std::string atmosfera = "<BLOQUE_II id='COMPOSICION ATMOSFERICA'>\n1.250000e-01 6.250000e-02 8.125000e-01\n";
    ASSERT_NE(ejemplo.find(atmosfera), std::string::npos);
    const struct {
        const char* nombre;
        const char* fracciones;
        bool refusado;
    } casos[] = {
        {"summing 0.875", "0.000000e+00 6.250000e-02 8.125000e-01", true},
        {"summing 1", "1.250000e-01 6.250000e-02 8.125000e-01", false},
    };
    std::string lista;
    ui->OnDialog("TfrmMostrarMensaje", [&](QDialog* d) {
        lista = FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText());
        return mrOk;
    });
    QTemporaryDir dir;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = ejemplo;
        texto.replace(texto.find(atmosfera), atmosfera.size(),
                      "<BLOQUE_II id='COMPOSICION ATMOSFERICA'>\n" + std::string(c.fracciones) + "\n");
        TfrmDesk* d = ImportarCaso(PathFromQ(dir.filePath(QStringLiteral("importado.VETRA"))), texto);
        const QString escrito = dir.filePath(QStringLiteral("escrito.VETRA"));
        QFile::remove(escrito);
        lista.clear();
        EXPECT_EQ(d->GuardarFicheroDatos(PathFromQ(escrito)), c.refusado ? 1 : 0) << lista;
        EXPECT_EQ(QFile::exists(escrito), !c.refusado);
        const bool dicho = lista.find("- ERROR: The run settings: Total mass fraction must sum 1.") != std::string::npos;
        EXPECT_EQ(dicho, c.refusado) << lista;
        delete d;
    }
}

} // namespace
