#pragma once

#include <gmpxx.h>

#include <memory>

#include "core/errors.h"

namespace kolvanti {

// A number of a calculation. It carries its double, its exact rational value
// while it has one, and an error scale B >= 0 that bounds how far the double
// may have drifted from the true value. Decisions (zero, sign, comparisons)
// are exact where the value is exact and certified by B elsewhere, so 0,1 +
// 0,2 equals 0,3 and a point typed on an ellipse lies on it.
//
// Exact: what was typed, the literals of the formulas, and their sums,
// differences, products, quotients and whole powers. Inexact: roots,
// trigonometric functions and everything computed from an inexact number;
// their doubles follow the formulas' own double arithmetic.
//
// Every operation that would leave the double range raises the run-time
// error the user expects (6, 11 or 5), so no answer can show nan or inf.
// C++ leaves the order of operands of one expression unspecified: where two
// faults are possible in one formula, compute the parts in separate statements
// in the order the formula is evaluated.
class Real {
public:
    Real();                       // exact 0
    Real(int whole);              // NOLINT: exact, for literals of the formulas
    Real(double literal);         // NOLINT: exact: the decimal the literal is written as (0.5, 3.14159265358979)

    // An exact value; beyond the double range error 6, and below the least
    // normal double it becomes inexact (its double is subnormal or 0).
    static Real Exact(mpq_class value);
    // The decimal written in `text` ("3.14159265358979"), exactly.
    static Real Decimal(const char* text);
    // An inexact value from double arithmetic: nan is error 5, infinity error 6.
    static Real Computed(double value, double bound);
    // A leading-number reading beyond the double range: compared, never computed with.
    static Real Unbounded(double infinity);

    double value() const { return value_; }
    double bound() const { return bound_; }  // B; |value| when exact
    bool isExact() const { return exact_ != nullptr; }
    const mpq_class& exactValue() const { return *exact_; }  // only when isExact()

    // Zero by the exact value, or within 1e-14 of B when inexact.
    bool isZero() const;
    int sign() const;  // -1, 0, 1; 0 exactly when isZero()
    // A whole number by its exact value (an inexact one: equal to its nearest whole number).
    bool isWhole() const;

private:
    Real(std::shared_ptr<const mpq_class> exact, double value, double bound);
    static const std::shared_ptr<const mpq_class>& Zero();

    std::shared_ptr<const mpq_class> exact_;  // shared: numbers are copied far more than made
    double value_ = 0.0;
    double bound_ = 0.0;
};

Real operator+(const Real& a, const Real& b);
Real operator-(const Real& a, const Real& b);
Real operator*(const Real& a, const Real& b);
Real operator/(const Real& a, const Real& b);  // a divisor that counts as zero: error 11
Real operator-(const Real& a);
inline Real& operator+=(Real& a, const Real& b) { return a = a + b; }
inline Real& operator-=(Real& a, const Real& b) { return a = a - b; }
inline Real& operator*=(Real& a, const Real& b) { return a = a * b; }
inline Real& operator/=(Real& a, const Real& b) { return a = a / b; }

// -1, 0 or 1: exact values compare exactly; otherwise the difference is tested
// against zero with its error scale.
int Compare(const Real& a, const Real& b);
inline bool operator==(const Real& a, const Real& b) { return Compare(a, b) == 0; }
inline bool operator!=(const Real& a, const Real& b) { return Compare(a, b) != 0; }
inline bool operator<(const Real& a, const Real& b) { return Compare(a, b) < 0; }
inline bool operator<=(const Real& a, const Real& b) { return Compare(a, b) <= 0; }
inline bool operator>(const Real& a, const Real& b) { return Compare(a, b) > 0; }
inline bool operator>=(const Real& a, const Real& b) { return Compare(a, b) >= 0; }

// Checked functions. Names follow <cmath> so formulas read naturally.
Real Sqrt(const Real& x);                     // x < 0: error 5; x that counts as zero gives 0
Real Pow(const Real& base, const Real& power);  // negative base, fractional power: 5; 0 to a negative power: 11
Real Sq(const Real& x);                       // x * x
Real Sin(const Real& x);
Real Cos(const Real& x);
Real Tan(const Real& x);  // at a pole (cos x counts as zero) the value has no bound and never counts as zero
Real Atan(const Real& x);
Real Abs(const Real& x);
Real Floor(const Real& x);

// The value as an answer shows it: rounded to `decimals` places (halves away
// from zero, after 15 significant digits). A value that counts as zero is an exact 0.
Real RoundDecimals(const Real& x, int decimals = 10);

// The literals of every formula: pi and its multiples as the program writes them.
extern const Real kPi;      // 3.14159265358979
extern const Real kTwoPi;   // 6.28318530717958
extern const Real kFourPi;  // 12.56637061435916

}  // namespace kolvanti
