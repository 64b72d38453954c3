#include "calculators/worked.h"

#include <algorithm>
#include <tuple>

#include "calculators/page_facts.h"
#include "calculators/worked_tables.h"
#include "core/errors.h"

namespace kolvanti {

namespace {

const char* const kMinus = "\xE2\x88\x92";  // U+2212, the minus sign of print

std::string Trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

// A leading "-" printed as a minus sign; brackets around a negative number put
// into a formula ("(−5)²"), not around a result.
std::string Signed(std::string text, bool bracket)
{
    if (text.empty() || text.front() != '-') return text;
    text = kMinus + text.substr(1);
    return bracket ? "(" + text + ")" : text;
}

std::string UnitText(AngleUnit unit) { return unit == AngleUnit::Degrees ? "°" : " rad"; }

class Filler {
public:
    Filler(const Calculator& page, const Outcome& outcome, const Inputs& inputs)
        : page_(page), outcome_(outcome), inputs_(inputs)
    {
    }

    AngleUnit unit() const
    {
        if (!unit_) unit_ = inputs_.angleUnitSource ? inputs_.angleUnitSource() : inputs_.angleUnit;
        return *unit_;
    }

    // The text a slot stands for, or nothing when the run recorded no such value.
    std::optional<std::string> slot(std::string_view spec) const
    {
        // Whole and part turns in the user's unit.
        for (const auto& [name, degrees, radians] : {std::tuple{"360°", "360°", "2π"}, std::tuple{"180°", "180°", "π"},
                                                     std::tuple{"90°", "90°", "\\frac{π}{2}"}}) {
            if (spec == name) return std::string(unit() == AngleUnit::Degrees ? degrees : radians);
        }
        // Between the coordinates of a point: a semicolon where the decimal sign is a comma.
        if (spec == ";") return std::string(inputs_.format.decimalSign == "," ? "; " : ", ");
        // "[=(x;y;z)]": a point or vector of noted values, "=" when every one is shown exactly.
        if (spec.size() > 3 && spec.substr(0, 2) == "=(" && spec.back() == ')') return tuple(spec.substr(2, spec.size() - 3));
        // "[?name]" shows nothing: the case needs the run to have recorded it.
        if (!spec.empty() && spec.front() == '?')
            return outcome_.value(spec.substr(1)) ? std::optional<std::string>("") : std::nullopt;
        bool relation = false;
        bool angle = false;
        if (!spec.empty() && spec.front() == '=') {
            relation = true;
            spec.remove_prefix(1);
        }
        if (spec.size() > 2 && spec.substr(spec.size() - 2) == "°") {
            angle = true;
            spec.remove_suffix(2);
        }
        const Real* value = outcome_.value(spec);
        if (!value) return std::nullopt;
        const int mode = inputs_.mode;
        const bool isAnswer = std::any_of(page_.answers.begin(), page_.answers.end(),
                                          [&](const FieldInfo& f) { return f.name == spec; }) ||
                              std::find(page_.siblingFields.begin(), page_.siblingFields.end(), spec) !=
                                  page_.siblingFields.end();
        const bool isInput = !isAnswer && std::any_of(page_.inputs.begin(), page_.inputs.end(),
                                                      [&](const FieldInfo& f) { return f.name == spec; });
        if (isInput || isAnswer) angle = angle || HoldsAngle(page_, mode, spec);

        std::string text;
        bool exact = true;
        if (isInput) {
            const auto it = inputs_.fields.find(spec);
            text = Trimmed(it == inputs_.fields.end() ? std::string_view{} : std::string_view{it->second});
            if (!text.empty() && text.front() == '+') text.erase(0, 1);
        } else if (isAnswer) {
            // The answer exactly as its field shows it.
            const auto write = std::find_if(outcome_.writes.rbegin(), outcome_.writes.rend(),
                                            [&](const FieldWrite& w) { return w.field == spec; });
            if (write == outcome_.writes.rend()) return std::nullopt;
            text = write->text;
            const UsedValue* used = lastUsed(spec);
            exact = sameAs(text, used && used->unrounded ? *used->unrounded : *value);
        } else {
            text = DisplayNumber(RoundDecimals(*value, 10), inputs_.format);
            exact = sameAs(text, *value);
        }
        text = Signed(text, !relation);
        if (angle) text += UnitText(unit());
        if (relation) return std::string(exact ? "= " : "≈ ") + text;
        return text;
    }

