// The circles window end to end: tab changes, the basic circle's option, one
// calculation and one failure per tab, the clipboard and the radian setting.
#include <QGroupBox>

#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

namespace {
// Indexed by tab number in the failure test, so the order must follow the tab order.
const char* const kButtons[] = {"cmdPeruslaskut", "cmdSektori", "cmdSegmentinKorkeus", "cmdEllipsi",
                                "cmdKolmionSisaanPiirrettyYmpyra", "cmdYmpyraMonikulmiot", "cmdMonikulmioYmpyrat"};

// The basic circle's option array: what is known.
QString Known(int element) { return QString("optPeruslaskut(%1)").arg(element); }
}  // namespace

// The base class supplies the helpers used below: fill, press, choose, showTab, caption and
// calculateAndCopy.
class TestCirclesWindow : public WindowTest {
    Q_OBJECT

private slots:
    // Runs before every slot, so each slot starts with a newly opened circles window.
    void init() { openWindow("frmYmpyrat"); }

    void optionRelabelsAndKeepsTheNumbers()
    {
        fill({{"txtPeruslaskutYlin", "1"}});
        // Radius 1 gives π and 2π, shown to ten decimals with a decimal comma.
        press("cmdPeruslaskut");
        const Texts captions[] = {
            {{"lblPeruslaskutYlin", "&Säde:"}, {"lblPeruslaskutVastaus1", "Pinta-ala:"}, {"lblPeruslaskutVastaus2", "Piiri:"}},
            {{"lblPeruslaskutYlin", "Pinta-&ala:"}, {"lblPeruslaskutVastaus1", "Säde:"}, {"lblPeruslaskutVastaus2", "Piiri:"}},
            {{"lblPeruslaskutYlin", "&Piiri:"}, {"lblPeruslaskutVastaus1", "Pinta-ala:"}, {"lblPeruslaskutVastaus2", "Säde:"}},
        };
        // Ends on option 0, so the window is back to its first labelling; the numbers stay put
        // through every relabel.
        for (int element : {1, 2, 0}) {
            choose(Known(element));
            for (const auto& [label, text] : captions[element]) QCOMPARE(caption(label), text);
            // Nothing hidden, cleared or recomputed.
            for (const char* field : {"txtPeruslaskutYlin", "txtPeruslaskutVastaus1", "txtPeruslaskutVastaus2"})
                QVERIFY(Find<QLineEdit>(w, field)->isVisible());
            QCOMPARE(Text(w, "txtPeruslaskutYlin"), QString("1"));
            QCOMPARE(Text(w, "txtPeruslaskutVastaus1"), QString("3,1415926536"));
            QCOMPARE(Text(w, "txtPeruslaskutVastaus2"), QString("6,2831853072"));
        }
        // The mnemonic still leads to the field.
        QCOMPARE(Find<QLabel>(w, "lblPeruslaskutYlin")->buddy(), Find<QWidget>(w, "txtPeruslaskutYlin"));
    }

