// The analytic geometry window end to end: tab changes, the parabola's mode
// switch, one calculation per tab, and the answer rows that a result lays out.
#include <QGroupBox>

#include "ui/calculator_page.h"
#include "ui/figure_view.h"
#include "ui/worked_view.h"
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

// Drives the analytic geometry window through the WindowTest helpers: each test opens a fresh
// window in init, picks a tab, fills fields by object name, presses a button, and then reads back
// texts, captions, visibility and positions.
class TestAnalyticGeometryWindow : public WindowTest {
    Q_OBJECT

    int top(const QString& control) const
    {
        QCoreApplication::processEvents(); // let the page lay out its rows
        return placeOf(control).y();
    }

    // The tangent page with x² + 4y² - 4 = 0 and the point (x, y), pressed once.
    void tangentsThrough(const QString& x, const QString& y)
    {
        // All seven fields are written on every call, so a field emptied by an earlier call is
        // filled in again.
        fill({{"txtEllipsinTangentitA", "1"},
              {"txtEllipsinTangentitB", "4"},
              {"txtEllipsinTangentitC", "0"},
              {"txtEllipsinTangentitD", "0"},
              {"txtEllipsinTangentitE", "-4"},
              {"txtEllipsinTangentitX", x},
              {"txtEllipsinTangentitY", y}});
        press("cmdEllipsinTangentit");
    }
    // Answer fields and labels are numbered 0 to 3: rows 0 and 1 hold the first tangent's slope
    // and intercept, and rows 2 and 3 hold the second tangent's.
    QString tangentField(int i) const { return Text(w, QString("txtEllipsinTangentitVastaus(%1)").arg(i)); }
    QString tangentLabel(int i) const { return QString("lblEllipsinTangentitVastaus(%1)").arg(i); }
    // The reset state: all four answer fields are empty and shown, and the labels of rows 0 and 2
    // read y = again.
    void verifyResetArea()
    {
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tangentField(i), QString());
            QVERIFY(!hidden(QString("txtEllipsinTangentitVastaus(%1)").arg(i)));
            QVERIFY(!hidden(tangentLabel(i)));
        }
        QCOMPARE(caption(tangentLabel(0)), QString("y ="));
        QCOMPARE(caption(tangentLabel(2)), QString("y ="));
    }

