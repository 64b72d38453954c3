/*
 * Holds what every window shares: settings read from the store at each request, with a
 * stored-value error reported once per load, and a plain F1 anywhere that opens help at the active
 * window's topic.
 */
#include "ui/app_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include "ui/help_viewer.h"

// Resources of a static library must be registered by hand.
static void InitUiResources() { Q_INIT_RESOURCE(ui); }

namespace kolvanti {

AppServices::AppServices(SettingsStore store, MessagePresenter& presenter, NumberFormat format, QString helpFile,
                         QObject* parent)
    : QObject(parent), store_(std::move(store)), presenter_(presenter), format_(std::move(format)),
      helpFile_(std::move(helpFile))
{
    initResources();
    // Filtering on the application sees key presses for every window; with no application object,
    // F1 is not caught.
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

void AppServices::initResources() { InitUiResources(); }

Settings AppServices::currentSettings(QWidget* messageParent)
{
    const LoadedSettings loaded = store_.load();
    if (!settingsLoaded_) {
        settingsLoaded_ = true;
        if (loaded.error) presenter_.show(*loaded.error, messageParent);
    }
    return loaded.settings;
}

void AppServices::showHelp()
{
    QString topic;
    // The first window up the parent chain with a non-empty topic wins; with none, the topic stays
    // empty.
    for (QWidget* w = QApplication::activeWindow(); w && topic.isEmpty(); w = w->parentWidget())
        topic = w->property(kHelpTopic).toString();
    HelpViewer::open(helpFile_, topic);
}

bool AppServices::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            showHelp();
            // Returning true consumes the key so the focused widget does not also get it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kolvanti
