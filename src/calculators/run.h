#pragma once

// A calculation: what it reads, the context its compute function works in,
// and what the window must do afterwards.
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/description.h"
#include "calculators/scene.h"
#include "core/number_text.h"
#include "core/real.h"

namespace kolvanti {

// A number a calculation used, under its field's name or the name of the
// quantity ("D"): the worked solution and the figure are drawn from these.
struct UsedValue {
    std::string name;
    Real value;
    std::optional<Real> unrounded;  // an answer's value before rounding
};

// What the window must do, in this order.
struct Outcome {
    std::vector<FieldWrite> writes;
    std::vector<LayoutChange> layout;
    std::vector<Message> messages;
    std::optional<std::string> clipboard;  // the text handed to ClipboardText
    // The messages come before the writes and layout changes (a run that answers
    // with a message and then clears its answer area); otherwise after them.
    bool messagesFirst = false;
    // The run put its answer area back in its starting layout (also after an
    // error): no picture or solution of an earlier run stays beside it.
    bool reset = false;
    // Inputs as read, quantities noted and answers as written (rounded), in the
    // order the calculation formed them.
    std::vector<UsedValue> values;
    // The page's figure drawn from those values, when the run got that far.
    std::optional<Scene> figure;
    // The value last recorded under `name`, if any.
    const Real* value(std::string_view name) const;
};

// What a calculation reads.
struct Inputs {
    std::map<std::string, std::string, std::less<>> fields;  // missing fields are empty
    int mode = 0;
    AngleUnit angleUnit = AngleUnit::Degrees;
    // When set, asked for the unit the first time a calculation needs it (a
    // window reads its settings only then, so a run that fails earlier shows
    // only its own message); `angleUnit` is used otherwise.
    std::function<AngleUnit()> angleUnitSource;
    NumberFormat format;
};

// Ends a calculation quietly after its message has been recorded.
struct Stop {};

// The context a compute function works in: reads inputs, checks angles, records
// answers, messages and the clipboard text into the outcome.
class Run {
public:
    // `calculator`, when given, is held to its own field names (see CheckFieldNames).
    Run(const Inputs& inputs, Outcome& outcome, const Calculator* calculator = nullptr);

    int mode() const { return inputs_.mode; }
    AngleUnit angleUnit() const;
    const NumberFormat& format() const { return inputs_.format; }
    std::string_view text(std::string_view field) const;

    Real read(std::string_view field) const;  // strict; raises 13 or 6
    Real readLenient(std::string_view field) const;

    // Records a quantity the calculation formed on the way ("D", "p").
    void note(std::string_view name, const Real& value);

    // Ends with NonPositiveInputMessage when any value is <= 0.
    void requirePositive(std::initializer_list<Real> values);

    // Reads every field in the order given (so a bad text anywhere wins over a
    // non-positive value), then requires all of them to be > 0.
    template <typename... Names>
    std::array<Real, sizeof...(Names)> readPositive(Names... fields)
    {
        const std::array<Real, sizeof...(Names)> values{read(fields)...};  // braces: left to right
        for (const Real& v : values) {
            if (v <= 0) nonPositive();
        }
        return values;
    }

    Real angleToRadians(const Real& angle);  // rejected: its message, then Stop
    Real radiansToAngleUnit(const Real& radians) const;
    Real arcCos(const Real& x);              // rejected: error-5 message, then Stop
    Real arcSin(const Real& x);

    [[noreturn]] void fail(Message message);  // record the message and end
    [[noreturn]] void nonPositive() { fail(NonPositiveInputMessage()); }
    [[noreturn]] void impossibleBody() { fail(ImpossibleBodyMessage()); }
    void say(Message message);  // a message that does not end the run
    // What follows (writes, layout) is shown after the messages, as when a
    // message answers and the answer area is cleared behind it.
    void showMessagesFirst() { outcome_.messagesFirst = true; }
    void resetLayout() { outcome_.reset = true; }

    // Rounds (10 decimals unless told), writes the field, returns the rounded value.
    Real answer(std::string_view field, const Real& value, int decimals = 10);
    void write(std::string_view field, std::string text);
    void layout(LayoutChange change);
    std::string shown(const Real& value) const;  // display text

    void copy(std::string text);
    void copy(const Real& roundedValue);  // a bare number: its display text

private:
    void checkName(std::string_view field) const;
    Real arc(AngleResult (*function)(const Real&), const Real& x);

    const Inputs& inputs_;
    Outcome& outcome_;
    const Calculator* calculator_;
    mutable std::optional<AngleUnit> angleUnit_;
};

// While on, a compute function that reads or writes a field its description
// does not have ends in std::logic_error: a typo in a name would otherwise read
// as an empty field and give a plausible message. On in debug builds; the tests
// turn it on.
void CheckFieldNames(bool on);

// Runs the calculator; run-time errors become the window reporter's message.
Outcome RunCalculator(const Calculator& calculator, const Inputs& inputs);

// What selecting option element `mode` does: its captions and rows, and the
// placeholder put into or taken out of hidden fields. Computes nothing. Coming
// from mode `previous`, it also empties each answer whose caption it changes:
// the number there answered another question.
Outcome SwitchMode(const Calculator& calculator, int mode,
                   const std::map<std::string, std::string, std::less<>>& fields,
                   const NumberFormat& format, std::optional<int> previous = std::nullopt);

}  // namespace kolvanti
