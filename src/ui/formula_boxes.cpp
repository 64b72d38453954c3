#include "ui/formula_boxes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace kolvanti {
namespace formula {

Style::Style(QFont font) : font_(std::move(font)) {}

Style Style::smaller() const
{
    // Scripts of scripts stay readable: the shrinking stops at a floor.
    QFont f = font_;
    if (f.pointSizeF() > 0)
        f.setPointSizeF(std::max(f.pointSizeF() * 0.7, 6.0));
    else
        f.setPixelSize(std::max(qRound(f.pixelSize() * 0.7), 8));
    return Style(f);
}

qreal Style::em() const { return QFontMetricsF(font_).height(); }
qreal Style::xHeight() const { return QFontMetricsF(font_).xHeight(); }
qreal Style::ascent() const { return QFontMetricsF(font_).ascent(); }
qreal Style::descent() const { return QFontMetricsF(font_).descent(); }

qreal Style::axis() const
{
    // The middle of "=" is where the eye expects bars and operators to line up.
    const QRectF r = QFontMetricsF(font_).tightBoundingRect(QStringLiteral("="));
    return r.isEmpty() ? xHeight() / 2 : -(r.top() + r.bottom()) / 2;
}

qreal Style::rule() const { return std::max<qreal>(1.0, em() * 0.055); }

void Box::children(QPointF, const Style&, const Visit&) const {}

QRectF Box::rootSign(QPointF, const Style&) const { return {}; }

namespace {

void FillBar(QPainter& p, qreal x1, qreal x2, qreal centreY, qreal thickness)
{
    p.fillRect(QRectF(x1, centreY - thickness / 2, x2 - x1, thickness), p.pen().color());
}

class Text : public Box {
public:
    explicit Text(QString s) : s_(std::move(s)) {}
    Kind kind() const override { return Kind::Text; }
    Extent measure(const Style& st) const override
    {
        return {QFontMetricsF(st.font()).horizontalAdvance(s_), st.ascent(), st.descent()};
    }
    qreal inkAscent(const Style& st) const override
    {
        const QRectF r = QFontMetricsF(st.font()).tightBoundingRect(s_);
        return r.isEmpty() ? st.xHeight() : std::max(-r.top(), st.xHeight());
    }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        p.setFont(st.font());
        p.drawText(o, s_);
    }
    QString markup() const override { return s_; }

private:
    QString s_;
};

class Row : public Box {
public:
    void add(BoxPtr b) { items_.push_back(std::move(b)); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    BoxPtr takeLast()
    {
        BoxPtr b = std::move(items_.back());
        items_.pop_back();
        return b;
    }
    Kind kind() const override { return Kind::Row; }
    Extent measure(const Style& st) const override
    {
        if (items_.empty()) return {0, st.ascent(), st.descent()};
        Extent e;
        for (const auto& b : items_) {
            const Extent c = b->measure(st);
            e.width += c.width;
            e.ascent = std::max(e.ascent, c.ascent);
            e.descent = std::max(e.descent, c.descent);
        }
        return e;
    }
    qreal inkAscent(const Style& st) const override
    {
        qreal a = items_.empty() ? st.xHeight() : 0;
        for (const auto& b : items_) a = std::max(a, b->inkAscent(st));
        return a;
    }
    void children(QPointF o, const Style& st, const Visit& visit) const override
    {
        for (const auto& b : items_) {
            visit(*b, o, st);
            o.rx() += b->measure(st).width;
        }
    }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        children(o, st, [&p](const Box& b, QPointF at, const Style& s) { b.draw(p, at, s); });
    }
    QString markup() const override
    {
        QString s;
        for (const auto& b : items_) s += b->markup();
        return s;
    }

private:
    std::vector<BoxPtr> items_;
};

}  // namespace

