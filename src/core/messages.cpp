#include "core/messages.h"

#include <array>

namespace kolvanti {
namespace {

constexpr const char* kBadInputs = "Lähtöarvot virheellisiä";
constexpr const char* kTooLarge = "Lähtöarvo on liian suuri";
constexpr const char* kMissing = "Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";

// How a reporter words one error number: the text, or the standard description
// when empty, and how many blanks follow the number.
struct Wording {
    const char* text;
    int blanks;
};

struct ReporterColumn {
    Wording e5, e6, e11, e13;
};

// Three styles of reporter; six windows share the first.
constexpr ReporterColumn kCommon{{kBadInputs, 1}, {kTooLarge, 2}, {"", 1}, {kMissing, 2}};
constexpr ReporterColumn kCircles{{kBadInputs, 1}, {kTooLarge, 2}, {kBadInputs, 1}, {kMissing, 2}};
constexpr ReporterColumn kFunctions{{"", 1}, {kTooLarge, 2}, {"", 1}, {kMissing, 2}};

const ReporterColumn& ColumnOf(ErrorReporter reporter)
{
    switch (reporter) {
    case ErrorReporter::YmpyraVirheet: return kCircles;
    case ErrorReporter::FunktioVirheet: return kFunctions;
    default: return kCommon;
    }
}

Wording WordingOf(const ReporterColumn& column, int code)
{
    switch (code) {
    case 5: return column.e5;
    case 6: return column.e6;
    case 11: return column.e11;
    case 13: return column.e13;
    default: return {"", 1};
    }
}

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

std::optional<Message> ReportRuntimeError(int code)
{
    if (code == 0) return std::nullopt;
    const std::string text = (code == 5 || code == 11) ? kBadInputs : StandardErrorDescription(code);
    return ErrorMessage(std::to_string(code) + " " + text);
}

Message ShowNonPositiveInputError() { return ErrorMessage("Mikään lähtöarvoista ei voi olla <= 0"); }

Message ShowImpossibleBodyError()
{
    return ErrorMessage("Kappaletta, jonka tiedot annoit, ei ole olemassa!");
}

Message ReporterMessage(ErrorReporter reporter, int code)
{
    const Wording w = WordingOf(ColumnOf(reporter), code);
    const std::string text = *w.text ? std::string(w.text) : StandardErrorDescription(code);
    return ErrorMessage(std::to_string(code) + std::string(static_cast<size_t>(w.blanks), ' ') + text);
}

std::optional<std::string> CopyResultToClipboard(const std::string& handedText, bool copyResults)
{
    if (!copyResults) return std::nullopt;
    return handedText;
}

}  // namespace kolvanti
