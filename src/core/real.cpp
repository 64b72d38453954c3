/*
 * Implements Real, which is either an exact rational or a double with an error scale B, along with
 * its arithmetic and functions. The arithmetic operators stay on rationals while both operands are
 * exact. Otherwise they compute in doubles and build B from the operands' bounds plus the result's
 * own magnitude. The zero rule, |x| <= 1e-14 B, then decides isZero, sign, isWhole and Compare.
 * Most results pass through Exact or Computed: there a NaN is error 5, an infinity is error 6, and
 * an exact value below the normal double range turns inexact.
 */
#include "core/real.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "core/exact.h"
#include "core/number_text.h"

namespace kolvanti {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kZeroScale = 1e-14;  // the zero rule: |x| <= 1e-14 B

// Error scales are >= 0; an unbounded one stays unbounded even times 0.
double Times(double a, double b)
{
    // In IEEE arithmetic, infinity times zero is NaN, so infinity is returned instead to keep an
    // unbounded scale unbounded.
    if (std::isinf(a) || std::isinf(b)) return kInfinity;
    return a * b;
}

bool WithinZeroRule(double value, double bound)
{
    // Exactly 0 is always zero, even under an unbounded scale, which otherwise lets nothing count
    // as zero. A value of 1e-15 with bound 1 counts as zero, since 1e-15 <= 1e-14.
    return value == 0.0 || (std::isfinite(bound) && std::fabs(value) <= kZeroScale * bound);
}

// "1.25", "3e-05", "-2.5e+300" (C locale, as std::to_chars writes them) exactly.
mpq_class ParseAscii(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    long scale = 0;
    const size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        scale = std::strtol(std::string(text.substr(e + 1)).c_str(), nullptr, 10);
        text = text.substr(0, e);
    }
    std::string digits;
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        digits = text;
    } else {
        digits = std::string(text.substr(0, point)) + std::string(text.substr(point + 1));
        // Each digit after the point lowers the scale by one, so "-2.5e+300" becomes digits "25"
        // with scale 299.
        scale -= static_cast<long>(text.size() - point - 1);
    }
    return exact::FromDecimal(digits, scale, negative);
}

}  // namespace

const std::shared_ptr<const mpq_class>& Real::Zero()
{
    static const auto zero = std::make_shared<const mpq_class>(0);
    return zero;
}

Real::Real() : exact_(Zero()) {}

Real::Real(std::shared_ptr<const mpq_class> exact, double value, double bound)
    : exact_(std::move(exact)), value_(value), bound_(bound)
{
}

Real::Real(int whole)
    : exact_(whole == 0 ? Zero() : std::make_shared<const mpq_class>(whole)), value_(whole),
      bound_(std::fabs(double(whole)))
{
}

Real::Real(double literal)
{
    // A whole double below 2^53 is the whole number it is written as.
    if (std::fabs(literal) < 9007199254740992.0 && literal == std::trunc(literal)) {
        exact_ = literal == 0.0 ? Zero() : std::make_shared<const mpq_class>(static_cast<long>(literal));
        value_ = literal == 0.0 ? 0.0 : literal;
        bound_ = std::fabs(value_);
        return;
    }
    if (!std::isfinite(literal)) {  // no formula writes one; keep the double's own fault
        *this = Computed(literal, kInfinity);
        return;
    }
    // The shortest decimal that reads back as this double is the literal as written.
    char buffer[64];
    // Without a format, std::to_chars writes the shortest text that reads back as the same double.
    // So 0.1 becomes exactly 1/10, not the double's binary value.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, literal);
    *this = Exact(ParseAscii(std::string_view(buffer, static_cast<size_t>(written.ptr - buffer))));
}

Real Real::Exact(mpq_class value)
{
    if (sgn(value) == 0) return Real();
    const double d = exact::ToDouble(value);
    // A rational whose nearest double is infinite, such as 10^400, is error 6.
    if (std::isinf(d)) Raise(ErrorCode::Overflow);
    // Below the normal range the double has lost digits: from here on it is inexact.
    if (std::fabs(d) < DBL_MIN || (std::fabs(d) == DBL_MIN && exact::BelowNormalRange(value)))
        return Computed(d, std::fabs(d));
    // A normal exact value keeps its rational beside its nearest double, and its bound is that
    // double's magnitude.
    return Real(std::make_shared<const mpq_class>(std::move(value)), d, std::fabs(d));
}

Real Real::Decimal(const char* text) { return Exact(ParseAscii(text)); }

