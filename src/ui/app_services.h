#pragma once

#include <QObject>
#include <QString>

#include "core/number_text.h"
#include "core/settings_store.h"
#include "ui/message_presenter.h"

class QWidget;

namespace kolvanti {

// What every window shares: the settings store, the message presenter, the
// user's number format and the help file. Tests make their own with a
// temporary store and a recording presenter.
class AppServices : public QObject {
    Q_OBJECT
public:
    AppServices(SettingsStore store, MessagePresenter& presenter, NumberFormat format, QString helpFile,
                QObject* parent = nullptr);

    // The settings as stored now, read at each use. The first read after an
    // unload is the settings' load: a bad stored value is reported then, once.
    Settings currentSettings(QWidget* messageParent);
    bool settingsLoaded() const { return settingsLoaded_; }
    void unloadSettings() { settingsLoaded_ = false; }

    const SettingsStore& settingsStore() const { return store_; }
    MessagePresenter& presenter() { return presenter_; }
    const NumberFormat& numberFormat() const { return format_; }
    QString helpFile() const { return helpFile_; }
    void showHelp();  // at the section of the active window's page

    // The help section a window stands for, kept as a property of the window.
    static constexpr const char* kHelpTopic = "helpTopic";

    static void initResources();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // F1 anywhere opens the help

private:
    SettingsStore store_;
    MessagePresenter& presenter_;
    NumberFormat format_;
    QString helpFile_;
    bool settingsLoaded_ = false;
};

}  // namespace kolvanti
