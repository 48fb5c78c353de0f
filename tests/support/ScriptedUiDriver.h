#pragma once
// A UiDriver for tests: answers message boxes, queries and dialogs from scripts queued by the
// test, and records everything that was shown. Unscripted boxes answer with the first
// button's "positive" answer (OK or Yes); unscripted dialogs are cancelled.
// Every message box and ShowMessage must be expected: either a scripted answer is waiting for
// it, or the test declared its text with ExpectBox. Any other box, and any declared box that
// never showed, fails the running test when the driver is checked or destroyed, so an error
// box nobody looked at cannot pass unnoticed.
#include <deque>
#include <functional>
#include <map>
#include <optional>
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

    // Answers for the next message boxes, in order; each answer expects one box.
    void AnswerBoxes(std::initializer_list<int> answers);
    // Declares that a box (or ShowMessage) with exactly this text will be shown, times times.
    void ExpectBox(const std::string& text, int times = 1);
    // The same for a box whose text begins with head (a text that holds a generated name).
    void ExpectBoxStartingWith(const std::string& head);
    // The same for a box whose text ends with tail (a refusal headed by a file and a line).
    void ExpectBoxEndingWith(const std::string& tail);
    // Fails the running test for every box shown unexpected and every declared box not shown
    // so far, then forgets both; the destructor does the same.
    void CheckBoxes();
    // Answer for the next input query: nullopt-like cancel when accepted is false.
    void AnswerQuery(bool accepted, const std::string& value = {});
    // Answers for the next file dialogs (an empty list cancels).
    void AnswerOpenFile(std::vector<std::string> files);
    void AnswerSaveFile(const std::string& file);  // "" cancels
    void AnswerDirectory(const std::string& dir);   // "" cancels
    // Answer for the next colour chooser: the colour chosen, or cancel when accepted is false.
    // An unscripted chooser is cancelled. The colours it started on are recorded.
    void AnswerColor(bool accepted, int color = 0);
    // How dialogs of a given class (QObject metaObject class name) are handled: the handler
    // fills the dialog's controls as a user would and returns the modal result.
    void OnDialog(const std::string& className, std::function<int(QDialog*)> handler);
    // How dialogs of every class without a handler of its own are handled (none: cancelled).
    void OnOtherDialogs(std::function<int(QDialog*)> handler);
    // The entry (action object name) to choose in the next pop-up menu. Without one a pop-up
    // opens (its opening handler runs) and closes with nothing chosen. An entry inside a
    // submenu opens that submenu first (its opening handler runs); the entry then runs only
    // when it and its submenu are shown and enabled, else it is recorded as refused.
    void ChooseMenuEntry(const std::string& name);
    // Answer for the next printer set-up: accepted or cancelled, and what the user set on the
    // printer (orientation, ...). An unscripted set-up is cancelled.
    void AnswerPrinterSetup(bool accepted, std::function<void(QPrinter*)> settings = {});

    // While set, every message box is answered with it and needs no declaration: for a test
    // that looks at the boxes itself (boxes) where a round may or may not show one.
    std::optional<int> answerEveryBox;

    // Runs while each message box is shown, as the event loop runs under a real modal box.
    std::function<void()> whileBoxShown;
    // Runs while each open or save dialog is shown, likewise.
    std::function<void()> whileFileDialogShown;

    std::vector<ShownBox> boxes;
    std::vector<std::string> messages;      // ShowMessage texts
    std::vector<std::string> dialogs;       // class names of dialogs shown modally
    std::vector<platform::FileDialogRequest> fileRequests;
    std::vector<int> colorsOffered;           // starting colours of the colour choosers shown
    std::vector<std::string> popups;          // object names of the pop-up menus opened
    std::vector<std::string> entriesRun;      // menu entries chosen and run
    std::vector<std::string> entriesRefused;  // menu entries chosen but hidden, disabled or missing
    int printerSetups = 0;                    // printer set-ups shown

    int MessageBox(const std::string& text, const std::string& caption, int flags) override;
    void ShowMessage(const std::string& text) override;
    bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) override;
    // Answered from the same queue as InputQuery; the answer is taken as the name's bytes.
    bool InputName(const std::string& caption, const std::string& prompt, std::string& name) override;
    bool OpenFile(const platform::FileDialogRequest& request, std::vector<std::string>& files) override;
    bool SaveFile(const platform::FileDialogRequest& request, std::string& file) override;
    bool SelectDirectory(const std::string& caption, std::string& directory) override;
    bool ChooseColor(int& color) override;
    int ShowModal(QDialog* dialog) override;
    void PopupMenu(QMenu* menu, const QPoint& globalPos) override;
    // Records the path; opens nothing, and answers documentOpens.
    bool OpenDocument(const std::string& path) override;
    std::vector<std::string> documentsOpened;
    bool documentOpens = true;
    bool PrinterSetup(QPrinter* printer) override;

private:
    std::deque<std::pair<bool, std::function<void(QPrinter*)>>> printerAnswers_;
    std::deque<int> boxAnswers_;
    std::deque<std::pair<bool, std::string>> queryAnswers_;
    std::deque<std::vector<std::string>> openAnswers_;
    std::deque<std::string> saveAnswers_;
    std::deque<std::string> dirAnswers_;
    std::deque<std::pair<bool, int>> colorAnswers_;
    std::deque<std::string> menuChoices_;
    std::map<std::string, std::function<int(QDialog*)>> dialogHandlers_;
    std::function<int(QDialog*)> otherDialogs_;
    platform::UiDriver* previous_ = nullptr;
    struct ExpectedBox {
        std::string text;
        bool whole;  // the whole text, or its head
        bool tail = false;  // its tail instead of its head
    };
    std::vector<ExpectedBox> expectedBoxes_;    // declared and not shown yet
    std::vector<std::string> unexpectedBoxes_;  // shown without an answer or a declaration

    void Shown(const std::string& text, bool answered);
};

} // namespace testsupport
