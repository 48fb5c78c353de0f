#include "platform/Platform.h"

#include <csignal>
#include <signal.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Text.h"

namespace platform {

void InitPlatform(const PlatformOptions& options)
{
    // Qt names an application after its executable until told otherwise; the per-user
    // folders are named after the program whatever the executable is called.
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty() || name == QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())
        QCoreApplication::setApplicationName(QStringLiteral("Quarix"));

    IgnoreWriteSignals();

    // The desk's numbers are drawn in Garamond. The build puts beside the program a copy of
    // EB Garamond whose plain digits are its lining figures (old-style figures make "10" read
    // "IO"); its texts measure as EB Garamond's. Without it, EB Garamond itself is used.
    QByteArray lining;
    if (ReadWholeFile(ProgramDir() + "fonts/EBGaramondLining-Regular.otf", lining) &&
        QFontDatabase::addApplicationFontFromData(lining) >= 0)
        QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("EB Garamond Lining"));
    QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("EB Garamond"));
    SetDecimalSeparator('.');

    if (!options.sandboxDir.empty()) {
        Registry::SetStoreFile(options.sandboxDir + "/settings.ini");
        SetUserDataDir(options.sandboxDir + "/userdata/");
    }
}

void IgnoreWriteSignals()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void RestoreWriteSignalsInChild()
{
    struct sigaction porDefecto{};
    porDefecto.sa_handler = SIG_DFL;
    sigemptyset(&porDefecto.sa_mask);
    sigaction(SIGPIPE, &porDefecto, nullptr);
    sigaction(SIGXFSZ, &porDefecto, nullptr);
}

} // namespace platform
