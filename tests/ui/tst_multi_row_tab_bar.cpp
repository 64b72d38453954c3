/*
 * Checks MultiRowTabBar on its own. Tabs wrap into rows of at most perRow, and the selected tab's
 * row is drawn against the page. Tabs share one width and never overlap, and narrow widths wrap
 * captions into taller tabs. Mouse clicks and keys change the current tab. Each test builds its
 * own bar through setTabs, so no state passes between tests.
 */
#include <QSignalSpy>
#include <QTest>

#include "ui/multi_row_tab_bar.h"

using namespace kolvanti;

class TestMultiRowTabBar : public QObject {
    Q_OBJECT

    static QStringList Captions(int n)
    {
        QStringList list;
        // The captions are long and of equal length, so any width differences come only from the
        // layout.
        for (int i = 0; i < n; ++i) list << QString("Välilehti numero %1").arg(i);
        return list;
    }

private slots:
    void rowsWrapAndTheSelectedRowTouchesThePage_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("rows");
        // The row count is tabs divided by perRow, rounded up. 8 by 6 and 7 by 5 give 2, 4 by 6
        // gives 1, and 10 by 4 gives 3.
        QTest::newRow("category strip") << 8 << 6 << 2;
        QTest::newRow("triangles") << 7 << 5 << 2;
        QTest::newRow("one row") << 4 << 6 << 1;
        QTest::newRow("ten in three rows") << 10 << 4 << 3;
    }

    void rowsWrapAndTheSelectedRowTouchesThePage()
    {
        QFETCH(int, tabs);
        QFETCH(int, perRow);
        QFETCH(int, rows);
        MultiRowTabBar bar;
        bar.setTabs(Captions(tabs), perRow);
        // Sizing the bar to its own hint makes the geometry checks run at the size the bar asks
        // for.
        bar.resize(bar.sizeHint());
        QCOMPARE(bar.rowCount(), rows);
        for (int selected = 0; selected < tabs; ++selected) {
            bar.setCurrentIndex(selected);
            // Whichever tab is selected, its row moves to the last visual row, and its bottom edge
            // is the bar's last pixel row.
            QCOMPARE(bar.visualRow(selected), rows - 1);
            QCOMPARE(bar.tabRect(selected).bottom(), bar.height() - 1);
            for (int i = 0; i < tabs; ++i) {
                QVERIFY(bar.rect().contains(bar.tabRect(i)));
                // A one-pixel tolerance allows for a bar width that doesn't divide evenly among
                // the tabs.
                QVERIFY(qAbs(bar.tabRect(i).width() - bar.tabRect(0).width()) <= 1);  // equal widths
                for (int j = i + 1; j < tabs; ++j) QVERIFY(!bar.tabRect(i).intersects(bar.tabRect(j)));
                // Hit testing agrees with drawing: the centre of each tab's rect maps back to that
                // tab.
                QCOMPARE(bar.tabAt(bar.tabRect(i).center()), i);
            }
        }
    }

    void narrowStripWrapsCaptionsInsteadOfClipping()
    {
        MultiRowTabBar bar;
        bar.setTabs({"Kateetin pituus ja kulman suuruus", "Kulma"}, 2);
        const int wide = bar.heightForWidth(2000);
        // At the minimum width the long first caption has to break into more lines, so the bar is
        // taller than at 2000 pixels.
        const int narrow = bar.heightForWidth(bar.minimumSizeHint().width());
        QVERIFY(narrow > wide);
    }

    void captionsShowAmpersands()
    {
        MultiRowTabBar bar;
        // "&&" stands for a literal ampersand, while a single "&" is a mnemonic marker and is
        // dropped from the text.
        bar.setTabs({"Funktiot && yhtälöt", "&Kolmiot"}, 6);
        QCOMPARE(bar.tabText(0), QString("Funktiot & yhtälöt"));
        QCOMPARE(bar.tabText(1), QString("Kolmiot"));
    }

    void mouseAndKeysChangeTheTab()
    {
        MultiRowTabBar bar;
        bar.setTabs(Captions(7), 5);
        bar.resize(bar.sizeHint());
        bar.show();
        QSignalSpy changed(&bar, &MultiRowTabBar::currentChanged);

        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(0).center());  // already selected
        QCOMPARE(changed.count(), 0);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(6).center());
        QCOMPARE(bar.currentIndex(), 6);
        QCOMPARE(changed.count(), 1);

        // Right and Left stop at the ends, while Ctrl+Tab, Ctrl+PgUp and Ctrl+PgDown wrap around.
        // Each step starts from the index the step before left.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            int expected;
        } steps[] = {
            {Qt::Key_Right, {}, 6},  // stays at the end
            {Qt::Key_Tab, Qt::ControlModifier, 0},  // wraps
            {Qt::Key_Left, {}, 0},
            {Qt::Key_PageUp, Qt::ControlModifier, 6},
            {Qt::Key_PageDown, Qt::ControlModifier, 0},
            {Qt::Key_Right, {}, 1},
            {Qt::Key_End, {}, 6},
            {Qt::Key_Home, {}, 0},
        };
        for (const auto& s : steps) {
            QTest::keyClick(&bar, s.key, s.mods);
            QCOMPARE(bar.currentIndex(), s.expected);
        }
    }
};

QTEST_MAIN(TestMultiRowTabBar)
#include "tst_multi_row_tab_bar.moc"
