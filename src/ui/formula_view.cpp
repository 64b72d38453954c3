/*
 * A widget that parses its formula lines into box trees once, in setLines, and then measures and
 * draws those trees on each call in a style scaled from its current font. sizeHint, paintEvent and
 * rootSigns all place lines through the same margin and gap rules, and the last two share
 * lineOrigins. The radical rectangles that double clicks are tested against therefore match what
 * was painted. A font change only refreshes geometry and paint, because the style is derived anew
 * each time.
 */
#include "ui/formula_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kolvanti {

FormulaView::FormulaView(const std::vector<std::string>& lines, QWidget* parent)
    : QWidget(parent)
{
    setLines(lines);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void FormulaView::setLines(const std::vector<std::string>& lines)
{
    lines_.clear();
    for (const auto& l : lines) lines_.push_back(formula::Parse(l));
    updateGeometry();
    update();
}

formula::Style FormulaView::style() const
{
    // A touch larger than the form text: scripts must stay legible.
    QFont f = font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead: 20 px
    // becomes qRound(23.0) = 23 px.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 1.15);
    else
        f.setPixelSize(qRound(f.pixelSize() * 1.15));
    return formula::Style(f);
}

// The gap grows with the font, 0.45 em between consecutive lines.
qreal FormulaView::lineGap(const formula::Style& style) const { return style.em() * 0.45; }

QSize FormulaView::sizeHint() const
{
    const formula::Style st = style();
    qreal w = 0, h = 0;
    for (const auto& l : lines_) {
        const formula::Extent e = l->measure(st);
        w = std::max(w, e.width);
        h += e.height();
    }
    // Gaps lie only between lines, so three lines add two gaps.
    if (lines_.size() > 1) h += lineGap(st) * qreal(lines_.size() - 1);
    const qreal margin = st.em() * 0.2;
    // Rounds up so that a fractional width or height never clips the last pixel of ink.
    return QSize(int(std::ceil(w + 2 * margin)), int(std::ceil(h + 2 * margin)));
}

std::vector<QPointF> FormulaView::lineOrigins(const formula::Style& st) const
{
    const qreal margin = st.em() * 0.2;
    std::vector<QPointF> origins;
    qreal y = margin;
    for (const auto& l : lines_) {
        const formula::Extent e = l->measure(st);
        // Each origin is the left end of a baseline, ascent below the line's top: with a margin of
        // 2 and an ascent of 10 the first baseline is at y = 12.
        origins.emplace_back(margin, y + e.ascent);
        y += e.height() + lineGap(st);
    }
    return origins;
}

void FormulaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(foregroundRole()));
    const formula::Style st = style();
    const std::vector<QPointF> origins = lineOrigins(st);
    // origins has one entry per line because lineOrigins walks the same lines_.
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->draw(p, origins[i], st);
}

QList<QRectF> FormulaView::rootSigns() const
{
    const formula::Style st = style();
    const std::vector<QPointF> origins = lineOrigins(st);
    QList<QRectF> signs;
    for (size_t i = 0; i < lines_.size(); ++i) signs << formula::RootSigns(*lines_[i], origins[i], st);
    return signs;
}

void FormulaView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The event position is in widget coordinates, the same ones rootSigns returns.
    const QPointF at = event->position();
    for (const QRectF& sign : rootSigns()) {
        if (sign.contains(at)) {
            event->accept();
            emit rootSignDoubleClicked();
            return;
        }
    }
    // A double click off every sign goes to QWidget's handling unaccepted.
    QWidget::mouseDoubleClickEvent(event);
}

void FormulaView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace kolvanti
