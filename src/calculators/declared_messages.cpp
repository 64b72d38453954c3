/*
 * Builds the messages a calculator page is declared to show, each paired with a witness (mode,
 * angle unit and field texts) that should bring it up, and checks shown messages against them.
 * Error-code faults are worded through the page's own error wording, declared texts may hold {X}
 * placeholders, and WitnessInputs turns a witness back into page inputs with a decimal comma.
 */
#include "calculators/declared_messages.h"

#include <algorithm>


namespace kolvanti {

Witness Typed(const Calculator& page, const std::string& text, int mode, AngleUnit unit)
{
    Witness w{mode, unit, {}};
    for (const FieldInfo& f : page.inputs) w.fields.emplace_back(f.name, text);
    return w;
}

DeclaredMessage Says(Message message, Witness witness) { return {std::move(message), ErrorCode::None, std::move(witness)}; }

DeclaredMessage SaysError(std::string text, Witness witness)
{
    return Says(ErrorMessage(std::move(text)), std::move(witness));
}

DeclaredMessage Fault(ErrorCode code, Witness witness) { return {{}, code, std::move(witness)}; }

DeclaredMessage NonPositive(Witness witness) { return Says(NonPositiveInputMessage(), std::move(witness)); }

DeclaredMessage Impossible(Witness witness) { return Says(ImpossibleBodyMessage(), std::move(witness)); }

// One message per angle unit, each the rejection text AngleToRadians itself gives for 1E300, an
// angle that both units reject.
std::vector<DeclaredMessage> AngleRanges(Witness witness)
{
    Witness degrees = witness;
    degrees.angleUnit = AngleUnit::Degrees;
    witness.angleUnit = AngleUnit::Radians;
    return {Says(*AngleToRadians(1E300, AngleUnit::Degrees).rejection, std::move(degrees)),
            Says(*AngleToRadians(1E300, AngleUnit::Radians).rejection, std::move(witness))};
}

std::vector<DeclaredMessage> ReadingFaults(const Calculator& page)
{
    // 1E400 is beyond the double range, so it reads as an overflow.
    return {Fault(ErrorCode::TypeMismatch), Fault(ErrorCode::Overflow, Typed(page, "1E400"))};
}

std::vector<DeclaredMessage> PositiveReadingFaults(const Calculator& page)
{
    std::vector<DeclaredMessage> faults = ReadingFaults(page);
    faults.push_back(NonPositive(Typed(page, "0")));
    return faults;
}

Message Worded(const Calculator& page, const DeclaredMessage& declared)
{
    // Error-code faults carry no text of their own, so the page's error wording supplies it for
    // the code's number.
    if (declared.error == ErrorCode::None) return declared.message;
    return ReporterMessage(page.errorWording, static_cast<int>(declared.error));
}

namespace {

// Text from `t` on against the pattern from `p` on; a "{X}" placeholder takes
// one or more characters, none of them a line break.
bool MatchFrom(std::string_view p, std::string_view t)
{
    if (p.empty()) return t.empty();
    if (p.size() >= 3 && p[0] == '{' && p[2] == '}') {
        const std::string_view rest = p.substr(3);
        // The placeholder tries 1, 2, … characters, stopping at a line break: "a{X}c" against
        // "abbc" fails with "b" and matches with "bb".
        for (size_t n = 1; n <= t.size() && t[n - 1] != '\r' && t[n - 1] != '\n'; ++n) {
            if (MatchFrom(rest, t.substr(n))) return true;
        }
        return false;
    }
    return !t.empty() && p[0] == t[0] && MatchFrom(p.substr(1), t.substr(1));
}

}  // namespace

bool Matches(const Message& declared, const Message& shown)
{
    return declared.title == shown.title && declared.icon == shown.icon && MatchFrom(declared.text, shown.text);
}

void SelectMode(const Calculator& page, Inputs& inputs)
{
    // Mode 0 keeps the witness texts; other modes apply the field writes SwitchMode returns.
    if (inputs.mode == 0) return;
    for (const FieldWrite& w : SwitchMode(page, inputs.mode, inputs.fields, inputs.format).writes)
        inputs.fields[w.field] = w.text;
}

Inputs WitnessInputs(const Calculator& page, const Witness& witness)
{
    Inputs in;
    in.mode = witness.mode;
    in.angleUnit = witness.angleUnit;
    in.format = NumberFormat{","};
    for (const auto& [field, text] : witness.fields) in.fields[field] = text;
    SelectMode(page, in);
    return in;
}

}  // namespace kolvanti
