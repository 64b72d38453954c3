#include "ui/formula_view.h"

#include <QEvent>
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
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() * 1.15);
    else
        f.setPixelSize(qRound(f.pixelSize() * 1.15));
    return formula::Style(f);
}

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
    if (lines_.size() > 1) h += lineGap(st) * qreal(lines_.size() - 1);
    const qreal margin = st.em() * 0.2;
    return QSize(int(std::ceil(w + 2 * margin)), int(std::ceil(h + 2 * margin)));
}

void FormulaView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(palette().color(foregroundRole()));
    const formula::Style st = style();
    const qreal margin = st.em() * 0.2;
    qreal y = margin;
    for (const auto& l : lines_) {
        const formula::Extent e = l->measure(st);
        l->draw(p, QPointF(margin, y + e.ascent), st);
        y += e.height() + lineGap(st);
    }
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
