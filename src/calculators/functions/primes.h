#pragma once

#include <cstdint>

namespace kolvanti::functions {

// Exact for every 64-bit n; no floating point involved.
bool IsPrime(std::uint64_t n);

// The smallest prime dividing n (n itself when n is prime); n >= 2.
// Trial division by small odd numbers, then Pollard-Brent rho on what is left,
// so even a product of two primes near 2^26 takes microseconds.
std::uint64_t SmallestPrimeFactor(std::uint64_t n);

} // namespace kolvanti::functions
