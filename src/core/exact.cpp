#include "core/exact.h"

#include <mpfr.h>

#include <cmath>
#include <string>
#include <deque>

namespace kolvanti::exact {
namespace {

// 10^n; the powers every reading and display needs are made once.
const mpz_class& TenTo(unsigned long n)
{
    static std::deque<mpz_class> powers{mpz_class(1)};  // references stay valid as it grows
    if (n < 700) {
        while (powers.size() <= n) powers.push_back(powers.back() * 10);
        return powers[n];
    }
    thread_local mpz_class large;
    mpz_ui_pow_ui(large.get_mpz_t(), 10, n);
    return large;
}

// An estimate of floor(log10 |q|), off by at most one or two.
long EstimatedExponent(const mpq_class& q)
{
    const double d = ToDouble(q);
    if (d != 0.0 && std::isfinite(d)) return static_cast<long>(std::floor(std::log10(std::fabs(d))));
    const long bits = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
                      static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
    return static_cast<long>(std::floor(static_cast<double>(bits) * 0.30102999566398120));
}

// |q| >= 10^e.
bool AtLeastTenTo(const mpq_class& q, long e)
{
    if (e >= 0) {
        const mpz_class scaled = q.get_den() * TenTo(static_cast<unsigned long>(e));
        return mpz_cmpabs(q.get_num_mpz_t(), scaled.get_mpz_t()) >= 0;
    }
    const mpz_class scaled = q.get_num() * TenTo(static_cast<unsigned long>(-e));
    return mpz_cmpabs(scaled.get_mpz_t(), q.get_den_mpz_t()) >= 0;
}

// |q| scaled by 10^shift and rounded to a whole number, halves away from zero.
mpz_class ScaledRounded(const mpq_class& q, long shift)
{
    mpz_class num = abs(q.get_num());
    mpz_class den = q.get_den();
    if (shift >= 0) {
        num *= TenTo(static_cast<unsigned long>(shift));
    } else {
        den *= TenTo(static_cast<unsigned long>(-shift));
    }
    // floor((2 num + den) / (2 den))
    num *= 2;
    num += den;
    den *= 2;
    mpz_class result;
    mpz_fdiv_q(result.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    return result;
}

}  // namespace

double ToDouble(const mpq_class& q)
{
    // Both parts exact in a double: one correctly rounded division.
    if (mpz_sizeinbase(q.get_num_mpz_t(), 2) <= 53 && mpz_sizeinbase(q.get_den_mpz_t(), 2) <= 53)
        return mpz_get_d(q.get_num_mpz_t()) / mpz_get_d(q.get_den_mpz_t());

    // A double's exponent range, so that subnormals and overflow round as a double does.
    const mpfr_exp_t oldMin = mpfr_get_emin();
    const mpfr_exp_t oldMax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t f;
    mpfr_init2(f, 53);
    int ternary = mpfr_set_q(f, q.get_mpq_t(), MPFR_RNDN);
    ternary = mpfr_subnormalize(f, ternary, MPFR_RNDN);
    const double d = mpfr_get_d(f, MPFR_RNDN);
    mpfr_clear(f);
    mpfr_set_emin(oldMin);
    mpfr_set_emax(oldMax);
    return d;
}

mpq_class FromDouble(double d)
{
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), d);
    return q;
}

bool BelowNormalRange(const mpq_class& q)
{
    const long bits = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
                      static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
    if (bits + 1 <= -1022) return true;
    if (bits - 1 >= -1022) return false;
    mpz_class scaled = abs(q.get_num());
    mpz_mul_2exp(scaled.get_mpz_t(), scaled.get_mpz_t(), 1022);
    return scaled < q.get_den();
}

Digits Significant(const mpq_class& q, int count)
{
    // The power of ten of the first digit, exactly: 10^e <= |q| < 10^(e+1).
    long e = EstimatedExponent(q);
    while (!AtLeastTenTo(q, e)) --e;
    while (AtLeastTenTo(q, e + 1)) ++e;
    mpz_class n = ScaledRounded(q, count - 1 - e);
    if (n == TenTo(static_cast<unsigned long>(count))) {  // 9,99..95 rounds up to 10
        n = TenTo(static_cast<unsigned long>(count - 1));
        ++e;
    }
    return {sgn(q) < 0, n.get_str(), static_cast<int>(e)};
}

mpq_class RoundDecimals(const mpq_class& q, int decimals)
{
    if (sgn(q) == 0) return q;
    const Digits d = Significant(q, 15);
    const long lastDigit = d.exponent - 14;  // power of ten of the 15th digit
    const mpz_class n(d.digits);
    mpq_class result;
    if (lastDigit >= -decimals) {
        result = mpq_class(n) * PowerOfTen(lastDigit);
    } else {
        const mpq_class whole(n);
        result = mpq_class(ScaledRounded(whole, decimals + lastDigit), TenTo(static_cast<unsigned long>(decimals)));
        result.canonicalize();
    }
    return d.negative ? mpq_class(-result) : result;
}

mpq_class Floor(const mpq_class& q)
{
    mpz_class f;
    mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return mpq_class(f);
}

mpq_class PowerOfTen(long n)
{
    if (n >= 0) return mpq_class(TenTo(static_cast<unsigned long>(n)));
    mpq_class q(mpz_class(1), TenTo(static_cast<unsigned long>(-n)));
    return q;
}

mpq_class FromDecimal(std::string_view digits, long scale, bool negative)
{
    mpz_class n;
    if (!digits.empty()) n.set_str(std::string(digits), 10);
    if (negative) n = -n;
    mpq_class q(n);
    if (scale != 0) q *= PowerOfTen(scale);
    return q;
}

}  // namespace kolvanti::exact
