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
    for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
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
    return {"txt" + stem, "lbl" + stem, std::move(caption)};
}

std::string Indexed(const std::string& array, int index) { return array + "(" + std::to_string(index) + ")"; }

FieldInfo LabelledField(std::string name, const std::string& labels, int index, std::string caption)
{
    return {std::move(name), Indexed(labels, index), std::move(caption)};
}

Calculator Page(std::string window, int tab, std::string tabCaption, std::string button, std::string buttonCaption)
{
    Calculator page;
    page.window = std::move(window);
    page.tab = tab;
    page.tabCaption = std::move(tabCaption);
    page.button = std::move(button);
    page.buttonCaption = std::move(buttonCaption);
    return page;
}

void SetModes(Calculator& page, std::string optionArray, int frame, std::string frameCaption,
              const std::vector<ModeData>& modes)
{
    page.optionArray = std::move(optionArray);
    page.modeFrame = frame;
    page.modeFrameCaption = std::move(frameCaption);

    std::vector<std::string> hideable;
    bool formulasChange = false;
    bool figureChanges = false;
    for (const ModeData& mode : modes) {
        hideable.insert(hideable.end(), mode.hidden.begin(), mode.hidden.end());
        formulasChange = formulasChange || !mode.formulas.empty();
        figureChanges = figureChanges || !mode.figure.empty();
    }

    for (const ModeData& mode : modes) {
        ModeInfo out{mode.caption, {}, {}, mode.cleared, mode.angles};
        auto captionOf = [&](const std::string& control, const std::string& fallback) {
            const auto found = mode.captions.find(control);
            return found == mode.captions.end() ? fallback : found->second;
        };
        // A field row: its caption (relabelled or hidden) and, when it can hide, the field.
        auto addField = [&](const FieldInfo& field, bool input) {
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
            out.layout.push_back({field.name, visible, std::nullopt});
        };
        for (const FieldInfo& field : page.inputs) addField(field, true);
        for (const FieldInfo& field : page.answers) addField(field, false);
        for (const HeadingInfo& heading : page.headings) {
            const std::optional<bool> visible =
                Contains(hideable, heading.name) ? std::optional(!Contains(mode.hidden, heading.name)) : std::nullopt;
            out.layout.push_back({heading.name, visible, captionOf(heading.name, heading.caption)});
        }
        // Other controls that a mode hides (lines, labels of the formula frame).
        for (const std::string& control : hideable) {
            if (page.findField(control) || HasHeading(page, control)) continue;
            if (std::any_of(out.layout.begin(), out.layout.end(),
                            [&](const LayoutChange& c) { return c.control == control; }))
                continue;
            out.layout.push_back({control, !Contains(mode.hidden, control), std::nullopt});
        }
        out.layout.push_back({page.button, std::nullopt, captionOf(page.button, page.buttonCaption)});
        if (formulasChange) {
            out.layout.push_back({kFormulaView, std::nullopt, JoinLines(mode.formulas.empty() ? page.formulas : mode.formulas)});
        }
        if (figureChanges) {
            out.layout.push_back({kFigureView, std::nullopt, mode.figure.empty() ? page.figure : mode.figure});
        }
        page.modes.push_back(std::move(out));
    }
}

void SetFormula(Calculator& page, int frame, std::string caption, std::vector<std::string> lines,
                std::string figure)
{
    page.formulaFrame = frame;
    page.formulaCaption = std::move(caption);
    page.formulas = std::move(lines);
    page.figure = std::move(figure);
}

void SetExplanation(Calculator& page, int frame, std::vector<std::string> lines)
{
    page.explanationFrame = frame;
    page.explanations = std::move(lines);
}

} // namespace kolvanti
