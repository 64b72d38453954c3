#pragma once

// Exact rationals as decimals and doubles: the conversions the number type needs.
#include <gmpxx.h>

#include <string>
#include <string_view>

namespace kolvanti::exact {

// The nearest double (ties to even), subnormals included; +-infinity from
// 2^1024 - 2^970 on, where rounding to nearest leaves the double range.
double ToDouble(const mpq_class& q);

// The exact value of a finite double.
mpq_class FromDouble(double d);

// |q| < 2^-1022, the least normal double (q != 0 assumed).
bool BelowNormalRange(const mpq_class& q);

// A decimal as `digits` (no leading zero; exactly the count asked for) and the
// power of ten of its first digit: 123 is {"123", 2}, 0.05 is {"500", -2}.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// q (non-zero) to `count` significant digits, halves away from zero.
Digits Significant(const mpq_class& q, int count);

// q rounded to 15 significant digits and then to `decimals` places, halves
// away from zero both times: what an answer shows of an exact value.
mpq_class RoundDecimals(const mpq_class& q, int decimals);

// floor(q) as a rational.
mpq_class Floor(const mpq_class& q);

// 10^n as a rational (n may be negative).
mpq_class PowerOfTen(long n);

// Digits "d1d2..dn" (ASCII, any count) times 10^scale, exactly.
mpq_class FromDecimal(std::string_view digits, long scale, bool negative);

}  // namespace kolvanti::exact