class Fraction : public Box {
public:
    Fraction(BoxPtr num, BoxPtr den) : num_(std::move(num)), den_(std::move(den)) {}
    Kind kind() const override { return Kind::Fraction; }
    static qreal pad(const Style& st) { return st.em() * 0.1; }
    static qreal gap(const Style& st) { return st.em() * 0.08; }
    static qreal barCentre(const Style& st) { return st.axis(); }
    Extent measure(const Style& st) const override
    {
        const Extent n = num_->measure(st), d = den_->measure(st);
        const qreal half = st.rule() / 2 + gap(st);
        return {std::max(n.width, d.width) + 2 * pad(st), barCentre(st) + half + n.height(),
                std::max<qreal>(0, half + d.height() - barCentre(st))};
    }
    void children(QPointF o, const Style& st, const Visit& visit) const override
    {
        const Extent n = num_->measure(st), d = den_->measure(st);
        const qreal w = measure(st).width;
        const qreal barY = o.y() - barCentre(st);
        const qreal half = st.rule() / 2 + gap(st);
        visit(*num_, {o.x() + (w - n.width) / 2, barY - half - n.descent}, st);
        visit(*den_, {o.x() + (w - d.width) / 2, barY + half + d.ascent}, st);
    }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        FillBar(p, o.x(), o.x() + measure(st).width, o.y() - barCentre(st), st.rule());
        children(o, st, [&p](const Box& b, QPointF at, const Style& s) { b.draw(p, at, s); });
    }
    QString markup() const override
    {
        return "\\frac{" + num_->markup() + "}{" + den_->markup() + "}";
    }

private:
    BoxPtr num_, den_;
};

namespace {

class Root : public Box {
public:
    explicit Root(BoxPtr radicand) : r_(std::move(radicand)) {}
    Kind kind() const override { return Kind::Root; }
    static qreal signWidth(const Style& st) { return st.em() * 0.5; }
    static qreal gap(const Style& st) { return st.em() * 0.08; }
    // Centre of the overline above the baseline.
    static qreal overline(const Style& st, const Extent& r) { return r.ascent + gap(st) + st.rule() / 2; }
    Extent measure(const Style& st) const override
    {
        const Extent r = r_->measure(st);
        return {signWidth(st) + r.width + gap(st), overline(st, r) + st.rule() / 2,
                std::max(r.descent, st.descent())};
    }
    static qreal signBottom(const Style& st, const Extent& r) { return std::max(r.descent, st.descent()) * 0.8; }
    void children(QPointF o, const Style& st, const Visit& visit) const override
    {
        visit(*r_, {o.x() + signWidth(st) + gap(st) / 2, o.y()}, st);
    }
    // From the top of the overline to the foot of the sign, with the stroke's width around it.
    QRectF rootSign(QPointF o, const Style& st) const override
    {
        const Extent r = r_->measure(st);
        const qreal top = overline(st, r), pen = st.rule() / 2;
        return QRectF(o.x() - pen, o.y() - top - pen, signWidth(st) + 2 * pen, top + signBottom(st, r) + 2 * pen);
    }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        const Extent r = r_->measure(st);
        const qreal w = signWidth(st), top = overline(st, r), a = st.axis();
        const qreal bottom = signBottom(st, r);
        QPainterPath sign;
        sign.moveTo(o.x(), o.y() - a * 0.9);
        sign.lineTo(o.x() + w * 0.25, o.y() - a * 1.15);
        sign.lineTo(o.x() + w * 0.55, o.y() + bottom);
        sign.lineTo(o.x() + w, o.y() - top);
        QPen pen = p.pen();
        const QPen old = pen;
        pen.setWidthF(st.rule());
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawPath(sign);
        p.setPen(old);
        FillBar(p, o.x() + w, o.x() + w + r.width + gap(st), o.y() - top, st.rule());
        children(o, st, [&p](const Box& b, QPointF at, const Style& s) { b.draw(p, at, s); });
    }
    QString markup() const override { return "\\sqrt{" + r_->markup() + "}"; }

private:
    BoxPtr r_;
};

class Script : public Box {
public:
    explicit Script(BoxPtr base) : base_(std::move(base)) {}
    bool has(bool super) const { return (super ? sup_ : sub_) != nullptr; }
    void set(bool super, BoxPtr b) { (super ? sup_ : sub_) = std::move(b); }
    Kind kind() const override { return Kind::Script; }

