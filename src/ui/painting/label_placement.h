#pragma once

// Places the texts of a figure so that they stay readable: each is tried at
// positions around its point, and the one that covers the least of the texts
// already placed, the marked points and the drawn lines is taken, inside the
// frame. Only when nothing near fits does a text stand further off, joined to
// its point by a thin line.
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <vector>

namespace kolvanti {

class LabelPlacer {
public:
    explicit LabelPlacer(const QRectF& frame) : frame_(frame) {}

    // Lines are drawn only inside this rectangle (a plane's range).
    void setClip(const QRectF& clip) { clip_ = clip; }
    void addLine(const QPolygonF& polyline, bool closed = false);
    void addDot(QPointF at, double radius);
    // A text whose place is fixed (an axis number); it is avoided like a placed one.
    void addFixed(const QRectF& box) { texts_.push_back(box); }

    struct Placed {
        QRectF box;
        std::optional<QLineF> leader;  // from the point to the text, when it stands off
    };
    // A text of `size` beside `anchor`, `gap` pixels off it in the unit
    // `direction` when it can (a null direction: centred on the point).
    Placed place(QSizeF size, QPointF anchor, QPointF direction, double gap);

    // Whether the box covers any text or dot placed so far.
    bool collides(const QRectF& box) const;

private:
    struct Cost {
        double hard = 0;  // area over texts and dots
        double soft = 0;  // lines crossed, distance from the wished place
    };
    Cost cost(const QRectF& box) const;
    QRectF inFrame(QRectF box) const;

    QRectF frame_;
    std::optional<QRectF> clip_;
    std::vector<QLineF> lines_;
    std::vector<QRectF> dots_;
    std::vector<QRectF> texts_;
};

}  // namespace kolvanti
