#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/angles.h"
#include "core/messages.h"

namespace kolvanti {

// The two user settings as the settings dialog selects them.
struct Settings {
    AngleUnit angleUnit = AngleUnit::Degrees;  // "Asteet" until the user chooses
    bool copyResults = false;                  // "Ei" until the user chooses
};

// A load: the selection, and the message of a stored value that was no number
// (the options not yet set then keep their default selection).
struct LoadedSettings {
    Settings settings;
    std::optional<Message> error;
};

// Per-user store of the two settings: INI format, application
// "Zuvarededeza KOLVANTI", group "Asetukset", values as text "1"/"2".
class SettingsStore {
public:
    SettingsStore();                             // the user's own store
    explicit SettingsStore(QString iniFilePath);  // a given file (tests, tools)

    LoadedSettings load() const;
    // Writes both values; on failure returns the message and keeps nothing.
    std::optional<Message> save(const Settings& settings) const;

    QString fileName() const { return path_; }

    static constexpr const char* kApplication = "Zuvarededeza KOLVANTI";
    static constexpr const char* kGroup = "Asetukset";
    static constexpr const char* kAngleKey = "Asteet vai radiaanit";
    static constexpr const char* kClipboardKey = "Leikepoyta";

private:
    QString path_;
};

}  // namespace kolvanti
