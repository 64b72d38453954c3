// The yardstick for the program's start: a plain Qt Widgets window with a menu
// bar, a tab widget and as many labels, fields and buttons as asked
// (BARE_WIDGETS), reporting like `kolvanti` does under KOLVANTI_PROBE.
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

long ResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

class Probe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [watched] {
                using namespace std::chrono;
                const long long now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
                std::printf("shown_us=%lld rss_kib=%ld widgets=%lld\n", now, ResidentKiB(),
                            static_cast<long long>(static_cast<QWidget*>(watched)->findChildren<QWidget*>().size()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int wanted = qEnvironmentVariableIntValue("BARE_WIDGETS") > 0 ? qEnvironmentVariableIntValue("BARE_WIDGETS") : 150;
    QMainWindow window;
    window.menuBar()->addMenu("&Tiedosto")->addAction("&Lopeta");
    auto* tabs = new QTabWidget;
    for (int page = 0, made = 0; made < wanted; ++page) {
        auto* body = new QWidget;
        auto* grid = new QGridLayout(body);
        for (int row = 0; row < 8 && made < wanted; ++row, made += 3) {
            grid->addWidget(new QLabel(QString("Kenttä %1:").arg(row)), row, 0);
            grid->addWidget(new QLineEdit, row, 1);
            grid->addWidget(new QPushButton("Laske"), row, 2);
        }
        tabs->addTab(body, QString("Sivu %1").arg(page));
    }
    window.setCentralWidget(tabs);
    window.statusBar()->showMessage("Valmis");
    window.resize(1180, 660);
    Probe probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
