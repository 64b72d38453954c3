#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <string_view>

class QPainter;

namespace kolvanti {

// Formulas are set as a small tree of boxes. Every box measures itself from a
// style (font and size) before anything is drawn, so layout can be checked
// without pixels.
namespace formula {

// Size of a box around its baseline: ascent above it, descent below it.
struct Extent {
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    qreal height() const { return ascent + descent; }
};

// The font a box is set in; scripts use a smaller one.
class Style {
public:
    explicit Style(QFont font);
    const QFont& font() const { return font_; }
    Style smaller() const;
    qreal em() const;
    qreal xHeight() const;
    qreal ascent() const;
    qreal descent() const;
    qreal axis() const;  // height of fraction bars and the middle of "=" above the baseline
    qreal rule() const;  // thickness of bars and overlines

private:
    QFont font_;
};

class Box {
public:
    enum class Kind { Text, Row, Fraction, Root, Script, VecBar, NotEqual };
    virtual ~Box() = default;
    virtual Kind kind() const = 0;
    virtual Extent measure(const Style& style) const = 0;
    // Height of the ink above the baseline; marks over a box sit on this.
    virtual qreal inkAscent(const Style& style) const { return measure(style).ascent; }
    // `origin` is the left end of the baseline.
    virtual void draw(QPainter& painter, QPointF origin, const Style& style) const = 0;
    virtual QString markup() const = 0;  // the markup this box stands for

    // The boxes inside this one with the origin and style each is drawn at;
    // draw places them through this, so whatever walks the tree sees the drawing.
    using Visit = std::function<void(const Box& child, QPointF origin, const Style& style)>;
    virtual void children(QPointF origin, const Style& style, const Visit& visit) const;
    // Where this box's radical sign is drawn; empty for every box but a root.
    virtual QRectF rootSign(QPointF origin, const Style& style) const;
};

using BoxPtr = std::unique_ptr<Box>;

// Reads one formula line. Never fails: markup it cannot read is kept as text.
BoxPtr Parse(std::string_view markup);

// Where a fraction's bar lies: its vertical centre above the baseline and its length.
struct Bar {
    qreal centre = 0;
    qreal length = 0;
};
Bar FractionBar(const Box& fraction, const Style& style);  // zero bar when not a fraction

// The radical signs of a laid-out box and everything inside it, outermost first.
QList<QRectF> RootSigns(const Box& box, QPointF origin, const Style& style);

}  // namespace formula

}  // namespace kolvanti
