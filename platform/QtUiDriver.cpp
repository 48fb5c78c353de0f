/*
 * Turns the program's questions into blocking Qt dialogs and converts their answers back to the
 * caller's own strings, codes and colours. Callers reach it through Ui(), which hands out the
 * driver given to SetUiDriver or, without one, the built-in Qt driver. Each dialog is built on the
 * stack or passed in and run through Exec, which raises it and afterwards returns the keyboard;
 * popup menus run directly. Texts cross as Latin-1, while paths go through the path conversions so
 * that their bytes survive. A cancelled query returns false and leaves the caller's variable as it
 * was.
 */
#include "platform/QtUiDriver.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QStringList>

#include "platform/Color.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {

namespace {

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), int(s.size())); }
// The reverse of Q. Only characters up to U+00FF survive, so paths must not pass through here.
std::string L(const QString& s)
{
    QByteArray bytes = s.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// Null when no window of the program is active; the dialog then simply has no parent.
QWidget* ActiveParent() { return QApplication::activeWindow(); }

// A modal window opens above every window of the program: the results viewers stay on top of
// the others, and a dialog opened under one of them would hide its buttons there.
void OnTop(QWidget* window)
{
    // Must run before the dialog is shown, because changing the flags of a visible widget hides
    // it. The test spares a window that already has the flag from being set up again.
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// The window and the widget that had the keyboard when a modal window opened have it again once
// it closed (unless they went or were hidden meanwhile): a question asked in a window gives the
// keyboard back to it, and the next key acts there, not in whichever window the platform
// activates when the modal one goes (the main window, for the tool windows that float over it).
class KeyboardGivenBack {
public:
    // Both are read before the dialog opens, since from then on the active window is the dialog
    // itself.
    KeyboardGivenBack() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    ~KeyboardGivenBack()
    {
        // The QPointer turns null by itself when the window is deleted during the dialog, so no
        // dangling pointer is used here.
        if (!window_ || !window_->isVisible())
            return;
        window_->activateWindow();
        // activateWindow only asks the window system, which may answer later; this updates Qt's
        // own record at once, so focus is given within the right window.
        QApplication::setActiveWindow(window_);
        // A widget moved to another window meanwhile is left alone, as focusing it would not serve
        // the window just activated.
        if (focus_ && focus_->isVisible() && focus_->window() == window_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    KeyboardGivenBack(const KeyboardGivenBack&) = delete;
    KeyboardGivenBack& operator=(const KeyboardGivenBack&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// The guard is created after the flags are set and before the dialog runs; its destructor acts
// once exec has returned, so the result is already taken when the focus moves back.
int Exec(QDialog& dialog)
{
    OnTop(&dialog);
    const KeyboardGivenBack back;
    return dialog.exec();
}

} // namespace

QString ToQtFilter(const std::string& filter)
{
    const QStringList parts = Q(filter).split('|');
    QStringList filters;
    // Labels and patterns come in pairs, and a last label without a pattern is dropped: "A|*.x|B"
    // has 3 parts, so i = 0 is used and i = 2 fails 3 < 3. An empty filter gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        patterns = patterns.simplified();
        // In Qt's matching "*.*" asks for a dot in the name, so files without an extension would
        // be left out; "*" takes them all.
        if (patterns == "*.*")
            patterns = "*";
        filters << parts[i].trimmed() + " (" + patterns + ")";
    }
    return filters.join(";;");
}

int QtUiDriver::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    QMessageBox box(ActiveParent());
    box.setWindowTitle(Q(caption));
    box.setText(TextForDisplay(text));
    // The flags hold separate fields: the second hex digit picks the icon, the lowest one the
    // buttons, and MB_DEFBUTTON2 is tested on its own.
    switch (flags & 0xF0) {
    case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // The buttons, and the one pressed by Return when it is the second.
    QMessageBox::StandardButton second = QMessageBox::NoButton;
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        second = QMessageBox::Cancel;
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        second = QMessageBox::No;
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        second = QMessageBox::No;
        break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    // A box with only OK has no second button, so the flag has no effect there.
    if ((flags & MB_DEFBUTTON2) && second != QMessageBox::NoButton)
        box.setDefaultButton(second);
    switch (Exec(box)) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return IDOK;
    }
}

void QtUiDriver::ShowMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), TextForDisplay(text),
                    QMessageBox::Ok, ActiveParent());
    Exec(box);
}

