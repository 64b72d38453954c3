#include "ui/painting/figure_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kolvanti {
namespace {

bool IsSubscriptDigit(QChar c) { return c.unicode() >= 0x2080 && c.unicode() <= 0x2089; }

// The glyphs of U+2080… are a few pixels tall in most fonts: ordinary digits
// at about three quarters of the size read far better.
QFont SubscriptFont(const QFont& font)
{
    QFont sub = font;
    if (font.pointSizeF() > 0) sub.setPointSizeF(font.pointSizeF() * 0.75);
    else sub.setPixelSize(std::max(1, qRound(font.pixelSize() * 0.75)));
    return sub;
}

}  // namespace

FigureText::FigureText(const QString& text, const QFont& font, QPaintDevice* device)
    : font_(font), subFont_(SubscriptFont(font))
{
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QFontMetricsF sm = device ? QFontMetricsF(subFont_, device) : QFontMetricsF(subFont_);
    double width = 0;
    for (QChar c : text) {
        const bool sub = IsSubscriptDigit(c);
        const QChar shown = sub ? QChar(u'0' + (c.unicode() - 0x2080)) : c;
        if (runs_.empty() || runs_.back().sub != sub) runs_.push_back({{}, sub, 0});
        runs_.back().text += shown;
    }
    for (Run& run : runs_) {
        run.width = (run.sub ? sm : fm).horizontalAdvance(run.text);
        width += run.width;
    }
    ascent_ = fm.ascent();
    drop_ = 0.3 * sm.ascent();
    size_ = QSizeF(width + 2, fm.height());
}

void FigureText::draw(QPainter& p, const QRectF& box) const
{
    double x = box.center().x() - (size_.width() - 2) / 2;
    const double baseline = box.center().y() - size_.height() / 2 + ascent_;
    for (const Run& run : runs_) {
        p.setFont(run.sub ? subFont_ : font_);
        p.drawText(QPointF(x, run.sub ? baseline + drop_ : baseline), run.text);
        x += run.width;
    }
    p.setFont(font_);
}

}  // namespace kolvanti