    // Shifts grow with a tall base so the script clears it.
    static qreal up(const Style& st, const Extent& base)
    {
        return base.ascent - st.ascent() + st.xHeight() * 0.75;
    }
    static qreal down(const Style& st, const Extent& base)
    {
        return base.descent - st.descent() + st.xHeight() * 0.45;
    }
    Extent measure(const Style& st) const override
    {
        const Extent base = base_->measure(st);
        const Style small = st.smaller();
        Extent e = base;
        qreal extra = 0;
        if (sup_) {
            const Extent s = sup_->measure(small);
            e.ascent = std::max(e.ascent, up(st, base) + s.ascent);
            extra = std::max(extra, s.width);
        }
        if (sub_) {
            const Extent s = sub_->measure(small);
            e.descent = std::max(e.descent, down(st, base) + s.descent);
            extra = std::max(extra, s.width);
        }
        e.width += extra + st.em() * 0.04;
        return e;
    }
    qreal inkAscent(const Style& st) const override
    {
        const qreal a = base_->inkAscent(st);
        return sup_ ? std::max(a, up(st, base_->measure(st)) + sup_->inkAscent(st.smaller())) : a;
    }
    void children(QPointF o, const Style& st, const Visit& visit) const override
    {
        const Extent base = base_->measure(st);
        visit(*base_, o, st);
        const qreal x = o.x() + base.width + st.em() * 0.02;
        if (sup_) visit(*sup_, {x, o.y() - up(st, base)}, st.smaller());
        if (sub_) visit(*sub_, {x, o.y() + down(st, base)}, st.smaller());
    }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        children(o, st, [&p](const Box& b, QPointF at, const Style& s) { b.draw(p, at, s); });
    }
    QString markup() const override
    {
        QString s = base_->markup();
        if (sub_) s += "_{" + sub_->markup() + "}";
        if (sup_) s += "^{" + sup_->markup() + "}";
        return s;
    }

private:
    BoxPtr base_, sup_, sub_;
};

class VecBar : public Box {
public:
    explicit VecBar(BoxPtr content) : c_(std::move(content)) {}
    Kind kind() const override { return Kind::VecBar; }
    qreal bar(const Style& st) const
    {
        return c_->inkAscent(st) + st.em() * 0.1 + st.rule() / 2;
    }
    Extent measure(const Style& st) const override
    {
        Extent e = c_->measure(st);
        e.ascent = std::max(e.ascent, bar(st) + st.rule() / 2);
        return e;
    }
    qreal inkAscent(const Style& st) const override { return bar(st) + st.rule() / 2; }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        const qreal w = c_->measure(st).width, inset = st.em() * 0.06;
        FillBar(p, o.x() + inset, o.x() + w - inset, o.y() - bar(st), st.rule());
        children(o, st, [&p](const Box& b, QPointF at, const Style& s) { b.draw(p, at, s); });
    }
    void children(QPointF o, const Style& st, const Visit& visit) const override { visit(*c_, o, st); }
    QString markup() const override { return "\\vec{" + c_->markup() + "}"; }

private:
    BoxPtr c_;
};

class NotEqual : public Box {
public:
    Kind kind() const override { return Kind::NotEqual; }
    Extent measure(const Style& st) const override
    {
        return {QFontMetricsF(st.font()).horizontalAdvance(QLatin1Char('=')), st.ascent(),
                st.descent()};
    }
    void draw(QPainter& p, QPointF o, const Style& st) const override
    {
        p.setFont(st.font());
        p.drawText(o, QStringLiteral("="));
        const qreal cx = o.x() + measure(st).width / 2, cy = o.y() - st.axis();
        const qreal h = st.xHeight() * 0.6, w = h * 0.5;
        QPen pen = p.pen();
        const QPen old = pen;
        pen.setWidthF(st.rule());
        p.setPen(pen);
        p.drawLine(QPointF(cx + w, cy - h), QPointF(cx - w, cy + h));
        p.setPen(old);
    }
    QString markup() const override { return QStringLiteral("\\neq"); }
};

// Reads the markup left to right. Anything it cannot make sense of goes into
// the line as the literal characters, so a typo shows instead of vanishing.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::unique_ptr<Row> row(bool group, bool* closed = nullptr)
    {
        auto row = std::make_unique<Row>();
        std::string text;
        const auto flush = [&] {
            if (!text.empty()) row->add(std::make_unique<Text>(QString::fromUtf8(text)));
            text.clear();
        };
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '}' && group) {
                ++i_;
                flush();
                if (closed) *closed = true;
                return row;
            }
            if (c == '{') {
                flush();
                ++i_;
                bool groupClosed = false;
                auto inner = this->row(true, &groupClosed);
                if (!groupClosed) row->add(std::make_unique<Text>(QStringLiteral("{")));
                row->add(std::move(inner));
            } else if (c == '^' || c == '_') {
                ++i_;
                script(*row, text, c == '^');
            } else if (c == '\\') {
                ++i_;
                command(*row, text);
            } else {
                text += c;
                ++i_;
            }
        }
        flush();
        if (closed) *closed = false;
        return row;
    }

