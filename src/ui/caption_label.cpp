/*
 * Draws field captions that hold subscript digits or a mnemonic itself, and leaves every other
 * caption to QLabel. RichText turns a caption into HTML: mnemonic marks dropped, runs of subscript
 * digits put in <sub> as plain digits. Captions with subscripts are measured and painted through a
 * QTextDocument, and the rest through font metrics. drawnSize caches its measurement per text and
 * font, and both size hints grow QLabel's own hints to it. Both paint paths finish with
 * drawMnemonic, which places the underline at the mnemonic's position in the shown text.
 */
#include "ui/caption_label.h"

#include "core/captions.h"
#include "ui/ui_support.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace kolvanti {
namespace {

// Where the mnemonic's letter stands in the shown text, or -1.
int MnemonicIndex(const QString& caption)
{
    // Counts shown characters, where "&&" shows as one "&". For "A&&B&c" it returns 3, the index
    // of "c" in the shown "A&Bc".
    int shown = 0;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            if (caption[i + 1] != u'&') return shown;
            ++i;
        }
        ++shown;
    }
    return -1;
}

void Prepare(QTextDocument& doc, const QFont& font, const QString& caption)
{
    doc.setDefaultFont(font);
    // Zero margin and no wrapping width make idealWidth the caption's natural one-line width.
    doc.setDocumentMargin(0);
    doc.setHtml(CaptionLabel::RichText(caption));
    doc.setTextWidth(-1);
}

}  // namespace

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    // The caption is never parsed as rich text by QLabel, so "&", "<" and subscripts reach this
    // class's own drawing unchanged.
    setTextFormat(Qt::PlainText);
}

QString CaptionLabel::RichText(const QString& caption)
{
    QString html;
    bool inSub = false;
    for (int i = 0; i < caption.size(); ++i) {
        QChar c = caption[i];
        // A "&" at the very end has no letter after it and is shown as it is.
        if (c == u'&' && i + 1 < caption.size()) c = caption[++i];  // "&x" shows x, "&&" one "&"
        const bool sub = IsSubscriptDigit(c);
        // Tags open and close only at run boundaries, so "d₁₂" becomes "d<sub>12</sub>".
        if (sub != inSub) html += sub ? QStringLiteral("<sub>") : QStringLiteral("</sub>");
        inSub = sub;
        html += sub ? QString(PlainDigit(c)) : QString(c).toHtmlEscaped();
    }
    if (inSub) html += QStringLiteral("</sub>");
    // Keeps the caption's spaces from collapsing as HTML would.
    return QStringLiteral("<span style=\"white-space:pre\">%1</span>").arg(html);
}

int CaptionLabel::CaptionWidth(const QString& caption, const QFont& font)
{
    // Most captions have no subscript: their width is the plain text's, and a
    // page measures every caption of every mode, so skip the document there.
    if (std::none_of(caption.begin(), caption.end(), IsSubscriptDigit))
        return QFontMetrics(font).horizontalAdvance(WithoutMnemonics(caption));
    QTextDocument doc;
    Prepare(doc, font, caption);
    const QString plain = WithoutMnemonics(caption);
    // The document's width never counts for less than the plain text's advance.
    return std::max(int(std::ceil(doc.idealWidth())), QFontMetrics(font).horizontalAdvance(plain));
}

bool CaptionLabel::drawsItself() const
{
    const QString caption = text();
    // A caption with neither subscripts nor a mnemonic is painted and sized by QLabel alone.
    return std::any_of(caption.begin(), caption.end(), IsSubscriptDigit) || MnemonicIndex(caption) >= 0;
}

QSize CaptionLabel::drawnSize() const
{
    // Layouts ask often; the caption is measured once per text and font.
    if (measuredText_ != text() || measuredFont_ != font()) {
        measuredText_ = text();
        measuredFont_ = font();
        if (std::none_of(measuredText_.begin(), measuredText_.end(), IsSubscriptDigit)) {
            const QFontMetrics fm(font());
            // The extra 2 pixels match the box height paintPlain centres its text in.
            measured_ = QSize(CaptionWidth(measuredText_, font()), fm.height() + 2);
        } else {
            QTextDocument doc;
            Prepare(doc, font(), text());
            measured_ = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())) + 2);
        }
    }
    const QMargins m = contentsMargins();
    // Margins are added outside the cache, so a margin change needs no new measurement.
    return measured_ + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize CaptionLabel::sizeHint() const
{
    return drawsItself() ? QLabel::sizeHint().expandedTo(drawnSize()) : QLabel::sizeHint();
}

