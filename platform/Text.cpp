/*
 * Converts between 8-bit Latin-1 text, numbers, file paths and Qt strings. Numbers on their way
 * out are first turned into a string of decimal digits with an exponent, rounded there in decimal,
 * and then laid out either in general form or by a pattern that is split into sections, tokens and
 * digit places. Numbers on their way in are checked character by character before the C library
 * converts them. Displayed and typed reals share one process-wide decimal separator, taken from
 * the locale on first use unless it was set before. Paths keep their raw bytes and are wrapped in
 * marker bytes inside messages, so that display code can decode them differently from the text
 * around them.
 */
#include "platform/Text.h"
#include "platform/ForeignText.h"

#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Files.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <unistd.h>
#include <vector>

namespace platform {

// A 64-bit significand carries any decimal of 18 significant digits, which is the number ToDecimal
// prints and the upper limit FormatSection rounds to.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit format");

// ---------------------------------------------------------------------------------------
// Latin-1 and QString

QString ToQ(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string FromQ(const QString& s)
{
    std::string out;
    // One byte per code point never needs more room than the count of UTF-16 units, so this
    // reservation is enough.
    out.reserve(static_cast<size_t>(s.size()));
    // Code points rather than UTF-16 units, so a character outside the BMP gives one '?'.
    for (char32_t c : s.toUcs4())
        out += c < 256 ? static_cast<char>(c) : '?';
    return out;
}

// ---------------------------------------------------------------------------------------
// Decimal separator

namespace {

std::atomic<int> decimalSeparator{-1}; // -1: not yet taken from the user's locale

// Falls back to '.' when the locale's separator is not exactly one Latin-1 character, because the
// rest of the code handles it as a single byte.
char LocaleDecimalPoint()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 256)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

} // namespace

// The first call without a separator set takes it from the locale; later calls only load the
// atomic.
char DecimalSeparator()
{
    int c = decimalSeparator.load();
    if (c < 0) {
        int unset = -1;
        // The exchange succeeds only while the value is still -1, so a SetDecimalSeparator from
        // another thread in between is not overwritten. The load after it then returns whichever
        // value won.
        decimalSeparator.compare_exchange_strong(unset, static_cast<unsigned char>(LocaleDecimalPoint()));
        c = decimalSeparator.load();
    }
    return static_cast<char>(c);
}

void SetDecimalSeparator(char separator)
{
    // Going through unsigned char keeps the stored value at 0 to 255. A byte such as 0xA0 could
    // otherwise become negative and look like the "not yet taken" mark.
    decimalSeparator.store(static_cast<unsigned char>(separator));
}

char ThousandSeparator()
{
    // Derived on each call rather than stored, so it follows a change of the decimal separator at
    // once and can never equal it.
    return DecimalSeparator() == ',' ? '.' : ',';
}

// ---------------------------------------------------------------------------------------
// Decimal digits of a value

namespace {

// |value| = 0.d1 d2 d3 ... x 10^exponent; digits has no trailing zeros and is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Restores the form the other helpers rely on: no trailing zeros, and zero as empty digits with
// exponent 0. Code that shortens the digits has to end here or set that state itself.
void StripTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// The extended value rounded to 18 significant digits, the most the library's conversion gives.
Decimal ToDecimal(long double value)
{
    // Needs a finite value, since the text is taken apart by position; FloatToStr and FormatFloat
    // sort out NaN and infinities first.
    Decimal d;
    d.negative = std::signbit(value);
    // Formatting the absolute value keeps a '-' out of the text, so the first digit is at index 0
    // and the fraction starts at index 2.
    const std::string s = CFormat("%.17Le", d.negative ? -value : value); // d.ddd...e+XX
    const size_t e = s.find('e');
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    // The extra 1 moves the point in front of the first digit: 123.45 prints as 1.2345...e+02 and
    // becomes digits "12345" with exponent 3, that is 0.12345 x 10^3.
    d.exponent = std::atoi(s.c_str() + e + 1) + 1;
    StripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void RoundDigits(Decimal& d, int keep)
{
    if (d.digits.empty() || keep >= static_cast<int>(d.digits.size()))
        return;
    // A negative count means that the value lies more than one place below the last one shown.
    // With no decimals, 0.04 has exponent -1, so keep is -1 and the result is zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    // With keep 0 the first digit alone decides: 0.5 without decimals has digits "5" and exponent
    // 0, rounds up through the empty-digits case below and becomes "1" with exponent 1, which is
    // 1.
    const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // A 9 that is rounded up becomes 0 and carries on, and trailing zeros are not kept, so the
        // nines are simply dropped.
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        // The carry ran past the first digit: 9.99 kept to two digits goes from "999" with
        // exponent 1 to "1" with exponent 2, which is 10.
        if (d.digits.empty()) {
            d.digits = "1";
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    StripTrailingZeros(d);
}

} // namespace

// ---------------------------------------------------------------------------------------
// FloatToStr

std::string FloatToStr(long double value)
{
    // NaN has to be handled before the infinity test and before ToDecimal, which expects digits in
    // the printed text.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    Decimal d = ToDecimal(value);
    RoundDigits(d, 15);
    // Tested before the sign is written, so negative zero gives "0" and not "-0".
    if (d.digits.empty())
        return "0";

    std::string out = d.negative ? "-" : "";
    // Scientific notation has one digit before the point where Decimal has none, hence one less.
    // The choice is made after rounding, so a value that rounds up to 1E15 already takes the
    // scientific form.
    const int scientificExponent = d.exponent - 1;
    if (scientificExponent < -5 || scientificExponent >= 15) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out += DecimalSeparator() + d.digits.substr(1);
        return out + "E" + std::to_string(scientificExponent);
    }
    // The negated exponent is the number of zeros after the point: 0.00001 has digits "1" and
    // exponent -4, which gives "0.", four zeros and "1".
    if (d.exponent <= 0)
        return out + "0" + DecimalSeparator() + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
    const size_t intCount = static_cast<size_t>(d.exponent);
    out += d.digits.substr(0, intCount);
    // Digits left over form the fraction. If there are none, the integer part gets back the zeros
    // that were stripped: 1200 is held as "12" with exponent 4 and needs two.
    if (d.digits.size() > intCount)
        out += DecimalSeparator() + d.digits.substr(intCount);
    else
        out += std::string(intCount - d.digits.size(), '0');
    return out;
}

// ---------------------------------------------------------------------------------------
// FormatFloat

namespace {

enum class TokenKind { Literal, Zero, Hash, Point, Comma, Exponent };

struct Token {
    TokenKind kind;
    std::string text;      // literal text; for an exponent its letter and sign form
    // Zeros that follow the sign in the pattern, at most four; the exponent is padded to this
    // width but never cut to it.
    int exponentDigits = 0;
};

// Splits at semicolons outside quotes and leaves the quotes in place for Tokenize. There is always
// at least one section, possibly empty, and a third semicolon ends the scan, so what follows it is
// ignored.
std::vector<std::string> SplitSections(const std::string& pattern)
{
    std::vector<std::string> sections(1);
    char quote = 0;
    for (char c : pattern) {
        if (quote) {
            // Only the same kind of quote closes the literal, so the other kind can stand inside
            // it as text.
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            if (sections.size() == 3)
                break;
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

// Turns a section into tokens in their written order. A quote without a partner runs to the end of
// the section, and any character without a meaning of its own becomes a literal.
std::vector<Token> Tokenize(const std::string& section)
{
    std::vector<Token> tokens;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (c == '\'' || c == '"') {
            size_t end = section.find(c, i + 1);
            if (end == std::string::npos)
                end = section.size();
            tokens.push_back({TokenKind::Literal, section.substr(i + 1, end - i - 1)});
            // An E counts as an exponent only with a sign right after it; otherwise it falls
            // through to the literals.
            i = end;
        } else if ((c == 'E' || c == 'e') && i + 1 < section.size()
                   && (section[i + 1] == '+' || section[i + 1] == '-')) {
            Token t{TokenKind::Exponent, section.substr(i, 2)};
            // Steps onto the sign, and the loop below then steps onto each zero, so i ends on the
            // last character used and the outer ++i moves past it.
            i += 1;
            while (t.exponentDigits < 4 && i + 1 < section.size() && section[i + 1] == '0') {
                ++t.exponentDigits;
                ++i;
            }
            tokens.push_back(t);
        } else {
            const TokenKind kind = c == '0' ? TokenKind::Zero
                                 : c == '#' ? TokenKind::Hash
                                 : c == '.' ? TokenKind::Point
                                 : c == ',' ? TokenKind::Comma
                                            : TokenKind::Literal;
            tokens.push_back({kind, kind == TokenKind::Literal ? std::string(1, c) : std::string()});
        }
    }
    return tokens;
}

// What a section asks for: digit places on each side of the decimal point, and how many of
// them always show (from the leftmost '0' before the point to the rightmost '0' after it).
struct Layout {
    // For "#,##0.0#" this ends as 4 integer places, 2 fraction places, 1 required integer digit, 1
    // required fraction digit and thousands on.
    int intPlaces = 0;
    int fracPlaces = 0;
    int requiredInt = 0;
    int requiredFrac = 0;
    bool thousands = false;
    bool scientific = false;
};

Layout Analyze(const std::vector<Token>& tokens)
{
    Layout l;
    bool afterPoint = false;
    // One index counts places on both sides of the point, so comparing it with intPlaces tells on
    // which side a '0' stands.
    int index = 0, firstZero = -1, lastZero = -1;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case TokenKind::Zero:
            if (firstZero < 0)
                firstZero = index;
            lastZero = index;
            [[fallthrough]];
        case TokenKind::Hash:
            ++(afterPoint ? l.fracPlaces : l.intPlaces);
            ++index;
            break;
        case TokenKind::Point: afterPoint = true; break;
        case TokenKind::Comma: l.thousands = true; break;
        case TokenKind::Exponent: l.scientific = true; break;
        case TokenKind::Literal: break;
        }
    }
    // In "#.00" the first '0' has index 1, which equals intPlaces, so it lies after the point and
    // no integer digit is required.
    if (firstZero >= 0 && firstZero < l.intPlaces)
        l.requiredInt = l.intPlaces - firstZero;
    // In "0.0#" the last '0' has index 1 and there is 1 integer place, so one fraction digit is
    // required. The default of -1 never passes this test.
    if (lastZero >= l.intPlaces)
        l.requiredFrac = lastZero + 1 - l.intPlaces;
    return l;
}

// The digits to show on each side of the point, and the exponent in scientific notation.
struct Shown {
    std::string intDigits;
    std::string fracDigits;
    int exponent = 0;
};

// Splits the rounded digits at the point and pads both sides to the required width. Zero arrives
// with empty digits, so it shows nothing but the required zeros.
Shown Place(const Decimal& d, const Layout& l)
{
    Shown s;
    if (!d.digits.empty()) {
        const int intCount = l.scientific ? l.intPlaces : d.exponent;
        // Scientific notation fills all integer places and the exponent makes up the difference:
        // with "0.00E+00", 12345 rounds to "123" with exponent 5, giving "1", "23" and exponent 4,
        // shown as 1.23E+04.
        s.exponent = l.scientific ? d.exponent - l.intPlaces : 0;
        if (intCount > 0) {
            const size_t n = static_cast<size_t>(intCount);
            s.intDigits = d.digits.substr(0, n);
            // Puts back stripped zeros: 1200 comes as "12" with n = 4 and becomes "1200".
            s.intDigits.resize(n, '0');
            s.fracDigits = d.digits.size() > n ? d.digits.substr(n) : std::string();
        } else {
            // Leading zeros of a small fraction: 0.05 has digits "5" and exponent -1, so the
            // fraction is "05".
            s.fracDigits = std::string(static_cast<size_t>(-intCount), '0') + d.digits;
        }
    }
    if (static_cast<int>(s.intDigits.size()) < l.requiredInt)
        s.intDigits.insert(0, static_cast<size_t>(l.requiredInt) - s.intDigits.size(), '0');
    if (static_cast<int>(s.fracDigits.size()) < l.requiredFrac)
        s.fracDigits.resize(static_cast<size_t>(l.requiredFrac), '0');
    return s;
}

std::string ExponentText(const Token& t, int exponent)
{
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < t.exponentDigits)
        digits.insert(0, static_cast<size_t>(t.exponentDigits) - digits.size(), '0');
    // A negative exponent gets its minus in both forms; the sign in the pattern only decides
    // whether a positive one shows '+'.
    const char* sign = exponent < 0 ? "-" : t.text[1] == '+' ? "+" : "";
    return t.text.substr(0, 1) + sign + digits;
}

// Walks the section: literals as they are, digits into the placeholders. Integer digits
// beyond the placeholders, and the minus sign, go where the integer part starts.
std::string Emit(const std::vector<Token>& tokens, const Layout& l, const Shown& s, bool minus)
{
    std::string out;
    const int intCount = static_cast<int>(s.intDigits.size());
    int intIndex = 0;
    size_t fracIndex = 0;
    bool afterPoint = false, started = false;

    auto putInt = [&](int pos) {
        out += s.intDigits[static_cast<size_t>(pos)];
        // A separator follows a digit when the number of integer digits still to come is a
        // positive multiple of three, so grouping does not depend on where the comma stood in the
        // pattern.
        const int rest = intCount - 1 - pos;
        if (l.thousands && rest > 0 && rest % 3 == 0)
            out += ThousandSeparator();
    };
    // Runs its body once, at the first integer place or at the point, whichever comes first.
    // Literals before that place therefore stay in front of the minus sign.
    auto start = [&] {
        if (started)
            return;
        started = true;
        if (minus)
            out += '-';
        // Digits without a place of their own: 1234567 in "#,##0" has 7 digits for 4 places, so
        // "1,23" is written here and the places add "4,567".
        for (int pos = 0; pos < intCount - l.intPlaces; ++pos)
            putInt(pos);
    };

    for (const Token& t : tokens) {
        switch (t.kind) {
        case TokenKind::Literal: out += t.text; break;
        case TokenKind::Comma: break;
        case TokenKind::Zero:
        case TokenKind::Hash:
            if (afterPoint) {
                // Places beyond the available fraction digits write nothing, which is how an
                // optional '#' disappears.
                if (fracIndex < s.fracDigits.size())
                    out += s.fracDigits[fracIndex++];
            } else {
                start();
                // Aligns digits and places on the right. With fewer digits than places pos starts
                // negative, and those leading places stay empty.
                const int pos = intCount - l.intPlaces + intIndex++;
                if (pos >= 0)
                    putInt(pos);
            }
            break;
        case TokenKind::Point:
            if (!afterPoint) {
                afterPoint = true;
                // A pattern such as ".00" has no integer place, so the point has to bring out the
                // integer digits: 12.5 gives "12.50".
                start();
                // No fraction digits, no separator: 3 in "0.##" is "3".
                if (!s.fracDigits.empty())
                    out += DecimalSeparator();
            }
            break;
        case TokenKind::Exponent: out += ExponentText(t, s.exponent); break;
        }
    }
    return out;
}

struct SectionText {
    std::string text;
    // Tells FormatFloat that no digit survived the rounding, so that it can switch to the section
    // for zero.
    bool roundedToZero = false;
};

// Empty when the value is too large for fixed notation.
std::optional<SectionText> FormatSection(const std::string& section, long double value, bool minus)
{
    const std::vector<Token> tokens = Tokenize(section);
    const Layout layout = Analyze(tokens);
    Decimal d = ToDecimal(value);
    if (layout.scientific) {
        RoundDigits(d, std::min(layout.intPlaces + layout.fracPlaces, 18));
    } else {
        // The exponent is the number of digits before the point, so this keeps exactly fracPlaces
        // decimals: 1.256 with two places keeps 1 + 2 digits and gives 1.26.
        RoundDigits(d, d.exponent + layout.fracPlaces);
        // Checked after rounding, which can raise the exponent. An exponent of 19 means the value
        // is at least 10^18.
        if (d.exponent > 18)
            return std::nullopt;
    }
    const bool zero = d.digits.empty();
    // A value that rounded to zero loses its minus sign, so -0.001 in "0.00" does not show as
    // "-0.00".
    return SectionText{Emit(tokens, layout, Place(d, layout), minus && !zero), zero};
}

} // namespace

std::string FormatFloat(const std::string& pattern, long double value)
{
    // Everything below needs a finite value, since ToDecimal cannot take apart the text of NaN or
    // an infinity.
    if (!std::isfinite(value))
        return FloatToStr(value);
    const std::vector<std::string> sections = SplitSections(pattern);
    // A missing section and an empty one count alike: in both cases the first section is used
    // instead.
    auto usable = [&](size_t i) { return i < sections.size() && !sections[i].empty(); };

    size_t index = 0;
    if (value < 0 && usable(1))
        index = 1;
    else if (value == 0 && usable(2))
        index = 2;
    if (!usable(index))
        return FloatToStr(value);

    // The minus is passed only when a negative value falls back on the first section; the second
    // section writes its own sign if it wants one.
    std::optional<SectionText> text = FormatSection(sections[index], value, index == 0 && value < 0);
    if (!text)
        return FloatToStr(value);
    // A nonzero value that vanished in rounding is formatted again as a true zero, with the third
    // section or else the first: -0.001 with "0.0;(0.0)" gives "0.0", not "(0.0)".
    if (text->roundedToZero && value != 0) {
        index = usable(2) ? 2 : 0;
        if (!usable(index))
            return FloatToStr(value);
        text = FormatSection(sections[index], 0, false);
    }
    // The optional holds a value here: the first result was tested, and a second pass formats 0,
    // which cannot exceed the fixed-notation limit.
    return text->text;
}

// ---------------------------------------------------------------------------------------
// Integer and float conversions

std::string IntToStr(long long value)
{
    return std::to_string(value);
}

// Trims the blanks that touch the number and then decides anew whether one is needed: "Found  ",
// "3" and " ." give "Found 3.".
std::string JoinNumber(const std::string& before, const std::string& number, const std::string& after)
{
    std::string text = before;
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    // An empty text or one ending in a line break leaves the number at the start of a line,
    // without a blank in front.
    if (!text.empty() && text.back() != '\n')
        text += ' ';
    text += number;
    std::size_t start = 0;
    while (start < after.size() && after[start] == ' ')
        ++start;
    if (start == after.size())
        return text;
    const char first = after[start];
    // The line break is looked for behind any blanks, but the text is added whole, blanks
    // included.
    if (first == '\n')
        return text + after;
    if (first == '.' || first == ',' || first == ':' || first == ';' || first == ')')
        return text + after.substr(start);
    return text + ' ' + after.substr(start);
}

std::string JoinNumber(const std::string& before, long long number, const std::string& after)
{
    return JoinNumber(before, IntToStr(number), after);
}

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Returns -1 for a character that is not a digit in the base, so 'a' gives 10 in base 16 and -1 in
// base 10.
int DigitValue(char c, int base)
{
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

} // namespace

// Leaves value untouched when it returns false. Blanks are skipped only at the front, so one at
// the end is refused as a bad digit.
bool TryStrToInt(const std::string& s, std::int32_t& value)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        i += 1;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses an empty text, a lone sign and a prefix without digits.
    if (i == s.size())
        return false;
    // Hexadecimal gives the 32-bit pattern, so "$FFFFFFFF" is -1.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
    // Checking the limit after each digit keeps the magnitude within 32 bits before the next
    // multiplication, so the 64-bit value cannot overflow however long the text is.
    std::uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i], base);
        if (digit < 0)
            return false;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return false;
    }
    const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    // Negating as unsigned wraps around by definition, which lets -2147483648 through: its
    // magnitude 0x80000000 has no positive 32-bit signed counterpart.
    value = static_cast<std::int32_t>(negative ? 0u - bits : bits);
    return true;
}

