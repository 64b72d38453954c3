// The help file covers every window and page, and F1 opens it where the user is.
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include "calculators/declared_messages.h"

#include "ui/help_text.h"
#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

class TestHelp : public QObject {
    Q_OBJECT
    UiFixture fx;

private slots:
    // QtTest runs cleanup after every test function, so the fixture is reset between tests,
    // including after f1OpensTheHelpAtTheShownPage opens a window.
    void cleanup() { fx.reset(); }

    void everyPageHasItsSection()
    {
        // KOLVANTI_HELP_FILE is a path macro. It also serves as the failure text when the file
        // can't be opened.
        QFile file(KOLVANTI_HELP_FILE);
        QVERIFY2(file.open(QIODevice::ReadOnly), KOLVANTI_HELP_FILE);
        const QString help = QString::fromUtf8(file.readAll());
        // The file must hold no "<!-- laskimet" text.
        QVERIFY(!help.contains("<!-- laskimet"));
        for (const char* topic : {"frmAsetukset", "frmTietoja"}) QVERIFY(help.contains(QString("name=\"%1\"").arg(topic)));
        // Every category window needs its anchor, and each of its calculators' sections must
        // appear verbatim in the file. Any change to CalculatorHelp therefore needs the file to
        // match.
        for (const Category& c : Categories()) {
            QVERIFY(help.contains("name=\"" + QString::fromStdString(c.window) + "\""));
            for (const Calculator* calculator : CalculatorsOf(c.window)) {
                const QString section = CalculatorHelp(*calculator);
                QVERIFY2(help.contains(section), qPrintable(QString::fromStdString(calculator->id())));
                // Each section carries the anchor named by HelpTopic(window, tab), the same topic
                // that F1 asks for.
                QVERIFY(section.contains("name=\"" + HelpTopic(c.window, calculator->tab) + "\""));
                QVERIFY(section.contains("<b>Anna</b>") || section.contains("Valitse ensin"));
                // Every declared message is listed, numbers as italic placeholders.
                for (const DeclaredMessage& d : calculator->messages) {
                    // Escaping runs first, so the <br> and <i> tags added after it stay tags. A
                    // placeholder such as {N} becomes <i>N</i>, as the prime section below shows.
                    const QString text = QString::fromStdString(Worded(*calculator, d).text)
                                             .toHtmlEscaped()
                                             .replace("\r\n", "<br>")
                                             .replace(QRegularExpression("\\{([A-Z])\\}"), "<i>\\1</i>");
                    QVERIFY2(section.contains(text), qPrintable(text));
                }
            }
        }
    }

    void sectionsTellAnglesModesAndMessages()
    {
        // The cosine law takes an angle, so its section gives both the degree range and the radian
        // range.
        const QString cosine = CalculatorHelp(*FindCalculator("frmKolmiot.cmdKosinilause"));
        QVERIFY(cosine.contains("Kulman oltava 0° ... 360°"));
        QVERIFY(cosine.contains("Kulman oltava 0 ... 2 pii"));
        QVERIFY(cosine.contains("<i>Kulma ß</i>: anna sivu a, sivu b ja sivu c; laske painikkeella "
                                "<i>Laske kulman ß suuruus</i>; vastaus: kulma ß."));
        QVERIFY(cosine.contains("kulma ß annetaan asetusten mukaan joko asteina (0° ... 360°) tai radiaaneina "
                                "(0 ... 2 pii), ja vastauksen kulma ß näytetään samassa yksikössä."));
        const QString pythagoras = CalculatorHelp(*FindCalculator("frmKolmiot.cmdPythagoraanLause"));
        // Pythagoras takes no angle and says nothing of degrees. Its "<=" appears HTML-escaped as
        // "&lt;=".
        QVERIFY(!pythagoras.contains("asteina"));
        QVERIFY(pythagoras.contains("Mikään lähtöarvoista ei voi olla &lt;= 0"));
        // Answers that are angles of pages that take none follow the setting too.
        for (const char* id : {"frmAnalyyttinenGeometria.cmdSuora", "frmAnalyyttinenGeometria.cmdSuoraKulma",
                               "frmAnalyyttinenGeometria.cmdTasoKulma", "frmVektorit.cmdKulma"}) {
            QVERIFY2(CalculatorHelp(*FindCalculator(id)).contains("näytetään asetusten mukaan joko asteina tai radiaaneina"), id);
        }
        // One answer is "vastaus", several "vastaukset"; grid cells go under their heading.
        QVERIFY(CalculatorHelp(*FindCalculator("frmKolmiot.cmdKolmionAla")).contains("vastaus: pinta-ala."));
        QVERIFY(CalculatorHelp(*FindCalculator("frmAnalyyttinenGeometria.cmdTaso"))
                    .contains("<b>Anna</b> pisteen A koordinaatit (x, y, z), pisteen B koordinaatit (x, y, z) ja "
                              "pisteen C koordinaatit (x, y, z)."));
        const QString prime = CalculatorHelp(*FindCalculator("frmFunktiot.cmdAlkuluku"));
        QVERIFY(prime.contains("Luku <i>N</i> ei ole alkuluku, sillä se voidaan jakaa luvulla <i>P</i>.<br>"
                               "Tällöin osamääräksi tulee <i>Q</i>."));
        // The prime section shows its placeholders and contains no "Luku 400".
        QVERIFY(!prime.contains("Luku 400"));
    }

    void formulasReadAsOnPaper()
    {
        // Formulas are matched with the Unicode minus sign, middle dot, subscript digits and the √
        // character.
        QVERIFY(CalculatorHelp(*FindCalculator("frmAnalyyttinenGeometria.cmdSuora"))
                    .contains("Suuntavektori: s = b·i − a·j (vektorit)"));
        QVERIFY(CalculatorHelp(*FindCalculator("frmYmpyrat.cmdSegmentinKorkeus"))
                    .contains("A(segmentti) = A(sektori) − A(kolmio)"));
        QVERIFY(CalculatorHelp(*FindCalculator("frmMonikulmiot.cmdNelikulmio")).contains("A = 1/2 d₁d₂ sin ß"));
        QVERIFY(CalculatorHelp(*FindCalculator("frmKolmiot.cmdKulmanPuolittaja"))
                    .contains("Kulman puolittaja: w = 1/(b + c) √(b c (b + c + a)(b + c − a)); Keskijana: m = "));
    }

    void theHelpExplainsTheKeysAndSpeaksOfPiAlike()
    {
        QFile file(KOLVANTI_HELP_FILE);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString help = QString::fromUtf8(file.readAll());
        // Every key that moves through the tab strip must be named, including the ones
        // TestMultiRowTabBar drives.
        for (const char* key : {"Ctrl+Tab", "Ctrl+PgDown", "Home", "End", "nuolinäppäimet", "Enter", "F1"})
            QVERIFY2(help.contains(key), key);
        // The radian range is written "0 ... 2 pii", as checked above, and never with the π sign.
        QVERIFY(!help.contains("0 ... 2π"));
        QVERIFY(!help.contains("vektori i"));
    }

    void f1OpensTheHelpAtTheShownPage()
    {
        CategoryWindow* w = fx.open("frmYmpyrat");
        // Makes tab index 3 of the window's strip current before F1 is pressed.
        w->calculatorStrip()->setCurrentIndex(3);
        // Falls back to the window itself when no widget has focus, so the key still arrives.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F1);
        QVERIFY(HelpViewer::instance());
        // The topic joins the window name and the tab index with an underscore.
        QCOMPARE(HelpViewer::instance()->topic(), QString("frmYmpyrat_3"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