private:
    struct Arg {
        BoxPtr box;  // null when nothing could be read
        bool braced = false;
        bool closed = false;
        bool ok() const { return box && (!braced || closed); }
    };

    Arg argument()
    {
        Arg a;
        if (i_ >= s_.size()) return a;
        if (s_[i_] == '{') {
            ++i_;
            a.braced = true;
            a.box = row(true, &a.closed);
        } else if (std::string_view("}^_\\").find(s_[i_]) == std::string_view::npos) {
            const size_t n = codePointLength(i_);
            a.box = std::make_unique<Text>(QString::fromUtf8(s_.data() + i_, qsizetype(n)));
            i_ += n;
        }
        return a;
    }

    // The literal form of a construct that failed: its head, then what was read.
    static void literal(Row& row, const QString& head, std::vector<Arg>& args)
    {
        row.add(std::make_unique<Text>(head));
        for (Arg& a : args) {
            if (!a.box) continue;
            if (a.braced) row.add(std::make_unique<Text>(QStringLiteral("{")));
            row.add(std::move(a.box));
            if (a.braced && a.closed) row.add(std::make_unique<Text>(QStringLiteral("}")));
        }
    }

    void script(Row& row, std::string& text, bool super)
    {
        // The script binds to the last character only: "ab^{2}" squares b.
        BoxPtr base;
        if (!text.empty()) {
            size_t last = text.size() - 1;
            while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
            base = std::make_unique<Text>(QString::fromUtf8(text.substr(last)));
            text.resize(last);
            if (!text.empty()) row.add(std::make_unique<Text>(QString::fromUtf8(text)));
            text.clear();
        } else if (!row.empty()) {
            base = row.takeLast();
        }
        std::vector<Arg> args;
        args.push_back(argument());
        Arg& arg = args.front();
        if (!arg.ok()) {
            if (base) row.add(std::move(base));
            literal(row, QString(QLatin1Char(super ? '^' : '_')), args);
            return;
        }
        // x_{1}^{2}: the second script joins the first.
        if (base && base->kind() == Box::Kind::Script) {
            auto* s = static_cast<Script*>(base.get());
            if (!s->has(super)) {
                s->set(super, std::move(arg.box));
                row.add(std::move(base));
                return;
            }
        }
        auto s = std::make_unique<Script>(base ? std::move(base) : std::make_unique<Row>());
        s->set(super, std::move(arg.box));
        row.add(std::move(s));
    }

    void command(Row& row, std::string& text)
    {
        size_t end = i_;
        while (end < s_.size() && std::isalpha(static_cast<unsigned char>(s_[end]))) ++end;
        const std::string name(s_.substr(i_, end - i_));
        if (name.empty()) {
            // "\{" and friends stand for the character itself; a lone "\" for itself.
            if (i_ < s_.size() && std::string_view("{}\\^_").find(s_[i_]) != std::string_view::npos)
                text += s_[i_++];
            else
                text += '\\';
            return;
        }
        const int arity = name == "frac" ? 2 : name == "sqrt" || name == "vec" ? 1 : name == "neq" ? 0 : -1;
        if (!text.empty()) row.add(std::make_unique<Text>(QString::fromUtf8(text)));
        text.clear();
        i_ = end;
        std::vector<Arg> args;
        if (arity < 0) {
            while (i_ < s_.size() && s_[i_] == '{') args.push_back(argument());
            literal(row, QString::fromStdString('\\' + name), args);
            return;
        }
        for (int k = 0; k < arity; ++k) {
            args.push_back(argument());
            if (!args.back().ok()) {
                literal(row, QString::fromStdString('\\' + name), args);
                return;
            }
        }
        if (name == "frac")
            row.add(std::make_unique<Fraction>(std::move(args[0].box), std::move(args[1].box)));
        else if (name == "sqrt")
            row.add(std::make_unique<Root>(std::move(args[0].box)));
        else if (name == "vec")
            row.add(std::make_unique<VecBar>(std::move(args[0].box)));
        else
            row.add(std::make_unique<NotEqual>());
    }

    size_t codePointLength(size_t at) const
    {
        size_t n = 1;
        while (at + n < s_.size() && (static_cast<unsigned char>(s_[at + n]) & 0xC0) == 0x80) ++n;
        return n;
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

BoxPtr Parse(std::string_view markup)
{
    Parser parser(markup);
    std::unique_ptr<Row> row = parser.row(false);
    if (row->size() == 1) return row->takeLast();  // a lone fraction is the fraction itself
    return row;
}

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
    if (fraction.kind() != Box::Kind::Fraction) return {};
    return {Fraction::barCentre(style), fraction.measure(style).width};
}

}  // namespace formula

}  // namespace kolvanti
