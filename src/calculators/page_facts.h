#pragma once

// What a page shows in each mode, read off its description: the captions as a
// reader sees them, the rows a mode hides, the fields that hold angles. The
// help and the command line's listing both read pages through these.
#include <string>
#include <string_view>
#include <vector>

#include "calculators/description.h"

namespace kolvanti {

// How many modes a run can choose from: a page without options has its one.
int ModeCount(const Calculator& page);

// A caption as read: without mnemonic marks and the closing colon ("Sivu &a:"
// is "Sivu a", "&&" is "&").
std::string PlainCaption(std::string_view caption);

// Whether the mode leaves a control shown (every control is, on a page without modes).
bool ShownIn(const Calculator& page, int mode, std::string_view control);

// A field's caption label and the button's caption in a mode, as read.
std::string CaptionIn(const Calculator& page, int mode, const FieldInfo& field);
std::string ButtonCaptionIn(const Calculator& page, int mode);
std::string CaptionIn(const Calculator& page, int mode, const HeadingInfo& heading);
// A field's caption in a mode as its label shows it, mnemonic and colon included.
std::string LabelCaptionIn(const Calculator& page, int mode, const FieldInfo& field);

// The fields that hold an angle in the user's unit in a mode.
const std::vector<std::string>& AnglesIn(const Calculator& page, int mode);
bool HoldsAngle(const Calculator& page, int mode, std::string_view field);

// Whether some input field holds an angle in some mode.
bool TakesAngles(const Calculator& page);

}  // namespace kolvanti
