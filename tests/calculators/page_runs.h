#pragma once

// Shared by the calculator tests of every window: the standard message texts,
// one press of a calculate button as a case, running it, and the checks most
// pages share. Each subject's header adds its own case shape and extras.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculators/run.h"
#include "calculators/registry.h"

namespace kolvanti::testing {

inline const std::string kNonPositive = "Mikään lähtöarvoista ei voi olla <= 0";
inline const std::string kImpossible = "Kappaletta, jonka tiedot annoit, ei ole olemassa!";
inline const std::string kMissing = "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";
inline const std::string kTooLarge = "6  Lähtöarvo on liian suuri";
inline const std::string kInvalid = "5 Lähtöarvot virheellisiä";
inline const std::string kDegreeRange = "Kulman oltava 0° ... 360°";
inline const std::string kRadianRange = "Kulman oltava 0 ... 2 pii";
inline const std::string kFewSides = "Monikulmiolla on vähintään 3 sivua.";
inline const std::string kNotWhole = "Kulmien lukumäärän tulee olla kokonaisluku.";
inline const std::string kCoincident = "Ainakin kaksi pisteistä yhtyy.\r\nAnna uudet koordinaatit.";
inline const std::string kCollinear = "Pisteet ovat samalla suoralla,\r\njoten ne eivät voi määrätä tasoa.";

inline constexpr AngleUnit kDeg = AngleUnit::Degrees;
inline constexpr AngleUnit kRad = AngleUnit::Radians;

using Fields = std::map<std::string, std::string, std::less<>>;

inline Message Error(const std::string& text) { return {kErrorTitle, MessageIcon::Critical, text}; }
inline Message Reply(const std::string& text) { return {"Vastaus", MessageIcon::None, text}; }

// The error a case expects: none for an empty text.
inline Message ErrorUnlessEmpty(const std::string& text) { return text.empty() ? Message{} : Error(text); }

// What a success must hand to the clipboard; the windows' tests check it differently.
enum class Copied {
    SingleAnswerAsShown,  // a single answer as it is written; several are not checked
    SomeText,             // some text, whatever it is
    CaseText,             // exactly the case's clipboard text
};

// One press of a calculate button. A subject's case type fills it from the
// shape its tables are written in.
struct PageCase {
    std::string window;  // "frmKolmiot"
    std::string button;  // "cmdPythagoraanLause"
    int mode = 0;
    AngleUnit unit = kDeg;
    std::vector<std::string> inputs;   // in the page's field order, or the order `fields` names
    std::vector<std::string> answers;  // the answer fields' texts in order; empty when a message is expected
    Message message{};                 // empty text: a success
    std::optional<std::string> clipboard;
    std::string decimalSign = ".";
    std::vector<std::string> fields;  // where the inputs go, when not in the page's order
    Copied copied = Copied::SingleAnswerAsShown;
};

// The case type of windows whose tables list button, mode, angle unit, inputs,
// answers, the error text and the decimal sign.
template <const char* Window, Copied Copy = Copied::SingleAnswerAsShown>
struct UnitCase : PageCase {
    UnitCase(std::string button, int mode, AngleUnit unit, std::vector<std::string> inputs,
             std::vector<std::string> answers, const std::string& message, std::string decimalSign = ".")
        : PageCase{Window, std::move(button), mode, unit, std::move(inputs), std::move(answers),
                   ErrorUnlessEmpty(message), std::nullopt, std::move(decimalSign)}
    {
        copied = Copy;
    }
};

inline std::ostream& operator<<(std::ostream& os, const PageCase& c)
{
    os << c.button << " mode " << c.mode << (c.unit == kDeg ? " deg" : " rad") << " [";
    for (const std::string& in : c.inputs) os << '"' << in << "\" ";
    return os << "]";
}

inline const Calculator& CalculatorOf(const std::string& window, const std::string& button)
{
    const Calculator* page = FindCalculator(window + "." + button);
    if (!page) throw std::runtime_error("no page " + window + "." + button);
    return *page;
}

inline const Calculator& CalculatorOf(const PageCase& c) { return CalculatorOf(c.window, c.button); }

inline Outcome RunCase(const PageCase& c)
{
    const Calculator& page = CalculatorOf(c);
    Inputs in;
    for (size_t i = 0; i < c.inputs.size(); ++i)
        in.fields[c.fields.empty() ? page.inputs.at(i).name : c.fields.at(i)] = c.inputs[i];
    in.mode = c.mode;
    in.angleUnit = c.unit;
    in.format = NumberFormat{c.decimalSign};
    return RunCalculator(page, in);
}

// The one message of a failed press; nothing goes to the clipboard.
inline void ExpectFailure(const Outcome& out, const Message& message)
{
    EXPECT_EQ(out.messages, std::vector<Message>{message});
    EXPECT_FALSE(out.clipboard.has_value());
}

// A success writes every answer in order and nothing else, shows nothing and
// copies as the case's type says; a failure writes nothing and shows exactly its message.
inline void ExpectCase(const PageCase& c)
{
    const Outcome out = RunCase(c);
    if (!c.message.text.empty()) {
        EXPECT_TRUE(out.writes.empty());
        ExpectFailure(out, c.message);
        return;
    }
    const Calculator& page = CalculatorOf(c);
    std::vector<FieldWrite> expected;
    for (size_t i = 0; i < c.answers.size(); ++i) expected.push_back({page.answers.at(i).name, c.answers[i]});
    EXPECT_EQ(out.writes, expected);
    EXPECT_TRUE(out.messages.empty()) << (out.messages.empty() ? "" : out.messages.front().text);
    switch (c.copied) {
    case Copied::SingleAnswerAsShown:
        if (c.answers.size() == 1) {
            EXPECT_EQ(out.clipboard, c.answers.front());
        }
        break;
    case Copied::SomeText:
        EXPECT_TRUE(out.clipboard.has_value());
        break;
    case Copied::CaseText:
        EXPECT_EQ(out.clipboard, c.clipboard);
        break;
    }
}

// The first caption or visibility a layout gives a control.
inline std::optional<std::string> CaptionIn(const std::vector<LayoutChange>& layout, const std::string& control)
{
    for (const LayoutChange& c : layout) {
        if (c.control == control && c.caption) return c.caption;
    }
    return std::nullopt;
}

inline std::optional<bool> VisibilityIn(const std::vector<LayoutChange>& layout, const std::string& control)
{
    for (const LayoutChange& c : layout) {
        if (c.control == control && c.visible) return c.visible;
    }
    return std::nullopt;
}

// A window's pages stand on its top strip in tab order, under the strip's captions.
inline void ExpectPagesMatchTheStrip(const std::vector<Calculator>& pages, const std::string& window)
{
    const Category* category = FindCategory(window);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(pages.size(), category->tabCaptions.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].button);
        EXPECT_EQ(pages[i].tab, static_cast<int>(i));
        EXPECT_EQ(pages[i].tabCaption, category->tabCaptions[i]);
    }
}

