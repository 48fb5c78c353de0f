#include "CajasReales.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Presses Return on the box once it is the active window and one more pass of its event loop
// has handled what its activation caused (the focus leaving the window under it, the objects
// that closing released). Until then it looks again at the next pass of the loop.
void Responder(int pasadas)
{
    QTimer::singleShot(0, [pasadas] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A platform that never activates it still gets the box answered, later.
        const bool activa = caja && (QApplication::activeWindow() == caja || pasadas > 1000);
        if (!caja || !activa)
            Responder(pasadas + 1);
        else if (pasadas >= 0)
            Responder(-1);
        else
            QTest::keyClick(caja, Qt::Key_Return);
    });
}

} // namespace

CajasReales::CajasReales() : previous_(&platform::Ui()) { platform::SetUiDriver(this); }

CajasReales::~CajasReales()
{
    CheckBoxes();
    platform::SetUiDriver(previous_);
}

void CajasReales::ExpectBox(const std::string& text) { expected_.push_back(text); }

void CajasReales::CheckBoxes()
{
    for (const std::string& text : expected_)
        ADD_FAILURE() << "an expected message box was not shown: \"" << text << "\"";
    expected_.clear();
}

void CajasReales::Answer(const std::string& text)
{
    shown.push_back(text);
    const auto it = std::find(expected_.begin(), expected_.end(), text);
    if (it != expected_.end())
        expected_.erase(it);
    else
        ADD_FAILURE() << "a message box the test did not expect was shown: \"" << text << "\"";
    Responder(0);
}

int CajasReales::MessageBox(const std::string& text, const std::string& caption, int flags)
{
    Answer(text);
    return QtUiDriver::MessageBox(text, caption, flags);
}

void CajasReales::ShowMessage(const std::string& text)
{
    Answer(text);
    QtUiDriver::ShowMessage(text);
}

} // namespace testsupport
