#include "platform/CFormat.h"

#include "platform/Text.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Switches the calling thread to the C locale for the lifetime of the object.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

} // namespace

locale_t CLocale()
{
    static const locale_t c = [] {
        locale_t l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        if (l == static_cast<locale_t>(0))
            std::abort(); // the C locale always exists; without it no file could be written right
        return l;
    }();
    return c;
}

std::string CFormatV(const char* fmt, va_list args)
{
    CLocaleScope scope;
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (length < 0)
        return {};
    if (static_cast<size_t>(length) < sizeof small)
        return std::string(small, static_cast<size_t>(length));
    std::vector<char> large(static_cast<size_t>(length) + 1);
    std::vsnprintf(large.data(), large.size(), fmt, args);
    return std::string(large.data(), static_cast<size_t>(length));
}

std::string CFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string text = CFormatV(fmt, args);
    va_end(args);
    return text;
}

std::string ShortestFloat(float value)
{
    // to_chars without a format or precision gives the shortest round trip, fixed or scientific
    // whichever is shorter, and it never looks at a locale.
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

int CScan(const char* text, const char* fmt, ...)
{
    CLocaleScope scope;
    va_list args;
    va_start(args, fmt);
    const int count = std::vsscanf(text, fmt, args);
    va_end(args);
    return count;
}

CFile::~CFile()
{
    Close();
}

bool CFile::Open(const std::string& name, const char* mode)
{
    Close();
    std::string cmode;
    for (const char* m = mode; *m; ++m)
        if (*m != 't')
            cmode += *m;
    // The name is the file system's own bytes, as the Qt file functions receive it.
    file_ = std::fopen(name.c_str(), cmode.c_str());
    return file_ != nullptr;
}

bool CFile::Close()
{
    if (!file_)
        return false;
    const bool ok = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok;
}

int CFile::Printf(const char* fmt, ...)
{
    if (!file_)
        return -1;
    CLocaleScope scope;
    va_list args;
    va_start(args, fmt);
    const int count = std::vfprintf(file_, fmt, args);
    va_end(args);
    return count;
}

int CFile::Scanf(const char* fmt, ...)
{
    if (!file_)
        return -1;
    CLocaleScope scope;
    va_list args;
    va_start(args, fmt);
    const int count = std::vfscanf(file_, fmt, args);
    va_end(args);
    return count;
}

bool CFile::Eof() const
{
    return !file_ || std::feof(file_) != 0;
}

bool CFile::ReadLine(std::string& line)
{
    line.clear();
    if (!file_)
        return false;
    int c = std::getc(file_);
    if (c == EOF)
        return false;
    while (c != EOF && c != '\n') {
        line += static_cast<char>(c);
        c = std::getc(file_);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace platform
