// The yardstick for the program's start: a plain Qt Widgets window with a menu
// bar, a tab widget and as many labels, fields and buttons as asked
// (BARE_WIDGETS), reporting like `kolvanti` does under KOLVANTI_PROBE.
#include <QApplication>

#include "app/first_paint.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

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
    new kolvanti::probe::FirstPaint(&window, [&window] {
        kolvanti::probe::ReportShown(&window);
        QApplication::quit();
    });
    window.show();
    return app.exec();
}
