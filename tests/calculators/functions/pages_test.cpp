// The functions window's pages as data.
#include <algorithm>
#include <set>

#include "calculators/functions/functions.h"
#include "function_runs.h"

namespace kolvanti::function_tests {
namespace {

// The pages must stand on the window strip in tab order before their contents are checked, and the
// assertion stops the test there if they do not. Each page needs at least one formula and exactly
// one explanation. Across all pages, the formula frames and the explanation frames used must each
// be exactly 0 to 4. Because the comparison is of sets, two pages may share a frame, and the
// frames need not follow the page order.
TEST(FunctionPages, MatchTheWindowStrip)
{
    const std::vector<Calculator> pages = FunctionCalculators();
    ASSERT_NO_FATAL_FAILURE(ExpectPagesMatchTheStrip(pages, kWindow));
    std::set<int> formulaFrames, explanationFrames;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Calculator& p = pages[i];
        SCOPED_TRACE(p.button);
        EXPECT_TRUE(p.optionArray.empty()); // this window has no option frames
        EXPECT_FALSE(p.formulas.empty());
        EXPECT_EQ(p.explanations.size(), 1u);
        formulaFrames.insert(p.formulaFrame);
        explanationFrames.insert(p.explanationFrame);
    }
    EXPECT_EQ(formulaFrames, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(explanationFrames, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(FunctionPages, PrimeTableListsOneAndThePrimesUpTo131)
{
    const Calculator& page = FunctionCalculator("cmdAlkuluku");
    ASSERT_EQ(page.headings.size(), 2u);
    std::vector<int> numbers;
    for (const HeadingInfo& label : page.headings) {
        // A value of -1 means no digit has been read since the last number ended. The first digit
        // therefore starts a fresh number at 0 instead of adding to an old one.
        int value = -1;
        // The appended newline ends a number that stands last in a caption. A number also ends at
        // a space, or at any byte of 0x80 or above, so a number followed directly by a multibyte
        // UTF-8 character is still counted.
        for (const char ch : label.caption + "\n") {
            if (ch >= '0' && ch <= '9') {
                value = (value < 0 ? 0 : value * 10) + (ch - '0');
            } else if (value >= 0 && (ch == '\n' || ch == ' ' || static_cast<unsigned char>(ch) >= 0x80)) {
                numbers.push_back(value);
                value = -1;
            }
        }
    }
    // Sorting makes the check independent of which heading or line lists each number. Duplicates
    // are kept, so a number listed twice fails the comparison.
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expected{1};
    // The expected list starts with 1, because the table lists it, and then adds each n from 2 to
    // 131 that has no divisor d with d² ≤ n. For 131, d runs up to 11, since 12² = 144 is larger
    // than 131.
    for (int n = 2; n <= 131; ++n) {
        bool prime = true;
        for (int d = 2; d * d <= n; ++d)
            prime = prime && n % d != 0;
        if (prime) expected.push_back(n);
    }
    EXPECT_EQ(numbers, expected);
}

} // namespace
} // namespace kolvanti::function_tests
