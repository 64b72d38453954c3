// The solids window end to end: typed text in, answers, messages and the
// clipboard out, the option frames and the rows the mode switches move.
#include <QGroupBox>

#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

// Tests drive the solids window through the WindowTest helpers; settle below sends pending layout
// requests so widget positions are current before they are read.
class TestSolidsWindow : public WindowTest {
    Q_OBJECT

    void settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

private slots:
    // Runs before every test, so each one starts from a freshly opened solids window.
    void init() { openWindow("frmAvaruus"); }

    // Return on the strip runs the shown page's calculation as its button would; 47,1238898038 is
    // 15π, the same first answer as the cone row below.
    void enterOnTheConePageRunsTheCone()
    {
        showTab(3);
        fill({{"txtKartioYlin", "4"}, {"txtKartioKeskimmainen", "3"}, {"txtKartioAlin", "5"}});
        QTest::keyClick(w->calculatorStrip(), Qt::Key_Return);
        QCOMPARE(Text(w, "txtKartioVastaus1"), QString("47,1238898038"));
    }

    void calculatesEveryTab_data()
    {
        // Each row gives the tab, the option to choose or "", the typed inputs, the button, the
        // expected answers and the expected clipboard text with \r\n between lines.
        calculationColumns();
        // Unit cube: diagonals √2 and √3, area 6, volume 1.
        QTest::newRow("cube 1") << 0 << "" << Texts{{"txtKuutio", "1"}} << "cmdKuutio"
                                << Texts{{"txtKuutioVastaus1", "1,4142135624"},
                                         {"txtKuutioVastaus2", "1,7320508076"},
                                         {"txtKuutioVastaus3", "6"},
                                         {"txtKuutioVastaus4", "1"}}
                                << "Lävistäjä a: 1,4142135624\r\nLävistäjä d: 1,7320508076\r\nPinta-ala: 6\r\nTilavuus: 1";
        // Diagonal √(9 + 16 + 144) = 13, area 2·(12 + 48 + 36) = 192, volume 3·4·12 = 144.
        QTest::newRow("cuboid 3, 4, 12")
            << 1 << ""
            << Texts{{"txtSuorakulmainenSarmioYlin", "3"},
                     {"txtSuorakulmainenSarmioKeskimmainen", "4"},
                     {"txtSuorakulmainenSarmioAlin", "12"}}
            << "cmdSuorakulmainenSarmio"
            << Texts{{"txtSuorakulmainenSarmioVastaus1", "13"},
                     {"txtSuorakulmainenSarmioVastaus2", "192"},
                     {"txtSuorakulmainenSarmioVastaus3", "144"}}
            << "Lävistäjä: 13\r\nPinta-ala: 192\r\nTilavuus: 144";
        // The second mode gives a single answer: 5 · 2 = 10.
        QTest::newRow("general cylinder 5, 2") << 2 << "optLierio(1)"
                                               << Texts{{"txtLierioYlin", "5"}, {"txtLierioAlin", "2"}} << "cmdLierio"
                                               << Texts{{"txtLierioVastaus1", "10"}} << "10";
        // With radius 3, height 4 and slant 5: πrs = 15π and πr²h/3 = 12π.
        QTest::newRow("right cone 4, 3, 5")
            << 3 << "" << Texts{{"txtKartioYlin", "4"}, {"txtKartioKeskimmainen", "3"}, {"txtKartioAlin", "5"}}
            << "cmdKartio" << Texts{{"txtKartioVastaus1", "47,1238898038"}, {"txtKartioVastaus2", "37,6991118431"}}
            << "Pinta-ala: 47,1238898038\r\nTilavuus: 37,6991118431";
        // The second mode gives only the volume: 2 · 6 / 3 = 4.
        QTest::newRow("general cone 2, 6") << 3 << "optKartio(1)"
                                           << Texts{{"txtKartioYlin", "2"}, {"txtKartioKeskimmainen", "6"}}
                                           << "cmdKartio" << Texts{{"txtKartioVastaus1", "4"}} << "4";
        // 21,9911485751 is 7π, which is πh(R² + Rr + r²)/3 with h 3 and radii 2 and 1.
        QTest::newRow("frustum 3, 1, 2")
            << 4 << ""
            << Texts{{"txtKatkaistuKartioYlin", "3"},
                     {"txtKatkaistuKartioKeskimmainen", "1"},
                     {"txtKatkaistuKartioAlin", "2"}}
            << "cmdKatkaistuKartio" << Texts{{"txtKatkaistuKartioVastaus", "21,9911485751"}} << "21,9911485751";
        // Radius 1: area 4π and volume 4π/3.
        QTest::newRow("sphere 1") << 5 << "" << Texts{{"txtPallo", "1"}} << "cmdPallo"
                                  << Texts{{"txtPalloVastaus1", "12,5663706144"}, {"txtPalloVastaus2", "4,1887902048"}}
                                  << "Pinta-ala: 12,5663706144\r\nTilavuus: 4,1887902048";
        // 6,2831853072 is 2π and 2,0943951024 is 2π/3.
        QTest::newRow("segment 1, 1")
            << 6 << "" << Texts{{"txtPallosegmenttiYlin", "1"}, {"txtPallosegmenttiAlin", "1"}}
            << "cmdPallosegmentti"
            << Texts{{"txtPallosegmenttiVastaus1", "6,2831853072"}, {"txtPallosegmenttiVastaus2", "2,0943951024"}}
            << "Pinta-ala: 6,2831853072\r\nTilavuus: 2,0943951024";
        // 18,8495559215 is 6π.
        QTest::newRow("sector 3, 1") << 7 << "" << Texts{{"txtPallosektoriYlin", "3"}, {"txtPallosektoriAlin", "1"}}
                                     << "cmdPallosektori" << Texts{{"txtPallosektoriVastaus", "18,8495559215"}}
                                     << "18,8495559215";
        // 16,7551608191 is 16π/3.
        QTest::newRow("ellipsoid about b 2, 1")
            << 8 << "optPyorahdysellipsoidi(1)"
            << Texts{{"txtPyorahdysellipsoidiYlin", "2"}, {"txtPyorahdysellipsoidiAlin", "1"}}
            << "cmdPyorahdysellipsoidi" << Texts{{"txtPyorahdysellipsoidiVastaus", "16,7551608191"}}
            << "16,7551608191";
        // Also 6π, the same digits as the sector row.
        QTest::newRow("paraboloid 2, 3")
            << 9 << "" << Texts{{"txtPyorahdysparaboloidiYlin", "2"}, {"txtPyorahdysparaboloidiAlin", "3"}}
            << "cmdPyorahdysparaboloidi" << Texts{{"txtPyorahdysparaboloidiVastaus", "18,8495559215"}}
            << "18,8495559215";
    }

