#pragma once

#include <functional>
#include <vector>

#include "core/messages.h"

class QWidget;

namespace kolvanti {

// Every message box of the program goes through one presenter, so tests can
// record messages instead of blocking on a modal box.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void show(const Message& message, QWidget* parent) = 0;
};

// The real thing: a modal box with the title, the icon and one OK button.
class BoxPresenter : public MessagePresenter {
public:
    void show(const Message& message, QWidget* parent) override;
};

// Keeps what would have been shown.
class RecordingPresenter : public MessagePresenter {
public:
    void show(const Message& message, QWidget*) override
    {
        shown.push_back(message);
        if (onShow) onShow(message);
    }
    std::vector<Message> shown;
    std::function<void(const Message&)> onShow;  // what a test looks at while the box would be up
};

}  // namespace kolvanti
