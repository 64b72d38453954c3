/*
 * Answers what a page shows in a given mode by reading the layout lists that SetModes stored. A
 * caption is looked up in the mode's layout, with the page's own caption as the fallback. A
 * control counts as hidden only where a layout entry says false. Angle fields come from the mode,
 * or from the page when the mode number falls outside the page's modes, which includes every mode
 * of a page without options.
 */
#include "calculators/page_facts.h"

#include <algorithm>

#include "core/captions.h"

namespace kolvanti {
namespace {

const ModeInfo* ModeOf(const Calculator& page, int mode)
{
    // A page without modes has none, so even mode 0 returns null here and callers fall back to the
    // page's values.
    if (mode < 0 || mode >= static_cast<int>(page.modes.size())) return nullptr;
    return &page.modes[static_cast<size_t>(mode)];
}

// The caption a mode gives a control, or the fallback when it gives none.
std::string ModeCaption(const Calculator& page, int mode, std::string_view control, const std::string& fallback)
{
    if (const ModeInfo* m = ModeOf(page, mode)) {
        // The first entry for the control that carries a caption wins. Entries without one, such
        // as a hidden label or a field row, are skipped.
        for (const LayoutChange& c : m->layout)
            if (c.control == control && c.caption) return *c.caption;
    }
    return fallback;
}

}  // namespace

// The minimum of 1 lets a page without options still be run in its single mode 0.
int ModeCount(const Calculator& page) { return std::max<int>(1, static_cast<int>(page.modes.size())); }

std::string PlainCaption(std::string_view caption)
{
    std::string plain = WithoutMnemonics(caption);
    auto trim = [&] {
        const size_t first = plain.find_first_not_of(" \t");
        plain = first == std::string::npos ? std::string() : plain.substr(first, plain.find_last_not_of(" \t") - first + 1);
    };
    // Trims, drops one closing colon, and trims again, so "Sivu a :" becomes "Sivu a". A caption
    // that is all blanks becomes empty.
    trim();
    if (!plain.empty() && plain.back() == ':') plain.pop_back();
    trim();
    return plain;
}

bool ShownIn(const Calculator& page, int mode, std::string_view control)
{
    const ModeInfo* m = ModeOf(page, mode);
    return !m || std::none_of(m->layout.begin(), m->layout.end(), [&](const LayoutChange& c) {
        // Only an explicit false hides a control. An unset visibility or true both count as shown.
        return c.control == control && c.visible == std::optional<bool>(false);
    });
}

std::string CaptionIn(const Calculator& page, int mode, const FieldInfo& field)
{
    return PlainCaption(ModeCaption(page, mode, field.label, field.caption));
}

std::string LabelCaptionIn(const Calculator& page, int mode, const FieldInfo& field)
{
    return ModeCaption(page, mode, field.label, field.caption);
}

std::string CaptionIn(const Calculator& page, int mode, const HeadingInfo& heading)
{
    return PlainCaption(ModeCaption(page, mode, heading.name, heading.caption));
}

std::string ButtonCaptionIn(const Calculator& page, int mode)
{
    return PlainCaption(ModeCaption(page, mode, page.button, page.buttonCaption));
}

const std::vector<std::string>& AnglesIn(const Calculator& page, int mode)
{
    const ModeInfo* m = ModeOf(page, mode);
    return m ? m->angles : page.angles;
}

bool HoldsAngle(const Calculator& page, int mode, std::string_view field)
{
    const std::vector<std::string>& angles = AnglesIn(page, mode);
    return std::find(angles.begin(), angles.end(), field) != angles.end();
}

bool TakesAngles(const Calculator& page)
{
    // Going through ModeCount means a page without modes still checks mode 0, which reads
    // page.angles.
    for (int mode = 0; mode < ModeCount(page); ++mode) {
        for (const FieldInfo& f : page.inputs)
            if (HoldsAngle(page, mode, f.name)) return true;
    }
    return false;
}

}  // namespace kolvanti
