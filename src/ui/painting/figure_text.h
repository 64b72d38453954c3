#pragma once

// A text of a figure with its subscript digits (x₁, d₂) set as real
// subscripts, smaller and lower, as the captions and the formulas show them;
// the text itself keeps the Unicode digits, so screen readers and files read it.
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;
class QPaintDevice;

namespace kolvanti {

class FigureText {
public:
    FigureText(const QString& text, const QFont& font, QPaintDevice* device = nullptr);

    QSizeF size() const { return size_; }
    // Drawn centred in `box` with the painter's pen.
    void draw(QPainter& p, const QRectF& box) const;

private:
    struct Run {
        QString text;
        bool sub;
        double width;
    };
    std::vector<Run> runs_;
    QFont font_, subFont_;
    double ascent_ = 0, drop_ = 0;
    QSizeF size_;
};

}  // namespace kolvanti
