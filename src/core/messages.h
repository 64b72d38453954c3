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

// The message of the shared procedures' own error trap; none for error 0.
std::optional<Message> ReportRuntimeError(int code);

Message ShowNonPositiveInputError();
Message ShowImpossibleBodyError();

// The per-window error reporters (one per category window).
enum class ErrorReporter {
    KolmioVirheet,
    YmpyraVirheet,
    MonikulmioVirheet,
    AnalyyttinenVirheet,
    AvaruusVirheet,
    MonitahokasVirheet,
    VektoriVirheet,
    FunktioVirheet,
};

// What a window's reporter shows for a run-time error number.
Message ReporterMessage(ErrorReporter reporter, int code);

// The clipboard decision: the text to place on the clipboard, or nothing when
// the user has not asked for copying.
std::optional<std::string> CopyResultToClipboard(const std::string& handedText, bool copyResults);

}  // namespace kolvanti
