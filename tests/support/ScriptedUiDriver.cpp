/*
 * Plays the user for the code under test: the test queues answers, and each call from the program
 * takes the front one of its own queue or falls back to a default. Boxes and messages also pass
 * through Shown, which pairs them with the declared texts, and CheckBoxes turns what is left
 * unpaired into test failures. Drivers nest through g_current, so they must be destroyed in the
 * reverse order of their construction.
 */
#include "ScriptedUiDriver.h"

#include "platform/Text.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <algorithm>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
// The scripted driver installed last, null when there is none; the outermost driver therefore
// leaves the platform with a null driver when it goes.
platform::UiDriver* g_current = nullptr;
}

ScriptedUiDriver::ScriptedUiDriver() : previous_(g_current)
{
    g_current = this;
    platform::SetUiDriver(this);
}

ScriptedUiDriver::~ScriptedUiDriver()
{
    // Checked while the test still runs, so a driver has to be destroyed inside the test its
    // failures belong to.
    CheckBoxes();
    g_current = previous_;
    platform::SetUiDriver(previous_);
}

void ScriptedUiDriver::AnswerBoxes(std::initializer_list<int> answers)
{
    boxAnswers_.insert(boxAnswers_.end(), answers);
}

void ScriptedUiDriver::ExpectBox(const std::string& text, int times)
{
    // Each repetition is an entry of its own, used up by one box: times = 3 needs three boxes, and
    // 0 declares nothing.
    expectedBoxes_.insert(expectedBoxes_.end(), static_cast<std::size_t>(times), {text, true});
}

void ScriptedUiDriver::ExpectBoxStartingWith(const std::string& head) { expectedBoxes_.push_back({head, false}); }
void ScriptedUiDriver::ExpectBoxEndingWith(const std::string& tail) { expectedBoxes_.push_back({tail, false, true}); }

void ScriptedUiDriver::CheckBoxes()
{
    for (const std::string& text : unexpectedBoxes_)
        ADD_FAILURE() << "a message box the test did not expect was shown: \"" << text << "\"";
    for (const ExpectedBox& e : expectedBoxes_)
        ADD_FAILURE() << "an expected message box was not shown: \"" << e.text << (e.tail ? "\" at its end" : e.whole ? "\"" : "...\"");
    // Both lists are emptied so that the destructor does not report the same boxes again after an
    // explicit check.
    unexpectedBoxes_.clear();
    expectedBoxes_.clear();
}

void ScriptedUiDriver::Shown(const std::string& text, bool answered)
{
    // The first declaration that fits is used up, in the order declared. With the head "Error"
    // declared before the exact text "Error 5", a box "Error 5" takes the head and leaves the
    // exact one waiting. The length is compared first for a tail, since the unsigned subtraction
    // would wrap on a shorter text.
    auto it = std::find_if(expectedBoxes_.begin(), expectedBoxes_.end(), [&](const ExpectedBox& e) {
        if (e.tail)
            return text.size() >= e.text.size() && text.compare(text.size() - e.text.size(), e.text.size(), e.text) == 0;
        return e.whole ? text == e.text : text.rfind(e.text, 0) == 0;
    });
    // A declared box uses up its declaration even when an answer is waiting too; only one with
    // neither is kept as unexpected.
    if (it != expectedBoxes_.end())
        expectedBoxes_.erase(it);
    else if (!answered)
        unexpectedBoxes_.push_back(text);
}

void ScriptedUiDriver::AnswerQuery(bool accepted, const std::string& value)
{
    queryAnswers_.emplace_back(accepted, value);
}

void ScriptedUiDriver::AnswerOpenFile(std::vector<std::string> files) { openAnswers_.push_back(std::move(files)); }
void ScriptedUiDriver::AnswerSaveFile(const std::string& file) { saveAnswers_.push_back(file); }
void ScriptedUiDriver::AnswerDirectory(const std::string& dir) { dirAnswers_.push_back(dir); }

void ScriptedUiDriver::OnDialog(const std::string& className, std::function<int(QDialog*)> handler)
{
    dialogHandlers_[className] = std::move(handler);
}

void ScriptedUiDriver::OnOtherDialogs(std::function<int(QDialog*)> handler) { otherDialogs_ = std::move(handler); }

int ScriptedUiDriver::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    // Recorded as the user reads it, paths as their plain bytes.
    const std::string leido = platform::TextWithPlainPaths(text);
    boxes.push_back({leido, caption, flags});
    // Whether the box counts as answered is settled before the callback runs, but the answer is
    // taken after it, so a box shown from inside the callback gets the front answer first.
    Shown(leido, !boxAnswers_.empty() || answerEveryBox);
    if (whileBoxShown)
        whileBoxShown();
    // The queued answers stay untouched while this is set.
    if (answerEveryBox)
        return *answerEveryBox;
    if (!boxAnswers_.empty()) {
        const int answer = boxAnswers_.front();
        boxAnswers_.pop_front();
        return answer;
    }
    // Only the low four bits tell the button set; the other flags, such as an icon, are masked off
    // before the comparison.
    const int buttons = flags & 0xF;
    return (buttons == platform::MB_YESNO || buttons == platform::MB_YESNOCANCEL) ? platform::IDYES : platform::IDOK;
}

