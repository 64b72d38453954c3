// The triangles window end to end: typed text in, answers, messages and the
// clipboard out, with the settings read from a temporary store.
#include "window_driver.h"

using namespace kolvanti;
using namespace kolvanti::test;

// Each test starts from a fresh triangles window opened in init, with settings from the fixture's
// temporary store.
class TestTrianglesWindow : public WindowTest {
    Q_OBJECT

private slots:
    void init() { openWindow("frmKolmiot"); }

    void calculatesEveryTab_data()
    {
        calculationColumns();
        // The 3-4-5 triangle: hypotenuse 5, area 3·4/2 = 6.
        QTest::newRow("Pythagoras 3, 4")
            << 0 << "" << Texts{{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}}
            << "cmdPythagoraanLause"
            << Texts{{"txtPythagoraanLauseVastaus1", "5"}, {"txtPythagoraanLauseVastaus2", "6"}}
            << "Hypotenuusa: 5\r\nPinta-ala: 6";
        // An angle of 90° reduces the law to √(9 + 16) = 5.
        QTest::newRow("cosine law 90°, 3, 4")
            << 1 << ""
            << Texts{{"txtKosinilauseYlin", "90"}, {"txtKosinilauseKeskimmainen", "3"}, {"txtKosinilauseAlin", "4"}}
            << "cmdKosinilause" << Texts{{"txtKosinilauseVastaus", "5"}} << "5";
        // 1 · sin 90° / sin 30° = 2.
        QTest::newRow("sine law 30°, 90°, 1")
            << 2 << "" << Texts{{"txtSinilauseYlin", "30"}, {"txtSinilauseKeskimmainen", "90"}, {"txtSinilauseAlin", "1"}}
            << "cmdSinilause" << Texts{{"txtSinilauseVastaus", "2"}} << "2";
        // 2 · 3 · sin 30° / 2 = 1,5, shown with the decimal comma.
        QTest::newRow("area 2, 3, 30°")
            << 3 << "" << Texts{{"txtKolmionAlaYlin", "2"}, {"txtKolmionAlaKeskimmainen", "3"}, {"txtKolmionAlaAlin", "30"}}
            << "cmdKolmionAla" << Texts{{"txtKolmionAlaVastaus", "1,5"}} << "1,5";
        // Base 4 and height 3 in the second mode give 6.
        QTest::newRow("area by height 4, 3")
            << 3 << "optKolmionAla(1)" << Texts{{"txtKolmionAlaYlin", "4"}, {"txtKolmionAlaKeskimmainen", "3"}}
            << "cmdKolmionAla" << Texts{{"txtKolmionAlaVastaus", "6"}} << "6";
        // √3 · 2² / 4 = √3.
        QTest::newRow("equilateral 2")
            << 4 << "" << Texts{{"txtTasaSivuisenKolmionAlaSivu", "2"}} << "cmdTasasivuisenKolmionAla"
            << Texts{{"txtTasasivuisenKolmionAlaVastaus", "1,7320508076"}} << "1,7320508076";
        // tan 45° · 1 = 1.
        QTest::newRow("leg 45°, 1")
            << 5 << "" << Texts{{"txtKateetinPituusYlin", "45"}, {"txtKateetinPituusAlin", "1"}}
            << "cmdKateetinPituus" << Texts{{"txtKateetinPituusVastaus", "1"}} << "1";
        QTest::newRow("bisector 3, 4, 5")
            << 6 << ""
            << Texts{{"txtKulmanPuolittajaYlin", "3"}, {"txtKulmanPuolittajaKeskimmainen", "4"},
                     {"txtKulmanPuolittajaAlin", "5"}}
            << "cmdKulmanPuolittaja"
            << Texts{{"txtKulmanPuolittajaVastaus1", "4,2163702136"}, {"txtKulmanPuolittajaVastaus2", "4,2720018727"}}
            << "Kulman puolittaja: 4,2163702136\r\nKeskijana: 4,2720018727";
    }

    void calculatesEveryTab() { calculateRow(); }

