#pragma once
// Text and number helpers on 8-bit texts: std::string holding Latin-1 bytes. File paths are
// not such texts: a path is held as the file system's own bytes wherever it goes (see PathToQ).
#include <QString>
#include <cstdint>
#include <string>

namespace platform {

// Widget boundary: Latin-1 bytes to QString and back (characters outside Latin-1 become '?').
QString ToQ(const std::string& latin1);
std::string FromQ(const QString& s);

// Paths: a std::string path holds the file system's bytes, unchanged, wherever it goes; it
// becomes a QString only to reach Qt's file functions or to be shown (QFile::decodeName and
// encodeName, the file system's own encoding).
QString PathToQ(const std::string& path);
std::string PathFromQ(const QString& path);
// A path (or a name the user gave a file or folder) written into an 8-bit message text. The
// message table is 8-bit, so the path goes in marked, as the file system's own bytes: the text
// is composed for display at the UI seam (TextForDisplay), where the 8-bit parts are Latin-1
// and the path is decoded from the file system's bytes, so a name in any script shows whole.
std::string PathForMessage(const std::string& path);
// A message text as the user reads it: Latin-1, with each marked path decoded.
QString TextForDisplay(const std::string& text);
// The message text with each marked path as its plain bytes (what tests and logs compare).
std::string TextWithPlainPaths(const std::string& text);

// The decimal separator of displayed numbers (FormatFloat, FloatToStr, StrToFloat).
// It starts as the user's locale's; InitPlatform and the tests pin it to '.'.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// The thousand separator that goes with it: '.' when the decimal separator is ',',
// otherwise ','.
char ThousandSeparator();

// The value formatted with a pattern of the class library's kind:
//   0  a digit, always shown          #  a digit, shown when significant
//   .  the decimal separator (the first one; later ones are ignored)
//   ,  thousand separators in the integer part (wherever the comma stands)
//   E+00 E-00 e+00 e-00  scientific notation: at least that many exponent digits; the
//      "+" forms always show the exponent's sign, the "-" forms only a minus
//   '...' "..."  literal text
//   ;  separates up to three sections: positive; negative; zero. A negative value formatted
//      by its own section gets no minus sign.
// Values are rounded half away from zero to the digits the section shows (at most 18
// significant digits). An empty pattern or empty first section gives FloatToStr's text, as
// does a value of 10^18 or more in fixed notation.
std::string FormatFloat(const std::string& pattern, long double value);

// General format with 15 significant digits: fixed notation for 1E-5 <= |value| < 1E15,
// otherwise scientific ("1E20", "1.5E-7"); no trailing zeros.
std::string FloatToStr(long double value);

std::string IntToStr(long long value);

// A text, a number (or the words that stand for one) and what follows, joined as a sentence
// reads: one blank between the text and the number whatever blanks the message table's texts
// end or begin with; no blank before a stop, a comma, a colon, a semicolon or a closing
// parenthesis that follows the number, and a following text that begins with a line break stays as it is. Captions, hints
// and the case check's lines join their numbers so.
std::string JoinNumber(const std::string& before, const std::string& number, const std::string& after = {});
std::string JoinNumber(const std::string& before, long long number, const std::string& after = {});

// Leading blanks, an optional sign, then decimal digits or hexadecimal after "$" or "0x".
// Values outside the 32-bit range are refused. Raises EConvertError
// "'<s>' is not a valid integer value".
std::int32_t StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, std::int32_t& value);

// Surrounding blanks allowed; sign, digits with the DecimalSeparator, optional exponent.
// Raises EConvertError "'<s>' is not a valid floating point value". namesZero: every digit
// before the exponent is 0, so the text names 0 (a value too small even for long double also
// reads as 0, and must not be taken for it).
long double StrToFloat(const std::string& s);
bool TryStrToFloat(const std::string& s, long double& value, bool* namesZero = nullptr);

// The one rule for what a float can hold of a number typed or read: a finite value, and 0 only
// when the text named 0. A value beyond the float's range overflows to an infinity, and one too
// small for it (1e-50, or 0.000...1 with five hundred digits) becomes 0: neither is the number
// given. (The data dialogs also refuse a subnormal result, which keeps only part of the digits
// typed; files take it, since their writers write every float.)
bool FloatKeeps(float stored, bool textNamesZero);
// A real of the program's own files (graph, axis and monitoring files): a whole word in
// StrToFloat's shape with a decimal point whatever the locale (no "inf", "nan" or hexadecimal),
// read as the nearest float, which FloatKeeps must accept. The shortest text of every finite
// float reads back as that float.
bool TryFileStrToFloat(const std::string& word, float& value);

// Case mapping of ASCII letters only.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Case mapping of every Latin-1 letter.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
// Without leading and trailing blanks and control characters.
std::string Trim(const std::string& s);

// File names with '/' as the folder separator.
std::string ExtractFileName(const std::string& path);  // "/a/b.txt" -> "b.txt"
std::string ExtractFilePath(const std::string& path);  // "/a/b.txt" -> "/a/"
std::string ExtractFileDir(const std::string& path);   // "/a/b.txt" -> "/a"; "/b.txt" -> "/"
std::string ExtractFileExt(const std::string& path);   // "/a/b.txt" -> ".txt"; "" when none
std::string ChangeFileExt(const std::string& path, const std::string& ext);
bool FileExists(const std::string& name);  // a file, not a folder
bool DeleteFile(const std::string& name);
bool DirectoryExists(const std::string& name);
bool ForceDirectories(const std::string& dir);  // creates the missing folders of the path

} // namespace platform
