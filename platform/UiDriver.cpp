/*
 * Wraps the installed driver's file dialogs and document opening, and gives fallbacks for some
 * driver operations. Both dialog wrappers share one remembered folder, so a file opened sets where
 * a later save may start, and the reverse.
 */
#include "platform/UiDriver.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace platform {

namespace {

std::string lastFolder;

std::string StartFolder(const std::string& requested)
{
    if (!requested.empty() && DirectoryExists(requested))
        return requested;
    // Checked at each use, since the folder may have been removed after the last dialog.
    if (!lastFolder.empty() && DirectoryExists(lastFolder))
        return lastFolder;
    return PathFromQ(QDir::homePath()) + "/";
}

} // namespace

bool UiDriver::InputName(const std::string& caption, const std::string& prompt, std::string& name)
{
    // A driver that asks only for 8-bit texts: the name goes through Latin-1.
    std::string texto = FromQ(PathToQ(name));
    if (!InputQuery(caption, prompt, texto))
        return false;
    // Written only on acceptance, so cancelling keeps the original bytes even where Latin-1 cannot
    // hold them.
    name = PathFromQ(ToQ(texto));
    return true;
}

bool UiDriver::OpenDocument(const std::string& path)
{
    return QDesktopServices::openUrl(UrlOfPath(path));
}

bool OpenDocumentOrSay(const std::string& path, const std::string& text)
{
    // A missing file never reaches the driver; both failures end in the same box.
    if (FileExists(path) && Ui().OpenDocument(path))
        return true;
    MessageBox(text + "\n" + PathForMessage(path), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    return false;
}

bool OpenFileDialog(FileDialogRequest request, std::vector<std::string>& files)
{
    request.initialDir = StartFolder(request.initialDir);
    // An accepted dialog with no files counts as cancelled, which keeps front() below valid.
    if (!Ui().OpenFile(request, files) || files.empty())
        return false;
    lastFolder = ExtractFilePath(files.front());
    return true;
}

bool SaveFileDialog(FileDialogRequest request, std::string& file)
{
    request.initialDir = StartFolder(request.initialDir);
    if (!Ui().SaveFile(request, file))
        return false;
    lastFolder = ExtractFilePath(file);
    return true;
}

void ForgetLastDialogFolder() { lastFolder.clear(); }

bool UiDriver::PrinterSetup(QPrinter*) { return false; }

} // namespace platform
