#pragma once
// The case file's formatted numbers, appended to its text: what printf writes under the C
// locale, byte for byte. The conversions the writer uses ("%d", "%e", "%f", "%s", "%%", with no
// flag, width, precision or length) are formatted here; "%e", most of a case file's numbers,
// by the standard library's exact conversion, which rounds as printf does (half to even).
// Anything else goes through printf itself.
//
// Every number of the case file is formatted here, so this is where the last refusal stands: a
// real that is an infinity or a NaN is no number the solver can read, and raises
// platform::Exception naming it and the block and entry it would have gone to; the file is then
// not written.
#include <cstdarg>
#include <string>

void FormatearCaso(std::string& texto, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void FormatearCasoV(std::string& texto, const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
