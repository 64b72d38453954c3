#include "calculators/page_builder.h"

#include <algorithm>

namespace kolvanti {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

FieldSpec Field(const std::string& stem, std::string caption)
{
    return {"txt" + stem, "lbl" + stem, std::move(caption)};
}

CalculatorSpec Page(std::string window, int tab, std::string tabCaption, std::string button, std::string buttonCaption)
{
    CalculatorSpec page;
    page.window = std::move(window);
    page.tab = tab;
    page.tabCaption = std::move(tabCaption);
    page.button = std::move(button);
    page.buttonCaption = std::move(buttonCaption);
    return page;
}

void SetModes(CalculatorSpec& page, std::string optionArray, int frame, std::string frameCaption,
              const std::vector<ModeData>& modes)
{
    page.optionArray = std::move(optionArray);
    page.modeFrame = frame;
    page.modeFrameCaption = std::move(frameCaption);

    std::vector<std::string> hideable;
    for (const ModeData& mode : modes)
        hideable.insert(hideable.end(), mode.hidden.begin(), mode.hidden.end());

    for (const ModeData& mode : modes) {
        ModeSpec out{mode.caption, {}, mode.hidden};
        auto captionOf = [&](const std::string& control, const std::string& fallback) {
            const auto found = mode.captions.find(control);
            return found == mode.captions.end() ? fallback : found->second;
        };
        for (const FieldSpec& field : page.inputs) {
            if (!Contains(hideable, field.name)) {
                out.layout.push_back({field.label, std::nullopt, captionOf(field.label, field.caption)});
                continue;
            }
            const bool visible = !Contains(mode.hidden, field.name);
            if (visible) {
                out.layout.push_back({field.label, true, captionOf(field.label, field.caption)});
            } else {
                out.layout.push_back({field.label, false, std::nullopt});
            }
            out.layout.push_back({field.name, visible, std::nullopt});
        }
        for (const FieldSpec& field : page.answers) {
            out.layout.push_back({field.label, std::nullopt, captionOf(field.label, field.caption)});
        }
        out.layout.push_back({page.button, std::nullopt, captionOf(page.button, page.buttonCaption)});
        page.modes.push_back(std::move(out));
    }
}

void SetFormula(CalculatorSpec& page, int frame, std::string caption, std::vector<std::string> lines,
                std::string figure)
{
    page.formulaFrame = frame;
    page.formulaCaption = std::move(caption);
    page.formulas = std::move(lines);
    page.figure = std::move(figure);
}

void SetExplanation(CalculatorSpec& page, int frame, std::vector<std::string> lines)
{
    page.explanationFrame = frame;
    page.explanations = std::move(lines);
}

} // namespace kolvanti
