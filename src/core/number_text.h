#pragma once

#include <string>
#include <string_view>

#include "core/real.h"

namespace kolvanti {

// How numbers are written for this user. Passed in from the entry points;
// core itself never looks at the process locale.
struct NumberFormat {
    std::string decimalSign = ".";  // UTF-8, one character
};

// Strict reading of a typed number: blanks around it, optional sign, digits with
// at most one decimal sign, optional exponent. Anything else raises error 13.
// The value is the decimal as typed, exactly; beyond the double range it is
// error 6, below the least normal double an inexact (near) zero.
Real ReadNumber(std::string_view text, const NumberFormat& format);

// Leading numeric part of the text: "." or the locale sign as decimal point,
// blanks skipped anywhere, stops at the first character that cannot continue the
// number; no number reads as 0. Never fails: beyond the range it gives an
// unbounded value that only compares.
Real ReadNumberLenient(std::string_view text, const NumberFormat& format);

// x taken as a 15-significant-digit decimal, rounded to `decimals` places with
// halves away from zero, read back. The rounding of inexact values.
double RoundDecimals(double x, int decimals);

// The text an answer field and the clipboard show for x: 15 significant digits
// of its exact value, or of its double when it has none; "0" for a value that
// counts as zero.
std::string DisplayNumber(const Real& x, const NumberFormat& format);

}  // namespace kolvanti