    void calculatesEveryTab() { calculateRow(); }

    // The first press must succeed so there are answers to keep; it shows no message, which is why
    // the expected list holds only the four failures.
    void failuresShowTheirMessageAndKeepAnswers()
    {
        showTab(6);
        fill({{"txtPallosegmenttiYlin", "1"}, {"txtPallosegmenttiAlin", "1"}});
        press("cmdPallosegmentti");
        const Texts inputs[] = {{{"txtPallosegmenttiAlin", "2,0000001"}},
                                {{"txtPallosegmenttiAlin", "-3"}},
                                {{"txtPallosegmenttiAlin", ""}},
                                {{"txtPallosegmenttiYlin", "1E308"}, {"txtPallosegmenttiAlin", "1"}}};
        // Each of the four runs fails: a second value just above 2, a negative value, an empty
        // field and a first value that is too large.
        for (const Texts& texts : inputs) {
            fill(texts);
            press("cmdPallosegmentti");
        }
        const std::vector<Message> expected{
            {"Virhe!", MessageIcon::Critical, "Kappaletta, jonka tiedot annoit, ei ole olemassa!"},
            {"Virhe!", MessageIcon::Critical, "Mikään lähtöarvoista ei voi olla <= 0"},
            {"Virhe!", MessageIcon::Critical, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"},
            {"Virhe!", MessageIcon::Critical, "6  Lähtöarvo on liian suuri"}};
        // The messages arrive in the order of the inputs, and the answers of the first run are
        // still there after all four failures.
        QCOMPARE(fx.presenter.shown, expected);
        QCOMPARE(Text(w, "txtPallosegmenttiVastaus1"), QString("6,2831853072"));
        QCOMPARE(Text(w, "txtPallosegmenttiVastaus2"), QString("2,0943951024"));
    }

    void coneModeHidesTheSlantRowAndMovesTheButtonUp()
    {
        showTab(3);
        auto* slant = Find<QLineEdit>(w, "txtKartioAlin");
        auto* button = Find<QPushButton>(w, "cmdKartio");
        settle();
        const int slantRow = slant->y();
        const int buttonRow = button->y();
        // An answer typed in by hand shows whether the mode switches clear any answer.
        fill({{"txtKartioVastaus2", "9"}});

        choose("optKartio(1)");
        // In the second mode the hidden slant field is filled with this fixed text, and on return
        // it is emptied again.
        QCOMPARE(slant->text(), QString("18101984"));
        QVERIFY(!shown("txtKartioAlin") && !shown("lblKartio(2)"));
        QVERIFY(!shown("txtKartioVastaus2") && !shown("lblKartio(4)"));
        QCOMPARE(caption("lblKartio(1)"), QString("Pohjan pinta-&ala:"));
        QCOMPARE(caption("lblKartio(3)"), QString("Tilavuus:"));
        QCOMPARE(caption("cmdKartio"), QString("Laske tilavuus"));
        settle();
        // The button's centre moves up to where the slant row's centre was, within 2 pixels.
        QVERIFY(qAbs(button->y() + button->height() / 2 - (slantRow + slant->height() / 2)) <= 2);

        choose("optKartio(0)");
        QCOMPARE(slant->text(), QString());
        QVERIFY(shown("txtKartioAlin") && shown("lblKartio(2)") && shown("txtKartioVastaus2"));
        QCOMPARE(caption("lblKartio(1)"), QString("&Säde:"));
        QCOMPARE(caption("lblKartio(3)"), QString("Pinta-ala:"));
        QCOMPARE(caption("cmdKartio"), QString("Laske vastaukset"));
        settle();
        // Back in the first mode the button is again at exactly its first row.
        QCOMPARE(button->y(), buttonRow);
        QCOMPARE(Text(w, "txtKartioVastaus2"), QString("9"));  // switches clear no answer

        // Text that is no number is dropped on the way back; a number survives.
        slant->setText("abc");
        choose("optKartio(1)");
        choose("optKartio(0)");
        QCOMPARE(slant->text(), QString());
        slant->setText("7");
        choose("optKartio(1)");
        // After the switch the field still reads 7, so the fixed text is not written over a number
        // already typed.
        QCOMPARE(slant->text(), QString("7"));
        choose("optKartio(0)");
        QCOMPARE(slant->text(), QString("7"));
    }

    void otherModeSwitchesRelabelAndHide_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        // Each row gives the tab, the second-mode option, the captions that change and the
        // controls that mode hides.
        QTest::addColumn<Texts>("captions");   // label or button, caption in the second mode
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("cylinder") << 2 << "optLierio(1)"
                                  << Texts{{"lblLierio(0)", "Pinta-&ala:"},
                                           {"lblLierio(2)", "Tilavuus:"},
                                           {"cmdLierio", "Laske tilavuus"}}
                                  << QStringList{"lblLierio(3)", "txtLierioVastaus2", "lblLierio(4)", "txtLierioVastaus3"};
        QTest::newRow("frustum") << 4 << "optKatkaistuKartio(1)"
                                 << Texts{{"lblKatkaistuKartio(1)", "Pinta-&ala A₁:"},
                                          {"lblKatkaistuKartio(2)", "&Pinta-ala A₂:"}}
                                 << QStringList{};
        // The ellipsoid switch is expected to change no label text and hide nothing.
        QTest::newRow("ellipsoid") << 8 << "optPyorahdysellipsoidi(1)" << Texts{} << QStringList{};
    }

