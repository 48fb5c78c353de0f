#pragma once
// Every message box, input query, file or folder dialog and modal dialog of the program goes
// through one UiDriver. The program installs the Qt driver; tests install a scripted driver
// that answers and records, so no test ever waits in a modal loop.
#include <string>
#include <vector>

class QDialog;
class QMenu;
class QPoint;
class QPrinter;
class QWidget;

namespace platform {

// Message box flags and answers, with the values of the Windows message box API so that
// code written against it reads the same.
enum MessageBoxFlags : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
    // The second button (No, or Cancel of OK and Cancel) is the default, the one Return presses.
    MB_DEFBUTTON2 = 0x100,
    MB_TASKMODAL = 0x2000,
};
enum MessageBoxAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Modal results of dialogs.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct FileDialogRequest {
    std::string title;
    std::string filter;            // "Label|*.a;*.b|Other|*.*", as the class library's filter
    std::string defaultExtension;
    std::string fileName;          // initial name
    std::string initialDir;
    int filterIndex = 0;           // the filter the dialog starts on, 0-based
    bool multiSelect = false;
    bool overwritePrompt = false;
};

class UiDriver {
public:
    virtual ~UiDriver() = default;

    // Texts and captions are 8-bit (Latin-1). Returns one of MessageBoxAnswer.
    virtual int MessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    // The class library's plain message dialog (OK only, the application title as caption).
    virtual void ShowMessage(const std::string& text) = 0;
    // Returns false when cancelled; value holds the initial text and receives the answer.
    virtual bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) = 0;
    // The same for a name the user gives a file or folder: name holds the file system's bytes
    // (a name in any script), not an 8-bit text.
    virtual bool InputName(const std::string& caption, const std::string& prompt, std::string& name);
    // Return false when cancelled.
    virtual bool OpenFile(const FileDialogRequest& request, std::vector<std::string>& files) = 0;
    virtual bool SaveFile(const FileDialogRequest& request, std::string& file) = 0;
    virtual bool SelectDirectory(const std::string& caption, std::string& directory) = 0;
    // The colour chooser, starting on color (0x00BBGGRR); false when cancelled, else color
    // receives the choice.
    virtual bool ChooseColor(int& color) = 0;
    // Shows a dialog modally and returns its modal result (a ModalResult or the dialog's
    // QDialog::DialogCode mapped to mrOk/mrCancel).
    virtual int ShowModal(QDialog* dialog) = 0;
    // Shows a pop-up menu at a screen point and returns once it closed, after the chosen
    // entry (if any) ran. The menu's opening handlers run as it opens.
    virtual void PopupMenu(QMenu* menu, const QPoint& globalPos) = 0;
    // Opens a file with the desktop's program for its kind; false when nothing could open it.
    virtual bool OpenDocument(const std::string& path);
    // The printer set-up on printer (printer, page, orientation); false when cancelled. A
    // driver that offers no printer cancels.
    virtual bool PrinterSetup(QPrinter* printer);
};

// The driver in use; the Qt driver unless another was installed.
UiDriver& Ui();
// Installs a driver (not owned); nullptr puts the Qt driver back.
void SetUiDriver(UiDriver* driver);

// Convenience wrappers used all over the program.
inline int MessageBox(const std::string& text, const std::string& caption, int flags)
{
    return Ui().MessageBox(text, caption, flags);
}
inline void ShowMessage(const std::string& text) { Ui().ShowMessage(text); }
// The one way the program opens a file with the desktop's program for its kind (Ui's
// OpenDocument). When the file is not there or nothing opens it (no program for its kind, no
// launcher at all), an error box says so: text, a line break and the file's path. False then.
bool OpenDocumentOrSay(const std::string& path, const std::string& text);

// File dialogs as the program opens them. A dialog starts in the request's folder when it
// names one that exists (callers give the folder of the current project or case file), else
// in the folder of the file last chosen in a file dialog, else in the user's home folder.
// The folder of the file chosen is remembered for the next dialog.
bool OpenFileDialog(FileDialogRequest request, std::vector<std::string>& files);
bool SaveFileDialog(FileDialogRequest request, std::string& file);
// Forgets the folder last used (tests).
void ForgetLastDialogFolder();

} // namespace platform
