#pragma once
// A UI driver for the benchmarks: answers every box with OK without showing it (and counts the
// boxes), cancels every dialog and pop-up menu.
#include <string>
#include <vector>

#include "platform/UiDriver.h"

class TDriverSilencioso : public platform::UiDriver {
public:
    int cajas = 0;
    int MessageBox(const std::string&, const std::string&, int) override
    {
        ++cajas;
        return platform::IDOK;
    }
    void ShowMessage(const std::string&) override {}
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool OpenFile(const platform::FileDialogRequest&, std::vector<std::string>&) override { return false; }
    bool SaveFile(const platform::FileDialogRequest&, std::string&) override { return false; }
    bool SelectDirectory(const std::string&, std::string&) override { return false; }
    bool ChooseColor(int&) override { return false; }
    int ShowModal(QDialog*) override { return platform::mrCancel; }
    void PopupMenu(QMenu*, const QPoint&) override {}
};
