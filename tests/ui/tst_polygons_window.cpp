// The polygons window end to end: tab changes, the parallelogram's mode switch,
// one calculation per tab with its messages and the clipboard.
#include <QGroupBox>

#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

class TestPolygonsWindow : public WindowTest {
    Q_OBJECT

    // The row of a control in its page's grid, by where it is drawn.
    int top(const QString& name) const { return placeOf(name).y(); }

private slots:
    // Before every test a fresh frmMonikulmiot window opens.
    void init() { openWindow("frmMonikulmiot"); }

    void tabChangeSetsTheDefaultButtonAndTheOptionFrame()
    {
        // The button order matches the tab order, so button i is default exactly when tab i is
        // shown.
        const QStringList buttons{"cmdSuunnikas", "cmdPuolisuunnikas", "cmdNelikulmio", "cmdSaannollinenMonikulmio"};
        QCOMPARE(w->calculatorStrip()->count(), 4);
        auto* frame = Find<QGroupBox>(w, "fraValinta");
        QVERIFY(frame);
        // The order visits every tab and returns to 0, so a default button or frame state left
        // over from an earlier tab would show.
        for (int tab : {0, 3, 1, 2, 0}) {
            showTab(tab);
            for (int i = 0; i < buttons.size(); ++i)
                QCOMPARE(Find<QPushButton>(w, buttons[i])->isDefault(), i == tab);
            // The option frame fraValinta is enabled only for tab 0.
            QCOMPARE(frame->isEnabled(), tab == 0);
        }
    }

    void heightModeHidesTheAngleRowAndMovesTheRestUp()
    {
        auto* angle = Find<QLineEdit>(w, "txtSuunnikasAlin");
        // These positions are taken before any mode switch. rowStep is the vertical distance
        // between two grid rows.
        const int buttonTop = top("cmdSuunnikas"), lineTop = top("linSuunnikas"), answerTop = top("txtSuunnikasVastaus");
        const int rowStep = top("txtSuunnikasAlin") - top("txtSuunnikasKeskimmainen");

        // Height mode relabels the middle field, hides the angle row and moves every control under
        // it up by exactly one row.
        choose("optSuunnikas(1)");
        QCOMPARE(caption("lblSuunnikasKeskimmainen"), QString("&Korkeus h:"));
        QVERIFY(!angle->isVisible() && !shown("lblSuunnikasAlin"));
        // While it is hidden, the angle field holds the text "18101984".
        QCOMPARE(angle->text(), QString("18101984"));
        QCOMPARE(top("cmdSuunnikas"), buttonTop - rowStep);
        QCOMPARE(top("linSuunnikas"), lineTop - rowStep);
        QCOMPARE(top("txtSuunnikasVastaus"), answerTop - rowStep);

        choose("optSuunnikas(0)");
        QCOMPARE(caption("lblSuunnikasKeskimmainen"), QString("Sivu &b:"));
        QVERIFY(angle->isVisible());
        // Switching back empties that text and returns the controls to their first places.
        QCOMPARE(angle->text(), QString());
        QCOMPARE(top("cmdSuunnikas"), buttonTop);
        QCOMPARE(top("txtSuunnikasVastaus"), answerTop);

        // A typed angle stays through both switches and still counts in height mode.
        fill({{"txtSuunnikasYlin", "4"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "-30"}});
        choose("optSuunnikas(1)");
        QCOMPARE(angle->text(), QString("-30"));
        press("cmdSuunnikas");
        QCOMPARE(fx.presenter.shown, (std::vector<Message>{NonPositiveInputMessage()}));
        choose("optSuunnikas(0)");
        QCOMPARE(angle->text(), QString("-30"));
    }

