#pragma once
// The check of a record the reader must refuse: the read throws, the message is the trail of
// the class level that failed ("Situation:<class>\nType:<what>\n"), the help context marks it
// as already wrapped, and no element of the refused record is left on the desk.
#include <functional>
#include <string>

class TfrmDesk;
namespace platform {
class Stream;
}

namespace testsupport {

// How much of the message is given: all of it, or its head (the class and "Type:") when the
// tail is the stream's own error text.
enum class Traza { Completa, Cabeza };

// A row of a table of refused records: what it is, what its class levels write after the parts
// the test writes itself, and the message.
struct CasoRechazado {
    const char* nombre;
    std::function<void(platform::Stream&)> niveles;
    std::string esperado;
    Traza traza = Traza::Completa;
};

void ExpectRechazado(TfrmDesk* desk, const std::function<void()>& leer, const std::string& esperado,
                     Traza traza = Traza::Completa);

} // namespace testsupport
