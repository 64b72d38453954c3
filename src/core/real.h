#pragma once

#include <cmath>
#include <compare>
#include <initializer_list>

#include "core/errors.h"

namespace kolvanti {

// A double that is always finite. Every operation that would leave the finite
// range raises the run-time error the user expects instead (6, 11 or 5), so a
// calculator written with Real cannot show nan or inf by forgetting a check.
//
// C++ leaves the order of operands of one expression unspecified: where two
// faults are possible in one formula, compute the parts in separate statements
// in the order the formula is evaluated.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(double v) : v_(v) {}  // NOLINT: literals and read numbers are finite

    // For values from outside Real arithmetic (library results).
    static Real Checked(double v)
    {
        if (std::isnan(v)) Raise(ErrorCode::InvalidArgument);
        if (std::isinf(v)) Raise(ErrorCode::Overflow);
        return Real(v);
    }

    constexpr double value() const { return v_; }

    friend Real operator+(Real a, Real b) { return Checked(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return Checked(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return Checked(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b)
    {
        if (b.v_ == 0.0) Raise(ErrorCode::DivisionByZero);
        return Checked(a.v_ / b.v_);
    }
    friend Real operator-(Real a) { return Real(-a.v_); }
    Real& operator+=(Real b) { return *this = *this + b; }
    Real& operator-=(Real b) { return *this = *this - b; }
    Real& operator*=(Real b) { return *this = *this * b; }
    Real& operator/=(Real b) { return *this = *this / b; }

    friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }
    friend auto operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

private:
    double v_ = 0.0;
};

// Checked functions. Names follow <cmath> so formulas read naturally.
Real Sqrt(Real x);                // x < 0: error 5
Real Pow(Real base, Real power);  // negative base, fractional power: 5; 0 to a negative power: 11
Real Sq(Real x);                  // x * x
Real Log(Real x);                 // x <= 0: error 5
Real Exp(Real x);
Real Sin(Real x);
Real Cos(Real x);
Real Tan(Real x);
Real Atan(Real x);
Real Abs(Real x);

// Decimal inputs (0,1, 0,3 ...) leave rounding noise where a result is really
// zero. A result within 1e-12 of the largest term it was formed from is noise.
bool WithinNoise(double result, double largestTerm);
bool IsNoise(Real result, std::initializer_list<Real> terms);
Real Settled(Real result, std::initializer_list<Real> terms);  // 0 when noise

}  // namespace kolvanti
