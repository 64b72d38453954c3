#pragma once

// Shared by the category window tests: one open window and what a user does
// to it, found by objectName.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "ui/multi_row_tab_bar.h"
#include "ui_fixture.h"

using Texts = QList<QPair<QString, QString>>;  // control, text
Q_DECLARE_METATYPE(Texts)

namespace kolvanti::test {

class WindowTest : public QObject {
protected:
    UiFixture fx;
    CategoryWindow* w = nullptr;

    // A fresh store with the comma as decimal sign, and the window opened on it.
    void openWindow(const char* window)
    {
        fx.reset(",");
        w = fx.open(window);
    }

    void showTab(int tab) const { w->calculatorStrip()->setCurrentIndex(tab); }

    void fill(const Texts& fields) const
    {
        for (const auto& [name, text] : fields) {
            auto* field = Find<QLineEdit>(w, name);
            QVERIFY2(field, qPrintable(name));
            field->setText(text);
        }
    }

    void choose(const QString& option) const
    {
        Find<QRadioButton>(w, option)->click();
        Settle();
    }

    void press(const QString& button) const { Find<QPushButton>(w, button)->click(); }

    // The caption of a label, or of a button.
    QString caption(const QString& name) const
    {
        if (auto* label = Find<QLabel>(w, name)) return label->text();
        return Find<QPushButton>(w, name)->text();
    }

    bool shown(const QString& control) const { return Find<QWidget>(w, control)->isVisible(); }
    bool hidden(const QString& control) const { return Find<QWidget>(w, control)->isHidden(); }

    // Where a control is drawn in the window.
    QPoint placeOf(const QString& control) const { return Find<QWidget>(w, control)->mapTo(w, QPoint(0, 0)); }

    // The columns of a table of calculations, one row a press.
    static void calculationColumns()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");  // "" keeps mode 0
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Texts>("answers");
        QTest::addColumn<QString>("clipboard");
    }

    // The current row of that table, with copying off and then on.
    void calculateRow()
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
        calculateAndCopy([&] { press(button); }, answers, clipboard);
    }

    // Calculates with copying off (the clipboard keeps its text) and checks the
    // answers, then again with copying on and checks the copied text; no message comes.
    void calculateAndCopy(const std::function<void()>& calculate, const Texts& answers, const QString& clipboard)
    {
        QClipboard* clip = QGuiApplication::clipboard();
        clip->setText("untouched");  // copying is off by default
        calculate();
        for (const auto& [name, text] : answers) QCOMPARE(Text(w, name), text);
        QCOMPARE(clip->text(), QString("untouched"));

        fx.store(SettingsStore::kClipboardKey, "1");
        calculate();
        QCOMPARE(clip->text(), clipboard);
        QVERIFY(fx.presenter.shown.empty());
    }
};

}  // namespace kolvanti::test
