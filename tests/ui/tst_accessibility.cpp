// What a screen reader and a keyboard-only user get on every page of every
// window: names from the captions, formulas as text, a sensible Tab order.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/page_facts.h"
#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "ui/formula_text.h"
#include "ui/formula_view.h"
#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {

// Returns the name a screen reader would read, or an empty string when Qt has no accessible
// interface for the widget, so a check on that name fails instead of crashing.
QString AccessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    UiFixture fx;

    // Every page of every window, shown in turn.
    template <typename Check>
    void forEveryPage(Check check)
    {
        // Opens each category window, selects every tab of its calculator strip in turn and runs
        // the check on the page that tab shows; a tab with no current page is skipped.
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                if (CalculatorPage* page = w->currentPage()) check(*page);
            }
            // The window is closed and deferred deletes are flushed before the next one opens, so
            // only one category window is alive at a time.
            w->close();
            UiFixture::flushDeletes();
        }
    }

private slots:
    // Runs after every test function, so each one starts from a reset fixture.
    void cleanup() { fx.reset(); }

    // Each row pairs formula markup with the plain text a screen reader should get: fraction
    // commands become a slash, scripts become Unicode subscript or superscript digits or a word in
    // parentheses, and a minus sign becomes −.
    void readableFormulas_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("read");
        QTest::newRow("fraction") << "A = \\frac{1}{2}ab" << "A = 1/2 ab";
        QTest::newRow("root") << "c = \\sqrt{a² + b²}" << "c = √(a² + b²)";
        QTest::newRow("scripts") << "x_{1} + x^{2} - A_{segmentti}" << "x₁ + x² − A(segmentti)";
        // Vector markers are dropped, each coefficient is joined to its vector with a dot, and the
        // text ends with (vektorit); the next row, whose text already names a vector in words,
        // gets no such ending.
        QTest::newRow("vectors") << "\\vec{s} = b\\vec{i} - a\\vec{j}" << "s = b·i − a·j (vektorit)";
        QTest::newRow("vectors named in words") << "a = vektorin \\vec{a} pituus" << "a = vektorin a pituus";
        QTest::newRow("not equal") << "a \\neq 0" << "a ≠ 0";
        // A numerator or denominator with more than one term is put in parentheses, while single
        // terms such as 1, 2 or a² stay bare, as the fraction and angle rows show.
        QTest::newRow("nested") << "\\frac{b + c}{2a}" << "(b + c)/(2a)";
        // After a function name such as tan the whole fraction goes in parentheses, giving
        // tan(ß/2), while a²/4 stands on its own.
        QTest::newRow("fraction of an angle") << "A = n \\frac{a²}{4} tan \\frac{ß}{2}" << "A = n a²/4 tan(ß/2)";
        QTest::newRow("bars around a fraction") << "tan ß = |\\frac{k_{1} - k_{2}}{1 + k_{1}k_{2}}|"
                                                << "tan ß = |(k₁ − k₂)/(1 + k₁k₂)|";
        // Each braced equation becomes one item, and the items are joined by a semicolon.
        QTest::newRow("equations under a brace") << "\\cases{ax + by = c}{dx + ey = f}" << "ax + by = c; dx + ey = f";
        QTest::newRow("arrows") << "\\overrightarrow{n} = a\\overrightarrow{i}" << "n = a·i (vektorit)";
        // Broken markup reads as the characters it shows.
        QTest::newRow("unclosed fraction") << "x = \\frac{a" << "x = \\frac{a";
        // A script sign with nothing after it stays as it is.
        QTest::newRow("script at the end") << "x^" << "x^";
        // An unmatched bar stays, but the minus inside it is still converted.
        QTest::newRow("unmatched bar") << "|x - 1" << "|x − 1";
        // A bare group loses its braces.
        QTest::newRow("group") << "{a}b" << "ab";
    }

    void readableFormulas()
    {
        QFETCH(QString, markup);
        QFETCH(QString, read);
        // ReadableFormula takes the markup as a std::string, and its result is compared as a
        // QString.
        QCOMPARE(ReadableFormula(markup.toStdString()), read);
    }

    void everyControlHasANameFromItsCaption()
    {
        forEveryPage([](CalculatorPage& page) {
            const Calculator& calculator = page.calculator();
            const QString where = QString::fromStdString(calculator.id());
            // Input fields and answer fields are both checked, and each is looked up by object
            // name together with its caption label.
            for (const auto* fields : {&calculator.inputs, &calculator.answers}) {
                for (const FieldInfo& f : *fields) {
                    auto* field = Find<QLineEdit>(&page, QString::fromStdString(f.name));
                    auto* label = Find<QLabel>(&page, QString::fromStdString(f.label));
                    QVERIFY2(field && label, qPrintable(where + " " + QString::fromStdString(f.name)));
                    // The caption, or the field's own spoken name, perhaps under its heading.
                    const QString name = AccessibleName(field);
                    // The name must contain the caption's plain text, or the field must have a
                    // spoken name of its own; in either case the name can never be empty.
                    QVERIFY2(name.contains(PlainCaption(label->text())) || !f.spoken.empty(), qPrintable(where + " " + name));
                    QVERIFY2(!name.isEmpty(), qPrintable(where));
                }
            }
            QVERIFY(!AccessibleName(page.calculateButton()).isEmpty());
            // The option frame is checked only on pages that have one.
            if (QGroupBox* frame = page.optionFrame()) QVERIFY(!AccessibleName(frame).isEmpty());
            auto* formula = page.findChild<FormulaView*>();
            // Every formula view carries the fixed name Kaava and a non-empty description, and
            // every figure has a name beginning with Kuvio:.
            QCOMPARE(formula->accessibleName(), QString("Kaava"));
            QVERIFY2(!formula->accessibleDescription().isEmpty(), qPrintable(where));
            QVERIFY(page.findChild<FigureView*>()->accessibleName().startsWith("Kuvio: "));
        });
    }

    // Both strips read as page-tab lists whose tabs carry their captions, the
    // selected one marked; the window's name says its category.
    void stripsReadAsPageTabs()
    {
        CategoryWindow* w = fx.open("frmFunktiot");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->windowTitle(), QString("Zuvarededeza KOLVANTI 2.3"));
        // The window's accessible name is its title followed by the category the window shows.
        QCOMPARE(AccessibleName(w), QString("Zuvarededeza KOLVANTI 2.3 – Funktiot & yhtälöt"));
        for (MultiRowTabBar* strip : {w->categoryStrip(), w->calculatorStrip()}) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(strip);
            QVERIFY(list);
            QCOMPARE(list->role(), QAccessible::PageTabList);
            // Every tab needs an interface whose role, index and parent match the strip, and
            // hit-testing at the tab's centre must return that same tab.
            QCOMPARE(list->childCount(), strip->count());
            for (int i = 0; i < strip->count(); ++i) {
                QAccessibleInterface* tab = list->child(i);
                QVERIFY(tab && tab->isValid());
                QCOMPARE(tab->role(), QAccessible::PageTab);
                QCOMPARE(tab->text(QAccessible::Name), strip->tabText(i));
                QCOMPARE(tab->state().selected, i == strip->currentIndex());
                QVERIFY(tab->state().focusable);
                QCOMPARE(list->indexOfChild(tab), i);
                QCOMPARE(tab->parent(), list);
                QCOMPARE(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
            }
        }
        // Selecting and focusing a tab shows in its state; a press action selects.
        MultiRowTabBar* top = w->calculatorStrip();
        top->setCurrentIndex(2);
        top->setFocus();  // the page took it for its first field
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(top);
        // Tab 2 was selected and then the strip took focus, so tab 2 reports both states and tab 0
        // reports neither.
        QVERIFY(list->child(2)->state().selected && list->child(2)->state().focused);
        QVERIFY(!list->child(0)->state().selected && !list->child(0)->state().focused);
        // Running the press action on tab 3 must change the strip's current index.
        list->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(top->currentIndex(), 3);
    }

    // No two fields of a page share a name (letter case aside), in any mode;
    // a field in a grid names its heading.
    void namesTellEveryFieldApart()
    {
        forEveryPage([](CalculatorPage& page) {
            const Calculator& calculator = page.calculator();
            for (int mode = 0; mode < ModeCount(calculator); ++mode) {
                // selectMode is called only for calculators that list modes, because each mode may
                // show different fields or names.
                if (!calculator.modes.empty()) page.selectMode(mode);
                // Names are stored as keys in lower case, so two names that differ only in letter
                // case count as a clash; the value records which field took the name first, for
                // the failure message.
                QMap<QString, QString> seen;  // lower-case name -> field
                for (const auto* fields : {&calculator.inputs, &calculator.answers}) {
                    for (const FieldInfo& f : *fields) {
                        auto* field = Find<QLineEdit>(&page, QString::fromStdString(f.name));
                        const QString name = AccessibleName(field);
                        const QString where = QString("%1 mode %2 %3: \"%4\"")
                                                  .arg(QString::fromStdString(calculator.id()))
                                                  .arg(mode)
                                                  .arg(QString::fromStdString(f.name), name);
                        QVERIFY2(!name.isEmpty(), qPrintable(where));
                        QVERIFY2(!seen.contains(name.toLower()), qPrintable(where + " = " + seen.value(name.toLower())));
                        seen.insert(name.toLower(), QString::fromStdString(f.name));
                    }
                }
            }
        });
        CategoryWindow* w = fx.open("frmAnalyyttinenGeometria");
        w->calculatorStrip()->setCurrentIndex(1);
        // On the second tab, a field that sits in a grid must have a name beginning with its
        // heading.
        QCOMPARE(AccessibleName(Find<QLineEdit>(w, "txtSuoraKulmaSA")).startsWith("Suoran s kertoimet"), true);
        w = fx.open("frmFunktiot");
        // The answer field's name uses a subscript digit, not a plain 2.
        QCOMPARE(AccessibleName(Find<QLineEdit>(w, "txtKolmannenAsteenYhtaloVastaus2")), QString("Vastaus x₂"));
    }

    // The prime tables read down their columns: the numbers in ascending order.
    void primeTablesReadInOrder()
    {
        CategoryWindow* w = fx.open("frmFunktiot");
        QList<int> numbers;
        for (const char* table : {"lblAlkuluvut", "lblAlkuluvut2"}) {
            // Each table's accessible name is a list separated by commas; reading the first table
            // and then the second must give 33 numbers in one ascending run from 1 to 131.
            for (const QString& n : AccessibleName(Find<QLabel>(w, table)).split(", ")) numbers << n.toInt();
        }
        QCOMPARE(numbers.size(), 33);
        QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
        QCOMPARE(numbers.front(), 1);
        QCOMPARE(numbers.back(), 131);
    }

    void relabelledFieldsAreRenamed()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        // Choosing option 1 changes the caption of the lower field, and the field's accessible
        // name must follow the new caption.
        Find<QRadioButton>(w, "optPythagoraanLause(1)")->click();
        QCOMPARE(AccessibleName(Find<QLineEdit>(w, "txtPythagoraanLauseAlin")), QString("Hypotenuusa"));
    }

    void ctrlKeysWalkThePages()
    {
        CategoryWindow* w = fx.open("frmYmpyrat");
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Sends the key to whichever widget has focus, as a user's key press would, and returns
        // the strip's index afterwards.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            return w->calculatorStrip()->currentIndex();
        };
        // Ctrl+Tab and Ctrl+PageDown step forward; Ctrl+Shift+Tab and Ctrl+PageUp step back.
        QCOMPARE(press(Qt::Key_Tab, Qt::ControlModifier), 1);
        QCOMPARE(press(Qt::Key_PageDown, Qt::ControlModifier), 2);
        QCOMPARE(press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier), 1);
        QCOMPARE(press(Qt::Key_PageUp, Qt::ControlModifier), 0);
        // Index 6 is the last page, so this window has seven pages.
        QCOMPARE(press(Qt::Key_PageUp, Qt::ControlModifier), 6);  // round to the last page
    }

    // Alt and a caption's marked letter put the focus into a field of that caption.
    void mnemonicsWorkOnEveryPage()
    {
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            QVERIFY(QTest::qWaitForWindowActive(w));
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                CalculatorPage* page = w->currentPage();
                for (const FieldInfo& f : page->calculator().inputs) {
                    auto* label = Find<QLabel>(page, QString::fromStdString(f.label));
                    // Labels that are missing or hidden in the current layout are skipped, because
                    // their mnemonic cannot be used.
                    if (!label || !label->isVisible()) continue;
                    const QString text = label->text();
                    const int mark = text.indexOf(u'&');
                    // A label with no marker, or with & as its last character, has no letter to
                    // press.
                    if (mark < 0 || mark + 1 >= text.size()) continue;
                    const QChar letter = text[mark + 1].toLower();
                    // Alt plus the lower-case letter goes to the focused widget, with the letter
                    // sent as a Latin-1 character.
                    QTest::keyClick(QApplication::focusWidget(), letter.toLatin1(), Qt::AltModifier);
                    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    QVERIFY2(focused, qPrintable(QString::fromStdString(page->calculator().id()) + " " + text));
                    // The focused field's caption carries the same mark (letters may repeat on a page).
                    const auto* buddyLabel = [&]() -> QLabel* {
                        for (QLabel* l : page->findChildren<QLabel*>())
                            if (l->buddy() == focused) return l;
                        return nullptr;
                    }();
                    QVERIFY(buddyLabel);
                    // Only the mark is compared, in lower case, because another caption with the
                    // same letter may have taken the focus.
                    QVERIFY2(buddyLabel->text().toLower().contains(QString("&") + letter),
                             qPrintable(QString::fromStdString(page->calculator().id()) + " " + text + " -> " + buddyLabel->text()));
                }
            }
            w->close();
            UiFixture::flushDeletes();
        }
    }

    void tabWalksInputsThenTheButtonThenTheAnswers()
    {
        forEveryPage([](CalculatorPage& page) {
            const Calculator& calculator = page.calculator();
            QList<QWidget*> expected;
            // The expected Tab order is every input in its listed order, then the calculate
            // button, then every answer.
            for (const FieldInfo& f : calculator.inputs) expected << Find<QWidget>(&page, QString::fromStdString(f.name));
            expected << page.calculateButton();
            for (const FieldInfo& f : calculator.answers) expected << Find<QWidget>(&page, QString::fromStdString(f.name));
            // The walk starts at the first input and follows the focus chain, skipping widgets
            // without Tab focus such as labels; the first widget reached that takes Tab focus must
            // be the next expected one.
            QWidget* at = expected.front();
            for (int i = 1; i < expected.size(); ++i) {
                at = at->nextInFocusChain();
                while (at != expected[i] && !(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
                // The step number in the message tells which expected widget was missed.
                QVERIFY2(at == expected[i], qPrintable(QString::fromStdString(calculator.id()) + " step " + QString::number(i)));
            }
        });
    }
};

// QTEST_MAIN creates the application and runs every private slot, calling cleanup after each one.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
