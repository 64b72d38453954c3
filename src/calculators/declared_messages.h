#pragma once

// The messages a page declares it can give: the shared kinds the descriptions
// are written with, and what the help, the command line and the tests ask of them.
#include <string>
#include <utility>
#include <vector>

#include "calculators/run.h"

namespace kolvanti {

// Every input field of the page typed `text`, in the given mode and unit.
Witness Typed(const Calculator& page, const std::string& text, int mode = 0,
              AngleUnit unit = AngleUnit::Degrees);

DeclaredMessage Says(Message message, Witness witness);
DeclaredMessage SaysError(std::string text, Witness witness);  // "Virhe!", critical
DeclaredMessage Fault(ErrorCode code, Witness witness = {});  // worded by the window's reporter
DeclaredMessage NonPositive(Witness witness);
DeclaredMessage Impossible(Witness witness);

// An angle above both ranges gives the degree message in degrees and the
// radian one in radians: both, from the same typed texts.
std::vector<DeclaredMessage> AngleRanges(Witness witness);

// A field left empty or not a number (13, all fields empty) and a typed number
// beyond the double range (6, every field typed 1E400): every page that reads
// its fields strictly gives both.
std::vector<DeclaredMessage> ReadingFaults(const Calculator& page);

// Those and a value <= 0 (every field typed 0): pages that take lengths and angles.
std::vector<DeclaredMessage> PositiveReadingFaults(const Calculator& page);

inline void Append(std::vector<DeclaredMessage>& all, DeclaredMessage one) { all.push_back(std::move(one)); }
inline void Append(std::vector<DeclaredMessage>& all, std::vector<DeclaredMessage> more)
{
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// One list from single messages and lists, in the order given.
template <typename... Parts>
std::vector<DeclaredMessage> Messages(Parts... parts)
{
    std::vector<DeclaredMessage> all;
    (Append(all, std::move(parts)), ...);
    return all;
}

// The message as the page shows it: a run-time error worded by the page's
// window; placeholders stay.
Message Worded(const Calculator& page, const DeclaredMessage& declared);

// Whether a shown message is the declared one; a placeholder stands for any
// text without a line break.
bool Matches(const Message& declared, const Message& shown);

// Selects `mode` over the typed fields as a click would (a hidden empty field
// gets the placeholder). The page opens in mode 0, so that needs no click.
void SelectMode(const Calculator& page, Inputs& inputs);

// The inputs of a witness, numbers typed with a decimal comma.
Inputs WitnessInputs(const Calculator& page, const Witness& witness);

}  // namespace kolvanti
