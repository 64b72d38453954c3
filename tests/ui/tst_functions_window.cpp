// The functions and equations window end to end: typed text in, answers,
// messages, answer rows and the clipboard out.
#include <QGroupBox>

#include "ui/calculator_page.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {

// Indexed by tab number, so the buttons must stay in the strip's tab order. Tab 0 is the prime
// check, and tabs 1 to 4 are the ones calculatesEveryTab fills.
const char* const kButtons[] = {"cmdAlkuluku", "cmdToisenAsteenYhtalo", "cmdKolmannenAsteenYhtalo", "cmdYhtalopari",
                                "cmdLaskeLuvutYhteen"};

} // namespace

class TestFunctionsWindow : public WindowTest {
    Q_OBJECT

    bool rowShown(int row) const
    {
        // The answer rows of the cubic tab share a stem. Row n has the label "lbl" + stem and the
        // field "txt" + stem, and it counts as shown only when both are visible.
        const QString stem = QString("KolmannenAsteenYhtaloVastaus%1").arg(row);
        const bool label = Find<QLabel>(w, "lbl" + stem)->isVisible();
        const bool field = Find<QLineEdit>(w, "txt" + stem)->isVisible();
        return label && field;
    }
    bool rowHidden(int row) const
    {
        const QString stem = QString("KolmannenAsteenYhtaloVastaus%1").arg(row);
        // Both parts must be hidden, so a half-shown row fails rowShown and rowHidden alike.
        return !Find<QLabel>(w, "lbl" + stem)->isVisible() && !Find<QLineEdit>(w, "txt" + stem)->isVisible();
    }

private slots:
    // QtTest calls init before every test function, so each test starts from a freshly opened
    // frmFunktiot window.
    void init() { openWindow("frmFunktiot"); }

    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<Texts>("answers");
        QTest::addColumn<QString>("clipboard");
        // The coefficients 1, -3 and 2 give x² - 3x + 2 = (x - 2)(x - 1), so the roots are 2 and
        // 1. The clipboard joins them with " ja ".
        QTest::newRow("quadratic")
            << 1
            << Texts{{"txtToisenAsteenYhtaloA", "1"}, {"txtToisenAsteenYhtaloB", "-3"}, {"txtToisenAsteenYhtaloC", "2"}}
            << Texts{{"txtToisenAsteenYhtaloVastaus1", "2"}, {"txtToisenAsteenYhtaloVastaus2", "1"}} << "2 ja 1";
        // 2x³ - 4x² - 22x + 24 vanishes at -3, 4 and 1, and the rows and the clipboard list them
        // in that order.
        QTest::newRow("cubic") << 2
                               << Texts{{"txtKolmannenAsteenYhtaloA", "2"},
                                        {"txtKolmannenAsteenYhtaloB", "-4"},
                                        {"txtKolmannenAsteenYhtaloC", "-22"},
                                        {"txtKolmannenAsteenYhtaloD", "24"}}
                               << Texts{{"txtKolmannenAsteenYhtaloVastaus1", "-3"},
                                        {"txtKolmannenAsteenYhtaloVastaus2", "4"},
                                        {"txtKolmannenAsteenYhtaloVastaus3", "1"}}
                               << "-3 ja 4 ja 1";
        // Read as x + y = 3 and x - y = 1, the pair gives x = 2 and y = 1. The clipboard form is
        // "2, 1".
        QTest::newRow("linear pair") << 3 << Texts{{"txtYhtalopariA", "1"},  {"txtYhtalopariB", "1"},
                                                   {"txtYhtalopariC", "3"},  {"txtYhtalopariD", "1"},
                                                   {"txtYhtalopariE", "-1"}, {"txtYhtalopariF", "1"}}
                                     << Texts{{"txtYhtalopariVastausX", "2"}, {"txtYhtalopariVastausY", "1"}} << "2, 1";
        // Input uses decimal commas: 0 + 0,1 + 0,2 + 0,3 = 0,6. The upper bound is included, and
        // the answer shows no rounding tail.
        QTest::newRow("range sum") << 4
                                   << Texts{{"txtLaskeLuvutYhteenAlaraja", "0"},
                                            {"txtLaskeLuvutYhteenYlaraja", "0,3"},
                                            {"txtLaskeLuvutYhteenAskel", "0,1"}}
                                   << Texts{{"txtLaskeLuvutYhteenVastaus", "0,6"}} << "0,6";
    }

    void calculatesEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(Texts, inputs);
        QFETCH(Texts, answers);
        QFETCH(QString, clipboard);
        showTab(tab);
        fill(inputs);
        // calculateAndCopy runs the lambda as its action, and kButtons[tab] picks the button of
        // the tab that showTab opened.
        calculateAndCopy([&] { press(kButtons[tab]); }, answers, clipboard);
    }

    void primeCheckerAnswersInMessagesAndCopiesNothing()
    {
        // Copying is switched on in the settings store and the clipboard is seeded, so the last
        // check shows the prime check copies nothing even when copying is allowed.
        fx.store(SettingsStore::kClipboardKey, "1");
        QGuiApplication::clipboard()->setText("untouched");
        QVERIFY(Find<QLabel>(w, "lblAlkuluvut")->text().contains("43"));
        QVERIFY(Find<QLabel>(w, "lblAlkuluvut2")->text().contains("131"));
        // The calculator asks for the busy pointer, which is what gives the cursor check in the
        // loop its point.
        QVERIFY(w->currentPage()->calculator().busyPointer);
        // The three inputs are a composite number, an empty field and a non-number, each leaving
        // the calculation by a different way.
        for (const char* typed : {"15", "", "x"}) {
            fill({{"txtAlkuluku", typed}});
            press("cmdAlkuluku");
            QVERIFY(!QGuiApplication::overrideCursor());  // the busy pointer is gone on every exit
        }
        // A non-prime and an empty field both answer in a "Vastaus" box with no icon. Only the
        // unparsable text is a critical error 13.
        const std::vector<Message> expected{
            {"Vastaus", MessageIcon::None,
             "Luku 15 ei ole alkuluku, sillä se voidaan jakaa luvulla 3.\r\nTällöin osamääräksi tulee 5."},
            {"Vastaus", MessageIcon::None, "Anna ensin luku, joka tarkistetaan"},
            {"Virhe!", MessageIcon::Critical, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"}};
        QCOMPARE(fx.presenter.shown, expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    }

    void cubicShowsOneRowPerRoot()
    {
        showTab(2);
        // Before any calculation, rows 2 and 3 are visible.
        QVERIFY(rowShown(2) && rowShown(3)); // all three when the window opens
        auto solve = [this](const char* a, const char* b, const char* c, const char* d) {
            fill({{"txtKolmannenAsteenYhtaloA", a},
                  {"txtKolmannenAsteenYhtaloB", b},
                  {"txtKolmannenAsteenYhtaloC", c},
                  {"txtKolmannenAsteenYhtaloD", d}});
            press("cmdKolmannenAsteenYhtalo");
        };
        // x³ + x + 1 has one real root near -0,6823, so only row 1 stays.
        solve("1", "0", "1", "1");
        QCOMPARE(Text(w, "txtKolmannenAsteenYhtaloVastaus1"), QString("-0,6823278038"));
        QVERIFY(rowHidden(2) && rowHidden(3));
        // x³ - 3x + 2 = (x - 1)²(x + 2) has the roots -2 and 1, with 1 repeated. The repeated root
        // gets no third row.
        solve("1", "0", "-3", "2");
        QCOMPARE(Text(w, "txtKolmannenAsteenYhtaloVastaus2"), QString("1"));
        QVERIFY(rowShown(2) && rowHidden(3));
        solve("0", "1", "1", "1"); // a failure changes no answer and no row
        // The answers of the previous solve, -2 and 1, are still there.
        QCOMPARE(Text(w, "txtKolmannenAsteenYhtaloVastaus1"), QString("-2"));
        QVERIFY(rowShown(2) && rowHidden(3));
        // (x - 1)(x - 2)(x - 3) has three distinct roots, which brings row 3 back.
        solve("1", "-6", "11", "-6");
        QVERIFY(rowShown(2) && rowShown(3));
        // Only the a = 0 failure produced a message; the successful solves add none.
        QCOMPARE(fx.presenter.shown,
                 (std::vector<Message>{{"Virhe!", MessageIcon::Critical, "3. asteen yhtälössä a ei voi olla 0."}}));
    }

    void failuresKeepTheAnswers()
    {
        showTab(4);
        // 1 + 3 + 5 + 7 + 9 = 25, since the next value, 11, is past the upper bound 10.
        fill({{"txtLaskeLuvutYhteenAlaraja", "1"},
              {"txtLaskeLuvutYhteenYlaraja", "10"},
              {"txtLaskeLuvutYhteenAskel", "2"}});
        press("cmdLaskeLuvutYhteen");
        // A zero step fails with standard error 5, and the sum 25 from before stays in the answer
        // field.
        fill({{"txtLaskeLuvutYhteenAskel", "0"}});
        press("cmdLaskeLuvutYhteen");
        QCOMPARE(Text(w, "txtLaskeLuvutYhteenVastaus"), QString("25"));
        QCOMPARE(fx.presenter.shown,
                 (std::vector<Message>{{"Virhe!", MessageIcon::Critical, "5 " + StandardErrorDescription(5)}}));
    }
};

QTEST_MAIN(TestFunctionsWindow)
#include "tst_functions_window.moc"
