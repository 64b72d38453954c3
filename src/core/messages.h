#pragma once

#include <optional>
#include <string>

namespace kolvanti {

enum class MessageIcon { Critical, None };

// One message box: title, icon and text; it always has a single OK button.
struct Message {
    std::string title;
    MessageIcon icon = MessageIcon::Critical;
    std::string text;
    friend bool operator==(const Message&, const Message&) = default;
};

inline constexpr const char* kErrorTitle = "Virhe!";

Message ErrorMessage(std::string text);  // "Virhe!", critical

// The platform's description of a run-time error number.
std::string StandardErrorDescription(int code);

// The message a calculation ends with on a run-time error number; none for 0.
std::optional<Message> RuntimeErrorMessage(int code);

Message NonPositiveInputMessage();
Message ImpossibleBodyMessage();

// How a category window words the run-time errors that windows word
// differently, 5 and 11; every other number reads alike everywhere.
struct ErrorWording {
    std::string invalidArgument;  // after "5 "
    std::string divisionByZero;   // after "11 "
    friend bool operator==(const ErrorWording&, const ErrorWording&) = default;
};

// The three wordings in use: most windows ("Lähtöarvot virheellisiä" for 5,
// the standard description for 11), the circles window (the former for both)
// and the functions window (the latter for both).
const ErrorWording& BadInputsWording();
const ErrorWording& CirclesWording();
const ErrorWording& DescriptionWording();

// What a window that words its errors so shows for a run-time error number.
Message ReporterMessage(const ErrorWording& wording, int code);

// The clipboard decision: the text to place on the clipboard, or nothing when
// the user has not asked for copying.
std::optional<std::string> ClipboardText(const std::string& handedText, bool copyResults);

}  // namespace kolvanti
