/*
 * Scores candidate rectangles for a text against everything registered so far and keeps the
 * cheapest. Lines, dots and fixed texts are added first. Each place call then tries directions
 * turned around the anchor, and its winner joins the texts, so later calls avoid it. Overlap with
 * texts or dots is hard cost. Crossed line length and distance from the wished place are soft
 * cost. Hard cost weighs a thousand times more, so any overlap loses to any number of crossings.
 */
#include "ui/painting/label_placement.h"

#include <algorithm>
#include <cmath>

namespace kolvanti {
namespace {

// The overlap area of two rectangles, zero when they do not meet.
double Area(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.isValid() ? both.width() * both.height() : 0;
}

// How long a stretch of the segment runs inside the box (Liang–Barsky).
double LengthInside(const QLineF& line, const QRectF& box)
{
    const double dx = line.dx(), dy = line.dy();
    double t0 = 0, t1 = 1;
    // Each p,q pair bounds the segment's parameter t against one side. Where p is negative the
    // segment enters, so t0 rises; where p is positive it leaves, so t1 falls. A zero p means the
    // segment runs parallel to that side, and a negative q then puts it wholly outside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                         box.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return 0;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return 0;
    }
    // For example, the segment (0,0)-(10,0) against a box spanning x 2 to 6 gives t0 = 0.2 and t1
    // = 0.6, so 0.4 × 10 = 4 pixels lie inside.
    return (t1 - t0) * std::hypot(dx, dy);
}

// Turns d by `turn` radians; with screen y pointing down, a positive turn is clockwise.
QPointF Rotated(QPointF d, double turn)
{
    const double c = std::cos(turn), s = std::sin(turn);
    return {d.x() * c - d.y() * s, d.x() * s + d.y() * c};
}

}  // namespace

void LabelPlacer::addLine(const QPolygonF& polyline, bool closed)
{
    for (int i = 1; i < polyline.size(); ++i) lines_.emplace_back(polyline[i - 1], polyline[i]);
    // The closing segment is added only for more than two points; with two it would retrace the
    // one segment.
    if (closed && polyline.size() > 2) lines_.emplace_back(polyline.back(), polyline.front());
}

void LabelPlacer::addDot(QPointF at, double radius)
{
    dots_.emplace_back(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
}

bool LabelPlacer::collides(const QRectF& box) const
{
    return std::any_of(texts_.begin(), texts_.end(), [&](const QRectF& t) { return Area(box, t) > 0; }) ||
           std::any_of(dots_.begin(), dots_.end(), [&](const QRectF& d) { return Area(box, d) > 0; });
}

LabelPlacer::Cost LabelPlacer::cost(const QRectF& box) const
{
    Cost c;
    // Two texts side by side keep a space apart, or they read as one.
    const double space = 0.4 * box.height();
    // Widened sideways by 0.4 of the text's height: for a 15-pixel text, another text closer than
    // 6 pixels still counts as overlapping.
    const QRectF apart = box.adjusted(-space, -1, space, 1);
    for (const QRectF& t : texts_) c.hard += Area(apart, t);
    const QRectF padded = box.adjusted(-1, -1, 1, 1);
    for (const QRectF& d : dots_) c.hard += Area(padded, d);
    // Only the part of the box inside the clip is weighed against lines, since lines are drawn
    // nowhere else.
    const QRectF seen = clip_ ? box.intersected(*clip_) : box;
    if (seen.isValid())
        for (const QLineF& l : lines_) c.soft += 4 * LengthInside(l, seen);
    return c;
}

QRectF LabelPlacer::inFrame(QRectF box) const
{
    // The max keeps clamp's bounds in order when the box is wider than the frame; the box then
    // sits at the frame's left edge.
    box.moveLeft(std::clamp(box.left(), frame_.left(), std::max(frame_.left(), frame_.right() - box.width())));
    box.moveTop(std::clamp(box.top(), frame_.top(), std::max(frame_.top(), frame_.bottom() - box.height())));
    return box;
}

LabelPlacer::Placed LabelPlacer::place(QSizeF size, QPointF anchor, QPointF direction, double gap)
{
    // The box whose nearest side stands `gap + extra` off the anchor in direction d.
    auto boxAt = [&](QPointF d, double extra) {
        QRectF box(QPointF(0, 0), size);
        // Half the box's extent along d is added so that its near side, not its centre, stands gap
        // + extra off the anchor. For d = (0,1), height 14, gap 4 and no extra, the centre lands
        // 11 pixels below the anchor.
        const double push = d.isNull() ? extra
                                       : gap + extra + std::fabs(d.x()) * size.width() / 2 +
                                             std::fabs(d.y()) * size.height() / 2;
        box.moveCenter(anchor + d * push);
        return inFrame(box);
    };
    // The first choice, after clamping into the frame; every candidate pays its distance from this
    // centre.
    const QPointF wished = boxAt(direction, 0).center();
    const double h = size.height();
    struct Choice {
        QRectF box;
        Cost cost;
        bool far;
    };
    std::optional<Choice> best;
    auto consider = [&](QPointF d, double extra, bool far) {
        const QRectF box = boxAt(d, extra);
        Cost c = cost(box);
        const QPointF off = box.center() - wished;
        c.soft += std::hypot(off.x(), off.y());
        if (far) c.soft += 4 * h;  // a leader costs more than a crossed line or two
        const auto score = [](const Cost& k) { return k.hard * 1000 + k.soft; };
        if (!best || score(c) < score(best->cost)) best = Choice{box, c, far};
    };
    // The wished direction first, then turned further and further from it.
    const QPointF start = direction.isNull() ? QPointF(0, -1) : direction;
    if (direction.isNull()) consider({}, 0, false);
    for (double extra : {0.0, 0.4 * h})
        for (int k = 0; k <= 12; ++k)
            for (int sign : {1, -1}) {
                // At k = 0 and k = 12 both signs give the same direction (no turn, or half a
                // turn), so each distance tries 25 directions.
                if ((k == 0 || k == 12) && sign < 0) continue;
                consider(Rotated(start, sign * k * M_PI / 12), extra, false);
            }
    // best is always set by this point, since the near loop always runs. Distant places, 24
    // directions at each of five distances, are tried only when every near one overlaps something.
    if (best->cost.hard > 0) {
        for (double extra : {1.5 * h, 2.5 * h, 4 * h, 6 * h, 9 * h})
            for (int k = 0; k < 24; ++k) consider(Rotated(start, k * M_PI / 12), extra, true);
    }
    Placed placed{best->box, std::nullopt};
    if (best->far) {
        // From the point to the nearest point of the text's edge.
        const QRectF& b = best->box;
        // Clamping the anchor into the box gives the box's point nearest to it.
        const QPointF edge(std::clamp(anchor.x(), b.left(), b.right()), std::clamp(anchor.y(), b.top(), b.bottom()));
        placed.leader = QLineF(anchor, edge);
        // The leader joins the lines, so later texts avoid crossing it.
        lines_.push_back(*placed.leader);
    }
    texts_.push_back(best->box);
    return placed;
}

}  // namespace kolvanti
