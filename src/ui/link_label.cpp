#include "ui/link_label.h"

#include <QDesktopServices>
#include <QMouseEvent>

namespace kolvanti {

LinkLabel::LinkLabel(const QString& text, QUrl target, QWidget* parent)
    : QLabel(text, parent), target_(std::move(target))
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setColor(kOpening);
}

QColor LinkLabel::color() const { return palette().color(QPalette::WindowText); }

void LinkLabel::setColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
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
