#pragma once
// The program's own Qt driver, so that a message box runs its event loop as it does for a user:
// the box takes the focus from the window under it, whose open editors close and are destroyed
// while the box is up. Each box is answered by Return once it is the active window and the
// events its showing caused have been handled, as a user who reads it first would. Every box
// must be declared with ExpectBox; any other box, or a declared one that never showed, fails
// the running test when the driver is checked or destroyed.
#include <string>
#include <vector>

#include "platform/QtUiDriver.h"

namespace testsupport {

class CajasReales : public platform::QtUiDriver {
public:
    CajasReales();            // installs itself
    ~CajasReales() override;  // puts the previous driver back

    void ExpectBox(const std::string& text);
    void CheckBoxes();

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowMessage(const std::string& text) override;

    std::vector<std::string> shown;  // the texts of the boxes shown, in order

private:
    platform::UiDriver* previous_;
    std::vector<std::string> expected_;

    void Answer(const std::string& text);
};

} // namespace testsupport
