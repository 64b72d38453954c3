// The help file covers every window and page, and F1 opens it where the user is.
#include <QFile>
#include <QTextBrowser>

#include "ui/help_text.h"
#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

class TestHelp : public QObject {
    Q_OBJECT
    UiFixture fx;

private slots:
    void cleanup() { fx.reset(); }

    void everyPageHasItsSection()
    {
        QFile file(KOLVANTI_HELP_FILE);
        QVERIFY2(file.open(QIODevice::ReadOnly), KOLVANTI_HELP_FILE);
        const QString help = QString::fromUtf8(file.readAll());
        QVERIFY(!help.contains("<!-- laskimet"));
        for (const char* topic : {"frmAsetukset", "frmTietoja"}) QVERIFY(help.contains(QString("name=\"%1\"").arg(topic)));
        for (const Category& c : Categories()) {
            QVERIFY(help.contains("name=\"" + QString::fromStdString(c.window) + "\""));
            for (const Calculator* calculator : CalculatorsOf(c.window)) {
                const QString section = CalculatorHelp(*calculator);
                QVERIFY2(help.contains(section), qPrintable(QString::fromStdString(calculator->id())));
                QVERIFY(section.contains("name=\"" + HelpTopic(c.window, calculator->tab) + "\""));
                QVERIFY(section.contains("<b>Kirjoita:</b>") || section.contains("Valitse ensin"));
                QVERIFY(section.contains("Ilmoitukset"));
            }
        }
    }

    void sectionsTellAnglesAndMessages()
    {
        const QString cosine = CalculatorHelp(*FindCalculator("frmKolmiot.cmdKosinilause"));
        QVERIFY(cosine.contains("asteina"));
        QVERIFY(cosine.contains("Kulman oltava 0° ... 360°"));
        QVERIFY(cosine.contains("<i>Kulma ß</i>: kirjoita Sivu a, Sivu b, Sivu c"));
        const QString pythagoras = CalculatorHelp(*FindCalculator("frmKolmiot.cmdPythagoraanLause"));
        QVERIFY(!pythagoras.contains("asteina"));
        QVERIFY(pythagoras.contains("Mikään lähtöarvoista ei voi olla &lt;= 0"));
    }

    void f1OpensTheHelpAtTheShownPage()
    {
        CategoryWindow* w = fx.open("frmYmpyrat");
        w->calculatorStrip()->setCurrentIndex(3);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F1);
        QVERIFY(HelpViewer::instance());
        QCOMPARE(HelpViewer::instance()->topic(), QString("frmYmpyrat_3"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