Real Real::Computed(double value, double bound)
{
    if (std::isnan(value)) Raise(ErrorCode::InvalidArgument);
    if (std::isinf(value)) Raise(ErrorCode::Overflow);
    return Real(nullptr, value, std::isnan(bound) ? kInfinity : bound);
}

Real Real::Unbounded(double infinity) { return Real(nullptr, infinity, kInfinity); }

bool Real::isZero() const
{
    if (exact_) return sgn(*exact_) == 0;
    if (std::isinf(value_)) return false;
    return WithinZeroRule(value_, bound_);
}

int Real::sign() const
{
    if (isZero()) return 0;
    if (exact_) return sgn(*exact_);
    return value_ > 0 ? 1 : -1;
}

bool Real::isWhole() const
{
    if (exact_) return exact_->get_den() == 1;
    if (std::isinf(value_)) return false;
    // An inexact value is whole when it compares equal to its nearest integer. For example,
    // 2.9999999999999996 with bound 3 differs from 3 by about 4.4e-16, well inside 1e-14 times the
    // combined bound of about 6.
    return *this == Real(std::nearbyint(value_));
}

Real operator+(const Real& a, const Real& b)
{
    if (a.isExact() && b.isExact()) return Real::Exact(a.exactValue() + b.exactValue());
    const double r = a.value() + b.value();
    // The sum's bound adds both operand bounds and its own magnitude, so a cancelled result is
    // still measured against the operands' scale. Inexact 1 minus inexact 1, each with bound 1,
    // gives 0 with bound 2.
    return Real::Computed(r, a.bound() + b.bound() + std::fabs(r));
}

Real operator-(const Real& a, const Real& b)
{
    if (a.isExact() && b.isExact()) return Real::Exact(a.exactValue() - b.exactValue());
    const double r = a.value() - b.value();
    return Real::Computed(r, a.bound() + b.bound() + std::fabs(r));
}

Real operator*(const Real& a, const Real& b)
{
    if (a.isExact() && b.isExact()) return Real::Exact(a.exactValue() * b.exactValue());
    const double r = a.value() * b.value();
    // This is a first-order spread: each operand's bound times the other's magnitude, plus the
    // product's own magnitude.
    return Real::Computed(r, Times(a.bound(), std::fabs(b.value())) + Times(std::fabs(a.value()), b.bound()) +
                                 std::fabs(r));
}

Real operator/(const Real& a, const Real& b)
{
    // The divisor is tested by the zero rule first, so an inexact divisor that only counts as zero
    // also raises error 11.
    if (b.isZero()) Raise(ErrorCode::DivisionByZero);
    if (a.isExact() && b.isExact()) return Real::Exact(a.exactValue() / b.exactValue());
    const double r = a.value() / b.value();
    const double y = std::fabs(b.value());
    return Real::Computed(r, (a.bound() + Times(std::fabs(r), b.bound())) / y + std::fabs(r));
}

Real operator-(const Real& a)
{
    if (a.isExact()) return Real::Exact(-a.exactValue());
    return Real::Computed(-a.value(), a.bound());
}

int Compare(const Real& a, const Real& b)
{
    // A leading-number reading beyond the range has only its double.
    if (std::isinf(a.value()) || std::isinf(b.value())) return (a.value() > b.value()) - (a.value() < b.value());
    if (a.isExact() && b.isExact()) {
        const int c = cmp(a.exactValue(), b.exactValue());
        return (c > 0) - (c < 0);
    }
    // Against an exact zero, the other value's sign already applies the zero rule.
    if (a.isExact() && sgn(a.exactValue()) == 0) return -b.sign();
    if (b.isExact() && sgn(b.exactValue()) == 0) return a.sign();
    const double d = a.value() - b.value();
    const double bound = a.bound() + b.bound() + std::fabs(d);
    // Values 1 and 1 + 1e-15, each with bound 1, differ by about 1e-15 against a bound near 2, so
    // they compare equal.
    if (WithinZeroRule(d, bound)) return 0;
    return d > 0 ? 1 : -1;
}

Real Sqrt(const Real& x)
{
    // Where the root's slope is unbounded, a radicand that counts as zero gives 0.
    if (x.isZero()) return Real::Computed(0.0, std::sqrt(x.bound()));
    // Only a radicand that is negative beyond the zero rule is error 5.
    if (x.sign() < 0) Raise(ErrorCode::InvalidArgument);
    const double r = std::sqrt(x.value());
    return Real::Computed(r, x.bound() / (2 * r) + r);
}