std::int32_t StrToInt(const std::string& s)
{
    std::int32_t value = 0;
    if (!TryStrToInt(s, value))
        throw EConvertError("'" + s + "' is not a valid integer value");
    return value;
}

namespace {

// The text of a real in the shape StrToFloat takes, with the given decimal separator: blanks
// around it, an optional sign, digits with at most one separator among them, an optional
// exponent. Gives the text strtold reads (its separator a point) and whether every digit before
// the exponent is 0 (the text then names 0, whatever its exponent); false for anything else
// ("inf", "nan", hexadecimal, a separator alone, letters after the number).
bool RealShape(const std::string& s, char separator, std::string& c, bool& zero)
{
    size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin]))
        ++begin;
    while (end > begin && IsBlank(s[end - 1]))
        --end;
    c.clear();
    zero = true;
    size_t i = begin;
    // Copies a run of digits and returns its length. Only mantissa digits can clear the zero flag,
    // so "0e5" still names zero.
    auto digits = [&](bool mantissa) {
        size_t n = 0;
        for (; i < end && s[i] >= '0' && s[i] <= '9'; ++i, ++n) {
            c += s[i];
            if (mantissa && s[i] != '0')
                zero = false;
        }
        return n;
    };
    if (i < end && (s[i] == '+' || s[i] == '-'))
        c += s[i++];
    size_t mantissaDigits = digits(true);
    if (i < end && s[i] == separator) {
        c += '.';
        ++i;
        mantissaDigits += digits(true);
    }
    // Digits on one side of the separator are enough, so ".5" and "5." pass while a lone separator
    // does not.
    if (mantissaDigits == 0)
        return false;
    if (i < end && (s[i] == 'e' || s[i] == 'E')) {
        c += s[i++];
        if (i < end && (s[i] == '+' || s[i] == '-'))
            c += s[i++];
        if (digits(false) == 0)
            return false;
    }
    // Anything left over refuses the text, including a '.' when the separator is ','.
    return i == end;
}

} // namespace

