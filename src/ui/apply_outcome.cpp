/*
 * Applies a calculator outcome to a page's widgets in a fixed order: field texts first, then
 * caption and visibility changes, then the figure. Controls are found by object name in the page
 * and, failing that, in the window, and missing ones are skipped. A change's caption goes to
 * whatever text that kind of widget shows.
 */
#include "ui/apply_outcome.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/figure_view.h"
#include "ui/formula_text.h"
#include "ui/formula_view.h"

namespace kolvanti {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A widget of none of these kinds keeps its text; a formula view gets one line per newline, so
// "a\nb" becomes two lines, and its spoken description follows.
void SetCaption(QWidget& w, const QString& caption)
{
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        label->setText(caption);
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(&w))
        button->setText(caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(&w))
        frame->setTitle(caption);
    else if (auto* formula = qobject_cast<FormulaView*>(&w)) {
        std::vector<std::string> lines;
        for (const QString& line : caption.split(u'\n')) lines.push_back(line.toStdString());
        formula->setLines(lines);
        DescribeFormula(*formula, lines);
    } else if (auto* figure = qobject_cast<FigureView*>(&w))
        figure->setName(caption);
}

// A control of the page, else of its window.
template <typename T>
T* FindControl(const QWidget& page, const QWidget* window, const std::string& name)
{
    T* control = page.findChild<T*>(Q(name));
    // The page is searched first; with no window, or no match in it, the result is null.
    return control || !window ? control : window->findChild<T*>(Q(name));
}

}  // namespace

void DescribeFormula(QWidget& view, const std::vector<std::string>& lines)
{
    view.setAccessibleName(QStringLiteral("Kaava"));
    view.setAccessibleDescription(ReadableFormulaLines(lines));
}

void ApplyOutcome(QWidget& page, const Outcome& outcome, QWidget* window)
{
    for (const FieldWrite& write : outcome.writes) {
        if (auto* field = FindControl<QLineEdit>(page, window, write.field)) field->setText(Q(write.text));
    }
    for (const LayoutChange& change : outcome.layout) {
        QWidget* w = FindControl<QWidget>(page, window, change.control);
        if (!w) continue;
        if (change.caption) SetCaption(*w, Q(*change.caption));
        if (change.visible) {
            w->setVisible(*change.visible);
            // A field's row closes only when the cell it shares with its unit hides too.
            QWidget* cell = w->parentWidget();
            if (cell && cell->property(kUnitCell).toBool()) cell->setVisible(*change.visible);
        }
    }
    // A run's figure to scale; anything else but an error (a mode switch, a reset)
    // brings the fixed figure back.
    if (auto* figure = page.findChild<FigureView*>(QString::fromLatin1(kFigureView))) {
        // The figure view exists only after the page has built its formula, so until then no
        // figure change applies; an outcome with messages and no reset leaves the current figure.
        if (outcome.figure) figure->setScene(*outcome.figure);
        else if (outcome.messages.empty() || outcome.reset) figure->clearScene();
    }
}

}  // namespace kolvanti
