/*
 * Lays out and paints a formula as a tree of boxes. Each box measures an `Extent` (width, ascent
 * and descent from its baseline origin), places its sub-boxes through `children` by passing each
 * one's origin and style to a visitor, and paints itself in `draw`. The base `draw` only paints
 * the children, so boxes that add bars or strokes paint those first and then call it. `Style`
 * wraps a font, and every spacing is a fraction of its line height, so the layout scales with the
 * font. `RootSigns` and `markup` walk the same tree. Extents are recomputed on every call rather
 * than stored.
 */
#include "ui/formula_boxes.h"
#include "ui/ui_support.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kolvanti {
namespace formula {

Style::Style(QFont font) : font_(std::move(font)) {}

// Scripts and root indices are measured and drawn in this smaller style.
Style Style::smaller() const
{ return Style(ScriptFont(font_)); }

// "em" here is the font's full line height, not the em square; every spacing below is a fraction
// of it.
qreal Style::em() const { return QFontMetricsF(font_).height(); }
qreal Style::xHeight() const { return QFontMetricsF(font_).xHeight(); }
qreal Style::ascent() const { return QFontMetricsF(font_).ascent(); }
qreal Style::descent() const { return QFontMetricsF(font_).descent(); }

qreal Style::axis() const
{
    // The middle of "=" is where the eye expects bars and operators to line up.
    const QRectF r = QFontMetricsF(font_).tightBoundingRect(QStringLiteral("="));
    // Box tops and bottoms above the baseline are negative, so the negated mean is the height of
    // the "=" middle above the baseline; top −9 and bottom −4 give 6.5. Without ink it falls back
    // to half the x-height.
    return r.isEmpty() ? xHeight() / 2 : -(r.top() + r.bottom()) / 2;
}

// Never thinner than one unit; at an em of 20 this is 1.1.
qreal Style::rule() const { return std::max<qreal>(1.0, em() * 0.055); }

void Box::draw(QPainter& p, QPointF o, const Style& st) const
{
    // Boxes that paint their own marks call this after them to add their contents.
    children(o, st, [&p](const Box& b, QPointF at, const Style& s) { b.draw(p, at, s); });
}

// Leaves such as text have no children, so visits and drawing end with them.
void Box::children(QPointF, const Style&, const Visit&) const {}

// An empty rectangle means "no sign here", which `RootSigns` leaves out.
QRectF Box::rootSign(QPointF, const Style&) const { return {}; }

namespace {

void FillBar(QPainter& p, qreal x1, qreal x2, qreal centreY, qreal thickness)
{
    // Filled in the pen's colour so the bars match the text, and centred on `centreY` whatever the
    // thickness.
    p.fillRect(QRectF(x1, centreY - thickness / 2, x2 - x1, thickness), p.pen().color());
}

// Strokes a path in the text colour with the given width, leaving the pen as it was.
void Stroke(QPainter& p, const QPainterPath& path, qreal width, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    const QPen old = p.pen();
    QPen pen = old;
    pen.setWidthF(width);
    pen.setJoinStyle(join);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(old);
}

}  // namespace

// Text

Extent Text::measure(const Style& st) const
{
    // Heights come from the font, not from the ink, so texts in a row share one ascent and descent
    // whatever letters they hold.
    return {QFontMetricsF(st.font()).horizontalAdvance(s_), st.ascent(), st.descent()};
}

qreal Text::inkAscent(const Style& st) const
{
    const QRectF r = QFontMetricsF(st.font()).tightBoundingRect(s_);
    // Never below the x-height, so a mark over low letters such as "a" sits where it would over
    // "x".
    return r.isEmpty() ? st.xHeight() : std::max(-r.top(), st.xHeight());
}

void Text::draw(QPainter& p, QPointF o, const Style& st) const
{
    p.setFont(st.font());
    p.drawText(o, s_);
}

// Row

Extent Row::measure(const Style& st) const
{
    // An empty row keeps the font's height, so an empty numerator or radicand still takes a line.
    if (items_.empty()) return {0, st.ascent(), st.descent()};
    Extent e;
    // Widths add up, and the ascent and descent are the largest of the items'.
    for (const auto& b : items_) {
        const Extent c = b->measure(st);
        e.width += c.width;
        e.ascent = std::max(e.ascent, c.ascent);
        e.descent = std::max(e.descent, c.descent);
    }
    return e;
}

qreal Row::inkAscent(const Style& st) const
{
    // An empty row reports the x-height, the same floor `Text` uses.
    qreal a = items_.empty() ? st.xHeight() : 0;
    for (const auto& b : items_) a = std::max(a, b->inkAscent(st));
    return a;
}

void Row::children(QPointF o, const Style& st, const Visit& visit) const
{
    for (const auto& b : items_) {
        visit(*b, o, st);
        // Each item starts where the previous one's width ends, all on one baseline.
        o.rx() += b->measure(st).width;
    }
}

QString Row::markup() const
{
    QString s;
    for (const auto& b : items_) s += b->markup();
    return s;
}

// Fraction

namespace {
qreal FractionPad(const Style& st) { return st.em() * 0.1; }
qreal FractionGap(const Style& st) { return st.em() * 0.08; }
}  // namespace

Extent Fraction::measure(const Style& st) const
{
    const Extent n = num_->measure(st), d = den_->measure(st);
    // The distance from the bar's centre to the bottom of the numerator and to the top of the
    // denominator: at an em of 20 it is 0.55 + 1.6 = 2.15.
    const qreal half = st.rule() / 2 + FractionGap(st);
    // Widths include a pad on each side so the bar overhangs both parts. The descent is clamped at
    // zero for a denominator that ends above the baseline.
    return {std::max(n.width, d.width) + 2 * FractionPad(st), barCentre(st) + half + n.height(),
            std::max<qreal>(0, half + d.height() - barCentre(st))};
}

void Fraction::children(QPointF o, const Style& st, const Visit& visit) const
{
    const Extent n = num_->measure(st), d = den_->measure(st);
    const qreal w = measure(st).width;
    // Screen y grows downward, so the bar lies above the baseline by `barCentre`.
    const qreal barY = o.y() - barCentre(st);
    const qreal half = st.rule() / 2 + FractionGap(st);
    // Both parts are centred in the full width; the numerator's descent ends `half` above the bar
    // and the denominator's ascent begins `half` below it.
    visit(*num_, {o.x() + (w - n.width) / 2, barY - half - n.descent}, st);
    visit(*den_, {o.x() + (w - d.width) / 2, barY + half + d.ascent}, st);
}

void Fraction::draw(QPainter& p, QPointF o, const Style& st) const
{
    // The bar spans the padded width, not just the wider part.
    FillBar(p, o.x(), o.x() + measure(st).width, o.y() - barCentre(st), st.rule());
    Box::draw(p, o, st);
}

// Root

namespace {
// Room before the sign, so its tick stays clear of a letter or digit before it.
qreal RootLead(const Style& st) { return st.em() * 0.12; }
qreal RootSignWidth(const Style& st) { return st.em() * 0.5; }
qreal RootGap(const Style& st) { return st.em() * 0.08; }
// Room above the overline, so an enclosing root's overline stands clearly apart.
qreal RootClearance(const Style& st) { return st.em() * 0.1; }
// Centre of the overline above the baseline.
qreal Overline(const Style& st, const Extent& r) { return r.ascent + RootGap(st) + st.rule() / 2; }
// The foot of the sign reaches 0.8 of the deeper of the radicand's descent and the font's.
qreal SignBottom(const Style& st, const Extent& r) { return std::max(r.descent, st.descent()) * 0.8; }
}  // namespace

// An index ("3" of a cube root) sits small over the sign's tick, with room made before it.
qreal Root::lead(const Style& st) const
{
    if (!index_) return RootLead(st);
    // An index wider than half the sign pushes the whole root right. At an em of 20 the sign is 10
    // wide, so an 8-wide index adds 3 to the lead of 2.4.
    return RootLead(st) + std::max<qreal>(0, index_->measure(st.smaller()).width - RootSignWidth(st) * 0.5);
}

QPointF Root::indexOrigin(QPointF o, const Style& st) const
{
    const Extent i = index_->measure(st.smaller());
    // The index's right edge stops at the middle of the sign, and its baseline is near the tick's
    // top at 1.15 axis heights.
    return {o.x() + lead(st) + RootSignWidth(st) * 0.5 - i.width, o.y() - st.axis() * 1.15 - i.descent * 0.5};
}

Extent Root::measure(const Style& st) const
{
    const Extent r = r_->measure(st);
    qreal ascent = Overline(st, r) + st.rule() / 2 + RootClearance(st);
    // A tall index can stand above the overline, and then it sets the ascent.
    if (index_) ascent = std::max(ascent, st.axis() * 1.15 + index_->measure(st.smaller()).height());
    // The trailing gap lets the overline run past the radicand.
    return {lead(st) + RootSignWidth(st) + r.width + RootGap(st), ascent, std::max(r.descent, st.descent())};
}

void Root::children(QPointF o, const Style& st, const Visit& visit) const
{
    if (index_) visit(*index_, indexOrigin(o, st), st.smaller());
    // The radicand starts half a gap after the sign, so it sits centred under an overline a gap
    // wider than itself.
    visit(*r_, {o.x() + lead(st) + RootSignWidth(st) + RootGap(st) / 2, o.y()}, st);
}

// From the top of the overline to the foot of the sign, with the stroke's width around it.
QRectF Root::rootSign(QPointF o, const Style& st) const
{
    const Extent r = r_->measure(st);
    const qreal top = Overline(st, r), pen = st.rule() / 2;
    // Spans the sign only, not the overline over the radicand.
    return QRectF(o.x() + lead(st) - pen, o.y() - top - pen, RootSignWidth(st) + 2 * pen,
                  top + SignBottom(st, r) + 2 * pen);
}

QString Root::markup() const
{
    return (index_ ? "\\sqrt[" + index_->markup() + "]{" : QStringLiteral("\\sqrt{")) + r_->markup() + "}";
}

void Root::draw(QPainter& p, QPointF o, const Style& st) const
{
    const Extent r = r_->measure(st);
    const qreal x = o.x() + lead(st), w = RootSignWidth(st), top = Overline(st, r), a = st.axis();
    QPainterPath sign;
    // A short rising tick, a long stroke down to the foot, then up to the overline's height at the
    // sign's right end.
    sign.moveTo(x, o.y() - a * 0.9);
    sign.lineTo(x + w * 0.25, o.y() - a * 1.15);
    sign.lineTo(x + w * 0.55, o.y() + SignBottom(st, r));
    sign.lineTo(x + w, o.y() - top);
    Stroke(p, sign, st.rule());
    // The overline starts where the sign's last stroke ends and covers the radicand plus its gap.
    FillBar(p, x + w, x + w + r.width + RootGap(st), o.y() - top, st.rule());
    Box::draw(p, o, st);
}

// Script

namespace {
// Shifts grow with a tall base so the script clears it.
qreal Up(const Style& st, const Extent& base) { return base.ascent - st.ascent() + st.xHeight() * 0.75; }
qreal Down(const Style& st, const Extent& base) { return base.descent - st.descent() + st.xHeight() * 0.45; }
}  // namespace

Extent Script::measure(const Style& st) const
{
    const Extent base = base_->measure(st);
    const Style small = st.smaller();
    Extent e = base;
    qreal extra = 0;
    if (sup_) {
        const Extent s = sup_->measure(small);
        // Only a superscript can raise the ascent and only a subscript the descent; the width
        // grows by the wider of the two.
        e.ascent = std::max(e.ascent, Up(st, base) + s.ascent);
        extra = std::max(extra, s.width);
    }
    if (sub_) {
        const Extent s = sub_->measure(small);
        e.descent = std::max(e.descent, Down(st, base) + s.descent);
        extra = std::max(extra, s.width);
    }
    // Scripts start 0.02 em after the base in `children`, which leaves 0.02 em of this after them.
    e.width += extra + st.em() * 0.04;
    return e;
}

qreal Script::inkAscent(const Style& st) const
{
    const qreal a = base_->inkAscent(st);
    // The superscript's ink uses the smaller style, matching how it is drawn.
    return sup_ ? std::max(a, Up(st, base_->measure(st)) + sup_->inkAscent(st.smaller())) : a;
}

void Script::children(QPointF o, const Style& st, const Visit& visit) const
{
    const Extent base = base_->measure(st);
    visit(*base_, o, st);
    const qreal x = o.x() + base.width + st.em() * 0.02;
    // Both scripts share one x, so a sub and a superscript stack rather than follow each other.
    if (sup_) visit(*sup_, {x, o.y() - Up(st, base)}, st.smaller());
    if (sub_) visit(*sub_, {x, o.y() + Down(st, base)}, st.smaller());
}

QString Script::markup() const
{
    QString s = base_->markup();
    // The subscript comes first in the markup, whatever order the scripts were given in.
    if (sub_) s += "_{" + sub_->markup() + "}";
    if (sup_) s += "^{" + sup_->markup() + "}";
    return s;
}

// VectorMark

namespace {
qreal MarkInset(const Style& st) { return st.em() * 0.06; }
qreal ArrowHead(const Style& st) { return st.em() * 0.1; }  // half the head's height
}  // namespace

// Half the mark's height about its centre line: half the rule, plus half the head for an arrow.
qreal VectorMark::markHalf(const Style& st) const { return (arrow_ ? ArrowHead(st) : 0) + st.rule() / 2; }

// Clear of the content's ink, dots of i and j included.
qreal VectorMark::markCentre(const Style& st) const { return c_->inkAscent(st) + st.em() * 0.12 + markHalf(st); }

qreal VectorMark::length(const Style& st) const
{
    // An arrow over one narrow letter still shows its head.
    const qreal over = c_->measure(st).width - 2 * MarkInset(st);
    // At least half an em, so a narrow letter's arrow still has a shaft before its head.
    return arrow_ ? std::max(over, st.em() * 0.5) : over;
}

Extent VectorMark::measure(const Style& st) const
{
    Extent e = c_->measure(st);
    // The box widens to fit a mark longer than its content, and its ascent takes in the mark's
    // top.
    e.width = std::max(e.width, length(st) + 2 * MarkInset(st));
    e.ascent = std::max(e.ascent, inkAscent(st));
    return e;
}

qreal VectorMark::inkAscent(const Style& st) const { return markCentre(st) + markHalf(st); }

void VectorMark::children(QPointF o, const Style& st, const Visit& visit) const
{
    // The content is centred in a box that a minimum-length arrow may have widened.
    visit(*c_, {o.x() + (measure(st).width - c_->measure(st).width) / 2, o.y()}, st);
}

void VectorMark::draw(QPainter& p, QPointF o, const Style& st) const
{
    const qreal x1 = o.x() + (measure(st).width - length(st)) / 2, x2 = x1 + length(st);
    const qreal y = o.y() - markCentre(st);
    if (arrow_) {
        const qreal head = ArrowHead(st);
        // The shaft stops one rule short of the tip so its square end stays inside the stroked
        // head.
        FillBar(p, x1, x2 - st.rule(), y, st.rule());
        QPainterPath tip;
        // The head runs back 1.6 times its half-height from the point.
        tip.moveTo(x2 - head * 1.6, y - head);
        tip.lineTo(x2, y);
        tip.lineTo(x2 - head * 1.6, y + head);
        Stroke(p, tip, st.rule(), Qt::RoundJoin);
    } else {
        FillBar(p, x1, x2, y, st.rule());
    }
    Box::draw(p, o, st);
}

QString VectorMark::markup() const { return (arrow_ ? "\\overrightarrow{" : "\\vec{") + c_->markup() + "}"; }

// NotEqual

Extent NotEqual::measure(const Style& st) const
{
    // As wide as "=", so the slash is centred on the drawn sign.
    return {QFontMetricsF(st.font()).horizontalAdvance(QLatin1Char('=')), st.ascent(), st.descent()};
}

void NotEqual::draw(QPainter& p, QPointF o, const Style& st) const
{
    p.setFont(st.font());
    p.drawText(o, QStringLiteral("="));
    // The slash crosses the "=" middle on the axis, 1.2 x-heights tall and leaning right.
    const qreal cx = o.x() + measure(st).width / 2, cy = o.y() - st.axis();
    const qreal h = st.xHeight() * 0.6, w = h * 0.5;
    QPainterPath stroke;
    stroke.moveTo(cx + w, cy - h);
    stroke.lineTo(cx - w, cy + h);
    Stroke(p, stroke, st.rule());
}

// Bars

namespace {
qreal BarSide(const Style& st) { return st.em() * 0.25; }  // a bar and the room beside it
}  // namespace

Extent Bars::measure(const Style& st) const
{
    const Extent c = c_->measure(st);
    // At least the font's height, so bars around a short content are still full height.
    return {c.width + 2 * BarSide(st), std::max(c.ascent, st.ascent()), std::max(c.descent, st.descent())};
}

void Bars::children(QPointF o, const Style& st, const Visit& visit) const
{
    visit(*c_, {o.x() + BarSide(st), o.y()}, st);
}

void Bars::draw(QPainter& p, QPointF o, const Style& st) const
{
    const Extent e = measure(st);
    // Each bar is centred in its side room and trimmed 0.04 em at both ends so it stops short of
    // the box's limits.
    const qreal trim = st.em() * 0.04, top = o.y() - e.ascent + trim, bottom = o.y() + e.descent - trim;
    for (const qreal x : {o.x() + BarSide(st) / 2, o.x() + e.width - BarSide(st) / 2})
        p.fillRect(QRectF(x - st.rule() / 2, top, st.rule(), bottom - top), p.pen().color());
    Box::draw(p, o, st);
}

// Cases

namespace {
qreal BraceWidth(const Style& st) { return st.em() * 0.45; }
qreal BracePad(const Style& st) { return st.em() * 0.2; }  // between the brace and the equations
qreal CasesGap(const Style& st) { return st.em() * 0.4; }  // between two equations
}  // namespace

Extent Cases::measure(const Style& st) const
{
    qreal width = 0, height = 0;
    for (const auto& row : rows_) {
        const Extent e = row->measure(st);
        width = std::max(width, e.width);
        height += e.height();
    }
    // Gaps come between rows only, one fewer than the rows; the max keeps zero rows at zero gaps
    // instead of wrapping the unsigned count.
    height += CasesGap(st) * qreal(std::max<size_t>(rows_.size(), 1) - 1);
    // The block is centred on the axis, as a fraction is.
    const qreal ascent = st.axis() + height / 2;
    return {BraceWidth(st) + BracePad(st) + width, ascent, height - ascent};
}

void Cases::children(QPointF o, const Style& st, const Visit& visit) const
{
    // Rows are laid from the block's top down, each baseline its own ascent below the row's top.
    qreal top = o.y() - measure(st).ascent;
    for (const auto& row : rows_) {
        const Extent e = row->measure(st);
        visit(*row, {o.x() + BraceWidth(st) + BracePad(st), top + e.ascent}, st);
        top += e.height() + CasesGap(st);
    }
}

QRectF Cases::brace(QPointF o, const Style& st) const
{
    const Extent e = measure(st);
    // The brace's box starts 0.05 em in from the left and spans the block's full height.
    return QRectF(o.x() + st.em() * 0.05, o.y() - e.ascent, BraceWidth(st) - st.em() * 0.05, e.height());
}

void Cases::draw(QPainter& p, QPointF o, const Style& st) const
{
    const QRectF r = brace(o, st);
    // The curls' reach is capped at half the width and a quarter of the height, so the four curves
    // never overlap on a short block.
    const qreal mid = r.center().y(), xm = r.center().x(), q = std::min(r.width() * 0.5, r.height() / 4);
    QPainterPath path;
    // From the top right the path curls in to the middle line, down to a point at the left at
    // mid-height, and back out to the bottom right.
    path.moveTo(r.right(), r.top());
    path.quadTo(xm, r.top(), xm, r.top() + q);
    path.lineTo(xm, mid - q);
    path.quadTo(xm, mid, r.left(), mid);
    path.quadTo(xm, mid, xm, mid + q);
    path.lineTo(xm, r.bottom() - q);
    path.quadTo(xm, r.bottom(), r.right(), r.bottom());
    Stroke(p, path, st.rule() * 1.2, Qt::RoundJoin);
    Box::draw(p, o, st);
}

QString Cases::markup() const
{
    QString s = QStringLiteral("\\cases");
    for (const auto& row : rows_) s += "{" + row->markup() + "}";
    return s;
}

// Collects the signs depth first, the outer root before those inside it, using each child's own
// origin and style so that signs in indices come out smaller.
QList<QRectF> RootSigns(const Box& box, QPointF origin, const Style& style)
{
    QList<QRectF> signs;
    const QRectF own = box.rootSign(origin, style);
    if (!own.isEmpty()) signs << own;
    box.children(origin, style, [&signs](const Box& child, QPointF at, const Style& s) {
        signs << RootSigns(child, at, s);
    });
    return signs;
}

Bar FractionBar(const Box& fraction, const Style& style)
{
    // Any other box gives a default `Bar`.
    if (fraction.kind() != Box::Kind::Fraction) return {};
    return {Fraction::barCentre(style), fraction.measure(style).width};
}

}  // namespace formula

}  // namespace kolvanti