namespace {

// The text the user gives in a one-line query; false when cancelled.
bool AskText(const QString& caption, const QString& prompt, QString& value)
{
    // value is both the text first shown and the result, written only on acceptance.
    QInputDialog dialog(ActiveParent());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(value);
    if (Exec(dialog) != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

} // namespace

bool QtUiDriver::InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    QString answer = Q(value);
    if (!AskText(Q(caption), TextForDisplay(prompt), answer))
        return false;
    value = L(answer);
    return true;
}

// Same query as InputQuery, but the answer is converted as a path, so names outside Latin-1 are
// kept.
bool QtUiDriver::InputName(const std::string& caption, const std::string& prompt, std::string& name)
{
    QString answer = PathToQ(name);
    if (!AskText(Q(caption), TextForDisplay(prompt), answer))
        return false;
    name = PathFromQ(answer);
    return true;
}

void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request)
{
    // Title and filter are texts; the folder and the file name are paths.
    dialog.setWindowTitle(Q(request.title));
    const QStringList filters = ToQtFilter(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    dialog.setNameFilters(filters);
    // The index counts from 0, so 1 selects the second filter. Zero needs no call because Qt
    // starts with the first, and an index out of range is ignored.
    if (request.filterIndex > 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    if (!request.initialDir.empty())
        dialog.setDirectory(PathToQ(request.initialDir));
    // Qt wants the bare suffix: "*.txt" becomes "txt".
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(Q(request.defaultExtension).remove(QLatin1String("*.")));
    // Comes after the folder is set, so a name without a folder is looked up there.
    if (!request.fileName.empty())
        dialog.selectFile(PathToQ(request.fileName));
}

std::vector<std::string> ChosenFiles(const QFileDialog& dialog)
{
    std::vector<std::string> files;
    for (const QString& f : dialog.selectedFiles())
        files.push_back(PathFromChosen(f));
    return files;
}

bool QtUiDriver::OpenFile(const FileDialogRequest& request, std::vector<std::string>& files)
{
    QFileDialog dialog(ActiveParent());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    PrepareFileDialog(dialog, request);
    if (Exec(dialog) != QDialog::Accepted)
        return false;
    // Replaces the caller's list rather than adding to it.
    files = ChosenFiles(dialog);
    return !files.empty();
}

bool QtUiDriver::SaveFile(const FileDialogRequest& request, std::string& file)
{
    QFileDialog dialog(ActiveParent());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's option is the negative of the request: it asks before overwriting unless told not to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
    PrepareFileDialog(dialog, request);
    if (Exec(dialog) != QDialog::Accepted)
        return false;
    const std::vector<std::string> chosen = ChosenFiles(dialog);
    if (chosen.empty())
        return false;
    file = chosen.front();
    return true;
}

// directory is the folder shown at first and, on acceptance, the one chosen.
bool QtUiDriver::SelectDirectory(const std::string& caption, std::string& directory)
{
    QFileDialog dialog(ActiveParent(), Q(caption), PathToQ(directory));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (chosen.isEmpty())
        return false;
    directory = PathFromChosen(chosen);
    return true;
}

bool QtUiDriver::ChooseColor(int& color)
{
    QColorDialog dialog(ToQColor(color), ActiveParent());
    if (Exec(dialog) != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return false;
    color = FromQColor(chosen);
    return true;
}

// The dialog stays the caller's. Qt's two standard results become mrOk and mrCancel; other codes,
// given by a dialog through done(), pass unchanged.
int QtUiDriver::ShowModal(QDialog* dialog)
{
    const int result = Exec(*dialog);
    if (result == QDialog::Accepted)
        return mrOk;
    if (result == QDialog::Rejected)
        return mrCancel;
    return result;
}

// Blocks until the menu closes. The chosen action reports through its own signal, so the returned
// action is not needed.
void QtUiDriver::PopupMenu(QMenu* menu, const QPoint& globalPos) { menu->exec(globalPos); }

namespace {
// Built at the first call, so a run that sets its own driver beforehand need not create it.
QtUiDriver& QtDriver()
{
    static QtUiDriver driver;
    return driver;
}
UiDriver* g_driver = nullptr;
} // namespace

UiDriver& Ui() { return g_driver ? *g_driver : QtDriver(); }
// The driver is not owned: it must outlive its use here, and null brings back the Qt driver.
void SetUiDriver(UiDriver* driver) { g_driver = driver; }

// The dialog works on the caller's printer, which carries the chosen settings after acceptance.
bool QtUiDriver::PrinterSetup(QPrinter* printer)
{
    QPrintDialog dialog(printer, ActiveParent());
    return Exec(dialog) == QDialog::Accepted;
}

} // namespace platform
