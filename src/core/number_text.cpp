#include "core/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

#include "core/errors.h"

namespace kolvanti {
namespace {

// Conversion back from our own ASCII text must not depend on the process locale.
double ParseCLocale(const std::string& ascii)
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(ascii.c_str(), nullptr, c);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWith(std::string_view text, size_t pos, std::string_view what)
{
    return !what.empty() && text.substr(pos, what.size()) == what;
}

// A double as its 15 significant decimal digits and the power of ten of the first one.
struct Decimal15 {
    bool negative;
    std::string digits;  // exactly 15 digits
    int exponent;
};

Decimal15 ToDecimal15(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    std::string s(buf);
    Decimal15 d{false, {}, 0};
    size_t i = 0;
    if (s[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (IsDigit(s[i])) d.digits += s[i];
    }
    d.exponent = std::atoi(s.c_str() + i + 1);
    return d;
}

}  // namespace

double ReadNumber(std::string_view text, const NumberFormat& format)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const std::string_view t = text.substr(0, e);

    std::string ascii;
    size_t i = b;
    if (i < e && (t[i] == '+' || t[i] == '-')) ascii += t[i++];
    int mantissaDigits = 0;
    bool decimalSeen = false;
    while (i < e) {
        if (IsDigit(t[i])) {
            ascii += t[i++];
            ++mantissaDigits;
        } else if (!decimalSeen && StartsWith(t, i, format.decimalSign)) {
            ascii += '.';
            i += format.decimalSign.size();
            decimalSeen = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0) Raise(ErrorCode::TypeMismatch);
    if (i < e && (t[i] == 'e' || t[i] == 'E')) {
        ascii += 'e';
        ++i;
        if (i < e && (t[i] == '+' || t[i] == '-')) ascii += t[i++];
        int exponentDigits = 0;
        while (i < e && IsDigit(t[i])) {
            ascii += t[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0) Raise(ErrorCode::TypeMismatch);
    }
    if (i != e) Raise(ErrorCode::TypeMismatch);

    const double v = ParseCLocale(ascii);
    if (std::isinf(v)) Raise(ErrorCode::Overflow);
    return v;
}

double ReadNumberLenient(std::string_view text, const NumberFormat& format)
{
    // Blanks are skipped anywhere, so gather the meaningful characters first.
    std::string ascii;
    size_t i = 0;
    const size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (IsBlank(text[i]) || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        ascii += text[i++];
    }
    bool decimalSeen = false;
    bool anyDigit = false;
    for (;;) {
        skipBlanks();
        if (i >= n) break;
        if (IsDigit(text[i])) {
            ascii += text[i++];
            anyDigit = true;
        } else if (!decimalSeen && (text[i] == '.' || StartsWith(text, i, format.decimalSign))) {
            i += text[i] == '.' ? 1 : format.decimalSign.size();
            ascii += '.';
            decimalSeen = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return 0.0;
    skipBlanks();
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        ++i;
        skipBlanks();
        if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        bool exponentDigit = false;
        for (;;) {
            skipBlanks();
            if (i >= n || !IsDigit(text[i])) break;
            exponent += text[i++];
            exponentDigit = true;
        }
        if (exponentDigit) ascii += exponent;
    }
    return ParseCLocale(ascii);
}

double RoundDecimals(double x, int decimals)
{
    if (!std::isfinite(x) || x == 0.0) return x;
    const Decimal15 d = ToDecimal15(x);
    const int keep = d.exponent + 1 + decimals;  // digits left of the cut
    std::string ascii = d.negative ? "-" : "";
    if (keep >= 15) {
        ascii += d.digits + "e" + std::to_string(d.exponent - 14);
        return ParseCLocale(ascii);
    }
    if (keep < 0) return 0.0;
    // Round the kept digits as an integer, halves away from zero.
    std::string kept = d.digits.substr(0, static_cast<size_t>(keep));
    if (d.digits[static_cast<size_t>(keep)] >= '5') {
        int j = static_cast<int>(kept.size()) - 1;
        while (j >= 0 && kept[static_cast<size_t>(j)] == '9') kept[static_cast<size_t>(j--)] = '0';
        if (j >= 0) {
            ++kept[static_cast<size_t>(j)];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return 0.0;
    ascii += kept + "e" + std::to_string(-decimals);
    return ParseCLocale(ascii);
}

std::string DisplayNumber(double x, const NumberFormat& format)
{
    if (x == 0.0 || !std::isfinite(x)) return "0";  // non-finite never reaches a field
    const Decimal15 d = ToDecimal15(x);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int e = d.exponent;
    std::string out = d.negative ? "-" : "";

    if (e >= -10 && e < 15) {
        if (e >= 0) {
            const size_t intLen = static_cast<size_t>(e) + 1;
            if (digits.size() <= intLen) {
                out += digits + std::string(intLen - digits.size(), '0');
            } else {
                out += digits.substr(0, intLen) + format.decimalSign + digits.substr(intLen);
            }
        } else {
            out += "0" + format.decimalSign + std::string(static_cast<size_t>(-e - 1), '0') + digits;
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += format.decimalSign + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return out + exp;
}

}  // namespace kolvanti
