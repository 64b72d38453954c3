/*
 * Gives a page's compute function its view of one run. Run reads field texts from Inputs and
 * parses them. It records each read, note and answer in the Outcome's values, and collects field
 * writes, messages, layout changes and the clipboard text. fail records a message and throws Stop.
 * RunCalculator catches Stop, and it turns a RuntimeError into the window's reporter message and
 * drops the clipboard. A sketch is drawn only after compute returns normally. SwitchMode works
 * apart from Run: it only works out the field writes and layout for moving a page to another mode.
 */
#include "calculators/run.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "calculators/page_facts.h"

namespace kolvanti {

// Searches the inputs before the answers and returns the first field with that name.
const FieldInfo* Calculator::findField(std::string_view name) const
{
    for (const auto* list : {&inputs, &answers}) {
        for (const FieldInfo& f : *list) {
            if (f.name == name) return &f;
        }
    }
    return nullptr;
}

namespace {
#ifdef NDEBUG
// Field name checks are on by default only in builds without NDEBUG. The flag is atomic, so it can
// be toggled while runs are going on.
std::atomic<bool> checkNames{false};
#else
std::atomic<bool> checkNames{true};
#endif
}  // namespace

void CheckFieldNames(bool on) { checkNames = on; }

// Searches from the end, so the latest record of a name wins. After a read and an answer on the
// same field, this returns the rounded answer. The returned pointer is invalidated by any later
// push onto values.
const Real* Outcome::value(std::string_view name) const
{
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (it->name == name) return &it->value;
    }
    return nullptr;
}

Run::Run(const Inputs& inputs, Outcome& outcome, const Calculator* calculator)
    : inputs_(inputs), outcome_(outcome), calculator_(calculator)
{
}

void Run::checkName(std::string_view field) const
{
    // Throws only when there is a calculator, checks are on, and the field is neither one of the
    // page's inputs or answers nor one of its sibling fields. A Run with no calculator skips the
    // check.
    if (calculator_ && checkNames && !calculator_->findField(field) &&
        std::find(calculator_->siblingFields.begin(), calculator_->siblingFields.end(), field) ==
            calculator_->siblingFields.end())
        throw std::logic_error(calculator_->id() + " has no field " + std::string(field));
}

AngleUnit Run::angleUnit() const
{
    // Worked out on first use and cached for the rest of this Run. A source callback takes
    // priority over the fixed angleUnit.
    if (!angleUnit_) angleUnit_ = inputs_.angleUnitSource ? inputs_.angleUnitSource() : inputs_.angleUnit;
    return *angleUnit_;
}

std::string_view Run::text(std::string_view field) const
{
    checkName(field);
    const auto it = inputs_.fields.find(field);
    // A missing field reads as empty text. The view points into the Inputs map, so it is valid
    // only while the Inputs live.
    return it == inputs_.fields.end() ? std::string_view{} : std::string_view{it->second};
}

Real Run::read(std::string_view field) const
{
    // A RuntimeError from parsing reaches RunCalculator, which reports it. Only a successful read
    // is recorded in values.
    Real value = ReadNumber(text(field), inputs_.format);
    outcome_.values.push_back({std::string(field), value});
    return value;
}

Real Run::readLenient(std::string_view field) const
{
    Real value = ReadNumberLenient(text(field), inputs_.format);
    outcome_.values.push_back({std::string(field), value});
    return value;
}

void Run::note(std::string_view name, const Real& value) { outcome_.values.push_back({std::string(name), value}); }

void Run::requirePositive(std::initializer_list<Real> values)
{
    // Calls nonPositive if any value is zero or negative. An empty list does nothing.
    if (std::any_of(values.begin(), values.end(), [](const Real& v) { return v <= 0; })) nonPositive();
}

Real Run::angleToRadians(const Real& angle)
{
    const AngleResult r = AngleToRadians(angle, angleUnit());
    // A rejected angle becomes a message, and the run stops with Stop.
    if (!r.accepted()) fail(*r.rejection);
    return r.value;
}

Real Run::radiansToAngleUnit(const Real& radians) const { return RadiansToAngleUnit(radians, angleUnit()); }

// Shared by arcCos and arcSin: a rejected argument ends the run, and an accepted one returns the
// angle.
Real Run::arc(AngleResult (*function)(const Real&), const Real& x)
{
    const AngleResult r = function(x);
    if (!r.accepted()) fail(*r.rejection);
    return r.value;
}

Real Run::arcCos(const Real& x) { return arc(ArcCos, x); }

Real Run::arcSin(const Real& x) { return arc(ArcSin, x); }

void Run::fail(Message message)
{
    outcome_.messages.push_back(std::move(message));
    // Unwinds the compute function. RunCalculator catches Stop and keeps everything recorded so
    // far.
    throw Stop{};
}

// Records a message without stopping the run.
void Run::say(Message message) { outcome_.messages.push_back(std::move(message)); }

Real Run::answer(std::string_view field, const Real& value, int decimals)
{
    // The field shows the rounded value. Values keep both the rounded and the raw value, and the
    // rounded one is returned so that copies show the same number.
    const Real rounded = RoundDecimals(value, decimals);
    write(field, shown(rounded));
    outcome_.values.push_back({std::string(field), rounded, value});
    return rounded;
}

