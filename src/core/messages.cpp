/*
 * Builds the Finnish error boxes the program shows, all titled "Virhe!" with a critical icon.
 * Run-time error numbers reach text by two paths: RuntimeErrorMessage words 5 and 11 as bad
 * inputs, while ReporterMessage lets a window's ErrorWording choose the text for 5 and 11. The
 * three wordings are built on first use and handed out by reference.
 */
#include "core/messages.h"

namespace kolvanti {
namespace {

constexpr const char* kBadInputs = "Lähtöarvot virheellisiä";
constexpr const char* kTooLarge = "Lähtöarvo on liian suuri";
constexpr const char* kMissing = "Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";

}  // namespace

Message ErrorMessage(std::string text) { return {kErrorTitle, MessageIcon::Critical, std::move(text)}; }

std::string StandardErrorDescription(int code)
{
    switch (code) {
    case 5: return "Virheellinen argumentti";
    case 6: return "Ylivuoto";
    case 11: return "Jako nollalla";
    case 13: return "Tyyppivirhe";
    case 75: return "Polun tai tiedoston käyttövirhe";
    default: return "Tuntematon virhe";
    }
}

std::optional<Message> RuntimeErrorMessage(int code)
{
    if (code == 0) return std::nullopt;
    // Codes 5 and 11 both read as bad inputs here, so 11 gives "11 Lähtöarvot virheellisiä". Other
    // codes take the standard description, and unknown ones take "Tuntematon virhe".
    const std::string text = (code == 5 || code == 11) ? kBadInputs : StandardErrorDescription(code);
    return ErrorMessage(std::to_string(code) + " " + text);
}

Message NonPositiveInputMessage() { return ErrorMessage("Mikään lähtöarvoista ei voi olla <= 0"); }

Message ImpossibleBodyMessage()
{
    return ErrorMessage("Kappaletta, jonka tiedot annoit, ei ole olemassa!");
}

const ErrorWording& BadInputsWording()
{
    static const ErrorWording wording{kBadInputs, StandardErrorDescription(11)};
    return wording;
}

const ErrorWording& CirclesWording()
{
    static const ErrorWording wording{kBadInputs, kBadInputs};
    return wording;
}

const ErrorWording& DescriptionWording()
{
    static const ErrorWording wording{StandardErrorDescription(5), StandardErrorDescription(11)};
    return wording;
}

Message ReporterMessage(const ErrorWording& wording, int code)
{
    // Overflow and missing input are worded alike everywhere, after two blanks.
    switch (code) {
    case 5: return ErrorMessage("5 " + wording.invalidArgument);
    case 6: return ErrorMessage(std::string("6  ") + kTooLarge);
    case 11: return ErrorMessage("11 " + wording.divisionByZero);
    case 13: return ErrorMessage(std::string("13  ") + kMissing);
    // Any other number has a single blank after it, so 75 gives "75 Polun tai tiedoston
    // käyttövirhe".
    default: return ErrorMessage(std::to_string(code) + " " + StandardErrorDescription(code));
    }
}

std::optional<std::string> ClipboardText(const std::string& handedText, bool copyResults)
{
    // With copying off, nothing is placed on the clipboard, even when there is text.
    if (!copyResults) return std::nullopt;
    return handedText;
}

}  // namespace kolvanti
