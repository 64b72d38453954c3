// Windows on small and scaled screens: each screen and scale factor runs in a
// child process of its own, on a configured offscreen screen, because Qt reads
// both once at start.
#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstring>

#include "calculators/registry.h"
#include "ui/calculator_page.h"
#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {

// Formats a rectangle as x,y WxH so each fault line shows where it sits, for example 0,0 1024x740.
QString Describe(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// What the child finds wrong with one window, one line a fault.
QStringList CheckWindow(CategoryWindow& w, const QString& when)
{
    // Every fault of the window goes into this list as one Finnish line, so one child run reports
    // all misfits instead of stopping at the first.
    QStringList faults;
    Settle();
    // The frame geometry counts the title bar and borders, so the whole window including its frame
    // must lie within the screen's available area.
    const QRect available = w.screen()->availableGeometry();
    if (!available.contains(w.frameGeometry()))
        faults << QString("%1: ikkuna %2 ei mahdu alueelle %3").arg(when, Describe(w.frameGeometry()), Describe(available));
    QScrollArea* scroller = w.pageScroller();
    // buildAllPages is called once before the tab loop; a tab that still has no page is skipped
    // below rather than reported.
    w.buildAllPages();
    for (int tab = 0; tab < w.calculatorStrip()->count(); ++tab) {
        w.calculatorStrip()->setCurrentIndex(tab);
        Settle();
        CalculatorPage* page = w.currentPage();
        if (!page) continue;
        // The viewport is mapped into window coordinates so it can be compared with the window
        // rect and with each control mapped the same way.
        const QRect viewport(scroller->viewport()->mapTo(&w, QPoint(0, 0)), scroller->viewport()->size());
        if (!w.rect().contains(viewport))
            faults << QString("%1/%2: sivun näkymä %3 ikkunan ulkopuolella").arg(when).arg(tab).arg(Describe(viewport));
        QList<QWidget*> controls;
        for (auto* edit : page->findChildren<QLineEdit*>()) controls << edit;
        for (auto* button : page->findChildren<QAbstractButton*>()) controls << button;
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(page)) continue;
            // As a user gets there: the focus scrolls the control into view.
            control->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            // When the control did not take focus, focus scrolling cannot have moved it, so the
            // window is asked to scroll it into view directly.
            if (QApplication::focusWidget() != control) w.scrollIntoView(control);
            // A control wider than the view shows its beginning and fills the view.
            QRect at(control->mapTo(&w, QPoint(0, 0)), control->size());
            // Only the part that fits counts: with a viewport from x 0 to 499 and a control at x
            // 10 that is 700 wide, the right edge becomes 499, so the control passes if its top
            // and bottom fit.
            if (at.width() > viewport.width() && at.left() >= viewport.left()) at.setRight(viewport.right());
            if (!viewport.contains(at))
                faults << QString("%1/%2: %3 %4 ei tule näkyviin (näkymä %5)")
                              .arg(when)
                              .arg(tab)
                              .arg(control->objectName(), Describe(at), Describe(viewport));
        }
    }
    return faults;
}

// Starts as the program does, then switches through every category and back.
int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    UiFixture fx;
    QStringList faults;
    CategoryWindow* w = CategoryWindow::OpenAtStart(*fx.services);
    QApplication::setActiveWindow(w);
    faults << CheckWindow(*w, "alku");
    const int count = int(Categories().size());
    // Steps 1 to count visit index step % count, so with 5 categories the indices are 1, 2, 3, 4
    // and then 0.
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;
        w = w->switchTo(index);
        UiFixture::flushDeletes();
        QApplication::setActiveWindow(w);
        faults << CheckWindow(*w, QString::fromStdString(Categories()[index].window));
    }
    // Fault lines go to standard output, which the parent reads into its failure message; a
    // nonzero exit code is what fails the row.
    for (const QString& fault : faults) std::printf("%s\n", qPrintable(fault));
    UiFixture::closeAll();
    return faults.isEmpty() ? 0 : 1;
}

}  // namespace

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void everyWindowAndControlFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("scale");
        // Three screens by three scale factors give nine rows; at 2 the 1024x768 screen is 512x384
        // in logical pixels.
        for (const QSize screen : {QSize(1024, 768), QSize(1280, 720), QSize(1600, 1000)}) {
            for (const char* scale : {"1", "1.5", "2"}) {
                QTest::addRow("%dx%d at %s", screen.width(), screen.height(), scale) << screen << QString(scale);
            }
        }
    }

    void everyWindowAndControlFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QTemporaryDir dir;
        const QString config = dir.filePath("screens.json");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both DPI values are 96 and dpr is 1.0, so QT_SCALE_FACTOR below is the only scaling the
        // child gets.
        const QJsonObject one{{"name", "näyttö"}, {"x", 0},           {"y", 0},   {"width", screen.width()},
                              {"height", screen.height()}, {"logicalDpi", 96}, {"logicalBaseDpi", 96}, {"dpr", 1.0}};
        file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{one}}}).toJson());
        file.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
        env.insert("QT_SCALE_FACTOR", scale);
        child.setProcessEnvironment(env);
        // The child is this same executable started with --child, which main hands to RunChild; it
        // must finish within 120 seconds.
        child.start(QCoreApplication::applicationFilePath(), {"--child"});
        QVERIFY(child.waitForFinished(120000));
        const QString faults = QString::fromUtf8(child.readAllStandardOutput());
        // The message carries at most 4000 characters of fault lines and 2000 of the child's
        // standard error.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 qPrintable(faults.left(4000) + QString::fromUtf8(child.readAllStandardError()).left(2000)));
    }
};

int main(int argc, char** argv)
{
    // Only argv[0] is passed on, so the QApplication in RunChild never sees the --child switch.
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild(1, argv);
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screen_fit.moc"
