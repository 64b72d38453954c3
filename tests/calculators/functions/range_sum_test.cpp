// The sum of a range: closed form for every step, and its input checks.
#include "function_runs.h"

namespace kolvanti::function_tests {
namespace {

class RangeSum : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(RangeSum, AnswersOrMessage) { ExpectCase(GetParam()); }

const std::string kSum = "cmdLaskeLuvutYhteen";

FunctionCase Sum(std::vector<std::string> inputs, const std::string& sum, std::string decimalSign = ",")
{
    return FunctionCase({.button = kSum,
                         .inputs = std::move(inputs),
                         .answers = {sum},
                         .clipboard = sum,
                         .decimalSign = std::move(decimalSign)});
}

FunctionCase Fails(std::vector<std::string> inputs, const std::string& text)
{
    return FunctionCase({.button = kSum, .inputs = std::move(inputs), .message = Error(text)});
}

const std::string kBadValues = "5 " + StandardErrorDescription(5);

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeSum,
    ::testing::Values(Sum({"0", "100", "1"}, "5050"), Sum({"1", "10", "2"}, "25"), Sum({"3", "3", "1"}, "3"),
                      Sum({"0,5", "3,5", "1"}, "8"), Sum({"0.5", "3.5", "1"}, "8", "."),
                      Sum({"0", "2,5", "1"}, "3"),     // whole steps only: 0 + 1 + 2
                      Sum({"0", "0,3", "0,1"}, "0,6"), // 3 steps, though 0,3 / 0,1 is a hair below 3 in doubles
                      Sum({"0", "1", "0,3"}, "1,8"),
                      Sum({"0", "44721359", "1"}, "999999997764120"), // exact, and at once
                      Sum({"0", "1E20", "1"}, "5E+39"), Fails({"5", "1", "1"}, kBadValues),
                      Fails({"-1", "5", "1"}, kBadValues), Fails({"0", "-5", "1"}, kBadValues),
                      Fails({"0", "5", "-1"}, kBadValues), Fails({"0", "5", "0"}, kBadValues),
                      Fails({"0", "5", "abc"}, kBadValues), // no step is no step
                      Fails({"x", "-5", "1"}, kMissing),    // every check runs before any decides
                      Fails({"0", "5", "1E400"}, kTooLarge), Fails({"0", "1E300", "1E-300"}, kTooLarge)));

} // namespace
} // namespace kolvanti::function_tests
