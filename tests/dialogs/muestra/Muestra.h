#pragma once
// The programs that show the data dialogs on a real screen: the program's main window, and on
// its first desk, once the start-up is over, the elements a program puts there. They print each
// element's centre in screen coordinates, so that a pointer can be sent there.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TfrmDesk;
class TObjeto;

using TObjetosMuestra = std::vector<std::pair<const char*, TObjeto*>>;

// Runs the program; poblar fills the desk, given the program's arguments.
int EjecutarMuestra(int argc, char** argv,
                    std::function<void(TfrmDesk* desk, const std::vector<std::string>& argumentos)> poblar);

// Prints "name x y" for each element, its centre on the screen.
void ImprimirCentros(TfrmDesk* desk, const TObjetosMuestra& objetos);
