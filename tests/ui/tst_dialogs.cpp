// Settings dialog, About box, help viewer and the jokes window.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "ui/about_dialog.h"
#include "ui/link_label.h"
#include "ui/settings_dialog.h"
#include "ui_fixture.h"

using namespace kolvanti;
using namespace kolvanti::test;

// Each slot builds its own dialog on the fixture's services and reads back what the fixture saw:
// the values in the settings file, the messages the presenter collected and whether settings are
// currently loaded.
class TestDialogs : public QObject {
    Q_OBJECT
    UiFixture fx;

    // The radio buttons are found by object name, with the choice's index in parentheses, such as
    // "optLeikepoyta(0)" for the first answer to the clipboard question.
    static QRadioButton* option(QWidget& d, const char* name) { return Find<QRadioButton>(&d, name); }

private slots:
    // Qt Test calls init before every test function and before every data row, so stored values,
    // collected messages and the loaded state from one case never reach the next.
    void init() { fx.reset(); }

    void settingsDialogLayout()
    {
        SettingsDialog d(*fx.services);
        QCOMPARE(d.objectName(), QString("frmAsetukset"));
        QCOMPARE(d.windowTitle(), QString("Asetukset"));
        // Each pair is an object name and the caption its button must show; index 0 is the first
        // choice in each group.
        const QPair<const char*, const char*> captions[] = {
            {"optAsteetVaiRadiaanit(0)", "Asteet"}, {"optAsteetVaiRadiaanit(1)", "Radiaanit"},
            {"optLeikepoyta(0)", "Kyllä"}, {"optLeikepoyta(1)", "Ei"}};
        for (const auto& [name, caption] : captions) QCOMPARE(option(d, name)->text(), QString(caption));
        QCOMPARE(Find<QGroupBox>(&d, "frmAsteetVaiRadiaanit")->title(), QString("Asteet vai radiaanit"));
        QCOMPARE(Find<QGroupBox>(&d, "fraLeikepoyta")->title(), QString("Kopioidaanko vastaus leikepöydälle?"));
        // As the default button, OK is the one that Enter presses.
        QVERIFY(Find<QPushButton>(&d, "cmdAsetuksetOK")->isDefault());
        QCOMPARE(Find<QPushButton>(&d, "cmdAsetuksetPeruuta")->text(), QString("Peruuta"));
        // An empty store: degrees, no copying, nothing written yet.
        QVERIFY(option(d, "optAsteetVaiRadiaanit(0)")->isChecked());
        QVERIFY(option(d, "optLeikepoyta(1)")->isChecked());
        // Only opening the dialog must not create the settings file; writing happens only on
        // accepting.
        QVERIFY(!QFile::exists(fx.iniPath()));
    }

