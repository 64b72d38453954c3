#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "calculators/registry.h"

namespace kolvanti::circle_testing {

inline const std::string kNonPositive = "Mikään lähtöarvoista ei voi olla <= 0";
inline const std::string kMissing = "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";
inline const std::string kTooLarge = "6  Lähtöarvo on liian suuri";
inline const std::string kInvalid = "5 Lähtöarvot virheellisiä";
inline const std::string kDivision = "11 Lähtöarvot virheellisiä";  // this window words 11 as invalid input
inline const std::string kDegreeRange = "Kulman oltava 0° ... 360°";
inline const std::string kRadianRange = "Kulman oltava 0 ... 2 pii";
inline const std::string kFewSides = "Monikulmiolla on vähintään 3 sivua.";
inline const std::string kNotWhole = "Kulmien lukumäärän tulee olla kokonaisluku.";

inline constexpr AngleUnit kDeg = AngleUnit::Degrees;
inline constexpr AngleUnit kRad = AngleUnit::Radians;

// One calculation of a circles page: inputs in the page's field order, and
// either the answer texts in answer order or the one message it must show.
struct CircleCase {
    std::string button;
    int mode;
    AngleUnit unit;
    std::vector<std::string> inputs;
    std::vector<std::string> answers;  // empty when a message is expected
    std::string message;
    std::string decimalSign = ".";
};

inline std::ostream& operator<<(std::ostream& os, const CircleCase& c)
{
    os << c.button << " mode " << c.mode << (c.unit == kDeg ? " deg" : " rad") << " [";
    for (const std::string& in : c.inputs) os << '"' << in << "\" ";
    return os << "]";
}

inline const Calculator& CirclePage(const std::string& button)
{
    const Calculator* page = FindCalculator("frmYmpyrat." + button);
    if (!page) throw std::runtime_error("no page " + button);
    return *page;
}

inline Outcome RunCase(const CircleCase& c)
{
    const Calculator& page = CirclePage(c.button);
    Inputs in;
    for (size_t i = 0; i < c.inputs.size() && i < page.inputs.size(); ++i) in.fields[page.inputs[i].name] = c.inputs[i];
    in.mode = c.mode;
    in.angleUnit = c.unit;
    in.format = NumberFormat{c.decimalSign};
    return RunCalculator(page, in);
}

// A success writes every answer in order and shows nothing; a failure writes
// nothing, copies nothing and shows exactly its message.
inline void ExpectCase(const CircleCase& c)
{
    const Outcome out = RunCase(c);
    const Calculator& page = CirclePage(c.button);
    if (!c.message.empty()) {
        EXPECT_TRUE(out.writes.empty());
        EXPECT_EQ(out.messages, (std::vector<Message>{{kErrorTitle, MessageIcon::Critical, c.message}}));
        EXPECT_FALSE(out.clipboard.has_value());
        return;
    }
    std::vector<FieldWrite> expected;
    for (size_t i = 0; i < c.answers.size(); ++i) expected.push_back({page.answers.at(i).name, c.answers[i]});
    EXPECT_EQ(out.writes, expected);
    EXPECT_TRUE(out.messages.empty()) << (out.messages.empty() ? "" : out.messages.front().text);
    EXPECT_TRUE(out.clipboard.has_value());
}

}  // namespace kolvanti::circle_testing

namespace kolvanti {
static inline void PrintTo(const FieldWrite& w, std::ostream* os) { *os << w.field << "=\"" << w.text << '"'; }
static inline void PrintTo(const Message& m, std::ostream* os) { *os << m.title << ": " << m.text; }
}  // namespace kolvanti
