// The polygons window end to end: tab changes, the parallelogram's mode switch,
// one calculation per tab with its messages and the clipboard.
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

using Texts = QList<QPair<QString, QString>>;  // control, text
Q_DECLARE_METATYPE(Texts)

class TestPolygonsWindow : public QObject {
    Q_OBJECT
    UiFixture fx;
    CategoryWindow* w = nullptr;

    void showTab(int tab) { w->calculatorStrip()->setCurrentIndex(tab); }
    void fill(const Texts& fields)
    {
        for (const auto& [name, text] : fields) Find<QLineEdit>(w, name)->setText(text);
    }
    void choose(const QString& option)
    {
        Find<QRadioButton>(w, option)->click();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();  // nested layouts settle in rounds
    }
    void press(const QString& button) { Find<QPushButton>(w, button)->click(); }
    // The row of a control in its page's grid, by where it is drawn.
    int top(const QString& name) { return Find<QWidget>(w, name)->mapTo(w, QPoint(0, 0)).y(); }

private slots:
    void init()
    {
        fx.reset(",");
        w = fx.open("frmMonikulmiot");
    }

    void tabChangeSetsTheDefaultButtonAndTheOptionFrame()
    {
        const QStringList buttons{"cmdSuunnikas", "cmdPuolisuunnikas", "cmdNelikulmio", "cmdSaannollinenMonikulmio"};
        QCOMPARE(w->calculatorStrip()->count(), 4);
        auto* frame = Find<QGroupBox>(w, "fraValinta(0)");
        QVERIFY(frame);
        for (int tab : {0, 3, 1, 2, 0}) {
            showTab(tab);
            for (int i = 0; i < buttons.size(); ++i)
                QCOMPARE(Find<QPushButton>(w, buttons[i])->isDefault(), i == tab);
            QCOMPARE(frame->isEnabled(), tab == 0);
        }
    }