private slots:
    // Each test starts from a freshly opened window.
    void init() { openWindow("frmAnalyyttinenGeometria"); }

    // Each row gives the tab index, the inputs, the button, the expected answer texts and the
    // expected clipboard text; numbers use a decimal comma, and clipboard lines are joined by CR
    // LF.
    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("answers");
        QTest::addColumn<QString>("clipboard");
        // For the line x + y - 2 = 0 the slope is -1/1 = -1 and the direction angle is -45
        // degrees; the triangle cut off by the axes has legs 2 and 2, so its area is 2·2/2 = 2.
        QTest::newRow("line") << 0 << Texts{{"txtSuoraA", "1"}, {"txtSuoraB", "1"}, {"txtSuoraC", "-2"}} << "cmdSuora"
                              << Texts{{"txtSuoraVastaus(0)", "-1"},
                                       {"txtSuoraVastaus(1)", "-45"},
                                       {"txtSuoraVastaus(2)", "2"}}
                              << "Kulmakerroin: -1\r\nSuuntakulma: -45\r\nPinta-ala: 2";
        QTest::newRow("angle between lines") << 1
                                             << Texts{{"txtSuoraKulmaLA", "1"},
                                                      {"txtSuoraKulmaLB", "0"},
                                                      {"txtSuoraKulmaSA", "-1"},
                                                      {"txtSuoraKulmaSB", "1"}}
                                             << "cmdSuoraKulma" << Texts{{"txtSuoraKulmaVastaus", "45"}} << "45";
        // The distance from (1, 1) to 3x + 4y = 0 is |3 + 4|/√(9 + 16) = 7/5 = 1,4.
        QTest::newRow("point and line") << 2
                                        << Texts{{"txtPisteSuoraA", "3"},
                                                 {"txtPisteSuoraB", "4"},
                                                 {"txtPisteSuoraC", "0"},
                                                 {"txtPisteSuoraX", "1"},
                                                 {"txtPisteSuoraY", "1"}}
                                        << "cmdPisteSuora" << Texts{{"txtPisteSuoraVastaus", "1,4"}} << "1,4";
        // The points (-1, 6), (1, 2) and (2, 3) fit y = x² - 2x + 3; the clipboard line puts each
        // coefficient after a plus, so -2 appears as + -2.
        QTest::newRow("parabola") << 3
                                  << Texts{{"txtParaabeliAX", "-1"}, {"txtParaabeliAY", "6"}, {"txtParaabeliBX", "1"},
                                           {"txtParaabeliBY", "2"},  {"txtParaabeliCX", "2"}, {"txtParaabeliCY", "3"}}
                                  << "cmdParaabeli"
                                  << Texts{{"txtParaabeliVastaus(0)", "1"},
                                           {"txtParaabeliVastaus(1)", "-2"},
                                           {"txtParaabeliVastaus(2)", "3"}}
                                  << "y = 1 x² + -2 x + 3";
        // 4x² + 9y² - 16x + 18y - 11 = 0 completes to 4(x - 2)² + 9(y + 1)² = 36, which gives
        // semi-axes 3 and 2 and the centre (2, -1).
        QTest::newRow("ellipse") << 4
                                 << Texts{{"txtEllipsiA", "4"},
                                          {"txtEllipsiB", "9"},
                                          {"txtEllipsiC", "-16"},
                                          {"txtEllipsiD", "18"},
                                          {"txtEllipsiE", "-11"}}
                                 << "cmdEllipsi"
                                 << Texts{{"txtEllipsiVastaus(0)", "3"},
                                          {"txtEllipsiVastaus(1)", "2"},
                                          {"txtEllipsiVastaus(2)", "2"},
                                          {"txtEllipsiVastaus(3)", "-1"}}
                                 << "Puoliakseli a: 3\r\nPuoliakseli b: 2\r\nKeskipiste x: 2\r\nKeskipiste y: -1";
        // For tangents y = k(x - 4) from (4, 0) to x² + 4y² = 4, setting the discriminant to zero
        // gives k² = 1/12, so k = ±0,2886751346 with intercepts -4k = ∓1,1547005384.
        QTest::newRow("tangents") << 5 << Texts{{"txtEllipsinTangentitA", "1"},  {"txtEllipsinTangentitB", "4"},
                                                {"txtEllipsinTangentitC", "0"},  {"txtEllipsinTangentitD", "0"},
                                                {"txtEllipsinTangentitE", "-4"}, {"txtEllipsinTangentitX", "4"},
                                                {"txtEllipsinTangentitY", "0"}}
                                  << "cmdEllipsinTangentit"
                                  << Texts{{"txtEllipsinTangentitVastaus(0)", "-0,2886751346"},
                                           {"txtEllipsinTangentitVastaus(1)", "1,1547005384"},
                                           {"txtEllipsinTangentitVastaus(2)", "0,2886751346"},
                                           {"txtEllipsinTangentitVastaus(3)", "-1,1547005384"}}
                                  << "y = -0,2886751346 x + 1,1547005384\r\ny = 0,2886751346 x + -1,1547005384";
        // A(1, 2, 3) to B(1, 5, 1) gives the direction (0, 3, -2); field 1, the x direction, is
        // left out of the expected answers, and field 5 holds 2 while the clipboard keeps the
        // sign.
        QTest::newRow("line in space") << 6 << Texts{{"txtSuoraAvaruudessaAX", "1"}, {"txtSuoraAvaruudessaAY", "2"},
                                                     {"txtSuoraAvaruudessaAZ", "3"}, {"txtSuoraAvaruudessaBX", "1"},
                                                     {"txtSuoraAvaruudessaBY", "5"}, {"txtSuoraAvaruudessaBZ", "1"}}
                                       << "cmdSuoraAvaruudessa"
                                       << Texts{{"txtSuoraAvaruudessaVastaus(0)", "1"},
                                                {"txtSuoraAvaruudessaVastaus(2)", "2"},
                                                {"txtSuoraAvaruudessaVastaus(3)", "3"},
                                                {"txtSuoraAvaruudessaVastaus(4)", "3"},
                                                {"txtSuoraAvaruudessaVastaus(5)", "2"}}
                                       << "x = 1 + r 0\r\ny = 2 + r 3\r\nz = 3 + r -2";
        // The plane through (1, 0, 0), (0, 1, 0) and (0, 0, 1) is x + y + z - 1 = 0.
        QTest::newRow("plane") << 7 << Texts{{"txtTaso(0)", "1"}, {"txtTaso(1)", "0"}, {"txtTaso(2)", "0"},
                                             {"txtTaso(3)", "0"}, {"txtTaso(4)", "1"}, {"txtTaso(5)", "0"},
                                             {"txtTaso(6)", "0"}, {"txtTaso(7)", "0"}, {"txtTaso(8)", "1"}}
                               << "cmdTaso"
                               << Texts{{"txtTasoVastaus(0)", "1"},
                                        {"txtTasoVastaus(1)", "1"},
                                        {"txtTasoVastaus(2)", "1"},
                                        {"txtTasoVastaus(3)", "-1"}}
                               << "1 x + 1 y + 1 z + -1 = 0";
        // The distance from (1, 1, 1) to 2x + 3y + 6z - 7 = 0 is |2 + 3 + 6 - 7|/√49 = 4/7.
        QTest::newRow("point and plane") << 8 << Texts{{"txtPisteTasoX", "1"}, {"txtPisteTasoY", "1"},
                                                       {"txtPisteTasoZ", "1"}, {"txtPisteTasoA", "2"},
                                                       {"txtPisteTasoB", "3"}, {"txtPisteTasoC", "6"},
                                                       {"txtPisteTasoD", "-7"}}
                                         << "cmdPisteTaso" << Texts{{"txtPisteTasoVastaus", "0,5714285714"}}
                                         << "0,5714285714";
        QTest::newRow("angle between planes")
            << 9 << Texts{{"txtTasoKulma(0)", "0"}, {"txtTasoKulma(1)", "1"}, {"txtTasoKulma(2)", "1"},
                          {"txtTasoKulma(4)", "1"}, {"txtTasoKulma(5)", "1"}, {"txtTasoKulma(6)", "1"}}
            << "cmdTasoKulma" << Texts{{"txtTasoKulmaVastaus", "35,2643896828"}} << "35,2643896828";
    }

    void calculatesEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(Texts, inputs);
        QFETCH(QString, button);
        QFETCH(Texts, answers);
        QFETCH(QString, clipboard);
        // The tab is shown before the fields are filled; calculateAndCopy gets the button press
        // together with the expected answers and clipboard text.
        showTab(tab);
        fill(inputs);
        calculateAndCopy([&] { press(button); }, answers, clipboard);
    }

    void lineAreaWrittenBeforeAFailedReadingStays()
    {
        // Leaving A empty makes the reading fail, and the slope field is pre-filled with old to
        // show that it is not overwritten.
        fill({{"txtSuoraVastaus(0)", "old"}, {"txtSuoraA", ""}, {"txtSuoraB", "1"}, {"txtSuoraC", "1"}});
        press("cmdSuora");
        // The area row already holds its no-triangle text even though the reading failed, so that
        // text is written before the inputs are read.
        QCOMPARE(Text(w, "txtSuoraVastaus(2)"), QString("Ei synny kolmiota."));
        QCOMPARE(Text(w, "txtSuoraVastaus(0)"), QString("old"));
        const std::vector<Message> expected{
            {"Virhe!", MessageIcon::Critical, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"}};
        // Exactly one critical message with the code 13 text is expected.
        QCOMPARE(fx.presenter.shown, expected);
    }

    void parabolaVertexModeHidesRowCAndMovesTheRestUp()
    {
        showTab(3);
        fill({{"txtParaabeliCX", ""}, {"txtParaabeliCY", "7"}});
        // Positions are taken in point mode so that the vertex mode's layout can be compared
        // against them.
        const int buttonTop = top("cmdParaabeli");
        const int answerTop = top("txtParaabeliVastaus(0)");
        auto* figure = Find<FigureView>(w->currentPage(), "picKuvio");

        // Option 1 is the vertex mode: row C's caption and fields are hidden, and rows A and B get
        // new captions.
        choose("optParaabeli(1)");
        for (const char* c : {"lblParaabeli(2)", "lblParaabeliKirjain(4)", "lblParaabeliKirjain(5)", "txtParaabeliCX",
                              "txtParaabeliCY"})
            QVERIFY2(hidden(c), c);
        QCOMPARE(caption("lblParaabeli(0)"), QString("Huipun koordinaatit:"));
        QCOMPARE(caption("lblParaabeli(1)"), QString("Pisteen A koordinaatit:"));
        QVERIFY(top("cmdParaabeli") < buttonTop);
        QVERIFY(top("txtParaabeliVastaus(0)") < answerTop);
        QCOMPARE(figure->name(), QString("analytic_paraabeli_huippu"));
        // Switching modes leaves the texts of the hidden C fields as they were, including the
        // empty one.
        QCOMPARE(Text(w, "txtParaabeliCX"), QString()); // no placeholder
        QCOMPARE(Text(w, "txtParaabeliCY"), QString("7"));

        // With vertex (1, 2) and point (3, 10), 10 = a·2² + 2 gives a = 2, and y = 2(x - 1)² + 2 =
        // 2x² - 4x + 4, so b = -4.
        fill({{"txtParaabeliAX", "1"}, {"txtParaabeliAY", "2"}, {"txtParaabeliBX", "3"}, {"txtParaabeliBY", "10"}});
        press("cmdParaabeli");
        QCOMPARE(Text(w, "txtParaabeliVastaus(1)"), QString("-4"));

        choose("optParaabeli(0)");
        QVERIFY(!hidden("txtParaabeliCX"));
        QCOMPARE(caption("lblParaabeli(0)"), QString("Pisteen A koordinaatit:"));
        // Back in point mode the button returns exactly to its first position.
        QCOMPARE(top("cmdParaabeli"), buttonTop);
        QCOMPARE(figure->name(), QString("analytic_paraabeli"));
        QCOMPARE(Text(w, "txtParaabeliCY"), QString("7"));
    }

    void collinearParabolaPointsShowOnlyTheMessage()
    {
        showTab(3);
        // The points (0, 0), (1, 1) and (2, 2) lie on one line, so no parabola fits them; 2,0 with
        // a decimal comma reads as 2.
        fill({{"txtParaabeliVastaus(0)", "old"},
              {"txtParaabeliAX", "0"},
              {"txtParaabeliAY", "0"},
              {"txtParaabeliBX", "1"},
              {"txtParaabeliBY", "1"},
              {"txtParaabeliCX", "2,0"},
              {"txtParaabeliCY", "2"}});
        press("cmdParaabeli");
        const std::vector<Message> expected{{"Virhe!", MessageIcon::Critical, "5 Lähtöarvot virheellisiä"}};
        QCOMPARE(fx.presenter.shown, expected);
        QCOMPARE(Text(w, "txtParaabeliVastaus(0)"), QString("old"));
        // The failure opens no other category window, so only this one is listed.
        QCOMPARE(UiFixture::categoryWindows().size(), 1); // the vectors window stays unopened
    }

    void tangentRowsFollowEachResult()
    {
        showTab(5);
        // (4, 0) lies outside the ellipse, so all four rows are shown.
        tangentsThrough("4", "0"); // two slopes
        for (int i = 0; i < 4; ++i)
            QVERIFY(!hidden(tangentLabel(i)));

        // (0, 1) is on the ellipse, and its tangent y = 0x + 1 fills rows 0 and 1.
        tangentsThrough("0", "1"); // one slope: the second row goes
        QCOMPARE(tangentField(0), QString("0"));
        QCOMPARE(tangentField(1), QString("1"));
        QVERIFY(hidden(tangentLabel(2)));
        QVERIFY(hidden("txtEllipsinTangentitVastaus(3)"));

        // At (2, 0) the tangent is vertical, so row 0 reads x = 2 and its intercept field is
        // hidden.
        tangentsThrough("2", "0"); // one vertical tangent
        QCOMPARE(caption(tangentLabel(0)), QString("x ="));
        QCOMPARE(tangentField(0), QString("2"));
        QVERIFY(hidden(tangentLabel(1)));
        QVERIFY(hidden("txtEllipsinTangentitVastaus(1)"));

        // From (2, 3) one tangent is vertical, x = 2, shown in row 2 with its intercept field
        // hidden, and the other has a slope shown in rows 0 and 1.
        tangentsThrough("2", "3"); // a slope and a vertical tangent
        QCOMPARE(caption(tangentLabel(0)), QString("y ="));
        QVERIFY(!hidden("txtEllipsinTangentitVastaus(1)"));
        QCOMPARE(caption(tangentLabel(2)), QString("x ="));
        QCOMPARE(tangentField(2), QString("2"));
        QVERIFY(!hidden("txtEllipsinTangentitVastaus(2)"));
        QVERIFY(hidden("txtEllipsinTangentitVastaus(3)"));
        QVERIFY(fx.presenter.shown.empty());

        // Copying is switched on by storing 1 under the clipboard key, and the clipboard is
        // seeded, to show that a point inside the ellipse copies nothing.
        fx.store(SettingsStore::kClipboardKey, "1");
        QGuiApplication::clipboard()->setText("untouched");
        // Inside: an answer, no icon, then the reset (the last answers stay up behind the message).
        QString behindTheMessage;
        // The hook reads row 2 at the moment the message is shown; it still holds 2 from the last
        // result, so the reset happens after the message.
        fx.presenter.onShow = [&](const Message&) { behindTheMessage = tangentField(2); };
        // (0, 0) is inside the ellipse because 0 + 0 - 4 < 0.
        tangentsThrough("0", "0");
        fx.presenter.onShow = nullptr;
        QCOMPARE(behindTheMessage, QString("2"));
        const std::vector<Message> inside{
            {"Vastaus", MessageIcon::None,
             "Piste sijaitsee ellipsin sisällä,\r\njoten sen kautta ei kulje tangentteja."}};
        QCOMPARE(fx.presenter.shown, inside);
        verifyResetArea();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));

        tangentsThrough("2", "0");
        auto* figure = Find<FigureView>(w->currentPage(), "picKuvio");
        auto* worked = w->currentPage()->findChild<WorkedView*>();
        QVERIFY(figure->scene() && worked && !worked->lines().empty());
        fx.presenter.shown.clear();
        // An empty x makes the reading fail, giving one code 13 message.
        tangentsThrough("", "0"); // an error resets the area too
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QCOMPARE(fx.presenter.shown.front().text,
                 std::string("13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"));
        verifyResetArea();
        // ... and takes the tangents' picture and solution with it.
        QVERIFY(!figure->scene());
        QVERIFY(worked->lines().empty());
    }

    void lineInSpaceRowsShowTheSignAndStayUntilTheNextPress()
    {
        showTab(6);
        // Fills A = (1, 2, 3) and B = (1, 5, b) and presses the button; only B's z value changes
        // between calls.
        auto points = [this](const QString& b) {
            fill({{"txtSuoraAvaruudessaAX", "1"},
                  {"txtSuoraAvaruudessaAY", "2"},
                  {"txtSuoraAvaruudessaAZ", "3"},
                  {"txtSuoraAvaruudessaBX", "1"},
                  {"txtSuoraAvaruudessaBY", "5"},
                  {"txtSuoraAvaruudessaBZ", b}});
            press("cmdSuoraAvaruudessa");
        };
        // With b = 1 the direction is (0, 3, -2): the zero x direction hides row 1, and the z
        // row's caption carries the minus sign.
        points("1");
        QVERIFY(hidden("lblSuoraAvaruudessaVastaus(1)"));
        QVERIFY(hidden("txtSuoraAvaruudessaVastaus(1)"));
        QCOMPARE(caption("lblSuoraAvaruudessaVastaus(3)"), QString("+ r"));
        QCOMPARE(caption("lblSuoraAvaruudessaVastaus(5)"), QString("- r"));

        fill({{"txtSuoraAvaruudessaBY", ""}});
        press("cmdSuoraAvaruudessa"); // error 13: the rows stay as they were
        QCOMPARE(caption("lblSuoraAvaruudessaVastaus(5)"), QString("- r"));
        QVERIFY(hidden("txtSuoraAvaruudessaVastaus(1)"));

        // b = 7 gives a z direction of 4, so the caption changes to + r and the field shows 4.
        points("7");
        QCOMPARE(caption("lblSuoraAvaruudessaVastaus(5)"), QString("+ r"));
        QCOMPARE(Text(w, "txtSuoraAvaruudessaVastaus(5)"), QString("4"));
    }
};

QTEST_MAIN(TestAnalyticGeometryWindow)
#include "tst_analytic_geometry_window.moc"