bool TryStrToFloat(const std::string& s, long double& value, bool* namesZero)
{
    // The shape is checked here and the separator rewritten to '.', since strtold alone would
    // also take "inf", hexadecimal and the like.
    std::string c;
    bool zero = true;
    if (!RealShape(s, DecimalSeparator(), c, zero))
        return false;
    // The locale is passed explicitly, so the conversion does not depend on the process's current
    // one.
    const long double parsed = strtold_l(c.c_str(), nullptr, CLocale());
    // A well-formed text can still overflow to infinity. One that is too small comes through as 0,
    // and the caller can tell the two zeros apart by namesZero.
    if (!std::isfinite(parsed))
        return false;
    value = parsed;
    if (namesZero)
        *namesZero = zero;
    return true;
}

bool FloatKeeps(float stored, bool textNamesZero)
{
    return std::isfinite(stored) && (stored != 0 || textNamesZero);
}

bool TryFileStrToFloat(const std::string& word, float& value)
{
    std::string c;
    bool zero = true;
    if (!RealShape(word, '.', c, zero))
        return false;
    // Read straight into the float, as the writers' shortest texts are meant to be read back.
    const float parsed = strtof_l(c.c_str(), nullptr, CLocale());
    if (!FloatKeeps(parsed, zero))
        return false;
    value = parsed;
    return true;
}

