// The prime checker: its messages, and the exact factor search behind them.
#include <random>

#include "calculators/functions/primes.h"
#include "function_runs.h"

namespace kolvanti::function_tests {
namespace {

// One text typed into the prime checker's single field, and the one message its button must show.
struct PrimeCase {
    std::string typed;
    Message message;
};

// The typed text is printed in quotes, so a failing parameter is readable even when it is empty or
// only spaces.
std::ostream& operator<<(std::ostream& os, const PrimeCase& c) { return os << '"' << c.typed << '"'; }

class PrimeChecker : public ::testing::TestWithParam<PrimeCase> {};

TEST_P(PrimeChecker, AnswersInOneMessage)
{
    const PrimeCase& c = GetParam();
    // No answers are given, so ExpectCase takes its failure path: there must be no field writes,
    // exactly this message, and nothing on the clipboard.
    ExpectCase(FunctionCase({.button = "cmdAlkuluku", .inputs = {c.typed}, .answers = {}, .message = c.message}));
}

// This builds the reply for a composite number, quoting the text exactly as typed. For example,
// "15" gives divisor 3 and quotient 5.
Message Divisible(const std::string& typed, const std::string& divisor, const std::string& quotient)
{
    return Reply("Luku " + typed + " ei ole alkuluku, sillä se voidaan jakaa luvulla " + divisor +
                 ".\r\nTällöin osamääräksi tulee " + quotient + ".");
}

// A prime's reply shows the parsed number ("2,0" becomes 2), while a composite's reply repeats the
// typed text (" 9,0 " stays as typed). The cases near the 2E+15 limit have factors close to its
// square root of about 44721359.5. 1999998698608829 is 44721331 × 44721359, and 1999999950806881
// is 44721359². These make the search for the least divisor run almost to its end.
INSTANTIATE_TEST_SUITE_P(
    Messages, PrimeChecker,
    ::testing::Values(PrimeCase{"0", Reply("Luku 0 on liian pieni alkuluvuksi.")},
                      PrimeCase{"-5", Reply("Luku -5 on liian pieni alkuluvuksi.")},
                      PrimeCase{"", Reply("Anna ensin luku, joka tarkistetaan")},
                      PrimeCase{"2000000000000000",
                                Reply("Luku on liian iso ohjelman käsiteltäväksi.\r\nAnna luku, joka on alle 2E+15.")},
                      PrimeCase{"1", Reply("1 ei ole alkuluku.")}, PrimeCase{"2,0", Reply("Luku 2 on alkuluku.")},
                      PrimeCase{"131", Reply("Luku 131 on alkuluku.")},
                      PrimeCase{"1999999999999943", Reply("Luku 1999999999999943 on alkuluku.")},
                      PrimeCase{"9", Divisible("9", "3", "3")}, PrimeCase{"15", Divisible("15", "3", "5")},
                      PrimeCase{" 9,0 ", Divisible(" 9,0 ", "3", "3")}, // the text as typed
                      PrimeCase{"1999999999999998", Divisible("1999999999999998", "2", "999999999999999")},
                      PrimeCase{"1999999999999999", Divisible("1999999999999999", "109", "18348623853211")},
                      PrimeCase{"1999998698608829", Divisible("1999998698608829", "44721331", "44721359")},
                      PrimeCase{"1999999950806881", Divisible("1999999950806881", "44721359", "44721359")},
                      PrimeCase{"1106558897", Divisible("1106558897", "1031", "1073287")},
                      // A number with a fractional part is no prime, however small.
                      PrimeCase{"7,5", Reply("Luku 7,5 ei ole alkuluku, koska se ei ole kokonaisluku.")},
                      PrimeCase{"0,5", Reply("Luku 0,5 ei ole alkuluku, koska se ei ole kokonaisluku.")},
                      PrimeCase{"abc", Error(kMissing)}, PrimeCase{" ", Error(kMissing)},
                      PrimeCase{"1E400", Error(kTooLarge)}));

// Plain trial division: slow, obviously right.
std::uint64_t ReferenceFactor(std::uint64_t n)
{
    // Stopping at i² > n means any n with no smaller divisor is returned as its own least factor.
    // For example, 13 is tested with 2 and 3 only, because 4² = 16 is larger than 13.
    for (std::uint64_t i = 2; i * i <= n; ++i) {
        if (n % i == 0) return i;
    }
    return n;
}

TEST(SmallestPrimeFactor, AgreesWithTrialDivision)
{
    // Every n below 20000 is checked exhaustively. Then 200 values in [1e9, 1e10) are drawn from a
    // fixed seed, so any failure reproduces with the same n.
    for (std::uint64_t n = 2; n < 20000; ++n)
        ASSERT_EQ(functions::SmallestPrimeFactor(n), ReferenceFactor(n)) << n;
    std::mt19937_64 generator(12);
    for (int i = 0; i < 200; ++i) {
        const std::uint64_t n = 1'000'000'000 + generator() % 9'000'000'000;
        ASSERT_EQ(functions::SmallestPrimeFactor(n), ReferenceFactor(n)) << n;
    }
}

TEST(SmallestPrimeFactor, FindsTheLeastOfSeveralLargeFactors)
{
    using functions::SmallestPrimeFactor;
    // A product of four primes close to each other, and a prime square, check that the least
    // factor is returned rather than just any factor. 1000000016000000063 is 1000000007 ×
    // 1000000009.
    EXPECT_EQ(SmallestPrimeFactor(1031ull * 1033 * 1039 * 1049), 1031u);
    EXPECT_EQ(SmallestPrimeFactor(1062961), 1031u); // 1031²
    EXPECT_EQ(SmallestPrimeFactor(1000000016000000063ull), 1000000007u);
    EXPECT_EQ(SmallestPrimeFactor(18446744073709551557ull), 18446744073709551557ull); // largest 64-bit prime
}

TEST(IsPrime, RejectsStrongPseudoprimes)
{
    // Every number in this list is composite; for example, 2047 = 23 × 89. IsPrime must reject
    // each one.
    for (const std::uint64_t n : {2047ull, 1373653ull, 25326001ull, 3215031751ull, 2152302898747ull, 3474749660383ull,
                                  341550071728321ull, 3825123056546413051ull})
        EXPECT_FALSE(functions::IsPrime(n)) << n;
    // Small primes, including 37 and 41, must still be accepted, along with large primes up to the
    // 64-bit range.
    for (const std::uint64_t n : {2ull, 3ull, 37ull, 41ull, 999999999999989ull, 18446744073709551557ull})
        EXPECT_TRUE(functions::IsPrime(n)) << n;
    EXPECT_FALSE(functions::IsPrime(0));
    EXPECT_FALSE(functions::IsPrime(1));
}

} // namespace
} // namespace kolvanti::function_tests