void Run::write(std::string_view field, std::string text)
{
    checkName(field);
    // Writes are only recorded, in call order. Applying them is left to the caller of
    // RunCalculator.
    outcome_.writes.push_back({std::string(field), std::move(text)});
}

void Run::layout(LayoutChange change) { outcome_.layout.push_back(std::move(change)); }

std::string Run::shown(const Real& value) const { return DisplayNumber(value, inputs_.format); }

void Run::copy(std::string text) { outcome_.clipboard = std::move(text); }

void Run::copy(const Real& roundedValue) { copy(shown(roundedValue)); }

namespace {

std::optional<Scene> Sketch(const Calculator& calculator, const Outcome& outcome, const Inputs& inputs,
                            AngleUnit unit)
{
    try {
        // The sketch sees every value recorded during compute, along with the mode, the angle unit
        // and the number format.
        Scene scene = calculator.sketch({outcome, inputs.mode, unit, inputs.format});
        scene.decimalSign = inputs.format.decimalSign;
        const Bounds b = scene.bounds();
        // Numbers beyond the double range have no picture.
        if (!std::isfinite(b.width()) || !std::isfinite(b.height())) return std::nullopt;
        return scene;
    } catch (const NoFigure&) {
        return std::nullopt;
    }
}

}  // namespace

Outcome RunCalculator(const Calculator& calculator, const Inputs& inputs)
{
    Outcome outcome;
    Run run(inputs, outcome, &calculator);
    try {
        // The sketch is drawn only if compute returned without throwing.
        calculator.compute(run);
        if (calculator.sketch) outcome.figure = Sketch(calculator, outcome, inputs, run.angleUnit());
    } catch (const Stop&) {
        // The message is already in the outcome.
    } catch (const RuntimeError& e) {
        // Writes and values recorded before the error stay in the outcome, but any clipboard text
        // is dropped.
        outcome.messages.push_back(ReporterMessage(calculator.errorWording, static_cast<int>(e.code)));
        outcome.clipboard.reset();
    }
    return outcome;
}

Outcome SwitchMode(const Calculator& calculator, int mode,
                   const std::map<std::string, std::string, std::less<>>& fields, const NumberFormat& format,
                   std::optional<int> previous)
{
    Outcome outcome;
    // An out-of-range mode gives an empty outcome, with no writes and no layout.
    if (mode < 0 || mode >= static_cast<int>(calculator.modes.size())) return outcome;
    const ModeInfo& selected = calculator.modes[static_cast<size_t>(mode)];
    auto textOf = [&](const std::string& field) {
        const auto it = fields.find(field);
        return it == fields.end() ? std::string{} : it->second;
    };
    auto isNumber = [&](const std::string& text) {
        try {
            ReadNumber(text, format);
            return true;
        } catch (const RuntimeError&) {
            return false;
        }
    };
    auto isPlaceholder = [&](const std::string& text) {
        try {
            // Compares the numbers rather than the texts, so any text that reads as the
            // placeholder's number counts as the placeholder.
            return ReadNumber(text, format) == ReadNumber(kPlaceholder, format);
        } catch (const RuntimeError&) {
            return false;  // mode switches ignore run-time errors
        }
    };

    // A field shown again loses the placeholder it held while hidden.
    for (const ModeInfo& other : calculator.modes) {
        // Visits the placeholder fields of every mode. A field hidden in the selected mode, or one
        // that already has a write, is skipped, so a field listed by several modes is cleared at
        // most once.
        for (const std::string& field : other.placeholderFields) {
            const bool hiddenNow = std::find(selected.placeholderFields.begin(), selected.placeholderFields.end(),
                                             field) != selected.placeholderFields.end();
            const bool done = std::any_of(outcome.writes.begin(), outcome.writes.end(),
                                          [&](const FieldWrite& w) { return w.field == field; });
            if (hiddenNow || done) continue;
            const std::string text = textOf(field);
            // A shown field is blanked if it holds the placeholder. It is also blanked if the page
            // sets clearNonNumbersOnShow and the field holds non-empty text that is not a number.
            if (isPlaceholder(text) || (calculator.clearNonNumbersOnShow && !text.empty() && !isNumber(text)))
                outcome.writes.push_back({field, ""});
        }
    }
    for (const std::string& field : selected.placeholderFields) {
        // Only empty fields get the placeholder, so text the user typed is kept. textOf reads the
        // given fields, not the writes queued above.
        if (textOf(field).empty()) outcome.writes.push_back({field, kPlaceholder});
    }
    for (const std::string& field : selected.clearedFields) outcome.writes.push_back({field, ""});
    // Only for a real change from a known mode. An answer is blanked when its caption differs
    // between the two modes and it has no write yet.
    if (previous && *previous != mode) {
        for (const FieldInfo& answer : calculator.answers) {
            const bool cleared = std::any_of(outcome.writes.begin(), outcome.writes.end(),
                                             [&](const FieldWrite& w) { return w.field == answer.name; });
            if (!cleared && CaptionIn(calculator, *previous, answer) != CaptionIn(calculator, mode, answer))
                outcome.writes.push_back({answer.name, ""});
        }
    }
    // The selected mode's layout replaces the layout as a whole.
    outcome.layout = selected.layout;
    return outcome;
}

}  // namespace kolvanti
