#pragma once

// What the start-up benchmark reads off a program: when its first window was
// painted and how much memory it holds then. Shared by `kolvanti` and the bare
// window it is compared with, so both are measured the same way.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>

namespace kolvanti::probe {

inline long ResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

inline long long WallMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// "shown_us=<wall-clock microseconds> rss_kib=<n> widgets=<n>"
inline void ReportShown(const QWidget* window)
{
    std::printf("shown_us=%lld rss_kib=%ld widgets=%lld\n", WallMicroseconds(), ResidentKiB(),
                static_cast<long long>(window->findChildren<QWidget*>().size()));
    std::fflush(stdout);
}

// Runs `then` once `window` has been painted for the first time.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, std::exchange(then_, nullptr));  // after the paint has reached the screen
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace kolvanti::probe
