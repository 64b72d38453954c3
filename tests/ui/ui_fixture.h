#pragma once

// Shared by the window tests: settings in a temporary folder, messages recorded
// instead of shown, and small lookups by objectName.
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "calculators/registry.h"
#include "ui/app_services.h"
#include "ui/category_window.h"
#include "ui/help_viewer.h"

namespace kolvanti::test {

struct UiFixture {
    QTemporaryDir dir;
    RecordingPresenter presenter;
    std::unique_ptr<AppServices> services;

    explicit UiFixture(const char* decimalSign = ",") { reset(decimalSign); }

    void reset(const char* decimalSign = ",")
    {
        closeAll();
        QFile::remove(iniPath());
        presenter.shown.clear();
        services = std::make_unique<AppServices>(SettingsStore(iniPath()), presenter, NumberFormat{decimalSign},
                                                 dir.filePath("Ohje.hlp"));
    }

    QString iniPath() const { return dir.filePath("asetukset.ini"); }

    void store(const char* key, const QString& value) const
    {
        QSettings s(iniPath(), QSettings::IniFormat);
        s.setValue(QString(SettingsStore::kGroup) + "/" + key, value);
    }

    QString stored(const char* key) const
    {
        return QSettings(iniPath(), QSettings::IniFormat).value(QString(SettingsStore::kGroup) + "/" + key).toString();
    }

    CategoryWindow* open(const char* window) const
    {
        auto* w = new CategoryWindow(*FindCategory(window), *services);
        w->buildAllPages();  // a window makes its pages as their tabs are first shown
        w->show();
        QApplication::setActiveWindow(w);
        return w;
    }

    // Windows close themselves with deleteLater; let that happen.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QList<CategoryWindow*> categoryWindows()
    {
        QList<CategoryWindow*> list;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* c = qobject_cast<CategoryWindow*>(w)) list << c;
        }
        return list;
    }

    static void closeAll()
    {
        for (CategoryWindow* w : categoryWindows()) w->close();
        HelpViewer::closeInstance();
        flushDeletes();
    }
};

// Nested layouts settle over a few rounds of posted events.
inline void Settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

template <class T = QWidget>
T* Find(const QWidget* root, const QString& name)
{
    return root ? root->findChild<T*>(name) : nullptr;
}

inline QString Text(const QWidget* root, const QString& name)
{
    const auto* field = Find<QLineEdit>(root, name);
    return field ? field->text() : QString("<no %1>").arg(name);
}

}  // namespace kolvanti::test
