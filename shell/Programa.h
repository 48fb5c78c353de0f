#pragma once
// The program's start-up, shared by main() and the test programs so that both run the same
// set-up.
#include <string>
#include <vector>

#include "platform/Platform.h"

// Raises the limit on open descriptors to the system's, names the runs' guardian, names the
// application, sets up the platform layer, registers the element classes and gives the program
// its icon. Call once, after the QApplication exists.
void IniciarPrograma(const platform::PlatformOptions& opciones = {});

// The command-line arguments after the program's name, as the bytes the program was given:
// file names stay the file system's own bytes.
std::vector<std::string> ArgumentosPrograma(int argc, char** argv);
