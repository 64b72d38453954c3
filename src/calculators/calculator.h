#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/real.h"

namespace kolvanti {

// A text field with its caption label. Captions carry "&" mnemonics.
struct FieldInfo {
    std::string name;     // "txtPythagoraanLauseYlin"; array elements as "txtTaso(3)"
    std::string label;    // "lblPythagoraanLauseYlin"
    std::string caption;  // caption in mode 0
    // Place in the page's cell grid, for fields set out several to a row
    // (coordinates, coefficients, equations). A cell is a caption and its
    // field. Row -1 stacks the fields one to a row in the usual column.
    int row = -1;
    int column = 0;
};

// A label of its own in a cell grid: a heading over a row or a group of fields.
struct HeadingInfo {
    std::string name;  // "lblSuora(0)"
    std::string caption;
    int row = 0;
    int column = 0;
    int span = 1;          // cells it covers
    bool answers = false;  // in the answers' grid rather than the inputs'
};

// A change of one control's caption and/or visibility.
struct LayoutChange {
    std::string control;
    std::optional<bool> visible;
    std::optional<std::string> caption;
    friend bool operator==(const LayoutChange&, const LayoutChange&) = default;
};

struct FieldWrite {
    std::string field;
    std::string text;
    friend bool operator==(const FieldWrite&, const FieldWrite&) = default;
};

// One element of a page's option array. `layout` is the full state the mode
// needs, so selecting it restores its captions and rows whatever came before.
struct ModeInfo {
    std::string caption;                         // option button caption
    std::vector<LayoutChange> layout;
    std::vector<std::string> placeholderFields;  // hidden in this mode; see kPlaceholder
    std::vector<std::string> clearedFields;      // emptied whenever this mode is chosen
    std::vector<std::string> angles;             // fields that hold an angle in the user's unit
};

// Put into a field that a mode hides while it is empty, so the positivity test
// over all fields passes; removed again when the field is shown.
inline constexpr const char* kPlaceholder = "18101984";

// Names of the formula and figure views of every page.
inline constexpr const char* kFormulaView = "lblKaava";
inline constexpr const char* kFigureView = "picKuvio";

// What the window must do, in this order.
struct Outcome {
    std::vector<FieldWrite> writes;
    std::vector<LayoutChange> layout;
    std::vector<Message> messages;
    std::optional<std::string> clipboard;  // the text handed to CopyResultToClipboard
    // The messages come before the writes and layout changes (a run that answers
    // with a message and then clears its answer area); otherwise after them.
    bool messagesFirst = false;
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

// An input that must give a declared message: the mode (selected first, as a
// click would select it), the angle unit and the typed texts; fields it does
// not name stay empty.
struct Witness {
    int mode = 0;
    AngleUnit angleUnit = AngleUnit::Degrees;
    std::vector<std::pair<std::string, std::string>> fields;
};

// A message a page can give, with an input that gives it. The text may hold
// placeholders, a capital letter in braces ("Luku {N} on alkuluku."), each
// standing for a number. A run-time error is declared by its number alone; the
// window's reporter words it.
struct DeclaredMessage {
    Message message;
    ErrorCode error = ErrorCode::None;
    Witness witness;
};

class Run;
using ComputeFn = void (*)(Run&);

// One calculator page, described once for the windows, the command line and the tests.
struct Calculator {
    std::string window;         // "frmKolmiot"
    std::string button;         // "cmdPythagoraanLause"
    int tab = 0;                // index on the window's top strip
    std::string tabCaption;
    std::string buttonCaption;  // mode 0
    std::vector<FieldInfo> inputs;
    std::vector<FieldInfo> answers;

    std::string optionArray;       // "optPythagoraanLause"; empty when the page has no modes
    std::string modeFrameCaption;  // "&Mitä lasketaan?"
    int modeFrame = -1;            // fraValinta element; -1: the window's one frame, not an array
    std::vector<ModeInfo> modes;
    // Showing a hidden field again also empties it when its text is no number
    // (not only when it holds the placeholder).
    bool clearNonNumbersOnShow = false;
    // Whether an input field a mode hides gets the placeholder while empty; a
    // page whose calculation never reads its hidden fields does without.
    bool usesPlaceholder = true;

    // Extra labels of the cell grids, and whether the input cells stay centred
    // in their column (a row that loses a cell then moves into the middle).
    std::vector<HeadingInfo> headings;
    bool centreInputs = false;

    std::string formulaCaption;  // "Kaava" / "Kaavat"
    int formulaFrame = -1;       // fraKaava element
    // Formula lines in the formula view's markup: plain text with
    // \frac{num}{den}, \sqrt{x}, x^{sup}, x_{sub}, \vec{v}, \neq.
    // A mode may replace them: a layout change of the control kFormulaView
    // carries the lines joined by "\n", one of kFigureView the figure's name.
    std::vector<std::string> formulas;
    std::string figure;          // figure resource name, "" for none

    int explanationFrame = -1;  // fraSeloste element
    std::vector<std::string> explanations;

    // Fields that hold an angle in the user's unit, on a page without modes;
    // a page with modes says it in each mode.
    std::vector<std::string> angles;
    // Every message the page can give; the help lists them and the tests hold
    // the compute function to them.
    std::vector<DeclaredMessage> messages;

    ComputeFn compute = nullptr;
    // How the page's window words run-time errors (the registry fills it in).
    ErrorWording errorWording = BadInputsWording();
    bool busyPointer = false;  // a search that may take a moment shows the busy pointer

    std::string id() const { return window + "." + button; }
    const FieldInfo* findField(std::string_view name) const;  // inputs and answers
};

// Ends a calculation quietly after its message has been recorded.
struct Stop {};

// The context a compute function works in: reads inputs, checks angles, records
// answers, messages and the clipboard text into the outcome.
class Run {
public:
    Run(const Inputs& inputs, Outcome& outcome);

    int mode() const { return inputs_.mode; }
    AngleUnit angleUnit() const;
    const NumberFormat& format() const { return inputs_.format; }
    std::string_view text(std::string_view field) const;

    Real read(std::string_view field) const;  // strict; raises 13 or 6
    Real readLenient(std::string_view field) const;

    // Ends with ShowNonPositiveInputError when any value is <= 0.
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
    [[noreturn]] void nonPositive() { fail(ShowNonPositiveInputError()); }
    [[noreturn]] void impossibleBody() { fail(ShowImpossibleBodyError()); }
    void say(Message message);  // a message that does not end the run
    // What follows (writes, layout) is shown after the messages, as when a
    // message answers and the answer area is cleared behind it.
    void showMessagesFirst() { outcome_.messagesFirst = true; }

    // Rounds (10 decimals unless told), writes the field, returns the rounded value.
    Real answer(std::string_view field, const Real& value, int decimals = 10);
    void write(std::string_view field, std::string text);
    void layout(LayoutChange change);
    std::string shown(const Real& value) const;  // display text

    void copy(std::string text);
    void copy(const Real& roundedValue);  // a bare number: its display text

private:
    Real arc(AngleResult (*function)(const Real&), const Real& x);

    const Inputs& inputs_;
    Outcome& outcome_;
    mutable std::optional<AngleUnit> angleUnit_;
};

// Runs the calculator; run-time errors become the window reporter's message.
Outcome RunCalculator(const Calculator& calculator, const Inputs& inputs);

// What selecting option element `mode` does: its captions and rows, and the
// placeholder put into or taken out of hidden fields. Computes nothing.
Outcome SwitchMode(const Calculator& calculator, int mode,
                   const std::map<std::string, std::string, std::less<>>& fields,
                   const NumberFormat& format);

}  // namespace kolvanti
