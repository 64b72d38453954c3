// Every page lists the messages it can give: each declared message comes from
// its witness input, and nothing a page says over a sweep of inputs is missing
// from its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "calculators/declared_messages.h"
#include "calculators/page_facts.h"
#include "calculators/registry.h"

namespace kolvanti {
namespace {

// Texts a user may type: empty and unreadable ones, zero and negatives, small
// whole numbers and decimals, angles about the ranges, huge numbers. Numbers so
// small that their products vanish are left out: what they give depends on the
// range of the number type, not on the page.
const char* const kTexts[] = {"",     "x",    "0",    "-1",    "1",     "2",     "3",     "4",
                              "5",    "7",    "10",   "30",    "90",    "120",   "180",   "200",
                              "360",  "400",  "0,5",  "1,5",   "-2,5",  "6,3",   "1E300", "1E400",
                              "2E15", "1000000007", "91", "-7"};
// Few texts, so that points, coefficients and sides often coincide.
const char* const kFewTexts[] = {"0", "1", "2", "-1", "3"};

// Renders one input set as its mode, its unit and each field="text", for failure output.
std::string Describe(const Inputs& in)
{
    std::ostringstream s;
    s << "mode " << in.mode << (in.angleUnit == AngleUnit::Degrees ? " deg" : " rad");
    for (const auto& [field, text] : in.fields) s << ' ' << field << "=\"" << text << '"';
    return s.str();
}

// True when any message the page declares, worded for this page, matches the shown one.
bool Declared(const Calculator& page, const Message& shown)
{
    return std::any_of(page.messages.begin(), page.messages.end(),
                       [&](const DeclaredMessage& d) { return Matches(Worded(page, d), shown); });
}

// A brace placeholder matches one or more characters with no line break, and the rest must match
// exactly. A message with another title and no icon never matches an error, even with equal text.
TEST(DeclaredMessages, PlaceholdersStandForAnyTextOnOneLine)
{
    const Message declared = ErrorMessage("Luku {N} on jaollinen luvulla {P}.");
    struct Case {
        std::string shown;
        bool matches;
    };
    for (const Case& c : std::vector<Case>{{"Luku 91 on jaollinen luvulla 7.", true},
                                           {"Luku  -2,5  on jaollinen luvulla 1E3.", true},
                                           {"Luku  on jaollinen luvulla 7.", false},
                                           {"Luku 9\r\n1 on jaollinen luvulla 7.", false},
                                           {"Luku 91 on jaollinen luvulla 7", false}}) {
        EXPECT_EQ(Matches(declared, ErrorMessage(c.shown)), c.matches) << c.shown;
    }
    EXPECT_FALSE(Matches(declared, Message{"Vastaus", MessageIcon::None, "Luku 91 on jaollinen luvulla 7."}));
    EXPECT_TRUE(Matches(ErrorMessage("Kulman oltava 0 ... 2 pii"), ErrorMessage("Kulman oltava 0 ... 2 pii")));
}

// Each witness may set only fields the page has as inputs, and running it must give the declared
// message among its messages; every page must declare at least one message.
TEST(DeclaredMessages, EachWitnessGivesItsMessage)
{
    for (const Calculator& page : Registry()) {
        EXPECT_FALSE(page.messages.empty()) << page.id();
        for (const DeclaredMessage& declared : page.messages) {
            const Message expected = Worded(page, declared);
            SCOPED_TRACE(page.id() + ": " + expected.text);
            for (const auto& [field, text] : declared.witness.fields) {
                EXPECT_TRUE(std::any_of(page.inputs.begin(), page.inputs.end(),
                                        [&](const FieldInfo& f) { return f.name == field; }))
                    << field;
            }
            const Inputs in = WitnessInputs(page, declared.witness);
            const Outcome out = RunCalculator(page, in);
            EXPECT_TRUE(std::any_of(out.messages.begin(), out.messages.end(),
                                    [&](const Message& m) { return Matches(expected, m); }))
                << Describe(in) << " gave " << (out.messages.empty() ? "no message" : out.messages.front().text);
        }
    }
}

TEST(DeclaredMessages, EveryMessageOverASweepIsDeclared)
{
    // A fixed seed makes the random rounds the same on every run, so a failure can be reproduced.
    std::mt19937 random(18101984);
    for (const Calculator& page : Registry()) {
        // Keyed by title and text; emplace keeps the first input, so each undeclared message is
        // reported once.
        std::map<std::string, std::string> undeclared;  // message text: an input that gave it
        auto press = [&](Inputs in) {
            SelectMode(page, in);
            for (const Message& m : RunCalculator(page, in).messages) {
                if (!Declared(page, m)) undeclared.emplace(m.title + ": " + m.text, Describe(in));
            }
        };
        // A page without modes still gets one pass as mode 0.
        const int modes = std::max<int>(1, static_cast<int>(page.modes.size()));
        for (int mode = 0; mode < modes; ++mode) {
            for (const AngleUnit unit : {AngleUnit::Degrees, AngleUnit::Radians}) {
                Inputs base;
                base.mode = mode;
                base.angleUnit = unit;
                base.format = NumberFormat{","};
                // For each text: every field gets it at once, then each field gets it alone while
                // the others hold 1 or 3.
                for (const char* text : kTexts) {
                    Inputs all = base;
                    for (const FieldInfo& f : page.inputs) all.fields[f.name] = text;
                    press(all);
                    // One field odd, the others ordinary.
                    for (const FieldInfo& odd : page.inputs) {
                        for (const char* ordinary : {"1", "3"}) {
                            Inputs one = base;
                            for (const FieldInfo& f : page.inputs) one.fields[f.name] = ordinary;
                            one.fields[odd.name] = text;
                            press(one);
                        }
                    }
                }
                // Odd rounds draw from the full list, even rounds from the few texts, where equal
                // values in several fields are likely.
                for (int round = 0; round < 300; ++round) {
                    Inputs any = base;
                    for (const FieldInfo& f : page.inputs) {
                        any.fields[f.name] = round % 2 ? kTexts[random() % std::size(kTexts)]
                                                       : kFewTexts[random() % std::size(kFewTexts)];
                    }
                    press(any);
                }
            }
        }
        for (const auto& [message, input] : undeclared) ADD_FAILURE() << page.id() << " said " << message << "\n  for " << input;
    }
}

// Counts the declared messages that begin with the angle range wording: a page that takes angles
// needs exactly two, one per unit, and any other page none.
TEST(DeclaredMessages, PagesTakingAnglesDeclareTheRangeOfBothUnits)
{
    for (const Calculator& page : Registry()) {
        int ranges = 0;
        for (const DeclaredMessage& d : page.messages) ranges += d.message.text.rfind("Kulman oltava", 0) == 0;
        EXPECT_EQ(ranges, TakesAngles(page) ? 2 : 0) << page.id();
    }
}

}  // namespace
}  // namespace kolvanti
