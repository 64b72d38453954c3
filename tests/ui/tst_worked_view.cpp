// The Ratkaisu block as a user meets it: after a calculation, kept through an
// input error, cleared by a mode switch, hidden by the setting, copied as text.
#include <QScreen>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ui/calculator_page.h"
#include "ui/formula_view.h"
#include "ui/worked_view.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

class TestWorkedView : public QObject {
    Q_OBJECT
    UiFixture fx;

    CategoryWindow* pythagoras(const char* a, const char* b)
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        Find<QLineEdit>(w, "txtPythagoraanLauseYlin")->setText(a);
        Find<QLineEdit>(w, "txtPythagoraanLauseAlin")->setText(b);
        w->currentPage()->calculateButton()->click();
        return w;
    }

private slots:
    void cleanup() { fx.reset(); }

    void showsKeepsAndClears()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        QVERIFY(!w->currentPage()->workedView());  // made only when first needed
        w->close();
        w = pythagoras("3", "4");
        WorkedView* view = w->currentPage()->workedView();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->plainText(),
                 QString("c = √(a² + b²) = √(3² + 4²) = √25 = 5\r\nA = ½ab = ½ · 3 · 4 = 6"));
        QCOMPARE(view->accessibleDescription(), view->plainText());

        // An input error: its message, and the old solution stays.
        Find<QLineEdit>(w, "txtPythagoraanLauseYlin")->setText("x");
        w->currentPage()->calculateButton()->click();
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QVERIFY(view->isVisible());
        QVERIFY(view->plainText().startsWith("c = "));

        // Copy as text and as LaTeX.
        view->copyPlain();
        QCOMPARE(QGuiApplication::clipboard()->text(), view->plainText());
        view->copyLatex();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("c = \\sqrt{a^2 + b^2}"));

        // A mode switch clears it.
        Find<QRadioButton>(w, "optPythagoraanLause(1)")->click();
        QVERIFY(!view->isVisible());
        QVERIFY(view->lines().empty());
    }

    void fitsTheBlockAtEveryScale()
    {
        // The block scrolls what it cannot show: the window keeps its size.
        // (ctest runs this at 100 % and at 200 %.)
        CategoryWindow* w = pythagoras("3", "4");
        Settle(10);
        // Where the screen has room for it, the window keeps its shared size.
        const QSize room = w->screen()->availableGeometry().size();
        if (room.width() >= kSharedSize.width() && room.height() >= kSharedSize.height())
            QCOMPARE(w->size(), kSharedSize);
        const WorkedView* view = w->currentPage()->workedView();
        QVERIFY(view->formula().lineCount() == 2);
        // Every line is drawn whole inside the block, and the block inside the window.
        QVERIFY(view->formula().sizeHint().width() <= view->width());
        QVERIFY(view->width() <= w->width());
    }

    void theSettingHidesIt_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 shows") << "1" << true;
        QTest::newRow("2 hides") << "2" << false;
        QTest::newRow("bad value shows") << "kyllä" << true;
    }

    void theSettingHidesIt()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        fx.store(SettingsStore::kWorkedKey, stored);
        CategoryWindow* w = pythagoras("3", "4");
        WorkedView* view = w->currentPage()->workedView();
        QCOMPARE(view != nullptr && view->isVisible(), shown);
        QVERIFY(fx.presenter.shown.empty());  // a bad value falls back quietly
    }
};

QTEST_MAIN(TestWorkedView)
#include "tst_worked_view.moc"