long double StrToFloat(const std::string& s)
{
    long double value = 0;
    if (!TryStrToFloat(s, value))
        throw EConvertError("'" + s + "' is not a valid floating point value");
    return value;
}

// ---------------------------------------------------------------------------------------
// Case and blanks

namespace {

template <typename Map>
std::string MapBytes(const std::string& s, Map map)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string UpperCase(const std::string& s)
{
    return MapBytes(s, [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
}

std::string LowerCase(const std::string& s)
{
    return MapBytes(s, [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
}

// Latin-1 letters with accents sit 32 apart as ASCII ones do, except the signs x (0xD7)
// and / (0xF7); sharp s and y with diaeresis have no upper-case partner in Latin-1.
std::string AnsiUpperCase(const std::string& s)
{
    return MapBytes(s, [](unsigned char c) {
        // For example 0xE9 becomes 0xC9, while 0xDF and 0xFF lie outside the range and stay as
        // they are.
        const bool lower = (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
        return lower ? c - 32 : c;
    });
}

std::string AnsiLowerCase(const std::string& s)
{
    return MapBytes(s, [](unsigned char c) {
        const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
        return upper ? c + 32 : c;
    });
}

std::string Trim(const std::string& s)
{
    // Compared as unsigned, so accented letters are not mistaken for control characters. The
    // no-break space 0xA0 is kept too.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t begin = 0, end = s.size();
    while (begin < end && blank(s[begin]))
        ++begin;
    while (end > begin && blank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

// ---------------------------------------------------------------------------------------
// Paths

QString PathToQ(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathFromQ(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

namespace {
// How a path sits in a message text: between these two bytes, which no message holds, with
// any of the three marker bytes inside the path escaped by the third.
constexpr char kInicioRuta = '\x01', kFinRuta = '\x02', kEscapeRuta = '\x03';

// Calls texto for each run of 8-bit text and ruta for each marked path, in order.
template <class Texto, class Ruta>
void PartesMensaje(const std::string& mensaje, Texto texto, Ruta ruta)
{
    // Undoes the marking of PathForMessage. The text callback may receive an empty run, for
    // instance when a message begins with a path, and a path without an end mark runs to the end
    // of the message.
    std::size_t i = 0;
    while (i < mensaje.size()) {
        const std::size_t inicio = mensaje.find(kInicioRuta, i);
        texto(mensaje.substr(i, inicio == std::string::npos ? std::string::npos : inicio - i));
        if (inicio == std::string::npos)
            return;
        std::string bytes;
        i = inicio + 1;
        while (i < mensaje.size() && mensaje[i] != kFinRuta) {
            // The byte after an escape is taken as it is, even if it is a marker, so it cannot end
            // the path early.
            if (mensaje[i] == kEscapeRuta && i + 1 < mensaje.size())
                ++i;
            bytes += mensaje[i++];
        }
        ruta(bytes);
        ++i;  // the end mark
    }
}
} // namespace

std::string PathForMessage(const std::string& path)
{
    // A path holding the bytes a, 0x02, b is written as 0x01, a, 0x03, 0x02, b, 0x02;
    // PartesMensaje gives back the original three.
    std::string marcado(1, kInicioRuta);
    for (char c : path) {
        if (c == kInicioRuta || c == kFinRuta || c == kEscapeRuta)
            marcado += kEscapeRuta;
        marcado += c;
    }
    marcado += kFinRuta;
    return marcado;
}

QString TextForDisplay(const std::string& text)
{
    QString mostrado;
    PartesMensaje(text, [&](const std::string& t) { mostrado += ToQ(t); },
                  [&](const std::string& ruta) { mostrado += PathToQ(ruta); });
    return mostrado;
}

std::string TextWithPlainPaths(const std::string& text)
{
    std::string plano;
    PartesMensaje(text, [&](const std::string& t) { plano += t; }, [&](const std::string& ruta) { plano += ruta; });
    return plano;
}

namespace {

// The length of the valid UTF-8 sequence that starts the bytes (1 to 4), or 0 when they start
// with none; cortada tells whether the bytes end inside a sequence that was valid so far.
std::size_t SecuenciaUtf8(std::string_view b, bool& cortada)
{
    // The view must not be empty, as the first byte is read without a check; both callers pass at
    // least one byte.
    cortada = false;
    const auto u = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    const unsigned char c = u(0);
    if (c < 0x80)
        return 1;
    std::size_t largo = 0;
    // Four lead bytes narrow this range: E0 and F0 to exclude overlong forms, ED to exclude
    // surrogates, and F4 to stay within U+10FFFF. Lead bytes C0 and C1 could only start overlong
    // forms and are refused outright.
    unsigned char min = 0x80, max = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        largo = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        largo = 3;
        if (c == 0xE0)
            min = 0xA0;
        else if (c == 0xED)
            max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        largo = 4;
        if (c == 0xF0)
            min = 0x90;
        else if (c == 0xF4)
            max = 0x8F;
    } else {
        return 0;
    }
    for (std::size_t i = 1; i < largo; ++i) {
        if (i >= b.size()) {
            // Reached only if all bytes so far were valid, so E2 82 counts as cut off while E2 41
            // is simply invalid.
            cortada = true;
            return 0;
        }
        if (u(i) < (i == 1 ? min : 0x80) || u(i) > (i == 1 ? max : 0xBF))
            return 0;
    }
    return largo;
}

} // namespace

// Collects valid UTF-8 in runs and converts each byte that fits no sequence as Latin-1: the bytes
// 41 C3 A9 E9 give "A" and two e-acutes, the first from UTF-8 and the second from the lone byte.
QString Utf8OrLatin1(std::string_view bytes)
{
    QString texto;
    texto.reserve(static_cast<qsizetype>(bytes.size()));
    // The bytes from valido up to i are checked but not yet converted; tramo converts them when an
    // invalid byte or the end is reached.
    std::size_t valido = 0, i = 0;
    const auto tramo = [&](std::size_t hasta) {
        if (hasta > valido)
            texto += QString::fromUtf8(bytes.data() + valido, static_cast<qsizetype>(hasta - valido));
    };
    while (i < bytes.size()) {
        bool cortada = false;
        const std::size_t n = SecuenciaUtf8(bytes.substr(i), cortada);
        if (n > 0) {
            i += n;
            continue;
        }
        tramo(i);
        texto += QChar(static_cast<unsigned char>(bytes[i]));
        // Only one byte is skipped, so the next one gets its own chance to start a sequence.
        valido = ++i;
    }
    tramo(i);
    return texto;
}

std::size_t IncompleteUtf8Tail(std::string_view bytes)
{
    // Tries the last one, two and three bytes as the start of a cut sequence; three is the most
    // that can be present of a four-byte one. For a text ending in E2 82, the 82 alone starts
    // nothing, and the two together give 2.
    for (std::size_t k = 1; k <= 3 && k <= bytes.size(); ++k) {
        bool cortada = false;
        if (SecuenciaUtf8(bytes.substr(bytes.size() - k), cortada) == 0 && cortada)
            return k;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------
// File names

namespace {

// Where the extension starts, or npos when the last name has no dot.
size_t ExtensionStart(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot before the last slash belongs to a folder name, as in "/a.b/c".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string::npos;
    return dot;
}

} // namespace

std::string ExtractFileName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFilePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileDir(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    // The root keeps its separator: the folder of "/x" is "/".
    const bool keepSeparator = slash == 0 || path[slash - 1] == '/';
    return path.substr(0, keepSeparator ? slash + 1 : slash);
}

std::string ExtractFileExt(const std::string& path)
{
    const size_t dot = ExtensionStart(path);
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext)
{
    // Without an extension the start is npos, so the whole path is kept and ext is appended. ext
    // brings its own dot: "a.txt" with ".bak" gives "a.bak".
    return path.substr(0, ExtensionStart(path)) + ext;
}

bool FileExists(const std::string& name)
{
    const FileStatus status = StatusOf(name);
    return status.exists && !status.isDir;
}

bool DeleteFile(const std::string& name)
{
    // unlink removes a symbolic link itself and not its target, and a name that does not exist
    // gives false.
    return !name.empty() && ::unlink(name.c_str()) == 0;
}

bool DirectoryExists(const std::string& name)
{
    return StatusOf(name).isDir;
}

bool ForceDirectories(const std::string& dir)
{
    if (dir.empty())
        return false;
    // Each folder of the path in turn, from the root down; one made meanwhile by someone else
    // is as good as one made here.
    for (std::size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1))
        if (!DirectoryExists(dir.substr(0, slash)))
            CreateDir(dir.substr(0, slash));
    // The second look at the folder covers one that appeared between the first look and a failed
    // CreateDir.
    return DirectoryExists(dir) || CreateDir(dir) || DirectoryExists(dir);
}

} // namespace platform
