#pragma once
// A UiDriver for tests: answers message boxes, queries and dialogs from scripts queued by the
// test, and records everything that was shown. Unscripted boxes answer with the first
// button's "positive" answer (OK or Yes); unscripted dialogs are cancelled.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/UiDriver.h"

namespace testsupport {

struct ShownBox {
    std::string text;
    std::string caption;
    int flags = 0;
};

class ScriptedUiDriver : public platform::UiDriver {
public:
    ScriptedUiDriver();            // installs itself
    ~ScriptedUiDriver() override;  // puts the previous driver back

    // Answers for the next message boxes, in order.
    void AnswerBoxes(std::initializer_list<int> answers);
    // Answer for the next input query: nullopt-like cancel when accepted is false.
    void AnswerQuery(bool accepted, const std::string& value = {});
    // Answers for the next file dialogs (an empty list cancels).
    void AnswerOpenFile(std::vector<std::string> files);
    void AnswerSaveFile(const std::string& file);  // "" cancels
    void AnswerDirectory(const std::string& dir);   // "" cancels
    // How dialogs of a given class (QObject metaObject class name) are handled: the handler
    // fills the dialog's controls as a user would and returns the modal result.
    void OnDialog(const std::string& className, std::function<int(QDialog*)> handler);

    std::vector<ShownBox> boxes;
    std::vector<std::string> messages;      // ShowMessage texts
    std::vector<std::string> dialogs;       // class names of dialogs shown modally
    std::vector<platform::FileDialogRequest> fileRequests;

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    bool OpenFile(const platform::FileDialogRequest& request, std::vector<std::string>& files) override;
    bool SaveFile(const platform::FileDialogRequest& request, std::string& file) override;
    bool SelectDirectory(const std::string& caption, std::string& directory) override;
    int ShowModal(QDialog* dialog) override;

private:
    std::deque<int> boxAnswers_;
    std::deque<std::pair<bool, std::string>> queryAnswers_;
    std::deque<std::vector<std::string>> openAnswers_;
    std::deque<std::string> saveAnswers_;
    std::deque<std::string> dirAnswers_;
    std::map<std::string, std::function<int(QDialog*)>> dialogHandlers_;
    platform::UiDriver* previous_ = nullptr;
};

} // namespace testsupport
