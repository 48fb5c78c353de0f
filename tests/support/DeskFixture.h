#pragma once
// A main window with a scripted UI driver, and desks on it, for tests of the shell and of
// elements.
#include <gtest/gtest.h>
#include <memory>

#include "ScriptedUiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace testsupport {

class DeskFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new-project desk shown in the main window.
    TfrmDesk* NuevoDesk();
    // Writes the case text to the file and opens that file as a new desk, shown (an import).
    TfrmDesk* ImportarCaso(const std::string& fichero, const std::string& texto);
    // How many message boxes showed the text of the message.
    int Mostrados(int mensaje) const;
    // Shows the main window on the screen at the given size, as the program does, but without
    // its start-up (splash and command line): the test drives the window itself.
    void MostrarPrincipal(int ancho, int alto);

    std::unique_ptr<ScriptedUiDriver> ui;
    TfrmPrincipal* principal = nullptr;
};

// The fixture of most element tests: one new-project desk, shown, ready in desk.
class UnDeskFixture : public DeskFixture {
protected:
    void SetUp() override;

    TfrmDesk* desk = nullptr;
};

// Removes the program's settings key, as on a machine where the program never ran.
void BorrarConfiguracion();

// Drags s onto t through the desk's handlers, ending the drag on s; returns whether the drop was
// accepted.
bool Soltar(TfrmDesk* desk, TObjeto* s, TObjeto* t);

// The example engine case (tests/data/caso-motor.VETRA) as text, with the first occurrence of
// de replaced by a (the case as it stands when de is empty); a de the case lacks fails the test.
std::string CasoMotorCon(const std::string& de = {}, const std::string& a = {});

// Drops the library object held in the file on the desk's background at (x, y), as the object
// library's tree drags it there.
// A library object dragged from the library: it carries the object's file.
class FicheroArrastrado : public platform::DragSource {
public:
    explicit FicheroArrastrado(std::string fichero) : fichero_(std::move(fichero)) {}
    std::string DraggedFile() const override { return fichero_; }

private:
    std::string fichero_;
};

void SoltarObjetoBiblioteca(TfrmDesk* desk, const std::string& fichero, int x, int y);

} // namespace testsupport
