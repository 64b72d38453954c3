#include "core/real.h"

#include <algorithm>

namespace kolvanti {

Real Sqrt(Real x)
{
    if (x.value() < 0.0) Raise(ErrorCode::InvalidArgument);
    return Real::Checked(std::sqrt(x.value()));
}

Real Pow(Real base, Real power)
{
    const double b = base.value();
    const double p = power.value();
    if (b < 0.0 && std::trunc(p) != p) Raise(ErrorCode::InvalidArgument);
    if (b == 0.0 && p < 0.0) Raise(ErrorCode::DivisionByZero);
    return Real::Checked(std::pow(b, p));
}

Real Sq(Real x) { return x * x; }

Real Log(Real x)
{
    if (x.value() <= 0.0) Raise(ErrorCode::InvalidArgument);
    return Real::Checked(std::log(x.value()));
}

Real Exp(Real x) { return Real::Checked(std::exp(x.value())); }
Real Sin(Real x) { return Real::Checked(std::sin(x.value())); }
Real Cos(Real x) { return Real::Checked(std::cos(x.value())); }
Real Tan(Real x) { return Real::Checked(std::tan(x.value())); }
Real Atan(Real x) { return Real::Checked(std::atan(x.value())); }
Real Abs(Real x) { return Real(std::fabs(x.value())); }

bool WithinNoise(double result, double largestTerm) { return std::fabs(result) <= 1e-12 * largestTerm; }

bool IsNoise(Real result, std::initializer_list<Real> terms)
{
    double largest = 0;
    for (const Real t : terms) largest = std::max(largest, std::fabs(t.value()));
    return WithinNoise(result.value(), largest);
}

Real Settled(Real result, std::initializer_list<Real> terms) { return IsNoise(result, terms) ? Real(0) : result; }

}  // namespace kolvanti
