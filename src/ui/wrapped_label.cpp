/*
 * Caches QLabel's height-for-width answers per width, along with its size hint and minimum size
 * hint. forget() drops all three whenever the text, font, style or contents rectangle changes.
 */
#include "ui/wrapped_label.h"

#include <QEvent>

namespace kolvanti {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

void WrappedLabel::setText(const QString& text)
{
    // Cleared first, so the layout's queries after the new text measure afresh.
    forget();
    QLabel::setText(text);
}

int WrappedLabel::heightForWidth(int width) const
{
    const auto known = heights_.constFind(width);
    if (known != heights_.constEnd()) return *known;
    const int height = QLabel::heightForWidth(width);
    heights_.insert(width, height);
    return height;
}

QSize WrappedLabel::sizeHint() const
{
    // An invalid QSize marks a hint not yet measured.
    if (!hint_.isValid()) hint_ = QLabel::sizeHint();
    return hint_;
}

QSize WrappedLabel::minimumSizeHint() const
{
    if (!minimum_.isValid()) minimum_ = QLabel::minimumSizeHint();
    return minimum_;
}

void WrappedLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        // Each of these changes alters how the text wraps.
        forget();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void WrappedLabel::forget()
{
    heights_.clear();
    minimum_ = QSize();
    hint_ = QSize();
}

}  // namespace kolvanti
