#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/calculator.h"
#include "calculators/registry.h"

namespace kolvanti::testing {

inline const std::string kMissing = "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";
inline const std::string kTooLarge = "6  Lähtöarvo on liian suuri";
inline const std::string kInvalid = "5 Lähtöarvot virheellisiä";
inline const std::string kCoincident = "Ainakin kaksi pisteistä yhtyy.\r\nAnna uudet koordinaatit.";
inline const std::string kCollinear = "Pisteet ovat samalla suoralla,\r\njoten ne eivät voi määrätä tasoa.";
inline const std::string kInside = "Piste sijaitsee ellipsin sisällä,\r\njoten sen kautta ei kulje tangentteja.";

// An answer field the run leaves alone.
inline const std::string kKept = "~";

// One press of a calculate button: inputs in the page's field order; the final
// text of every answer field (kKept for one not written); the error message, if
// any (title "Virhe!", stop icon); the clipboard text when it matters.
struct AnalyticCase {
    std::string button;
    std::vector<std::string> inputs;
    std::vector<std::string> answers;
    std::string message;
    std::optional<std::string> clipboard;
    int mode = 0;
    std::string decimalSign = ".";
    AngleUnit unit = AngleUnit::Degrees;
};

inline std::ostream& operator<<(std::ostream& os, const AnalyticCase& c)
{
    os << c.button << " mode " << c.mode << " [";
    for (const std::string& in : c.inputs)
        os << '"' << in << "\" ";
    return os << "]";
}

inline const Calculator& Page(const std::string& button)
{
    const Calculator* page = FindCalculator("frmAnalyyttinenGeometria." + button);
    if (!page) throw std::runtime_error("no page " + button);
    return *page;
}

inline Outcome Press(const std::string& button, const std::map<std::string, std::string, std::less<>>& fields,
                     int mode = 0, const std::string& decimalSign = ".", AngleUnit unit = AngleUnit::Degrees)
{
    Inputs in;
    in.fields = fields;
    in.mode = mode;
    in.format = NumberFormat{decimalSign};
    in.angleUnit = unit;
    return RunCalculator(Page(button), in);
}

inline Outcome RunCase(const AnalyticCase& c)
{
    const Calculator& page = Page(c.button);
    std::map<std::string, std::string, std::less<>> fields;
    for (size_t i = 0; i < c.inputs.size() && i < page.inputs.size(); ++i)
        fields[page.inputs[i].name] = c.inputs[i];
    return Press(c.button, fields, c.mode, c.decimalSign, c.unit);
}

// The text each field holds after the run's writes.
inline std::map<std::string, std::string> FinalTexts(const Outcome& o)
{
    std::map<std::string, std::string> texts;
    for (const FieldWrite& w : o.writes)
        texts[w.field] = w.text;
    return texts;
}

struct ControlState {
    std::optional<bool> visible;
    std::optional<std::string> caption;
};

// What each control shows after the run's layout changes (unset: untouched).
inline std::map<std::string, ControlState> FinalLayout(const Outcome& o)
{
    std::map<std::string, ControlState> state;
    for (const LayoutChange& c : o.layout) {
        if (c.visible) state[c.control].visible = c.visible;
        if (c.caption) state[c.control].caption = c.caption;
    }
    return state;
}

inline void ExpectCase(const AnalyticCase& c)
{
    const Outcome out = RunCase(c);
    const Calculator& page = Page(c.button);
    std::map<std::string, std::string> expected;
    for (size_t i = 0; i < c.answers.size(); ++i) {
        if (c.answers[i] != kKept) expected[page.answers.at(i).name] = c.answers[i];
    }
    EXPECT_EQ(FinalTexts(out), expected);
    if (c.message.empty()) {
        EXPECT_TRUE(out.messages.empty()) << out.messages.front().text;
        if (c.clipboard) {
            EXPECT_EQ(out.clipboard, c.clipboard);
        }
    } else {
        EXPECT_EQ(out.messages, (std::vector<Message>{{kErrorTitle, MessageIcon::Critical, c.message}}));
        EXPECT_FALSE(out.clipboard.has_value());
    }
}

} // namespace kolvanti::testing

namespace kolvanti {
static inline void PrintTo(const Message& m, std::ostream* os) { *os << m.title << ": " << m.text; }
} // namespace kolvanti
