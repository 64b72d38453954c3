/*
 * Builds a calculator page's description out of small pieces. The field helpers derive control
 * names from a stem or an array index. SetFrames fills the formula and explanation frames.
 * SetModes turns each option's data into a complete list of layout changes. SetModes reads the
 * page's inputs, answers, headings, button, formulas and figure as they stand, so it lists every
 * row that any mode hides, and every captioned control, in each mode.
 */
#include "calculators/page_builder.h"

#include <algorithm>

namespace kolvanti {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasHeading(const Calculator& page, const std::string& name)
{
    return std::any_of(page.headings.begin(), page.headings.end(),
                       [&](const HeadingInfo& h) { return h.name == name; });
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    // The separator goes before every line but the first, so {"a", "b"} becomes "a\nb" and an
    // empty list becomes an empty string.
    for (size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    return joined;
}

} // namespace

FieldInfo Cell(FieldInfo field, int row, int column)
{
    field.row = row;
    field.column = column;
    return field;
}

FieldInfo Field(const std::string& stem, std::string caption)
{
    return {.name = "txt" + stem, .label = "lbl" + stem, .caption = std::move(caption)};
}

std::string Indexed(const std::string& array, int index) { return array + "(" + std::to_string(index) + ")"; }

FieldInfo LabelledField(std::string name, const std::string& labels, int index, std::string caption)
{
    return {.name = std::move(name), .label = Indexed(labels, index), .caption = std::move(caption)};
}

FieldInfo Element(const std::string& stem, int index, std::string caption)
{
    return LabelledField(Indexed("txt" + stem, index), "lbl" + stem, index, std::move(caption));
}

void AddPointRow(Calculator& calculator, int row, const std::vector<std::string>& names, const std::string& labels,
                 int firstLabel)
{
    // The index into names also picks the caption, so names can hold at most three entries.
    static const char* const captions[] = {"&x:", "&y:", "&z:"};
    for (size_t i = 0; i < names.size(); ++i) {
        // The column is the position in names, and the label element follows it: with firstLabel
        // 3, two names use labels(3) and labels(4) in columns 0 and 1.
        const int column = static_cast<int>(i);
        calculator.inputs.push_back(
            Cell(LabelledField(names[i], labels, firstLabel + column, captions[i]), row, column));
    }
}

void SetFrames(Calculator& calculator, Frames frames)
{
    // A negative frame number, the default -1, means the page's tab, so a page on tab 2 uses frame
    // element 2.
    calculator.formulaFrame = frames.formulaFrame < 0 ? calculator.tab : frames.formulaFrame;
    calculator.formulaCaption = std::move(frames.formulaCaption);
    calculator.formulas = std::move(frames.formulas);
    calculator.figure = std::move(frames.figure);
    calculator.explanationFrame = frames.explanationFrame < 0 ? calculator.tab : frames.explanationFrame;
    calculator.explanations = std::move(frames.explanation);
}

void SetModes(Calculator& page, OptionFrame options, const std::vector<ModeData>& modes)
{
    page.optionArray = std::move(options.array);
    page.modeFrame = options.frame;
    page.modeFrameCaption = std::move(options.caption);

    // A first pass gathers every control that any mode hides, and whether any mode has its own
    // formulas or figure. Each mode must state these rows, so that a row hidden by one mode is
    // shown again by the others.
    std::vector<std::string> hideable;
    bool formulasChange = false;
    bool figureChanges = false;
    for (const ModeData& mode : modes) {
        hideable.insert(hideable.end(), mode.hidden.begin(), mode.hidden.end());
        formulasChange = formulasChange || !mode.formulas.empty();
        figureChanges = figureChanges || !mode.figure.empty();
    }

    for (const ModeData& mode : modes) {
        ModeInfo out{.caption = mode.caption, .clearedFields = mode.cleared, .angles = mode.angles};
        auto captionOf = [&](const std::string& control, const std::string& fallback) {
            const auto found = mode.captions.find(control);
            return found == mode.captions.end() ? fallback : found->second;
        };
        // A field row: its caption (relabelled or hidden) and, when it can hide, the field.
        auto addField = [&](const FieldInfo& field, bool input) {
            // Rows that no mode hides get only their caption, with visibility left unset, so
            // choosing a mode never touches them.
            if (!Contains(hideable, field.name)) {
                out.layout.push_back({field.label, std::nullopt, captionOf(field.label, field.caption)});
                return;
            }
            const bool visible = !Contains(mode.hidden, field.name);
            if (visible) {
                out.layout.push_back({field.label, true, captionOf(field.label, field.caption)});
            } else {
                out.layout.push_back({field.label, false, std::nullopt});
                if (input && page.usesPlaceholder) out.placeholderFields.push_back(field.name);
            }
            // The field's own entry follows its label's entry and carries the same visibility.
            out.layout.push_back({field.name, visible, std::nullopt});
        };
        for (const FieldInfo& field : page.inputs)
            addField(field, true);
        for (const FieldInfo& field : page.answers)
            addField(field, false);
        for (const HeadingInfo& heading : page.headings) {
            // A heading gets a visibility only when some mode can hide it, and its caption is
            // always stated.
            const std::optional<bool> visible =
                Contains(hideable, heading.name) ? std::optional(!Contains(mode.hidden, heading.name)) : std::nullopt;
            out.layout.push_back({heading.name, visible, captionOf(heading.name, heading.caption)});
        }
        // Other controls that a mode hides (lines, labels of the formula frame).
        for (const std::string& control : hideable) {
            // Skips controls already covered as fields or headings. The layout check also skips a
            // label that addField has already added, so each control appears once per mode.
            if (page.findField(control) || HasHeading(page, control)) continue;
            if (std::any_of(out.layout.begin(), out.layout.end(),
                            [&](const LayoutChange& c) { return c.control == control; }))
                continue;
            out.layout.push_back({control, !Contains(mode.hidden, control), std::nullopt});
        }
        // The button's caption is restated in every mode, so an override in one mode is undone by
        // the next.
        out.layout.push_back({page.button, std::nullopt, captionOf(page.button, page.buttonCaption)});
        // The formula view is set only when some mode has its own lines. A mode without them then
        // restores the page's lines, joined by newlines.
        if (formulasChange) {
            out.layout.push_back(
                {kFormulaView, std::nullopt, JoinLines(mode.formulas.empty() ? page.formulas : mode.formulas)});
        }
        if (figureChanges) {
            out.layout.push_back({kFigureView, std::nullopt, mode.figure.empty() ? page.figure : mode.figure});
        }
        page.modes.push_back(std::move(out));
    }
}

} // namespace kolvanti
