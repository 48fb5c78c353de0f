#pragma once
// C-style formatted text with the C locale, whatever locale the process runs under: Qt sets
// the process locale from the environment on Unix, and a user's locale may write decimal
// commas, while every file the program writes or reads uses a decimal point.
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <string>

namespace platform {

// The "C" locale object that the helpers below switch to; created once per process.
locale_t CLocale();

// printf into a string under the C locale.
std::string CFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string CFormatV(const char* fmt, va_list args) __attribute__((format(printf, 1, 0)));

// The shortest text that reads back (strtof, in the C locale) as the same 32-bit float, bit for
// bit: 101325.5 is "101325.5", 2.5e7 + 1 is "25000001", 1e-12 is "1e-12", the largest float is
// "3.4028235e+38", -0 is "-0". Decimal point whatever the locale; infinities and NaN are "inf",
// "-inf" and "nan". Graph, axis and monitoring files and curve exports write their reals so.
std::string ShortestFloat(float value);

// sscanf under the C locale; returns what sscanf returns.
int CScan(const char* text, const char* fmt, ...) __attribute__((format(scanf, 2, 3)));

// A FILE* whose formatted reads and writes use the C locale. Closed by its destructor.
class CFile {
public:
    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // fopen of a Latin-1 file name with a C mode. A 't' (text mode) in the mode is accepted
    // and ignored: files here have no text/binary distinction. Closes any open file first.
    bool Open(const std::string& name, const char* mode);
    // Returns false when the file was not open or flushing it failed.
    bool Close();
    bool IsOpen() const { return file_ != nullptr; }

    // fprintf / fscanf under the C locale; return what those return (-1 when not open).
    int Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    int Scanf(const char* fmt, ...) __attribute__((format(scanf, 2, 3)));

    // True once a read has met the end of the file (feof); true when not open.
    bool Eof() const;

    // The next line without its line end; LF and CR LF both end a line. Returns false at
    // the end of the file when nothing was left to read.
    bool ReadLine(std::string& line);

    FILE* Handle() const { return file_; }

private:
    FILE* file_ = nullptr;
};

} // namespace platform
