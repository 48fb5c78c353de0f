#pragma once
// What the harnesses run in: a QApplication on the offscreen platform and the program's
// start-up (created once when the process has none, as under libFuzzer), a UI driver that
// answers every box and dialog without showing it, and one desk reused from input to input;
// and what several harnesses do with that desk.
#include <cstdint>
#include <string>
#include <vector>

class TfrmDesk;
class TfrmPrincipal;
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
    TfrmPrincipal* Principal() const;
    // How many message boxes were shown so far.
    int Cajas() const;
    // The text of the last message box shown since the last call, or "" when none was.
    std::string TomarUltimaCaja();
    // Destroys every element of the desk, the last first, and forgets its undo history.
    void Vaciar();

private:
    platform::UiDriver* anterior_ = nullptr;
};

// Every kind of element the palette places, by type code.
std::vector<std::int16_t> TiposDePaleta();
// Places on the desk one element of each of those kinds, in rows from the top left, and a pipe
// between two nodes below them.
void CrearRed(TfrmDesk& desk, const std::vector<std::int16_t>& tipos);

// The desk's project stream, every element written, as a snapshot writes it.
std::vector<std::uint8_t> Instantanea(TfrmDesk& desk);

// The first n elements destroyed in turn, with a snapshot written after each, as deleting and
// undoing do: no element may keep a link to one that went. (Each deletion redraws the whole
// desk, so only a few of them.)
void BorrarPrimeros(TfrmDesk& desk, int n);

// Whether a box shows the program's own words instead of the user's: the class trail of a
// record's reading, a class name of the type-code table, the stream's own read error or the
// bare version error.
bool PalabrasInternas(const std::string& caja);

// A broken promise stops the harness as a crash would, saying what went wrong.
void Comprobar(bool cierto, const char* harness, const char* que);

} // namespace fuzz
