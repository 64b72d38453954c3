// Hostile typing through the real windows: every page, mode, decimal sign and
// angle unit. Nothing crashes, no answer shows nan or inf, and a failed run
// leaves the answers as they were (but for the pages whose runs are meant to
// write before they fail). Switching categories over and over leaves one
// window and does not grow.
#include <QPushButton>
#include <QRadioButton>

#include "app/first_paint.h"
#include "ui/calculator_page.h"
#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {

const QString kLong(10000, u'7');
const QStringList kHostile{"", "   ", "abc", "1,2,3", "1E400", "1E-400", "-0", kLong};

// Runs that write before they fail, or empty answers with their message.
const QStringList kWritesBeforeFailing{"frmAnalyyttinenGeometria.cmdSuora", "frmAnalyyttinenGeometria.cmdEllipsinTangentit",
                                       "frmVektorit.cmdTaso", "frmVektorit.cmdSuora"};

}  // namespace

class TestRobustnessSweep : public QObject {
    Q_OBJECT
    UiFixture fx;

    static QList<QLineEdit*> fields(CalculatorPage& page, const std::vector<FieldInfo>& infos, bool visibleOnly)
    {
        QList<QLineEdit*> list;
        for (const FieldInfo& f : infos) {
            auto* field = Find<QLineEdit>(&page, QString::fromStdString(f.name));
            if (field && (!visibleOnly || field->isVisibleTo(&page))) list << field;
        }
        return list;
    }

    // Presses the button and checks what the window shows afterwards.
    void press(CalculatorPage& page, const QString& what)
    {
        const Calculator& calculator = page.calculator();
        const QList<QLineEdit*> answers = fields(page, calculator.answers, false);
        for (QLineEdit* a : answers) a->setText("vanha");
        fx.presenter.shown.clear();
        page.calculateButton()->click();

        bool failed = false;
        for (const Message& m : fx.presenter.shown) failed = failed || m.title == kErrorTitle;
        const QString id = QString::fromStdString(calculator.id());
        for (QLineEdit* a : answers) {
            const QString text = a->text().toLower();
            QVERIFY2(!text.contains("nan") && !text.contains("inf"), qPrintable(id + " " + what + ": " + a->text()));
            if (failed && !kWritesBeforeFailing.contains(id))
                QVERIFY2(a->text() == "vanha", qPrintable(id + " " + what + " changed " + a->objectName()));
        }
    }

private slots:
    void cleanup() { fx.reset(); }

    void hostileTextOnEveryPage()
    {
        for (const char* sign : {",", "."}) {
            fx.reset(sign);
            for (const char* unit : {"1", "2"}) {
                fx.store(SettingsStore::kAngleKey, unit);
                for (const Category& c : Categories()) {
                    CategoryWindow* w = fx.open(c.window.c_str());
                    for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                        w->calculatorStrip()->setCurrentIndex(tab);
                        CalculatorPage* page = w->currentPage();
                        QVERIFY(page);
                        const int modes = std::max<int>(1, int(page->calculator().modes.size()));
                        for (int mode = 0; mode < modes; ++mode) {
                            page->selectMode(mode);
                            const QList<QLineEdit*> inputs = fields(*page, page->calculator().inputs, true);
                            for (const QString& text : kHostile) {
                                const QString what = QString("mode %1 sign %2 unit %3 all \"%4\"")
                                                         .arg(mode).arg(sign).arg(unit).arg(text.left(12));
                                for (QLineEdit* in : inputs) in->setText(text);
                                press(*page, what);
                                press(*page, what + " again");
                            }
                            // One bad field among ordinary ones.
                            for (QLineEdit* odd : inputs) {
                                for (const QString& text : {QString("1E400"), QString("-0"), QString("1,2,3")}) {
                                    for (QLineEdit* in : inputs) in->setText(in == odd ? text : "3");
                                    press(*page, QString("mode %1 %2=\"%3\"").arg(mode).arg(odd->objectName(), text));
                                }
                            }
                        }
                    }
                    w->close();
                    UiFixture::flushDeletes();
                }
            }
        }
    }

    void switchingCategoriesOverAndOverLeavesOneWindow()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        auto cycle = [&](int times) {
            for (int i = 0; i < times; ++i) {
                CategoryWindow* next = w->switchTo((w->category().index + 1) % int(Categories().size()));
                QVERIFY(next);
                UiFixture::flushDeletes();
                w = next;
            }
        };
        cycle(40);  // every window built a few times: caches and fonts are warm
        const long before = probe::ResidentKiB();
        cycle(320);
        const long after = probe::ResidentKiB();
        QCOMPARE(UiFixture::categoryWindows().size(), 1);
        QVERIFY2(after - before < 8 * 1024, qPrintable(QString("grew %1 KiB").arg(after - before)));
    }
};

QTEST_MAIN(TestRobustnessSweep)
#include "tst_robustness_sweep.moc"