QSize CaptionLabel::minimumSizeHint() const
{
    return drawsItself() ? QLabel::minimumSizeHint().expandedTo(drawnSize()) : QLabel::minimumSizeHint();
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (!drawsItself()) return QLabel::paintEvent(event);
    const QString caption = text();
    if (std::none_of(caption.begin(), caption.end(), IsSubscriptDigit)) return paintPlain();
    QPainter p(this);
    QTextDocument doc;
    Prepare(doc, font(), text());
    const QRectF area = contentsRect();
    const QSizeF size(doc.idealWidth(), doc.size().height());
    const Qt::Alignment a = alignment();
    const qreal x = a & Qt::AlignRight ? area.right() + 1 - size.width()
                    : a & Qt::AlignHCenter ? area.center().x() - size.width() / 2
                                           : area.left();
    // Always centred vertically, whatever the vertical alignment flags say.
    const qreal y = area.center().y() - size.height() / 2;
    p.translate(x, y);
    QAbstractTextDocumentLayout::PaintContext context;
    const QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    context.palette.setColor(QPalette::Text, colour);
    doc.documentLayout()->draw(&p, context);

    const int mark = MnemonicIndex(text());
    // The underline appears only when the style shows shortcut underlines.
    if (mark < 0 || !style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) return;
    QTextLayout* layout = doc.firstBlock().layout();
    if (!layout || layout->lineCount() == 0) return;
    const QTextLine line = layout->lineAt(0);
    // The mnemonic index and its document cursor agree because RichText drops each mark and writes
    // one character per shown character.
    drawMnemonic(p, colour, line.cursorToX(mark), line.cursorToX(mark + 1), line.y() + line.ascent());
}

void CaptionLabel::paintPlain()
{
    QPainter p(this);
    const QString plain = WithoutMnemonics(text());
    const QFontMetrics fm = fontMetrics();
    const QRectF area = contentsRect();
    const qreal width = fm.horizontalAdvance(plain);
    const Qt::Alignment a = alignment();
    const qreal x = a & Qt::AlignRight ? area.right() + 1 - width
                    : a & Qt::AlignHCenter ? area.center().x() - width / 2
                                           : area.left();
    const qreal height = fm.height() + 2;
    // Centres a box of fm.height() + 2 and puts the baseline at its ascent.
    const qreal baseline = area.center().y() - height / 2 + fm.ascent();
    const QColor colour = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), plain);
    const int mark = MnemonicIndex(text());
    if (mark < 0 || !style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) return;
    drawMnemonic(p, colour, x + fm.horizontalAdvance(plain.left(mark)), x + fm.horizontalAdvance(plain.left(mark + 1)),
                 baseline);
}

void CaptionLabel::drawMnemonic(QPainter& p, const QColor& colour, qreal left, qreal right, qreal baseline) const
{
    // The underline stands clear below the letter and is at least as wide as
    // an average letter, so a narrow "i" does not turn into a "j".
    // Centred under the letter, but kept whole at the label's edges.
    const qreal width = std::max(right - left, qreal(fontMetrics().averageCharWidth()));
    // The painter may be translated, as in paintEvent, so the content area is moved into the
    // painter's coordinates before clamping.
    const QRectF area = QRectF(contentsRect()).translated(-p.transform().dx(), -p.transform().dy());
    // For a letter from 0 to 4 with an average width of 7, the centred start of -1.5 is clamped to
    // the area's left edge at 0.
    const qreal start = std::max(area.left(), std::min((left + right - width) / 2, area.right() + 1 - width));
    // The extra pixel keeps the line clear of descenders resting on underlinePos.
    const qreal below = baseline + fontMetrics().underlinePos() + 1;
    QPen pen(colour);
    pen.setWidthF(std::max(1.0, fontMetrics().lineWidth() * 1.0));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(start, below), QPointF(start + width, below));
}

}  // namespace kolvanti
