#pragma once
// The check of a record the reader must refuse: the read throws, the message is the trail of
// the class level that failed ("Situation:<class>\nType:<what>\n"), the help context marks it
// as already wrapped, and no element of the refused record is left on the desk.
#include <functional>
#include <string>

class TfrmDesk;

namespace testsupport {

// How much of the message is given: all of it, or its head (the class and "Type:") when the
// tail is the stream's own error text.
enum class Traza { Completa, Cabeza };

void ExpectRechazado(TfrmDesk* desk, const std::function<void()>& leer, const std::string& esperado,
                     Traza traza = Traza::Completa);

} // namespace testsupport
