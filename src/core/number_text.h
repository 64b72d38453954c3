#pragma once

#include <string>
#include <string_view>

namespace kolvanti {

// How numbers are written for this user. Passed in from the entry points;
// core itself never looks at the process locale.
struct NumberFormat {
    std::string decimalSign = ".";  // UTF-8, one character
};

// Strict reading of a typed number: blanks around it, optional sign, digits with
// at most one decimal sign, optional exponent. Anything else raises error 13;
// a number beyond the double range raises error 6.
double ReadNumber(std::string_view text, const NumberFormat& format);

// Leading numeric part of the text: "." or the locale sign as decimal point,
// blanks skipped anywhere, stops at the first character that cannot continue the
// number; no number reads as 0. Never fails (out of range gives +-infinity).
double ReadNumberLenient(std::string_view text, const NumberFormat& format);

// x taken as a 15-significant-digit decimal, rounded to `decimals` places with
// halves away from zero, read back.
double RoundDecimals(double x, int decimals);

// The text an answer field and the clipboard show for x.
std::string DisplayNumber(double x, const NumberFormat& format);

}  // namespace kolvanti
