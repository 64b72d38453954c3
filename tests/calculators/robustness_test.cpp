// Every calculator in the registry, fed hostile texts, must end in answers or a
// message: never a crash, an escaped exception, or nan/inf in a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "calculators/registry.h"

namespace kolvanti {
namespace {

const char* const kHostile[] = {
    "",      " ",      "-",      "1e",     "1,2,3",  "1E400",  "-1E400",  "1E-400",  "-0",    "0",
    "1E300", "-1E300", "1E-300", "1E15",   "1E-15",  "3",      "0,5",     "0.5",     "-2",    "360",
    "90",    "180",    "6,3",    "1,5E2",  "abc",    "18101984", " 7 ",    "99999999999999999999",
    "4",     "5",      "1",      "2",      "1e308",  "-1e-308", ".",       ",",
};

bool HasNanOrInf(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

TEST(Robustness, HostileInputsNeverCrashOrShowNanOrInf)
{
    ASSERT_FALSE(Registry().empty());
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> pick(0, std::size(kHostile) - 1);
    for (const CalculatorSpec& spec : Registry()) {
        const int modes = std::max<int>(1, static_cast<int>(spec.modes.size()));
        for (int round = 0; round < 400; ++round) {
            Inputs inputs;
            inputs.mode = round % modes;
            inputs.angleUnit = (round / modes) % 2 ? AngleUnit::Radians : AngleUnit::Degrees;
            inputs.format.decimalSign = (round / (2 * modes)) % 2 ? "," : ".";
            for (const FieldSpec& f : spec.inputs) inputs.fields[f.name] = kHostile[pick(random)];
            for (const FieldWrite& w : SwitchMode(spec, inputs.mode, inputs.fields, inputs.format).writes) {
                inputs.fields[w.field] = w.text;
            }

            Outcome o;
            ASSERT_NO_THROW(o = RunCalculator(spec, inputs)) << spec.id();
            EXPECT_TRUE(!o.writes.empty() || !o.messages.empty()) << spec.id() << " did nothing";
            for (const FieldWrite& w : o.writes) {
                EXPECT_FALSE(HasNanOrInf(w.text)) << spec.id() << ' ' << w.field << '=' << w.text;
                EXPECT_TRUE(spec.findField(w.field)) << spec.id() << " wrote unknown " << w.field;
            }
            if (o.clipboard) {
                EXPECT_FALSE(HasNanOrInf(*o.clipboard)) << spec.id();
            }
        }
    }
}

TEST(Registry, DescriptorsAreCompleteAndUnique)
{
    for (const CalculatorSpec& spec : Registry()) {
        SCOPED_TRACE(spec.id());
        const CategorySpec* category = FindCategory(spec.window);
        ASSERT_TRUE(category);
        ASSERT_LT(spec.tab, static_cast<int>(category->tabCaptions.size()));
        EXPECT_EQ(spec.tabCaption, category->tabCaptions[static_cast<size_t>(spec.tab)]);
        EXPECT_EQ(FindCalculator(spec.id()), &spec);
        EXPECT_TRUE(spec.compute);
        EXPECT_FALSE(spec.inputs.empty());
        EXPECT_FALSE(spec.buttonCaption.empty());
        EXPECT_EQ(spec.modes.empty(), spec.optionArray.empty());
    }
}

}  // namespace
}  // namespace kolvanti
