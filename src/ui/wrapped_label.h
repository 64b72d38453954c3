#pragma once

#include <QHash>
#include <QLabel>

namespace kolvanti {

// A word-wrapped label that measures its text once per width. A plain QLabel
// lays out the whole text again for every height-for-width question, and a
// page layout asks it dozens of times before the first paint.
class WrappedLabel : public QLabel
{
public:
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void forget();

    mutable QHash<int, int> heights_;
    mutable QSize minimum_;
    mutable QSize hint_;
};

}  // namespace kolvanti