Real Pow(const Real& base, const Real& power)
{
    // Whole exact powers up to 64 in magnitude are raised exactly when the base is exact.
    const bool whole = power.isExact() && power.exactValue().get_den() == 1 && abs(power.exactValue()) <= 64;
    // Zero to a negative power is error 11, and that includes an inexact base that only counts as
    // zero.
    if (base.isZero() && power.sign() < 0) Raise(ErrorCode::DivisionByZero);
    if (whole) {
        const long n = power.exactValue().get_num().get_si();
        if (base.isExact()) {
            mpz_class num, den;
            mpz_pow_ui(num.get_mpz_t(), base.exactValue().get_num_mpz_t(), static_cast<unsigned long>(std::labs(n)));
            mpz_pow_ui(den.get_mpz_t(), base.exactValue().get_den_mpz_t(), static_cast<unsigned long>(std::labs(n)));
            // A negative n swaps numerator and denominator, and canonicalize moves the sign to the
            // numerator, so (-2)^-1 gives -1/2.
            mpq_class q = n >= 0 ? mpq_class(num, den) : mpq_class(den, num);
            q.canonicalize();
            return Real::Exact(std::move(q));
        }
        const double x = std::fabs(base.value());
        const double r = std::pow(base.value(), static_cast<double>(n));
        const double slope = std::labs(n) * std::pow(x, static_cast<double>(n - 1));
        return Real::Computed(r, Times(slope, base.bound()) + std::fabs(r));
    }
    if (base.sign() < 0 && !power.isWhole()) Raise(ErrorCode::InvalidArgument);
    const double x = std::fabs(base.value());
    const double r = std::pow(base.value(), power.value());
    const double y = std::fabs(power.value());
    // The relative spread is y |r| B / x; a zero base with any non-zero bound spreads without
    // limit.
    const double spread = x == 0.0 ? (base.bound() > 0 ? kInfinity : 0.0) : Times(y * std::fabs(r), base.bound()) / x;
    return Real::Computed(r, spread + std::fabs(r));
}

Real Sq(const Real& x) { return x * x; }

Real Sin(const Real& x)
{
    const double r = std::sin(x.value());
    return Real::Computed(r, Times(std::fabs(std::cos(x.value())), x.bound()) + std::fabs(r));
}

Real Cos(const Real& x)
{
    const double r = std::cos(x.value());
    return Real::Computed(r, Times(std::fabs(std::sin(x.value())), x.bound()) + std::fabs(r));
}

Real Tan(const Real& x)
{
    const double r = std::tan(x.value());
    const double c = std::cos(x.value());
    const double cBound = Times(std::fabs(std::sin(x.value())), x.bound()) + std::fabs(c);
    // Near the pole, where the cosine counts as zero, the tangent keeps its double with an
    // unbounded scale, so it counts as zero only when it is exactly 0.
    if (WithinZeroRule(c, cBound)) return Real::Computed(r, kInfinity);  // the pole: no bound
    return Real::Computed(r, Times(1 + r * r, x.bound()) + std::fabs(r));
}

Real Atan(const Real& x)
{
    const double r = std::atan(x.value());
    return Real::Computed(r, x.bound() / (1 + x.value() * x.value()) + std::fabs(r));
}

Real Abs(const Real& x)
{
    if (x.isExact()) return Real::Exact(abs(x.exactValue()));
    return Real::Computed(std::fabs(x.value()), x.bound());
}

Real Floor(const Real& x)
{
    if (x.isExact()) return Real::Exact(exact::Floor(x.exactValue()));
    const double r = std::floor(x.value());
    return Real::Computed(r, x.bound() + std::fabs(r));
}

Real RoundDecimals(const Real& x, int decimals)
{
    if (x.isExact()) return Real::Exact(exact::RoundDecimals(x.exactValue(), decimals));
    // An inexact value that counts as zero rounds to an exact 0.
    if (x.isZero()) return Real(0);
    const double r = RoundDecimals(x.value(), decimals);
    return Real::Computed(r, x.bound() + std::fabs(r));
}

// Pi is kept to 15 significant digits as an exact rational. kTwoPi and kFourPi are exactly twice
// and four times it, so sums of these angles stay exact.
const Real kPi = Real::Decimal("3.14159265358979");
const Real kTwoPi = Real::Decimal("6.28318530717958");
const Real kFourPi = Real::Decimal("12.56637061435916");

}  // namespace kolvanti
