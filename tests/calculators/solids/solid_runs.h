#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "calculators/registry.h"

namespace kolvanti::solid_tests {

inline const std::string kNonPositive = "Mikään lähtöarvoista ei voi olla <= 0";
inline const std::string kImpossible = "Kappaletta, jonka tiedot annoit, ei ole olemassa!";
inline const std::string kMissing = "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";
inline const std::string kTooLarge = "6  Lähtöarvo on liian suuri";

// One calculation of a solids page: inputs in the page's field order, and either
// the answer texts in answer order or the one message it must show.
struct SolidCase {
    std::string button;
    int mode;
    std::vector<std::string> inputs;
    std::vector<std::string> answers;  // empty when a message is expected
    std::string message;
    std::string decimalSign = ",";
};

inline std::ostream& operator<<(std::ostream& os, const SolidCase& c)
{
    os << c.button << " mode " << c.mode << " [";
    for (const std::string& in : c.inputs) os << '"' << in << "\" ";
    return os << "]";
}

inline const Calculator& SolidPage(const std::string& button)
{
    const Calculator* page = FindCalculator("frmAvaruus." + button);
    if (!page) throw std::runtime_error("no page " + button);
    return *page;
}

inline Outcome RunSolid(const SolidCase& c)
{
    const Calculator& page = SolidPage(c.button);
    Inputs in;
    for (size_t i = 0; i < c.inputs.size() && i < page.inputs.size(); ++i) in.fields[page.inputs[i].name] = c.inputs[i];
    in.mode = c.mode;
    in.format = NumberFormat{c.decimalSign};
    return RunCalculator(page, in);
}

// A success writes every answer of the mode and nothing else, shows nothing, and
// hands a single answer to the clipboard as it is shown; a failure writes and copies nothing.
inline void ExpectSolid(const SolidCase& c)
{
    const Outcome out = RunSolid(c);
    const Calculator& page = SolidPage(c.button);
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
    if (c.answers.size() == 1) {
        EXPECT_EQ(out.clipboard, c.answers.front());
    }
}

}  // namespace kolvanti::solid_tests

// Readable failure output; file-local so other test files may print their own way.
namespace kolvanti {
static inline void PrintTo(const FieldWrite& w, std::ostream* os) { *os << w.field << "=\"" << w.text << '"'; }
static inline void PrintTo(const Message& m, std::ostream* os) { *os << m.title << ": " << m.text; }
}  // namespace kolvanti
