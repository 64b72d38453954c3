#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "calculators/registry.h"

namespace kolvanti::function_tests {

inline const std::string kMissing = "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";
inline const std::string kTooLarge = "6  Lähtöarvo on liian suuri";

inline Message Error(const std::string& text) { return {kErrorTitle, MessageIcon::Critical, text}; }
inline Message Reply(const std::string& text) { return {"Vastaus", MessageIcon::None, text}; }

// One press of a calculate button: inputs in the page's field order, and either
// the texts written into the answer fields (in answer order) with the clipboard
// text, or the one message shown.
struct FunctionCase {
    std::string button;
    std::vector<std::string> inputs;
    std::vector<std::string> answers;
    std::string clipboard;
    Message message{}; // empty text: a success
    std::string decimalSign = ",";
};

inline std::ostream& operator<<(std::ostream& os, const FunctionCase& c)
{
    os << c.button << " [";
    for (const std::string& in : c.inputs)
        os << '"' << in << "\" ";
    return os << "]";
}

inline const Calculator& FunctionPage(const std::string& button)
{
    const Calculator* page = FindCalculator("frmFunktiot." + button);
    if (!page) throw std::runtime_error("no page " + button);
    return *page;
}

inline Outcome RunCase(const FunctionCase& c)
{
    const Calculator& page = FunctionPage(c.button);
    Inputs in;
    for (size_t i = 0; i < c.inputs.size() && i < page.inputs.size(); ++i)
        in.fields[page.inputs[i].name] = c.inputs[i];
    in.format = NumberFormat{c.decimalSign};
    return RunCalculator(page, in);
}

// A failure writes nothing and copies nothing; a success shows nothing.
inline void ExpectCase(const FunctionCase& c)
{
    const Outcome out = RunCase(c);
    if (!c.message.text.empty()) {
        EXPECT_TRUE(out.writes.empty());
        EXPECT_EQ(out.messages, std::vector<Message>{c.message});
        EXPECT_FALSE(out.clipboard.has_value());
        return;
    }
    const Calculator& page = FunctionPage(c.button);
    std::vector<FieldWrite> expected;
    for (size_t i = 0; i < c.answers.size(); ++i)
        expected.push_back({page.answers.at(i).name, c.answers[i]});
    EXPECT_EQ(out.writes, expected);
    EXPECT_TRUE(out.messages.empty()) << (out.messages.empty() ? "" : out.messages.front().text);
    EXPECT_EQ(out.clipboard, c.clipboard);
}

} // namespace kolvanti::function_tests

// Readable failure output; file-local so other test files may print their own way.
namespace kolvanti {
static inline void PrintTo(const FieldWrite& w, std::ostream* os) { *os << w.field << "=\"" << w.text << '"'; }
static inline void PrintTo(const Message& m, std::ostream* os) { *os << m.title << ": " << m.text; }
static inline void PrintTo(const LayoutChange& c, std::ostream* os)
{
    *os << c.control << (c.visible ? (*c.visible ? " shown" : " hidden") : "")
        << (c.caption ? " \"" + *c.caption + '"' : "");
}
} // namespace kolvanti
