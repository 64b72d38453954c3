#include "core/settings_store.h"

#include <QSettings>
#include <cmath>

#include "core/errors.h"
#include "core/number_text.h"

namespace kolvanti {
namespace {

constexpr int kFileAccessError = 75;

Message TrapMessage(int code) { return ErrorMessage(std::to_string(code) + " " + StandardErrorDescription(code)); }

// A stored text as a 16-bit integer: halves to even, out of range is an overflow.
int ToInteger16(const QString& text)
{
    const double v = std::nearbyint(ReadNumber(text.toStdString(), NumberFormat{"."}).value());
    if (v < -32768 || v > 32767) Raise(ErrorCode::Overflow);
    return static_cast<int>(v);
}

QString UserStorePath()
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, SettingsStore::kApplication,
                SettingsStore::kApplication);
    return s.fileName();
}

}  // namespace

SettingsStore::SettingsStore() : path_(UserStorePath()) {}

SettingsStore::SettingsStore(QString iniFilePath) : path_(std::move(iniFilePath)) {}

LoadedSettings SettingsStore::load() const
{
    QSettings s(path_, QSettings::IniFormat);
    s.beginGroup(kGroup);
    LoadedSettings loaded;
    // Anything but "2" shows the solution: a bad value falls back to the default quietly.
    loaded.settings.showWorked = s.value(kWorkedKey, "1").toString().trimmed() != "2";
    try {
        loaded.settings.angleUnit =
            ToInteger16(s.value(kAngleKey, "1").toString()) == 2 ? AngleUnit::Radians : AngleUnit::Degrees;
        loaded.settings.copyResults = ToInteger16(s.value(kClipboardKey, "2").toString()) == 1;
    } catch (const RuntimeError& e) {
        loaded.error = TrapMessage(static_cast<int>(e.code));
    }
    return loaded;
}

std::optional<Message> SettingsStore::save(const Settings& settings) const
{
    const QString angle = settings.angleUnit == AngleUnit::Degrees ? "1" : "2";
    const QString clipboard = settings.copyResults ? "1" : "2";
    const QString worked = settings.showWorked ? "1" : "2";
    {
        QSettings s(path_, QSettings::IniFormat);
        s.beginGroup(kGroup);
        s.setValue(kAngleKey, angle);
        s.setValue(kClipboardKey, clipboard);
        s.setValue(kWorkedKey, worked);
        s.endGroup();
        s.sync();
        // The status would also keep a format error from reading an unreadable
        // file that this write has just replaced: the stored file tells.
        if (s.status() == QSettings::AccessError) return TrapMessage(kFileAccessError);
    }
    QSettings written(path_, QSettings::IniFormat);
    written.beginGroup(kGroup);
    if (written.status() != QSettings::NoError || written.value(kAngleKey).toString() != angle ||
        written.value(kClipboardKey).toString() != clipboard || written.value(kWorkedKey).toString() != worked)
        return TrapMessage(kFileAccessError);
    return std::nullopt;
}

}  // namespace kolvanti
