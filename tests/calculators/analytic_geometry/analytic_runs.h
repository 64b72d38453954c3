#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "page_runs.h"

namespace kolvanti::analytic_tests {

using namespace kolvanti::testing;

inline const std::string kInside = "Piste sijaitsee ellipsin sisällä,\r\njoten sen kautta ei kulje tangentteja.";

// An answer field the run leaves alone.
inline const std::string kKept = "~";

inline constexpr char kWindow[] = "frmAnalyyttinenGeometria";

// One press of a calculate button: inputs in the page's field order; the final
// text of every answer field (kKept for one not written); the error message, if
// any (title "Virhe!", stop icon); the clipboard text when it matters.
struct AnalyticCase : PageCase {
    AnalyticCase(std::string button, std::vector<std::string> inputs, std::vector<std::string> answers,
                 const std::string& message, std::optional<std::string> clipboard = std::nullopt, int mode = 0,
                 std::string decimalSign = ".", AngleUnit unit = kDeg)
        : PageCase{kWindow, std::move(button), mode, unit, std::move(inputs), std::move(answers),
                   ErrorUnlessEmpty(message), std::move(clipboard), std::move(decimalSign)}
    {
    }
};

inline const Calculator& AnalyticCalculator(const std::string& button) { return CalculatorOf(kWindow, button); }

inline Outcome Press(const std::string& button, const Fields& fields)
{
    Inputs in;
    in.fields = fields;
    in.format = NumberFormat{"."};
    return RunCalculator(AnalyticCalculator(button), in);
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

// Answers may be written before a failure here, so the final texts are compared:
// the named answers hold their texts, the kept ones were never written.
inline void ExpectFinalTexts(const AnalyticCase& c)
{
    const Outcome out = RunCase(c);
    const Calculator& page = CalculatorOf(c);
    std::map<std::string, std::string> expected;
    for (size_t i = 0; i < c.answers.size(); ++i) {
        if (c.answers[i] != kKept) expected[page.answers.at(i).name] = c.answers[i];
    }
    EXPECT_EQ(FinalTexts(out), expected);
    if (c.message.text.empty()) {
        EXPECT_TRUE(out.messages.empty()) << out.messages.front().text;
        if (c.clipboard) {
            EXPECT_EQ(out.clipboard, c.clipboard);
        }
    } else {
        ExpectFailure(out, c.message);
    }
}

} // namespace kolvanti::analytic_tests