// Every control a mode touches exists on its page, and mode 0 restores the
// captions and rows the page opens with.
inline void ExpectModesNameRealControlsAndModeZeroRestoresTheStart(const std::vector<Calculator>& pages)
{
    for (const Calculator& p : pages) {
        SCOPED_TRACE(p.button);
        std::map<std::string, std::string> opening{{p.button, p.buttonCaption}};
        std::set<std::string> fieldNames;
        for (const auto* list : {&p.inputs, &p.answers}) {
            for (const FieldInfo& f : *list) {
                opening[f.label] = f.caption;
                fieldNames.insert(f.name);
            }
        }
        for (const ModeInfo& m : p.modes) {
            for (const LayoutChange& c : m.layout)
                EXPECT_TRUE(opening.count(c.control) || fieldNames.count(c.control)) << c.control;
        }
        if (p.modes.empty()) continue;
        for (const LayoutChange& c : p.modes[0].layout) {
            if (c.caption) {
                EXPECT_EQ(*c.caption, opening[c.control]) << c.control;
            }
            if (c.visible) {
                EXPECT_TRUE(*c.visible) << c.control;
            }
        }
    }
}

} // namespace kolvanti::testing

// Readable failure output.
namespace kolvanti {
inline void PrintTo(const FieldWrite& w, std::ostream* os) { *os << w.field << "=\"" << w.text << '"'; }
inline void PrintTo(const Message& m, std::ostream* os) { *os << m.title << ": " << m.text; }
inline void PrintTo(const LayoutChange& c, std::ostream* os)
{
    *os << c.control << (c.visible ? (*c.visible ? " shown" : " hidden") : "")
        << (c.caption ? " \"" + *c.caption + '"' : "");
}
} // namespace kolvanti
