#include "ui/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "ui/ui_support.h"

namespace kolvanti {

LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setColor(kOpening);
}

void LinkLabel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

QColor LinkLabel::shownColor() const
{
    return Readable(color_, palette().color(backgroundRole()));
}

void LinkLabel::paintEvent(QPaintEvent*)
{
    // The colour is chosen at paint time, so a change of theme needs nothing else.
    QPainter painter(this);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, shownColor());
    style()->drawItemText(&painter, contentsRect(), int(alignment()), colours, isEnabled(), text(), QPalette::WindowText);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    setColor(kHover);
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Whether a browser or mail program opened is not examined; nothing is reported.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        QDesktopServices::openUrl(target_);
    }
}

}  // namespace kolvanti