    // Columns are the tab, the option (0 keeps the default), the inputs, the answers, and the
    // clipboard text with lines joined by "\r\n".
    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("option");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<Texts>("answers");
        QTest::addColumn<QString>("clipboard");
        // Under option 1, an input of π gives 1 and 2π.
        QTest::newRow("circle by its area")
            << 0 << 1 << Texts{{"txtPeruslaskutYlin", "3,14159265358979"}}
            << Texts{{"txtPeruslaskutVastaus1", "1"}, {"txtPeruslaskutVastaus2", "6,2831853072"}}
            << "Säde: 1\r\nPiiri: 6,2831853072";
        // With r = 1 and 270°, the arc is 3π/2 ≈ 4,7123889804 and the sector area is 3π/4 ≈
        // 2,3561944902; the third answer is that sector area plus 1/2.
        QTest::newRow("sector 1, 270°")
            << 1 << 0 << Texts{{"txtSektoriYlin", "1"}, {"txtSektoriAlin", "270"}}
            << Texts{{"txtSektoriVastaus1", "4,7123889804"}, {"txtSektoriVastaus2", "2,3561944902"},
                     {"txtSektoriVastaus3", "2,8561944902"}}
            << "Kaaren pituus: 4,7123889804\r\nSektorin pinta-ala: 2,3561944902\r\nSegmentin pinta-ala: 2,8561944902";
        QTest::newRow("segment 10, 9")
            << 2 << 0 << Texts{{"txtSegmentinKorkeusSade", "10"}, {"txtSegmentinKorkeus", "9"}}
            << Texts{{"txtSegmentinKorkeusVastaus", "137,1130161923"}} << "137,1130161923";
        // π · 2 · 3 = 6π ≈ 18,8495559215.
        QTest::newRow("ellipse 2, 3") << 3 << 0 << Texts{{"txtEllipsi1", "2"}, {"txtEllipsi2", "3"}}
                                      << Texts{{"txtEllipsiVastaus", "18,8495559215"}} << "18,8495559215";
        // For the 3-4-5 right triangle, the inner radius is (3 + 4 − 5)/2 = 1 and the outer radius
        // is 5/2.
        QTest::newRow("triangle 3, 4, 5")
            << 4 << 0
            << Texts{{"txtKolmionSisaanPiirrettyYmpyra1", "3"}, {"txtKolmionSisaanPiirrettyYmpyra2", "4"},
                     {"txtKolmionSisaanPiirrettyYmpyra3", "5"}}
            << Texts{{"txtKolmionSisaanPiirrettyYmpyraVastaus1", "1"}, {"txtKolmionSisaanPiirrettyYmpyraVastaus2", "2,5"}}
            << "Sisään piirretty ympyrä: 1\r\nYmpäri piirretty ympyrä: 2,5";
        // Around a square of radius 1, the inscribed side is √2 ≈ 1,4142135624 and the
        // circumscribed side is 2.
        QTest::newRow("square in and around a circle")
            << 5 << 0 << Texts{{"txtYmpyraMonikulmiotSade", "1"}, {"txtYmpyraMonikulmiotKulmat", "4"}}
            << Texts{{"txtYmpyraMonikulmiotVastaus(0)", "1,4142135624"}, {"txtYmpyraMonikulmiotVastaus(1)", "2"}}
            << "Sivu a: 1,4142135624\r\nSivu A: 2";
        // For a square of side 2, the radii are 1 and √2.
        QTest::newRow("circles of a square")
            << 6 << 0 << Texts{{"txtMonikulmioYmpyratSivu", "2"}, {"txtMonikulmioYmpyratKulmat", "4"}}
            << Texts{{"txtMonikulmioYmpyratVastaus(0)", "1"}, {"txtMonikulmioYmpyratVastaus(1)", "1,4142135624"}}
            << "Säde r: 1\r\nSäde R: 1,4142135624";
    }

    // Enter computes the shown page; the clipboard is left alone until copying is chosen.
    void calculatesEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(int, option);
        QFETCH(Texts, inputs);
        QFETCH(Texts, answers);
        QFETCH(QString, clipboard);
        showTab(tab);
        // Rows with option 0 leave the default choice in place.
        if (option) choose(Known(option));
        fill(inputs);

        // Return is pressed in the first input, so focus must be there.
        auto* first = Find<QLineEdit>(w, inputs.front().first);
        first->setFocus();
        calculateAndCopy([&] { QTest::keyClick(first, Qt::Key_Return); }, answers, clipboard);
    }

    // Each row fills valid inputs first, then overrides some of them with a bad value that yields
    // the given message.
    void failuresShowTheirMessageAndKeepAnswers_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Texts>("good");
        QTest::addColumn<Texts>("bad");
        QTest::addColumn<QString>("message");
        QTest::newRow("radius 0") << 0 << Texts{{"txtPeruslaskutYlin", "1"}} << Texts{{"txtPeruslaskutYlin", "0"}}
                                  << "Mikään lähtöarvoista ei voi olla <= 0";
        // 400 lies outside 0 to 360.
        QTest::newRow("angle 400°") << 1 << Texts{{"txtSektoriYlin", "1"}, {"txtSektoriAlin", "90"}}
                                    << Texts{{"txtSektoriAlin", "400"}} << "Kulman oltava 0° ... 360°";
        // A height of 2,0000001 exceeds the diameter 2 · 1.
        QTest::newRow("height above the diameter")
            << 2 << Texts{{"txtSegmentinKorkeusSade", "1"}, {"txtSegmentinKorkeus", "1"}}
            << Texts{{"txtSegmentinKorkeus", "2,0000001"}} << "11 Lähtöarvot virheellisiä";
        QTest::newRow("empty semi-axis") << 3 << Texts{{"txtEllipsi1", "2"}, {"txtEllipsi2", "3"}}
                                         << Texts{{"txtEllipsi2", ""}}
                                         << "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä";
        // 3 + 4 < 8, so no triangle has these sides.
        QTest::newRow("no triangle")
            << 4
            << Texts{{"txtKolmionSisaanPiirrettyYmpyra1", "3"}, {"txtKolmionSisaanPiirrettyYmpyra2", "4"},
                     {"txtKolmionSisaanPiirrettyYmpyra3", "5"}}
            << Texts{{"txtKolmionSisaanPiirrettyYmpyra3", "8"}} << "5 Lähtöarvot virheellisiä";
        QTest::newRow("two vertices") << 5 << Texts{{"txtYmpyraMonikulmiotSade", "1"}, {"txtYmpyraMonikulmiotKulmat", "4"}}
                                      << Texts{{"txtYmpyraMonikulmiotKulmat", "2"}}
                                      << "Monikulmiolla on vähintään 3 sivua.";
        QTest::newRow("half a vertex") << 6 << Texts{{"txtMonikulmioYmpyratSivu", "2"}, {"txtMonikulmioYmpyratKulmat", "4"}}
                                       << Texts{{"txtMonikulmioYmpyratKulmat", "3,5"}}
                                       << "Kulmien lukumäärän tulee olla kokonaisluku.";
    }

    // First computes with good values and records every answer, then checks that the failure
    // leaves each one unchanged.
    void failuresShowTheirMessageAndKeepAnswers()
    {
        QFETCH(int, tab);
        QFETCH(Texts, good);
        QFETCH(Texts, bad);
        QFETCH(QString, message);
        showTab(tab);
        fill(good);
        auto* button = Find<QPushButton>(w, kButtons[tab]);
        button->click();
        // The good values must produce no message, otherwise the recorded answers would be stale.
        QVERIFY(fx.presenter.shown.empty());
        const std::vector<FieldInfo>& answers = w->currentPage()->calculator().answers;
        QStringList before;
        for (const FieldInfo& f : answers) before << Text(w, QString::fromStdString(f.name));

        fill(bad);
        button->click();
        // A single critical message titled "Virhe!".
        const std::vector<Message> expected{{"Virhe!", MessageIcon::Critical, message.toStdString()}};
        QCOMPARE(fx.presenter.shown, expected);
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(Text(w, QString::fromStdString(answers[size_t(i)].name)), before[i]);
    }

    void radiansFromTheStoreApply()
    {
        // Stores this angle setting before the tab is shown; the next answers show angles now
        // being read in radians.
        fx.store(SettingsStore::kAngleKey, "2");
        showTab(1);
        // 4,71238898038469 ≈ 3π/2, which gives the same segment area, 2,8561944902, as 270° did in
        // the degree row.
        fill({{"txtSektoriYlin", "1"}, {"txtSektoriAlin", "4,71238898038469"}});
        press("cmdSektori");
        QCOMPARE(Text(w, "txtSektoriVastaus3"), QString("2,8561944902"));
        // 7 exceeds 2π ≈ 6,2832, so the range message names "2 pii".
        fill({{"txtSektoriAlin", "7"}});
        press("cmdSektori");
        const std::vector<Message> expected{{"Virhe!", MessageIcon::Critical, "Kulman oltava 0 ... 2 pii"}};
        QCOMPARE(fx.presenter.shown, expected);
    }
};

// Supplies main with an application object. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestCirclesWindow)
#include "tst_circles_window.moc"
