/*
 * Shows a worked solution inside a group box. setSolution stores the lines, passes their markup to
 * a FormulaView held in a scroll area, sizes the area to the formula, copies the plain text into
 * the accessible descriptions, and shows the box only when there are lines. Copying goes through
 * plainText or latexText, both of which join the stored lines; the Ctrl+Shift+C shortcut and the
 * context menu call these.
 */
#include "ui/worked_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/formula_view.h"

namespace kolvanti {

WorkedView::WorkedView(QWidget* parent) : QGroupBox(QStringLiteral("Ratkaisu"), parent)
{
    setObjectName("fraRatkaisu");
    setAccessibleName(QStringLiteral("Ratkaisu"));
    formula_ = new FormulaView({}, this);
    formula_->setObjectName("lblRatkaisu");
    // A line wider than the page scrolls sideways instead of widening the window.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(formula_);
    // The formula keeps its own size, so lines wider than the area scroll instead of being
    // squeezed.
    scroll_->setWidgetResizable(false);
    // Long solutions scroll: the block never makes the window outgrow its shared size.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Ignoring the area's width hint keeps a wide formula from pushing the window wider.
    scroll_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* box = new QVBoxLayout(this);
    box->addWidget(scroll_);

    // Placed on the parent when there is one, so the keys also work while the focus is elsewhere
    // on the page.
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), parent ? parent : this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] {
        // While the block is hidden or empty, the clipboard is left as it is.
        if (isVisible() && !lines_.empty()) copyPlain();
    });
    setVisible(false);
}

void WorkedView::setSolution(const std::vector<WorkedLine>& lines)
{
    lines_ = lines;
    std::vector<std::string> markup;
    for (const WorkedLine& l : lines_) markup.push_back(l.markup);
    formula_->setLines(markup);
    // Needed because the scroll area does not resize its widget itself.
    formula_->resize(formula_->sizeHint());
    const int bar = scroll_->horizontalScrollBar()->sizeHint().height();
    scroll_->setMinimumHeight(0);
    // The height of a horizontal bar is added so the bar does not cover the last line; a taller
    // solution scrolls vertically.
    scroll_->setMaximumHeight(formula_->sizeHint().height() + bar);
    setAccessibleDescription(plainText());
    formula_->setAccessibleName(QStringLiteral("Ratkaisu"));
    formula_->setAccessibleDescription(plainText());
    setVisible(!lines_.empty());
}

QString WorkedView::plainText() const { return QString::fromStdString(JoinWorked(lines_, false)); }

QString WorkedView::latexText() const { return QString::fromStdString(JoinWorked(lines_, true)); }

void WorkedView::copyPlain() { QGuiApplication::clipboard()->setText(plainText()); }

void WorkedView::copyLatex() { QGuiApplication::clipboard()->setText(latexText()); }

void WorkedView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* plain = menu.addAction(QStringLiteral("Kopioi"), this, &WorkedView::copyPlain);
    // Shows the same keys in the menu as the shortcut made in the constructor.
    plain->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu.addAction(QStringLiteral("Kopioi LaTeX-muotoisena"), this, &WorkedView::copyLatex);
    menu.exec(event->globalPos());
}

}  // namespace kolvanti
