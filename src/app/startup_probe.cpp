#include "app/startup_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "calculators/registry.h"
#include "ui/category_window.h"

namespace kolvanti {
namespace {

long ResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

long long WallMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs `then` once `window` has been painted for the first time.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then) : then_(std::move(then)) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            auto then = std::move(then_);
            then_ = nullptr;
            QTimer::singleShot(0, then);  // after the paint has reached the screen
        }
        return false;
    }

private:
    std::function<void()> then_;
};

void WaitPainted(QWidget* window)
{
    bool painted = false;
    new FirstPaint(window, [&painted] { painted = true; });
    QElapsedTimer limit;
    limit.start();
    while (!painted && limit.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

}  // namespace

void ProbeStartupIfAsked(QWidget* firstWindow)
{
    const QByteArray probe = qgetenv("KOLVANTI_PROBE");
    if (probe.isEmpty()) return;
    new FirstPaint(firstWindow, [probe, firstWindow] {
        std::printf("shown_us=%lld rss_kib=%ld widgets=%lld\n", WallMicroseconds(), ResidentKiB(),
                    static_cast<long long>(firstWindow->findChildren<QWidget*>().size()));
        if (probe == "switch") {
            QPointer<CategoryWindow> window = qobject_cast<CategoryWindow*>(firstWindow);
            const int count = int(Categories().size());
            for (int step = 1; window && step <= count; ++step) {
                const int target = step % count;
                QElapsedTimer timer;
                timer.start();
                CategoryWindow* next = window->switchTo(target);
                if (!next) continue;
                WaitPainted(next);
                std::printf("switch %s %.2f\n", next->objectName().toUtf8().constData(), timer.nsecsElapsed() / 1e6);
                window = next;
            }
        }
        std::fflush(stdout);
        QApplication::quit();
    });
}

}  // namespace kolvanti
