#pragma once

#include <QString>

#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings_store.h"

namespace kolvanti {

// What a calculator page needs from its window: the settings as they are now,
// the user's number format, a way to show a message, and the clipboard.
class PageHost {
public:
    virtual ~PageHost() = default;
    virtual Settings currentSettings() = 0;  // read at each use
    virtual NumberFormat numberFormat() const = 0;
    virtual void showMessage(const Message& message) = 0;
    virtual void setClipboardText(const QString& text) = 0;  // replaces the clipboard
    // The angle unit to show beside angle fields: read quietly, since showing
    // it is no use of the settings that would report a bad stored value.
    virtual AngleUnit shownAngleUnit() { return currentSettings().angleUnit; }
};

}  // namespace kolvanti
