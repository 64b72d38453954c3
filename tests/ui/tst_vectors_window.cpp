// The vectors window end to end: tab changes, the coordinate-system switches,
// one calculation per tab, the window's messages and the clipboard.
#include <QGroupBox>
#include <QRegularExpression>

#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "ui/formula_view.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

// Each slot below runs after init has opened a fresh vectors window, so no test sees the fields,
// option choices or recorded messages left by another.
class TestVectorsWindow : public WindowTest {
    Q_OBJECT

private slots:
    void init() { openWindow("frmVektorit"); }

    void stripHasFourTabsInOneRow()
    {
        // Four tabs fit a single row of the strip, and the window opens on the first tab, the
        // length tab.
        QCOMPARE(w->calculatorStrip()->count(), 4);
        QCOMPARE(w->calculatorStrip()->rowCount(), 1);
        QCOMPARE(w->calculatorStrip()->currentIndex(), 0);
    }

    // Each row names a tab, an optional option button to click first, the inputs to type, the
    // button to press, and the field with its expected text.
    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");  // "" keeps xyz
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answerField");
        QTest::addColumn<QString>("answer");
        // Worked length: B − A = (3, 4, 0), so √(9 + 16 + 0) = 5.
        QTest::newRow("length xyz")
            << 0 << ""
            << Texts{{"txtPituusX1", "1"}, {"txtPituusY1", "2"}, {"txtPituusZ1", "3"},
                     {"txtPituusX2", "4"}, {"txtPituusY2", "6"}, {"txtPituusZ2", "3"}}
            << "cmdPituus" << "txtPituusVastaus" << "5";
        // The xy option leaves the z fields untouched. With decimal commas, (0,5 − 0)² + (1,2 −
        // 0)² = 0,25 + 1,44 = 1,69, so the field shows 1,3 with a comma too.
        QTest::newRow("length xy")
            << 0 << "optPituus(1)"
            << Texts{{"txtPituusX1", "0,5"}, {"txtPituusY1", "0"}, {"txtPituusX2", "0"}, {"txtPituusY2", "1,2"}}
            << "cmdPituus" << "txtPituusVastaus" << "1,3";
        // Unit vectors along x and y have a dot product of 0, so the angle is 90.
        QTest::newRow("angle")
            << 1 << ""
            << Texts{{"txtKulmaAI", "1"}, {"txtKulmaAJ", "0"}, {"txtKulmaAK", "0"},
                     {"txtKulmaBI", "0"}, {"txtKulmaBJ", "1"}, {"txtKulmaBK", "0"}}
            << "cmdKulma" << "txtKulmaVastaus" << "90";
        // A, B and C span the z = 0 plane, and D has z = 1, so the answer is the off-plane
        // sentence.
        QTest::newRow("plane")
            << 2 << ""
            << Texts{{"txtTasoAX", "0"}, {"txtTasoAY", "0"}, {"txtTasoAZ", "0"}, {"txtTasoBX", "1"},
                     {"txtTasoBY", "0"}, {"txtTasoBZ", "0"}, {"txtTasoCX", "0"}, {"txtTasoCY", "1"},
                     {"txtTasoCZ", "0"}, {"txtTasoDX", "5"}, {"txtTasoDY", "7"}, {"txtTasoDZ", "1"}}
            << "cmdTaso" << "txtTasoVastaus" << "Piste D ei ole tasossa ABC.";
        // In xy mode only six fields are filled. (0,0), (1,1) and (3,3) all lie on y = x, so the
        // answer is the same-line sentence.
        QTest::newRow("line xy")
            << 3 << "optSuora(1)"
            << Texts{{"txtSuoraAX", "0"}, {"txtSuoraAY", "0"}, {"txtSuoraBX", "1"},
                     {"txtSuoraBY", "1"}, {"txtSuoraCX", "3"}, {"txtSuoraCY", "3"}}
            << "cmdSuora" << "txtSuoraVastaus" << "Pisteet ovat samalla suoralla.";
    }

    void calculatesEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(Texts, inputs);
        QFETCH(QString, button);
        QFETCH(QString, answerField);
        QFETCH(QString, answer);
        showTab(tab);
        // Rows with an empty option keep the option array on its first element, which is how the
        // window opens.
        if (!option.isEmpty()) choose(option);
        fill(inputs);
        // The press runs inside the lambda given to calculateAndCopy, and the same answer string
        // is passed both as the expected field text and as the last argument.
        calculateAndCopy([&] { press(button); }, Texts{{answerField, answer}}, answer);
    }

    void failuresShowTheirMessage()
    {
        // Vectors (1,0,0) and (−1,0,0) point opposite ways, so the first press answers 180.
        showTab(1);
        fill({{"txtKulmaAI", "1"}, {"txtKulmaAJ", "0"}, {"txtKulmaAK", "0"},
              {"txtKulmaBI", "-1"}, {"txtKulmaBJ", "0"}, {"txtKulmaBK", "0"}});
        press("cmdKulma");
        fill({{"txtKulmaBI", "1"}});  // typed as a: refused by the texts
        press("cmdKulma");
        // The second press yields the first expected error message, and the answer field keeps 180
        // from the earlier success instead of being cleared.
        QCOMPARE(Text(w, "txtKulmaVastaus"), QString("180"));

        showTab(2);
        // The field is preset so the check below shows that a failed plane calculation leaves the
        // answer text as it was.
        Find<QLineEdit>(w, "txtTasoVastaus")->setText("Piste D on tasossa ABC.");
        // A, B and C all lie on one line through the origin, so they cannot fix a plane. This
        // produces the second expected message.
        fill({{"txtTasoAX", "0"}, {"txtTasoAY", "0"}, {"txtTasoAZ", "0"}, {"txtTasoBX", "1"}, {"txtTasoBY", "1"},
              {"txtTasoBZ", "1"}, {"txtTasoCX", "2"}, {"txtTasoCY", "2"}, {"txtTasoCZ", "2"}});
        press("cmdTaso");  // D is empty but never read
        QCOMPARE(Text(w, "txtTasoVastaus"), QString("Piste D on tasossa ABC."));

        const std::vector<Message> expected{
            {"Virhe!", MessageIcon::Critical, "5 Lähtöarvot virheellisiä"},
            {"Virhe!", MessageIcon::Critical, "Pisteet ovat samalla suoralla,\r\njoten ne eivät voi määrätä tasoa."}};
        // Exactly these two messages appear, in this order; the successful first angle calculation
        // adds none.
        QCOMPARE(fx.presenter.shown, expected);
    }

    void coincidentPointsEmptyBothPointSetAnswers()
    {
        // The plane tab's answer is preset so the final check can show that the line tab's error
        // also empties another tab's answer.
        Find<QLineEdit>(w, "txtTasoVastaus")->setText("Piste D on tasossa ABC.");
        showTab(3);
        // (0,0,0), (1,1,1) and (2,2,2) are collinear and distinct, so the first press gives the
        // same-line answer without any message.
        fill({{"txtSuoraAX", "0"}, {"txtSuoraAY", "0"}, {"txtSuoraAZ", "0"}, {"txtSuoraBX", "1"},
              {"txtSuoraBY", "1"}, {"txtSuoraBZ", "1"}, {"txtSuoraCX", "2"}, {"txtSuoraCY", "2"}, {"txtSuoraCZ", "2"}});
        press("cmdSuora");
        QCOMPARE(Text(w, "txtSuoraVastaus"), QString("Pisteet ovat samalla suoralla."));
        // C becomes (1,1,1), equal to B, so two points coincide.
        fill({{"txtSuoraCX", "1"}, {"txtSuoraCY", "1"}, {"txtSuoraCZ", "1"}});
        press("cmdSuora");
        const std::vector<Message> expected{
            {"Virhe!", MessageIcon::Critical, "Ainakin kaksi pisteistä yhtyy.\r\nAnna uudet koordinaatit."}};
        QCOMPARE(fx.presenter.shown, expected);
        // After the coincidence error the line answer is empty, unlike the angle and plane
        // failures above, which keep their previous answers.
        QCOMPARE(Text(w, "txtSuoraVastaus"), QString());
        QCOMPARE(Text(w, "txtTasoVastaus"), QString());
    }

    // Index 0 of the hidden list is the field whose text is checked directly, and index 1 is the
    // field typed into. The test relies on this order.
    void planeModeOnTheLengthAndAngleTabsHidesTheLowestRow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("stem");  // option array
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("button");
        QTest::newRow("length") << 0 << "optPituus"
                                << QStringList{"txtPituusZ1", "txtPituusZ2", "lblPituus(4)", "lblPituus(5)"}
                                << "cmdPituus";
        QTest::newRow("angle") << 1 << "optKulma"
                               << QStringList{"txtKulmaAK", "txtKulmaBK", "lblKulma(2)", "lblKulma(5)"}
                               << "cmdKulma";
    }

    void planeModeOnTheLengthAndAngleTabsHidesTheLowestRow()
    {
        QFETCH(int, tab);
        QFETCH(QString, stem);
        QFETCH(QStringList, hidden);
        QFETCH(QString, button);
        showTab(tab);
        auto* typed = Find<QLineEdit>(w, hidden[1]);
        typed->setText("7,5");
        // The button position is recorded before any mode change, so later checks can compare
        // against it.
        const QPoint buttonAt = placeOf(button);

        // The plane option hides the z fields and their labels. The first hidden field is then
        // given the fixed text 18101984, while the number already typed survives.
        choose(stem + "(1)");
        for (const QString& control : hidden) QVERIFY2(!shown(control), qPrintable(control));
        QCOMPARE(Text(w, hidden[0]), QString("18101984"));
        QCOMPARE(typed->text(), QString("7,5"));
        // With the lowest row gone, the button moves up.
        QVERIFY(placeOf(button).y() < buttonAt.y());

        // Both hidden fields get new text before switching back: a decimal form of the fixed text
        // and a non-number.
        Find<QLineEdit>(w, hidden[0])->setText("18101984,0");
        typed->setText("x");
        choose(stem + "(0)");
        for (const QString& control : hidden) QVERIFY2(shown(control), qPrintable(control));
        // Returning to xyz mode shows the row again with both fields empty, and the button goes
        // back to exactly where it started.
        QCOMPARE(Text(w, hidden[0]), QString());
        QCOMPARE(typed->text(), QString());  // no number: emptied too
        QCOMPARE(placeOf(button), buttonAt);
    }

    void lengthFormulaAndFigureFollowTheMode()
    {
        // No tab change is made here, so the current page is the length tab.
        CalculatorPage* page = w->currentPage();
        auto* formula = Find<FormulaView>(page, "lblKaava");
        auto* figure = Find<FigureView>(page, "picKuvio");
        choose("optPituus(1)");
        // Plane mode drops the z term from the formula markup and switches to the xy figure.
        QCOMPARE(formula->line(0).markup(), QString("AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})²}"));
        QCOMPARE(figure->name(), QString("vector_pituus_xy"));
        choose("optPituus(0)");
        QCOMPARE(formula->line(0).markup(),
                 QString("AB = \\sqrt{(x_{2} - x_{1})² + (y_{2} - y_{1})² + (z_{2} - z_{1})²}"));
        QCOMPARE(figure->name(), QString("vector_pituus"));
    }

    void planeModeOnTheLineTabCentresTheRowsAndEmptiesTheAnswer()
    {
        showTab(3);
        const QPoint xAt = placeOf("txtSuoraBX");
        const QPoint headingAt = placeOf("lblSuora(1)");
        const QPoint buttonAt = placeOf("cmdSuora");
        Find<QLineEdit>(w, "txtSuoraVastaus")->setText("Pisteet ovat samalla suoralla.");

        // On the line tab, plane mode hides three z fields and three letter labels and empties the
        // answer. The rows shift right but stay at the same height, while the button stays put.
        choose("optSuora(1)");
        for (const char* control : {"txtSuoraAZ", "txtSuoraBZ", "txtSuoraCZ", "lblSuoraKirjain(2)",
                                     "lblSuoraKirjain(5)", "lblSuoraKirjain(8)"})
            QVERIFY2(!shown(control), control);
        QCOMPARE(Text(w, "txtSuoraCZ"), QString("18101984"));
        QCOMPARE(Text(w, "txtSuoraVastaus"), QString());
        QVERIFY(placeOf("txtSuoraBX").x() > xAt.x());
        QCOMPARE(placeOf("txtSuoraBX").y(), xAt.y());
        QVERIFY(placeOf("lblSuora(1)").x() > headingAt.x());
        QCOMPARE(placeOf("cmdSuora"), buttonAt);

        // The answer is refilled so the switch back can be seen to empty it again.
        Find<QLineEdit>(w, "txtSuoraVastaus")->setText("Pisteet ovat samalla suoralla.");
        choose("optSuora(0)");
        QVERIFY(shown("txtSuoraCZ"));
        QCOMPARE(Text(w, "txtSuoraCZ"), QString());
        QCOMPARE(Text(w, "txtSuoraVastaus"), QString());
        QCOMPARE(placeOf("txtSuoraBX"), xAt);
    }
};

// QTEST_MAIN supplies main, which runs every private slot; init runs before each one.
QTEST_MAIN(TestVectorsWindow)
#include "tst_vectors_window.moc"
