#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "app/first_paint.h"
#include "app/help_path.h"
#include "app/startup_probe.h"
#include "calculators/registry.h"
#include "ui/app_services.h"
#include "ui/category_window.h"

namespace {

// Qt aborts with a long, unfriendly text when no display can be opened; say it in one line.
bool HasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) return true;  // offscreen, wayland, ...
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fputs("kolvanti: näyttöä ei löydy (DISPLAY puuttuu); käynnistä työpöydällä tai näin: xvfb-run kolvanti\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zuvarededeza KOLVANTI");
    QGuiApplication::setDesktopFileName("org.example.kolvanti");  // the menu entry and its icon
    kolvanti::AppServices::initResources();

    kolvanti::BoxPresenter presenter;
    const kolvanti::NumberFormat format{QLocale::system().decimalPoint().toStdString()};
    kolvanti::AppServices services(kolvanti::SettingsStore(), presenter, format,
                                   kolvanti::HelpFilePath(QCoreApplication::applicationDirPath()));

    auto* window = kolvanti::CategoryWindow::OpenAtStart(services);
    // The icon is drawn from its vector image at every size the window system
    // keeps: that waits until the first window is on the screen.
    new kolvanti::probe::FirstPaint(window, [] { QApplication::setWindowIcon(QIcon(":/kolvanti/kolvanti.svg")); });
    kolvanti::ProbeStartupIfAsked(window);
    return app.exec();
}