    void heightModeHidesTheAngleRowAndMovesTheRestUp()
    {
        auto* angle = Find<QLineEdit>(w, "txtSuunnikasAlin");
        const int buttonTop = top("cmdSuunnikas"), lineTop = top("linSuunnikas"), answerTop = top("txtSuunnikasVastaus");
        const int rowStep = top("txtSuunnikasAlin") - top("txtSuunnikasKeskimmainen");

        choose("optSuunnikas(1)");
        QCOMPARE(Find<QLabel>(w, "lblSuunnikasKeskimmainen")->text(), QString("&Korkeus h:"));
        QVERIFY(!angle->isVisible() && !Find<QLabel>(w, "lblSuunnikasAlin")->isVisible());
        QCOMPARE(angle->text(), QString("18101984"));
        QCOMPARE(top("cmdSuunnikas"), buttonTop - rowStep);
        QCOMPARE(top("linSuunnikas"), lineTop - rowStep);
        QCOMPARE(top("txtSuunnikasVastaus"), answerTop - rowStep);

        choose("optSuunnikas(0)");
        QCOMPARE(Find<QLabel>(w, "lblSuunnikasKeskimmainen")->text(), QString("Sivu &b:"));
        QVERIFY(angle->isVisible());
        QCOMPARE(angle->text(), QString());
        QCOMPARE(top("cmdSuunnikas"), buttonTop);
        QCOMPARE(top("txtSuunnikasVastaus"), answerTop);

        // A typed angle stays through both switches and still counts in height mode.
        fill({{"txtSuunnikasYlin", "4"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "-30"}});
        choose("optSuunnikas(1)");
        QCOMPARE(angle->text(), QString("-30"));
        press("cmdSuunnikas");
        QCOMPARE(fx.presenter.shown, (std::vector<Message>{ShowNonPositiveInputError()}));
        choose("optSuunnikas(0)");
        QCOMPARE(angle->text(), QString("-30"));
    }

    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");  // "" keeps mode 0
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("answers");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("parallelogram 2, 3, 30°")
            << 0 << ""
            << Texts{{"txtSuunnikasYlin", "2"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "30"}}
            << "cmdSuunnikas" << Texts{{"txtSuunnikasVastaus", "3"}} << "3";
        QTest::newRow("parallelogram by height 2,5, 3")
            << 0 << "optSuunnikas(1)" << Texts{{"txtSuunnikasYlin", "2,5"}, {"txtSuunnikasKeskimmainen", "3"}}
            << "cmdSuunnikas" << Texts{{"txtSuunnikasVastaus", "7,5"}} << "7,5";
        QTest::newRow("trapezoid 2, 4, 3")
            << 1 << ""
            << Texts{{"txtPuolisuunnikasYlin", "2"}, {"txtPuolisuunnikasKeskimmainen", "4"},
                     {"txtPuolisuunnikasAlin", "3"}}
            << "cmdPuolisuunnikas" << Texts{{"txtPuolisuunnikasVastaus", "9"}} << "9";
        QTest::newRow("quadrilateral 30°, 4, 3")
            << 2 << ""
            << Texts{{"txtNelikulmioYlin", "30"}, {"txtNelikulmioKeskimmainen", "4"}, {"txtNelikulmioAlin", "3"}}
            << "cmdNelikulmio" << Texts{{"txtNelikulmioVastaus", "3"}} << "3";
        QTest::newRow("square 1")
            << 3 << "" << Texts{{"txtSaannollinenMonikulmioKulmat", "4"}, {"txtSaannollinenMonikulmioSivu", "1"}}
            << "cmdSaannollinenMonikulmio"
            << Texts{{"txtSaannollinenMonikulmioVastaus(0)", "4"}, {"txtSaannollinenMonikulmioVastaus(1)", "1"},
                     {"txtSaannollinenMonikulmioVastaus(2)", "90"},
                     {"txtSaannollinenMonikulmioVastaus(3)", "1,4142135624"}}
            << "Piiri: 4\r\nPinta-ala: 1\r\nKulman suuruus: 90\r\nLävistäjän pituus: 1,4142135624";
    }

    void calculatesEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(Texts, inputs);
        QFETCH(QString, button);
        QFETCH(Texts, answers);
        QFETCH(QString, clipboard);
        showTab(tab);
        if (!option.isEmpty()) choose(option);
        fill(inputs);
        QClipboard* clip = QGuiApplication::clipboard();

        clip->setText("untouched");  // copying is off by default
        press(button);
        for (const auto& [name, text] : answers) QCOMPARE(Text(w, name), text);
        QCOMPARE(clip->text(), QString("untouched"));

        fx.store(SettingsStore::kClipboardKey, "1");
        press(button);
        QCOMPARE(clip->text(), clipboard);
        QVERIFY(fx.presenter.shown.empty());
    }

    void failuresShowTheirMessageAndKeepTheAnswers()
    {
        showTab(3);
        fill({{"txtSaannollinenMonikulmioKulmat", "4"}, {"txtSaannollinenMonikulmioSivu", "1"}});
        press("cmdSaannollinenMonikulmio");
        for (const char* count : {"2", "4,5", "x"}) {
            fill({{"txtSaannollinenMonikulmioKulmat", count}});
            press("cmdSaannollinenMonikulmio");
        }
        showTab(0);
        fill({{"txtSuunnikasYlin", "2"}, {"txtSuunnikasKeskimmainen", "3"}, {"txtSuunnikasAlin", "270"}});
        press("cmdSuunnikas");

        const std::vector<Message> expected{
            ErrorMessage("Monikulmiolla on vähintään 3 sivua."),
            ErrorMessage("Kulmien lukumäärän tulee olla kokonaisluku."),
            ErrorMessage("13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"), ShowImpossibleBodyError()};
        QCOMPARE(fx.presenter.shown, expected);
        QCOMPARE(Text(w, "txtSaannollinenMonikulmioVastaus(3)"), QString("1,4142135624"));
        QCOMPARE(Text(w, "txtSuunnikasVastaus"), QString());
    }

    void theTriangleHasNoDiagonal()
    {
        showTab(3);
        fill({{"txtSaannollinenMonikulmioKulmat", "3"}, {"txtSaannollinenMonikulmioSivu", "1"}});
        press("cmdSaannollinenMonikulmio");
        QCOMPARE(Text(w, "txtSaannollinenMonikulmioVastaus(2)"), QString("60"));
        QCOMPARE(Text(w, "txtSaannollinenMonikulmioVastaus(3)"), QString("Ei lävistäjää"));
    }
};

QTEST_MAIN(TestPolygonsWindow)
#include "tst_polygons_window.moc"
