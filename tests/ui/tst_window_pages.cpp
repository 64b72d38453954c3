// Every page of every category window, driven from the descriptions: a tab
// change makes the page's button the default, enables only the page's option
// frame and shows the page's figure.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "calculators/registry.h"
#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {

// The option frame a page enables: an element of fraValinta, or the window's one frame.
QString OptionFrameName(const Calculator& c)
{
    if (c.optionArray.empty()) return {};
    return c.modeFrame < 0 ? QString("fraValinta") : QString("fraValinta(%1)").arg(c.modeFrame);
}

// The option frame each tab enables, window by window ("" none).
const std::map<std::string, QStringList> kEnabledFrames{
    {"frmKolmiot", {"fraValinta(0)", "fraValinta(1)", "fraValinta(2)", "fraValinta(3)", "", "fraValinta(4)", ""}},
    {"frmYmpyrat", {"fraValinta(0)", "", "", "", "", "", ""}},
    {"frmMonikulmiot", {"fraValinta", "", "", ""}},
    {"frmAnalyyttinenGeometria", {"", "", "", "fraValinta(0)", "", "", "", "", "", ""}},
    {"frmAvaruus", {"", "", "fraValinta(0)", "fraValinta(1)", "fraValinta(2)", "", "", "", "fraValinta(3)", ""}},
    {"frmMonitahokkaat", {"", "", "", "", ""}},
    {"frmVektorit", {"fraValinta(0)", "fraValinta(1)", "", "fraValinta(2)"}},
    {"frmFunktiot", {"", "", "", "", ""}},
};

}  // namespace

class TestWindowPages : public WindowTest {
    Q_OBJECT

    // Checks the window as it stands on `tab`.
    void expectPageShown(const std::vector<const Calculator*>& pages, int tab)
    {
        const Calculator& page = *pages[static_cast<size_t>(tab)];
        const QString button = QString::fromStdString(page.button);
        QCOMPARE(w->calculatorStrip()->currentIndex(), tab);
        QVERIFY(w->currentPage());
        QCOMPARE(w->currentPage()->calculateButton()->objectName(), button);
        const auto buttons = w->findChildren<QPushButton*>(QRegularExpression("^cmd"));
        QCOMPARE(buttons.size(), static_cast<qsizetype>(pages.size()));
        for (QPushButton* b : buttons) QCOMPARE(b->isDefault(), b->objectName() == button);
        // The whole caption shows: no button is squeezed below its size.
        auto* pressed = Find<QPushButton>(w, button);
        QVERIFY2(pressed->width() >= pressed->sizeHint().width(), qPrintable(button));

        const QString enabled = OptionFrameName(page);
        QCOMPARE(enabled, kEnabledFrames.at(page.window).at(tab));
        for (QGroupBox* frame : w->findChildren<QGroupBox*>(QRegularExpression("^fraValinta"))) {
            QCOMPARE(frame->isEnabled(), frame->objectName() == enabled);
        }
        if (!enabled.isEmpty()) {
            auto* frame = Find<QGroupBox>(w, enabled);
            QVERIFY2(frame, qPrintable(enabled));
            QCOMPARE(frame->title(), QString::fromStdString(page.modeFrameCaption));
        }
        const auto* figure = Find<FigureView>(w->currentPage(), "picKuvio");
        QVERIFY2(figure && figure->hasFigure(), qPrintable(button));
    }

private slots:
    void tabChangesFollowTheDescriptions_data()
    {
        QTest::addColumn<QString>("window");
        for (const Category& category : Categories())
            QTest::newRow(category.window.c_str()) << QString::fromStdString(category.window);
    }

    void tabChangesFollowTheDescriptions()
    {
        QFETCH(QString, window);
        const QByteArray name = window.toUtf8();
        openWindow(name.constData());
        const std::vector<const Calculator*> pages = CalculatorsOf(name.toStdString());
        QCOMPARE(w->calculatorStrip()->count(), static_cast<int>(pages.size()));
        QCOMPARE(kEnabledFrames.at(name.toStdString()).size(), static_cast<qsizetype>(pages.size()));
        // A window whose pages have no options has no option frame at all.
        if (std::all_of(pages.begin(), pages.end(), [](const Calculator* c) { return c->optionArray.empty(); }))
            QVERIFY(w->findChildren<QGroupBox*>(QRegularExpression("^fraValinta")).isEmpty());
        expectPageShown(pages, 0);
        // Every option array starts on its first element.
        for (const Calculator* page : pages) {
            if (page->optionArray.empty()) continue;
            const QString first = QString::fromStdString(page->optionArray) + "(0)";
            QVERIFY2(Find<QRadioButton>(w, first)->isChecked(), qPrintable(first));
        }
        // Backwards, then forwards again, so every page follows some other.
        const int count = static_cast<int>(pages.size());
        for (int tab = count - 1; tab >= 0; --tab) {
            showTab(tab);
            expectPageShown(pages, tab);
        }
        for (int tab = 1; tab < count; tab += 2) {
            showTab(tab);
            expectPageShown(pages, tab);
        }
    }
};

QTEST_MAIN(TestWindowPages)
#include "tst_window_pages.moc"