    void failuresShowTheirMessageAndKeepAnswers()
    {
        // The first run succeeds and shows no message, so the expected list holds only the two
        // failures that follow.
        fill({{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}});
        press("cmdPythagoraanLause");
        choose("optPythagoraanLause(1)");  // empties the answer it renames
        fill({{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "5"}});
        // In this mode Ylin is a leg and Alin the hypotenuse, so 3 and 5 give the leg 4, which the
        // two failures after it must keep.
        press("cmdPythagoraanLause");
        fill({{"txtPythagoraanLauseYlin", "5"}, {"txtPythagoraanLauseAlin", "3"}});
        // A hypotenuse shorter than the leg gives the first expected message.
        press("cmdPythagoraanLause");
        fill({{"txtPythagoraanLauseYlin", ""}});
        // An empty leg gives the second expected message.
        press("cmdPythagoraanLause");

        const std::vector<Message> expected{
            {"Virhe!", MessageIcon::Critical, "5 Lähtöarvot virheellisiä"},
            {"Virhe!", MessageIcon::Critical, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"}};
        QCOMPARE(fx.presenter.shown, expected);
        QCOMPARE(Text(w, "txtPythagoraanLauseVastaus1"), QString("4"));
    }

    void radiansFromTheStoreApply()
    {
        // The angle unit is written to the store before the tab is shown or any run starts.
        fx.store(SettingsStore::kAngleKey, "2");
        showTab(5);
        choose("optKateetinPituus(1)");
        fill({{"txtKateetinPituusYlin", "1"}, {"txtKateetinPituusAlin", "1"}});
        press("cmdKateetinPituus");
        // atan(1/1) = π/4 = 0,7853981634, so the angle comes out in radians rather than as 45.
        QCOMPARE(Text(w, "txtKateetinPituusVastaus"), QString("0,7853981634"));
    }

    void modeSwitchesRelabelAndHide_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<Texts>("captions");  // label or button, caption
        QTest::addColumn<QString>("hidden");  // a control the mode hides, or ""
        QTest::newRow("Pythagoras leg") << "optPythagoraanLause(1)"
                                        << Texts{{"lblPythagoraanLauseAlin", "&Hypotenuusa:"},
                                                 {"lblPythagoraanLauseVastaus1", "Kateetti b:"}}
                                        << "";
        QTest::newRow("cosine angle") << "optKosinilause(1)"
                                      << Texts{{"lblKosinilauseYlin", "Sivu &a:"},
                                               {"lblKosinilauseVastaus", "Kulma ß:"},
                                               {"cmdKosinilause", "Laske kulman ß suuruus"}}
                                      << "";
        QTest::newRow("sine angle") << "optSinilause(1)"
                                    << Texts{{"lblSinilauseYlin", "Sivu &a:"},
                                             {"lblSinilauseKeskimmainen", "Sivu &b:"},
                                             {"lblSinilauseAlin", "&Kulma µ:"},
                                             {"cmdSinilause", "Laske kulman ß suuruus"}}
                                    << "";
        QTest::newRow("area height") << "optKolmionAla(1)" << Texts{{"lblKolmionAlaKeskimmainen", "&Korkeus h:"}}
                                     << "txtKolmionAlaAlin";
        QTest::newRow("leg angle") << "optKateetinPituus(1)"
                                   << Texts{{"lblKateetinPituusYlin", "Kateetti &a:"},
                                            {"lblKateetinPituusVastaus", "Kulma ß:"},
                                            {"cmdKateetinPituus", "Laske kulman ß suuruus"}}
                                   << "";
    }

    void modeSwitchesRelabelAndHide()
    {
        QFETCH(QString, option);
        QFETCH(Texts, captions);
        QFETCH(QString, hidden);
        QMap<QString, QString> before;
        // Captions are recorded before any tab is shown or option chosen, to compare with after
        // switching back.
        for (const auto& [name, text] : captions) before[name] = caption(name);

        auto* radio = Find<QRadioButton>(w, option);
        QVERIFY(radio);
        // Tabs are shown one by one until the option's radio button is visible, which finds its
        // page without a tab column; the rows use tabs 0 to 5, all within the seven tried.
        for (int tab = 0; tab < 7; ++tab) {
            showTab(tab);
            if (radio->isVisible()) break;
        }
        choose(option);
        for (const auto& [name, text] : captions) QCOMPARE(caption(name), text);
        // Rows with "" name no hidden control and skip this check.
        if (!hidden.isEmpty()) QVERIFY(!shown(hidden));

        // The first-mode option has the same name with (0) for (1).
        choose(QString(option).replace("(1)", "(0)"));
        for (const auto& [name, text] : captions) QCOMPARE(caption(name), before[name]);
        if (!hidden.isEmpty()) QVERIFY(shown(hidden));
    }

    void hiddenAngleFieldHoldsThePlaceholder()
    {
        showTab(3);
        auto* angle = Find<QLineEdit>(w, "txtKolmionAlaAlin");
        choose("optKolmionAla(1)");
        // The hidden angle field gets the fixed text in the second mode and is emptied on return,
        // while a typed 30 comes through both switches.
        QCOMPARE(angle->text(), QString("18101984"));
        choose("optKolmionAla(0)");
        QCOMPARE(angle->text(), QString());
        angle->setText("30");
        choose("optKolmionAla(1)");
        choose("optKolmionAla(0)");
        QCOMPARE(angle->text(), QString("30"));
    }
};

QTEST_MAIN(TestTrianglesWindow)
#include "tst_triangles_window.moc"
