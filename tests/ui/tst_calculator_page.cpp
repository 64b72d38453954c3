/*
 * Tests CalculatorPage as it is built from a Calculator description. Two descriptions are used: a
 * three-field sum with two modes, and a grid of point coordinates derived from it through
 * SetModes. Each slot makes its own FakeHost and page, so no state carries between slots. The
 * slots check control names, captions and buddies, then the results written after a calculation
 * and the messages and clipboard text sent to the host. The last slots check what a mode switch
 * hides, relabels, fills or clears, and where the remaining controls move.
 */
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calculators/page_builder.h"
#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "ui/formula_view.h"

using namespace kolvanti;

namespace {

// Records what the page asks of its window.
class FakeHost : public PageHost {
public:
    // Returned by every currentSettings call; tests set copyResults before building the page.
    Settings settings;
    // Every message the page shows, in order. A successful calculation must leave this empty, and
    // a failed one adds exactly one entry.
    std::vector<Message> messages;
    // Appended to rather than replaced, so an empty list proves nothing was copied and a
    // one-element list proves a single copy.
    QStringList clipboard;
    Settings currentSettings() override { return settings; }
    // A default NumberFormat; the expected answers in these tests, such as "6.5" and "3", are
    // written in the form it gives.
    NumberFormat numberFormat() const override { return {}; }
    void showMessage(const Message& m) override { messages.push_back(m); }
    void setClipboardText(const QString& text) override { clipboard << text; }
};

// a + b (+ c in mode 0); mode 1 hides the c row.
void Sum(Run& run)
{
    // Fields are read by name, so these three names must match the inputs declared in
    // SumCalculator.
    const Real a = run.read("txtSummaYlin");
    const Real b = run.read("txtSummaKeskimmainen");
    // c is read in both modes. In mode 1 its field is hidden and holds kPlaceholder, which the
    // mode-switch test shows passes requirePositive.
    const Real c = run.read("txtSummaAlin");
    // The check comes before answer, so a rejected input leaves the answer field as it was; the
    // failure test relies on "42" surviving.
    run.requirePositive({a, b, c});
    // With a=1, b=2 and c=3.5 in mode 0 this gives 6.5. In mode 1, with a=1 and b=2, it gives 3
    // and ignores c. The returned value feeds the copy line.
    const Real sum = run.answer("txtSummaVastaus", run.mode() == 0 ? a + b + c : a + b);
    // Gives "Summa: 6.5" for the values above; the copy test expects this to reach the host only
    // when copyResults is on.
    run.copy("Summa: " + run.shown(sum));
}

// A description whose mode frame, formula frame, figure and explanations each produce a named
// control, which the first test looks up.
Calculator SumCalculator()
{
    Calculator s;
    s.window = "frmKolmiot";
    s.button = "cmdSumma";
    s.buttonCaption = "Laske summa";
    // Each triple is field name, label name and caption. The '&' marks the mnemonic letter, and
    // the label's buddy becomes the field.
    s.inputs = {{"txtSummaYlin", "lblSummaYlin", "Luku &a:"},
                {"txtSummaKeskimmainen", "lblSummaKeskimmainen", "Luku &b:"},
                {"txtSummaAlin", "lblSummaAlin", "Luku &c:"}};
    // Answer rows use the same triple, but the page makes these fields read-only.
    s.answers = {{"txtSummaVastaus", "lblSummaVastaus", "Summa:"}};
    // Together with modeFrame 3, this yields radio buttons "optSumma(0)" and "optSumma(1)" inside
    // the group box "fraValinta(3)".
    s.optionArray = "optSumma";
    s.modeFrameCaption = "&Mitä lasketaan?";
    s.modeFrame = 3;
    // Each mode has a caption, then control changes given as (name, visible, caption), where
    // nullopt leaves that property alone. Mode 1's last list names txtSummaAlin; the tests show
    // that field reading kPlaceholder once emptied and hidden, and keeping a typed 7 across
    // switches.
    s.modes = {{"Kolme lukua",
                {{"lblSummaKeskimmainen", std::nullopt, "Luku &b:"},
                 {"lblSummaAlin", true, std::nullopt},
                 {"txtSummaAlin", true, std::nullopt},
                 {"cmdSumma", std::nullopt, "Laske summa"}},
                {}},
               {"Kaksi lukua",
                {{"lblSummaKeskimmainen", std::nullopt, "&Toinen:"},
                 {"lblSummaAlin", false, std::nullopt},
                 {"txtSummaAlin", false, std::nullopt},
                 {"cmdSumma", std::nullopt, "Laske kahden summa"}},
                {"txtSummaAlin"}}};
    s.formulaCaption = "Kaava";
    // Gives the group box "fraKaava(2)". Its FormulaView is made only on ensureFormula or on first
    // show.
    s.formulaFrame = 2;
    // Two strings, so the formula view reports lineCount 2.
    s.formulas = {"s = a + b + c", "s = \\frac{1}{2}(2a + 2b)"};
    s.figure = "pythagoras";
    // Gives "fraSeloste(5)", with one word-wrapped "lblSeloste" label per string and no title.
    s.explanationFrame = 5;
    s.explanations = {"Ohjelma laskee summan.", "Tai kahden luvun summan."};
    // The page's calculate runs this function with a Run bound to the page's fields.
    s.compute = &Sum;
    return s;
}

// Two points in cells under their headings; the plane mode hides the z cells,
// clears the answer and swaps the formula and the figure.
Calculator PointsCalculator()
{
    // Starts from the sum description, so the formulas and the "pythagoras" figure carry over;
    // only mode 1 below replaces them.
    Calculator s = SumCalculator();
    s.button = "cmdPisteet";
    // Cleared so that the loop below is the only source of inputs.
    s.inputs.clear();
    const char* axes[] = {"X", "Y", "Z"};
    for (int point = 0; point < 2; ++point)
        for (int axis = 0; axis < 3; ++axis) {
            // Point 0, axis 0 gives "PisteetAX", and point 1, axis 2 gives "PisteetBZ". The test
            // finds "txtPisteetAX" and "lblPisteetAX", so the stem gains those prefixes.
            const std::string stem = std::string("Pisteet") + char('A' + point) + axes[axis];
            // The caption is "&x:", "&y:" or "&z:". Point 0 lands in row 1 and point 1 in row 3,
            // with the column equal to the axis, which leaves rows 0 and 2 for the headings.
            s.inputs.push_back(Cell(Field(stem, std::string("&") + char('x' + axis) + ":"), 2 * point + 1, axis));
        }
    // The headings take rows 0 and 2 across all three columns; the test checks that the second
    // heading lies between the two rows of cells.
    s.headings = {{.name = "lblPisteet(0)", .caption = "Piste A:", .row = 0, .span = 3},
                  {.name = "lblPisteet(1)", .caption = "Piste B:", .row = 2, .span = 3}};
    // This field is read back as "txtPisteetVastaus".
    s.answers = {Field("PisteetVastaus", "Vastaus:")};
    // When the z cells hide, the remaining cells shift towards the middle; the test sees A's x
    // cell move right and then return.
    s.centreInputs = true;
    // Cleared so that the sum's two modes do not remain alongside those set below.
    s.modes.clear();
    // Both modes clear the answer, so a switch in either direction empties it. Only the xy mode
    // hides the z cells and replaces the formulas and the figure; switching back restores the
    // description's own.
    SetModes(s, {.array = "optPisteet", .frame = 0, .caption = "&Millainen koordinaatisto?"},
             {{.caption = "xyz", .cleared = {"txtPisteetVastaus"}},
              {.caption = "xy",
               .hidden = {"txtPisteetAZ", "txtPisteetBZ"},
               .cleared = {"txtPisteetVastaus"},
               .formulas = {"s = a + b"},
               .figure = "kosinilause"}});
    return s;
}

}  // namespace