    void calculatesEveryTab_data()
    {
        // calculationColumns declares the columns each row fills: the tab, an option to choose
        // (empty for none), the inputs, the button, the answers and the clipboard text.
        calculationColumns();
        // The area is 2 · 3 · sin 30° = 3.
        QTest::newRow("parallelogram 2, 3, 30°")
            << 0 << ""
            << Texts{{"txtSuunnikasYlin", "2"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "30"}}
            << "cmdSuunnikas" << Texts{{"txtSuunnikasVastaus", "3"}} << "3";
        // With a height the area is 2,5 · 3 = 7,5.
        QTest::newRow("parallelogram by height 2,5, 3")
            << 0 << "optSuunnikas(1)" << Texts{{"txtSuunnikasYlin", "2,5"}, {"txtSuunnikasKeskimmainen", "3"}}
            << "cmdSuunnikas" << Texts{{"txtSuunnikasVastaus", "7,5"}} << "7,5";
        // (2 + 4) / 2 · 3 = 9: of the three ways to pair the inputs, only 2 and 4 as parallel
        // sides with 3 as the height gives 9.
        QTest::newRow("trapezoid 2, 4, 3")
            << 1 << ""
            << Texts{{"txtPuolisuunnikasYlin", "2"}, {"txtPuolisuunnikasKeskimmainen", "4"},
                     {"txtPuolisuunnikasAlin", "3"}}
            << "cmdPuolisuunnikas" << Texts{{"txtPuolisuunnikasVastaus", "9"}} << "9";
        // A = 1/2 · 4 · 3 · sin 30° = 3, with the angle in the top field.
        QTest::newRow("quadrilateral 30°, 4, 3")
            << 2 << ""
            << Texts{{"txtNelikulmioYlin", "30"}, {"txtNelikulmioKeskimmainen", "4"}, {"txtNelikulmioAlin", "3"}}
            << "cmdNelikulmio" << Texts{{"txtNelikulmioVastaus", "3"}} << "3";
        // A square of side 1 has perimeter 4, area 1, angle 90 and diagonal √2 ≈ 1,4142135624. The
        // clipboard lists all four with captions on CRLF-separated lines.
        QTest::newRow("square 1")
            << 3 << "" << Texts{{"txtSaannollinenMonikulmioKulmat", "4"}, {"txtSaannollinenMonikulmioSivu", "1"}}
            << "cmdSaannollinenMonikulmio"
            << Texts{{"txtSaannollinenMonikulmioVastaus(0)", "4"}, {"txtSaannollinenMonikulmioVastaus(1)", "1"},
                     {"txtSaannollinenMonikulmioVastaus(2)", "90"},
                     {"txtSaannollinenMonikulmioVastaus(3)", "1,4142135624"}}
            << "Piiri: 4\r\nPinta-ala: 1\r\nKulman suuruus: 90\r\nLävistäjän pituus: 1,4142135624";
    }

    // calculateRow reads the columns declared above and runs the row.
    void calculatesEveryTab() { calculateRow(); }

    void failuresShowTheirMessageAndKeepTheAnswers()
    {
        // A valid square is solved first, so the final checks can see which answers were kept.
        showTab(3);
        fill({{"txtSaannollinenMonikulmioKulmat", "4"}, {"txtSaannollinenMonikulmioSivu", "1"}});
        press("cmdSaannollinenMonikulmio");
        // Too few corners, a fraction and a non-number each give their own message.
        for (const char* count : {"2", "4,5", "x"}) {
            fill({{"txtSaannollinenMonikulmioKulmat", count}});
            press("cmdSaannollinenMonikulmio");
        }
        showTab(0);
        // An angle of 270 fails with the impossible-body message.
        fill({{"txtSuunnikasYlin", "2"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "270"}});
        press("cmdSuunnikas");

        const std::vector<Message> expected{
            ErrorMessage("Monikulmiolla on vähintään 3 sivua."),
            ErrorMessage("Kulmien lukumäärän tulee olla kokonaisluku."),
            ErrorMessage("13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"), ImpossibleBodyMessage()};
        QCOMPARE(fx.presenter.shown, expected);
        // After three failures the square's diagonal is still shown. The parallelogram's answer
        // stays empty because it was never solved.
        QCOMPARE(Text(w, "txtSaannollinenMonikulmioVastaus(3)"), QString("1,4142135624"));
        QCOMPARE(Text(w, "txtSuunnikasVastaus"), QString());
    }

    void theTriangleHasNoDiagonal()
    {
        showTab(3);
        fill({{"txtSaannollinenMonikulmioKulmat", "3"}, {"txtSaannollinenMonikulmioSivu", "1"}});
        press("cmdSaannollinenMonikulmio");
        // With 3 corners of side 1 the angle is 60, and the diagonal field holds text instead of a
        // number.
        QCOMPARE(Text(w, "txtSaannollinenMonikulmioVastaus(2)"), QString("60"));
        QCOMPARE(Text(w, "txtSaannollinenMonikulmioVastaus(3)"), QString("Ei lävistäjää"));
    }
};

QTEST_MAIN(TestPolygonsWindow)
#include "tst_polygons_window.moc"