    void otherModeSwitchesRelabelAndHide()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(Texts, captions);
        QFETCH(QStringList, hidden);
        showTab(tab);
        const CalculatorPage* page = w->currentPage();
        QMap<QString, QString> before;
        // Label texts are recorded by object name before the switch, so changed and unchanged
        // labels can be told apart afterwards.
        for (QLabel* label : page->findChildren<QLabel*>()) before[label->objectName()] = label->text();

        choose(option);
        for (const auto& [name, text] : captions) QCOMPARE(caption(name), text);
        for (const QString& name : hidden) QVERIFY2(!shown(name), qPrintable(name));
        // Every label not named in captions must keep the text it had before the switch.
        for (QLabel* label : page->findChildren<QLabel*>()) {
            const bool relabelled = std::any_of(captions.begin(), captions.end(),
                                                [&](const auto& c) { return c.first == label->objectName(); });
            if (!relabelled) QCOMPARE(label->text(), before[label->objectName()]);
        }

        // The first-mode option has the same name with (0) for (1), for example optLierio(1) to
        // optLierio(0).
        choose(QString(option).replace("(1)", "(0)"));
        // After switching back, every label reads as before and every hidden control shows again.
        for (QLabel* label : page->findChildren<QLabel*>()) QCOMPARE(label->text(), before[label->objectName()]);
        for (const QString& name : hidden) QVERIFY2(shown(name), qPrintable(name));
    }
};

QTEST_MAIN(TestSolidsWindow)
#include "tst_solids_window.moc"
