// What every category window shares as a new user meets it: one size that
// fits a laptop screen, a placement on the screen, the keyboard focus in the
// page, the link colour over the strips, pasted text and the moment the
// settings are read.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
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

    static QWidget* firstInput(CategoryWindow* w)
    {
        const Calculator& page = w->currentPage()->calculator();
        return Find<QLineEdit>(w, QString::fromStdString(page.inputs.front().name));
    }

private slots:
    void cleanup() { fx.reset(); }

    void everyWindowHasTheSharedSizeAndItsContentFits()
    {
        QVERIFY(kSharedSize.width() <= 1280 && kSharedSize.height() <= 700);
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            QCOMPARE(w->size(), kSharedSize);
            // Every page, once shown, with its formula and figure made.
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                Settle(20);  // a page made on showing grows the window's needs
                const QSize needed = w->minimumSizeHint();
                QVERIFY2(needed.width() <= kSharedSize.width() && needed.height() <= kSharedSize.height(),
                         qPrintable(QString("%1 tab %2 needs %3x%4").arg(w->objectName()).arg(tab)
                                        .arg(needed.width()).arg(needed.height())));
                QCOMPARE(w->size(), kSharedSize);
            }
            // Smaller than its start size, down to what the content needs.
            QVERIFY(w->minimumSize().width() < kSharedSize.width());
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
        large.setPointSizeF(normal.pointSizeF() * 1.5);
        QApplication::setFont(large);
        const auto restore = qScopeGuard([&] { QApplication::setFont(normal); });
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                Settle(20);  // a page made on showing grows the window's needs
                for (QWidget* control : w->currentPage()->findChildren<QWidget*>()) {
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
        CategoryWindow w(*FindCategory("frmAvaruus"), *fx.services);
        QCOMPARE(w.findChildren<CalculatorPage*>().size(), 1);
        QVERIFY(!Find<QWidget>(&w, "fraKaava(3)"));
        w.calculatorStrip()->setCurrentIndex(3);
        QCOMPARE(w.findChildren<CalculatorPage*>().size(), 2);
        QVERIFY(Find<QGroupBox>(&w, "fraValinta(1)")->isEnabled());
        QVERIFY(Find<QPushButton>(&w, "cmdKartio")->isDefault());
        QVERIFY(!Find<QPushButton>(&w, "cmdKuutio")->isDefault());
        w.buildAllPages();
        QCOMPARE(w.findChildren<CalculatorPage*>().size(), 10);
        QVERIFY(!Find<QGroupBox>(&w, "fraValinta(0)")->isEnabled());  // frames of hidden pages stay off
    }

    void placementKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("centred") << QSize(400, 300) << QRect(0, 0, 1000, 800) << QPoint(300, 250);
        QTest::newRow("panel on the left") << QSize(400, 300) << QRect(60, 0, 940, 800) << QPoint(330, 250);
        QTest::newRow("wider than the screen") << QSize(1400, 300) << QRect(0, 30, 1280, 900) << QPoint(0, 330);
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
        QCOMPARE(w->size(), w->size().expandedTo(w->minimumSizeHint()));
    }

    void focusIsInTheFirstInputOfTheShownPage()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), firstInput(w));

        w->calculatorStrip()->setFocus();
        QTest::keyClick(w->calculatorStrip(), Qt::Key_Right);
        QCOMPARE(w->calculatorStrip()->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), firstInput(w));

        CategoryWindow* circles = w->switchTo(1);
        QApplication::setActiveWindow(circles);
        QVERIFY(QTest::qWaitForWindowActive(circles));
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
        QTest::newRow("breaks around") << "\n\n5,0\r\n" << "5,0" << "5";
        QTest::newRow("two lines stay two numbers") << "1\n2" << "1 2" << "";
    }

    void pastedLineBreaksDoNotSpoilANumber()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, answer);
        CategoryWindow* w = fx.open("frmKolmiot");
        auto* a = Find<QLineEdit>(w, "txtPythagoraanLauseYlin");
        Find<QLineEdit>(w, "txtPythagoraanLauseAlin")->setText("0");
        a->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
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
        fx.store(SettingsStore::kAngleKey, "asteet");  // not a number

        // Fails before it needs the unit: only its own message.
        CategoryWindow* w = fx.open("frmKolmiot");
        w->calculatorStrip()->setCurrentIndex(1);
        Find<QLineEdit>(w, "txtKosinilauseKeskimmainen")->setText("3");
        Find<QLineEdit>(w, "txtKosinilauseAlin")->setText("4");
        w->currentPage()->calculateButton()->click();
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QCOMPARE(fx.presenter.shown.front(), ReporterMessage(BadInputsWording(), 13));

        // Needs it: the load message first, then the answer in the fallback unit.
        fx.presenter.shown.clear();
        Find<QLineEdit>(w, "txtKosinilauseYlin")->setText("90");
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
        QVERIFY(link->shownColor().lightness() >= 170);
        QApplication::setPalette(light);
        QApplication::processEvents();
        QCOMPARE(link->shownColor(), LinkLabel::kOpening);
    }

    // On a grab of the drawn strips and status bar, in the light and the dark
    // palette: every text at least 4.5:1 against its background, the selected
    // tab's marker at least 3:1 against the tabs beside it.
    void stripsAndStatusBarAreReadableInLightAndDark_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void stripsAndStatusBarAreReadableInLightAndDark()
    {
        QFETCH(bool, dark);
        const QPalette light = QApplication::palette();
        if (dark) QApplication::setPalette(DarkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        CategoryWindow* w = fx.open("frmYmpyrat");
        Settle();
        // The commonest colour of a region is its background; the colour
        // farthest from it is the text's.
        auto textContrast = [](const QImage& image, const QRect& region) {
            QHash<QRgb, int> count;
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x) ++count[image.pixel(x, y)];
            QRgb background = 0;
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                if (it.value() > count.value(background)) background = it.key();
            double best = 1;
            for (auto it = count.cbegin(); it != count.cend(); ++it)
                best = std::max(best, ContrastRatio(QColor(it.key()), QColor(background)));
            return best;
        };
        for (MultiRowTabBar* strip : {w->categoryStrip(), w->calculatorStrip()}) {
            const QImage image = strip->grab().toImage();
            const int selected = strip->currentIndex();
            const int beside = selected % strip->tabsPerRow() == 0 ? selected + 1 : selected - 1;
            const QRect marker = strip->markerRect(strip->tabRect(selected));
            const QPoint offset = strip->tabRect(beside).topLeft() - strip->tabRect(selected).topLeft();
            const QColor on = image.pixelColor(marker.center());
            const QColor off = image.pixelColor(marker.center() + offset);
            QVERIFY2(ContrastRatio(on, off) >= 3.0, qPrintable(QString("%1: marker %2 beside %3").arg(strip->objectName(), on.name(), off.name())));
            for (int tab = 0; tab < strip->count(); ++tab) {
                const QRect inner = strip->tabRect(tab).adjusted(6, marker.height() + 4, -6, -4);
                QVERIFY2(textContrast(image, inner) >= 4.5, qPrintable(QString("%1 tab %2").arg(strip->objectName()).arg(tab)));
            }
        }
        LinkLabel* link = w->homeLink();
        for (const QColor& state : {LinkLabel::kOpening, LinkLabel::kHover, LinkLabel::kIdle}) {
            link->setColor(state);
            const QImage image = link->grab().toImage();
            QVERIFY2(textContrast(image, image.rect()) >= 4.5, qPrintable(state.name()));
        }
        const QImage notice = Find<QLabel>(w, "lblStatusBarCopyright")->grab().toImage();
        QVERIFY(textContrast(notice, notice.rect()) >= 4.5);
    }

    // A mode switch relabels captions but moves no field sideways, nor the
    // formula frame: the caption column keeps its widest caption's width.
    void modeSwitchesMoveNothingSideways()
    {
        for (const Category& c : Categories()) {
            CategoryWindow* w = fx.open(c.window.c_str());
            for (int tab = 0; tab < w->calculatorStrip()->count(); ++tab) {
                w->calculatorStrip()->setCurrentIndex(tab);
                CalculatorPage* page = w->currentPage();
                if (!page || page->calculator().modes.size() < 2 || page->calculator().centreInputs) continue;
                Settle();
                auto places = [&] {
                    QMap<QString, int> x;
                    for (QLineEdit* field : page->findChildren<QLineEdit*>())
                        if (field->isVisible()) x[field->objectName()] = field->mapTo(page, QPoint()).x();
                    for (QWidget* frame : page->findChildren<QGroupBox*>())
                        if (frame->objectName().startsWith("fraKaava")) x[frame->objectName()] = frame->x();
                    return x;
                };
                const QMap<QString, int> first = places();
                for (int mode = 1; mode < int(page->calculator().modes.size()); ++mode) {
                    page->selectMode(mode);
                    Settle();
                    const QMap<QString, int> now = places();
                    for (auto it = now.cbegin(); it != now.cend(); ++it) {
                        if (!first.contains(it.key())) continue;
                        QVERIFY2(first[it.key()] == it.value(),
                                 qPrintable(QString("%1 mode %2: %3 from %4 to %5")
                                                .arg(QString::fromStdString(page->calculator().id())).arg(mode)
                                                .arg(it.key()).arg(first[it.key()]).arg(it.value())));
                    }
                }
            }
            w->close();
            UiFixture::flushDeletes();
        }
    }

    // The unit beside each field that holds an angle in the shown mode, as
    // the settings say; the fields' own texts never carry it.
    void angleFieldsShowTheirUnit()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        w->calculatorStrip()->setCurrentIndex(1);
        auto unit = [&](const char* field) { return Find<QLabel>(w, QString("lblYksikko_") + field); };
        QVERIFY(unit("txtKosinilauseYlin")->isVisible());
        QCOMPARE(unit("txtKosinilauseYlin")->text(), QString("°"));
        QVERIFY(!unit("txtKosinilauseVastaus")->isVisible());
        QVERIFY(!unit("txtKosinilauseKeskimmainen"));

        Find<QRadioButton>(w, "optKosinilause(1)")->click();
        QVERIFY(!unit("txtKosinilauseYlin")->isVisible());
        QVERIFY(unit("txtKosinilauseVastaus")->isVisible());
        Find<QLineEdit>(w, "txtKosinilauseYlin")->setText("3");
        Find<QLineEdit>(w, "txtKosinilauseKeskimmainen")->setText("4");
        Find<QLineEdit>(w, "txtKosinilauseAlin")->setText("5");
        w->currentPage()->calculateButton()->click();
        QCOMPARE(Text(w, "txtKosinilauseVastaus"), QString("36,8698976458"));

        fx.store(SettingsStore::kAngleKey, "2");
        w->currentPage()->showAngleUnits();  // as after the settings dialog
        QCOMPARE(unit("txtKosinilauseVastaus")->text(), QString("rad"));
        QVERIFY(fx.presenter.shown.empty());
    }

    void messagesBlockTheirWindowOnly()
    {
        CategoryWindow* w = fx.open("frmKolmiot");
        Qt::WindowModality seen = Qt::NonModal;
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

QTEST_MAIN(TestWindowFrame)
#include "tst_window_frame.moc"
