#pragma once
// The UiDriver of the running program: real Qt message boxes and dialogs.
#include <QString>
#include <string>
#include <vector>

#include "platform/UiDriver.h"

class QFileDialog;

namespace platform {

class QtUiDriver : public UiDriver {
public:
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool InputName(const std::string& caption, const std::string& prompt, std::string& name) override;
    bool OpenFile(const FileDialogRequest& request, std::vector<std::string>& files) override;
    bool SaveFile(const FileDialogRequest& request, std::string& file) override;
    bool SelectDirectory(const std::string& caption, std::string& directory) override;
    bool ChooseColor(int& color) override;
    int ShowModal(QDialog* dialog) override;
    void PopupMenu(QMenu* menu, const QPoint& globalPos) override;
    bool PrinterSetup(QPrinter* printer) override;
};

// "Label|*.a;*.b|Other|*.*" as a Qt name filter list ("Label (*.a *.b);;Other (*)").
QString ToQtFilter(const std::string& filter);

// A file dialog prepared from a request (starting folder, file name, filter, default
// extension); the paths of the files chosen in it.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);
std::vector<std::string> ChosenFiles(const QFileDialog& dialog);

} // namespace platform
