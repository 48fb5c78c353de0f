#pragma once
// The UiDriver of the running program: real Qt message boxes and dialogs.
#include <QString>

#include "platform/UiDriver.h"

namespace platform {

class QtUiDriver : public UiDriver {
public:
    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool OpenFile(const FileDialogRequest& request, std::vector<std::string>& files) override;
    bool SaveFile(const FileDialogRequest& request, std::string& file) override;
    bool SelectDirectory(const std::string& caption, std::string& directory) override;
    int ShowModal(QDialog* dialog) override;
};

// "Label|*.a;*.b|Other|*.*" as a Qt name filter list ("Label (*.a *.b);;Other (*)").
QString ToQtFilter(const std::string& filter);

} // namespace platform