    std::optional<std::vector<WorkedLine>> fill(const WorkedCase& c) const
    {
        if (c.mode >= 0 && c.mode != inputs_.mode) return std::nullopt;
        if (c.unit && *c.unit != unit()) return std::nullopt;
        std::vector<WorkedLine> lines;
        for (const std::string& line : c.lines) {
            std::string markup;
            size_t i = 0;
            while (i < line.size()) {
                const size_t open = line.find('[', i);
                const size_t close = open == std::string::npos ? open : line.find(']', open);
                if (close == std::string::npos) {
                    markup += line.substr(i);
                    break;
                }
                markup += line.substr(i, open - i);
                // The order of a root, "\sqrt[3]{…}", is markup, not a slot.
                if (markup.ends_with("\\sqrt")) {
                    markup += line.substr(open, close + 1 - open);
                    i = close + 1;
                    continue;
                }
                const std::optional<std::string> text = slot(std::string_view(line).substr(open + 1, close - open - 1));
                if (!text) return std::nullopt;
                markup += *text;
                i = close + 1;
            }
            lines.push_back({markup, WorkedPlain(markup), WorkedLatex(markup, inputs_.format)});
        }
        return lines;
    }

private:
    std::optional<std::string> tuple(std::string_view names) const
    {
        std::string values;
        bool exact = true;
        while (true) {
            const size_t end = names.find(';');
            std::optional<std::string> one = slot("=" + std::string(names.substr(0, end)));
            if (!one) return std::nullopt;
            exact = exact && one->starts_with("= ");
            values += one->substr(one->find(' ') + 1);
            if (end == std::string_view::npos) break;
            values += *slot(";");
            names.remove_prefix(end + 1);
        }
        return std::string(exact ? "= (" : "≈ (") + values + ")";
    }

    const UsedValue* lastUsed(std::string_view name) const
    {
        for (auto it = outcome_.values.rbegin(); it != outcome_.values.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }

    // Whether the shown text is the value itself, by the zero rule; a text that
    // is no number (a verdict written into a field) stands as it is.
    bool sameAs(const std::string& text, const Real& value) const
    {
        try {
            return ReadNumber(text, inputs_.format) == value;
        } catch (const RuntimeError&) {
            return true;
        }
    }

    const Calculator& page_;
    const Outcome& outcome_;
    const Inputs& inputs_;
    mutable std::optional<AngleUnit> unit_;
};

}  // namespace

std::optional<std::vector<WorkedLine>> FillCase(const Calculator& calculator, const WorkedCase& worked,
                                                const Outcome& outcome, const Inputs& inputs)
{
    return Filler(calculator, outcome, inputs).fill(worked);
}

WorkedSolution FillWorked(const Calculator& calculator, const Outcome& outcome, const Inputs& inputs)
{
    const Filler filler(calculator, outcome, inputs);
    const bool verdict = !outcome.messages.empty();
    for (const WorkedCase& c : calculator.worked) {
        if (c.verdict != verdict) continue;
        if (auto lines = filler.fill(c)) return {false, std::move(*lines)};
    }
    // A message no case explains is an input error: the old solution stays.
    return {verdict, {}};
}

std::string JoinWorked(const std::vector<WorkedLine>& lines, bool latex)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\r\n" : "") + (latex ? lines[i].latex : lines[i].plain);
    return text;
}

}  // namespace kolvanti
