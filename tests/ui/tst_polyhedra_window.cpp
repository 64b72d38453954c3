// The regular polyhedra window end to end: tab changes, one calculation per
// tab with the clipboard, a failure, and the root signs of the formula frames.
#include <QGroupBox>
#include <QTimer>

#include "ui/formula_view.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {
// Solid names in tab order. Control names are built from them as "cmd" + name, "txt" + name and
// "txt<name>Vastaus<n>", with n counted from 1.
const QStringList kSolids{"Tetraedri", "Heksaedri", "Oktaedri", "Dodekaedri", "Ikosaedri"};
}

class TestPolyhedraWindow : public WindowTest {
    Q_OBJECT

    QWidget* frame(int tab) { return Find<QGroupBox>(w, QString("fraKaava(%1)").arg(tab)); }

private slots:
    // init runs before every test, so each test gets a freshly opened window.
    void init() { openWindow("frmMonitahokkaat"); }

    void tabChangeSetsTheDefaultButton()
    {
        QCOMPARE(w->calculatorStrip()->count(), 5);
        // The first solid's button is default as soon as the window opens, before any tab change.
        QVERIFY(Find<QPushButton>(w, "cmdTetraedri")->isDefault());
        for (int tab : {3, 1, 4, 2, 0}) {
            showTab(tab);
            for (int i = 0; i < kSolids.size(); ++i)
                QCOMPARE(Find<QPushButton>(w, "cmd" + kSolids[i])->isDefault(), i == tab);
        }
    }

    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("clipboard");
        // Edge 8 gives an area of √3 · 64 ≈ 110,85 and a volume of 512 / (6√2) ≈ 60,34.
        QTest::newRow("tetrahedron 8")
            << 0 << "8" << QStringList{"110,8512516844", "60,3397786613", "1,6329931619", "4,8989794856"}
            << "Pinta-ala: 110,8512516844\r\nTilavuus: 60,3397786613\r\nSisään piirretty pallo: 1,6329931619\r\n"
               "Ympäri piirretty pallo: 4,8989794856";
        // A cube of edge 2 gives an area of 6 · 4 = 24, a volume of 8, an inscribed radius of 1
        // and a circumscribed radius of √3.
        QTest::newRow("cube 2") << 1 << "2" << QStringList{"24", "8", "1", "1,7320508076"}
                                << "Pinta-ala: 24\r\nTilavuus: 8\r\nSisään piirretty pallo: 1\r\n"
                                   "Ympäri piirretty pallo: 1,7320508076";
        QTest::newRow("octahedron 1")
            << 2 << "1" << QStringList{"3,4641016151", "0,4714045208", "0,4082482905", "0,7071067812"}
            << "Pinta-ala: 3,4641016151\r\nTilavuus: 0,4714045208\r\nSisään piirretty pallo: 0,4082482905\r\n"
               "Ympäri piirretty pallo: 0,7071067812";
        // The last two solids give only two answers each, so their clipboard text has two lines.
        QTest::newRow("dodecahedron 1") << 3 << "1" << QStringList{"20,6457288071", "7,6631189606"}
                                        << "Pinta-ala: 20,6457288071\r\nTilavuus: 7,6631189606";
        QTest::newRow("icosahedron 1") << 4 << "1" << QStringList{"8,6602540378", "2,1816949906"}
                                       << "Pinta-ala: 8,6602540378\r\nTilavuus: 2,1816949906";
    }

    void calculatesEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, edge);
        QFETCH(QStringList, answers);
        QFETCH(QString, clipboard);
        const QString solid = kSolids[tab];
        showTab(tab);
        fill({{"txt" + solid, edge}});
        Texts fields;
        // Answer fields are numbered from 1, so answers[i] goes to Vastaus i + 1.
        for (int i = 0; i < answers.size(); ++i) fields << qMakePair(QString("txt%1Vastaus%2").arg(solid).arg(i + 1), answers[i]);
        calculateAndCopy([&] { press("cmd" + solid); }, fields, clipboard);
    }

    void anOverflowLeavesEveryAnswer()
    {
        // A cube of edge 2 is solved first, so the kept answers can be checked at the end.
        showTab(1);
        auto* edge = Find<QLineEdit>(w, "txtHeksaedri");
        edge->setText("2");
        press("cmdHeksaedri");
        // 1E103 cubed is 1E309, past the double range of about 1,8E308. A zero edge and an empty
        // edge follow, each with its own message.
        for (const char* text : {"1E103", "0", ""}) {
            edge->setText(text);
            press("cmdHeksaedri");
        }
        const std::vector<Message> expected{ErrorMessage("6  Lähtöarvo on liian suuri"), NonPositiveInputMessage(),
                                            ErrorMessage("13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä")};
        QCOMPARE(fx.presenter.shown, expected);
        // None of the failures touched the answers from edge 2.
        QCOMPARE(Text(w, "txtHeksaedriVastaus1"), QString("24"));
        QCOMPARE(Text(w, "txtHeksaedriVastaus4"), QString("1,7320508076"));
    }

    // Each formula frame offers its radical signs to a double click.
    void everyFormulaFrameShowsItsRootSigns()
    {
        // The expected root sign counts per tab, in kSolids order.
        const QList<int> signs{4, 1, 4, 3, 2};
        for (int tab = 0; tab < signs.size(); ++tab) {
            showTab(tab);
            auto* view = Find<FormulaView>(frame(tab), "lblKaava");
            QVERIFY(view && view->isVisible());
            QCOMPARE(view->rootSigns().size(), signs[tab]);
            // Each sign rect must lie inside the view, where a double click can reach it.
            for (const QRectF& sign : view->rootSigns()) QVERIFY(view->rect().contains(sign.toAlignedRect()));
        }
    }

    // A double click on a root sign opens the jokes window; closing it returns to the page as it was.
    void aRootSignOpensTheJokes()
    {
        showTab(2);
        Find<QLineEdit>(w, "txtOktaedri")->setText("7");
        auto* view = Find<FormulaView>(frame(2), "lblKaava");
        QString opened;
        // The jokes window is modal, so mouseDClick doesn't return until it closes. The closer
        // records the modal widget's name and then closes it.
        auto closeJokes = [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        };
        // Queued before the click because the click blocks: the zero-delay timer fires inside the
        // modal window's event loop.
        QTimer::singleShot(0, closeJokes);
        QTest::mouseDClick(view, Qt::LeftButton, {}, view->rootSigns().front().center().toPoint());
        QCOMPARE(opened, QString("frmVitsit"));
        // Closing the window leaves the tab and the typed edge as they were.
        QCOMPARE(w->calculatorStrip()->currentIndex(), 2);
        QCOMPARE(Text(w, "txtOktaedri"), QString("7"));

        // Elsewhere in the formula, nothing opens.
        opened.clear();
        QTimer::singleShot(0, closeJokes);
        // The point (1, 1) lies outside every root sign.
        QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(1, 1));
        // Runs the pending timer now, so it finds no modal widget here instead of firing later
        // during another test.
        QApplication::processEvents();
        QVERIFY(opened.isEmpty());
    }

    void otherWindowsTellNoJokes()
    {
        CategoryWindow* triangles = fx.open("frmKolmiot");
        // Switches the triangles window to tab 6.
        triangles->calculatorStrip()->setCurrentIndex(6);  // its formulas have roots too
        auto* view = Find<FormulaView>(triangles, "lblKaava");
        // Several pages hold formula views. The loop keeps a visible one, which belongs to the
        // shown tab.
        for (FormulaView* v : triangles->findChildren<FormulaView*>())
            if (v->isVisible()) view = v;
        QVERIFY(!view->rootSigns().isEmpty());
        QString opened;
        // The same closer as above: any modal window that opens is recorded, so an empty name
        // means none opened.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QTest::mouseDClick(view, Qt::LeftButton, {}, view->rootSigns().front().center().toPoint());
        QApplication::processEvents();
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestPolyhedraWindow)
#include "tst_polyhedra_window.moc"