    // These are the four ways out of the dialog. Only the OK row expects the values of the clicks
    // below, "2" for radians and "1" for copying; the other rows expect empty strings, meaning
    // nothing was written.
    void okStoresAndOtherWaysOutDoNot_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("Ok") << "cmdAsetuksetOK" << "2" << "1";
        QTest::newRow("Peruuta") << "cmdAsetuksetPeruuta" << "" << "";
        QTest::newRow("Esc") << "esc" << "" << "";
        QTest::newRow("close box") << "close" << "" << "";
    }

    void okStoresAndOtherWaysOutDoNot()
    {
        QFETCH(QString, how);
        QFETCH(QString, angle);
        QFETCH(QString, clipboard);
        SettingsDialog d(*fx.services);
        d.show();
        // Showing the dialog loads the settings into the shared services. Every way out must
        // unload them again, which is checked further down, so that the next reader loads afresh.
        QVERIFY(fx.services->settingsLoaded());
        option(d, "optAsteetVaiRadiaanit(1)")->click();
        option(d, "optLeikepoyta(0)")->click();
        // Esc and the close box go through the dialog's own key and close handling, not through a
        // button, so each needs its own row.
        if (how == "esc") QTest::keyClick(&d, Qt::Key_Escape);
        else if (how == "close") d.close();
        else Find<QPushButton>(&d, how)->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(fx.stored(SettingsStore::kAngleKey), angle);
        QCOMPARE(fx.stored(SettingsStore::kClipboardKey), clipboard);
        QVERIFY(!fx.services->settingsLoaded());
        const Settings now = fx.services->currentSettings(nullptr);
        // The comparison holds both ways: the current angle unit is radians exactly when OK stored
        // "2", and degrees after any other way out.
        QCOMPARE(now.angleUnit == AngleUnit::Radians, angle == "2");
        // No way out, including a successful save, shows a message.
        QVERIFY(fx.presenter.shown.empty());
    }

    // The stored angle is valid but the clipboard value is not. Two reads within one load must
    // give a single error, and the bad value falls back to no copying while the good one is kept.
    void badStoredValueIsReportedOncePerLoad()
    {
        fx.store(SettingsStore::kAngleKey, "2");
        fx.store(SettingsStore::kClipboardKey, "kyllä");
        CategoryWindow* w = fx.open("frmKolmiot");
        const Settings first = w->currentSettings();
        w->currentSettings();
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QCOMPARE(fx.presenter.shown[0].title, std::string("Virhe!"));
        // The error text is checked only for its leading "13 ", not in full.
        QVERIFY(fx.presenter.shown[0].text.starts_with("13 "));
        QCOMPARE(first.angleUnit, AngleUnit::Radians);
        QVERIFY(!first.copyResults);

        // The dialog opens while the window's load is still current, so it reuses those values,
        // shown in the checks below, and reports nothing new.
        SettingsDialog d(*fx.services, w);  // already loaded: no second report
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QVERIFY(option(d, "optAsteetVaiRadiaanit(1)")->isChecked());
        QVERIFY(option(d, "optLeikepoyta(1)")->isChecked());
        // Rejecting ends the load, so the next read goes back to the file and meets the bad value
        // again.
        d.reject();
        w->currentSettings();  // a new load reports again
        QCOMPARE(fx.presenter.shown.size(), size_t(2));
    }

    // The stored "1" puts the initial focus on the degrees button and "2" on the radians button.
    void focusStartsOnTheStoredAngleUnit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("focused");
        QTest::newRow("degrees") << "1" << "optAsteetVaiRadiaanit(0)";
        QTest::newRow("radians") << "2" << "optAsteetVaiRadiaanit(1)";
    }

    void focusStartsOnTheStoredAngleUnit()
    {
        QFETCH(QString, stored);
        QFETCH(QString, focused);
        fx.store(SettingsStore::kAngleKey, stored);
        SettingsDialog d(*fx.services);
        d.show();
        // The application has a focus widget only for the active window, so the dialog is made
        // active and the test waits until it is.
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // The initial focus lands on whichever angle button matches the stored value, not on the
        // first button in the group.
        QCOMPARE(QApplication::focusWidget(), option(d, focused.toLatin1()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // Space leaves the choice as it was
        QVERIFY(option(d, focused.toLatin1())->isChecked());
        d.reject();
    }

    // The settings file holds 400 arbitrary bytes before the dialog opens. Accepting must still
    // close the dialog silently and leave the chosen angle readable afterwards.
    void okOverAnUnreadableFileSucceeds()
    {
        {
            // The inner braces close the QFile, which flushes the bytes to disk before the dialog
            // reads that path.
            QFile garbage(fx.iniPath());
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            QByteArray bytes;
            for (int i = 0; i < 400; ++i) bytes.append(char((i * 131 + 7) % 256));
            garbage.write(bytes);
        }
        SettingsDialog d(*fx.services);
        d.show();
        option(d, "optAsteetVaiRadiaanit(1)")->click();
        Find<QPushButton>(&d, "cmdAsetuksetOK")->click();
        QVERIFY(!d.isVisible());
        QVERIFY(fx.presenter.shown.empty());
        QCOMPARE(fx.stored(SettingsStore::kAngleKey), QString("2"));
    }

    void failedSaveKeepsTheDialogOpen()
    {
        QDir(fx.dir.path()).mkpath("asetukset.ini");  // a folder where the file should be
        SettingsDialog d(*fx.services);
        d.show();
        Find<QPushButton>(&d, "cmdAsetuksetOK")->click();
        // A failed save leaves the dialog open and shows exactly one "Virhe!" message, so the
        // choices are not lost.
        QVERIFY(d.isVisible());
        QCOMPARE(fx.presenter.shown.size(), size_t(1));
        QCOMPARE(fx.presenter.shown[0].title, std::string("Virhe!"));
        // OK cannot close the dialog here, so rejecting ends it.
        d.reject();
    }

    // The About box is checked for label texts, for the presence of the other parts, for the icon,
    // for the button mnemonics, and for the two links' targets and hover colours.
    void aboutBox()
    {
        AboutDialog d(*fx.services);
        QCOMPARE(d.objectName(), QString("frmTietoja"));
        QCOMPARE(d.windowTitle(), QString("Tietoja ohjelmasta"));
        const QPair<const char*, const char*> labels[] = {
            {"lblTietojaOtsikko", "Zuvarededeza KOLVANTI"}, {"lblTietojaKuvaus(0)", "Versio 2.3"},
            {"lblTietojaKuvaus(3)", "Sähköposti:"}, {"lblTietojaKuvaus(2)", "Kotisivut:"},
            {"lblTietojaDisclaimer", " "}};
        for (const auto& [name, text] : labels) QCOMPARE(Find<QLabel>(&d, name)->text(), QString(text));
        // These parts are checked only for being present; their texts are not compared.
        for (const char* name : {"picTietojaIcon", "lblTietojaKuvaus(1)", "lblTietojaKuvaus(4)", "lblTietojaTekija",
                                 "Line1(0)", "Line1(1)"}) {
            QVERIFY2(Find<QWidget>(&d, name), name);
        }
        QVERIFY(!Find<QLabel>(&d, "picTietojaIcon")->pixmap().isNull());
        QCOMPARE(Find<QPushButton>(&d, "cmdTietojaOK")->text(), QString("&OK"));
        QCOMPARE(Find<QPushButton>(&d, "cmdOhje")->text(), QString("O&hje"));

        auto* mail = Find<LinkLabel>(&d, "lblTietojaSahkoposti");
        auto* home = Find<LinkLabel>(&d, "lblTietojaKotisivut");
        QCOMPARE(mail->target().scheme(), QString("mailto"));
        // The mail link's path is the address it shows, while the home page link's whole URL is
        // its text.
        QCOMPARE(mail->target().path(), mail->text());
        QCOMPARE(home->target().toString(), home->text());
        d.show();
        // Each link starts at (0, 0, 192) and turns red under the pointer; the links are checked
        // one after the other, so the second is hovered only after the pointer has left the first.
        for (LinkLabel* link : {mail, home}) {
            QCOMPARE(link->color(), QColor(0, 0, 192));
            QTest::mouseMove(link, link->rect().center());
            QCOMPARE(link->color(), QColor(255, 0, 0));
        }
        // Once the pointer has left, both links read (0, 0, 255), not the (0, 0, 192) they had
        // before any hover.
        QTest::mouseMove(&d, QPoint(2, 2));
        QCOMPARE(mail->color(), QColor(0, 0, 255));
        QCOMPARE(home->color(), QColor(0, 0, 255));
    }

    // One help viewer is shared through HelpViewer::instance. With no help file it shows a
    // not-found notice, and it can be opened from the About box, from F1 in a field and from the
    // menu, reusing the open viewer.
    void helpOpensFromEverywhereOnce()
    {
        AboutDialog d(*fx.services);
        Find<QPushButton>(&d, "cmdOhje")->click();
        HelpViewer* viewer = HelpViewer::instance();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->browser()->toPlainText().contains("Ohjetiedostoa ei löytynyt"));

        // The first viewer is closed and its deferred deletion flushed, so the F1 below builds a
        // new viewer that reads the help file written next.
        HelpViewer::closeInstance();
        UiFixture::flushDeletes();
        QFile help(fx.services->helpFile());
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.write("<html><body><h1>Näin laskin toimii</h1></body></html>");
        help.close();
        CategoryWindow* w = fx.open("frmKolmiot");
        QTest::keyClick(Find<QLineEdit>(w, "txtPythagoraanLauseYlin"), Qt::Key_F1);
        viewer = HelpViewer::instance();
        QVERIFY(viewer && viewer->isVisible());
        QVERIFY(viewer->browser()->toPlainText().contains("Näin laskin toimii"));
        w->findChild<QAction*>("mnuSisalto")->trigger();
        // Triggering the menu item while the viewer is open brings back the same viewer instead of
        // making a second one.
        QCOMPARE(HelpViewer::instance(), viewer);
        // Esc is sent to the browser inside the viewer, and hiding the whole viewer shows that the
        // key reaches the window.
        QTest::keyClick(viewer->browser(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
    }

    // The jokes window is checked for its name, title and text, and for having no push button at
    // all.
    void jokesWindow()
    {
        JokesDialog d;
        QCOMPARE(d.objectName(), QString("frmVitsit"));
        QCOMPARE(d.windowTitle(), QString("Matemaattisia vitsejä"));
        QCOMPARE(Find<QLabel>(&d, "lblVitsit")->text(),
                 QString("Onko sinilause vai on kosinilause? Poistetaan sulut - suistetaan polut."));
        QVERIFY(d.findChildren<QPushButton*>().isEmpty());
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
