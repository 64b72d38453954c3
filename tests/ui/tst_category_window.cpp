/*
 * Tests CategoryWindow through UiFixture: opening every category, replacing a window by clicking
 * its category strip, quitting, and the Enter key pressing the shown page's button. Later slots
 * cover menu captions and shortcuts, edit keys, Ctrl+A opening the settings, and the home link's
 * colours. A single fixture is shared by all slots, and cleanup resets it after each one. Windows
 * are deleted with deferred deletes, so each slot calls UiFixture::flushDeletes before checking a
 * QPointer or UiFixture::categoryWindows.
 */
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ui/calculator_page.h"
#include "ui/link_label.h"
#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

// The fixture outlives every slot, which is why cleanup resets it.
class TestCategoryWindow : public QObject {
    Q_OBJECT
    UiFixture fx;

    static void clickTab(MultiRowTabBar* strip, int index)
    {
        // Clicks the centre of the tab's rectangle; with several rows of tabs, the index alone
        // does not say where the tab sits.
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
    }

private slots:
    // Runs after every slot, so each slot starts with no windows left from the one before.
    void cleanup() { fx.reset(); }

    void everyCategoryOpensWithItsStrips()
    {
        // Opens each category in turn and closes it before the next one.
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            QCOMPARE(w->objectName(), QString::fromStdString(c.window));
            QCOMPARE(w->windowTitle(), QString("Zuvarededeza KOLVANTI 2.3"));
            auto* top = Find<MultiRowTabBar>(w, QString::fromStdString(c.topStrip));
            QVERIFY(top);
            QCOMPARE(top->count(), int(c.tabCaptions.size()));
            QCOMPARE(top->tabsPerRow(), c.tabsPerRow);
            // The calculator strip starts on its first tab.
            QCOMPARE(top->currentIndex(), 0);
            auto* bottom = Find<MultiRowTabBar>(w, "tabAlin");
            // The bottom strip, "tabAlin", selects the window's own category by its index.
            QCOMPARE(bottom->currentIndex(), c.index);
            QCOMPARE(bottom->tabText(7), QString("Funktiot & yhtälöt"));
            QVERIFY(Find<QWidget>(w, "StatusBar"));
            QVERIFY(Find<QLabel>(w, "lblStatusBarCopyright"));
            w->close();
        }
    }

    void switchingCategoryOpensAFreshWindowInPlace()
    {
        // The QPointer becomes null once the window is deleted, which lets the test see the window
        // being replaced.
        QPointer<CategoryWindow> triangles = fx.open("frmKolmiot");
        Find<QLineEdit>(triangles, "txtPythagoraanLauseYlin")->setText("3");
        // Changes a field, the tab and the position, so the test can check which of them the new
        // window keeps.
        triangles->calculatorStrip()->setCurrentIndex(2);
        triangles->move(123, 77);
        const QPoint where = triangles->pos();

        clickTab(triangles->categoryStrip(), 0);  // the selected tab: nothing happens
        // Runs deferred deletes, so a replaced window would already be gone before the check.
        UiFixture::flushDeletes();
        QVERIFY(triangles);
        QCOMPARE(UiFixture::categoryWindows().size(), 1);

        clickTab(triangles->categoryStrip(), 1);
        UiFixture::flushDeletes();
        // The old window is deleted and a single window remains.
        QVERIFY(!triangles);
        QCOMPARE(UiFixture::categoryWindows().size(), 1);
        CategoryWindow* circles = UiFixture::categoryWindows().front();
        QCOMPARE(circles->objectName(), QString("frmYmpyrat"));
        // The new window takes the old one's position.
        QCOMPARE(circles->pos(), where);
        QVERIFY(circles->isVisible());

        clickTab(circles->categoryStrip(), 0);
        UiFixture::flushDeletes();
        CategoryWindow* again = UiFixture::categoryWindows().front();
        QCOMPARE(again->objectName(), QString("frmKolmiot"));
        QCOMPARE(again->pos(), where);
        QCOMPARE(again->calculatorStrip()->currentIndex(), 0);
        // A fresh window: the calculator tab is back at 0 and the field typed into earlier is
        // empty.
        QCOMPARE(Text(again, "txtPythagoraanLauseYlin"), QString());
    }

    void closingTheLastWindowLeavesNothingBehind()
    {
        CategoryWindow* w = fx.open("frmYmpyrat");
        w->currentSettings();  // the settings are now loaded
        // The loop below checks every top-level widget, so anything showHelp made visible must be
        // hidden by quitting as well.
        fx.services->showHelp();
        QVERIFY(fx.services->settingsLoaded());
        w->findChild<QAction*>("mnuLopeta")->trigger();
        UiFixture::flushDeletes();
        // Quitting the last window also unloads the settings.
        QVERIFY(!fx.services->settingsLoaded());
        for (QWidget* left : QApplication::topLevelWidgets()) {
            QVERIFY2(!left->isVisible(), qPrintable(left->objectName()));
        }
        QCOMPARE(UiFixture::categoryWindows().size(), 0);
    }

    void enterPressesTheShownPagesButton()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        // Key events reach the focused field only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(w));
        Find<QLineEdit>(w, "txtPythagoraanLauseYlin")->setText("3");
        auto* b = Find<QLineEdit>(w, "txtPythagoraanLauseAlin");
        b->setText("4");
        b->setFocus();
        // Return in an input field presses the page's button, so 3 and 4 give 5.
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(Text(w, "txtPythagoraanLauseVastaus1"), QString("5"));

        Find<QLineEdit>(w, "txtKosinilauseYlin")->setText("90");
        Find<QLineEdit>(w, "txtKosinilauseKeskimmainen")->setText("3");
        Find<QLineEdit>(w, "txtKosinilauseAlin")->setText("4");
        w->calculatorStrip()->setFocus();
        // Ctrl+Tab moves the calculator strip to the next tab.
        QTest::keyClick(w->calculatorStrip(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->calculatorStrip()->currentIndex(), 1);
        // Keypad Enter works even when focus is on the strip rather than on a field.
        QTest::keyClick(w->calculatorStrip(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(Text(w, "txtKosinilauseVastaus"), QString("5"));
        // No message was shown, so both calculations succeeded.
        QVERIFY(fx.presenter.shown.empty());
    }

    void menusHaveTheirCaptionsAndKeys()
    {
        struct Item { const char* menu; const char* name; const char* caption; const char* keys; };
        // An empty keys string gives an empty QKeySequence, so the help items have no shortcut;
        // "F1" appears only inside the caption text.
        const Item items[] = {
            {"mnuTiedosto", "mnuLopeta", "&Lopeta", "Ctrl+Q"},
            {"mnuMuokkaa", "mnuLeikkaa", "&Leikkaa", "Ctrl+X"},
            {"mnuMuokkaa", "mnuKopioi", "&Kopioi", "Ctrl+C"},
            {"mnuMuokkaa", "mnuLiita", "Lii&tä", "Ctrl+V"},
            {"mnuAsetuksetYla", "mnuAsetukset", "&Asetukset", "Ctrl+A"},
            {"mnuOhje", "mnuSisalto", "&Sisältö     F1", ""},
            {"mnuOhje", "mnuTietoja", "&Tietoja...", ""},
        };
        CategoryWindow* w = fx.open("frmKolmiot");
        QStringList titles;
        for (QAction* a : w->menuBar()->actions()) titles << a->text();
        // The top-level menus, in this order.
        QCOMPARE(titles, QStringList({"&Tiedosto", "&Muokkaa", "&Asetukset", "&Ohje"}));
        for (const Item& item : items) {
            auto* menu = Find<QMenu>(w, item.menu);
            QVERIFY2(menu, item.menu);
            auto* action = menu->findChild<QAction*>(item.name);
            // The action must be both a child of the menu and listed among its actions.
            QVERIFY2(action && menu->actions().contains(action), item.name);
            QCOMPARE(action->text(), QString::fromUtf8(item.caption));
            QCOMPARE(action->shortcut(), QKeySequence(item.keys));
        }
        CategoryWindow* analytic = fx.open("frmAnalyyttinenGeometria");
        // This window has a help menu but no edit menu.
        QVERIFY(!Find<QMenu>(analytic, "mnuMuokkaa"));
        QVERIFY(Find<QMenu>(analytic, "mnuOhje"));
    }

    void editKeysActOnTheFocusedField()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QClipboard* clip = QGuiApplication::clipboard();
        auto* field = Find<QLineEdit>(w, "txtPythagoraanLauseYlin");
        field->setFocus();
        field->setText("12345");

        // Selects "23" from "12345"; Ctrl+X moves it to the clipboard and leaves "145".
        field->setSelection(1, 2);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clip->text(), QString("23"));
        QCOMPARE(field->text(), QString("145"));

        clip->setText("old");
        field->deselect();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);  // empty selection: empty clipboard
        QCOMPARE(clip->text(), QString());

        clip->setText("9");
        // Selects "1" and pastes "9", giving "945".
        field->setSelection(0, 1);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString("945"));

        auto* answer = Find<QLineEdit>(w, "txtPythagoraanLauseVastaus1");
        // The answer field is read-only: copying works, but cut and paste leave "5,5" unchanged.
        answer->setText("5,5");
        answer->setFocus();
        answer->selectAll();
        QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clip->text(), QString("5,5"));
        clip->setText("7");
        QTest::keyClick(answer, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answer->text(), QString("5,5"));

        auto* button = Find<QPushButton>(w, "cmdPythagoraanLause");
        button->setFocus();
        clip->setText("kept");
        // With a button focused, none of the three keys touches the clipboard or the field.
        for (auto key : {Qt::Key_X, Qt::Key_C, Qt::Key_V}) QTest::keyClick(button, key, Qt::ControlModifier);
        QCOMPARE(clip->text(), QString("kept"));
        QCOMPARE(field->text(), QString("945"));
    }

    void ctrlAOpensSettingsFromATextField()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* field = Find<QLineEdit>(w, "txtPythagoraanLauseYlin");
        field->setText("abc");
        field->setFocus();
        QString opened;
        // Queued before the key press, this runs inside the dialog's own event loop; it records
        // the modal's name and closes it so that keyClick returns.
        QTimer::singleShot(0, this, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(opened, QString("frmAsetukset"));
        // Ctrl+A opens the settings instead of selecting the field's text, as a line edit would by
        // default.
        QVERIFY(!field->hasSelectedText());
    }

    void homeLinkColours()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        LinkLabel* link = w->homeLink();
        QCOMPARE(link->objectName(), QString("lblStatusBarKotisivut"));
        // The colour before any hover.
        QCOMPARE(link->color(), QColor(0, 0, 192));
        // Hovering the link turns it red. Moving onto either strip gives (0, 0, 255), which
        // differs from the starting (0, 0, 192).
        for (MultiRowTabBar* strip : {w->categoryStrip(), w->calculatorStrip()}) {
            QTest::mouseMove(link, link->rect().center());
            QCOMPARE(link->color(), QColor(255, 0, 0));
            QTest::mouseMove(strip, strip->rect().center());
            QCOMPARE(link->color(), QColor(0, 0, 255));
        }
    }
};

QTEST_MAIN(TestCategoryWindow)
#include "tst_category_window.moc"
