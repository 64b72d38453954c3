/*
 * Under KOLVANTI_PROBE, waits for the first window's first paint, prints the figures from
 * ReportShown and quits. With "switch", it first steps through every category in turn and prints
 * how long each switch took until the new window was painted.
 */
#include "app/startup_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <cstdio>

#include "app/first_paint.h"
#include "calculators/registry.h"
#include "ui/category_window.h"

namespace kolvanti {
namespace {

// Spins the event loop until `window` reports its first paint, giving up after 5 seconds. Each
// pass waits at most 10 ms for events.
void WaitPainted(QWidget* window)
{
    bool painted = false;
    new probe::FirstPaint(window, [&painted] { painted = true; });
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace

void ProbeStartupIfAsked(QWidget* firstWindow)
{
    const QByteArray probe = qgetenv("KOLVANTI_PROBE");
    if (probe.isEmpty()) return;
    new probe::FirstPaint(firstWindow, [probe, firstWindow] {
        probe::ReportShown(firstWindow);
        if (probe == "switch") {
            QPointer<CategoryWindow> window = qobject_cast<CategoryWindow*>(firstWindow);
            const int count = int(Categories().size());
            for (int step = 1; window && step <= count; ++step) {
                // Target is step % count, so with 3 categories the targets are 1, 2, 0, ending
                // back on the first one.
                const int target = step % count;
                QElapsedTimer timer;
                timer.start();
                CategoryWindow* next = window->switchTo(target);
                // With no new window the current one is kept, and the next step switches from it.
                if (!next) continue;
                WaitPainted(next);
                // The time in milliseconds runs from the call until the new window's first paint.
                std::printf("switch %s %.2f\n", next->objectName().toUtf8().constData(), timer.nsecsElapsed() / 1e6);
                window = next;
            }
        }
        std::fflush(stdout);
        QApplication::quit();
    });
}

}  // namespace kolvanti
