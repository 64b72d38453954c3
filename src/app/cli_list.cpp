// --list: what a calculator asks for and answers, read off its description.
#include <algorithm>

#include "app/cli_output.h"
#include "calculators/page_facts.h"
#include "calculators/registry.h"
#include "core/captions.h"

namespace kolvanti::cli {
namespace {

// How a field reads in one mode that shows it.
struct Use {
    // Index of a mode in which the field is shown, counting from 0 up to `ModeCount(c)`.
    int mode;
    std::string caption;
    bool angle;
};

// Tries every mode of the page and keeps only those where `ShownIn` reports the field, so a field
// shown in one mode of three gives a single `Use`.
std::vector<Use> UsesOf(const Calculator& c, const FieldInfo& f)
{
    std::vector<Use> uses;
    for (int mode = 0; mode < ModeCount(c); ++mode) {
        if (ShownIn(c, mode, f.name)) uses.push_back({mode, CaptionIn(c, mode, f), HoldsAngle(c, mode, f.name)});
    }
    return uses;
}

// The bottom caption of the page's window category, passed through `WithoutMnemonics`. It is empty
// when `FindCategory` finds no category for the window.
std::string CategoryCaption(const Calculator& c)
{
    const Category* category = FindCategory(c.window);
    return category ? WithoutMnemonics(category->bottomCaption) : "";
}

// "Sivu b" when every mode reads it alike; "mode 0: Kulma ß [angle]; mode 1: Sivu a" otherwise.
std::string PlainUses(const Calculator& c, const std::vector<Use>& uses)
{
    // An empty caption reads "(no caption)", and an angle field gets " [angle]" after it. Equal
    // texts therefore mean the caption and the angle mark both agree.
    auto text = [](const Use& u) { return (u.caption.empty() ? "(no caption)" : u.caption) + (u.angle ? " [angle]" : ""); };
    // A single text needs a use in every mode with the same text. If a field is hidden in even one
    // mode, it is listed mode by mode, even when the remaining modes agree.
    const bool alike = static_cast<int>(uses.size()) == ModeCount(c) &&
                       std::all_of(uses.begin(), uses.end(), [&](const Use& u) { return text(u) == text(uses.front()); });
    if (alike) return text(uses.front());
    std::string out;
    for (const Use& u : uses) out += (out.empty() ? "" : "; ") + ("mode " + std::to_string(u.mode) + ": ") + text(u);
    return out;
}

// Pads each name to the longest name plus two spaces so the captions line up. For example, with
// names of 5 and 8 characters, the 5-character name gets 8 - 5 + 2 = 5 spaces.
void PlainFields(const Calculator& c, const char* heading, const std::vector<FieldInfo>& fields, std::ostream& out)
{
    size_t width = 0;
    for (const FieldInfo& f : fields) width = std::max(width, f.name.size());
    out << heading << ':' << (fields.empty() ? " none" : "") << '\n';
    for (const FieldInfo& f : fields)
        out << "  " << f.name << std::string(width - f.name.size() + 2, ' ') << PlainUses(c, UsesOf(c, f)) << '\n';
}

// Unlike the plain listing, this always lists each mode that shows a field, even when they all
// read alike.
void JsonFields(const Calculator& c, const std::vector<FieldInfo>& fields, std::ostream& out)
{
    out << '[';
    for (size_t i = 0; i < fields.size(); ++i) {
        out << (i ? ", " : "") << "{\"field\": " << Json(fields[i].name) << ", \"modes\": [";
        const std::vector<Use> uses = UsesOf(c, fields[i]);
        for (size_t k = 0; k < uses.size(); ++k) {
            out << (k ? ", " : "") << "{\"mode\": " << uses[k].mode << ", \"caption\": " << Json(uses[k].caption)
                << ", \"angle\": " << (uses[k].angle ? "true" : "false") << '}';
        }
        out << "]}";
    }
    out << ']';
}

}  // namespace

// Walks the registry in its own order. With JSON each calculator becomes one line through
// `ListOne`; plain output gives three tab-separated columns.
void ListAll(bool json, std::ostream& out)
{
    for (const Calculator& c : Registry()) {
        if (json) {
            ListOne(c, true, out);
        } else {
            out << c.id() << '\t' << CategoryCaption(c) << '\t' << c.tabCaption << '\n';
        }
    }
}

// The JSON form is one object on one line, ended by a newline, so `ListAll` gives one object a
// line. "option" is null for every mode when the page has no modes.
void ListOne(const Calculator& c, bool json, std::ostream& out)
{
    if (json) {
        out << "{\"id\": " << Json(c.id()) << ", \"window\": " << Json(c.window)
            << ", \"category\": " << Json(CategoryCaption(c)) << ", \"tab\": " << c.tab
            << ", \"tabCaption\": " << Json(c.tabCaption) << ", \"modes\": [";
        for (int mode = 0; mode < ModeCount(c); ++mode) {
            out << (mode ? ", " : "") << "{\"mode\": " << mode << ", \"option\": "
                << (c.modes.empty() ? "null" : Json(c.modes[static_cast<size_t>(mode)].caption))
                << ", \"button\": " << Json(ButtonCaptionIn(c, mode)) << '}';
        }
        out << "], \"inputs\": ";
        JsonFields(c, c.inputs, out);
        out << ", \"answers\": ";
        JsonFields(c, c.answers, out);
        out << "}\n";
        return;
    }
    out << c.id() << "\nwindow: " << c.window << " (" << CategoryCaption(c) << "), tab " << c.tab << ": "
        << c.tabCaption << '\n';
    // Pages without option modes show only the button caption of mode 0.
    if (c.modes.empty()) {
        out << "button: " << ButtonCaptionIn(c, 0) << '\n';
    } else {
        out << "modes (--mode N), \"" << PlainCaption(c.modeFrameCaption) << "\":\n";
        for (int mode = 0; mode < ModeCount(c); ++mode) {
            out << "  " << mode << "  " << c.modes[static_cast<size_t>(mode)].caption
                << "  (button: " << ButtonCaptionIn(c, mode) << ")\n";
        }
    }
    PlainFields(c, "input fields", c.inputs, out);
    PlainFields(c, "answer fields", c.answers, out);
}

}  // namespace kolvanti::cli
