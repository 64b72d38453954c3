#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace kolvanti {

// Formulas are set as a small tree of boxes. Every box measures itself from a
// style (font and size) before anything is drawn, so layout can be checked
// without pixels; the same tree gives the text a screen reader says.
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

class Box;
using BoxPtr = std::unique_ptr<Box>;

// A line read aloud, built left to right: each box adds to the text read so
// far, which decides how what follows reads ("-" after "=" is a minus).
struct Reading {
    QString text;
    bool vectors = false;  // some box marked a vector
};

class Box {
public:
    enum class Kind { Text, Row, Fraction, Root, Script, VecBar, VecArrow, NotEqual, Bars, Cases };
    virtual ~Box() = default;
    virtual Kind kind() const = 0;
    virtual Extent measure(const Style& style) const = 0;
    // Height of the ink above the baseline; marks over a box sit on this.
    virtual qreal inkAscent(const Style& style) const { return measure(style).ascent; }
    // `origin` is the left end of the baseline. A box draws its children; one
    // with ink of its own (a bar, a sign) draws that too.
    virtual void draw(QPainter& painter, QPointF origin, const Style& style) const;
    virtual QString markup() const = 0;  // the markup this box stands for
    // Adds how this box reads; `next` is the box after it on its row, if any.
    virtual void read(Reading& reading, const Box* next) const = 0;

    // The boxes inside this one with the origin and style each is drawn at;
    // draw places them through this, so whatever walks the tree sees the drawing.
    using Visit = std::function<void(const Box& child, QPointF origin, const Style& style)>;
    virtual void children(QPointF origin, const Style& style, const Visit& visit) const;
    // Where this box's radical sign is drawn; empty for every box but a root.
    virtual QRectF rootSign(QPointF origin, const Style& style) const;
};

// Characters as typed.
class Text : public Box {
public:
    explicit Text(QString s) : s_(std::move(s)) {}
    Kind kind() const override { return Kind::Text; }
    Extent measure(const Style& st) const override;
    qreal inkAscent(const Style& st) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override { return s_; }
    void read(Reading& r, const Box* next) const override;

private:
    QString s_;
};

// Boxes side by side on one baseline.
class Row : public Box {
public:
    void add(BoxPtr b) { items_.push_back(std::move(b)); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    const Box& at(size_t i) const { return *items_[i]; }
    Kind kind() const override { return Kind::Row; }
    Extent measure(const Style& st) const override;
    qreal inkAscent(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    QString markup() const override;
    void read(Reading& r, const Box* next) const override;

private:
    std::vector<BoxPtr> items_;
};

class Fraction : public Box {
public:
    Fraction(BoxPtr num, BoxPtr den) : num_(std::move(num)), den_(std::move(den)) {}
    Kind kind() const override { return Kind::Fraction; }
    static qreal barCentre(const Style& st) { return st.axis(); }
    Extent measure(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override { return "\\frac{" + num_->markup() + "}{" + den_->markup() + "}"; }
    void read(Reading& r, const Box* next) const override;

private:
    BoxPtr num_, den_;
};

// A square root, or with an index a root of another order (\sqrt[3]{x}).
class Root : public Box {
public:
    explicit Root(BoxPtr radicand, BoxPtr index = nullptr) : r_(std::move(radicand)), index_(std::move(index)) {}
    Kind kind() const override { return Kind::Root; }
    Extent measure(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    QRectF rootSign(QPointF o, const Style& st) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override;
    void read(Reading& r, const Box* next) const override;

private:
    qreal lead(const Style& st) const;  // room before the sign
    QPointF indexOrigin(QPointF o, const Style& st) const;
    BoxPtr r_, index_;
};

// A base with a superscript, a subscript or both stacked.
class Script : public Box {
public:
    explicit Script(BoxPtr base) : base_(std::move(base)) {}
    bool has(bool super) const { return (super ? sup_ : sub_) != nullptr; }
    void set(bool super, BoxPtr b) { (super ? sup_ : sub_) = std::move(b); }
    Kind kind() const override { return Kind::Script; }
    Extent measure(const Style& st) const override;
    qreal inkAscent(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    QString markup() const override;
    void read(Reading& r, const Box* next) const override;

private:
    BoxPtr base_, sup_, sub_;
};

// A vector's letters under a bar (\vec) or an arrow (\overrightarrow).
class VectorMark : public Box {
public:
    VectorMark(BoxPtr content, bool arrow) : c_(std::move(content)), arrow_(arrow) {}
    Kind kind() const override { return arrow_ ? Kind::VecArrow : Kind::VecBar; }
    Extent measure(const Style& st) const override;
    qreal inkAscent(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override;
    void read(Reading& r, const Box* next) const override;

private:
    qreal markCentre(const Style& st) const;  // height of the bar or the arrow's shaft
    qreal markHalf(const Style& st) const;    // half the mark's height around that centre
    qreal length(const Style& st) const;      // of the bar or the arrow
    BoxPtr c_;
    bool arrow_;
};

class NotEqual : public Box {
public:
    Kind kind() const override { return Kind::NotEqual; }
    Extent measure(const Style& st) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override { return QStringLiteral("\\neq"); }
    void read(Reading& r, const Box* next) const override;
};

// Absolute-value bars |...| as tall as what they enclose.
class Bars : public Box {
public:
    explicit Bars(std::unique_ptr<Row> content) : c_(std::move(content)) {}
    Kind kind() const override { return Kind::Bars; }
    Extent measure(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override { return "|" + c_->markup() + "|"; }
    void read(Reading& r, const Box* next) const override;

private:
    std::unique_ptr<Row> c_;
};

// Equations one under another, held together by a left curly brace (\cases{..}{..}).
class Cases : public Box {
public:
    explicit Cases(std::vector<BoxPtr> rows) : rows_(std::move(rows)) {}
    Kind kind() const override { return Kind::Cases; }
    Extent measure(const Style& st) const override;
    void children(QPointF o, const Style& st, const Visit& visit) const override;
    void draw(QPainter& p, QPointF o, const Style& st) const override;
    QString markup() const override;
    void read(Reading& r, const Box* next) const override;
    // Where the brace is drawn, from its top to its foot.
    QRectF brace(QPointF o, const Style& st) const;

private:
    std::vector<BoxPtr> rows_;
};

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
