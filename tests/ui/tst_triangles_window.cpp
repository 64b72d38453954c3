// The triangles window end to end: typed text in, answers, messages and the
// clipboard out, with the settings read from a temporary store.
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

using Texts = QList<QPair<QString, QString>>;  // control, text
Q_DECLARE_METATYPE(Texts)

class TestTrianglesWindow : public QObject {
    Q_OBJECT
    UiFixture fx;
    CategoryWindow* w = nullptr;

    void showTab(int tab) { w->calculatorStrip()->setCurrentIndex(tab); }
    void fill(const Texts& fields)
    {
        for (const auto& [name, text] : fields) Find<QLineEdit>(w, name)->setText(text);
    }
    void choose(const QString& option) { Find<QRadioButton>(w, option)->click(); }

private slots:
    void init()
    {
        fx.reset(",");
        w = fx.open("frmKolmiot");
    }

    void calculatesEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");  // "" keeps mode 0
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("answers");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Pythagoras 3, 4")
            << 0 << "" << Texts{{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}}
            << "cmdPythagoraanLause"
            << Texts{{"txtPythagoraanLauseVastaus1", "5"}, {"txtPythagoraanLauseVastaus2", "6"}}
            << "Hypotenuusa: 5\r\nPinta-ala: 6";
        QTest::newRow("cosine law 90°, 3, 4")
            << 1 << ""
            << Texts{{"txtKosinilauseYlin", "90"}, {"txtKosinilauseKeskimmainen", "3"}, {"txtKosinilauseAlin", "4"}}
            << "cmdKosinilause" << Texts{{"txtKosinilauseVastaus", "5"}} << "5";
        QTest::newRow("sine law 30°, 90°, 1")
            << 2 << "" << Texts{{"txtSinilauseYlin", "30"}, {"txtSinilauseKeskimmainen", "90"}, {"txtSinilauseAlin", "1"}}
            << "cmdSinilause" << Texts{{"txtSinilauseVastaus", "2"}} << "2";
        QTest::newRow("area 2, 3, 30°")
            << 3 << "" << Texts{{"txtKolmionAlaYlin", "2"}, {"txtKolmionAlaKeskimmainen", "3"}, {"txtKolmionAlaAlin", "30"}}
            << "cmdKolmionAla" << Texts{{"txtKolmionAlaVastaus", "1,5"}} << "1,5";
        QTest::newRow("area by height 4, 3")
            << 3 << "optKolmionAla(1)" << Texts{{"txtKolmionAlaYlin", "4"}, {"txtKolmionAlaKeskimmainen", "3"}}
            << "cmdKolmionAla" << Texts{{"txtKolmionAlaVastaus", "6"}} << "6";
        QTest::newRow("equilateral 2")
            << 4 << "" << Texts{{"txtTasaSivuisenKolmionAlaSivu", "2"}} << "cmdTasasivuisenKolmionAla"
            << Texts{{"txtTasasivuisenKolmionAlaVastaus", "1,7320508076"}} << "1,7320508076";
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
        Find<QPushButton>(w, button)->click();
        for (const auto& [name, text] : answers) QCOMPARE(Text(w, name), text);
        QCOMPARE(clip->text(), QString("untouched"));

        fx.store(SettingsStore::kClipboardKey, "1");
        Find<QPushButton>(w, button)->click();
        QCOMPARE(clip->text(), clipboard);
        QVERIFY(fx.presenter.shown.empty());
    }

    void failuresShowTheirMessageAndKeepAnswers()
    {
        fill({{"txtPythagoraanLauseYlin", "3"}, {"txtPythagoraanLauseAlin", "4"}});
        Find<QPushButton>(w, "cmdPythagoraanLause")->click();
        choose("optPythagoraanLause(1)");
        fill({{"txtPythagoraanLauseYlin", "5"}, {"txtPythagoraanLauseAlin", "3"}});
        Find<QPushButton>(w, "cmdPythagoraanLause")->click();
        fill({{"txtPythagoraanLauseYlin", ""}});
        Find<QPushButton>(w, "cmdPythagoraanLause")->click();

        const std::vector<Message> expected{
            {"Virhe!", MessageIcon::Critical, "5 Lähtöarvot virheellisiä"},
            {"Virhe!", MessageIcon::Critical, "13  Osa lähtöarvoista puuttuu tai ne ovat virheellisiä"}};
        QCOMPARE(fx.presenter.shown, expected);
        QCOMPARE(Text(w, "txtPythagoraanLauseVastaus1"), QString("5"));
    }

    void radiansFromTheStoreApply()
    {
        fx.store(SettingsStore::kAngleKey, "2");
        showTab(5);
        choose("optKateetinPituus(1)");
        fill({{"txtKateetinPituusYlin", "1"}, {"txtKateetinPituusAlin", "1"}});
        Find<QPushButton>(w, "cmdKateetinPituus")->click();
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
        auto caption = [this](const QString& name) {
            if (auto* label = Find<QLabel>(w, name)) return label->text();
            return Find<QPushButton>(w, name)->text();
        };
        QMap<QString, QString> before;
        for (const auto& [name, text] : captions) before[name] = caption(name);

        auto* radio = Find<QRadioButton>(w, option);
        QVERIFY(radio);
        for (int tab = 0; tab < 7; ++tab) {
            showTab(tab);
            if (radio->isVisible()) break;
        }
        choose(option);
        for (const auto& [name, text] : captions) QCOMPARE(caption(name), text);
        if (!hidden.isEmpty()) QVERIFY(!Find<QWidget>(w, hidden)->isVisible());

        choose(QString(option).replace("(1)", "(0)"));
        for (const auto& [name, text] : captions) QCOMPARE(caption(name), before[name]);
        if (!hidden.isEmpty()) QVERIFY(Find<QWidget>(w, hidden)->isVisible());
    }

    void hiddenAngleFieldHoldsThePlaceholder()
    {
        showTab(3);
        auto* angle = Find<QLineEdit>(w, "txtKolmionAlaAlin");
        choose("optKolmionAla(1)");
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
