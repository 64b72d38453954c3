/*
 * Splits a text into runs of plain characters and runs of subscript digits, and measures each run
 * in the font it will be drawn with. The constructor does all the measuring, so draw only walks
 * the stored runs left to right and lowers the subscript ones by the stored drop.
 */
#include "ui/painting/figure_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "ui/ui_support.h"

namespace kolvanti {

FigureText::FigureText(const QString& text, const QFont& font, QPaintDevice* device)
    : font_(font), subFont_(ScriptFont(font))
{
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    const QFontMetricsF sm = device ? QFontMetricsF(subFont_, device) : QFontMetricsF(subFont_);
    double width = 0;
    for (QChar c : text) {
        const bool sub = IsSubscriptDigit(c);
        const QChar shown = sub ? PlainDigit(c) : c;
        // A new run starts whenever a character switches between subscript and plain, so "x₁₂y"
        // becomes three runs: "x", "12" set small, and "y".
        if (runs_.empty() || runs_.back().sub != sub) runs_.push_back({{}, sub, 0});
        runs_.back().text += shown;
    }
    for (Run& run : runs_) {
        run.width = (run.sub ? sm : fm).horizontalAdvance(run.text);
        width += run.width;
    }
    // Lowered as the formulas lower a subscript; the box grows by what
    // reaches below the letters' descent.
    ascent_ = fm.ascent();
    drop_ = fm.descent() - sm.descent() + fm.xHeight() * 0.45;
    const bool subs = std::any_of(runs_.begin(), runs_.end(), [](const Run& r) { return r.sub; });
    // The 2 extra pixels of width are taken off again in draw when the runs are centred.
    size_ = QSizeF(width + 2, fm.height() + (subs ? std::max(0.0, drop_ - fm.descent()) : 0.0));
}

void FigureText::draw(QPainter& p, const QRectF& box) const
{
    // The left edge of the first run, so that the runs' total width is centred on the box.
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
