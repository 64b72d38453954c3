#include "core/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "core/errors.h"
#include "core/exact.h"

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

// A typed decimal taken apart: its digits with the decimal point removed and
// the power of ten that scales them.
struct Scanned {
    bool negative = false;
    std::string digits;    // mantissa digits as typed
    long fraction = 0;     // how many of them follow the decimal point
    long long exponent = 0;  // saturated far beyond any double's
};

void AddExponentDigit(long long& exponent, char digit)
{
    // Saturate: a nine-digit exponent only needs to be known as huge.
    if (exponent < 1000000000LL) exponent = exponent * 10 + (digit - '0');
}

enum class Range { Strict, Lenient };

// The value of a scanned decimal. The exponent decides the far ends before any
// rational is built, so "1E999999999" costs nothing.
Real ValueOf(const Scanned& s, Range range)
{
    const size_t first = s.digits.find_first_not_of('0');
    if (first == std::string::npos) return Real(0);
    // Power of ten of the leading non-zero digit.
    const long long leading =
        static_cast<long long>(s.digits.size() - first) - 1 - s.fraction + s.exponent;
    const double infinity = s.negative ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity();
    if (leading > 308) {
        if (range == Range::Lenient) return Real::Unbounded(infinity);
        Raise(ErrorCode::Overflow);
    }
    // Below the least normal double (about 2.2E-308) a typed value is an inexact 0.
    if (leading < -308) return Real::Computed(0.0, 0.0);
    const std::string_view significant = std::string_view(s.digits).substr(first);
    const long scale = static_cast<long>(s.exponent) - s.fraction;
    try {
        mpq_class value = exact::FromDecimal(significant, scale, s.negative);
        if (leading == -308 && exact::BelowNormalRange(value)) return Real::Computed(0.0, 0.0);
        return Real::Exact(std::move(value));
    } catch (const RuntimeError&) {
        if (range == Range::Lenient) return Real::Unbounded(infinity);
        throw;
    }
}

// A double as its 15 significant decimal digits (halves to even on its binary
// value, as the C library prints) and the power of ten of the first one.
exact::Digits DoubleDigits(double x)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const std::string s(buf);
    exact::Digits d;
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

// The shortest text of a 15-digit decimal: plain between 1E-10 and 1E+15,
// otherwise in exponent form; no trailing zeros.
std::string Format(exact::Digits d, const NumberFormat& format)
{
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

}  // namespace

Real ReadNumber(std::string_view text, const NumberFormat& format)
{
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    const std::string_view t = text.substr(0, e);

    Scanned s;
    size_t i = b;
    if (i < e && (t[i] == '+' || t[i] == '-')) s.negative = t[i++] == '-';
    bool decimalSeen = false;
    while (i < e) {
        if (IsDigit(t[i])) {
            s.digits += t[i++];
            if (decimalSeen) ++s.fraction;
        } else if (!decimalSeen && StartsWith(t, i, format.decimalSign)) {
            i += format.decimalSign.size();
            decimalSeen = true;
        } else {
            break;
        }
    }
    if (s.digits.empty()) Raise(ErrorCode::TypeMismatch);
    if (i < e && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < e && (t[i] == '+' || t[i] == '-')) negativeExponent = t[i++] == '-';
        int exponentDigits = 0;
        while (i < e && IsDigit(t[i])) {
            AddExponentDigit(s.exponent, t[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) Raise(ErrorCode::TypeMismatch);
        if (negativeExponent) s.exponent = -s.exponent;
    }
    if (i != e) Raise(ErrorCode::TypeMismatch);
    return ValueOf(s, Range::Strict);
}

Real ReadNumberLenient(std::string_view text, const NumberFormat& format)
{
    Scanned s;
    size_t i = 0;
    const size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (IsBlank(text[i]) || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) s.negative = text[i++] == '-';
    bool decimalSeen = false;
    for (;;) {
        skipBlanks();
        if (i >= n) break;
        if (IsDigit(text[i])) {
            s.digits += text[i++];
            if (decimalSeen) ++s.fraction;
        } else if (!decimalSeen && (text[i] == '.' || StartsWith(text, i, format.decimalSign))) {
            i += text[i] == '.' ? 1 : format.decimalSign.size();
            decimalSeen = true;
        } else {
            break;
        }
    }
    if (s.digits.empty()) return Real(0);
    skipBlanks();
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skipBlanks();
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        for (;;) {
            skipBlanks();
            if (i >= n || !IsDigit(text[i])) break;
            AddExponentDigit(s.exponent, text[i++]);
        }
        if (negativeExponent) s.exponent = -s.exponent;
    }
    return ValueOf(s, Range::Lenient);
}

double RoundDecimals(double x, int decimals)
{
    if (!std::isfinite(x) || x == 0.0) return x;
    const exact::Digits d = DoubleDigits(x);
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

std::string DisplayNumber(const Real& x, const NumberFormat& format)
{
    if (x.isZero() || !std::isfinite(x.value())) return "0";  // non-finite never reaches a field
    if (x.isExact()) return Format(exact::Significant(x.exactValue(), 15), format);
    return Format(DoubleDigits(x.value()), format);
}

}  // namespace kolvanti
