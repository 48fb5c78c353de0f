#pragma once
// What the harnesses run in: a QApplication on the offscreen platform and the program's
// start-up (created once when the process has none, as under libFuzzer), a UI driver that
// answers every box and dialog without showing it, and one desk reused from input to input.
class TfrmDesk;
namespace platform {
class UiDriver;
}

namespace fuzz {

// The desk of the harnesses, emptied, with the quiet UI driver installed while it lives.
class EntornoDesk {
public:
    EntornoDesk();
    ~EntornoDesk();
    EntornoDesk(const EntornoDesk&) = delete;
    EntornoDesk& operator=(const EntornoDesk&) = delete;
    TfrmDesk* Desk() const;
    // Destroys every element of the desk, the last first.
    void Vaciar();

private:
    platform::UiDriver* anterior_ = nullptr;
};

} // namespace fuzz
