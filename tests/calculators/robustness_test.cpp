// Every calculator in the registry, fed hostile texts, must end in answers or a
// message: never a crash, an escaped exception, or nan/inf in a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "calculators/run.h"
#include "calculators/registry.h"

namespace kolvanti {
namespace {

// Each field is drawn from these texts: empty and blank text, bare signs and separators, values
// too large or too small for a double, both zeros, angle limits such as 90, 180 and 360, both
// decimal signs, and text that is no number at all.
const char* const kHostile[] = {
    "",      " ",      "-",      "1e",     "1,2,3",  "1E400",  "-1E400",  "1E-400",  "-0",    "0",
    "1E300", "-1E300", "1E-300", "1E15",   "1E-15",  "3",      "0,5",     "0.5",     "-2",    "360",
    "90",    "180",    "6,3",    "1,5E2",  "abc",    "18101984", " 7 ",    "99999999999999999999",
    "4",     "5",      "1",      "2",      "1e308",  "-1e-308", ".",       ",",
};

// The copy is lowercased so "NaN", "INF" and "-Inf" are all caught. Any text containing "nan" or
// "inf" counts, even inside a longer word.
bool HasNanOrInf(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(Robustness, HostileInputsNeverCrashOrShowNanOrInf)
{
    ASSERT_FALSE(Registry().empty());
    // A fixed seed makes every run draw the same texts, so a failure can be repeated.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> pick(0, std::size(kHostile) - 1);
    for (const Calculator& calculator : Registry()) {
        // A page without modes runs in mode 0. The max with 1 also keeps the modulo below from
        // dividing by zero.
        const int modes = std::max<int>(1, static_cast<int>(calculator.modes.size()));
        for (int round = 0; round < 400; ++round) {
            Inputs inputs;
            // The round counts through mode, then unit, then decimal sign, like the digits of a
            // counter. With 2 modes, rounds 0 to 3 give modes 0,1,0,1 and units Deg,Deg,Rad,Rad,
            // all with "."; rounds 4 to 7 repeat this with ",".
            inputs.mode = round % modes;
            inputs.angleUnit = (round / modes) % 2 ? AngleUnit::Radians : AngleUnit::Degrees;
            inputs.format.decimalSign = (round / (2 * modes)) % 2 ? "," : ".";
            for (const FieldInfo& f : calculator.inputs) inputs.fields[f.name] = kHostile[pick(random)];
            // A mode switch's writes replace the random texts in the fields it writes.
            for (const FieldWrite& w : SwitchMode(calculator, inputs.mode, inputs.fields, inputs.format).writes) {
                inputs.fields[w.field] = w.text;
            }

            Outcome o;
            ASSERT_NO_THROW(o = RunCalculator(calculator, inputs)) << calculator.id();
            // A run that writes no answer and shows no message fails.
            EXPECT_TRUE(!o.writes.empty() || !o.messages.empty()) << calculator.id() << " did nothing";
            for (const FieldWrite& w : o.writes) {
                EXPECT_FALSE(HasNanOrInf(w.text)) << calculator.id() << ' ' << w.field << '=' << w.text;
                // A page may also empty a field of another page of its window.
                const auto window = CalculatorsOf(calculator.window);
                // Each written field must belong to some page of the same window, not necessarily
                // the page that ran.
                EXPECT_TRUE(std::any_of(window.begin(), window.end(),
                                        [&](const Calculator* c) { return c->findField(w.field); }))
                    << calculator.id() << " wrote unknown " << w.field;
            }
            if (o.clipboard) {
                EXPECT_FALSE(HasNanOrInf(*o.clipboard)) << calculator.id();
            }
        }
    }
}

}  // namespace
}  // namespace kolvanti