// Each slot builds its own page, so widget state never leaks between slots.
class TestCalculatorPage : public QObject {
    Q_OBJECT

    template <typename T = QWidget>
    static T* find(const QWidget& page, const char* name)
    {
        // Searches all descendants by object name. A miss logs the name, which identifies a
        // renamed or absent control in the test output.
        T* w = page.findChild<T*>(QString::fromUtf8(name));
        if (!w) qWarning("no control %s", name);
        return w;
    }
    static void type(const QWidget& page, const char* field, const char* text)
    {
        // Sets the text directly instead of sending key events, so only the value reaches the
        // page.
        find<QLineEdit>(page, field)->setText(QString::fromUtf8(text));
    }
    static QString text(const QWidget& page, const char* field)
    {
        return find<QLineEdit>(page, field)->text();
    }

    // Nested layouts settle over a few rounds of posted events.
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

private slots:
    // For every input and answer row, checks the label's name, its exact caption, its buddy and
    // its right alignment.
    void controlsCarryTheirNamesAndCaptions()
    {
        const Calculator calculator = SumCalculator();
        FakeHost host;
        CalculatorPage page(calculator, host);
        // Walks the inputs and then the answers with the same checks.
        for (const auto& rows : {calculator.inputs, calculator.answers})
            for (const FieldInfo& f : rows) {
                auto* label = find<QLabel>(page, f.label.c_str());
                auto* field = find<QLineEdit>(page, f.name.c_str());
                QVERIFY(label && field);
                QCOMPARE(label->text(), QString::fromStdString(f.caption));
                QCOMPARE(label->buddy(), field);
                QVERIFY(label->alignment() & Qt::AlignRight);
            }
        QVERIFY(!find<QLineEdit>(page, "txtSummaYlin")->isReadOnly());
        QVERIFY(find<QLineEdit>(page, "txtSummaVastaus")->isReadOnly());

        // calculateButton must return the very button found by name, not a copy or a wrapper.
        QCOMPARE(page.calculateButton(), find<QPushButton>(page, "cmdSumma"));
        QCOMPARE(page.calculateButton()->text(), QStringLiteral("Laske summa"));
        // The page inserts this horizontal line; the mode-switch test shows it moves together with
        // the button and the answer.
        QCOMPARE(find<QFrame>(page, "linSumma")->frameShape(), QFrame::HLine);

        QCOMPARE(page.optionFrame(), find<QGroupBox>(page, "fraValinta(3)"));
        QCOMPARE(page.optionFrame()->title(), QStringLiteral("&Mitä lasketaan?"));
        // Option 0 is checked on construction, so mode 0 applies before any user choice.
        QVERIFY(find<QRadioButton>(page, "optSumma(0)")->isChecked());
        QCOMPARE(find<QRadioButton>(page, "optSumma(1)")->text(), QStringLiteral("Kaksi lukua"));
        QVERIFY(!find<QRadioButton>(page, "optSumma(1)")->isChecked());

        auto* formula = find<QGroupBox>(page, "fraKaava(2)");
        QCOMPARE(formula->title(), QStringLiteral("Kaava"));
        QVERIFY(!formula->findChild<FormulaView*>());  // made when the page is first shown
        // Builds the formula view without showing the page.
        page.ensureFormula();
        QCOMPARE(formula->findChild<FormulaView*>()->lineCount(), 2);
        // The figure view lives in the same group box as the formulas.
        QVERIFY(formula->findChild<FigureView*>()->hasFigure());

        auto* explanation = find<QGroupBox>(page, "fraSeloste(5)");
        QVERIFY(explanation->title().isEmpty());
        const auto labels = explanation->findChildren<QLabel*>(QStringLiteral("lblSeloste"));
        // One label per explanation string, kept in the same order.
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[1]->text(), QStringLiteral("Tai kahden luvun summan."));
        QVERIFY(labels[0]->wordWrap());
    }

    void pageWithoutModesHasNoOptionFrame()
    {
        Calculator calculator = SumCalculator();
        // Both the modes and the option array are cleared, so no radio buttons are made.
        calculator.modes.clear();
        calculator.optionArray.clear();
        FakeHost host;
        CalculatorPage page(calculator, host);
        // Without modes, optionFrame returns null rather than an empty box.
        QVERIFY(!page.optionFrame());
        QVERIFY(page.findChildren<QRadioButton*>().isEmpty());
        QVERIFY(!page.findChild<QGroupBox*>(QStringLiteral("fraValinta(3)")));
    }

    void calculateWritesAndCopiesOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("copyResults");
        QTest::newRow("copy off") << false;
        QTest::newRow("copy on") << true;
    }
    void calculateWritesAndCopiesOnlyWhenAsked()
    {
        QFETCH(bool, copyResults);
        const Calculator calculator = SumCalculator();
        FakeHost host;
        // Set before the page is built and before the click.
        host.settings.copyResults = copyResults;
        CalculatorPage page(calculator, host);
        type(page, "txtSummaYlin", "1");
        type(page, "txtSummaKeskimmainen", "2");
        // 1 + 2 + 3.5 gives 6.5 in mode 0.
        type(page, "txtSummaAlin", "3.5");
        // A real click takes the same path as the Enter key and calculate: through the button's
        // signal.
        QTest::mouseClick(page.calculateButton(), Qt::LeftButton);
        QCOMPARE(text(page, "txtSummaVastaus"), QStringLiteral("6.5"));
        QVERIFY(host.messages.empty());
        QCOMPARE(host.clipboard, copyResults ? QStringList{"Summa: 6.5"} : QStringList{});
    }

    void failedCalculationShowsItsMessageAndKeepsTheAnswer_data()
    {
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("message");
        // The expected texts come from the same helpers the calculation code uses, so a rewording
        // changes both sides together.
        QTest::newRow("non-positive") << "-2" << QString::fromStdString(NonPositiveInputMessage().text);
        QTest::newRow("not a number")
            << "x" << QString::fromStdString(ReporterMessage(BadInputsWording(), 13).text);
    }
    void failedCalculationShowsItsMessageAndKeepsTheAnswer()
    {
        QFETCH(QString, middle);
        QFETCH(QString, message);
        const Calculator calculator = SumCalculator();
        FakeHost host;
        host.settings.copyResults = true;
        CalculatorPage page(calculator, host);
        // An old answer. setText works on a read-only field, because read-only only blocks user
        // edits.
        type(page, "txtSummaVastaus", "42");
        type(page, "txtSummaYlin", "1");
        find<QLineEdit>(page, "txtSummaKeskimmainen")->setText(middle);
        type(page, "txtSummaAlin", "3");
        page.calculate();
        // Exactly one message for one failure, with the answer untouched and nothing copied even
        // though copyResults is on.
        QCOMPARE(host.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(host.messages[0].text), message);
        QCOMPARE(text(page, "txtSummaVastaus"), QStringLiteral("42"));
        QVERIFY(host.clipboard.isEmpty());
    }

    void modeSwitchHidesARowAndClosesTheGap()
    {
        const Calculator calculator = SumCalculator();
        FakeHost host;
        CalculatorPage page(calculator, host);
        // Shown and exposed so that y() reports real layout positions.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        type(page, "txtSummaVastaus", "99");  // an old answer
        QPushButton* button = page.calculateButton();
        auto* line = find<QFrame>(page, "linSumma");
        auto* answer = find<QLineEdit>(page, "txtSummaVastaus");
        const int buttonY = button->y(), lineY = line->y(), answerY = answer->y();
        // The vertical step between two input rows; hiding one row should lift every control below
        // it by exactly this amount.
        const int rowStep = find(page, "txtSummaAlin")->y() - find(page, "txtSummaKeskimmainen")->y();

        QTest::mouseClick(find(page, "optSumma(1)"), Qt::LeftButton, {}, QPoint(5, 5));
        // Applies the new geometry now instead of on a posted event, so the y() readings below
        // reflect mode 1.
        page.layout()->activate();
        QVERIFY(find<QRadioButton>(page, "optSumma(1)")->isChecked());
        QVERIFY(find(page, "lblSummaAlin")->isHidden() && find(page, "txtSummaAlin")->isHidden());
        QCOMPARE(find<QLabel>(page, "lblSummaKeskimmainen")->text(), QStringLiteral("&Toinen:"));
        QCOMPARE(button->text(), QStringLiteral("Laske kahden summa"));
        // The hidden, empty field now reads kPlaceholder.
        QCOMPARE(text(page, "txtSummaAlin"), QString::fromLatin1(kPlaceholder));
        // The button, the line and the answer all move up one row step, so no gap remains where
        // the row was.
        QCOMPARE(button->y(), buttonY - rowStep);
        QCOMPARE(line->y(), lineY - rowStep);
        QCOMPARE(answer->y(), answerY - rowStep);
        // The sum's mode 1 names no answer to clear, so the old "99" stays; the points
        // calculator's modes differ because they clear their answer.
        QCOMPARE(answer->text(), QStringLiteral("99"));

        // The hidden field's placeholder passes the positivity test.
        type(page, "txtSummaYlin", "1");
        type(page, "txtSummaKeskimmainen", "2");
        page.calculate();
        // With c hidden, mode 1 computes 1 + 2 = 3 and shows no message.
        QCOMPARE(answer->text(), QStringLiteral("3"));
        QVERIFY(host.messages.empty());

        // Selecting the mode in code has the same effects as clicking its button.
        page.selectMode(0);
        page.layout()->activate();
        QVERIFY(find(page, "txtSummaAlin")->isVisible());
        // The placeholder is removed again, leaving the field empty.
        QCOMPARE(text(page, "txtSummaAlin"), QString());
        QCOMPARE(button->text(), QStringLiteral("Laske summa"));
        QCOMPARE(button->y(), buttonY);
        // Switching back does not clear the answer either.
        QCOMPARE(answer->text(), QStringLiteral("3"));
    }

    void typedValueSurvivesModeSwitches()
    {
        const Calculator calculator = SumCalculator();
        FakeHost host;
        CalculatorPage page(calculator, host);
        // A value typed before the switch; a non-empty field is not overwritten by the
        // placeholder.
        type(page, "txtSummaAlin", "7");
        page.selectMode(1);
        QCOMPARE(text(page, "txtSummaAlin"), QStringLiteral("7"));
        page.selectMode(0);
        QCOMPARE(text(page, "txtSummaAlin"), QStringLiteral("7"));
        // There are only two options, so index 5 changes nothing and option 0 stays checked.
        page.selectMode(5);  // no such option: nothing happens
        QVERIFY(find<QRadioButton>(page, "optSumma(0)")->isChecked());
    }

    void cellsShareRowsAndMoveIntoTheMiddleWhenACellHides()
    {
        const Calculator calculator = PointsCalculator();
        FakeHost host;
        CalculatorPage page(calculator, host);
        // A fixed size, so the left edge measured before and after the switch is compared in the
        // same width.
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* ax = find<QLineEdit>(page, "txtPisteetAX");
        auto* ay = find<QLineEdit>(page, "txtPisteetAY");
        auto* bx = find<QLineEdit>(page, "txtPisteetBX");
        auto* heading = find<QLabel>(page, "lblPisteet(1)");
        // Cells of one point share a row, ordered by axis from left to right.
        QCOMPARE(ax->y(), ay->y());
        QVERIFY(ay->x() > ax->x());
        QVERIFY(heading->y() > ax->y() && heading->y() < bx->y());
        QCOMPARE(find<QLabel>(page, "lblPisteetAX")->buddy(), ax);

        type(page, "txtPisteetVastaus", "vanha");
        // Mapped to page coordinates because the cells sit in nested layouts, where x() is
        // relative to the parent.
        const int left = ax->mapTo(&page, QPoint()).x();
        page.selectMode(1);
        // settle rather than layout()->activate, because the cell rows are nested layouts.
        settle();
        QVERIFY(!find<QLineEdit>(page, "txtPisteetAZ")->isVisible());
        QCOMPARE(text(page, "txtPisteetAZ"), QString(kPlaceholder));
        // The xy mode lists the answer under cleared, so "vanha" is gone.
        QCOMPARE(text(page, "txtPisteetVastaus"), QString());
        // With z hidden, the two remaining cells are centred, so A's x cell moves right.
        QVERIFY(ax->mapTo(&page, QPoint()).x() > left);
        // The xy mode gives one formula line and the "kosinilause" figure. No ensureFormula is
        // needed because the page was shown.
        QCOMPARE(page.findChild<FormulaView*>()->lineCount(), 1);
        QCOMPARE(page.findChild<FigureView*>()->name(), QString("kosinilause"));

        page.selectMode(0);
        settle();
        // Mode 0 restores the original left edge, the empty z cell, both formula lines and the
        // "pythagoras" figure.
        QCOMPARE(ax->mapTo(&page, QPoint()).x(), left);
        QCOMPARE(text(page, "txtPisteetAZ"), QString());
        QCOMPARE(page.findChild<FormulaView*>()->lineCount(), 2);
        QCOMPARE(page.findChild<FigureView*>()->name(), QString("pythagoras"));
    }
};

// Supplies main with an application object. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestCalculatorPage)
#include "tst_calculator_page.moc"