void ScriptedUiDriver::ShowMessage(const std::string& text)
{
    const std::string leido = platform::TextWithPlainPaths(text);
    messages.push_back(leido);
    // A message has no answer to give, so neither a queued one nor answerEveryBox excuses it from
    // being declared.
    Shown(leido, false);
}

bool ScriptedUiDriver::InputQuery(const std::string&, const std::string&, std::string& value)
{
    if (queryAnswers_.empty())
        return false;
    // Copied out, as the pop destroys the queued entry. On a cancel the caller's value stays as it
    // was.
    auto [accepted, answer] = queryAnswers_.front();
    queryAnswers_.pop_front();
    if (accepted)
        value = answer;
    return accepted;
}

bool ScriptedUiDriver::InputName(const std::string& caption, const std::string& prompt, std::string& name)
{
    return InputQuery(caption, prompt, name);
}

bool ScriptedUiDriver::OpenFile(const platform::FileDialogRequest& request, std::vector<std::string>& files)
{
    fileRequests.push_back(request);
    // Runs before the queue is looked at, so the callback can still queue the answer to this very
    // dialog.
    if (whileFileDialogShown)
        whileFileDialogShown();
    if (openAnswers_.empty())
        return false;
    // A queued empty list clears the caller's files as well as cancelling, unlike SaveFile, which
    // leaves its argument alone.
    files = openAnswers_.front();
    openAnswers_.pop_front();
    return !files.empty();
}

bool ScriptedUiDriver::SaveFile(const platform::FileDialogRequest& request, std::string& file)
{
    fileRequests.push_back(request);
    if (whileFileDialogShown)
        whileFileDialogShown();
    if (saveAnswers_.empty())
        return false;
    const std::string answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    if (answer.empty())
        return false;
    file = answer;
    return true;
}

bool ScriptedUiDriver::SelectDirectory(const std::string&, std::string& directory)
{
    if (dirAnswers_.empty())
        return false;
    const std::string answer = dirAnswers_.front();
    dirAnswers_.pop_front();
    if (answer.empty())
        return false;
    directory = answer;
    return true;
}

void ScriptedUiDriver::AnswerColor(bool accepted, int color) { colorAnswers_.emplace_back(accepted, color); }

bool ScriptedUiDriver::ChooseColor(int& color)
{
    // Recorded before an accepted answer overwrites it.
    colorsOffered.push_back(color);
    if (colorAnswers_.empty())
        return false;
    const auto [accepted, answer] = colorAnswers_.front();
    colorAnswers_.pop_front();
    if (accepted)
        color = answer;
    return accepted;
}

int ScriptedUiDriver::ShowModal(QDialog* dialog)
{
    // The name is that of the nearest class with Q_OBJECT, namespace included, and it must match
    // the handler's key exactly; a handler for a base class does not serve a derived one.
    const std::string name = dialog->metaObject()->className();
    dialogs.push_back(name);
    auto it = dialogHandlers_.find(name);
    if (it != dialogHandlers_.end())
        return it->second(dialog);
    return otherDialogs_ ? otherDialogs_(dialog) : platform::mrCancel;
}

void ScriptedUiDriver::ChooseMenuEntry(const std::string& name) { menuChoices_.push_back(name); }

void ScriptedUiDriver::AnswerPrinterSetup(bool accepted, std::function<void(QPrinter*)> settings)
{
    printerAnswers_.emplace_back(accepted, std::move(settings));
}

bool ScriptedUiDriver::PrinterSetup(QPrinter* printer)
{
    ++printerSetups;
    if (printerAnswers_.empty())
        return false;
    auto [accepted, settings] = std::move(printerAnswers_.front());
    printerAnswers_.pop_front();
    if (accepted && settings)
        settings(printer);
    return accepted;
}

void ScriptedUiDriver::PopupMenu(QMenu* menu, const QPoint&)
{
    popups.push_back(menu->objectName().toStdString());
    // The menu is never really popped up, so the signal is sent by hand. Handlers that fill the
    // menu or enable entries have to run before the entry is looked up.
    emit menu->aboutToShow();
    if (menuChoices_.empty())
        return;
    const std::string name = menuChoices_.front();
    menuChoices_.pop_front();
    // The search also goes down through child objects, so it can find an entry that sits in a
    // submenu; owner then records which menu really lists it. Only one level of submenus is
    // examined, and an entry deeper than that ends up refused.
    auto* entry = menu->findChild<QAction*>(QString::fromStdString(name));
    QMenu* owner = menu;
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->actions().contains(entry)) {
            // The submenu opens first, and only when its entry can be opened.
            if (!a->isVisible() || !a->isEnabled())
                entry = nullptr;
            else
                emit a->menu()->aboutToShow();
            owner = a->menu();
        }
    // The entry's state is read only now because the submenu's opening handler may have just
    // changed it.
    if (!entry || !owner->actions().contains(entry) || !entry->isVisible() || !entry->isEnabled()) {
        entriesRefused.push_back(name);
        return;
    }
    entriesRun.push_back(name);
    entry->trigger();
}

bool ScriptedUiDriver::OpenDocument(const std::string& path)
{
    documentsOpened.push_back(path);
    return documentOpens;
}

} // namespace testsupport
