// What every category window shares as a new user meets it: one size that
// fits a laptop screen, a placement on the screen, the keyboard focus in the
// page, the link colour over the strips, pasted text and the moment the
// settings are read.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "ui/calculator_page.h"
#include "ui/link_label.h"
#include "ui/message_presenter.h"
#include "ui/multi_row_tab_bar.h"
#include "ui/ui_support.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

class TestWindowFrame : public QObject {
    Q_OBJECT
    UiFixture fx;

    // Looks up the input field named by the first input of the current page's calculator. This
    // needs a shown page with at least one input.
    static QWidget* firstInput(CategoryWindow* w)
    {
        const Calculator& page = w->currentPage()->calculator();
        return Find<QLineEdit>(w, QString::fromStdString(page.inputs.front().name));
    }

private slots:
    void cleanup() { fx.reset(); }

    void everyWindowHasTheSharedSizeAndItsContentFits()
    {
        // The shared size must fit within 1280×700.
        QVERIFY(kSharedSize.width() <= 1280 && kSharedSize.height() <= 700);
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            QCOMPARE(w->size(), kSharedSize);
            // Every page, once shown, with its formula and figure made.
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                Settle(20);  // a page made on showing grows the window's needs
                // Each page is shown in turn, and after each one the window's minimum size hint
                // must still fit the shared size, while its actual size stays unchanged.
                const QSize needed = w->minimumSizeHint();
                QVERIFY2(needed.width() <= kSharedSize.width() && needed.height() <= kSharedSize.height(),
                         qPrintable(QString("%1 tab %2 needs %3x%4").arg(w->objectName()).arg(tab)
                                        .arg(needed.width()).arg(needed.height())));
                QCOMPARE(w->size(), kSharedSize);
            }
            // Smaller than its start size, down to what the content needs.
            QVERIFY(w->minimumSize().width() < kSharedSize.width());
            // Each window is closed and deleted before the next category opens, so windows do not
            // pile up across the loop.
            w->close();
            UiFixture::flushDeletes();
        }
    }

    // A larger system font grows the window as far as its content needs, and
    // no caption, field or formula on any page is cut short.
    void nothingIsClippedWithALargerFont()
    {
        const QFont normal = QApplication::font();
        QFont large = normal;
        // For example, a 9 pt font becomes 13.5 pt.
        large.setPointSizeF(normal.pointSizeF() * 1.5);
        QApplication::setFont(large);
        // The guard restores the normal font even when a failing QVERIFY returns early, so later
        // tests run with the usual font.
        const auto restore = qScopeGuard([&] { QApplication::setFont(normal); });
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                Settle(20);  // a page made on showing grows the window's needs
                for (QWidget* control : w->currentPage()->findChildren<QWidget*>()) {
                    // Hidden controls, group boxes and unnamed children are skipped; every other
                    // control must be at least its minimum size hint in both directions.
                    if (!control->isVisible() || qobject_cast<QGroupBox*>(control) || control->objectName().isEmpty()) continue;
                    const QSize need = control->minimumSizeHint();
                    QVERIFY2(control->width() >= need.width() && control->height() >= need.height(),
                             qPrintable(QString("%1 tab %2: %3 is %4x%5, needs %6x%7")
                                            .arg(w->objectName()).arg(tab).arg(control->objectName())
                                            .arg(control->width()).arg(control->height()).arg(need.width()).arg(need.height())));
                }
            }
            w->close();
            UiFixture::flushDeletes();
        }
    }

    void aPageIsMadeWhenItsTabIsFirstShown()
    {
        // Built directly rather than opened, the window has made only the first page, and tab 3's
        // formula frame does not exist yet.
        CategoryWindow w(*FindCategory("frmAvaruus"), *fx.services);
        QCOMPARE(w.findChildren<CalculatorPage*>().size(), 1);
        QVERIFY(!Find<QWidget>(&w, "fraKaava(3)"));
        w.calculatorStrip()->setCurrentIndex(3);
        // Showing tab 3 builds exactly one more page. That page's option frame is enabled and its
        // button becomes the default, taking that role from the first page's button.
        QCOMPARE(w.findChildren<CalculatorPage*>().size(), 2);
        QVERIFY(Find<QGroupBox>(&w, "fraValinta(1)")->isEnabled());
        QVERIFY(Find<QPushButton>(&w, "cmdKartio")->isDefault());
        QVERIFY(!Find<QPushButton>(&w, "cmdKuutio")->isDefault());
        w.buildAllPages();
        // After building all pages the window holds 10 of them.
        QCOMPARE(w.findChildren<CalculatorPage*>().size(), 10);
        QVERIFY(!Find<QGroupBox>(&w, "fraValinta(0)")->isEnabled());  // frames of hidden pages stay off
    }

    void placementKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        // Centred: ((1000 − 400) / 2, (800 − 300) / 2) = (300, 250).
        QTest::newRow("centred") << QSize(400, 300) << QRect(0, 0, 1000, 800) << QPoint(300, 250);
        // The left panel shifts the centre to 60 + (940 − 400) / 2 = 330, while y stays 250.
        QTest::newRow("panel on the left") << QSize(400, 300) << QRect(60, 0, 940, 800) << QPoint(330, 250);
        // Too wide: x is clamped to the left edge (0), and y is still centred, 30 + (900 − 300) /
        // 2 = 330.
        QTest::newRow("wider than the screen") << QSize(1400, 300) << QRect(0, 30, 1280, 900) << QPoint(0, 330);
        // Larger in both directions: the frame starts at the available area's top-left, (0, 24).
        QTest::newRow("larger than the screen") << QSize(2360, 1400) << QRect(0, 24, 1280, 1000) << QPoint(0, 24);
    }

    void placementKeepsTheWindowOnTheScreen()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QCOMPARE(CategoryWindow::PlacedTopLeft(frame, available), topLeft);
    }

    void aSmallScreenGetsAWindowInsideIt()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        const QRect available(40, 30, 900, 600);
        w->placeWithin(available);
        QVERIFY(w->frameGeometry().left() >= available.left());
        QVERIFY(w->frameGeometry().top() >= available.top());
        QVERIFY(w->width() <= available.width());
        // Checks that the window is never smaller than its minimum size hint in either direction,
        // even on a 900×600 area.
        QCOMPARE(w->size(), w->size().expandedTo(w->minimumSizeHint()));
    }

    void focusIsInTheFirstInputOfTheShownPage()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), firstInput(w));

        w->calculatorStrip()->setFocus();
        // Pressing the right arrow on the strip changes the tab, and focus moves to the new page's
        // first input.
        QTest::keyClick(w->calculatorStrip(), Qt::Key_Right);
        QCOMPARE(w->calculatorStrip()->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), firstInput(w));

        CategoryWindow* circles = w->switchTo(1);
        QApplication::setActiveWindow(circles);
        QVERIFY(QTest::qWaitForWindowActive(circles));
        // The second window is checked only when it has a current page.
        if (circles->currentPage()) QCOMPARE(QApplication::focusWidget(), firstInput(circles));
    }

    void linkTurnsBlueOverAStripsBarePageArea()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        LinkLabel* link = w->homeLink();
        QTest::mouseMove(link, link->rect().center());
        QCOMPARE(link->color(), LinkLabel::kHover);

        // Over a control of the page the link keeps its colour...
        auto* button = w->currentPage()->calculateButton();
        QTest::mouseMove(button, button->rect().center());
        QCOMPARE(link->color(), LinkLabel::kHover);

        // ...over the page's bare margin it turns blue.
        CalculatorPage* page = w->currentPage();
        // A point one pixel in from the left, at half the page's height, lies on the bare margin
        // and not on any control.
        QTest::mouseMove(page, QPoint(1, page->height() / 2));
        QCOMPARE(link->color(), LinkLabel::kIdle);
    }

    void pastedLineBreaksDoNotSpoilANumber_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("answer");
        QTest::newRow("spreadsheet cell") << "5\n" << "5" << "5";
        QTest::newRow("Windows line end") << "5\r\n" << "5" << "5";
        // Line breaks around the number are dropped, so "5,0" remains a single readable number.
        QTest::newRow("breaks around") << "\n\n5,0\r\n" << "5,0" << "5";
        // A break between two numbers becomes a space, giving "1 2", which is not readable as a
        // number; the answer column is used only to tell whether it is empty.
        QTest::newRow("two lines stay two numbers") << "1\n2" << "1 2" << "";
    }

    void pastedLineBreaksDoNotSpoilANumber()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, answer);
        CategoryWindow* w = fx.open("frmKolmiot");
        auto* a = Find<QLineEdit>(w, "txtPythagoraanLauseYlin");
        // With the other leg at 0, a readable pasted value produces the positivity message; an
        // unreadable one produces a different message.
        Find<QLineEdit>(w, "txtPythagoraanLauseAlin")->setText("0");
        a->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        // The paste goes through the window into whichever field holds focus, so the field must be
        // focused first.
        w->paste();
        QCOMPARE(a->text(), shown);
        // A leg of 0 besides it: a readable number gets the positivity message, not error 13.
        w->currentPage()->calculateButton()->click();
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        const bool readable = !answer.isEmpty();
        QCOMPARE(fx.presenter.shown.front().text == NonPositiveInputMessage().text, readable);
    }

    void settingsAreReadWhenTheCalculationNeedsThem()
    {
        // The stored angle value cannot be read as a number.
        fx.store(SettingsStore::kAngleKey, "asteet");  // not a number

        // Fails before it needs the unit: only its own message.
        CategoryWindow* w = fx.open("frmKolmiot");
        w->calculatorStrip()->setCurrentIndex(1);
        Find<QLineEdit>(w, "txtKosinilauseKeskimmainen")->setText("3");
        Find<QLineEdit>(w, "txtKosinilauseAlin")->setText("4");
        // With only two of the three fields filled, the calculation fails before the angle unit is
        // read, so only error 13 appears.
        w->currentPage()->calculateButton()->click();
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QCOMPARE(fx.presenter.shown.front(), ReporterMessage(BadInputsWording(), 13));

        // Needs it: the load message first, then the answer in the fallback unit.
        fx.presenter.shown.clear();
        Find<QLineEdit>(w, "txtKosinilauseYlin")->setText("90");
        // With 90 entered, the unit must be read: the read fails with runtime error 13, and the
        // fallback unit still gives √(3² + 4² − 2·3·4·cos 90) = 5.
        w->currentPage()->calculateButton()->click();
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QCOMPARE(fx.presenter.shown.front(), *RuntimeErrorMessage(13));  // the store's own trap
        QCOMPARE(Text(w, "txtKosinilauseVastaus"), QString("5"));
    }

    void aDarkThemeKeepsTheLinkReadable()
    {
        const QPalette light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        CategoryWindow* w = fx.open("frmKolmiot");
        LinkLabel* link = w->homeLink();
        QCOMPARE(link->color(), LinkLabel::kOpening);
        // On the dark palette the opening colour is drawn at a lightness of at least 170. Once the
        // light palette is back, the plain opening colour is shown again.
        QVERIFY(link->shownColor().lightness() >= 170);
        QApplication::setPalette(light);
        QApplication::processEvents();
        QCOMPARE(link->shownColor(), LinkLabel::kOpening);
    }

    void messagesBlockTheirWindowOnly()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        Qt::WindowModality seen = Qt::NonModal;
        // The zero-delay timer fires inside the message box's own event loop, because show blocks
        // until the box closes. It records the box's modality and accepts it so the call below
        // returns.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = box->windowModality();
                box->accept();
            }
        });
        BoxPresenter().show(NonPositiveInputMessage(), w);
        QCOMPARE(seen, Qt::WindowModal);
    }
};

// main runs every private slot, with cleanup after each one.
QTEST_MAIN(TestWindowFrame)
#include "tst_window_frame.moc"
