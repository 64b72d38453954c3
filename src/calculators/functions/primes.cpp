#include "calculators/functions/primes.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace kolvanti::functions {

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128; // GCC and Clang have it on 64-bit targets

// Arithmetic modulo an odd n in Montgomery form (R = 2^64): a product costs two
// multiplications instead of a 128-bit division.
class Montgomery {
public:
    explicit Montgomery(u64 n) : n_(n)
    {
        inverse_ = n; // correct to 3 bits for odd n; each step doubles that
        for (int i = 0; i < 5; ++i)
            inverse_ *= 2 - n * inverse_;
        const u64 r = (0 - n) % n; // 2^64 mod n
        r2_ = static_cast<u64>(static_cast<u128>(r) * r % n);
    }

    u64 reduce(u128 t) const
    {
        const u64 m = static_cast<u64>(t) * inverse_;
        const u64 high = static_cast<u64>(t >> 64);
        const u64 mnHigh = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
        return high >= mnHigh ? high - mnHigh : high + n_ - mnHigh;
    }
    u64 mul(u64 a, u64 b) const { return reduce(static_cast<u128>(a) * b); }
    u64 to(u64 a) const { return mul(a % n_, r2_); }
    u64 add(u64 a, u64 b) const { return a >= n_ - b ? a - (n_ - b) : a + b; }

private:
    u64 n_;
    u64 inverse_;
    u64 r2_;
};

bool StrongProbablePrime(u64 n, u64 base, const Montgomery& m)
{
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    const u64 one = m.to(1);
    const u64 minusOne = m.to(n - 1);
    u64 x = one;
    for (u64 b = m.to(base), e = d; e; e >>= 1, b = m.mul(b, b)) {
        if (e & 1) x = m.mul(x, b);
    }
    if (x == one || x == minusOne) return true;
    for (int i = 1; i < s; ++i) {
        x = m.mul(x, x);
        if (x == minusOne) return true;
    }
    return false;
}

u64 Distance(u64 a, u64 b) { return a > b ? a - b : b - a; }

// A proper divisor of the odd composite n (or n when this constant fails).
u64 BrentRho(u64 n, u64 constant, const Montgomery& m)
{
    const u64 c = m.to(constant);
    auto next = [&](u64 v) { return m.add(m.mul(v, v), c); };
    constexpr u64 kBatch = 128; // differences multiplied together per gcd
    u64 y = m.to(2), x = y, saved = y, product = m.to(1), g = 1;
    for (u64 length = 1; g == 1; length *= 2) {
        x = y;
        for (u64 i = 0; i < length; ++i)
            y = next(y);
        for (u64 done = 0; done < length && g == 1; done += kBatch) {
            saved = y;
            for (u64 i = 0; i < std::min(kBatch, length - done); ++i) {
                y = next(y);
                product = m.mul(product, Distance(x, y));
            }
            g = std::gcd(product, n);
        }
    }
    if (g == n) {
        // The batch overshot: walk it again one step at a time.
        do {
            saved = next(saved);
            g = std::gcd(Distance(x, saved), n);
        } while (g == 1);
    }
    return g;
}

// Least prime factor of an odd n that has no factor below the trial bound.
u64 LeastFactorByRho(u64 n)
{
    if (IsPrime(n)) return n;
    const Montgomery m(n);
    u64 d = n;
    for (u64 c = 1; d == n; ++c)
        d = BrentRho(n, c, m);
    return std::min(LeastFactorByRho(d), LeastFactorByRho(n / d));
}

} // namespace

bool IsPrime(u64 n)
{
    if (n < 2) return false;
    static constexpr u64 kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (const u64 p : kBases) {
        if (n % p == 0) return n == p;
    }
    // These twelve bases decide every n below 3.3e24.
    const Montgomery m(n);
    return std::all_of(std::begin(kBases), std::end(kBases), [&](u64 base) { return StrongProbablePrime(n, base, m); });
}

u64 SmallestPrimeFactor(u64 n)
{
    if (n % 2 == 0) return 2;
    // The first odd divisor found is the least prime factor.
    constexpr u64 kTrialBound = 1024;
    for (u64 i = 3; i < kTrialBound; i += 2) {
        if (i * i > n) return n;
        if (n % i == 0) return i;
    }
    return LeastFactorByRho(n);
}

} // namespace kolvanti::functions
