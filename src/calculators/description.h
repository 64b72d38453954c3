#pragma once

// How a calculator page is described: its fields, modes, frames and messages.
// The windows, the command-line tool and the tests all read these.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angles.h"
#include "core/messages.h"
#include "calculators/worked_case.h"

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
    // What a screen reader says for the field where its caption alone does not
    // tell it from another ("Vastaus:" thrice); empty: taken from the caption.
    std::string spoken;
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
struct Scene;
struct FigureInput;
// Draws the page's figure to scale from a finished run (throws NoFigure when it cannot).
using SketchFn = Scene (*)(const FigureInput&);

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
    // \frac{num}{den}, \sqrt{x}, x^{sup}, x_{sub}, \vec{v} (a bar),
    // \overrightarrow{v} (an arrow), \neq, |x|, \cases{eq}{eq}.
    // A mode may replace them: a layout change of the control kFormulaView
    // carries the lines joined by "\n", one of kFigureView the figure's name.
    std::vector<std::string> formulas;
    std::string figure;          // figure resource name, "" for none
    std::vector<WorkedCase> worked;  // the worked solution; attached by the registry

    int explanationFrame = -1;  // fraSeloste element
    std::vector<std::string> explanations;

    // Fields that hold an angle in the user's unit, on a page without modes;
    // a page with modes says it in each mode.
    std::vector<std::string> angles;
    // Every message the page can give; the help lists them and the tests hold
    // the compute function to them.
    std::vector<DeclaredMessage> messages;

    // Fields of other pages of the window that this page's run also writes.
    std::vector<std::string> siblingFields;

    ComputeFn compute = nullptr;
    SketchFn sketch = nullptr;  // none: the fixed figure stays
    // How the page's window words run-time errors (the registry fills it in).
    ErrorWording errorWording = BadInputsWording();
    bool busyPointer = false;  // a search that may take a moment shows the busy pointer

    std::string id() const { return window + "." + button; }
    const FieldInfo* findField(std::string_view name) const;  // inputs and answers
};

}  // namespace kolvanti
